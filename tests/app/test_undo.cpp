// Undo and redo of the whole configuration, and Cut, Copy and Paste, driven
// through the main window as a user would.

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <cstring>
#include <functional>
#include <vector>

#include "apptest.h"
#include "arraylistbox.h"
#include "docundo.h"
#include "formindexview.h"
#include "formtreeview.h"
#include "pagepanelnames.h"
#include "pagedimpoweron.h"
#include "pagepaneltype.h"
#include "pagescheds.h"
#include "qvcontrols.h"
#include "schedtimeeditor.h"
#include "timeentrygroup.h"

using apptest::MessageBoxAnswer;

namespace {

// The whole record, to compare before and after.
struct RecordCopy {
    // Copies the document's record onto the heap when constructed, so later edits to the document
    // leave the copy as it was.
    explicit RecordCopy(const qv::CRADuzuduDoc& doc) : rec(std::make_unique<qv::QVRecord>(doc.Record())) {}
    bool SameAs(const qv::CRADuzuduDoc& doc) const
    {
        // Compares every byte of the record, so a difference in any field, even one no page shows,
        // makes the copy unequal.
        return std::memcmp(rec.get(), &doc.Record(), sizeof(qv::QVRecord)) == 0;
    }
    std::unique_ptr<qv::QVRecord> rec;
};

// Replaces an edit's text by typing: select it all, delete, type.
void TypeInto(QLineEdit* edit, const QString& keys)
{
    // Home then Shift+End selects the whole text and Delete clears it, so the keys replace the old
    // text instead of being added to it; the edit also becomes the focus widget that Key() sends
    // shortcuts to.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, keys);
}

// Chooses a line of a closed drop-down with the keyboard.
void ChooseLine(QComboBox* combo, int line)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < line; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

} // namespace

