// Index pages: item list with used marks, name editing, item changes with
// the check, and Delete Item.

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "arraylistbox.h"
#include "formindexview.h"
#include "navtable.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "qvtext.h"
#include "raduzududoc.h"
#include "raduzuduview.h"
#include "uiformutil.h"
#include "uitestutil.h"

namespace {

// An index page over the schedules with one field checked against 0-23.
class TestIndexPage : public CFormIndexView {
public:
    static constexpr int kHour = 9101;
    // The hour edit starts at "1", inside 0-23, so a fresh page passes its check until a test
    // types another value.
    explicit TestIndexPage(qv::CRADuzuduDoc& doc) : CFormIndexView(doc, QStringLiteral("Items"), doc.Schedules())
    {
        auto* hour = WithId(new QLineEdit(QStringLiteral("1"), this), kHour);
        ItemLayout()->addWidget(hour);
        // Only the hour edit is handed to ObserveChanges here; the tests type into it and expect
        // the page to treat that as an edit of the item, as it does for its name field.
        ObserveChanges(hour);
    }
    // The base store runs first, and its failure returns before the hour is read. The hour is only
    // read and checked, never stored: "24" parses, then fails the 0..23 range with IDS_HOUR_24,
    // whose text the tests expect. The && stops after a failed parse, so a non-number reports
    // once.
    bool StorePage() override
    {
        if (!CFormIndexView::StorePage())
            return false;
        int hour = 0;
        return ReadInt(kHour, hour, qvid::IDS_HOUR_24) && CheckIntRange(kHour, hour, qvid::IDS_HOUR_24, 0, 23);
    }
};

// A short list: six lines of the form's 13 pixels in a 2-pixel frame.
constexpr int kOutsListHeight = 82;

// A panel-dependent array with a short list.
class TestOutputsPage : public CFormIndexView {
public:
    // The list height is passed to the base; NoCurrentItemMeansNoDelete expects it to come out as
    // six lines plus two frame widths.
    explicit TestOutputsPage(qv::CRADuzuduDoc& doc)
        : CFormIndexView(doc, QStringLiteral("Outs"), doc.Outputs(), kOutsListHeight)
    {
    }
    // A panel change refills the list, so lines for outputs the panel no longer has disappear
    // without their records being cleared.
    void OnPanelChanged() override { RefillItemList(); }
};

// SetUp takes the view's current page as the TestIndexPage, so the Items entry must stay first;
// the all-null row ends the table.
const CNavEntry kTable[] = {
    {1, "Items", nullptr, &MakePage<TestIndexPage>},
    {1, "Outs", nullptr, &MakePage<TestOutputsPage>},
    {0, nullptr, nullptr, nullptr},
};

// doc is declared before view, so the view is built over an existing document and destroyed before
// it.
struct IndexFixture : ::testing::Test {
    void SetUp() override
    {
        view = std::make_unique<CRADuzuduView>(doc, kTable);
        view->resize(700, 500);
        view->show();
        page = static_cast<TestIndexPage*>(view->GetCurrentPage());
        // Controls are found by their ids: the list and name edit come from the index page, kHour
        // from TestIndexPage.
        list = FindControlAs<CArrayListBox>(page, qvid::IDC_ITEM_LIST);
        name = FindControlAs<QLineEdit>(page, qvid::IDC_ITEM_NAME);
        hour = FindControlAs<QLineEdit>(page, TestIndexPage::kHour);
    }
    void ClickLine(int row)
    {
        // Scrolls first because a line below the visible part of the 64-line list has a rect
        // outside the viewport, where the click would miss.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    qv::CRADuzuduDoc doc;
    std::unique_ptr<CRADuzuduView> view;
    TestIndexPage* page = nullptr;
    CArrayListBox* list = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* hour = nullptr;
};

// The used mark as the list shows it: the record's bullet byte put through the same text
// conversion as record names.
const QString kBullet = FromRecordText(std::string(1, qv::kListBullet));

} // namespace

TEST_F(IndexFixture, ListShowsItemsWithUsedMarkAndFirstCurrent)
{
    doc.Schedules().SetName(2, "Lobby");
    doc.Schedules().SetValid(2);
    // Leaving the page first makes the next SetCurrentPage a real change of page, so the name and
    // used mark set above reach the list.
    view->SetCurrentPage(view->GetPages()[1]);
    view->SetCurrentPage(page); // LoadPage refills the list
    ASSERT_EQ(list->count(), 64);
    // An unused item shows two spaces where the bullet goes, then its label and an empty name
    // after the space.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("  S01 "));
    EXPECT_EQ(list->item(2)->text(), kBullet + QStringLiteral("S03 Lobby"));
    EXPECT_EQ(page->GetCurrentItem(), 0);
    EXPECT_EQ(name->toolTip(), QStringLiteral("Item name (0-19 characters)"));
    EXPECT_EQ(name->maxLength(), 19);
}

TEST_F(IndexFixture, DeleteItemEnablesWithUseAndClearsTheItem)
{
    // The spy shows Delete Item's new state is announced when typing puts the item in use.
    QSignalSpy commands(view.get(), &CRADuzuduView::commandStateChanged);
    EXPECT_FALSE(view->CanDeleteItem()); // item not in use
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Hall"));
    EXPECT_TRUE(view->CanDeleteItem());
    EXPECT_GE(commands.count(), 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Schedules().GetName(0), "Hall");
    EXPECT_EQ(list->item(0)->text(), kBullet + QStringLiteral("S01 Hall"));

    // A nonzero DEVICE lets the test see the delete reset it to 0.
    doc.Schedules()[0].DEVICE = 5;
    view->OnDeleteItem();
    EXPECT_FALSE(view->CanDeleteItem());
    EXPECT_FALSE(doc.Schedules().IsValid(0));
    EXPECT_EQ(doc.Schedules()[0].DEVICE, 0);
    EXPECT_EQ(doc.Schedules()[0].PRI_ON, 1); // the array's cleared values
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("  S01 "));
    EXPECT_EQ(name->text(), QString());
    EXPECT_EQ(page->GetCurrentItem(), 0);
}

