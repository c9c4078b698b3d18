// Fuzz target: any byte string given to the reader, as text in memory, as a
// stream that delivers a few bytes at a time, and as a document being opened.
// Besides the sanitizers' checks, the three ways must agree.

#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "fuzzutil.h"
#include "qvfile.h"
#include "raduzududoc.h"
#include "testutil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static volatile uint32_t sink;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    auto fromText = std::make_unique<qv::QVRecord>();
    auto fromStream = std::make_unique<qv::QVRecord>();
    qv::CQVFile file; // one engine for both reads: nothing may carry over
    const bool okText = file.Read(*fromText, text);
    qvfuzz::DripBuf drip(text, 1 + size % 7);
    std::istream in(&drip);
    const bool okStream = file.Read(*fromStream, in);
    if (okText != okStream)
        qvfuzz::Fail("text and stream reads disagree on success", "");
    if (okText) {
        const std::string diff = qvtest::FirstDifference(*fromText, *fromStream);
        if (!diff.empty())
            qvfuzz::Fail("text and stream reads differ at", diff);
    }

    qv::CRADuzuduDoc doc;
    if (doc.LoadFromString(text) != okText)
        qvfuzz::Fail("the document and the reader disagree on success", "");
    if (okText) {
        const std::tm stamp = qvtest::FixedStamp();
        sink = sink + static_cast<uint32_t>(doc.StoreToString(&stamp).size());
    }
    sink = sink + qvfuzz::Digest(*fromText);
    return 0;
}
