// The editor by keyboard: F6 round the tree, the page and the check panel,
// the check panel's list as it follows the document, Delete Item on its key,
// the desktop's shortcuts and what the status bar says.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>

#include "analysiscommands.h"
#include "apptest.h"
#include "arraylistbox.h"
#include "formindexview.h"
#include "formtreeview.h"
#include "pagescenarios.h"
#include "qvcheck.h"
#include "qvcontrols.h"
#include "qvtext.h"
#include "scndialog.h"

namespace {

using apptest::ShellTest;

class Keyboard : public ShellTest {
protected:
    QWidget* Focus() const { return QApplication::focusWidget(); }
    QTreeWidget* Tree() const { return Active()->GetView()->GetTreeView()->GetTree(); }
    CFormPageView* Page() const { return Active()->GetView()->GetCurrentPage(); }
    QString Status() const { return m_frame->statusBar()->currentMessage(); }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* target = Focus() ? Focus() : m_frame.get();
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    }
    void Activate()
    {
        QApplication::setActiveWindow(m_frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    }
    CCheckDock* OpenCheckPanel()
    {
        Trigger(QStringLiteral("viewCheck"));
        return m_frame->Analysis()->CheckDock();
    }
};

// With the check panel hidden, F6 moves between the tree and the page only; once it is shown, F6
// goes tree, page, panel and back to the tree, and Shift+F6 walks the same ring the other way.
TEST_F(Keyboard, F6GoesRoundTreePageAndCheckPanel)
{
    m_frame->OpenDocumentFile(Copy("site.qv", "site.qv"));
    Activate();
    // Focus changes reach QApplication::focusWidget() only once the window system has handled
    // them, so the test polls for up to 5000 ms before it sends the first key.
    Tree()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == Tree(); }, 5000));

    // Without the panel: tree and page only.
    Key(Qt::Key_F6);
    // F6 lands on a control inside the page, not on the page widget itself, so the test checks
    // ancestry rather than equality.
    EXPECT_TRUE(Page()->isAncestorOf(Focus()));
    Key(Qt::Key_F6);
    EXPECT_EQ(Focus(), Tree());

    CCheckDock* dock = OpenCheckPanel();
    // Turning the panel on takes the keyboard there.
    EXPECT_EQ(Focus(), dock->Findings());
    // From the panel, F6 wraps round to the tree, the first pane of the ring.
    Key(Qt::Key_F6);
    EXPECT_EQ(Focus(), Tree());
    Key(Qt::Key_F6);
    ASSERT_TRUE(Page()->isAncestorOf(Focus()));
    // The page pane comes back to the control that had the focus there.
    Key(Qt::Key_Tab);
    // Tab has moved the focus to another control of the page; this is the control that a later
    // return to the page pane must restore.
    QWidget* second = Focus();
    ASSERT_TRUE(Page()->isAncestorOf(second));
    Key(Qt::Key_F6);
    EXPECT_EQ(Focus(), dock->Findings());
    // Shift+F6 from the panel goes back to the page and lands on the control reached by Tab, not
    // on the page's first control.
    Key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), second);
    Key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), Tree());
    // Shift+F6 from the tree wraps backwards to the panel, closing the ring.
    Key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), dock->Findings());
}

TEST_F(Keyboard, CheckPanelCountsItsFindingsAndEnterOpensOne)
{
    m_frame->OpenDocumentFile(Copy("full.qv", "full.qv"));
    Activate();
    CCheckDock* dock = OpenCheckPanel();
    // The findings are computed again straight from the document, so the panel's counts are
    // checked against an independent source.
    const std::vector<qv::QVFinding> findings = qv::CheckConfiguration(Active()->GetDocument());
    int errors = 0;
    for (const qv::QVFinding& f : findings)
        errors += f.severity == qv::QVFinding::Error;
    ASSERT_GT(errors, 1); // and no warnings
    // Warnings are counted as all findings minus errors. For example, 5 findings that are all
    // errors must show "5 errors, 0 warnings".
    EXPECT_EQ(dock->Summary()->text(), QStringLiteral("%1 errors, %2 warnings")
                                           .arg(errors)
                                           .arg(static_cast<int>(findings.size()) - errors));
    // The list's accessible description must repeat the summary text, so assistive tools read the
    // counts when the list takes the focus.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dock->Findings())->text(QAccessible::Description),
              dock->Summary()->text());

    // Down to the second finding (holiday H86) and Enter: its page and item.
    QTreeWidget* list = dock->Findings();
    // Opening the panel left the keyboard on its list, as the F6 test shows, so the keys below go
    // to the list.
    ASSERT_EQ(Focus(), list);
    Key(Qt::Key_Down);
    // A single Down reaching row 1 also shows that the list started on row 0.
    ASSERT_EQ(list->indexOfTopLevelItem(list->currentItem()), 1);
    // The row text is read before Return, because Return moves the focus and the current page.
    const QString where = list->currentItem()->text(0);
    Key(Qt::Key_Return);
    auto* index = qobject_cast<CFormIndexView*>(Page());
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->GetCaption(), QStringLiteral("Holiday Dates"));
    // The finding's text must begin with "Holiday " and the label of the item that Enter made
    // current, so Enter selected exactly the item the finding names.
    EXPECT_TRUE(where.startsWith(QStringLiteral("Holiday ") +
                                 QString::fromStdString(index->GetArray().GetLabel(index->GetCurrentItem()))))
        << where.toStdString();
    EXPECT_TRUE(index->isAncestorOf(Focus()));

    // A new document: nothing to count.
    Trigger(cmd::kFileNew);
    EXPECT_EQ(dock->Summary()->text(), QStringLiteral("No errors or warnings."));
}

