// The user guide (F1) and the status-bar description of the focused control.

#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QLabel>
#include <QTreeWidget>

#include "apptest.h"
#include "formtreeview.h"
#include "formpageview.h"
#include "helpwindow.h"
#include "pagescheds.h"
#include "schedtimeeditor.h"
#include "timeentrygroup.h"
#include <QComboBox>
#include <QLineEdit>
#include "pagetable.h"
#include "qvcontrols.h"

// The frame is made active, so key clicks such as F1 reach it.
class Help : public apptest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        QApplication::setActiveWindow(m_frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    }
    // Null when no guide window exists or it is hidden, so a test can tell whether F1 showed it.
    QTextBrowser* Browser() const
    {
        auto* window = m_frame->findChild<CHelpWindow*>();
        return window && window->isVisible() ? window->Browser() : nullptr;
    }
};

TEST_F(Help, TheGuideDescribesEveryPageWithItsOwnText)
{
    // F1 on the frame opens the guide at its start.
    QTest::keyClick(m_frame.get(), Qt::Key_F1);
    QTextBrowser* browser = Browser();
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    for (const char* heading : {"Getting started", "A first site, step by step", "The pages", "Scenarios",
                                "Checking and comparing", "The week plan", "Files and reports", "Printing and PDF",
                                "The command-line tool", "Keyboard shortcuts"})
        EXPECT_TRUE(text.contains(heading)) << heading;
    // The commands beyond editing are described, the command line's included.
    for (const char* topic : {"Check Configuration", "Compare With", "Week Plan", "Export Report as PDF",
                              "raduzudu-cli check", "raduzudu-cli diff", "raduzudu-cli plan", "raduzudu --pdf"})
        EXPECT_TRUE(text.contains(topic)) << topic;
    // The shortcuts are those of the menus, as the menus show them.
    const QString keys = text.mid(text.lastIndexOf("Keyboard shortcuts"));
    // \s+ allows any whitespace between the key and its command as the table renders.
    for (const char* row : {"Ctrl\\+N\\s+New", "Ctrl\\+P\\s+Print", "F1\\s+RADuzudu Help", "Ctrl\\+X\\s+Cut"})
        EXPECT_TRUE(keys.contains(QRegularExpression(row))) << row << "\n" << keys.toStdString();
    // A view built on an empty document gives the same pages the guide is made from, more than 20
    // of them.
    qv::CRADuzuduDoc doc;
    CRADuzuduView view(doc, NavigationTable());
    ASSERT_GT(view.GetPages().size(), 20u);
    for (const CFormPageView* page : view.GetPages()) {
        SCOPED_TRACE(page->GetCaption().toStdString());
        EXPECT_TRUE(text.contains(page->GetCaption()));
        // The info text as the page gives it, whatever the page is built with.
        EXPECT_TRUE(text.simplified().contains(page->GetInfoText().simplified()));
    }
    // Opened from the frame, the guide starts at the top.
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
}

TEST_F(Help, F1OnAPageOpensTheGuideThere)
{
    Trigger(cmd::kFileNew);
    CRADuzuduView* view = Active()->GetView();
    ASSERT_TRUE(view->SetCurrentPage(view->FindPage("Schedules")));
    QWidget* priority = FindControl(view->GetCurrentPage(), CPageScheds::IDC_PRI_ON);
    priority->setFocus();
    // F1 on a control of the Schedules page scrolls the guide so that the page's heading is the
    // top line.
    QTest::keyClick(priority, Qt::Key_F1);
    QTextBrowser* browser = Browser();
    ASSERT_NE(browser, nullptr);
    QApplication::processEvents();
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_EQ(browser->cursorForPosition(QPoint(4, 4)).block().text(), "Schedules");
}

