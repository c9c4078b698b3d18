// raduzudu-cli over many files, outputs that cannot be forged or garbled,
// and the tool as git's diff driver.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "clirun.h"
#include "testutil.h"

using clitest::Q;
using clitest::Result;
using clitest::RunCli;
using qvtest::DataPath;
using qvtest::ReadFile;
using qvtest::TempDir;
using qvtest::WriteFile;

namespace {

// A folder with a good, a broken (errors) and an unreadable configuration.
void MakeSites(const TempDir& dir)
{
    std::filesystem::create_directories(dir.File("sites"));
    std::filesystem::copy_file(DataPath("site.qv"), dir.File("sites/good.qv"));
    std::filesystem::copy_file(DataPath("full.qv"), dir.File("sites/broken.qv"));
    WriteFile(dir.File("sites/junk.qv"), "not a configuration\r\n");
}

TEST(CliBatch, CheckManyFilesInOrderWithASummary)
{
    TempDir dir;
    MakeSites(dir);
    // The files are listed in the order given, each under its own name. One unreadable file makes
    // the status 1 even though another file has errors.
    Result r = RunCli(dir, "check sites/good.qv sites/broken.qv sites/junk.qv");
    EXPECT_EQ(r.status, 1); // a file could not be read
    const auto good = r.out.find("sites/good.qv\n  no findings\n");
    const auto broken = r.out.find("sites/broken.qv\n  ERROR Holiday H85");
    const auto junk = r.out.find("sites/junk.qv\n  unreadable: Failed to open document.");
    ASSERT_NE(good, std::string::npos) << r.out;
    ASSERT_NE(broken, std::string::npos) << r.out;
    ASSERT_NE(junk, std::string::npos) << r.out;
    // The three blocks must appear in argument order.
    EXPECT_LT(good, broken);
    EXPECT_LT(broken, junk);
    // 3 files checked: the broken one counts as having errors, the junk one as unreadable, and the
    // good one in neither group.
    EXPECT_NE(r.out.find("\n3 files checked: 1 with errors, 0 with warnings, 1 unreadable\n"), std::string::npos)
        << r.out.substr(r.out.size() - 200);

    // The same output on one thread and on all cores.
    EXPECT_EQ(RunCli(dir, "check --jobs 1 sites/good.qv sites/broken.qv sites/junk.qv").out, r.out);

    // Without the unreadable file the errors decide, giving status 3.
    r = RunCli(dir, "check sites/good.qv sites/broken.qv");
    EXPECT_EQ(r.status, 3);
    // Warnings alone leave the status 0.
    WriteFile(dir.File("sites/warn.qv"), "; QV \r\n[GROUPS#1]\r\nNAME = \"Hall\"\r\n");
    // warn.qv holds only a named group, which gives a warning and no error. With the good file,
    // the summary counts 2 files, 1 with warnings, and the status stays 0.
    r = RunCli(dir, "check sites/good.qv sites/warn.qv");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("sites/warn.qv\n  WARNING Group G01 \"Hall\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2 files checked: 0 with errors, 1 with warnings, 0 unreadable\n"), std::string::npos);
}

TEST(CliBatch, CheckJsonOfManyFilesIsOneArray)
{
    TempDir dir;
    MakeSites(dir);
    // With --json, standard output holds one array with an object per file in argument order: the
    // file plus its findings, or the file plus an error when it is unreadable.
    const Result r = RunCli(dir, "check --json sites/good.qv sites/broken.qv sites/junk.qv");
    EXPECT_EQ(r.status, 1);
    const nlohmann::json all = nlohmann::json::parse(r.out);
    ASSERT_TRUE(all.is_array());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]["file"], "sites/good.qv");
    EXPECT_TRUE(all[0]["findings"].empty());
    EXPECT_EQ(all[1]["file"], "sites/broken.qv");
    EXPECT_EQ(all[1]["findings"][0]["severity"], "ERROR");
    EXPECT_EQ(all[2]["file"], "sites/junk.qv");
    EXPECT_NE(all[2]["error"].get<std::string>().find("Failed to open document."), std::string::npos);
    // The summary goes to standard error, so standard output stays one parseable JSON value.
    EXPECT_NE(r.err.find("3 files checked: 1 with errors"), std::string::npos);
}

