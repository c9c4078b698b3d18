#include "formtreeview.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "formpageview.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "raduzuduview.h"

namespace {

constexpr int kTreeInset = 7; // the tree sits this far inside each edge

} // namespace

CFormTreeView::CFormTreeView(CRADuzuduView& view, QWidget* parent) : QWidget(parent), m_view(view)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kTreeInset, kTreeInset, kTreeInset, kTreeInset);
    m_tree = new QTreeWidget(this);
    m_tree->setAccessibleName(tr("Configuration pages"));
    SetControlId(m_tree, qvid::IDC_TREE);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setItemsExpandable(false);
    m_tree->setIndentation(12); // room for the captions in the narrow pane
    layout->addWidget(m_tree);

    // Groups never close: a collapse is undone at once.
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) { item->setExpanded(true); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { OnCurrentItemChanged(current); });
}

int CFormTreeView::SlotOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toInt() - 1 : -1;
}

CFormPageView* CFormTreeView::PageOf(const QTreeWidgetItem* item) const
{
    const int slot = SlotOf(item);
    return slot >= 0 ? m_view.PageAt(slot) : nullptr;
}

void CFormTreeView::InsertEntry(int level, const QString& text, int slot)
{
    if (level < m_level) {
        while (!m_parents.empty() && m_parents.back().first >= level)
            m_parents.pop_back();
    } else if (level > m_level && m_last) {
        m_parents.emplace_back(m_level, m_last);
    }
    m_level = level;
    QTreeWidgetItem* parent = m_parents.empty() ? nullptr : m_parents.back().second;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, slot + 1);
    item->setToolTip(0, text); // the pane is narrow: long captions are cut off
    if (parent)
        parent->setExpanded(true);
    m_last = item;
    if (!m_tree->currentItem())
        m_tree->setCurrentItem(item);
}

int CFormTreeView::CaptionsWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    // Asked through the base, where it is public; the tree adds its indentation.
    return static_cast<const QAbstractItemView*>(m_tree)->sizeHintForColumn(0) + 2 * m_tree->frameWidth() +
           m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree) + margins.left() +
           margins.right();
}

QTreeWidgetItem* CFormTreeView::ItemOf(CFormPageView* page) const
{
    const int slot = m_view.SlotOf(page);
    for (QTreeWidgetItemIterator it(m_tree); *it && slot >= 0; ++it)
        if (SlotOf(*it) == slot)
            return *it;
    return nullptr;
}

void CFormTreeView::SelectPage(CFormPageView* page)
{
    QTreeWidgetItem* item = ItemOf(page);
    if (!item)
        return;
    const QSignalBlocker block(m_tree);
    m_tree->setCurrentItem(item);
    m_pageItem = item;
}

void CFormTreeView::OnCurrentItemChanged(QTreeWidgetItem* current)
{
    if (!current)
        return;
    if (SlotOf(current) < 0) {
        // A label stands for the page that follows it.
        QTreeWidgetItem* next = m_tree->itemBelow(current);
        if (!next) {
            SelectPage(m_view.GetCurrentPage());
            return;
        }
        m_tree->setCurrentItem(next);
        return;
    }
    if (m_view.SetCurrentPage(PageOf(current))) {
        m_pageItem = current;
        return;
    }
    SelectPage(m_view.GetCurrentPage());
    // A mouse click goes on to select the clicked entry once this returns:
    // the current page's entry is selected again after it.
    QTimer::singleShot(0, this, [this] { SelectPage(m_view.GetCurrentPage()); });
}
