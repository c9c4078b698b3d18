#include "pagedimmers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "arraylistbox.h"
#include "editfilter.h"
#include "isvisiblecombobox.h"
#include "photocelllevel.h"
#include "qvdimrules.h"
#include "qvids.h"
#include "raduzududoc.h"
#include "rlygrpcombobox.h"

CPageDimmers::CPageDimmers(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Dimmers"), doc.Dimmers(), kMaxListHeight, parent)
{
    using D = qv::QVDimmerItem;
    m_editArea = new QWidget(this);
    auto* grid = new QGridLayout(m_editArea);
    grid->setContentsMargins(0, 0, 0, 0);
    // Drop-downs reach over the unit column, which stays next to the edits.
    // Checked and stored in this order.
    AddItemRows(grid, doc.Dimmers(),
                {
                    CheckRow<&D::DIMTOOFF>(IDC_DIM_TO_OFF, tr("Dim-to-Off enabled")).Span(2),
                    IntRow<&D::DTOFFLVL>(IDC_DTOFF_LEVEL, tr("Dim-to-Off level"), qv::kDimLevel, qvid::IDS_DIM_LEVEL)
                        .Unit(tr("%")),
                    IntRow<&D::DTOFFTM>(IDC_DTOFF_TIME, tr("Dim-to-Off time"), qv::kDimToOffTime, qvid::IDS_DIM_TO_OFF)
                        .Unit(tr("min.")),
                    CodeRow<&D::RELAY>(IDC_RELAY, tr("Relay"), &m_relay).Span(3).Align(Qt::AlignLeft),
                    TenthsRow<&D::FADEDNTM>(IDC_FADE_DOWN, tr("Fade-down rate"), qv::kDimRate, qvid::IDS_FADE_DOWN)
                        .Unit(tr("min.")),
                    TenthsRow<&D::FADEUPTM>(IDC_RAMP_UP, tr("Ramp-up rate"), qv::kDimRate, qvid::IDS_RAMP_UP)
                        .Unit(tr("min.")),
                    CodeRow<&D::PHOTO>(IDC_PHOTOCELL, tr("Photocell"), &m_photo).Span(3).Align(Qt::AlignLeft),
                });
    m_relay->SetWithoutPresets(true);
    m_photo->Bind(&doc.Inputs());
    // The task level is shown in the range of the photocell picked above,
    // which the page holds and changes with the photocell.
    AddItemRows(grid, doc.Dimmers(),
                {
                    PhotocellLevelRow<&D::TASKLVL>(IDC_TASK_LEVEL, tr("Task Level"), &m_range, IDC_TASK_UNIT)
                        .Align(Qt::AlignLeft)
                        .StoredWhen([](const D& item) { return item.VALID == 1; }),
                    CodeRow<&D::RLSWITCH>(IDC_RL_SWITCH, tr("Raise/Lower sw."), &m_rlSwitch)
                        .Span(3)
                        .Align(Qt::AlignLeft),
                    ComboRow<&D::RLMODE>(IDC_RL_MODE, tr("Input select"),
                                         {QStringLiteral("A+B"), QStringLiteral("C+D"), QStringLiteral("E+F")})
                        .Span(3)
                        .Align(Qt::AlignLeft),
                    ComboRow<&D::RLRATE>(IDC_RL_RATE, tr("Ramp Speed"), {tr("Slow"), tr("Medium"), tr("Fast")})
                        .Span(3)
                        .Align(Qt::AlignLeft),
                });
    m_rlSwitch->Bind(&doc.Diminps());
    grid->setColumnStretch(3, 1);
    ItemLayout()->addWidget(m_editArea);
    ItemLayout()->addStretch(1);

    connect(m_photo, QOverload<int>::of(&QComboBox::activated), this, &CPageDimmers::OnPhotocellChanged);
}

QString CPageDimmers::GetInfoText() const { return tr("Configure the dimming channels."); }

void CPageDimmers::FillLists()
{
    m_relay->Fill(GetDocument());
    m_photo->Fill();
    m_rlSwitch->Fill();
}

void CPageDimmers::OnInitialUpdate()
{
    FillLists();
    CFormIndexView::OnInitialUpdate();
}

void CPageDimmers::LoadPage()
{
    // Groups put in use and inputs named elsewhere show before the item does.
    FillLists();
    CFormIndexView::LoadPage();
}

void CPageDimmers::OnPanelChanged()
{
    RefillItemList();
    // The current channel's board went away: the first listed one follows.
    if (GetCurrentItem() < 0 && GetItemList()->count() > 0)
        GetItemList()->setCurrentRow(0);
}

void CPageDimmers::LoadItem()
{
    // The level is shown in the range of the channel's photocell: set before
    // the rows show it. A stored level the range cannot read is shown (and
    // marked), never lost.
    const qv::QVDimmerItem* item = CurrentItem(GetDocument().Dimmers());
    m_range = qv::TaskLevelRange(GetDocument().Record(), item ? item->PHOTO : 0);
    CFormIndexView::LoadItem();
    m_editArea->setEnabled(item != nullptr);
    if (QWidget* name = Control(qvid::IDC_ITEM_NAME))
        name->setEnabled(item != nullptr);
    m_photoCode = m_photo->GetSelectedCode();
}

// The photocell range change is the page's own: the level, read in the old
// photocell's range, is stored and shown again in the new one's.
void CPageDimmers::OnPhotocellChanged()
{
    qv::QVDimmerItem* item = CurrentItem(GetDocument().Dimmers());
    if (!item)
        return;
    int percent = 0;
    if (!photocelllevel::Read(*this, IDC_TASK_LEVEL, m_range, percent)) {
        m_photo->SelectCode(m_photoCode);
        ValidatePage(false);
        return;
    }
    item->TASKLVL = static_cast<uint8_t>(percent);
    m_photoCode = m_photo->GetSelectedCode();
    item->PHOTO = static_cast<uint8_t>(m_photoCode);
    m_range = qv::TaskLevelRange(GetDocument().Record(), m_photoCode);
    photocelllevel::Show(*this, IDC_TASK_LEVEL, IDC_TASK_UNIT, m_range, percent);
}
