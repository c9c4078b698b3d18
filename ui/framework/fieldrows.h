#pragma once
// Field rows: one description per field of a page. From a row the page
// makes the caption (buddy of the control), the control with its id and the
// unit after it, and registers the field-table row that shows and stores it,
// so a field is written once: its record field, kind, range, text limit,
// check message and when it shows.
//
//     AddRows<qv::QVPrefs>(grid, {
//         IntRow<&qv::QVPrefs::BL_ON_LEVEL>(IDC_ON_LEVEL, tr("On level"), 0, 100, qvid::IDS_ON_LEVEL, 3)
//             .Unit(tr("%")),
//     }, [this] { return &GetDocument().Record().PREFS; });

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>

#include <QString>
#include <QStringList>
#include <Qt>

#include "daterangegroup.h"
#include "fieldtable.h"
#include "qvlimits.h"
#include "schedtimeeditor.h"

class CCodeComboBox;
class QWidget;

// How a row sits in its grid, on a line of its own. The caption is in
// column 0, the control in column 1 (spanning `span` columns) and the unit
// after the control; a check box carries its own text, and a radio row's
// frame its title, and they start in column 0 (spanning span + 1 columns).
struct CRowLook {
    QString label;
    int labelId = 0; // the caption's own id, for captions that change or hide by id
    QString unit;
    int unitId = 0;  // the unit's own id, for units that change
    int span = 1;
    Qt::Alignment align;
    QStringList lines; // ComboIndex: the lines; Radio: the buttons; their index is the stored value
    // Code: makes the page's item drop-down (of the page's own class, which fills it).
    std::function<CCodeComboBox*(QWidget* parent)> makeCodeList;
    // Hands the made control to the page, for pages that work on it further.
    std::function<void(QWidget* control)> deliver;
    bool checkWhileTyping = false;     // edits: re-check the page quietly as the user types
    Qt::Orientation orientation = Qt::Vertical; // Radio: how the buttons run in their frame
    bool wholeYearAllowed = true; // DateRange: "All Year" (or else "One day") as its check box
    bool openCloseTypes = false;  // SchedTimes: the open and close times among the time types
    // Hands a made group (a date range group, a schedule time editor) to the
    // page, for pages that work on it further.
    std::function<void(QObject* group)> deliverGroup;
};

template <class Rec>
struct CRow {
    CField<Rec> field;
    CRowLook look;
    // Shown only while this holds for the record (the page can capture the
    // document too, e.g. the panel's hardware); a hidden row is neither
    // checked nor stored, unless it is StoredWhileHidden.
    std::function<bool(const Rec&)> shownForRecord;
    // Shown only while another row's control holds a value that passes.
    int shownAfterId = 0;
    std::function<bool(int)> shownForValue;

    CRow&& Unit(const QString& text, int id = 0) &&
    {
        look.unit = text;
        look.unitId = id;
        return std::move(*this);
    }
    CRow&& LabelId(int id) &&
    {
        look.labelId = id;
        return std::move(*this);
    }
    CRow&& Span(int columns) &&
    {
        look.span = columns;
        return std::move(*this);
    }
    CRow&& Align(Qt::Alignment align) &&
    {
        look.align = align;
        return std::move(*this);
    }
    // The page keeps the control in `*control` (e.g. to enable it or fill it).
    template <class W>
    CRow&& Into(W** control) &&
    {
        look.deliver = [control](QWidget* made) { *control = qobject_cast<W*>(made); };
        return std::move(*this);
    }
    CRow&& StoredWhileHidden() &&
    {
        field.desc.storeHidden = true;
        return std::move(*this);
    }
    // Int: shown with at least `count` digits, leading zeros filling in.
    CRow&& Digits(int count) &&
    {
        field.desc.digits = count;
        return std::move(*this);
    }
    // Int and Tenths: a value that reads but is out of range is stored all
    // the same, held within low..high (what the field can hold), and still
    // fails its check, so the page cannot be left that way.
    CRow&& StoredOutOfRange(int low, int high) &&
    {
        field.desc.storeOutOfRange = true;
        field.desc.storeLow = low;
        field.desc.storeHigh = high;
        return std::move(*this);
    }
    CRow&& CheckWhileTyping() &&
    {
        look.checkWhileTyping = true;
        return std::move(*this);
    }
    // The value shown for a stored value the field does not take as it is (a
    // record rule of the model): the number of an edit or a photocell level,
    // the button of a radio row (e.g. any nonzero flag as 1).
    CRow&& ShownAs(int (*shown)(int stored)) &&
    {
        field.desc.shown = shown;
        return std::move(*this);
    }
    // Checked and stored only once every row before it in the table passed.
    CRow&& AfterRowsPass() &&
    {
        field.desc.afterRowsPass = true;
        return std::move(*this);
    }
    // Checked and stored only while `test` holds for the record (shown always).
    CRow&& StoredWhen(bool (*test)(const Rec&)) &&
    {
        field.storedFor = test;
        return std::move(*this);
    }
    CRow&& ShownWhen(std::function<bool(const Rec&)> test) &&
    {
        shownForRecord = std::move(test);
        return std::move(*this);
    }
    CRow&& ShownWhen(int otherControlId, std::function<bool(int)> test) &&
    {
        shownAfterId = otherControlId;
        shownForValue = std::move(test);
        return std::move(*this);
    }
};

