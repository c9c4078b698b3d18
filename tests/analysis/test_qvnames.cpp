// Names to and from a spreadsheet's CSV, and the CSV reader under them.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "qvcsvread.h"
#include "qvdataarray.h"
#include "qvnames.h"
#include "raduzududoc.h"
#include "testutil.h"

using namespace qv;

namespace {

// Same loader as elsewhere: a load failure is only a non-fatal expectation, and the document is
// still returned.
std::unique_ptr<CRADuzuduDoc> Doc(const std::string& text)
{
    auto doc = std::make_unique<CRADuzuduDoc>();
    EXPECT_TRUE(doc->LoadFromString(text));
    return doc;
}

std::unique_ptr<CRADuzuduDoc> FullDoc() { return Doc(qvtest::ReadFile(qvtest::DataPath("full.qv"))); }

TEST(CsvRead, SpreadsheetVariants)
{
    struct Case {
        const char* name;
        std::string text;
        char separator;
        std::vector<std::vector<std::string>> rows;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"CR LF, quoted", "\"a\",\"b\"\r\n\"c\",\"d\"\r\n", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"LF, unquoted, no final line end", "a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"byte-order mark", "\xEF\xBB\xBFMR01,x\r\n", ',', {{"MR01", "x"}}, {1}},
        {"semicolons", "MR01;\"a, b\";yes\r\n", ';', {{"MR01", "a, b", "yes"}}, {1}},
        {"a quoted line break and quotes", "MR01,\"Two\nlines \"\"q\"\"\"\nMR02,x\n", ',',
         {{"MR01", "Two\nlines \"q\""}, {"MR02", "x"}}, {1, 3}},
        {"empty lines are left out but counted", "\r\nMR01,a\r\n\r\n\r\nMR02,b\r\n", ',',
         {{"MR01", "a"}, {"MR02", "b"}}, {2, 5}},
        {"blanks around unquoted fields go, quoted ones stay", " MR01 , \" a \" \n", ',', {{"MR01", " a "}}, {1}},
        {"CR alone ends a line", "a,b\rc,d\r", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // errorLine stays 0 when the text parsed; on failure the error text is streamed for
        // diagnosis.
        const QVCsvTable table = ReadCsv(c.text);
        EXPECT_EQ(table.errorLine, 0) << table.error;
        EXPECT_EQ(table.separator, c.separator);
        ASSERT_EQ(table.rows.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(table.rows[i].fields, c.rows[i]);
            EXPECT_EQ(table.rows[i].line, c.lines[i]);
        }
    }
}

TEST(CsvRead, MalformedRowsNameTheirLine)
{
    struct Case {
        const char* name;
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"quote inside an unquoted field", "a,b\nMR01,x\"y\n", 2},
        {"text after a closing quote", "a,b\nc,d\nMR01,\"x\"y\n", 3},
        {"quote never closed", "a,b\nMR01,\"open\nMR02,x\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVCsvTable table = ReadCsv(c.text);
        EXPECT_EQ(table.errorLine, c.line);
        EXPECT_FALSE(table.error.empty());
    }
}

// Every item kind with one array that holds it, and the label of an item.
struct Kind {
    // The label the names CSV uses for the item, such as "S12".
    const char* label;
    // Accessor for the array that holds this kind of item in a document.
    CQVDataArray& (*array)(CRADuzuduDoc&);
    // Zero-based slot of the labelled item in that array: "S12" is index 11 and "OC02" is index 1.
    int index;
};

// One entry per label prefix. Some arrays hold two kinds at different offsets: RelayFunc has MR03
// at 2 and SR02 at 25, and Inputs has MI04 at 3 and MAX2 at 49. This checks the label-to-slot
// mapping for each of them.
const Kind kKinds[] = {
    {"OC02", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.OpenClose(); }, 1},
    {"MR03", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.RelayFunc(); }, 2},
    {"SR02", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.RelayFunc(); }, 25},
    {"G05", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.Groups(); }, 4},
    {"S12", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.Schedules(); }, 11},
    {"H07", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.HolDates(); }, 6},
    {"HS02", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.HolScheds(); }, 1},
    {"MI04", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.Inputs(); }, 3},
    {"MAX2", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.Inputs(); }, 49},
    {"MDC1", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.Outputs(); }, 0},
    {"U03", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.Users(); }, 2},
    {"PR09", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.Presets(); }, 8},
    {"DM12", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.Dimmers(); }, 1},
    {"DI21", [](CRADuzuduDoc& d) -> CQVDataArray& { return d.Diminps(); }, 4},
};

