#include "qvreport.h"

#include <cstdio>
#include <cstdlib>

#include "qvdataarray.h"
#include "raduzududoc.h"

namespace qv {

namespace {

// printf into a short string; every formatted value of the report is short.
template <class... Args>
std::string Printf(const char* fmt, Args... args)
{
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, fmt, args...);
    return std::string(buf, n < 0 ? 0 : (n < static_cast<int>(sizeof buf) ? n : sizeof buf - 1));
}

std::string Padded(const std::string& text, int width)
{
    std::string s = text;
    if (static_cast<int>(s.size()) < width)
        s.append(width - s.size(), ' ');
    return s;
}

// Appends "P01 " for runs of one or two set bits and "P01-P03 " for longer
// runs, over `count` bits numbered from 1.
void AppendRuns(std::string& out, const char* prefix, const std::function<bool(int)>& bit, int count)
{
    for (int i = 0; i < count;) {
        if (!bit(i)) {
            ++i;
            continue;
        }
        int last = i;
        while (last + 1 < count && bit(last + 1))
            ++last;
        if (last - i + 1 >= 3) {
            out += Printf("%s%.2d-%s%.2d ", prefix, i + 1, prefix, last + 1);
            i = last + 1;
        } else {
            out += Printf("%s%.2d ", prefix, i + 1);
            ++i;
        }
    }
}

// The photocell ranges: bounds of the display scale and unit. Levels are
// stored as percentages of the span; range 1 is kept in tenths.
struct LightRange {
    int low, high;
    const char* unit;
};
const LightRange kLightRanges[] = {
    {0, 100, "%"},     {3, 300, " fc"},   {3, 300, " fc"},    {30, 3000, " fc"},
    {60, 6000, " fc"}, {50, 750, " fc"},  {200, 2500, " fc"}, {1000, 7500, " fc"},
};
constexpr int kLightRangeCount = sizeof kLightRanges / sizeof kLightRanges[0];

} // namespace

CQVReport::CQVReport(const CRADuzuduDoc* doc, bool csv) : CTextReport(doc), m_doc(doc), m_csv(csv) {}

void CQVReport::Build()
{
    if (!m_doc)
        return;
    ReportPrefs();
    ReportPowerOn();
    ReportSweep();
    ReportBlinkAlert();
    ReportAutoHolidays();
    ReportOpenClose();
    ReportRelays();
    ReportGroups();
    ReportSchedules();
    ReportHolScheds();
    ReportHolidays();
    ReportInputs();
    ReportOutputs();
    ReportPresets();
    ReportDemandResponse();
    ReportDimmers();
    ReportDimInputs();
    ReportUsers();
}

// ---------------------------------------------------------------------------
// Output primitives

std::string CQVReport::Field(const std::string& text, int width) const
{
    if (!m_csv)
        return Padded(text, width);
    // Every text field is quoted, so only the quote itself needs doubling.
    std::string s = "\"";
    for (char c : text) {
        if (c == '"')
            s += '"';
        s += c;
    }
    s += '"';
    return s;
}

void CQVReport::AddSection(const std::string& title)
{
    AddText(std::string());
    AddText(m_csv ? Field(title) : "=== " + title + " ===");
    AddText(std::string());
}

void CQVReport::AddItemHeading(const std::string& kind, const std::string& id, const std::string& name)
{
    const std::string head = kind + " " + id;
    if (m_csv)
        AddText(name.empty() ? Field(head) : Field(head) + "," + Field(name));
    else
        AddText(name.empty() ? head : head + " \"" + name + "\"");
}

void CQVReport::AddKeyValue(const std::string& label, const std::string& value)
{
    if (m_csv)
        AddText("\"\"," + Field(label) + "," + Field(value));
    else
        AddText("  " + Field(label, kLabelWidth) + " " + value);
}

void CQVReport::AddKeyValues(const std::string& label, const std::string& value1, const std::string& value2)
{
    if (m_csv)
        AddText("\"\"," + Field(label) + "," + Field(value1) + "," + Field(value2));
    else
        AddText("  " + Field(label, kLabelWidth) + " " + Field(value1, kValueWidth) + " " + value2);
}

void CQVReport::AddKeyNumber(const std::string& label, int number)
{
    AddKeyNumberUnit(label, number, std::string());
}

