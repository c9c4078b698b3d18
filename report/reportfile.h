#pragma once
// Saving a report to a file, shared by the editor's Save Report As and the
// command-line tool.

#include <string>

namespace qv {

class CRADuzuduDoc;

// True when the file name's extension is "csv" in any case; every other
// extension, or none, gives a text report.
bool IsCsvReportPath(const std::string& path);

// Builds the report of `doc` and writes it to `path` through a temporary
// file, so that a failed write leaves no partial report and an existing file
// unchanged. A report is never written over the file `doc` was opened from
// (under any name). On failure `error` names the file and the reason.
bool WriteReportFile(const CRADuzuduDoc& doc, const std::string& path, bool csv, std::string* error = nullptr);

} // namespace qv
