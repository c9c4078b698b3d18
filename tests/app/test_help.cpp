// The user guide (F1) and the status-bar description of the focused control.

#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>

#include "apptest.h"
#include "formtreeview.h"
#include "formpageview.h"
#include "helpwindow.h"
#include "pagescheds.h"
#include "pagetable.h"
#include "qvcontrols.h"

class Help : public apptest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        QApplication::setActiveWindow(m_frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    }
    QTextBrowser* Browser() const
    {
        auto* window = m_frame->findChild<CHelpWindow*>();
        return window && window->isVisible() ? window->Browser() : nullptr;
    }
};

TEST_F(Help, TheGuideDescribesEveryPageWithItsOwnText)
{
    QTest::keyClick(m_frame.get(), Qt::Key_F1);
    QTextBrowser* browser = Browser();
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    for (const char* heading : {"Getting started", "The pages", "Files and reports", "The command-line tool"})
        EXPECT_TRUE(text.contains(heading)) << heading;
    qv::CRADuzuduDoc doc;
    CRADuzuduView view(doc, NavigationTable());
    ASSERT_GT(view.GetPages().size(), 20u);
    for (const CFormPageView* page : view.GetPages()) {
        SCOPED_TRACE(page->GetCaption().toStdString());
        EXPECT_TRUE(text.contains(page->GetCaption()));
        // The info text as the page gives it, whatever the page is built with.
        EXPECT_TRUE(text.simplified().contains(page->GetInfoText().simplified()));
    }
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
}

TEST_F(Help, F1OnAPageOpensTheGuideThere)
{
    Trigger(cmd::kFileNew);
    CRADuzuduView* view = Active()->GetView();
    ASSERT_TRUE(view->SetCurrentPage(view->FindPage("Schedules")));
    QWidget* priority = FindControl(view->GetCurrentPage(), CPageScheds::IDC_PRI_ON);
    priority->setFocus();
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
    for (QWidget* w : view->GetCurrentPage()->findChildren<QWidget*>())
        if (ControlId(w) != 0 && !w->toolTip().isEmpty() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible())
            described << w;
    ASSERT_FALSE(described.isEmpty());
    view->GetTreeView()->setFocus();
    described.at(0)->setFocus();
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), described.at(0)->toolTip());
    // A check message stays until the next check, focus or not.
    m_frame->statusBar()->showMessage("Enter a number.");
    described.at(0)->setFocus();
    EXPECT_EQ(m_frame->statusBar()->currentMessage(), "Enter a number.");
}
