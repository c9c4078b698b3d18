#pragma once
// The main view of a document window: the navigation tree on the left and the
// current page on the right.

#include <QPointer>
#include <QWidget>
#include <vector>

#include "raduzududoc.h"

class QAction;
class QSplitter;
class CPageHost;
class CFormPageView;
class CFormTreeView;
struct CNavEntry;

// Owns the tree and every page of one document. Pages are switched only
// after the current page passes its check; the document asks the view
// before a save.
class CRADuzuduView : public QWidget, public qv::CQVDocView {
    Q_OBJECT
public:
    static constexpr int kTreeWidth = 150; // narrowest default of the tree pane, in pixels

    // Attaches itself to doc and builds the tree and the pages of a
    // navigation table (ending with its end row).
    CRADuzuduView(qv::CRADuzuduDoc& doc, const CNavEntry* table, QWidget* parent = nullptr);
    ~CRADuzuduView() override; // detaches itself

    qv::CRADuzuduDoc& GetDocument() const { return m_doc; }
    CFormPageView* GetCurrentPage() const { return m_current; }
    bool ValidateCurrentPage(bool quiet); // true when no page is current
    // Shows the record anew on the current page (another window of the
    // document may have changed it) and marks what is out of range.
    void ReloadCurrentPage();
    bool CanDeleteItem() const;
    void OnDeleteItem();                  // command 30000, then a quiet check
    // Commands that act on the item list of an index page (Delete Item with
    // its Delete key): they are added to the list of every page, so that
    // their keys work while a list has the focus and nowhere else.
    void AddItemListAction(QAction* action);
    // Makes what was written to the record since the last recorded change
    // one change the user can undo, named `text` ("Delete Item S02"); the
    // scenario wizard calls it after writing its items.
    void RecordChange(const QString& text);
    void OnPanelChanged() override;       // every page, in page-list order
    bool CheckBeforeSave() override;      // ValidateCurrentPage(false)

    // Makes a page current after the current one passes its check (not
    // quiet); false when the check failed and the old page stays.
    bool SetCurrentPage(CFormPageView* page);
    // Makes `page` current and, on an item page, chooses item `index` (from
    // 0; -1 for none) as a click in its list would, with its checks; false
    // when there is no such page or the old page's check failed.
    bool OpenPageItem(CFormPageView* page, int index);
    // PgDn / PgUp: the next or previous page in table order; no wrap.
    bool GoToNextPage(bool forward);
    // The pages in table order (each is built when first asked for: a
    // document window starts with the one it shows).
    const std::vector<CFormPageView*>& GetPages() const;
    CFormPageView* FindPage(const QString& caption) const;
    CFormPageView* PageAt(int slot) const; // by number in table order
    int SlotOf(const CFormPageView* page) const; // -1 when not a page of this view
    CFormTreeView* GetTreeView() const { return m_treeView; }
    // F6 panes: the focus goes into the tree, or into the current page (to
    // the control last focused there, else its first one).
    void FocusTree();
    void FocusPage();
    // Whether the focus widget lies in the tree or on the current page.
    bool IsInTree(const QWidget* w) const;
    bool IsOnPage(const QWidget* w) const;
    // The width of the tree pane; the divider beside it can be dragged.
    int GetTreeWidth() const;
    void SetTreeWidth(int width);
    // The width that shows every caption of the tree whole (at least kTreeWidth).
    int DefaultTreeWidth() const;

signals:
    void statusMessage(const QString& text); // "Ready" and check messages for the status bar
    void documentModified();                 // a page changed the document
    void commandStateChanged();              // Delete Item may have changed state
    void aboutToDeleteItem();                // Delete Item is about to clear the current item
    void itemDeleted(const QString& label);  // and has cleared it ("G01")
    void pageStored(CFormPageView* page, bool quiet); // a page passed its check and wrote the record
    void changeRecorded(CFormPageView* page, const QString& text); // see RecordChange
    void panelConfigChanged();               // the document's panel configuration changed
    void treeWidthChanged(int width);        // the user dragged the divider

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTree(const CNavEntry* table);
    bool OwnsWidget(const QWidget* w) const;
    // Empties the own undo history of the page's text fields.
    void ForgetTyping(CFormPageView* page);
    // Tab / Shift+Tab within the current page, then on to the tree.
    void MoveFocus(QWidget* from, bool forward);

    qv::CRADuzuduDoc& m_doc;
    CFormTreeView* m_treeView;
    CPageHost* m_pageArea;
    QSplitter* m_splitter;
    CFormPageView* BuildPage(std::size_t slot) const;

    std::vector<const CNavEntry*> m_rows;         // the page rows of the table
    mutable std::vector<CFormPageView*> m_pages; // null until built
    mutable std::vector<CFormPageView*> m_allPages;
    QList<QAction*> m_itemListActions;
    QPointer<QWidget> m_lastPageFocus; // the control last focused on the current page
    CFormPageView* m_current = nullptr;
};
