// Keyboard behaviour of the time-entry pages as an installer meets it: the
// Tab order of the schedule time editor and Backspace in shaped fields.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "editfilter.h"
#include "pageopenclose.h"
#include "pagescheds.h"
#include "pagetestutil.h"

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
TEST(ReviewPages, TabVisitsEachTypeThenItsTimeFields)
{
    const QList<int> expected = {600, 603, 606, 655, 610, 613, 616, 651, 652, 653};
    PageFixture<CPageScheds> scheds;
    EXPECT_EQ(TabOrder(scheds.page.get(), 654, 500), expected);
    PageFixture<CPageOpenClose> openClose;
    EXPECT_EQ(TabOrder(openClose.page.get(), 654, 500), expected);
}

// Backspace only moves the caret back, whatever modifier is still held.
TEST(ReviewPages, BackspaceWithShiftDeletesNothing)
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
TEST(ReviewPages, ControlListWidensForNamesGivenLater)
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
