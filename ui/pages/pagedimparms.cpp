#include "pagedimparms.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "isvisiblecombobox.h"
#include "qvids.h"
#include "raduzududoc.h"

CPageDimParms::CPageDimParms(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Demand Response"), parent)
{
    using D = qv::QVDimming;
    auto* grid = new QGridLayout;
    // A level that fails its check keeps the stored one.
    AddRows<D>(grid,
               {
                   CodeRow<&D::DEMANDINP>(IDC_INPUT, tr("Demand Response input"), &m_input)
                       .Span(3)
                       .Align(Qt::AlignLeft),
                   IntRow<&D::DEMANDPCT>(IDC_LEVEL, tr("Dimming level"), qv::kDimLevel, qvid::IDS_DIM_LEVEL)
                       .LabelId(IDC_LEVEL_LABEL)
                       .Unit(tr("%")),
               },
               [this] { return &GetDocument().Record().DIMMING; });
    m_input->Bind(&doc.Inputs());
    grid->setColumnStretch(3, 1);
    BodyLayout()->addLayout(grid);
    BodyLayout()->addStretch(1);
}

QString CPageDimParms::GetInfoText() const { return tr("Configure Demand Response parameters."); }

void CPageDimParms::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    m_input->Fill();
    ShowFields();
}

void CPageDimParms::LoadPage()
{
    // Inputs present for the panel, in use or not; an input that is no
    // longer present shows on a line of its own and is kept.
    m_input->Fill();
    CFormPageView::LoadPage();
}
