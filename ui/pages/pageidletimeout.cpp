#include "pageidletimeout.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "editfilter.h"
#include "qvids.h"
#include "raduzududoc.h"

CPageIdleTimeout::CPageIdleTimeout(qv::CRADuzuduDoc& doc, QWidget* parent) : CFormPageView(doc, tr("Idle Timeout"), parent)
{
    auto* grid = new QGridLayout;
    QLineEdit* timeout = AddEditRow(grid, tr("Idle timeout"), IDC_UI_TIMEOUT, tr("minutes"));
    grid->setColumnStretch(3, 1);
    BodyLayout()->addLayout(grid);
    BodyLayout()->addStretch(1);
    // Checked and stored in this order.
    AddFields<qv::QVPrefs>(
        {
            IntField<&qv::QVPrefs::UI_TIMEOUT>(IDC_UI_TIMEOUT, 0, 120, qvid::IDS_IDLE_TIMEOUT, 3),
        },
        [this] { return &GetDocument().Record().PREFS; });
    CheckWhileTyping(timeout);
}

QString CPageIdleTimeout::GetInfoText() const
{
    return tr("Configures the time-out period for any user screen to return to the main clock/login screen after a "
              "period of inactivity. This is recommended when user password access is programmed.");
}
