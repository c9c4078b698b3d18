#pragma once
// Saving without ever destroying the previous file, and opening without ever
// waiting on something that is not a file.
//
// A regular file is saved through a temporary file in the same folder
// (NAME.saving-XXXXXX), which replaces the target only after everything was
// written and flushed. A target that exists and is not a regular file (a
// device, a pipe) is written into directly. A file that cannot be replaced by
// a rename is rewritten in place once the whole text is ready.

#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace qv {

// Wraps the stream buffer the text is written to; tests use it to make the
// output fail after a number of bytes.
using StreamFilter = std::function<std::unique_ptr<std::streambuf>(std::streambuf& target)>;

// Calls `writer` to make the whole text, then puts it in `path` (see above).
// On any failure `path` is left as it was (except where a rewrite in place
// fails half-way, which `error` then says), no temporary file stays behind,
// `error` says why and false is returned. Stale temporary files of the same
// target, left by a save that was killed, go at the next successful save.
bool WriteFileSafely(const std::string& path, const std::function<bool(std::ostream&)>& writer,
                     std::string* error = nullptr, const StreamFilter& filter = StreamFilter());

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
// and returns the descriptor, or -1 when it cannot be opened or what was
// opened is not a regular file. The check looks at the opened file, so nothing
// can be swapped in between.
int OpenForReading(const std::string& path);

// Reads a descriptor opened by OpenForReading. A read that cannot make
// progress (it would have to wait) or fails throws, so a reader never takes a
// part of a file for the whole, and never hangs.
class FdInBuf : public std::streambuf {
public:
    explicit FdInBuf(int fd) : m_fd(fd) {}

protected:
    int_type underflow() override;

private:
    int m_fd;
    char m_buf[1 << 16];
};

} // namespace qv
