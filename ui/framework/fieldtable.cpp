#include "fieldtable.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "checklist.h"
#include "codecombobox.h"
#include "comboindex.h"
#include "daterangegroup.h"
#include "editfilter.h"
#include "formvalidate.h"
#include "multilineedit.h"
#include "photocelllevel.h"
#include "poweronlist.h"
#include "qvsettingsrules.h"
#include "radiobox.h"
#include "schedtimeeditor.h"
#include "timeentrygroup.h"

namespace {

// The value a row shows for a stored value: the record rule of the row
// (`shown`), or the stored value itself.
int ShownValue(const CFieldDesc& desc, int stored) { return desc.shown ? desc.shown(stored) : stored; }

bool IsNumberRow(const CFieldDesc& desc) { return desc.kind == CFieldKind::Int || desc.kind == CFieldKind::Tenths; }
bool IsEditRow(const CFieldDesc& desc)
{
    return IsNumberRow(desc) || desc.kind == CFieldKind::Text || desc.kind == CFieldKind::MultiLineText ||
           desc.kind == CFieldKind::PhotocellLevel;
}

// Checks the button of group id `value` in the group of `first`; a value
// no button stands for checks none.
void CheckRadio(QWidget* first, int value)
{
    auto* button = qobject_cast<QAbstractButton*>(first);
    if (QButtonGroup* group = button ? button->group() : nullptr)
        ::CheckRadio(group, value);
}

// The group id of the checked button, -1 when none is.
int CheckedRadio(const QWidget* first)
{
    const auto* button = qobject_cast<const QAbstractButton*>(first);
    const QButtonGroup* group = button ? button->group() : nullptr;
    return group ? group->checkedId() : -1;
}

// A photocell level: the percentage it shows (the row's shown value), in
// the range the form holds; one outside the table shows as percent.
int LevelRange(const CFieldDesc& desc) { return desc.range ? *desc.range : 0; }

void ShowLevel(CFormValidate& form, const CFieldDesc& desc, int stored)
{
    photocelllevel::Show(form, desc.controlId, desc.unitId, LevelRange(desc), ShownValue(desc, stored));
}

bool LevelShowsStored(CFormValidate& form, const CFieldDesc& desc, int stored)
{
    return form.GetText(desc.controlId) == photocelllevel::Text(LevelRange(desc), ShownValue(desc, stored));
}

bool ReadLevel(CFormValidate& form, const CFieldDesc& desc, int& value)
{
    return photocelllevel::Read(form, desc.controlId, LevelRange(desc), value);
}

// Mapped rows: the line that shows a stored value, -1 for none.
int MappedLine(const CFieldDesc& desc, int stored)
{
    for (int line = 0; line < desc.valueCount; ++line)
        if (desc.values[line] == stored)
            return line;
    const int line = desc.lineOf ? desc.lineOf(stored) : -1;
    return line >= 0 && line < desc.valueCount ? line : -1;
}

void ShowMapped(QWidget* control, const CFieldDesc& desc, int stored)
{
    if (auto* combo = qobject_cast<QComboBox*>(control))
        SelectComboIndex(combo, MappedLine(desc, stored));
}

// A stored value that no line shows selects no line.
bool MappedShowsStored(const QWidget* control, const CFieldDesc& desc, int stored)
{
    const auto* combo = qobject_cast<const QComboBox*>(control);
    return !combo || combo->currentIndex() < 0 || combo->currentIndex() == MappedLine(desc, stored);
}

// The value of the selected line; with no line selected the stored value is kept.
int ReadMapped(const QWidget* control, const CFieldDesc& desc, int stored)
{
    const auto* combo = qobject_cast<const QComboBox*>(control);
    const int line = combo ? combo->currentIndex() : -1;
    return line >= 0 && line < desc.valueCount ? desc.values[line] : stored;
}

// Bits rows: the check list of the row, and whether its listed lines show
// the bits of `bits`.
QListWidget* BitsList(CFormValidate& form, const CFieldDesc& desc)
{
    return qobject_cast<QListWidget*>(form.Control(desc.controlId));
}

bool ChecksShow(const QListWidget* list, std::uint64_t bits)
{
    const std::uint64_t listed = checklist::ListedBits(list);
    return (checklist::ReadChecks(list, 0) & listed) == (bits & listed);
}

// Time rows: the entry group whose first control is the row's control.
CTimeEntryGroup* TimeGroup(CFormValidate& form, const CFieldDesc& desc)
{
    const QWidget* control = form.Control(desc.controlId);
    return control ? CTimeEntryGroup::Find(control->parentWidget(), desc.controlId) : nullptr;
}

void ShowTime(CFormValidate& form, const CFieldDesc& desc, int mode, int stored)
{
    if (CTimeEntryGroup* group = TimeGroup(form, desc)) {
        group->SetMode(mode < 0 ? CTimeEntryGroup::ModeNone : mode);
        group->SetValue(stored);
    }
}

// DateRange rows: the group whose check box is the row's control, shown in
// the date format of the preferences.
CDateRangeGroup* DateGroup(CFormValidate& form, const CFieldDesc& desc)
{
    return CDateRangeGroup::Find(form.GetValidateOwner(), form.Control(desc.controlId));
}

void ShowDateRange(CFormValidate& form, const CFieldDesc& desc, int value)
{
    CDateRangeGroup* group = DateGroup(form, desc);
    if (!group)
        return;
    if (desc.prefs)
        group->SetDateFormat(desc.prefs->DATE_FMT);
    std::uint8_t range[4] = {};
    DateRangeBytes(value, range);
    group->Load(range);
}

// Reads the dates the group shows over the stored range (which a whole year
// as loaded keeps); false with the failing dates marked.
bool ReadDateRange(CFormValidate& form, const CFieldDesc& desc, int stored, int& value)
{
    CDateRangeGroup* group = DateGroup(form, desc);
    if (!group) {
        value = stored;
        return true;
    }
    std::uint8_t range[4] = {};
    DateRangeBytes(stored, range);
    if (!group->Store(range))
        return false;
    value = DateRangeValue(range);
    return true;
}

// SchedTimes rows: the editor whose first type drop-down is the row's
// control, showing a block in the clock display of the preferences.
CSchedTimeEditor* TimesEditor(CFormValidate& form, const CFieldDesc& desc)
{
    return CSchedTimeEditor::Find(form.GetValidateOwner(), form.Control(desc.controlId));
}

void ShowSchedTimes(CFormValidate& form, const CFieldDesc& desc, const qv::QVTimeBlock& block)
{
    CSchedTimeEditor* editor = TimesEditor(form, desc);
    if (!editor)
        return;
    if (desc.prefs)
        editor->Set24Hour(desc.prefs->TIME_24HR != 0);
    editor->Load(block);
}

// PowerOn rows: the two sets as the record's power-on masks, and the list
// that shows them.
qv::QVPowerOn PowerOnMasks(std::uint64_t fixed, std::uint64_t states)
{
    qv::QVPowerOn masks{};
    checklist::SplitWords(fixed, masks.FIXED);
    checklist::SplitWords(states, masks.STATE);
    return masks;
}

void ShowPowerOn(QWidget* control, const qv::QVPowerOn& masks)
{
    if (auto* list = qobject_cast<CPowerOnList*>(control))
        list->SetStates(masks);
}

// Reads the edit of a number row: false, the edit marked, when its text is
// no number. `value` is the number in the row's units (tenths for a Tenths
// row, rounded) and `inRange` whether it passed the row's range (the edit
// marked when not).
bool ReadNumber(CFormValidate& form, const CFieldDesc& desc, double& value, bool& inRange)
{
    if (desc.kind == CFieldKind::Tenths) {
        float v = 0;
        if (!form.ReadReal(desc.controlId, v, desc.messageId))
            return false;
        value = std::floor(static_cast<double>(v) * 10.0 + 0.5);
        inRange = form.CheckRealRange(desc.controlId, v, desc.messageId, desc.low / 10.0f, desc.high / 10.0f);
        return true;
    }
    int v = 0;
    if (!form.ReadInt(desc.controlId, v, desc.messageId))
        return false;
    value = v;
    inRange = form.CheckIntRange(desc.controlId, v, desc.messageId, desc.low, desc.high);
    return true;
}

} // namespace

