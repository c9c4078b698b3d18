/*
 * Edits a working copy, m_block, of one time block through the type and days drop-downs, the
 * holiday check box, two CTimeEntryGroup time fields and a three-column day list. Each user action
 * updates m_block first, then emits edited() or timeEdited(). RebuildDayList then regenerates
 * every row from m_block, and ApplyDaySelection puts the value of the topmost selected row into
 * the time fields. Load sets both m_block and the baseline m_loaded. IsChanged compares the two,
 * and Store writes a normalised copy out only when they differ. The constructor calls Bind with
 * defaults, so the drop-downs are filled before a caller rebinds them.
 */
#include "schedtimeeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

#include "comboindex.h"
#include "qvtimerules.h"
#include "formvalidate.h"
#include "accessibility.h"
#include "focusannounce.h"
#include "qvcontrols.h"
#include "timeentrygroup.h"

namespace {

// Minimum column widths in pixels; the font can only widen them.
constexpr int kDayColumnWidth = 85;
constexpr int kTimeColumnWidth = 65;
constexpr int kDays = qv::kWeekDays;

// Indexed by type value: the drop-down index is taken as the type itself. Only the first
// kBasicTypeCount entries are shown when open/close types are not bound.
const char* const kTypeNames[CSchedTimeEditor::kTypeCount] = {
    QT_TRANSLATE_NOOP("CSchedTimeEditor", "(none)"),   QT_TRANSLATE_NOOP("CSchedTimeEditor", "Clock"),
    QT_TRANSLATE_NOOP("CSchedTimeEditor", "Sunrise"),  QT_TRANSLATE_NOOP("CSchedTimeEditor", "Sunset"),
    QT_TRANSLATE_NOOP("CSchedTimeEditor", "Open #1"),  QT_TRANSLATE_NOOP("CSchedTimeEditor", "Close #1"),
    QT_TRANSLATE_NOOP("CSchedTimeEditor", "Open #2"),  QT_TRANSLATE_NOOP("CSchedTimeEditor", "Close #2"),
    QT_TRANSLATE_NOOP("CSchedTimeEditor", "Open #3"),  QT_TRANSLATE_NOOP("CSchedTimeEditor", "Close #3"),
    QT_TRANSLATE_NOOP("CSchedTimeEditor", "Open #4"),  QT_TRANSLATE_NOOP("CSchedTimeEditor", "Close #4"),
};

// Day-list prefixes of the offset types 2..11.
const char* const kOffsetPrefixes[] = {"SR", "SS", "O#1", "C#1", "O#2", "C#2", "O#3", "C#3", "O#4", "C#4"};

// Indexed by days type; as with the types, the drop-down index is the days type.
const char* const kDaysTypeNames[CSchedTimeEditor::kDaysTypeCount] = {
    QT_TRANSLATE_NOOP("CSchedTimeEditor", "(none)"), QT_TRANSLATE_NOOP("CSchedTimeEditor", "Mon-Fri"),
    QT_TRANSLATE_NOOP("CSchedTimeEditor", "Mon-Fri + Sat"), QT_TRANSLATE_NOOP("CSchedTimeEditor", "Full Week")};

// Full-week rows start on Monday.
const char* const kWeekRows[kDays] = {
    QT_TRANSLATE_NOOP("CSchedTimeEditor", "Monday"),   QT_TRANSLATE_NOOP("CSchedTimeEditor", "Tuesday"),
    QT_TRANSLATE_NOOP("CSchedTimeEditor", "Wednesday"), QT_TRANSLATE_NOOP("CSchedTimeEditor", "Thursday"),
    QT_TRANSLATE_NOOP("CSchedTimeEditor", "Friday"),   QT_TRANSLATE_NOOP("CSchedTimeEditor", "Saturday"),
    QT_TRANSLATE_NOOP("CSchedTimeEditor", "Sunday")};

// The name arrays sit outside the class and cannot call tr(). This looks their strings up in the
// same context QT_TRANSLATE_NOOP marked them with.
QString Tr(const char* text) { return QCoreApplication::translate("CSchedTimeEditor", text); }


void FillCombo(QComboBox* combo, const char* const* names, int count)
{
    // No signals reach other listeners while the list is cleared and refilled.
    const QSignalBlocker block(combo);
    combo->clear();
    for (int i = 0; i < count; ++i)
        combo->addItem(Tr(names[i]));
    // Every entry is shown without a scroll bar in the pop-up.
    combo->setMaxVisibleItems(count);
}

} // namespace

