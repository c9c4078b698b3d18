/*
 * Converts texts between one-byte Windows-1252 and UTF-8, and escapes control bytes. Decoding goes
 * byte, then RecordChar, then AppendUtf8. Encoding goes NextUtf8, then RecordByte, then byte. Both
 * directions treat the five unused codes as the control characters of the same number, so a round
 * trip returns the same bytes. The functions keep no state; they share only the kHigh table.
 */
#include "qvtextenc.h"

#include <cstdint>
#include <cstdio>

namespace qv {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; 0 marks the five unused codes.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// One to three bytes cover every value RecordChar returns, since none is above 0xFFFF. For
// example, 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

char32_t RecordChar(unsigned char byte)
{
    // Only 0x80..0x9F consult kHigh. Every other byte, and each unused code, is its own code
    // point.
    if (byte >= 0x80 && byte <= 0x9F && kHigh[byte - 0x80] != 0)
        return kHigh[byte - 0x80];
    return byte;
}

int RecordByte(char32_t c)
{
    // NUL has no byte, so Utf8ToRecordText fails on it rather than storing a 0.
    if (c == 0)
        return -1;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // The zero slots never match because c is nonzero here. A code point in 0x80..0x9F whose slot
    // is used, such as U+0080, falls through to -1.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    // The unused codes, as RecordTextToUtf8 writes them.
    if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] == 0)
        return static_cast<int>(c);
    return -1;
}

namespace {

// Decodes one UTF-8 character at `i`; false for a malformed or overlong
// sequence or a surrogate.
bool NextUtf8(std::string_view s, std::size_t& i, char32_t& c)
{
    const auto b = static_cast<unsigned char>(s[i]);
    int more = 0;
    if (b < 0x80) {
        c = b;
    } else if ((b & 0xE0) == 0xC0) {
        c = b & 0x1F;
        more = 1;
    } else if ((b & 0xF0) == 0xE0) {
        c = b & 0x0F;
        more = 2;
    } else if ((b & 0xF8) == 0xF0) {
        c = b & 0x07;
        more = 3;
    } else {
        return false;
    }
    // The last continuation byte must lie inside the view, so a lead byte too near the end fails
    // without reading past it; the caller keeps i below s.size().
    if (i + static_cast<std::size_t>(more) >= s.size())
        return false; // cut short
    for (int k = 1; k <= more; ++k) {
        const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((n & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (n & 0x3F);
    }
    // Overlong forms fail the per-length minimum; for example, C0 80 decodes to 0. E4 B8 AD builds
    // 4, then 0x138, then 0x4E2D, and passes.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    // i moves only on success, so on failure it still points at the bad lead byte.
    i += static_cast<std::size_t>(more) + 1;
    return true;
}

} // namespace

std::string RecordTextToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text)
        AppendUtf8(out, RecordChar(static_cast<unsigned char>(ch)));
    return out;
}

bool Utf8ToRecordText(std::string_view utf8, std::string* out, std::string* bad)
{
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        // Stops at the first problem. On any failure `out` is untouched, because the result is
        // moved into it only at the end.
        if (!NextUtf8(utf8, i, c)) {
            if (bad)
                *bad = "bytes that are not UTF-8";
            return false;
        }
        const int byte = RecordByte(c);
        if (byte < 0) {
            if (bad) {
                char code[16];
                // Code points end at 0x10FFFF, so "U+10FFFF" fits the 16-byte buffer.
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
                *bad = code;
            }
            return false;
        }
        result += static_cast<char>(byte);
    }
    if (out)
        *out = std::move(result);
    return true;
}

bool HasControls(std::string_view text)
{
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        // Only C0 codes and DEL count; bytes 0x80 and above pass as they are.
        if (b < 0x20 || b == 0x7F)
            return true;
    }
    return false;
}

std::string EscapeControls(std::string_view text)
{
    // A text with nothing to escape comes back as a copy, without a second pass.
    if (!HasControls(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        switch (ch) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (b < 0x20 || b == 0x7F) {
                char hex[8];
                // Byte 0x01 becomes the four characters \x01, which fit the 8-byte buffer with the
                // terminator.
                std::snprintf(hex, sizeof hex, "\\x%02X", b);
                out += hex;
            } else {
                out += ch;
            }
        }
    }
    return out;
}

bool IsAscii(std::string_view text)
{
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    return true;
}

} // namespace qv