void CFieldTable::Setup(CFormValidate& form) const
{
    for (int row = 0; row < RowCount(); ++row) {
        const CFieldDesc& desc = Desc(row);
        if (desc.kind == CFieldKind::PhotocellLevel) {
            photocelllevel::SetupEdit(form, desc.controlId, LevelRange(desc));
            continue;
        }
        if (!IsEditRow(desc))
            continue;
        if (desc.maxChars > 0)
            form.LimitText(desc.controlId, desc.maxChars);
        if (!IsNumberRow(desc))
            continue;
        auto* filter = qobject_cast<CEditFilter*>(form.Control(desc.controlId));
        if (filter && filter->GetAllowedChars().isEmpty()) {
            QString allowed = QStringLiteral("0123456789");
            if (desc.low < 0)
                allowed += QLatin1Char('-');
            if (desc.kind == CFieldKind::Tenths)
                allowed += QLatin1Char('.');
            filter->SetAllowedChars(allowed);
        }
    }
}

QString CFieldTable::FormatValue(const CFieldDesc& desc, int value)
{
    if (desc.kind == CFieldKind::Tenths)
        return QString::asprintf("%.1f", value / 10.0);
    if (desc.digits > 0)
        return QStringLiteral("%1").arg(ShownValue(desc, value), desc.digits, 10, QLatin1Char('0'));
    return QString::number(ShownValue(desc, value));
}

