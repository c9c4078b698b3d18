#include "pageholsch.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "raduzududoc.h"
#include "rlygrpcombobox.h"
#include "timeentrygroup.h"

namespace {

const char* const kPriorities[] = {
    QT_TRANSLATE_NOOP("CPageHolSch", "Low"), QT_TRANSLATE_NOOP("CPageHolSch", "Normal"),
    QT_TRANSLATE_NOOP("CPageHolSch", "High"), QT_TRANSLATE_NOOP("CPageHolSch", "Master")};
constexpr int kNormal = 1;
// A holiday schedule's time is a clock time or an offset from sunrise or sunset.
const char* const kTypes[] = {QT_TRANSLATE_NOOP("CPageHolSch", "(none)"), QT_TRANSLATE_NOOP("CPageHolSch", "Clock"),
                              QT_TRANSLATE_NOOP("CPageHolSch", "Sunrise"),
                              QT_TRANSLATE_NOOP("CPageHolSch", "Sunset")};
constexpr int kTypeCount = 4;

} // namespace

CPageHolSch::CPageHolSch(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Holiday Schedules"), doc.HolScheds(), kListMaxHeight, parent)
{
    auto* grid = new QGridLayout;
    auto addRow = [this, grid](const QString& label, QWidget* control, QLayout* after = nullptr) {
        const int row = grid->rowCount();
        auto* caption = new QLabel(label, this);
        caption->setBuddy(control);
        grid->addWidget(caption, row, 0);
        grid->addWidget(control, row, 1);
        if (after)
            grid->addLayout(after, row, 2);
    };
    m_control = WithId(new CRlyGrpComboBox(this), IDC_CONTROL);
    m_control->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* priOn = WithId(new QComboBox(this), IDC_PRI_ON);
    auto* priOff = WithId(new QComboBox(this), IDC_PRI_OFF);
    for (QComboBox* combo : {priOn, priOff}) {
        for (const char* name : kPriorities)
            combo->addItem(tr(name));
        combo->setCurrentIndex(kNormal);
    }
    m_onType = WithId(new QComboBox(this), IDC_ON_TYPE);
    m_offType = WithId(new QComboBox(this), IDC_OFF_TYPE);
    for (QComboBox* combo : {m_onType, m_offType}) {
        for (const char* name : kTypes)
            combo->addItem(tr(name));
        combo->setMaxVisibleItems(kTypeCount);
    }
    m_onTime = new CTimeEntryGroup(*this, this, CTimeEntryGroup::kBaseFirst);
    m_offTime = new CTimeEntryGroup(*this, this, CTimeEntryGroup::kBaseSecond);
    m_onTime->SetName(tr("ON time"));
    m_offTime->SetName(tr("OFF time"));
    addRow(tr("Control"), m_control);
    addRow(tr("ON priority"), priOn);
    addRow(tr("OFF priority"), priOff);
    addRow(tr("ON time"), m_onType, m_onTime->Layout());
    addRow(tr("OFF time"), m_offType, m_offTime->Layout());
    grid->setColumnStretch(2, 1);
    ItemLayout()->addLayout(grid);
    ItemLayout()->addStretch(1);

    AddFields<qv::QVHolSchItem>(
        {
            CodeField<&qv::QVHolSchItem::DEVICE>(IDC_CONTROL),
            ComboField<&qv::QVHolSchItem::PRI_ON>(IDC_PRI_ON),
            ComboField<&qv::QVHolSchItem::PRI_OFF>(IDC_PRI_OFF),
            ComboField<&qv::QVHolSchItem::ON_TYPE>(IDC_ON_TYPE),
            ComboField<&qv::QVHolSchItem::OFF_TYPE>(IDC_OFF_TYPE),
        },
        [this] {
            const int current = GetCurrentItem();
            return current >= 0 ? &GetDocument().HolScheds()[current] : nullptr;
        });
    // A new type shows its entry at once (the field table marks the edit).
    connect(m_onType, QOverload<int>::of(&QComboBox::activated), this,
            [this](int type) { m_onTime->SetMode(TimeMode(type)); });
    connect(m_offType, QOverload<int>::of(&QComboBox::activated), this,
            [this](int type) { m_offTime->SetMode(TimeMode(type)); });
    connect(m_onTime, &CTimeEntryGroup::edited, this, &CPageHolSch::OnTimeEdited);
    connect(m_offTime, &CTimeEntryGroup::edited, this, &CPageHolSch::OnTimeEdited);
}

QString CPageHolSch::GetInfoText() const
{
    return tr("Create custom schedules to run on holidays. Standard U.S. holidays always use Holiday Schedule #1.");
}

int CPageHolSch::TimeMode(int type)
{
    switch (type) {
    case qv::TT_CLOCK:
        return CTimeEntryGroup::ModeClock;
    case qv::TT_SUNRISE:
    case qv::TT_SUNSET:
        return CTimeEntryGroup::ModeOffset;
    default:
        return CTimeEntryGroup::ModeNone;
    }
}

void CPageHolSch::Apply24Hour()
{
    const bool is24 = GetDocument().Record().PREFS.TIME_24HR != 0;
    m_onTime->Set24Hour(is24);
    m_offTime->Set24Hour(is24);
}

void CPageHolSch::OnInitialUpdate()
{
    m_control->Fill(GetDocument());
    Apply24Hour();
    CFormIndexView::OnInitialUpdate();
}

void CPageHolSch::LoadPage()
{
    // Refilled before the item is loaded, so a group or preset put in use on
    // another page is found when the item names it.
    m_control->Fill(GetDocument());
    Apply24Hour();
    CFormIndexView::LoadPage();
}

void CPageHolSch::LoadItem()
{
    CFormIndexView::LoadItem();
    const int current = GetCurrentItem();
    if (current < 0)
        return;
    const qv::QVHolSchItem& item = GetDocument().HolScheds()[current];
    m_onTime->SetMode(TimeMode(item.ON_TYPE));
    m_onTime->SetValue(item.ON);
    m_offTime->SetMode(TimeMode(item.OFF_TYPE));
    m_offTime->SetValue(item.OFF);
}

bool CPageHolSch::StorePage()
{
    bool ok = CFormIndexView::StorePage();
    const int current = GetCurrentItem();
    if (current < 0)
        return ok;
    qv::QVHolSchItem& item = GetDocument().HolScheds()[current];
    // A time with no entry (type "(none)", or a type no line offers from a
    // damaged file) keeps what is stored until the user picks its type.
    int on = 0;
    if (!m_onTime->Read(on))
        return false;
    if (item.ON_TYPE < kTypeCount && (m_onTime->GetMode() != CTimeEntryGroup::ModeNone || IsTouched(IDC_ON_TYPE)))
        item.ON = static_cast<int16_t>(on);
    // The OFF time is read only once the ON time reads, so one message at a time.
    int off = 0;
    if (!m_offTime->Read(off))
        return false;
    if (item.OFF_TYPE < kTypeCount && (m_offTime->GetMode() != CTimeEntryGroup::ModeNone || IsTouched(IDC_OFF_TYPE)))
        item.OFF = static_cast<int16_t>(off);
    return ok;
}

void CPageHolSch::OnTimeEdited()
{
    MarkModified();
    ValidatePage(true);
}