TEST_F(Keyboard, CheckPanelKeepsTheHighlightOnItsFindingAndFollowsQuietChecks)
{
    m_frame->OpenDocumentFile(Copy("full.qv", "full.qv"));
    Activate();
    CCheckDock* dock = OpenCheckPanel();
    QTreeWidget* list = dock->Findings();
    // The row count before any change is the baseline the later poll waits to drop below.
    const int rows = list->topLevelItemCount();
    list->setCurrentItem(list->topLevelItem(5));
    // The finding is identified by its two columns joined, because its row number changes as rows
    // above it come and go.
    const QString finding = list->currentItem()->text(0) + list->currentItem()->text(1);

    // The first finding goes away: the highlight stays on its finding, one row up.
    qv::CRADuzuduDoc& doc = Active()->GetDocument();
    const QString first = list->topLevelItem(0)->text(0);
    ASSERT_TRUE(first.startsWith(QStringLiteral("Holiday H85")));
    // The test clears entry 84 expecting the first finding, the one that names H85, to disappear.
    doc.HolDates().Clear(84);
    // The record was edited directly and no view saw it, so the signal is emitted by hand to make
    // the panel check again.
    emit Active()->GetView()->documentModified();
    // The list may refresh after the signal returns, so the test polls until a row has gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->topLevelItemCount() < rows; }, 5000));
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(0) + list->currentItem()->text(1), finding);
    // One row above the highlight was removed, so the same finding moves from row 5 to row 4.
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 4);

    // What a quiet check stores while the user types shows at once.
    const int now = list->topLevelItemCount();
    // These edits to group 0 only need to change the number of findings; the test waits for any
    // change in the row count.
    doc.Record().GROUPS[0].VALID = 1;
    doc.Record().GROUPS[0].RELAYS[0] = doc.Record().GROUPS[0].RELAYS[1] = 0;
    doc.Record().GROUPS[0].DIMMERS = 0;
    // Emitting pageStored stands for a store made while the user types, which a quiet check
    // follows. The panel must show its result without any other trigger.
    emit Active()->GetView()->pageStored(Page(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->topLevelItemCount() != now; }, 5000));
    // Even though rows were added or removed, the highlight is still on the finding chosen at the
    // start.
    EXPECT_EQ(list->currentItem()->text(0) + list->currentItem()->text(1), finding);
}

