// raduzudu-cli driven as a user runs it: exit codes, messages and files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "clirun.h"
#include "testutil.h"

using qvtest::DataPath;
using qvtest::FromLine2;
using qvtest::ReadFile;
using qvtest::TempDir;
using qvtest::WriteFile;
using clitest::Q;
using clitest::Result;
using clitest::RunCli;

namespace {

// Both the written file and the fixture pass through FromLine2 before they are compared, so only
// what it keeps has to match. RunCli runs the tool in dir and returns its exit status and both
// output streams.
TEST(Cli, NewWritesTheNewDocument)
{
    TempDir dir;
    const Result r = RunCli(dir, "new " + Q(dir.File("a.qv")));
    // Streaming r.err after the check prints the tool's standard error only when the check fails.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FromLine2(ReadFile(dir.File("a.qv"))), FromLine2(ReadFile(DataPath("new.qv"))));
}

TEST(Cli, ResaveKeepsTheFullFixture)
{
    TempDir dir;
    // resave reads the full fixture and writes it under a new name, and everything FromLine2 keeps
    // must come back unchanged.
    const Result r = RunCli(dir, "resave " + Q(DataPath("full.qv")) + " " + Q(dir.File("b.qv")));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FromLine2(ReadFile(dir.File("b.qv"))), FromLine2(ReadFile(DataPath("full.qv"))));
}

TEST(Cli, UnreadableInputChangesNothing)
{
    TempDir dir;
    WriteFile(dir.File("junk.qv"), "not a configuration\r\n");
    WriteFile(dir.File("out.qv"), "keep me");
    // The input fails in two ways: a file that is not a configuration, and a file that does not
    // exist. Each must give status 1 and a message naming that input, and must leave the existing
    // output with its old content.
    for (const std::string& in : {dir.File("junk.qv"), dir.File("missing.qv")}) {
        const Result r = RunCli(dir, "resave " + Q(in) + " " + Q(dir.File("out.qv")));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("Failed to open document."), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(in), std::string::npos) << r.err;
        EXPECT_EQ(ReadFile(dir.File("out.qv")), "keep me");
    }
    // The same failure with an output that does not exist yet must not create it, so nothing of
    // the output may be made before the input has been read.
    const Result r = RunCli(dir, "resave " + Q(dir.File("junk.qv")) + " " + Q(dir.File("new.qv")));
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("new.qv")));
}

TEST(Cli, UnwritableOutputIsNamed)
{
    TempDir dir;
    // The folder in this path does not exist, so the file cannot be created, and the message must
    // carry the whole path as given.
    const std::string out = dir.File("no/folder/c.qv");
    const Result r = RunCli(dir, "new " + Q(out));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(out), std::string::npos) << r.err;
}

