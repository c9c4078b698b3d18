#include "qvfile.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>
#include <streambuf>

namespace qv {

namespace {

inline bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool IsAlpha(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool IsNameChar(unsigned char c) { return IsAlpha(c) || IsDigit(c) || c == '_'; }
inline char Upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : static_cast<char>(c); }

inline int HexValue(unsigned char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsNumberStart(const std::string& tok) { return !tok.empty() && (IsDigit(tok[0]) || tok[0] == '-'); }

} // namespace

int64_t ParseNumberToken(std::string_view tok)
{
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    std::size_t i = 0;
    if (tok.size() >= 2 && tok[0] == '0' && (tok[1] == 'X' || tok[1] == 'x')) {
        uint64_t v = 0;
        for (i = 2; i < tok.size(); ++i) {
            int h = HexValue(static_cast<unsigned char>(tok[i]));
            if (h < 0)
                break;
            if (v > (static_cast<uint64_t>(kMax) >> 4))
                return kMax;
            v = (v << 4) | static_cast<uint64_t>(h);
        }
        return static_cast<int64_t>(v);
    }
    bool negative = false;
    if (i < tok.size() && (tok[i] == '-' || tok[i] == '+')) {
        negative = tok[i] == '-';
        ++i;
    }
    int64_t v = 0;
    for (; i < tok.size() && IsDigit(static_cast<unsigned char>(tok[i])); ++i) {
        int d = tok[i] - '0';
        if (negative) {
            if (v < (kMin + d) / 10)
                return kMin;
            v = v * 10 - d;
        } else {
            if (v > (kMax - d) / 10)
                return kMax;
            v = v * 10 + d;
        }
    }
    return v;
}

bool CQVFile::NextToken()
{
    const std::size_t n = m_text.size();
    const unsigned char* s = reinterpret_cast<const unsigned char*>(m_text.data());
    while (m_pos < n && s[m_pos] < '!')
        ++m_pos;
    if (m_pos >= n) {
        m_token.clear();
        return false;
    }
    const std::size_t start = m_pos++;
    const unsigned char c = s[start];
    if (IsNameChar(c) || (c == '-' && m_pos < n && IsDigit(s[m_pos]))) {
        while (m_pos < n && IsNameChar(s[m_pos]))
            ++m_pos;
    }
    m_token.assign(m_text.data() + start, m_pos - start);
    for (char& ch : m_token)
        ch = Upper(static_cast<unsigned char>(ch));
    return true;
}

bool CQVFile::TokenIs(char c) const { return m_token.size() == 1 && m_token[0] == c; }

bool CQVFile::ReadText(uint8_t* field, int maxChars)
{
    if (!NextToken() || !TokenIs('"'))
        return false;
    std::string& text = m_value;
    text.clear();
    const std::size_t n = m_text.size();
    while (m_pos < n) {
        unsigned char c = static_cast<unsigned char>(m_text[m_pos]);
        if (c == '"' || c < ' ')
            break;
        if (c == '\\') {
            if (++m_pos >= n)
                break;
            c = static_cast<unsigned char>(m_text[m_pos]);
            // A control character ends the text even after a backslash: the
            // writer puts such characters out as they are, so a text holding
            // one would not read back the same after the next save.
            if (c < ' ')
                break;
            if (c == 'n')
                c = '\n';
            else if (c == 'r')
                c = '\r';
            else if (c == 't')
                c = '\t';
        }
        // Only the characters kept are collected, however long the text runs.
        if (text.size() < static_cast<std::size_t>(maxChars))
            text.push_back(static_cast<char>(c));
        ++m_pos;
    }
    SetText(reinterpret_cast<char*>(field), maxChars, text);
    return true;
}

bool CQVFile::ReadArray(uint8_t* field, const QVKeyDesc& key)
{
    const int count = key.Count();
    const std::size_t size = key.ElementSize();
    bool more = NextToken();
    if (more && TokenIs('('))
        more = NextToken();
    for (int i = 0; i < count && more && IsNumberStart(m_token); ++i) {
        StoreNumber(field + i * size, key.Code(), ParseNumberToken(m_token));
        more = NextToken();
    }
    return true;
}

bool CQVFile::ReadSingle(uint8_t* field, const QVKeyDesc& key)
{
    if (!NextToken() || !IsNumberStart(m_token))
        return false;
    StoreNumber(field, key.Code(), ParseNumberToken(m_token));
    return true;
}

const QVKeyDesc* CQVFile::FindKey()
{
    // Files list the keys in table order, so the key after the last one found
    // is tried first; names are unique within a section, so the answer is the
    // one the table search gives.
    const QVKeyDesc* key = m_nextKey;
    if (!key || !key->name || std::strlen(key->name) != m_token.size() ||
        std::memcmp(key->name, m_token.data(), m_token.size()) != 0)
        key = m_section->FindKey(m_token.data(), m_token.size());
    if (key)
        m_nextKey = key + 1;
    return key;
}

void CQVFile::ProcessLine(QVRecord& rec)
{
    m_pos = 0;
    if (!NextToken() || TokenIs(';') || TokenIs('#'))
        return;

    if (TokenIs('[')) {
        // Until a valid header follows, key lines select nothing and are ignored.
        m_section = nullptr;
        if (!NextToken())
            return;
        const QVSectionDesc* sec = FindSection(m_token.data(), m_token.size());
        if (!sec)
            return;
        int item = 0;
        if (NextToken() && TokenIs('#')) {
            if (!NextToken() || !IsDigit(static_cast<unsigned char>(m_token[0])))
                return;
            const int64_t number = ParseNumberToken(m_token);
            if (number < 1 || number > sec->itemCount)
                return;
            item = static_cast<int>(number - 1);
        }
        m_section = sec;
        m_nextKey = sec->keys;
        m_item = item;
        return;
    }

    if (!m_section)
        return;
    const QVKeyDesc* key = FindKey();
    if (!key || !NextToken() || !TokenIs('='))
        return;
    uint8_t* base = SectionBase(rec, *m_section, m_item);
    uint8_t* field = base + key->offset;
    bool accepted;
    if (key->Code() == VT_TEXT)
        accepted = ReadText(field, key->Count());
    else if (key->IsArray())
        accepted = ReadArray(field, *key);
    else
        accepted = ReadSingle(field, *key);
    if (accepted && m_section->HasValidFlag())
        base[m_section->keys[0].offset] = 1;
}

void CQVFile::StartRead(QVRecord& rec)
{
    ResetToDefaults(rec);
    m_section = Schema(); // PREFS
    m_nextKey = m_section->keys;
    m_item = 0;
    m_line.clear();
    m_first = true;
    m_ok = false;
}

bool CQVFile::FinishLine(QVRecord& rec, std::string_view line)
{
    if (line.empty())
        return true;
    if (m_first) {
        m_first = false;
        if (line.substr(0, 5) != "; QV ")
            return false;
        m_ok = true;
        return true;
    }
    m_text = line;
    ProcessLine(rec);
    return true;
}

bool CQVFile::Feed(QVRecord& rec, const char* p, const char* end)
{
    while (p < end) {
        const char* stop = p;
        while (stop < end && *stop != '\r' && *stop != '\n')
            ++stop;
        if (stop == end) {
            // The line goes on in the next chunk.
            m_line.append(p, static_cast<std::size_t>(stop - p));
            // A file that is not ours is refused as soon as that shows, not
            // after its first line, which may be all of a large binary file.
            if (m_first && m_line.size() >= 5 && m_line.compare(0, 5, "; QV ") != 0)
                return false;
            break;
        }
        if (m_line.empty()) {
            // The whole line is at hand: read it where it lies.
            if (!FinishLine(rec, std::string_view(p, static_cast<std::size_t>(stop - p))))
                return false;
        } else {
            m_line.append(p, static_cast<std::size_t>(stop - p));
            if (!FinishLine(rec, m_line))
                return false;
            m_line.clear();
        }
        p = stop + 1;
    }
    return true;
}

bool CQVFile::FinishRead(QVRecord& rec)
{
    // A last line without a line end is still a line.
    const bool ok = FinishLine(rec, m_line);
    return ok && m_ok;
}

void CQVFile::ReleaseBuffers()
{
    // Give back the memory of a long line whichever way reading ended.
    m_line.clear();
    m_line.shrink_to_fit();
    m_token.clear();
    m_token.shrink_to_fit();
    m_value.clear();
    m_value.shrink_to_fit();
    m_text = std::string_view();
}

bool CQVFile::ReadChunks(QVRecord& rec, std::streambuf& buf)
{
    StartRead(rec);
    // Read in pieces: the parser keeps no more than a line, and a small
    // piece keeps the reading off most of the stack (a typical configuration
    // is some 60 KiB, and every page of stack touched stays with the process).
    char chunk[1 << 14];
    for (;;) {
        const std::streamsize got = buf.sgetn(chunk, sizeof chunk);
        if (got <= 0)
            break;
        if (!Feed(rec, chunk, chunk + got))
            return false;
    }
    return FinishRead(rec);
}

bool CQVFile::ReadFrom(QVRecord& rec, std::streambuf& buf)
{
    bool ok = false;
    // A file stream throws when the file cannot be read (a folder, a disk
    // error, a share gone away), and a huge line may exhaust memory. Either
    // way the file was not read completely, and a half-read configuration
    // must never pass for the whole one.
    try {
        ok = ReadChunks(rec, buf);
    } catch (...) {
        ok = false;
    }
    ReleaseBuffers();
    return ok;
}

bool CQVFile::Read(QVRecord& rec, std::istream& in)
{
    std::streambuf* buf = in.rdbuf();
    if (!buf) {
        ResetToDefaults(rec);
        return false;
    }
    return ReadFrom(rec, *buf);
}

bool CQVFile::Read(QVRecord& rec, std::string_view text)
{
    // Text in memory is read in place, without copying it into chunks.
    bool ok = false;
    try {
        StartRead(rec);
        ok = Feed(rec, text.data(), text.data() + text.size()) && FinishRead(rec);
    } catch (...) { // memory exhausted by a huge line
        ok = false;
    }
    ReleaseBuffers();
    return ok;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

void AppendUnsigned(std::string& out, uint64_t v)
{
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

void AppendSigned(std::string& out, int64_t v)
{
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

void AppendHex(std::string& out, uint32_t v, int digits)
{
    static const char kHex[] = "0123456789ABCDEF";
    char buf[10];
    for (int i = digits - 1; i >= 0; --i) {
        buf[i] = kHex[v & 0xF];
        v >>= 4;
    }
    out.append("0x");
    out.append(buf, static_cast<std::size_t>(digits));
}

void AppendValue(std::string& out, const uint8_t* p, ValueType code)
{
    const int64_t v = LoadNumber(p, code);
    switch (code) {
    case VT_S8:
    case VT_S16:
    case VT_S32:
        AppendSigned(out, v);
        break;
    case VT_MASK8:
        AppendHex(out, static_cast<uint32_t>(v), 2);
        break;
    case VT_MASK16:
        AppendHex(out, static_cast<uint32_t>(v), 4);
        break;
    case VT_MASK32:
        AppendHex(out, static_cast<uint32_t>(v), 8);
        break;
    default:
        AppendUnsigned(out, static_cast<uint64_t>(v));
        break;
    }
}

void AppendText(std::string& out, const char* text)
{
    out.push_back('"');
    for (const char* c = text; *c; ++c) {
        switch (*c) {
        case '\t':
            out.append("\\t");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        default:
            out.push_back(*c);
            break;
        }
    }
    out.push_back('"');
}

// True when an optional key still holds its default and is left out.
bool IsDefault(const uint8_t* p, const QVKeyDesc& key)
{
    if (key.Code() == VT_TEXT)
        return std::strcmp(reinterpret_cast<const char*>(p), key.defText) == 0;
    // Compare through the field's own width so that a default is matched
    // the way the reset stored it.
    uint8_t def[4] = {};
    StoreNumber(def, key.Code(), key.defNumber);
    const int64_t d = LoadNumber(def, key.Code());
    const int count = key.IsArray() ? key.Count() : 1;
    for (int i = 0; i < count; ++i)
        if (LoadNumber(p + i * key.ElementSize(), key.Code()) != d)
            return false;
    return true;
}

void AppendKeyValue(std::string& out, const uint8_t* p, const QVKeyDesc& k)
{
    if (k.Code() == VT_TEXT) {
        AppendText(out, reinterpret_cast<const char*>(p));
    } else if (k.IsArray()) {
        for (int i = 0; i < k.Count(); ++i) {
            if (i)
                out.push_back(' ');
            AppendValue(out, p + i * k.ElementSize(), k.Code());
        }
    } else {
        AppendValue(out, p, k.Code());
    }
}

void AppendKeys(std::string& out, const uint8_t* base, const QVKeyDesc* keys)
{
    for (const QVKeyDesc* k = keys; k->name; ++k) {
        if (k->Code() == VT_VALID)
            continue;
        const uint8_t* p = base + k->offset;
        if (k->IsOptional() && IsDefault(p, *k))
            continue;
        out.append(k->name);
        out.append(" = ");
        AppendKeyValue(out, p, *k);
        out.append("\r\n");
    }
}

} // namespace

std::string CQVFile::HeaderLine(const std::tm* stamp)
{
    std::tm now{};
    if (!stamp) {
        const std::time_t t = std::time(nullptr);
        const std::tm* local = std::localtime(&t);
        if (local) {
            now = *local;
            stamp = &now;
        }
    }
    char buf[128];
    if (stamp && std::strftime(buf, sizeof buf, "; QV configuration - %Y-%m-%d %H:%M:%S %Z", stamp) > 0)
        return buf;
    // Without a date the line must still mark the file as ours, or it could
    // never be opened again.
    return "; QV configuration";
}

std::string FormatKeyValue(const uint8_t* field, const QVKeyDesc& key)
{
    std::string out;
    AppendKeyValue(out, field, key);
    return out;
}

std::string CQVFile::WriteToString(const QVRecord& rec, const std::tm* stamp)
{
    std::string out;
    out.reserve(1 << 15);
    out.append(HeaderLine(stamp));
    out.append("\r\n; Created by RADuzudu\r\n");
    for (const QVSectionDesc* sec = Schema(); sec->name; ++sec) {
        if (!sec->IsArray()) {
            out.push_back('[');
            out.append(sec->name);
            out.append("]\r\n");
            AppendKeys(out, SectionBase(rec, *sec, 0), sec->keys);
        } else {
            for (int i = 0; i < sec->itemCount; ++i) {
                const uint8_t* base = SectionBase(rec, *sec, i);
                if (sec->HasValidFlag() && base[sec->keys[0].offset] != 1)
                    continue;
                out.push_back('[');
                out.append(sec->name);
                out.push_back('#');
                AppendUnsigned(out, static_cast<uint64_t>(i + 1));
                out.append("]\r\n");
                AppendKeys(out, base, sec->keys);
            }
        }
        if (sec[1].name)
            out.append("\r\n");
    }
    return out;
}

bool CQVFile::Write(const QVRecord& rec, std::ostream& out, const std::tm* stamp)
{
    const std::string text = WriteToString(rec, stamp);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return static_cast<bool>(out);
}

} // namespace qv