// Every test in this fixture starts with full.qv open in the active main window, and all helpers
// reach the document, view and undo stack through Active().
class Undo : public apptest::ShellTest {
public:
    using ShellTest::Trigger;
    void SetUp() override
    {
        ShellTest::SetUp();
        // Ctrl+Z and Ctrl+Y are sent to the focus widget, so the main window has to be the active
        // window before any key is sent.
        QApplication::setActiveWindow(m_frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
        // The other helpers need an active child window, so the test stops here if the document
        // cannot be opened.
        ASSERT_NE(m_frame->OpenDocumentFile(Copy("full.qv", "full.qv")), nullptr);
    }
    CRADuzuduView* View() const { return Active()->GetView(); }
    qv::CRADuzuduDoc& Doc() const { return Active()->GetDocument(); }
    // The undo stack belongs to the child window's undo object; windows of the same document share
    // that object.
    QUndoStack* Stack() const { return Active()->GetUndo()->Stack(); }
    QTreeWidget* Tree() const { return View()->GetTreeView()->GetTree(); }
    // Clicks the page's line in the tree.
    void GoTo(const QString& caption)
    {
        // The match is exact and searches the whole tree, and exactly one line must match, so a
        // caption that appears twice also fails.
        const QList<QTreeWidgetItem*> found = Tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << caption.toStdString();
        // The item is scrolled into view first, because visualItemRect of a line outside the
        // viewport gives a point the click would miss.
        Tree()->scrollToItem(found.front());
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, Tree()->visualItemRect(found.front()).center());
        // This fails if the click did not make the page current.
        ASSERT_EQ(View()->GetCurrentPage()->GetCaption(), caption);
    }
    template <class T>
    T* Control(int id) const
    {
        // EXPECT is used here because gtest's ASSERT macros only work in functions returning void;
        // a missing control gives null and the test goes on.
        T* control = FindControlAs<T>(View()->GetCurrentPage(), id);
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    // Clicks an item's line in the current page's item list.
    void ChooseItem(int item)
    {
        auto* list = Control<CArrayListBox>(qvid::IDC_ITEM_LIST);
        // Rows are matched by the item index stored under Qt::UserRole, not by row number, so a
        // list that skips items still finds the right row.
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == item) {
                list->scrollToItem(list->item(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            }
        // If no row holds the item, nothing is clicked and this check fails.
        ASSERT_EQ(CurrentItem(), item);
    }
    int CurrentItem() const
    {
        const auto* page = qobject_cast<const CFormIndexView*>(View()->GetCurrentPage());
        // Pages without an item list give -1, which is the item that the Panel Names and Panel
        // Type cases expect.
        return page ? page->GetCurrentItem() : -1;
    }
    // Ctrl+Z or Ctrl+Y where the keyboard focus is.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The key goes to whatever widget has focus, so the shortcut is handled the way a user's
        // key press would be.
        QTest::keyClick(focus, key, mods);
    }
};

TEST_F(Undo, EachChangeIsUndoneAndRedoneWithItsPageAndItem)
{
    struct Case {
        const char* name;
        std::function<void(Undo&)> act;
        const char* step;  // the step's text
        const char* page;  // current after undo and redo
        int item;
    };
    // Each case makes one change and then leaves the page or item, which stores the change as a
    // single step. Item 1 shows as S02 and item 2 as S03.
    const Case cases[] = {
        {"schedule priority, then another page",
         [](Undo& t) {
             t.GoTo("Schedules");
             t.ChooseItem(1);
             ChooseLine(t.Control<QComboBox>(CPageScheds::IDC_PRI_ON), 3);
             t.GoTo("Site Info");
         },
         "Schedules: S02", "Schedules", 1},
        {"schedule name, then another item",
         [](Undo& t) {
             t.GoTo("Schedules");
             t.ChooseItem(2);
             TypeInto(t.Control<QLineEdit>(qvid::IDC_ITEM_NAME), "Parking lot");
             t.ChooseItem(0);
         },
         "Schedules: S03", "Schedules", 2},
        {"Delete Item",
         [](Undo& t) {
             t.GoTo("Schedules");
             t.ChooseItem(1);
             ASSERT_TRUE(t.Doc().Schedules().IsValid(1));
             t.Trigger(QString::number(qvid::ID_DELETE_ITEM));
             ASSERT_FALSE(t.Doc().Schedules().IsValid(1));
             t.GoTo("Site Info");
         },
         "Delete Item S02", "Schedules", 1},
        {"panel name, then Page Down",
         [](Undo& t) {
             t.GoTo("Panel Names");
             TypeInto(t.Control<QLineEdit>(CPagePanelNames::IDC_MASTER_NAME), "NORTH");
             QTest::keyClick(t.Tree(), Qt::Key_PageDown);
         },
         "Panel Names", "Panel Names", -1},
        {"dimming board",
         [](Undo& t) {
             t.GoTo("Panel Type");
             auto* board = t.Control<QAbstractButton>(CPagePanelType::IDC_BOARD_1 + 3);
             const bool was = board->isChecked();
             QTest::mouseClick(board, Qt::LeftButton);
             ASSERT_NE(board->isChecked(), was);
             t.GoTo("Site Info");
         },
         "Panel Type", "Panel Type", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stack, the undo helper and the modified flag are reset, so the previous case leaves
        // nothing behind and the count below counts only this case.
        Stack()->clear();
        Active()->GetUndo()->Reset();
        Doc().SetModifiedFlag(false);
        const RecordCopy before(Doc());
        const qv::QVPanelConfig panelBefore = Doc().GetPanel();
        c.act(*this);
        // Exactly one step: leaving the page or item must store the change once, not once per key
        // or click.
        ASSERT_EQ(Stack()->count(), 1);
        EXPECT_EQ(Stack()->undoText(), c.step);
        EXPECT_EQ(Action(cmd::kEditUndo)->text(), QString("&Undo ") + c.step);
        // The act must really change the record, otherwise the undo checks below would pass
        // without testing anything.
        EXPECT_FALSE(before.SameAs(Doc()));
        const RecordCopy after(Doc());
        const qv::QVPanelConfig panelAfter = Doc().GetPanel();

        Key(Qt::Key_Z);
        EXPECT_TRUE(before.SameAs(Doc()));
        EXPECT_EQ(Doc().GetPanel().dimmerBoards, panelBefore.dimmerBoards);
        EXPECT_EQ(View()->GetCurrentPage()->GetCaption(), c.page);
        EXPECT_EQ(CurrentItem(), c.item);
        // The reset above made this state the clean point, so undoing the single step clears the
        // modified mark.
        EXPECT_FALSE(Doc().IsModified()); // back at the state of the file
        EXPECT_FALSE(Active()->isWindowModified());
        EXPECT_TRUE(Action(cmd::kEditRedo)->isEnabled());
        EXPECT_EQ(Action(cmd::kEditRedo)->text(), QString("&Redo ") + c.step);

        // The test moves away before the redo, so the redo itself must bring back the step's page
        // and item.
        GoTo("Site Info");
        Key(Qt::Key_Y);
        EXPECT_TRUE(after.SameAs(Doc()));
        EXPECT_EQ(Doc().GetPanel().dimmerBoards, panelAfter.dimmerBoards);
        EXPECT_EQ(View()->GetCurrentPage()->GetCaption(), c.page);
        EXPECT_EQ(CurrentItem(), c.item);
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_TRUE(Active()->isWindowModified());
        EXPECT_FALSE(Action(cmd::kEditRedo)->isEnabled());
        GoTo("Site Info");
    }
}

TEST_F(Undo, DeletedItemComesBackInUseWithItsValues)
{
    GoTo("Schedules");
    ChooseItem(1);
    // A byte copy of schedule 1 is taken before the delete; after the undo, the restored item must
    // match it exactly.
    const qv::QVScheduleItem kept = Doc().Record().SCHEDULE[1];
    const QString name = Control<QLineEdit>(qvid::IDC_ITEM_NAME)->text();
    ASSERT_FALSE(name.isEmpty());
    Trigger(QString::number(qvid::ID_DELETE_ITEM));
    // After the delete, the page shows the item as empty.
    EXPECT_TRUE(Control<QLineEdit>(qvid::IDC_ITEM_NAME)->text().isEmpty());
    Trigger(cmd::kEditUndo);
    EXPECT_TRUE(Doc().Schedules().IsValid(1));
    EXPECT_EQ(std::memcmp(&kept, &Doc().Record().SCHEDULE[1], sizeof kept), 0);
    // The page shows it again, and the list marks it in use.
    EXPECT_EQ(Control<QLineEdit>(qvid::IDC_ITEM_NAME)->text(), name);
    // Delete Item is enabled again, which shows the list counts the item as in use.
    EXPECT_TRUE(Action(QString::number(qvid::ID_DELETE_ITEM))->isEnabled());
}

TEST_F(Undo, UndoToTheSavedStateClearsTheModifiedMark)
{
    saveName = File("saved.qv");
    GoTo("Panel Names");
    auto* name = Control<QLineEdit>(CPagePanelNames::IDC_MASTER_NAME);
    TypeInto(name, "ONE");
    // Saving makes the step holding ONE the clean point of the stack.
    Trigger(cmd::kFileSave);
    EXPECT_FALSE(Doc().IsModified());
    TypeInto(name, "TWO");
    // Leaving the page stores TWO as a second step, after the saved one.
    GoTo("Site Info");
    EXPECT_TRUE(Doc().IsModified());
    // Qt replaces the [*] placeholder in the title with a mark while windowModified is true.
    EXPECT_TRUE(m_frame->windowTitle().contains("[*]") && m_frame->isWindowModified());

    // The stack goes from index 2 to 1, the saved step, so the modified mark clears; another undo
    // goes to 0, away from the file; the redo goes back to 1 and clean again.
    Trigger(cmd::kEditUndo); // back to what was saved
    EXPECT_EQ(name->text(), "ONE");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(m_frame->isWindowModified());
    Trigger(cmd::kEditUndo); // before the save: the file holds something else
    EXPECT_NE(name->text(), "ONE");
    EXPECT_TRUE(Doc().IsModified());
    Trigger(cmd::kEditRedo);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(Undo, CtrlZInAFieldUndoesTheTypingFirst)
{
    GoTo("Panel Names");
    auto* name = Control<QLineEdit>(CPagePanelNames::IDC_MASTER_NAME);
    const QString original = name->text();
    TypeInto(name, "FIRST");
    // Leaving and coming back stores FIRST as one step, so the field's own undo then holds only
    // the XY typed below.
    GoTo("Site Info");
    GoTo("Panel Names");
    ASSERT_EQ(Stack()->count(), 1);

    name->setFocus();
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, "XY");
    EXPECT_EQ(name->text(), "FIRSTXY");
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier); // the typing
    EXPECT_EQ(name->text(), "FIRST");
    // Undoing the field's typing does not touch the document's history.
    EXPECT_EQ(Stack()->index(), 1);
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier); // the document's step
    EXPECT_EQ(Stack()->index(), 0);
    EXPECT_EQ(name->text(), original);
    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(name->text(), "FIRST");
}

