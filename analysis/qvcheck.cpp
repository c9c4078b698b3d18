/*
 * Walks every in-use item of a configuration document, section by section, and collects errors and
 * warnings. These cover references to relays, groups, presets and items that are absent or unused,
 * values beyond their field limits, impossible or overlapping dates, duplicate passwords and items
 * that control nothing. A Checker is built fresh for each CheckConfiguration call; Run calls one
 * check per section in file order, each check appends through Add, and sun-time use noted along
 * the way is judged last. The free functions after it read finding lists: testing for errors,
 * mapping a finding to an item label, listing new errors and formatting text lines.
 */
#include "qvcheck.h"

#include <algorithm>
#include <cstdio>

#include "qvcalendar.h"
#include "qvdataarray.h"
#include "qvdeviceref.h"
#include "qvdimrules.h"
#include "qvinputrules.h"
#include "qvlimits.h"
#include "qvreport.h"
#include "qvtextenc.h"
#include "qvtimerules.h"
#include "raduzududoc.h"

namespace qv {

namespace {

// Any other CONTROL value makes CheckOutputs read DEVICE as an input number instead.
constexpr int kOutputBySchedule = 1; // output CONTROL

// Holds references to the document and its record, so it must not outlive the document; findings
// accumulate in m_findings and are moved out by Run.
class Checker {
public:
    explicit Checker(const CRADuzuduDoc& doc) : m_doc(doc), m_rec(doc.Record()) {}

    std::vector<QVFinding> Run()
    {
        // CheckAstroSite must stay last: it reads m_usesSun, which the earlier checks set through
        // NoteAstro.
        CheckOpenClose();
        CheckGroups();
        CheckSchedules();
        CheckHolSchedules();
        CheckHolidays();
        CheckInputs();
        CheckOutputs();
        CheckUsers();
        CheckPresets();
        CheckDemandResponse();
        CheckDimmers();
        CheckDimInputs();
        CheckAstroSite();
        return std::move(m_findings);
    }

private:
    // The item a finding is about, as the report heads it: its label and
    // name are put together only when there is a finding, since most items
    // have none and a check over many files makes this text for every item.
    struct Where {
        // The item kind shown, or the whole text for a setting without an item.
        const char* kind;
        // Null for a setting; otherwise the array whose label and name are looked up, which must
        // outlive this Where.
        const CQVDataArray* array = nullptr;
        int index = 0;

        // Not explicit, so a plain string such as "Demand response" can be passed where a Where is
        // expected.
        Where(const char* text) : kind(text) {}
        Where(const char* itemKind, const CQVDataArray& items, int i) : kind(itemKind), array(&items), index(i) {}
        // Example: kind "Schedule", label S05 and name Lobby give `Schedule S05 "Lobby"`; an empty
        // name leaves off the quoted part.
        std::string Text() const
        {
            if (!array)
                return kind;
            const std::string name = array->GetName(index);
            std::string where = std::string(kind) + ' ' + array->GetLabel(index);
            if (!name.empty())
                where += " \"" + name + '"';
            return where;
        }
    };

    void Add(QVFinding::Severity severity, const char* section, int item, const char* key, const Where& where,
             const std::string& message)
    {
        // The text is built here, while the referenced array is alive, and the finding keeps only
        // the string.
        m_findings.push_back({severity, section, item, key, where.Text(), message});
    }

    // A device reference of relays, groups and presets: the relay must exist
    // on the configured panel, the group or preset must be in use.
    std::string DeviceProblem(int code, bool presetsAllowed = true) const
    {
        // Returns an empty string when the code is acceptable, otherwise the tail of a sentence
        // naming the device and what is wrong with it.
        const DeviceRef ref = DecodeDeviceRef(code);
        switch (ref.kind) {
        case DeviceKind::None:
            return {};
        case DeviceKind::Relay:
            if (!m_doc.RelayFunc().Exists(ref.index))
                return CQVReport::FormatDevice(code) + ", which does not exist on the configured panels.";
            return {};
        case DeviceKind::Group:
            if (!m_doc.Groups().IsValid(ref.index))
                return CQVReport::FormatDevice(code) + ", which is not in use.";
            return {};
        case DeviceKind::Preset:
            // A preset where presets are not allowed breaks out to the generic message below,
            // which then lists only relays and groups.
            if (!presetsAllowed)
                break;
            if (!m_doc.Presets().IsValid(ref.index))
                return CQVReport::FormatDevice(code) + ", which is not in use.";
            return {};
        default:
            break;
        }
        return "the device code " + std::to_string(code) +
               (presetsAllowed ? ", which names no relay, group or preset." : ", which names no relay or group.");
    }

