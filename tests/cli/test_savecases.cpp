// What raduzudu-cli does to whatever a name leads to: never destroy what was
// not meant to be replaced, never take a file from its owner, never show a
// file to anyone its owner did not, never hang, also while another local user
// watches the folder. Every case runs as root and again as an ordinary user.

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
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>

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
    // O_NONBLOCK lets the FIFO open return at once instead of waiting for a writer. The thread
    // polls in 100 ms steps so Finish can stop it even if no writer ever comes.
    explicit FifoReader(const std::string& fifo) : m_fd(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        m_thread = std::thread([this] {
            char buf[4096];
            for (;;) {
                pollfd p{m_fd, POLLIN, 0};
                // Nothing was read within 100 ms, or poll failed: leave if Finish asked, otherwise
                // poll again.
                if (::poll(&p, 1, 100) <= 0) {
                    if (m_stop)
                        return;
                    continue;
                }
                // Data is appended. A read of 0 with POLLHUP means the writer is gone, while
                // EAGAIN and EINTR only mean try again.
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
    // Sets m_stop and joins, so m_text is read only after the thread has stopped writing it. Later
    // calls find the thread not joinable and return the same text.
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
    // Read end of the FIFO, closed by Finish after the join.
    int m_fd;
    std::atomic<bool> m_stop{false};
    std::string m_text;
    std::thread m_thread;
};

// The kind of the entry itself. lstat does not follow a symbolic link, so a link shows as link and
// an absent name as missing.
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

// Follows links, unlike Type; when stat fails the returned struct stays value-initialised.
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

// Which test a case belongs to: both, only the run as root, or only the run as the ordinary user.
enum Who { kBoth, kRootOnly, kUserOnly };

// What another local user does while the saves of a case run.
enum Hostility {
    kNobody,       // no one else is there
    kOpensTemps,   // watches the folder and opens every temporary file of a save at once
    kLocksTemps,   // the same, and takes and keeps the lock of each
};

// Another local user in a process of its own (as `uid`; -1: root), watching
// a folder for the temporary files of saves until Stop().
class OtherUser {
public:
    // The child sends these counts back through a pipe as raw bytes; the struct holds only ints,
    // and both ends are the same program.
    struct Seen {
        int temporaries = -1; // temporary files that appeared; -1: could not watch
        int opened = 0;       // of them, opened for reading
        int locked = 0;       // of them, locked before the save could
    };
    // Forks a child that becomes uid (no extra groups, gid equal to uid), watches folder for
    // created names and signals readiness over the ready pipe. The constructor waits up to 5 s for
    // that byte, so saves start only once the watch is in place. If a pipe cannot be made, no
    // child starts and Stop returns the default Seen.
    OtherUser(const std::string& folder, uid_t uid, Hostility what)
    {
        int ready[2], result[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(result, O_CLOEXEC) != 0 || ::pipe2(m_stop, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(m_stop[1]);
            // A child that cannot switch user exits with 126 and reports nothing.
            if (uid != static_cast<uid_t>(-1) &&
                (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0))
                ::_exit(126);
            Seen seen;
            const int in = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // Watching works only if inotify, the folder open and the watch all succeed. Otherwise
            // temporaries stays -1 and the loop below never runs.
            if (in >= 0 && dir >= 0 && ::inotify_add_watch(in, folder.c_str(), IN_CREATE) >= 0)
                seen.temporaries = 0;
            ::write(ready[1], "r", 1);
            std::vector<int> held; // locks kept for ever, as a hostile user would
            while (seen.temporaries >= 0) {
                pollfd p[2] = {{in, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
                // Leaves when the parent closes its end of m_stop, which the read end then
                // reports, or when poll fails; the 1 s timeout only loops again.
                if (::poll(p, 2, 1000) < 0 || p[1].revents)
                    break;
                alignas(inotify_event) char buf[8192];
                // With IN_NONBLOCK, a read with no events returns -1 and the loop below does
                // nothing.
                const ssize_t n = ::read(in, buf, sizeof buf);
                for (ssize_t i = 0; i < n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
                    // Each event is the fixed header followed by e->len bytes of name, so the next
                    // event starts that far on.
                    i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                    if (e->len == 0 || std::strstr(e->name, ".saving-") == nullptr)
                        continue;
                    ++seen.temporaries;
                    // Opened the moment the name appears, without following a link or blocking on
                    // a FIFO; success means this user could read the temporary file.
                    const int fd = ::openat(dir, e->name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
                    if (fd < 0)
                        continue;
                    ++seen.opened;
                    // LOCK_NB keeps the watcher from ever waiting. A lock it takes stays held,
                    // with its descriptor, until the child exits.
                    if (what == kLocksTemps && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                        ++seen.locked;
                        held.push_back(fd);
                    } else {
                        ::close(fd);
                    }
                }
            }
            ::write(result[1], &seen, sizeof seen);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(result[1]);
        ::close(m_stop[0]);
        // The parent keeps only the read end of result and the write end of m_stop.
        m_result = result[0];
        char c;
        pollfd p{ready[0], POLLIN, 0};
        if (::poll(&p, 1, 5000) == 1)
            ::read(ready[0], &c, 1);
        ::close(ready[0]);
    }
    ~OtherUser() { Stop(); }
    // Closing m_stop[1] tells the child to stop. Its counts are read within 5 s, and a short or
    // missing read gives the default Seen, whose -1 fails the case's check. The child is then
    // reaped within a bound.
    Seen Stop()
    {
        if (m_pid > 0) {
            ::close(m_stop[1]);
            pollfd p{m_result, POLLIN, 0};
            if (::poll(&p, 1, 5000) == 1 && ::read(m_result, &m_seen, sizeof m_seen) != sizeof m_seen)
                m_seen = Seen();
            ::close(m_result);
            qvtest::WaitBounded(m_pid, 5);
            m_pid = -1;
        }
        return m_seen;
    }

private:
    pid_t m_pid = -1;
    // The pipe whose write end, once closed, stops the child.
    int m_stop[2] = {-1, -1};
    int m_result = -1;
    Seen m_seen;
};

// A POSIX ACL (the kernel's form of system.posix_acl_access) that gives the
// owner rw, the group and others r, and user `denied` nothing.
std::string AclDenying(uid_t denied)
{
    std::string acl;
    const auto put32 = [&acl](uint32_t v) { acl.append(reinterpret_cast<const char*>(&v), 4); };
    const auto entry = [&](uint16_t tag, uint16_t perm, uint32_t id) {
        acl.append(reinterpret_cast<const char*>(&tag), 2);
        acl.append(reinterpret_cast<const char*>(&perm), 2);
        put32(id);
    };
    put32(2); // version
    entry(0x01, 6, 0xFFFFFFFF); // owner
    entry(0x02, 0, denied);     // the denied user
    entry(0x04, 4, 0xFFFFFFFF); // group
    entry(0x10, 4, 0xFFFFFFFF); // mask
    entry(0x20, 4, 0xFFFFFFFF); // others
    return acl;
}

// Returns (none) when the attribute is missing or cannot be read, including a value longer than
// 1024 bytes.
std::string Attribute(const std::string& path, const char* name)
{
    char value[1024];
    const ssize_t n = ::getxattr(path.c_str(), name, value, sizeof value);
    return n < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(n));
}

// True when user `uid` (no groups) may open `path` for reading.
bool ReadableBy(const std::string& path, uid_t uid)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        ::_exit(::open(path.c_str(), O_RDONLY | O_NONBLOCK) >= 0 ? 0 : 1);
    }
    const std::optional<int> status = qvtest::WaitBounded(pid, 5);
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

// Used both to build the ACL and, through ReadableBy, to try reading as that user.
constexpr uid_t kDeniedUser = 4242;

// The folder of one case, with the input configuration in it, and whatever
// mounts the case made (undone at the end).
struct CaseDir {
    TempDir dir;
    std::vector<std::string> mounts;
    std::string in, input;
    uid_t user;
    explicit CaseDir(uid_t runAs) : user(runAs)
    {
        // Then the input is copied in as site.qv, with its bytes kept in input for the checks.
        fs::permissions(dir.Path(), fs::perms::all); // the ordinary user works here too
        in = dir.File("site.qv");
        input = ReadFile(DataPath("full.qv"));
        WriteFile(in, input);
    }
    // Mounts come off in reverse order, so one made inside another goes first; MNT_DETACH lets a
    // busy mount go too.
    ~CaseDir()
    {
        for (auto it = mounts.rbegin(); it != mounts.rend(); ++it)
            ::umount2(it->c_str(), MNT_DETACH);
    }
    std::string File(const std::string& name) const { return dir.File(name); }
};

// setup may be null. args gives the full argument vector, program path first. status and message
// are what each run must give, and check runs after every run.
struct Case {
    const char* name;
    Who who;
    // Makes what the case needs; returns why it cannot be made here, or "".
    std::function<std::string(CaseDir&)> setup;
    std::function<std::vector<std::string>(const CaseDir&)> args;
    int status;
    const char* message; // in standard error; "" for none
    std::function<void(const CaseDir&, const Result&)> check;
    Hostility other = kNobody; // what another user does meanwhile (root against the
                               // ordinary user, the ordinary user against root)
    int runs = 1;              // saves in a row, each checked
};

// Arguments for a report of the case's input into a file in the case folder.
std::vector<std::string> Report(const CaseDir& d, const std::string& out)
{
    return {RADUZUDU_CLI, "report", d.in, d.File(out)};
}

std::string Expected() { return ReadFile(DataPath("report/full-escaped.txt")); }

std::vector<std::string> Resave(const CaseDir& d, const std::string& out)
{
    return {RADUZUDU_CLI, "resave", d.in, d.File(out)};
}

// An existing file `name` holding "old", with `mode`, owned by the user the
// case runs as.
std::string MakeOwnFile(CaseDir& d, const std::string& name, mode_t mode)
{
    WriteFile(d.File(name), "old");
    if (d.user != static_cast<uid_t>(-1) && ::chown(d.File(name).c_str(), d.user, d.user) != 0)
        return "cannot give the file to the ordinary user";
    ::chmod(d.File(name).c_str(), mode);
    return "";
}

// The mode is set again after creation because the umask can take bits away from the mode mkfifo
// is given.
std::string MakeFifo(const std::string& path)
{
    if (::mkfifo(path.c_str(), 0666) != 0)
        return "cannot make a FIFO here: " + std::string(std::strerror(errno));
    ::chmod(path.c_str(), 0666);
    return "";
}

// A character device node for the given device number, opened to everyone in the same way; a
// failure comes back as the reason.
std::string MakeNode(const std::string& path, dev_t dev)
{
    if (::mknod(path.c_str(), S_IFCHR | 0666, dev) != 0)
        return "cannot make a device node here: " + std::string(std::strerror(errno));
    ::chmod(path.c_str(), 0666);
    return "";
}

// 251 + 4 = 255 bytes, the limit for a single name on common Linux file systems.
const std::string kLongName = std::string(251, 'n') + ".txt"; // 255 bytes

// Each case has a name, the test it runs in, a setup that may decline, its arguments, the status
// and message expected, and a check of what the name leads to afterwards, optionally with another
// user and repeated saves.
const Case kCases[] = {
    {"report over its own input", kBoth, nullptr, [](const CaseDir& d) { return Report(d, "site.qv"); }, 1,
     "it is the configuration file the report is made from",
     [](const CaseDir& d, const Result& r) {
         // The output is the input itself: refused and named in the message, with the input
         // keeping every byte.
         EXPECT_NE(r.err.find(d.in), std::string::npos) << r.err;
         EXPECT_TRUE(ReadFile(d.in) == d.input);
     }},
    {"report over a hard link to its input", kBoth,
     [](CaseDir& d) { fs::create_hard_link(d.in, d.File("hard.qv")); return std::string(); },
     [](const CaseDir& d) { return Report(d, "hard.qv"); }, 1, "it is the configuration file the report is made from",
     [](const CaseDir& d, const Result& r) {
         // Another name for the same file is refused too; a link count of 2 shows hard.qv was not
         // replaced by a new file.
         EXPECT_NE(r.err.find(d.File("hard.qv")), std::string::npos) << r.err;
         EXPECT_TRUE(ReadFile(d.in) == d.input);
         EXPECT_EQ(StatOf(d.in).st_nlink, 2u);
     }},
    {"report over a symbolic link to its input", kBoth,
     [](CaseDir& d) { fs::create_symlink("site.qv", d.File("soft.qv")); return std::string(); },
     [](const CaseDir& d) { return Report(d, "soft.qv"); }, 1, "it is the configuration file the report is made from",
     [](const CaseDir& d, const Result&) {
         // The link is refused and stays a link.
         EXPECT_TRUE(ReadFile(d.in) == d.input);
         EXPECT_EQ(Type(d.File("soft.qv")), "link");
     }},
    {"a null device made here", kBoth, [](CaseDir& d) { return MakeNode(d.File("null"), makedev(1, 3)); },
     [](const CaseDir& d) { return Report(d, "null"); }, 0, "",
     [](const CaseDir& d, const Result&) { EXPECT_EQ(Type(d.File("null")), "chardev"); }},
    {"a full device made here", kBoth, [](CaseDir& d) { return MakeNode(d.File("full"), makedev(1, 7)); },
     [](const CaseDir& d) { return Report(d, "full"); }, 1, "no space left on the device",
     [](const CaseDir& d, const Result& r) {
         // Writing into the full device fails for lack of space. The node stays a device, and the
         // message names it.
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
         // Binding leaves a socket entry at the path; the socket itself is closed at once, since
         // only the entry matters.
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un addr{};
         addr.sun_family = AF_UNIX;
         const std::string path = d.File("sock");
         // sun_path has a fixed size, so a temporary folder with a long path cannot hold the
         // socket, and the case is left out.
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
         // The link points into sub, which is opened to everyone so the ordinary user can create
         // the target there.
         fs::create_directory(d.File("sub"));
         fs::permissions(d.File("sub"), fs::perms::all);
         fs::create_symlink("sub/real.txt", d.File("dangling.txt"));
         return std::string();
     },
     [](const CaseDir& d) { return Report(d, "dangling.txt"); }, 0, "",
     [](const CaseDir& d, const Result&) {
         EXPECT_EQ(Type(d.File("dangling.txt")), "link");
         // The report is created where the link points, and the link itself stays.
         EXPECT_TRUE(ReadFile(d.File("sub/real.txt")) == Expected());
     }},
    {"a link loop", kBoth,
     [](CaseDir& d) {
         // Two links pointing at each other, so resolving either never ends; the tool must report
         // a loop.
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
         // A file of another user id that only its owner may read or write. Root's resave must
         // write the new content and keep owner, group and mode.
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
         // The test process is root, so this file is root's, and mode 0600 gives the ordinary user
         // no access.
         WriteFile(d.File("roots.qv"), "root's");
         ::chmod(d.File("roots.qv").c_str(), 0600);
         return std::string();
     },
     [](const CaseDir& d) { return std::vector<std::string>{RADUZUDU_CLI, "resave", d.in, d.File("roots.qv")}; }, 1,
     "read-only",
     [](const CaseDir& d, const Result&) {
         // Refused, and the file keeps its content and owner.
         EXPECT_EQ(ReadFile(d.File("roots.qv")), "root's");
         EXPECT_EQ(StatOf(d.File("roots.qv")).st_uid, 0u);
     }},
    {"root's writable file in a sticky folder, saved by the ordinary user", kUserOnly,
     [](CaseDir& d) {
         // In a sticky folder, others' files cannot be removed or renamed over, but root's file
         // here is writable by all. The save must succeed, and the file stays root's.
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
         // source.txt is bind-mounted onto mounted.txt, so both names lead to one file, and a
         // mount point cannot be renamed over.
         WriteFile(d.File("mounted.txt"), "old");
         WriteFile(d.File("source.txt"), "old");
         if (::mount(d.File("source.txt").c_str(), d.File("mounted.txt").c_str(), nullptr, MS_BIND, nullptr) != 0)
             return "cannot bind-mount a file here: " + std::string(std::strerror(errno));
         // Recorded so that CaseDir's destructor unmounts it.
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
         // A 64 KiB tmpfs that the report cannot fit into, holding an old report.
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
         // The old report survives the failed save, and the folder holds only it, so no temporary
         // file stayed.
         EXPECT_EQ(ReadFile(d.File("small/report.txt")), "old report");
         EXPECT_EQ(std::distance(fs::directory_iterator(d.File("small")), {}), 1);
     }},
    // The other user, not root, opens every temporary file the moment it
    // appears: none of a file only its owner may read is ever open to them.
    {"a 0600 file saved while another user opens the temporary files", kRootOnly,
     [](CaseDir& d) { return MakeOwnFile(d, "secret.qv", 0600); },
     [](const CaseDir& d) { return Resave(d, "secret.qv"); }, 0, "",
     [](const CaseDir& d, const Result&) {
         // Checked after each of the 20 saves: mode 0600 and the new content.
         EXPECT_EQ(StatOf(d.File("secret.qv")).st_mode & 07777, 0600u);
         EXPECT_EQ(qvtest::FromLine2(ReadFile(d.File("secret.qv"))), qvtest::FromLine2(d.input));
     },
     kOpensTemps, 20},
    // Root locks every temporary file of the ordinary user's saves first
    // where it can: each save ends at once, saved or refused, never waiting.
    {"saves while another user locks the temporary files", kUserOnly,
     [](CaseDir& d) { return MakeOwnFile(d, "mine.qv", 0644); },
     [](const CaseDir& d) { return Resave(d, "mine.qv"); }, 0, "",
     [](const CaseDir& d, const Result& r) {
         // Each save leaves either the old file or the whole new one, nothing in between.
         const std::string now = ReadFile(d.File("mine.qv"));
         EXPECT_TRUE(now == "old" || qvtest::FromLine2(now) == qvtest::FromLine2(d.input));
         // A refusal must say why.
         if (r.status == 1) {
             EXPECT_NE(r.err.find("holds the new file locked"), std::string::npos) << r.err;
         }
     },
     kLocksTemps, 20},
    {"a file with an ACL and an extended attribute", kBoth,
     [](CaseDir& d) {
         // The file gets a user attribute (10 bytes, the length of north wing) and an ACL that
         // shuts out kDeniedUser.
         const std::string why = MakeOwnFile(d, "acl.qv", 0644);
         const std::string acl = AclDenying(kDeniedUser);
         if (!why.empty())
             return why;
         if (::setxattr(d.File("acl.qv").c_str(), "user.site", "north wing", 10, 0) != 0 ||
             ::setxattr(d.File("acl.qv").c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
             return "cannot set extended attributes or ACLs here: " + std::string(std::strerror(errno));
         // If the denied user can still read, the file system does not enforce the ACL and the
         // case would show nothing, so it is left out.
         if (ReadableBy(d.File("acl.qv"), kDeniedUser))
             return std::string("the ACL does not keep its user out here");
         return std::string();
     },
     [](const CaseDir& d) { return Resave(d, "acl.qv"); }, 0, "",
     [](const CaseDir& d, const Result&) {
         // After the save, the new content must carry the same attribute, the same ACL bytes with
         // the same effect, and the same mode.
         EXPECT_EQ(qvtest::FromLine2(ReadFile(d.File("acl.qv"))), qvtest::FromLine2(d.input));
         EXPECT_EQ(Attribute(d.File("acl.qv"), "user.site"), "north wing");
         EXPECT_EQ(Attribute(d.File("acl.qv"), "system.posix_acl_access"), AclDenying(kDeniedUser));
         EXPECT_FALSE(ReadableBy(d.File("acl.qv"), kDeniedUser)) << "the ACL's denied user can read the file";
         EXPECT_EQ(StatOf(d.File("acl.qv")).st_mode & 07777, 0644u);
     }},
    // Root passes every folder's permissions, so only the ordinary user meets this.
    {"a writable file in a folder the user may not write", kUserOnly,
     [](CaseDir& d) {
         // The ordinary user may write the file but cannot create or rename names in locked. The
         // save must still succeed and keep mode 0666.
         fs::create_directory(d.File("locked"));
         WriteFile(d.File("locked/site.qv"), "old");
         ::chmod(d.File("locked/site.qv").c_str(), 0666);
         ::chmod(d.File("locked").c_str(), 0555);
         return std::string();
     },
     [](const CaseDir& d) { return Resave(d, "locked/site.qv"); }, 0, "",
     [](const CaseDir& d, const Result&) {
         EXPECT_EQ(qvtest::FromLine2(ReadFile(d.File("locked/site.qv"))), qvtest::FromLine2(d.input));
         EXPECT_EQ(StatOf(d.File("locked/site.qv")).st_mode & 07777, 0666u);
         ::chmod(d.File("locked").c_str(), 0755); // so that the folder can go
     }},
};

// user is -1 to run the tool as root, and otherwise the uid it runs as.
void RunCases(uid_t user)
{
    const bool asRoot = user == static_cast<uid_t>(-1);
    for (const Case& c : kCases) {
        // Cases meant for the other test are passed over.
        if ((c.who == kRootOnly && !asRoot) || (c.who == kUserOnly && asRoot))
            continue;
        SCOPED_TRACE(c.name);
        CaseDir d(user);
        if (c.setup) {
            const std::string why = c.setup(d);
            // A case whose setup declines is reported on standard output and left out, while the
            // others still run.
            if (!why.empty()) {
                // Not GoogleTest's skip marker: ctest would take that line as the
                // whole test skipped and hide the result of every other case.
                std::cout << "(case not set up here) \"" << c.name << "\": " << why << "\n";
                continue;
            }
        }
        std::unique_ptr<FifoReader> reader;
        // Only a FIFO named pipe gets a reader, opened before the run so the tool finds one;
        // lonely stays without.
        if (Type(d.File("pipe")) == "fifo")
            reader = std::make_unique<FifoReader>(d.File("pipe"));
        std::unique_ptr<OtherUser> other;
        // The other user is the ordinary user when the saves run as root, and root when they run
        // as the ordinary user.
        if (c.other != kNobody)
            other = std::make_unique<OtherUser>(d.dir.Path().string(),
                                                asRoot ? clitest::OrdinaryUser() : static_cast<uid_t>(-1), c.other);
        int refused = 0;
        for (int run = 0; run < c.runs; ++run) {
            SCOPED_TRACE("save " + std::to_string(run + 1));
            // Against another user, a save that waits at all waits for that user.
            const Result r = clitest::Run(d.dir, c.args(d), user, c.other != kNobody ? 5 : 20);
            EXPECT_FALSE(r.timedOut);
            // Under kLocksTemps a status of 1 counts as a refusal, and the case's check looks at
            // its message.
            if (c.other == kLocksTemps && r.status == 1) {
                ++refused; // refused, as it must be when it cannot have its lock
            } else {
                EXPECT_EQ(r.status, c.status) << r.err;
                if (*c.message) {
                    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
                } else {
                    EXPECT_EQ(r.err, "");
                }
            }
            if (reader) {
                // Finish is called twice; the second call returns the same text for the byte
                // count.
                EXPECT_TRUE(reader->Finish() == Expected()) << "the reader got " << reader->Finish().size() << " bytes";
            }
            c.check(d, r);
        }
        if (other) {
            const OtherUser::Seen seen = other->Stop();
            // A watcher that saw nothing, or could not watch at all (-1), fails the case.
            EXPECT_GT(seen.temporaries, 0) << "the other user saw no temporary file, so this case shows nothing";
            if (c.other == kOpensTemps) {
                // With kOpensTemps, no temporary file may open for the other user.
                EXPECT_EQ(seen.opened, 0) << "temporary files the other user could read";
            }
            std::cout << "[          ] case \"" << c.name << "\": the other user saw " << seen.temporaries
                      << " temporary files, opened " << seen.opened << ", locked " << seen.locked << "; "
                      << refused << " saves refused\n";
        }
        // After all runs, no temporary file of a save may be left anywhere in the tree.
        EXPECT_EQ(Leftovers(d.dir.Path()), std::vector<std::string>());
    }
}

TEST(SaveCases, AsRoot)
{
    // The cases chown, mount, make nodes and switch users, all of which need root here.
    if (::geteuid() != 0)
        GTEST_SKIP() << "these cases need root; this test runs as user " << ::geteuid();
    RunCases(static_cast<uid_t>(-1));
}

TEST(SaveCases, AsAnOrdinaryUser)
{
    // OrdinaryUser gives -1 when no ordinary user can be used, and the test is then skipped.
    const uid_t user = clitest::OrdinaryUser();
    if (user == static_cast<uid_t>(-1))
        GTEST_SKIP() << "cannot run as an ordinary user here: the test is not root or there is no user 'nobody'";
    RunCases(user);
}

} // namespace