bool CFieldTable::ShowsStored(CFormValidate& form, const CFieldDesc& desc, int stored)
{
    QWidget* control = form.Control(desc.controlId);
    switch (desc.kind) {
    case CFieldKind::Int:
    case CFieldKind::Tenths:
        return form.GetText(desc.controlId) == FormatValue(desc, stored);
    case CFieldKind::ComboIndex: {
        // A stored value no line offers selects no line.
        const auto* combo = qobject_cast<const QComboBox*>(control);
        return !combo || combo->currentIndex() < 0 || combo->currentIndex() == stored;
    }
    case CFieldKind::Check: {
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        const bool on = desc.bit ? (static_cast<unsigned>(stored) & desc.bit) != 0 : stored != 0;
        return !button || button->isChecked() == on;
    }
    case CFieldKind::Code: {
        const auto* combo = qobject_cast<const CCodeComboBox*>(control);
        return !combo || combo->GetSelectedCode() == stored;
    }
    case CFieldKind::Text:
        break; // compared as texts by Store
    case CFieldKind::Radio: {
        // A stored value that no button stands for checks none.
        const int checked = CheckedRadio(control);
        return checked < 0 || checked == ShownValue(desc, stored);
    }
    case CFieldKind::PhotocellLevel:
        return LevelShowsStored(form, desc, stored);
    case CFieldKind::Mapped:
        return MappedShowsStored(control, desc, stored);
    case CFieldKind::Bits:
        break; // compared as sets by StoreBits
    case CFieldKind::Time:
        break; // compared by StoreTime
    case CFieldKind::DateRange:
        break; // compared by StoreDateRange
    case CFieldKind::SchedTimes:
        break; // the editor compares its block with the one it loaded
    case CFieldKind::PowerOn:
        break; // compared device by device by StorePowerOn
    case CFieldKind::MultiLineText:
        break; // compared as texts by StoreMultiLineText
    }
    return false;
}

