#include "pagetable.h"

#include "pageastroclock.h"
#include "pagebacklight.h"
#include "pageblinkalert.h"
#include "pagediminps.h"
#include "pagedimmers.h"
#include "pagedimparms.h"
#include "pagedimpoweron.h"
#include "pagedatetime.h"
#include "pagegeneric.h"
#include "pagegroups.h"
#include "pageidletimeout.h"
#include "pageinputs.h"
#include "pageopenclose.h"
#include "pageoutputs.h"
#include "pagepanelnames.h"
#include "pagepaneltype.h"
#include "pagerelayfunc.h"
#include "pagescenarios.h"
#include "pagepresets.h"
#include "pagescheds.h"
#include "pagesiteinfo.h"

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
    {2, 1700, NAV_TEXT("After-Hours Sweep"),
     NAV_TEXT("Define one to four programmed OFF events for a group of relays. These OFF-only events ensure that "
              "all selected lighting will be OFF when the facility becomes vacant."),
     &MakeGenericPage},
    {2, 1800, NAV_TEXT("Blink Alert"), nullptr, &MakePage<CPageBlinkAlert>},
    {2, 1900, NAV_TEXT("Power-on Settings"),
     NAV_TEXT("Configure relay behavior when power is restored after an outage. Relays can be set to turn ON or "
              "OFF, or return to their LAST state."),
     &MakeGenericPage},
    {2, 2000, NAV_TEXT("Relay Function"), nullptr, &MakePage<CPageRelayFunc>},
    {2, 2100, NAV_TEXT("Idle Timeout"), nullptr, &MakePage<CPageIdleTimeout>},
    {2, 2200, NAV_TEXT("Backlight"), nullptr, &MakePage<CPageBacklight>},
    {1, 2300, NAV_TEXT("Scenarios"), nullptr, &MakePage<CPageScenarios>},
    {1, 2410, NAV_TEXT("Groups"), nullptr, &MakePage<CPageGroups>},
    {1, 2500, NAV_TEXT("Schedules"), nullptr, &MakePage<CPageScheds>},
    {-1, 0, NAV_TEXT("Holidays"), nullptr, nullptr},
    {2, 2600, NAV_TEXT("Standard Holidays"),
     NAV_TEXT("Choose which standard United States holidays are observed by the facility. Weekday holidays that "
              "fall on a weekend are automatcially adjusted to the nearest Monday or Friday."),
     &MakeGenericPage},
    {2, 2700, NAV_TEXT("Holiday Dates"),
     NAV_TEXT("Create custom holidays for single dates or date ranges. The year is required and applies to the "
              "first date in a date range."),
     &MakeGenericPage},
    {2, 2800, NAV_TEXT("Holiday Schedules"),
     NAV_TEXT("Create custom schedules to run on holidays. Standard U.S. holidays always use Holiday Schedule #1."),
     &MakeGenericPage},
    {1, 2990, NAV_TEXT("Inputs"), nullptr, &MakePage<CPageInputs>},
    {1, 3200, NAV_TEXT("Presets"), nullptr, &MakePage<CPagePresets>},
    {1, 3000, NAV_TEXT("Outputs"), nullptr, &MakePage<CPageOutputs>},
    {-1, 0, NAV_TEXT("Dimming"), nullptr, nullptr},
    {2, 3400, NAV_TEXT("Demand Response"), nullptr, &MakePage<CPageDimParms>},
    {2, 3500, NAV_TEXT("Dimmers"), nullptr, &MakePage<CPageDimmers>},
    {2, 3600, NAV_TEXT("Dimmer Inputs"), nullptr, &MakePage<CPageDiminps>},
    {2, 3800, NAV_TEXT("Dimmer Power-on Settings"), nullptr, &MakePage<CPageDimPowerOn>},
    {1, 3100, NAV_TEXT("Access Control"),
     NAV_TEXT("Configure password access to the panel. Note that user #1 is always a master user and its access "
              "level can not be changed."),
     &MakeGenericPage},
    {0, 0, nullptr, nullptr, nullptr},
};

} // namespace

const CNavEntry* NavigationTable() { return kTable; }

CFormPageView* MakeGenericPage(qv::CRADuzuduDoc& doc, const CNavEntry& entry)
{
    return new CPageGeneric(doc, entry.Caption(), entry.Info());
}
