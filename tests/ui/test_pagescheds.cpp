// The Schedules and Open/Close pages: the schedule time editor's store rules
// driven through the page's controls, the control list, leaving a page with
// a bad time, and the date range and preferences of every time block page.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "daterangegroup.h"
#include "formtreeview.h"
#include "pageholdates.h"
#include "pageinputs.h"
#include "pageopenclose.h"
#include "pagescheds.h"
#include "pagetestutil.h"
#include "qvids.h"
#include "pagetable.h"
#include "raduzuduview.h"
#include "rlygrpcombobox.h"
#include "schedtimeeditor.h"
#include "timeentrygroup.h"
#include "uitestutil.h"

namespace {

using Times = std::array<int16_t, 7>;
using SchedFixture = PageFixture<CPageScheds>;

// The control ids of the first (ON) time group's hour, AM/PM and offset edits: each is the group's
// base id plus the field's offset within the group. The second group's controls are reached the
// same way from kBaseSecond.
constexpr int kOnTime = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kTimeEdit;
constexpr int kOnAmPm = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kAmPmEdit;
constexpr int kOnOffset = CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kOffsetEdit;

// Small getters for the fixture's controls by id. They keep the test cases below short; DayList
// always looks up the time editor's day list.
QComboBox* Combo(const SchedFixture& f, int id) { return f.Control<QComboBox>(id); }
QTableWidget* DayList(const SchedFixture& f) { return f.Control<QTableWidget>(CSchedTimeEditor::IDC_DAY_LIST); }
QLineEdit* Edit(const SchedFixture& f, int id) { return f.Control<QLineEdit>(id); }

// Copies the seven entries of a time block's ON or OFF array so they can be compared as one value.
// In these tests entry 0 holds the offset of a sun type, entries 1 to 5 hold Monday to Friday, and
// entry 6 holds Saturday.
Times TimesOf(const int16_t* t) { return {t[0], t[1], t[2], t[3], t[4], t[5], t[6]}; }

// Gathers the text of one column, row by row. In the day list, column 1 shows ON times and column
// 2 shows OFF times. The loop reads the item of every row, so each row must have one.
QStringList Column(QTableWidget* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, column)->text();
    return texts;
}

// Ticks or unticks a day of a full-week list: click the day, then Space.
void ToggleDay(QTableWidget* list, int row)
{
    // The click makes the day's row current, so the Space press acts on that row's tick.
    ClickCell(list, row, 0);
    QTest::keyClick(list, Qt::Key_Space);
}

} // namespace

