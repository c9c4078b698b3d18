#pragma once
// Saving without ever destroying the previous file, and opening without ever
// waiting on something that is not a file.
//
// A regular file is saved through a temporary file in the same folder
// (NAME.saving-XXXXXX), which replaces the target only after everything was
// written and flushed. The temporary file is readable by its owner alone
// until it has the target's extended attributes (its ACL among them),
// owner, group and mode. A target that exists and is not a regular file (a
// device, a pipe) is written into directly. A file that cannot be replaced
// by a rename, or whose attributes the new file cannot be given, is
// rewritten in place once the whole text is ready.

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include <sys/types.h>

namespace qv {

// No configuration comes near this size; a file larger than this is not
// read as one (reading it would keep the user waiting for nothing).
constexpr std::uint64_t kMaxConfigBytes = 16u << 20;

// A digest of bytes fed in pieces of any size (64-bit FNV-1a): tells
// whether a file still holds what was read from it or written into it.
class ContentDigest {
public:
    void Update(const char* data, std::size_t size);
    std::uint64_t Value() const { return m_hash; }
    std::uint64_t Size() const { return m_size; }

private:
    std::uint64_t m_hash = 14695981039346656037ull;
    std::uint64_t m_size = 0;
};

// What a name led to when a file was read or written: the kind of thing,
// which file it was (device and inode) and a digest of its bytes.
struct FileStamp {
    enum class Kind {
        Missing,    // nothing there
        Regular,    // a regular file no larger than kMaxConfigBytes, read whole
        NotRegular, // a folder, device, pipe or socket
        TooLarge,   // a regular file larger than kMaxConfigBytes
        Unreadable, // there, but could not be read (or only by waiting)
    };
    Kind kind = Kind::Missing;
    dev_t dev = 0;
    ino_t ino = 0;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;

    // The same kind of thing with the same bytes (wherever it is).
    bool SameContents(const FileStamp& other) const
    {
        return kind == other.kind && size == other.size && hash == other.hash;
    }
    // The same contents in the same file (a replaced file is another one).
    bool SameFile(const FileStamp& other) const
    {
        return SameContents(other) && dev == other.dev && ino == other.ino;
    }
};

// Looks at `path` without ever waiting (a pipe, a device, /proc/kmsg) and
// reads at most kMaxConfigBytes of it.
FileStamp StampOf(const std::string& path);

// Called, when set, right after a document's file was read and right after
// it was saved, with the file's name: tests change the file at that moment.
using FileHook = std::function<void(const std::string& path)>;
void SetAfterFileHook(FileHook hook);
void RunAfterFileHook(const std::string& path);

// Wraps the stream buffer the text is written to; tests use it to make the
// output fail after a number of bytes.
using StreamFilter = std::function<std::unique_ptr<std::streambuf>(std::streambuf& target)>;

// Calls `writer` to make the whole text, then puts it in `path` (see above).
// On any failure `path` is left as it was (except where a rewrite in place
// fails half-way, which `error` then says), no temporary file stays behind,
// `error` says why and false is returned. Stale temporary files of the same
// target, left by a save that was killed, go at the next successful save.
// On success `written`, when given, describes the file as this save left it
// (made from the bytes written, not read back).
bool WriteFileSafely(const std::string& path, const std::function<bool(std::ostream&)>& writer,
                     std::string* error = nullptr, const StreamFilter& filter = StreamFilter(),
                     FileStamp* written = nullptr);

// True when both names lead to one existing file (the same name, a hard link
// or a symbolic link).
bool SameFile(const std::string& a, const std::string& b);

// The cause of a failed system call in words ("no space left on the device").
std::string ErrnoText(int err);

// The prefix of the temporary files made when saving `fileName` in a folder
// whose names may be `nameMax` bytes long: the name and ".saving-",
// shortened so that six more characters still fit.
std::string TemporaryPrefix(const std::string& fileName, std::size_t nameMax = 255);

// Opens `path` for reading without waiting (a pipe without a writer, a device)
// and returns the descriptor, or -1 when it cannot be opened, what was opened
// is not a regular file (errno EINVAL) or is larger than kMaxConfigBytes
// (EFBIG). The check looks at the opened file, so nothing can be swapped in
// between.
int OpenForReading(const std::string& path);

// Reads a descriptor opened by OpenForReading. A read that cannot make
// progress (it would have to wait) or fails, and a file that grows past
// kMaxConfigBytes, throw, so a reader never takes a part of a file for the
// whole, and never hangs. The bytes read go into `digest` when given.
class FdInBuf : public std::streambuf {
public:
    explicit FdInBuf(int fd, ContentDigest* digest = nullptr) : m_fd(fd), m_digest(digest) {}

protected:
    int_type underflow() override;

private:
    int m_fd;
    ContentDigest* m_digest;
    std::uint64_t m_total = 0;
    char m_buf[1 << 16];
};

} // namespace qv
