// The main window: menus, document names and captions, open, save, close,
// the questions before closing, the recent-file list and document windows.

#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include <QSet>

#include "apptest.h"
#include "windowfit.h"
#include "pagebacklight.h"
#include "pagesiteinfo.h"
#include "qvcontrols.h"

using apptest::DeleteClosed;
using apptest::MessageBoxAnswer;

namespace {

// Texts of the visible entries of a menu, separators left out.
QStringList VisibleEntries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
            texts << a->text() + (a->shortcut().isEmpty() ? QString() : "\t" + a->shortcut().toString());
    return texts;
}

// Titles of the menu bar entries that are shown, used to tell the no-document menus from the
// document menus.
QStringList VisibleMenus(const QMenuBar* bar)
{
    QStringList texts;
    for (const QAction* a : bar->actions())
        if (a->isVisible())
            texts << a->text();
    return texts;
}

// The title is matched in full, including its & marker, e.g. "&File"; without a match the result
// is nullptr.
QMenu* Menu(const QMenuBar* bar, const QString& title)
{
    for (QAction* a : bar->actions())
        if (a->text() == title)
            return a->menu();
    return nullptr;
}

} // namespace

class MainFrame : public apptest::ShellTest {};

TEST_F(MainFrame, MenusForNoDocumentAndForAnOpenDocument)
{
    const QMenuBar* bar = m_frame->menuBar();
    // With no document open, only File, View and Help are shown.
    EXPECT_EQ(VisibleMenus(bar), QStringList({"&File", "&View", "&Help"}));
    EXPECT_EQ(VisibleEntries(Menu(bar, "&File")), QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "E&xit\tCtrl+Q"}));
    // Beyond the panel's own menus: the configuration check.
    EXPECT_EQ(VisibleEntries(Menu(bar, "&View")), QStringList({"&Toolbar", "&Status Bar", "&Check Configuration"}));
    EXPECT_EQ(VisibleEntries(Menu(bar, "&Help")), QStringList({"&RADuzudu Help\tF1", "&About RIZOdevov..."}));

    Trigger(cmd::kFileNew);
    // Opening a document adds the Edit and Window menus.
    EXPECT_EQ(VisibleMenus(bar), QStringList({"&File", "&Edit", "&View", "&Window", "&Help"}));
    EXPECT_EQ(VisibleEntries(Menu(bar, "&File")),
              QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close\tCtrl+W", "&Save\tCtrl+S",
                           "Save &As...\tCtrl+Shift+S", "Save &Report As...", "Export Na&mes...", "&Import Names...",
                           "Compare &With...", "Export Report as P&DF...", "&Print...\tCtrl+P", "Print Pre&view",
                           "Print Set&up...", "E&xit\tCtrl+Q"}));
    EXPECT_EQ(VisibleEntries(Menu(bar, "&Edit")),
              QStringList({"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V",
                           "&Delete Item\tDel"}));
    // Only the first four entries are fixed; the entries after them list the open windows.
    EXPECT_EQ(VisibleEntries(Menu(bar, "&Window")).mid(0, 4),
              QStringList({"&New Window", "&Cascade", "&Tile", "&Arrange Icons"}));
    // Nothing to undo yet, and the focus is in the tree, not in a text field.
    for (const char* id : {cmd::kEditUndo, cmd::kEditRedo, cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste})
        EXPECT_FALSE(Action(id)->isEnabled()) << id;
    EXPECT_EQ(Action(QString::number(qvid::ID_DELETE_ITEM))->statusTip(), "Delete the current item");
    EXPECT_EQ(Action(QString::number(qvid::ID_SAVE_REPORT))->statusTip(), "Save a text report of the configuration");

    Trigger(cmd::kFileClose);
    DeleteClosed();
    // Closing the last document goes back to the three menus shown with no document.
    EXPECT_EQ(VisibleMenus(bar), QStringList({"&File", "&View", "&Help"}));
}

