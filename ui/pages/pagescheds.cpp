#include "pagescheds.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "rlygrpcombobox.h"
#include "choicetexts.h"
#include "raduzududoc.h"

CPageScheds::CPageScheds(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Schedules"), doc.Schedules(), INT_MAX, parent)
{
    using S = qv::QVScheduleItem;
    const QStringList priorities = qvchoices::Priorities();
    auto* grid = new QGridLayout;
    AddItemRows(grid, doc.Schedules(),
                {
                    CodeRow<&S::DEVICE>(IDC_CONTROL, tr("Control"), &m_control),
                    ComboRow<&S::PRI_ON>(IDC_PRI_ON, tr("ON priority"), priorities),
                    ComboRow<&S::PRI_OFF>(IDC_PRI_OFF, tr("OFF priority"), priorities),
                });
    grid->setColumnStretch(2, 1);
    ItemLayout()->addLayout(grid);

    // The times, the days and the date range of the schedule's time block;
    // the dates are checked only once the times read.
    const qv::QVPrefs& prefs = doc.Record().PREFS;
    auto* timeGrid = new QGridLayout;
    AddItemBlockRows(timeGrid, doc.Schedules(), &S::TIME,
                     {
                         SchedTimesRow(prefs, true, {tr("On"), tr("Off")}),
                         DateRangeRow<&qv::QVTimeBlock::DATE_RANGE>(QString(), prefs, true).AfterRowsPass(),
                     });
    ItemLayout()->addLayout(timeGrid);
    ItemLayout()->addStretch(1);
}

QString CPageScheds::GetInfoText() const
{
    return tr("Define schedules to automatically turn relays or groups ON or OFF at specific times of the day.");
}

void CPageScheds::OnInitialUpdate()
{
    m_control->Fill(GetDocument());
    CFormIndexView::OnInitialUpdate();
}

void CPageScheds::LoadPage()
{
    // The control list is refilled before the item is loaded, so a group or
    // preset put in use on another page is found when the item names it.
    m_control->Fill(GetDocument());
    CFormIndexView::LoadPage();
}