TEST(CliBatch, ReportAndPlanWriteOneFilePerInput)
{
    TempDir dir;
    MakeSites(dir);
    // --out-dir writes one output per input into the folder, named after the input without its
    // folder and extension, and prints an "input -> output" line for each file written.
    Result r = RunCli(dir, "report --out-dir out sites/good.qv sites/broken.qv sites/junk.qv");
    EXPECT_EQ(r.status, 1);
    // Everything before the junk file's line must be exactly the two written lines, in order.
    EXPECT_EQ(r.out.substr(0, r.out.find("sites/junk.qv")),
              "sites/good.qv -> out/good.txt\nsites/broken.qv -> out/broken.txt\n");
    EXPECT_NE(r.out.find("sites/junk.qv: unreadable: Failed to open document."), std::string::npos);
    // 2 written, 1 unreadable and none that failed while writing; the unreadable file gives status
    // 1 and no junk.txt.
    EXPECT_NE(r.out.find("3 files reported: 2 written, 1 unreadable, 0 not written\n"), std::string::npos);
    EXPECT_EQ(ReadFile(dir.File("out/broken.txt")), ReadFile(DataPath("report/full-escaped.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("out/junk.txt")));

    // With --csv the extension is .csv; the folder out already exists from the run before.
    r = RunCli(dir, "report --csv --out-dir out sites/good.qv sites/broken.qv");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir.File("out/broken.csv")), ReadFile(DataPath("report/full.csv")));

    // Plans take the extension .plan.txt, and the fixed date makes broken.plan.txt match the
    // stored plan.
    r = RunCli(dir, "plan --date 2027-11-24 --out-dir plans sites/broken.qv sites/good.qv");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir.File("plans/broken.plan.txt")), ReadFile(DataPath("plan/full-2027-11-24.txt")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("plans/good.plan.txt")));

    // Two inputs that would write one file, several plans without a folder.
    std::filesystem::create_directories(dir.File("other"));
    std::filesystem::copy_file(DataPath("site.qv"), dir.File("other/good.qv"));
    // sites/good.qv and other/good.qv would both write out2/good.txt. The clash is a usage error
    // found before anything is made, so out2 does not exist afterwards.
    EXPECT_EQ(RunCli(dir, "report --out-dir out2 sites/good.qv other/good.qv").status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out2")));
    // Without --out-dir, several plan inputs are a usage error.
    EXPECT_EQ(RunCli(dir, "plan sites/good.qv sites/broken.qv").status, 2);
}

TEST(CliOutputs, ANameWithALineBreakGivesOneLinePerFinding)
{
    TempDir dir;
    // The name holds an escaped line break. Every output must show it escaped again as \n, so the
    // text after it can never start a line of its own. a.qv and b.qv differ only in DEVICE.
    WriteFile(dir.File("a.qv"), "; QV \r\n[SCHEDULE#1]\r\nNAME = \"x\\nERROR Forged\"\r\nDEVICE = 7\r\n");
    WriteFile(dir.File("b.qv"), "; QV \r\n[SCHEDULE#1]\r\nNAME = \"x\\nERROR Forged\"\r\nDEVICE = 8\r\n");
    Result r = RunCli(dir, "check a.qv");
    EXPECT_EQ(r.out.find("\nERROR Forged"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"x\\nERROR Forged\""), std::string::npos) << r.out;
    // Each line break in the check output must be followed by ERROR, by WARNING, or by the end of
    // the output, so no line can come from the name.
    for (std::size_t at = 0; (at = r.out.find('\n', at)) != std::string::npos; ++at)
        EXPECT_TRUE(r.out.compare(at + 1, 5, "ERROR") == 0 || r.out.compare(at + 1, 7, "WARNING") == 0 ||
                    at + 1 == r.out.size())
            << r.out;

    r = RunCli(dir, "diff a.qv b.qv");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.find("\nERROR Forged"), std::string::npos) << r.out;
    // The whole diff output: one heading with the escaped name, then the changed device.
    EXPECT_EQ(r.out, "Schedules: Schedule S01 \"x\\nERROR Forged\"\n  Device: Relay MR07 -> Relay MR08\n");

    r = RunCli(dir, "report a.qv -");
    // The text report ends its lines with CR LF and also keeps the name escaped.
    EXPECT_NE(r.out.find("Schedule S01 \"x\\nERROR Forged\"\r\n"), std::string::npos);
}

TEST(CliOutputs, JsonAndCsvGetWindows1252NamesInUtf8)
{
    TempDir dir;
    // The name holds single bytes above 0x7F. In JSON and in CSV they must come out as the UTF-8
    // sequences in the expectations, not as the raw bytes.
    WriteFile(dir.File("a.qv"), "; QV \r\n[SCHEDULE#1]\r\nNAME = \"Caf\xE9 \x80 \xC5\"\r\nDEVICE = 7\r\n");
    Result r = RunCli(dir, "check --json a.qv");
    const nlohmann::json findings = nlohmann::json::parse(r.out);
    ASSERT_FALSE(findings.empty());
    // A finding's where field holds the item together with its name.
    EXPECT_EQ(findings[0]["where"], "Schedule S01 \"Caf\xC3\xA9 \xE2\x82\xAC \xC3\x85\"");

    // - followed by --csv sends the CSV to standard output.
    r = RunCli(dir, "report a.qv - --csv");
    EXPECT_NE(r.out.find("\"Schedule S01\",\"Caf\xC3\xA9 \xE2\x82\xAC \xC3\x85\"\r\n"), std::string::npos);
    // A plan without an output name goes to standard output.
    r = RunCli(dir, "plan a.qv --date 2027-11-24 --csv");
    EXPECT_NE(r.out.find("\"Caf\xC3\xA9 \xE2\x82\xAC \xC3\x85\""), std::string::npos) << r.out;
}

