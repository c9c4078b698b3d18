/*
 * Holds the editor's navigation table as one constant array in tree order and hands it out. Each
 * row gives a level (1 or 2, or -1 for a group label, whose row has no factory), a caption marked
 * for translation, an info pointer and a factory that makes the row's page. A row of zeros ends
 * the array. MakeGenericPage builds the plain page from a row's caption and info line.
 */
#include "pagetable.h"

#include "pageahsweep.h"
#include "pageastroclock.h"
#include "pagebacklight.h"
#include "pageblinkalert.h"
#include "pagedatetime.h"
#include "pagediminps.h"
#include "pagedimmers.h"
#include "pagedimparms.h"
#include "pagedimpoweron.h"
#include "pagegeneric.h"
#include "pagegroups.h"
#include "pageholdates.h"
#include "pageholsch.h"
#include "pageidletimeout.h"
#include "pageinputs.h"
#include "pageopenclose.h"
#include "pageoutputs.h"
#include "pagepanelnames.h"
#include "pagepaneltype.h"
#include "pagepoweron.h"
#include "pagepresets.h"
#include "pagerelayfunc.h"
#include "pagescenarios.h"
#include "pagescheds.h"
#include "pagesiteinfo.h"
#include "pagestdhol.h"
#include "pageusers.h"

// QT_TRANSLATE_NOOP only marks the literal for the translation tools under the "Navigation"
// context and yields it unchanged, so the table stays constexpr; the text has to be translated in
// that same context where it is shown.
#define NAV_TEXT(text) QT_TRANSLATE_NOOP("Navigation", text)

namespace {

// A page that is still generic becomes a real one by naming its class in
// the factory column: {2, NAV_TEXT("Date/Time"), nullptr, &MakePage<CPageDateTime>}.
constexpr CNavEntry kTable[] = {
    {1, NAV_TEXT("Panel Type"), nullptr, &MakePage<CPagePanelType>},
    {1, NAV_TEXT("Site Info"), nullptr, &MakePage<CPageSiteInfo>},
    {-1, NAV_TEXT("System Settings"), nullptr, nullptr},
    {2, NAV_TEXT("Date/Time"), nullptr, &MakePage<CPageDateTime>},
    {2, NAV_TEXT("Astro Clock"), nullptr, &MakePage<CPageAstroClock>},
    {2, NAV_TEXT("Open/Close"), nullptr, &MakePage<CPageOpenClose>},
    {2, NAV_TEXT("Panel Names"), nullptr, &MakePage<CPagePanelNames>},
    {2, NAV_TEXT("After-Hours Sweep"), nullptr, &MakePage<CPageAHSweep>},
    {2, NAV_TEXT("Blink Alert"), nullptr, &MakePage<CPageBlinkAlert>},
    {2, NAV_TEXT("Power-on Settings"), nullptr, &MakePage<CPagePowerOn>},
    {2, NAV_TEXT("Relay Function"), nullptr, &MakePage<CPageRelayFunc>},
    {2, NAV_TEXT("Idle Timeout"), nullptr, &MakePage<CPageIdleTimeout>},
    {2, NAV_TEXT("Backlight"), nullptr, &MakePage<CPageBacklight>},
    {1, NAV_TEXT("Scenarios"), nullptr, &MakePage<CPageScenarios>},
    {1, NAV_TEXT("Groups"), nullptr, &MakePage<CPageGroups>},
    {1, NAV_TEXT("Schedules"), nullptr, &MakePage<CPageScheds>},
    {-1, NAV_TEXT("Holidays"), nullptr, nullptr},
    {2, NAV_TEXT("Standard Holidays"), nullptr, &MakePage<CPageStdHol>},
    {2, NAV_TEXT("Holiday Dates"), nullptr, &MakePage<CPageHolDates>},
    {2, NAV_TEXT("Holiday Schedules"), nullptr, &MakePage<CPageHolSch>},
    {1, NAV_TEXT("Inputs"), nullptr, &MakePage<CPageInputs>},
    {1, NAV_TEXT("Presets"), nullptr, &MakePage<CPagePresets>},
    {1, NAV_TEXT("Outputs"), nullptr, &MakePage<CPageOutputs>},
    {-1, NAV_TEXT("Dimming"), nullptr, nullptr},
    {2, NAV_TEXT("Demand Response"), nullptr, &MakePage<CPageDimParms>},
    {2, NAV_TEXT("Dimmers"), nullptr, &MakePage<CPageDimmers>},
    {2, NAV_TEXT("Dimmer Inputs"), nullptr, &MakePage<CPageDiminps>},
    {2, NAV_TEXT("Dimmer Power-on Settings"), nullptr, &MakePage<CPageDimPowerOn>},
    {1, NAV_TEXT("Access Control"), nullptr, &MakePage<CPageUsers>},
    {0, nullptr, nullptr, nullptr},
};

} // namespace

// The array carries no count: a reader stops at the end row, whose caption and factory are null.
const CNavEntry* NavigationTable() { return kTable; }

CFormPageView* MakeGenericPage(qv::CRADuzuduDoc& doc, const CNavEntry& entry)
{
    // The generic page takes its title and info text from the row; the row's level and factory
    // play no part here.
    return new CPageGeneric(doc, entry.Caption(), entry.Info());
}
