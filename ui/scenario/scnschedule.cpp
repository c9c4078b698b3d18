#include "scnschedule.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <cstring>

#include "comboindex.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "qvscenario.h"
#include "qvtext.h"
#include "qvtimerules.h"
#include "raduzududoc.h"
#include "scndialog.h"
#include "timeentrygroup.h"

namespace {

constexpr int IDC_CAPTION = 10500;
constexpr int IDC_NAME_LABEL = 10502;
constexpr int IDC_DAYS_LABEL = 10504;
constexpr int IDC_SEPARATOR = 10507;
constexpr int IDC_ROW_CAPTION = 10508; // + 10 x row

constexpr int kRowCaptionX = 175;
constexpr int kDaysX = 260;
constexpr int kDaysWidth = 100;
constexpr int kDayListWidth = 210;
constexpr int kDayListHeight = 95;
constexpr int kDayListRow = 100;
constexpr int kTimeRow = 25;
constexpr int kClockX = 250;
constexpr int kClockWidth = 45;
constexpr int kAmPmX = 300;
constexpr int kAmPmWidth = 35;
constexpr int kOffsetLabelX = 260;
constexpr int kOffsetX = 295;
constexpr int kOffsetWidth = 40;
constexpr int kMinutesX = 339;
constexpr int kMinutesWidth = 30;
constexpr int kGap = 4; // between an edit and what follows it

constexpr int kMorning = 8 * 60;
constexpr int kEvening = 17 * 60;

// The full-week day list, Monday first, with each line's day bit.
struct DayLine {
    const char* text;
    int bit;
};
constexpr DayLine kDays[] = {
    {QT_TRANSLATE_NOOP("CScnGroup", "Monday"), 1},   {QT_TRANSLATE_NOOP("CScnGroup", "Tuesday"), 2},
    {QT_TRANSLATE_NOOP("CScnGroup", "Wednesday"), 3}, {QT_TRANSLATE_NOOP("CScnGroup", "Thursday"), 4},
    {QT_TRANSLATE_NOOP("CScnGroup", "Friday"), 5},   {QT_TRANSLATE_NOOP("CScnGroup", "Saturday"), 6},
    {QT_TRANSLATE_NOOP("CScnGroup", "Sunday"), 0},
};

// The "Days:" lines and the days type each stores.
constexpr int kDaysTypes[] = {qv::DT_MONFRI, qv::DT_MONFRISAT, qv::DT_FULLWEEK};

int RowBase(int row) { return row == 0 ? CTimeEntryGroup::kBaseFirst : CTimeEntryGroup::kBaseSecond; }

// The place of a time row's value in its seven-day array: Monday's for a
// clock time (every days type includes Monday; the step spreads it over
// the other days), the first for a sun time's offset.
constexpr int kMonday = 1;

// Time row `Row` (0 ON, 1 OFF) of the working schedule: its value, and the
// entry mode of its time type.
template <int Row>
struct CScnTime {
    using Record = qv::QVTimeBlock;
    static uint8_t Type(const Record& t) { return Row == 0 ? t.ON_TYPE : t.OFF_TYPE; }
    static int Place(const Record& t) { return Type(t) == qv::TT_CLOCK ? kMonday : 0; }
    static int Get(const Record& t) { return (Row == 0 ? t.ON : t.OFF)[Place(t)]; }
    static void Set(Record& t, int value) { (Row == 0 ? t.ON : t.OFF)[Place(t)] = static_cast<int16_t>(value); }
    static int Mode(const Record& t) { return CTimeEntryGroup::ModeForType(Type(t)); }
};

// A time row over the entry group the step makes with ids from RowBase(row).
template <int Row>
CRow<qv::QVTimeBlock> TimeRow()
{
    CFieldDesc desc{RowBase(Row), CFieldKind::Time, 0, 0, 0, 0, 0, nullptr};
    // The time edit hides in offset mode; the group reads what its mode shows.
    desc.storeHidden = true;
    CRow<qv::QVTimeBlock> row{MakeField<CScnTime<Row>>(desc), {}, {}, 0, {}};
    row.field.getMode = &CScnTime<Row>::Mode;
    return row;
}

} // namespace