void CQVReport::AddKeyNumberUnit(const std::string& label, int number, const std::string& unit)
{
    // The number and its unit form one field, unquoted in CSV mode.
    const std::string value = std::to_string(number) + unit;
    if (m_csv)
        AddText("\"\"," + Field(label) + "," + value);
    else
        AddText("  " + Field(label, kLabelWidth) + " " + Field(value, kValueWidth));
}

// ---------------------------------------------------------------------------
// Value lines

void CQVReport::AddEnumValue(const std::string& label, int index, const std::string& list)
{
    const std::string value = ExtractToken(list, index);
    AddKeyValue(label, value.empty() ? "INVALID" : value);
}

void CQVReport::AddPriority(const std::string& label, int code) { AddEnumValue(label, code, "|Low|Normal|High|Master"); }

void CQVReport::AddDeviceValue(const std::string& label, int code) { AddKeyValue(label, FormatDevice(code)); }

void CQVReport::AddItemRefValue(const std::string& label, const CQVDataArray& array, int index)
{
    AddKeyValue(label, FormatItemRef(array, index));
}

void CQVReport::AddDateRange(const std::string& label, const uint8_t* range)
{
    AddKeyValue(label, FormatDateRange(range, DateFormat()));
}

void CQVReport::AddTimeValue(const std::string& label, int type, int value)
{
    AddKeyValue(label, FormatTime(type, value, value, Time24()));
}

void CQVReport::AddTimeBlock(const std::string& firstLabel, const std::string& secondLabel, const QVTimeBlock& block)
{
    const bool time24 = Time24();
    AddEnumValue("Days", block.DAYS_TYPE, "|UNDEFINED|Mon-Fri|Mon-Fri + Sat|Full Week");
    if (block.DAYS_TYPE == DT_FULLWEEK) {
        std::string days = "-------";
        for (int d = 0; d < 7; ++d)
            if ((block.DAYS >> d) & 1)
                days[d] = "SMTWTFS"[d];
        AddKeyValue("Days enabled", days);
    }
    AddKeyValue((block.DAYS & kDaysHolidayBlock) ? "Blocked by holidays" : "Not blocked by holidays", std::string());
    AddKeyValues("Times", firstLabel, secondLabel);

    // Clock times come from the day's entry; every other time type keeps its
    // one offset in entry 0.
    auto dayLine = [&](const std::string& name, int d) {
        AddKeyValues(name, FormatTime(block.ON_TYPE, block.ON[d], block.ON[0], time24),
                     FormatTime(block.OFF_TYPE, block.OFF[d], block.OFF[0], time24));
    };
    if (block.DAYS_TYPE == DT_MONFRI || block.DAYS_TYPE == DT_MONFRISAT) {
        dayLine("Mon-Fri", 1);
        if (block.DAYS_TYPE == DT_MONFRISAT)
            dayLine("Saturday", 6);
    } else if (block.DAYS_TYPE == DT_FULLWEEK) {
        for (int d = 0; d < 7; ++d)
            if ((block.DAYS >> d) & 1)
                dayLine(ExtractToken("|Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday", d), d);
    }
    AddDateRange("Date range", block.DATE_RANGE);
}

// ---------------------------------------------------------------------------
// Value formatters

