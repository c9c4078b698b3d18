#pragma once
// The record's texts are bytes of the Windows-1252 character set, one byte
// per character. These functions turn them into UTF-8 for JSON and CSV
// outputs and back, and show control characters of a text on one line.

#include <string>
#include <string_view>

namespace qv {

// The character of one Windows-1252 byte. The five codes Windows-1252 leaves
// unused give the control character of the same number.
char32_t RecordChar(unsigned char byte);
// The Windows-1252 byte of a character; -1 when it has none (or for NUL).
int RecordByte(char32_t c);

// Windows-1252 bytes as UTF-8. The five codes Windows-1252 leaves unused
// become the control characters of the same number, so nothing is lost and
// Utf8ToRecordText gives the same bytes back.
std::string RecordTextToUtf8(std::string_view text);

// UTF-8 as Windows-1252 bytes. False when `utf8` is not UTF-8 or holds a
// character Windows-1252 cannot hold (or a NUL); `bad` then names the first
// such character ("U+4E2D") or says that the bytes are not UTF-8.
bool Utf8ToRecordText(std::string_view utf8, std::string* out, std::string* bad = nullptr);

// The text with line feed, carriage return and tab written as the file
// writes them (\n, \r, \t) and every other control character as \xHH, so
// that a text never breaks or forges a line of a line-oriented output.
std::string EscapeControls(std::string_view text);
// True when the text holds a control character EscapeControls would change.
bool HasControls(std::string_view text);

// True when every byte is below 0x80: the text reads the same in both.
bool IsAscii(std::string_view text);

} // namespace qv
