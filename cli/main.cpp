// raduzudu-cli: opens and saves configurations exactly as the editor does,
// for machines without a display and for scripts.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "qvbatch.h"
#include "qvcheck.h"
#include "qvcompare.h"
#include "qvnames.h"
#include "qvplan.h"
#include "qvreport.h"
#include "qvsafefile.h"
#include "qvtextenc.h"
#include "raduzududoc.h"
#include "reportfile.h"

namespace {

// Exit statuses shared by the commands: 1 when a file cannot be read or written, 2 for a command
// line that cannot be used, and 3 only from check when the findings include errors.
constexpr int kFailed = 1;
constexpr int kUsageError = 2;
constexpr int kCheckFoundErrors = 3;
// As diff does: 0 the same, 1 different, 2 trouble.
constexpr int kDiffDifferent = 1;
// Equal to kUsageError, so a bad diff command line also reads as trouble to a caller that follows
// the diff convention.
constexpr int kDiffTrouble = 2;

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

// Prints the reason on one line, then the full usage, to standard error, and gives the status the
// caller should return directly from main.
int UsageError(const std::string& why, const std::string& usage)
{
    std::cerr << "raduzudu-cli: " << why << "\n" << usage;
    return kUsageError;
}

// A file name as it may be shown on one line.
std::string Shown(const std::string& path) { return qv::EscapeControls(path); }

// Saves through the document as the editor would; the document's own error text follows a fixed
// prefix, and any failure maps to status 1.
int Save(qv::CRADuzuduDoc& doc, const std::string& out)
{
    std::string error;
    if (!doc.OnSaveDocument(out, &error)) {
        std::cerr << "Failed to save document. " << error << "\n";
        return kFailed;
    }
    return 0;
}

// Leaves the message in `error` instead of printing it, so work on several files can keep each
// file's error and print it in order later; the path is escaped for display and added in
// parentheses after the reason.
bool Open(qv::CRADuzuduDoc& doc, const std::string& in, std::string* error)
{
    std::string why;
    if (doc.OnOpenDocument(in, &why))
        return true;
    *error = why + " (" + Shown(in) + ")";
    return false;
}

// The single-file form, which prints the reason straight to standard error.
bool Open(qv::CRADuzuduDoc& doc, const std::string& in)
{
    std::string error;
    if (Open(doc, in, &error))
        return true;
    std::cerr << error << "\n";
    return false;
}

// True when standard output is the file `path` (`cmd >> c.qv`): writing
// there would change the file being read.
bool StdoutIs(const std::string& path)
{
    // Compares device and inode, so a different spelling of the same path or a hard link still
    // matches. If either stat fails (the input does not exist, or standard output is closed), the
    // answer is no match and the input's own open reports the problem.
    struct stat out {}, file {};
    if (::fstat(STDOUT_FILENO, &out) != 0 || ::stat(path.c_str(), &file) != 0)
        return false;
    return out.st_dev == file.st_dev && out.st_ino == file.st_ino;
}

// Refuses, with a message, when standard output is one of `inputs`.
bool StdoutIsAnInput(const std::vector<std::string>& inputs)
{
    // Stops at the first match, so only one offending input is named.
    for (const std::string& in : inputs)
        if (StdoutIs(in)) {
            std::cerr << "raduzudu-cli: standard output is \"" << Shown(in)
                      << "\", a file being read; nothing was written.\n";
            return true;
        }
    return false;
}

// Writes a command's result to standard output; a failed write fails it.
bool WriteOut(const std::string& text)
{
    // The flush is what surfaces a full disk or closed pipe, because the stream state only shows
    // the failure once the buffered text has been pushed out.
    std::cout << text;
    if (std::cout.flush())
        return true;
    std::cerr << "raduzudu-cli: the result could not be written to standard output.\n";
    return false;
}

// Output "-" means standard output, and only then can output collide with the input. A file output
// chooses CSV when forced or when the name looks like a CSV report, while standard output goes by
// `forceCsv` alone.
int Report(const std::string& in, const std::string& out, bool forceCsv)
{
    if (out == "-" && StdoutIsAnInput({in}))
        return kFailed;
    qv::CRADuzuduDoc doc;
    if (!Open(doc, in))
        return kFailed;
    // Builds the report here rather than through WriteReportFile, because standard output is
    // streamed directly and has no file to replace.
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

// One JSON object per finding, always an array, so no findings gives `[]` rather than null.
nlohmann::json FindingsJson(const std::vector<qv::QVFinding>& findings)
{
    nlohmann::json list = nlohmann::json::array();
    // Names are the record's Windows-1252 texts: JSON gets them in UTF-8.
    for (const qv::QVFinding& f : findings)
        list.push_back({{"severity", qv::SeverityWord(f.severity)},
                        {"section", f.section},
                        {"item", f.item},
                        {"key", f.key},
                        {"where", qv::RecordTextToUtf8(f.where)},
                        {"message", qv::RecordTextToUtf8(f.message)}});
    return list;
}

// Two-space indentation, and the trailing newline ends the output as a text file should.
std::string JsonText(const nlohmann::json& value)
{
    // Everything is UTF-8 by now; replace rather than fail all the same.
    return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The day of the plan: `date` when given, else today.
std::optional<qv::QVDate> PlanDay(const std::string* date)
{
    // A given date that does not parse comes back empty, and the caller turns that into a usage
    // error instead of falling back to today.
    if (date)
        return qv::ParseIsoDate(*date);
    // Today is the local calendar day. tm_year counts from 1900 and tm_mon from 0, which explains
    // the two adjustments.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return qv::QVDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The week is resolved from the record once; the text form also needs the record, presumably to
// name what it lists, while the CSV form uses the plan alone.
std::string PlanText(const qv::CRADuzuduDoc& doc, const qv::QVDate& day, bool csv)
{
    const qv::QVWeekPlan plan = qv::ResolveWeek(doc.Record(), day);
    return csv ? qv::FormatPlanCsv(plan) : qv::FormatPlanText(plan, doc.Record());
}

// ---------------------------------------------------------------------------
// One command over many files

// What one file gave.
struct FileResult {
    // Starts false, so a file whose work throws before the open finishes counts as unreadable,
    // with the exception's text as its error.
    bool readable = false;
    std::string error;                  // why it could not be read or written
    std::vector<qv::QVFinding> findings; // check
    std::string written;                // report, plan: the file written
};

// Runs `work` for every file on all cores (or `jobs` threads) and hands the
// results to `done` in the order the files were named.
void ForEachFile(const std::vector<std::string>& files, unsigned jobs,
                 const std::function<void(const std::string&, FileResult&)>& work,
                 const std::function<void(const std::string&, const FileResult&)>& done)
{
    // Each task writes only to its own slot, so the work running on several threads never shares a
    // result.
    std::vector<FileResult> results(files.size());
    qv::RunInOrder(
        files.size(), jobs,
        [&](std::size_t i) {
            // An exception from one file becomes that file's error and does not stop the rest.
            // When the open has already succeeded, `readable` stays true, so the file is reported
            // as failed rather than unreadable.
            try {
                work(files[i], results[i]);
            } catch (const std::exception& e) {
                results[i].error = e.what();
            }
        },
        [&](std::size_t i) {
            done(files[i], results[i]);
            // Clearing each slot once it has been handed on means memory holds only the results
            // not yet printed, not those of every file.
            results[i] = FileResult(); // what is printed need not be kept
        });
}

// Counts for one run over many files: check uses the errors, warnings and unreadable counts, while
// report and plan use unreadable and failed.
struct Tally {
    int files = 0, withErrors = 0, withWarnings = 0, unreadable = 0, failed = 0;
};

int CheckMany(const std::vector<std::string>& files, bool json, unsigned jobs)
{
    Tally tally;
    nlohmann::json all = nlohmann::json::array();
    bool written = true;
    ForEachFile(
        files, jobs,
        [](const std::string& in, FileResult& r) {
            qv::CRADuzuduDoc doc;
            // An unreadable file gets no findings; its error is kept to be shown under its name.
            r.readable = Open(doc, in, &r.error);
            if (r.readable)
                r.findings = qv::CheckConfiguration(doc);
        },
        [&](const std::string& in, const FileResult& r) {
            ++tally.files;
            bool warnings = false;
            for (const qv::QVFinding& f : r.findings)
                warnings = warnings || f.severity == qv::QVFinding::Warning;
            const bool errors = qv::HasErrors(r.findings);
            tally.unreadable += r.readable ? 0 : 1;
            tally.withErrors += errors ? 1 : 0;
            tally.withWarnings += warnings ? 1 : 0;
            // JSON entries are collected and written together at the end, so standard output holds
            // a single array; the return skips the per-file text.
            if (json) {
                nlohmann::json entry = {{"file", in}};
                if (r.readable)
                    entry["findings"] = FindingsJson(r.findings);
                else
                    entry["error"] = r.error;
                all.push_back(std::move(entry));
                return;
            }
            std::string text = Shown(in) + "\n";
            if (!r.readable)
                text += "  unreadable: " + r.error + "\n";
            else if (r.findings.empty())
                text += "  no findings\n";
            else {
                // The text findings are indented two spaces under the file name, one finding text
                // line at a time.
                std::istringstream lines(qv::FormatFindingsText(r.findings));
                for (std::string line; std::getline(lines, line);)
                    text += "  " + line + "\n";
            }
            // After the first failed write, the && skips later writes, so output stops once
            // standard output has failed.
            written = written && WriteOut(text);
        });
    const std::string summary = std::to_string(tally.files) + " files checked: " +
                                std::to_string(tally.withErrors) + " with errors, " +
                                std::to_string(tally.withWarnings) + " with warnings, " +
                                std::to_string(tally.unreadable) + " unreadable\n";
    if (json) {
        // Unlike the text branch, this write alone decides `written`, because nothing was written
        // to standard output before it.
        written = WriteOut(JsonText(all));
        std::cerr << summary; // standard output holds nothing but the JSON
    } else {
        written = written && WriteOut(summary);
    }
    // An unreadable file or a failed write outranks errors found: status 1 comes before 3, and
    // warnings alone give 0.
    if (!written || tally.unreadable > 0)
        return kFailed;
    return tally.withErrors > 0 ? kCheckFoundErrors : 0;
}

// The file in `dir` for input `in`: its name without extension, `suffix`.
std::string OutputPath(const std::string& dir, const std::string& in, const std::string& suffix)
{
    // Only the last extension is removed: with dir "out", input "cfg/site.v2.qv" and suffix
    // ".plan.txt", the result is "out/site.v2.plan.txt".
    return (std::filesystem::path(dir) / (std::filesystem::path(in).stem().string() + suffix)).string();
}

// Writes one output file per input into `dir`; `make` gives the text of
// one opened input. Refuses two inputs that would write the same file.
int WriteMany(const std::vector<std::string>& files, const std::string& dir, const std::string& suffix,
              unsigned jobs, const char* verb, const std::string& usage,
              const std::function<std::string(const qv::CRADuzuduDoc&)>& make)
{
    // Every output name is computed before any file is written. Inputs "a/site.qv" and "b/site.qv"
    // both map to DIR/site.txt, so the command stops with status 2 and writes nothing. The map
    // compares the paths exactly as they were built.
    std::map<std::string, std::string> outputs;
    for (const std::string& in : files) {
        const std::string out = OutputPath(dir, in, suffix);
        const auto [it, isNew] = outputs.emplace(out, in);
        if (!isNew)
            return UsageError("\"" + Shown(in) + "\" and \"" + Shown(it->second) + "\" would both be written to \"" +
                                  Shown(out) + "\"",
                              usage);
    }
    std::error_code ec;
    // A folder that already exists is not an error. The is_directory test decides success, and the
    // error code only adds detail to the message.
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir)) {
        std::cerr << "raduzudu-cli: cannot make the folder \"" << Shown(dir) << "\""
                  << (ec ? ": " + ec.message() : std::string()) << "\n";
        return kFailed;
    }
    Tally tally;
    bool written = true;
    ForEachFile(
        files, jobs,
        [&](const std::string& in, FileResult& r) {
            qv::CRADuzuduDoc doc;
            r.readable = Open(doc, in, &r.error);
            if (!r.readable)
                return;
            // Recomputed in the worker from the same inputs, so it matches the name checked for
            // collisions above.
            const std::string out = OutputPath(dir, in, suffix);
            // Never over a file being read, whatever name leads there.
            for (const std::string& other : files)
                if (qv::SameFile(other, out)) {
                    r.error = "\"" + Shown(out) + "\" is one of the configurations being read";
                    return;
                }
            // `make` can throw; the catch in ForEachFile then turns this into a file that is not
            // written, with the exception's text.
            const std::string text = make(doc);
            std::string error;
            // Success records the path that was written; an empty `written` later marks the file
            // as not written.
            if (qv::WriteFileSafely(out, [&text](std::ostream& o) { return static_cast<bool>(o << text); }, &error))
                r.written = out;
            else
                r.error = error;
        },
        [&](const std::string& in, const FileResult& r) {
            // Each file falls into exactly one of three outcomes, so the written count below is
            // files minus unreadable minus failed.
            ++tally.files;
            if (!r.readable) {
                ++tally.unreadable;
                written = written && WriteOut(Shown(in) + ": unreadable: " + r.error + "\n");
            } else if (r.written.empty()) {
                ++tally.failed;
                written = written && WriteOut(Shown(in) + ": not written: " + r.error + "\n");
            } else {
                written = written && WriteOut(Shown(in) + " -> " + Shown(r.written) + "\n");
            }
        });
    written = written && WriteOut(std::to_string(tally.files) + " files " + verb + ": " +
                                  std::to_string(tally.files - tally.unreadable - tally.failed) + " written, " +
                                  std::to_string(tally.unreadable) + " unreadable, " + std::to_string(tally.failed) +
                                  " not written\n");
    // Any unreadable file, unwritten file or failed write to standard output gives 1, even when
    // the other files were written.
    return (!written || tally.unreadable > 0 || tally.failed > 0) ? kFailed : 0;
}

// ---------------------------------------------------------------------------
// Single-file commands

int Check(const std::string& in, bool json)
{
    // Only standard output is written here, so this guard is the only check that the input is not
    // changed.
    if (StdoutIsAnInput({in}))
        return kFailed;
    qv::CRADuzuduDoc doc;
    if (!Open(doc, in))
        return kFailed;
    const std::vector<qv::QVFinding> findings = qv::CheckConfiguration(doc);
    // The JSON form is the bare array, without the per-file objects used for several files.
    if (!WriteOut(json ? JsonText(FindingsJson(findings)) : qv::FormatFindingsText(findings)))
        return kFailed;
    // Warnings alone still give 0.
    return qv::HasErrors(findings) ? kCheckFoundErrors : 0;
}

int Diff(const std::string& first, const std::string& second, bool csv)
{
    if (StdoutIsAnInput({first, second}))
        return kDiffTrouble;
    // The two files open in order; when the first fails, the second is not tried and only one
    // message is printed.
    qv::CRADuzuduDoc a, b;
    if (!Open(a, first) || !Open(b, second))
        return kDiffTrouble;
    const std::vector<qv::QVChange> changes = qv::CompareConfigurations(a, b);
    if (!WriteOut(csv ? qv::FormatChangesCsv(changes) : qv::FormatChangesText(changes)))
        return kDiffTrouble;
    // Any change at all, even one, gives 1, as diff does.
    return changes.empty() ? 0 : kDiffDifferent;
}

// Run by git as its external diff driver: PATH OLD-FILE OLD-HEX OLD-MODE
// NEW-FILE NEW-HEX NEW-MODE. A side that does not exist (an added or removed
// file) is /dev/null and counts as a new configuration. Git takes any status
// but 0 for a failure of the driver, so "different" is 0 here.
int GitDiff(const std::vector<std::string>& args, bool csv)
{
    // args[0] is the path git shows for the file, used only in the header line; args[1] and
    // args[4] are the old and new files.
    const std::string& path = args[0];
    qv::CRADuzuduDoc a, b;
    auto open = [](qv::CRADuzuduDoc& doc, const std::string& file) {
        // A new document stands in for the missing side, so an added file shows every setting as a
        // change from a new configuration.
        if (file == "/dev/null")
            return doc.OnNewDocument();
        return Open(doc, file);
    };
    if (!open(a, args[1]) || !open(b, args[4]))
        return kDiffTrouble;
    const std::vector<qv::QVChange> changes = qv::CompareConfigurations(a, b);
    // A header names both sides the way git's own diff headers do, so each file's changes can be
    // told apart in a multi-file diff.
    std::string text = "raduzudu-cli diff a/" + Shown(path) + " b/" + Shown(path) + "\n";
    if (changes.empty())
        text += "(no change in report terms)\n";
    else
        text += csv ? qv::FormatChangesCsv(changes) : qv::FormatChangesText(changes);
    // Finding changes is the normal case here and still returns 0; only trouble gives 2.
    return WriteOut(text) ? 0 : kDiffTrouble;
}

int Plan(const std::string& in, const qv::QVDate& day, bool csv)
{
    if (StdoutIsAnInput({in}))
        return kFailed;
    qv::CRADuzuduDoc doc;
    if (!Open(doc, in))
        return kFailed;
    return WriteOut(PlanText(doc, day, csv)) ? 0 : kFailed;
}

// OUT "-" means standard output, checked against the input just as report does.
int ExportNames(const std::string& in, const std::string& out)
{
    if (out == "-" && StdoutIsAnInput({in}))
        return kFailed;
    qv::CRADuzuduDoc doc;
    if (!Open(doc, in))
        return kFailed;
    const std::string csv = qv::FormatNamesCsv(doc);
    if (out == "-")
        return WriteOut(csv) ? 0 : kFailed;
    // Only a named output file can be the configuration itself, and writing there would replace it
    // with CSV.
    if (qv::SameFile(in, out)) {
        std::cerr << "raduzudu-cli: \"" << Shown(out) << "\" is the configuration the names are read from.\n";
        return kFailed;
    }
    std::string error;
    if (!qv::WriteFileSafely(out, [&csv](std::ostream& o) { return static_cast<bool>(o << csv); }, &error)) {
        std::cerr << "raduzudu-cli: the names could not be written. " << error << "\n";
        return kFailed;
    }
    return 0;
}

int ImportNames(const std::string& namesFile, const std::string& in, const std::string& out, bool use)
{
    std::string csv;
    // The names file is read before the configuration, so a missing names file is reported even
    // when IN.qv is also bad.
    if (!qv::ReadNamesFile(namesFile, &csv)) {
        std::cerr << "raduzudu-cli: cannot read the names file \"" << Shown(namesFile) << "\".\n";
        return kFailed;
    }
    qv::CRADuzuduDoc doc;
    if (!Open(doc, in))
        return kFailed;
    const qv::QVNameImport plan = qv::PlanNameImport(doc, csv, use);
    // Every problem is printed, warnings included, before the import is refused or carried out.
    for (const qv::QVNameProblem& p : plan.problems)
        std::cerr << Shown(namesFile) << ", " << qv::EscapeControls(p.text) << "\n";
    // Any error refuses the whole import, so the configuration is never saved with only some of
    // the names.
    if (plan.HasErrors()) {
        std::cerr << "raduzudu-cli: the names were not imported; nothing was written.\n";
        return kFailed;
    }
    // Changes are applied only after the plan has no errors, and the summary is printed only once
    // the save has succeeded.
    qv::ApplyNameImport(doc, plan.changes);
    if (const int status = Save(doc, out))
        return status;
    std::string text;
    for (const qv::QVNameChange& c : plan.changes)
        text += c.label + ": \"" + qv::RecordTextToUtf8(qv::EscapeControls(c.oldName)) + "\" -> \"" +
                qv::RecordTextToUtf8(qv::EscapeControls(c.newName)) + "\"" + (c.putInUse ? " (now in use)" : "") +
                "\n";
    text += std::to_string(plan.changes.size()) + " names changed\n";
    return WriteOut(text) ? 0 : kFailed;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Opens and saves RADuzudu configurations (.qv files) as the editor does.", "raduzudu-cli");
    // Exactly one command, so the shared variables below hold the values of the one command given.
    app.require_subcommand(1);
    app.set_help_all_flag("--help-all", "Print the help of every command and exit");
    // Shared among commands: `in` and `out` serve new, resave and names, and `files` serves
    // report, check and plan.
    std::string in, out, outDir;
    std::vector<std::string> files;
    bool csv = false;
    // 0 asks for one thread per core, as the help text says.
    unsigned jobs = 0;
    const char* const kJobsHelp = "threads to use for several files (default: one per core)";

    CLI::App* cmdNew = app.add_subcommand("new", "Write a new configuration to OUT.qv.");
    cmdNew->add_option("OUT.qv", out, "the file to write")->required();

    CLI::App* cmdResave = app.add_subcommand("resave", "Open IN.qv as the editor does and save it as OUT.qv.");
    cmdResave->add_option("IN.qv", in, "the configuration to open")->required();
    cmdResave->add_option("OUT.qv", out, "the file to write")->required();

    CLI::App* cmdReport = app.add_subcommand(
        "report", "Write the report of IN.qv to OUT: CSV when OUT ends in .csv (any case) or with --csv, else text. "
                  "With --out-dir, every FILE named is a configuration and its report goes into DIR as NAME.txt "
                  "(NAME.csv with --csv). Exit status 1 when any file could not be read or written.");
    cmdReport->add_option("FILES", files, "IN.qv OUT (OUT - for standard output), or with --out-dir IN.qv ...")
        ->required();
    cmdReport->add_flag("--csv", csv, "write CSV whatever the name of OUT");
    cmdReport->add_option("--out-dir", outDir, "write one report per configuration into DIR");
    cmdReport->add_option("--jobs", jobs, kJobsHelp);

    bool json = false;
    CLI::App* cmdCheck = app.add_subcommand(
        "check", "Check each IN.qv for references to what does not exist or is not in use, and for contradictions. "
                 "With several files, each file's findings under its name and a summary. Exit status 1 when any "
                 "file could not be read, else 3 when any has errors, else 0 (warnings allowed).");
    cmdCheck->add_option("IN.qv", files, "the configurations to check")->required();
    cmdCheck->add_flag("--json", json,
                       "write the findings as a JSON array; with several files an array of objects with "
                       "\"file\" and \"findings\" (or \"error\")");
    cmdCheck->add_option("--jobs", jobs, kJobsHelp);

    std::vector<std::string> diffArgs;
    CLI::App* cmdDiff = app.add_subcommand(
        "diff", "Show what differs between A.qv and B.qv in report terms. Exit status 0 when they are the same, "
                "1 when they differ, 2 on trouble. Given the seven arguments git gives an external diff driver, "
                "it serves as one (exit status 0 unless in trouble).");
    cmdDiff->add_option("A.qv B.qv", diffArgs, "the first and the second configuration")->required();
    cmdDiff->add_flag("--csv", csv, "write CSV rows");

    std::string date;
    CLI::App* cmdPlan = app.add_subcommand(
        "plan", "Write when every schedule of IN.qv switches in the week (Monday to Sunday) of a date. With "
                "several files, --out-dir DIR is needed: each plan goes into DIR as NAME.plan.txt "
                "(NAME.plan.csv with --csv).");
    cmdPlan->add_option("IN.qv", files, "the configurations to plan")->required();
    cmdPlan->add_option("--date", date, "a day of the week to show, YYYY-MM-DD (default: today)");
    cmdPlan->add_flag("--csv", csv, "write CSV instead of text");
    cmdPlan->add_option("--out-dir", outDir, "write one plan per configuration into DIR");
    cmdPlan->add_option("--jobs", jobs, kJobsHelp);

    std::string importFile;
    bool use = false;
    CLI::App* cmdNames = app.add_subcommand(
        "names", "Write the names of every item of IN.qv that exists for its panel to OUT.csv (label, name, in "
                 "use; UTF-8). With --import, set the names from NAMES.csv (a header row or none, comma or "
                 "semicolon) and save the configuration as OUT.qv; any problem refuses the import, exit status 1.");
    cmdNames->add_option("IN.qv", in, "the configuration")->required();
    cmdNames->add_option("OUT", out, "OUT.csv (- for standard output), or OUT.qv with --import")->required();
    cmdNames->add_option("--import", importFile, "the CSV file of names to import (NAMES.csv)");
    cmdNames->add_flag("--use", use, "with --import: a name for an item not in use puts it in use (else skipped)");

    // With no arguments the usage is printed to standard error and the status is 2, not the help's
    // 0.
    if (argc < 2)
        return UsageError("no command given", app.help());
    // Today's message for a word that is no command, rather than the parser's.
    const std::string first = argv[1];
    // An argument starting with '-' is left to the parser, so options such as --help still work
    // before any command.
    if (first[0] != '-' && first != "new" && first != "resave" && first != "report" && first != "check" &&
        first != "diff" && first != "plan" && first != "names")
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

    // new and resave share this document; the other commands make their own.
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
    if (cmdCheck->parsed()) {
        // One file keeps the plain single-file output, with no name header and no summary.
        if (files.size() == 1)
            return Check(files[0], json);
        if (StdoutIsAnInput(files))
            return kFailed;
        return CheckMany(files, json, jobs);
    }
    if (cmdDiff->parsed()) {
        // Exactly seven arguments are taken as a git external diff call; any count other than 2 or
        // 7 is a usage error.
        if (diffArgs.size() == 7)
            return GitDiff(diffArgs, csv);
        if (diffArgs.size() != 2)
            return UsageError("diff needs A.qv and B.qv", app.help());
        return Diff(diffArgs[0], diffArgs[1], csv);
    }
    if (cmdNames->parsed()) {
        // With neither option the command exports. --use without --import is refused rather than
        // ignored.
        if (!use && importFile.empty())
            return ExportNames(in, out);
        if (importFile.empty())
            return UsageError("--use belongs to --import", app.help());
        // NAMES.csv is the option's value: the positionals are IN.qv and OUT.qv.
        return ImportNames(importFile, in, out, use);
    }
    if (cmdPlan->parsed()) {
        // The pointer is passed only when --date appears, so a given value, even an empty one,
        // must parse as a date instead of falling back to today.
        const std::optional<qv::QVDate> day = PlanDay(cmdPlan->count("--date") ? &date : nullptr);
        if (!day)
            return UsageError("--date must be a date YYYY-MM-DD from " + std::to_string(qv::kFirstYear) + " to " +
                                  std::to_string(qv::kLastYear) + ", not '" + date + "'",
                              app.help());
        // One file without --out-dir writes to standard output; several files always need the
        // folder.
        if (outDir.empty() && files.size() == 1)
            return Plan(files[0], *day, csv);
        if (outDir.empty())
            return UsageError("several configurations need --out-dir DIR", app.help());
        // Plan files get their own suffix, so the plans and reports of the same configurations can
        // share one folder.
        return WriteMany(files, outDir, csv ? ".plan.csv" : ".plan.txt", jobs, "planned", app.help(),
                         [&](const qv::CRADuzuduDoc& d) { return PlanText(d, *day, csv); });
    }
    // report
    if (!outDir.empty())
        return WriteMany(files, outDir, csv ? ".csv" : ".txt", jobs, "reported", app.help(),
                         [csv](const qv::CRADuzuduDoc& d) {
                             // Each worker builds its own report into a string, so the threads
                             // never share an output stream.
                             qv::CQVReport report(&d, csv);
                             report.Build();
                             std::ostringstream text;
                             report.WriteLines(text);
                             return text.str();
                         });
    // Reached only for report, since every other command has returned above.
    if (files.size() != 2)
        return UsageError("report needs IN.qv and OUT, or --out-dir DIR and the configurations", app.help());
    return Report(files[0], files[1], csv);
}