void CFieldTable::Show(CFormValidate& form) const
{
    if (!HasRecord()) {
        ShowEmpty(form);
        return;
    }
    m_shown.assign(static_cast<std::size_t>(RowCount()), 0);
    m_shownText.assign(static_cast<std::size_t>(RowCount()), QString());
    m_shownBits.assign(static_cast<std::size_t>(RowCount()), 0);
    m_shownStates.assign(static_cast<std::size_t>(RowCount()), 0);
    for (int row = 0; row < RowCount(); ++row) {
        const CFieldDesc& desc = Desc(row);
        const int value = Get(row);
        m_shown[static_cast<std::size_t>(row)] = value;
        if (desc.kind == CFieldKind::Text || desc.kind == CFieldKind::MultiLineText)
            m_shownText[static_cast<std::size_t>(row)] = GetRowText(row);
        if (desc.kind == CFieldKind::Bits)
            m_shownBits[static_cast<std::size_t>(row)] = GetRowBits(row);
        if (desc.kind == CFieldKind::PowerOn) {
            m_shownBits[static_cast<std::size_t>(row)] = GetRowBits(row);
            m_shownStates[static_cast<std::size_t>(row)] = GetRowStates(row);
        }
        QWidget* control = form.Control(desc.controlId);
        switch (desc.kind) {
        case CFieldKind::Int:
        case CFieldKind::Tenths:
            form.SetText(desc.controlId, FormatValue(desc, value));
            break;
        case CFieldKind::ComboIndex:
            if (auto* combo = qobject_cast<QComboBox*>(control))
                SelectComboIndex(combo, value);
            break;
        case CFieldKind::Check:
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                button->setChecked(desc.bit ? (static_cast<unsigned>(value) & desc.bit) != 0 : value != 0);
            break;
        case CFieldKind::Code:
            if (auto* combo = qobject_cast<CCodeComboBox*>(control))
                combo->SelectCode(value);
            break;
        case CFieldKind::Text:
            form.SetText(desc.controlId, GetRowText(row));
            break;
        case CFieldKind::Radio:
            CheckRadio(control, ShownValue(desc, value));
            break;
        case CFieldKind::Mapped:
            ShowMapped(control, desc, value);
            break;
        case CFieldKind::PhotocellLevel:
            ShowLevel(form, desc, value);
            break;
        case CFieldKind::Bits:
            checklist::SetChecks(qobject_cast<QListWidget*>(control), m_shownBits[static_cast<std::size_t>(row)]);
            break;
        case CFieldKind::Time:
            ShowTime(form, desc, GetRowMode(row), value);
            break;
        case CFieldKind::DateRange:
            ShowDateRange(form, desc, value);
            break;
        case CFieldKind::SchedTimes:
            if (const qv::QVTimeBlock* block = RowTimes(row))
                ShowSchedTimes(form, desc, *block);
            break;
        case CFieldKind::PowerOn:
            ShowPowerOn(control, PowerOnMasks(m_shownBits[static_cast<std::size_t>(row)],
                                              m_shownStates[static_cast<std::size_t>(row)]));
            break;
        case CFieldKind::MultiLineText:
            form.SetText(desc.controlId, CMultiLineEdit::FromStoredText(m_shownText[static_cast<std::size_t>(row)]));
            break;
        }
    }
}

void CFieldTable::ShowEmpty(CFormValidate& form) const
{
    m_shown.clear();
    m_shownText.clear();
    m_shownBits.clear();
    m_shownStates.clear();
    for (int row = 0; row < RowCount(); ++row) {
        const CFieldDesc& desc = Desc(row);
        QWidget* control = form.Control(desc.controlId);
        if (IsEditRow(desc)) {
            form.SetText(desc.controlId, QString());
        } else if (desc.kind == CFieldKind::Bits) {
            checklist::SetChecks(qobject_cast<QListWidget*>(control), 0);
        } else if (desc.kind == CFieldKind::Radio) {
            CheckRadio(control, -1);
        } else if (desc.kind == CFieldKind::Time) {
            ShowTime(form, desc, CTimeEntryGroup::ModeNone, 0);
        } else if (desc.kind == CFieldKind::DateRange) {
            ShowDateRange(form, desc, 0);
        } else if (desc.kind == CFieldKind::SchedTimes) {
            ShowSchedTimes(form, desc, qv::QVTimeBlock{});
        } else if (desc.kind == CFieldKind::PowerOn) {
            ShowPowerOn(control, qv::QVPowerOn{});
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(-1);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            const QSignalBlocker block(button);
            button->setChecked(false);
        }
    }
}

