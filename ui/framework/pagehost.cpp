/*
 * Holds every page on one canvas inside a scroll area, where a custom layout sizes only the
 * current page and gives it the whole canvas rectangle. Switching pages hides the old one, points
 * the layout at the new one, caps the information line's width to the viewport and scrolls back to
 * the top. Each resize caps that width again, and focus changes anywhere in the application scroll
 * a focused control of the current page into view.
 */
#include "pagehost.h"

#include <QApplication>
#include <QLayout>
#include <QScrollBar>
#include <QWidgetItem>
#include <algorithm>
#include <vector>

#include "qvcontrols.h"
#include "qvids.h"

// Lays out the current page alone over the whole canvas; the sizes it
// reports are the current page's.
class CCurrentPageLayout : public QLayout {
public:
    // Zero margins let the current page fill the canvas exactly.
    explicit CCurrentPageLayout(QWidget* parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }
    ~CCurrentPageLayout() override
    {
        // The layout owns its items; deleting a widget item leaves its widget, which stays a child
        // of the canvas.
        for (QLayoutItem* item : m_items)
            delete item;
    }

    void addItem(QLayoutItem* item) override { m_items.push_back(item); }
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override
    {
        return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)] : nullptr;
    }
    QLayoutItem* takeAt(int index) override
    {
        if (index < 0 || index >= count())
            return nullptr;
        QLayoutItem* item = m_items[static_cast<std::size_t>(index)];
        m_items.erase(m_items.begin() + index);
        // A removed current item is forgotten so that later size queries never reach a deleted
        // item.
        if (item == m_current)
            m_current = nullptr;
        return item;
    }

    // Only the current item's sizes count, so hidden pages are never measured.
    QSize sizeHint() const override { return m_current ? m_current->sizeHint() : QSize(0, 0); }
    QSize minimumSize() const override { return m_current ? m_current->minimumSize() : QSize(0, 0); }
    // The canvas may grow without bound, so the resizable scroll area can stretch it to the
    // viewport.
    QSize maximumSize() const override { return QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX); }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    bool hasHeightForWidth() const override { return m_current && m_current->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return m_current ? m_current->heightForWidth(width) : -1; }
    int minimumHeightForWidth(int width) const override
    {
        return m_current ? m_current->minimumHeightForWidth(width) : -1;
    }
    void setGeometry(const QRect& rect) override
    {
        // Only the current page is placed; every other item keeps its old geometry.
        QLayout::setGeometry(rect);
        if (m_current)
            m_current->setGeometry(rect);
    }

    void SetCurrent(QWidget* page)
    {
        m_current = nullptr;
        // A page that was never added leaves no current item, and the layout then reports a size
        // of zero.
        for (QLayoutItem* item : m_items)
            if (item->widget() == page)
                m_current = item;
        // Invalidating makes the canvas take up the new page's size hints.
        invalidate();
    }

private:
    std::vector<QLayoutItem*> m_items;
    QLayoutItem* m_current = nullptr;
};

CPageHost::CPageHost(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The canvas follows the viewport but not below the current page's minimum size, so a larger
    // page scrolls.
    setWidgetResizable(true);
    m_canvas = new QWidget(this);
    m_layout = new CCurrentPageLayout(m_canvas);
    setWidget(m_canvas);
    // The connection uses this object as its context, so it ends when the host is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

CPageHost::~CPageHost() = default;

void CPageHost::AddPage(QWidget* page)
{
    // Each page is hidden first, so it never shows on the canvas before it is made current.
    page->hide();
    page->setParent(m_canvas);
    m_layout->addWidget(page);
}

void CPageHost::SetCurrentPage(QWidget* page)
{
    // Selecting the current page again keeps its scroll position.
    if (page == m_current)
        return;
    if (m_current)
        m_current->hide();
    m_current = page;
    m_layout->SetCurrent(page);
    if (page)
        page->show();
    // The cap depends on the new page's margins, so it is set only after the page is current.
    UpdateShownWidth();
    // A new page starts at its top.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void CPageHost::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    UpdateShownWidth();
}

void CPageHost::UpdateShownWidth()
{
    // A page wider than the pane scrolls sideways; its information line
    // still wraps within what the pane shows of it.
    if (!m_current)
        return;
    QWidget* info = FindControl(m_current, qvid::IDC_INFO);
    if (!info)
        return;
    const QMargins margins = m_current->layout() ? m_current->layout()->contentsMargins() : QMargins();
    // It is never below the info line's own minimum width: a viewport of 600 with margins of 10
    // and 10 caps it at 580.
    info->setMaximumWidth(
        std::max(info->minimumSizeHint().width(), viewport()->width() - margins.left() - margins.right()));
}

// Controls of other windows or of hidden pages are ignored; a 4-pixel margin is kept around the
// control that is scrolled into view.
void CPageHost::OnFocusChanged(QWidget* now)
{
    // The focused control of the current page is shown whole (as far as it fits).
    if (now && m_current && m_current->isAncestorOf(now))
        ensureWidgetVisible(now, 4, 4);
}
