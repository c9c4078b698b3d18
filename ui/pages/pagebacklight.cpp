#include "pagebacklight.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "editfilter.h"
#include "qvids.h"
#include "raduzududoc.h"

CPageBacklight::CPageBacklight(qv::CRADuzuduDoc& doc, QWidget* parent) : CFormPageView(doc, tr("Backlight"), parent)
{
    auto* grid = new QGridLayout;
    QLineEdit* const edits[] = {
        AddEditRow(grid, tr("On level"), IDC_ON_LEVEL, tr("%")),
        AddEditRow(grid, tr("Dim level"), IDC_DIM_LEVEL, tr("%")),
        AddEditRow(grid, tr("On time"), IDC_ON_TIME, tr("minutes")),
        AddEditRow(grid, tr("Dim time"), IDC_DIM_TIME, tr("minutes")),
    };
    grid->setColumnStretch(3, 1);
    BodyLayout()->addLayout(grid);
    BodyLayout()->addStretch(1);
    // Checked and stored in this order.
    AddFields<qv::QVPrefs>(
        {
            IntField<&qv::QVPrefs::BL_ON_LEVEL>(IDC_ON_LEVEL, 0, 100, qvid::IDS_ON_LEVEL, 3),
            IntField<&qv::QVPrefs::BL_DIM_LEVEL>(IDC_DIM_LEVEL, 0, 100, qvid::IDS_DIM_LEVEL, 3),
            IntField<&qv::QVPrefs::BL_ON_TIME>(IDC_ON_TIME, 0, 100, qvid::IDS_ON_TIME, 3),
            IntField<&qv::QVPrefs::BL_DIM_TIME>(IDC_DIM_TIME, 0, 100, qvid::IDS_DIM_TIME, 3),
        },
        [this] { return &GetDocument().Record().PREFS; });
    for (QLineEdit* edit : edits)
        CheckWhileTyping(edit);
}

QString CPageBacklight::GetInfoText() const
{
    return tr("The user interface backlight may be set to dim after a selected time period to a lower level or "
              "turned off.");
}
