#pragma once
// Small text helpers of the report: integers as printf's "%d" and "%.Nd"
// print them, and padded columns, appended in place without printf.

#include <string>
#include <string_view>

namespace qv {

// Appends `value` with at least `minDigits` digits after the sign ("%.2d").
inline void AppendInt(std::string& out, long value, int minDigits = 1)
{
    char digits[24];
    int n = 0;
    unsigned long u = value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (value < 0)
        out += '-';
    if (n < minDigits)
        out.append(minDigits - n, '0');
    while (n)
        out += digits[--n];
}

// `prefix` followed by the number: Numbered("MR", 5, 2) is "MR05".
inline std::string Numbered(std::string_view prefix, long value, int minDigits = 1)
{
    std::string s(prefix);
    AppendInt(s, value, minDigits);
    return s;
}

// Appends `text` left-aligned in `width` characters; longer text is never cut.
inline void AppendPadded(std::string& out, std::string_view text, int width)
{
    out.append(text);
    if (static_cast<int>(text.size()) < width)
        out.append(width - text.size(), ' ');
}

} // namespace qv
