// The .qv reader and writer: golden output, tolerance rules and round trips.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "qvfile.h"
#include "qvschema.h"
#include "testutil.h"

using namespace qv;
using qvtest::DataPath;
using qvtest::FromLine2;
using qvtest::ReadFile;

namespace {

// Every read resets the record first, so this is also what a read of an empty body would leave
// behind.
std::unique_ptr<QVRecord> Fresh()
{
    auto rec = std::make_unique<QVRecord>();
    ResetToDefaults(*rec);
    return rec;
}

// Reads "; QV test" followed by `body` and returns the record.
std::unique_ptr<QVRecord> ReadBody(const std::string& body, bool* ok = nullptr)
{
    // The header line is prepended so that the read accepts the body. The result is passed out
    // only when the caller asks for it.
    auto rec = std::make_unique<QVRecord>();
    CQVFile file;
    const bool res = file.Read(*rec, "; QV test\r\n" + body);
    if (ok)
        *ok = res;
    return rec;
}

// The first line is left out of the compare, since it carries the time stamp that HeaderLine
// writes.
TEST(QVFileWrite, DefaultRecordMatchesGolden)
{
    auto rec = Fresh();
    EXPECT_EQ(FromLine2(CQVFile::WriteToString(*rec)), FromLine2(ReadFile(DataPath("new.qv"))));
}

// rfind with position 0 tests whether the line starts with that text. The header also has to be
// the first line of the written text, ended by CRLF.
TEST(QVFileWrite, HeaderLineFormat)
{
    const std::tm t = qvtest::FixedStamp();
    const std::string line = CQVFile::HeaderLine(&t);
    EXPECT_EQ(line.rfind("; QV configuration - 2026-12-07 22:44:58", 0), 0u) << line;
    const std::string text = CQVFile::WriteToString(*Fresh(), &t);
    EXPECT_EQ(text.substr(0, line.size() + 2), line + "\r\n");
}

// VALID is never written as a key. DAYS is written as 0x with two hex digits, and ON and OFF
// always list all 7 elements. The expected text is cut to 10 characters short of its end, so the
// match ends at the CR of the empty line after the item.
TEST(QVFileWrite, ScheduleItemAsDocumented)
{
    auto rec = Fresh();
    QVScheduleItem& s = rec->SCHEDULE[0];
    s.VALID = 1;
    SetText(s.NAME, "Lobby lights");
    s.DEVICE = 101;
    s.TIME.ON_TYPE = 1;
    s.TIME.OFF_TYPE = 3;
    s.TIME.DAYS_TYPE = 1;
    s.TIME.DAYS = 0xBE;
    for (int d = 1; d <= 5; ++d)
        s.TIME.ON[d] = 420;
    s.TIME.OFF[0] = 30;
    const std::string expected = "[SCHEDULE#1]\r\nNAME = \"Lobby lights\"\r\nDEVICE = 101\r\nPRI_ON = 1\r\n"
                                 "PRI_OFF = 1\r\nON_TYPE = 1\r\nOFF_TYPE = 3\r\nDAYS_TYPE = 1\r\nDAYS = 0xBE\r\n"
                                 "ON = 0 420 420 420 420 420 0\r\nOFF = 30 0 0 0 0 0 0\r\n"
                                 "DATE_RANGE = 0 0 0 0\r\n\r\n[HOL_SCH]";
    const std::string text = CQVFile::WriteToString(*rec);
    // HOL_SCH has no item in use, so the next text is the empty line before HOLIDAY.
    EXPECT_NE(text.find(expected.substr(0, expected.size() - 10)), std::string::npos) << text;
}

// A key marked optional is written only when it is not at its default. BL_ON_LEVEL 80 is written
// but BL_DIM_LEVEL is not, and DIMON 100 is left out while DIMOFF 5 is written. INFO_FLAGS and the
// masks are written as eight hex digits.
TEST(QVFileWrite, OptionalKeysOnlyWhenNotDefault)
{
    auto rec = Fresh();
    rec->PREFS.BL_ON_LEVEL = 80;
    rec->PREFS.INFO_FLAGS = 0x112;
    rec->GROUPS[2].VALID = 1;
    rec->GROUPS[2].DIMON = 100; // default: left out
    rec->GROUPS[2].DIMOFF = 5;
    const std::string text = CQVFile::WriteToString(*rec);
    EXPECT_NE(text.find("BL_ON_LEVEL = 80\r\n"), std::string::npos);
    EXPECT_NE(text.find("INFO_FLAGS = 0x00000112\r\n"), std::string::npos);
    EXPECT_EQ(text.find("BL_DIM_LEVEL"), std::string::npos);
    EXPECT_EQ(text.find("DIMON"), std::string::npos);
    EXPECT_NE(text.find("[GROUPS#3]\r\nNAME = \"\"\r\nDIMOFF = 5\r\nRELAYS = 0x00000000 0x00000000\r\n"
                        "DIMMERS = 0x00000000\r\n\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(text.find("VALID"), std::string::npos);
}

// Quote, backslash, tab, LF and CR are each written as a backslash escape. Reading the text back
// restores the original characters.
TEST(QVFileWrite, TextEscapes)
{
    auto rec = Fresh();
    SetText(rec->PREFS.PANEL_NAME_M, "a\"b\\c\td\ne\r");
    const std::string text = CQVFile::WriteToString(*rec);
    EXPECT_NE(text.find("PANEL_NAME_M = \"a\\\"b\\\\c\\td\\ne\\r\"\r\n"), std::string::npos);
    auto back = std::make_unique<QVRecord>();
    CQVFile file;
    ASSERT_TRUE(file.Read(*back, text));
    EXPECT_STREQ(back->PREFS.PANEL_NAME_M, "a\"b\\c\td\ne\r");
}

// The first non-empty line must begin with exactly "; QV " including the blank, and the match is
// case-sensitive. Blank lines before it are skipped. Anything else first fails the read, whether a
// section, a missing blank or a byte-order mark.
TEST(QVFileRead, FirstLineDecides)
{
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"", false},
        {"\r\n\r\n", false},
        {"; QV \r\n", true},
        {"; QV", false},
        {"; qv configuration\r\n", false},
        {";QV configuration\r\n", false},
        {"[PREFS]\r\n; QV x\r\n", false},
        {"\r\n\n; QV after blank lines\r\n", true},
        {"; QV no line end at all", true},
        {"\xEF\xBB\xBF; QV with a byte-order mark\r\n", false},
    };
    for (const Case& c : cases) {
        auto rec = std::make_unique<QVRecord>();
        CQVFile file;
        EXPECT_EQ(file.Read(*rec, c.text), c.ok) << '"' << c.text << '"';
    }
}

// One line of input and the field it must (or must not) set.
struct ReadCase {
    std::string body;
    const char* what;
    // The getter pulls one field out of the record read, widened to int64_t so that every field
    // width compares the same way.
    int64_t (*get)(const QVRecord&);
    int64_t expected;
};

// The lambda captures nothing, so it converts to the plain function pointer that ReadCase holds.
#define FIELD(expr) [](const QVRecord& r) -> int64_t { return (expr); }

// The read succeeds for every body here; only the field value differs. Item numbers run 1-64, and
// a bad one selects nothing and drops the previous selection. A number is cut to its field width:
// 300 becomes 300-256 = 44, and a value too large for every width reads as 255.
// 18446744073709551617 is 2^64+1, which would read as item 1 if it wrapped.
TEST(QVFileRead, ToleranceRules)
{
    const ReadCase cases[] = {
        {"[schedule#3]\r\non_type=1\r\n", "lower case, no blanks", FIELD(r.SCHEDULE[2].TIME.ON_TYPE), 1},
        {"[schedule#3]\r\non_type=1\r\n", "...puts the item in use", FIELD(r.SCHEDULE[2].VALID), 1},
        {"[SCHEDULE#0]\r\nON_TYPE = 1\r\n", "item 0 selects nothing", FIELD(r.SCHEDULE[0].TIME.ON_TYPE), 0},
        {"[SCHEDULE#65]\r\nON_TYPE = 1\r\n", "item 65 selects nothing", FIELD(r.SCHEDULE[63].VALID), 0},
        {"[SCHEDULE#2]\r\n[SCHEDULE#65]\r\nON_TYPE = 1\r\n", "bad number keeps nothing selected",
         FIELD(r.SCHEDULE[1].TIME.ON_TYPE), 0},
        {"[SCHEDULE#-1]\r\nDEVICE = 5\r\n", "negative item number", FIELD(r.SCHEDULE[0].DEVICE), 0},
        {"[SCHEDULE#99999999999999999999]\r\nDEVICE = 5\r\n", "huge item number", FIELD(r.SCHEDULE[0].DEVICE), 0},
        {"[SCHEDULE#18446744073709551617]\r\nDEVICE = 5\r\n", "no wrap-around to item 1",
         FIELD(r.SCHEDULE[0].DEVICE), 0},
        {"[SCHEDULE#2\r\nDEVICE = 5\r\n", "closing bracket not checked", FIELD(r.SCHEDULE[1].DEVICE), 5},
        {"[NOSUCH]\r\nDATE_FMT = 2\r\n", "unknown section: lines ignored", FIELD(r.PREFS.DATE_FMT), 1},
        {"[RELAYS#1]\r\n[NOSUCH]\r\nFUNC = 2\r\n", "unknown section does not keep the old one",
         FIELD(r.RELAYS[0].FUNC), 0},
        {"DATE_FMT = 2\r\n", "PREFS is current at the start", FIELD(r.PREFS.DATE_FMT), 2},
        {"[INPUTS]\r\nTYPE = 2\r\n", "array header without number is item 1", FIELD(r.INPUTS[0].TYPE), 2},
        {"[PREFS#1]\r\nDATE_FMT = 2\r\n", "single section with a number", FIELD(r.PREFS.DATE_FMT), 1},
        {"NOSUCHKEY = 5\r\nDATE_FMT = 0\r\n", "unknown key skipped", FIELD(r.PREFS.DATE_FMT), 0},
        {"DATE_FMT 2\r\n", "missing = drops the line", FIELD(r.PREFS.DATE_FMT), 1},
        {"DATE_FMT = x\r\n", "not a number", FIELD(r.PREFS.DATE_FMT), 1},
        {"; DATE_FMT = 2\r\n", "comment", FIELD(r.PREFS.DATE_FMT), 1},
        {"# DATE_FMT = 2\r\n", "hash comment", FIELD(r.PREFS.DATE_FMT), 1},
        {"[AUTO_HOL]\r\nENABLE = 0x7F\r\n", "hex mask", FIELD(r.AUTO_HOL.ENABLE), 127},
        {"[AUTO_HOL]\r\nENABLE = 0xabcdef12\r\n", "lower-case hex", FIELD(r.AUTO_HOL.ENABLE), 0xABCDEF12},
        {"TIME_ZONE = -0x10\r\n", "minus makes it decimal", FIELD(r.PREFS.TIME_ZONE), 0},
        {"TIME_ZONE = -600\r\n", "signed", FIELD(r.PREFS.TIME_ZONE), -600},
        {"TIME_ZONE = 12abc\r\n", "digits up to the first non-digit", FIELD(r.PREFS.TIME_ZONE), 12},
        {"TIME_ZONE = 0x\r\n", "0x with no digits", FIELD(r.PREFS.TIME_ZONE), 0},
        {"TIME_ZONE = -\r\n", "lone minus", FIELD(r.PREFS.TIME_ZONE), 0},
        {"DATE_FMT = 300\r\n", "truncated to 8 bits", FIELD(r.PREFS.DATE_FMT), 44},
        {"DATE_FMT = 99999999999999999999999\r\n", "past every width", FIELD(r.PREFS.DATE_FMT), 255},
        {"USE_DST = 0\r\nUSE_DST = 7\r\n", "last duplicate wins, booleans 1", FIELD(r.PREFS.USE_DST), 1},
        {"[SCHEDULE#1]\r\nON = (720 720 720\r\n", "array with (", FIELD(r.SCHEDULE[0].TIME.ON[2]), 720},
        {"[SCHEDULE#1]\r\nON = (720 720 720\r\n", "rest keeps reset", FIELD(r.SCHEDULE[0].TIME.ON[3]), 0},
        {"[SCHEDULE#1]\r\nON = 1 2 3 4 5 6 7 8 9\r\n", "extra elements ignored", FIELD(r.SCHEDULE[0].TIME.ON[6]), 7},
        {"[SCHEDULE#1]\r\nON = 1 2 3 4 5 6 7 8\r\n", "extra elements never reach the next field",
         FIELD(r.SCHEDULE[0].TIME.OFF[0]), 0},
        {"[SCHEDULE#1]\r\nON = 1 2 3 4 5 6 7 8\r\nOFF = 9\r\n", "the next key reads as usual",
         FIELD(r.SCHEDULE[0].TIME.OFF[0]), 9},
        {"[SCHEDULE#1]\r\nON = 1 x 3\r\n", "first other token ends", FIELD(r.SCHEDULE[0].TIME.ON[2]), 0},
        {"[SCHEDULE#1]\r\nON =\r\n", "empty array is accepted", FIELD(r.SCHEDULE[0].VALID), 1},
        {"[SCHEDULE#1]\r\nNAME = Lobby\r\n", "unquoted text rejected", FIELD(r.SCHEDULE[0].VALID), 0},
        {"[SCHEDULE#1]\r\nDEVICE = \r\n", "missing number rejected", FIELD(r.SCHEDULE[0].VALID), 0},
        {"[SCHEDULE#1]\r\nVALID = 0\r\n", "any accepted key marks in use", FIELD(r.SCHEDULE[0].VALID), 1},
        {"[DIMPOWERON]\r\nFIXED = 0x0000FFFF\r\n", "one-element array", FIELD(r.DIMPOWERON.FIXED), 0xFFFF},
        {"[PREFS]\nDATE_FMT = 0\rTIME_24HR = 1\n", "LF and CR line ends", FIELD(r.PREFS.TIME_24HR), 1},
        {"[SCHEDULE#4]\r\nDEVICE = 7", "final line without line end", FIELD(r.SCHEDULE[3].DEVICE), 7},
        {"  [ SCHEDULE # 4 ] \r\n\tDEVICE\t=\t9\r\n", "blanks and tabs between tokens", FIELD(r.SCHEDULE[3].DEVICE), 9},
        {"[SCHEDULE#1]\r\nDEVICE = 5 garbage\r\n", "text after the value", FIELD(r.SCHEDULE[0].DEVICE), 5},
        {std::string("[SCHEDULE#1]\r\nDEV\0ICE = 5\r\n", 27), "NUL splits a token", FIELD(r.SCHEDULE[0].DEVICE), 0},
    };
    // Each body is read into a new record, so no case sees what an earlier case set.
    for (const ReadCase& c : cases) {
        bool ok = false;
        auto rec = ReadBody(c.body, &ok);
        EXPECT_TRUE(ok) << c.what;
        EXPECT_EQ(c.get(*rec), c.expected) << c.what;
    }
}

// A name holds at most 19 characters and loses its trailing blanks. An open quote runs to the line
// end: that text is cut to 19 characters, "open quote runs to ", and then trimmed. An unknown
// escape keeps only the character after the backslash. A raw tab or any control character ends the
// text.
TEST(QVFileRead, Texts)
{
    struct Case {
        const char* line;
        const char* name;
    } cases[] = {
        {"NAME = \"Lobby\"", "Lobby"},
        {"NAME = \"open quote runs to end", "open quote runs to"}, // cut to 19, then trimmed
        {"NAME = \"ABCDEFGHIJKLMNOPQRSTUVWXY\"", "ABCDEFGHIJKLMNOPQRS"},
        {"NAME = \"trailing   \"", "trailing"},
        {"NAME = \"a\\\"b\\\\c\\td\\ne\\rf\"", "a\"b\\c\td\ne\rf"},
        {"NAME = \"x\\qy\"", "xqy"},
        {"NAME = \"ends in backslash\\", "ends in backslash"},
        {"NAME = \"\"", ""},
        {"NAME = \"   \"", ""}, // blanks only
        {"NAME=\"tight\"", "tight"},
        {"NAME = \"tab\tstops\"", "tab"},
        // A control character ends the text after a backslash too, so that
        // every text read is written back as it was read.
        {"NAME = \"bell\\\x07rings\"", "bell"},
        {"NAME = \"esc\\\x1B\"", "esc"},
    };
    // Every line goes to RELAYS#5, which is RELAYS[4]. Each one puts the item in use, even when
    // the name read is empty.
    for (const Case& c : cases) {
        auto rec = ReadBody(std::string("[RELAYS#5]\r\n") + c.line + "\r\n");
        EXPECT_EQ(std::string(rec->RELAYS[4].NAME), c.name) << c.line;
        EXPECT_EQ(rec->RELAYS[4].VALID, 1) << c.line;
    }
    // A text value without a quote leaves the field as it was.
    auto rec = ReadBody("PANEL_NAME_M = \"Old\"\r\nPANEL_NAME_M = New\r\n");
    // The second line is dropped because its value has no quote, so the first value stays.
    EXPECT_STREQ(rec->PREFS.PANEL_NAME_M, "Old");
}

// The second read must undo everything the full fixture set. The record is compared as a whole
// against a reset record in which only RELAYS[1] differs.
TEST(QVFileRead, ReadResetsEverythingFirst)
{
    auto rec = std::make_unique<QVRecord>();
    CQVFile file;
    ASSERT_TRUE(file.Read(*rec, ReadFile(DataPath("full.qv"))));
    // \x20 is the blank that the header needs after "; QV".
    ASSERT_TRUE(file.Read(*rec, "; QV\x20\r\n[RELAYS#2]\r\nFUNC = 1\r\n"));
    EXPECT_EQ(rec->RELAYS[0].VALID, 0);
    EXPECT_STREQ(rec->RELAYS[0].NAME, "");
    EXPECT_EQ(rec->RELAYS[1].VALID, 1);
    EXPECT_EQ(rec->PREFS.DATE_FMT, 1);
    EXPECT_EQ(rec->USERS[0].USERLEVEL, 0);
    EXPECT_EQ(qvtest::FirstDifference(*rec, *[] {
        auto r = Fresh();
        r->RELAYS[1].VALID = 1;
        r->RELAYS[1].FUNC = 1;
        return r;
    }()), "");
}

// Reading the same text from a stream and from a string must give identical records.
TEST(QVFileRead, StreamAndStringAgree)
{
    const std::string text = ReadFile(DataPath("full.qv"));
    auto a = std::make_unique<QVRecord>();
    auto b = std::make_unique<QVRecord>();
    CQVFile file;
    std::istringstream in(text);
    ASSERT_TRUE(file.Read(*a, in));
    ASSERT_TRUE(file.Read(*b, text));
    EXPECT_EQ(qvtest::FirstDifference(*a, *b), "");
}

// The fixture puts every item of every array in use, so the writer's whole output is checked
// against it. Reading that output again must give the same record.
TEST(QVFileRoundTrip, FullFixtureIsWrittenByteForByte)
{
    const std::string text = ReadFile(DataPath("full.qv"));
    auto rec = std::make_unique<QVRecord>();
    CQVFile file;
    ASSERT_TRUE(file.Read(*rec, text));
    // Every item of every array is in use in the fixture.
    for (const QVSectionDesc* s = Schema(); s->name; ++s)
        for (int i = 0; i < s->itemCount; ++i)
            EXPECT_EQ(SectionBase(*rec, *s, i)[s->keys[0].offset], 1) << s->name << "#" << i + 1;
    EXPECT_STREQ(rec->OPEN_CLOSE[0].NAME, "Lobby \"main\"");
    EXPECT_STREQ(rec->OPEN_CLOSE[3].NAME, "Two\nlines");
    EXPECT_EQ(FromLine2(CQVFile::WriteToString(*rec)), FromLine2(text));

    auto again = std::make_unique<QVRecord>();
    ASSERT_TRUE(file.Read(*again, CQVFile::WriteToString(*rec)));
    EXPECT_EQ(qvtest::FirstDifference(*rec, *again), "");
}

// An item not in use is not written at all, so whatever it held is lost. It comes back at its
// reset values.
TEST(QVFileRoundTrip, ItemsNotInUseComeBackReset)
{
    auto rec = Fresh();
    rec->SCHEDULE[4].VALID = 1;
    rec->SCHEDULE[4].DEVICE = 12;
    rec->SCHEDULE[5].DEVICE = 13; // not in use: not written
    SetText(rec->SCHEDULE[5].NAME, "lost");
    auto back = std::make_unique<QVRecord>();
    CQVFile file;
    ASSERT_TRUE(file.Read(*back, CQVFile::WriteToString(*rec)));
    EXPECT_EQ(back->SCHEDULE[4].DEVICE, 12);
    EXPECT_EQ(back->SCHEDULE[5].DEVICE, 0);
    EXPECT_STREQ(back->SCHEDULE[5].NAME, "");
}

// lf drops every CR and cr drops every LF. Since CRs inside names are escaped, only the line ends
// differ.
TEST(QVFileRead, OtherLineEndingsReadTheSame)
{
    const std::string crlf = ReadFile(DataPath("full.qv"));
    std::string lf, cr;
    for (char c : crlf) {
        if (c != '\r')
            lf.push_back(c);
        if (c != '\n')
            cr.push_back(c);
    }
    // CR inside escaped names is written as \r, so only line ends change.
    auto a = std::make_unique<QVRecord>();
    auto b = std::make_unique<QVRecord>();
    auto c = std::make_unique<QVRecord>();
    CQVFile file;
    ASSERT_TRUE(file.Read(*a, crlf));
    ASSERT_TRUE(file.Read(*b, lf));
    ASSERT_TRUE(file.Read(*c, cr));
    EXPECT_EQ(qvtest::FirstDifference(*a, *b), "");
    EXPECT_EQ(qvtest::FirstDifference(*a, *c), "");
}

} // namespace

TEST(QVFileRead, KeysInAnyOrderReadTheSame)
{
    // Reverse the key lines of every section: the reader must not depend on
    // the order in which the writer lists them.
    const std::string text = ReadFile(DataPath("full.qv"));
    std::istringstream lines(text);
    std::string out, line;
    std::vector<std::string> keys;
    auto flush = [&] {
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            out += *it + "\n";
        keys.clear();
    };
    // getline leaves the CR of a CRLF end on the line, so a blank line arrives here as "\r".
    // Headers, comments and blank lines close the key block before them, and that block is then
    // written out in reverse.
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '[' || line[0] == ';' || line == "\r") {
            flush();
            out += line + "\n";
        } else {
            keys.push_back(line);
        }
    }
    flush();
    // If the reversal had changed nothing, the compare below would prove nothing.
    ASSERT_NE(out, text);
    auto a = std::make_unique<QVRecord>();
    auto b = std::make_unique<QVRecord>();
    CQVFile file;
    ASSERT_TRUE(file.Read(*a, text));
    ASSERT_TRUE(file.Read(*b, out));
    EXPECT_EQ(qvtest::FirstDifference(*a, *b), "");
}
