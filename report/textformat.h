#pragma once
// Small text helpers of the report: integers as printf's "%d" and "%.Nd"
// print them, and padded columns, appended in place without printf.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace qv {

// Appends `value` with at least `minDigits` digits after the sign ("%.2d").
template <class Out>
void AppendInt(Out& out, long value, int minDigits = 1)
{
    // Filled from the right: digits, leading zeros, then the sign.
    char buf[48];
    char* p = buf + sizeof buf;
    unsigned long u = value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    const int digits = std::min(minDigits, 40);
    while (buf + sizeof buf - p < digits)
        *--p = '0';
    if (value < 0)
        *--p = '-';
    out.append(std::string_view(p, static_cast<std::size_t>(buf + sizeof buf - p)));
}

// Appends a count of tenths with one decimal, as "%.1f" prints tenths / 10.0.
template <class Out>
void AppendTenths(Out& out, long tenths)
{
    if (tenths < 0)
        out.append(std::string_view("-"));
    const unsigned long u = tenths < 0 ? 0ul - static_cast<unsigned long>(tenths) : static_cast<unsigned long>(tenths);
    AppendInt(out, static_cast<long>(u / 10));
    const char decimals[2] = {'.', static_cast<char>('0' + u % 10)};
    out.append(std::string_view(decimals, 2));
}

// `prefix` followed by the number: Numbered("MR", 5, 2) is "MR05".
inline std::string Numbered(std::string_view prefix, long value, int minDigits = 1)
{
    std::string s(prefix);
    AppendInt(s, value, minDigits);
    return s;
}

// Appends `text` left-aligned in `width` characters; longer text is never cut.
template <class Out>
void AppendPadded(Out& out, std::string_view text, int width)
{
    out.append(text);
    if (static_cast<int>(text.size()) < width)
        out.append(width - text.size(), ' ');
}

// A line being built: characters go into a buffer that is kept from line to
// line, so a finished line costs one allocation of its exact size.
class CLineBuffer {
public:
    CLineBuffer() : m_data(256, '\0') {}
    void clear() { m_size = 0; }
    std::size_t size() const { return m_size; }
    void append(std::string_view s)
    {
        if (s.empty()) // an empty view may carry no pointer at all
            return;
        Room(s.size());
        std::memcpy(&m_data[m_size], s.data(), s.size());
        m_size += s.size();
    }
    void append(std::size_t n, char c)
    {
        Room(n);
        std::memset(&m_data[m_size], c, n);
        m_size += n;
    }
    CLineBuffer& operator+=(char c)
    {
        Room(1);
        m_data[m_size++] = c;
        return *this;
    }
    CLineBuffer& operator+=(std::string_view s)
    {
        append(s);
        return *this;
    }
    std::string_view view() const { return std::string_view(m_data.data(), m_size); }

private:
    void Room(std::size_t n)
    {
        if (m_size + n > m_data.size())
            m_data.resize(std::max(m_data.size() * 2, m_size + n));
    }

    std::string m_data;
    std::size_t m_size = 0;
};

} // namespace qv
