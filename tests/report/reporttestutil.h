#pragma once
// Helpers of the report tests: building a report and picking out its sections.

#include <algorithm>
#include <string>
#include <vector>

#include "qvreport.h"
#include "raduzududoc.h"

namespace qvtest {

using Lines = std::vector<std::string>;

// The section titles in report order.
inline const Lines& SectionTitles()
{
    static const Lines titles = {"System preferences", "Power-on settings", "After-Hours Sweep", "Blink Alert",
                                 "Automatic Holidays", "Open/Close",        "Relays",            "Groups",
                                 "Schedules",          "Holiday Schedules", "Holidays",          "Inputs",
                                 "Outputs",            "Presets",           "Demand response",   "Dimmers",
                                 "Dimmer inputs",      "Users"};
    return titles;
}

inline std::string Heading(const std::string& title, bool csv) { return csv ? "\"" + title + "\"" : "=== " + title + " ==="; }

inline Lines BuildLines(const qv::CRADuzuduDoc& doc, bool csv = false)
{
    qv::CQVReport report(&doc, csv);
    report.Build();
    return report.GetLines();
}

// The body of one section: the lines after the heading and its empty line,
// up to the empty line that opens the next section.
inline Lines SectionLines(const qv::CRADuzuduDoc& doc, const std::string& title, bool csv = false)
{
    const Lines all = BuildLines(doc, csv);
    const auto head = std::find(all.begin(), all.end(), Heading(title, csv));
    if (head == all.end())
        return {};
    const auto pos = std::find(SectionTitles().begin(), SectionTitles().end(), title);
    auto end = all.end();
    if (pos + 1 != SectionTitles().end())
        end = std::find(head, all.end(), Heading(*(pos + 1), csv)) - 1;
    return Lines(head + 2, end);
}

// A new document with default values.
struct NewDoc {
    qv::CRADuzuduDoc doc;
    NewDoc() { doc.OnNewDocument(); }
    qv::QVRecord& rec() { return doc.Record(); }
};

} // namespace qvtest