std::string CQVReport::ExtractToken(const std::string& list, int index)
{
    if (list.empty() || index < 0)
        return std::string();
    const char sep = list[0];
    std::size_t start = 1;
    for (int i = 0; i < index; ++i) {
        const std::size_t next = list.find(sep, start);
        if (next == std::string::npos)
            return std::string();
        start = next + 1;
    }
    const std::size_t end = list.find(sep, start);
    return list.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string CQVReport::FormatOffset(int minutes)
{
    if (minutes == 0)
        return std::string();
    return Printf(minutes == 1 || minutes == -1 ? " %+d minute" : " %+d minutes", minutes);
}

std::string CQVReport::FormatMinutes(int minutes) { return Printf(minutes == 1 ? "%d minute" : "%d minutes", minutes); }

std::string CQVReport::FormatTime(int type, int clockValue, int offsetValue, bool time24)
{
    switch (type) {
    case TT_UNDEFINED:
        return "UNDEFINED";
    case TT_CLOCK:
        if (time24)
            return Printf("%.2d:%.2d", clockValue / 60, clockValue % 60);
        return Printf("%.2d:%.2d %s", (clockValue / 60 + 11) % 12 + 1, clockValue % 60, clockValue < 720 ? "AM" : "PM");
    case TT_SUNRISE:
        return "Sunrise" + FormatOffset(offsetValue);
    case TT_SUNSET:
        return "Sunset" + FormatOffset(offsetValue);
    default:
        break;
    }
    if (type >= TT_OPEN1 && type <= TT_CLOSE4) {
        // Open of item n is 4 + 2(n-1), its close the type after it.
        const bool open = (type - TT_OPEN1) % 2 == 0;
        return Printf(open ? "Open #%d" : "Close #%d", (type - TT_OPEN1) / 2 + 1) + FormatOffset(offsetValue);
    }
    return "INVALID";
}

std::string CQVReport::FormatDevice(int code) { return DeviceRefText(code); }

std::string CQVReport::FormatItemRef(const CQVDataArray& array, int index)
{
    if (index < 0 || index > array.GetCount())
        return Printf("(invalid index %d)", index);
    if (index == 0)
        return "(none)";
    return array.GetLabel(index - 1);
}

std::string CQVReport::FormatDateRange(const uint8_t* range, int dateFmt)
{
    if (IsAllYear(range))
        return "(all year)";
    const int sm = range[0], sd = range[1], em = range[2], ed = range[3];
    const bool single = sm == em && sd == ed;
    switch (dateFmt) {
    case 0:
        return single ? Printf("%.2d-%.2d", sm, sd) : Printf("%.2d-%.2d - %.2d-%.2d", sm, sd, em, ed);
    case 1:
        return single ? Printf("%.2d/%.2d", sm, sd) : Printf("%.2d/%.2d - %.2d/%.2d", sm, sd, em, ed);
    case 2:
        return single ? Printf("%.2d/%.2d", sd, sm) : Printf("%.2d/%.2d - %.2d/%.2d", sd, sm, ed, em);
    default:
        return std::string();
    }
}

std::string CQVReport::FormatRelaySet(const uint32_t* mask)
{
    std::string out;
    AppendRuns(out, "MR", [mask](int i) { return MaskBit(mask, i); }, 24);
    AppendRuns(out, "SR", [mask](int i) { return MaskBit(mask, 24 + i); }, 24);
    return out.empty() ? "NONE" : out;
}

std::string CQVReport::FormatDimmerSet(uint32_t mask)
{
    std::string out;
    AppendRuns(out, "DM", [mask](int i) { return ((mask >> i) & 1u) != 0; }, 32);
    return out;
}

std::string CQVReport::FormatLightLevel(int range, int raw)
{
    // A range outside the table has no scale to convert with.
    if (range < 0 || range >= kLightRangeCount)
        return "INVALID";
    const LightRange& r = kLightRanges[range];
    int value = raw;
    if (r.low != 0 && r.high != 100) {
        value = r.low + static_cast<int>((r.high - r.low) * raw / 100.0 + 0.5);
        value = value < r.low ? r.low : (value > r.high ? r.high : value);
    }
    if (range == 1)
        return Printf("%.1f%s", value / 10.0, r.unit);
    return Printf("%d%s", value, r.unit);
}

std::string CQVReport::FormatTimeZone(int zone)
{
    std::string text = Printf("%.4d", zone);
    switch (zone) {
    case 0: return text + " GMT";
    case -500: return text + " EST/EDT";
    case -600: return text + " CST/CDT";
    case -700: return text + " MST/MDT";
    case -800: return text + " PST/PDT";
    default: return text;
    }
}

std::string CQVReport::PowerOnWord(const uint32_t* fixed, const uint32_t* state, int bit)
{
    if (!MaskBit(fixed, bit))
        return "LAST ";
    return MaskBit(state, bit) ? "ON   " : "OFF  ";
}

// ---------------------------------------------------------------------------
// Preferences used while rendering

int CQVReport::DateFormat() const { return m_doc ? m_doc->Record().PREFS.DATE_FMT : 1; }

bool CQVReport::Time24() const { return m_doc && m_doc->Record().PREFS.TIME_24HR != 0; }

} // namespace qv
