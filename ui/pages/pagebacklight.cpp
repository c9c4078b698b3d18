/*
 * Builds the Backlight page as four integer rows bound to the preferences record: the on and dim
 * levels in percent share one range, and the on and dim times in minutes share another. Each row
 * has its own error message and is marked CheckWhileTyping.
 */
#include "pagebacklight.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "qvids.h"
#include "raduzududoc.h"

CPageBacklight::CPageBacklight(qv::CRADuzuduDoc& doc, QWidget* parent) : CFormPageView(doc, tr("Backlight"), parent)
{
    using P = qv::QVPrefs;
    auto* grid = new QGridLayout;
    // Checked and stored in this order.
    AddRows<P>(grid,
               {
                   IntRow<&P::BL_ON_LEVEL>(IDC_ON_LEVEL, tr("On level"), qv::kBacklightLevel, qvid::IDS_ON_LEVEL)
                       .Unit(tr("%"))
                       .CheckWhileTyping(),
                   IntRow<&P::BL_DIM_LEVEL>(IDC_DIM_LEVEL, tr("Dim level"), qv::kBacklightLevel, qvid::IDS_DIM_LEVEL)
                       .Unit(tr("%"))
                       .CheckWhileTyping(),
                   IntRow<&P::BL_ON_TIME>(IDC_ON_TIME, tr("On time"), qv::kBacklightTime, qvid::IDS_ON_TIME)
                       .Unit(tr("minutes"))
                       .CheckWhileTyping(),
                   IntRow<&P::BL_DIM_TIME>(IDC_DIM_TIME, tr("Dim time"), qv::kBacklightTime, qvid::IDS_DIM_TIME)
                       .Unit(tr("minutes"))
                       .CheckWhileTyping(),
               },
               [this] { return &GetDocument().Record().PREFS; });
    // Column 3 takes all the spare width, so the columns to its left keep their natural size.
    grid->setColumnStretch(3, 1);
    BodyLayout()->addLayout(grid);
    // The trailing stretch keeps the rows at the top of a taller page.
    BodyLayout()->addStretch(1);
}

QString CPageBacklight::GetInfoText() const
{
    return tr("The user interface backlight may be set to dim after a selected time period to a lower level or "
              "turned off.");
}
