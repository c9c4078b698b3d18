#include "scninputs.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <optional>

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

constexpr int kSwitchBase = 10000;
constexpr int kTimedBase = 10100;
constexpr int kMotionBase = 10200;
constexpr int kPhotoBase = 10300;
constexpr int kInputBase = 10400;

// The timed switch's minutes and the photocell's OFF delay take what the
// record's fields take, as on the Inputs page.
constexpr CFieldDesc kTimedOnRow{CScnSwTimed::IDC_TIME, CFieldKind::Int, qv::kInputTimedOn.low, qv::kInputTimedOn.high,
                                 qvid::IDS_TIMED_ON, qv::kInputTimedOn.maxChars, 0};
constexpr CFieldDesc kOffDelayRow{CScnPhoto::IDC_DELAY, CFieldKind::Int, qv::kInputOffDelay.low, qv::kInputOffDelay.high,
                                  qvid::IDS_OFF_DELAY, qv::kInputOffDelay.maxChars, 0};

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
    AddLabel(labelId, caption);
    AddItemCombo(listId)->FillInputs(Doc());
    Name(labelId, listId, caption);
}

void CScnInp::CreateControls()
{
    CreateItemSelect(m_base, ListId(), tr(m_caption));
    CreateNameRow(m_base + 2, NameId(), tr(m_caption));
}

void CScnInp::PlaceItemRows(int& y) const
{
    PlaceSelectionRow(m_base, ListId(), y);
    PlaceNameRow(m_base + 2, NameId(), y);
}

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

