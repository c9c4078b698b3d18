/*
 * Builds the Blink Alert page as two minute rows bound to the document's BLINK_ALERT record: the
 * warning period and the override time. Each has its own range and message and is marked
 * CheckWhileTyping.
 */
#include "pageblinkalert.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "qvids.h"
#include "raduzududoc.h"

CPageBlinkAlert::CPageBlinkAlert(qv::CRADuzuduDoc& doc, QWidget* parent) : CFormPageView(doc, tr("Blink Alert"), parent)
{
    using B = qv::QVBlinkAlert;
    auto* grid = new QGridLayout;
    // Checked and stored in this order.
    AddRows<B>(grid,
               {
                   IntRow<&B::WARN_TIME>(IDC_WARN_TIME, tr("Warning period"), qv::kBlinkWarnTime, qvid::IDS_BLINK_WARNING)
                       .Unit(tr("minutes"))
                       .CheckWhileTyping(),
                   IntRow<&B::EXT_TIME>(IDC_EXT_TIME, tr("Override Time"), qv::kBlinkOverrideTime, qvid::IDS_BLINK_OVERRIDE)
                       .Unit(tr("minutes"))
                       .CheckWhileTyping(),
               },
               [this] { return &GetDocument().Record().BLINK_ALERT; });
    // Column 3 takes the spare width, so the rows keep their natural size on the left.
    grid->setColumnStretch(3, 1);
    BodyLayout()->addLayout(grid);
    // The stretch holds the grid at the top of the page.
    BodyLayout()->addStretch(1);
}

QString CPageBlinkAlert::GetInfoText() const
{
    return tr("Blink Alert provides a warning, with an override extension time, to a schedule OFF event. This is a "
              "global setting that applies to all relays set to function as a BLINK type.");
}