bool CFieldTable::ReadRow(CFormValidate& form, const CFieldDesc& desc, int stored, int& value)
{
    QWidget* control = form.Control(desc.controlId);
    switch (desc.kind) {
    case CFieldKind::Int:
    case CFieldKind::Tenths: {
        double v = 0;
        bool inRange = false;
        if (!ReadNumber(form, desc, v, inRange) || !inRange)
            return false;
        value = static_cast<int>(v);
        return true;
    }
    case CFieldKind::ComboIndex: {
        // A stored value that no line shows is kept.
        const auto* combo = qobject_cast<const QComboBox*>(control);
        value = combo && combo->currentIndex() >= 0 ? combo->currentIndex() : stored;
        return true;
    }
    case CFieldKind::Check: {
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        const bool on = button && button->isChecked();
        if (desc.bit)
            value = static_cast<int>(on ? (static_cast<unsigned>(stored) | desc.bit) : (static_cast<unsigned>(stored) & ~desc.bit));
        else
            value = on ? 1 : 0;
        return true;
    }
    case CFieldKind::Code: {
        const auto* combo = qobject_cast<const CCodeComboBox*>(control);
        value = combo ? combo->GetSelectedCode() : stored;
        return true;
    }
    case CFieldKind::Text:
        value = stored; // a text has no number; Store writes the text itself
        return true;
    case CFieldKind::Radio: {
        // With no button checked the stored value is kept.
        const int checked = CheckedRadio(control);
        value = checked >= 0 ? checked : stored;
        return true;
    }
    case CFieldKind::PhotocellLevel:
        return ReadLevel(form, desc, value);
    case CFieldKind::Mapped:
        value = ReadMapped(control, desc, stored);
        return true;
    case CFieldKind::Bits:
        value = stored; // a set has no number; Store writes the set itself
        return true;
    case CFieldKind::Time: {
        // The group checks every edit its mode shows and marks those that fail.
        CTimeEntryGroup* group = TimeGroup(form, desc);
        if (!group) {
            value = stored;
            return true;
        }
        return group->Read(value);
    }
    case CFieldKind::DateRange:
        return ReadDateRange(form, desc, stored, value);
    case CFieldKind::SchedTimes:
        value = stored; // a block has no number; Store stores it through the editor
        return true;
    case CFieldKind::PowerOn:
        value = stored; // two sets, no number; Store writes the states itself
        return true;
    case CFieldKind::MultiLineText:
        value = stored; // a text has no number; Store writes the text itself
        return true;
    }
    return false;
}

