/*
 * The editor's main window: it holds the document area, the document commands (open, save, close),
 * the recent-files list, and the menus, toolbar and status bar, all built from actions looked up
 * again by object name. Actions that need a document are gathered in m_documentActions, and
 * UpdateCommands shows or hides them whenever the active window or its command state changes.
 * OnFrameAdded wires each new document window's signals, and help, printing, pane moves and report
 * saving act on ActiveChild. Geometry, dock and toolbar state, status-bar visibility and the tree
 * width are kept in AppSettings: read in the constructor and LoadWindowSettings, written on close.
 */
#include "mainframe.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "aboutdlg.h"
#include "appsettings.h"
#include "analysiscommands.h"
#include "namescommands.h"
#include "childframe.h"
#include "docundo.h"
#include "editcommands.h"
#include "formpageview.h"
#include "helpwindow.h"
#include "pagetable.h"
#include "recentfiles.h"
#include "printmodule.h"
#include "qvcheck.h"
#include "msgbox.h"
#include "qvids.h"
#include "qvreport.h"
#include "qvstrings.h"
#include "raduzududoc.h"
#include "raduzuduview.h"
#include "reportfile.h"
#include "toolbaricons.h"
#include "weekplanwindow.h"
#include "windowfit.h"

namespace {

// These object names come from the numeric command ids, unlike the cmd:: names of the other
// actions.
const QString kDeleteItemId = QString::number(qvid::ID_DELETE_ITEM);
const QString kSaveReportId = QString::number(qvid::ID_SAVE_REPORT);
constexpr char kGeometryKey[] = "Settings/Geometry";
constexpr char kStateKey[] = "Settings/State";
constexpr char kStatusBarKey[] = "Settings/StatusBar";
constexpr char kTreeWidthKey[] = "Settings/TreeWidth";

// "G01 deleted; S01 and S02 still refer to it. Ctrl+Z brings it back."
QString DeletionMessage(const QString& label, const std::vector<std::string>& referrers)
{
    QStringList names;
    for (const std::string& r : referrers)
        names << QString::fromStdString(r);
    QString text = CMainFrame::tr("%1 deleted").arg(label.isEmpty() ? CMainFrame::tr("Item") : label);
    // Example: referrers {S01, S02, S03} give "; S01, S02 and S03 still refer to it"; no referrers
    // add nothing, and an empty label reads "Item".
    if (names.size() == 1)
        text += CMainFrame::tr("; %1 still refers to it").arg(names.front());
    else if (names.size() > 1)
        text += CMainFrame::tr("; %1 and %2 still refer to it")
                    .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.back());
    return text + CMainFrame::tr(". %1 brings it back.")
                      .arg(QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText));
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent), m_mdiArea(new QMdiArea(this)), m_documents(new CDocumentCommands(this, m_mdiArea)),
      m_recent(new CRecentFiles(this))
{
    setCentralWidget(m_mdiArea);
    // The width limit is kept in resizeEvent, not as a maximum size: with a
    // maximum the window manager would not let a maximised window fill the screen.
    setMinimumSize(600, 500);
    setAcceptDrops(true);

    // SaveReport asks for the file name through this function object. The dialog proposes a .txt
    // name and also offers CSV.
    m_reportDialog = [](QWidget* p, const QString& proposed) {
        return AskSaveName(p, tr("Save Report As"), proposed,
                           {tr("Text Files (*.txt)"), tr("CSV Files (*.csv)"), tr("All Files (*.*)")},
                           QStringLiteral("txt"));
    };

    const QSettings settings = AppSettings();
    // A negative stored width becomes 0, and 0 means no saved width, so OnFrameAdded then leaves
    // each view at its own width.
    m_treeWidth = std::max(0, settings.value(QString::fromLatin1(kTreeWidthKey), 0).toInt());

    connect(m_recent, &CRecentFiles::openRequested, m_documents, &CDocumentCommands::OpenDocumentFile);
    connect(m_documents, &CDocumentCommands::fileUsed, m_recent, &CRecentFiles::Add);
    connect(m_documents, &CDocumentCommands::fileUnreadable, m_recent, &CRecentFiles::Remove);
    connect(m_documents, &CDocumentCommands::frameAdded, this, &CMainFrame::OnFrameAdded);
    connect(m_documents, &CDocumentCommands::titlesChanged, this, &CMainFrame::UpdateCaption);

    // The menus find their actions by object name, so the actions must exist first. The analysis
    // and names commands are handed the File and View menus and the Save Report action, so they
    // come after the menus, and the toolbar comes after them.
    CreateActions();
    CreateMenus();
    m_analysis = new CAnalysisCommands(this, m_documents, m_fileMenu, m_saveReport, m_viewMenu);
    m_documentActions << m_analysis->DocumentActions();
    m_names = new CNamesCommands(this, m_documents, m_fileMenu, m_saveReport);
    m_documentActions << m_names->DocumentActions();
    CreateToolBar();
    CreateStatusBar();
    connect(m_documents, &CDocumentCommands::commandsChanged, this, &CMainFrame::UpdateCommands);
    // A control that gets the focus is described in the status bar by its
    // tooltip, unless the bar holds a message the user still has to read; a
    // control without one takes the last control's hint away.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now->window() != this)
            return;
        const QString shown = statusBar()->currentMessage();
        // Example: while "Report written to …" is showing, a change of focus leaves it in place; a
        // message equal to the last hint counts as a hint and is replaced.
        if (shown != tr("Ready") && shown != m_lastHint)
            return;
        m_lastHint = now->toolTip();
        statusBar()->showMessage(m_lastHint.isEmpty() ? tr("Ready") : m_lastHint);
    });
    // This filter sees drag-and-drop events sent to every widget of the application; eventFilter
    // keeps only those aimed at this window's children. The destructor removes it.
    qApp->installEventFilter(this);
    // Called here so that, with no document open yet, the document commands start hidden.
    UpdateCommands();
    // A maximized document window adds its name to this caption.
    setWindowTitle(AppTitle());
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    // Document windows go first, closed ones still waiting for deletion
    // included: they report their end to this window.
    m_documents->DeleteAll();
    // The printer was made by the print module, so it is handed back to that module to be deleted.
    if (m_printer)
        PrintModule()->DeletePrinter(m_printer);
}