TEST_F(MainFrame, NewDocumentsAreNumberedAndNamedInTheCaption)
{
    EXPECT_EQ(m_frame->windowTitle(), "RIZOdevov");
    Trigger(cmd::kFileNew);
    // "[*]" is Qt's place holder for the modified marker, shown only while the window is marked
    // modified.
    EXPECT_EQ(Active()->windowTitle(), "RADuzudu1[*]");
    Trigger(cmd::kFileNew);
    EXPECT_EQ(Active()->windowTitle(), "RADuzudu2[*]");
    // The active child's title is shown in brackets in the main frame's caption.
    EXPECT_EQ(m_frame->windowTitle(), "RIZOdevov - [RADuzudu2[*]]");
    EXPECT_FALSE(m_frame->isWindowModified());
    EXPECT_TRUE(Active()->isMaximized());
    EXPECT_EQ(Active()->minimumSize(), QSize(550, 300));
    // A single edit marks both the document window and the main frame as modified.
    Edit();
    EXPECT_TRUE(Active()->isWindowModified());
    EXPECT_TRUE(m_frame->isWindowModified());
    EXPECT_EQ(m_frame->minimumSize(), QSize(600, 500));
}

TEST_F(MainFrame, OnlyDraggingIsLimitedTo1000Pixels)
{
    m_frame->showNormal();
    m_frame->resize(1200, 600);
    // A size of 1200 set in the normal state is held to 1000; the test polls because the limit may
    // be applied after resize() returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frame->width() == 1000; }, 5000));
    m_frame->resize(900, 600);
    QTest::qWait(20);
    // A width under the limit is kept as set.
    EXPECT_EQ(m_frame->width(), 900);
    // Maximised, nothing holds the window back from the screen's width.
    EXPECT_GT(m_frame->maximumWidth(), 1000);
    m_frame->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frame->isMaximized(); }, 5000));
    QTest::qWait(20);
    // Maximised, the frame fills the whole available width of its screen.
    EXPECT_EQ(m_frame->frameGeometry().width(), m_frame->screen()->availableGeometry().width());
}

TEST_F(MainFrame, ARestoredWindowPartlyOffTheScreenIsBroughtBack)
{
    const QRect available = m_frame->screen()->availableGeometry();
    m_frame->showNormal();
    // The stored geometry starts 200 pixels before the screen's right edge and is 300 pixels
    // taller than the available area.
    m_frame->setGeometry(available.right() - 200, available.top() + 50, 700, available.height() + 300);
    m_frame->StoreWindowSettings();
    CMainFrame next;
    next.LoadWindowSettings();
    EXPECT_TRUE(available.contains(next.frameGeometry())) << next.frameGeometry().x() << "," << next.frameGeometry().y()
                                                          << " " << next.frameGeometry().width() << "x"
                                                          << next.frameGeometry().height();
    // Loading moves the window back onto the screen and shrinks its height, but the 700-pixel
    // width fits and is kept.
    EXPECT_EQ(next.width(), 700);
}


TEST_F(MainFrame, OpenSaveAsAndSave)
{
    // openName is the path the open dialog returns, here a copy of full.qv named site.qv.
    openName = Copy("full.qv", "site.qv");
    Trigger(cmd::kFileOpen);
    ASSERT_NE(Active(), nullptr);
    qv::CRADuzuduDoc& doc = Active()->GetDocument();
    EXPECT_EQ(doc.GetTitle(), "site.qv");
    EXPECT_EQ(m_frame->windowTitle(), "RIZOdevov - [site.qv[*]]");
    EXPECT_FALSE(doc.IsModified());

    Edit();
    saveName = File("copy.qv");
    Trigger(cmd::kFileSaveAs);
    // Save As proposes the document's current file path.
    EXPECT_EQ(proposedSave, openName);
    EXPECT_EQ(doc.GetTitle(), "copy.qv");
    EXPECT_EQ(QString::fromStdString(doc.GetPathName()), saveName);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(Active()->isWindowModified());
    // What was saved reads back to the same configuration.
    qv::CRADuzuduDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(saveName.toStdString()));
    // An empty string from FirstDifference means the reread record matches the one in memory.
    EXPECT_EQ(qvtest::FirstDifference(reread.Record(), doc.Record()), "");

    // Save writes to the document's own file without asking for a name.
    QFile::remove(saveName);
    // The file is removed and saveName is cleared, so the file can only reappear if Save writes it
    // without asking for a name.
    saveName.clear();
    Edit();
    Trigger(cmd::kFileSave);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(doc.GetPathName())));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MainFrame, SavingANewDocumentAsksForANameProposingItsTitle)
{
    Trigger(cmd::kFileNew);
    saveName.clear(); // the dialog is cancelled
    Trigger(cmd::kFileSave);
    // An unsaved document proposes its title, without an extension.
    EXPECT_EQ(proposedSave, "RADuzudu1");
    // After the dialog is cancelled, the document still has no path.
    EXPECT_EQ(Active()->GetDocument().GetPathName(), "");
    saveName = File("RADuzudu1.qv");
    Trigger(cmd::kFileSave);
    EXPECT_TRUE(QFile::exists(saveName));
    // Once saved, the document takes the file name as its title.
    EXPECT_EQ(Active()->GetDocument().GetTitle(), "RADuzudu1.qv");
}

