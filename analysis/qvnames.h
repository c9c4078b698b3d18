#pragma once
// Item names to and from a spreadsheet: one CSV row per item that exists for
// the panel (label, name, in use), the two panel names first. Names are
// converted between the record's Windows-1252 and the CSV's UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class CRADuzuduDoc;

// The CSV of every item that exists for the panel: a header row, then
// "Label","Name","In use" rows (in use "yes" or "no"), UTF-8, CR LF.
std::string FormatNamesCsv(const CRADuzuduDoc& doc);

// One name the import changes.
struct QVNameChange {
    int line = 0;          // line of the CSV row
    std::string label;     // "MR01", or PANEL_NAME_M / PANEL_NAME_S
    std::string oldName;   // record text (Windows-1252)
    std::string newName;   // record text (Windows-1252)
    bool putInUse = false; // the item was not in use and will be
};

// A row that cannot be applied. An error refuses the whole import; a
// skipped row (a name for an item not in use, without `putInUse`) is only
// reported.
struct QVNameProblem {
    enum Kind { Error, Skipped };
    Kind kind = Error;
    int line = 0;
    std::string text; // "line 4: ..." in plain words, UTF-8
};

struct QVNameImport {
    std::vector<QVNameChange> changes;
    std::vector<QVNameProblem> problems;
    bool HasErrors() const;
};

// What importing `csv` (UTF-8, with or without a byte-order mark, a header
// row or none, comma or semicolon) into `doc` would change. With
// `putInUse`, a name for an item not in use puts that item in use; without
// it the row is skipped and reported. Nothing is changed in `doc`.
QVNameImport PlanNameImport(const CRADuzuduDoc& doc, std::string_view csv, bool putInUse);

// Reads a names file the user named, without ever waiting on it (a pipe, a
// device) and refusing one too large to be a list of names.
bool ReadNamesFile(const std::string& path, std::string* text);

// Applies the changes of a plan made for this document.
void ApplyNameImport(CRADuzuduDoc& doc, const std::vector<QVNameChange>& changes);

} // namespace qv