TEST_F(Help, TheFocusedControlIsDescribedInTheStatusBar)
{
    Trigger(cmd::kFileNew);
    CRADuzuduView* view = Active()->GetView();
    ASSERT_TRUE(view->SetCurrentPage(view->FindPage("Open/Close")));
    QList<QWidget*> described;
    // Only controls with an id, a tool tip, tab focus and visibility are expected to describe
    // themselves.
    for (QWidget* w : view->GetCurrentPage()->findChildren<QWidget*>())
        if (ControlId(w) != 0 && !w->toolTip().isEmpty() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible())
            described << w;
    ASSERT_FALSE(described.isEmpty());
    // Focus goes to the tree first, so the next setFocus is a real change of focus.
    view->GetTreeView()->setFocus();
    described.at(0)->setFocus();
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), described.at(0)->toolTip());
    // A check message stays until the next check, focus or not.
    m_frame->statusBar()->showMessage("Enter a number.");
    described.at(0)->setFocus();
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), "Enter a number.");
}

TEST_F(Help, ContentsFindAndEscape)
{
    CHelpWindow* help = m_frame->ShowHelp();
    ASSERT_NE(help, nullptr);
    help->resize(760, 560);
    QApplication::setActiveWindow(help);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTextBrowser* browser = help->Browser();

    // The contents list the chapters, the pages under theirs.
    QTreeWidget* contents = help->Contents();
    QStringList chapters;
    for (int i = 0; i < contents->topLevelItemCount(); ++i)
        chapters << contents->topLevelItem(i)->text(0);
    EXPECT_EQ(chapters, QStringList({"Getting started", "The pages", "Scenarios", "Checking and comparing",
                                     "The week plan", "Files and reports", "Printing and PDF",
                                     "The command-line tool", "Keyboard shortcuts"}));
    // Index 1 is "The pages", which holds one entry per page.
    EXPECT_GT(contents->topLevelItem(1)->childCount(), 20);
    // Every heading shows whole ("Dimmer Power-on Settings" the longest).
    EXPECT_GE(contents->columnWidth(0), static_cast<QAbstractItemView*>(contents)->sizeHintForColumn(0));
    EXPECT_LE(contents->columnWidth(0), contents->viewport()->width());
    // Choosing a chapter shows it at the top.
    contents->setFocus();
    // Index 4 is "The week plan".
    contents->setCurrentItem(contents->topLevelItem(4));
    QApplication::processEvents();
    EXPECT_EQ(browser->cursorForPosition(QPoint(4, 4)).block().text(), "The week plan");

    // Typing finds from the top, F3 goes on, Shift+F3 back; the status says when nothing is found.
    QLineEdit* find = help->FindField();
    // Ctrl+F moves focus to the find field.
    QTest::keyClick(help, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(find->hasFocus());
    QTest::keyClicks(find, "sunset");
    const int first = browser->textCursor().position();
    EXPECT_EQ(browser->textCursor().selectedText().toLower(), "sunset");
    QTest::keyClick(find, Qt::Key_F3);
    const int second = browser->textCursor().position();
    EXPECT_GT(second, first);
    QTest::keyClick(find, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(browser->textCursor().position(), first);
    auto* status = help->findChild<QLabel*>(CHelpWindow::kFindStatus);
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().isEmpty());
    // Typed after "sunset", the field holds "sunsetxyzzy", which is not found, and the status says
    // so.
    QTest::keyClicks(find, "xyzzy");
    EXPECT_EQ(status->text(), "Not found");

    // Escape closes the manual.
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

TEST_F(Help, ThePrintableManualIsTheSameTextWithItsContents)
{
    qv::CRADuzuduDoc doc;
    CRADuzuduView view(doc, NavigationTable());
    // The guide is built from the pages and the menus' shortcuts, as the help window would build
    // it.
    const QString guide = CHelpWindow::BuildGuide(view.GetPages(), CHelpWindow::ShortcutsOf(m_frame->MenuCommands()));
    const QString manual = CHelpWindow::PrintableManual(guide);
    EXPECT_TRUE(manual.startsWith("<!DOCTYPE html>"));
    // The guide after its title heading must appear in the manual unchanged.
    EXPECT_TRUE(manual.contains(guide.mid(guide.indexOf("</h1>") + 6)));
    // Each link is an entry of the printable contents pointing at a chapter's anchor.
    for (const char* link : {"#start", "#firstsite", "#page0", "#weekplan", "#cli", "#keys"})
        EXPECT_TRUE(manual.contains(QStringLiteral("<a href=\"%1\">").arg(link))) << link;

    // Written to docs/ (and as a PDF) when RADUZUDU_MANUAL names the folder.
    const QString folder = qEnvironmentVariable("RADUZUDU_MANUAL");
    // The files are written only when RADUZUDU_MANUAL is set; otherwise the checks above are all.
    if (folder.isEmpty())
        return;
    QFile html(folder + "/user-manual.html");
    ASSERT_TRUE(html.open(QIODevice::WriteOnly | QIODevice::Truncate));
    html.write(manual.toUtf8());
    html.close();
    QTextDocument printable;
    printable.setHtml(manual);
    // The PDF is printed on A4 at high resolution from the same HTML.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder + "/user-manual.pdf");
    printer.setPageSize(QPageSize(QPageSize::A4));
    printable.print(&printer);
}

// Pictures for the documentation, made when RADUZUDU_SHOTS names a folder:
// a marked field in a dark theme, and the guide.
class HelpShots : public apptest::ShellTest {};

TEST_F(HelpShots, DarkMarkedFieldAndGuide)
{
    const QString folder = qEnvironmentVariable("RADUZUDU_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "RADUZUDU_SHOTS names no folder";
    // The palette in use is saved and set back before the guide is captured.
    const QPalette original = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(55, 55, 58));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    QApplication::setPalette(dark);

    ASSERT_NE(m_frame->OpenDocumentFile(Copy("full.qv", "full.qv")), nullptr);
    m_frame->resize(960, 680);
    CRADuzuduView* view = Active()->GetView();
    ASSERT_TRUE(view->SetCurrentPage(view->FindPage("Schedules")));
    CFormPageView* page = view->GetCurrentPage();
    auto* type = qobject_cast<QComboBox*>(FindControl(page, CSchedTimeEditor::IDC_FIRST_TYPE));
    type->setFocus();
    // Home and two Downs select the third entry of the list.
    QTest::keyClick(type, Qt::Key_Home);
    QTest::keyClick(type, Qt::Key_Down);
    QTest::keyClick(type, Qt::Key_Down); // Sunrise
    auto* offset = qobject_cast<QLineEdit*>(FindControl(page, CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kOffsetEdit));
    ASSERT_NE(offset, nullptr);
    offset->setFocus();
    offset->selectAll();
    // 9999 is put into the offset so that ValidateCurrentPage fails and the field is marked.
    QTest::keyClicks(offset, "9999");
    ASSERT_FALSE(view->ValidateCurrentPage(true));
    // Focus leaves the field and the wait lets the mark be drawn before the capture.
    type->setFocus();
    QTest::qWait(300);
    EXPECT_TRUE(m_frame->grab().save(folder + "/dark-marked-field.png"));

    QApplication::setPalette(original);
    ASSERT_TRUE(view->SetCurrentPage(view->FindPage("Schedules")));
    view->GetTreeView()->setFocus();
    CHelpWindow* help = m_frame->ShowHelp();
    help->resize(640, 560);
    QApplication::processEvents();
    const auto& pages = view->GetPages();
    // The current page's position in the list gives the anchor the guide scrolls to.
    const auto at = std::find(pages.begin(), pages.end(), view->GetCurrentPage()) - pages.begin();
    help->Browser()->scrollToAnchor(CHelpWindow::PageAnchor(static_cast<int>(at)));
    QTest::qWait(300);
    EXPECT_TRUE(help->grab().save(folder + "/help-window.png"));
}
