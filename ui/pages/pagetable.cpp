#include "pagetable.h"

#include "pageahsweep.h"
#include "pageastroclock.h"
#include "pagebacklight.h"
#include "pageblinkalert.h"
#include "pagedatetime.h"
#include "pagegeneric.h"
#include "pageholdates.h"
#include "pageholsch.h"
#include "pageidletimeout.h"
#include "pageopenclose.h"
#include "pagepanelnames.h"
#include "pagepaneltype.h"
#include "pagepoweron.h"
#include "pagescheds.h"
#include "pagesiteinfo.h"
#include "pagestdhol.h"
#include "pageusers.h"

#define NAV_TEXT(text) QT_TRANSLATE_NOOP("Navigation", text)

namespace {

// A page that is still generic becomes a real one by naming its class in
// the factory column: {2, 1300, NAV_TEXT("Date/Time"), nullptr, &MakePage<CPageDateTime>}.
constexpr CNavEntry kTable[] = {
    {1, 1110, NAV_TEXT("Panel Type"), nullptr, &MakePage<CPagePanelType>},
    {1, 1200, NAV_TEXT("Site Info"), nullptr, &MakePage<CPageSiteInfo>},
    {-1, 0, NAV_TEXT("System Settings"), nullptr, nullptr},
    {2, 1300, NAV_TEXT("Date/Time"), nullptr, &MakePage<CPageDateTime>},
    {2, 1400, NAV_TEXT("Astro Clock"), nullptr, &MakePage<CPageAstroClock>},
    {2, 1500, NAV_TEXT("Open/Close"), nullptr, &MakePage<CPageOpenClose>},
    {2, 1600, NAV_TEXT("Panel Names"), nullptr, &MakePage<CPagePanelNames>},
    {2, 1700, NAV_TEXT("After-Hours Sweep"), nullptr, &MakePage<CPageAHSweep>},
    {2, 1800, NAV_TEXT("Blink Alert"), nullptr, &MakePage<CPageBlinkAlert>},
    {2, 1900, NAV_TEXT("Power-on Settings"), nullptr, &MakePage<CPagePowerOn>},
    {2, 2000, NAV_TEXT("Relay Function"),
     NAV_TEXT("Defines relay names and custom relay behavior. The default setting of NO BLINK means that the "
              "relay will simply turn ON or OFF as commanded."),
     &MakeGenericPage},
    {2, 2100, NAV_TEXT("Idle Timeout"), nullptr, &MakePage<CPageIdleTimeout>},
    {2, 2200, NAV_TEXT("Backlight"), nullptr, &MakePage<CPageBacklight>},
    {1, 2300, NAV_TEXT("Scenarios"),
     NAV_TEXT("Create programming for inputs, schedules, and relays using templates of common lighting "
              "configuraitons."),
     &MakeGenericPage},
    {1, 2410, NAV_TEXT("Groups"),
     NAV_TEXT("Define groups of relays and dimmers that can be controlled together by an input or schedule. "
              "Groups should be defined before inputs and schedules."),
     &MakeGenericPage},
    {1, 2500, NAV_TEXT("Schedules"), nullptr, &MakePage<CPageScheds>},
    {-1, 0, NAV_TEXT("Holidays"), nullptr, nullptr},
    {2, 2600, NAV_TEXT("Standard Holidays"), nullptr, &MakePage<CPageStdHol>},
    {2, 2700, NAV_TEXT("Holiday Dates"), nullptr, &MakePage<CPageHolDates>},
    {2, 2800, NAV_TEXT("Holiday Schedules"), nullptr, &MakePage<CPageHolSch>},
    {1, 2990, NAV_TEXT("Inputs"),
     NAV_TEXT("Configure inputs for low-voltage switches, motion sensors, and photocells to control relays or "
              "groups."),
     &MakeGenericPage},
    {1, 3200, NAV_TEXT("Presets"), NAV_TEXT("Configure presets."), &MakeGenericPage},
    {1, 3000, NAV_TEXT("Outputs"),
     NAV_TEXT("Configure the dry-contact output relays to be controlled by an input or schedule."), &MakeGenericPage},
    {-1, 0, NAV_TEXT("Dimming"), nullptr, nullptr},
    {2, 3400, NAV_TEXT("Demand Response"), NAV_TEXT("Configure Demand Response parameters."), &MakeGenericPage},
    {2, 3500, NAV_TEXT("Dimmers"), NAV_TEXT("Configure the dimming channels."), &MakeGenericPage},
    {2, 3600, NAV_TEXT("Dimmer Inputs"), NAV_TEXT("Configure the dimmer switch inputs."), &MakeGenericPage},
    {2, 3800, NAV_TEXT("Dimmer Power-on Settings"),
     NAV_TEXT("Configure dimmer level when power is restored when power is restored after an outage, for dimmers "
              "that are not controlled by a photocell. Dimmers can be set to ZERO or MAXimum, or return to their "
              "LAST state."),
     &MakeGenericPage},
    {1, 3100, NAV_TEXT("Access Control"), nullptr, &MakePage<CPageUsers>},
    {0, 0, nullptr, nullptr, nullptr},
};

} // namespace

const CNavEntry* NavigationTable() { return kTable; }

CFormPageView* MakeGenericPage(qv::CRADuzuduDoc& doc, const CNavEntry& entry)
{
    return new CPageGeneric(doc, entry.Caption(), entry.Info());
}
