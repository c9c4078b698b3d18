// Browsing a configuration and saving it changes nothing: every page and
// every item loads what the file holds and stores back exactly that, and the
// document is never marked modified by looking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QTest>
#include <QTreeWidget>

#include "arraylistbox.h"
#include "formindexview.h"
#include "formpageview.h"
#include "formtreeview.h"
#include "pagetable.h"
#include "raduzududoc.h"
#include "raduzuduview.h"
#include "testutil.h"
#include "uitestutil.h"

namespace {

// Makes every line of the current item page's list current in turn, as the
// Down key does; returns how many items that reached.
int VisitEveryItem(CRADuzuduView& view)
{
    auto* page = qobject_cast<CFormIndexView*>(view.GetCurrentPage());
    if (!page)
        return 0;
    CArrayListBox* list = page->GetItemList();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    std::set<int> reached;
    for (int row = 0; row < list->count(); ++row) {
        reached.insert(page->GetCurrentItem());
        QTest::keyClick(list, Qt::Key_Down);
    }
    EXPECT_EQ(static_cast<int>(reached.size()), list->count()) << page->GetCaption().toStdString();
    return static_cast<int>(reached.size());
}

// Goes through every page with PgDn from the current one (the first), and
// through every item of each item page; returns the captions seen and the
// number of items reached.
std::pair<QStringList, int> VisitEveryPage(CRADuzuduView& view)
{
    QWidget* tree = view.GetTreeView()->GetTree();
    QStringList pages;
    int items = 0;
    for (std::size_t i = 0; i < view.GetPages().size(); ++i) {
        pages << view.GetCurrentPage()->GetCaption();
        items += VisitEveryItem(view);
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_PageDown);
    }
    EXPECT_EQ(view.GetCurrentPage(), view.GetPages().back());
    return {pages, items};
}

// The whole record, byte for byte: items not in use, which the file never
// shows, must not change by looking either.
std::vector<char> RecordBytes(const qv::CRADuzuduDoc& doc)
{
    std::vector<char> bytes(sizeof(qv::QVRecord));
    std::memcpy(bytes.data(), &doc.Record(), bytes.size());
    return bytes;
}

void ExpectSameRecord(const std::vector<char>& loaded, const qv::CRADuzuduDoc& doc)
{
    const std::vector<char> now = RecordBytes(doc);
    const auto differ = std::mismatch(loaded.begin(), loaded.end(), now.begin());
    if (differ.first != loaded.end())
        ADD_FAILURE() << "the record changed by looking, first at byte " << differ.first - loaded.begin();
}

// Saves the document and compares the file with `source` from line 2.
void ExpectSavedAsLoaded(qv::CRADuzuduDoc& doc, const std::string& source)
{
    qvtest::TempDir dir;
    const std::string saved = dir.File("saved.qv");
    std::string error;
    ASSERT_TRUE(doc.OnSaveDocument(saved, &error)) << error;
    const QStringList before =
        QString::fromStdString(qvtest::FromLine2(qvtest::ReadFile(source))).split(QStringLiteral("\r\n"));
    const QStringList after =
        QString::fromStdString(qvtest::FromLine2(qvtest::ReadFile(saved))).split(QStringLiteral("\r\n"));
    for (int line = 0; line < std::min(before.size(), after.size()); ++line)
        if (before[line] != after[line]) {
            ADD_FAILURE() << "line " << line + 2 << " was: " << before[line].toStdString()
                          << "\n                now: " << after[line].toStdString();
            break;
        }
    EXPECT_EQ(after.size(), before.size());
}