bool CFieldTable::Store(CFormValidate& form)
{
    if (!HasRecord())
        return true;
    bool ok = true;
    // Compared with what the controls were loaded with, not with the record
    // as it is now: a field another window stored since is not put back.
    const bool shown = m_shown.size() == static_cast<std::size_t>(RowCount());
    bool timeFailed = false;
    for (int row = 0; row < RowCount(); ++row) {
        const CFieldDesc& desc = Desc(row);
        if ((desc.afterRowsPass && !ok) || !IsRowStored(row))
            continue;
        // A hidden or disabled control is not the user's to edit: its
        // stored value is kept and never holds the user on the page.
        QWidget* control = form.Control(desc.controlId);
        QWidget* owner = form.GetValidateOwner();
        if (control && owner && ((!desc.storeHidden && !control->isVisibleTo(owner)) || !control->isEnabledTo(owner)))
            continue;
        if (desc.kind == CFieldKind::Text) {
            // Written only when it differs from what loading shows, so a
            // text that does not survive the way there and back (a byte the
            // editor cannot hold) is kept until the user changes it.
            const QString text = form.GetText(desc.controlId);
            if (text != (shown ? m_shownText[static_cast<std::size_t>(row)] : GetRowText(row)))
                SetRowText(row, text);
            continue;
        }
        if (desc.kind == CFieldKind::Bits) {
            StoreBits(form, row, shown);
            continue;
        }
        if (desc.kind == CFieldKind::PowerOn) {
            StorePowerOn(form, row, shown);
            continue;
        }
        if (desc.kind == CFieldKind::MultiLineText) {
            StoreMultiLineText(form, row, shown);
            continue;
        }
        if (desc.storeOutOfRange && IsNumberRow(desc)) {
            ok = StoreOutOfRange(form, row, shown) && ok;
            continue;
        }
        if (desc.kind == CFieldKind::Time) {
            // A time is read only once the times before it read, so that
            // they give one message at a time.
            if (!timeFailed && !StoreTime(form, row, shown))
                timeFailed = true;
            ok = ok && !timeFailed;
            continue;
        }
        if (desc.kind == CFieldKind::DateRange) {
            ok = StoreDateRange(form, row, shown) && ok;
            continue;
        }
        if (desc.kind == CFieldKind::SchedTimes) {
            ok = StoreSchedTimes(form, row) && ok;
            continue;
        }
        const int stored = Get(row);
        int value = stored;
        const int loaded = shown ? m_shown[static_cast<std::size_t>(row)] : stored;
        // An unchanged row is still checked, so a bad stored value is marked.
        const bool unchanged =
            !form.IsTouched(desc.controlId) && ShowsStored(form, desc, loaded);
        if (!ReadRow(form, desc, stored, value))
            ok = false;
        else if (!unchanged)
            Set(row, value);
    }
    if (m_afterRows)
        ok = m_afterRows() && ok;
    return ok;
}

void CFieldTable::StoreBits(CFormValidate& form, int row, bool shown)
{
    const CFieldDesc& desc = Desc(row);
    const QListWidget* list = BitsList(form, desc);
    if (!list)
        return;
    const std::uint64_t stored = GetRowBits(row);
    const std::uint64_t loaded = shown ? m_shownBits[static_cast<std::size_t>(row)] : stored;
    // Written when the ticks differ from what loading showed; a list the
    // user has worked on is also written when it differs from the record
    // (the page may have written the record since, as Select All does), but
    // a list that shows both is left alone, so ticking a line and ticking
    // it back writes nothing. A set another window stored since is not put
    // back by a list the user has not touched.
    const bool unchanged = ChecksShow(list, loaded) && (!form.IsTouched(desc.controlId) || ChecksShow(list, stored));
    if (unchanged)
        return;
    // A tick changes only its own bit: bits no line stands for are kept
    // (or, for a set the lines cover entirely, cleared).
    const std::uint64_t bits = checklist::ReadChecks(list, desc.clearUnlisted ? 0 : stored);
    if (bits != stored)
        SetRowBits(row, bits);
}

bool CFieldTable::StoreTime(CFormValidate& form, int row, bool shown)
{
    const CFieldDesc& desc = Desc(row);
    const int stored = Get(row);
    int value = stored;
    // Checked even when unchanged, so a bad stored time is marked (and kept).
    if (!ReadRow(form, desc, stored, value))
        return false;
    CTimeEntryGroup* group = TimeGroup(form, desc);
    // A type no line offers (a damaged file) shows no entry and keeps its
    // time; so does a type without entry until the user picks it.
    const bool typePicked = desc.typeId != 0 && form.IsTouched(desc.typeId);
    if (!group || GetRowMode(row) < 0 || (group->GetMode() == CTimeEntryGroup::ModeNone && !typePicked))
        return true;
    // A time that still reads as loaded under an unpicked type writes
    // nothing, and a time another window stored since is not put back.
    const int loaded = shown ? m_shown[static_cast<std::size_t>(row)] : stored;
    if (!typePicked && value == loaded)
        return true;
    if (value != stored)
        Set(row, value);
    return true;
}