    // `what` names the referring part; with `number` (from 1) it is followed
    // by it, as a number or, with `letter`, as a letter from A.
    void CheckDevice(const char* section, int item, const char* key, const Where& where, int code, const char* what,
                     bool presetsAllowed = true, int number = 0, bool letter = false)
    {
        // Code 0 means no device; callers that require one warn about it themselves.
        if (code == 0)
            return;
        const std::string problem = DeviceProblem(code, presetsAllowed);
        if (problem.empty())
            return;
        std::string text = what;
        // Example: number 2 gives "Switch 2", or "Switch B" with letter set; the problem text
        // follows " controls ".
        if (number != 0)
            text += ' ' + (letter ? std::string(1, static_cast<char>('A' + number - 1)) : std::to_string(number));
        Add(QVFinding::Error, section, item, key, where, text + " controls " + problem);
    }

    // A typed-in number of the record beyond the values its field takes;
    // `what` names it and `unit` follows the value.
    void CheckLimits(const char* section, int item, const char* key, const Where& where, int value,
                     const QVFieldLimits& limits, const std::string& what, const char* unit)
    {
        // The message has the form "<what> is <value><unit>, beyond <low>-<high>.", with both
        // bounds taken from limits.
        if (!limits.Holds(value))
            Add(QVFinding::Error, section, item, key, where,
                what + " is " + std::to_string(value) + unit + ", beyond " + std::to_string(limits.low) + "-" +
                    std::to_string(limits.high) + ".");
    }

    // A time type of Open #n or Close #n needs Open/Close item n in use.
    void CheckOpenCloseRef(const char* section, int item, const char* key, const Where& where, int type,
                           const char* what)
    {
        // Other time types, including undefined and sun-based ones, refer to no Open/Close item.
        if (type < TT_OPEN1 || type > TT_CLOSE4)
            return;
        // Open and Close types alternate from TT_OPEN1, so TT_OPEN1 + 3 gives item index 1 and an
        // odd offset, reported as Close #2.
        const int oc = (type - TT_OPEN1) / 2;
        if (!m_doc.OpenClose().IsValid(oc))
            Add(QVFinding::Error, section, item, key, where,
                std::string(what) + " follows " + ((type - TT_OPEN1) % 2 ? "Close #" : "Open #") +
                    std::to_string(oc + 1) + ", but Open/Close " + m_doc.OpenClose().GetLabel(oc) + " is not in use.");
    }

    // A date of a date range that no calendar has (31 April, 30 February).
    void CheckDateRange(const char* section, int item, const Where& where, const uint8_t* range, const char* what)
    {
        // February allows 29 because a range carries no year.
        static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // The bytes are month, day, month, day; only both months 0 means all year, so a single 0
        // month is reported as a bad date.
        if (range[0] == 0 && range[2] == 0)
            return; // all year
        // Each half is checked on its own, so one range can give two findings.
        for (int half = 0; half < 2; ++half) {
            const int month = range[half * 2];
            const int day = range[half * 2 + 1];
            if (month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1])
                continue;
            char date[32];
            std::snprintf(date, sizeof date, "%d/%d", month, day);
            Add(QVFinding::Error, section, item, "DATE_RANGE", where,
                std::string(what) + (half ? " ends" : " starts") + " on " + date + " (month/day), a date no year has.");
        }
    }