bool CScnInp::StoreStep(bool)
{
    bool ok = true;
    const int code = SelectedCode(ListId());
    if (code == 0) {
        Dialog().AddError(ListId(), m_messageId);
        ok = false;
    }
    Target() = code - 1;
    qv::QVInputItem& rec = Record();
    rec.VALID = 1;
    rec.PRI_ON = 1;
    rec.PRI_OFF = 1;
    ok = StoreFields(rec) && ok;

    // One input cannot be the switch, the motion sensor and the photocell of
    // one scenario at once; the external input is a kind of its own.
    if (m_slot != SlotExternal && Target() != -1) {
        const qv::QVScenarioSet& w = Working();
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
    ReadName(NameId(), rec.NAME, sizeof rec.NAME);
    return ok;
}

void CScnInp::OnSelectionChange(int id)
{
    if (id != ListId())
        return;
    const int code = SelectedCode(ListId());
    Dialog().SetText(NameId(), code > 0 ? FromRecordText(Doc().Inputs().GetName(code - 1)) : QString());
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
    CreateValueRow(IDC_TIMED_LABEL, IDC_TIME, IDC_TIMED_UNIT, tr("Time"), tr(" min."), kTimedOnRow.maxChars,
                   QStringLiteral("60"), tr("Timed-ON minutes"));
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
    int minutes = 0;
    const bool ok = CFieldTable::ReadRow(Dialog(), kTimedOnRow, 0, minutes);
    rec.INFO1 = static_cast<uint16_t>(minutes);
    return ok;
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
    AddLabel(IDC_RANGE_LABEL, tr("Range"));
    QComboBox* range = AddCombo(IDC_RANGE);
    Name(IDC_RANGE_LABEL, IDC_RANGE, tr("Photocell range"));
    for (int r = 0; r < qv::kPhotocellRangeCount; ++r)
        range->addItem(QString::fromLatin1(qv::PhotocellRange(r)->text), r);
    range->setMaxVisibleItems(qv::kPhotocellRangeCount);
    SelectComboIndex(range, m_range);
    CreateValueRow(IDC_ON_LABEL, IDC_ON, IDC_ON_UNIT, tr("ON Threshold"), QString(), 0, QStringLiteral("10"));
    CreateValueRow(IDC_OFF_LABEL, IDC_OFF, IDC_OFF_UNIT, tr("OFF Threshold"), QString(), 0, QStringLiteral("90"));
    CreateValueRow(IDC_DELAY_LABEL, IDC_DELAY, IDC_DELAY_UNIT, tr("OFF Delay"), tr(" min."), kOffDelayRow.maxChars,
                   QStringLiteral("0"));
    AddSeparator(IDC_PHOTO_SEPARATOR);
    ApplyRangeFormat();
}

void CScnPhoto::LayoutStep(int& y)
{
    PlaceItemRows(y);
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
    const QString unit = m_range == qv::kPhotocellPercentRange ? tr(" %") : tr(" fc");
    for (int id : {IDC_ON, IDC_OFF})
        photocelllevel::SetupEdit(Dialog(), id, m_range);
    Dialog().SetText(IDC_ON_UNIT, unit);
    Dialog().SetText(IDC_OFF_UNIT, unit);
}

bool CScnPhoto::ReadThreshold(int id, int range, int& percent)
{
    // Read as the Inputs page reads its thresholds: a photocell-level row in
    // the range's units.
    CFieldDesc row{id, CFieldKind::PhotocellLevel, 0, 0, 0, 0, 0, nullptr};
    row.range = &range;
    return CFieldTable::ReadRow(Dialog(), row, 0, percent);
}

bool CScnPhoto::StoreFields(qv::QVInputItem& rec)
{
    rec.TYPE = qv::IT_PHOTOCELL;
    rec.RANGE = static_cast<uint8_t>(m_range);
    // A threshold that fails is stored as 0 in the working record, which
    // reaches the configuration only once every check passes; it is not
    // compared with the other threshold.
    int on = 0;
    int off = 0;
    const bool onRead = ReadThreshold(IDC_ON, m_range, on);
    const bool offRead = ReadThreshold(IDC_OFF, m_range, off);
    bool ok = onRead && offRead;
    int delay = 0;
    ok = CFieldTable::ReadRow(Dialog(), kOffDelayRow, 0, delay) && ok;
    rec.INFO1 = static_cast<uint16_t>(on);
    rec.INFO2 = static_cast<uint8_t>(off);
    rec.INFO3 = static_cast<uint8_t>(delay);
    if (!qv::PhotocellThresholdsInOrder(onRead ? std::optional<int>(on) : std::nullopt,
                                        offRead ? std::optional<int>(off) : std::nullopt)) {
        Dialog().AddError(IDC_ON, qvid::IDS_OFF_ABOVE_ON);
        ok = false;
    }
    return ok;
}

void CScnPhoto::OnSelectionChange(int id)
{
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
    if (chosen < 0 || chosen == m_range || !qv::PhotocellRange(chosen))
        return;

    // Empty thresholds stay empty; the others must read in the range they
    // were typed in before they can be re-expressed.
    struct Threshold {
        int id;
        bool present;
        int percent;
    } thresholds[] = {{IDC_ON, false, 0}, {IDC_OFF, false, 0}};
    Dialog().BeginChecks();
    bool ok = true;
    for (Threshold& t : thresholds) {
        t.present = !Dialog().GetText(t.id).isEmpty();
        if (t.present)
            ok = ReadThreshold(t.id, m_range, t.percent) && ok;
    }
    if (!ok) {
        SelectComboIndex(list, m_range);
        Dialog().EndChecks(false);
        return;
    }

    m_range = chosen;
    ApplyRangeFormat();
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
    AddLabel(IDC_TYPE_LABEL, tr("Type"));
    QComboBox* type = AddCombo(IDC_TYPE);
    Name(IDC_TYPE_LABEL, IDC_TYPE, tr("Input type"));
    const QStringList kinds = qvchoices::SwitchTypes();
    for (int k = 0; k < kinds.size(); ++k)
        type->addItem(kinds.at(k), k);
    SelectComboIndex(type, 0);
    AddSeparator(IDC_INPUT_SEPARATOR);
}

void CScnInput::LayoutStep(int& y)
{
    PlaceItemRows(y);
    Place(IDC_TYPE_LABEL, kLabelX, y + 4, kTypeX - kLabelX - 4, kLabelHeight);
    Place(IDC_TYPE, kTypeX, y, kTypeWidth, kComboHeight);
    y += kSelectionRow;
    PlaceSeparator(IDC_INPUT_SEPARATOR, y);
}

bool CScnInput::StoreFields(qv::QVInputItem& rec)
{
    rec.TYPE = qv::IT_SWITCH;
    rec.INFO1 = static_cast<uint16_t>(SelectedData(IDC_TYPE));
    return true;
}
