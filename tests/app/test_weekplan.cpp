// The Week Plan window: opened from the View menu for the active document,
// drawn from the resolved week, refreshed after changes, exported.

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <cmath>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include <QTextBlock>
#include <QTextBrowser>

#include "apptest.h"
#include "helpwindow.h"
#include "pagesprinter.h"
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
        return int(CWeekPlanChart::MinuteX(chart->Shown(), day, minute));
    }
    static int Y(const CWeekPlanChart* chart, int row)
    {
        const CWeekPlanChart::Geometry g = chart->Shown();
        return int(g.RowTop(row) + g.rowHeight / 2);
    }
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
    const QString bar = chart->ToolTipAt(QPoint(X(chart, 0, 12 * 60), Y(chart, 8)));
    EXPECT_TRUE(bar.contains("S09")) << bar.toStdString();
    EXPECT_TRUE(bar.contains("ON 09:05, OFF 19:25")) << bar.toStdString();
    // S01 does not run that week, and the tip says why.
    const QString idle = chart->ToolTipAt(QPoint(X(chart, 2, 600), Y(chart, 0)));
    EXPECT_TRUE(idle.contains("does not run")) << idle.toStdString();
    EXPECT_TRUE(idle.contains("outside its date range")) << idle.toStdString();
    // The header of Thursday: the sun and the holiday.
    const QString head = chart->ToolTipAt(QPoint(X(chart, 3, 600), 10));
    EXPECT_TRUE(head.contains("Thursday 2027-11-25")) << head.toStdString();
    EXPECT_TRUE(head.contains("Sunrise 07:51, sunset 17:22")) << head.toStdString();
    EXPECT_TRUE(head.contains("Holiday: Thanksgiving Day")) << head.toStdString();
    // S10's period past midnight shows on Tuesday morning as Monday's.
    const QString night = chart->ToolTipAt(QPoint(X(chart, 1, 120), Y(chart, 9)));
    EXPECT_TRUE(night.contains("Monday 2027-11-22: ON 17:00, OFF 08:26 +1")) << night.toStdString();
}

TEST_F(WeekPlan, RefreshesAfterAChangeAndWithTheDate)
{
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    CWeekPlanChart* chart = w->Chart();
    const QPoint s09(X(chart, 0, 12 * 60), Y(chart, 8));
    ASSERT_TRUE(chart->ToolTipAt(s09).contains("ON 09:05"));
    // A page stores a new Monday time and reports the change.
    Active()->GetDocument().Record().SCHEDULE[8].TIME.ON[1] = 6 * 60;
    emit Active()->GetView()->documentModified();
    QApplication::processEvents();
    EXPECT_TRUE(chart->ToolTipAt(s09).contains("ON 06:00")) << chart->ToolTipAt(s09).toStdString();

    // Another week: the header follows the date chooser; browsing weeks
    // leaves the document as it was.
    const bool modified = Active()->GetDocument().IsModified();
    w->findChild<QDateEdit*>()->setDate(QDate(2027, 7, 4));
    EXPECT_TRUE(chart->ToolTipAt(QPoint(X(chart, 0, 600), 10)).contains("Monday 2027-06-28"));
    w->SetByRelay(true);
    EXPECT_EQ(Active()->GetDocument().IsModified(), modified);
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
    EXPECT_GT(apptest::PdfPages(pdf), 1);

    // A file that cannot be written is reported, not passed over.
    const QString nowhere = File("no/such/folder/plan.png");
    EXPECT_FALSE(w->ExportPng(nowhere, &error));
    EXPECT_TRUE(error.contains(nowhere));
    EXPECT_FALSE(w->ExportPdf(File("no/such/folder/plan.pdf"), &error));
}

