// The main window at its minimum size: every control of every page can be
// reached, and the focused control is scrolled into view.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QScrollArea>
#include <QTreeWidget>
#include <algorithm>

#include "apptest.h"
#include "arraylistbox.h"
#include "formindexview.h"
#include "formpageview.h"
#include "formtreeview.h"
#include "pagehost.h"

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
            // Moving the focus to it brings it into view (an item view: its current line).
            view->GetTreeView()->GetTree()->setFocus(Qt::OtherFocusReason);
            control->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QRect at(control->mapTo(host->viewport(), QPoint(0, 0)), control->size());
            const bool fits = at.height() <= shown.height() && at.width() <= shown.width();
            if (fits && !qobject_cast<QAbstractItemView*>(control))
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
}