TEST(BrowseAndSave, VisitingEveryPageAndItemAndSavingKeepsTheFile)
{
    struct Case {
        const char* file;
    };
    const Case cases[] = {
        // A site as this editor writes it: items on every page, values in
        // range, a site text with bare line feeds near its length limit, and
        // an output of a normally-closed type.
        {"site.qv"},
        // A site typed in by hand: references to items not in use or not on
        // the panel on every item page, a masking days type of 0, weekday
        // patterns without their day bits, a photocell OFF of 0, an output
        // control kind no line offers, a password and a holiday year longer
        // than their fields, a time kept under type "(none)", a sweep
        // interval of 0 and a hidden masking time out of range.
        {"handwritten.qv"},
        // A second hand-written site: preset actions with gaps, a device and
        // level under "None", an action code and a priority no line offers
        // and a dimmer of a board not fitted; dimmer-input switches with a
        // temporary priority of 5, an ON time of four digits, a type and
        // priorities no line offers; group and sweep relay bits beyond the
        // 48 relays; a time zone given as a bare list index; a date format,
        // a sweep count and type and a dimming mode no line offers; a group
        // level and a preset dim level beyond 100; and references to a
        // group, a preset and a relay not in use or not on the panel.
        {"lookedat.qv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string source = qvtest::DataPath(c.file);
        qv::CRADuzuduDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(source));
        const std::vector<char> loaded = RecordBytes(doc);
        CRADuzuduView view(doc, NavigationTable());
        view.resize(900, 700);
        view.show();
        view.GetTreeView()->GetTree()->setFocus();

        MessageBoxCloser closer;
        const auto [pages, items] = VisitEveryPage(view);
        EXPECT_EQ(pages.size(), 26);
        EXPECT_TRUE(pages.contains(QStringLiteral("Scenarios")));
        EXPECT_TRUE(pages.contains(QStringLiteral("Power-on Settings")));
        EXPECT_TRUE(pages.contains(QStringLiteral("Dimmer Power-on Settings")));
        EXPECT_GT(items, 100);
        EXPECT_TRUE(closer.texts.isEmpty()) << closer.texts.join(QStringLiteral("; ")).toStdString();
        EXPECT_FALSE(doc.IsModified());
        ExpectSameRecord(loaded, doc);
        ExpectSavedAsLoaded(doc, source);
    }
}

// Pages built and shown for one configuration and then loaded again with
// another (Reload after a change on disk; Undo does the same to a page)
// write nothing of what they showed before: browsing the second and saving
// it keeps its file.
TEST(BrowseAndSave, PagesLoadedAgainWithAnotherFileKeepIt)
{
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"site.qv", "lookedat.qv"},
        {"lookedat.qv", "handwritten.qv"},
        {"handwritten.qv", "site.qv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        qv::CRADuzuduDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(qvtest::DataPath(c.first)));
        CRADuzuduView view(doc, NavigationTable());
        view.resize(900, 700);
        view.show();
        QWidget* tree = view.GetTreeView()->GetTree();
        tree->setFocus();
        MessageBoxCloser closer;
        VisitEveryPage(view);

        const std::string source = qvtest::DataPath(c.second);
        ASSERT_TRUE(doc.OnOpenDocument(source));
        doc.SetModifiedFlag(false);
        view.ReloadCurrentPage();
        const std::vector<char> loaded = RecordBytes(doc);
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Home);
        ASSERT_EQ(view.GetCurrentPage(), view.GetPages().front());
        VisitEveryPage(view);
        EXPECT_TRUE(closer.texts.isEmpty()) << closer.texts.join(QStringLiteral("; ")).toStdString();
        EXPECT_FALSE(doc.IsModified());
        ExpectSameRecord(loaded, doc);
        ExpectSavedAsLoaded(doc, source);
    }
}

// A Reload while any page is current: the panel of the file read may differ
// from the one shown, and no page may write what it showed of the old file
// into the new one.
TEST(BrowseAndSave, ReloadWhileAnyPageIsCurrentKeepsTheFileRead)
{
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"site.qv", "lookedat.qv"},
        {"lookedat.qv", "site.qv"},
    };
    for (const Case& c : cases) {
        qv::CRADuzuduDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(qvtest::DataPath(c.first)));
        CRADuzuduView view(doc, NavigationTable());
        view.resize(900, 700);
        view.show();
        MessageBoxCloser closer;
        const std::string source = qvtest::DataPath(c.second);
        for (CFormPageView* page : view.GetPages()) {
            SCOPED_TRACE(std::string(c.first) + " then " + c.second + " on " + page->GetCaption().toStdString());
            ASSERT_TRUE(doc.OnOpenDocument(qvtest::DataPath(c.first)));
            view.ReloadCurrentPage();
            ASSERT_TRUE(view.SetCurrentPage(page));
            ASSERT_TRUE(doc.OnOpenDocument(source));
            doc.SetModifiedFlag(false);
            view.ReloadCurrentPage();
            const std::vector<char> loaded = RecordBytes(doc);
            ASSERT_TRUE(view.SetCurrentPage(view.GetPages().front()));
            EXPECT_FALSE(doc.IsModified());
            ExpectSameRecord(loaded, doc);
            ExpectSavedAsLoaded(doc, source);
        }
        EXPECT_TRUE(closer.texts.isEmpty()) << closer.texts.join(QStringLiteral("; ")).toStdString();
    }
}

} // namespace
