// raduzudu-cli: opens and saves configurations exactly as the editor does,
// for machines without a display and for scripts.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>

#include "qvcheck.h"
#include "qvcompare.h"
#include "qvplan.h"
#include "qvreport.h"
#include "raduzududoc.h"
#include "reportfile.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// Writes a help text; the command fails when it cannot be written (a full
// disk, a closed pipe), as it would for any other output.
int ShowHelp(const std::string& text)
{
    std::cout << text;
    if (!std::cout.flush()) {
        std::cerr << "raduzudu-cli: the usage could not be written.\n";
        return kFailed;
    }
    return 0;
}

int UsageError(const std::string& why, const std::string& usage)
{
    std::cerr << "raduzudu-cli: " << why << "\n" << usage;
    return kUsageError;
}

int Save(qv::CRADuzuduDoc& doc, const std::string& out)
{
    std::string error;
    if (!doc.OnSaveDocument(out, &error)) {
        std::cerr << "Failed to save document. " << error << "\n";
        return kFailed;
    }
    return 0;
}

bool Open(qv::CRADuzuduDoc& doc, const std::string& in)
{
    std::string error;
    if (doc.OnOpenDocument(in, &error))
        return true;
    std::cerr << error << " (" << in << ")\n";
    return false;
}

int Report(const std::string& in, const std::string& out, bool forceCsv)
{
    qv::CRADuzuduDoc doc;
    if (!Open(doc, in))
        return kFailed;
    if (out == "-") {
        qv::CQVReport report(&doc, forceCsv);
        report.Build();
        if (!report.WriteLines(std::cout) || !std::cout.flush()) {
            std::cerr << "Failed to write the report to standard output.\n";
            return kFailed;
        }
        return 0;
    }
    std::string error;
    if (!qv::WriteReportFile(doc, out, forceCsv || qv::IsCsvReportPath(out), &error)) {
        std::cerr << "Failed to write report. " << error << "\n";
        return kFailed;
    }
    return 0;
}

// Writes a command's result to standard output; a failed write fails it.
bool WriteOut(const std::string& text)
{
    std::cout << text;
    if (std::cout.flush())
        return true;
    std::cerr << "raduzudu-cli: the result could not be written to standard output.\n";
    return false;
}

constexpr int kCheckFoundErrors = 3;

int Check(const std::string& in, bool json)
{
    qv::CRADuzuduDoc doc;
    if (!Open(doc, in))
        return kFailed;
    const std::vector<qv::QVFinding> findings = qv::CheckConfiguration(doc);
    std::string text;
    if (json) {
        nlohmann::json list = nlohmann::json::array();
        for (const qv::QVFinding& f : findings)
            list.push_back({{"severity", qv::SeverityWord(f.severity)},
                            {"section", f.section},
                            {"item", f.item},
                            {"key", f.key},
                            {"where", f.where},
                            {"message", f.message}});
        // Names are bytes of the panel's 8-bit character set: replace what
        // is not UTF-8 rather than fail.
        text = list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    } else {
        text = qv::FormatFindingsText(findings);
    }
    if (!WriteOut(text))
        return kFailed;
    return qv::HasErrors(findings) ? kCheckFoundErrors : 0;
}

// As diff does: 0 the same, 1 different, 2 trouble.
constexpr int kDiffDifferent = 1;
constexpr int kDiffTrouble = 2;

int Diff(const std::string& first, const std::string& second, bool csv)
{
    qv::CRADuzuduDoc a, b;
    if (!Open(a, first) || !Open(b, second))
        return kDiffTrouble;
    const std::vector<qv::QVChange> changes = qv::CompareConfigurations(a, b);
    if (!WriteOut(csv ? qv::FormatChangesCsv(changes) : qv::FormatChangesText(changes)))
        return kDiffTrouble;
    return changes.empty() ? 0 : kDiffDifferent;
}