TEST(CliOutputs, StandardOutputThatIsTheInputIsRefused)
{
    TempDir dir;
    // A copy, so the test may append to it through the shell.
    std::filesystem::copy_file(DataPath("site.qv"), dir.File("c.qv"));
    const std::string before = ReadFile(dir.File("c.qv"));
    // Every command that writes to standard output, plus check given the same file twice; each
    // runs with standard output appended to c.qv itself.
    for (const char* args : {"report c.qv -", "report c.qv - --csv", "check c.qv", "plan c.qv",
                              "names c.qv -", "check c.qv c.qv"}) {
        SCOPED_TRACE(args);
        const Result r = RunCli(dir, args, " >> c.qv");
        EXPECT_EQ(r.status, 1);
        // The tool must notice that standard output is its input, refuse with status 1 and name
        // the file, and c.qv must keep every byte.
        EXPECT_NE(r.err.find("standard output is \"c.qv\""), std::string::npos) << r.err;
        EXPECT_EQ(ReadFile(dir.File("c.qv")), before);
    }
    // diff refuses too, but with its trouble status 2, because 1 means the files differ.
    const Result r = RunCli(dir, "diff c.qv " + Q(DataPath("full.qv")), " >> c.qv");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(ReadFile(dir.File("c.qv")), before);
}

TEST(CliOutputs, PlanWithoutADateIsTheWeekOfToday)
{
    TempDir dir;
    // Around midnight the two runs may see different days: then try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Today's date as the tool should see it: local time, in the form --date takes.
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char today[16];
        std::strftime(today, sizeof today, "%Y-%m-%d", &local);
        // One run without a date and one with today's date; both must print the same plan.
        const Result plain = RunCli(dir, "plan " + Q(DataPath("site.qv")));
        const Result dated = RunCli(dir, "plan " + Q(DataPath("site.qv")) + " --date " + today);
        const std::time_t after = std::time(nullptr);
        std::tm later{};
        localtime_r(&after, &later);
        // Only a change of day between the two clock readings spoils the comparison; the attempt
        // is then repeated, up to three times.
        if (later.tm_mday != local.tm_mday)
            continue;
        EXPECT_EQ(plain.status, 0);
        EXPECT_FALSE(plain.out.empty());
        EXPECT_EQ(plain.out, dated.out);
        return;
    }
    FAIL() << "the day changed during every attempt";
}

// Two commits of a configuration, shown by a real `git diff` with the tool
// as the diff driver for *.qv, set up as docs/git.md says.
TEST(CliGit, GitDiffShowsChangesInReportTerms)
{
    TempDir dir;
    // Every git command works on the repository in dir, wherever the test itself runs.
    const std::string git = "git -C " + Q(dir.Path().string()) + " ";
    // Runs a shell command with its output discarded and returns std::system's status, which is 0
    // on success.
    auto run = [&](const std::string& cmd) { return std::system((cmd + " >/dev/null 2>&1").c_str()); };
    ASSERT_EQ(run(git + "init -q"), 0);
    // Commits need an author; the results of these two calls are not checked.
    run(git + "config user.email t@example.invalid");
    run(git + "config user.name Test");
    // git runs this command, the built tool's diff, for each changed file that the attribute below
    // routes to the raduzudu driver.
    ASSERT_EQ(run(git + "config diff.raduzudu.command " + Q(std::string(RADUZUDU_CLI) + " diff")), 0);
    // Every *.qv file uses the driver named raduzudu from the configuration above.
    WriteFile(dir.File(".gitattributes"), "*.qv diff=raduzudu\n");
    std::string site = ReadFile(DataPath("site.qv"));
    WriteFile(dir.File("site.qv"), site);
    ASSERT_EQ(run(git + "add -A && " + git + "commit -q -m first"), 0);
    const std::string from = "NAME = \"Office hours\"";
    ASSERT_NE(site.find(from), std::string::npos);
    // The second commit changes just one name, so the driver's output has a single change to show.
    site.replace(site.find(from), from.size(), "NAME = \"Opening hours\"");
    WriteFile(dir.File("site.qv"), site);
    ASSERT_EQ(run(git + "commit -q -am second"), 0);

    const std::string out = dir.File("diff.txt");
    // git diff uses the external driver by default, and its output goes to diff.txt.
    ASSERT_EQ(std::system((git + "diff HEAD~1 HEAD > " + Q(out)).c_str()), 0);
    const std::string diff = ReadFile(out);
    // The driver's heading names both sides by git's a/ and b/ paths.
    EXPECT_NE(diff.find("raduzudu-cli diff a/site.qv b/site.qv\n"), std::string::npos) << diff;
    EXPECT_NE(diff.find("  Name: Office hours -> Opening hours\n"), std::string::npos) << diff;
    // With no @@ hunk header, the file's own lines are never compared.
    EXPECT_EQ(diff.find("@@"), std::string::npos) << diff; // no line diff of the file itself

    // git log -p uses an external diff driver only with --ext-diff.
    ASSERT_EQ(std::system((git + "log -p --ext-diff --format=%s > " + Q(out)).c_str()), 0);
    EXPECT_NE(ReadFile(out).find("  Name: Office hours -> Opening hours\n"), std::string::npos);
}

} // namespace
