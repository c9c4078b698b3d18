/*
 * Supplies the shared machinery of the scenario steps. Controls are created on the dialog's canvas
 * with an id, and edits, combos and buttons are connected to the dialog through Watch, which
 * forwards each notification to every step. BuildRow makes one field row's caption, control and
 * unit according to its field kind, and AddTable keeps the rows' table for showing and storing.
 * Place and the row helpers position controls by id and advance the running y, and MakeScnStep
 * maps a step kind to its class.
 */
#include "scngroup.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <cstring>

#include "editfilter.h"
#include "qvcontrols.h"
#include "qvdeviceref.h"
#include "qvscenario.h"
#include "qvtext.h"
#include "raduzududoc.h"
#include "scndialog.h"
#include "scninputs.h"
#include "scnrlygrp.h"
#include "scnschedule.h"

namespace {

// A value row's caption runs from x 20 to 281, four pixels short of its number edit.
constexpr int kValueEditX = 285;
constexpr int kValueEditWidth = 50;
// The unit label starts right where the 50-pixel edit at 285 ends.
constexpr int kUnitX = 335;
constexpr int kUnitWidth = 40;
// From x 20, the separator ends at 360.
constexpr int kSeparatorWidth = 340;
// Create spans 110 to 220 and Cancel 280 to 360 once LayoutStep gives them widths 110 and 80.
constexpr int kConfirmCreateX = 110;
constexpr int kConfirmCancelX = 280;
constexpr int kConfirmButtonHeight = 25;

} // namespace

void CScnItemComboBox::FillInputs(const qv::CRADuzuduDoc& doc)
{ SetRefs(qv::CItemRefs::Present(doc.Inputs())); }

void CScnItemComboBox::FillSchedules(const qv::CRADuzuduDoc& doc)
{ SetRefs(qv::CItemRefs::Present(doc.Schedules())); }

void CScnItemComboBox::FillDevices(const qv::CRADuzuduDoc& doc)
{
    qv::CItemRefs refs;
    // Relays come before groups in the list, each block numbered from its own first ref code.
    refs.Add(doc.RelayFunc(), qv::kRelayRefFirst, false);
    // Every group, in use or not: a scenario may create it.
    refs.Add(doc.Groups(), qv::kGroupRefFirst, false);
    SetRefs(std::move(refs));
}

// The step keeps only a reference, so it must not outlive its dialog.
CScnGroup::CScnGroup(CScnDialog& dialog) : m_dialog(dialog) {}

CScnGroup::~CScnGroup() = default;

qv::CRADuzuduDoc& CScnGroup::Doc() const { return m_dialog.GetDocument(); }

qv::QVScenarioSet& CScnGroup::Working() const { return m_dialog.GetWorkingSet(); }

void CScnGroup::CreateControls() {}

// The default takes no height: y is left as it was.
void CScnGroup::LayoutStep(int&) {}

// A step with nothing to store always passes.
bool CScnGroup::StoreStep(bool) { return true; }

void CScnGroup::OnEditChange(int) {}

void CScnGroup::OnButtonClick(int) {}

void CScnGroup::OnSelectionChange(int) {}

QLabel* CScnGroup::AddLabel(int id, const QString& text)
{
    // Parented to the canvas, the control is deleted with it; the step keeps no ownership.
    auto* label = new QLabel(text, m_dialog.Canvas());
    SetControlId(label, id);
    return label;
}

CEditFilter* CScnGroup::AddEdit(int id)
{
    auto* edit = new CEditFilter(m_dialog.Canvas());
    SetControlId(edit, id);
    // textEdited fires only on user typing, not on setText, so only real edits touch the field and
    // trigger a refresh.
    m_dialog.Watch(edit);
    return edit;
}

QComboBox* CScnGroup::AddCombo(int id)
{
    auto* combo = new QComboBox(m_dialog.Canvas());
    SetControlId(combo, id);
    // activated fires only on a user's choice, not on setCurrentIndex.
    m_dialog.Watch(combo);
    return combo;
}