// Row makers over any accessor (CFieldMember or CFieldElement).
template <class Access>
CRow<typename Access::Record> MakeRow(const CFieldDesc& desc, CRowLook look)
{
    return {MakeField<Access>(desc), std::move(look), {}, 0, {}};
}

// An edit of an integer within low..high; messageId when it does not read or is out of range.
template <auto Member>
auto IntRow(int id, const QString& label, int low, int high, int messageId, int maxChars = 0)
{
    CRowLook look;
    look.label = label;
    return MakeRow<CFieldMember<Member>>({id, CFieldKind::Int, low, high, messageId, maxChars, 0, nullptr}, look);
}

// The same over the field's limits in the model (its range and the
// characters its entry takes), through any accessor or a member.
template <class Access>
auto IntRowOf(int id, const QString& label, const qv::QVFieldLimits& limits, int messageId)
{
    CRowLook look;
    look.label = label;
    return MakeRow<Access>({id, CFieldKind::Int, limits.low, limits.high, messageId, limits.maxChars, 0, nullptr},
                           look);
}
template <auto Member>
auto IntRow(int id, const QString& label, const qv::QVFieldLimits& limits, int messageId)
{
    return IntRowOf<CFieldMember<Member>>(id, label, limits, messageId);
}

// An edit of a decimal with one place, stored in tenths.
template <auto Member>
auto TenthsRow(int id, const QString& label, int lowTenths, int highTenths, int messageId, int maxChars = 0)
{
    CRowLook look;
    look.label = label;
    return MakeRow<CFieldMember<Member>>({id, CFieldKind::Tenths, lowTenths, highTenths, messageId, maxChars, 0, nullptr},
                                         look);
}

template <auto Member>
auto TenthsRow(int id, const QString& label, const qv::QVFieldLimits& limitsInTenths, int messageId)
{
    return TenthsRow<Member>(id, label, limitsInTenths.low, limitsInTenths.high, messageId, limitsInTenths.maxChars);
}

// An edit of a text of the record; its limit is the field's size.
template <auto Member>
auto TextRow(int id, const QString& label)
{
    CRow<typename CFieldText<Member>::Record> row{TextField<Member>(id), {}, {}, 0, {}};
    row.look.label = label;
    return row;
}

// A multi-line edit of a text of the record, at most maxChars long as stored
// (a line break takes two); an empty label makes no caption, and the edit
// then starts in column 0. An edited text is stored with the line breaks
// the loaded text had (CR LF when it had none); an untouched one stays
// exactly as it was.
template <auto Member>
auto MultiLineTextRow(int id, const QString& label, int maxChars)
{
    CRow<typename CFieldText<Member>::Record> row{TextField<Member>(id), {}, {}, 0, {}};
    row.field.desc.kind = CFieldKind::MultiLineText;
    row.field.desc.maxChars = std::min(maxChars, CFieldText<Member>::kMaxChars);
    row.look.label = label;
    return row;
}

// A drop-down list of fixed lines; the line index is the stored value.
// `Access` is CFieldMember<&S::F> or CFieldElement<&S::F, k>.
template <class Access>
auto ComboRowOf(int id, const QString& label, const QStringList& lines)
{
    CRowLook look;
    look.label = label;
    look.lines = lines;
    return MakeRow<Access>({id, CFieldKind::ComboIndex, 0, 0, 0, 0, 0, nullptr}, look);
}
template <auto Member>
auto ComboRow(int id, const QString& label, const QStringList& lines)
{
    return ComboRowOf<CFieldMember<Member>>(id, label, lines);
}

// A titled frame of radio buttons, ids firstId, firstId + 1, ...; the index
// of the checked button is the stored value.
template <auto Member>
auto RadioRow(int firstId, const QString& title, const QStringList& captions, Qt::Orientation orientation)
{
    CRowLook look;
    look.label = title;
    look.lines = captions;
    look.orientation = orientation;
    return MakeRow<CFieldMember<Member>>({firstId, CFieldKind::Radio, 0, 0, 0, 0, 0, nullptr}, look);
}

// A check box with its own text: the whole field 0/1, or one bit of it.
template <auto Member>
auto CheckRow(int id, const QString& text, unsigned bit = 0)
{
    CRowLook look;
    look.label = text;
    return MakeRow<CFieldMember<Member>>({id, CFieldKind::Check, 0, 1, 0, 0, bit, nullptr}, look);
}