namespace {

// The size of the first page of a PDF written by Qt, in points.
QSizeF PdfPageSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(file.readAll()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Whether a PDF page of `size` points is A4 or Letter lying on its side.
bool IsLandscapePaper(const QSizeF& size, QPageSize::PageSizeId paper)
{
    const QSizeF expected = QPageSize(paper).size(QPageSize::Point).transposed();
    return std::abs(size.width() - expected.width()) < 1 && std::abs(size.height() - expected.height()) < 1;
}

} // namespace

TEST_F(WeekPlan, FitsA1024By768ScreenWithWholeTimes)
{
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    // A 12-hour document: the header's sun times carry their AM and PM.
    Active()->GetDocument().Record().PREFS.TIME_24HR = 0;
    w->Refresh();
    EXPECT_LE(w->minimumSizeHint().width(), 1024);
    w->resize(1024, 768);
    QApplication::processEvents();
    ASSERT_EQ(w->width(), 1024);
    CWeekPlanChart* chart = w->Chart();
    // The days share the width: no sideways scrolling, every header text whole.
    EXPECT_EQ(w->ScrollArea()->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(chart->width(), w->ScrollArea()->viewport()->width());
    const CWeekPlanChart::Geometry g = chart->Shown();
    EXPECT_GE(g.DayWidth(), CWeekPlanChart::MinDayWidth(g));
    const QStringList thursday = chart->DayHeaderLines(3, g);
    ASSERT_EQ(thursday.size(), 4);
    // The date as whole as the column allows: 2027-11-25, 11-25 or 25.
    EXPECT_TRUE(thursday[0].startsWith("Thu ") && thursday[0].endsWith("25")) << thursday[0].toStdString();
    EXPECT_EQ(thursday[1], "Rise 07:51 AM");
    EXPECT_EQ(thursday[2], "Set 05:22 PM");
    EXPECT_EQ(thursday[3], "Thanksgiving Day");
    for (int d = 0; d < 7; ++d)
        for (const QString& line : chart->DayHeaderLines(d, g).mid(0, 3)) {
            SCOPED_TRACE(line.toStdString());
            const QFont& font = line == chart->DayHeaderLines(d, g)[0] ? g.bold : g.small;
            EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), g.DayWidth() - 8);
        }
    // Every command on the toolbar is shown inside the window, and the
    // summary line wraps into the height it has.
    for (const char* id : {CWeekPlanWindow::kExportPng, CWeekPlanWindow::kExportPdf, CWeekPlanWindow::kPrint}) {
        SCOPED_TRACE(id);
        QWidget* button = w->findChild<QWidget*>(QString::fromLatin1(id) + "Button");
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(w->rect().contains(QRect(button->mapTo(w, QPoint(0, 0)), button->size())));
    }
    auto* summary = w->findChild<QLabel*>(CWeekPlanWindow::kSummary);
    ASSERT_NE(summary, nullptr);
    EXPECT_LE(summary->heightForWidth(summary->width()), summary->height());
    EXPECT_LE(summary->width(), w->width());
}

TEST_F(WeekPlan, At600By500NothingIsCut)
{
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    EXPECT_LE(w->minimumSizeHint().width(), 600);
    EXPECT_LE(w->minimumSizeHint().height(), 500);
    w->resize(600, 500);
    QApplication::processEvents();
    EXPECT_EQ(w->size(), QSize(600, 500));
    // The chart keeps days whose header shows whole and scrolls sideways.
    const CWeekPlanChart::Geometry g = w->Chart()->Shown();
    EXPECT_GE(g.DayWidth(), CWeekPlanChart::MinDayWidth(g));
    EXPECT_GT(w->ScrollArea()->horizontalScrollBar()->maximum(), 0);
    // Commands that do not fit wait behind the toolbar's extension button,
    // and all of them are in the File menu.
    auto* bar = w->findChild<QToolBar*>("weekToolBar");
    ASSERT_NE(bar, nullptr);
    QWidget* extension = bar->findChild<QWidget*>("qt_toolbar_ext_button");
    for (const char* id : {CWeekPlanWindow::kExportPng, CWeekPlanWindow::kExportPdf, CWeekPlanWindow::kPrint}) {
        SCOPED_TRACE(id);
        QWidget* button = w->findChild<QWidget*>(QString::fromLatin1(id) + "Button");
        ASSERT_NE(button, nullptr);
        const bool shown = button->isVisible() && w->rect().contains(QRect(button->mapTo(w, QPoint(0, 0)), button->size()));
        EXPECT_TRUE(shown || (extension && extension->isVisible()));
        EXPECT_FALSE(w->findChild<QAction*>(id)->associatedObjects().isEmpty());
    }
    // Scrolled sideways, the row labels stay at the left of what is shown.
    CWeekPlanChart* chart = w->Chart();
    QScrollBar* sideways = w->ScrollArea()->horizontalScrollBar();
    sideways->setValue(sideways->maximum());
    QApplication::processEvents();
    const int left = sideways->value();
    ASSERT_GT(left, 0);
    const QString label = chart->ToolTipAt(QPoint(left + 10, Y(chart, 8)));
    EXPECT_EQ(label, "S09 \"Sched name 9\" - Relay MR09");
    const QImage shown = w->ScrollArea()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = chart->Render().convertToFormat(QImage::Format_RGB32);
    const int labels = int(chart->Shown().labelWidth) - 1;
    const int height = std::min(shown.height(), whole.height());
    EXPECT_EQ(shown.copy(0, 0, labels, height), whole.copy(0, 0, labels, height));
}