// Each case gets a fresh fixture with 24-hour display. The page is loaded and driven through its
// controls, then validated. After that, schedule 0's stored block is checked: types, the DAYS bit
// mask and the seven ON entries.
TEST(PageScheds, TimeEditorStoresTimesByDaysType)
{
    struct Case {
        const char* name;
        // Runs on the document before the page is built; cases that need no setup pass an empty
        // function.
        std::function<void(qv::CRADuzuduDoc&)> prepare;
        std::function<void(SchedFixture&)> act;
        int onType;
        int daysType;
        // Expected DAYS bit mask, with bit n for entry n. 0x3E sets bits 1 to 5 (Mon-Fri), 0x7E
        // also sets bit 6 (Saturday), 0x0A sets bits 1 and 3, and 0xBE is 0x3E plus holiday bit 7.
        int days;
        // Expected ON entries, in minutes after midnight for clock times. 0700 is 7×60 = 420, 0900
        // is 540 and 1830 is 18×60+30 = 1110.
        Times on;
    };
    const Case cases[] = {
        {"Mon-Fri copies Monday", {},
         [](SchedFixture& f) {
             // No days type is chosen, so the block stays Mon-Fri and the one typed time lands in
             // entries 1 to 5.
             ChooseLine(Combo(f, CSchedTimeEditor::IDC_FIRST_TYPE), qv::TT_CLOCK);
             TypeFromStart(Edit(f, kOnTime), QStringLiteral("0700"));
         },
         qv::TT_CLOCK, qv::DT_MONFRI, 0x3E, {0, 420, 420, 420, 420, 420, 0}},
        {"Mon-Fri + Sat keeps Saturday", {},
         [](SchedFixture& f) {
             ChooseLine(Combo(f, CSchedTimeEditor::IDC_FIRST_TYPE), qv::TT_CLOCK);
             ChooseLine(Combo(f, CSchedTimeEditor::IDC_DAYS_TYPE), qv::DT_MONFRISAT);
             TypeFromStart(Edit(f, kOnTime), QStringLiteral("0700"));
             // Row 1 of the Mon-Fri + Sat list is Saturday. 0900 goes only into entry 6 (540), and
             // the Mon-Fri entries keep 420.
             ClickCell(DayList(f), 1, 1);
             TypeFromStart(Edit(f, kOnTime), QStringLiteral("0900"));
         },
         qv::TT_CLOCK, qv::DT_MONFRISAT, 0x7E, {0, 420, 420, 420, 420, 420, 540}},
        {"Full week sets the selected days", {},
         [](SchedFixture& f) {
             ChooseLine(Combo(f, CSchedTimeEditor::IDC_FIRST_TYPE), qv::TT_CLOCK);
             ChooseLine(Combo(f, CSchedTimeEditor::IDC_DAYS_TYPE), qv::DT_FULLWEEK);
             // In the full-week list row 0 is Monday, so rows 0 and 2 are entries 1 and 3. The
             // Ctrl-click at row 2 adds to the selection, so 1830 is written into both days.
             ClickCell(DayList(f), 0, 1);
             ClickCell(DayList(f), 2, 1, Qt::ControlModifier);
             TypeFromStart(Edit(f, kOnTime), QStringLiteral("1830"));
             // Ticking rows 0 and 2 leaves DAYS at bits 1 and 3, which is 0x02|0x08 = 0x0A.
             ToggleDay(DayList(f), 0);
             ToggleDay(DayList(f), 2);
         },
         qv::TT_CLOCK, qv::DT_FULLWEEK, 0x0A, {0, 1110, 0, 1110, 0, 0, 0}},
        {"Sunset keeps one offset in entry 0", {},
         [](SchedFixture& f) {
             ChooseLine(Combo(f, CSchedTimeEditor::IDC_FIRST_TYPE), qv::TT_SUNSET);
             TypeInto(Edit(f, kOnOffset), QStringLiteral("-20"));
             // A sun type shows a single row that reads SS followed by the signed offset. The
             // offset is stored only in entry 0.
             EXPECT_EQ(Column(DayList(f), 1), QStringList({QStringLiteral("SS-20")}));
         },
         qv::TT_SUNSET, qv::DT_MONFRI, 0x3E, {-20, 0, 0, 0, 0, 0, 0}},
        {"Full week to Mon-Fri keeps the holiday bit",
         [](qv::CRADuzuduDoc& doc) {
             qv::QVTimeBlock& t = doc.Schedules()[0].TIME;
             t.ON_TYPE = qv::TT_CLOCK;
             t.DAYS_TYPE = qv::DT_FULLWEEK;
             // Starts with the holiday bit plus bits 0 and 6 (0x41), and a different ON time on
             // each day.
             t.DAYS = qv::kDaysHolidayBlock | 0x41;
             const int16_t on[7] = {100, 200, 300, 400, 500, 600, 700};
             std::copy(on, on + 7, t.ON);
             doc.Schedules().SetValid(0);
         },
         [](SchedFixture& f) {
             EXPECT_TRUE(f.Control<QCheckBox>(CSchedTimeEditor::IDC_HOLIDAY)->isChecked());
             // Switching to Mon-Fri copies Monday's 200 into entries 1 to 5 and zeroes entries 0
             // and 6. It resets the day bits to 0x3E but keeps the holiday bit, which gives 0xBE.
             ChooseLine(Combo(f, CSchedTimeEditor::IDC_DAYS_TYPE), qv::DT_MONFRI);
         },
         qv::TT_CLOCK, qv::DT_MONFRI, 0xBE, {0, 200, 200, 200, 200, 200, 0}},
        {"Blocked by holidays sets bit 7", {},
         [](SchedFixture& f) {
             ChooseLine(Combo(f, CSchedTimeEditor::IDC_FIRST_TYPE), qv::TT_SUNRISE);
             TypeInto(Edit(f, kOnOffset), QStringLiteral("15"));
             // Ticking the holiday box adds bit 7 to Mon-Fri: 0x3E|0x80 = 0xBE. The sunrise offset
             // of 15 sits in entry 0.
             ClickCheckBox(f.Control<QCheckBox>(CSchedTimeEditor::IDC_HOLIDAY));
         },
         qv::TT_SUNRISE, qv::DT_MONFRI, 0xBE, {15, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SchedFixture f(c.prepare);
        // Set before LoadPage, so the hour edit takes 24-hour input with no AM/PM letter.
        f.doc.Record().PREFS.TIME_24HR = 1;
        f.page->LoadPage();
        c.act(f);
        // ValidatePage(true) writes the page into the document. ASSERT ends the whole test on
        // failure, not just this case.
        ASSERT_TRUE(f.page->ValidatePage(true)) << c.name;
        const qv::QVScheduleItem& s = f.doc.Schedules()[0];
        EXPECT_EQ(s.TIME.ON_TYPE, c.onType) << c.name;
        EXPECT_EQ(s.TIME.DAYS_TYPE, c.daysType) << c.name;
        EXPECT_EQ(s.TIME.DAYS, c.days) << c.name;
        EXPECT_EQ(TimesOf(s.TIME.ON), c.on) << c.name;
        // No case gives OFF a type, so all its entries stay zero.
        EXPECT_EQ(TimesOf(s.TIME.OFF), Times{}) << c.name;
        EXPECT_EQ(s.VALID, 1) << c.name; // editing put the schedule in use
        // "All Year" is checked on a new schedule and stores zeros.
        EXPECT_EQ(s.TIME.DATE_RANGE[0] | s.TIME.DATE_RANGE[2], 0) << c.name;
    }
}

TEST(PageScheds, TwelveHourDisplayShowsPmTimes)
{
    // ON[1] = 825 is 13:45, shown in the 12-hour display as 01:45 PM. The sunset OFF keeps its
    // offset of 30 in entry 0, shown as SS+30.
    SchedFixture f([](qv::CRADuzuduDoc& doc) {
        qv::QVTimeBlock& t = doc.Schedules()[0].TIME;
        t.ON_TYPE = qv::TT_CLOCK;
        t.OFF_TYPE = qv::TT_SUNSET;
        t.ON[1] = 825;
        t.OFF[0] = 30;
    });
    EXPECT_EQ(Column(DayList(f), 1), QStringList({QStringLiteral("01:45 PM")}));
    EXPECT_EQ(Column(DayList(f), 2), QStringList({QStringLiteral("SS+30")}));
    EXPECT_EQ(Edit(f, kOnTime)->text(), QStringLiteral("01:45"));
    EXPECT_EQ(Edit(f, kOnAmPm)->text(), QStringLiteral("PM"));
    // The time is written into the day only when it reads.
    TypeInto(Edit(f, kOnAmPm), QStringLiteral("X"));
    EXPECT_TRUE(Edit(f, kOnAmPm)->text().isEmpty()); // X is not an AM/PM letter
    // A lowercase a is taken as AM, and the row then reads 01:45 AM.
    TypeInto(Edit(f, kOnAmPm), QStringLiteral("a"));
    EXPECT_EQ(Column(DayList(f), 1), QStringList({QStringLiteral("01:45 AM")}));
}

TEST(PageScheds, ControlListAndPriorities)
{
    SchedFixture f([](qv::CRADuzuduDoc& doc) {
        doc.Schedules()[0].DEVICE = 105; // G05, not in use yet
        doc.Schedules()[1].DEVICE = 20;  // beyond the 8 relays of a new panel
        doc.Schedules()[1].PRI_ON = 3;
        doc.Schedules().SetValid(0);
        doc.Schedules().SetValid(1);
    });
    auto* control = f.Control<CRlyGrpComboBox>(CPageScheds::IDC_CONTROL);
    // A device whose group is not yet in use is still listed, with a note saying so.
    EXPECT_EQ(control->currentText(), QStringLiteral("G05 (not in use)"));

    // The group is put in use on its page; back on this page the schedule
    // still names it.
    f.doc.Groups().SetValid(4);
    // The page reads group use only on load, so reloading drops the note. The text keeps its
    // trailing space.
    f.page->LoadPage();
    EXPECT_EQ(control->currentText(), QStringLiteral("G05 "));
    ASSERT_TRUE(f.page->ValidatePage(true));
    // Validating with the control left alone keeps the stored device.
    EXPECT_EQ(f.doc.Schedules()[0].DEVICE, 105);

    // A relay the panel no longer has is named and kept.
    ClickCell(f.page->GetItemList(), 1, 0);
    ASSERT_EQ(f.page->GetCurrentItem(), 1);
    EXPECT_EQ(control->currentText(), QStringLiteral("MR20 (not on this panel)"));
    // PRI_ON 3 reads Master, and the untouched PRI_OFF reads Normal.
    EXPECT_EQ(Combo(f, CPageScheds::IDC_PRI_ON)->currentText(), QStringLiteral("Master"));
    EXPECT_EQ(Combo(f, CPageScheds::IDC_PRI_OFF)->currentText(), QStringLiteral("Normal"));
    ChooseLine(Combo(f, CPageScheds::IDC_PRI_OFF), 2);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Schedules()[1].DEVICE, 20);
    EXPECT_EQ(f.doc.Schedules()[1].PRI_OFF, 2);
    // Picking "(none)" lets go of it.
    ChooseLine(control, 0);
    ASSERT_TRUE(f.page->ValidatePage(true));
    EXPECT_EQ(f.doc.Schedules()[1].DEVICE, 0);
    EXPECT_EQ(control->findText(QStringLiteral("MR20 (not on this panel)")), -1);
}

// Drives a whole view through its navigation tree, checking that a page holding an invalid hour
// cannot be left.
TEST(PageScheds, LeavingWithABadHourIsRefused)
{
    qv::CRADuzuduDoc doc;
    doc.OnNewDocument();
    doc.Record().PREFS.TIME_24HR = 1;
    CRADuzuduView view(doc, NavigationTable());
    view.resize(1000, 700);
    view.show();
    QTreeWidget* tree = view.GetTreeView()->GetTree();
    // Finds a tree entry by its exact text at any depth. value(0) gives null when nothing matches.
    auto entry = [tree](const QString& text) { return tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0); };
    // Clicks the centre of the entry as drawn in the viewport, as a user would.
    auto click = [tree](QTreeWidgetItem* item) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    };
    click(entry(QStringLiteral("Schedules")));
    auto* page = qobject_cast<CPageScheds*>(view.GetCurrentPage());
    ASSERT_NE(page, nullptr);
    ClickCell(page->GetItemList(), 2, 0);
    ASSERT_EQ(page->GetCurrentItem(), 2);
    ChooseLine(FindControlAs<QComboBox>(page, CSchedTimeEditor::IDC_FIRST_TYPE), qv::TT_CLOCK);
    auto* hour = FindControlAs<QLineEdit>(page, kOnTime);
    TypeFromStart(hour, QStringLiteral("25"));
    // The edit takes the digits and fills in the minutes. The hour is only checked when the page
    // is validated.
    EXPECT_EQ(hour->text(), QStringLiteral("25:00"));

    // Its texts collect the message boxes shown while it exists, so the refusal can be read
    // without the box blocking the test.
    MessageBoxCloser closer;
    click(entry(QStringLiteral("Groups")));
    EXPECT_EQ(closer.texts, QStringList({QStringLiteral("Hour must be 0 to 23")}));
    // The refused move keeps the same page and item, and the tree's current entry goes back to
    // Schedules.
    EXPECT_EQ(view.GetCurrentPage(), page);
    EXPECT_EQ(page->GetCurrentItem(), 2);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Schedules"));
    // Once the click is over, the entry highlighted is still the current page's.
    QApplication::processEvents();
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>({entry(QStringLiteral("Schedules"))}));
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Schedules"));
    EXPECT_EQ(hour->text(), QStringLiteral("25:00"));
    // The bad field is also marked in the form's mark colour.
    EXPECT_EQ(hour->palette().color(QPalette::Base), CFormValidate::MarkColor());

    // Mended, the page can be left and the time is in the record.
    TypeFromStart(hour, QStringLiteral("2330"));
    click(entry(QStringLiteral("Groups")));
    // No new message appears this time, and the page is left.
    EXPECT_EQ(closer.texts.size(), 1);
    EXPECT_NE(view.GetCurrentPage(), page);
    EXPECT_EQ(doc.Schedules()[2].TIME.ON[1], 1410);
    EXPECT_EQ(doc.Schedules()[2].TIME.ON[5], 1410);
}