    // Only records sun use; CheckAstroSite turns it into a warning once all sections are done.
    void NoteAstro(int type)
    {
        if (type == TT_SUNRISE || type == TT_SUNSET)
            m_usesSun = true;
    }

    // Checks both ends of a time block against Open/Close items and notes any sunrise or sunset
    // use; date ranges are left to the callers.
    void CheckTimeBlock(const char* section, int item, const Where& where, const QVTimeBlock& block,
                        const char* firstKey, const char* secondKey, const char* firstWhat, const char* secondWhat)
    {
        CheckOpenCloseRef(section, item, firstKey, where, block.ON_TYPE, firstWhat);
        CheckOpenCloseRef(section, item, secondKey, where, block.OFF_TYPE, secondWhat);
        NoteAstro(block.ON_TYPE);
        NoteAstro(block.OFF_TYPE);
    }

    void CheckOpenClose()
    {
        const CQVOpenClose& oc = m_doc.OpenClose();
        for (int i = 0; i < oc.GetCount(); ++i) {
            if (!oc.IsValid(i))
                continue;
            const Where where("Open/Close", oc, i);
            // An Open/Close item's own times are only noted for sun use, not checked with
            // CheckOpenCloseRef.
            NoteAstro(oc[i].TIME.ON_TYPE);
            NoteAstro(oc[i].TIME.OFF_TYPE);
            CheckDateRange("OPEN_CLOSE", i + 1, where, oc[i].TIME.DATE_RANGE, "Its date range");
        }
    }

    void CheckGroups()
    {
        const CQVGroups& groups = m_doc.Groups();
        for (int i = 0; i < groups.GetCount(); ++i) {
            if (!groups.IsValid(i))
                continue;
            const QVGroupItem& g = groups[i];
            // Both RELAYS entries and the DIMMERS value all zero means the group acts on nothing.
            if (g.RELAYS[0] == 0 && g.RELAYS[1] == 0 && g.DIMMERS == 0)
                Add(QVFinding::Warning, "GROUPS", i + 1, "RELAYS", Where("Group", groups, i),
                    "The group has no relay and no dimmer.");
        }
    }

    void CheckSchedules()
    {
        const CQVSchedules& scheds = m_doc.Schedules();
        for (int i = 0; i < scheds.GetCount(); ++i) {
            if (!scheds.IsValid(i))
                continue;
            const QVScheduleItem& s = scheds[i];
            const Where where("Schedule", scheds, i);
            // A missing device gets this warning only; CheckDevice below returns at once for code
            // 0, so it is not also an error.
            if (s.DEVICE == 0)
                Add(QVFinding::Warning, "SCHEDULE", i + 1, "DEVICE", where, "The schedule controls nothing.");
            CheckDevice("SCHEDULE", i + 1, "DEVICE", where, s.DEVICE, "The schedule");
            // Both ends undefined is warned; one undefined end alone is accepted.
            if (s.TIME.ON_TYPE == TT_UNDEFINED && s.TIME.OFF_TYPE == TT_UNDEFINED)
                Add(QVFinding::Warning, "SCHEDULE", i + 1, "ON_TYPE", where, "The schedule has neither an ON nor an OFF time.");
            CheckTimeBlock("SCHEDULE", i + 1, where, s.TIME, "ON_TYPE", "OFF_TYPE", "The ON time", "The OFF time");
            CheckDateRange("SCHEDULE", i + 1, where, s.TIME.DATE_RANGE, "Its date range");
        }
    }

    void CheckHolSchedules()
    {
        const CQVHolScheds& hs = m_doc.HolScheds();
        for (int i = 0; i < hs.GetCount(); ++i) {
            if (!hs.IsValid(i))
                continue;
            const QVHolSchItem& h = hs[i];
            const Where where("Holiday Schedule", hs, i);
            if (h.DEVICE == 0)
                Add(QVFinding::Warning, "HOL_SCH", i + 1, "DEVICE", where, "The holiday schedule controls nothing.");
            CheckDevice("HOL_SCH", i + 1, "DEVICE", where, h.DEVICE, "The holiday schedule");
            // Holiday schedules are checked only for their device and sun use.
            NoteAstro(h.ON_TYPE);
            NoteAstro(h.OFF_TYPE);
        }
    }

