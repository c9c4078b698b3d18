#include "mainframe.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QResizeEvent>
#include <QScreen>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

#include "aboutdlg.h"
#include "analysiscommands.h"
#include "namescommands.h"
#include "childframe.h"
#include "docundo.h"
#include "editcommands.h"
#include "filewatch.h"
#include "formpageview.h"
#include "helpwindow.h"
#include "pagetable.h"
#include "printmodule.h"
#include "qvcheck.h"
#include "msgbox.h"
#include "openreason.h"
#include "qvids.h"
#include "qvreport.h"
#include "qvstrings.h"
#include "raduzuduapp.h"
#include "raduzududoc.h"
#include "raduzuduview.h"
#include "reportfile.h"
#include "toolbaricons.h"
#include "weekplanwindow.h"
#include "windowfit.h"

namespace {

const QString kDeleteItemId = QString::number(qvid::ID_DELETE_ITEM);
const QString kSaveReportId = QString::number(qvid::ID_SAVE_REPORT);
constexpr char kRecentGroup[] = "Recent File List";
constexpr char kGeometryKey[] = "Settings/Geometry";
constexpr char kStateKey[] = "Settings/State";
constexpr char kStatusBarKey[] = "Settings/StatusBar";
constexpr char kTreeWidthKey[] = "Settings/TreeWidth";
constexpr char kRecentKey[] = "File%1";

std::string ToDocPath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

QString FromDocPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// A numbered menu entry for a name that may hold "&", which a menu would
// otherwise take for an accelerator.
QString NumberedEntry(int number, QString name)
{
    return QStringLiteral("&%1 %2").arg(number).arg(name.replace(QLatin1Char('&'), QLatin1String("&&")));
}

// A save dialog with the given filters and default suffix.
QString AskSaveName(QWidget* parent, const QString& caption, const QString& proposed, const QStringList& filters,
                    const QString& suffix)
{
    QFileDialog dialog(parent, caption, proposed);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

// A message with its reason on a second line, when there is one.
QString WithReason(const QString& text, const QString& reason)
{
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

// "G01 deleted; S01 and S02 still refer to it. Ctrl+Z brings it back."
QString DeletionMessage(const QString& label, const std::vector<std::string>& referrers)
{
    QStringList names;
    for (const std::string& r : referrers)
        names << QString::fromStdString(r);
    QString text = CMainFrame::tr("%1 deleted").arg(label.isEmpty() ? CMainFrame::tr("Item") : label);
    if (names.size() == 1)
        text += CMainFrame::tr("; %1 still refers to it").arg(names.front());
    else if (names.size() > 1)
        text += CMainFrame::tr("; %1 and %2 still refer to it")
                    .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.back());
    return text + CMainFrame::tr(". %1 brings it back.")
                      .arg(QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText));
}

} // namespace

QString DocTitle(const qv::CRADuzuduDoc& doc) { return QString::fromStdString(doc.GetTitle()); }

