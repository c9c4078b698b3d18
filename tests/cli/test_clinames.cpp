// raduzudu-cli names: export, import, and every refusal of an import.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "clirun.h"
#include "testutil.h"

using clitest::Q;
using clitest::Result;
using clitest::RunCli;
using qvtest::DataPath;
using qvtest::FromLine2;
using qvtest::ReadFile;
using qvtest::TempDir;
using qvtest::WriteFile;

namespace {

TEST(CliNames, ExportThenImportGivesTheSameFile)
{
    TempDir dir;
    // Exports the names of the full fixture as CSV to names.csv in dir.
    Result r = RunCli(dir, "names " + Q(DataPath("full.qv")) + " names.csv");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string csv = ReadFile(dir.File("names.csv"));
    // The file starts with its header, then CR LF, then the first row's quoted label.
    EXPECT_EQ(csv.substr(0, 28), "\"Label\",\"Name\",\"In use\"\r\n\"PA");
    // A tab inside a name stays as it is within the quoted field.
    EXPECT_NE(csv.find("\"MR03\",\"Tab\there\",\"yes\"\r\n"), std::string::npos);

    // Importing the names just exported changes none of them, and out.qv matches the fixture.
    r = RunCli(dir, "names --import names.csv " + Q(DataPath("full.qv")) + " out.qv");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0 names changed\n");
    EXPECT_EQ(FromLine2(ReadFile(dir.File("out.qv"))), FromLine2(ReadFile(DataPath("full.qv"))));

    // Standard output as the target gives the same text.
    r = RunCli(dir, "names " + Q(DataPath("full.qv")) + " -");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, csv);
}

TEST(CliNames, ImportFromASpreadsheetAndPutInUseOnlyWhenAsked)
{
    TempDir dir;
    WriteFile(dir.File("site.qv"), "; QV \r\n[RELAYS#1]\r\nNAME = \"old\"\r\n");
    // The CSV has a UTF-8 byte order mark, a header, semicolons as separators, and one quoted and
    // one unquoted name. Only RELAYS#1 exists, so MR02 is not in use.
    WriteFile(dir.File("names.csv"), "\xEF\xBB\xBFLabel;Name\r\nMR01;\"Caf\xC3\xA9\"\r\nMR02;Hall\r\n");
    Result r = RunCli(dir, "names --import names.csv site.qv out.qv");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "MR01: \"old\" -> \"Caf\xC3\xA9\"\n1 names changed\n");
    EXPECT_NE(r.err.find("names.csv, line 3: MR02 is not in use; its name is skipped"), std::string::npos) << r.err;
    std::string saved = ReadFile(dir.File("out.qv"));
    // The saved name is not the CSV's UTF-8 sequence but a single byte in the configuration.
    EXPECT_NE(saved.find("NAME = \"Caf\xE9\"\r\n"), std::string::npos);
    // Without --use, no section is added for MR02.
    EXPECT_EQ(saved.find("[RELAYS#2]"), std::string::npos);

    // --use puts the unused relay in use, adding a section with the name.
    r = RunCli(dir, "names --import names.csv --use site.qv out.qv");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("MR02: \"\" -> \"Hall\" (now in use)\n"), std::string::npos) << r.out;
    saved = ReadFile(dir.File("out.qv"));
    EXPECT_NE(saved.find("[RELAYS#2]\r\nNAME = \"Hall\"\r\n"), std::string::npos);
}

TEST(CliNames, AnyProblemRefusesTheImportAndNamesEveryOne)
{
    struct Case {
        const char* name;
        std::string csv;
        std::vector<std::string> messages;
    };
    // All of a case's messages must appear in one run, and after any of them nothing is written.
    const Case cases[] = {
        {"too long, not on the panel, twice, malformed",
         "MR01,12345678901234567890\r\nMR20,x\r\nMR01,y\r\nG01\r\n",
         {"names.csv, line 1: the name of MR01 has 20 characters; at most 19 fit",
          "names.csv, line 2: MR20 is not on this panel", "names.csv, line 3: MR01 is named again (first on line 1)",
          "names.csv, line 4: a row needs a label and a name"}},
        {"a character the configuration cannot hold", "MR01,\"\xE4\xB8\xAD\"\r\n",
         {"names.csv, line 1: the name of MR01 holds U+4E2D, which the configuration cannot hold"}},
        {"a quote out of place", "MR01,a\"b\r\n", {"names.csv, line 1: not CSV"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir.File("site.qv"), "; QV \r\n[RELAYS#1]\r\nNAME = \"old\"\r\n");
        WriteFile(dir.File("names.csv"), c.csv);
        // Output and input are the same file, so any write at all would show in site.qv.
        const Result r = RunCli(dir, "names --import names.csv site.qv site.qv");
        EXPECT_EQ(r.status, 1);
        for (const std::string& m : c.messages)
            EXPECT_NE(r.err.find(m), std::string::npos) << m << "\n" << r.err;
        EXPECT_NE(r.err.find("nothing was written"), std::string::npos);
        EXPECT_EQ(ReadFile(dir.File("site.qv")), "; QV \r\n[RELAYS#1]\r\nNAME = \"old\"\r\n");
    }
}

TEST(CliNames, UnreadableInputsFail)
{
    TempDir dir;
    WriteFile(dir.File("site.qv"), "; QV \r\n");
    // A missing CSV and a missing configuration each give status 1 and no output file.
    EXPECT_EQ(RunCli(dir, "names --import missing.csv site.qv out.qv").status, 1);
    EXPECT_EQ(RunCli(dir, "names missing.qv out.csv").status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.csv")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.qv")));
    // The export never goes over the configuration it reads.
    EXPECT_EQ(RunCli(dir, "names site.qv site.qv").status, 1);
    // site.qv keeps its one line after the refused export.
    EXPECT_EQ(ReadFile(dir.File("site.qv")), "; QV \r\n");
}

} // namespace
