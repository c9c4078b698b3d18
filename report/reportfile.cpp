#include "reportfile.h"

#include <cctype>
#include <filesystem>

#include "qvreport.h"
#include "qvsafefile.h"

namespace qv {

bool IsCsvReportPath(const std::string& path)
{
    const std::string ext = std::filesystem::path(path).extension().string();
    if (ext.size() != 4)
        return false;
    std::string lower;
    for (char c : ext)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == ".csv";
}

bool WriteReportFile(const CRADuzuduDoc& doc, const std::string& path, bool csv, std::string* error)
{
    CQVReport report(&doc, csv);
    report.Build();
    return WriteFileSafely(path, [&report](std::ostream& out) { return report.WriteLines(out); }, error);
}

} // namespace qv
