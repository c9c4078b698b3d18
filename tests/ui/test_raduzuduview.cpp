// The main view: the tree of 29 entries, page switching with its check,
// page keys, the panel change reaching every page, and the save check.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <functional>
#include <map>

#include "formpageview.h"
#include "formtreeview.h"
#include "pagetable.h"
#include "pageastroclock.h"
#include "pagedatetime.h"
#include "pagegeneric.h"
#include "pageopenclose.h"
#include "pagepanelnames.h"
#include "pagepaneltype.h"
#include "pagescheds.h"
#include "pagesiteinfo.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "raduzududoc.h"
#include "raduzuduview.h"
#include "testutil.h"
#include "uitestutil.h"

namespace {

// The 29 tree entries in the order a parent-before-child walk meets them, group labels included.
// The three labels with children are not pages, which leaves the 26 pages the view builds.
const char* const kEntries[] = {
    "Panel Type", "Site Info", "System Settings", "Date/Time", "Astro Clock", "Open/Close", "Panel Names",
    "After-Hours Sweep", "Blink Alert", "Power-on Settings", "Relay Function", "Idle Timeout", "Backlight",
    "Scenarios", "Groups", "Schedules", "Holidays", "Standard Holidays", "Holiday Dates", "Holiday Schedules",
    "Inputs", "Presets", "Outputs", "Dimming", "Demand Response", "Dimmers", "Dimmer Inputs",
    "Dimmer Power-on Settings", "Access Control",
};

QTreeWidget* Tree(const CRADuzuduView& view) { return view.GetTreeView()->GetTree(); }

// Searches exact text at every depth and returns the first match, or null when no entry has that
// text.
QTreeWidgetItem* Entry(const CRADuzuduView& view, const QString& text)
{
    const auto found = Tree(view)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

// Scrolls the entry into view first so its rectangle lies inside the viewport, then clicks its
// centre as a user would. A missing entry fails the ASSERT, which ends only this helper; the
// calling test goes on.
void ClickEntry(const CRADuzuduView& view, const QString& text)
{
    QTreeWidgetItem* item = Entry(view, text);
    ASSERT_NE(item, nullptr) << text.toStdString();
    QTreeWidget* tree = Tree(view);
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

// Gives an empty caption when the view has no current page, so comparisons simply fail.
QString CurrentCaption(const CRADuzuduView& view)
{
    return view.GetCurrentPage() ? view.GetCurrentPage()->GetCaption() : QString();
}

// Key presses and focus checks need the window active; the test fails here if the window never
// becomes active.
void ShowActive(QWidget& w)
{
    w.resize(800, 500);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Polls done up to 100 times, 10 ms apart while events are processed, then returns one last call
// of it. It is used for results that arrive later through the event loop, such as the focus a
// refused page takes back.
bool WaitFor(const std::function<bool()>& done)
{
    for (int i = 0; i < 100 && !done(); ++i)
        QTest::qWait(10);
    return done();
}

// A page with one hour field checked against 0-23, for the refusal tests.
class CheckedPage : public CFormPageView {
public:
    // Control id of the hour field, used only by this page.
    static constexpr int kHour = 9001;
    explicit CheckedPage(qv::CRADuzuduDoc& doc) : CFormPageView(doc, QStringLiteral("Checked"))
    {
        auto* hour = WithId(new QLineEdit(QStringLiteral("5"), this), kHour);
        BodyLayout()->addWidget(hour);
        BodyLayout()->addStretch(1);
        // Registering the field with ObserveChanges makes typing into it count as an edit; the
        // save test asserts the document is modified after typing here.
        ObserveChanges(hour);
    }
    // The base checks run first. The range check is reached only when ReadInt got a number, and
    // either failure reports IDS_HOUR_24, which the tests see as "Hour must be 0 to 23" for both
    // 25 and -1.
    bool StorePage() override
    {
        if (!CFormPageView::StorePage())
            return false;
        int hour = 0;
        return ReadInt(kHour, hour, qvid::IDS_HOUR_24) && CheckIntRange(kHour, hour, qvid::IDS_HOUR_24, 0, 23);
    }
    QLineEdit* Hour() { return FindControlAs<QLineEdit>(this, kHour); }
};

// A plain page, giving the checked page somewhere to switch to.
CFormPageView* MakeOther(qv::CRADuzuduDoc& doc, const CNavEntry&)
{
    return new CPageGeneric(doc, QStringLiteral("Other"), QString());
}

// The checked page comes first, so it is current when the view opens; the row of zeros and nulls
// closes the table.
const CNavEntry kCheckedTable[] = {
    {1, "Checked", nullptr, &MakePage<CheckedPage>},
    {1, "Other", nullptr, &MakeOther},
    {0, nullptr, nullptr, nullptr},
};

} // namespace

TEST(MainView, TreeShowsAllEntriesWithPanelTypeCurrent)
{
    qv::CRADuzuduDoc doc;
    CRADuzuduView view(doc, NavigationTable());
    QTreeWidget* tree = Tree(view);
    EXPECT_EQ(ControlId(tree), qvid::IDC_TREE);
    QStringList texts;
    // The iterator visits parents before their children, so the texts come out in kEntries order;
    // every group must already be open.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        texts << (*it)->text(0);
        if ((*it)->childCount() > 0) {
            EXPECT_TRUE((*it)->isExpanded()) << (*it)->text(0).toStdString();
        }
    }
    ASSERT_EQ(texts.size(), 29);
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(texts[i], QString::fromUtf8(kEntries[i])) << i;
    // Worked count: 29 entries minus the 10, 3 and 4 children leave 12 top-level ones, and 29
    // minus the 3 group labels leave 26 pages.
    EXPECT_EQ(tree->topLevelItemCount(), 12);
    EXPECT_EQ(Entry(view, "System Settings")->childCount(), 10);
    EXPECT_EQ(Entry(view, "Holidays")->childCount(), 3);
    EXPECT_EQ(Entry(view, "Dimming")->childCount(), 4);
    EXPECT_EQ(view.GetPages().size(), 26u);
    EXPECT_EQ(CurrentCaption(view), QStringLiteral("Panel Type"));
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Panel Type"));
    EXPECT_TRUE(view.GetCurrentPage()->isEnabled());
    EXPECT_FALSE(view.FindPage("Site Info")->isEnabled()); // pages not shown are disabled
    EXPECT_FALSE(doc.IsModified());                         // building and loading is no edit
    // Building the view registers it with the document as the document's only view.
    ASSERT_EQ(doc.GetViews().size(), 1u);
    EXPECT_EQ(doc.GetViews().front(), &view);
}

TEST(MainView, PagesShowCaptionAndInfoLine)
{
    qv::CRADuzuduDoc doc;
    CRADuzuduView view(doc, NavigationTable());
    CFormPageView* dimPower = view.FindPage("Dimmer Power-on Settings");
    ASSERT_NE(dimPower, nullptr);
    // Each page shows its caption as a title label, followed by an info line.
    EXPECT_EQ(FindControlAs<QLabel>(dimPower, qvid::IDC_TITLE)->text(), QStringLiteral("Dimmer Power-on Settings"));
    EXPECT_TRUE(FindControlAs<QLabel>(dimPower, qvid::IDC_INFO)->text().startsWith("Configure dimmer level"));
    const QFont title = FindControlAs<QLabel>(dimPower, qvid::IDC_TITLE)->font();
    EXPECT_EQ(title.pointSize(), 18);
    EXPECT_TRUE(title.bold());
    EXPECT_FALSE(title.styleStrategy() & QFont::PreferNoShaping); // kerned like any other text
    EXPECT_EQ(FindControlAs<QLabel>(view.FindPage("Astro Clock"), qvid::IDC_INFO)->text().right(1), QStringLiteral(" "));
}

TEST(MainView, LabelSelectsNextPageAndGroupsNeverCollapse)
{
    qv::CRADuzuduDoc doc;
    CRADuzuduView view(doc, NavigationTable());
    ShowActive(view);
    // A group label is no page: clicking it selects its first child, both as the current page and
    // in the tree.
    ClickEntry(view, "System Settings");
    EXPECT_EQ(CurrentCaption(view), QStringLiteral("Date/Time"));
    EXPECT_EQ(Tree(view)->currentItem()->text(0), QStringLiteral("Date/Time"));
    ClickEntry(view, "Dimming");
    EXPECT_EQ(CurrentCaption(view), QStringLiteral("Demand Response"));

    QTreeWidgetItem* holidays = Entry(view, "Holidays");
    // A collapse made in code is undone at once.
    Tree(view)->collapseItem(holidays);
    EXPECT_TRUE(holidays->isExpanded());
    // A click on the expand button of a group leaves it open as well.
    QTreeWidget* tree = Tree(view);
    QTreeWidgetItem* dimming = Entry(view, "Dimming");
    tree->scrollToItem(dimming);
    const QRect rect = tree->visualItemRect(dimming);
    // The click lands half an indentation left of the item's rectangle, on the branch indicator,
    // where a tree would normally toggle the group.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.left() - tree->indentation() / 2, rect.center().y()));
    EXPECT_TRUE(dimming->isExpanded());
    EXPECT_TRUE(Entry(view, "System Settings")->isExpanded());
}

TEST(MainView, PageKeysStopAtBothEnds)
{
    qv::CRADuzuduDoc doc;
    CRADuzuduView view(doc, NavigationTable());
    ShowActive(view);
    QTreeWidget* tree = Tree(view);
    tree->setFocus();
    // PgUp on the first page stays there.
    QTest::keyClick(tree, Qt::Key_PageUp);
    EXPECT_EQ(CurrentCaption(view), QStringLiteral("Panel Type"));
    QTest::keyClick(tree, Qt::Key_PageDown);
    EXPECT_EQ(CurrentCaption(view), QStringLiteral("Site Info"));
    QTest::keyClick(tree, Qt::Key_PageDown); // over the "System Settings" label
    EXPECT_EQ(CurrentCaption(view), QStringLiteral("Date/Time"));
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Date/Time"));
    // Arrow keys move between pages too and also skip labels: Up from Date/Time passes the System
    // Settings label to Site Info, and two Downs reach Astro Clock.
    QTest::keyClick(tree, Qt::Key_Up);
    EXPECT_EQ(CurrentCaption(view), QStringLiteral("Site Info"));
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(CurrentCaption(view), QStringLiteral("Astro Clock"));

    // PgDn on a page control goes on as well, and the focus moves to the tree.
    ClickEntry(view, "Site Info");
    QWidget* text = FindControl(view.GetCurrentPage(), CPageSiteInfo::IDC_SITE_TEXT);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_PageDown);
    EXPECT_EQ(CurrentCaption(view), QStringLiteral("Date/Time"));
    EXPECT_TRUE(tree->hasFocus());

    ClickEntry(view, "Access Control");
    tree->setFocus();
    // On the last page both PgDn and Down stay put, while PgUp goes back one page.
    QTest::keyClick(tree, Qt::Key_PageDown);
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(CurrentCaption(view), QStringLiteral("Access Control"));
    QTest::keyClick(tree, Qt::Key_PageUp);
    EXPECT_EQ(CurrentCaption(view), QStringLiteral("Dimmer Power-on Settings"));
}

TEST(MainView, TabMovesThroughVisibleControlsAndBackToTree)
{
    qv::CRADuzuduDoc doc; // no secondary panel: its name field is hidden
    CRADuzuduView view(doc, NavigationTable());
    ShowActive(view);
    ClickEntry(view, "Panel Names");
    QTreeWidget* tree = Tree(view);
    QWidget* master = FindControl(view.GetCurrentPage(), CPagePanelNames::IDC_MASTER_NAME);
    // From the tree, Tab enters the page's first visible control. With the secondary field hidden,
    // the cycle has just two stops, tree and master name, in both directions.
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Tab);
    EXPECT_TRUE(master->hasFocus());
    QTest::keyClick(master, Qt::Key_Tab); // the hidden secondary name is skipped
    EXPECT_TRUE(tree->hasFocus());
    QTest::keyClick(tree, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(master->hasFocus());
    QTest::keyClick(master, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(tree->hasFocus());
}

TEST(MainView, EditingKeysReachTheFocusedControlBeforeMenuShortcuts)
{
    qv::CRADuzuduDoc doc;
    QMainWindow window;
    // The window takes the view as its central widget and owns it from then on.
    auto* view = new CRADuzuduView(doc, NavigationTable());
    window.setCentralWidget(view);
    QAction undo(QStringLiteral("Undo"), &window);
    // A window-wide Ctrl+Z action stands in for a menu's Undo.
    undo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    window.addAction(&undo);
    QSignalSpy undone(&undo, &QAction::triggered);
    ShowActive(window);
    ClickEntry(*view, "Panel Names");
    auto* master = FindControlAs<QLineEdit>(view->GetCurrentPage(), CPagePanelNames::IDC_MASTER_NAME);
    master->setFocus();
    master->end(false);
    QTest::keyClicks(master, QStringLiteral("XY"));
    EXPECT_EQ(master->text(), QStringLiteral("MASTER PANELXY"));
    // With a line edit focused, Ctrl+Z goes to the edit's own undo and the window action never
    // fires.
    QTest::keyClick(master, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(master->text(), QStringLiteral("MASTER PANEL"));
    EXPECT_EQ(undone.count(), 0);
    // In the tree the menu keeps its shortcut.
    Tree(*view)->setFocus();
    QTest::keyClick(Tree(*view), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undone.count(), 1);
}

TEST(MainView, FailingPageRefusesToBeLeft)
{
    qv::CRADuzuduDoc doc;
    CRADuzuduView view(doc, kCheckedTable);
    QSignalSpy status(&view, &CRADuzuduView::statusMessage);
    ShowActive(view);
    auto* page = static_cast<CheckedPage*>(view.GetCurrentPage());
    page->Hour()->clear();
    // 25 is outside the 0-23 the page checks.
    QTest::keyClicks(page->Hour(), QStringLiteral("25"));

    MessageBoxCloser closer;
    // Trying to leave runs the page's check. One message box comes up (the closer dismisses it),
    // and the view stays on the page: field marked, typed text kept, focus back in the field,
    // message on the status line.
    ClickEntry(view, "Other");
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_EQ(closer.texts[0], QStringLiteral("Hour must be 0 to 23"));
    EXPECT_EQ(view.GetCurrentPage(), page);
    EXPECT_EQ(Tree(view)->currentItem()->text(0), QStringLiteral("Checked"));
    EXPECT_EQ(page->Hour()->palette().color(QPalette::Base), CFormValidate::MarkColor());
    EXPECT_EQ(page->Hour()->text(), QStringLiteral("25")); // what was typed is kept
    // The focus comes back later through the event loop, hence the wait.
    EXPECT_TRUE(WaitFor([&] { return page->Hour()->hasFocus(); }));
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Hour must be 0 to 23"));

    // PgDn is refused the same way.
    QTest::keyClick(page->Hour(), Qt::Key_PageDown);
    EXPECT_EQ(closer.texts.size(), 2);
    EXPECT_EQ(view.GetCurrentPage(), page);

    // Corrected, the page can be left; the marks go and "Ready" shows.
    page->Hour()->clear();
    QTest::keyClicks(page->Hour(), QStringLiteral("23"));
    // With 23 in range the page is left without another box; its mark goes and it is disabled like
    // any page not shown.
    ClickEntry(view, "Other");
    EXPECT_EQ(CurrentCaption(view), QStringLiteral("Other"));
    EXPECT_NE(page->Hour()->palette().color(QPalette::Base), CFormValidate::MarkColor());
    EXPECT_EQ(closer.texts.size(), 2);
    EXPECT_FALSE(page->isEnabled());
}

TEST(MainView, SaveIsRefusedWhileCurrentPageFails)
{
    // The file lives in a temporary directory, so the checks below can test whether it was
    // written.
    qvtest::TempDir dir;
    const std::string path = dir.File("refused.qv");
    qv::CRADuzuduDoc doc;
    CRADuzuduView view(doc, kCheckedTable);
    auto* page = static_cast<CheckedPage*>(view.GetCurrentPage());
    page->Hour()->clear();
    QTest::keyClicks(page->Hour(), QStringLiteral("-1"));
    ASSERT_TRUE(doc.IsModified());

    MessageBoxCloser closer;
    // Both the save check and the save itself run the current page's check, so two boxes come up,
    // the hour message being the second. The file is not written and the edits stay unsaved.
    EXPECT_FALSE(doc.CanSave());
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(closer.texts.size(), 2);
    EXPECT_EQ(closer.texts[1], QStringLiteral("Hour must be 0 to 23"));

    // Once the hour reads 0, the same save goes through and writes the file.
    page->Hour()->clear();
    QTest::keyClicks(page->Hour(), QStringLiteral("0"));
    EXPECT_TRUE(doc.OnSaveDocument(path));
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(MainView, DetachesFromDocument)
{
    qv::CRADuzuduDoc doc;
    {
        // The view belongs to the document's views only while it lives; destroying it takes it
        // out.
        CRADuzuduView view(doc, NavigationTable());
        EXPECT_EQ(doc.GetViews().size(), 1u);
    }
    EXPECT_TRUE(doc.GetViews().empty());
    doc.SetPanelConfig(2, 1, 3); // no view left to call
}

TEST(MainView, PanelTypeChangeReachesEveryPage)
{
    qv::CRADuzuduDoc doc;
    CRADuzuduView view(doc, NavigationTable());
    QSignalSpy modified(&view, &CRADuzuduView::documentModified);
    ShowActive(view);
    ASSERT_EQ(view.GetPages().size(), 26u);
    CFormPageView* names = view.FindPage("Panel Names");
    EXPECT_TRUE(FindControl(names, CPagePanelNames::IDC_SECONDARY_NAME)->isHidden());
    // Every page of the real table, counting its panel-change calls.
    std::map<const CFormPageView*, int> panelCalls;
    for (const CFormPageView* p : view.GetPages())
        QObject::connect(p, &CFormPageView::panelChanged, [&panelCalls, p] { ++panelCalls[p]; });

    // The radio button right after IDC_SECONDARY_NONE; clicking it sets the secondary type to 1.
    auto* secondary8 = FindControlAs<QRadioButton>(view.GetCurrentPage(), CPagePanelType::IDC_SECONDARY_NONE + 1);
    QTest::mouseClick(secondary8, Qt::LeftButton);

    EXPECT_EQ(doc.GetPanel().secondaryType, 1);
    // All 26 pages are reached, each exactly once for the single click.
    EXPECT_EQ(panelCalls.size(), 26u);
    for (const CFormPageView* p : view.GetPages())
        EXPECT_EQ(panelCalls[p], 1) << p->GetCaption().toStdString();
    EXPECT_FALSE(FindControl(names, CPagePanelNames::IDC_SECONDARY_NAME)->isHidden());
    EXPECT_TRUE(doc.IsModified());
    // The check only asks for at least one documentModified signal for the click.
    EXPECT_GE(modified.count(), 1);
}
