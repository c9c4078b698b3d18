// Safe saving: whatever goes wrong while the new text is written, the old
// file stays as it was and no temporary file is left in its folder. Opening:
// nothing but a regular file is read, and nothing is ever waited for.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/klog.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "qvsafefile.h"
#include "raduzududoc.h"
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

// Runs `body` in a child process and returns its exit status, or -1 when it
// has not ended after `seconds`: a hang fails the test instead of stopping it.
int Bounded(int seconds, const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    const std::optional<int> raw = qvtest::WaitBounded(pid, seconds);
    if (!raw)
        return -1;
    return WIFEXITED(*raw) ? WEXITSTATUS(*raw) : -2;
}

// 0 when opening `path` fails with the usual message, 1 when it opens, 2
// when it fails otherwise.
int OpenFails(const std::string& path)
{
    qv::CRADuzuduDoc doc;
    std::string error;
    if (doc.OnOpenDocument(path, &error))
        return 1;
    return error == "Failed to open document." ? 0 : 2;
}

TEST(OpenNeverWaits, PipesAndDevicesFailAtOnce)
{
    TempDir dir;
    const std::string fifo = dir.File("pipe.qv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(Bounded(10, [&] { return OpenFails(fifo); }), 0) << "a FIFO without a writer";
    // With a writer that never writes: open succeeds, the opened file is refused.
    const int writer = ::open(fifo.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(Bounded(10, [&] { return OpenFails(fifo); }), 0) << "a FIFO with a silent writer";
    ::close(writer);
    EXPECT_EQ(Bounded(10, [&] { return OpenFails("/dev/zero"); }), 0) << "an endless device";
}

// A FIFO swapped in for the regular file between any two steps of an open
// never keeps the open waiting: each open reads the file or fails.
TEST(OpenNeverWaits, AFifoSwappedInForTheFile)
{
    TempDir dir;
    const std::string target = dir.File("site.qv");
    const std::string text = ReadFile(qvtest::DataPath("new.qv"));
    const int status = Bounded(30, [&] {
        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            for (int n = 0; !stop; ++n) {
                const std::string fifo = dir.File("f" + std::to_string(n));
                const std::string file = dir.File("r" + std::to_string(n));
                ::mkfifo(fifo.c_str(), 0600);
                ::rename(fifo.c_str(), target.c_str());
                WriteFile(file, text);
                ::rename(file.c_str(), target.c_str());
            }
        });
        int opened = 0, failed = 0, wrong = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < end) {
            const int r = OpenFails(target);
            opened += r == 1;
            failed += r == 0;
            wrong += r == 2;
        }
        stop = true;
        swapper.join();
        return wrong == 0 && opened > 0 && failed > 0 ? 0 : 3;
    });
    EXPECT_EQ(status, 0) << (status == -1 ? "an open hung" : "an open neither read the file nor failed cleanly");
}

// A read that would have to wait fails the read: here a FIFO's read end with
// a writer that never writes, read as if it were a file.
TEST(OpenNeverWaits, AReadThatCannotProceedFails)
{
    TempDir dir;
    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int status = Bounded(10, [&] {
        const int in = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        const int out = ::open(fifo.c_str(), O_WRONLY);
        if (in < 0 || out < 0)
            return 4;
        const std::string head = "; QV configuration - x\r\n";
        if (::write(out, head.data(), head.size()) != static_cast<ssize_t>(head.size()))
            return 4;
        qv::FdInBuf buf(in);
        std::istream stream(&buf);
        qv::CRADuzuduDoc doc;
        return doc.Load(stream) ? 1 : 0;
    });
    EXPECT_EQ(status, 0) << (status == -1 ? "the read hung" : "half a file passed for the whole");
}

// A special file that passes as regular but blocks its reader: the kernel log.
TEST(OpenNeverWaits, AFileThatBlocks)
{
    const int unread = ::klogctl(9 /* SYSLOG_ACTION_SIZE_UNREAD */, nullptr, 0);
    if (unread < 0 || ::access("/proc/kmsg", R_OK) != 0)
        GTEST_SKIP() << "/proc/kmsg cannot be read here, so no file blocks its reader";
    if (unread > 0)
        GTEST_SKIP() << "the kernel log holds " << unread
                     << " unread bytes: reading /proc/kmsg would take them from the system log";
    EXPECT_EQ(Bounded(10, [] { return OpenFails("/proc/kmsg"); }), 0);
}