TEST(Cli, ReportModeFollowsTheOutputName)
{
    TempDir dir;
    const std::string text = ReadFile(DataPath("report/full-escaped.txt")), csv = ReadFile(DataPath("report/full.csv"));
    // Each case pairs an output name and an extra option with the format expected. Only the last
    // extension decides, and its letter case does not matter: R.CSV and r.Csv give CSV, and
    // r.csv.txt gives text. A name without an extension gives text, and --csv gives CSV for any
    // name, r.txt included.
    struct Case {
        std::string out, option;
        bool csv;
    } cases[] = {
        {"r.txt", "", false},   {"R.CSV", "", true},      {"r.csv.txt", "", false},
        {"report", "", false},  {"r.txt", "--csv", true}, {"r.Csv", "--csv", true},
    };
    for (const Case& c : cases) {
        const std::string out = dir.File(c.out);
        // The option follows the output name here; OptionsInAnyPosition checks the other places it
        // may stand.
        const Result r = RunCli(dir, "report " + Q(DataPath("full.qv")) + " " + Q(out) + " " + c.option);
        EXPECT_EQ(r.status, 0) << c.out << r.err;
        EXPECT_TRUE(ReadFile(out) == (c.csv ? csv : text)) << c.out << " " << c.option;
        // Two cases use r.txt, so each output is removed before the next case, or a stale file
        // could pass for a new one.
        std::filesystem::remove(out);
    }
    // An output of - sends the report to standard output, as text by default and as CSV when --csv
    // stands before the input.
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
    // A failed open must leave no report file behind, whether the input is junk or missing.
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
    // Nothing is left in place of the report, not even a partial file.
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
    // status is 2 for a usage error, with the usage on standard error, and 0 for help, with the
    // usage on standard output. usage is the text expected in that stream, and the --help-all
    // cases look for option names instead.
    struct Case {
        std::string args;
        int status;
        const char* usage; // the usage shown
    } cases[] = {{"", 2, "Usage: raduzudu-cli [OPTIONS] SUBCOMMAND"},
                 {"frobnicate", 2, "Usage: raduzudu-cli [OPTIONS] SUBCOMMAND"},
                 {"new", 2, "Usage: raduzudu-cli new"},
                 {"new a b", 2, "Usage: raduzudu-cli new"},
                 {"new -x.qv", 2, "Usage: raduzudu-cli new"},
                 {"resave x", 2, "Usage: raduzudu-cli resave"},
                 {"report", 2, "Usage: raduzudu-cli report"},
                 {"report a.qv", 2, "Usage: raduzudu-cli report"},
                 {"report a b c", 2, "Usage: raduzudu-cli report"},
                 {"report --csv a.qv", 2, "Usage: raduzudu-cli report"},
                 {"--help", 0, "Usage: raduzudu-cli [OPTIONS] SUBCOMMAND"},
                 {"-h", 0, "Usage: raduzudu-cli [OPTIONS] SUBCOMMAND"},
                 {"new --help", 0, "Usage: raduzudu-cli new"},
                 {"new a.qv --help", 0, "Usage: raduzudu-cli new"},
                 {"resave --help", 0, "Usage: raduzudu-cli resave"},
                 {"report a.qv -h", 0, "Usage: raduzudu-cli report"},
                 // Every command with its options, as the manual page shows them.
                 {"--help-all", 0, "--json"},
                 {"--help-all", 0, "--date"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // An empty args string runs the tool with no arguments at all.
        const Result r = RunCli(dir, c.args);
        EXPECT_EQ(r.status, c.status);
        // The stream searched follows the expected status: standard output for help, standard
        // error for usage errors.
        EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.usage), std::string::npos) << r.out << r.err;
        // A request for help, or a usage error, never writes a file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 0);
    }
    // "--" ends the options: a file may be called --help.
    EXPECT_EQ(RunCli(dir, "new -- --help").status, 0);
    // This runs after the loop has left dir empty, so the file named --help is found by its plain
    // relative name.
    EXPECT_TRUE(std::filesystem::exists(dir.File("--help")));
}

