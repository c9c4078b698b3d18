/*
 * Works out what each schedule and holiday schedule does in the week holding a date, and writes
 * that plan as text or CSV. ResolveWeek fills eight days (the Sunday before, then Monday to
 * Sunday) with clock, sun times and holidays, then builds one row per item in use. NotRunning
 * decides whether a time block runs on a day, ResolveTime turns a time type into minutes, and
 * ResolvePair stores both halves with notes. RelayLanes groups rows by relay. The text shows
 * Monday to Sunday; the CSV adds the Sunday before only for periods running past midnight.
 */
#include "qvplan.h"

#include <cstdio>

#include "qvcsv.h"
#include "qvdeviceref.h"
#include "qvlimits.h"
#include "qvreport.h"
#include "qvtextenc.h"
#include "qvtimerules.h"
#include "textformat.h"

namespace qv {

namespace {

// Clock times run from 0 to this, inclusive.
constexpr int kClockLast = kMinutesPerDay - 1;

// Indexed by WeekDay, which starts the week on Sunday.
const char* const kPlural[kWeekDays] = {"Sundays", "Mondays", "Tuesdays", "Wednesdays",
                                        "Thursdays", "Fridays", "Saturdays"};

// "Open #2" or "Close #2" for the open/close time types 4..11.
std::string OpenCloseName(int type)
{
    // Open and close types alternate from TT_OPEN1: TT_OPEN1 + 3 is odd, so "Close #", and 3 / 2 +
    // 1 gives "Close #2".
    return ((type - TT_OPEN1) % 2 == 0 ? "Open #" : "Close #") + std::to_string((type - TT_OPEN1) / 2 + 1);
}

// The entry of a clock time for a weekday: a Mon-Fri pattern keeps its one
// weekday time on Monday and (Mon-Fri + Sat) its Saturday time on Saturday.
int ClockEntry(int daysType, int weekDay)
{
    // Under a Mon-Fri pattern a Wednesday reads the Monday entry; under Mon-Fri + Sat a Saturday
    // reads its own entry.
    if ((daysType == DT_MONFRI || daysType == DT_MONFRISAT) && weekDay != kSaturday)
        return kMonday;
    return weekDay;
}

// Why a time block does not run on a day; empty when it runs.
std::string NotRunning(const QVTimeBlock& b, const QVPlanDay& day, int dateFmt)
{
    const int weekDay = WeekDay(day.date);
    if (b.DAYS_TYPE == DT_UNDEFINED)
        return "no days set";
    if (b.DAYS_TYPE > DT_FULLWEEK)
        return "days type " + std::to_string(b.DAYS_TYPE) + " is invalid";
    // Each weekday is one bit of the normalized days, and the bit for this day must be set.
    if (!((NormalizeDays(b.DAYS, b.DAYS_TYPE) >> weekDay) & 1))
        return std::string("not on ") + kPlural[weekDay];
    const uint8_t* r = b.DATE_RANGE;
    if (!IsAllYear(r)) {
        // Only the months are checked; a day out of range just shifts the comparison key.
        if (r[0] > 12 || r[2] > 12)
            return "its date range is invalid";
        // Dates compare as month * 100 + day: June 15 is 615. For a range 1101 to 0228, from > to,
        // so December 5 (1205) is inside and June 15 is not.
        const int key = day.date.month * 100 + day.date.day;
        const int from = r[0] * 100 + r[1], to = r[2] * 100 + r[3];
        // A range whose end comes before its start runs over the new year.
        const bool inside = from <= to ? key >= from && key <= to : key >= from || key <= to;
        if (!inside) {
            const std::string range = CQVReport::FormatDateRange(r, dateFmt);
            return "outside its date range" + (range.empty() ? std::string() : " " + range);
        }
    }
    // A holiday blocks only when the block's holiday bit is set, and only the first holiday of the
    // day is named.
    if ((b.DAYS & kDaysHolidayBlock) && !day.holidays.empty())
        return "blocked by holiday: " + day.holidays.front().name;
    return std::string();
}

struct Resolved {
    std::optional<int> minutes;
    std::string note; // why there is no time
};

// openCloseAllowed is false in the nested call and for holiday schedules, so an open/close time
// refers to at most one item and never to another open/close time.
Resolved ResolveTime(const QVRecord& rec, const QVPlanDay& day, int dateFmt, int type, int clockValue,
                     int offset, bool openCloseAllowed)
{
    Resolved r;
    switch (type) {
    case TT_UNDEFINED:
        r.note = "undefined";
        return r;
    // A clock time takes no offset; sun and open/close times add it.
    case TT_CLOCK:
        if (clockValue < 0 || clockValue > kClockLast)
            r.note = "clock time " + std::to_string(clockValue) + " is out of range";
        else
            r.minutes = clockValue;
        return r;
    case TT_SUNRISE:
    case TT_SUNSET: {
        const std::optional<int>& sun = type == TT_SUNRISE ? day.sun.sunrise : day.sun.sunset;
        if (sun)
            r.minutes = *sun + offset;
        else
            r.note = std::string(type == TT_SUNRISE ? "no sunrise" : "no sunset") +
                     (day.sunNote.empty() ? std::string() : " (" + day.sunNote + ")");
        return r;
    }
    default:
        break;
    }
    // Types past TT_CLOSE4, and open/close types where they are not allowed, end here.
    if (type > TT_CLOSE4 || !openCloseAllowed) {
        r.note = "time type " + std::to_string(type) + " is invalid";
        return r;
    }
    // TT_OPEN1 + 5 gives item 2 (OC03) and, being odd, its close time.
    const int oc = (type - TT_OPEN1) / 2;
    const bool open = (type - TT_OPEN1) % 2 == 0;
    const QVOpenCloseItem& item = rec.OPEN_CLOSE[oc];
    const std::string name = OpenCloseName(type);
    char label[16];
    std::snprintf(label, sizeof label, "OC%02d", oc + 1);
    if (item.VALID != 1) {
        r.note = name + ": " + label + " is not in use";
        return r;
    }
    const std::string why = NotRunning(item.TIME, day, dateFmt);
    if (!why.empty()) {
        r.note = name + ": " + label + " " + why;
        return r;
    }
    const QVTimeBlock& b = item.TIME;
    const int weekDay = WeekDay(day.date);
    const int ocType = open ? b.ON_TYPE : b.OFF_TYPE;
    const int16_t* values = open ? b.ON : b.OFF;
    // An open or close time is a clock, sunrise or sunset time of its own.
    const Resolved base =
        ResolveTime(rec, day, dateFmt, ocType, values[ClockEntry(b.DAYS_TYPE, weekDay)], values[0], false);
    if (!base.minutes) {
        r.note = name + ": " + label + " " + (open ? "open " : "close ") + base.note;
        return r;
    }
    r.minutes = *base.minutes + offset;
    return r;
}

// Resolves both halves of an item that runs on the day and pairs them.
void ResolvePair(QVPlanEntry& e, const Resolved& on, const Resolved& off)
{
    e.on = on.minutes;
    e.off = off.minutes;
    if (!on.minutes)
        e.notes.push_back("ON " + on.note);
    if (!off.minutes)
        e.notes.push_back("OFF " + off.note);
    auto outside = [&](const char* which, const std::optional<int>& t) {
        if (t && *t < 0)
            e.notes.push_back(std::string(which) + " falls on the day before");
        else if (t && *t >= kMinutesPerDay)
            e.notes.push_back(std::string(which) + " falls on the next day");
    };
    outside("ON", e.on);
    // ON 22:00 and OFF 06:00: OFF is earlier, so it becomes 06:00 plus one day (30:00) and the
    // note says so; the OFF is then not checked for falling outside the day.
    if (e.on && e.off && *e.off < *e.on) {
        // The period runs past midnight: the OFF ends it on the next day.
        *e.off += kMinutesPerDay;
        e.notes.push_back("OFF on the next day");
    } else {
        outside("OFF", e.off);
        if (e.on && e.off && *e.off == *e.on)
            e.notes.push_back("ON and OFF at the same time");
    }
}

// What a device reference switches, in report terms, and its relays.
void DescribeDevice(const QVRecord& rec, int code, QVPlanRow& row)
{
    row.device = CQVReport::FormatDevice(code);
    const DeviceRef ref = DecodeDeviceRef(code);
    // A relay switches itself, a group the relays of its mask, and a preset no relay listed here.
    if (ref.kind == DeviceKind::Relay) {
        row.relays.push_back(ref.index);
    } else if (ref.kind == DeviceKind::Group) {
        const QVGroupItem& g = rec.GROUPS[ref.index];
        if (g.VALID != 1) {
            row.device += " (not in use)";
            return;
        }
        for (int n = 0; n < kRelayCount; ++n)
            if (MaskBit(g.RELAYS, n))
                row.relays.push_back(n);
        std::string set = CQVReport::FormatRelaySet(g.RELAYS);
        // FormatRelaySet pads with blanks; if it is all blanks, npos + 1 wraps to 0 and the whole
        // string is erased.
        set.erase(set.find_last_not_of(' ') + 1);
        row.device += " (" + set + ")";
    } else if (ref.kind == DeviceKind::Preset) {
        if (rec.PRESETS[ref.index].VALID != 1)
            row.device += " (not in use)";
    }
}

std::string SunNote(const QVPrefs& prefs, const QVPlanDay& day)
{
    // Checked in this order, so the first reason that applies is the one shown.
    if (!day.clock.valid)
        return "time zone " + std::to_string(prefs.TIME_ZONE) + " is out of range";
    if (!kAstroLatitude.Holds(prefs.ASTRO_LAT) || !kAstroLongitude.Holds(prefs.ASTRO_LONG))
        return "the site's latitude or longitude is out of range";
    if (day.sun.polar == QVSunDay::AlwaysUp)
        return "the sun stays up all day";
    if (day.sun.polar == QVSunDay::AlwaysDown)
        return "the sun stays down all day";
    if (!day.sun.sunrise && !day.sun.sunset)
        return "the sun neither rises nor sets on this day";
    if (!day.sun.sunrise)
        return "the sun does not rise on this day";
    if (!day.sun.sunset)
        return "the sun does not set on this day";
    return std::string();
}

std::string Label(const char* prefix, int index)
{
    return Numbered(prefix, index + 1, 2);
}

} // namespace

QVWeekPlan ResolveWeek(const QVRecord& rec, const QVDate& date)
{
    QVWeekPlan plan;
    // The week always starts on the Monday on or before `date`.
    plan.monday = MondayOnOrBefore(date);
    plan.time24 = rec.PREFS.TIME_24HR != 0;
    plan.dateFmt = rec.PREFS.DATE_FMT;
    // Sun times are worked out only for valid coordinates; otherwise day.sun keeps its empty times
    // and SunNote gives the reason.
    const bool coordinatesOk = kAstroLatitude.Holds(rec.PREFS.ASTRO_LAT) && kAstroLongitude.Holds(rec.PREFS.ASTRO_LONG);
    // Day -1 is the Sunday before, whose late periods reach into Monday.
    const auto dayAt = [&plan](int i) -> QVPlanDay& { return i < 0 ? plan.dayBefore : plan.days[i]; };
    const auto entryAt = [](QVPlanRow& row, int i) -> QVPlanEntry& { return i < 0 ? row.dayBefore : row.days[i]; };
    for (int i = -1; i < kPlanDays; ++i) {
        QVPlanDay& day = dayAt(i);
        day.date = AddDays(plan.monday, i);
        day.clock = LocalClock(rec.PREFS, day.date);
        if (coordinatesOk)
            day.sun = SiteSunTimes(rec.PREFS, day.date);
        day.sunNote = SunNote(rec.PREFS, day);
        day.holidays = HolidaysOn(rec, day.date);
    }

    for (int s = 0; s < kScheduleCount; ++s) {
        const QVScheduleItem& item = rec.SCHEDULE[s];
        if (item.VALID != 1)
            continue;
        QVPlanRow row;
        row.kind = QVPlanRow::Schedule;
        row.index = s;
        row.label = Label("S", s);
        row.name = item.NAME;
        DescribeDevice(rec, item.DEVICE, row);
        const QVTimeBlock& b = item.TIME;
        for (int i = -1; i < kPlanDays; ++i) {
            const QVPlanDay& day = dayAt(i);
            QVPlanEntry& e = entryAt(row, i);
            const std::string why = NotRunning(b, day, plan.dateFmt);
            if (!why.empty()) {
                e.notes.push_back(why);
                continue;
            }
            e.runs = true;
            // The clock entry depends on the weekday of each day, so one block may use different
            // times across the week.
            const int entry = ClockEntry(b.DAYS_TYPE, WeekDay(day.date));
            ResolvePair(e, ResolveTime(rec, day, plan.dateFmt, b.ON_TYPE, b.ON[entry], b.ON[0], true),
                        ResolveTime(rec, day, plan.dateFmt, b.OFF_TYPE, b.OFF[entry], b.OFF[0], true));
        }
        plan.rows.push_back(std::move(row));
    }

    // A holiday schedule runs on the holidays that name it.
    for (int h = 0; h < kHolSchCount; ++h) {
        const QVHolSchItem& item = rec.HOL_SCH[h];
        if (item.VALID != 1)
            continue;
        QVPlanRow row;
        row.kind = QVPlanRow::HolidaySchedule;
        row.index = h;
        row.label = Label("HS", h);
        row.name = item.NAME;
        DescribeDevice(rec, item.DEVICE, row);
        for (int i = -1; i < kPlanDays; ++i) {
            const QVPlanDay& day = dayAt(i);
            QVPlanEntry& e = entryAt(row, i);
            // The first holiday naming this schedule wins; holSch counts from 0, as h does.
            const QVHolidayHit* hit = nullptr;
            for (const QVHolidayHit& x : day.holidays)
                if (x.holSch == h && !hit)
                    hit = &x;
            if (!hit) {
                e.notes.push_back("no holiday for it");
                continue;
            }
            e.runs = true;
            e.notes.push_back("holiday: " + hit->name);
            // A holiday schedule has one ON and one OFF value, passed both as the clock value and
            // as the offset, and may not use open/close times.
            ResolvePair(e, ResolveTime(rec, day, plan.dateFmt, item.ON_TYPE, item.ON, item.ON, false),
                        ResolveTime(rec, day, plan.dateFmt, item.OFF_TYPE, item.OFF, item.OFF, false));
        }
        plan.rows.push_back(std::move(row));
    }
    return plan;
}

bool RunsPastMidnight(const QVPlanEntry& e)
{
    // True only for an OFF moved past midnight by ResolvePair and lying beyond the day: OFF 30:00
    // counts, while an OFF at exactly 24:00 does not.
    return e.runs && e.on && e.off && *e.off > *e.on && *e.off > kMinutesPerDay;
}

std::vector<QVRelayLane> RelayLanes(const QVWeekPlan& plan, const QVRecord& rec)
{
    std::vector<QVRelayLane> lanes;
    // One lane per relay that at least one row switches, in relay order; lane.rows holds indexes
    // into plan.rows.
    for (int relay = 0; relay < kRelayCount; ++relay) {
        QVRelayLane lane;
        for (int r = 0; r < static_cast<int>(plan.rows.size()); ++r)
            for (int n : plan.rows[r].relays)
                if (n == relay)
                    lane.rows.push_back(r);
        if (lane.rows.empty())
            continue;
        lane.relay = relay;
        lane.label = CQVReport::FormatDevice(relay + 1);
        lane.name = rec.RELAYS[relay].NAME;
        lanes.push_back(std::move(lane));
    }
    return lanes;
}

std::string FormatPlanTime(int minutes, bool time24)
{
    // Times outside the day wrap into it and keep a day count: -30 minutes becomes 23:30 with
    // "-1", and 25:00 becomes 01:00 with "+1".
    int dayShift = 0;
    while (minutes < 0) {
        minutes += kMinutesPerDay;
        --dayShift;
    }
    while (minutes >= kMinutesPerDay) {
        minutes -= kMinutesPerDay;
        ++dayShift;
    }
    std::string s = CQVReport::FormatTime(TT_CLOCK, minutes, 0, time24);
    if (dayShift != 0)
        s += dayShift > 0 ? " +" + std::to_string(dayShift) : " " + std::to_string(dayShift);
    return s;
}

namespace {

std::string TimeOrDash(const std::optional<int>& t, bool time24) { return t ? FormatPlanTime(*t, time24) : "--"; }

// Names on one line: control characters of a stored name become blanks.
std::string OneLine(std::string s)
{
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return s;
}

std::string Joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string s;
    for (const std::string& p : parts)
        s += (s.empty() ? "" : separator) + p;
    return s;
}

std::string HolidayNames(const QVPlanDay& day)
{
    std::vector<std::string> names;
    for (const QVHolidayHit& h : day.holidays)
        names.push_back(OneLine(h.name));
    return Joined(names, ", ");
}

std::string Coordinate(int tenths, char positive, char negative)
{
    std::string s;
    // The sign becomes the letter: a negative value is written by its size followed by the
    // negative letter, e.g. S or W; the value is widened to long before it is negated.
    AppendTenths(s, tenths < 0 ? -static_cast<long>(tenths) : tenths);
    return s + " " + (tenths < 0 ? negative : positive);
}

void Pad(std::string& line, std::size_t width)
{
    // At least one blank is always added, so an overlong field pushes the later columns right
    // instead of running into them.
    if (line.size() < width)
        line.append(width - line.size(), ' ');
    else
        line += ' ';
}

} // namespace

