#pragma once
// The right pane of a document window: it holds every page and shows the
// current one, scrolled when the pane is smaller than the page needs.

#include <QScrollArea>

class CCurrentPageLayout;

// Only the current page takes part in layout: hidden pages are never asked
// for their sizes, so a layout pass costs one page however many exist. A
// page larger than the pane scrolls, and the focused control is scrolled
// into view.
class CPageHost : public QScrollArea {
    Q_OBJECT
public:
    explicit CPageHost(QWidget* parent = nullptr);
    ~CPageHost() override;

    // Adds a page, hidden.
    void AddPage(QWidget* page);
    // Hides the current page and shows this one (one of the added pages).
    void SetCurrentPage(QWidget* page);
    QWidget* GetCurrentPage() const { return m_current; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnFocusChanged(QWidget* now);
    // Tells the current page how wide the pane shows it.
    void UpdateShownWidth();

    QWidget* m_canvas;
    CCurrentPageLayout* m_layout;
    QWidget* m_current = nullptr;
};
