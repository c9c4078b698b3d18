// raduzudu-cli: opens and saves configurations exactly as the editor does,
// for machines without a display and for scripts.

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "qvreport.h"
#include "raduzududoc.h"
#include "reportfile.h"

namespace {

const char kUsage[] =
    "Usage:\n"
    "  raduzudu-cli new OUT.qv           write a new configuration\n"
    "  raduzudu-cli resave IN.qv OUT.qv  open IN as the editor does and save it as OUT\n"
    "  raduzudu-cli report IN.qv OUT [--csv]\n"
    "                                    write the report of IN to OUT: CSV when OUT ends in\n"
    "                                    .csv (any case) or with --csv, else text; OUT - is\n"
    "                                    standard output\n"
    "  raduzudu-cli --help               show this text\n";

int UsageError(const std::string& why)
{
    std::cerr << "raduzudu-cli: " << why << "\n" << kUsage;
    return 2;
}

int Save(qv::CRADuzuduDoc& doc, const std::string& out)
{
    std::string error;
    if (!doc.OnSaveDocument(out, &error)) {
        std::cerr << "Failed to save document. " << error << "\n";
        return 1;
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

// report IN OUT [--csv]: the option may stand anywhere after the command.
int Report(int argc, char** argv)
{
    std::vector<std::string> files;
    bool forceCsv = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--csv") == 0)
            forceCsv = true;
        else
            files.push_back(argv[i]);
    }
    if (files.size() != 2)
        return UsageError("'report' takes two file names");
    qv::CRADuzuduDoc doc;
    if (!Open(doc, files[0]))
        return 1;
    const std::string& out = files[1];
    if (out == "-") {
        qv::CQVReport report(&doc, forceCsv);
        report.Build();
        if (!report.WriteLines(std::cout)) {
            std::cerr << "Failed to write the report to standard output.\n";
            return 1;
        }
        return 0;
    }
    std::string error;
    if (!qv::WriteReportFile(doc, out, forceCsv || qv::IsCsvReportPath(out), &error)) {
        std::cerr << "Failed to write report. " << error << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return UsageError("no command given");
    const std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h") {
        std::cout << kUsage;
        return 0;
    }
    qv::CRADuzuduDoc doc;
    if (cmd == "new") {
        if (argc != 3)
            return UsageError("'new' takes one file name");
        doc.OnNewDocument();
        return Save(doc, argv[2]);
    }
    if (cmd == "resave") {
        if (argc != 4)
            return UsageError("'resave' takes two file names");
        if (!Open(doc, argv[2]))
            return 1;
        return Save(doc, argv[3]);
    }
    if (cmd == "report")
        return Report(argc, argv);
    return UsageError("unknown command '" + cmd + "'");
}
