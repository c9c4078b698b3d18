#include "pagedimparms.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editfilter.h"
#include "isvisiblecombobox.h"
#include "qvids.h"
#include "raduzududoc.h"

CPageDimParms::CPageDimParms(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Demand Response"), parent)
{
    auto* grid = new QGridLayout;
    m_input = WithId(new CIsVisibleComboBox(this), IDC_INPUT);
    m_input->Bind(&doc.Inputs());
    auto* inputLabel = new QLabel(tr("Demand Response input"), this);
    inputLabel->setBuddy(m_input);
    grid->addWidget(inputLabel, 0, 0);
    grid->addWidget(m_input, 0, 1, 1, 3, Qt::AlignLeft);
    auto* levelLabel = WithId(new QLabel(tr("Dimming level"), this), IDC_LEVEL_LABEL);
    auto* level = WithId(new CEditFilter(this), IDC_LEVEL);
    level->setMaximumWidth(level->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    levelLabel->setBuddy(level);
    grid->addWidget(levelLabel, 1, 0);
    grid->addWidget(level, 1, 1);
    grid->addWidget(new QLabel(tr("%"), this), 1, 2);
    grid->setColumnStretch(3, 1);
    BodyLayout()->addLayout(grid);
    BodyLayout()->addStretch(1);

    // A level that fails its check keeps the stored one.
    AddFields<qv::QVDimming>(
        {
            CodeField<&qv::QVDimming::DEMANDINP>(IDC_INPUT),
            IntField<&qv::QVDimming::DEMANDPCT>(IDC_LEVEL, 0, 100, qvid::IDS_DIM_LEVEL, 3),
        },
        [this] { return &GetDocument().Record().DIMMING; });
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
