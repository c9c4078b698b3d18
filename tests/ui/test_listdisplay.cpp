// How lists, drop-downs and the tree show their lines: tree tooltips, list
// heights in the font in use, control characters in names, and drop-down
// lists that keep to their number of visible lines.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include "arraylistbox.h"
#include "formindexview.h"
#include "formtreeview.h"
#include "pageastroclock.h"
#include "pageopenclose.h"
#include "pagetable.h"
#include "pagescheds.h"
#include "qvcontrols.h"
#include "qvids.h"
#include "raduzududoc.h"
#include "raduzuduview.h"
#include "rlygrpcombobox.h"
#include "testutil.h"
#include "uitestutil.h"

namespace {

// A document window's view, shown at a comfortable size.
struct ShownView {
    explicit ShownView(qv::CRADuzuduDoc& doc) : view(doc, NavigationTable())
    {
        // The size leaves room for the pages' lists, and showing the view makes isVisible,
        // viewport sizes and popups behave as in a real window, which the tests measure.
        view.resize(1000, 700);
        view.show();
    }
    template <class Page>
    Page* Show(const char* caption)
    {
        // A caption that finds no page, or a page of another type, gives null from the cast; the
        // && then keeps SetCurrentPage from being called with it.
        auto* page = dynamic_cast<Page*>(view.FindPage(QString::fromLatin1(caption)));
        // EXPECT_TRUE only records the failure, so callers still check the returned pointer
        // themselves.
        EXPECT_TRUE(page && view.SetCurrentPage(page));
        // Lets layout and resizing settle before the caller measures the page's widgets.
        QApplication::processEvents();
        return page;
    }
    CRADuzuduView view;
};

} // namespace

TEST(ListDisplay, TreeEntriesShowTheirWholeTextAsTooltip)
{
    qv::CRADuzuduDoc doc;
    doc.OnNewDocument();
    CRADuzuduView view(doc, NavigationTable());
    int entries = 0;
    // QTreeWidgetItemIterator walks every item, children included, so entries counts the whole
    // tree and each entry's tooltip is compared with its first column.
    for (QTreeWidgetItemIterator it(view.GetTreeView()->GetTree()); *it; ++it, ++entries) {
        SCOPED_TRACE((*it)->text(0).toStdString());
        EXPECT_EQ((*it)->toolTip(0), (*it)->text(0));
    }
    // A new document's tree has exactly 29 entries; a missing or extra one fails here even when
    // every tooltip matches.
    EXPECT_EQ(entries, 29);
}

TEST(ListDisplay, ShortItemListShowsAllItemsInAnyFont)
{
    // The Open/Close list is as high as its four items, whatever the font.
    for (int points : {0, 9, 14, 20}) {
        SCOPED_TRACE(points);
        qv::CRADuzuduDoc doc;
        doc.OnNewDocument();
        ShownView shown(doc);
        // Zero points leaves the view's default font as it is.
        if (points > 0) {
            QFont font = shown.view.font();
            font.setPointSize(points);
            shown.view.setFont(font);
        }
        auto* page = shown.Show<CPageOpenClose>("Open/Close");
        ASSERT_NE(page, nullptr);
        CArrayListBox* list = page->GetItemList();
        ASSERT_EQ(list->count(), 4);
        EXPECT_FALSE(list->verticalScrollBar()->isVisible());
        // Item 3 is the last of the four lines, and its whole rect must lie inside the viewport.
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(3))));
        // No room for a fifth line.
        EXPECT_LT(list->viewport()->height(), 5 * list->LineHeight());
    }
}