TEST_F(IndexFixture, NoCurrentItemMeansNoDelete)
{
    list->SelectItem(-1);
    doc.SetPanelConfig(1, 0, 1);
    // The outputs page with no secondary panel lists MDC1 and MDC2 only.
    auto* outs = static_cast<CFormIndexView*>(view->GetPages()[1]);
    ASSERT_TRUE(view->SetCurrentPage(outs));
    auto* outList = FindControlAs<CArrayListBox>(outs, qvid::IDC_ITEM_LIST);
    EXPECT_EQ(outList->count(), 2);
    EXPECT_EQ(outList->maximumHeight(), 6 * outList->LineHeight() + 2 * outList->frameWidth());
    outList->SelectItem(1);
    // LoadPage after SelectItem makes the page take the list's selection as its current item.
    outs->LoadPage();
    EXPECT_EQ(outs->GetCurrentItem(), 1);
    doc.Outputs().SetValid(1);
    EXPECT_TRUE(view->CanDeleteItem());
    doc.SetPanelConfig(0, 0, 1); // 4 relays: no dry contact at all
    EXPECT_EQ(outList->count(), 0);
    EXPECT_EQ(outs->GetCurrentItem(), -1);
    EXPECT_FALSE(view->CanDeleteItem());
    EXPECT_TRUE(doc.Outputs().IsValid(1)); // hidden, not cleared
}

TEST_F(IndexFixture, ChangingItemLoadsWithoutMarkingItUsed)
{
    doc.Schedules().SetName(3, "Spare"); // named but not in use
    ClickLine(3);
    EXPECT_EQ(page->GetCurrentItem(), 3);
    EXPECT_EQ(name->text(), QStringLiteral("Spare"));
    EXPECT_FALSE(doc.Schedules().IsValid(3));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(view->CanDeleteItem());
}

TEST_F(IndexFixture, FailingItemRefusesItemChange)
{
    TypeInto(hour, QStringLiteral("24"));
    // The closer must exist before the click that raises the box; texts holds each message shown.
    MessageBoxCloser closer;
    ClickLine(5);
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_EQ(closer.texts[0], QStringLiteral("Hour must be 0 to 23"));
    EXPECT_EQ(page->GetCurrentItem(), 0);
    // The list's selection is put back on item 0 as well, not only the page's current item.
    EXPECT_EQ(list->GetCurrentItem(), 0);
    EXPECT_EQ(hour->palette().color(QPalette::Base), CFormValidate::MarkColor());
    TypeInto(hour, QStringLiteral("7"));
    // With a valid hour the same click goes through and no second message is shown.
    ClickLine(5);
    EXPECT_EQ(page->GetCurrentItem(), 5);
    EXPECT_EQ(closer.texts.size(), 1);
}

TEST_F(IndexFixture, ContextMenuSelectsLineAndDeletes)
{
    doc.Schedules().SetName(4, "Gym");
    doc.Schedules().SetValid(4);
    view->SetCurrentPage(view->GetPages()[1]);
    view->SetCurrentPage(page);
    list->scrollToItem(list->item(4));
    const QPoint at = list->visualItemRect(list->item(4)).center();
    // A right click: the press selects the line, then the platform asks for the menu.
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
    // This event plays the platform's menu request that follows the right click above.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &request);
    QMenu* menu = nullptr;
    // Polls up to 50 rounds of 10 ms for the menu to become the active popup, as it need not be
    // open when sendEvent returns.
    for (int i = 0; i < 50 && !menu; ++i) {
        QTest::qWait(10);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    ASSERT_NE(menu, nullptr);
    QStringList seen;
    for (QAction* a : menu->actions())
        seen << a->text();
    ASSERT_EQ(seen, QStringList{QStringLiteral("Delete Item")});
    EXPECT_TRUE(menu->actions().front()->isEnabled());
    // Triggering the action runs Delete Item directly; no click dismissed the menu, so it is
    // closed by hand.
    menu->actions().front()->trigger();
    menu->close();
    EXPECT_EQ(page->GetCurrentItem(), 4);
    EXPECT_FALSE(doc.Schedules().IsValid(4));
    EXPECT_EQ(list->item(4)->text(), QStringLiteral("  S05 "));
}

// A failing value the user has not typed (one loaded that way) is marked but
// does not hold the user; once the item is edited, it does.
TEST_F(IndexFixture, FailingValueHoldsTheUserOnlyOnceTheItemIsEdited)
{
    hour->setText(QStringLiteral("24"));
    MessageBoxCloser closer;
    EXPECT_TRUE(page->ValidatePage(false));
    EXPECT_TRUE(page->IsMarked(TestIndexPage::kHour));
    EXPECT_TRUE(closer.texts.isEmpty());
    name->setFocus();
    // One keystroke in the name edits the item; from then on the same loaded hour makes the check
    // fail and show its message.
    QTest::keyClicks(name, QStringLiteral("x"));
    EXPECT_FALSE(page->ValidatePage(false));
    EXPECT_EQ(closer.texts, QStringList({QStringLiteral("Hour must be 0 to 23")}));
}
