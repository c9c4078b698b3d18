// Safe saving: whatever goes wrong while the new text is written, the old
// file stays as it was and no temporary file is left in its folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "qvsafefile.h"
#include "testutil.h"

using qvtest::ReadFile;
using qvtest::TempDir;
using qvtest::WriteFile;

namespace {

TEST(SafeFile, FailingWriterLeavesTheOldFile)
{
    struct Case {
        const char* what;
        std::function<bool(std::ostream&)> writer;
        const char* because; // expected in the message
    } cases[] = {
        {"writer reports failure", [](std::ostream& out) { out << "half"; return false; }, "Cannot write"},
        {"writer throws", [](std::ostream& out) -> bool { out << "half"; throw std::runtime_error("disk on fire"); },
         "disk on fire"},
        {"writer throws something else", [](std::ostream& out) -> bool { out << "half"; throw 42; }, "Cannot write"},
        {"stream set to throw", [](std::ostream& out) {
             out.exceptions(std::ios::badbit);
             out.setstate(std::ios::badbit);
             return true;
         }, "Cannot write"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string target = dir.File("site.qv");
        WriteFile(target, "old text");
        std::string error;
        bool ok = true;
        EXPECT_NO_THROW(ok = qv::WriteFileSafely(target, c.writer, &error)) << c.what;
        EXPECT_FALSE(ok) << c.what;
        EXPECT_NE(error.find(c.because), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(ReadFile(target), "old text") << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << c.what;
    }
}

} // namespace
