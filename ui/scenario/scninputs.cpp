/*
 * Builds the input steps of the scenario dialog. Each step picks an input from a drop-down, loads
 * and edits its name, and fills one of the working set's four input records with its kind's type
 * and fields. CScnInp holds the shared flow. CreateControls makes a target table over the working
 * set and a name table over the slot's record, and subclasses add a field table through
 * AddFieldRows. StoreStep then stores the target, the fixed values, the kind's fields, the
 * cross-slot check and the name, in that order. The photocell keeps its current range in m_range,
 * which its threshold rows read through a pointer.
 */
#include "scninputs.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "comboindex.h"
#include "choicetexts.h"
#include "fieldtable.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "photocelllevel.h"
#include "qvinputrules.h"
#include "qvlimits.h"
#include "qvphotocell.h"
#include "qvscenario.h"
#include "qvtext.h"
#include "raduzududoc.h"
#include "scndialog.h"

namespace {

// Each step's first control id. The step takes base to base+3 for caption, list, name label and
// name edit, so bases 100 apart keep the steps' ids apart.
constexpr int kSwitchBase = 10000;
constexpr int kTimedBase = 10100;
constexpr int kMotionBase = 10200;
constexpr int kPhotoBase = 10300;
constexpr int kInputBase = 10400;

// A new input's starting values, as the dialog opens.
constexpr int kStartTimedMinutes = 60;
// The photocell's starting thresholds, as percentages of the range's span.
constexpr int kStartOnPercent = 10;
constexpr int kStartOffPercent = 90;

// Controls of the steps' extra rows.
constexpr int IDC_TIMED_LABEL = 10104;
constexpr int IDC_TIMED_UNIT = 10106;
constexpr int IDC_TIMED_SEPARATOR = 10107;
constexpr int IDC_SWITCH_SEPARATOR = 10004;
constexpr int IDC_MOTION_SEPARATOR = 10204;
constexpr int IDC_RANGE_LABEL = 2950;
constexpr int IDC_ON_LABEL = 2960;
constexpr int IDC_OFF_LABEL = 2970;
constexpr int IDC_DELAY_LABEL = 2980;
constexpr int IDC_DELAY_UNIT = 2982;
constexpr int IDC_PHOTO_SEPARATOR = 10304;
constexpr int IDC_TYPE_LABEL = 10404;
constexpr int IDC_INPUT_SEPARATOR = 10406;

constexpr int kRangeX = 250;
constexpr int kRangeWidth = 110;
constexpr int kTypeX = 150;
constexpr int kTypeWidth = 210;

} // namespace

CScnInp::CScnInp(CScnDialog& dialog, int base, const char* caption, int messageId, Slot slot)
    : CScnGroup(dialog), m_base(base), m_caption(caption), m_messageId(messageId), m_slot(slot)
{
}

void CScnInp::CreateItemSelect(int labelId, int listId, const QString& caption)
{
    // Into sets list while AddRows builds the row, so it can only be filled after that call.
    CScnItemComboBox* list = nullptr;
    m_targetRows = AddRows<qv::QVScenarioSet>({TargetRow(listId, caption).LabelId(labelId).Into(&list)},
                                              [this] { return &Working(); });
    list->FillInputs(Doc());
}

// The member pointer is a template argument, so each slot needs its own call. Any slot not listed
// falls to the external input, as in Target and Record.
CRow<qv::QVScenarioSet> CScnInp::TargetRow(int listId, const QString& caption) const
{
    switch (m_slot) {
    case SlotSwitch:
        return ScnTargetRow<&qv::QVScenarioSet::switchInput>(listId, caption);
    case SlotMotion:
        return ScnTargetRow<&qv::QVScenarioSet::motionInput>(listId, caption);
    case SlotPhoto:
        return ScnTargetRow<&qv::QVScenarioSet::photoInput>(listId, caption);
    case SlotExternal:
    default:
        return ScnTargetRow<&qv::QVScenarioSet::extInput>(listId, caption);
    }
}

void CScnInp::CreateControls()
{
    // Caption at m_base and list at m_base+1, matching ListId.
    CreateItemSelect(m_base, ListId(), tr(m_caption));
    // The name row is a table of its own: choosing an input loads its name.
    m_nameRows = AddRows<qv::QVInputItem>({ScnNameRow<&qv::QVInputItem::NAME>(m_base + 2, NameId())},
                                          [this] { return &Record(); });
    Name(m_base + 2, NameId(), tr("%1 name").arg(tr(m_caption)));
}

void CScnInp::AddFieldRows(std::vector<CRow<qv::QVInputItem>> rows)
{
    m_fieldRows = AddRows<qv::QVInputItem>(std::move(rows), [this] { return &Record(); });
}