// Options stand anywhere after their command.
TEST(Cli, OptionsInAnyPosition)
{
    TempDir dir;
    const std::string csv = ReadFile(DataPath("report/full.csv"));
    // --csv stands before the input, between input and output, and after the output. Each time the
    // output is r.txt, relative to dir, and it must still hold CSV.
    for (const std::string& args : {"report --csv " + Q(DataPath("full.qv")) + " r.txt",
                                    "report " + Q(DataPath("full.qv")) + " --csv r.txt",
                                    "report " + Q(DataPath("full.qv")) + " r.txt --csv"}) {
        SCOPED_TRACE(args);
        const Result r = RunCli(dir, args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(ReadFile(dir.File("r.txt")) == csv);
        // Removed so that the next position writes the file anew.
        std::filesystem::remove(dir.File("r.txt"));
    }
}

// Output that cannot be written fails the command, help text included.
TEST(Cli, UnwritableOutputFailsTheCommand)
{
    TempDir dir;
    // Top-level help, a command's help and a report sent to -: each writes to standard output,
    // which /dev/full makes fail for lack of space.
    for (const std::string& args : {std::string("--help"), std::string("report --help"),
                                    "report " + Q(DataPath("new.qv")) + " -"}) {
        SCOPED_TRACE(args);
        // The third argument is appended to the shell command; here it redirects standard output.
        const Result r = RunCli(dir, args, " >/dev/full");
        EXPECT_EQ(r.status, 1) << r.err;
        // The status alone is not enough: the failure must also be reported on standard error.
        EXPECT_NE(r.err, "");
    }
}

// /dev/stdout is written into, not replaced: the report reaches the pipe.
TEST(Cli, ReportToStandardOutputByItsName)
{
    TempDir dir;
    const std::string piped = dir.File("piped.txt");
    // Standard output is a pipe into cat, so a report that replaced /dev/stdout with a new file
    // would never reach piped.txt.
    const Result r =
        RunCli(dir, "report " + Q(DataPath("full.qv")) + " /dev/stdout", " | cat >" + Q(piped));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(ReadFile(piped) == ReadFile(DataPath("report/full-escaped.txt")));
    // /dev/stdout must be a symbolic link here, or the case would not have written through a link
    // at all.
    EXPECT_TRUE(std::filesystem::is_symlink("/dev/stdout"));
}

// A FIFO given as the configuration fails the open at once.
TEST(Cli, AFifoAsInputFailsTheOpen)
{
    TempDir dir;
    // Nothing ever writes to this FIFO. A plain open for reading would wait for a writer, so the
    // tool must fail rather than hang.
    ASSERT_EQ(::mkfifo(dir.File("in.qv").c_str(), 0600), 0);
    // in.qv and out.txt are names relative to dir.
    const Result r = RunCli(dir, "report in.qv out.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Failed to open document."), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt")));
}

} // namespace

