// raduzudu-cli: opens and saves configurations exactly as the editor does,
// for machines without a display and for scripts.

#include <CLI/CLI.hpp>

#include <cstring>
#include <iostream>
#include <string>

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

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Opens and saves RADuzudu configurations (.qv files) as the editor does.", "raduzudu-cli");
    app.require_subcommand(1);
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

    if (argc < 2)
        return UsageError("no command given", app.help());
    // Today's message for a word that is no command, rather than the parser's.
    const std::string first = argv[1];
    if (first[0] != '-' && first != "new" && first != "resave" && first != "report")
        return UsageError("unknown command '" + first + "'", app.help());
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return ShowHelp(app.help()); // the help of the command given, if any
    } catch (const CLI::CallForAllHelp&) {
        return ShowHelp(app.help("", CLI::AppFormatMode::All));
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what(), app.help());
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
    return Report(in, out, csv);
}