CScnSch::CScnSch(CScnDialog& dialog, RowKind on, const char* onCaption, RowKind off, const char* offCaption)
    : CScnGroup(dialog), m_kind{on, off}, m_caption{onCaption, offCaption}
{
}

CScnSch::~CScnSch() = default;

uint8_t CScnSch::TimeType(int row) const
{
    switch (m_kind[row]) {
    case RowClock:
        return qv::TT_CLOCK;
    case RowSun:
        return row == 0 ? qv::TT_SUNSET : qv::TT_SUNRISE;
    case RowNone:
    default:
        return qv::TT_UNDEFINED;
    }
}

void CScnSch::CreateControls()
{
    // The new schedule's starting values: weekdays, 8:00 AM ON and 5:00 PM
    // OFF by the clock, no offset from the sun.
    qv::QVTimeBlock& block = Working().schedRec.TIME;
    block.DAYS_TYPE = qv::DT_MONFRI;
    block.DAYS = qv::ScenarioDays(block.DAYS_TYPE, 0);
    block.ON_TYPE = TimeType(0);
    block.OFF_TYPE = TimeType(1);
    std::memset(block.ON, 0, sizeof block.ON);
    std::memset(block.OFF, 0, sizeof block.OFF);
    if (m_kind[0] == RowClock)
        qv::SetClockTimes(block.ON, block.DAYS, kMorning);
    if (m_kind[1] == RowClock)
        qv::SetClockTimes(block.OFF, block.DAYS, kEvening);

    CScnItemComboBox* list = nullptr;
    m_targetRows = AddRows<qv::QVScenarioSet>(
        {ScnTargetRow<&qv::QVScenarioSet::schedule>(IDC_LIST, tr("Schedule")).LabelId(IDC_CAPTION).Into(&list)},
        [this] { return &Working(); });
    list->FillSchedules(Doc());
    // The name row is a table of its own: choosing a schedule loads its name.
    m_nameRows = AddRows<qv::QVScheduleItem>({ScnNameRow<&qv::QVScheduleItem::NAME>(IDC_NAME_LABEL, IDC_NAME)},
                                             [this] { return &Working().schedRec; });
    Name(IDC_NAME_LABEL, IDC_NAME, tr("Schedule name"));
    m_daysRows = AddRows<qv::QVTimeBlock>(
        {MappedRow<&qv::QVTimeBlock::DAYS_TYPE>(IDC_DAYS, tr("Days:"),
                                                {tr("Mon-Fri"), tr("Mon-Fri + Sat"), tr("Full Week")}, kDaysTypes)
             .LabelId(IDC_DAYS_LABEL)},
        [this] { return &Working().schedRec.TIME; });
    Name(IDC_DAYS_LABEL, IDC_DAYS, tr("Days"));

    // The day list is the step's own: DAYS is made from the days type and
    // the ticks.
    m_dayList = new QListWidget(Dialog().Canvas());
    SetControlId(m_dayList, IDC_DAY_LIST);
    for (const DayLine& d : kDays) {
        auto* line = new QListWidgetItem(tr(d.text), m_dayList);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(Qt::Checked);
        line->setData(Qt::UserRole, d.bit);
    }
    m_dayList->setAccessibleName(tr("Days of the week"));
    m_dayList->hide();

    for (int row = 0; row < 2; ++row)
        CreateTimeRow(row);
    // A table for each time, so that both are checked and marked at once.
    auto time = [this] { return &Working().schedRec.TIME; };
    if (m_kind[0] != RowNone)
        m_timeRows[0] = AddRows<qv::QVTimeBlock>({TimeRow<0>()}, time);
    if (m_kind[1] != RowNone)
        m_timeRows[1] = AddRows<qv::QVTimeBlock>({TimeRow<1>()}, time);
    AddSeparator(IDC_SEPARATOR);
}