QString ProposedOutputName(const qv::CRADuzuduDoc& doc)
{
    QString proposed = DocTitle(doc);
    if (proposed.endsWith(QLatin1String(".qv"), Qt::CaseInsensitive))
        proposed.chop(3);
    return proposed;
}

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), m_mdiArea(new QMdiArea(this))
{
    setCentralWidget(m_mdiArea);
    // The width limit is kept in resizeEvent, not as a maximum size: with a
    // maximum the window manager would not let a maximised window fill the screen.
    setMinimumSize(600, 500);
    setAcceptDrops(true);

    m_openDialog = [](QWidget* p, const QString& proposed) {
        return QFileDialog::getOpenFileName(p, tr("Open"), proposed, tr("RADuzudu Files (*.qv);;All Files (*)"));
    };
    m_saveDialog = [](QWidget* p, const QString& proposed) {
        return AskSaveName(p, tr("Save As"), proposed, {tr("RADuzudu Files (*.qv)"), tr("All Files (*)")},
                           QStringLiteral("qv"));
    };
    m_reportDialog = [](QWidget* p, const QString& proposed) {
        return AskSaveName(p, tr("Save Report As"), proposed,
                           {tr("Text Files (*.txt)"), tr("CSV Files (*.csv)"), tr("All Files (*.*)")},
                           QStringLiteral("txt"));
    };

    QSettings settings = CRADuzuduApp::Settings();
    settings.beginGroup(kRecentGroup);
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString file = settings.value(QString::fromLatin1(kRecentKey).arg(i)).toString();
        if (!file.isEmpty())
            m_recentFiles.append(file);
    }
    settings.endGroup();
    m_treeWidth = std::max(0, settings.value(QString::fromLatin1(kTreeWidthKey), 0).toInt());

    m_fileWatch = new CFileWatch(this);
    connect(m_fileWatch, &CFileWatch::fileChanged, this, &CMainFrame::OnFileChanged);

    CreateActions();
    CreateMenus();
    m_analysis = new CAnalysisCommands(this, m_fileMenu, m_saveReport, m_viewMenu);
    m_documentActions << m_analysis->DocumentActions();
    m_names = new CNamesCommands(this, m_fileMenu, m_saveReport);
    m_documentActions << m_names->DocumentActions();
    CreateToolBar();
    CreateStatusBar();
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::OnChildActivated);
    // A control that gets the focus is described in the status bar by its
    // tooltip, unless the bar holds a message the user still has to read; a
    // control without one takes the last control's hint away.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now->window() != this)
            return;
        const QString shown = statusBar()->currentMessage();
        if (shown != tr("Ready") && shown != m_lastHint)
            return;
        m_lastHint = now->toolTip();
        statusBar()->showMessage(m_lastHint.isEmpty() ? tr("Ready") : m_lastHint);
    });
    qApp->installEventFilter(this);
    UpdateRecentFileMenu();
    UpdateCommands();
    // A maximized document window adds its name to this caption.
    setWindowTitle(AppTitle());
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    // Windows going one by one activate each other: nothing is to be
    // stored or shown anew on the way out.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    // Document windows go first, closed ones still waiting for deletion
    // included: they report their end to this window.
    m_closingWithoutAsking = true;
    for (CChildFrame* child : findChildren<CChildFrame*>())
        delete child;
    HoldStartUpWork(false);
    if (m_printer)
        PrintModule()->DeletePrinter(m_printer);
}

QAction* CMainFrame::AddAction(const QString& id, const QString& text, const QString& statusTip)
{
    auto* action = new QAction(text, this);
    action->setObjectName(id);
    action->setStatusTip(statusTip);
    return action;
}