    void CheckHolidays()
    {
        const CQVHolDates& hd = m_doc.HolDates();
        // One entry per holiday with a usable date range, holding inclusive day numbers, for the
        // overlap test.
        struct Span {
            int index;
            long first, last;
        };
        std::vector<Span> spans;
        for (int i = 0; i < hd.GetCount(); ++i) {
            if (!hd.IsValid(i))
                continue;
            const QVHolidayItem& h = hd[i];
            const Where where("Holiday", hd, i);
            // SCHEDULE counts from 1 and 0 means none, so holiday schedule n is array index n - 1.
            if (h.SCHEDULE != 0 && !m_doc.HolScheds().IsValid(h.SCHEDULE - 1))
                Add(QVFinding::Error, "HOLIDAY", i + 1, "SCHEDULE", where,
                    "The holiday runs holiday schedule " + m_doc.HolScheds().GetLabel(h.SCHEDULE - 1) +
                        ", which is not in use.");
            // Counting findings before and after tells whether the date range was bad; a bad range
            // is left out of the overlap test, since its day numbers would mean nothing.
            const std::size_t before = m_findings.size();
            CheckDateRange("HOLIDAY", i + 1, where, h.DATE_RANGE, "The holiday");
            const uint8_t* r = h.DATE_RANGE;
            // Having passed CheckDateRange, r[0] 0 means an all-year range, which is not compared
            // for overlap.
            if (m_findings.size() != before || r[0] == 0)
                continue;
            // The year belongs to the first date; an end before the start lies in the next year.
            const int year = 2000 + h.YEAR;
            // 29 February of a common year counts as 1 March.
            const long first = DayNumber({year, r[0], r[1]});
            long last = DayNumber({year, r[2], r[3]});
            // Example: 24 December to 2 January with year 2024 ends before it starts, so the end
            // is taken in 2025.
            if (last < first)
                last = DayNumber({year + 1, r[2], r[3]});
            spans.push_back({i, first, last});
        }
        // Each pair is tested once and the finding goes to the later holiday of the pair; with
        // inclusive ends, sharing a single day counts as overlap.
        for (std::size_t a = 0; a < spans.size(); ++a)
            for (std::size_t b = a + 1; b < spans.size(); ++b)
                if (spans[a].first <= spans[b].last && spans[b].first <= spans[a].last)
                    Add(QVFinding::Error, "HOLIDAY", spans[b].index + 1, "DATE_RANGE", Where("Holiday", hd, spans[b].index),
                        "Its dates overlap those of holiday " + hd.GetLabel(spans[a].index) + ".");
    }

