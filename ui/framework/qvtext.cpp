#include "qvtext.h"

#include <QList>

#include "qvtextenc.h"

// The character table is the model's (the file, the reports and the command
// line read the same bytes the same way); here it is only put into QStrings.

QString FromRecordText(const std::string& text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char ch : text)
        out.append(QChar(static_cast<char16_t>(qv::RecordChar(static_cast<unsigned char>(ch)))));
    return out;
}

QString ListText(const std::string& text)
{
    QString out = FromRecordText(text);
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return out;
}

std::string ToRecordText(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // By code point, so that a character beyond the 16-bit range becomes one
    // '?' and not two.
    for (const uint c : text.toUcs4()) {
        const int byte = qv::RecordByte(c);
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}
