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
    // Also the five codes Windows-1252 leaves unused: they come back as the
    // bytes they were, as the command line's texts do.
    EXPECT_EQ(back, all);
}

TEST(QVText, KnownCharacters)
{
    EXPECT_EQ(FromRecordText("\x95"), QString(QChar(0x2022)));       // list bullet
    EXPECT_EQ(FromRecordText("Caf\xE9"), QString::fromUtf8("Café"));
    EXPECT_EQ(ToRecordText(QString::fromUtf8("€ 5")), "\x80 5");
    EXPECT_EQ(ToRecordText(QString::fromUtf8("日本")), "??");
    // A character beyond the 16-bit range is one character, so one '?'.
    EXPECT_EQ(ToRecordText(QString::fromUtf8("a\U0001F600b")), "a?b");
}