CSchedTimeEditor::CSchedTimeEditor(QWidget& owner, CFormValidate& validator) : QObject(&owner), m_page(owner)
{
    QWidget* page = &owner;
    m_layout = new QGridLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_firstLabel = new QLabel(page);
    m_secondLabel = new QLabel(page);
    // Created in the order Tab visits them: each type, then its time fields.
    m_firstCombo = new QComboBox(page);
    m_firstGroup = new CTimeEntryGroup(validator, page, CTimeEntryGroup::kBaseFirst);
    m_secondCombo = new QComboBox(page);
    m_secondGroup = new CTimeEntryGroup(validator, page, CTimeEntryGroup::kBaseSecond);
    m_daysCombo = new QComboBox(page);
    m_holidayCheck = new QCheckBox(tr("Blocked by holidays"), page);
    // Three columns: the day, the first time and the second time. RebuildDayList adds the rows.
    m_dayList = new CFocusAnnounced<QTableWidget>(0, 3, page);
    m_dayList->setAccessibleName(tr("Days and their times"));
    SetControlId(m_firstCombo, IDC_FIRST_TYPE);
    SetControlId(m_secondCombo, IDC_SECOND_TYPE);
    SetControlId(m_daysCombo, IDC_DAYS_TYPE);
    SetControlId(m_holidayCheck, IDC_HOLIDAY);
    SetControlId(m_dayList, IDC_DAY_LIST);

    m_dayList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_dayList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Cells are never edited in place; times are typed into the entry groups and written back by
    // OnTimeChanged.
    m_dayList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dayList->setShowGrid(true);
    m_dayList->verticalHeader()->hide();
    m_dayList->horizontalHeader()->setHighlightSections(false);
    // Columns keep their widths unless the font needs more room.
    const QFontMetrics metrics = m_dayList->fontMetrics();
    // Room for the check box a day cell has in a full week.
    const int checkWidth = metrics.height() * 2;
    // For example, with "Wednesday" 70 px wide and a 15 px font, the width is max(85, 70 + 30) =
    // 100.
    m_dayList->setColumnWidth(0, std::max(kDayColumnWidth, metrics.horizontalAdvance(tr("Wednesday")) + checkWidth));
    const int timeWidth = std::max(kTimeColumnWidth, metrics.horizontalAdvance(QStringLiteral("00:00 PM")) + 12);
    m_dayList->setColumnWidth(1, timeWidth);
    m_dayList->setColumnWidth(2, timeWidth);
    m_dayList->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    // Tall enough for the header plus kDays rows, so a full week shows without a vertical scroll
    // bar.
    const int listHeight = m_dayList->horizontalHeader()->sizeHint().height() +
                           m_dayList->verticalHeader()->defaultSectionSize() * kDays + 2 * m_dayList->frameWidth();
    m_dayList->setFixedHeight(listHeight);
    // As wide as its columns: no empty band of grid to the right of them.
    m_dayList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_dayList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitColumns();

    m_layout->addWidget(m_firstLabel, 0, 0);
    m_layout->addWidget(m_firstCombo, 0, 1);
    m_layout->addLayout(m_firstGroup->Layout(), 0, 2);
    m_layout->addWidget(m_secondLabel, 1, 0);
    m_layout->addWidget(m_secondCombo, 1, 1);
    m_layout->addLayout(m_secondGroup->Layout(), 1, 2);
    m_layout->addWidget(new QLabel(tr("Days of week"), page), 2, 0);
    m_layout->addWidget(m_daysCombo, 2, 1);
    m_layout->addWidget(m_holidayCheck, 2, 2);
    // Spans all three grid columns but stays left-aligned, so the list's fixed width is not
    // stretched.
    m_layout->addWidget(m_dayList, 3, 0, 1, 3, Qt::AlignLeft);
    m_layout->setColumnStretch(2, 1);

    FillCombo(m_daysCombo, kDaysTypeNames, kDaysTypeCount);
    // Default titles until the owner binds its own.
    Bind(true, tr("On"), tr("Off"));

    // activated fires only on a user's choice, so the SelectComboIndex calls in Load and Bind do
    // not count as edits.
    connect(m_firstCombo, QOverload<int>::of(&QComboBox::activated), this, &CSchedTimeEditor::OnFirstTypeChanged);
    connect(m_secondCombo, QOverload<int>::of(&QComboBox::activated), this, &CSchedTimeEditor::OnSecondTypeChanged);
    connect(m_daysCombo, QOverload<int>::of(&QComboBox::activated), this, &CSchedTimeEditor::OnDaysTypeChanged);
    connect(m_holidayCheck, &QCheckBox::clicked, this, &CSchedTimeEditor::OnHolidayClicked);
    connect(m_firstGroup, &CTimeEntryGroup::edited, this, [this] { OnTimeChanged(true); });
    connect(m_secondGroup, &CTimeEntryGroup::edited, this, [this] { OnTimeChanged(false); });
    connect(m_dayList, &QTableWidget::itemSelectionChanged, this, &CSchedTimeEditor::OnDaySelectionChanged);
    // A day's check box toggling arrives as itemChanged. So does every setItem during a rebuild,
    // which m_rebuilding filters out.
    connect(m_dayList, &QTableWidget::itemChanged, this, &CSchedTimeEditor::OnDaySelectionChanged);
}

