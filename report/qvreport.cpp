/*
 * Builds the report text of one configuration by walking the document's record and item arrays,
 * one section method after another, writing each line as padded text columns or as CSV fields.
 * Each line is assembled in m_line by a primitive such as StartKeyLine, AppendField or AppendTime,
 * then handed to the base report by EndLine. When an entry sink is set, the same primitives also
 * push the line as a QVReportEntry. The static formatters turn raw record codes into text and
 * never fail: an out-of-range code becomes INVALID or a similar word.
 */
#include "qvreport.h"

#include <algorithm>
#include <vector>

#include "qvcsv.h"
#include "qvdataarray.h"
#include "qvphotocell.h"
#include "qvtextenc.h"
#include "raduzududoc.h"
#include "textformat.h"

namespace qv {

namespace {

// Appends "P01 " for runs of one or two set bits and "P01-P03 " for longer
// runs, over `count` bits numbered from 1.
template <class BitTest>
void AppendRuns(std::string& out, std::string_view prefix, BitTest bit, int count)
{
    // Trace over count 24 with prefix "MR" and bits 0, 1, 2 and 4 set: i=0 finds last=2, a run of
    // three, and writes "MR01-MR03 ", then jumps to i=3. Bit 3 is clear, so it is skipped. At i=4
    // the run is a single bit and writes "MR05 ".
    for (int i = 0; i < count;) {
        if (!bit(i)) {
            ++i;
            continue;
        }
        int last = i;
        while (last + 1 < count && bit(last + 1))
            ++last;
        out.append(prefix);
        AppendInt(out, i + 1, 2);
        // A run of two writes only its first bit here. Because i then advances by one, the next
        // pass writes the second bit as a run of its own, so bits 6 and 7 give "MR07 MR08 ".
        if (last - i + 1 >= 3) {
            out += '-';
            out.append(prefix);
            AppendInt(out, last + 1, 2);
            i = last + 1;
        } else {
            ++i;
        }
        out += ' ';
    }
}


// " +30 minutes", " -1 minute", or nothing for 0.
template <class Out>
void AppendOffset(Out& out, int minutes)
{
    if (minutes == 0)
        return;
    // Only positive offsets get an explicit plus. A negative offset keeps the sign the number
    // itself writes, after a single blank.
    out += std::string_view(minutes > 0 ? " +" : " ");
    AppendInt(out, minutes);
    out += std::string_view((minutes == 1 || minutes == -1) ? " minute" : " minutes");
}

// The text of a time: clock times from `clockValue`, offsets from `offsetValue`.
template <class Out>
void AppendTime(Out& out, int type, int clockValue, int offsetValue, bool time24)
{
    switch (type) {
    case TT_UNDEFINED:
        out += std::string_view("UNDEFINED");
        return;
    case TT_CLOCK:
        // clockValue counts minutes from midnight. In 12-hour mode, 0 gives hour (0+11)%12+1 = 12
        // with AM, 720 gives 12 with PM, and 780 gives (13+11)%12+1 = 1 with PM.
        AppendInt(out, time24 ? clockValue / 60 : (clockValue / 60 + 11) % 12 + 1, 2);
        out += ':';
        AppendInt(out, clockValue % 60, 2);
        if (!time24)
            out += std::string_view(clockValue < 720 ? " AM" : " PM");
        return;
    case TT_SUNRISE:
        out += std::string_view("Sunrise");
        AppendOffset(out, offsetValue);
        return;
    case TT_SUNSET:
        out += std::string_view("Sunset");
        AppendOffset(out, offsetValue);
        return;
    default:
        break;
    }
    // Even distances from TT_OPEN1 are opens and odd ones are closes. For example, TT_OPEN1+3 is
    // odd and 3/2+1 = 2, so it renders "Close #2" followed by the offset.
    if (type >= TT_OPEN1 && type <= TT_CLOSE4) {
        // Open of item n is 4 + 2(n-1), its close the type after it.
        out += std::string_view((type - TT_OPEN1) % 2 == 0 ? "Open #" : "Close #");
        AppendInt(out, (type - TT_OPEN1) / 2 + 1);
        AppendOffset(out, offsetValue);
        return;
    }
    // Any other type, including negative ones, falls through to here.
    out += std::string_view("INVALID");
}

// Blanks that pad `used` characters to `width`.
std::size_t PaddingTo(std::size_t used, int width)
{
    // Returns zero when the text already fills the width, so the unsigned subtraction never wraps.
    // For example, 5 used characters with width 15 give 10 blanks.
    return used < static_cast<std::size_t>(width) ? width - used : 0;
}

// The leading '|' is the separator that TokenView reads. Token d is the day of bit d in a block's
// DAYS, the same order as the "SMTWTFS" letters.
constexpr std::string_view kDayNames = "|Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday";

} // namespace

// doc may be null. Build returns early in that case, and DateFormat and Time24 fall back to format
// 1 and 12-hour time.
CQVReport::CQVReport(const CRADuzuduDoc* doc, bool csv) : CTextReport(doc), m_doc(doc), m_csv(csv) {}

void CQVReport::Build()
{
    // Every section method dereferences m_doc without a check; this guard is what makes that
    // valid.
    if (!m_doc)
        return;
    // About a dozen lines per item in use, and the system sections.
    const CQVDataArray* arrays[] = {&m_doc->OpenClose(), &m_doc->RelayFunc(), &m_doc->Groups(),  &m_doc->Schedules(),
                                    &m_doc->HolScheds(), &m_doc->HolDates(),  &m_doc->Inputs(),  &m_doc->Outputs(),
                                    &m_doc->Presets(),   &m_doc->Dimmers(),   &m_doc->Diminps(), &m_doc->Users()};
    // Counts the items in use across all twelve arrays so that the line store is sized once. For
    // example, 10 items reserve 128 + 12*10 = 248 lines.
    std::size_t items = 0;
    for (const CQVDataArray* array : arrays)
        for (int i = 0; i < array->GetCount(); ++i)
            items += array->IsValid(i) ? 1 : 0;
    ReserveLines(128 + 12 * items);

    // This call order is the order of the report's sections.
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

void CQVReport::AppendField(std::string_view text, int width)
{
    // The width only matters in text mode. CSV fields are quoted with their quotes doubled
    // instead.
    if (m_csv)
        AppendCsvField(m_line, text);
    else
        AppendPadded(m_line, text, width);
}

void CQVReport::StartKeyLine(std::string_view label)
{
    // In CSV mode, key lines start with an empty field so that labels fall in the second column,
    // under headings whose first field holds the kind and id. Text mode indents them by two blanks
    // instead.
    m_line.clear();
    m_line += m_csv ? "\"\"," : "  ";
    AppendField(label, kLabelWidth);
    m_line += m_csv ? ',' : ' ';
}

void CQVReport::EndLine()
{
    // The report's own words are plain ASCII and hold no control character,
    // so only the record's texts (names, site text) change here: in a text
    // line a line break or tab of a name is shown escaped, so that it can
    // neither break the line nor forge another; CSV is written in UTF-8.
    const std::string_view line = m_line.view();
    // ASCII CSV lines and text lines without control characters go to the report unchanged. Only
    // lines that need it go through RecordTextToUtf8 or EscapeControls.
    if (m_csv) {
        if (IsAscii(line))
            AddTextView(line);
        else
            AddText(RecordTextToUtf8(line));
    } else if (HasControls(line))
        AddText(EscapeControls(line));
    else
        AddTextView(line);
}

void CQVReport::AddEntry(QVReportEntry::Kind kind, std::string_view text, std::string_view value)
{
    // Without a sink, nothing is copied. The id field stays empty for section and key entries.
    if (m_entries)
        m_entries->push_back({kind, std::string(text), std::string(value), std::string()});
}

// The entry is recorded first, then the title is surrounded by empty lines, which are added
// directly and so create no entries.
void CQVReport::AddSection(std::string_view title)
{
    AddEntry(QVReportEntry::Section, title, {});
    AddText(std::string());
    m_line.clear();
    if (m_csv) {
        AppendField(title);
    } else {
        m_line += "=== ";
        m_line += title;
        m_line += " ===";
    }
    EndLine();
    AddText(std::string());
}

void CQVReport::AddItemHeading(std::string_view kind, std::string_view id, std::string_view name)
{
    // Heading entries keep the name in value and the identifier in id, unlike key entries, which
    // keep the value.
    if (m_entries)
        m_entries->push_back({QVReportEntry::Item, std::string(kind), std::string(name), std::string(id)});
    m_line.clear();
    if (m_csv) {
        // Kind and identifier share the first field.
        std::string first(kind);
        first += ' ';
        first += id;
        AppendCsvField(m_line, first);
        // An empty name drops the name field entirely, so part headings such as " Action 1"
        // produce only their first field.
        if (!name.empty()) {
            m_line += ',';
            AppendField(name);
        }
    } else {
        m_line += kind;
        m_line += ' ';
        m_line += id;
        if (!name.empty()) {
            m_line += " \"";
            m_line += name;
            m_line += '"';
        }
    }
    EndLine();
}

void CQVReport::AddKeyValue(std::string_view label, std::string_view value)
{
    // The value is the last column, so in text mode it is appended without padding.
    AddEntry(QVReportEntry::Key, label, value);
    StartKeyLine(label);
    if (m_csv)
        AppendField(value);
    else
        m_line += value;
    EndLine();
}

void CQVReport::AddKeyValues(std::string_view label, std::string_view value1, std::string_view value2)
{
    // The joined "value1 / value2" string is built only when a sink is collecting.
    if (m_entries)
        AddEntry(QVReportEntry::Key, label, std::string(value1) + " / " + std::string(value2));
    StartKeyLine(label);
    // value1 is padded to kValueWidth so that the second values of consecutive lines line up.
    AppendField(value1, kValueWidth);
    m_line += m_csv ? ',' : ' ';
    if (m_csv)
        AppendField(value2);
    else
        m_line += value2;
    EndLine();
}

void CQVReport::AddKeyNumber(std::string_view label, int number) { AddKeyNumberUnit(label, number, std::string_view()); }

void CQVReport::AddKeyNumberUnit(std::string_view label, int number, std::string_view unit)
{
    // The number and its unit form one field, unquoted in CSV mode.
    if (m_entries)
        AddEntry(QVReportEntry::Key, label, std::to_string(number) + std::string(unit));
    StartKeyLine(label);
    // start marks where the number begins, so the padding counts only number and unit. For
    // example, 50 with "%" is 3 characters, padded by 12 blanks to 15.
    const std::size_t start = m_line.size();
    AppendInt(m_line, number);
    m_line += unit;
    if (!m_csv)
        m_line.append(PaddingTo(m_line.size() - start, kValueWidth), ' ');
    EndLine();
}

// ---------------------------------------------------------------------------
// Value lines

void CQVReport::AddEnumValue(std::string_view label, int index, std::string_view list)
{
    // Index 0 is the first name after the leading separator. An index past the end, a negative
    // index, or an empty token all show INVALID.
    const std::string_view value = TokenView(list, index);
    AddKeyValue(label, value.empty() ? std::string_view("INVALID") : value);
}

// Code 0 is Low and code 3 is Master; anything else is INVALID.
void CQVReport::AddPriority(std::string_view label, int code) { AddEnumValue(label, code, "|Low|Normal|High|Master"); }

void CQVReport::AddDeviceValue(std::string_view label, int code) { AddKeyValue(label, FormatDevice(code)); }

void CQVReport::AddItemRefValue(std::string_view label, const CQVDataArray& array, int index)
{
    AddKeyValue(label, FormatItemRef(array, index));
}

void CQVReport::AddDateRange(std::string_view label, const uint8_t* range)
{
    AddKeyValue(label, FormatDateRange(range, DateFormat()));
}

void CQVReport::AddTimeValue(std::string_view label, int type, int value)
{
    AddKeyValue(label, FormatTime(type, value, value, Time24()));
}

void CQVReport::AddTimeBlock(std::string_view firstLabel, std::string_view secondLabel, const QVTimeBlock& block)
{
    const bool time24 = Time24();
    AddEnumValue("Days", block.DAYS_TYPE, "|UNDEFINED|Mon-Fri|Mon-Fri + Sat|Full Week");
    // Only full-week blocks list separate days. For example, a DAYS value with bits 1 to 5 set
    // shows "-MTWTF-", because bit 0 is Sunday.
    if (block.DAYS_TYPE == DT_FULLWEEK) {
        char days[] = "-------";
        for (int d = 0; d < 7; ++d)
            if ((block.DAYS >> d) & 1)
                days[d] = "SMTWTFS"[d];
        AddKeyValue("Days enabled", days);
    }
    // The holiday flag shares the DAYS field. The label alone carries the state, and the value is
    // empty.
    AddKeyValue((block.DAYS & kDaysHolidayBlock) ? "Blocked by holidays" : "Not blocked by holidays", std::string_view());
    // This line names the two time columns of the day lines that follow.
    AddKeyValues("Times", firstLabel, secondLabel);

    // Clock times come from the day's entry; every other time type keeps its
    // one offset in entry 0.
    // The line of AddKeyValues, with the times written in place: a time's
    // text holds no quote, so in CSV mode it only needs its quotes around it.
    auto dayLine = [&](std::string_view name, int d) {
        // The entry uses FormatTime, while the line itself appends the times straight into m_line.
        // The offset argument is always entry 0.
        if (m_entries)
            AddEntry(QVReportEntry::Key, name,
                     FormatTime(block.ON_TYPE, block.ON[d], block.ON[0], time24) + " / " +
                         FormatTime(block.OFF_TYPE, block.OFF[d], block.OFF[0], time24));
        StartKeyLine(name);
        const std::size_t start = m_line.size();
        if (m_csv)
            m_line += '"';
        AppendTime(m_line, block.ON_TYPE, block.ON[d], block.ON[0], time24);
        if (m_csv)
            m_line.append(std::string_view("\",\"", 3));
        else // padded to the value column, then the separating blank
            m_line.append(PaddingTo(m_line.size() - start, kValueWidth) + 1, ' ');
        AppendTime(m_line, block.OFF_TYPE, block.OFF[d], block.OFF[0], time24);
        if (m_csv)
            m_line += '"';
        EndLine();
    };
    // Mon-Fri blocks read Monday's entry 1 and Saturday's entry 6. UNDEFINED or unknown day types
    // produce no time lines, only the date range.
    if (block.DAYS_TYPE == DT_MONFRI || block.DAYS_TYPE == DT_MONFRISAT) {
        dayLine("Mon-Fri", 1);
        if (block.DAYS_TYPE == DT_MONFRISAT)
            dayLine("Saturday", 6);
    } else if (block.DAYS_TYPE == DT_FULLWEEK) {
        for (int d = 0; d < 7; ++d)
            if ((block.DAYS >> d) & 1)
                dayLine(TokenView(kDayNames, d), d);
    }
    AddDateRange("Date range", block.DATE_RANGE);
}

// ---------------------------------------------------------------------------
// Value formatters

std::string_view CQVReport::TokenView(std::string_view list, int index)
{
    // The separator is the list's own first character, so each list chooses it.
    if (list.empty() || index < 0)
        return std::string_view();
    // Lists are short: a plain scan beats a library search call here.
    const char sep = list[0];
    const char* end = list.data() + list.size();
    const char* start = list.data() + 1;
    // Each pass skips one separator. For example, in "|Low|Normal|High", index 2 skips two
    // separators and returns "High", while index 3 finds no third separator and returns empty.
    for (int i = 0; i < index; ++i) {
        const char* next = std::find(start, end, sep);
        if (next == end)
            return std::string_view();
        start = next + 1;
    }
    return std::string_view(start, static_cast<std::size_t>(std::find(start, end, sep) - start));
}

// This is an owning copy, for callers that need the token to outlive the list.
std::string CQVReport::ExtractToken(std::string_view list, int index) { return std::string(TokenView(list, index)); }

std::string CQVReport::FormatOffset(int minutes)
{
    std::string s;
    AppendOffset(s, minutes);
    return s;
}

std::string CQVReport::FormatMinutes(int minutes)
{
    std::string s;
    AppendInt(s, minutes);
    // Only exactly 1 takes the singular, so 0 gives "0 minutes" and -1 gives "-1 minutes", unlike
    // AppendOffset.
    s += minutes == 1 ? " minute" : " minutes";
    return s;
}

std::string CQVReport::FormatTime(int type, int clockValue, int offsetValue, bool time24)
{
    std::string s;
    AppendTime(s, type, clockValue, offsetValue, time24);
    return s;
}

std::string CQVReport::FormatDevice(int code)
{
    // Device codes are single bytes: their texts are made once.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (int c = 0; c < 256; ++c)
            t.push_back(DeviceRefText(c));
        return t;
    }();
    return code >= 0 && code < 256 ? texts[code] : DeviceRefText(code);
}

std::string CQVReport::FormatItemRef(const CQVDataArray& array, int index)
{
    // References are 1-based with 0 meaning none, so index == GetCount() is valid. With 16 items,
    // 16 shows the label of item 15, while 17 shows the invalid-index text.
    if (index < 0 || index > array.GetCount())
        return "(invalid index " + Numbered("", index) + ")";
    if (index == 0)
        return "(none)";
    return array.GetLabel(index - 1);
}

std::string CQVReport::FormatDateRange(const uint8_t* range, int dateFmt)
{
    // All-year is checked before the format, so it shows even for an unknown format.
    if (IsAllYear(range))
        return "(all year)";
    if (dateFmt < 0 || dateFmt > 2)
        return std::string();
    // Format 0 is month-day with dashes, 1 month/day, 2 day/month.
    const char sep = dateFmt == 0 ? '-' : '/';
    auto date = [&](std::string& s, int month, int day) {
        AppendInt(s, dateFmt == 2 ? day : month, 2);
        s += sep;
        AppendInt(s, dateFmt == 2 ? month : day, 2);
    };
    std::string s;
    date(s, range[0], range[1]);
    // range holds month, day, month, day. A range that starts and ends on the same day prints one
    // date. For example, format 2 with {12,24,12,26} gives "24/12 - 26/12".
    if (range[0] != range[2] || range[1] != range[3]) {
        s += " - ";
        date(s, range[2], range[3]);
    }
    return s;
}

std::string CQVReport::FormatRelaySet(const uint32_t* mask)
{
    std::string out;
    // Bits 0..23 are the master relays and bits 24..47 the secondary ones, each numbered from 01.
    AppendRuns(out, "MR", [mask](int i) { return MaskBit(mask, i); }, 24);
    AppendRuns(out, "SR", [mask](int i) { return MaskBit(mask, 24 + i); }, 24);
    return out.empty() ? "NONE" : out;
}

std::string CQVReport::FormatDimmerSet(uint32_t mask)
{
    std::string out;
    AppendRuns(out, "DM", [mask](int i) { return ((mask >> i) & 1u) != 0; }, 32);
    // Unlike the relay set, an empty dimmer set stays empty rather than "NONE".
    return out;
}

std::string CQVReport::FormatLightLevel(int range, int raw)
{
    // A range outside the table has no scale to convert with.
    const qv::QVPhotocellRange* r = qv::PhotocellRange(range);
    if (!r)
        return "INVALID";
    const int value = qv::PhotocellDisplayValue(range, raw);
    std::string text;
    if (r->decimal) // kept in tenths
        AppendTenths(text, value);
    else
        AppendInt(text, value);
    // The percent range puts its unit right after the number. Every other range puts a blank
    // before the unit.
    if (range != qv::kPhotocellPercentRange)
        text += ' ';
    text += r->unit;
    return text;
}

std::string CQVReport::FormatTimeZone(int zone)
{
    std::string text = Numbered("", zone, 4);
    // Only these five zones carry names; any other value shows just its four-digit number.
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
    // An unfixed bit is "LAST". A fixed bit shows its state bit. Every word is five characters
    // wide, so concatenated words form columns.
    if (!MaskBit(fixed, bit))
        return "LAST ";
    return MaskBit(state, bit) ? "ON   " : "OFF  ";
}

// ---------------------------------------------------------------------------
// Preferences used while rendering

int CQVReport::DateFormat() const { return m_doc ? m_doc->Record().PREFS.DATE_FMT : 1; }

bool CQVReport::Time24() const { return m_doc && m_doc->Record().PREFS.TIME_24HR != 0; }

} // namespace qv