    void CheckInputs()
    {
        const CQVInputs& inputs = m_doc.Inputs();
        for (int i = 0; i < inputs.GetCount(); ++i) {
            if (!inputs.IsValid(i))
                continue;
            const QVInputItem& in = inputs[i];
            const Where where("Input", inputs, i);
            if (in.DEVICE == 0)
                Add(QVFinding::Warning, "INPUTS", i + 1, "DEVICE", where, "The input controls nothing.");
            CheckDevice("INPUTS", i + 1, "DEVICE", where, in.DEVICE, "The input");
            // Photocell settings are checked only for IT_PHOTOCELL inputs; other types leave
            // INFO2, INFO3 and the levels unchecked.
            if (in.TYPE == IT_PHOTOCELL) {
                const char* const kLevel = " % of its range";
                CheckLimits("INPUTS", i + 1, "INFO1", where, in.INFO1, kPhotocellLevel, "The photocell's ON threshold",
                            kLevel);
                CheckLimits("INPUTS", i + 1, "INFO2", where, in.INFO2, kPhotocellLevel,
                            "The photocell's OFF threshold", kLevel);
                CheckLimits("INPUTS", i + 1, "INFO3", where, in.INFO3, kInputOffDelay, "The photocell's OFF delay",
                            " minutes");
                CheckLimits("INPUTS", i + 1, "SENSORLVL", where, in.SENSORLVL, kPhotocellLevel,
                            "The photocell's sensor level", kLevel);
                CheckLimits("INPUTS", i + 1, "DESIGNLVL", where, in.DESIGNLVL, kPhotocellLevel,
                            "The photocell's design level", kLevel);
                // The thresholds are shown in light-level terms from RANGE, not as raw
                // percentages.
                if (!PhotocellThresholdsInOrder(in.INFO1, in.INFO2)) {
                    const std::string on = CQVReport::FormatLightLevel(in.RANGE, in.INFO1);
                    const std::string off = CQVReport::FormatLightLevel(in.RANGE, in.INFO2);
                    Add(QVFinding::Error, "INPUTS", i + 1, "INFO2", where,
                        "The photocell's OFF threshold (" + off + ") is not above its ON threshold (" + on + ").");
                }
            }
            // Timed inputs use INFO1 as their ON time, with their own limits.
            if (IsTimedInput(in.TYPE))
                CheckLimits("INPUTS", i + 1, "INFO1", where, in.INFO1, kInputTimedOn, "The timed-ON time",
                            " minutes");
            // MASK_TYPE 0 turns the mask off, so its times and dates are not checked.
            if (in.MASK_TYPE != 0) {
                CheckTimeBlock("INPUTS", i + 1, where, in.MASK, "MASK_ON_TYPE", "MASK_OFF_TYPE", "The mask start",
                               "The mask end");
                CheckDateRange("INPUTS", i + 1, where, in.MASK.DATE_RANGE, "Its mask date range");
            }
        }
    }

    void CheckOutputs()
    {
        const CQVOutputs& outputs = m_doc.Outputs();
        for (int i = 0; i < outputs.GetCount(); ++i) {
            // An output with DEVICE 0 follows nothing and is skipped without a warning.
            if (!outputs.IsValid(i) || outputs[i].DEVICE == 0)
                continue;
            const QVOutputItem& o = outputs[i];
            const Where where("Output", outputs, i);
            // DEVICE counts from 1, so n indexes schedules or inputs depending on CONTROL.
            const int n = o.DEVICE - 1;
            if (o.CONTROL == kOutputBySchedule) {
                if (!m_doc.Schedules().IsValid(n))
                    Add(QVFinding::Error, "OUTPUTS", i + 1, "DEVICE", where,
                        "The output follows schedule " + m_doc.Schedules().GetLabel(n) + ", which is not in use.");
            } else if (!m_doc.Inputs().IsValid(n)) {
                Add(QVFinding::Error, "OUTPUTS", i + 1, "DEVICE", where,
                    "The output follows input " + m_doc.Inputs().GetLabel(n) + ", which is not in use.");
            }
        }
    }

    void CheckUsers()
    {
        const CQVUsers& users = m_doc.Users();
        for (int i = 0; i < users.GetCount(); ++i) {
            if (!users.IsValid(i))
                continue;
            // Each user is compared with earlier ones only, and the break keeps it to one finding:
            // with users 1, 3 and 5 sharing a password, 3 and 5 are each reported against 1.
            for (int j = 0; j < i; ++j)
                if (users.IsValid(j) && users[j].PASSWORD == users[i].PASSWORD) {
                    Add(QVFinding::Error, "USERS", i + 1, "PASSWORD", Where("User", users, i),
                        "The user has the same password as user " + users.GetLabel(j) + ".");
                    break;
                }
        }
    }