TEST(PageOpenClose, OffersOnlyClockAndSunTypes)
{
    // This fixture keeps the 12-hour display, so the second group uses its AM/PM edit.
    PageFixture<CPageOpenClose> f;
    auto* first = f.Control<QComboBox>(CSchedTimeEditor::IDC_FIRST_TYPE);
    auto* second = f.Control<QComboBox>(CSchedTimeEditor::IDC_SECOND_TYPE);
    for (QComboBox* combo : {first, second}) {
        // Both type combos have four lines, the last being Sunset, and the day list heads its time
        // columns Start and End.
        ASSERT_EQ(combo->count(), 4);
        EXPECT_EQ(combo->itemText(3), QStringLiteral("Sunset"));
    }
    auto* list = f.Control<QTableWidget>(CSchedTimeEditor::IDC_DAY_LIST);
    EXPECT_EQ(list->horizontalHeaderItem(1)->text(), QStringLiteral("Start"));
    EXPECT_EQ(list->horizontalHeaderItem(2)->text(), QStringLiteral("End"));

    ChooseLine(second, qv::TT_CLOCK);
    TypeFromStart(f.Control<QLineEdit>(CTimeEntryGroup::kBaseSecond + CTimeEntryGroup::kTimeEdit),
                  QStringLiteral("0515"));
    // 0515 PM is 17:15, so 17×60+15 = 1035 lands in the Mon-Fri entries of OFF.
    TypeInto(f.Control<QLineEdit>(CTimeEntryGroup::kBaseSecond + CTimeEntryGroup::kAmPmEdit), QStringLiteral("PM"));
    ClickCheckBox(f.Control<QCheckBox>(CDateRangeGroup::IDC_CHECK));
    TypeFromStart(f.Control<QLineEdit>(CDateRangeGroup::IDC_START), QStringLiteral("0601"));
    TypeFromStart(f.Control<QLineEdit>(CDateRangeGroup::IDC_END), QStringLiteral("0831"));
    ASSERT_TRUE(f.page->ValidatePage(true));
    const qv::QVOpenCloseItem& oc = f.doc.OpenClose()[0];
    EXPECT_EQ(oc.TIME.OFF_TYPE, qv::TT_CLOCK);
    EXPECT_EQ(TimesOf(oc.TIME.OFF), (Times{0, 1035, 1035, 1035, 1035, 1035, 0}));
    // DATE_RANGE holds start month, start day, end month, end day. 0601 to 0831 stores 6, 1, 8,
    // 31.
    EXPECT_EQ(std::vector<int>(oc.TIME.DATE_RANGE, oc.TIME.DATE_RANGE + 4), (std::vector<int>{6, 1, 8, 31}));

    // A bad time hides date errors until it is mended.
    TypeFromStart(f.Control<QLineEdit>(CDateRangeGroup::IDC_END), QStringLiteral("0231"));
    // 13 is not a 12-hour hour, and together with February 31 above, the page now has two faults.
    TypeFromStart(f.Control<QLineEdit>(CTimeEntryGroup::kBaseSecond + CTimeEntryGroup::kTimeEdit),
                  QStringLiteral("13"));
    EXPECT_FALSE(f.page->ValidatePage(true));
    // The time's message comes first even though the date is also wrong.
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_HOUR_12);
    TypeFromStart(f.Control<QLineEdit>(CTimeEntryGroup::kBaseSecond + CTimeEntryGroup::kTimeEdit),
                  QStringLiteral("11"));
    EXPECT_FALSE(f.page->ValidatePage(true));
    // With the hour mended, the day error for February comes up.
    EXPECT_EQ(f.page->GetFirstMessageId(), qvid::IDS_DAY_29);
}

