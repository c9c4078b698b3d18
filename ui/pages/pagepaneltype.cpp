#include "pagepaneltype.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "qvcontrols.h"
#include "raduzududoc.h"

CPagePanelType::CPagePanelType(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Panel Type"), parent)
{
    auto addRadios = [this](const QString& title, const QStringList& captions, int firstId) {
        auto* box = new QGroupBox(title, this);
        auto* row = new QHBoxLayout(box);
        auto* group = new QButtonGroup(this);
        for (int i = 0; i < captions.size(); ++i) {
            auto* radio = WithId(new QRadioButton(captions[i], box), firstId + i);
            group->addButton(radio, i);
            row->addWidget(radio);
            connect(radio, &QAbstractButton::clicked, this, &CPagePanelType::OnChoiceClicked);
        }
        row->addStretch(1);
        BodyLayout()->addWidget(box);
        return group;
    };
    m_masterGroup = addRadios(tr("Master Panel"), {tr("4"), tr("8"), tr("16"), tr("24")}, IDC_MASTER_4);
    m_secondaryGroup =
        addRadios(tr("Secondary Panel"), {tr("None"), tr("8"), tr("16"), tr("24")}, IDC_SECONDARY_NONE);

    auto* boards = new QGroupBox(tr("Dimmer Boards"), this);
    auto* row = new QHBoxLayout(boards);
    const QString names[kBoards] = {tr("DM11"), tr("DM21"), tr("DM31"), tr("DM41")};
    for (int b = 0; b < kBoards; ++b) {
        m_boardChecks[b] = WithId(new QCheckBox(names[b], boards), IDC_BOARD_1 + b);
        row->addWidget(m_boardChecks[b]);
        connect(m_boardChecks[b], &QAbstractButton::clicked, this, &CPagePanelType::OnChoiceClicked);
    }
    row->addStretch(1);
    BodyLayout()->addWidget(boards);
    BodyLayout()->addStretch(1);
}

QString CPagePanelType::GetInfoText() const
{
    return tr("Define the number of relays in the master and secondary panels, and the installed dimmer boards. A "
              "maximum of 4 dimming boards are available to control 32 dimming channels when using "
              "Master/Secondary configuration.");
}

void CPagePanelType::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    LoadPage();
}

void CPagePanelType::LoadPage()
{
    CFormPageView::LoadPage();
    const qv::QVPanelConfig& panel = GetDocument().GetPanel();
    m_master = panel.masterType;
    m_secondary = panel.secondaryType;
    for (int b = 0; b < kBoards; ++b)
        m_boards[b] = (panel.dimmerBoards >> b) & 1;
    if (QAbstractButton* r = m_masterGroup->button(m_master))
        r->setChecked(true);
    if (QAbstractButton* r = m_secondaryGroup->button(m_secondary))
        r->setChecked(true);
    for (int b = 0; b < kBoards; ++b)
        m_boardChecks[b]->setChecked(m_boards[b]);
}

// The panel's hardware is the page's own: every pick changes it at once
// through the document, which every page follows.
void CPagePanelType::OnChoiceClicked()
{
    m_master = std::max(0, m_masterGroup->checkedId());
    m_secondary = std::max(0, m_secondaryGroup->checkedId());
    int mask = 0;
    for (int b = 0; b < kBoards; ++b) {
        m_boards[b] = m_boardChecks[b]->isChecked();
        if (m_boards[b])
            mask |= 1 << b;
    }
    // Every page of every view follows through the document's panel change.
    GetDocument().SetPanelConfig(m_master, m_secondary, mask);
    MarkModified();
}
