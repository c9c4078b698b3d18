#pragma once
// The week plan: every schedule in use resolved into clock times for the
// seven days from a Monday, with what it switches in the report's terms and
// why it does not run or has no time where that is so.

#include <optional>
#include <string>
#include <vector>

#include "qvcalendar.h"
#include "qvholidays.h"
#include "qvrecord.h"
#include "qvsun.h"

namespace qv {

constexpr int kPlanDays = 7; // Monday first
constexpr int kMinutesPerDay = 1440;

// One item on one day. Times are minutes after the midnight that starts the
// day; an OFF earlier than its ON is moved to the next day (past 1440), and
// an offset may push a time before 0 or past 1440.
struct QVPlanEntry {
    bool runs = false;
    std::optional<int> on;
    std::optional<int> off;
    std::vector<std::string> notes;
};

// One schedule (or holiday schedule) in use over the week.
struct QVPlanRow {
    enum Kind { Schedule, HolidaySchedule };
    Kind kind = Schedule;
    int index = 0;          // item index from 0
    std::string label;      // "S01", "HS02"
    std::string name;       // item name as stored
    std::string device;     // "Relay MR01", "Group G02 (MR01-MR03)", "Preset PR01"
    std::vector<int> relays; // relays it switches, 0..47
    QVPlanEntry days[kPlanDays];
    // The Sunday before the week: only its period that runs on past
    // midnight into Monday matters to the week.
    QVPlanEntry dayBefore;
};

// One day of the week with its site facts.
struct QVPlanDay {
    QVDate date;
    QVLocalClock clock;
    QVSunDay sun;
    std::string sunNote; // why there is no sunrise or sunset, empty when both exist
    std::vector<QVHolidayHit> holidays;
};

struct QVWeekPlan {
    QVDate monday;
    bool time24 = false;
    int dateFmt = 0;
    QVPlanDay days[kPlanDays];
    QVPlanDay dayBefore; // the Sunday before `monday`
    std::vector<QVPlanRow> rows; // schedules in item order, then holiday schedules
};

// Whether an entry's ON period runs on past the midnight that ends its day.
bool RunsPastMidnight(const QVPlanEntry& e);

// Resolves the week that starts on the Monday on or before `date`.
QVWeekPlan ResolveWeek(const QVRecord& rec, const QVDate& date);

// A relay and the plan rows that switch it, directly or through a group.
struct QVRelayLane {
    int relay = 0;       // 0..47
    std::string label;   // "Relay MR01"
    std::string name;    // the relay's name, may be empty
    std::vector<int> rows; // indexes into QVWeekPlan::rows
};
// Every relay that some row switches, in relay order.
std::vector<QVRelayLane> RelayLanes(const QVWeekPlan& plan, const QVRecord& rec);

// A plan time as the configuration shows clock times: "07:30", "07:30 PM",
// with " +1" (" -1") when it falls on the next (previous) day.
std::string FormatPlanTime(int minutes, bool time24);

// The plan as text: a heading, then per day its sun times and holidays and
// one line per row; and as CSV, one row per row and day, led by the rows of
// the Sunday before whose periods run on into Monday.
std::string FormatPlanText(const QVWeekPlan& plan, const QVRecord& rec);
std::string FormatPlanCsv(const QVWeekPlan& plan);

} // namespace qv