CScnItemComboBox* CScnGroup::AddItemCombo(int id)
{
    auto* combo = new CScnItemComboBox(m_dialog.Canvas());
    // The geometry is fixed by the step; long names must not widen it.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SetControlId(combo, id);
    m_dialog.Watch(combo);
    return combo;
}

QPushButton* CScnGroup::AddButton(int id, const QString& text)
{
    auto* button = new QPushButton(text, m_dialog.Canvas());
    // Without autoDefault, Enter keeps going to the dialog's default Create button even while this
    // button has focus.
    button->setAutoDefault(false);
    SetControlId(button, id);
    m_dialog.Watch(button);
    return button;
}

QFrame* CScnGroup::AddSeparator(int id)
{
    auto* line = new QFrame(m_dialog.Canvas());
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    SetControlId(line, id);
    return line;
}

void CScnGroup::BuildRow(const CFieldDesc& desc, const CRowLook& look)
{
    // A caption is made only when the row has label text.
    QLabel* caption = look.label.isEmpty() ? nullptr : AddLabel(look.labelId, look.label);
    QWidget* control = nullptr;
    switch (desc.kind) {
    case CFieldKind::Int:
    case CFieldKind::Tenths:
    case CFieldKind::PhotocellLevel:
    case CFieldKind::Text:
        // Limits and allowed characters come from the table's set-up.
        control = AddEdit(desc.controlId);
        break;
    case CFieldKind::ComboIndex:
    case CFieldKind::Mapped: {
        QComboBox* combo = AddCombo(desc.controlId);
        // Each line carries the value it stores.
        for (int line = 0; line < look.lines.size(); ++line)
            combo->addItem(look.lines.at(line), desc.kind == CFieldKind::Mapped ? desc.values[line] : line);
        control = combo;
        break;
    }
    case CFieldKind::Code:
        control = AddItemCombo(desc.controlId); // the step fills it
        break;
    case CFieldKind::Check:
    case CFieldKind::Radio:
    case CFieldKind::Bits: // a check list is made and filled by its step
    case CFieldKind::Time: // a time entry is made and placed by its step
        break;
    case CFieldKind::DateRange:
    case CFieldKind::SchedTimes:
    case CFieldKind::PowerOn:
    case CFieldKind::MultiLineText:
        break; // kinds of the pages only: no step has them
    }
    // A unit label with an id is made even with empty text, so placing by unitId still finds it.
    if (!look.unit.isEmpty() || look.unitId != 0)
        AddLabel(look.unitId, look.unit);
    // Kinds whose control the step makes itself get no buddy here; Name links them later.
    if (caption && control) {
        caption->setBuddy(control);
        control->setAccessibleName(look.label);
    }
    // deliver may receive nullptr for those kinds.
    if (look.deliver)
        look.deliver(control);
}

CFieldTable* CScnGroup::AddTable(std::unique_ptr<CFieldTable> table)
{
    // The table is set up against the dialog before being kept; the returned pointer stays valid
    // as long as the step.
    table->Setup(m_dialog);
    m_tables.push_back(std::move(table));
    return m_tables.back().get();
}

void CScnGroup::ShowRows() const
{
    for (const auto& table : m_tables)
        table->Show(m_dialog);
}

int CScnGroup::Place(int id, int x, int y, int width, int height) const
{
    QWidget* w = m_dialog.Control(id);
    // A missing control still advances x by the asked width, so the controls after it keep their
    // places.
    if (!w)
        return x + width;
    w->setGeometry(x, y, width, height);
    // A fixed-width control reports its own width: one of 180 pixels placed at x 150 with width
    // 210 returns 330, not 360.
    return x + w->width();
}

void CScnGroup::Name(int labelId, int controlId, const QString& name) const
{
    QWidget* control = m_dialog.Control(controlId);
    if (!control)
        return;
    // The label is optional; the accessible name is set either way.
    if (auto* label = FindControlAs<QLabel>(m_dialog.Canvas(), labelId))
        label->setBuddy(control);
    control->setAccessibleName(name);
}

