#pragma once
// Every CSV file the program writes follows one rule: each text field is
// enclosed in double quotes with a double quote inside it doubled, numbers
// stand unquoted, fields are separated by commas and every row, the last
// one included, ends with CR LF.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

constexpr std::string_view kCsvRowEnd = "\r\n";

// Appends `text` as one quoted field to a string or line buffer.
template <class Out>
void AppendCsvField(Out& out, std::string_view text)
{
    out += '"';
    for (std::size_t start = 0;;) {
        const std::size_t quote = text.find('"', start);
        if (quote == std::string_view::npos) {
            out += text.substr(start);
            break;
        }
        out += text.substr(start, quote + 1 - start);
        out += '"';
        start = quote + 1;
    }
    out += '"';
}

// `text` as one quoted field.
std::string CsvField(std::string_view text);

// One row of quoted text fields with its CR LF.
std::string CsvRow(std::initializer_list<std::string_view> fields);
std::string CsvRow(const std::vector<std::string>& fields);

} // namespace qv