void CMainFrame::CreateActions()
{
    auto add = [this](const QString& id, const QString& text, const QString& tip, auto slot) {
        QAction* action = AddAction(id, text, tip);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    auto onChild = [this](auto command) {
        return [this, command] {
            if (CChildFrame* child = ActiveChild())
                (this->*command)(child);
        };
    };

    QAction* a = add(cmd::kFileNew, tr("&New"), tr("Create a new document"), [this] { NewDocument(); });
    a->setShortcut(QKeySequence::New);
    a->setIcon(qvicons::Icon("document-new"));
    a = add(cmd::kFileOpen, tr("&Open..."), tr("Open an existing document"), [this] {
        const QString name = m_openDialog(this, QString());
        if (!name.isEmpty())
            OpenDocumentFile(name);
    });
    a->setShortcut(QKeySequence::Open);
    a->setIcon(qvicons::Icon("document-open"));
    a = add(cmd::kFileClose, tr("&Close"), tr("Close the active document"), onChild(&CMainFrame::CloseDocument));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    m_documentActions << a;
    a = add(cmd::kFileSave, tr("&Save"), tr("Save the active document"), onChild(&CMainFrame::SaveDocument));
    a->setShortcut(QKeySequence::Save);
    a->setIcon(qvicons::Icon("document-save"));
    m_documentActions << a;
    a = add(cmd::kFileSaveAs, tr("Save &As..."), tr("Save the active document with a new name"),
            onChild(&CMainFrame::SaveDocumentAs));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_documentActions << a;
    m_saveReport = add(kSaveReportId, tr("Save &Report As..."), LoadString(qvid::ID_SAVE_REPORT),
                       onChild(&CMainFrame::SaveReport));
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
    for (int i = 1; i <= kRecentFiles; ++i) {
        a = AddAction(QString::fromLatin1(cmd::kRecentFile) + QString::number(i), QString(), tr("Open this document"));
        connect(a, &QAction::triggered, this, [this, i] {
            if (i <= m_recentFiles.size())
                OpenDocumentFile(m_recentFiles.at(i - 1));
        });
        m_recentActions << a;
    }
    a = add(cmd::kAppExit, tr("E&xit"), tr("Quit the application; prompts to save documents"), &QWidget::close);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    a->setMenuRole(QAction::QuitRole);

    // Undo and Redo take back and repeat the document's recorded changes;
    // in a field with typing of its own to undo, the keys go to the field.
    m_undo = add(cmd::kEditUndo, tr("&Undo"), tr("Undo the last action"), [this] {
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
        onChild(&CMainFrame::NewWindow));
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
    auto action = [this](const char* id) { return findChild<QAction*>(QString::fromLatin1(id)); };

    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->addAction(action(cmd::kFileNew));
    m_fileMenu->addAction(action(cmd::kFileOpen));
    for (const char* id : {cmd::kFileClose, cmd::kFileSave, cmd::kFileSaveAs})
        m_fileMenu->addAction(action(id));
    m_fileMenu->addAction(m_saveReport);
    m_documentActions << m_fileMenu->addSeparator();
    for (const char* id : {cmd::kFilePrint, cmd::kFilePrintPreview, cmd::kFilePrintSetup})
        m_fileMenu->addAction(action(id));
    m_recentSeparator = m_fileMenu->addSeparator();
    m_fileMenu->addActions(m_recentActions);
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
        m_viewMenu->addAction(tr("Week &Plan"), this, [this] { CWeekPlanWindow::ShowFor(ActiveChild(), this); });
    weekPlan->setObjectName(QString::fromLatin1(CWeekPlanWindow::kActionName));
    weekPlan->setStatusTip(tr("Show when every schedule of the active document switches in a week"));
    m_documentActions << weekPlan;

    m_windowMenu = menuBar()->addMenu(tr("&Window"));
    for (const char* id : {cmd::kWindowNew, cmd::kWindowCascade, cmd::kWindowTile, cmd::kWindowArrange})
        m_windowMenu->addAction(action(id));
    // The open windows follow, numbered, the active one checked.
    connect(m_windowMenu, &QMenu::aboutToShow, this, [this] {
        const QList<QAction*> all = m_windowMenu->actions();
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
        command->setToolTip(command->iconText());
        button->setDefaultAction(command);
        button->setObjectName(command->objectName());
        button->setIconSize(m_toolBar->iconSize());
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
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
    connect(bar, &QStatusBar::messageChanged, this, [bar](const QString& text) {
        if (text.isEmpty())
            bar->showMessage(tr("Ready"));
    });
    bar->showMessage(tr("Ready"));
}

QPrinter* CMainFrame::Printer()
{
    if (!m_printer) {
        QString why;
        if (CPrintModule* module = PrintModule(&why))
            m_printer = module->NewPrinter();
        else
            ShowMessage(tr("Printing is not available."), why);
    }
    return m_printer;
}

CChildFrame* CMainFrame::ActiveChild() const { return qobject_cast<CChildFrame*>(m_mdiArea->currentSubWindow()); }

QList<CChildFrame*> CMainFrame::Children() const
{
    QList<CChildFrame*> children;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList())
        if (auto* child = qobject_cast<CChildFrame*>(window))
            children << child;
    return children;
}

QList<CChildFrame*> CMainFrame::FramesOf(const qv::CRADuzuduDoc& doc) const
{
    QList<CChildFrame*> frames;
    for (CChildFrame* child : Children())
        if (&child->GetDocument() == &doc)
            frames << child;
    return frames;
}

CChildFrame* CMainFrame::AddFrame(const std::shared_ptr<qv::CRADuzuduDoc>& doc)
{
    auto* child = new CChildFrame(doc, m_navTable);
    // Ctrl+W is the File menu's Close: the window menu of a document window
    // must not claim it too, or the key would do nothing.
    for (QAction* a : child->systemMenu()->actions()) {
        QList<QKeySequence> keys = a->shortcuts();
        if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) > 0)
            a->setShortcuts(keys);
    }
    child->SetCloseCheck([this](CChildFrame* frame) { return CanCloseFrame(frame); });
    m_mdiArea->addSubWindow(child);
    CRADuzuduView* view = child->GetView();
    // The windows of one document share its undo history.
    const QList<CChildFrame*> others = FramesOf(*doc);
    std::shared_ptr<CDocUndo> undo;
    for (CChildFrame* other : others)
        if (other != child && other->GetUndoPtr())
            undo = other->GetUndoPtr();
    if (!undo) {
        undo = std::make_shared<CDocUndo>(*doc);
        connect(undo.get(), &CDocUndo::modifiedChanged, this,
                [this, weak = std::weak_ptr<qv::CRADuzuduDoc>(doc)] {
                    if (const auto d = weak.lock())
                        UpdateDocumentFrames(*d);
                });
        connect(undo.get(), &CDocUndo::stateChanged, this, &CMainFrame::UpdateCommands);
        connect(undo->Stack(), &QUndoStack::indexChanged, this, &CMainFrame::UpdateCommands);
    }
    child->SetUndo(undo);
    undo->AttachView(view);
    connect(view, &CRADuzuduView::statusMessage, this, [this](const QString& text) { statusBar()->showMessage(text); });
    connect(view, &CRADuzuduView::documentModified, this,
            [this, child] { UpdateDocumentFrames(child->GetDocument()); });
    connect(view, &CRADuzuduView::commandStateChanged, this, &CMainFrame::UpdateCommands);
    view->AddItemListAction(m_deleteItem);
    // A deleted item that others still refer to is named with them.
    auto before = std::make_shared<std::vector<qv::QVFinding>>();
    connect(view, &CRADuzuduView::aboutToDeleteItem, this,
            [before, doc = doc.get()] { *before = qv::CheckConfiguration(*doc); });
    connect(view, &CRADuzuduView::itemDeleted, this, [this, before, doc = doc.get()](const QString& label) {
        statusBar()->showMessage(DeletionMessage(label, qv::NewErrorItems(*doc, *before, qv::CheckConfiguration(*doc))));
    });
    if (m_treeWidth > 0)
        view->SetTreeWidth(m_treeWidth);
    connect(view, &CRADuzuduView::treeWidthChanged, this, [this](int width) { m_treeWidth = width; });
    connect(child, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::UpdateCaption);
    // The windows left on the document are numbered anew.
    connect(child, &QObject::destroyed, this, [this, weak = std::weak_ptr<qv::CRADuzuduDoc>(doc), raw = doc.get()] {
        if (const auto d = weak.lock())
            UpdateDocumentFrames(*d);
        else
            m_fileWatch->Forget(raw);
        UpdateCommands();
    });
    child->showMaximized();
    m_mdiArea->setActiveSubWindow(child);
    UpdateDocumentFrames(*doc);
    UpdateCommands();
    return child;
}

CChildFrame* CMainFrame::NewDocument()
{
    auto doc = std::make_shared<qv::CRADuzuduDoc>();
    doc->OnNewDocument();
    doc->SetTitle(QStringLiteral("RADuzudu%1").arg(++m_untitledCount).toStdString());
    return AddFrame(doc);
}

CChildFrame* CMainFrame::OpenDocumentFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    for (CChildFrame* child : Children()) {
        const std::string& path = child->GetDocument().GetPathName();
        if (!canonical.isEmpty() && !path.empty() && QFileInfo(FromDocPath(path)).canonicalFilePath() == canonical) {
            m_mdiArea->setActiveSubWindow(child);
            AddRecentFile(info.absoluteFilePath());
            // Opening it again is how users look for a newer copy.
            if (m_fileWatch->State(&child->GetDocument()) == CFileWatch::DiskState::Changed) {
                m_fileWatch->TakeNews(&child->GetDocument());
                OfferReload(child);
            }
            return child;
        }
    }
    auto doc = std::make_shared<qv::CRADuzuduDoc>();
    if (!doc->OnOpenDocument(ToDocPath(info.absoluteFilePath()))) {
        RemoveRecentFile(info.absoluteFilePath());
        ShowMessage(WithReason(tr("Failed to open document."), OpenFailureReason(info.absoluteFilePath())),
                    QDir::toNativeSeparators(info.absoluteFilePath()));
        return nullptr;
    }
    doc->SetTitle(info.fileName().toStdString());
    doc->SetModifiedFlag(false);
    AddRecentFile(info.absoluteFilePath());
    CChildFrame* child = AddFrame(doc);
    m_fileWatch->Track(doc.get(), info.absoluteFilePath(), doc->GetDiskStamp());
    return child;
}