TEST_F(MainFrame, AJunkFileFailsToOpen)
{
    const QString junk = File("junk.qv");
    // The file's first line does not begin with "; QV ", so the open fails with that reason.
    qvtest::WriteFile(junk.toStdString(), "not a configuration\r\n");
    openName = junk;
    // MessageBoxAnswer answers each message box with Ok and records its texts, so the test can
    // check the error message.
    MessageBoxAnswer ok(QMessageBox::Ok);
    Trigger(cmd::kFileOpen);
    EXPECT_EQ(ok.Texts(), QStringList({"Failed to open document.\nThis is not a RADuzudu configuration (its first "
                                       "line does not begin with \"; QV \")."}));
    EXPECT_EQ(Active(), nullptr);
    // A file that fails to open is not added to the recent files.
    EXPECT_TRUE(m_frame->RecentFiles().isEmpty());
}

TEST_F(MainFrame, AFailedSaveKeepsThePreviousFileAndSaysSo)
{
    const QString path = Copy("full.qv", "site.qv");
    const std::string before = qvtest::ReadFile(path.toStdString());
    ASSERT_NE(m_frame->OpenDocumentFile(path), nullptr);
    qv::CRADuzuduDoc& doc = Active()->GetDocument();
    // The output filter wraps the save stream in qvtest::FailAfter with a count of 100, so the
    // save fails while writing.
    doc.SetOutputFilter([](std::streambuf& target) { return std::make_unique<qvtest::FailAfter>(target, 100); });
    Edit();
    {
        MessageBoxAnswer ok(QMessageBox::Ok);
        Trigger(cmd::kFileSave);
        ASSERT_EQ(ok.Texts().size(), 1);
        const QStringList lines = ok.Texts().at(0).split('\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines.at(0), "Failed to save document.");
        EXPECT_FALSE(lines.at(1).isEmpty()); // the reason
        // The box's details name the file the save was going to.
        EXPECT_EQ(ok.Details().value(0), path);
    }
    // The file on disk keeps its earlier bytes, and the document stays modified and unsaved.
    EXPECT_EQ(qvtest::ReadFile(path.toStdString()), before);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(Active()->isWindowModified());
}

TEST_F(MainFrame, ClosingAModifiedDocumentAsks)
{
    struct Case {
        QMessageBox::StandardButton answer;
        bool closed;
        bool saved;
    };
    // Each case pairs an answer to the save question with whether the window must close and
    // whether closed.qv must be written.
    for (const Case& c : {Case{QMessageBox::Cancel, false, false}, Case{QMessageBox::Discard, true, false},
                          Case{QMessageBox::Save, true, true}}) {
        CChildFrame* child = m_frame->NewDocument();
        Edit();
        saveName = File("closed.qv");
        // closed.qv is removed first, so its existence can only come from the current case.
        QFile::remove(saveName);
        {
            MessageBoxAnswer answer(c.answer);
            Trigger(cmd::kFileClose);
            ASSERT_EQ(answer.Texts().size(), 1) << c.answer;
            EXPECT_TRUE(answer.Texts().at(0).startsWith("Save changes to RADuzudu")) << answer.Texts().at(0).toStdString();
        }
        DeleteClosed();
        EXPECT_EQ(m_frame->Children().contains(child), !c.closed) << c.answer;
        EXPECT_EQ(QFile::exists(saveName), c.saved) << c.answer;
        // After Cancel the window is still open; it is closed with Discard so the next case starts
        // clean.
        if (!c.closed) {
            MessageBoxAnswer discard(QMessageBox::Discard);
            child->close();
            DeleteClosed();
        }
    }
    // An unchanged document closes without a question.
    m_frame->NewDocument();
    // Had a question been asked, the Cancel answer would have kept the window, so no texts and no
    // windows together show that none was asked.
    MessageBoxAnswer none(QMessageBox::Cancel);
    Trigger(cmd::kFileClose);
    DeleteClosed();
    EXPECT_TRUE(none.Texts().isEmpty());
    EXPECT_TRUE(m_frame->Children().isEmpty());
}

TEST_F(MainFrame, ExitAsksForEveryModifiedDocumentAndCancelKeepsEverything)
{
    // Documents 1 and 3 are edited and document 2 is not.
    m_frame->NewDocument();
    Edit();
    m_frame->NewDocument();
    m_frame->NewDocument();
    Edit();
    {
        MessageBoxAnswer cancel(QMessageBox::Cancel);
        Trigger(cmd::kAppExit);
        // Cancel at the first question stops the whole exit, so only one question is asked and all
        // three windows stay.
        EXPECT_EQ(cancel.Texts().size(), 1);
    }
    DeleteClosed();
    EXPECT_TRUE(m_frame->isVisible());
    EXPECT_EQ(m_frame->Children().size(), 3);
    {
        MessageBoxAnswer discard(QMessageBox::Discard);
        Trigger(cmd::kAppExit);
        // Discard is asked about only the two modified documents, in the order they were opened.
        EXPECT_EQ(discard.Texts(), QStringList({"Save changes to RADuzudu1?", "Save changes to RADuzudu3?"}));
    }
    DeleteClosed();
    EXPECT_FALSE(m_frame->isVisible());
    EXPECT_TRUE(m_frame->Children().isEmpty());
}

TEST_F(MainFrame, RecentFilesKeepTheLastFourMostRecentFirst)
{
    QStringList paths;
    for (int i = 1; i <= 5; ++i) {
        paths << Copy("new.qv", "file" + std::to_string(i) + ".qv");
        ASSERT_NE(m_frame->OpenDocumentFile(paths.last()), nullptr);
    }
    // Five files opened leave the last four, newest first: files 5, 4, 3, 2.
    const QStringList expected({paths[4], paths[3], paths[2], paths[1]});
    EXPECT_EQ(m_frame->RecentFiles(), expected);
    // Each recent entry's text is an &-marked number followed by the full path.
    EXPECT_EQ(Action("recentFile1")->text(), "&1 " + paths[4]);
    EXPECT_TRUE(Action("recentFile4")->isVisible());

    // Kept in the settings store for the next start.
    CMainFrame next;
    EXPECT_EQ(next.RecentFiles(), expected);

    // Opening one from the list brings it to the top; here it is already open.
    Trigger("recentFile3");
    EXPECT_EQ(Active()->GetDocument().GetTitle(), "file3.qv");
    EXPECT_EQ(m_frame->Children().size(), 5);
    EXPECT_EQ(m_frame->RecentFiles().first(), paths[2]);
}

TEST_F(MainFrame, OpeningAFileThatIsOpenActivatesItsWindow)
{
    const QString path = Copy("full.qv", "site.qv");
    CChildFrame* first = m_frame->OpenDocumentFile(path);
    m_frame->NewDocument();
    EXPECT_NE(Active(), first);
    // Opening an open path hands back its existing window instead of a new one.
    EXPECT_EQ(m_frame->OpenDocumentFile(path), first);
    EXPECT_EQ(Active(), first);
    EXPECT_EQ(m_frame->Children().size(), 2);
}

TEST_F(MainFrame, NewWindowSharesTheDocument)
{
    CChildFrame* first = m_frame->NewDocument();
    Trigger(cmd::kWindowNew);
    CChildFrame* second = Active();
    ASSERT_NE(second, first);
    EXPECT_EQ(&second->GetDocument(), &first->GetDocument());
    // With two windows on one document, each title gets a ":n" suffix.
    EXPECT_EQ(first->windowTitle(), "RADuzudu1:1[*]");
    EXPECT_EQ(second->windowTitle(), "RADuzudu1:2[*]");
    // The save check goes to the first window's view.
    ASSERT_EQ(first->GetDocument().GetViews().size(), 2u);
    // The document's first view is the first window's view.
    EXPECT_EQ(first->GetDocument().GetViews().front(), first->GetView());

    Edit();
    EXPECT_TRUE(first->isWindowModified());
    EXPECT_TRUE(second->isWindowModified());
    {
        MessageBoxAnswer none(QMessageBox::Cancel);
        // Closing one of two windows on a document asks nothing, because the document stays open
        // in the other window.
        second->close();
        EXPECT_TRUE(none.Texts().isEmpty());
    }
    DeleteClosed();
    EXPECT_EQ(m_frame->Children(), QList<CChildFrame*>({first}));
    // With one window left, the ":1" suffix is dropped.
    EXPECT_EQ(first->windowTitle(), "RADuzudu1[*]");
    EXPECT_EQ(first->GetDocument().GetViews().size(), 1u);
    {
        MessageBoxAnswer discard(QMessageBox::Discard);
        first->close();
        // Closing the document's last window asks the save question.
        EXPECT_EQ(discard.Texts().size(), 1);
    }
}

TEST_F(MainFrame, DroppedFilesOpen)
{
    const QString a = Copy("full.qv", "a.qv");
    const QString b = Copy("new.qv", "b.qv");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_frame.get(), &enter);
    // The frame must accept a drag that carries file URLs before a drop can arrive.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_frame.get(), &drop);
    ASSERT_EQ(m_frame->Children().size(), 2);
    EXPECT_EQ(m_frame->Children().at(0)->GetDocument().GetTitle(), "a.qv");
    // Both dropped files open, in the order of their URLs.
    EXPECT_EQ(m_frame->Children().at(1)->GetDocument().GetTitle(), "b.qv");
}