TEST(ListDisplay, FormListHeightsScaleWithTheLineHeight)
{
    struct Case {
        int formPixels;
        int lineHeight;
        int frame;
        int expected;
    };
    // Where the line height is not 13, each expected height is a whole number of lines plus two
    // frame widths; 82 form pixels give six lines, 6 × 20 + 2 × 1 = 122. At a line height of 13
    // the form's own height comes back unchanged, even 70.
    const Case cases[] = {
        {56, 13, 2, 56},        // the form's own lines: unchanged
        {56, 17, 1, 4 * 17 + 2}, // four lines
        {82, 20, 1, 6 * 20 + 2}, // six lines
        {420, 15, 2, 32 * 15 + 4},
        {70, 13, 2, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formPixels);
        EXPECT_EQ(CFormIndexView::ScaledListHeight(c.formPixels, c.lineHeight, c.frame), c.expected);
    }
}

TEST(ListDisplay, ControlCharactersOfNamesShowAsBlanks)
{
    qv::CRADuzuduDoc doc;
    doc.OnNewDocument();
    doc.Schedules().SetName(0, "Two\r\nLines");
    doc.Schedules().SetValid(0);
    doc.Groups().SetName(0, "Hall\tWest");
    doc.Groups().SetValid(0);
    ShownView shown(doc);
    auto* page = shown.Show<CPageScheds>("Schedules");
    ASSERT_NE(page, nullptr);

    const QString line = page->GetItemList()->item(0)->text();
    // The \r\n shows as two blanks, one for each control character, so the two halves stay two
    // spaces apart.
    EXPECT_TRUE(line.contains(QStringLiteral("Two  Lines"))) << line.toStdString();
    auto* control = FindControlAs<CRlyGrpComboBox>(page, CPageScheds::IDC_CONTROL);
    ASSERT_NE(control, nullptr);
    bool found = false;
    for (int i = 0; i < control->count(); ++i) {
        const QString text = control->itemText(i);
        // Every character of every drop-down line must be printable, at or above the space
        // character 0x20; the tab in the group name shows as one blank.
        for (QChar c : text)
            EXPECT_GE(c.unicode(), 0x20) << text.toStdString();
        found = found || text.contains(QStringLiteral("Hall West"));
    }
    EXPECT_TRUE(found);
    // The names themselves are kept as stored.
    EXPECT_EQ(doc.Schedules().GetName(0), "Two\r\nLines");
    EXPECT_EQ(doc.Groups().GetName(0), "Hall\tWest");
}

TEST(ListDisplay, DropDownListsKeepToTheirVisibleLines)
{
    qv::CRADuzuduDoc doc; // every relay, group and preset in use: a long control list
    ASSERT_TRUE(doc.OnOpenDocument(qvtest::DataPath("full.qv")));
    ShownView shown(doc);
    struct Case {
        const char* page;
        int id;
        int lines;
    };
    const Case cases[] = {
        {"Schedules", CPageScheds::IDC_CONTROL, 20},
        {"Astro Clock", CPageAstroClock::IDC_CITY, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        CFormPageView* page = shown.view.FindPage(QString::fromLatin1(c.page));
        ASSERT_TRUE(shown.view.SetCurrentPage(page));
        auto* combo = FindControlAs<QComboBox>(page, c.id);
        ASSERT_NE(combo, nullptr);
        // The list must hold more items than may be shown at once, or the popup would be short for
        // lack of items and prove nothing.
        ASSERT_GT(combo->count(), c.lines);
        EXPECT_EQ(combo->maxVisibleItems(), c.lines);
        // Styles that give SH_ComboBox_Popup a nonzero hint may ignore maxVisibleItems, so the
        // limit can only be measured with a plain list popup.
        EXPECT_EQ(combo->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, combo), 0);
        combo->showPopup();
        QApplication::processEvents();
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(list->isVisible());
        const int row = list->sizeHintForRow(0);
        // The viewport holds between one line fewer and the full count of rows; with 20 lines of
        // 18 pixels that is 342 to 361 pixels.
        EXPECT_LE(list->viewport()->height(), c.lines * row + 1);
        EXPECT_GE(list->viewport()->height(), (c.lines - 1) * row);
        combo->hidePopup();
    }
}
