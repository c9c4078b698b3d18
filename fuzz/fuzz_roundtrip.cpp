// Fuzz target: whatever the reader accepts survives a save. Writing it,
// reading the result and writing again gives the same bytes, and the record
// read back equals the one first read.

#include <memory>
#include <string>
#include <string_view>

#include "fuzzutil.h"
#include "qvfile.h"
#include "testutil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static volatile uint32_t sink;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    auto first = std::make_unique<qv::QVRecord>();
    qv::CQVFile file;
    if (!file.Read(*first, text))
        return 0;

    const std::tm stamp = qvtest::FixedStamp();
    const std::string written = qv::CQVFile::WriteToString(*first, &stamp);
    auto second = std::make_unique<qv::QVRecord>();
    if (!file.Read(*second, written))
        qvfuzz::Fail("a written file is refused by the reader", "");
    const std::string diff = qvtest::FirstDifference(*first, *second);
    if (!diff.empty())
        qvfuzz::Fail("write and read changed", diff);

    const std::string again = qv::CQVFile::WriteToString(*second, &stamp);
    if (qvtest::FromLine2(again) != qvtest::FromLine2(written)) {
        std::size_t at = 0;
        while (at < again.size() && at < written.size() && again[at] == written[at])
            ++at;
        qvfuzz::Fail("the second write differs from byte", std::to_string(at));
    }
    sink = sink + static_cast<uint32_t>(again.size());
    return 0;
}