// findChildren searches all descendants, so an editor created on a nested page of `owner` is found
// too.
CSchedTimeEditor* CSchedTimeEditor::Find(const QObject* owner, const QWidget* firstType)
{
    if (!owner || !firstType)
        return nullptr;
    for (CSchedTimeEditor* editor : owner->findChildren<CSchedTimeEditor*>())
        if (editor->m_firstCombo == firstType)
            return editor;
    return nullptr;
}

void CSchedTimeEditor::Bind(bool openCloseTypes, const QString& firstTitle, const QString& secondTitle,
                            const QString& firstLabel, const QString& secondLabel)
{
    // Open/close types are the entries after the first kBasicTypeCount.
    const int types = openCloseTypes ? kTypeCount : kBasicTypeCount;
    // The time fields take the names of the two columns ("On time", "End offset").
    for (bool first : {true, false}) {
        const QString title = first ? firstTitle : secondTitle;
        const int base = first ? CTimeEntryGroup::kBaseFirst : CTimeEntryGroup::kBaseSecond;
        const struct {
            int offset;
            const char* what;
        } fields[] = {{0, QT_TR_NOOP("%1 time")}, {3, QT_TR_NOOP("%1 AM or PM")}, {6, QT_TR_NOOP("%1 offset in minutes")}};
        for (const auto& f : fields)
            if (QWidget* w = FindControl(&m_page, base + f.offset))
                w->setAccessibleName(tr(f.what).arg(title));
    }
    FillCombo(m_firstCombo, kTypeNames, types);
    FillCombo(m_secondCombo, kTypeNames, types);
    // Refilling clears the selection, so the current types are selected again.
    SelectComboIndex(m_firstCombo, m_firstType);
    SelectComboIndex(m_secondCombo, m_secondType);
    m_dayList->setHorizontalHeaderLabels({tr("Day"), firstTitle, secondTitle});
    // With no explicit label, the drop-down label is the column title.
    m_firstText = firstLabel.isEmpty() ? firstTitle : firstLabel;
    m_secondText = secondLabel.isEmpty() ? secondTitle : secondLabel;
    UpdateLabels();
}

void CSchedTimeEditor::UpdateLabels()
{
    const QList<int> rows = SelectedRows();
    // Checks the day cell exists before reading its text.
    const bool oneDay = rows.size() == 1 && m_dayList->item(rows.front(), 0);
    for (bool first : {true, false}) {
        const QString& text = first ? m_firstText : m_secondText;
        QLabel* label = first ? m_firstLabel : m_secondLabel;
        // For example, "On (Monday)" while only Monday is selected and the first type is a clock
        // time. Offset types keep the plain label because they have one value for every day.
        if (oneDay && qv::IsClockType(Type(first)))
            SetTextKeepingMnemonic(label, tr("%1 (%2)").arg(text, m_dayList->item(rows.front(), 0)->text()));
        else
            SetTextKeepingMnemonic(label, text);
    }
}

