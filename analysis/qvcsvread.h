#pragma once
// Reading CSV as spreadsheet programs save it: with or without a UTF-8
// byte-order mark, comma or semicolon between fields, CR LF or LF line ends,
// quoted fields (which may hold the separator, doubled quotes and line
// breaks). The parsing itself is libcsv's.

#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct QVCsvRow {
    int line = 0; // line number (from 1) on which the row starts
    std::vector<std::string> fields;
};

struct QVCsvTable {
    std::vector<QVCsvRow> rows; // empty lines are left out
    char separator = ',';
    // A row that is not CSV (a quote out of place, a quote never closed):
    // its line and what is wrong. Reading stops there; rows before it are kept.
    int errorLine = 0;
    std::string error;
};

// Reads the whole text. The separator is the one of ',' and ';' that the
// first row uses more often outside quotes (a comma when neither occurs).
QVCsvTable ReadCsv(std::string_view text);

} // namespace qv
