// Record texts in UTF-8 and on one line, and the one CSV quoting rule.

#include <gtest/gtest.h>

#include <string>

#include "qvcsv.h"
#include "qvtextenc.h"

using namespace qv;

namespace {

TEST(TextEncoding, Windows1252ToUtf8AndBack)
{
    struct Case {
        const char* name;
        std::string record; // Windows-1252
        std::string utf8;
    };
    // Each pair must convert exactly both ways. Bytes 0x80..0x9F take their Windows-1252 meanings,
    // and an unassigned one like 0x81 becomes U+0081, so it survives the trip back.
    const Case cases[] = {
        {"ASCII", "Lobby 1", "Lobby 1"},
        {"Latin-1 range", "Caf\xE9 \xC5", "Caf\xC3\xA9 \xC3\x85"},
        {"euro and bullet of 0x80..0x9F", "\x80 \x95", "\xE2\x82\xAC \xE2\x80\xA2"},
        {"an unused code stays a control character", "a\x81" "b", "a\xC2\x81" "b"},
        {"control characters as they are", "Two\nlines\t", "Two\nlines\t"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecordTextToUtf8(c.record), c.utf8);
        std::string back;
        EXPECT_TRUE(Utf8ToRecordText(c.utf8, &back));
        EXPECT_EQ(back, c.record);
    }
}

TEST(TextEncoding, WhatTheRecordCannotHoldIsNamed)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::string bad;
    };
    const Case cases[] = {
        {"a CJK character", "Halle \xE4\xB8\xAD", "U+4E2D"},
        {"an emoji", "\xF0\x9F\x92\xA1", "U+1F4A1"},
        {"a NUL", std::string("a\0b", 3), "U+0000"},
        {"Windows-1252 bytes, not UTF-8", "Caf\xE9", "bytes that are not UTF-8"},
        {"a sequence cut short", "ab\xE2\x82", "bytes that are not UTF-8"},
        {"an overlong form", "\xC0\xAF", "bytes that are not UTF-8"},
        {"a surrogate", "\xED\xA0\x80", "bytes that are not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // On failure the output keeps its old value, and bad names what the record cannot hold: a
        // U+ code point, or a fixed phrase for invalid UTF-8.
        std::string out = "unchanged", bad;
        EXPECT_FALSE(Utf8ToRecordText(c.utf8, &out, &bad));
        EXPECT_EQ(bad, c.bad);
        EXPECT_EQ(out, "unchanged");
    }
}

TEST(TextEncoding, ControlCharactersAreEscapedAsTheFileWritesThem)
{
    // Controls become backslash escapes so a text stays on one line of the file. Quotes,
    // backslashes and bytes above 0x7F pass unchanged, and DEL is written as \x7F.
    EXPECT_EQ(EscapeControls("x\nERROR Forged"), "x\\nERROR Forged");
    EXPECT_EQ(EscapeControls("a\tb\rc"), "a\\tb\\rc");
    EXPECT_EQ(EscapeControls(std::string("bell\x07 del\x7F", 10)), "bell\\x07 del\\x7F");
    EXPECT_EQ(EscapeControls("Caf\xE9 \"quoted\" back\\slash"), "Caf\xE9 \"quoted\" back\\slash");
    // 0x95 lies above the ASCII controls, so it does not count as one.
    EXPECT_FALSE(HasControls("plain \x95 text"));
}

TEST(Csv, OneQuotingRuleAndCrLf)
{
    // Every field is quoted and inner quotes are doubled. Separators and newlines stay inside the
    // quotes, and each row ends in CR LF, even an empty one.
    EXPECT_EQ(CsvField("plain"), "\"plain\"");
    EXPECT_EQ(CsvField("say \"hi\", then go"), "\"say \"\"hi\"\", then go\"");
    EXPECT_EQ(CsvField(""), "\"\"");
    EXPECT_EQ(CsvRow({"a", "b;c", "two\nlines"}), "\"a\",\"b;c\",\"two\nlines\"\r\n");
    EXPECT_EQ(CsvRow(std::vector<std::string>{}), "\r\n");
}

} // namespace
