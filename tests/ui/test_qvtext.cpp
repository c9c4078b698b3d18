// Record texts decode and encode as Windows-1252.

#include <gtest/gtest.h>

#include "qvtext.h"

TEST(QVText, RoundTripsEveryByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString decoded = FromRecordText(all);
    const std::string back = ToRecordText(decoded);
    for (int b = 1; b < 256; ++b) {
        const bool unused = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (!unused) {
            EXPECT_EQ(static_cast<unsigned char>(back[b - 1]), b) << b;
        }
    }
}

TEST(QVText, KnownCharacters)
{
    EXPECT_EQ(FromRecordText("\x95"), QString(QChar(0x2022)));       // list bullet
    EXPECT_EQ(FromRecordText("Caf\xE9"), QString::fromUtf8("Café"));
    EXPECT_EQ(ToRecordText(QString::fromUtf8("€ 5")), "\x80 5");
    EXPECT_EQ(ToRecordText(QString::fromUtf8("日本")), "??");
}
