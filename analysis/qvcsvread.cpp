/*
 * Turns CSV text into rows of fields, each tagged with the line it starts on, by feeding libcsv
 * one byte at a time. ReadCsv drops a UTF-8 byte-order mark, picks the separator with
 * GuessSeparator, then drives the parser. OnField and OnRow are libcsv callbacks that collect
 * fields into a shared Reader and move each finished row into the table. The rowEnded flag tells
 * the loop when a row has closed, so the next byte that is not a line break opens a new row and
 * fixes its starting line.
 */
#include "qvcsvread.h"

#include <csv.h>

namespace qv {

namespace {

char GuessSeparator(std::string_view text)
{
    int commas = 0, semicolons = 0;
    // Separators inside quotes are not counted, and a line break inside quotes does not end the
    // first row.
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    // A tie goes to the comma: "a;b,c" counts one of each and gives ','.
    return semicolons > commas ? ';' : ',';
}

struct Reader {
    QVCsvTable* table;
    std::vector<std::string> fields;
    int rowLine = 0;
    // Set by OnRow during the current csv_parse call; ReadCsv clears it before each byte.
    bool rowEnded = false;
};

void OnField(void* data, std::size_t size, void* reader)
{
    auto* r = static_cast<Reader*>(reader);
    // A null data pointer gives an empty field.
    r->fields.emplace_back(data ? static_cast<const char*>(data) : "", data ? size : 0);
}

void OnRow(int, void* reader)
{
    auto* r = static_cast<Reader*>(reader);
    r->table->rows.push_back({r->rowLine, std::move(r->fields)});
    r->fields.clear();
    r->rowEnded = true;
}

// libcsv strips blanks around unquoted fields only with its default space
// test; a name's own blanks are kept inside quotes either way.
int IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }

} // namespace

QVCsvTable ReadCsv(std::string_view text)
{
    QVCsvTable table;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    table.separator = GuessSeparator(text);

    csv_parser parser{};
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL) != 0) {
        table.errorLine = 1;
        table.error = "out of memory";
        return table;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(table.separator));
    csv_set_space_func(&parser, IsBlank);
    Reader reader{&table, {}, 0, false};
    // One byte at a time, so that every row knows the line it starts on.
    int line = 1;
    bool inRow = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inRow && c != '\r' && c != '\n') {
            inRow = true;
            reader.rowLine = line;
        }
        reader.rowEnded = false;
        // csv_parse returns how many bytes it took; anything but 1 is a strict-mode error.
        if (csv_parse(&parser, &c, 1, OnField, OnRow, &reader) != 1) {
            table.errorLine = inRow ? reader.rowLine : line;
            table.error = "a double quote out of place";
            csv_free(&parser);
            return table;
        }
        if (reader.rowEnded)
            inRow = false;
        // CR LF counts as one line break: a CR followed by LF is skipped here, and the LF counts
        // it.
        if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++line;
    }
    // csv_fini flushes a last row that has no line end, and fails on an open quote.
    if (csv_fini(&parser, OnField, OnRow, &reader) != 0) {
        table.errorLine = reader.rowLine;
        table.error = "a quoted field that is never closed";
    }
    csv_free(&parser);
    return table;
}

} // namespace qv
