#pragma once
// The file engine: reads a .qv text stream into the record and writes the
// record as .qv text, both driven by the schema table.

#include <cstddef>
#include <ctime>
#include <iosfwd>
#include <string>
#include <string_view>

#include "qvrecord.h"
#include "qvschema.h"

namespace qv {

class CQVFile {
public:
    // Resets the record to its defaults and reads the stream into it. Fails
    // only when the first non-empty line does not begin with "; QV " or the
    // stream holds no line; every other bad line or value is skipped.
    bool Read(QVRecord& rec, std::istream& in);
    bool Read(QVRecord& rec, std::string_view text);

    // Writes the whole record; false when the stream reports an error.
    // `stamp` is the local time for the first line (null: now).
    static bool Write(const QVRecord& rec, std::ostream& out, const std::tm* stamp = nullptr);
    static std::string WriteToString(const QVRecord& rec, const std::tm* stamp = nullptr);

    // The first line of a written file for the given local time.
    static std::string HeaderLine(const std::tm* stamp);

private:
    bool ReadFrom(QVRecord& rec, std::streambuf& buf);
    bool ReadChunks(QVRecord& rec, std::streambuf& buf);
    void ReleaseBuffers();
    // Reading in steps: reset, feed text in pieces of any size, finish.
    void StartRead(QVRecord& rec);
    bool Feed(QVRecord& rec, const char* p, const char* end);
    bool FinishRead(QVRecord& rec);
    bool FinishLine(QVRecord& rec, std::string_view line);
    void ProcessLine(QVRecord& rec);
    bool NextToken();
    bool TokenIs(char c) const;
    const QVKeyDesc* FindKey();
    bool ReadText(uint8_t* field, int maxChars);
    bool ReadArray(uint8_t* field, const QVKeyDesc& key);
    bool ReadSingle(uint8_t* field, const QVKeyDesc& key);

    std::string m_line;          // a line that runs across two pieces of input
    std::string_view m_text;     // the current line
    std::size_t m_pos = 0;       // read position in m_text
    std::string m_token;         // the last token, upper case
    std::string m_value;         // the text value being read
    const QVSectionDesc* m_section = nullptr; // null: lines are ignored
    const QVKeyDesc* m_nextKey = nullptr;     // the key most likely to come next
    int m_item = 0;
    bool m_first = true;         // no non-empty line seen yet
    bool m_ok = false;           // the first line marked the text as ours
};

// The value of one key as the writer puts it after "KEY = ": a quoted text,
// a number, or the elements of an array separated by blanks.
std::string FormatKeyValue(const uint8_t* field, const QVKeyDesc& key);

// Parses a number token as the reader does: "0X" prefix hexadecimal, else
// decimal with an optional minus sign; saturates instead of overflowing.
int64_t ParseNumberToken(std::string_view token);

} // namespace qv
