// The eighteen sections of CQVReport: first the installation-wide settings,
// then the item sections, each built only from the report's primitives.

#include <cstdio>
#include <cstdlib>

#include "qvdataarray.h"
#include "qvdimrules.h"
#include "qvinputrules.h"
#include "qvphotocell.h"
#include "qvreport.h"
#include "qvsettingsrules.h"
#include "raduzududoc.h"
#include "textformat.h"

namespace qv {

namespace {

// Degrees kept in tenths, with the letter of their side: "97.7W".
std::string Degrees(int tenths, char positive, char negative)
{
    // The sign is turned into the side letter and the magnitude printed. For example, 301 with
    // 'N','S' gives "30.1N". Zero takes the positive letter.
    std::string s;
    AppendTenths(s, std::abs(tenths));
    s += tenths < 0 ? negative : positive;
    return s;
}

// Minutes kept in tenths: "2.5 minutes".
std::string TenthMinutes(int tenths)
{
    std::string s;
    // The unit is always the plural, whatever the value.
    AppendTenths(s, tenths);
    s += " minutes";
    return s;
}

std::string RightTrimmed(std::string s)
{
    // An all-blank string gives npos, and npos+1 wraps to 0, so the whole string is erased and the
    // result is empty.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Shared by the preference, automatic-holiday and similar on/off lines.
const char* EnabledText(bool on) { return on ? "ENABLED" : "DISABLED"; }


} // namespace

// ---------------------------------------------------------------------------
// Installation-wide settings

void CQVReport::ReportPrefs()
{
    // Like every section method, this relies on Build's null check for m_doc.
    const QVPrefs& p = m_doc->Record().PREFS;
    AddSection("System preferences");
    // Format 0 is YYYY-MM-DD, which matches FormatDateRange's dash format.
    AddEnumValue("Date format", p.DATE_FMT, "|YYYY-MM-DD|MM/DD/YYYY|DD/MM/YYYY");
    AddKeyValue("Time format", p.TIME_24HR ? "24-hour" : "12-hour AM/PM");
    AddKeyValue("Time zone", FormatTimeZone(p.TIME_ZONE));
    AddKeyValue("Daylight Saving Time", EnabledText(p.USE_DST != 0));
    AddKeyValue("Master panel name", p.PANEL_NAME_M);
    AddKeyValue("Secondary panel name", p.PANEL_NAME_S);
    // Longitude comes first and latitude second, both stored in tenths of a degree.
    AddKeyValues("Astro clock", Degrees(p.ASTRO_LONG, 'E', 'W'), Degrees(p.ASTRO_LAT, 'N', 'S'));
}

void CQVReport::ReportPowerOn()
{
    const QVPowerOn& p = m_doc->Record().POWER_ON;
    // Concatenates one fixed-width word per bit from first, then trims the trailing blanks of the
    // last word.
    auto words = [&p](int first, int count) {
        std::string value;
        for (int bit = first; bit < first + count; ++bit)
            value += PowerOnWord(p.FIXED, p.STATE, bit);
        return RightTrimmed(value);
    };
    AddSection("Power-on settings");
    // Relays in groups of eight: MR01..MR24 are bits 0..23, SR01..SR24 bits 24..47.
    for (int group = 0; group < 6; ++group) {
        // Groups 0 to 2 are the master panel and 3 to 5 the secondary. For example, group 4 gives
        // first = 1*8+1 = 9, the label "SR09 - SR16", and bits 32..39.
        const char panel = group < 3 ? 'M' : 'S';
        const int first = (group % 3) * 8 + 1;
        char label[32];
        std::snprintf(label, sizeof label, "%cR%.2d - %cR%.2d", panel, first, panel, first + 7);
        AddKeyValue(label, words(group * 8, 8));
    }
    // The six outputs MDC1..MDC3, SDC1..SDC3 are bits 48..53.
    AddKeyValue("MDC1 - SDC3", words(48, 6));
}

void CQVReport::ReportSweep()
{
    const QVSweep& s = m_doc->Record().SWEEP;
    AddSection("After-Hours Sweep");
    // Zero sweeps is shown as DISABLED rather than as the number 0.
    if (s.SWEEP_NUM)
        AddKeyNumber("Number of sweeps", s.SWEEP_NUM);
    else
        AddKeyValue("Number of sweeps", "DISABLED");
    AddKeyValue("Sweep interval", FormatMinutes(s.SWEEP_INT));
    // The sweep starts at a clock time or at the close time of open/close item 1..4.
    int type = s.SWEEP_TYPE;
    if (type >= 2 && type <= 5)
        type = TT_CLOSE4 - 2 * (5 - type);
    else if (type > 5)
        type = -1; // no such time type: renders INVALID
    // The single SWEEP_TIME field serves as both the clock time and the offset.
    AddTimeValue("Sweep time", type, s.SWEEP_TIME);
    AddKeyValue("Relays", FormatRelaySet(s.RELAYS));
}

void CQVReport::ReportBlinkAlert()
{
    const QVBlinkAlert& b = m_doc->Record().BLINK_ALERT;
    AddSection("Blink Alert");
    // A zero delay or extend time shows DISABLED.
    AddKeyValue("Blink alert delay", b.WARN_TIME ? FormatMinutes(b.WARN_TIME) : "DISABLED");
    AddKeyValue("Extend time", b.EXT_TIME ? FormatMinutes(b.EXT_TIME) : "DISABLED");
}

void CQVReport::ReportAutoHolidays()
{
    const uint32_t enable = m_doc->Record().AUTO_HOL.ENABLE;
    AddSection("Automatic Holidays");
    // Each table entry names a holiday and the bit of ENABLE that holds its state.
    for (const StdHoliday& h : kStdHolidays)
        AddKeyValue(h.name, EnabledText((enable >> h.bit) & 1u));
}

void CQVReport::ReportDemandResponse()
{
    const QVDimming& d = m_doc->Record().DIMMING;
    AddSection("Demand response");
    // DEMANDINP is a 1-based input reference, and 0 shows "(none)".
    AddItemRefValue("D.R. Input", m_doc->Inputs(), d.DEMANDINP);
    AddKeyNumberUnit("Dimming Level", d.DEMANDPCT, "%");
}

// ---------------------------------------------------------------------------
// Item sections

void CQVReport::ReportItems(std::string_view title, std::string_view kind, const CQVDataArray& array,
                            const std::function<std::string(int)>& identifier, const std::function<void(int)>& lines,
                            bool separate)
{
    // Only valid items are listed, so a section with no item in use has just its title.
    AddSection(title);
    bool first = true;
    for (int i = 0; i < array.GetCount(); ++i) {
        if (!array.IsValid(i))
            continue;
        // The blank line is added directly, so it records no entry, and it never comes before the
        // first item.
        if (separate && !first)
            AddText(std::string());
        first = false;
        AddItemHeading(kind, identifier(i), array.GetName(i));
        lines(i);
    }
}

void CQVReport::ReportOpenClose()
{
    const QVRecord& rec = m_doc->Record();
    // Ids one to nine get a padding blank, "OC 1", so that "OC10" keeps the same width.
    ReportItems("Open/Close", "Open/Close", m_doc->OpenClose(), [](int i) { return (i + 1 < 10 ? "OC " : "OC") + std::to_string(i + 1); },
                [&](int i) { AddTimeBlock("Open", "Close", rec.OPEN_CLOSE[i].TIME); });
}

void CQVReport::ReportRelays()
{
    const QVRecord& rec = m_doc->Record();
    // Index 24 becomes SR01 through i-23, so both panels number from 01.
    ReportItems("Relays", "Relay", m_doc->RelayFunc(),
                [](int i) { return i < 24 ? Numbered("MR", i + 1, 2) : Numbered("SR", i - 23, 2); },
                [&](int i) { AddEnumValue("Function", rec.RELAYS[i].FUNC, "|No blink|Blink|HID|Sweep On/Off"); });
}

void CQVReport::ReportGroups()
{
    const QVRecord& rec = m_doc->Record();
    ReportItems("Groups", "Group", m_doc->Groups(), [](int i) { return Numbered("G", i + 1, 2); },
                [&](int i) {
                    AddKeyValue("Relays", FormatRelaySet(rec.GROUPS[i].RELAYS));
                    AddKeyValue("Dimmers", FormatDimmerSet(rec.GROUPS[i].DIMMERS));
                });
}

void CQVReport::ReportSchedules()
{
    const QVRecord& rec = m_doc->Record();
    ReportItems("Schedules", "Schedule", m_doc->Schedules(), [](int i) { return Numbered("S", i + 1, 2); },
                [&](int i) {
                    // Schedule items use the full time block with On and Off columns.
                    const QVScheduleItem& s = rec.SCHEDULE[i];
                    AddDeviceValue("Device", s.DEVICE);
                    AddPriority("ON priority", s.PRI_ON);
                    AddPriority("OFF priority", s.PRI_OFF);
                    AddTimeBlock("On", "Off", s.TIME);
                });
}

void CQVReport::ReportHolScheds()
{
    const QVRecord& rec = m_doc->Record();
    ReportItems("Holiday Schedules", "Holiday Schedule", m_doc->HolScheds(),
                [](int i) { return Numbered("HS", i + 1, 2); },
                [&](int i) {
                    const QVHolSchItem& h = rec.HOL_SCH[i];
                    AddDeviceValue("Device", h.DEVICE);
                    AddPriority("ON priority", h.PRI_ON);
                    AddPriority("OFF priority", h.PRI_OFF);
                    // Each holiday-schedule time has a single value, used as both clock time and
                    // offset.
                    AddTimeValue("ON time", h.ON_TYPE, h.ON);
                    AddTimeValue("OFF time", h.OFF_TYPE, h.OFF);
                });
}

void CQVReport::ReportHolidays()
{
    const QVRecord& rec = m_doc->Record();
    ReportItems("Holidays", "Holiday", m_doc->HolDates(), [](int i) { return Numbered("H", i + 1, 2); },
                [&](int i) {
                    const QVHolidayItem& h = rec.HOLIDAY[i];
                    // The schedule number is printed as stored and is not checked against the
                    // schedule array.
                    AddKeyValue("Schedule", Numbered("S", h.SCHEDULE, 2));
                    // The year is stored as years since 2000.
                    AddKeyNumber("Year", h.YEAR + 2000);
                    AddDateRange("Date range", h.DATE_RANGE);
                });
}

void CQVReport::ReportInputs()
{
    const CQVInputs& inputs = m_doc->Inputs();
    ReportItems("Inputs", "Input", inputs, [&inputs](int i) { return inputs.GetLabel(i); },
                [&](int i) {
                    const QVInputItem& in = inputs[i];
                    AddEnumValue("Type", in.TYPE, "|Switch|Motion Sensor|Photocell|Timed ON/OFF|Timed ON w/Extend");
                    AddDeviceValue("Device", in.DEVICE);
                    AddPriority("ON priority", in.PRI_ON);
                    AddPriority("OFF priority", in.PRI_OFF);
                    // Only switches, photocells and timed inputs add lines here; motion sensors
                    // and unknown types add none.
                    switch (in.TYPE) {
                    case IT_SWITCH:
                        AddEnumValue("Switch type", in.INFO1,
                                     "|Momentary N.O.|Momentary N.C.|Toggle N.O.|Toggle N.C."
                                     "|Momentary N.O. temp pri|Momentary N.C. temp pri");
                        break;
                    case IT_PHOTOCELL:
                        // All eight ranges the inputs page offers are named.
                        AddEnumValue("Input range", in.RANGE,
                                     "|0-100%|0.3-30fc|3-300fc|30-3000fc|60-6000fc|50-750fc|200-2500fc|1000-7500fc");
                        // Both thresholds are scaled by the input's own range, and INFO3 is the
                        // off delay in minutes.
                        AddKeyValue("ON threshold", FormatLightLevel(in.RANGE, in.INFO1));
                        AddKeyValue("OFF threshold", FormatLightLevel(in.RANGE, in.INFO2));
                        AddKeyValue("OFF delay", FormatMinutes(in.INFO3));
                        break;
                    case IT_TIMED_ON_OFF:
                    case IT_TIMED_EXTEND:
                        AddKeyNumber("ON-time", in.INFO1);
                        break;
                    default:
                        break;
                    }
                    AddEnumValue("Mask type", in.MASK_TYPE, "|None|On/Off|On|Off");
                    // Mask type 0 ("None") leaves out the mask block.
                    if (in.MASK_TYPE)
                        AddTimeBlock("Mask Start", "Mask End", in.MASK);
                });
}

void CQVReport::ReportOutputs()
{
    const CQVOutputs& outputs = m_doc->Outputs();
    ReportItems("Outputs", "Output", outputs, [&outputs](int i) { return outputs.GetLabel(i); },
                [&](int i) {
                    const QVOutputItem& o = outputs[i];
                    AddEnumValue("Type", o.TYPE, "|Toggle|Toggle NC|Momentary|Momentary NC");
                    std::string control = "NONE";
                    // A zero DEVICE, or a CONTROL other than 0 or 1, shows NONE.
                    if (o.DEVICE != 0 && o.CONTROL == 0)
                        control = Numbered("Input I", o.DEVICE, 2);
                    else if (o.DEVICE != 0 && o.CONTROL == 1)
                        control = Numbered("Schedule S", o.DEVICE, 2);
                    AddKeyValue("Control", control);
                    AddEnumValue("Sweep", o.SWEEP, "|No|Yes");
                });
}

void CQVReport::ReportPresets()
{
    const CQVPresets& presets = m_doc->Presets();
    ReportItems("Presets", "Preset", presets, [&presets](int i) { return presets.GetLabel(i); },
                [&](int i) {
                    const QVPresetItem& p = presets[i];
                    // An item whose first action is empty gets one placeholder line with an empty
                    // value.
                    if (p.ACTION[0] == 0) {
                        AddKeyValue("(no actions defined)", std::string_view());
                        return;
                    }
                    // The steps end at the first empty one.
                    for (int j = 0; j < kPresetSteps && p.ACTION[j] != 0; ++j) {
                        // The leading blank in " Action n" marks the heading as a part of the
                        // preset above it.
                        AddItemHeading(Numbered(" Action ", j + 1), std::string_view(), std::string_view());
                        AddEnumValue("Type", p.ACTION[j], "|NONE|ON|OFF|DIM|PRESET|TOGGLE|OFF->ON|OFF->OFF|OFF->DIM");
                        switch (p.ACTION[j]) {
                        // For dimming actions, DEVICE is a 1-based dimmer reference and LEVEL a
                        // percentage. For the on/off actions, LEVEL indexes the priority list,
                        // where 0 is "No override".
                        case 3: // DIM
                        case 8: // OFF->DIM
                            AddItemRefValue("Dimmer", m_doc->Dimmers(), p.DEVICE[j]);
                            AddKeyNumberUnit("Level", p.LEVEL[j], "%");
                            break;
                        case 4: // PRESET
                            AddDeviceValue("Preset", p.DEVICE[j]);
                            break;
                        case 1: case 2: case 5: case 6: case 7:
                            AddDeviceValue("Device", p.DEVICE[j]);
                            AddEnumValue("Priority", p.LEVEL[j], "|No override|Low|Normal|High|Master");
                            break;
                        default:
                            break;
                        }
                    }
                },
                true);
}

void CQVReport::ReportDimmers()
{
    const CQVDimmers& dimmers = m_doc->Dimmers();
    const CQVInputs& inputs = m_doc->Inputs();
    ReportItems("Dimmers", "Dimmer", dimmers, [&dimmers](int i) { return dimmers.GetLabel(i); },
                [&](int i) {
                    const QVDimmerItem& d = dimmers[i];
                    // The two nested dim-to-off lines appear only when it is on, indented by two
                    // blanks in their labels.
                    AddEnumValue("Dim-to-off", d.DIMTOOFF, "|OFF|ON");
                    if (d.DIMTOOFF) {
                        AddKeyNumberUnit("  Dim-to-off level", d.DTOFFLVL, "%");
                        AddKeyNumberUnit("  Dim-to-off time", d.DTOFFTM, " minutes");
                    }
                    AddKeyValue("Fade-down rate", TenthMinutes(d.FADEDNTM));
                    AddKeyValue("Ramp-up rate", TenthMinutes(d.FADEUPTM));
                    AddItemRefValue("Photocell", inputs, d.PHOTO);
                    if (d.PHOTO) {
                        // The task level is scaled like the linked photocell's thresholds.
                        const int photo = d.PHOTO - 1;
                        // With no valid photocell input behind the reference, the task level is
                        // scaled with range 0.
                        const int range =
                            inputs.IsValid(photo) && inputs[photo].TYPE == IT_PHOTOCELL ? inputs[photo].RANGE : 0;
                        AddKeyValue("  Task level", FormatLightLevel(range, d.TASKLVL));
                    }
                    AddItemRefValue("Raise/Lower switch", m_doc->Diminps(), d.RLSWITCH);
                    if (d.RLSWITCH) {
                        AddEnumValue("  Input select", d.RLMODE, "|A+B|C+D|E+F");
                        AddEnumValue("  Step Rate", d.RLRATE, "|Slow|Medium|Fast");
                    }
                });
}

void CQVReport::ReportDimInputs()
{
    const CQVDiminps& diminps = m_doc->Diminps();
    ReportItems("Dimmer inputs", "Dimmer Input", diminps, [&diminps](int i) { return diminps.GetLabel(i); },
                [&](int i) {
                    const QVDimInpItem& d = diminps[i];
                    // The switches are lettered from 'A'. An undefined switch gets only a heading
                    // whose id is "(not defined)".
                    for (int k = 0; k < kDimInpSwitches; ++k) {
                        const std::string sw = std::string(" Switch ") + static_cast<char>('A' + k);
                        if (d.DEVICE[k] == 0) {
                            AddItemHeading(sw, "(not defined)", std::string_view());
                            continue;
                        }
                        AddItemHeading(sw, std::string_view(), std::string_view());
                        // Every type the dimmer inputs page offers is named.
                        AddEnumValue("Type", d.TYPE[k], "|Switch|Timed-ON/OFF|Timed-ON-Only|Switch-ON|Switch-OFF");
                        AddDeviceValue("Device", d.DEVICE[k]);
                        // INFO is the temp-priority flag for plain switches and the on time in
                        // minutes for timed types; other types print nothing for it.
                        if (d.TYPE[k] == DIT_SWITCH)
                            AddEnumValue("Temp priority", d.INFO[k], "|NO|YES");
                        else if (IsTimedDimInpType(d.TYPE[k]))
                            AddKeyNumberUnit("On time", d.INFO[k], " minutes");
                        AddPriority("ON priority", d.PRI_ON[k]);
                        AddPriority("OFF priority", d.PRI_OFF[k]);
                    }
                },
                true);
}

void CQVReport::ReportUsers()
{
    const QVRecord& rec = m_doc->Record();
    ReportItems("Users", "User", m_doc->Users(), [](int i) { return Numbered("", i + 1, 2); },
                [&](int i) {
                    // The empty first token makes USERLEVEL 0 show MASTER and 2 show VIEW-ONLY.
                    // Any other value shows INVALID.
                    AddEnumValue("Userlevel", rec.USERS[i].USERLEVEL + 1, "||MASTER|LIMITED|VIEW-ONLY");
                    // The password is printed as a four-digit number.
                    AddKeyValue("Password", Numbered("", rec.USERS[i].PASSWORD, 4));
                });
}

} // namespace qv
