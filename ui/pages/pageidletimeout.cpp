/*
 * Builds the Idle Timeout page, a form over the whole preferences record rather than per item,
 * whose one row edits UI_TIMEOUT in minutes and checks it against its limits while typing.
 */
#include "pageidletimeout.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "qvids.h"
#include "raduzududoc.h"

CPageIdleTimeout::CPageIdleTimeout(qv::CRADuzuduDoc& doc, QWidget* parent) : CFormPageView(doc, tr("Idle Timeout"), parent)
{
    using P = qv::QVPrefs;
    auto* grid = new QGridLayout;
    // The row reaches the preferences through this lambda, which looks up the document's PREFS
    // each time it is called.
    AddRows<P>(grid,
               {
                   IntRow<&P::UI_TIMEOUT>(IDC_UI_TIMEOUT, tr("Idle timeout"), qv::kIdleTimeout, qvid::IDS_IDLE_TIMEOUT)
                       .Unit(tr("minutes"))
                       .CheckWhileTyping(),
               },
               [this] { return &GetDocument().Record().PREFS; });
    // Extra width goes to column 3, right of the row's widgets.
    grid->setColumnStretch(3, 1);
    BodyLayout()->addLayout(grid);
    BodyLayout()->addStretch(1);
}

QString CPageIdleTimeout::GetInfoText() const
{
    return tr("Configures the time-out period for any user screen to return to the main clock/login screen after a "
              "period of inactivity. This is recommended when user password access is programmed.");
}
