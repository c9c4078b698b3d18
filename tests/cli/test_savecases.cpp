// What raduzudu-cli does to whatever a name leads to: never destroy what was
// not meant to be replaced, never take a file from its owner, never hang.
// Every case runs as root and again as an ordinary user.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <iostream>
#include <memory>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include "runas.h"
#include "testutil.h"

namespace fs = std::filesystem;
using clitest::Result;
using qvtest::DataPath;
using qvtest::ReadFile;
using qvtest::TempDir;
using qvtest::WriteFile;

namespace {

// Reads everything a writer puts into a FIFO, in the background. The read
// end is open before the writer starts, so the writer always finds a reader.
class FifoReader {
public:
    explicit FifoReader(const std::string& fifo) : m_fd(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        m_thread = std::thread([this] {
            char buf[4096];
            for (;;) {
                pollfd p{m_fd, POLLIN, 0};
                if (::poll(&p, 1, 100) <= 0) {
                    if (m_stop)
                        return;
                    continue;
                }
                const ssize_t n = ::read(m_fd, buf, sizeof buf);
                if (n > 0)
                    m_text.append(buf, static_cast<std::size_t>(n));
                else if (n == 0 && (p.revents & POLLHUP))
                    return; // the writer has closed the pipe
                else if (n < 0 && errno != EAGAIN && errno != EINTR)
                    return;
            }
        });
    }
    ~FifoReader() { Finish(); }
    const std::string& Finish()
    {
        if (m_thread.joinable()) {
            m_stop = true;
            m_thread.join();
            ::close(m_fd);
        }
        return m_text;
    }

private:
    int m_fd;
    std::atomic<bool> m_stop{false};
    std::string m_text;
    std::thread m_thread;
};

std::string Type(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return "missing";
    if (S_ISLNK(st.st_mode)) return "link";
    if (S_ISREG(st.st_mode)) return "file";
    if (S_ISCHR(st.st_mode)) return "chardev";
    if (S_ISFIFO(st.st_mode)) return "fifo";
    if (S_ISSOCK(st.st_mode)) return "socket";
    if (S_ISDIR(st.st_mode)) return "folder";
    return "other";
}

struct stat StatOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// Names in the folder that look like temporary files of a save.
std::vector<std::string> Leftovers(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.path().filename().string().find(".saving-") != std::string::npos)
            names.push_back(e.path().filename().string());
    return names;
}

enum Who { kBoth, kRootOnly, kUserOnly };

// The folder of one case, with the input configuration in it, and whatever
// mounts the case made (undone at the end).
struct CaseDir {
    TempDir dir;
    std::vector<std::string> mounts;
    std::string in, input;
    uid_t user;
    explicit CaseDir(uid_t runAs) : user(runAs)
    {
        fs::permissions(dir.Path(), fs::perms::all); // the ordinary user works here too
        in = dir.File("site.qv");
        input = ReadFile(DataPath("full.qv"));
        WriteFile(in, input);
    }
    ~CaseDir()
    {
        for (auto it = mounts.rbegin(); it != mounts.rend(); ++it)
            ::umount2(it->c_str(), MNT_DETACH);
    }
    std::string File(const std::string& name) const { return dir.File(name); }
};

struct Case {
    const char* name;
    Who who;
    // Makes what the case needs; returns why it cannot be made here, or "".
    std::function<std::string(CaseDir&)> setup;
    std::function<std::vector<std::string>(const CaseDir&)> args;
    int status;
    const char* message; // in standard error; "" for none
    std::function<void(const CaseDir&, const Result&)> check;
};

std::vector<std::string> Report(const CaseDir& d, const std::string& out)
{
    return {RADUZUDU_CLI, "report", d.in, d.File(out)};
}

std::string Expected() { return ReadFile(DataPath("report/full.txt")); }

std::string MakeFifo(const std::string& path)
{
    if (::mkfifo(path.c_str(), 0666) != 0)
        return "cannot make a FIFO here: " + std::string(std::strerror(errno));
    ::chmod(path.c_str(), 0666);
    return "";
}

std::string MakeNode(const std::string& path, dev_t dev)
{
    if (::mknod(path.c_str(), S_IFCHR | 0666, dev) != 0)
        return "cannot make a device node here: " + std::string(std::strerror(errno));
    ::chmod(path.c_str(), 0666);
    return "";
}

const std::string kLongName = std::string(251, 'n') + ".txt"; // 255 bytes