std::string FormatPlanText(const QVWeekPlan& plan, const QVRecord& rec)
{
    const QVPrefs& p = rec.PREFS;
    std::string out = "Week plan from Monday " + FormatIsoDate(plan.days[0].date) + " to Sunday " +
                      FormatIsoDate(plan.days[kPlanDays - 1].date) + "\n";
    out += "Site " + Coordinate(p.ASTRO_LAT, 'N', 'S') + ", " + Coordinate(p.ASTRO_LONG, 'E', 'W') + "; time zone " +
           CQVReport::FormatTimeZone(p.TIME_ZONE) + "; " +
           (p.USE_DST ? "daylight saving time from the second Sunday of March to the first Sunday of November"
                      : "no daylight saving time") +
           "\n";
    for (const QVPlanDay& day : plan.days) {
        out += "\n" + std::string(WeekDayName(WeekDay(day.date))) + " " + FormatIsoDate(day.date) + ": sunrise " +
               TimeOrDash(day.sun.sunrise, plan.time24) + ", sunset " + TimeOrDash(day.sun.sunset, plan.time24);
        if (day.clock.dst)
            out += " (daylight saving time)";
        if (!day.sunNote.empty())
            out += "; " + day.sunNote;
        out += "\n";
        if (!day.holidays.empty())
            out += "  Holiday: " + HolidayNames(day) + "\n";
        // The loop walks plan.days by reference, so the pointer difference is the day's index into
        // each row's days.
        const int di = static_cast<int>(&day - plan.days);
        for (const QVPlanRow& row : plan.rows) {
            const QVPlanEntry& e = row.days[di];
            std::string line = "  " + row.label;
            Pad(line, 8);
            line += "\"" + OneLine(row.name) + "\"";
            Pad(line, 31);
            line += "ON " + (e.runs ? TimeOrDash(e.on, plan.time24) : std::string("--"));
            Pad(line, 46);
            line += "OFF " + (e.runs ? TimeOrDash(e.off, plan.time24) : std::string("--"));
            Pad(line, 62);
            line += row.device;
            // The notes explain a missing or shifted time, or why the item does not run.
            if (!e.notes.empty()) {
                line += "; " + Joined(e.notes, "; ");
            }
            out += line + "\n";
        }
    }
    return out;
}

