// The Week Plan window: opened from the View menu for the active document,
// drawn from the resolved week, refreshed after changes, exported.

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QScrollArea>

#include "apptest.h"
#include "weekplanwindow.h"

using apptest::DeleteClosed;

class WeekPlan : public apptest::ShellTest {
protected:
    // full.qv open, its Week Plan window showing Thanksgiving week 2027.
    CWeekPlanWindow* OpenFull()
    {
        openName = Copy("full.qv", "full.qv");
        Trigger(cmd::kFileOpen);
        EXPECT_NE(Active(), nullptr);
        Trigger(CWeekPlanWindow::kActionName);
        CWeekPlanWindow* w = m_frame->findChild<CWeekPlanWindow*>();
        EXPECT_NE(w, nullptr);
        if (w) {
            w->SetDate(QDate(2027, 11, 24));
            QApplication::processEvents();
        }
        return w;
    }
    // The x of a minute of a day in the chart, and the y of a row's middle.
    static int X(const CWeekPlanChart* chart, int day, int minute)
    {
        const double dayWidth = (chart->width() - CWeekPlanChart::kLabelWidth) / 7.0;
        return int(CWeekPlanChart::kLabelWidth + day * dayWidth + minute * dayWidth / 1440);
    }
    static int Y(int row) { return CWeekPlanChart::kHeaderHeight + row * CWeekPlanChart::kRowHeight + 11; }
};

TEST_F(WeekPlan, OpensForTheActiveDocumentWithARowPerScheduleOrRelay)
{
    EXPECT_FALSE(Action(CWeekPlanWindow::kActionName)->isVisible()); // no document
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Action(CWeekPlanWindow::kActionName)->isVisible());
    EXPECT_TRUE(w->windowTitle().startsWith("Week Plan - "));
    EXPECT_EQ(w->Chart()->RowCount(), 64 + 4); // schedules and holiday schedules in use
    // Asking again raises the same window.
    Trigger(CWeekPlanWindow::kActionName);
    EXPECT_EQ(m_frame->findChildren<CWeekPlanWindow*>().size(), 1);

    w->SetByRelay(true);
    const qv::QVWeekPlan plan = qv::ResolveWeek(Active()->GetDocument().Record(), {2027, 11, 24});
    EXPECT_EQ(w->Chart()->RowCount(), static_cast<int>(qv::RelayLanes(plan, Active()->GetDocument().Record()).size()));
    EXPECT_GT(w->Chart()->RowCount(), 0);

    // Closing the document closes its plan.
    {
        apptest::MessageBoxAnswer discard(QMessageBox::Discard);
        Trigger(cmd::kFileClose);
        DeleteClosed();
    }
    DeleteClosed();
    EXPECT_EQ(m_frame->findChildren<CWeekPlanWindow*>().size(), 0);
}

TEST_F(WeekPlan, TooltipsGiveTheExactTimesAndTheReasons)
{
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    CWeekPlanChart* chart = w->Chart();
    // S09 runs on Monday 22 November 2027 from 09:05 to 19:25 (the golden plan).
    const QString bar = chart->ToolTipAt(QPoint(X(chart, 0, 12 * 60), Y(8)));
    EXPECT_TRUE(bar.contains("S09")) << bar.toStdString();
    EXPECT_TRUE(bar.contains("ON 09:05, OFF 19:25")) << bar.toStdString();
    // S01 does not run that week, and the tip says why.
    const QString idle = chart->ToolTipAt(QPoint(X(chart, 2, 600), Y(0)));
    EXPECT_TRUE(idle.contains("does not run")) << idle.toStdString();
    EXPECT_TRUE(idle.contains("outside its date range")) << idle.toStdString();
    // The header of Thursday: the sun and the holiday.
    const QString head = chart->ToolTipAt(QPoint(X(chart, 3, 600), 10));
    EXPECT_TRUE(head.contains("Thursday 2027-11-25")) << head.toStdString();
    EXPECT_TRUE(head.contains("Sunrise 07:51, sunset 17:22")) << head.toStdString();
    EXPECT_TRUE(head.contains("Holiday: Thanksgiving Day")) << head.toStdString();
    // S10's period past midnight shows on Tuesday morning as Monday's.
    const QString night = chart->ToolTipAt(QPoint(X(chart, 1, 120), Y(9)));
    EXPECT_TRUE(night.contains("Monday 2027-11-22: ON 17:00, OFF 08:26 +1")) << night.toStdString();
}

TEST_F(WeekPlan, RefreshesAfterAChangeAndWithTheDate)
{
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    CWeekPlanChart* chart = w->Chart();
    const QPoint s09(X(chart, 0, 12 * 60), Y(8));
    ASSERT_TRUE(chart->ToolTipAt(s09).contains("ON 09:05"));
    // A page stores a new Monday time and reports the change.
    Active()->GetDocument().Record().SCHEDULE[8].TIME.ON[1] = 6 * 60;
    emit Active()->GetView()->documentModified();
    QApplication::processEvents();
    EXPECT_TRUE(chart->ToolTipAt(s09).contains("ON 06:00")) << chart->ToolTipAt(s09).toStdString();

    // Another week: the header follows the date chooser.
    w->findChild<QDateEdit*>()->setDate(QDate(2027, 7, 4));
    EXPECT_TRUE(chart->ToolTipAt(QPoint(X(chart, 0, 600), 10)).contains("Monday 2027-06-28"));
}

TEST_F(WeekPlan, ExportsThePictureAsPngAndPdf)
{
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    const QString png = File("plan.png"), pdf = File("plan.pdf");
    QString error;
    ASSERT_TRUE(w->ExportPng(png, &error)) << error.toStdString();
    const QImage image(png);
    EXPECT_EQ(image.width(), w->Chart()->width());
    EXPECT_EQ(image.height(), w->Chart()->PictureHeight());
    ASSERT_TRUE(w->ExportPdf(pdf, &error)) << error.toStdString();
    EXPECT_EQ(apptest::PdfPages(pdf), 1);

    // A file that cannot be written is reported, not passed over.
    const QString nowhere = File("no/such/folder/plan.png");
    EXPECT_FALSE(w->ExportPng(nowhere, &error));
    EXPECT_TRUE(error.contains(nowhere));
    EXPECT_FALSE(w->ExportPdf(File("no/such/folder/plan.pdf"), &error));
}

// Not a check: writes the window as the README shows it when asked to.
TEST_F(WeekPlan, Screenshot)
{
    const QByteArray out = qgetenv("RADUZUDU_WEEKPLAN_SHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "set RADUZUDU_WEEKPLAN_SHOT to a PNG file name";
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    w->raise();
    w->activateWindow();
    QTest::qWait(300);
    EXPECT_TRUE(w->grab().save(QString::fromLocal8Bit(out)));
}