// Steps with no field rows of their own, such as the switch and the motion sensor, pass without
// checks.
bool CScnInp::StoreFieldRows() { return !m_fieldRows || m_fieldRows->Store(Dialog()); }

void CScnInp::PlaceItemRows(int& y) const
{
    PlaceSelectionRow(m_base, ListId(), y);
    PlaceNameRow(m_base + 2, NameId(), y);
}

// Returns a reference into the working set, so what the target table stores is what this reads. -1
// means nothing was chosen.
int& CScnInp::Target() const
{
    qv::QVScenarioSet& w = Working();
    switch (m_slot) {
    case SlotSwitch:
        return w.switchInput;
    case SlotMotion:
        return w.motionInput;
    case SlotPhoto:
        return w.photoInput;
    case SlotExternal:
    default:
        return w.extInput;
    }
}

qv::QVInputItem& CScnInp::Record() const
{
    qv::QVScenarioSet& w = Working();
    switch (m_slot) {
    case SlotSwitch:
        return w.switchRec;
    case SlotMotion:
        return w.motionRec;
    case SlotPhoto:
        return w.photoRec;
    case SlotExternal:
    default:
        return w.extRec;
    }
}

// The target is stored first because both the selection error and the cross-slot test read it.
bool CScnInp::StoreStep(bool)
{
    bool ok = true;
    m_targetRows->Store(Dialog());
    if (Target() == -1) {
        Dialog().AddError(ListId(), m_messageId);
        ok = false;
    }
    // What the step creates, whatever was chosen: an input in use, at the
    // first priorities, of the step's kind (StoreFields).
    qv::QVInputItem& rec = Record();
    rec.VALID = 1;
    rec.PRI_ON = 1;
    rec.PRI_OFF = 1;
    // StoreFields is called before the && so its own checks run even when no input was chosen, and
    // all errors show at once.
    ok = StoreFields(rec) && ok;

    // One input cannot be the switch, the motion sensor and the photocell of
    // one scenario at once; the external input is a kind of its own.
    if (m_slot != SlotExternal && Target() != -1) {
        const qv::QVScenarioSet& w = Working();
        // The step's own slot is replaced by -1 so it never matches itself; since Target is not -1
        // here, -1 never matches either. Example: motionInput 3 and switchInput 3 in a motion step
        // gives IDS_INPUT_TWICE. The timed switch uses the switch slot, so it is masked the same
        // way.
        const int others[] = {m_slot == SlotSwitch ? -1 : w.switchInput, m_slot == SlotMotion ? -1 : w.motionInput,
                              m_slot == SlotPhoto ? -1 : w.photoInput};
        for (int other : others) {
            if (other == Target()) {
                Dialog().AddError(ListId(), qvid::IDS_INPUT_TWICE);
                ok = false;
                break;
            }
        }
    }
    m_nameRows->Store(Dialog());
    return ok;
}

void CScnInp::OnSelectionChange(int id)
{
    if (id != ListId())
        return;
    // The chosen input's name is loaded into the working record and shown,
    // so the name row writes only what the user types over it.
    const int code = SelectedCode(ListId());
    // Code 0 is no input and code k names input k-1. Example: code 3 loads input 2's name.
    qv::SetText(Record().NAME, code > 0 ? Doc().Inputs().GetName(code - 1) : std::string());
    m_nameRows->Show(Dialog());
}

CScnSwitch::CScnSwitch(CScnDialog& dialog)
    : CScnInp(dialog, kSwitchBase, QT_TRANSLATE_NOOP("CScnGroup", "Switch"), qvid::IDS_SELECT_SWITCH, SlotSwitch)
{
}

void CScnSwitch::CreateControls()
{
    CScnInp::CreateControls();
    AddSeparator(IDC_SWITCH_SEPARATOR);
}

void CScnSwitch::LayoutStep(int& y)
{
    PlaceItemRows(y);
    PlaceSeparator(IDC_SWITCH_SEPARATOR, y);
}

bool CScnSwitch::StoreFields(qv::QVInputItem& rec)
{
    // A plain switch is momentary normally open.
    rec.TYPE = qv::IT_SWITCH;
    rec.INFO1 = 0;
    return true;
}

CScnSwTimed::CScnSwTimed(CScnDialog& dialog)
    : CScnInp(dialog, kTimedBase, QT_TRANSLATE_NOOP("CScnGroup", "Timed-ON Switch"), qvid::IDS_SELECT_SWITCH,
              SlotSwitch)
{
}

