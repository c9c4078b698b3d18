#include "pagegroups.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "editfilter.h"
#include "qvids.h"
#include "qvlimits.h"
#include "raduzududoc.h"

namespace {

const char* const kDimModes[] = {QT_TRANSLATE_NOOP("CPageGroups", "None"), QT_TRANSLATE_NOOP("CPageGroups", "ON-only"),
                                 QT_TRANSLATE_NOOP("CPageGroups", "OFF-only"),
                                 QT_TRANSLATE_NOOP("CPageGroups", "ON+OFF")};

} // namespace

CPageGroups::CPageGroups(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Groups"), doc.Groups(), INT_MAX, parent)
{
    using G = qv::QVGroupItem;
    auto* grid = new QGridLayout;
    const QStringList modes = Lines(kDimModes);
    // A level is checked as it is typed.
    AddItemRows(grid, doc.Groups(),
                {
                    ComboRow<&G::DIMMODE>(IDC_DIM_MODE, tr("Dimming mode"), modes).Span(2),
                    IntRow<&G::DIMON>(IDC_DIM_ON, tr("On level"), qv::kDimLevel, qvid::IDS_DIM_LEVEL)
                        .Unit(tr("%"))
                        .CheckWhileTyping(),
                    IntRow<&G::DIMOFF>(IDC_DIM_OFF, tr("Off Level"), qv::kDimLevel, qvid::IDS_DIM_LEVEL)
                        .Unit(tr("%"))
                        .CheckWhileTyping(),
                });
    grid->setColumnStretch(3, 1);
    ItemLayout()->addLayout(grid);

    // A titled box with a check list and its "Select All" / "Clear All"
    // buttons, which call setAll(true) and setAll(false).
    auto makeBox = [this](const QString& title, int boxId, int listId, int allId, int noneId,
                          void (CPageGroups::*setAll)(bool)) {
        auto* box = WithId(new QGroupBox(title, this), boxId);
        auto* column = new QVBoxLayout(box);
        auto* list = WithId(new QListWidget(box), listId);
        // Lines are ticked, never selected.
        list->setSelectionMode(QAbstractItemView::NoSelection);
        AddAnchor(list, true, true);
        column->addWidget(list, 1);
        auto* buttons = new QHBoxLayout;
        auto* all = WithId(new QPushButton(tr("Select All"), box), allId);
        auto* none = WithId(new QPushButton(tr("Clear All"), box), noneId);
        buttons->addWidget(all);
        buttons->addWidget(none);
        buttons->addStretch(1);
        column->addLayout(buttons);
        AddAnchor(box, true, true);
        connect(all, &QPushButton::clicked, this, [this, setAll] { (this->*setAll)(true); });
        connect(none, &QPushButton::clicked, this, [this, setAll] { (this->*setAll)(false); });
        return std::make_pair(box, list);
    };
    const auto relays =
        makeBox(tr("Relays"), IDC_RELAY_BOX, IDC_RELAYS, IDC_RELAYS_ALL, IDC_RELAYS_NONE, &CPageGroups::OnSetAllRelays);
    const auto dimmers = makeBox(tr("Dimmers"), IDC_DIMMER_BOX, IDC_DIMMERS, IDC_DIMMERS_ALL, IDC_DIMMERS_NONE,
                                 &CPageGroups::OnSetAllDimmers);
    m_relays = relays.second;
    m_dimmers = dimmers.second;
    auto* lists = new QHBoxLayout;
    lists->addWidget(relays.first, 1);
    lists->addWidget(dimmers.first, 1);
    ItemLayout()->addLayout(lists, 1);
    // The lists are made and filled by the page (they follow the panel's
    // relays and boards); their rows show and store the ticks.
    AddItemFields(doc.Groups(), {BitsField<&G::RELAYS>(IDC_RELAYS), BitsField<&G::DIMMERS>(IDC_DIMMERS)});
}

QString CPageGroups::GetInfoText() const
{
    return tr("Define groups of relays and dimmers that can be controlled together by an input or schedule. Groups "
              "should be defined before inputs and schedules.");
}

qv::QVGroupItem* CPageGroups::CurrentGroup() const { return CurrentItem(GetDocument().Groups()); }

void CPageGroups::OnInitialUpdate()
{
    FillRelays(GetDocument(), m_relays);
    FillDimmers(GetDocument(), m_dimmers);
    CFormIndexView::OnInitialUpdate();
}

void CPageGroups::LoadPage()
{
    CFormIndexView::LoadPage();
    OnPanelChanged();
}

// Filling the lists anew is the page's own: they follow the panel.
void CPageGroups::OnPanelChanged()
{
    const qv::QVGroupItem* group = CurrentGroup();
    uint32_t relays[2] = {0, 0};
    uint32_t dimmers = 0;
    if (group) {
        relays[0] = group->RELAYS[0];
        relays[1] = group->RELAYS[1];
        dimmers = group->DIMMERS;
        // Ticks the user has made and not yet stored stay on the new lists;
        // the record takes them when the page is stored. Otherwise the
        // record is the truth: a Reload or an Undo may have replaced it
        // under lists that still show the old one.
        if (isVisible() && IsUserEdited()) {
            ReadRelayChecks(relays);
            ReadDimmerChecks(dimmers);
        }
    }
    // Both lists show what the panel has now: relays of a smaller panel and
    // channels of a removed board drop out, those added can be ticked.
    RefillRelays(GetDocument());
    RefillDimmers(GetDocument());
    SetRelayChecks(relays);
    SetDimmerChecks(dimmers);
}

void CPageGroups::OnSetAllRelays(bool checked)
{
    if (qv::QVGroupItem* group = CurrentGroup()) {
        SetAllRelays(group->RELAYS, checked);
        MarkModified();
    }
}

void CPageGroups::OnSetAllDimmers(bool checked)
{
    if (qv::QVGroupItem* group = CurrentGroup()) {
        SetAllDimmers(group->DIMMERS, checked);
        MarkModified();
    }
}
