#include "pageblinkalert.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "editfilter.h"
#include "qvids.h"
#include "raduzududoc.h"

CPageBlinkAlert::CPageBlinkAlert(qv::CRADuzuduDoc& doc, QWidget* parent) : CFormPageView(doc, tr("Blink Alert"), parent)
{
    auto* grid = new QGridLayout;
    QLineEdit* warning = AddEditRow(grid, tr("Warning period"), IDC_WARN_TIME, tr("minutes"));
    QLineEdit* extension = AddEditRow(grid, tr("Override Time"), IDC_EXT_TIME, tr("minutes"));
    grid->setColumnStretch(3, 1);
    BodyLayout()->addLayout(grid);
    BodyLayout()->addStretch(1);
    // Checked and stored in this order.
    AddFields<qv::QVBlinkAlert>(
        {
            IntField<&qv::QVBlinkAlert::WARN_TIME>(IDC_WARN_TIME, 0, 15, qvid::IDS_BLINK_WARNING, 2),
            IntField<&qv::QVBlinkAlert::EXT_TIME>(IDC_EXT_TIME, 0, 120, qvid::IDS_BLINK_OVERRIDE, 3),
        },
        [this] { return &GetDocument().Record().BLINK_ALERT; });
    CheckWhileTyping(warning);
    CheckWhileTyping(extension);
}

QString CPageBlinkAlert::GetInfoText() const
{
    return tr("Blink Alert provides a warning, with an override extension time, to a schedule OFF event. This is a "
              "global setting that applies to all relays set to function as a BLINK type.");
}