void CScnSwTimed::CreateControls()
{
    CScnInp::CreateControls();
    // The starting minutes go into the working record before its rows are made.
    Record().INFO1 = kStartTimedMinutes;
    // The minutes take what the record's field takes, as on the Inputs page.
    AddFieldRows({IntRow<&qv::QVInputItem::INFO1>(IDC_TIME, tr("Time"), qv::kInputTimedOn, qvid::IDS_TIMED_ON)
                      .LabelId(IDC_TIMED_LABEL)
                      .Unit(tr(" min."), IDC_TIMED_UNIT)});
    Name(IDC_TIMED_LABEL, IDC_TIME, tr("Timed-ON minutes"));
    AddSeparator(IDC_TIMED_SEPARATOR);
}

void CScnSwTimed::LayoutStep(int& y)
{
    PlaceItemRows(y);
    PlaceValueRow(IDC_TIMED_LABEL, IDC_TIME, IDC_TIMED_UNIT, y);
    PlaceSeparator(IDC_TIMED_SEPARATOR, y);
}

bool CScnSwTimed::StoreFields(qv::QVInputItem& rec)
{
    rec.TYPE = qv::IT_TIMED_ON_OFF;
    return StoreFieldRows();
}

CScnMotion::CScnMotion(CScnDialog& dialog)
    : CScnInp(dialog, kMotionBase, QT_TRANSLATE_NOOP("CScnGroup", "Motion Sensor"), qvid::IDS_SELECT_MOTION,
              SlotMotion)
{
}

void CScnMotion::CreateControls()
{
    CScnInp::CreateControls();
    AddSeparator(IDC_MOTION_SEPARATOR);
}

void CScnMotion::LayoutStep(int& y)
{
    PlaceItemRows(y);
    PlaceSeparator(IDC_MOTION_SEPARATOR, y);
}

bool CScnMotion::StoreFields(qv::QVInputItem& rec)
{
    rec.TYPE = qv::IT_MOTION;
    return true;
}

CScnPhoto::CScnPhoto(CScnDialog& dialog)
    : CScnInp(dialog, kPhotoBase, QT_TRANSLATE_NOOP("CScnGroup", "Photocell"), qvid::IDS_SELECT_PHOTOCELL,
              SlotPhoto)
{
}

void CScnPhoto::CreateControls()
{
    CScnInp::CreateControls();
    qv::QVInputItem& rec = Record();
    // RANGE starts from m_range so the range list and the threshold rows, which read m_range,
    // agree.
    rec.RANGE = static_cast<uint8_t>(m_range);
    rec.INFO1 = kStartOnPercent;
    rec.INFO2 = kStartOffPercent;
    rec.INFO3 = 0;
    QStringList ranges;
    for (int r = 0; r < qv::kPhotocellRangeCount; ++r)
        ranges << QString::fromLatin1(qv::PhotocellRange(r)->text);
    // The thresholds are shown and read in the range the step holds; their
    // unit labels follow it (ApplyRangeFormat).
    QComboBox* range = nullptr;
    AddFieldRows({
        ComboRow<&qv::QVInputItem::RANGE>(IDC_RANGE, tr("Range"), ranges).LabelId(IDC_RANGE_LABEL).Into(&range),
        PhotocellLevelRow<&qv::QVInputItem::INFO1>(IDC_ON, tr("ON Threshold"), &m_range, 0)
            .LabelId(IDC_ON_LABEL)
            .Unit(QString(), IDC_ON_UNIT),
        PhotocellLevelRow<&qv::QVInputItem::INFO2>(IDC_OFF, tr("OFF Threshold"), &m_range, 0)
            .LabelId(IDC_OFF_LABEL)
            .Unit(QString(), IDC_OFF_UNIT),
        IntRow<&qv::QVInputItem::INFO3>(IDC_DELAY, tr("OFF Delay"), qv::kInputOffDelay, qvid::IDS_OFF_DELAY)
            .LabelId(IDC_DELAY_LABEL)
            .Unit(tr(" min."), IDC_DELAY_UNIT),
    });
    Name(IDC_RANGE_LABEL, IDC_RANGE, tr("Photocell range"));
    // All ranges show without scrolling.
    range->setMaxVisibleItems(qv::kPhotocellRangeCount);
    AddSeparator(IDC_PHOTO_SEPARATOR);
    // Sets the edits and unit labels for the starting range.
    ApplyRangeFormat();
}

void CScnPhoto::LayoutStep(int& y)
{
    PlaceItemRows(y);
    // The label ends 4 pixels before the list, and y+4 lines its text up with the combo box.
    Place(IDC_RANGE_LABEL, kLabelX, y + 4, kRangeX - kLabelX - 4, kLabelHeight);
    Place(IDC_RANGE, kRangeX, y, kRangeWidth, kComboHeight);
    y += kSelectionRow;
    PlaceValueRow(IDC_ON_LABEL, IDC_ON, IDC_ON_UNIT, y);
    PlaceValueRow(IDC_OFF_LABEL, IDC_OFF, IDC_OFF_UNIT, y);
    PlaceValueRow(IDC_DELAY_LABEL, IDC_DELAY, IDC_DELAY_UNIT, y);
    PlaceSeparator(IDC_PHOTO_SEPARATOR, y);
}

