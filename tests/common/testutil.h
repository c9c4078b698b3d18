#pragma once
// Helpers shared by the model tests.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <optional>
#include <streambuf>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>

#include "qvrecord.h"
#include "qvschema.h"

namespace qvtest {

inline std::string DataPath(const std::string& name) { return std::string(RADUZUDU_TEST_DATA) + "/" + name; }

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteFile(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary);
    out << data;
}

// Text from the second line on: the first line holds the save time.
inline std::string FromLine2(const std::string& text)
{
    const auto pos = text.find('\n');
    return pos == std::string::npos ? std::string() : text.substr(pos + 1);
}

// Lets `limit` bytes through to the target buffer, then fails every write:
// wrapped around a save's output, it makes the save fail part-way.
class FailAfter : public std::streambuf {
public:
    FailAfter(std::streambuf& target, std::size_t limit) : m_target(target), m_left(limit) {}

protected:
    int_type overflow(int_type ch) override
    {
        if (traits_type::eq_int_type(ch, traits_type::eof()))
            return traits_type::not_eof(ch);
        if (m_left == 0)
            return traits_type::eof();
        --m_left;
        return m_target.sputc(traits_type::to_char_type(ch));
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        const std::streamsize take = std::min<std::streamsize>(n, static_cast<std::streamsize>(m_left));
        const std::streamsize put = m_target.sputn(s, take);
        m_left -= static_cast<std::size_t>(put);
        return put;
    }

private:
    std::streambuf& m_target;
    std::size_t m_left;
};

// A fixed local time for the first line of a written file: 2026-12-07 22:44:58.
inline std::tm FixedStamp()
{
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 7;
    t.tm_hour = 22;
    t.tm_min = 44;
    t.tm_sec = 58;
    return t;
}

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
public:
    TempDir()
    {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() / ("raduzudu-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string File(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Compares two records key by key through the schema; returns the first
// difference as "SECTION#n.KEY", or an empty string when equal.
inline std::string FirstDifference(const qv::QVRecord& a, const qv::QVRecord& b)
{
    for (const qv::QVSectionDesc* sec = qv::Schema(); sec->name; ++sec) {
        const int items = sec->IsArray() ? sec->itemCount : 1;
        for (int i = 0; i < items; ++i) {
            const uint8_t* pa = qv::SectionBase(a, *sec, i);
            const uint8_t* pb = qv::SectionBase(b, *sec, i);
            for (const qv::QVKeyDesc* k = sec->keys; k->name; ++k) {
                bool same;
                if (k->Code() == qv::VT_TEXT)
                    same = std::string(reinterpret_cast<const char*>(pa + k->offset)) ==
                           std::string(reinterpret_cast<const char*>(pb + k->offset));
                else {
                    const std::size_t n = k->ElementSize() * (k->IsArray() ? k->Count() : 1);
                    same = std::equal(pa + k->offset, pa + k->offset + n, pb + k->offset);
                }
                if (!same)
                    return std::string(sec->name) + "#" + std::to_string(i + 1) + "." + k->name;
            }
        }
    }
    return std::string();
}

// Waits at most `seconds` for the child process `pid`: its raw wait status,
// or nothing when it had to be killed. A hang fails the test instead of
// stopping it.
inline std::optional<int> WaitBounded(pid_t pid, int seconds)
{
    int raw = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (::waitpid(pid, &raw, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &raw, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return raw;
}

} // namespace qvtest
