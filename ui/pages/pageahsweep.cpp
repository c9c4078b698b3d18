#include "pageahsweep.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "editfilter.h"
#include "qvids.h"
#include "qvsettingsrules.h"
#include "raduzududoc.h"
#include "timeentrygroup.h"

namespace {

const char* const kCounts[] = {QT_TRANSLATE_NOOP("CPageAHSweep", "(disabled)"), "1", "2", "3", "4"};
const char* const kTypes[] = {
    QT_TRANSLATE_NOOP("CPageAHSweep", "(disabled)"), QT_TRANSLATE_NOOP("CPageAHSweep", "Clock"),
    QT_TRANSLATE_NOOP("CPageAHSweep", "Close #1"),   QT_TRANSLATE_NOOP("CPageAHSweep", "Close #2"),
    QT_TRANSLATE_NOOP("CPageAHSweep", "Close #3"),   QT_TRANSLATE_NOOP("CPageAHSweep", "Close #4")};

} // namespace

CPageAHSweep::CPageAHSweep(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("After-Hours Sweep"), parent)
{
    using S = qv::QVSweep;
    auto* grid = new QGridLayout;
    const QStringList counts = Lines(kCounts);
    const QStringList types = Lines(kTypes);
    // A stored interval the panel does not take shows as the panel runs it.
    AddRows<S>(grid,
               {
                   ComboRow<&S::SWEEP_NUM>(IDC_SWEEP_NUM, tr("Number of sweeps"), counts),
                   IntRow<&S::SWEEP_INT>(IDC_SWEEP_INT, tr("Interval"), qv::kSweepInterval, qvid::IDS_SWEEP_INTERVAL)
                       .Unit(tr("minutes"))
                       .CheckWhileTyping()
                       .ShownAs(&qv::ShownSweepInterval),
                   ComboRow<&S::SWEEP_TYPE>(IDC_SWEEP_TYPE, tr("Start time"), types).Into(&m_type),
               },
               [this] { return &GetDocument().Record().SWEEP; });
    m_type->setMaxVisibleItems(static_cast<int>(std::size(kTypes)));
    // The start time's entry follows the start type (a clock time, an offset
    // after a close time, or none), on its line; its row shows and stores it.
    m_time = new CTimeEntryGroup(*this, this, CTimeEntryGroup::kBaseFirst);
    m_time->SetName(tr("Start time"));
    grid->addLayout(m_time->Layout(), grid->rowCount() - 1, 2, 1, 2);
    grid->setColumnStretch(3, 1);
    BodyLayout()->addLayout(grid);

    auto* box = WithId(new QGroupBox(tr("Relays"), this), IDC_RELAY_BOX);
    auto* boxLayout = new QVBoxLayout(box);
    auto* buttons = new QHBoxLayout;
    auto* selectAll = WithId(new QPushButton(tr("Select All"), box), IDC_SELECT_ALL);
    auto* clearAll = WithId(new QPushButton(tr("Clear All"), box), IDC_CLEAR_ALL);
    buttons->addWidget(selectAll);
    buttons->addWidget(clearAll);
    buttons->addStretch(1);
    boxLayout->addLayout(buttons);
    m_relays = WithId(new QListWidget(box), IDC_RELAY_LIST);
    AddAnchor(m_relays, false, true);
    boxLayout->addWidget(m_relays, 1);
    auto* boxRow = new QHBoxLayout;
    boxRow->addWidget(box);
    boxRow->addStretch(1);
    BodyLayout()->addLayout(boxRow, 1);
    // The list is made and filled by the page (it follows the panel's
    // relays); its row shows and stores the ticks.
    AddFields<S>({TimeField<&S::SWEEP_TIME, &S::SWEEP_TYPE, &CPageAHSweep::TimeMode>(CTimeEntryGroup::kBaseFirst, IDC_SWEEP_TYPE),
                  BitsField<&S::RELAYS>(IDC_RELAY_LIST)},
                 [this] { return &GetDocument().Record().SWEEP; });

    // A new start type shows its entry at once (the field table marks the edit).
    connect(m_type, QOverload<int>::of(&QComboBox::activated), this, [this](int type) { m_time->SetMode(TimeMode(type)); });
    connect(m_time, &CTimeEntryGroup::edited, this, &CPageAHSweep::OnTimeEdited);
    connect(selectAll, &QPushButton::clicked, this, [this] { OnSetAll(true); });
    connect(clearAll, &QPushButton::clicked, this, [this] { OnSetAll(false); });
}

QString CPageAHSweep::GetInfoText() const
{
    return tr("Define one to four programmed OFF events for a group of relays. These OFF-only events ensure that "
              "all selected lighting will be OFF when the facility becomes vacant.");
}

int CPageAHSweep::TimeMode(int sweepType)
{
    const int timeType = qv::SweepTimeType(sweepType);
    // A start type no line offers (a damaged file) has no entry and keeps its time.
    return timeType < 0 ? -1 : CTimeEntryGroup::ModeForType(timeType);
}

void CPageAHSweep::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    FillRelays(GetDocument(), m_relays);
    LoadPage();
}

void CPageAHSweep::LoadPage()
{
    // The list shows the relays the panel has now, before its row shows the ticks.
    RefillRelays(GetDocument());
    CFormPageView::LoadPage();
    m_time->Set24Hour(GetDocument().Record().PREFS.TIME_24HR != 0);
}

// Filling the list anew is the page's own: it follows the panel.
void CPageAHSweep::OnPanelChanged()
{
    // Before its set-up the page has no list and nothing to keep.
    if (!IsInitialised())
        return;
    // Ticks the user has made and not yet stored stay on the new list; the
    // record takes them when the page is stored. Otherwise the record is the
    // truth: a Reload, an Undo or a scenario may have replaced it under a
    // list that still shows the old one.
    const uint32_t* stored = GetDocument().Record().SWEEP.RELAYS;
    uint32_t relays[2] = {stored[0], stored[1]};
    if (isVisible() && IsUserEdited())
        ReadRelayChecks(relays);
    RefillRelays(GetDocument());
    SetRelayChecks(relays);
}

void CPageAHSweep::OnTimeEdited()
{
    MarkModified();
    ValidatePage(true);
}

void CPageAHSweep::OnSetAll(bool checked)
{
    SetAllRelays(GetDocument().Record().SWEEP.RELAYS, checked);
    MarkModified();
}