    void CheckPresets()
    {
        const CQVPresets& presets = m_doc.Presets();
        for (int i = 0; i < presets.GetCount(); ++i) {
            if (!presets.IsValid(i))
                continue;
            const QVPresetItem& p = presets[i];
            const Where where("Preset", presets, i);
            for (int k = 0; k < kPresetSteps; ++k) {
                // Steps of other kinds have no device to check.
                switch (PresetStepKindOf(p.ACTION[k])) {
                case PresetStepKind::Device: // relay or group actions
                    // Presets are not allowed here, so a preset code is reported as naming no
                    // relay or group.
                    CheckDevice("PRESETS", i + 1, "DEVICE", where, p.DEVICE[k], "Action", false, k + 1);
                    break;
                case PresetStepKind::Preset: { // run another preset
                    const DeviceRef ref = DecodeDeviceRef(p.DEVICE[k]);
                    // The step must name a preset, and that preset must be in use; code 0 means no
                    // target.
                    if (p.DEVICE[k] != 0 && (ref.kind != DeviceKind::Preset || !presets.IsValid(ref.index)))
                        Add(QVFinding::Error, "PRESETS", i + 1, "DEVICE", where,
                            "Action " + std::to_string(k + 1) + " runs " + CQVReport::FormatDevice(p.DEVICE[k]) +
                                ", which is not in use.");
                    break;
                }
                default:
                    break;
                }
            }
        }
    }

    void CheckDemandResponse()
    {
        // DEMANDINP counts inputs from 1 and 0 means none; item 0 and a plain Where mark this as a
        // setting rather than an item.
        const int n = m_rec.DIMMING.DEMANDINP;
        if (n != 0 && !m_doc.Inputs().IsValid(n - 1))
            Add(QVFinding::Error, "DIMMING", 0, "DEMANDINP", "Demand response",
                "Demand response listens to input " + m_doc.Inputs().GetLabel(n - 1) + ", which is not in use.");
    }

    void CheckDimmers()
    {
        const CQVDimmers& dimmers = m_doc.Dimmers();
        for (int i = 0; i < dimmers.GetCount(); ++i) {
            if (!dimmers.IsValid(i))
                continue;
            const QVDimmerItem& d = dimmers[i];
            const Where where("Dimmer", dimmers, i);
            CheckDevice("DIMMERS", i + 1, "RELAY", where, d.RELAY, "The dimmer's relay setting", false);
            // PHOTO counts inputs from 1; the input must be in use and also be a photocell.
            if (d.PHOTO != 0) {
                const int n = d.PHOTO - 1;
                if (!m_doc.Inputs().IsValid(n))
                    Add(QVFinding::Error, "DIMMERS", i + 1, "PHOTO", where,
                        "The dimmer follows input " + m_doc.Inputs().GetLabel(n) + ", which is not in use.");
                else if (m_doc.Inputs()[n].TYPE != IT_PHOTOCELL)
                    Add(QVFinding::Error, "DIMMERS", i + 1, "PHOTO", where,
                        "The dimmer follows input " + m_doc.Inputs().GetLabel(n) + ", which is not a photocell.");
            }
            // RLSWITCH counts dimmer inputs from 1; 0 means none.
            if (d.RLSWITCH != 0 && !m_doc.Diminps().IsValid(d.RLSWITCH - 1))
                Add(QVFinding::Error, "DIMMERS", i + 1, "RLSWITCH", where,
                    "The raise/lower switch " + m_doc.Diminps().GetLabel(d.RLSWITCH - 1) + " is not in use.");
        }
    }

    void CheckDimInputs()
    {
        const CQVDiminps& diminps = m_doc.Diminps();
        for (int i = 0; i < diminps.GetCount(); ++i) {
            if (!diminps.IsValid(i))
                continue;
            const Where where("Dimmer Input", diminps, i);
            for (int k = 0; k < kDimInpSwitches; ++k) {
                // With letter set, the message names the switch as A, B, and so on, matching the
                // ON-time text below.
                CheckDevice("DIMINPS", i + 1, "DEVICE", where, diminps[i].DEVICE[k], "Switch", true, k + 1, true);
                if (IsTimedDimInpType(diminps[i].TYPE[k]))
                    CheckLimits("DIMINPS", i + 1, "INFO", where, diminps[i].INFO[k], kDimInpOnTime,
                                std::string("The ON time of switch ") + static_cast<char>('A' + k), " minutes");
            }
        }
    }

