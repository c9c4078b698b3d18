#include "pageholsch.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>
#include <utility>

#include "raduzududoc.h"
#include "choicetexts.h"
#include "rlygrpcombobox.h"
#include "timeentrygroup.h"

namespace {

constexpr int kTypeCount = 4; // (none), clock, sunrise, sunset

} // namespace

CPageHolSch::CPageHolSch(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Holiday Schedules"), doc.HolScheds(), kListMaxHeight, parent)
{
    using H = qv::QVHolSchItem;
    const QStringList priorities = qvchoices::Priorities();
    // A holiday schedule's time is a clock time or an offset from sunrise or sunset.
    const QStringList types = {tr("(none)"), tr("Clock"), tr("Sunrise"), tr("Sunset")};
    auto* grid = new QGridLayout;
    AddItemRows(grid, doc.HolScheds(),
                {
                    CodeRow<&H::DEVICE>(IDC_CONTROL, tr("Control"), &m_control),
                    ComboRow<&H::PRI_ON>(IDC_PRI_ON, tr("ON priority"), priorities),
                    ComboRow<&H::PRI_OFF>(IDC_PRI_OFF, tr("OFF priority"), priorities),
                    ComboRow<&H::ON_TYPE>(IDC_ON_TYPE, tr("ON time"), types).Into(&m_onType),
                    ComboRow<&H::OFF_TYPE>(IDC_OFF_TYPE, tr("OFF time"), types).Into(&m_offType),
                });
    m_control->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QComboBox* combo : {m_onType, m_offType})
        combo->setMaxVisibleItems(kTypeCount);
    // Each time's entry follows the type picked; the page makes and lays out
    // the entries, their rows show and store them.
    m_onTime = new CTimeEntryGroup(*this, this, CTimeEntryGroup::kBaseFirst);
    m_offTime = new CTimeEntryGroup(*this, this, CTimeEntryGroup::kBaseSecond);
    m_onTime->SetName(tr("ON time"));
    m_offTime->SetName(tr("OFF time"));
    // Each time's entry follows its type, on the type's line.
    for (const auto& [type, time] : {std::pair{m_onType, m_onTime}, std::pair{m_offType, m_offTime}}) {
        int line = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(type), &line, &column, &rowSpan, &columnSpan);
        grid->addLayout(time->Layout(), line, 2);
    }
    grid->setColumnStretch(2, 1);
    ItemLayout()->addLayout(grid);
    ItemLayout()->addStretch(1);
    AddItemFields(doc.HolScheds(),
                  {
                      TimeField<&H::ON, &H::ON_TYPE, &CPageHolSch::TimeMode>(CTimeEntryGroup::kBaseFirst, IDC_ON_TYPE),
                      TimeField<&H::OFF, &H::OFF_TYPE, &CPageHolSch::TimeMode>(CTimeEntryGroup::kBaseSecond, IDC_OFF_TYPE),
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
    // A type no line offers (a damaged file) has no entry and keeps its time.
    return type >= 0 && type < kTypeCount ? CTimeEntryGroup::ModeForType(type) : -1;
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

void CPageHolSch::OnTimeEdited()
{
    MarkModified();
    ValidatePage(true);
}
