/*
 * Decides a report's format from its file name and writes a document's report to a file.
 * WriteReportFile first refuses a path that is the document's own source, then a CQVReport is
 * built and its lines are streamed by WriteFileSafely through WriteLines.
 */
#include "reportfile.h"

#include <cctype>
#include <filesystem>

#include "qvreport.h"
#include "qvsafefile.h"
#include "raduzududoc.h"

namespace qv {

bool IsCsvReportPath(const std::string& path)
{
    const std::string ext = std::filesystem::path(path).extension().string();
    // Only an extension of exactly four characters can match, so "", ".c" and ".csvx" give a text
    // report before any case folding.
    if (ext.size() != 4)
        return false;
    std::string lower;
    for (char c : ext)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == ".csv";
}

bool WriteReportFile(const CRADuzuduDoc& doc, const std::string& path, bool csv, std::string* error)
{
    // The report never goes over the configuration it is made from, whatever
    // name or link leads there.
    const std::string& source = doc.GetPathName();
    // A document with an empty path name has no source file, so no path can collide with it and
    // the check is skipped.
    if (!source.empty() && SameFile(source, path)) {
        if (error)
            *error = "Cannot write the report to \"" + path +
                     "\": it is the configuration file the report is made from.";
        return false;
    }
    CQVReport report(&doc, csv);
    // The lines must be built before the writer runs, because WriteLines only writes lines already
    // in the list.
    report.Build();
    return WriteFileSafely(path, [&report](std::ostream& out) { return report.WriteLines(out); }, error);
}

} // namespace qv