    void CheckAstroSite()
    {
        // Only an exact 0 for both coordinates is taken as unset.
        if (m_usesSun && m_rec.PREFS.ASTRO_LAT == 0 && m_rec.PREFS.ASTRO_LONG == 0)
            Add(QVFinding::Warning, "PREFS", 0, "ASTRO_LAT", "Astro clock",
                "Sunrise or sunset times are used, but the site's latitude and longitude are both 0.");
    }

    const CRADuzuduDoc& m_doc;
    const QVRecord& m_rec;
    std::vector<QVFinding> m_findings;
    // Set by NoteAstro during the section checks, read by CheckAstroSite.
    bool m_usesSun = false;
};

} // namespace

// A fresh Checker per call, so no state carries over between configurations.
std::vector<QVFinding> CheckConfiguration(const CRADuzuduDoc& doc) { return Checker(doc).Run(); }

bool HasErrors(const std::vector<QVFinding>& findings)
{
    return std::any_of(findings.begin(), findings.end(),
                       [](const QVFinding& f) { return f.severity == QVFinding::Error; });
}

// Any severity other than Error reads as WARNING.
const char* SeverityWord(QVFinding::Severity severity) { return severity == QVFinding::Error ? "ERROR" : "WARNING"; }

std::string FindingItemLabel(const CRADuzuduDoc& doc, const QVFinding& finding)
{
    // Maps each finding section to its item array; sections without items, such as DIMMING and
    // PREFS, are absent and yield an empty label.
    const struct {
        const char* section;
        const CQVDataArray& array;
    } arrays[] = {
        {"OPEN_CLOSE", doc.OpenClose()}, {"RELAYS", doc.RelayFunc()}, {"GROUPS", doc.Groups()},
        {"SCHEDULE", doc.Schedules()},   {"HOLIDAY", doc.HolDates()},  {"HOL_SCH", doc.HolScheds()},
        {"INPUTS", doc.Inputs()},        {"OUTPUTS", doc.Outputs()},   {"USERS", doc.Users()},
        {"PRESETS", doc.Presets()},      {"DIMMERS", doc.Dimmers()},   {"DIMINPS", doc.Diminps()},
    };
    // Item 0 marks a setting, which has no label.
    if (finding.item < 1)
        return {};
    // An item number beyond the array's count gives no label rather than a lookup past the end.
    for (const auto& a : arrays)
        if (finding.section == a.section && finding.item <= a.array.GetCount())
            return a.array.GetLabel(finding.item - 1);
    return {};
}

std::vector<std::string> NewErrorItems(const CRADuzuduDoc& doc, const std::vector<QVFinding>& before,
                                       const std::vector<QVFinding>& after)
{
    // `where` is left out of the comparison, so a finding whose item was only renamed still counts
    // as the same one.
    const auto same = [](const QVFinding& a, const QVFinding& b) {
        return a.severity == b.severity && a.section == b.section && a.item == b.item && a.key == b.key &&
               a.message == b.message;
    };
    std::vector<std::string> labels;
    for (const QVFinding& f : after) {
        // Warnings and errors already present before are skipped; each remaining error is compared
        // against the whole earlier list.
        if (f.severity != QVFinding::Error ||
            std::any_of(before.begin(), before.end(), [&](const QVFinding& b) { return same(b, f); }))
            continue;
        const std::string label = FindingItemLabel(doc, f);
        // Empty labels from settings are dropped, and each label is added once, at its first
        // finding.
        if (!label.empty() && std::find(labels.begin(), labels.end(), label) == labels.end())
            labels.push_back(label);
    }
    return labels;
}

std::string FormatFindingsText(const std::vector<QVFinding>& findings)
{
    std::string out;
    for (const QVFinding& f : findings)
        // A name's line break is shown escaped: one finding, one line.
        out += std::string(SeverityWord(f.severity)) + ' ' + EscapeControls(f.where) + ": " +
               EscapeControls(f.message) + '\n';
    return out;
}

} // namespace qv
