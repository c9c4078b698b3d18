#pragma once
// A document window inside the main window: hosts one main view of a
// document; several windows may show the same document.

#include <QMdiSubWindow>
#include <functional>
#include <memory>

#include "raduzududoc.h"

class CDocUndo;
class CRADuzuduView;
struct CNavEntry;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    // The view shows the pages of `table`, or of the editor's own table when null.
    explicit CChildFrame(std::shared_ptr<qv::CRADuzuduDoc> doc, const CNavEntry* table = nullptr,
                         QWidget* parent = nullptr);
    ~CChildFrame() override;

    qv::CRADuzuduDoc& GetDocument() const { return *m_doc; }
    const std::shared_ptr<qv::CRADuzuduDoc>& GetDocumentPtr() const { return m_doc; }
    CRADuzuduView* GetView() const { return m_view; }
    // The undo history of the document, shared by its windows.
    CDocUndo* GetUndo() const { return m_undo.get(); }
    const std::shared_ptr<CDocUndo>& GetUndoPtr() const { return m_undo; }
    void SetUndo(std::shared_ptr<CDocUndo> undo) { m_undo = std::move(undo); }

    // Shows the document's name (with the window's number when the document
    // has several windows, 0 otherwise) and its modified state.
    void UpdateTitle(int windowNumber);
    // Asked before the window closes; false keeps it open.
    void SetCloseCheck(std::function<bool(CChildFrame*)> check) { m_closeCheck = std::move(check); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::shared_ptr<qv::CRADuzuduDoc> m_doc;
    std::shared_ptr<CDocUndo> m_undo; // goes before the document it refers to
    CRADuzuduView* m_view;
    std::function<bool(CChildFrame*)> m_closeCheck;
};
