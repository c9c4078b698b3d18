// Keyboard behaviour of the time-entry pages as an installer meets it: the
// Tab order of the schedule time editor and Backspace in shaped fields.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include "editfilter.h"
#include "pageopenclose.h"
#include "pagescheds.h"
#include "pagetestutil.h"
#include "schedtimeeditor.h"
#include "qvids.h"

namespace {

// The ids of the controls Tab visits after `from`, up to (not including) `to`.
QList<int> TabOrder(QWidget* page, int from, int to)
{
    QWidget* w = FindControl(page, from);
    QList<int> ids;
    for (int guard = 0; w && guard < 200; ++guard) {
        w = w->nextInFocusChain();
        if (w == page)
            break;
        if (!(w->focusPolicy() & Qt::TabFocus) || ControlId(w) == 0)
            continue;
        if (ControlId(w) == to)
            break;
        ids << ControlId(w);
    }
    return ids;
}

} // namespace

// Tab goes from each time type to its own time fields (time, AM/PM, offset)
// before the next row of the form, as the fields sit side by side.
TEST(EntryControls, TabVisitsEachTypeThenItsTimeFields)
{
    const QList<int> expected = {600, 603, 606, 655, 610, 613, 616, 651, 652, 653};
    PageFixture<CPageScheds> scheds;
    EXPECT_EQ(TabOrder(scheds.page.get(), 654, 500), expected);
    PageFixture<CPageOpenClose> openClose;
    EXPECT_EQ(TabOrder(openClose.page.get(), 654, 500), expected);
}

// Backspace only moves the caret back, whatever modifier is still held.
TEST(EntryControls, BackspaceWithShiftDeletesNothing)
{
    CEditFilter edit;
    edit.SetAllowedChars(QStringLiteral("0123456789:"));
    edit.SetTemplate(QStringLiteral("00:00"));
    edit.setText(QStringLiteral("07:30"));
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_Backspace, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("07:30"));
    EXPECT_EQ(edit.cursorPosition(), 1);
    QTest::keyClick(&edit, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("07:30"));
    EXPECT_EQ(edit.cursorPosition(), 0);
}

// A group named and put in use after the Schedules page was first shown
// appears in full in the "Control" list when the page comes back.
TEST(EntryControls, ControlListWidensForNamesGivenLater)
{
    PageFixture<CPageScheds> f;
    auto* control = f.Control<QComboBox>(CPageScheds::IDC_CONTROL);
    QApplication::processEvents();
    f.doc.Groups().SetValid(0);
    f.doc.Groups().SetName(0, "Corridor lights N");
    f.page->LoadPage();
    QApplication::processEvents();
    const int line = control->findText(QStringLiteral("G01 Corridor lights N"));
    ASSERT_GE(line, 0);
    control->setCurrentIndex(line);
    const int textWidth = control->fontMetrics().horizontalAdvance(control->itemText(line));
    EXPECT_GT(control->width(), textWidth);
}

// A clock time outside the day read from a file is shown as it is and fails
// its check, instead of showing as another time that passes while the record
// keeps the bad value.
TEST(EntryControls, StoredClockTimeOutsideTheDayFailsItsCheck)
{
    struct Case {
        int value;
        bool is24;
        int message;
    };
    const Case cases[] = {
        {1500, true, qvid::IDS_HOUR_24},   // 25:00
        {1500, false, qvid::IDS_HOUR_12},  // hour 25 in 12-hour display
        {-30, true, qvid::IDS_MINUTE},     // minutes below zero
        {-30, false, qvid::IDS_HOUR_12},   // hour 00, then the minutes
    };
    for (const Case& c : cases) {
        PageFixture<CPageScheds> f([&c](qv::CRADuzuduDoc& doc) {
            doc.Record().PREFS.TIME_24HR = c.is24 ? 1 : 0;
            qv::QVTimeBlock& t = doc.Schedules()[0].TIME;
            t.ON_TYPE = qv::TT_CLOCK;
            t.DAYS_TYPE = qv::DT_MONFRI;
            t.ON[1] = static_cast<int16_t>(c.value);
        });
        // Marked and reported; not typed by the user, it does not hold the page.
        f.page->ValidatePage(true);
        EXPECT_TRUE(f.page->HasFailed()) << c.value << " " << c.is24;
        EXPECT_EQ(f.page->GetFirstMessageId(), c.message) << c.value << " " << c.is24;
        EXPECT_EQ(f.doc.Schedules()[0].TIME.ON[1], c.value);
    }
}

// The day list is as wide as its three columns, on both pages.
TEST(EntryControls, DayListFitsItsColumns)
{
    PageFixture<CPageScheds> scheds;
    PageFixture<CPageOpenClose> openClose;
    for (QWidget* page : {static_cast<QWidget*>(scheds.page.get()), static_cast<QWidget*>(openClose.page.get())}) {
        auto* list = FindControlAs<QTableWidget>(page, CSchedTimeEditor::IDC_DAY_LIST);
        ASSERT_NE(list, nullptr);
        const int columns = list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2);
        EXPECT_EQ(list->viewport()->width(), columns);
    }
}

// Characters beyond plain ASCII are dropped like any other character that is
// not allowed, with or without a template.
TEST(EntryControls, FilteredEditDropsNonAsciiCharacters)
{
    struct Case {
        const char* allowed;
        const char* shape;
        const char* start;
    };
    const Case cases[] = {
        {"+-.0123456789", "", "30.3"},   // latitude
        {"AaPpMm", "", "P"},             // AM/PM
        {"0123456789:", "00:00", "07:30"}, // clock time
    };
    for (const Case& c : cases) {
        CEditFilter edit;
        edit.SetAllowedChars(QString::fromLatin1(c.allowed));
        edit.SetTemplate(QString::fromLatin1(c.shape));
        edit.setText(QString::fromLatin1(c.start));
        edit.setCursorPosition(1);
        for (const QString& typed : {QStringLiteral("\u00e9"), QStringLiteral("\u00b0"), QStringLiteral("\u00bd")})
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, typed, Qt::NoModifier);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.start)) << c.allowed;
    }
}

// In a larger font (as an item view may get from the desktop when it is
// polished) no day name or time of a full week is cut off.
TEST(EntryControls, DayListColumnsFollowTheListFont)
{
    PageFixture<CPageScheds> f([](qv::CRADuzuduDoc& doc) {
        doc.Record().PREFS.TIME_24HR = 0;
        qv::QVTimeBlock& t = doc.Schedules()[0].TIME;
        t.ON_TYPE = qv::TT_CLOCK;
        t.OFF_TYPE = qv::TT_SUNSET;
        t.OFF[0] = -999;
        t.DAYS_TYPE = qv::DT_FULLWEEK;
    });
    auto* list = f.Control<QTableWidget>(CSchedTimeEditor::IDC_DAY_LIST);
    QFont font = list->font();
    font.setPointSize(font.pointSize() * 2);
    list->setFont(font);
    f.page->LoadPage();
    const QAbstractItemView* view = list;
    int total = 0;
    for (int column = 0; column < 3; ++column) {
        EXPECT_GE(list->columnWidth(column), view->sizeHintForColumn(column)) << column;
        total += list->columnWidth(column);
    }
    EXPECT_EQ(list->viewport()->width(), total);
}