void CSchedTimeEditor::Set24Hour(bool is24)
{
    m_24hour = is24;
    m_firstGroup->Set24Hour(is24);
    m_secondGroup->Set24Hour(is24);
}

// For a clock type, `value` is minutes since midnight. 810 gives 13:30, which is "13:30" in
// 24-hour form or ((13 + 11) % 12) + 1 = 1, "01:30 PM", in 12-hour form. 0 gives "12:00 AM".
// Offset types show their prefix, indexed by type - TT_SUNRISE, followed by the signed minutes.
// Other types show "---".
QString CSchedTimeEditor::CellText(int type, int value, bool is24)
{
    if (qv::IsClockType(type)) {
        const int hours = value / 60;
        const int minutes = value % 60;
        if (is24)
            return QString::asprintf("%.2d:%.2d", hours, minutes);
        return QString::asprintf("%.2d:%.2d %s", ((hours + 11) % 12) + 1, minutes, hours < 12 ? "AM" : "PM");
    }
    if (qv::IsOffsetType(type))
        return QString::fromLatin1(kOffsetPrefixes[type - qv::TT_SUNRISE]) + QString::asprintf("%+d", value);
    return QStringLiteral("---");
}

int CSchedTimeEditor::ModeFor(int type, bool daySelected) const
{
    // A clock time is entered for the selected day.
    if (qv::IsClockType(type) && !daySelected)
        return CTimeEntryGroup::ModeNone;
    // Every non-clock type gets its mode from the type alone.
    return CTimeEntryGroup::ModeForType(type);
}

// qv::DayOfRow maps a row to a day for the current days pattern.
int CSchedTimeEditor::DayOfRow(int row) const { return qv::DayOfRow(m_daysType, row); }