void CScnGroup::PlaceSelectionRow(int labelId, int listId, int& y) const
{
    // The caption sits 4 pixels lower to line up with the list's text, 126 pixels wide ending 4
    // short of the list.
    Place(labelId, kLabelX, y + 4, kListX - kLabelX - 4, kLabelHeight);
    Place(listId, kListX, y, kListWidth, kComboHeight);
    y += kSelectionRow;
}

void CScnGroup::PlaceNameRow(int labelId, int editId, int& y) const
{
    Place(labelId, kLabelX, y + 4, kListX - kLabelX - 4, kLabelHeight);
    Place(editId, kListX, y + 2, kListWidth, kEditHeight);
    y += kNameRow;
}

void CScnGroup::PlaceValueRow(int labelId, int editId, int unitId, int& y) const
{
    // The caption here is 261 pixels wide, ending 4 pixels before the value edit.
    Place(labelId, kLabelX, y + 4, kValueEditX - kLabelX - 4, kLabelHeight);
    Place(editId, kValueEditX, y + 2, kValueEditWidth, kEditHeight);
    Place(unitId, kUnitX, y + 4, kUnitWidth, kLabelHeight);
    y += kValueRow;
}

void CScnGroup::PlaceSeparator(int id, int& y) const
{
    // A 1-pixel line drawn 7 pixels into its 20-pixel row.
    Place(id, kLabelX, y + 7, kSeparatorWidth, 1);
    y += kSeparatorRow;
}

int CScnGroup::SelectedCode(int listId) const
{
    const auto* combo = FindControlAs<CCodeComboBox>(m_dialog.Canvas(), listId);
    // A missing control, or one that is not a code list, reads as 0, the same as "(none)".
    return combo ? combo->GetSelectedCode() : 0;
}

int CScnGroup::SelectedData(int listId) const
{
    const auto* combo = FindControlAs<QComboBox>(m_dialog.Canvas(), listId);
    // Also 0 when no line is selected (index -1).
    return combo && combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
}

void CScnOkCancel::LayoutStep(int& y)
{
    Place(CScnDialog::IDC_CREATE, kConfirmCreateX, y, 110, kConfirmButtonHeight);
    Place(CScnDialog::IDC_CANCEL, kConfirmCancelX, y, 80, kConfirmButtonHeight);
    // The buttons are 25 tall but y advances 20; the dialog's 20-pixel bottom margin covers the
    // rest.
    y += 20;
}

// A kind and its late form share one step class; any other kind gives nullptr, which the dialog
// skips.
std::unique_ptr<CScnGroup> MakeScnStep(int kind, CScnDialog& dialog)
{
    switch (kind) {
    case qv::SCN_CONFIRM:
        return std::make_unique<CScnOkCancel>(dialog);
    case qv::SCN_SWITCH:
    case qv::SCN_SWITCH_LATE:
        return std::make_unique<CScnSwitch>(dialog);
    case qv::SCN_MOTION:
    case qv::SCN_MOTION_LATE:
        return std::make_unique<CScnMotion>(dialog);
    case qv::SCN_PHOTO:
    case qv::SCN_PHOTO_LATE:
        return std::make_unique<CScnPhoto>(dialog);
    case qv::SCN_INPUT:
        return std::make_unique<CScnInput>(dialog);
    case qv::SCN_SCHED_OFF:
        return std::make_unique<CScnSchedOff>(dialog);
    case qv::SCN_SCHED_ON_OFF:
        return std::make_unique<CScnSchedOnOff>(dialog);
    case qv::SCN_SCHED_SET_OFF:
        return std::make_unique<CScnSchedSetOff>(dialog);
    case qv::SCN_SCHED_SET_RISE:
        return std::make_unique<CScnSchedSetRise>(dialog);
    case qv::SCN_SW_TIMED:
        return std::make_unique<CScnSwTimed>(dialog);
    case qv::SCN_RLY_GRP:
        return std::make_unique<CScnRlyGrp>(dialog);
    default:
        return nullptr;
    }
}
