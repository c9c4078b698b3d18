#pragma once
// The report of one whole configuration: eighteen sections of key lines,
// built from the record and the item arrays in text mode (padded columns)
// or CSV mode (quoted fields). The report only reads the document.

#include <cstdint>
#include <functional>
#include <string>

#include "qvrecord.h"
#include "textreport.h"

namespace qv {

class CQVDataArray;
class CRADuzuduDoc;

class CQVReport : public CTextReport {
public:
    static constexpr int kLabelWidth = 20; // text mode: label column
    static constexpr int kValueWidth = 15; // text mode: first value column

    CQVReport(const CRADuzuduDoc* doc, bool csv);

    // Appends the eighteen sections in their fixed order; nothing without a document.
    void Build() override;
    bool IsCsv() const { return m_csv; }

    // Output primitives: one line each, in the form of the current mode.
    void AddSection(const std::string& title);
    void AddItemHeading(const std::string& kind, const std::string& id, const std::string& name);
    void AddKeyValue(const std::string& label, const std::string& value);
    void AddKeyValues(const std::string& label, const std::string& value1, const std::string& value2);
    void AddKeyNumber(const std::string& label, int number);
    void AddKeyNumberUnit(const std::string& label, int number, const std::string& unit);

    // Value lines built on AddKeyValue.
    void AddEnumValue(const std::string& label, int index, const std::string& list);
    void AddPriority(const std::string& label, int code);
    void AddDeviceValue(const std::string& label, int code);
    void AddItemRefValue(const std::string& label, const CQVDataArray& array, int index);
    void AddDateRange(const std::string& label, const uint8_t* range);
    void AddTimeValue(const std::string& label, int type, int value);
    // The lines of one time block: days, holiday blocking, times per day, date range.
    void AddTimeBlock(const std::string& firstLabel, const std::string& secondLabel, const QVTimeBlock& block);

    // Value formatters; none of them fails, codes out of range become text.
    // Field `index` of a list whose first character is the separator; empty past the end.
    static std::string ExtractToken(const std::string& list, int index);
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
    void ReportItems(const std::string& title, const std::string& kind, const CQVDataArray& array,
                     const std::function<std::string(int)>& identifier, const std::function<void(int)>& lines,
                     bool separate = false);

    // A field as written in the current mode: quoted with quotes doubled in
    // CSV mode, padded to `width` in text mode.
    std::string Field(const std::string& text, int width = 0) const;
    int DateFormat() const;
    bool Time24() const;

    const CRADuzuduDoc* m_doc;
    bool m_csv;
};

} // namespace qv