void CMainFrame::SetNavigationTable(const CNavEntry* table) { m_documents->SetNavigationTable(table); }

QStringList CMainFrame::RecentFiles() const { return m_recent->Files(); }

QAction* CMainFrame::AddAction(const QString& id, const QString& text, const QString& statusTip)
{
    auto* action = new QAction(text, this);
    action->setObjectName(id);
    action->setStatusTip(statusTip);
    return action;
}

void CMainFrame::CreateActions()
{
    // Each action is found again later by the object name `id`. `slot` may be a lambda or a member
    // of this window.
    auto add = [this](const QString& id, const QString& text, const QString& tip, auto slot) {
        QAction* action = AddAction(id, text, tip);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Example: onChild(m_documents, &CDocumentCommands::SaveDocument) calls
    // m_documents->SaveDocument(child) for the active window; with no active window the command
    // does nothing.
    auto onChild = [this](auto* target, auto command) {
        return [this, target, command] {
            if (CChildFrame* child = ActiveChild())
                (target->*command)(child);
        };
    };

    QAction* a = add(cmd::kFileNew, tr("&New"), tr("Create a new document"), [this] { NewDocument(); });
    a->setShortcut(QKeySequence::New);
    a->setIcon(qvicons::Icon("document-new"));
    a = add(cmd::kFileOpen, tr("&Open..."), tr("Open an existing document"), [this] { m_documents->Open(); });
    a->setShortcut(QKeySequence::Open);
    a->setIcon(qvicons::Icon("document-open"));
    a = add(cmd::kFileClose, tr("&Close"), tr("Close the active document"), onChild(m_documents, &CDocumentCommands::CloseDocument));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    // Every action added to this list is hidden whenever no document is open.
    m_documentActions << a;
    a = add(cmd::kFileSave, tr("&Save"), tr("Save the active document"), onChild(m_documents, &CDocumentCommands::SaveDocument));
    a->setShortcut(QKeySequence::Save);
    a->setIcon(qvicons::Icon("document-save"));
    m_documentActions << a;
    a = add(cmd::kFileSaveAs, tr("Save &As..."), tr("Save the active document with a new name"),
            onChild(m_documents, &CDocumentCommands::SaveDocumentAs));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_documentActions << a;
    m_saveReport = add(kSaveReportId, tr("Save &Report As..."), LoadString(qvid::ID_SAVE_REPORT),
                       onChild(this, &CMainFrame::SaveReport));
    m_documentActions << m_saveReport;
    a = add(cmd::kFilePrint, tr("&Print..."), tr("Print the report of the active document"),
            [this] { PrintReport(false); });
    a->setShortcut(QKeySequence::Print);
    a->setIcon(qvicons::Icon("document-print"));
    m_documentActions << a;
    m_documentActions << add(cmd::kFilePrintPreview, tr("Print Pre&view"), tr("Display full pages"),
                             [this] { PrintReport(true); });
    m_documentActions << add(cmd::kFilePrintSetup, tr("Print Set&up..."), tr("Change the printer and printing options"),
                             &CMainFrame::OnPrintSetup);
    a = add(cmd::kAppExit, tr("E&xit"), tr("Quit the application; prompts to save documents"), &QWidget::close);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    a->setMenuRole(QAction::QuitRole);

    // Undo and Redo take back and repeat the document's recorded changes;
    // in a field with typing of its own to undo, the keys go to the field.
    m_undo = add(cmd::kEditUndo, tr("&Undo"), tr("Undo the last action"), [this] {
        // UpdateCommands runs after each step so that the Undo and Redo entries name the next step
        // and are enabled only when one exists.
        if (CChildFrame* child = ActiveChild(); child && child->GetUndo())
            child->GetUndo()->Undo(child->GetView());
        UpdateCommands();
    });
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_undo->setIconText(tr("Undo"));
    m_undo->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo")));
    m_redo = add(cmd::kEditRedo, tr("&Redo"), tr("Redo the previously undone action"), [this] {
        if (CChildFrame* child = ActiveChild(); child && child->GetUndo())
            child->GetUndo()->Redo(child->GetView());
        UpdateCommands();
    });
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_redo->setIconText(tr("Redo"));
    m_redo->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo")));

    // Cut, Copy and Paste act on the focused text field; the page controls
    // take their keys directly, so the entries only show them.
    const struct {
        const char* id;
        QString text;
        QString iconText;
        QString tip;
        const char* icon;
    } edits[] = {
        {cmd::kEditCut, tr("Cu&t\tCtrl+X"), tr("Cut"), tr("Cut the selection and put it on the Clipboard"), "edit-cut"},
        {cmd::kEditCopy, tr("&Copy\tCtrl+C"), tr("Copy"), tr("Copy the selection and put it on the Clipboard"),
         "edit-copy"},
        {cmd::kEditPaste, tr("&Paste\tCtrl+V"), tr("Paste"), tr("Insert Clipboard contents"), "edit-paste"},
    };
    // The three clipboard actions, in the order cut, copy, paste, are handed to CEditCommands; no
    // triggered handler is connected here.
    QAction* clip[3] = {};
    int n = 0;
    for (const auto& e : edits) {
        a = AddAction(e.id, e.text, e.tip);
        a->setIconText(e.iconText);
        a->setIcon(qvicons::Icon(e.icon));
        clip[n++] = a;
    }
    m_editCommands = new CEditCommands(this, clip[0], clip[1], clip[2]);
    m_deleteItem = add(kDeleteItemId, tr("&Delete Item"), LoadString(qvid::ID_DELETE_ITEM), [this] {
        if (CChildFrame* child = ActiveChild())
            child->GetView()->OnDeleteItem();
        UpdateCommands();
    });
    m_deleteItem->setIcon(qvicons::Icon("edit-delete"));
    // The Delete key deletes the item while an item list has the focus;
    // everywhere else it stays the key of the focused control.
    m_deleteItem->setShortcut(QKeySequence(Qt::Key_Delete));
    // With a widget context the shortcut fires only inside widgets the action has been added to;
    // OnFrameAdded adds it to each view's item lists.
    m_deleteItem->setShortcutContext(Qt::WidgetShortcut);

    a = AddAction(cmd::kViewToolbar, tr("&Toolbar"), tr("Show or hide the toolbar"));
    a->setCheckable(true);
    a->setChecked(true);
    connect(a, &QAction::toggled, this, [this](bool on) { m_toolBar->setVisible(on); });
    m_viewToolbar = a;
    a = AddAction(cmd::kViewStatusBar, tr("&Status Bar"), tr("Show or hide the status bar"));
    a->setCheckable(true);
    a->setChecked(true);
    connect(a, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

    add(cmd::kWindowNew, tr("&New Window"), tr("Open another window for the active document"),
        onChild(m_documents, &CDocumentCommands::NewWindow));
    add(cmd::kWindowCascade, tr("&Cascade"), tr("Arrange windows so they overlap"), [this] { m_mdiArea->cascadeSubWindows(); });
    add(cmd::kWindowTile, tr("&Tile"), tr("Arrange windows as non-overlapping tiles"), [this] { m_mdiArea->tileSubWindows(); });
    // The document area lines minimized windows up along its bottom edge by
    // itself, so this entry has nothing to do and stays disabled.
    AddAction(cmd::kWindowArrange, tr("&Arrange Icons"), tr("Arrange icons at the bottom of the window"))
        ->setEnabled(false);

    a = add(cmd::kHelpContents, tr("&RADuzudu Help"), tr("Open the user guide"), [this] { ShowHelp(); });
    a->setShortcut(QKeySequence(Qt::Key_F1));
    a->setIcon(qvicons::Icon("help-contents"));

    // Keys without a menu entry; the window carries them.
    a = add(cmd::kNextPane, tr("Next Pane"), QString(), [this] { MovePane(true); });
    a->setShortcut(QKeySequence(Qt::Key_F6));
    // Added to the window itself so that the key works although no menu shows the action.
    addAction(a);
    a = add(cmd::kPreviousPane, tr("Previous Pane"), QString(), [this] { MovePane(false); });
    a->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    addAction(a);

    a = add(cmd::kAppAbout, tr("&About RIZOdevov..."), tr("Display program information, version number and copyright"),
            [this] { CAboutDlg(this).exec(); });
    a->setIcon(qvicons::Icon("help-about"));
}

void CMainFrame::CreateMenus()
{
    // Looks an action up by the object name given in CreateActions; a name that was never given
    // finds nothing.
    auto action = [this](const char* id) { return findChild<QAction*>(QString::fromLatin1(id)); };

    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->addAction(action(cmd::kFileNew));
    m_fileMenu->addAction(action(cmd::kFileOpen));
    for (const char* id : {cmd::kFileClose, cmd::kFileSave, cmd::kFileSaveAs})
        m_fileMenu->addAction(action(id));
    m_fileMenu->addAction(m_saveReport);
    // The separator joins the document actions so that it hides together with the print entries.
    m_documentActions << m_fileMenu->addSeparator();
    for (const char* id : {cmd::kFilePrint, cmd::kFilePrintPreview, cmd::kFilePrintSetup})
        m_fileMenu->addAction(action(id));
    m_recent->AddToMenu(m_fileMenu);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(action(cmd::kAppExit));

    m_editMenu = menuBar()->addMenu(tr("&Edit"));
    for (const char* id : {cmd::kEditUndo, cmd::kEditRedo})
        m_editMenu->addAction(action(id));
    m_editMenu->addSeparator();
    for (const char* id : {cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste})
        m_editMenu->addAction(action(id));
    m_editMenu->addAction(m_deleteItem);

    m_viewMenu = menuBar()->addMenu(tr("&View"));
    m_viewMenu->addAction(action(cmd::kViewToolbar));
    m_viewMenu->addAction(action(cmd::kViewStatusBar));
    QAction* weekPlan =
        m_viewMenu->addAction(tr("Week &Plan"), this, [this] {
            // The week plan calls these callbacks later. The guarded pointer becomes null once
            // this window is gone, so neither callback uses a deleted frame.
            const QPointer<CMainFrame> frame(this);
            CWeekPlanWindow::ShowFor(
                ActiveChild(), this, [frame]() -> QPrinter* { return frame ? frame->Printer() : nullptr; },
                [frame] {
                    if (frame)
                        frame->ShowHelp()->Browser()->scrollToAnchor(QStringLiteral("weekplan"));
                });
        });
    weekPlan->setObjectName(QString::fromLatin1(CWeekPlanWindow::kActionName));
    weekPlan->setStatusTip(tr("Show when every schedule of the active document switches in a week"));
    m_documentActions << weekPlan;

    m_windowMenu = menuBar()->addMenu(tr("&Window"));
    for (const char* id : {cmd::kWindowNew, cmd::kWindowCascade, cmd::kWindowTile, cmd::kWindowArrange})
        m_windowMenu->addAction(action(id));
    // The open windows follow, numbered, the active one checked.
    connect(m_windowMenu, &QMenu::aboutToShow, this, [this] {
        const QList<QAction*> all = m_windowMenu->actions();
        // The first four entries are the fixed window commands. Everything after them, the
        // separator and the old window list, is deleted and rebuilt each time the menu opens.
        for (int i = 4; i < all.size(); ++i)
            delete all.at(i);
        const QList<CChildFrame*> children = Children();
        if (!children.isEmpty())
            m_windowMenu->addSeparator();
        int number = 0;
        for (CChildFrame* child : children) {
            // A modified document is marked as in the title bar.
            QString title = child->windowTitle().replace(QLatin1String("[*]"),
                                                          child->isWindowModified() ? QStringLiteral("*") : QString());
            // Example: "Plan[*]" shows as "Plan*" while modified and as "Plan" otherwise, numbered
            // by NumberedEntry.
            QAction* a = m_windowMenu->addAction(NumberedEntry(++number, title));
            a->setCheckable(true);
            a->setChecked(child == ActiveChild());
            connect(a, &QAction::triggered, this, [this, child] { m_mdiArea->setActiveSubWindow(child); });
        }
    });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(action(cmd::kHelpContents));
    help->addAction(action(cmd::kAppAbout));
}

void CMainFrame::CreateToolBar()
{
    m_toolBar = addToolBar(tr("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(16, 15));
    m_toolBar->setMovable(false);
    auto action = [this](const char* id) { return findChild<QAction*>(QString::fromLatin1(id)); };
    // The buttons follow their commands' state but not their visibility:
    // with no document open the menus drop the document commands while the
    // toolbar keeps every button, grey where it cannot act.
    auto addButton = [this](QAction* command) {
        auto* button = new QToolButton(m_toolBar);
        // The tooltip is the short icon text, such as "Cut", instead of the menu text
        // "Cu&t\tCtrl+X".
        command->setToolTip(command->iconText());
        button->setDefaultAction(command);
        button->setObjectName(command->objectName());
        button->setIconSize(m_toolBar->iconSize());
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        // Clicking a button must not take the focus away from the text field or list the command
        // acts on.
        button->setFocusPolicy(Qt::NoFocus);
        connect(m_toolBar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
        m_toolBar->addWidget(button);
    };
    for (const char* id : {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave})
        addButton(action(id));
    m_toolBar->addSeparator();
    for (const char* id : {cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste})
        addButton(action(id));
    addButton(m_deleteItem);
    m_toolBar->addSeparator();
    addButton(action(cmd::kFilePrint));
    m_toolBar->addSeparator();
    addButton(action(cmd::kAppAbout));
}

void CMainFrame::CreateStatusBar()
{
    // The message pane only. The CAP, NUM and SCRL indicators would need the
    // keyboard's lock states, which Qt does not report on any platform.
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    // Whenever a message times out or is cleared, "Ready" comes back; the focus handler in the
    // constructor compares against this text.
    connect(bar, &QStatusBar::messageChanged, this, [bar](const QString& text) {
        if (text.isEmpty())
            bar->showMessage(tr("Ready"));
    });
    bar->showMessage(tr("Ready"));
}

// The printer is made on first use. When the module cannot be loaded, every call warns again and
// returns null, and callers then stop.
QPrinter* CMainFrame::Printer()
{
    if (!m_printer) {
        QString why;
        if (CPrintModule* module = PrintModule(&why))
            m_printer = module->NewPrinter();
        else
            ShowWarning(this, tr("Printing is not available."), why);
    }
    return m_printer;
}

void CMainFrame::OnFrameAdded(CChildFrame* child)
{
    CRADuzuduView* view = child->GetView();
    const qv::CRADuzuduDoc* doc = &child->GetDocument();
    connect(view, &CRADuzuduView::statusMessage, this, [this](const QString& text) { statusBar()->showMessage(text); });
    connect(view, &CRADuzuduView::commandStateChanged, this, &CMainFrame::UpdateCommands);
    view->AddItemListAction(m_deleteItem);
    // A deleted item that others still refer to is named with them.
    auto before = std::make_shared<std::vector<qv::QVFinding>>();
    connect(view, &CRADuzuduView::aboutToDeleteItem, this, [before, doc] { *before = qv::CheckConfiguration(*doc); });
    connect(view, &CRADuzuduView::itemDeleted, this, [this, before, doc](const QString& label) {
        statusBar()->showMessage(DeletionMessage(label, qv::NewErrorItems(*doc, *before, qv::CheckConfiguration(*doc))));
    });
    // A new view takes the last tree width used, and each later drag updates the width for the
    // next window and for the settings.
    if (m_treeWidth > 0)
        view->SetTreeWidth(m_treeWidth);
    connect(view, &CRADuzuduView::treeWidthChanged, this, [this](int width) { m_treeWidth = width; });
    connect(child, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::UpdateCaption);
}

bool CMainFrame::SaveReport(CChildFrame* child)
{
    if (!child->GetView()->ValidateCurrentPage(false))
        return false;
    // An empty name means the dialog was cancelled. Whether the report is CSV follows from the
    // chosen file name alone.
    const QString name = m_reportDialog(this, ProposedOutputName(child->GetDocument()));
    if (name.isEmpty())
        return false;
    std::string error;
    if (!qv::WriteReportFile(child->GetDocument(), ToDocPath(name), qv::IsCsvReportPath(ToDocPath(name)), &error)) {
        ShowWarning(this, tr("Cannot create the report file %1.").arg(QDir::toNativeSeparators(name)),
                    QString::fromLocal8Bit(error.c_str()));
        return false;
    }
    statusBar()->showMessage(tr("Report written to %1.").arg(QDir::toNativeSeparators(name)));
    return true;
}

void CMainFrame::PrintReport(bool preview)
{
    CChildFrame* child = ActiveChild();
    if (!child || !child->GetView()->ValidateCurrentPage(false))
        return;
    QPrinter* printer = Printer();
    if (!printer)
        return;
    const CPrintModule::Outcome outcome =
        PrintModule()->PrintReport(this, printer, child->GetDocument(), DocTitle(child->GetDocument()), preview);
    // Failed warns; a finished preview gives no message, since it may have printed nothing.
    if (outcome == CPrintModule::Outcome::Failed)
        ShowWarning(this, tr("The report could not be printed."));
    // A preview may or may not have printed: only a print job is confirmed.
    else if (outcome == CPrintModule::Outcome::Printed && !preview)
        statusBar()->showMessage(tr("The report of %1 was sent to the printer.").arg(DocTitle(child->GetDocument())));
}

// Collects the direct entries of each top-level menu, without separators, submenus or recent-file
// entries (their names start with cmd::kRecentFile); ShowHelp passes these to ShortcutsOf.
QList<QAction*> CMainFrame::MenuCommands() const
{
    QList<QAction*> commands;
    for (QAction* entry : menuBar()->actions())
        if (QMenu* menu = entry->menu())
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && !a->menu() && !a->objectName().startsWith(QLatin1String(cmd::kRecentFile)))
                    commands << a;
    return commands;
}

CHelpWindow* CMainFrame::ShowHelp()
{
    // The pages describe themselves: those of the active window, or of a
    // view made for the moment when no document is open.
    CChildFrame* child = ActiveChild();
    QString anchor;
    QString html;
    if (child && child->GetView()) {
        CRADuzuduView* view = child->GetView();
        const auto& pages = view->GetPages();
        QWidget* focus = QApplication::focusWidget();
        const auto it = std::find(pages.begin(), pages.end(), view->GetCurrentPage());
        // The manual opens at the current page only when the focus is inside the view; otherwise
        // it opens at the top.
        if (it != pages.end() && focus && view->isAncestorOf(focus))
            anchor = CHelpWindow::PageAnchor(static_cast<int>(it - pages.begin()));
        html = CHelpWindow::BuildGuide(pages, CHelpWindow::ShortcutsOf(MenuCommands()));
    } else {
        // A fresh document and a view made here live only inside this block; BuildGuide reads the
        // pages' texts before they are destroyed.
        qv::CRADuzuduDoc doc;
        doc.OnNewDocument();
        CRADuzuduView view(doc, m_documents->NavigationTable() ? m_documents->NavigationTable() : NavigationTable());
        html = CHelpWindow::BuildGuide(view.GetPages(), CHelpWindow::ShortcutsOf(MenuCommands()));
    }
    // The help window is created once and then reused; ShowGuide reloads its HTML each time.
    if (!m_help)
        m_help = new CHelpWindow(this);
    m_help->ShowGuide(html, anchor);
    return m_help;
}

void CMainFrame::MovePane(bool forward)
{
    CChildFrame* child = ActiveChild();
    CRADuzuduView* view = child ? child->GetView() : nullptr;
    CCheckDock* dock = m_analysis->ExistingCheckDock();
    if (dock && dock->isHidden())
        dock = nullptr;
    enum Pane { Tree, Page, Check };
    QList<Pane> panes;
    if (view)
        panes << Tree << Page;
    if (dock)
        panes << Check;
    if (panes.isEmpty())
        return;
    const QWidget* focus = QApplication::focusWidget();
    int at = -1;
    // The tree test comes first, so a widget for which both IsInTree and isAncestorOf hold counts
    // as the tree.
    if (view && view->IsInTree(focus))
        at = static_cast<int>(panes.indexOf(Tree));
    else if (view && view->isAncestorOf(focus))
        at = static_cast<int>(panes.indexOf(Page));
    else if (dock && focus && dock->isAncestorOf(focus))
        at = static_cast<int>(panes.indexOf(Check));
    const int count = static_cast<int>(panes.size());
    // Example: panes Tree, Page, Check with the focus on the page (at 1): forward gives (1+1)%3 =
    // 2, the check panel; backward gives (1+2)%3 = 0, the tree. With the focus elsewhere, forward
    // goes to the first pane and backward to the last.
    const int next = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    switch (panes.at(next)) {
    case Tree:
        view->FocusTree();
        break;
    case Page:
        view->FocusPage();
        break;
    case Check:
        dock->FocusFindings();
        break;
    }
}

void CMainFrame::OnPrintSetup()
{
    if (QPrinter* printer = Printer())
        PrintModule()->PageSetup(this, printer);
}

void CMainFrame::UpdateCaption()
{
    // The document area writes the caption itself while a window is
    // maximized, and only then; this runs after it and in every arrangement.
    CChildFrame* child = ActiveChild();
    if (!child) {
        setWindowTitle(AppTitle());
        setWindowModified(false);
        return;
    }
    // The child's title keeps its [*] placeholder, and setWindowModified on this window turns that
    // into the mark.
    setWindowTitle(QStringLiteral("%1 - [%2]").arg(AppTitle(), child->windowTitle()));
    setWindowModified(child->isWindowModified());
}

void CMainFrame::UpdateCommands()
{
    CChildFrame* child = ActiveChild();
    const bool open = child != nullptr && child->GetView() != nullptr;
    for (QAction* a : m_documentActions)
        a->setVisible(open);
    // The toolbar keeps its buttons; they only go grey.
    findChild<QAction*>(QString::fromLatin1(cmd::kFileSave))->setEnabled(open);
    findChild<QAction*>(QString::fromLatin1(cmd::kFilePrint))->setEnabled(open);
    m_editMenu->menuAction()->setVisible(open);
    m_windowMenu->menuAction()->setVisible(open);
    // `open` is tested first, so `child` is never null when it is used here.
    m_deleteItem->setEnabled(open && child->GetView()->CanDeleteItem());
    // "Undo Schedules: S01": the entry names the step it takes back.
    const CDocUndo* undo = open ? child->GetUndo() : nullptr;
    const auto named = [](const QString& command, const QString& step) {
        // Doubling each & makes a step name show as written instead of making a mnemonic: "A&B"
        // becomes "A&&B".
        return step.isEmpty() ? command : command + QLatin1Char(' ') + QString(step).replace(QLatin1Char('&'), QLatin1String("&&"));
    };
    m_undo->setEnabled(undo && undo->CanUndo());
    m_undo->setText(named(tr("&Undo"), undo && undo->CanUndo() ? undo->UndoText(child->GetView()) : QString()));
    m_redo->setEnabled(undo && undo->CanRedo());
    m_redo->setText(named(tr("&Redo"), undo ? undo->RedoText() : QString()));
    // Save Report needs a current page, because SaveReport first validates that page.
    m_saveReport->setEnabled(open && child->GetView()->GetCurrentPage() != nullptr);
    UpdateCaption();
}

void CMainFrame::HoldStartUpWork(bool hold)
{
    // While held, the recent-files list and the file watch put off their start-up work; releasing
    // them lets that work run.
    m_recent->Hold(hold);
    m_documents->HoldWatch(hold);
}

QMenu* CMainFrame::createPopupMenu()
{
    // Creating the check dock first puts it among the dock and toolbar toggles that
    // QMainWindow::createPopupMenu lists.
    m_analysis->CheckDock();
    return QMainWindow::createPopupMenu();
}

void CMainFrame::LoadWindowSettings()
{
    const QSettings settings = AppSettings();
    // With no stored geometry, as on the first start, restoreGeometry fails and the window takes a
    // default size.
    if (!restoreGeometry(settings.value(QString::fromLatin1(kGeometryKey)).toByteArray()))
        resize(960, 680);
    // Left on another monitor or at another scale, the window comes back
    // whole on the screen it is now on, or on the main one.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QRect frame = frameGeometry();
        QScreen* screen = QGuiApplication::screenAt(frame.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect fitted = FitToScreen(frame, screen->availableGeometry(), minimumSize());
            if (fitted != frame) {
                // frameGeometry includes the window decorations while resize sets the inner size,
                // so the inner size shrinks by the difference. Example: a frame of 1000x800 fitted
                // to 900x700 shrinks the size by 100x100 and moves the window by the shift of the
                // frame's top-left corner.
                resize(size() - (frame.size() - fitted.size()));
                move(pos() + (fitted.topLeft() - frame.topLeft()));
            }
        }
    }
    const QByteArray state = settings.value(QString::fromLatin1(kStateKey)).toByteArray();
    // The analysis commands see the stored state before restoreState applies it.
    m_analysis->PrepareRestore(state);
    restoreState(state);
    // The Toolbar entry follows whatever visibility restoreState gave the toolbar; the status bar
    // defaults to shown.
    m_viewToolbar->setChecked(m_toolBar->isVisibleTo(this));
    findChild<QAction*>(QString::fromLatin1(cmd::kViewStatusBar))
        ->setChecked(settings.value(QString::fromLatin1(kStatusBarKey), true).toBool());
}

void CMainFrame::StoreWindowSettings() const
{
    QSettings settings = AppSettings();
    settings.setValue(QString::fromLatin1(kGeometryKey), saveGeometry());
    settings.setValue(QString::fromLatin1(kStateKey), saveState());
    settings.setValue(QString::fromLatin1(kStatusBarKey), statusBar()->isVisibleTo(this));
    if (m_treeWidth > 0)
        settings.setValue(QString::fromLatin1(kTreeWidthKey), m_treeWidth);
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Widths up to kMaxDragWidth need no check at all.
    if (event->size().width() <= kMaxDragWidth)
        return;
    // Looked at once the window state has settled: a window being
    // maximised grows before it says so.
    QTimer::singleShot(0, this, [this] {
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && width() > kMaxDragWidth)
            resize(kMaxDragWidth, height());
    });
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // When any modified document is neither saved nor discarded, the window stays open and the
    // settings are not stored.
    if (!m_documents->SaveAllModified()) {
        event->ignore();
        return;
    }
    m_documents->CloseAll();
    StoreWindowSettings();
    event->accept();
}

namespace {

bool HasLocalFiles(const QMimeData* data)
{
    if (!data)
        return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

} // namespace

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (HasLocalFiles(event->mimeData()))
        event->acceptProposedAction();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only drags aimed at this window's child widgets are taken over; this window itself gets its
    // own drag events, and other windows are left alone.
    if (!widget || widget == this || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    if (!HasLocalFiles(drop->mimeData()))
        return QMainWindow::eventFilter(watched, event);
    // Enter and move are accepted so that the drop is allowed; the drop opens the files. Returning
    // true keeps the child widget, such as a text field, from taking the dropped paths as text.
    if (type == QEvent::Drop)
        dropEvent(drop);
    else
        drop->acceptProposedAction();
    return true;
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    // Brings the editor to the front before the files open, since the drop came from another
    // program's window.
    activateWindow();
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            OpenDocumentFile(url.toLocalFile());
}