TEST_F(Undo, TypingNotYetStoredIsTheFirstThingUndone)
{
    GoTo("Panel Names");
    auto* name = Control<QLineEdit>(CPagePanelNames::IDC_MASTER_NAME);
    const QString original = name->text();
    TypeInto(name, "PENDING");
    // The menu command, not the field's own undo: the page is stored as a
    // step first, and that step is the one undone.
    Trigger(cmd::kEditUndo);
    EXPECT_EQ(name->text(), original);
    // The pending typing was first stored as a step and then undone, so that step stays on the
    // stack and can be redone under the page's name.
    EXPECT_EQ(Stack()->count(), 1);
    EXPECT_EQ(Stack()->redoText(), "Panel Names");
}

TEST_F(Undo, AnEntryThatFailsItsCheckIsTakenBackFirst)
{
    GoTo("Schedules");
    ChooseItem(0);
    // The priority change is stored as step 1 when the page is left, and that step must survive
    // the undo below.
    ChooseLine(Control<QComboBox>(CPageScheds::IDC_PRI_ON), 2);
    GoTo("Site Info");
    GoTo("Schedules");
    ASSERT_EQ(Stack()->index(), 1);
    const RecordCopy stored(Doc());
    auto* type = Control<QComboBox>(CSchedTimeEditor::IDC_FIRST_TYPE);
    const int storedType = type->currentIndex();
    // Sunrise is chosen because it shows the offset field; the stored type must be something else
    // so that choosing it is a change.
    ASSERT_NE(storedType, qv::TT_SUNRISE);
    ChooseLine(type, qv::TT_SUNRISE);
    auto* offset = Control<QLineEdit>(CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kOffsetEdit);
    TypeInto(offset, "9999");
    // The page marks the 9999 offset as failing its check.
    ASSERT_TRUE(View()->GetCurrentPage()->IsMarked(CTimeEntryGroup::kBaseFirst + CTimeEntryGroup::kOffsetEdit));
    // Any message box is answered with Ok, and Texts() records it; an empty list means no box
    // appeared.
    MessageBoxAnswer ok(QMessageBox::Ok);
    // The menu's Undo: the page's edits go, and nothing else.
    Trigger(cmd::kEditUndo);
    EXPECT_TRUE(ok.Texts().isEmpty());
    // Only the page's unstored edits are dropped; the stack index does not move.
    EXPECT_EQ(Stack()->index(), 1);
    EXPECT_TRUE(stored.SameAs(Doc()));
    EXPECT_EQ(type->currentIndex(), storedType);
    // With the type back at its stored value, the offset field is hidden again.
    EXPECT_FALSE(offset->isVisibleTo(View()->GetCurrentPage()));
    EXPECT_EQ(View()->GetCurrentPage()->GetMarkedCount(), 0);
    // The modified mark follows the stack's clean state.
    EXPECT_EQ(Doc().IsModified(), !Stack()->isClean());
    // The next Undo goes back in the history: the priority comes back.
    Trigger(cmd::kEditUndo);
    EXPECT_TRUE(ok.Texts().isEmpty());
    EXPECT_EQ(Stack()->index(), 0);
    EXPECT_EQ(View()->GetCurrentPage()->GetCaption(), "Schedules");
    EXPECT_NE(Control<QComboBox>(CPageScheds::IDC_PRI_ON)->currentIndex(), 2);
}

