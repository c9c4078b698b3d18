#include "pagepanelnames.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "raduzududoc.h"

CPagePanelNames::CPagePanelNames(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Panel Names"), parent)
{
    using P = qv::QVPrefs;
    auto* grid = new QGridLayout;
    // The secondary name shows only for a panel with a secondary board; it
    // is the record's all the same, so it is stored while hidden too.
    AddRows<P>(grid,
               {
                   TextRow<&P::PANEL_NAME_M>(IDC_MASTER_NAME, tr("Master")),
                   TextRow<&P::PANEL_NAME_S>(IDC_SECONDARY_NAME, tr("Secondary"))
                       .LabelId(IDC_SECONDARY_LABEL)
                       .StoredWhileHidden()
                       .ShownWhen([this](const P&) { return GetDocument().GetPanel().secondaryRelays != 0; }),
               },
               [this] { return &GetDocument().Record().PREFS; });
    grid->setColumnStretch(2, 1);
    BodyLayout()->addLayout(grid);
    BodyLayout()->addStretch(1);
}

QString CPagePanelNames::GetInfoText() const
{
    return tr("Define the name of the master and (if present) secondary panel. Panel name is displayed on the main "
              "screen and recorded in log files.");
}

void CPagePanelNames::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    LoadPage();
}