TEST(Names, ExportThenImportChangesNothingForEveryKind)
{
    // The full fixture names items with quotes, backslashes, tabs and line
    // breaks; a name with characters beyond ASCII is added for every kind.
    const auto doc = FullDoc();
    for (const Kind& k : kKinds) {
        // Stops the test if the fixture lacks one of these items, since a round trip through a
        // missing item would prove nothing.
        ASSERT_TRUE(k.array(*doc).Exists(k.index)) << k.label;
        // The name holds a quote, a comma and a semicolon, both separators the reader accepts,
        // plus bytes beyond ASCII. It therefore needs CSV quoting and encoding on the way out and
        // the reverse on the way back.
        k.array(*doc).SetName(k.index, "Caf\xE9 \x80 \"x\", y;");
    }
    SetText(doc->Record().PREFS.PANEL_NAME_S, "Annex \xC5");
    // A fixed stamp makes two stores of an unchanged document produce identical text.
    const std::tm stamp = qvtest::FixedStamp(); // the first line holds the save time
    const std::string before = doc->StoreToString(&stamp);
    const std::string csv = FormatNamesCsv(*doc);
    // Importing a document's own export must plan no change and raise no problem. The false flag
    // leaves unused items unused.
    const QVNameImport plan = PlanNameImport(*doc, csv, false);
    EXPECT_TRUE(plan.changes.empty());
    // The streamed message is only evaluated when the expectation fails, which is when problems is
    // non-empty.
    EXPECT_TRUE(plan.problems.empty()) << plan.problems.front().text;

    // Into a document whose names differ, the import brings every name back.
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.label);
        // Each kind gets a fresh copy loaded from the stored text, so exactly one name differs and
        // exactly one change, with that label, must be planned.
        const auto other = Doc(before);
        k.array(*other).SetName(k.index, "old");
        const QVNameImport back = PlanNameImport(*other, csv, false);
        EXPECT_TRUE(back.problems.empty());
        ASSERT_EQ(back.changes.size(), 1u);
        EXPECT_EQ(back.changes[0].label, k.label);
        EXPECT_EQ(back.changes[0].oldName, "old");
        // Applying must restore the exact original bytes, so converting to the CSV's encoding and
        // back loses nothing.
        ApplyNameImport(*other, back.changes);
        EXPECT_EQ(k.array(*other).GetName(k.index), "Caf\xE9 \x80 \"x\", y;");
    }
    // Compared with the same fixed stamp, so any difference comes from the planning calls above.
    EXPECT_EQ(doc->StoreToString(&stamp), before); // planning never writes
}

TEST(Names, ExportListsWhatThePanelHasWithItsUse)
{
    // A minimal document: with these PREFS flags, the labels listed stop at MR08, with no SR items
    // and no DM21. Only RELAYS#2 has a name.
    const auto doc = Doc("; QV \r\n[PREFS]\r\nINFO_FLAGS = 0x00000102\r\n[RELAYS#2]\r\nNAME = \"Caf\xE9\"\r\n");
    const std::string csv = FormatNamesCsv(*doc);
    // The export opens with a header row, then the two panel names. These take default texts when
    // the document sets none and are marked in use. Only then come the items, starting at OC01.
    EXPECT_EQ(csv.substr(0, csv.find("\"OC01\"")),
              "\"Label\",\"Name\",\"In use\"\r\n\"PANEL_NAME_M\",\"MASTER PANEL\",\"yes\"\r\n"
              "\"PANEL_NAME_S\",\"SECONDARY PANEL\",\"yes\"\r\n");
    // An item without a name is listed with an empty name and "no". MR02's name, stored as a
    // single byte in the document, is written as a two-byte UTF-8 sequence.
    EXPECT_NE(csv.find("\"MR01\",\"\",\"no\"\r\n\"MR02\",\"Caf\xC3\xA9\",\"yes\"\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\"MR08\""), std::string::npos);
    EXPECT_EQ(csv.find("\"MR09\""), std::string::npos); // an 8-relay master
    EXPECT_EQ(csv.find("\"SR01\""), std::string::npos);
    EXPECT_EQ(csv.find("\"DM21\""), std::string::npos); // one dimming board
}