TEST_F(Undo, DimmerPowerOnSettingsComeBackWithTheirBits)
{
    GoTo("Dimmer Power-on Settings");
    const qv::QVDimPowerOn before = Doc().Record().DIMPOWERON;
    // Bit 0 belongs to the first device in the list.
    ASSERT_EQ(before.FIXED & 1u, 0u); // DM11 returns to its last level
    auto* list = Control<QTableWidget>(CPageDimPowerOn::IDC_LIST);
    // The click selects the first row, so the check box below applies to device 0.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, CPowerOnPage::kColumnDevice)).center());
    auto* max = Control<QCheckBox>(CPageDimPowerOn::IDC_MAX);
    // The click lands near the left edge at half height, where the check box's box is drawn.
    QTest::mouseClick(max, Qt::LeftButton, {}, QPoint(6, max->height() / 2));
    EXPECT_EQ(list->item(0, CPowerOnPage::kColumnState)->text(), "Max");
    GoTo("Site Info");
    // Max sets bit 0 in both FIXED and STATE. For example, a FIXED of 0b100 becomes 0b101.
    EXPECT_EQ(Doc().Record().DIMPOWERON.FIXED, before.FIXED | 1u);
    EXPECT_EQ(Doc().Record().DIMPOWERON.STATE, before.STATE | 1u);

    // The undo reopens the page, whose list must show the old state again.
    Trigger(cmd::kEditUndo);
    ASSERT_EQ(View()->GetCurrentPage()->GetCaption(), "Dimmer Power-on Settings");
    EXPECT_EQ(list->item(0, CPowerOnPage::kColumnState)->text(), "Last");
    EXPECT_EQ(Doc().Record().DIMPOWERON.FIXED, before.FIXED);
    EXPECT_EQ(Doc().Record().DIMPOWERON.STATE, before.STATE);
    // Leaving the page stores what it shows: the old bits stay.
    GoTo("Site Info");
    EXPECT_EQ(Doc().Record().DIMPOWERON.FIXED, before.FIXED);
    EXPECT_EQ(Doc().Record().DIMPOWERON.STATE, before.STATE);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(Undo, WindowsOfOneDocumentShareTheHistory)
{
    CChildFrame* first = Active();
    GoTo("Panel Names");
    TypeInto(Control<QLineEdit>(CPagePanelNames::IDC_MASTER_NAME), "SHARED");
    GoTo("Site Info");
    // The new window becomes the active one, so View() and Doc() now refer to it while it shares
    // the first window's history.
    CChildFrame* second = m_frame->Documents()->NewWindow(first);
    EXPECT_EQ(second->GetUndo(), first->GetUndo());
    EXPECT_TRUE(Action(cmd::kEditUndo)->isEnabled());
    Trigger(cmd::kEditUndo);
    // An undo from the second window also brings back the step's page in that window.
    EXPECT_EQ(View()->GetCurrentPage()->GetCaption(), "Panel Names");
    EXPECT_NE(QString::fromLatin1(Doc().Record().PREFS.PANEL_NAME_M), "SHARED");
}

// This fixture opens no file; the test creates its own document.
class EditCommands : public apptest::ShellTest {};

TEST_F(EditCommands, CutCopyPasteActOnTheFocusedField)
{
    QApplication::setActiveWindow(m_frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    Trigger(cmd::kFileNew);
    CRADuzuduView* view = Active()->GetView();
    // The page is made current directly, without a click in the tree.
    view->SetCurrentPage(view->FindPage("Panel Names"));
    auto* name = FindControlAs<QLineEdit>(view->GetCurrentPage(), CPagePanelNames::IDC_MASTER_NAME);
    TypeInto(name, "AB");
    // With an empty clipboard and no selection, none of the three commands has anything to act on.
    QApplication::clipboard()->clear();
    name->deselect();
    EXPECT_FALSE(Action(cmd::kEditCut)->isEnabled());
    EXPECT_FALSE(Action(cmd::kEditCopy)->isEnabled());
    EXPECT_FALSE(Action(cmd::kEditPaste)->isEnabled());

    // Home then Shift+End selects the whole field, which enables Cut and Copy.
    QTest::keyClick(name, Qt::Key_Home);
    QTest::keyClick(name, Qt::Key_End, Qt::ShiftModifier);
    const QString text = name->text();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(Action(cmd::kEditCut)->isEnabled());
    EXPECT_TRUE(Action(cmd::kEditCopy)->isEnabled());
    Trigger(cmd::kEditCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    EXPECT_TRUE(Action(cmd::kEditPaste)->isEnabled());
    // Cut empties the field, and that counts as a change to the document.
    Trigger(cmd::kEditCut);
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(Active()->GetDocument().IsModified());
    // Copy turns off again because the field has no selection left.
    EXPECT_FALSE(Action(cmd::kEditCopy)->isEnabled());
    Trigger(cmd::kEditPaste);
    Trigger(cmd::kEditPaste);
    // Each paste adds the clipboard text at the cursor, so AB becomes ABAB.
    EXPECT_EQ(name->text(), text + text);

    // Away from text fields the commands rest.
    view->GetTreeView()->GetTree()->setFocus();
    // Paste turns off when focus leaves the text field, even though the clipboard still holds
    // text.
    EXPECT_FALSE(Action(cmd::kEditPaste)->isEnabled());
}

// What a tool writes in one go (a scenario) is one step, undone whole.
TEST_F(Undo, AChangeRecordedAsOneStepIsUndoneWhole)
{
    GoTo(QStringLiteral("Scenarios"));
    const RecordCopy before(Doc());
    // The record is written directly, as a tool would, and then RecordChange stores all these
    // writes as one named step.
    qv::QVRecord& rec = Doc().Record();
    rec.SCHEDULE[40].VALID = 1;
    rec.SCHEDULE[40].DEVICE = 3;
    rec.INPUTS[7].TYPE = 1;
    Doc().SetModifiedFlag(true);
    View()->RecordChange(QStringLiteral("Scenario: Motion ON/OFF"));
    ASSERT_EQ(Stack()->undoText(), QStringLiteral("Scenario: Motion ON/OFF"));
    const RecordCopy after(Doc());

    Trigger(cmd::kEditUndo);
    // One undo restores both the schedule and the input written above.
    EXPECT_TRUE(before.SameAs(Doc()));
    EXPECT_EQ(View()->GetCurrentPage()->GetCaption(), QStringLiteral("Scenarios"));
    Trigger(cmd::kEditRedo);
    EXPECT_TRUE(after.SameAs(Doc()));
}

// Once the file is gone from the disk, no step of the history is the saved
// state any more: going back to the step last saved keeps the document modified.
TEST_F(Undo, AfterTheFileWasRemovedNoStepCountsAsSaved)
{
    GoTo(QStringLiteral("Scenarios"));
    // XOR with 1 flips the lowest bit, so the value changes whatever it was.
    Doc().Record().SCHEDULE[40].DEVICE ^= 1;
    Doc().SetModifiedFlag(true);
    View()->RecordChange(QStringLiteral("Scenario: Motion ON/OFF"));
    // After saving, step 1 is the clean point and the document is unmodified.
    Trigger(cmd::kFileSave);
    ASSERT_FALSE(Doc().IsModified());
    // A further change, not saved, when the file goes.
    Doc().Record().SCHEDULE[41].DEVICE ^= 1;
    Doc().SetModifiedFlag(true);
    // Step 2 is stored but not saved.
    View()->RecordChange(QStringLiteral("Scenario: Timed ON"));
    {
        MessageBoxAnswer ok(QMessageBox::Ok);
        ASSERT_TRUE(QFile::remove(File("full.qv")));
        // The program reports the removed file in a message box; the test waits up to 5000 ms for
        // exactly one box, which is answered Ok.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ok.Texts().size() == 1; }, 5000));
    }
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_EQ(Stack()->index(), 2);
    // The undo goes from index 2 back to 1, the step that was saved; with the file gone, that step
    // no longer counts as saved.
    Trigger(cmd::kEditUndo); // back at the step that was saved
    ASSERT_EQ(Stack()->index(), 1);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Active()->isWindowModified());
}

// Looking at pages and items records no step: nothing of the record changes,
// not even in items not in use (a dimmer input not in use shows "Normal"
// priorities without writing them).
TEST_F(Undo, LookingRecordsNoStep)
{
    // A second document is opened; Stack() and Doc() now refer to it, and it starts with no steps.
    ASSERT_NE(m_frame->OpenDocumentFile(Copy("lookedat.qv", "lookedat.qv")), nullptr);
    ASSERT_EQ(Stack()->count(), 0);
    const RecordCopy before(Doc());
    const struct {
        const char* page;
        std::vector<int> items;
    } visits[] = {
        {"Date/Time", {}},      {"After-Hours Sweep", {}}, {"Groups", {0, 1, 0}},
        {"Presets", {0, 1, 2}}, {"Dimmer Inputs", {1, 2, 0}}, {"Panel Type", {}},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.page);
        GoTo(QString::fromLatin1(visit.page));
        // Lists such as {0, 1, 0} come back to an item already seen, so the test also checks that
        // returning to an item stores nothing.
        for (int item : visit.items)
            ChooseItem(item);
    }
    // If a step was recorded, its text is printed to show which visit recorded it.
    EXPECT_EQ(Stack()->count(), 0) << Stack()->undoText().toStdString();
    EXPECT_TRUE(before.SameAs(Doc()));
    EXPECT_FALSE(Doc().IsModified());
}