TEST_F(WeekPlan, EscapeClosesTheWindow)
{
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QPointer<CWeekPlanWindow> alive(w);
    QTest::keyClick(w->Chart(), Qt::Key_Escape);
    DeleteClosed();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(WeekPlan, F1OpensTheManualAtTheWeekPlan)
{
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w->Chart(), Qt::Key_F1);
    auto* help = m_frame->findChild<CHelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(help->Browser()->cursorForPosition(QPoint(4, 4)).block().text(), "The week plan");
}

TEST_F(WeekPlan, APeriodOfTheSundayBeforeIsDrawnOnMonday)
{
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    CWeekPlanChart* chart = w->Chart();
    // S57 (relay MR09) runs on Sundays from 21:00 until after 03:00; the one
    // of 21 November reaches into the week, S09 has nothing at that hour.
    const QString tip = chart->ToolTipAt(QPoint(X(chart, 0, 60), Y(chart, 56)));
    EXPECT_TRUE(tip.contains("Sunday 2027-11-21: ON 21:")) << tip.toStdString();
    const QImage image = chart->Render();
    const QColor relayBar(58, 118, 178);
    EXPECT_EQ(QColor(image.pixel(X(chart, 0, 60), Y(chart, 56))), relayBar);
    EXPECT_NE(QColor(image.pixel(X(chart, 0, 60), Y(chart, 8))), relayBar);
    // The bar of Sunday 28 November stops at the end of the week.
    EXPECT_EQ(QColor(image.pixel(X(chart, 6, 23 * 60), Y(chart, 56))), relayBar);
}

TEST_F(WeekPlan, TheDayHeaderStaysInViewWhenScrolled)
{
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    w->resize(1024, 768);
    QApplication::processEvents();
    CWeekPlanChart* chart = w->Chart();
    const int top = int(chart->Shown().RowTop(40));
    w->ScrollArea()->verticalScrollBar()->setValue(top);
    QApplication::processEvents();
    ASSERT_EQ(w->ScrollArea()->verticalScrollBar()->value(), top);
    // The header is drawn where the shown part begins, and tells about its day.
    const QString head = chart->ToolTipAt(QPoint(X(chart, 3, 600), top + 10));
    EXPECT_TRUE(head.contains("Thursday 2027-11-25")) << head.toStdString();
    const QImage shown = w->ScrollArea()->viewport()->grab().toImage();
    const QImage atTop = [&] {
        QImage whole(chart->size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::white);
        QPainter p(&whole);
        chart->Draw(p, chart->Shown(), 0, chart->RowCount());
        return whole;
    }();
    const int headerHeight = int(chart->Shown().headerHeight);
    EXPECT_EQ(shown.copy(0, 0, shown.width(), headerHeight - 2).convertToFormat(QImage::Format_RGB32),
              atTop.copy(0, 0, shown.width(), headerHeight - 2).convertToFormat(QImage::Format_RGB32));
}

TEST_F(WeekPlan, PdfIsALandscapePrintoutOfSeveralPages)
{
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    // The proposed name carries the Monday of the week shown.
    QString proposed;
    w->SetFileDialog([&](QWidget*, const QString& p, bool) {
        proposed = p;
        return File("chosen.pdf");
    });
    w->findChild<QAction*>(CWeekPlanWindow::kExportPdf)->trigger();
    EXPECT_EQ(proposed, "full-week-2027-11-22.pdf");
    const QString pdf = File("chosen.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const QSizeF size = PdfPageSize(pdf);
    EXPECT_TRUE(IsLandscapePaper(size, QPageSize::A4) || IsLandscapePaper(size, QPageSize::Letter))
        << size.width() << " x " << size.height();
    // 68 rows, about 20 to a page under the heading, the legend and the day header.
    EXPECT_EQ(apptest::PdfPages(pdf), 4);
    // One row per relay makes a printout of its own length.
    w->SetByRelay(true);
    QString error;
    ASSERT_TRUE(w->ExportPdf(File("relays.pdf"), &error)) << error.toStdString();
    EXPECT_GE(apptest::PdfPages(File("relays.pdf")), 1);
    // The configuration itself is never written over.
    const std::string before = qvtest::ReadFile(openName.toStdString());
    EXPECT_FALSE(w->ExportPdf(openName, &error));
    EXPECT_TRUE(error.contains("configuration itself")) << error.toStdString();
    EXPECT_EQ(qvtest::ReadFile(openName.toStdString()), before);
}

TEST_F(WeekPlan, ADocumentWithoutSchedulesPrintsOnePage)
{
    Trigger(cmd::kFileNew);
    Trigger(CWeekPlanWindow::kActionName);
    auto* w = m_frame->findChild<CWeekPlanWindow*>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Chart()->RowCount(), 0);
    QString error;
    ASSERT_TRUE(w->ExportPdf(File("empty.pdf"), &error)) << error.toStdString();
    EXPECT_EQ(apptest::PdfPages(File("empty.pdf")), 1);
}

