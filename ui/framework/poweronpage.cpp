/*
 * A power-on page combines a CPowerOnList with three tristate check boxes and keeps the boxes in
 * step with the list's selection. On a load, and on a panel change once the page is initialised,
 * the page rebuilds the lines from ListedRows and then refreshes the boxes. A box click writes its
 * state into every selected row, refreshes the boxes and reports a user edit only when some row
 * was selected.
 */
#include "poweronpage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <set>

namespace {

// The check boxes from top to bottom.
constexpr qv::PowerOnState kBoxOrder[] = {qv::PowerOnState::Off, qv::PowerOnState::Last, qv::PowerOnState::On};

// The enum's integer value indexes both stateText and m_boxes.
int StateIndex(qv::PowerOnState state) { return static_cast<int>(state); }

} // namespace

CPowerOnPage::CPowerOnPage(qv::CRADuzuduDoc& doc, const QString& caption, const Setup& setup, QWidget* parent)
    : CFormPageView(doc, caption, parent)
{
    m_list = WithId(new CPowerOnList(setup.stateText, setup.deviceTitle, setup.showTitles, setup.widestDevice, this),
                    setup.listId);
    AddAnchor(m_list, false, true);

    auto* boxes = new QVBoxLayout;
    // The boxes take the ids listId + 1, + 2 and + 3, in the order of kBoxOrder: Off, Last, On.
    int id = setup.listId;
    for (qv::PowerOnState state : kBoxOrder) {
        auto* box = WithId(new QCheckBox(setup.stateText[StateIndex(state)], this), ++id);
        // Tristate lets a box show PartiallyChecked when the selected rows hold mixed states. The
        // boxes start disabled because no row is selected yet.
        box->setTristate(true);
        box->setEnabled(false);
        m_boxes[StateIndex(state)] = box;
        boxes->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, state] { OnStateClicked(state); });
    }
    boxes->addStretch(1);

    auto* row = new QHBoxLayout;
    row->addWidget(m_list);
    row->addLayout(boxes);
    row->addStretch(1);
    BodyLayout()->addLayout(row, 1);

    connect(m_list, &QTableWidget::itemSelectionChanged, this, &CPowerOnPage::RefreshChecks);
}

void CPowerOnPage::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    LoadPage();
}

// Which devices are listed is the page's own (the panel's hardware); the
// states are the field's, shown by the base.
void CPowerOnPage::LoadPage()
{
    CFormPageView::LoadPage();
    Rebuild();
}

void CPowerOnPage::OnPanelChanged()
{
    // Before the initial update there is nothing to rebuild, because OnInitialUpdate runs
    // LoadPage, which rebuilds anyway.
    if (IsInitialised())
        Rebuild();
}

void CPowerOnPage::Rebuild()
{
    m_list->SetLines(ListedRows());
    RefreshChecks();
}

void CPowerOnPage::RefreshChecks()
{
    const std::set<qv::PowerOnState> states = m_list->SelectedStates();
    const bool selected = !m_list->selectionModel()->selectedRows().isEmpty();
    for (qv::PowerOnState state : kBoxOrder) {
        QCheckBox* box = m_boxes[StateIndex(state)];
        box->setEnabled(selected);
        // For example, a selection of {Last} checks Last. A selection of {Off, On} marks both Off
        // and On partial and leaves Last unchecked.
        if (!states.count(state))
            box->setCheckState(Qt::Unchecked);
        else
            box->setCheckState(states.size() == 1 ? Qt::Checked : Qt::PartiallyChecked);
    }
}

void CPowerOnPage::OnStateClicked(qv::PowerOnState state)
{
    const bool changed = m_list->SetSelectedState(state);
    // A click on a tristate box advances its own check state, so the refresh sets every box back
    // from the states actually stored.
    RefreshChecks();
    // When nothing was selected, the page reports no edit.
    if (changed)
        OnUserEdit(m_list);
}
