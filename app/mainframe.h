#pragma once
// The main window: menus, toolbar, status bar and the area that holds the
// document windows; it assembles the commands, prints, shows the user guide
// and keeps its placement. The documents' life is CDocumentCommands', the
// recent-file list CRecentFiles'.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include "documentcommands.h"
#include "menuentries.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QPrinter;
class QToolBar;
class CAnalysisCommands;
class CNamesCommands;
class CChildFrame;
class CEditCommands;
class CHelpWindow;
class CRecentFiles;
struct CNavEntry;

namespace qv {
class CRADuzuduDoc;
}

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    using FileNameDialog = CDocumentCommands::FileNameDialog;

    // Dragging the frame makes the window no wider than this; maximised it fills the screen.
    static constexpr int kMaxDragWidth = 1000;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The report's file dialog; tests put their own in place.
    void SetReportDialog(FileNameDialog dialog) { m_reportDialog = std::move(dialog); }
    // The pages of document windows opened from now on (null: the editor's own).
    void SetNavigationTable(const CNavEntry* table);

    // New, open, save, close and reload, and the open files on disk.
    CDocumentCommands* Documents() const { return m_documents; }
    CChildFrame* NewDocument() { return m_documents->NewDocument(); }
    // Opens a file in a new window, or activates the window that already shows it.
    CChildFrame* OpenDocumentFile(const QString& fileName) { return m_documents->OpenDocumentFile(fileName); }
    // Writes the report of the document as a text or CSV file the user names.
    bool SaveReport(CChildFrame* child);

    // The toolbar's context menu; it lists the check dock, made on first use.
    QMenu* createPopupMenu() override;
    // Window placement, toolbar and status bar as the user left them.
    void LoadWindowSettings();
    // While the program starts, changes of the recent-file list are kept in
    // memory and written to the settings store once the hold ends (writing
    // the store takes milliseconds the first window should not wait for);
    // ending the hold, or this window, writes what is waiting. The open files
    // are watched for changes by other programs from then on too (a change
    // in the meantime is reported then).
    void HoldStartUpWork(bool hold);
    void StoreWindowSettings() const;

    // The user guide, at the current page when the keyboard focus is on it.
    CHelpWindow* ShowHelp();
    // The entries of the menus, in menu order (the recent files left out).
    QList<QAction*> MenuCommands() const;

    CChildFrame* ActiveChild() const { return m_documents->ActiveChild(); }
    QList<CChildFrame*> Children() const { return m_documents->Children(); }
    QStringList RecentFiles() const;
    QMdiArea* MdiArea() const { return m_mdiArea; }
    // Check, compare and PDF export.
    CAnalysisCommands* Analysis() const { return m_analysis; }
    CNamesCommands* Names() const { return m_names; }
    // The printer that Print Setup, Print and Print Preview share, made on
    // first use; null (after saying why) when printing is not available.
    QPrinter* Printer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Files dragged over a control of this window open as documents instead
    // of landing in the control as text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    QAction* AddAction(const QString& id, const QString& text, const QString& statusTip);
    // Links a new document window's view to the status bar, the commands
    // and the tree width the user chose last.
    void OnFrameAdded(CChildFrame* child);
    void UpdateCommands();
    // "RIZOdevov - [name]" of the active document, or the title alone.
    void UpdateCaption();
    void OnAbout();
    // Print (with the print dialog) or Print Preview of the active document's report.
    void PrintReport(bool preview);
    void OnPrintSetup();
    // F6 / Shift+F6: the focus goes round the tree, the page and the check panel.
    void MovePane(bool forward);

    QMdiArea* m_mdiArea;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    CAnalysisCommands* m_analysis = nullptr;
    CNamesCommands* m_names = nullptr;
    CDocumentCommands* m_documents;
    CRecentFiles* m_recent;
    QList<QAction*> m_documentActions; // shown only while a document is open
    QAction* m_deleteItem = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    CEditCommands* m_editCommands = nullptr;
    QPointer<CHelpWindow> m_help;
    QString m_lastHint; // the focused control's text last shown in the status bar
    int m_treeWidth = 0; // the tree pane width the user chose last, 0: the default
    QAction* m_saveReport = nullptr;
    QAction* m_viewToolbar = nullptr;
    QPrinter* m_printer = nullptr; // made and freed by the print module
    FileNameDialog m_reportDialog;
};