TEST(PageScheds, TimeLabelsSayWhichDayTheyEdit)
{
    SchedFixture f;
    // Collects the part after " (" of each label ending in ")", which is the day a time label says
    // it edits.
    const auto dayLabels = [&f] {
        QStringList texts;
        for (const QLabel* label : f.page->findChildren<QLabel*>())
            if (label->text().endsWith(')') && label->text().contains(" ("))
                texts << label->text().section(" (", 1);
        return texts;
    };
    ChooseLine(Combo(f, CSchedTimeEditor::IDC_FIRST_TYPE), qv::TT_CLOCK);
    ChooseLine(Combo(f, CSchedTimeEditor::IDC_DAYS_TYPE), qv::DT_FULLWEEK);
    ClickCell(DayList(f), 1, 1);
    EXPECT_EQ(dayLabels(), QStringList({"Tuesday)"})); // the clock time only; OFF has no type
    ChooseLine(Combo(f, CSchedTimeEditor::IDC_SECOND_TYPE), qv::TT_CLOCK);
    EXPECT_EQ(dayLabels(), QStringList({"Tuesday)", "Tuesday)"}));
    ClickCell(DayList(f), 3, 1, Qt::ControlModifier); // two days: no single day to name
    EXPECT_TRUE(dayLabels().isEmpty());
    // A plain click selects one day again, and both labels name it.
    ClickCell(DayList(f), 4, 1);
    EXPECT_EQ(dayLabels(), QStringList({"Friday)", "Friday)"}));
    ChooseLine(Combo(f, CSchedTimeEditor::IDC_DAYS_TYPE), qv::DT_MONFRI);
    // With Mon-Fri the labels name the whole days type, not a single day.
    EXPECT_EQ(dayLabels(), QStringList({"Mon-Fri)", "Mon-Fri)"}));
}