bool CFieldTable::StoreDateRange(CFormValidate& form, int row, bool shown)
{
    const CFieldDesc& desc = Desc(row);
    const int stored = Get(row);
    int value = stored;
    // Checked even when unchanged, so a bad stored date is marked (and kept).
    if (!ReadDateRange(form, desc, stored, value))
        return false;
    // A range that still reads as loaded writes nothing, and a range another
    // window stored since is not put back.
    const int loaded = shown ? m_shown[static_cast<std::size_t>(row)] : stored;
    if (value == loaded && !form.IsTouched(desc.controlId))
        return true;
    if (value != stored)
        Set(row, value);
    return true;
}

bool CFieldTable::StoreSchedTimes(CFormValidate& form, int row)
{
    CSchedTimeEditor* editor = TimesEditor(form, Desc(row));
    qv::QVTimeBlock* block = RowTimes(row);
    // The editor checks both times and writes its block only once the user
    // has changed it.
    return !editor || !block || editor->Store(*block);
}

void CFieldTable::StorePowerOn(CFormValidate& form, int row, bool shown)
{
    const auto* list = qobject_cast<const CPowerOnList*>(form.Control(Desc(row).controlId));
    if (!list)
        return;
    const std::size_t r = static_cast<std::size_t>(row);
    const qv::QVPowerOn stored = PowerOnMasks(GetRowBits(row), GetRowStates(row));
    const qv::QVPowerOn loaded = shown ? PowerOnMasks(m_shownBits[r], m_shownStates[r]) : stored;
    // Only the devices whose state the user changed are written, so a
    // device shown as loaded keeps its two bits exactly, and one another
    // window set since is not put back.
    qv::QVPowerOn masks = stored;
    qv::ApplyPowerOnEdits(masks, loaded, list->States());
    if (checklist::JoinWords(masks.FIXED) != GetRowBits(row))
        SetRowBits(row, checklist::JoinWords(masks.FIXED));
    if (checklist::JoinWords(masks.STATE) != GetRowStates(row))
        SetRowStates(row, checklist::JoinWords(masks.STATE));
    // What is stored is now what the list shows: a later change of the
    // user's is measured from it (setting a device back writes it back).
    if (shown) {
        m_shownBits[r] = checklist::JoinWords(list->States().FIXED);
        m_shownStates[r] = checklist::JoinWords(list->States().STATE);
    }
}

bool CFieldTable::StoreOutOfRange(CFormValidate& form, int row, bool shown)
{
    const CFieldDesc& desc = Desc(row);
    const int stored = Get(row);
    const int loaded = shown ? m_shown[static_cast<std::size_t>(row)] : stored;
    const bool unchanged = !form.IsTouched(desc.controlId) && ShowsStored(form, desc, loaded);
    // A text that does not read keeps the stored value.
    double value = 0;
    bool inRange = false;
    if (!ReadNumber(form, desc, value, inRange))
        return false;
    // Held within what the field holds, so a value far out of range never wraps.
    const int held = static_cast<int>(std::clamp(value, static_cast<double>(desc.storeLow),
                                                 static_cast<double>(desc.storeHigh)));
    if (!unchanged && held != stored)
        Set(row, held);
    return inRange;
}

void CFieldTable::StoreMultiLineText(CFormValidate& form, int row, bool shown)
{
    const QString loaded = shown ? m_shownText[static_cast<std::size_t>(row)] : GetRowText(row);
    const QString text = form.GetText(Desc(row).controlId);
    // Untouched, the stored text stays exactly as it was, line breaks and
    // all; an edited one keeps the line breaks of the loaded text, so an
    // edit does not rewrite the others.
    if (text == CMultiLineEdit::FromStoredText(loaded))
        return;
    SetRowText(row, CMultiLineEdit::ToStoredText(text, loaded));
}
