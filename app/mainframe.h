#pragma once
// The main window: menus, toolbar, status bar and the area that holds the
// document windows; it carries the document commands (new, open, save,
// close, report, print) and the recent-file list.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QToolBar;
class CAnalysisCommands;
class CNamesCommands;
class CChildFrame;
class CEditCommands;
class CFileWatch;
class CHelpWindow;
struct CNavEntry;

namespace qv {
class CRADuzuduDoc;
}

// The document's title, as its windows show it.
QString DocTitle(const qv::CRADuzuduDoc& doc);
// The name proposed for a file made from the document (a report, a PDF): its
// title without the configuration's own extension, so that accepting the
// proposal cannot put the new file over the configuration.
QString ProposedOutputName(const qv::CRADuzuduDoc& doc);

// Fixed ids (object names) of the main window's commands; Delete Item and
// Save Report are named by their numeric command ids.
namespace cmd {
inline constexpr char kFileNew[] = "fileNew";
inline constexpr char kFileOpen[] = "fileOpen";
inline constexpr char kFileClose[] = "fileClose";
inline constexpr char kFileSave[] = "fileSave";
inline constexpr char kFileSaveAs[] = "fileSaveAs";
inline constexpr char kFilePrint[] = "filePrint";
inline constexpr char kFilePrintPreview[] = "filePrintPreview";
inline constexpr char kFilePrintSetup[] = "filePrintSetup";
inline constexpr char kRecentFile[] = "recentFile"; // followed by 1..4
inline constexpr char kAppExit[] = "appExit";
inline constexpr char kEditUndo[] = "editUndo";
inline constexpr char kEditRedo[] = "editRedo";
inline constexpr char kEditCut[] = "editCut";
inline constexpr char kEditCopy[] = "editCopy";
inline constexpr char kEditPaste[] = "editPaste";
inline constexpr char kViewToolbar[] = "viewToolbar";
inline constexpr char kViewStatusBar[] = "viewStatusBar";
inline constexpr char kWindowNew[] = "windowNew";
inline constexpr char kWindowCascade[] = "windowCascade";
inline constexpr char kWindowTile[] = "windowTile";
inline constexpr char kWindowArrange[] = "windowArrange";
inline constexpr char kAppAbout[] = "appAbout";
inline constexpr char kHelpContents[] = "helpContents";
inline constexpr char kNextPane[] = "nextPane";
inline constexpr char kPreviousPane[] = "previousPane";
} // namespace cmd

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Asks the user for a file name, proposing one; an empty result cancels.
    using FileNameDialog = std::function<QString(QWidget* parent, const QString& proposed)>;

    static constexpr int kRecentFiles = 4;
    // Dragging the frame makes the window no wider than this; maximised it fills the screen.
    static constexpr int kMaxDragWidth = 1000;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The file dialogs; tests put their own in place.
    void SetOpenDialog(FileNameDialog dialog) { m_openDialog = std::move(dialog); }
    void SetSaveDialog(FileNameDialog dialog) { m_saveDialog = std::move(dialog); }
    void SetReportDialog(FileNameDialog dialog) { m_reportDialog = std::move(dialog); }
    // The pages of document windows opened from now on (null: the editor's own).
    void SetNavigationTable(const CNavEntry* table) { m_navTable = table; }

    // Document commands; each returns whether it did what it was asked.
    CChildFrame* NewDocument();
    // Opens a file in a new window, or activates the window that already shows it.
    CChildFrame* OpenDocumentFile(const QString& fileName);
    bool SaveDocument(CChildFrame* child);
    bool SaveDocumentAs(CChildFrame* child);
    bool CloseDocument(CChildFrame* child);
    CChildFrame* NewWindow(CChildFrame* child);
    bool SaveReport(CChildFrame* child);
    // Asks to save every modified document; false when the user cancelled.
    bool SaveAllModified();
    // Reads the document's file anew into it; false (and a message) when
    // the file can no longer be read, and the document stays as it was.
    bool ReloadDocument(CChildFrame* child);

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

    CChildFrame* ActiveChild() const;
    QList<CChildFrame*> Children() const;
    QList<CChildFrame*> FramesOf(const qv::CRADuzuduDoc& doc) const;
    QStringList RecentFiles() const { return m_recentFiles; }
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
    CChildFrame* AddFrame(const std::shared_ptr<qv::CRADuzuduDoc>& doc);
    // Asks to save `doc` when it is modified; false when the user cancelled.
    bool SaveModified(CChildFrame* child);
    bool CanCloseFrame(CChildFrame* child);
    bool SaveTo(CChildFrame* child, const QString& fileName);
    void UpdateDocumentFrames(const qv::CRADuzuduDoc& doc);
    // Keeps the windows of one document in step when the user moves between them.
    void OnChildActivated(QMdiSubWindow* window);
    void UpdateCommands();
    // "RIZOdevov - [name]" of the active document, or the title alone.
    void UpdateCaption();
    void AddRecentFile(const QString& fileName);
    void RemoveRecentFile(const QString& fileName);
    void StoreRecentFiles();
    void UpdateRecentFileMenu();
    void ShowMessage(const QString& text, const QString& detail = QString());
    // The file of `doc` changed on disk: says so once and offers to reload.
    void OnFileChanged(const qv::CRADuzuduDoc* doc);
    // The document's file is gone or no configuration any more: the document
    // counts as modified until it is saved.
    void MarkOnlyCopy(CChildFrame* child);
    // Asks whether to read the changed file anew; true when it was.
    bool OfferReload(CChildFrame* child);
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
    QAction* m_recentSeparator = nullptr;
    QList<QAction*> m_recentActions;
    QList<QAction*> m_documentActions; // shown only while a document is open
    QAction* m_deleteItem = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    CEditCommands* m_editCommands = nullptr;
    CFileWatch* m_fileWatch = nullptr;
    QPointer<CHelpWindow> m_help;
    QString m_lastHint; // the focused control's text last shown in the status bar
    int m_treeWidth = 0; // the tree pane width the user chose last, 0: the default
    QAction* m_saveReport = nullptr;
    QAction* m_viewToolbar = nullptr;
    QStringList m_recentFiles;
    bool m_holdRecentStore = false;
    bool m_recentStorePending = false;
    int m_untitledCount = 0;
    bool m_closingWithoutAsking = false;
    // The document window the user was last in, and its document.
    QPointer<CChildFrame> m_lastActive;
    std::weak_ptr<qv::CRADuzuduDoc> m_lastActiveDoc;
    QPrinter* m_printer = nullptr; // made and freed by the print module
    const CNavEntry* m_navTable = nullptr;
    FileNameDialog m_openDialog;
    FileNameDialog m_saveDialog;
    FileNameDialog m_reportDialog;
};
