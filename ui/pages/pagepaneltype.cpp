/*
 * Shows and sets the document's panel hardware: the master and secondary relay counts as two radio
 * groups, and the installed dimmer boards as four check boxes. LoadPage copies the document's
 * panel configuration into the controls. Every click on any of these controls goes to
 * OnChoiceClicked, which reads all of them back and hands the whole configuration to the document
 * in one call.
 */
#include "pagepaneltype.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "radiobox.h"
#include "raduzududoc.h"

CPagePanelType::CPagePanelType(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Panel Type"), parent)
{
    // Not field rows: the panel is no record field a page stores on leaving,
    // but the document's hardware, which every pick changes at once.
    const CRadioBox master =
        MakeRadioBox(this, tr("Master Panel"), {tr("4"), tr("8"), tr("16"), tr("24")}, IDC_MASTER_4, Qt::Horizontal);
    const CRadioBox secondary = MakeRadioBox(this, tr("Secondary Panel"), {tr("None"), tr("8"), tr("16"), tr("24")},
                                             IDC_SECONDARY_NONE, Qt::Horizontal);
    m_masterGroup = master.group;
    m_secondaryGroup = secondary.group;
    // Both groups feed the same handler, so a click in either one rewrites the master type, the
    // secondary type and the boards together.
    for (QButtonGroup* group : {m_masterGroup, m_secondaryGroup})
        for (QAbstractButton* radio : group->buttons())
            connect(radio, &QAbstractButton::clicked, this, &CPagePanelType::OnChoiceClicked);
    BodyLayout()->addWidget(master.box);
    BodyLayout()->addWidget(secondary.box);

    auto* boards = new QGroupBox(tr("Dimmer Boards"), this);
    auto* row = new QHBoxLayout(boards);
    const QString names[kBoards] = {tr("DM11"), tr("DM21"), tr("DM31"), tr("DM41")};
    for (int b = 0; b < kBoards; ++b) {
        // Box b gets id IDC_BOARD_1 + b and stands for bit b of the board mask.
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
    // CheckRadio is given the stored type as a button id of the group, the same id checkedId
    // returns when OnChoiceClicked reads the group back.
    CheckRadio(m_masterGroup, panel.masterType);
    CheckRadio(m_secondaryGroup, panel.secondaryType);
    // Bit b of the mask checks box b: a mask of 5 (binary 101) checks DM11 and DM31.
    for (int b = 0; b < kBoards; ++b)
        m_boardChecks[b]->setChecked((panel.dimmerBoards >> b) & 1);
}

// The panel's hardware is the page's own: every pick changes it at once
// through the document, and every page of every view follows.
void CPagePanelType::OnChoiceClicked()
{
    // The mask is rebuilt from the boxes: DM11 and DM21 checked give 1 | 2 = 3.
    int boards = 0;
    for (int b = 0; b < kBoards; ++b)
        if (m_boardChecks[b]->isChecked())
            boards |= 1 << b;
    // checkedId is -1 while a group has no button checked, and std::max turns that into type 0.
    GetDocument().SetPanelConfig(std::max(0, m_masterGroup->checkedId()), std::max(0, m_secondaryGroup->checkedId()),
                                 boards);
    MarkModified();
}
