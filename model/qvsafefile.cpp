#include "qvsafefile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qv {

namespace {

constexpr char kSavingMark[] = ".saving-";
constexpr std::size_t kRandomChars = 6;
// Links followed at most, as the system itself does, before a chain of
// links counts as a loop.
constexpr int kMaxLinks = 40;
// The ACL of a folder that new files in it inherit.
constexpr char kDefaultAcl[] = "system.posix_acl_default";

FileHook& AfterFileHook()
{
    static FileHook hook;
    return hook;
}

bool Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { Reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return m_fd; }
    void Reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now and returns the errno of a failed close, 0 on success.
    int Close()
    {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Blocks SIGPIPE in this thread while it lives: writing into a pipe whose
// reader has gone must fail with EPIPE, not end the program (and with it the
// editor's unsaved work). A SIGPIPE raised meanwhile is taken back out.
class SigpipeBlock {
public:
    SigpipeBlock()
    {
        sigemptyset(&m_set);
        sigaddset(&m_set, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_set, &m_old);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
    }
    ~SigpipeBlock()
    {
        if (!m_wasPending) {
            const timespec none{};
            while (sigtimedwait(&m_set, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    SigpipeBlock(const SigpipeBlock&) = delete;
    SigpipeBlock& operator=(const SigpipeBlock&) = delete;

private:
    sigset_t m_set, m_old;
    bool m_wasPending = false;
};

// Writes all of `text`; returns 0 or the errno of the failed write.
int WriteAll(int fd, const std::string& text)
{
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Runs the writer into memory: the text is complete before any file is
// touched, so it can also be rewritten in place when a rename is impossible.
bool MakeText(const std::function<bool(std::ostream&)>& writer, const StreamFilter& filter, std::string& text,
              std::string& why)
{
    bool ok = false;
    // Whatever the writer throws, nothing leaves this block but a result.
    try {
        std::stringbuf memory(std::ios::out | std::ios::binary);
        std::unique_ptr<std::streambuf> filtered = filter ? filter(memory) : nullptr;
        std::ostream out(filtered ? filtered.get() : &memory);
        ok = writer(out);
        out.flush();
        ok = ok && static_cast<bool>(out);
        if (ok)
            text = memory.str();
    } catch (const std::exception& e) {
        ok = false;
        why = e.what();
    } catch (...) {
        ok = false;
    }
    if (!ok && why.empty())
        why = "the text could not be made";
    return ok;
}

// What a save is going to write into.
struct Target {
    std::string path;    // the file itself, links followed
    bool exists = false; // an existing regular file (else a new one)
    bool special = false; // exists and is a device, pipe or socket
    struct stat st {};
};

// Follows the links of a name that leads nowhere yet, to the place where the
// new file belongs: a dangling link stays a link and gets its file.
bool FollowDanglingLinks(const std::string& path, Target& t, std::string* error)
{
    fs::path p(path);
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            t.path = p.string();
            return true;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec)
            return Fail(error, "Cannot write " + Quoted(path) + ": " + ec.message() + ".");
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return Fail(error, "Cannot write " + Quoted(path) + ": " + ErrnoText(ELOOP) + ".");
}

bool FindTarget(const std::string& path, Target& t, std::string* error)
{
    if (path.empty() || fs::path(path).filename().empty())
        return Fail(error, "Cannot write " + Quoted(path) + ": not a file name.");
    if (::stat(path.c_str(), &t.st) != 0) {
        const int err = errno;
        if (err == ENOENT)
            return FollowDanglingLinks(path, t, error);
        return Fail(error, "Cannot write " + Quoted(path) + ": " + ErrnoText(err) + ".");
    }
    if (S_ISDIR(t.st.st_mode))
        return Fail(error, "Cannot write " + Quoted(path) + ": it is a folder.");
    if (!S_ISREG(t.st.st_mode)) {
        t.special = true;
        t.path = path; // opened by its name: /dev/stdout must reach this process's output
        return true;
    }
    t.exists = true;
    t.path = path;
    struct stat lst {};
    if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        // Saving through a link replaces the file it points to, not the link.
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            t.path = real;
            std::free(real);
        }
    }
    return true;
}

// Writes straight into a device or a pipe: these are never replaced.
bool WriteSpecial(const std::string& path, const Target& t, const std::string& text, std::string* error)
{
    if (S_ISSOCK(t.st.st_mode))
        return Fail(error, "Cannot write " + Quoted(path) + ": it is a socket, not a file.");
    // Without blocking: a pipe nobody reads must not keep the save waiting.
    Fd fd(::open(t.path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        const int err = errno;
        if (err == ENXIO && S_ISFIFO(t.st.st_mode))
            return Fail(error, "Cannot write " + Quoted(path) + ": no program reads from the pipe.");
        return Fail(error, "Cannot write " + Quoted(path) + ": " + ErrnoText(err) + ".");
    }
    struct stat now {};
    if (::fstat(fd.Get(), &now) != 0 || S_ISREG(now.st_mode) || S_ISDIR(now.st_mode))
        return Fail(error, "Cannot write " + Quoted(path) + ": it was changed while it was being saved.");
    // A reader that takes its time gets the whole text.
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    int err = 0;
    {
        SigpipeBlock noSigpipe;
        err = WriteAll(fd.Get(), text);
    }
    const int closeErr = fd.Close();
    if (!err)
        err = closeErr;
    if (err == EPIPE)
        return Fail(error, "Cannot write " + Quoted(path) + ": the program reading from the pipe has stopped.");
    if (err)
        return Fail(error, "Cannot write " + Quoted(path) + ": " + ErrnoText(err) + ".");
    return true;
}

// May this process write the file? The system decides (permissions, ACLs, a
// read-only mount); besides, a file with no write bit at all was marked
// read-only on purpose and is not replaced even where the system would allow it.
bool CheckWritable(const std::string& path, const Target& t, std::string* error)
{
    if (::faccessat(AT_FDCWD, t.path.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EROFS)
            return Fail(error, "Cannot write " + Quoted(path) + ": " + ErrnoText(EROFS) + ".");
        return Fail(error, "Cannot write " + Quoted(path) + ": the file is read-only.");
    }
    if ((t.st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return Fail(error, "Cannot write " + Quoted(path) + ": the file is read-only.");
    return true;
}

fs::path FolderOf(const std::string& file)
{
    const fs::path folder = fs::path(file).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

std::size_t NameMax(const fs::path& folder)
{
    const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return max > 0 ? static_cast<std::size_t>(max) : 255;
}

// True when new files in `folder` inherit an ACL from it.
bool HasDefaultAcl(const fs::path& folder)
{
    return ::getxattr(folder.c_str(), kDefaultAcl, nullptr, 0) > 0;
}

// Creates a new temporary file beside the target; returns its descriptor and
// name, or -1 with errno set (EWOULDBLOCK: another program holds it locked).
// It is readable by its owner alone until it has what the target needs (an
// inherited ACL decides instead, where the folder sets one). It is locked
// while in use, so that another save never takes it for a stale one; the
// lock is never waited for.
int CreateTemporary(const std::string& target, std::string& tmp)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const fs::path folder = FolderOf(target);
    const std::string prefix = TemporaryPrefix(fs::path(target).filename().string(), NameMax(folder));
    std::random_device rd;
    std::mt19937 gen(rd());
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kChars) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (std::size_t i = 0; i < kRandomChars; ++i)
            name += kChars[pick(gen)];
        tmp = (folder / name).string();
        const mode_t mode = HasDefaultAcl(folder) ? 0666 : 0600;
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int err = errno;
                ::unlink(tmp.c_str());
                ::close(fd);
                errno = err == EINTR ? EWOULDBLOCK : err;
                return -1;
            }
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// Removes what killed saves of `target` left behind: files named like its
// temporary files that no running save holds locked.
void RemoveStaleTemporaries(const std::string& target)
{
    const fs::path folder = FolderOf(target);
    const std::string prefix = TemporaryPrefix(fs::path(target).filename().string(), NameMax(folder));
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + kRandomChars || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        Fd fd(::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat held {}, named {};
        if (fd.Get() < 0 || ::fstat(fd.Get(), &held) != 0 || !S_ISREG(held.st_mode))
            continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
            continue; // a save is writing it right now
        if (::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            ::unlinkat(dirFd, name.c_str(), 0);
    }
    ::closedir(dir);
}

void SyncFolder(const std::string& file)
{
    Fd dir(::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
}

// Rewrites an existing file in place, for when it cannot be replaced. The
// space is claimed before the first byte changes, so a full disk leaves the
// old text whole; a failure while writing (or the machine stopping) can still
// leave the file part old and part new.
bool RewriteInPlace(const std::string& path, const Target& t, const std::string& text, std::string* error,
                    FileStamp* written)
{
    Fd fd(::open(t.path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (fd.Get() < 0)
        return Fail(error, "Cannot write " + Quoted(path) + ": " + ErrnoText(errno) + ".");
    struct stat now {};
    if (::fstat(fd.Get(), &now) != 0 || !S_ISREG(now.st_mode) || now.st_dev != t.st.st_dev ||
        now.st_ino != t.st.st_ino)
        return Fail(error, "Cannot write " + Quoted(path) + ": it was changed while it was being saved.");
    if (text.size() > static_cast<std::size_t>(now.st_size)) {
        const int err = ::posix_fallocate(fd.Get(), 0, static_cast<off_t>(text.size()));
        if (err != 0 && err != EOPNOTSUPP && err != EINVAL && err != ENOSYS)
            return Fail(error, "Cannot write " + Quoted(path) + ": " + ErrnoText(err) + ".");
    }
    int err = WriteAll(fd.Get(), text);
    if (!err && ::ftruncate(fd.Get(), static_cast<off_t>(text.size())) != 0)
        err = errno;
    if (!err && ::fsync(fd.Get()) != 0)
        err = errno;
    const int closeErr = fd.Close();
    if (!err)
        err = closeErr;
    if (err)
        return Fail(error, "Cannot write " + Quoted(path) + ": " + ErrnoText(err) +
                               ". The file could not be replaced and was rewritten in place; it may be damaged.");
    if (written) {
        ContentDigest digest;
        digest.Update(text.data(), text.size());
        *written = FileStamp{FileStamp::Kind::Regular, now.st_dev, now.st_ino, digest.Size(), digest.Value()};
    }
    return true;
}

// The names of the extended attributes of a file (by descriptor, or by
// name when fd is -1); false when they cannot be listed.
bool ListAttributes(int fd, const std::string& path, std::vector<std::string>& names)
{
    names.clear();
    std::vector<char> list;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t need = fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::listxattr(path.c_str(), nullptr, 0);
        if (need < 0)
            return errno == ENOTSUP; // a file system without them has none
        if (need == 0)
            return true;
        list.resize(static_cast<std::size_t>(need));
        const ssize_t got = fd >= 0 ? ::flistxattr(fd, list.data(), list.size())
                                    : ::listxattr(path.c_str(), list.data(), list.size());
        if (got < 0 && errno == ERANGE)
            continue; // the list grew meanwhile
        if (got < 0)
            return false;
        for (std::size_t i = 0; i < static_cast<std::size_t>(got);) {
            const std::string name(list.data() + i);
            if (!name.empty())
                names.push_back(name);
            i += name.size() + 1;
        }
        return true;
    }
    return false;
}

// Gives the new file (`fd`) exactly the extended attributes of the file it
// replaces, its POSIX ACL included. False when that is not possible.
bool CopyAttributes(int fd, const Target& t)
{
    std::vector<std::string> oldNames, newNames;
    if (!ListAttributes(-1, t.path, oldNames) || !ListAttributes(fd, std::string(), newNames))
        return false;
    // What the new file inherited from its folder and the old one has not.
    for (const std::string& name : newNames)
        if (std::find(oldNames.begin(), oldNames.end(), name) == oldNames.end() &&
            ::fremovexattr(fd, name.c_str()) != 0 && errno != ENODATA)
            return false;
    std::vector<char> value;
    for (const std::string& name : oldNames) {
        ssize_t size = ::getxattr(t.path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0)
            return false;
        value.resize(static_cast<std::size_t>(size) + 1);
        size = ::getxattr(t.path.c_str(), name.c_str(), value.data(), value.size());
        if (size < 0 || ::fsetxattr(fd, name.c_str(), value.data(), static_cast<std::size_t>(size), 0) != 0)
            return false;
    }
    // The attributes were read by name: they must have come from the file
    // that is about to be replaced.
    struct stat now {};
    return ::stat(t.path.c_str(), &now) == 0 && now.st_dev == t.st.st_dev && now.st_ino == t.st.st_ino;
}

// Gives the temporary file the extended attributes (the ACL among them),
// owner, group and permissions of the file it replaces. False when any of
// them cannot be kept (only a privileged process may give a file away, a
// file system may not take the attributes): the file is then rewritten in
// place rather than taken from its owner or opened to more users.
bool KeepAttributes(int fd, const Target& t)
{
    struct stat tmp {};
    if (::fstat(fd, &tmp) != 0)
        return false;
    if (tmp.st_uid != t.st.st_uid || tmp.st_gid != t.st.st_gid) {
        if (::fchown(fd, t.st.st_uid, t.st.st_gid) != 0)
            return false;
    }
    if (!CopyAttributes(fd, t))
        return false;
    // After the owner (changing it clears the set-id bits) and the ACL
    // (whose mask these bits are).
    return ::fchmod(fd, t.st.st_mode & 07777) == 0;
}

// The permissions of a new file: what the umask leaves of 0666. A folder
// with an inherited ACL has decided them at creation.
bool GiveNewFileMode(int fd, const std::string& target)
{
    if (HasDefaultAcl(FolderOf(target)))
        return true;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0;
}

FileStamp WrittenStamp(int fd, const std::string& text)
{
    FileStamp stamp;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return stamp;
    ContentDigest digest;
    digest.Update(text.data(), text.size());
    stamp.kind = FileStamp::Kind::Regular;
    stamp.dev = st.st_dev;
    stamp.ino = st.st_ino;
    stamp.size = digest.Size();
    stamp.hash = digest.Value();
    return stamp;
}

} // namespace

std::string ErrnoText(int err)
{
    switch (err) {
    case 0: return "unknown error";
    case ENOSPC: return "no space left on the device";
    case EDQUOT: return "the disk quota is used up";
    case EROFS: return "the file system is read-only";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOENT: return "no such file or folder";
    case ENOTDIR: return "a part of the name is not a folder";
    case ENAMETOOLONG: return "the name is too long";
    case ELOOP: return "the symbolic links lead round in a loop";
    case EFBIG: return "the file is too large";
    case EIO: return "input/output error";
    default: return std::strerror(err);
    }
}

std::string TemporaryPrefix(const std::string& fileName, std::size_t nameMax)
{
    const std::size_t extra = sizeof kSavingMark - 1 + kRandomChars;
    std::string name = fileName;
    if (nameMax > extra && name.size() > nameMax - extra) {
        name.resize(nameMax - extra);
        // Never cut a UTF-8 character in two: drop a last character whose
        // bytes do not all fit.
        std::size_t start = name.size();
        while (start > 0 && (static_cast<unsigned char>(name[start - 1]) & 0xC0) == 0x80)
            --start;
        if (start > 0) {
            const unsigned char lead = static_cast<unsigned char>(name[start - 1]);
            const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (start - 1 + length > name.size())
                name.resize(start - 1);
        }
    }
    return name + kSavingMark;
}

bool WriteFileSafely(const std::string& path, const std::function<bool(std::ostream&)>& writer,
                     std::string* error, const StreamFilter& filter, FileStamp* written)
{
    std::string text, why;
    if (!MakeText(writer, filter, text, why))
        return Fail(error, "Cannot write " + Quoted(path) + ": " + why + ".");

    Target t;
    if (!FindTarget(path, t, error))
        return false;
    if (t.special) {
        if (!WriteSpecial(path, t, text, error))
            return false;
        if (written)
            *written = FileStamp{FileStamp::Kind::NotRegular, t.st.st_dev, t.st.st_ino, 0, 0};
        return true;
    }
    if (t.exists && !CheckWritable(path, t, error))
        return false;

    std::string tmp;
    Fd fd(CreateTemporary(t.path, tmp));
    bool inPlace = false;
    if (fd.Get() < 0) {
        const int err = errno;
        if (err == EWOULDBLOCK)
            return Fail(error, "Cannot write " + Quoted(path) +
                                   ": another program holds the new file locked; nothing was changed.");
        // A file that may be written in a folder that may not: rewritten in place.
        inPlace = t.exists && (err == EACCES || err == EPERM);
        if (!inPlace)
            return Fail(error, "Cannot create a file in the folder of " + Quoted(path) + ": " + ErrnoText(err) + ".");
    }
    if (!inPlace) {
        int err = WriteAll(fd.Get(), text);
        if (!err && ::fsync(fd.Get()) != 0)
            err = errno;
        if (err) {
            ::unlink(tmp.c_str());
            return Fail(error, "Cannot write " + Quoted(path) + ": " + ErrnoText(err) + ".");
        }
        // Only now, with the whole text in it, the new file gets what the
        // old one had; until then nobody else could read it.
        inPlace = t.exists ? !KeepAttributes(fd.Get(), t) : !GiveNewFileMode(fd.Get(), t.path);
        if (!inPlace && ::rename(tmp.c_str(), t.path.c_str()) == 0) {
            if (written)
                *written = WrittenStamp(fd.Get(), text);
            fd.Reset(); // releases the lock only now that the name is gone
            SyncFolder(t.path);
            RemoveStaleTemporaries(t.path);
            return true;
        }
        if (!inPlace) {
            err = errno;
            // A file in a sticky folder of someone else, or one mounted on
            // its own, can be written but not replaced.
            inPlace = t.exists && (err == EPERM || err == EACCES || err == EBUSY || err == EXDEV);
            if (!inPlace) {
                ::unlink(tmp.c_str());
                return Fail(error, "Cannot replace " + Quoted(path) + ": " + ErrnoText(err) + ".");
            }
        } else if (!t.exists) {
            ::unlink(tmp.c_str());
            return Fail(error, "Cannot write " + Quoted(path) + ": " + ErrnoText(errno) + ".");
        }
        ::unlink(tmp.c_str());
        fd.Reset();
    }
    if (!RewriteInPlace(path, t, text, error, written))
        return false;
    RemoveStaleTemporaries(t.path);
    return true;
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

int OpenForReading(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > kMaxConfigBytes) {
        const bool large = S_ISREG(st.st_mode);
        ::close(fd);
        errno = large ? EFBIG : EINVAL;
        return -1;
    }
    return fd;
}

void ContentDigest::Update(const char* data, std::size_t size)
{
    std::uint64_t h = m_hash;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
    m_hash = h;
    m_size += size;
}

FileStamp StampOf(const std::string& path)
{
    FileStamp stamp;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        stamp.kind = errno == ENOENT || errno == ENOTDIR ? FileStamp::Kind::Missing : FileStamp::Kind::Unreadable;
        return stamp;
    }
    stamp.dev = st.st_dev;
    stamp.ino = st.st_ino;
    if (!S_ISREG(st.st_mode)) {
        stamp.kind = FileStamp::Kind::NotRegular;
        return stamp;
    }
    if (static_cast<std::uint64_t>(st.st_size) > kMaxConfigBytes) {
        stamp.kind = FileStamp::Kind::TooLarge;
        return stamp;
    }
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &opened) != 0) {
        stamp.kind = FileStamp::Kind::Unreadable;
        return stamp;
    }
    // Whatever is under the name now, not what was a moment ago.
    stamp.dev = opened.st_dev;
    stamp.ino = opened.st_ino;
    if (!S_ISREG(opened.st_mode)) {
        stamp.kind = FileStamp::Kind::NotRegular;
        return stamp;
    }
    ContentDigest digest;
    try {
        FdInBuf buf(fd.Get(), &digest);
        while (buf.sbumpc() != std::streambuf::traits_type::eof()) {
        }
    } catch (const std::system_error& e) {
        stamp.kind = e.code().value() == EFBIG ? FileStamp::Kind::TooLarge : FileStamp::Kind::Unreadable;
        return stamp;
    }
    stamp.kind = FileStamp::Kind::Regular;
    stamp.size = digest.Size();
    stamp.hash = digest.Value();
    return stamp;
}

void SetAfterFileHook(FileHook hook) { AfterFileHook() = std::move(hook); }

void RunAfterFileHook(const std::string& path)
{
    if (AfterFileHook())
        AfterFileHook()(path);
}

FdInBuf::int_type FdInBuf::underflow()
{
    for (;;) {
        const ssize_t n = ::read(m_fd, m_buf, sizeof m_buf);
        if (n > 0) {
            // A file that grows while it is read (or says it is empty, as
            // some system files do) is still read no further than this.
            m_total += static_cast<std::uint64_t>(n);
            if (m_total > kMaxConfigBytes)
                throw std::system_error(EFBIG, std::generic_category(), "read");
            if (m_digest)
                m_digest->Update(m_buf, static_cast<std::size_t>(n));
            setg(m_buf, m_buf, m_buf + n);
            return traits_type::to_int_type(m_buf[0]);
        }
        if (n == 0)
            return traits_type::eof();
        if (errno == EINTR)
            continue;
        // EAGAIN included: a file that would keep the reader waiting is not read.
        throw std::system_error(errno, std::generic_category(), "read");
    }
}

} // namespace qv