void CScnPhoto::ApplyRangeFormat()
{
    // Only the percent range shows " %"; every other range shows " fc".
    const QString unit = m_range == qv::kPhotocellPercentRange ? tr(" %") : tr(" fc");
    for (int id : {IDC_ON, IDC_OFF})
        photocelllevel::SetupEdit(Dialog(), id, m_range);
    Dialog().SetText(IDC_ON_UNIT, unit);
    Dialog().SetText(IDC_OFF_UNIT, unit);
}

bool CScnPhoto::StoreFields(qv::QVInputItem& rec)
{
    rec.TYPE = qv::IT_PHOTOCELL;
    bool ok = StoreFieldRows();
    // Runs even when the field rows failed, so an order error shows alongside theirs.
    ok = photocelllevel::CheckThresholdOrder(Dialog(), IDC_ON, IDC_OFF, m_range) && ok;
    return ok;
}

void CScnPhoto::OnSelectionChange(int id)
{
    // The base acts only on the input list, and the range list has another id, so at most one of
    // them acts.
    CScnInp::OnSelectionChange(id);
    if (id == IDC_RANGE)
        ChangeRange();
}

void CScnPhoto::ChangeRange()
{
    auto* list = FindControlAs<QComboBox>(Dialog().Canvas(), IDC_RANGE);
    if (!list)
        return;
    const int chosen = list->currentIndex();
    // Nothing to do with no selection, the same range, or an index with no range entry.
    if (chosen < 0 || chosen == m_range || !qv::PhotocellRange(chosen))
        return;

    // The range change is the step's own: empty thresholds stay empty; the
    // others must read in the range they were typed in before they can be
    // re-expressed.
    struct Threshold {
        int id;
        bool present;
        int percent;
    } thresholds[] = {{IDC_ON, false, 0}, {IDC_OFF, false, 0}};
    // A threshold that does not read in the old range cannot be converted, so the switch is
    // refused.
    Dialog().BeginChecks();
    bool ok = true;
    for (Threshold& t : thresholds) {
        t.present = !Dialog().GetText(t.id).isEmpty();
        if (t.present)
            ok = photocelllevel::Read(Dialog(), t.id, m_range, t.percent) && ok;
    }
    if (!ok) {
        // The list goes back to the range the texts are still written in.
        SelectComboIndex(list, m_range);
        Dialog().EndChecks(false);
        return;
    }

    // m_range changes before ApplyRangeFormat and Text so that both use the new range.
    m_range = chosen;
    ApplyRangeFormat();
    // Each present threshold is rewritten from its percentage in the new range; empty ones stay
    // empty.
    for (const Threshold& t : thresholds) {
        if (t.present)
            Dialog().SetText(t.id, photocelllevel::Text(m_range, t.percent));
    }
}

CScnInput::CScnInput(CScnDialog& dialog)
    : CScnInp(dialog, kInputBase, QT_TRANSLATE_NOOP("CScnGroup", "Input"), qvid::IDS_SELECT_INPUT, SlotExternal)
{
}

void CScnInput::CreateControls()
{
    CScnInp::CreateControls();
    // The switch kind is the line of the "Type" list.
    Record().INFO1 = 0;
    AddFieldRows({ComboRow<&qv::QVInputItem::INFO1>(IDC_TYPE, tr("Type"), qvchoices::SwitchTypes()).LabelId(IDC_TYPE_LABEL)});
    Name(IDC_TYPE_LABEL, IDC_TYPE, tr("Input type"));
    AddSeparator(IDC_INPUT_SEPARATOR);
}

void CScnInput::LayoutStep(int& y)
{
    PlaceItemRows(y);
    // The type list starts at kTypeX, and its label fills the space up to 4 pixels before it.
    Place(IDC_TYPE_LABEL, kLabelX, y + 4, kTypeX - kLabelX - 4, kLabelHeight);
    Place(IDC_TYPE, kTypeX, y, kTypeWidth, kComboHeight);
    y += kSelectionRow;
    PlaceSeparator(IDC_INPUT_SEPARATOR, y);
}

bool CScnInput::StoreFields(qv::QVInputItem& rec)
{
    // The switch's kind comes from INFO1, which the type list sets.
    rec.TYPE = qv::IT_SWITCH;
    return StoreFieldRows();
}
