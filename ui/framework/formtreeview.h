#pragma once
// The left pane of the main view: the navigation tree (control 201).

#include <QWidget>
#include <utility>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class CFormPageView;
class CRADuzuduView;

class CFormTreeView : public QWidget {
    Q_OBJECT
public:
    explicit CFormTreeView(CRADuzuduView& view, QWidget* parent = nullptr);

    // Appends an entry at a tree level (1 = top) for the main view's page
    // number `slot` (in table order), -1 for a label. The first entry
    // inserted becomes the selected one.
    void InsertEntry(int level, const QString& text, int slot);
    // Selects the entry of this page without asking to switch pages.
    void SelectPage(CFormPageView* page);
    QTreeWidget* GetTree() const { return m_tree; }
    // The pane width that shows every entry whole, with room for a scroll bar.
    int CaptionsWidth() const;
    // The page of a tree entry (built when it is first asked for), null for labels.
    CFormPageView* PageOf(const QTreeWidgetItem* item) const;

private:
    void OnCurrentItemChanged(QTreeWidgetItem* current);
    QTreeWidgetItem* ItemOf(CFormPageView* page) const;
    static int SlotOf(const QTreeWidgetItem* item);

    QTreeWidget* m_tree;
    CRADuzuduView& m_view;
    int m_level = 1;
    std::vector<std::pair<int, QTreeWidgetItem*>> m_parents;
    QTreeWidgetItem* m_last = nullptr;
    QTreeWidgetItem* m_pageItem = nullptr;
};