const Case kCases[] = {
    {"report over its own input", kBoth, nullptr, [](const CaseDir& d) { return Report(d, "site.qv"); }, 1,
     "it is the configuration file the report is made from",
     [](const CaseDir& d, const Result& r) {
         EXPECT_NE(r.err.find(d.in), std::string::npos) << r.err;
         EXPECT_TRUE(ReadFile(d.in) == d.input);
     }},
    {"report over a hard link to its input", kBoth,
     [](CaseDir& d) { fs::create_hard_link(d.in, d.File("hard.qv")); return std::string(); },
     [](const CaseDir& d) { return Report(d, "hard.qv"); }, 1, "it is the configuration file the report is made from",
     [](const CaseDir& d, const Result& r) {
         EXPECT_NE(r.err.find(d.File("hard.qv")), std::string::npos) << r.err;
         EXPECT_TRUE(ReadFile(d.in) == d.input);
         EXPECT_EQ(StatOf(d.in).st_nlink, 2u);
     }},
    {"report over a symbolic link to its input", kBoth,
     [](CaseDir& d) { fs::create_symlink("site.qv", d.File("soft.qv")); return std::string(); },
     [](const CaseDir& d) { return Report(d, "soft.qv"); }, 1, "it is the configuration file the report is made from",
     [](const CaseDir& d, const Result&) {
         EXPECT_TRUE(ReadFile(d.in) == d.input);
         EXPECT_EQ(Type(d.File("soft.qv")), "link");
     }},
    {"a null device made here", kBoth, [](CaseDir& d) { return MakeNode(d.File("null"), makedev(1, 3)); },
     [](const CaseDir& d) { return Report(d, "null"); }, 0, "",
     [](const CaseDir& d, const Result&) { EXPECT_EQ(Type(d.File("null")), "chardev"); }},
    {"a full device made here", kBoth, [](CaseDir& d) { return MakeNode(d.File("full"), makedev(1, 7)); },
     [](const CaseDir& d) { return Report(d, "full"); }, 1, "no space left on the device",
     [](const CaseDir& d, const Result& r) {
         EXPECT_EQ(Type(d.File("full")), "chardev");
         EXPECT_NE(r.err.find(d.File("full")), std::string::npos) << r.err;
     }},
    {"a FIFO with a reader", kBoth,
     [](CaseDir& d) { return MakeFifo(d.File("pipe")); },
     [](const CaseDir& d) { return Report(d, "pipe"); }, 0, "",
     [](const CaseDir& d, const Result&) { EXPECT_EQ(Type(d.File("pipe")), "fifo"); }},
    {"a FIFO nobody reads", kBoth,
     [](CaseDir& d) { return MakeFifo(d.File("lonely")); },
     [](const CaseDir& d) { return Report(d, "lonely"); }, 1, "no program reads from the pipe",
     [](const CaseDir& d, const Result&) { EXPECT_EQ(Type(d.File("lonely")), "fifo"); }},
    {"a socket", kBoth,
     [](CaseDir& d) {
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un addr{};
         addr.sun_family = AF_UNIX;
         const std::string path = d.File("sock");
         if (path.size() >= sizeof addr.sun_path)
             return std::string("the folder's name is too long for a socket");
         std::strcpy(addr.sun_path, path.c_str());
         const bool ok = ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
         ::close(s);
         ::chmod(path.c_str(), 0666);
         return ok ? std::string() : std::string("cannot make a socket");
     },
     [](const CaseDir& d) { return Report(d, "sock"); }, 1, "it is a socket",
     [](const CaseDir& d, const Result&) { EXPECT_EQ(Type(d.File("sock")), "socket"); }},
    {"a dangling symbolic link", kBoth,
     [](CaseDir& d) {
         fs::create_directory(d.File("sub"));
         fs::permissions(d.File("sub"), fs::perms::all);
         fs::create_symlink("sub/real.txt", d.File("dangling.txt"));
         return std::string();
     },
     [](const CaseDir& d) { return Report(d, "dangling.txt"); }, 0, "",
     [](const CaseDir& d, const Result&) {
         EXPECT_EQ(Type(d.File("dangling.txt")), "link");
         EXPECT_TRUE(ReadFile(d.File("sub/real.txt")) == Expected());
     }},
    {"a link loop", kBoth,
     [](CaseDir& d) {
         fs::create_symlink("loop2.txt", d.File("loop1.txt"));
         fs::create_symlink("loop1.txt", d.File("loop2.txt"));
         return std::string();
     },
     [](const CaseDir& d) { return Report(d, "loop1.txt"); }, 1, "loop",
     [](const CaseDir& d, const Result&) {
         EXPECT_EQ(Type(d.File("loop1.txt")), "link");
         EXPECT_EQ(Type(d.File("loop2.txt")), "link");
     }},
    {"another user's 0600 file, saved by root", kRootOnly,
     [](CaseDir& d) {
         WriteFile(d.File("theirs.qv"), "theirs");
         ::chown(d.File("theirs.qv").c_str(), 65534, 65534);
         ::chmod(d.File("theirs.qv").c_str(), 0600);
         return std::string();
     },
     [](const CaseDir& d) { return std::vector<std::string>{RADUZUDU_CLI, "resave", d.in, d.File("theirs.qv")}; }, 0,
     "",
     [](const CaseDir& d, const Result&) {
         const struct stat st = StatOf(d.File("theirs.qv"));
         EXPECT_EQ(st.st_uid, 65534u);
         EXPECT_EQ(st.st_gid, 65534u);
         EXPECT_EQ(st.st_mode & 07777, 0600u);
         EXPECT_EQ(qvtest::FromLine2(ReadFile(d.File("theirs.qv"))), qvtest::FromLine2(d.input));
     }},
    {"root's 0600 file, saved by the ordinary user", kUserOnly,
     [](CaseDir& d) {
         WriteFile(d.File("roots.qv"), "root's");
         ::chmod(d.File("roots.qv").c_str(), 0600);
         return std::string();
     },
     [](const CaseDir& d) { return std::vector<std::string>{RADUZUDU_CLI, "resave", d.in, d.File("roots.qv")}; }, 1,
     "read-only",
     [](const CaseDir& d, const Result&) {
         EXPECT_EQ(ReadFile(d.File("roots.qv")), "root's");
         EXPECT_EQ(StatOf(d.File("roots.qv")).st_uid, 0u);
     }},
    {"root's writable file in a sticky folder, saved by the ordinary user", kUserOnly,
     [](CaseDir& d) {
         fs::create_directory(d.File("sticky"));
         ::chmod(d.File("sticky").c_str(), 01777);
         WriteFile(d.File("sticky/shared.qv"), "old");
         ::chmod(d.File("sticky/shared.qv").c_str(), 0666);
         return std::string();
     },
     [](const CaseDir& d) {
         return std::vector<std::string>{RADUZUDU_CLI, "resave", d.in, d.File("sticky/shared.qv")};
     },
     0, "",
     [](const CaseDir& d, const Result&) {
         EXPECT_EQ(qvtest::FromLine2(ReadFile(d.File("sticky/shared.qv"))), qvtest::FromLine2(d.input));
         EXPECT_EQ(StatOf(d.File("sticky/shared.qv")).st_uid, 0u);
     }},
    {"a bind-mounted file", kRootOnly,
     [](CaseDir& d) {
         WriteFile(d.File("mounted.txt"), "old");
         WriteFile(d.File("source.txt"), "old");
         if (::mount(d.File("source.txt").c_str(), d.File("mounted.txt").c_str(), nullptr, MS_BIND, nullptr) != 0)
             return "cannot bind-mount a file here: " + std::string(std::strerror(errno));
         d.mounts.push_back(d.File("mounted.txt"));
         return std::string();
     },
     [](const CaseDir& d) { return Report(d, "mounted.txt"); }, 0, "",
     [](const CaseDir& d, const Result&) {
         EXPECT_TRUE(ReadFile(d.File("mounted.txt")) == Expected());
         EXPECT_TRUE(ReadFile(d.File("source.txt")) == Expected()); // the same file
     }},
    {"a name of 255 bytes", kBoth, nullptr, [](const CaseDir& d) { return Report(d, kLongName); }, 0, "",
     [](const CaseDir& d, const Result&) { EXPECT_TRUE(ReadFile(d.File(kLongName)) == Expected()); }},
    {"a full file system", kBoth,
     [](CaseDir& d) {
         fs::create_directory(d.File("small"));
         if (::mount("tmpfs", d.File("small").c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0)
             return "cannot mount a small tmpfs here: " + std::string(std::strerror(errno));
         d.mounts.push_back(d.File("small"));
         WriteFile(d.File("small/report.txt"), "old report");
         ::chmod(d.File("small/report.txt").c_str(), 0666);
         return std::string();
     },
     [](const CaseDir& d) { return Report(d, "small/report.txt"); }, 1, "no space left on the device",
     [](const CaseDir& d, const Result&) {
         EXPECT_EQ(ReadFile(d.File("small/report.txt")), "old report");
         EXPECT_EQ(std::distance(fs::directory_iterator(d.File("small")), {}), 1);
     }},
};

void RunCases(uid_t user)
{
    const bool asRoot = user == static_cast<uid_t>(-1);
    for (const Case& c : kCases) {
        if ((c.who == kRootOnly && !asRoot) || (c.who == kUserOnly && asRoot))
            continue;
        SCOPED_TRACE(c.name);
        CaseDir d(user);
        if (c.setup) {
            const std::string why = c.setup(d);
            if (!why.empty()) {
                std::cout << "[  SKIPPED ] case \"" << c.name << "\": " << why << "\n";
                continue;
            }
        }
        std::unique_ptr<FifoReader> reader;
        if (Type(d.File("pipe")) == "fifo")
            reader = std::make_unique<FifoReader>(d.File("pipe"));
        const Result r = clitest::Run(d.dir, c.args(d), user);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (*c.message) {
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        } else {
            EXPECT_EQ(r.err, "");
        }
        if (reader) {
            EXPECT_TRUE(reader->Finish() == Expected()) << "the reader got " << reader->Finish().size() << " bytes";
        }
        c.check(d, r);
        EXPECT_EQ(Leftovers(d.dir.Path()), std::vector<std::string>());
    }
}

TEST(SaveCases, AsRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "these cases need root; this test runs as user " << ::geteuid();
    RunCases(static_cast<uid_t>(-1));
}

TEST(SaveCases, AsAnOrdinaryUser)
{
    const uid_t user = clitest::OrdinaryUser();
    if (user == static_cast<uid_t>(-1))
        GTEST_SKIP() << "cannot run as an ordinary user here: the test is not root or there is no user 'nobody'";
    RunCases(user);
}

} // namespace