TEST_F(Keyboard, DeleteKeyDeletesTheItemOfAListAndNamesWhatStillRefersToIt)
{
    // The new document gets group 0 with a relay, and two schedules that the later status message
    // names as still referring to G01.
    CChildFrame* child = m_frame->NewDocument();
    qv::QVRecord& rec = child->GetDocument().Record();
    rec.GROUPS[0].VALID = 1;
    rec.GROUPS[0].RELAYS[0] = 1;
    for (int s : {0, 1}) {
        rec.SCHEDULE[s].VALID = 1;
        rec.SCHEDULE[s].DEVICE = 101;
        rec.SCHEDULE[s].TIME.ON_TYPE = 1;
    }
    Activate();
    CRADuzuduView* view = child->GetView();
    // The test fails at once if the Groups page is missing or cannot become current.
    ASSERT_TRUE(view->SetCurrentPage(view->FindPage(QStringLiteral("Groups"))));
    auto* page = qobject_cast<CFormIndexView*>(Page());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetCurrentItem(), 0);

    // The menu shows the key.
    QAction* del = Action(QString::number(qvid::ID_DELETE_ITEM));
    EXPECT_EQ(del->shortcut(), QKeySequence(Qt::Key_Delete));

    // In a text field the key stays the field's.
    QLineEdit* name = FindControlAs<QLineEdit>(page, qvid::IDC_ITEM_NAME);
    name->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == name; }, 5000));
    name->setText(QStringLiteral("Hall"));
    name->setCursorPosition(0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(name->text(), QStringLiteral("all"));
    // The group is still valid, so the Delete Item shortcut did not fire while the text field had
    // the focus.
    EXPECT_EQ(rec.GROUPS[0].VALID, 1);

    page->GetItemList()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == page->GetItemList(); }, 5000));
    // Sent to the item list, the same key deletes the current item and invalidates group 0.
    Key(Qt::Key_Delete);
    EXPECT_EQ(rec.GROUPS[0].VALID, 0);
    // The message names every schedule that still points at the deleted group and tells how to
    // undo.
    EXPECT_EQ(Status(), QStringLiteral("G01 deleted; S01 and S02 still refer to it. Ctrl+Z brings it back."));
    // Undo brings the group back, marking it valid again.
    Trigger(cmd::kEditUndo);
    EXPECT_EQ(rec.GROUPS[0].VALID, 1);

    // Nothing refers to schedule S02.
    ASSERT_TRUE(view->SetCurrentPage(view->FindPage(QStringLiteral("Schedules"))));
    auto* scheds = qobject_cast<CFormIndexView*>(Page());
    // LineOf turns item index 1 (S02) into the list row that shows it, and that row is made
    // current.
    scheds->GetItemList()->setCurrentRow(scheds->GetItemList()->LineOf(1));
    scheds->GetItemList()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == scheds->GetItemList(); }, 5000));
    Key(Qt::Key_Delete);
    EXPECT_EQ(rec.SCHEDULE[1].VALID, 0);
    // With nothing referring to S02, the message leaves out the "still refer to it" clause.
    EXPECT_EQ(Status(), QStringLiteral("S02 deleted. Ctrl+Z brings it back."));
}

TEST_F(Keyboard, DesktopShortcutsAreShownAndWork)
{
    m_frame->NewDocument();
    const struct {
        const char* id;
        QKeySequence keys;
    } cases[] = {
        {cmd::kFileClose, QKeySequence(Qt::CTRL | Qt::Key_W)},
        {cmd::kFileSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {cmd::kAppExit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    // SCOPED_TRACE tags any failure with the command id, because all three cases share one EXPECT
    // line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Action(c.id)->shortcut(), c.keys);
    }
    // Ctrl+W closes the document window.
    Activate();
    Tree()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == Tree(); }, 5000));
    // Ctrl+W is sent to the focused tree, so the shortcut must work from inside the document
    // window, not only from the frame.
    Key(Qt::Key_W, Qt::ControlModifier);
    // The window is checked as gone only after apptest::DeleteClosed has run.
    apptest::DeleteClosed();
    EXPECT_EQ(Active(), nullptr);
    EXPECT_TRUE(m_frame->Children().isEmpty());
}