namespace {

// One run of check or diff: a label for the trace, its arguments, the exit status, and the start
// of standard output. An empty outStart matches any output.
struct CommandCase {
    const char* name;
    std::string args;
    int status;
    const char* outStart; // what standard output starts with
};

TEST(Cli, CheckAndDiffExitStatuses)
{
    TempDir dir;
    // A second copy of site.qv under another name, so diff compares two paths with the same
    // content.
    WriteFile(dir.File("resaved.qv"), ReadFile(DataPath("site.qv")));
    // check gives 0 for no findings, 3 for errors, 1 for an unreadable file and 2 for a usage
    // error. diff gives 0 for equal documents, 1 for differences, and 2 for an unreadable file or
    // a usage error.
    const CommandCase cases[] = {
        {"check, sound", "check " + Q(DataPath("site.qv")), 0, ""},
        {"check, errors", "check " + Q(DataPath("full.qv")), 3, "ERROR Holiday H85"},
        {"check, unreadable", "check " + Q(dir.File("missing.qv")), 1, ""},
        {"check, usage", "check", 2, ""},
        {"diff, same", "diff " + Q(DataPath("site.qv")) + " " + Q(dir.File("resaved.qv")), 0, ""},
        {"diff, different", "diff " + Q(DataPath("new.qv")) + " " + Q(DataPath("site.qv")), 1,
         "System preferences\n  Master panel name: MASTER PANEL -> EAST WING\n"},
        {"diff, CSV", "diff --csv " + Q(DataPath("new.qv")) + " " + Q(DataPath("site.qv")), 1,
         "\"Change\",\"Section\",\"Item\",\"Label\",\"Old\",\"New\"\r\n\"changed\",\"System preferences\""},
        {"diff, unreadable", "diff " + Q(DataPath("new.qv")) + " " + Q(dir.File("missing.qv")), 2, ""},
        {"diff, usage", "diff " + Q(DataPath("new.qv")), 2, ""},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = RunCli(dir, c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        // Only the first outStart.size() bytes are compared; with an empty outStart both sides are
        // empty and the check always holds.
        EXPECT_EQ(r.out.substr(0, std::string(c.outStart).size()), c.outStart);
        // A status of 0 also means nothing at all on standard output.
        if (c.status == 0) {
            EXPECT_EQ(r.out, "");
        }
    }
}

TEST(Cli, CheckWritesJsonForScripts)
{
    TempDir dir;
    // --json prints the findings as one JSON array on standard output, with the same status 3 as
    // the text form.
    const Result r = RunCli(dir, "check --json " + Q(DataPath("full.qv")));
    EXPECT_EQ(r.status, 3) << r.err;
    const nlohmann::json list = nlohmann::json::parse(r.out);
    ASSERT_TRUE(list.is_array());
    ASSERT_FALSE(list.empty());
    const nlohmann::json& first = list[0];
    EXPECT_EQ(first["severity"], "ERROR");
    // section and key hold upper-case keys where the text output says Holiday, and item is a
    // number rather than a label.
    EXPECT_EQ(first["section"], "HOLIDAY");
    EXPECT_EQ(first["item"], 85);
    EXPECT_EQ(first["key"], "DATE_RANGE");
    EXPECT_EQ(first["message"], "Its dates overlap those of holiday H01.");

    // A document without findings still gives valid JSON, an empty array, with status 0.
    const Result clean = RunCli(dir, "check --json " + Q(DataPath("new.qv")));
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(nlohmann::json::parse(clean.out), nlohmann::json::array());
}

} // namespace

TEST(Cli, PlanOfTheFullFixtureForAFixedWeek)
{
    TempDir dir;
    // Any day of the week gives the same plan: the week starts on its Monday.
    for (const char* date : {"2027-11-22", "2027-11-24", "2027-11-28"}) {
        // All dates in the loop lie in one week, so each run must print exactly the stored plan.
        const Result r = RunCli(dir, "plan " + Q(DataPath("full.qv")) + " --date " + date);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(r.out == ReadFile(DataPath("plan/full-2027-11-24.txt"))) << date;
    }
    // Options may also stand before the input; this run fixes the date for the CSV form.
    const Result csv = RunCli(dir, "plan --csv --date 2027-11-24 " + Q(DataPath("full.qv")));
    EXPECT_EQ(csv.status, 0) << csv.err;
    // rfind from position 0 can only match at the start, so a result of 0 means the output begins
    // with this header.
    EXPECT_EQ(csv.out.rfind("\"Date\",\"Day\",\"Sunrise\",\"Sunset\"", 0), 0u);
    // A header, the rows of Sunday 21 November whose periods run on into the
    // week (S45, S56 and S57), and one row per schedule or holiday schedule
    // in use and day.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1 + 3 + 7 * (64 + 4));
    // Each carried-over row of the Sunday before must come before the Monday's first row. The S57
    // row is matched through its end time, including its +1 mark.
    for (const char* before : {"\n\"2027-11-21\",\"Sunday\",\"07:46\",\"17:25\",\"\",\"S45\",",
                               "\n\"2027-11-21\",\"Sunday\",\"07:46\",\"17:25\",\"\",\"S56\",",
                               "\n\"2027-11-21\",\"Sunday\",\"07:46\",\"17:25\",\"\",\"S57\",\"Sched name 57\",\"yes\","
                               "\"21:00\",\"03:20 +1\""})
        EXPECT_LT(csv.out.find(before), csv.out.find("\n\"2027-11-22\"")) << before;
}

TEST(Cli, PlanRefusesBadDatesAndUnreadableFiles)
{
    TempDir dir;
    // Each date is refused as a usage error: a day the month lacks, a word, a month without its
    // leading zero, an empty argument (the shell's ''), and a year far ahead. The message names
    // --date, and nothing reaches standard output.
    for (const char* date : {"2027-02-30", "tomorrow", "2027-1-5", "''", "3000-01-01"}) {
        const Result r = RunCli(dir, "plan " + Q(DataPath("full.qv")) + " --date " + date);
        EXPECT_EQ(r.status, 2) << date;
        EXPECT_NE(r.err.find("--date"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // A missing file is a read failure with status 1, not a usage error.
    const Result missing = RunCli(dir, "plan " + Q(dir.File("missing.qv")) + " --date 2027-11-24");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Failed to open document."), std::string::npos) << missing.err;
    // Today's week when no date is given.
    const Result today = RunCli(dir, "plan " + Q(DataPath("new.qv")));
    EXPECT_EQ(today.status, 0) << today.err;
    // Only the start is checked, because the date the week begins on changes from day to day.
    EXPECT_EQ(today.out.rfind("Week plan from Monday ", 0), 0u);
}
