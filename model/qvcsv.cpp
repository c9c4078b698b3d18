/*
 * Builds CSV output on AppendCsvField. CsvField quotes one text, and CsvRow joins its fields with
 * commas and ends the row with kCsvRowEnd.
 */
#include "qvcsv.h"

namespace qv {

std::string CsvField(std::string_view text)
{
    std::string out;
    // The two extra bytes hold the enclosing quotes. Each doubled quote inside can still grow the
    // string.
    out.reserve(text.size() + 2);
    AppendCsvField(out, text);
    return out;
}

namespace {

template <class Range>
std::string Row(const Range& fields)
{
    std::string out;
    bool first = true;
    for (std::string_view f : fields) {
        if (!first)
            out += ',';
        first = false;
        AppendCsvField(out, f);
    }
    // The row end is added even with no fields, so an empty list gives just CR LF.
    out += kCsvRowEnd;
    return out;
}

} // namespace

std::string CsvRow(std::initializer_list<std::string_view> fields) { return Row(fields); }
std::string CsvRow(const std::vector<std::string>& fields) { return Row(fields); }

} // namespace qv
