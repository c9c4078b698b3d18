#include "qvsafefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#define QV_HAVE_FSYNC 1
#endif

namespace fs = std::filesystem;

namespace qv {

namespace {

// A stream buffer writing straight to a C file.
class FileBuf : public std::streambuf {
public:
    explicit FileBuf(std::FILE* f) : m_file(f) {}

protected:
    int_type overflow(int_type ch) override
    {
        if (traits_type::eq_int_type(ch, traits_type::eof()))
            return traits_type::not_eof(ch);
        const char c = traits_type::to_char_type(ch);
        return std::fwrite(&c, 1, 1, m_file) == 1 ? ch : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), m_file));
    }
    int sync() override { return std::fflush(m_file) == 0 ? 0 : -1; }

private:
    std::FILE* m_file;
};

void SetError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

std::string ErrnoText(int err) { return err ? std::strerror(err) : "unknown error"; }

// Opens a new, not yet existing temporary file beside the target.
std::FILE* OpenTemporary(const fs::path& target, fs::path& tmp)
{
    std::random_device rd;
    std::mt19937 gen(rd());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%06x.tmp", static_cast<unsigned>(gen() & 0xFFFFFF));
        tmp = target.parent_path() / ("." + target.filename().string() + suffix);
        errno = 0;
        if (std::FILE* f = std::fopen(tmp.string().c_str(), "wbx"))
            return f;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

} // namespace

bool WriteFileSafely(const std::string& path, const std::function<bool(std::ostream&)>& writer,
                     std::string* error, const StreamFilter& filter)
{
    std::error_code ec;
    fs::path target(path);
    // Saving through a link replaces the file it points to, not the link.
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    if (target.filename().empty()) {
        SetError(error, "Cannot write \"" + path + "\": not a file name.");
        return false;
    }
    // A file marked read-only for everyone is not replaced behind its owner's back.
    const fs::file_status current = fs::status(target, ec);
    const bool replacing = !ec && fs::exists(current);
    constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (replacing && fs::is_regular_file(current) && (current.permissions() & kAnyWrite) == fs::perms::none) {
        SetError(error, "Cannot write \"" + path + "\": the file is read-only.");
        return false;
    }
    if (fs::is_directory(target, ec)) {
        SetError(error, "Cannot write \"" + path + "\": it is a folder.");
        return false;
    }

    fs::path tmp;
    std::FILE* f = OpenTemporary(target, tmp);
    if (!f) {
        SetError(error, "Cannot create a file in the folder of \"" + path + "\": " + ErrnoText(errno) + ".");
        return false;
    }

    bool ok = false;
    std::string why; // what an exception said
    // Whatever the writer throws, the temporary file must still go away and
    // the old file stay, so nothing leaves this block but a result.
    try {
        FileBuf fileBuf(f);
        std::unique_ptr<std::streambuf> filtered = filter ? filter(fileBuf) : nullptr;
        std::ostream out(filtered ? filtered.get() : &fileBuf);
        ok = writer(out);
        out.flush();
        ok = ok && static_cast<bool>(out);
    } catch (const std::exception& e) {
        ok = false;
        why = e.what();
    } catch (...) {
        ok = false;
    }
    int err = 0;
    if (ok && std::fflush(f) != 0) {
        ok = false;
        err = errno;
    }
    if (ok && std::ferror(f)) {
        ok = false;
        err = errno;
    }
#ifdef QV_HAVE_FSYNC
    if (ok && ::fsync(fileno(f)) != 0) {
        ok = false;
        err = errno;
    }
#endif
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        fs::remove(tmp, ec);
        SetError(error, "Cannot write \"" + path + "\": " + (why.empty() ? ErrnoText(err) : why) + ".");
        return false;
    }

    // Keep the permissions of the file being replaced.
    if (replacing)
        fs::permissions(tmp, current.permissions(), fs::perm_options::replace, ec);

    fs::rename(tmp, target, ec);
    if (ec) {
        const std::string why = ec.message();
        fs::remove(tmp, ec);
        SetError(error, "Cannot replace \"" + path + "\": " + why + ".");
        return false;
    }
    return true;
}

} // namespace qv
