#include "pagedimmers.h"

#include <QCheckBox>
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

namespace {

const char* const kRlModes[] = {"A+B", "C+D", "E+F"};
const char* const kRlRates[] = {QT_TRANSLATE_NOOP("CPageDimmers", "Slow"),
                                QT_TRANSLATE_NOOP("CPageDimmers", "Medium"),
                                QT_TRANSLATE_NOOP("CPageDimmers", "Fast")};
constexpr int kTenthsMax = 100; // 10.0 minutes

} // namespace

CPageDimmers::CPageDimmers(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Dimmers"), doc.Dimmers(), kMaxListHeight, parent)
{
    m_editArea = new QWidget(this);
    auto* grid = new QGridLayout(m_editArea);
    grid->setContentsMargins(0, 0, 0, 0);
    auto addRow = [this, grid](const QString& label, QWidget* control, QWidget* unit = nullptr) {
        const int row = grid->rowCount();
        auto* caption = new QLabel(label, m_editArea);
        caption->setBuddy(control);
        grid->addWidget(caption, row, 0);
        // Drop-downs reach over the unit column, which stays next to the edits.
        grid->addWidget(control, row, 1, 1, unit ? 1 : 3, Qt::AlignLeft);
        if (unit)
            grid->addWidget(unit, row, 2);
    };
    auto* dimToOff = WithId(new QCheckBox(tr("Dim-to-Off enabled"), m_editArea), IDC_DIM_TO_OFF);
    grid->addWidget(dimToOff, 0, 0, 1, 3);
    AddEditRow(grid, tr("Dim-to-Off level"), IDC_DTOFF_LEVEL, tr("%"));
    AddEditRow(grid, tr("Dim-to-Off time"), IDC_DTOFF_TIME, tr("min."));
    m_relay = WithId(new CRlyGrpComboBox(m_editArea), IDC_RELAY);
    m_relay->SetWithoutPresets(true);
    addRow(tr("Relay"), m_relay);
    AddEditRow(grid, tr("Fade-down rate"), IDC_FADE_DOWN, tr("min."));
    AddEditRow(grid, tr("Ramp-up rate"), IDC_RAMP_UP, tr("min."));
    m_photo = WithId(new CIsVisibleComboBox(m_editArea), IDC_PHOTOCELL);
    m_photo->Bind(&doc.Inputs());
    addRow(tr("Photocell"), m_photo);
    auto* task = WithId(new CEditFilter(m_editArea), IDC_TASK_LEVEL);
    task->setMaximumWidth(task->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    addRow(tr("Task Level"), task, WithId(new QLabel(tr("%"), m_editArea), IDC_TASK_UNIT));
    m_rlSwitch = WithId(new CIsVisibleComboBox(m_editArea), IDC_RL_SWITCH);
    m_rlSwitch->Bind(&doc.Diminps());
    addRow(tr("Raise/Lower sw."), m_rlSwitch);
    auto* rlMode = WithId(new QComboBox(m_editArea), IDC_RL_MODE);
    for (const char* mode : kRlModes)
        rlMode->addItem(QString::fromLatin1(mode));
    addRow(tr("Input select"), rlMode);
    auto* rlRate = WithId(new QComboBox(m_editArea), IDC_RL_RATE);
    for (const char* rate : kRlRates)
        rlRate->addItem(tr(rate));
    addRow(tr("Ramp Speed"), rlRate);
    grid->setColumnStretch(3, 1);
    ItemLayout()->addWidget(m_editArea);
    ItemLayout()->addStretch(1);

    // Checked and stored in this order; the task level depends on the
    // photocell and is read by hand.
    AddFields<qv::QVDimmerItem>(
        {
            CheckField<&qv::QVDimmerItem::DIMTOOFF>(IDC_DIM_TO_OFF),
            IntField<&qv::QVDimmerItem::DTOFFLVL>(IDC_DTOFF_LEVEL, 0, 100, qvid::IDS_DIM_LEVEL, 3),
            IntField<&qv::QVDimmerItem::DTOFFTM>(IDC_DTOFF_TIME, 0, 240, qvid::IDS_DIM_TO_OFF, 3),
            CodeField<&qv::QVDimmerItem::RELAY>(IDC_RELAY),
            TenthsField<&qv::QVDimmerItem::FADEDNTM>(IDC_FADE_DOWN, 0, kTenthsMax, qvid::IDS_FADE_DOWN, 4),
            TenthsField<&qv::QVDimmerItem::FADEUPTM>(IDC_RAMP_UP, 0, kTenthsMax, qvid::IDS_RAMP_UP, 4),
            CodeField<&qv::QVDimmerItem::PHOTO>(IDC_PHOTOCELL),
            CodeField<&qv::QVDimmerItem::RLSWITCH>(IDC_RL_SWITCH),
            ComboField<&qv::QVDimmerItem::RLMODE>(IDC_RL_MODE),
            ComboField<&qv::QVDimmerItem::RLRATE>(IDC_RL_RATE),
        },
        [this]() -> qv::QVDimmerItem* {
            const int current = GetCurrentItem();
            return current >= 0 ? &GetDocument().Dimmers()[current] : nullptr;
        });
    ObserveChanges(task);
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
    CFormIndexView::LoadItem();
    const int current = GetCurrentItem();
    m_editArea->setEnabled(current >= 0);
    if (QWidget* name = Control(qvid::IDC_ITEM_NAME))
        name->setEnabled(current >= 0);
    if (current < 0) {
        SetText(IDC_TASK_LEVEL, QString()); // disabled and empty, like the other fields
        return;
    }
    // The level is shown straight in the photocell's range: a stored level
    // the range cannot read is shown (and marked), never lost.
    m_photoCode = m_photo->GetSelectedCode();
    m_range = qv::TaskLevelRange(GetDocument().Record(), m_photoCode);
    photocelllevel::Show(*this, IDC_TASK_LEVEL, IDC_TASK_UNIT, m_range, GetDocument().Dimmers()[current].TASKLVL);
}

void CPageDimmers::OnPhotocellChanged()
{
    const int current = GetCurrentItem();
    if (current < 0)
        return;
    int percent = 0;
    if (!photocelllevel::Read(*this, IDC_TASK_LEVEL, m_range, percent)) {
        m_photo->SelectCode(m_photoCode);
        ValidatePage(false);
        return;
    }
    qv::QVDimmerItem& item = GetDocument().Dimmers()[current];
    item.TASKLVL = static_cast<uint8_t>(percent);
    m_photoCode = m_photo->GetSelectedCode();
    item.PHOTO = static_cast<uint8_t>(m_photoCode);
    m_range = qv::TaskLevelRange(GetDocument().Record(), m_photoCode);
    photocelllevel::Show(*this, IDC_TASK_LEVEL, IDC_TASK_UNIT, m_range, percent);
}

bool CPageDimmers::StorePage()
{
    bool ok = CFormIndexView::StorePage();
    const int current = GetCurrentItem();
    if (current < 0)
        return ok;
    qv::QVDimmerItem& item = GetDocument().Dimmers()[current];
    int percent = item.TASKLVL;
    // A level the user has not edited is kept as stored, also where the
    // range shows it rounded or at its top.
    const bool keep = !IsTouched(IDC_TASK_LEVEL) && GetText(IDC_TASK_LEVEL) == photocelllevel::Text(m_range, item.TASKLVL);
    // A channel not in use is not written, so its level does not hold the page.
    if (photocelllevel::Read(*this, IDC_TASK_LEVEL, m_range, percent)) {
        if (!keep)
            item.TASKLVL = static_cast<uint8_t>(percent);
    } else if (GetDocument().Dimmers().IsValid(current)) {
        ok = false;
    }
    return ok;
}
