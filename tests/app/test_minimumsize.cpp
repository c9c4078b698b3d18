// The main window at its minimum size: every control of every page can be
// reached, and the focused control is scrolled into view.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTreeWidget>
#include <algorithm>

#include "apptest.h"
#include "arraylistbox.h"
#include "formindexview.h"
#include "formpageview.h"
#include "formtreeview.h"
#include "pagehost.h"
#include "pagescheds.h"
#include "qvcontrols.h"
#include "qvids.h"

namespace {

class MinimumSize : public apptest::ShellTest {};

// The controls of a page a user can move to (not the inner parts of a control).
QList<QWidget*> Controls(QWidget* page)
{
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
            inner = inner || qobject_cast<QAbstractScrollArea*>(p) || qobject_cast<QComboBox*>(p);
        if (!inner)
            controls << w;
    }
    return controls;
}

} // namespace

TEST_F(MinimumSize, EveryControlOfEveryPageCanBeReached)
{
    m_frame->resize(m_frame->minimumSize());
    EXPECT_EQ(m_frame->minimumSize(), QSize(600, 500));
    CChildFrame* child = m_frame->NewDocument();
    ASSERT_NE(child, nullptr);
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    CRADuzuduView* view = child->GetView();
    auto* host = view->findChild<CPageHost*>();
    ASSERT_NE(host, nullptr);

    int scrolled = 0;
    for (CFormPageView* page : view->GetPages()) {
        SCOPED_TRACE(page->GetCaption().toStdString());
        ASSERT_TRUE(view->SetCurrentPage(page));
        QApplication::processEvents();
        const QRect shown = host->viewport()->rect();
        scrolled = std::max(scrolled, host->verticalScrollBar()->maximum());
        QWidget* canvas = host->widget();
        for (QWidget* control : Controls(page)) {
            SCOPED_TRACE(control->objectName().toStdString());
            // Within what the pane scrolls over: nothing is cut off.
            EXPECT_TRUE(canvas->rect().contains(QRect(control->mapTo(canvas, QPoint(0, 0)), control->size())));
            // A disabled control takes no focus; the pane's scroll bars reach it.
            if (!control->isEnabled())
                continue;
            // Moving the focus to it brings it into view (an item view: its current line).
            view->GetTreeView()->GetTree()->setFocus(Qt::OtherFocusReason);
            control->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QRect at(control->mapTo(host->viewport(), QPoint(0, 0)), control->size());
            const bool fits = at.height() <= shown.height() && at.width() <= shown.width();
            if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                // An edit is shown where its text cursor is.
                const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                EXPECT_TRUE(shown.contains(QRect(edit->mapTo(host->viewport(), cursor.topLeft()), cursor.size())));
            } else if (fits && !qobject_cast<QAbstractItemView*>(control))
                EXPECT_TRUE(shown.contains(at)) << "at " << at.x() << "," << at.y() << " " << at.width() << "x"
                                                << at.height() << " in " << shown.width() << "x" << shown.height();
            else
                EXPECT_TRUE(shown.intersects(at));
        }
    }
    // The pane did have to scroll for some of them.
    EXPECT_GT(scrolled, 0);
}

TEST_F(MinimumSize, ItemListKeepsItsLines)
{
    m_frame->resize(m_frame->minimumSize());
    CChildFrame* child = m_frame->NewDocument();
    CRADuzuduView* view = child->GetView();
    auto* page = dynamic_cast<CFormIndexView*>(view->FindPage(QStringLiteral("Schedules")));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(view->SetCurrentPage(page));
    QApplication::processEvents();
    CArrayListBox* list = page->GetItemList();
    EXPECT_GE(list->height(), CFormIndexView::kMinListLines * list->LineHeight());
    EXPECT_GE(list->viewport()->width(),
              list->fontMetrics().horizontalAdvance(QStringLiteral("\u2022S01 ")) +
                  CFormIndexView::kMinListNameChars * list->fontMetrics().averageCharWidth());
}

// At the minimum size the pane is narrow: each page's information line
// wraps within what the pane shows, and no line of it is cut.
TEST_F(MinimumSize, InformationLinesWrapWithinThePane)
{
    m_frame->resize(m_frame->minimumSize());
    CChildFrame* child = m_frame->NewDocument();
    CRADuzuduView* view = child->GetView();
    auto* host = view->findChild<CPageHost*>();
    ASSERT_NE(host, nullptr);
    for (CFormPageView* page : view->GetPages()) {
        SCOPED_TRACE(page->GetCaption().toStdString());
        ASSERT_TRUE(view->SetCurrentPage(page));
        QApplication::processEvents();
        auto* info = FindControlAs<QLabel>(page, qvid::IDC_INFO);
        ASSERT_NE(info, nullptr);
        const QRect at(info->mapTo(host->viewport(), QPoint(0, 0)), info->size());
        EXPECT_LE(at.right(), host->viewport()->width() - 1) << "info line " << at.width() << " wide in "
                                                            << host->viewport()->width();
        EXPECT_GE(info->height(), info->heightForWidth(info->width()));
    }
}