bool CMainFrame::SaveTo(CChildFrame* child, const QString& fileName)
{
    qv::CRADuzuduDoc& doc = child->GetDocument();
    // What is typed in this window goes into the record first; the other
    // windows of the document then show the record, so that their own check
    // before the save cannot write an older copy of a page back.
    if (!child->GetView()->ValidateCurrentPage(false))
        return false;
    for (CChildFrame* other : FramesOf(doc))
        if (other != child)
            other->GetView()->ReloadCurrentPage();
    const QFileInfo info(fileName);
    // Another program's version of the file, or whatever it put in the
    // file's place, is never replaced unasked.
    const QString current = doc.GetPathName().empty() ? QString() : FromDocPath(doc.GetPathName());
    const CFileWatch::DiskState disk = current.isEmpty() ? CFileWatch::DiskState::Same : m_fileWatch->State(&doc);
    if (QFileInfo(current).absoluteFilePath() == info.absoluteFilePath() &&
        (disk == CFileWatch::DiskState::Changed || disk == CFileWatch::DiskState::NotConfiguration)) {
        QMessageBox box(QMessageBox::Warning, AppTitle(),
                        tr("%1 was changed on disk by another program since it was opened or saved.\n"
                           "Replace it with your version?")
                            .arg(DocTitle(doc)),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.button(QMessageBox::Yes)->setText(tr("&Replace"));
        box.button(QMessageBox::No)->setText(tr("Do &Not Save"));
        box.setDefaultButton(QMessageBox::No);
        box.setInformativeText(QDir::toNativeSeparators(info.absoluteFilePath()));
        KeepTitleWhole(box);
        if (box.exec() != QMessageBox::Yes)
            return false;
    }
    std::string error;
    if (!doc.OnSaveDocument(ToDocPath(info.absoluteFilePath()), &error)) {
        // Without a reason the current page refused the save and has said why.
        if (!error.empty())
            ShowMessage(WithReason(tr("Failed to save document."), QString::fromLocal8Bit(error.c_str())),
                        QDir::toNativeSeparators(info.absoluteFilePath()));
        return false;
    }
    m_fileWatch->Track(&doc, info.absoluteFilePath(), doc.GetDiskStamp());
    doc.SetTitle(info.fileName().toStdString());
    if (child->GetUndo())
        child->GetUndo()->SetClean();
    AddRecentFile(info.absoluteFilePath());
    UpdateDocumentFrames(doc);
    return true;
}

bool CMainFrame::SaveDocument(CChildFrame* child)
{
    const std::string& path = child->GetDocument().GetPathName();
    if (path.empty())
        return SaveDocumentAs(child);
    return SaveTo(child, FromDocPath(path));
}

bool CMainFrame::SaveDocumentAs(CChildFrame* child)
{
    const qv::CRADuzuduDoc& doc = child->GetDocument();
    // The page is checked before the dialog, so that nothing is asked in vain.
    if (!child->GetView()->ValidateCurrentPage(false))
        return false;
    const QString proposed = doc.GetPathName().empty() ? DocTitle(doc) : FromDocPath(doc.GetPathName());
    const QString name = m_saveDialog(this, proposed);
    return !name.isEmpty() && SaveTo(child, name);
}

bool CMainFrame::SaveModified(CChildFrame* child)
{
    const qv::CRADuzuduDoc& doc = child->GetDocument();
    // A configuration gone from the disk lives only here, reported or not yet.
    if (!doc.IsModified() && !doc.GetPathName().empty()) {
        const CFileWatch::DiskState disk = m_fileWatch->State(&doc);
        if (disk == CFileWatch::DiskState::Removed || disk == CFileWatch::DiskState::NotConfiguration)
            MarkOnlyCopy(child);
    }
    if (!doc.IsModified())
        return true;
    m_mdiArea->setActiveSubWindow(child);
    QMessageBox box(QMessageBox::Warning, AppTitle(), tr("Save changes to %1?").arg(DocTitle(doc)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    // Every answer has its Alt+letter.
    box.button(QMessageBox::Save)->setText(tr("&Save"));
    box.button(QMessageBox::Discard)->setText(tr("&Don't Save"));
    box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
    KeepTitleWhole(box);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveDocument(child);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool CMainFrame::CanCloseFrame(CChildFrame* child)
{
    if (m_closingWithoutAsking)
        return true;
    // Another window keeps the document open, so there is nothing to save
    // yet; what was typed in this one stays with the document.
    if (FramesOf(child->GetDocument()).size() > 1)
        return child->GetView()->ValidateCurrentPage(false);
    return SaveModified(child);
}

bool CMainFrame::CloseDocument(CChildFrame* child)
{
    if (!SaveModified(child))
        return false;
    m_closingWithoutAsking = true;
    for (CChildFrame* frame : FramesOf(child->GetDocument()))
        frame->close();
    m_closingWithoutAsking = false;
    return true;
}

bool CMainFrame::SaveAllModified()
{
    QList<const qv::CRADuzuduDoc*> asked;
    for (CChildFrame* child : Children()) {
        if (asked.contains(&child->GetDocument()))
            continue;
        asked << &child->GetDocument();
        if (!SaveModified(child))
            return false;
    }
    return true;
}

CChildFrame* CMainFrame::NewWindow(CChildFrame* child) { return AddFrame(child->GetDocumentPtr()); }

bool CMainFrame::SaveReport(CChildFrame* child)
{
    if (!child->GetView()->ValidateCurrentPage(false))
        return false;
    const QString name = m_reportDialog(this, ProposedOutputName(child->GetDocument()));
    if (name.isEmpty())
        return false;
    std::string error;
    if (!qv::WriteReportFile(child->GetDocument(), ToDocPath(name), qv::IsCsvReportPath(ToDocPath(name)), &error)) {
        ShowMessage(tr("Cannot create the report file %1.").arg(QDir::toNativeSeparators(name)),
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
    if (outcome == CPrintModule::Outcome::Failed)
        ShowMessage(tr("The report could not be printed."));
    // A preview may or may not have printed: only a print job is confirmed.
    else if (outcome == CPrintModule::Outcome::Printed && !preview)
        statusBar()->showMessage(tr("The report of %1 was sent to the printer.").arg(DocTitle(child->GetDocument())));
}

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
        if (it != pages.end() && focus && view->isAncestorOf(focus))
            anchor = CHelpWindow::PageAnchor(static_cast<int>(it - pages.begin()));
        html = CHelpWindow::BuildGuide(pages, CHelpWindow::ShortcutsOf(MenuCommands()));
    } else {
        qv::CRADuzuduDoc doc;
        doc.OnNewDocument();
        CRADuzuduView view(doc, m_navTable ? m_navTable : NavigationTable());
        html = CHelpWindow::BuildGuide(view.GetPages(), CHelpWindow::ShortcutsOf(MenuCommands()));
    }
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
    if (view && view->IsInTree(focus))
        at = static_cast<int>(panes.indexOf(Tree));
    else if (view && view->isAncestorOf(focus))
        at = static_cast<int>(panes.indexOf(Page));
    else if (dock && focus && dock->isAncestorOf(focus))
        at = static_cast<int>(panes.indexOf(Check));
    const int count = static_cast<int>(panes.size());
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

void CMainFrame::ShowMessage(const QString& text, const QString& detail)
{
    QMessageBox box(QMessageBox::Warning, AppTitle(), text, QMessageBox::Ok, this);
    box.setInformativeText(detail);
    KeepTitleWhole(box);
    box.exec();
}

void CMainFrame::OnFileChanged(const qv::CRADuzuduDoc* doc)
{
    const QList<CChildFrame*> frames = FramesOf(*doc);
    if (frames.isEmpty())
        return;
    // Not in the middle of another question: ask when that one is answered.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(300, this, [this, doc] {
            if (m_fileWatch->IsTracked(doc))
                OnFileChanged(doc);
        });
        return;
    }
    if (!m_fileWatch->TakeNews(doc))
        return;
    QString reason;
    switch (m_fileWatch->State(doc, &reason)) {
    case CFileWatch::DiskState::Same:
        return;
    case CFileWatch::DiskState::Removed:
        // Until it is saved, the configuration exists only in the editor.
        MarkOnlyCopy(frames.front());
        ShowMessage(tr("%1 was removed from the disk by another program.\nSave writes it anew.").arg(DocTitle(*doc)),
                    QDir::toNativeSeparators(FromDocPath(doc->GetPathName())));
        return;
    case CFileWatch::DiskState::NotConfiguration:
        MarkOnlyCopy(frames.front());
        ShowMessage(tr("%1 on disk is no longer a configuration: %2.\nYour version stays open; Save asks before "
                       "replacing what is there now.")
                        .arg(DocTitle(*doc), reason),
                    QDir::toNativeSeparators(FromDocPath(doc->GetPathName())));
        return;
    case CFileWatch::DiskState::Changed:
        OfferReload(frames.front());
        return;
    }
}

void CMainFrame::MarkOnlyCopy(CChildFrame* child)
{
    qv::CRADuzuduDoc& doc = child->GetDocument();
    // No step of the history is what the disk holds any more: undoing back
    // to the state last saved must not clear the mark.
    if (child->GetUndo())
        child->GetUndo()->ForgetClean();
    if (doc.IsModified())
        return;
    doc.SetModifiedFlag(true);
    UpdateDocumentFrames(doc);
}

bool CMainFrame::OfferReload(CChildFrame* child)
{
    const qv::CRADuzuduDoc& doc = child->GetDocument();
    m_mdiArea->setActiveSubWindow(child);
    const QString question = doc.IsModified() ? tr("Reload it and lose your changes, or keep your version?")
                                              : tr("Reload it, or keep your version?");
    QMessageBox box(QMessageBox::Question, AppTitle(),
                    tr("%1 was changed on disk by another program.").arg(DocTitle(doc)) + QLatin1Char('\n') + question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(tr("&Reload"));
    box.button(QMessageBox::No)->setText(tr("&Keep My Version"));
    box.setDefaultButton(QMessageBox::No);
    box.setInformativeText(QDir::toNativeSeparators(FromDocPath(doc.GetPathName())));
    KeepTitleWhole(box);
    if (box.exec() != QMessageBox::Yes)
        return false;
    return ReloadDocument(child);
}

bool CMainFrame::ReloadDocument(CChildFrame* child)
{
    qv::CRADuzuduDoc& doc = child->GetDocument();
    const QString path = FromDocPath(doc.GetPathName());
    if (path.isEmpty())
        return false;
    // A failed read leaves the document as it was.
    if (!doc.OnOpenDocument(doc.GetPathName())) {
        ShowMessage(WithReason(tr("Failed to open document."), OpenFailureReason(path)), QDir::toNativeSeparators(path));
        return false;
    }
    doc.SetModifiedFlag(false);
    for (CChildFrame* frame : FramesOf(doc))
        frame->GetView()->ReloadCurrentPage();
    if (child->GetUndo())
        child->GetUndo()->Reset();
    m_fileWatch->Track(&doc, path, doc.GetDiskStamp());
    UpdateDocumentFrames(doc);
    UpdateCommands();
    return true;
}

void CMainFrame::UpdateDocumentFrames(const qv::CRADuzuduDoc& doc)
{
    const QList<CChildFrame*> frames = FramesOf(doc);
    int number = 0;
    for (CChildFrame* frame : frames)
        frame->UpdateTitle(frames.size() > 1 ? ++number : 0);
    UpdateCaption();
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
    setWindowTitle(QStringLiteral("%1 - [%2]").arg(AppTitle(), child->windowTitle()));
    setWindowModified(child->isWindowModified());
}

void CMainFrame::OnChildActivated(QMdiSubWindow* window)
{
    // The area reports no window while a dialog or another program has the
    // focus; the user is still in the same window then.
    auto* child = qobject_cast<CChildFrame*>(window);
    if (child && child != m_lastActive) {
        const auto lastDoc = m_lastActiveDoc.lock();
        // Leaving a window stores what passes the check on its page; a
        // window of a document edited elsewhere shows the record anew.
        if (m_lastActive && m_lastActive->GetView() && FramesOf(m_lastActive->GetDocument()).size() > 1)
            m_lastActive->GetView()->ValidateCurrentPage(true);
        if (child->GetView() && (FramesOf(child->GetDocument()).size() > 1 || lastDoc.get() == &child->GetDocument()))
            child->GetView()->ReloadCurrentPage();
        m_lastActive = child;
        m_lastActiveDoc = child->GetDocumentPtr();
    }
    UpdateCommands();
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
    m_deleteItem->setEnabled(open && child->GetView()->CanDeleteItem());
    // "Undo Schedules: S01": the entry names the step it takes back.
    const CDocUndo* undo = open ? child->GetUndo() : nullptr;
    const auto named = [](const QString& command, const QString& step) {
        return step.isEmpty() ? command : command + QLatin1Char(' ') + QString(step).replace(QLatin1Char('&'), QLatin1String("&&"));
    };
    m_undo->setEnabled(undo && undo->CanUndo());
    m_undo->setText(named(tr("&Undo"), undo && undo->CanUndo() ? undo->UndoText(child->GetView()) : QString()));
    m_redo->setEnabled(undo && undo->CanRedo());
    m_redo->setText(named(tr("&Redo"), undo ? undo->RedoText() : QString()));
    m_saveReport->setEnabled(open && child->GetView()->GetCurrentPage() != nullptr);
    UpdateCaption();
}

void CMainFrame::AddRecentFile(const QString& fileName)
{
    // Opening the file that is already first changes nothing: the settings
    // store is not written again (it costs time while the program starts).
    if (m_recentFiles.value(0) == fileName)
        return;
    m_recentFiles.removeAll(fileName);
    m_recentFiles.prepend(fileName);
    while (m_recentFiles.size() > kRecentFiles)
        m_recentFiles.removeLast();
    StoreRecentFiles();
    UpdateRecentFileMenu();
}

void CMainFrame::RemoveRecentFile(const QString& fileName)
{
    if (m_recentFiles.removeAll(fileName) == 0)
        return;
    StoreRecentFiles();
    UpdateRecentFileMenu();
}

void CMainFrame::HoldStartUpWork(bool hold)
{
    m_holdRecentStore = hold;
    if (!hold && m_recentStorePending)
        StoreRecentFiles();
    m_fileWatch->Hold(hold);
}

void CMainFrame::StoreRecentFiles()
{
    m_recentStorePending = m_holdRecentStore;
    if (m_holdRecentStore)
        return;
    QSettings settings = CRADuzuduApp::Settings();
    settings.beginGroup(kRecentGroup);
    for (int i = 1; i <= kRecentFiles; ++i)
        settings.setValue(QString::fromLatin1(kRecentKey).arg(i), m_recentFiles.value(i - 1));
    settings.endGroup();
}

void CMainFrame::UpdateRecentFileMenu()
{
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction* a = m_recentActions.at(i);
        const bool used = i < m_recentFiles.size();
        a->setVisible(used);
        if (used)
            a->setText(NumberedEntry(i + 1, QDir::toNativeSeparators(m_recentFiles.at(i))));
    }
    m_recentSeparator->setVisible(!m_recentFiles.isEmpty());
}

QMenu* CMainFrame::createPopupMenu()
{
    m_analysis->CheckDock();
    return QMainWindow::createPopupMenu();
}

void CMainFrame::LoadWindowSettings()
{
    const QSettings settings = CRADuzuduApp::Settings();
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
                resize(size() - (frame.size() - fitted.size()));
                move(pos() + (fitted.topLeft() - frame.topLeft()));
            }
        }
    }
    const QByteArray state = settings.value(QString::fromLatin1(kStateKey)).toByteArray();
    m_analysis->PrepareRestore(state);
    restoreState(state);
    m_viewToolbar->setChecked(m_toolBar->isVisibleTo(this));
    findChild<QAction*>(QString::fromLatin1(cmd::kViewStatusBar))
        ->setChecked(settings.value(QString::fromLatin1(kStatusBarKey), true).toBool());
}

void CMainFrame::StoreWindowSettings() const
{
    QSettings settings = CRADuzuduApp::Settings();
    settings.setValue(QString::fromLatin1(kGeometryKey), saveGeometry());
    settings.setValue(QString::fromLatin1(kStateKey), saveState());
    settings.setValue(QString::fromLatin1(kStatusBarKey), statusBar()->isVisibleTo(this));
    if (m_treeWidth > 0)
        settings.setValue(QString::fromLatin1(kTreeWidthKey), m_treeWidth);
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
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
    if (!SaveAllModified()) {
        event->ignore();
        return;
    }
    m_closingWithoutAsking = true;
    m_mdiArea->closeAllSubWindows();
    m_closingWithoutAsking = false;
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
    if (!widget || widget == this || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    if (!HasLocalFiles(drop->mimeData()))
        return QMainWindow::eventFilter(watched, event);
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
    activateWindow();
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            OpenDocumentFile(url.toLocalFile());
}