QList<int> CSchedTimeEditor::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_dayList->selectionModel()->selectedRows())
        rows << index.row();
    // Sorted so that front() is the topmost selected row, whose values the entry groups show.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CSchedTimeEditor::RebuildDayList()
{
    const QList<int> selected = SelectedRows();
    m_firstGroup->SetMode(ModeFor(m_firstType, !selected.isEmpty()));
    m_secondGroup->SetMode(ModeFor(m_secondType, !selected.isEmpty()));

    const int oldRows = m_dayList->rowCount();
    // Clearing, resizing and re-selecting below all raise selection and item signals, which
    // OnDaySelectionChanged ignores while this is set.
    m_rebuilding = true;
    m_dayList->clearSelection();
    m_dayList->setRowCount(0);
    QStringList names;
    // The rows per pattern are: none, no rows; Mon-Fri, one row; Mon-Fri + Sat, two rows; Full
    // Week, one row per weekday.
    if (m_daysType == qv::DT_MONFRI || m_daysType == qv::DT_MONFRISAT)
        names << tr("Mon-Fri");
    if (m_daysType == qv::DT_MONFRISAT)
        names << tr("Saturday");
    const bool week = m_daysType == qv::DT_FULLWEEK;
    if (week)
        for (const char* day : kWeekRows)
            names << Tr(day);
    m_dayList->setRowCount(names.size());
    for (int row = 0; row < names.size(); ++row) {
        const int day = DayOfRow(row);
        auto* dayItem = new QTableWidgetItem(names[row]);
        if (week) {
            dayItem->setFlags(dayItem->flags() | Qt::ItemIsUserCheckable);
            // The check box mirrors bit `day` of DAYS.
            dayItem->setCheckState((m_block.DAYS >> day) & 1 ? Qt::Checked : Qt::Unchecked);
        }
        m_dayList->setItem(row, 0, dayItem);
        for (bool first : {true, false}) {
            const int type = Type(first);
            // Clock types keep one time per day, indexed by day. Other types keep one value in
            // element 0, shown on every row.
            const int value = Times(first)[qv::IsClockType(type) ? day : 0];
            auto* cell = new QTableWidgetItem(CellText(type, value, m_24hour));
            cell->setTextAlignment(Qt::AlignCenter);
            m_dayList->setItem(row, first ? 1 : 2, cell);
        }
    }
    QList<int> restore = selected;
    // When the row count changed, as when switching from Mon-Fri to Full Week, the old row numbers
    // mean other days, so only the first row is selected. With no rows at all, the row check below
    // selects nothing.
    if (names.size() != oldRows)
        restore = {0};
    for (int row : restore)
        if (row < names.size())
            m_dayList->selectionModel()->select(m_dayList->model()->index(row, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Moves the current index to the first restored row without altering the selection, so
    // keyboard navigation continues from there.
    if (!restore.isEmpty() && restore.front() < names.size())
        m_dayList->selectionModel()->setCurrentIndex(m_dayList->model()->index(restore.front(), 0),
                                                     QItemSelectionModel::NoUpdate);
    m_rebuilding = false;
    // New cell texts may need wider columns.
    FitColumns();
}

void CSchedTimeEditor::FitColumns()
{
    // The font of an item view can change when it is polished for the screen.
    m_dayList->ensurePolished();
    const QAbstractItemView* view = m_dayList;
    int total = 0;
    for (int column = 0; column < m_dayList->columnCount(); ++column) {
        // Columns only ever grow here; the widths set in the constructor are the floor.
        const int needed = std::max(view->sizeHintForColumn(column), m_dayList->horizontalHeader()->sectionSizeHint(column));
        if (needed > m_dayList->columnWidth(column))
            m_dayList->setColumnWidth(column, needed);
        total += m_dayList->columnWidth(column);
    }
    // The list's width tracks the sum of its columns, so no empty band is left to the right.
    m_dayList->setFixedWidth(total + 2 * m_dayList->frameWidth());
}

void CSchedTimeEditor::ApplyDaySelection()
{
    UpdateLabels();
    const QList<int> rows = SelectedRows();
    for (bool first : {true, false}) {
        CTimeEntryGroup* group = Group(first);
        const int type = Type(first);
        // With no row selected, a clock group has no day to edit and is switched off. Offset
        // groups keep their mode because their value is not tied to a day.
        if (rows.isEmpty()) {
            if (qv::IsClockType(type))
                group->SetMode(CTimeEntryGroup::ModeNone);
            continue;
        }
        const int mode = ModeFor(type, true);
        group->SetMode(mode);
        if (mode == CTimeEntryGroup::ModeClock)
            group->SetValue(Times(first)[DayOfRow(rows.front())]);
        else if (mode == CTimeEntryGroup::ModeOffset)
            group->SetValue(Times(first)[0]);
    }
}

void CSchedTimeEditor::OnDaySelectionChanged()
{
    // Ignores the signals RebuildDayList raises itself.
    if (m_rebuilding)
        return;
    if (m_daysType == qv::DT_FULLWEEK) {
        // In a full week, the day bits are rebuilt from the check boxes, keeping the holiday bit.
        // edited() is emitted only when the bits differ, because plain selection changes also land
        // here.
        uint8_t days = m_block.DAYS & qv::kDaysHolidayBlock;
        for (int row = 0; row < m_dayList->rowCount(); ++row)
            if (m_dayList->item(row, 0)->checkState() == Qt::Checked)
                days |= 1 << DayOfRow(row);
        if (days != m_block.DAYS) {
            m_block.DAYS = days;
            emit edited();
        }
    }
    ApplyDaySelection();
}

void CSchedTimeEditor::OnTimeChanged(bool first)
{
    // Emitted before reading, so the page can check the field even when the read fails. A failed
    // read leaves m_block unchanged, but the list is still rebuilt.
    emit timeEdited();
    int value = 0;
    if (Group(first)->Read(value)) {
        int16_t* times = Times(first);
        if (qv::IsClockType(Type(first))) {
            for (int row : SelectedRows())
                qv::SetDayTime(times, m_daysType, DayOfRow(row), static_cast<int16_t>(value));
        } else {
            times[0] = static_cast<int16_t>(value);
        }
    }
    RebuildDayList();
}

void CSchedTimeEditor::OnTypeChanged(bool first)
{
    QComboBox* combo = first ? m_firstCombo : m_secondCombo;
    // currentIndex is -1 only when the drop-down is empty; the old type is kept then.
    if (combo->currentIndex() >= 0)
        (first ? m_firstType : m_secondType) = combo->currentIndex();
    emit edited();
    // The new type decides at once whether the group takes a clock time or an offset.
    Group(first)->SetMode(ModeFor(Type(first), !SelectedRows().isEmpty()));
    RebuildDayList();
    // The entry shows what the list shows for the new type.
    ApplyDaySelection();
}

void CSchedTimeEditor::OnDaysTypeChanged()
{
    if (m_daysCombo->currentIndex() >= 0)
        m_daysType = m_daysCombo->currentIndex();
    emit edited();
    RebuildDayList();
    ApplyDaySelection();
}

void CSchedTimeEditor::SetDaysType(int daysType)
{
    // An unchanged days type emits nothing and keeps the list as it is.
    if (daysType == m_daysType)
        return;
    // The drop-down is moved too, so it agrees with m_daysType as after a user's choice.
    SelectComboIndex(m_daysCombo, daysType);
    m_daysType = daysType;
    emit edited();
    RebuildDayList();
    ApplyDaySelection();
}

void CSchedTimeEditor::OnHolidayClicked()
{
    m_holiday = m_holidayCheck->isChecked();
    // The holiday flag shares DAYS with the day bits; OnDaySelectionChanged preserves it when it
    // rewrites the days.
    if (m_holiday)
        m_block.DAYS |= qv::kDaysHolidayBlock;
    else
        m_block.DAYS &= static_cast<uint8_t>(~qv::kDaysHolidayBlock);
    emit edited();
}

void CSchedTimeEditor::Load(const qv::QVTimeBlock& block)
{
    m_block = block;
    // The baseline IsChanged compares against, so that a Load followed by a Store changes nothing.
    m_loaded = block;
    m_firstType = block.ON_TYPE;
    m_secondType = block.OFF_TYPE;
    m_daysType = block.DAYS_TYPE;
    m_holiday = (block.DAYS & qv::kDaysHolidayBlock) != 0;
    // Cleared so that a group left without a selected row shows 0, not the previous block's time.
    m_firstGroup->SetValue(0);
    m_secondGroup->SetValue(0);
    SelectComboIndex(m_firstCombo, m_firstType);
    SelectComboIndex(m_secondCombo, m_secondType);
    SelectComboIndex(m_daysCombo, m_daysType);
    m_holidayCheck->setChecked(m_holiday);
    RebuildDayList();
    ApplyDaySelection();
}


bool CSchedTimeEditor::IsChanged() const
{
    // The date range is not compared: CDateRangeGroup keeps that part. DAYS includes the holiday
    // bit, so toggling it counts as a change.
    return m_firstType != m_loaded.ON_TYPE || m_secondType != m_loaded.OFF_TYPE || m_daysType != m_loaded.DAYS_TYPE ||
           m_block.DAYS != m_loaded.DAYS || !std::equal(m_block.ON, m_block.ON + kDays, m_loaded.ON) ||
           !std::equal(m_block.OFF, m_block.OFF + kDays, m_loaded.OFF);
}

bool CSchedTimeEditor::Store(qv::QVTimeBlock& block)
{
    int value = 0;
    // Both reads run, unlike with &&, so that both groups' results count; only the success flags
    // are kept.
    const bool firstOk = m_firstGroup->Read(value);
    const bool secondOk = m_secondGroup->Read(value);
    // Looking never writes: days and times are normalised only once the
    // user has changed something in them.
    if (!IsChanged())
        return firstOk && secondOk;

    // The copy is normalised, not m_block, so further edits still start from the user's per-day
    // values.
    qv::QVTimeBlock out = m_block;
    out.ON_TYPE = static_cast<uint8_t>(m_firstType);
    out.OFF_TYPE = static_cast<uint8_t>(m_secondType);
    out.DAYS_TYPE = static_cast<uint8_t>(m_daysType);
    qv::NormalizeTimeBlock(out);

    // Only types, days and times are copied; the date range and any other fields of `block` stay
    // as they were.
    block.ON_TYPE = out.ON_TYPE;
    block.OFF_TYPE = out.OFF_TYPE;
    block.DAYS_TYPE = out.DAYS_TYPE;
    block.DAYS = out.DAYS;
    std::copy(out.ON, out.ON + kDays, block.ON);
    std::copy(out.OFF, out.OFF + kDays, block.OFF);
    // False when either time failed to read, although the block was still written.
    return firstOk && secondOk;
}
