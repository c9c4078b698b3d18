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