// An item reference: an item drop-down of the page's class `List` (which
// fills it), made here and kept by the page in `*list`.
template <class Access, class List>
auto CodeRowOf(int id, const QString& label, List** list)
{
    static_assert(std::is_base_of_v<CCodeComboBox, List>, "an item drop-down");
    CRowLook look;
    look.label = label;
    look.makeCodeList = [list](QWidget* parent) -> CCodeComboBox* {
        *list = new List(parent);
        return *list;
    };
    return MakeRow<Access>({id, CFieldKind::Code, 0, 0, 0, 0, 0, nullptr}, look);
}
template <auto Member, class List>
auto CodeRow(int id, const QString& label, List** list)
{
    return CodeRowOf<CFieldMember<Member>>(id, label, list);
}

// A photocell level: a stored percentage, shown and read in the units of
// the photocell range `*range` (held by the page, which re-expresses its
// levels when the range changes), with "%" or "fc" in its unit label.
template <auto Member>
auto PhotocellLevelRow(int id, const QString& label, const int* range, int unitId)
{
    CRowLook look;
    look.label = label;
    look.unitId = unitId;
    CFieldDesc desc{id, CFieldKind::PhotocellLevel, 0, 0, 0, 0, 0, nullptr};
    desc.range = range;
    desc.unitId = unitId;
    return MakeRow<CFieldMember<Member>>(desc, look);
}

// A drop-down list whose lines stand for stored values: line k shows
// lines[k] and stores values[k] (a constant array, as long as `lines`). A
// stored value no line has shows the line `lineOf` gives for it (none
// without it) and is kept until the user picks a line.
template <auto Member, class Values>
auto MappedRow(int id, const QString& label, const QStringList& lines, const Values& values,
               int (*lineOf)(int stored) = nullptr)
{
    CRowLook look;
    look.label = label;
    const int count = static_cast<int>(std::min<qsizetype>(static_cast<qsizetype>(std::size(values)), lines.size()));
    look.lines = lines.mid(0, count);
    CFieldDesc desc{id, CFieldKind::Mapped, 0, 0, 0, 0, 0, nullptr};
    desc.values = std::data(values);
    desc.valueCount = count;
    desc.lineOf = lineOf;
    return MakeRow<CFieldMember<Member>>(desc, look);
}

// A drop-down list of fixed lines over element Index of a member array (an
// item that repeats a field, such as a dimmer switch input's six switches).
template <auto Member, std::size_t Index>
auto ElementComboRow(int id, const QString& label, const QStringList& lines)
{
    return ComboRowOf<CFieldElement<Member, Index>>(id, label, lines);
}

// An item reference over element Index of a member array (see CodeRow).
template <auto Member, std::size_t Index, class List>
auto ElementCodeRow(int id, const QString& label, List** list)
{
    return CodeRowOf<CFieldElement<Member, Index>>(id, label, list);
}

// Hands a made group of type G to `*group` (when a page asks for it).
template <class G>
std::function<void(QObject*)> DeliverGroup(G** group)
{
    if (!group)
        return {};
    return [group](QObject* made) { *group = qobject_cast<G*>(made); };
}

// A date range group (check box, start and end dates) over a four-byte range
// of the record, in the date format of `prefs` (the document's): "All Year"
// where a whole year is allowed, "One day" where not. A caption, when given,
// stands by the group's first line. The page keeps the group in `*group`.
template <auto Member>
auto DateRangeRow(const QString& label, const qv::QVPrefs& prefs, bool wholeYearAllowed,
                  CDateRangeGroup** group = nullptr)
{
    CRowLook look;
    look.label = label;
    look.wholeYearAllowed = wholeYearAllowed;
    look.deliverGroup = DeliverGroup(group);
    CFieldDesc desc{CDateRangeGroup::IDC_CHECK, CFieldKind::DateRange, 0, 0, 0, 0, 0, nullptr};
    desc.prefs = &prefs;
    return MakeRow<CFieldDateRange<Member>>(desc, look);
}

// The times and days of a time block, the row's record: the schedule time
// editor (type drop-downs, time entries, days, day list) in the clock display
// of `prefs`. The types offer the open and close times or not; `titles` name
// the day list's two time columns, then, when given, the captions of the
// type drop-downs (else the titles). The page keeps the editor in `*editor`.
inline CRow<qv::QVTimeBlock> SchedTimesRow(const qv::QVPrefs& prefs, bool openCloseTypes, const QStringList& titles,
                                           CSchedTimeEditor** editor = nullptr)
{
    CRowLook look;
    look.lines = titles;
    look.openCloseTypes = openCloseTypes;
    look.deliverGroup = DeliverGroup(editor);
    CFieldDesc desc{CSchedTimeEditor::IDC_FIRST_TYPE, CFieldKind::SchedTimes, 0, 0, 0, 0, 0, nullptr};
    desc.prefs = &prefs;
    return MakeRow<CFieldTimeBlock>(desc, look);
}
