// Whole reports compared line by line with the checked-in expected reports,
// and report files written the way the editor writes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "qvreport.h"
#include "raduzududoc.h"
#include "reportfile.h"
#include "reporttestutil.h"
#include "testutil.h"

namespace {

using qvtest::DataPath;
using qvtest::Lines;
using qvtest::ReadFile;

// Cuts a report file at its CR LF line ends; the text must end with one.
Lines SplitCrLf(const std::string& text)
{
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

TEST(ReportGolden, MatchesTheExpectedReports)
{
    struct Case {
        const char* fixture;
        bool csv;
        const char* expected;
    } cases[] = {
        {"full.qv", false, "report/full-escaped.txt"},
        {"full.qv", true, "report/full.csv"},
        {"new.qv", false, "report/new.txt"},
        {"new.qv", true, "report/new.csv"},
    };
    for (const Case& c : cases) {
        qv::CRADuzuduDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(DataPath(c.fixture))) << c.fixture;
        qv::CQVReport report(&doc, c.csv);
        report.Build();
        std::ostringstream out;
        ASSERT_TRUE(report.WriteLines(out));

        const Lines expected = SplitCrLf(ReadFile(DataPath(c.expected)));
        const Lines actual = SplitCrLf(out.str());
        ASSERT_FALSE(expected.empty()) << c.expected;
        for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i)
            ASSERT_EQ(actual[i], expected[i]) << c.expected << " line " << i + 1;
        EXPECT_EQ(actual.size(), expected.size()) << c.expected;
    }
}

TEST(ReportFile, ModeFollowsTheExtension)
{
    struct Case {
        const char* name;
        bool csv;
    } cases[] = {
        {"REPORT.CSV", true},  {"report.csv", true},      {"a.Csv", true},       {"dir.csv/report", false},
        {"report.txt", false}, {"report.csv.txt", false}, {"report", false},     {"report.csvx", false},
        {"/tmp/x/r.cSV", true}, {"report.", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qv::IsCsvReportPath(c.name), c.csv) << c.name;
}

TEST(ReportFile, WritesTheReportOrLeavesNothingBehind)
{
    qvtest::TempDir dir;
    qv::CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(DataPath("new.qv")));

    const std::string csv = dir.File("r.csv");
    std::string error;
    ASSERT_TRUE(qv::WriteReportFile(doc, csv, true, &error)) << error;
    EXPECT_EQ(ReadFile(csv), ReadFile(DataPath("report/new.csv")));

    // A folder that does not exist: a message naming the file, and no file.
    const std::string missing = dir.File("no/such/folder/r.txt");
    EXPECT_FALSE(qv::WriteReportFile(doc, missing, false, &error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(missing));

    // A name that is a folder: refused, and the folder stays as it was.
    std::filesystem::create_directory(dir.File("folder.txt"));
    error.clear();
    EXPECT_FALSE(qv::WriteReportFile(doc, dir.File("folder.txt"), false, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.txt")));
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_TRUE(entry.path().filename() == "r.csv" || entry.path().filename() == "folder.txt")
            << entry.path();
}

} // namespace