TEST(WeekPlanPaper, ThePrintersPaperOrTheLocales)
{
    const struct {
        const char* name;
        QPageSize printer;
        QLocale::MeasurementSystem measurement;
        QPageSize::PageSizeId expected;
    } cases[] = {
        {"an A4 printer in the United States", QPageSize(QPageSize::A4), QLocale::ImperialUSSystem, QPageSize::A4},
        {"a Letter printer in Germany", QPageSize(QPageSize::Letter), QLocale::MetricSystem, QPageSize::Letter},
        {"an A3 printer in France", QPageSize(QPageSize::A3), QLocale::MetricSystem, QPageSize::A4},
        {"a Legal printer in the United States", QPageSize(QPageSize::Legal), QLocale::ImperialUSSystem,
         QPageSize::Letter},
        {"no printer, United States", QPageSize(), QLocale::ImperialUSSystem, QPageSize::Letter},
        {"no printer, United Kingdom", QPageSize(), QLocale::ImperialUKSystem, QPageSize::A4},
        {"no printer, metric", QPageSize(), QLocale::MetricSystem, QPageSize::A4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PagesPaper(c.printer, c.measurement).id(), c.expected);
    }
}

TEST_F(WeekPlan, PrintsThroughThePrintDialogAndPreview)
{
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    const QString pdf = File("printed.pdf");
    ASSERT_NE(m_frame->Printer(), nullptr);
    m_frame->Printer()->setPageOrientation(QPageLayout::Portrait);
    QPrinter* printer = PrintToPdf(pdf, [w] { w->findChild<QAction*>(CWeekPlanWindow::kPrint)->trigger(); });
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GT(apptest::PdfPages(pdf), 1);
    const QSizeF size = PdfPageSize(pdf);
    EXPECT_GT(size.width(), size.height());
    EXPECT_EQ(w->statusBar()->currentMessage(), "The week plan was sent to the printer.");
    // The report keeps the printer's own orientation.
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);

    // The preview draws the same pages and closes with Escape.
    int previewed = 0;
    QTimer close;
    close.setInterval(20);
    QObject::connect(&close, &QTimer::timeout, [&previewed] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->inherits("QPrintPreviewDialog"))
            return;
        ++previewed;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    close.start();
    w->findChild<QAction*>(CWeekPlanWindow::kPrintPreview)->trigger();
    EXPECT_GE(previewed, 1);
}

// Not a check: writes the window as the README shows it when asked to.
TEST_F(WeekPlan, Screenshot)
{
    const QByteArray out = qgetenv("RADUZUDU_WEEKPLAN_SHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "set RADUZUDU_WEEKPLAN_SHOT to a PNG file name";
    CWeekPlanWindow* w = OpenFull();
    ASSERT_NE(w, nullptr);
    // In 12-hour display, scrolled to the schedules that run past midnight.
    Active()->GetDocument().Record().PREFS.TIME_24HR = 0;
    w->Refresh();
    w->resize(1024, 768);
    QApplication::processEvents();
    w->ScrollArea()->verticalScrollBar()->setValue(int(w->Chart()->Shown().RowTop(40)));
    w->raise();
    w->activateWindow();
    QTest::qWait(300);
    EXPECT_TRUE(w->grab().save(QString::fromLocal8Bit(out)));
    // A page of the printout beside it, for the documentation.
    const QString pdf = QString::fromLocal8Bit(out) + QStringLiteral(".pdf");
    QString error;
    EXPECT_TRUE(w->ExportPdf(pdf, &error)) << error.toStdString();
    w->SetByRelay(true);
    EXPECT_TRUE(w->ExportPdf(QString::fromLocal8Bit(out) + QStringLiteral(".relays.pdf"), &error))
        << error.toStdString();
    // And the window on a small screen.
    w->SetByRelay(false);
    w->resize(600, 500);
    QTest::qWait(100);
    EXPECT_TRUE(w->grab().save(QString::fromLocal8Bit(out) + QStringLiteral(".600.png")));
}