std::string FormatPlanCsv(const QVWeekPlan& plan)
{
    std::string out = CsvRow({"Date", "Day", "Sunrise", "Sunset", "Holidays", "Item", "Name", "Runs", "ON", "OFF",
                              "Switches", "Notes"});
    // Index -1 is the Sunday before; for it only rows whose period runs past midnight into Monday
    // are written.
    for (int di = -1; di < kPlanDays; ++di) {
        const QVPlanDay& day = di < 0 ? plan.dayBefore : plan.days[di];
        const std::string date = FormatIsoDate(day.date);
        const std::string sunrise = day.sun.sunrise ? FormatPlanTime(*day.sun.sunrise, plan.time24) : "";
        const std::string sunset = day.sun.sunset ? FormatPlanTime(*day.sun.sunset, plan.time24) : "";
        const std::string holidays = HolidayNames(day);
        for (const QVPlanRow& row : plan.rows) {
            const QVPlanEntry& e = di < 0 ? row.dayBefore : row.days[di];
            if (di < 0 && !RunsPastMidnight(e))
                continue;
            // Names are the record's Windows-1252 texts; CSV is UTF-8.
            out += RecordTextToUtf8(CsvRow({date, WeekDayName(WeekDay(day.date)), sunrise, sunset, holidays, row.label,
                                            OneLine(row.name), e.runs ? "yes" : "no",
                                            e.on ? FormatPlanTime(*e.on, plan.time24) : "",
                                            e.off ? FormatPlanTime(*e.off, plan.time24) : "", row.device,
                                            Joined(e.notes, "; ")}));
        }
    }
    return out;
}

} // namespace qv