void CScnSch::CreateTimeRow(int row)
{
    if (m_kind[row] == RowNone)
        return;
    AddLabel(IDC_ROW_CAPTION + 10 * row, tr(m_caption[row]));
    auto* group = new CTimeEntryGroup(Dialog(), Dialog().Canvas(), RowBase(row));
    m_timeLayout[row].reset(group->Layout());
    group->SetName(row == 0 ? tr("ON time") : tr("OFF time"));
    group->Set24Hour(Dialog().Is24Hour());
    if (m_kind[row] == RowClock) {
        group->SetMode(CTimeEntryGroup::ModeClock);
    } else {
        group->SetMode(CTimeEntryGroup::ModeOffset);
        Dialog().SetText(RowBase(row) + CTimeEntryGroup::kOffsetLabel, tr("offset"));
        if (auto* offset = FindControlAs<QLineEdit>(Dialog().Canvas(), RowBase(row) + CTimeEntryGroup::kOffsetEdit))
            offset->setAlignment(Qt::AlignRight);
    }
    // The caption leads to the time, or to the offset of a sun time.
    const int first = m_kind[row] == RowClock ? CTimeEntryGroup::kTimeEdit : CTimeEntryGroup::kOffsetEdit;
    if (auto* caption = FindControlAs<QLabel>(Dialog().Canvas(), IDC_ROW_CAPTION + 10 * row))
        caption->setBuddy(Dialog().Control(RowBase(row) + first));
    for (int part : {CTimeEntryGroup::kTimeEdit, CTimeEntryGroup::kAmPmEdit, CTimeEntryGroup::kOffsetEdit})
        if (auto* edit = FindControlAs<QLineEdit>(Dialog().Canvas(), RowBase(row) + part))
            Dialog().Watch(edit);
}

void CScnSch::PlaceTimeRow(int row, int& y) const
{
    if (m_kind[row] == RowNone)
        return;
    const int base = RowBase(row);
    Place(IDC_ROW_CAPTION + 10 * row, kRowCaptionX, y + 4, kClockX - kRowCaptionX, kLabelHeight);
    // The time group gives its edits their widths for the font in use;
    // what follows an edit starts after it, never under it.
    if (m_kind[row] == RowClock) {
        const int right = Place(base + CTimeEntryGroup::kTimeEdit, kClockX, y + 2, kClockWidth, kEditHeight);
        Place(base + CTimeEntryGroup::kAmPmEdit, std::max(kAmPmX, right + kGap), y + 2, kAmPmWidth, kEditHeight);
    } else {
        Place(IDC_ROW_CAPTION + 10 * row, kRowCaptionX, y + 4, kOffsetLabelX - kRowCaptionX, kLabelHeight);
        Place(base + CTimeEntryGroup::kOffsetLabel, kOffsetLabelX, y + 4, kOffsetX - kOffsetLabelX, kLabelHeight);
        const int right = Place(base + CTimeEntryGroup::kOffsetEdit, kOffsetX, y + 2, kOffsetWidth, kEditHeight);
        Place(base + CTimeEntryGroup::kMinutesLabel, std::max(kMinutesX, right + kGap), y + 4, kMinutesWidth,
              kLabelHeight);
    }
    y += kTimeRow;
}

void CScnSch::LayoutStep(int& y)
{
    PlaceSelectionRow(IDC_CAPTION, IDC_LIST, y);
    PlaceNameRow(IDC_NAME_LABEL, IDC_NAME, y);
    Place(IDC_DAYS_LABEL, kRowCaptionX, y + 4, kDaysX - kRowCaptionX - 4, kLabelHeight);
    Place(IDC_DAYS, kDaysX, y, kDaysWidth, kComboHeight);
    y += kSelectionRow;
    // The day list takes room only while "Full Week" is chosen.
    const bool fullWeek = FullWeek();
    m_dayList->setVisible(fullWeek);
    if (fullWeek) {
        Place(IDC_DAY_LIST, kListX, y, kDayListWidth, kDayListHeight);
        y += kDayListRow;
    }
    PlaceTimeRow(0, y);
    PlaceTimeRow(1, y);
    PlaceSeparator(IDC_SEPARATOR, y);
}

