#pragma once
// The report of one whole configuration: eighteen sections of key lines,
// built from the record and the item arrays in text mode (padded columns)
// or CSV mode (quoted fields). The report only reads the document.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "qvrecord.h"
#include "textformat.h"
#include "textreport.h"

namespace qv {

class CQVDataArray;
class CRADuzuduDoc;

// One line of the report as data, for tools that compare reports rather
// than print them: a section title, an item heading, or a label with its
// value (two-column values joined by " / ").
struct QVReportEntry {
    enum Kind { Section, Item, Key };
    Kind kind;
    std::string text;  // section title, item kind (" Action 1" for a part of the item before it), or label
    std::string value; // item name, or the value of a key line
    std::string id;    // item identifier ("S05", "(not defined)")
};

class CQVReport : public CTextReport {
public:
    static constexpr int kLabelWidth = 20; // text mode: label column
    static constexpr int kValueWidth = 15; // text mode: first value column

    CQVReport(const CRADuzuduDoc* doc, bool csv);

    // Appends the eighteen sections in their fixed order; nothing without a document.
    void Build() override;
    // Also collects every line as data into `sink` while building (null: not).
    void SetEntrySink(std::vector<QVReportEntry>* sink) { m_entries = sink; }
    bool IsCsv() const { return m_csv; }

    // Output primitives: one line each, in the form of the current mode.
    void AddSection(std::string_view title);
    void AddItemHeading(std::string_view kind, std::string_view id, std::string_view name);
    void AddKeyValue(std::string_view label, std::string_view value);
    void AddKeyValues(std::string_view label, std::string_view value1, std::string_view value2);
    void AddKeyNumber(std::string_view label, int number);
    void AddKeyNumberUnit(std::string_view label, int number, std::string_view unit);

    // Value lines built on AddKeyValue.
    void AddEnumValue(std::string_view label, int index, std::string_view list);
    void AddPriority(std::string_view label, int code);
    void AddDeviceValue(std::string_view label, int code);
    void AddItemRefValue(std::string_view label, const CQVDataArray& array, int index);
    void AddDateRange(std::string_view label, const uint8_t* range);
    void AddTimeValue(std::string_view label, int type, int value);
    // The lines of one time block: days, holiday blocking, times per day, date range.
    void AddTimeBlock(std::string_view firstLabel, std::string_view secondLabel, const QVTimeBlock& block);

    // Value formatters; none of them fails, codes out of range become text.
    // Field `index` of a list whose first character is the separator; empty past the end.
    static std::string ExtractToken(std::string_view list, int index);
    // " +30 minutes", " -1 minute", or nothing for 0.
    static std::string FormatOffset(int minutes);
    // "1 minute", else "%d minutes".
    static std::string FormatMinutes(int minutes);
    // A time of the given type: clock time from `clockValue`, offsets from `offsetValue`.
    static std::string FormatTime(int type, int clockValue, int offsetValue, bool time24);
    // "Relay MR01", "Group G02", "Preset PR03", "UNDEFINED" or "INVALID (n)".
    static std::string FormatDevice(int code);
    // The label of item index-1 of the array, "(none)" for 0, or "(invalid index n)".
    static std::string FormatItemRef(const CQVDataArray& array, int index);
    // A date range in date format 0, 1 or 2, "(all year)", or empty for other formats.
    static std::string FormatDateRange(const uint8_t* range, int dateFmt);
    // Relays as "MR01-MR03 MR05 SR24 ", or "NONE".
    static std::string FormatRelaySet(const uint32_t* mask);
    // Dimming channels as "DM01-DM08 DM10 ", or empty.
    static std::string FormatDimmerSet(uint32_t mask);
    // A photocell level stored as a percentage of the range's span, in display units.
    static std::string FormatLightLevel(int range, int raw);
    // "-0600 CST/CDT", "0100".
    static std::string FormatTimeZone(int zone);
    // The five-character power-on word of one relay or output bit: "LAST ", "ON   " or "OFF  ".
    static std::string PowerOnWord(const uint32_t* fixed, const uint32_t* state, int bit);

private:
    // The report's sections, in report order.
    void ReportPrefs();
    void ReportPowerOn();
    void ReportSweep();
    void ReportBlinkAlert();
    void ReportAutoHolidays();
    void ReportOpenClose();
    void ReportRelays();
    void ReportGroups();
    void ReportSchedules();
    void ReportHolScheds();
    void ReportHolidays();
    void ReportInputs();
    void ReportOutputs();
    void ReportPresets();
    void ReportDemandResponse();
    void ReportDimmers();
    void ReportDimInputs();
    void ReportUsers();

    // One item section: the heading, then every item in use with its lines;
    // `separate` puts an empty line between listed items.
    void ReportItems(std::string_view title, std::string_view kind, const CQVDataArray& array,
                     const std::function<std::string(int)>& identifier, const std::function<void(int)>& lines,
                     bool separate = false);

    // Field `index` of a list, as a view into the list.
    static std::string_view TokenView(std::string_view list, int index);

    // Appends a field to the current line as written in the current mode:
    // quoted with quotes doubled in CSV mode, padded to `width` in text mode.
    void AppendField(std::string_view text, int width = 0);
    // Starts a key line: two blanks and the padded label, or the empty first
    // field and the quoted label, each followed by the column separator.
    void StartKeyLine(std::string_view label);
    // Adds the current line to the report.
    void EndLine();
    int DateFormat() const;
    bool Time24() const;

    void AddEntry(QVReportEntry::Kind kind, std::string_view text, std::string_view value);

    const CRADuzuduDoc* m_doc;
    bool m_csv;
    std::vector<QVReportEntry>* m_entries = nullptr;
    CLineBuffer m_line; // the line being built
};

} // namespace qv
