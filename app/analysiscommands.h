#pragma once
// The editor's commands beyond editing: the configuration check in a dock
// beside the documents, comparing the active document with a file, and the
// report as a PDF file.

#include <QDockWidget>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class CChildFrame;
class QMainWindow;
class CDocumentCommands;
class CRADuzuduView;

// The findings of the active document with their count, refreshed as it
// changes; Enter or a double click on one opens its page and item.
class CCheckDock : public QDockWidget {
    Q_OBJECT
public:
    explicit CCheckDock(QMainWindow* window);

    // Follows the active document window (null: none).
    void Follow(CChildFrame* child);
    // Checks the document now. A finding that is still there keeps the
    // highlight; a list that did not change is left alone.
    void Refresh();
    // Checks once the changes in progress are done (an edit stores its page
    // after announcing itself).
    void ScheduleRefresh();
    QTreeWidget* Findings() const { return m_list; }
    // "2 errors, 1 warning".
    QLabel* Summary() const { return m_summary; }
    // Shows the panel and gives its list the focus.
    void FocusFindings();
    // Opens the page and item of the finding on this row.
    void OpenFinding(int row);

private:
    QTreeWidget* m_list;
    QLabel* m_summary;
    QPointer<CChildFrame> m_child;
    QList<QMetaObject::Connection> m_connections;
    QStringList m_shown; // one key per finding listed
    bool m_refreshPending = false;
};

class CAnalysisCommands : public QObject {
    Q_OBJECT
public:
    using FileNameDialog = std::function<QString(QWidget* parent, const QString& proposed)>;

    // Adds "Compare With..." and "Export Report as PDF..." to the file menu
    // after `after`, and "Check Configuration" to the view menu; the commands
    // act on the active document of `documents`, the dock sits in `window`.
    CAnalysisCommands(QMainWindow* window, CDocumentCommands* documents, QMenu* fileMenu, QAction* after,
                      QMenu* viewMenu);

    // The commands that need an open document.
    QList<QAction*> DocumentActions() const { return {m_compare, m_exportPdf}; }
    // The dock, made on first use: a hidden list costs start-up time and
    // memory (its header alone loads a bold font) that most sessions never use.
    CCheckDock* CheckDock();
    // The dock when it has been made, else null.
    CCheckDock* ExistingCheckDock() const { return m_dock; }
    // Makes the dock before the window's stored layout is put back, when
    // that layout holds it, so that it returns where it was.
    void PrepareRestore(const QByteArray& state);

    // The file dialogs; tests put their own in place.
    void SetCompareDialog(FileNameDialog dialog) { m_compareDialog = std::move(dialog); }
    void SetPdfDialog(FileNameDialog dialog) { m_pdfDialog = std::move(dialog); }

    bool CompareWith(CChildFrame* child);
    bool ExportPdf(CChildFrame* child);
    // The text the last comparison showed.
    QString LastComparison() const { return m_lastComparison; }

private:
    QMainWindow* m_window;
    CDocumentCommands* m_documents;
    QAction* m_compare;
    QAction* m_exportPdf;
    QAction* m_check;
    CCheckDock* m_dock = nullptr;
    FileNameDialog m_compareDialog;
    FileNameDialog m_pdfDialog;
    QString m_lastComparison;
};
