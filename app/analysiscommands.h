#pragma once
// The editor's commands beyond editing: the configuration check in a dock
// beside the documents, comparing the active document with a file, and the
// report as a PDF file.

#include <QDockWidget>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class CChildFrame;
class CMainFrame;
class CRADuzuduView;

// The findings of the active document, refreshed as it changes;
// activating one opens its page and item.
class CCheckDock : public QDockWidget {
    Q_OBJECT
public:
    explicit CCheckDock(CMainFrame* frame);

    // Follows the active document window (null: none).
    void Follow(CChildFrame* child);
    void Refresh();
    QTreeWidget* Findings() const { return m_list; }
    // Opens the page and item of the finding on this row.
    void OpenFinding(int row);

private:
    QTreeWidget* m_list;
    QPointer<CChildFrame> m_child;
    QList<QMetaObject::Connection> m_connections;
};

class CAnalysisCommands : public QObject {
    Q_OBJECT
public:
    using FileNameDialog = std::function<QString(QWidget* parent, const QString& proposed)>;

    // Adds "Compare With..." and "Export Report as PDF..." to the file menu
    // after `after`, and "Check Configuration" to the view menu.
    CAnalysisCommands(CMainFrame* frame, QMenu* fileMenu, QAction* after, QMenu* viewMenu);

    // The commands that need an open document.
    QList<QAction*> DocumentActions() const { return {m_compare, m_exportPdf}; }
    // The dock, made on first use: a hidden list costs start-up time and
    // memory (its header alone loads a bold font) that most sessions never use.
    CCheckDock* CheckDock();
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
    CMainFrame* m_frame;
    QAction* m_compare;
    QAction* m_exportPdf;
    QAction* m_check;
    CCheckDock* m_dock = nullptr;
    FileNameDialog m_compareDialog;
    FileNameDialog m_pdfDialog;
    QString m_lastComparison;
};