TEST_F(MainFrame, ToolbarAndStatusBarComeBackAsTheUserLeftThem)
{
    Action(cmd::kViewToolbar)->setChecked(false);
    Action(cmd::kViewStatusBar)->setChecked(false);
    EXPECT_FALSE(m_frame->statusBar()->isVisible());
    m_frame->StoreWindowSettings();

    CMainFrame next;
    next.LoadWindowSettings();
    next.show();
    // The unchecked state of the toolbar and status bar commands comes back from the stored
    // settings.
    EXPECT_FALSE(next.findChild<QAction*>(cmd::kViewToolbar)->isChecked());
    EXPECT_FALSE(next.findChild<QAction*>(cmd::kViewStatusBar)->isChecked());
    EXPECT_FALSE(next.findChild<QToolBar*>("toolBar")->isVisible());
    EXPECT_FALSE(next.statusBar()->isVisible());
    next.findChild<QAction*>(cmd::kViewToolbar)->setChecked(true);
    // Checking the command again shows the toolbar.
    EXPECT_TRUE(next.findChild<QToolBar*>("toolBar")->isVisible());
}

TEST_F(MainFrame, KeyboardShortcutsReachTheCommands)
{
    QApplication::setActiveWindow(m_frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    QTest::keyClick(m_frame.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetDocument().GetTitle(), "RADuzudu1");
    saveName = File("keys.qv");
    // Typed where the user is: in the document window's focused control.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(Active()->isAncestorOf(focus));
    // Ctrl+S is sent to the focused control inside the document window, not to the frame, and must
    // still reach Save, which proposes the document's title.
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(proposedSave, "RADuzudu1");
    EXPECT_TRUE(QFile::exists(saveName));
}

TEST_F(MainFrame, TypingOnAPageMarksTheDocumentInEveryWindow)
{
    CChildFrame* first = m_frame->NewDocument();
    // The second window shares the first window's document.
    CChildFrame* second = m_frame->Documents()->NewWindow(first);
    CRADuzuduView* view = second->GetView();
    ASSERT_TRUE(view->SetCurrentPage(view->FindPage("Site Info")));
    auto* text = FindControlAs<QPlainTextEdit>(view, CPageSiteInfo::IDC_SITE_TEXT);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(first->isWindowModified());
    // Typing in the second window's site text must mark the document and every window on it.
    QTest::keyClicks(text, "Lobby");
    EXPECT_TRUE(first->GetDocument().IsModified());
    EXPECT_TRUE(first->isWindowModified());
    EXPECT_TRUE(second->isWindowModified());
    EXPECT_TRUE(m_frame->isWindowModified()); // the caption's marker of the maximized window
}

// Two windows of one document on the same page: a value changed in one
// window and stored there is not put back by the other window's page,
// which still shows the value it loaded, when that page is left.
TEST_F(MainFrame, APageLeftInOneWindowKeepsAChangeStoredInTheOther)
{
    CChildFrame* first = m_frame->NewDocument();
    CChildFrame* second = m_frame->Documents()->NewWindow(first);
    CRADuzuduView* one = first->GetView();
    CRADuzuduView* two = second->GetView();
    ASSERT_TRUE(one->SetCurrentPage(one->FindPage("Backlight")));
    ASSERT_TRUE(two->SetCurrentPage(two->FindPage("Backlight")));
    const int before = first->GetDocument().Record().PREFS.BL_ON_LEVEL;
    auto* level = FindControlAs<QLineEdit>(two, CPageBacklight::IDC_ON_LEVEL);
    ASSERT_NE(level, nullptr);
    // A value different from the current one is picked: 55, or 56 if it already is 55.
    const QString changed = QString::number(before == 55 ? 56 : 55);
    level->selectAll();
    QTest::keyClicks(level, changed);
    // Leaving the page in the second window stores the typed level into the shared record.
    ASSERT_TRUE(two->SetCurrentPage(two->FindPage("Idle Timeout")));
    ASSERT_EQ(first->GetDocument().Record().PREFS.BL_ON_LEVEL, changed.toInt());
    // The first window's Backlight page was never touched.
    ASSERT_TRUE(one->SetCurrentPage(one->FindPage("Idle Timeout")));
    // Leaving the first window's untouched Backlight page must not write back the older value it
    // still shows.
    EXPECT_EQ(first->GetDocument().Record().PREFS.BL_ON_LEVEL, changed.toInt());
}

TEST(FitToScreen, MovesAndShrinksIntoTheScreen)
{
    const QRect screen(0, 0, 1280, 800);
    const QSize minimum(600, 500);
    const struct {
        const char* name;
        QRect frame;
        QRect fitted;
    } cases[] = {
        {"inside stays", {100, 100, 800, 600}, {100, 100, 800, 600}},
        {"off the right edge", {1000, 100, 800, 600}, {480, 100, 800, 600}},
        {"on a monitor to the left", {-1900, 50, 900, 700}, {0, 50, 900, 700}},
        {"above the top", {100, -300, 800, 600}, {100, 0, 800, 600}},
        {"taller than the screen", {100, 100, 800, 1200}, {100, 0, 800, 800}},
        {"larger at another scale", {0, 0, 2560, 1600}, {0, 0, 1280, 800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitToScreen(c.frame, screen, minimum), c.fitted);
    }
    // A screen smaller than the minimum size gives the minimum 600x500 at the screen's origin,
    // even though it then overhangs the screen.
    EXPECT_EQ(FitToScreen({500, 500, 800, 600}, QRect(0, 0, 400, 300), minimum), QRect(0, 0, 600, 500));
    // Screen coordinates need not start at 0: a frame wholly inside a second screen beginning at x
    // 1280 is left as it is.
    EXPECT_EQ(FitToScreen({2000, 100, 800, 600}, QRect(1280, 0, 1920, 1080), minimum), QRect(2000, 100, 800, 600));
}

TEST_F(MainFrame, WindowMenuMarksModifiedDocuments)
{
    Trigger(cmd::kFileNew);
    Trigger(cmd::kFileNew);
    Edit();
    QMenu* window = Menu(m_frame->menuBar(), "&Window");
    // The window list is filled when the menu is about to show, so the signal is emitted by hand
    // without opening the menu.
    emit window->aboutToShow();
    const QStringList entries = VisibleEntries(window).mid(4);
    // The edited second document gets a "*" after its title; the unmodified first does not.
    EXPECT_EQ(entries, QStringList({"&1 RADuzudu1", "&2 RADuzudu2*"}));
}

TEST_F(MainFrame, EveryAnswerOfTheSavePromptHasItsOwnMnemonic)
{
    m_frame->NewDocument();
    Edit();
    QStringList texts;
    QTimer look;
    look.setInterval(5);
    // The timer reads the buttons of the first visible message box once, then presses Cancel so
    // the blocking close returns.
    QObject::connect(&look, &QTimer::timeout, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !texts.isEmpty())
            return;
        for (QAbstractButton* b : box->buttons())
            texts << b->text();
        box->button(QMessageBox::Cancel)->click();
    });
    look.start();
    Trigger(cmd::kFileClose);
    ASSERT_EQ(texts.size(), 3);
    QSet<QChar> letters;
    for (const QString& text : texts) {
        // The character after the & is the button's mnemonic; lowercasing means "S" and "s" count
        // as the same letter.
        const int at = static_cast<int>(text.indexOf(QLatin1Char('&')));
        ASSERT_GE(at, 0) << text.toStdString();
        letters.insert(text.at(at + 1).toLower());
    }
    // Three different letters mean that each of the three answers has its own mnemonic.
    EXPECT_EQ(letters.size(), 3);
    EXPECT_EQ(m_frame->Children().size(), 1); // Cancel kept the document
}
