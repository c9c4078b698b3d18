#include "pageopenclose.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "raduzududoc.h"

CPageOpenClose::CPageOpenClose(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Open/Close"), doc.OpenClose(), kMaxListHeight, parent)
{
    // The times, days and date range of the item's time block (the
    // schedules' editor); an open or close time cannot refer to another one,
    // and the dates are checked only once the times read.
    const qv::QVPrefs& prefs = doc.Record().PREFS;
    auto* grid = new QGridLayout;
    AddItemBlockRows(grid, doc.OpenClose(), &qv::QVOpenCloseItem::TIME,
                     {
                         SchedTimesRow(prefs, false, {tr("Start"), tr("End")}),
                         DateRangeRow<&qv::QVTimeBlock::DATE_RANGE>(QString(), prefs, true).AfterRowsPass(),
                     });
    ItemLayout()->addLayout(grid);
    ItemLayout()->addStretch(1);
}

QString CPageOpenClose::GetInfoText() const
{
    return tr("Schedules may be mapped to one of four Open/Close time schedules. This allows for easy changes to "
              "ON/OFF schedules should facility hours change.");
}
