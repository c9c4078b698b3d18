// raduzudu-cli driven as a user runs it: exit codes, messages and files.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "testutil.h"

using qvtest::DataPath;
using qvtest::FromLine2;
using qvtest::ReadFile;
using qvtest::TempDir;
using qvtest::WriteFile;

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool with the given arguments (already quoted for the shell).
Result RunCli(const TempDir& dir, const std::string& args)
{
    const std::string out = dir.File("stdout.txt"), err = dir.File("stderr.txt");
    const std::string cmd = std::string("'") + RADUZUDU_CLI + "' " + args + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(cmd.c_str());
    Result r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

std::string Q(const std::string& s) { return "'" + s + "'"; }

TEST(Cli, NewWritesTheNewDocument)
{
    TempDir dir;
    const Result r = RunCli(dir, "new " + Q(dir.File("a.qv")));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FromLine2(ReadFile(dir.File("a.qv"))), FromLine2(ReadFile(DataPath("new.qv"))));
}

TEST(Cli, ResaveKeepsTheFullFixture)
{
    TempDir dir;
    const Result r = RunCli(dir, "resave " + Q(DataPath("full.qv")) + " " + Q(dir.File("b.qv")));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FromLine2(ReadFile(dir.File("b.qv"))), FromLine2(ReadFile(DataPath("full.qv"))));
}

TEST(Cli, UnreadableInputChangesNothing)
{
    TempDir dir;
    WriteFile(dir.File("junk.qv"), "not a configuration\r\n");
    WriteFile(dir.File("out.qv"), "keep me");
    for (const std::string& in : {dir.File("junk.qv"), dir.File("missing.qv")}) {
        const Result r = RunCli(dir, "resave " + Q(in) + " " + Q(dir.File("out.qv")));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("Failed to open document."), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(in), std::string::npos) << r.err;
        EXPECT_EQ(ReadFile(dir.File("out.qv")), "keep me");
    }
    const Result r = RunCli(dir, "resave " + Q(dir.File("junk.qv")) + " " + Q(dir.File("new.qv")));
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("new.qv")));
}

TEST(Cli, UnwritableOutputIsNamed)
{
    TempDir dir;
    const std::string out = dir.File("no/folder/c.qv");
    const Result r = RunCli(dir, "new " + Q(out));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(out), std::string::npos) << r.err;
}

TEST(Cli, ReportModeFollowsTheOutputName)
{
    TempDir dir;
    const std::string text = ReadFile(DataPath("report/full.txt")), csv = ReadFile(DataPath("report/full.csv"));
    struct Case {
        std::string out, option;
        bool csv;
    } cases[] = {
        {"r.txt", "", false},   {"R.CSV", "", true},      {"r.csv.txt", "", false},
        {"report", "", false},  {"r.txt", "--csv", true}, {"r.Csv", "--csv", true},
    };
    for (const Case& c : cases) {
        const std::string out = dir.File(c.out);
        const Result r = RunCli(dir, "report " + Q(DataPath("full.qv")) + " " + Q(out) + " " + c.option);
        EXPECT_EQ(r.status, 0) << c.out << r.err;
        EXPECT_TRUE(ReadFile(out) == (c.csv ? csv : text)) << c.out << " " << c.option;
        std::filesystem::remove(out);
    }
    Result r = RunCli(dir, "report " + Q(DataPath("full.qv")) + " -");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out == text);
    r = RunCli(dir, "report --csv " + Q(DataPath("full.qv")) + " -");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out == csv);
}

TEST(Cli, ReportFailuresAreNamedAndLeaveNoFile)
{
    TempDir dir;
    WriteFile(dir.File("junk.qv"), "not a configuration\r\n");
    for (const std::string& in : {dir.File("junk.qv"), dir.File("missing.qv")}) {
        const Result r = RunCli(dir, "report " + Q(in) + " " + Q(dir.File("r.txt")));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("Failed to open document."), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.File("r.txt")));
    }
    // A report file that cannot be created is reported, never passed over.
    const std::string out = dir.File("no/folder/r.txt");
    Result r = RunCli(dir, "report " + Q(DataPath("new.qv")) + " " + Q(out));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(out), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out));
    // An existing report that cannot be replaced stays as it was.
    std::filesystem::create_directory(dir.File("busy.txt"));
    r = RunCli(dir, "report " + Q(DataPath("new.qv")) + " " + Q(dir.File("busy.txt")));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(dir.File("busy.txt")), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("busy.txt")));
}

TEST(Cli, UsageAndHelp)
{
    TempDir dir;
    struct Case {
        std::string args;
        int status;
    } cases[] = {{"", 2}, {"frobnicate", 2}, {"new", 2}, {"new a b", 2}, {"resave x", 2},
                   {"report", 2}, {"report a.qv", 2}, {"report a b c", 2}, {"report --csv a.qv", 2}, {"--help", 0}};
    for (const Case& c : cases) {
        const Result r = RunCli(dir, c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE((c.status == 0 ? r.out : r.err).find("Usage:"), std::string::npos) << c.args;
    }
}

} // namespace
