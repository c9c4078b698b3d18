#pragma once
// Helpers shared by the fuzz targets.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <streambuf>
#include <string>
#include <string_view>

#include "qvrecord.h"
#include "qvschema.h"

namespace qvfuzz {

// Hands a text to the reader a few bytes at a time, so that lines cross the
// reader's chunk boundaries even in small inputs.
class DripBuf : public std::streambuf {
public:
    DripBuf(std::string_view text, std::size_t piece) : m_text(text), m_piece(piece ? piece : 1) {}

protected:
    std::streamsize xsgetn(char* s, std::streamsize n) override
    {
        std::size_t take = std::min<std::size_t>({static_cast<std::size_t>(n), m_piece, m_text.size() - m_pos});
        m_text.copy(s, take, m_pos);
        m_pos += take;
        return static_cast<std::streamsize>(take);
    }
    int_type underflow() override
    {
        return m_pos < m_text.size() ? traits_type::to_int_type(m_text[m_pos]) : traits_type::eof();
    }
    int_type uflow() override
    {
        return m_pos < m_text.size() ? traits_type::to_int_type(m_text[m_pos++]) : traits_type::eof();
    }

private:
    std::string_view m_text;
    std::size_t m_piece;
    std::size_t m_pos = 0;
};

// Stops the run with a message; libFuzzer keeps the input that caused it.
[[noreturn]] inline void Fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "FUZZ PROPERTY BROKEN: %s %s\n", what, detail.c_str());
    std::abort();
}

// Folds every byte a record's keys hold into one value, so the optimiser
// cannot drop the work that produced it.
inline uint32_t Digest(const qv::QVRecord& rec)
{
    uint32_t h = 2166136261u;
    for (const qv::QVSectionDesc* sec = qv::Schema(); sec->name; ++sec) {
        const int items = sec->IsArray() ? sec->itemCount : 1;
        for (int i = 0; i < items; ++i) {
            const uint8_t* base = qv::SectionBase(rec, *sec, i);
            for (const qv::QVKeyDesc* k = sec->keys; k->name; ++k) {
                const uint8_t* p = base + k->offset;
                std::size_t n = k->Code() == qv::VT_TEXT ? std::char_traits<char>::length(reinterpret_cast<const char*>(p))
                                                         : k->ElementSize() * (k->IsArray() ? k->Count() : 1);
                for (std::size_t b = 0; b < n; ++b)
                    h = (h ^ p[b]) * 16777619u;
            }
        }
    }
    return h;
}

} // namespace qvfuzz