// Every page with a time block shows its dates in the date format and its
// day list in the clock display the preferences have when the page is
// loaded, not only those it was set up with.
TEST(TimeBlockPages, DatesAndClockFollowThePreferencesOnEveryLoad)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CFormPageView>(qv::CRADuzuduDoc&)> make;
        std::function<qv::QVTimeBlock*(qv::CRADuzuduDoc&)> block; // nullptr: dates only
        // Points at the four DATE_RANGE bytes of the item the page shows first.
        std::function<uint8_t*(qv::CRADuzuduDoc&)> range;
    };
    const Case cases[] = {
        {"Schedules", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageScheds>(d); },
         [](qv::CRADuzuduDoc& d) { return &d.Schedules()[0].TIME; },
         [](qv::CRADuzuduDoc& d) { return d.Schedules()[0].TIME.DATE_RANGE; }},
        {"Open/Close", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageOpenClose>(d); },
         [](qv::CRADuzuduDoc& d) { return &d.OpenClose()[0].TIME; },
         [](qv::CRADuzuduDoc& d) { return d.OpenClose()[0].TIME.DATE_RANGE; }},
        {"Inputs masking",
         [](qv::CRADuzuduDoc& d) {
             // Set before the page is built, so the page is made from a document that already
             // holds it.
             d.Inputs()[0].MASK_TYPE = 1;
             return std::make_unique<CPageInputs>(d);
         },
         [](qv::CRADuzuduDoc& d) { return &d.Inputs()[0].MASK; },
         [](qv::CRADuzuduDoc& d) { return d.Inputs()[0].MASK.DATE_RANGE; }},
        {"Holiday Dates", [](qv::CRADuzuduDoc& d) { return std::make_unique<CPageHolDates>(d); }, nullptr,
         [](qv::CRADuzuduDoc& d) { return d.HolDates()[0].DATE_RANGE; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::CRADuzuduDoc doc;
        doc.OnNewDocument();
        // The loaded preferences use DATE_FMT 1, under which 3/1 shows as 03/01, and the 12-hour
        // clock. Format 2 shows 01/03 and format 0 shows 03-01.
        doc.Record().PREFS.DATE_FMT = 1;
        doc.Record().PREFS.TIME_24HR = 0;
        // March 1 to April 30.
        const uint8_t range[4] = {3, 1, 4, 30};
        std::copy(range, range + 4, c.range(doc));
        if (c.block) {
            qv::QVTimeBlock* t = c.block(doc);
            t->ON_TYPE = qv::TT_CLOCK;
            t->DAYS_TYPE = qv::DT_MONFRI;
            t->ON[1] = 825; // 13:45
        }
        std::unique_ptr<CFormPageView> page = c.make(doc);
        page->InitialisePage();
        page->resize(900, 650);
        page->show();
        auto* start = FindControlAs<QLineEdit>(page.get(), CDateRangeGroup::IDC_START);
        auto* days = FindControlAs<QTableWidget>(page.get(), CSchedTimeEditor::IDC_DAY_LIST);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->text(), QStringLiteral("03/01"));
        if (c.block) {
            // A Mon-Fri block shows a single row, so row 0 holds the 13:45 time.
            ASSERT_EQ(days->rowCount(), 1);
            EXPECT_EQ(days->item(0, 1)->text(), QStringLiteral("01:45 PM"));
        }

        doc.Record().PREFS.DATE_FMT = 2;
        doc.Record().PREFS.TIME_24HR = 1;
        // Only the preferences change between loads. The new texts show each load reads them
        // again.
        page->LoadPage();
        EXPECT_EQ(start->text(), QStringLiteral("01/03"));
        if (c.block) {
            EXPECT_EQ(days->item(0, 1)->text(), QStringLiteral("13:45"));
        }
        doc.Record().PREFS.DATE_FMT = 0;
        page->LoadPage();
        EXPECT_EQ(start->text(), QStringLiteral("03-01"));
        // Validating with nothing edited stores the same range and leaves the document unmodified.
        EXPECT_TRUE(page->ValidatePage(true));
        EXPECT_EQ(std::vector<int>(c.range(doc), c.range(doc) + 4), std::vector<int>({3, 1, 4, 30}));
        EXPECT_FALSE(doc.IsModified());
    }
}