bool CScnSch::FullWeek() const { return SelectedData(IDC_DAYS) == qv::DT_FULLWEEK; }

uint8_t CScnSch::CheckedDays() const
{
    uint8_t bits = 0;
    for (int row = 0; row < m_dayList->count(); ++row) {
        const QListWidgetItem* line = m_dayList->item(row);
        if (line->checkState() == Qt::Checked)
            bits |= static_cast<uint8_t>(1u << line->data(Qt::UserRole).toInt());
    }
    return bits;
}

bool CScnSch::StoreStep(bool)
{
    bool ok = true;
    qv::QVScenarioSet& w = Working();
    m_targetRows->Store(Dialog());
    if (w.schedule == -1) {
        Dialog().AddError(IDC_LIST, qvid::IDS_SELECT_SCHEDULE);
        ok = false;
    }
    // What the step creates, whatever was chosen: a schedule in use at the
    // first priorities, with the step's kinds of time.
    qv::QVScheduleItem& rec = w.schedRec;
    rec.VALID = 1;
    rec.PRI_ON = 1;
    rec.PRI_OFF = 1;
    m_nameRows->Store(Dialog());
    m_daysRows->Store(Dialog());

    qv::QVTimeBlock& block = rec.TIME;
    block.DAYS = qv::ScenarioDays(block.DAYS_TYPE, CheckedDays());
    block.ON_TYPE = TimeType(0);
    block.OFF_TYPE = TimeType(1);
    // A clock time is the step's own to spread over the days of DAYS; each
    // store starts afresh, so days dropped since the last store keep no time.
    int16_t* times[2] = {block.ON, block.OFF};
    for (int row = 0; row < 2; ++row) {
        if (m_timeRows[row])
            ok = m_timeRows[row]->Store(Dialog()) && ok;
        if (m_kind[row] != RowClock)
            continue;
        const int16_t value = times[row][kMonday];
        std::memset(times[row], 0, sizeof block.ON);
        qv::SetClockTimes(times[row], block.DAYS, value);
    }
    return ok;
}

void CScnSch::OnSelectionChange(int id)
{
    if (id == IDC_LIST) {
        // The chosen schedule's name is loaded and shown; the name row
        // writes only what the user types over it.
        const int code = SelectedCode(IDC_LIST);
        qv::SetText(Working().schedRec.NAME, code > 0 ? Doc().Schedules().GetName(code - 1) : std::string());
        m_nameRows->Show(Dialog());
    } else if (id == IDC_DAYS) {
        Dialog().LayoutSteps();
    }
}

CScnSchedOff::CScnSchedOff(CScnDialog& dialog)
    : CScnSch(dialog, RowNone, nullptr, RowClock, QT_TRANSLATE_NOOP("CScnGroup", "Clock OFF:"))
{
}

CScnSchedOnOff::CScnSchedOnOff(CScnDialog& dialog)
    : CScnSch(dialog, RowClock, QT_TRANSLATE_NOOP("CScnGroup", "Clock ON:"), RowClock,
              QT_TRANSLATE_NOOP("CScnGroup", "Clock OFF:"))
{
}

CScnSchedSetOff::CScnSchedSetOff(CScnDialog& dialog)
    : CScnSch(dialog, RowSun, QT_TRANSLATE_NOOP("CScnGroup", "Sunset ON:"), RowClock,
              QT_TRANSLATE_NOOP("CScnGroup", "Clock OFF:"))
{
}

CScnSchedSetRise::CScnSchedSetRise(CScnDialog& dialog)
    : CScnSch(dialog, RowSun, QT_TRANSLATE_NOOP("CScnGroup", "Sunset ON:"), RowSun,
              QT_TRANSLATE_NOOP("CScnGroup", "Sunrise OFF:"))
{
}
