// The scrolling dialog: scroll bars and grip by size, wheel, page keys, and
// Enter moving on with the focused control kept in view.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "scrolldialog.h"

namespace {

// Twenty edits of at least 300 pixels each, plus two buttons, make the content far taller than the
// 150-pixel dialogs used below, so the vertical bar always has a range there.
constexpr int kEdits = 20;

// Every widget is made a child of GetContent(), not of the dialog itself, so the layout on the
// content decides the size the scroll area has to show.
struct TestDialog : CScrollDialog {
    TestDialog()
    {
        auto* layout = new QVBoxLayout(GetContent());
        for (int i = 0; i < kEdits; ++i) {
            auto* e = new QLineEdit(GetContent());
            e->setMinimumWidth(300);
            edits.push_back(e);
            layout->addWidget(e);
        }
        ok = new QPushButton(QStringLiteral("OK"), GetContent());
        cancel = new QPushButton(QStringLiteral("Cancel"), GetContent());
        layout->addWidget(ok);
        layout->addWidget(cancel);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        // The later tests expect Enter on OK to accept, Enter on Cancel to reject, and Enter in an
        // edit to move focus to the next control.
        SetDefaultButtons(ok, cancel);
    }
    QScrollBar* VBar() const { return GetScrollArea()->verticalScrollBar(); }

    std::vector<QLineEdit*> edits;
    QPushButton* ok;
    QPushButton* cancel;
};

} // namespace

TEST(ScrollDialog, GripOnlyWhileNothingScrolls)
{
    TestDialog dlg;
    dlg.show();
    const QSize content = dlg.GetContent()->size();
    EXPECT_FALSE(dlg.GetGripper()->isHidden());
    // Half the content height leaves the viewport too short, so the bar gains a range and the grip
    // must hide; one page step is expected to be half the viewport height.
    dlg.resize(content.width(), content.height() / 2);
    EXPECT_TRUE(dlg.GetGripper()->isHidden());
    EXPECT_GT(dlg.VBar()->maximum(), 0);
    EXPECT_EQ(dlg.VBar()->pageStep(), dlg.GetScrollArea()->viewport()->height() / 2);
    // With 100 spare pixels each way nothing can scroll any more, so the bar's range drops to zero
    // and the grip returns.
    dlg.resize(content + QSize(100, 100));
    EXPECT_FALSE(dlg.GetGripper()->isHidden());
    EXPECT_EQ(dlg.VBar()->maximum(), 0);
    EXPECT_EQ(dlg.GetContent()->size(), content); // the content keeps its size
}

TEST(ScrollDialog, WheelAndPageKeysScroll)
{
    TestDialog dlg;
    dlg.show();
    // The extra 40 pixels of width leave room for the vertical bar, so only the height of 150
    // forces scrolling.
    dlg.resize(dlg.GetContent()->width() + 40, 150);
    QWidget* viewport = dlg.GetScrollArea()->viewport();
    // A delta of -120 is one wheel notch down, and it is expected to move the bar by exactly
    // kWheelStep.
    QWheelEvent down(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &down);
    EXPECT_EQ(dlg.VBar()->value(), CScrollDialog::kWheelStep);
    dlg.edits[0]->setFocus();
    // The key goes to the focused edit, yet it must still scroll the page, adding one pageStep to
    // the wheel's offset.
    QTest::keyClick(dlg.edits[0], Qt::Key_PageDown);
    EXPECT_EQ(dlg.VBar()->value(), CScrollDialog::kWheelStep + dlg.VBar()->pageStep());
    QTest::keyClick(dlg.edits[0], Qt::Key_PageUp);
    QTest::keyClick(dlg.edits[0], Qt::Key_PageUp);
    EXPECT_EQ(dlg.VBar()->value(), 0); // clamped to the range
}

TEST(ScrollDialog, EnterMovesOnAndKeepsFocusInView)
{
    TestDialog dlg;
    dlg.show();
    // hasFocus() only reports true in the active window, so the Enter loop below needs the dialog
    // active first.
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.resize(dlg.GetContent()->width() + 40, 150);
    dlg.edits[0]->setFocus();
    for (int i = 1; i < kEdits; ++i) {
        // Each Return goes to whichever widget holds focus now, so after i presses edits[i] must
        // be focused.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(dlg.edits[i]->hasFocus()) << i;
    }
    QLineEdit* last = dlg.edits.back();
    // The edit's top in content coordinates is in the same pixels as the bar's value, which is the
    // content's scroll offset.
    const int top = last->mapTo(dlg.GetContent(), QPoint(0, 0)).y();
    EXPECT_LE(dlg.VBar()->value(), top);
    // Together with the check above, the whole last edit must lie inside the viewport after focus
    // reached it.
    EXPECT_GE(dlg.VBar()->value() + dlg.GetScrollArea()->viewport()->height(), top + last->height());
    EXPECT_TRUE(dlg.isVisible()); // Enter on an edit did not close the dialog

    // The spy must exist before the key is sent, or it would miss the signal.
    QSignalSpy rejected(&dlg, &QDialog::rejected);
    dlg.cancel->setFocus();
    QTest::keyClick(dlg.cancel, Qt::Key_Return);
    EXPECT_EQ(rejected.count(), 1);
}

TEST(ScrollDialog, EnterOnOkAccepts)
{
    TestDialog dlg;
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.ok->setFocus();
    QTest::keyClick(dlg.ok, Qt::Key_Return);
    EXPECT_EQ(accepted.count(), 1);
}