// What a user is told and what is left behind.
TEST(SafeFile, FullDiskIsNamed)
{
    EXPECT_EQ(qv::ErrnoText(ENOSPC), "no space left on the device");
    TempDir dir;
    const std::string target = dir.File("full");
    if (::mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot make a device node here";
    std::string error;
    EXPECT_FALSE(qv::WriteFileSafely(target, [](std::ostream& out) { return static_cast<bool>(out << "text"); }, &error));
    EXPECT_NE(error.find("no space left on the device"), std::string::npos) << error;
}

TEST(SafeFile, TemporaryNamesAreRecognisableAndFit)
{
    EXPECT_EQ(qv::TemporaryPrefix("site.qv"), "site.qv.saving-");
    const std::string longName(255, 'x');
    EXPECT_EQ(qv::TemporaryPrefix(longName).size() + 6, 255u);
    // A name is never cut inside a character.
    const std::string e = "\xC3\xA9";
    EXPECT_EQ(qv::TemporaryPrefix(std::string(240, 'x') + e + e + e), std::string(240, 'x') + ".saving-");
    EXPECT_EQ(qv::TemporaryPrefix(std::string(239, 'x') + e + e + e), std::string(239, 'x') + e + ".saving-");
}

// Temporary files a killed save left go at the next successful save of the
// same file; those of other files and one still being written stay.
TEST(SafeFile, StaleTemporariesGoAtTheNextSave)
{
    TempDir dir;
    const std::string target = dir.File("site.qv");
    WriteFile(target, "old");
    WriteFile(dir.File("site.qv.saving-AbC123"), "killed");
    WriteFile(dir.File("other.qv.saving-AbC123"), "someone else's");
    WriteFile(dir.File("site.qv.saving-longer1"), "not ours");
    const std::string busy = dir.File("site.qv.saving-busy12");
    WriteFile(busy, "being written");
    const int held = ::open(busy.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(qv::WriteFileSafely(target, [](std::ostream& out) { return static_cast<bool>(out << "new"); }));
    ::close(held);
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_FALSE(std::filesystem::exists(dir.File("site.qv.saving-AbC123")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("other.qv.saving-AbC123")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("site.qv.saving-longer1")));
    EXPECT_TRUE(std::filesystem::exists(busy));
}

// Whether a file may be replaced is the system's answer for this user, not
// a look at the mode bits; a file with no write bit at all stays read-only.
TEST(SafeFile, ReadOnlyMeansThisUserMayNotWrite)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a file of another user";
    TempDir dir;
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
    const std::string theirs = dir.File("theirs.qv");
    WriteFile(theirs, "old");
    ::chmod(theirs.c_str(), 0644); // writable by its owner only
    const int status = Bounded(10, [&] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            return 4;
        std::string error;
        const bool saved =
            qv::WriteFileSafely(theirs, [](std::ostream& out) { return static_cast<bool>(out << "new"); }, &error);
        return !saved && error.find("read-only") != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(theirs), "old");
    // Root may write anything, but a file marked read-only for everyone stays.
    ::chmod(theirs.c_str(), 0444);
    std::string error;
    EXPECT_FALSE(qv::WriteFileSafely(theirs, [](std::ostream& out) { return static_cast<bool>(out << "new"); }, &error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
}

// What a file is, told without ever waiting and without reading more than
// any configuration holds.
TEST(FileStamp, TellsWhatANameLeadsTo)
{
    TempDir dir;
    WriteFile(dir.File("site.qv"), "; QV x\r\n");
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder"));
    WriteFile(dir.File("huge"), "");
    ASSERT_EQ(::truncate(dir.File("huge").c_str(), 8ll << 30), 0);
    WriteFile(dir.File("limit"), "");
    ASSERT_EQ(::truncate(dir.File("limit").c_str(), static_cast<off_t>(qv::kMaxConfigBytes)), 0);
    using Kind = qv::FileStamp::Kind;
    const struct {
        std::string path;
        Kind kind;
    } cases[] = {
        {dir.File("site.qv"), Kind::Regular},
        {dir.File("missing"), Kind::Missing},
        {dir.File("pipe"), Kind::NotRegular},
        {dir.File("folder"), Kind::NotRegular},
        {"/dev/zero", Kind::NotRegular},
        {dir.File("huge"), Kind::TooLarge},
        {dir.File("limit"), Kind::Regular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const int kind = Bounded(20, [&] { return static_cast<int>(qv::StampOf(c.path).kind); });
        EXPECT_EQ(kind, static_cast<int>(c.kind));
    }
    const qv::FileStamp stamp = qv::StampOf(dir.File("site.qv"));
    EXPECT_EQ(stamp.size, 8u);
    qv::ContentDigest pieces;
    pieces.Update("; QV", 4);
    pieces.Update(" x\r\n", 4);
    EXPECT_EQ(stamp.hash, pieces.Value()) << "the digest depends on how the bytes came";
}

// The document knows its file from the bytes it read and wrote, not from
// reading it again; a file put in its place by a rename is another file.
TEST(FileStamp, OfTheDocumentIsMadeFromItsOwnBytes)
{
    TempDir dir;
    const std::string path = dir.File("site.qv");
    WriteFile(path, ReadFile(qvtest::DataPath("site.qv")));
    qv::CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_TRUE(doc.GetDiskStamp().SameFile(qv::StampOf(path)));
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_TRUE(doc.GetDiskStamp().SameFile(qv::StampOf(path)));
    // Changed right after the save, in place: the document's stamp is what it wrote.
    const std::string mine = ReadFile(path);
    WriteFile(path, mine + "; another program's line\r\n");
    EXPECT_FALSE(doc.GetDiskStamp().SameContents(qv::StampOf(path)));
    // The same bytes in another file renamed over it: the same contents, another file.
    WriteFile(path + ".copy", mine);
    ASSERT_EQ(::rename((path + ".copy").c_str(), path.c_str()), 0);
    EXPECT_TRUE(doc.GetDiskStamp().SameContents(qv::StampOf(path)));
    EXPECT_FALSE(doc.GetDiskStamp().SameFile(qv::StampOf(path)));
}

// Nobody else may read the temporary file: it is made for its owner alone,
// and the saved file then has the old file's mode, or a new file's.
TEST(SafeFile, TheSavedFileHasTheOldModeOrANewFilesMode)
{
    TempDir dir;
    const auto save = [](const std::string& path) {
        return qv::WriteFileSafely(path, [](std::ostream& out) { return static_cast<bool>(out << "new"); });
    };
    for (const mode_t mode : {0600u, 0640u, 0604u, 0664u}) {
        SCOPED_TRACE(mode);
        const std::string path = dir.File("m" + std::to_string(mode));
        WriteFile(path, "old");
        ::chmod(path.c_str(), mode);
        ASSERT_TRUE(save(path));
        struct stat st {};
        ::stat(path.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
    const mode_t mask = ::umask(027);
    ASSERT_TRUE(save(dir.File("fresh")));
    ::umask(mask);
    struct stat st {};
    ::stat(dir.File("fresh").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

} // namespace