TEST(Names, EveryRefusalNamesItsLineAndNothingIsApplied)
{
    struct Case {
        const char* name;
        std::string csv;
        std::vector<std::string> problems; // texts, in order
    };
    const Case cases[] = {
        {"a name longer than its field", "MR01,12345678901234567890\r\n",
         {"line 1: the name of MR01 has 20 characters; at most 19 fit"}},
        {"a label the panel does not have", "Label,Name\r\nMR20,x\r\n", {"line 2: MR20 is not on this panel"}},
        {"no such label", "XY01,x\r\n", {"line 1: there is no item \"XY01\""}},
        {"a duplicated label", "MR01,a\r\nG01,b\r\nmr01,c\r\n", {"line 3: MR01 is named again (first on line 1)"}},
        {"a row without a name", "MR01,a\r\nG01\r\n",
         {"line 2: a row needs a label and a name, separated by a comma or semicolon"}},
        {"a character the configuration cannot hold", "MR01,\"Halle \xE4\xB8\xAD\"\r\n",
         {"line 1: the name of MR01 holds U+4E2D, which the configuration cannot hold"}},
        {"a file in Windows-1252, not UTF-8", "MR01,Caf\xE9\r\n", {"line 1: the name of MR01 holds bytes that are not UTF-8"}},
        {"a quote never closed", "MR01,a\r\nG01,\"b\r\n", {"line 2: not CSV: a quoted field that is never closed"}},
        {"several problems, all named", "MR01,12345678901234567890\r\nMR20,x\r\nMR02,ok\r\n",
         {"line 1: the name of MR01 has 20 characters; at most 19 fit", "line 2: MR20 is not on this panel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The document has MR01, MR02 and G01. MR20 is a real label on larger panels, which is why
        // its message differs from the unknown "XY01".
        const auto doc = Doc("; QV \r\n[RELAYS#1]\r\nNAME = \"a\"\r\n[RELAYS#2]\r\nNAME = \"b\"\r\n[GROUPS#1]\r\n");
        // True puts unused items in use, so none of these cases can produce a Skipped notice
        // instead of a refusal.
        const QVNameImport plan = PlanNameImport(*doc, c.csv, true);
        EXPECT_TRUE(plan.HasErrors());
        std::vector<std::string> texts;
        for (const QVNameProblem& p : plan.problems)
            texts.push_back(p.text);
        EXPECT_EQ(texts, c.problems);
    }
}

TEST(Names, AnItemNotInUseIsPutInUseOnlyWhenAsked)
{
    const auto doc = Doc("; QV \r\n[RELAYS#1]\r\nNAME = \"a\"\r\n");
    const std::string csv = "MR01,Lobby\r\nMR02,Hall\r\n";
    // With false, the unused MR02 gives a Skipped problem. HasErrors does not count that as an
    // error, and only MR01's change is planned.
    const QVNameImport skipped = PlanNameImport(*doc, csv, false);
    EXPECT_FALSE(skipped.HasErrors());
    ASSERT_EQ(skipped.problems.size(), 1u);
    EXPECT_EQ(skipped.problems[0].kind, QVNameProblem::Skipped);
    EXPECT_EQ(skipped.problems[0].text, "line 2: MR02 is not in use; its name is skipped");
    ASSERT_EQ(skipped.changes.size(), 1u);
    EXPECT_EQ(skipped.changes[0].label, "MR01");

    // With true, the same row becomes a second change, flagged putInUse, and no problem remains.
    const QVNameImport used = PlanNameImport(*doc, csv, true);
    EXPECT_TRUE(used.problems.empty());
    ASSERT_EQ(used.changes.size(), 2u);
    EXPECT_TRUE(used.changes[1].putInUse);
    ApplyNameImport(*doc, used.changes);
    EXPECT_TRUE(doc->RelayFunc().IsValid(1));
    EXPECT_EQ(doc->RelayFunc().GetName(1), "Hall");
    // RELAYS[1] is MR02, since indices are zero-based. Apart from its new name, the item is left
    // in the cleared state the expectation names.
    EXPECT_EQ(doc->Record().RELAYS[1].FUNC, 0); // the cleared item's values
}

TEST(Names, SpreadsheetFilesImportTheSame)
{
    const std::string expected = "Caf\xE9 \"A\"";
    // Four spellings of one name. The first has a header and an In use column. The second is a
    // bare LF line. The third has a byte-order mark, semicolons and a header. The fourth has a
    // byte-order mark, blanks around a lowercase label, trailing blanks inside the quotes and "no"
    // as In use.
    const char* const variants[] = {
        "\"Label\",\"Name\",\"In use\"\r\n\"MR01\",\"Caf\xC3\xA9 \"\"A\"\"\",\"yes\"\r\n",
        "MR01,\"Caf\xC3\xA9 \"\"A\"\"\"\n",
        "\xEF\xBB\xBFLabel;Name\r\nMR01;\"Caf\xC3\xA9 \"\"A\"\"\"\r\n",
        "\xEF\xBB\xBF mr01 ;\"Caf\xC3\xA9 \"\"A\"\"   \";no",
    };
    for (const char* csv : variants) {
        SCOPED_TRACE(csv);
        const auto doc = Doc("; QV \r\n[RELAYS#1]\r\nNAME = \"a\"\r\n");
        const QVNameImport plan = PlanNameImport(*doc, csv, false);
        EXPECT_TRUE(plan.problems.empty());
        ASSERT_EQ(plan.changes.size(), 1u);
        // The expected name has no trailing blanks, although the CSV reader keeps quoted blanks,
        // so the import trims them. The In use column does not stop the import. The name arrives
        // in the document's single-byte form, not as UTF-8.
        EXPECT_EQ(plan.changes[0].newName, expected);
    }
}

TEST(Names, ArbitraryBytesNeverCrashOrChangeTheDocument)
{
    // Pieces a names file is made of, and any byte, in random order.
    const char* const pieces[] = {"MR01", "G05", "PANEL_NAME_M", "\"", "\"\"", ",", ";", "\r\n", "\n", "\r",
                                  "\xEF\xBB\xBF", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F", " ", "Label", "12345678901234567890"};
    const auto doc = FullDoc();
    const std::tm stamp = qvtest::FixedStamp();
    const std::string before = doc->StoreToString(&stamp);
    // A fixed seed makes all 2000 random inputs the same on every run, so a failure can be
    // reproduced.
    std::mt19937 random(27);
    for (int run = 0; run < 2000; ++run) {
        std::string csv;
        // Up to 39 parts per input, possibly none, so the empty input is covered too.
        const int parts = static_cast<int>(random() % 40);
        for (int i = 0; i < parts; ++i) {
            // About one part in four is a random byte. The others come from pieces, so the inputs
            // look enough like names files to get past the reader and into the checks.
            if (random() % 4 == 0)
                csv += static_cast<char>(random() % 256);
            else
                csv += pieces[random() % (sizeof pieces / sizeof pieces[0])];
        }
        // Alternates the put-in-use flag between runs, so both planning paths see every kind of
        // input.
        const QVNameImport plan = PlanNameImport(*doc, csv, run % 2 == 0);
        for (const QVNameChange& c : plan.changes)
            ASSERT_LE(c.newName.size(), static_cast<std::size_t>(kNameMax)) << csv;
    }
    // After every run, the document must still store to the same text: planning never writes.
    EXPECT_EQ(doc->StoreToString(&stamp), before);
}

} // namespace