TEST_F(Keyboard, EnterOrDoubleClickOnAScenarioOpensItsDialog)
{
    CChildFrame* child = m_frame->NewDocument();
    Activate();
    CRADuzuduView* view = child->GetView();
    ASSERT_TRUE(view->SetCurrentPage(view->FindPage(QStringLiteral("Scenarios"))));
    auto* list = FindControlAs<QListWidget>(Page(), CPageScenarios::IDC_LIST);
    ASSERT_NE(list, nullptr);
    QStringList opened;
    // A modal dialog blocks inside the key press, so a timer firing every 5 ms records the title
    // of any open scenario dialog and cancels it, letting the test carry on.
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<CScnDialog*>(QApplication::activeModalWidget())) {
            opened << dialog->windowTitle();
            dialog->reject();
        }
    });
    closer.start();
    list->setFocus();
    // Row 1 is used because row 0 is a heading line that opens nothing, as the end of the test
    // checks.
    list->setCurrentRow(1);
    Key(Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1);
    // The dialog's title is the text of the scenario's row with its surrounding spaces removed.
    EXPECT_EQ(opened.last(), list->item(1)->text().trimmed());
    // After Cancel the status bar is back to "Ready".
    EXPECT_EQ(Status(), QStringLiteral("Ready"));

    const QRect line = list->visualItemRect(list->item(3));
    // The single click selects row 3 first; the double click at the same point must then open
    // exactly one more dialog.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last(), list->item(3)->text().trimmed());
    // A heading line opens nothing.
    list->setCurrentRow(0);
    // Return on heading row 0 must leave the count of opened dialogs at 2.
    Key(Qt::Key_Return);
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(Keyboard, StatusBarConfirmsWrittenFilesAndDropsAStaleHint)
{
    m_frame->OpenDocumentFile(Copy("site.qv", "site.qv"));
    Activate();
    reportName = File("site report.txt");
    Trigger(QString::number(qvid::ID_SAVE_REPORT));
    // The status message quotes the whole report path, space included.
    EXPECT_EQ(Status(), QStringLiteral("Report written to %1.").arg(reportName));

    const QString pdf = File("site.pdf");
    // The PDF file dialog is replaced by a lambda that always returns the chosen path, so the
    // export runs without user input.
    m_frame->Analysis()->SetPdfDialog([&pdf](QWidget*, const QString&) { return pdf; });
    Trigger(QStringLiteral("fileExportPdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(Status(), QStringLiteral("PDF written to %1.").arg(pdf));

    PrintToPdf(File("printed.pdf"));
    // Printing names the document by its title, not by the PDF file that the printer was set to.
    EXPECT_EQ(Status(), QStringLiteral("The report of site.qv was sent to the printer."));

    // A control with a hint shows it; one without takes it away.
    m_frame->statusBar()->showMessage(QStringLiteral("Ready"));
    QLineEdit* name = nullptr;
    CRADuzuduView* view = Active()->GetView();
    ASSERT_TRUE(view->SetCurrentPage(view->FindPage(QStringLiteral("Schedules"))));
    name = FindControlAs<QLineEdit>(Page(), qvid::IDC_ITEM_NAME);
    ASSERT_FALSE(name->toolTip().isEmpty());
    // Switching pages can leave the frame inactive, and focus hints only appear in an active
    // window, so the frame is activated again.
    Activate();
    name->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status() == name->toolTip(); }, 5000)) << Status().toStdString();
    CCheckDock* dock = OpenCheckPanel();
    // The panel's list has no tooltip of its own, so giving it the focus must clear the name
    // field's stale hint rather than keep it.
    ASSERT_TRUE(dock->Findings()->toolTip().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == dock->Findings(); }, 5000));
    EXPECT_EQ(Status(), QStringLiteral("Ready"));
}

TEST_F(Keyboard, TreeShowsEveryCaptionWholeAndKeepsTheWidthTheUserDragged)
{
    CChildFrame* child = m_frame->NewDocument();
    CRADuzuduView* view = child->GetView();
    QTreeWidget* tree = Tree();
    // The short wait lets the tree finish its layout before caption widths are measured.
    QTest::qWait(20);
    // Every caption fits beside its indentation, with room for a scroll bar.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QRect rect = tree->visualItemRect(*it);
        const int text = tree->fontMetrics().horizontalAdvance((*it)->text(0));
        // Each caption's left edge, which includes its indentation, plus its text width must fit
        // in the viewport, which already leaves room for a scroll bar.
        EXPECT_LE(rect.left() + text, tree->viewport()->width()) << (*it)->text(0).toStdString();
    }
    const int start = view->GetTreeWidth();
    EXPECT_GE(start, CRADuzuduView::kTreeWidth);

    // Dragging the divider 60 pixels to the right.
    auto* splitter = view->findChild<QSplitter*>(QStringLiteral("viewSplitter"));
    ASSERT_NE(splitter, nullptr);
    // In a QSplitter, handle(0) is never shown, so handle(1) is the divider between the tree and
    // the page.
    QWidget* handle = splitter->handle(1);
    const QPoint from = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    // The move event is built by hand so that it carries the held left button, which the splitter
    // needs to see a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(60, 0)), handle->mapToGlobal(QPointF(from + QPoint(60, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, from + QPoint(60, 0));
    // The tree grows by exactly the 60 pixels dragged.
    EXPECT_EQ(view->GetTreeWidth(), start + 60);

    // A new window and the next start keep it.
    CChildFrame* second = m_frame->NewDocument();
    EXPECT_EQ(second->GetView()->GetTreeWidth(), start + 60);
    // The settings are stored so that a fresh main frame, standing in for the next start, reads
    // back the dragged width.
    m_frame->StoreWindowSettings();
    CMainFrame next;
    next.show();
    CChildFrame* third = next.NewDocument();
    EXPECT_EQ(third->GetView()->GetTreeWidth(), start + 60);
}

} // namespace