// A date range is written when it reads other than it was loaded: one left
// alone keeps what another window stored since, one edited is written.
TEST(PageScheds, DateRangeIsWrittenOnlyWhenItReadsOtherThanLoaded)
{
    struct Case {
        const char* name;
        std::function<void(SchedFixture&)> act;
        std::vector<int> stored;
    };
    const Case cases[] = {
        {"untouched keeps the range stored since", [](SchedFixture&) {}, {5, 1, 6, 30}},
        {"a typed start is written",
         [](SchedFixture& f) { TypeFromStart(Edit(f, CDateRangeGroup::IDC_START), QStringLiteral("0315")); },
         {3, 15, 4, 30}},
        {"All Year chosen stores zeros",
         [](SchedFixture& f) { ClickCheckBox(f.Control<QCheckBox>(CDateRangeGroup::IDC_CHECK)); }, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page loads schedule 0 with 3/1 to 4/30 and in use.
        SchedFixture f([](qv::CRADuzuduDoc& doc) {
            const uint8_t range[4] = {3, 1, 4, 30};
            std::copy(range, range + 4, doc.Schedules()[0].TIME.DATE_RANGE);
            doc.Schedules().SetValid(0);
        });
        // Another window of the document stores a range of its own.
        const uint8_t since[4] = {5, 1, 6, 30};
        uint8_t* range = f.doc.Schedules()[0].TIME.DATE_RANGE;
        // This change is made after the page has loaded and before any action, so the page's
        // loaded range no longer matches the document.
        std::copy(since, since + 4, range);
        c.act(f);
        // Untouched, the stored 5/1–6/30 survives. A typed start makes the whole range as read be
        // written, so its end is the loaded 4/30. Ticking All Year writes zeros.
        EXPECT_TRUE(f.page->ValidatePage(true));
        EXPECT_EQ(std::vector<int>(range, range + 4), c.stored);
    }
}