// At the size a new window has, every page fits the pane's width, and a
// list that may grow shows as many items as it has room for.
TEST_F(MinimumSize, PagesFitTheDefaultWindow)
{
    m_frame->resize(960, 680);
    CChildFrame* child = m_frame->NewDocument();
    CRADuzuduView* view = child->GetView();
    auto* host = view->findChild<CPageHost*>();
    ASSERT_NE(host, nullptr);
    for (CFormPageView* page : view->GetPages()) {
        SCOPED_TRACE(page->GetCaption().toStdString());
        ASSERT_TRUE(view->SetCurrentPage(page));
        QApplication::processEvents();
        EXPECT_EQ(host->horizontalScrollBar()->maximum(), 0) << "page " << page->minimumSizeHint().width()
                                                             << " wide in " << host->viewport()->width();
    }
    // The six switch blocks of a dimmer input are seen whole.
    ASSERT_TRUE(view->SetCurrentPage(view->FindPage(QStringLiteral("Dimmer Inputs"))));
    QApplication::processEvents();
    EXPECT_EQ(host->verticalScrollBar()->maximum(), 0);
    auto* presets = dynamic_cast<CFormIndexView*>(view->FindPage(QStringLiteral("Presets")));
    ASSERT_NE(presets, nullptr);
    ASSERT_TRUE(view->SetCurrentPage(presets));
    QApplication::processEvents();
    CArrayListBox* list = presets->GetItemList();
    ASSERT_EQ(list->count(), 32);
    // Down to the page's bottom margin, or every preset in sight.
    const int bottom = list->mapTo(presets, QPoint(0, list->height())).y();
    const bool allShown = list->visualItemRect(list->item(31)).bottom() < list->viewport()->height();
    EXPECT_TRUE(allShown || presets->height() - bottom <= 20 + 1)
        << "list ends at " << bottom << " of " << presets->height();
    EXPECT_GT(list->height(), 14 * list->LineHeight() + 2 * list->frameWidth());
}

// Pictures for the documentation, when RADUZUDU_SCREENSHOTS names a folder:
// the Schedules page at the minimum size, and its control list opened
// (a whole-screen grab, so run it under an X server for the list).
TEST_F(MinimumSize, Screenshots)
{
    const QString folder = qEnvironmentVariable("RADUZUDU_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "RADUZUDU_SCREENSHOTS names no folder";
    CChildFrame* child = m_frame->OpenDocumentFile(Copy("full.qv", "full.qv"));
    ASSERT_NE(child, nullptr);
    CRADuzuduView* view = child->GetView();
    auto* page = view->FindPage(QStringLiteral("Schedules"));
    ASSERT_TRUE(view->SetCurrentPage(page));
    m_frame->move(0, 0);
    m_frame->resize(m_frame->minimumSize());
    QTest::qWait(300);
    EXPECT_TRUE(m_frame->grab().save(folder + QStringLiteral("/minimum-size.png")));

    m_frame->resize(800, 600);
    QTest::qWait(200);
    auto* combo = FindControlAs<QComboBox>(page, CPageScheds::IDC_CONTROL);
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    QTest::qWait(300);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    if (!screen.isNull()) {
        EXPECT_TRUE(screen.copy(0, 0, 800, 600).save(folder + QStringLiteral("/dropdown.png")));
    }
    combo->hidePopup();
}

// A picture of every page of full.qv at the default window size, when
// RADUZUDU_PAGE_SHOTS names a folder ("NN-caption.png"): to look at the
// layout of all pages at once, before and after a change to how they are
// built.
TEST_F(MinimumSize, EveryPagePicture)
{
    const QString folder = qEnvironmentVariable("RADUZUDU_PAGE_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "RADUZUDU_PAGE_SHOTS names no folder";
    ASSERT_TRUE(QDir().mkpath(folder));
    CChildFrame* child = m_frame->OpenDocumentFile(Copy("full.qv", "full.qv"));
    ASSERT_NE(child, nullptr);
    CRADuzuduView* view = child->GetView();
    m_frame->resize(800, 600);
    for (int slot = 0;; ++slot) {
        CFormPageView* page = view->PageAt(slot);
        if (!page)
            break;
        ASSERT_TRUE(view->SetCurrentPage(page)) << page->GetCaption().toStdString();
        QTest::qWait(50);
        QString name = page->GetCaption();
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        EXPECT_TRUE(m_frame->grab().save(
            QStringLiteral("%1/%2-%3.png").arg(folder).arg(slot, 2, 10, QLatin1Char('0')).arg(name)));
    }
}
