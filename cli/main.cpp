// raduzudu-cli: opens and saves configurations exactly as the editor does,
// for machines without a display and for scripts.

#include <cstring>
#include <iostream>
#include <string>

#include "raduzududoc.h"

namespace {

const char kUsage[] =
    "Usage:\n"
    "  raduzudu-cli new OUT.qv           write a new configuration\n"
    "  raduzudu-cli resave IN.qv OUT.qv  open IN as the editor does and save it as OUT\n"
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
        std::string error;
        if (!doc.OnOpenDocument(argv[2], &error)) {
            std::cerr << error << " (" << argv[2] << ")\n";
            return 1;
        }
        return Save(doc, argv[3]);
    }
    return UsageError("unknown command '" + cmd + "'");
}
