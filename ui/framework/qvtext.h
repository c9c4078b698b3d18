#pragma once
// Conversion between the record's byte texts (one byte per character,
// Windows-1252) and the editor's QString.

#include <QString>
#include <string>

// Decodes a record text for display.
QString FromRecordText(const std::string& text);
// Encodes an edited text for the record; characters that Windows-1252 cannot
// hold become '?'.
std::string ToRecordText(const QString& text);
// Decodes a record text for one line of a list or drop-down: control
// characters (a line break, a tab) show as blanks, so that the line keeps
// its height and width. The record text itself is not changed.
QString ListText(const std::string& text);