// The week plan of IN for the week of `date` (not given: today) on standard output.
int Plan(const std::string& in, const std::string* date, bool csv, const std::string& usage)
{
    qv::QVDate day;
    if (!date) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        day = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    } else if (const std::optional<qv::QVDate> parsed = qv::ParseIsoDate(*date)) {
        day = *parsed;
    } else {
        return UsageError("--date must be a date YYYY-MM-DD from " + std::to_string(qv::kFirstYear) + " to " +
                              std::to_string(qv::kLastYear) + ", not '" + *date + "'",
                          usage);
    }
    qv::CRADuzuduDoc doc;
    if (!Open(doc, in))
        return kFailed;
    const qv::QVWeekPlan plan = qv::ResolveWeek(doc.Record(), day);
    if (!WriteOut(csv ? qv::FormatPlanCsv(plan) : qv::FormatPlanText(plan, doc.Record())))
        return kFailed;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Opens and saves RADuzudu configurations (.qv files) as the editor does.", "raduzudu-cli");
    app.require_subcommand(1);
    app.set_help_all_flag("--help-all", "Print the help of every command and exit");
    std::string in, out;
    bool csv = false;

    CLI::App* cmdNew = app.add_subcommand("new", "Write a new configuration to OUT.qv.");
    cmdNew->add_option("OUT.qv", out, "the file to write")->required();

    CLI::App* cmdResave = app.add_subcommand("resave", "Open IN.qv as the editor does and save it as OUT.qv.");
    cmdResave->add_option("IN.qv", in, "the configuration to open")->required();
    cmdResave->add_option("OUT.qv", out, "the file to write")->required();

    CLI::App* cmdReport = app.add_subcommand(
        "report", "Write the report of IN.qv to OUT: CSV when OUT ends in .csv (any case) or with --csv, else text.");
    cmdReport->add_option("IN.qv", in, "the configuration to report on")->required();
    cmdReport->add_option("OUT", out, "the report file; - for standard output")->required();
    cmdReport->add_flag("--csv", csv, "write CSV whatever the name of OUT");

    bool json = false;
    CLI::App* cmdCheck = app.add_subcommand(
        "check", "Check IN.qv for references to what does not exist or is not in use, and for contradictions. "
                 "Exit status 0 without errors (warnings allowed), 3 with errors.");
    cmdCheck->add_option("IN.qv", in, "the configuration to check")->required();
    cmdCheck->add_flag("--json", json, "write the findings as a JSON array");

    std::string second;
    CLI::App* cmdDiff = app.add_subcommand(
        "diff", "Show what differs between A.qv and B.qv in report terms. Exit status 0 when they are the same, "
                "1 when they differ, 2 on trouble.");
    cmdDiff->add_option("A.qv", in, "the first configuration")->required();
    cmdDiff->add_option("B.qv", second, "the second configuration")->required();
    cmdDiff->add_flag("--csv", csv, "write CSV rows");

    std::string date;
    CLI::App* cmdPlan = app.add_subcommand(
        "plan", "Write when every schedule of IN.qv switches in the week (Monday to Sunday) of a date.");
    cmdPlan->add_option("IN.qv", in, "the configuration to plan")->required();
    cmdPlan->add_option("--date", date, "a day of the week to show, YYYY-MM-DD (default: today)");
    cmdPlan->add_flag("--csv", csv, "write CSV instead of text");

    if (argc < 2)
        return UsageError("no command given", app.help());
    // Today's message for a word that is no command, rather than the parser's.
    const std::string first = argv[1];
    if (first[0] != '-' && first != "new" && first != "resave" && first != "report" && first != "check" &&
        first != "diff" && first != "plan")
        return UsageError("unknown command '" + first + "'", app.help());
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return ShowHelp(app.help()); // the help of the command given, if any
    } catch (const CLI::CallForAllHelp&) {
        return ShowHelp(app.help("", CLI::AppFormatMode::All));
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what(), app.help()); // 2, also trouble for diff
    }

    qv::CRADuzuduDoc doc;
    if (cmdNew->parsed()) {
        doc.OnNewDocument();
        return Save(doc, out);
    }
    if (cmdResave->parsed()) {
        if (!Open(doc, in))
            return kFailed;
        return Save(doc, out);
    }
    if (cmdCheck->parsed())
        return Check(in, json);
    if (cmdDiff->parsed())
        return Diff(in, second, csv);
    if (cmdPlan->parsed())
        return Plan(in, cmdPlan->count("--date") ? &date : nullptr, csv, cmdPlan->help());
    return Report(in, out, csv);
}
