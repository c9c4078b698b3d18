// Browsing a configuration and saving it changes nothing: every page loads
// what the file holds and stores back exactly that.
#include <gtest/gtest.h>

#include <algorithm>

#include <QTest>
#include <QTreeWidget>

#include "formpageview.h"
#include "formtreeview.h"
#include "pagetable.h"
#include "raduzududoc.h"
#include "raduzuduview.h"
#include "testutil.h"
#include "uitestutil.h"

namespace {

// A site as this editor writes it: items on every page, values in range,
// a site text with bare line feeds near its length limit, and an output of
// a normally-closed type.
TEST(BrowseAndSave, PagingThroughEveryPageAndSavingKeepsTheFile)
{
    const std::string source = qvtest::DataPath("site.qv");
    qvtest::TempDir dir;
    const std::string saved = dir.File("saved.qv");

    qv::CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(source));
    CRADuzuduView view(doc, NavigationTable());
    view.resize(900, 700);
    view.show();
    QWidget* tree = view.GetTreeView()->GetTree();
    tree->setFocus();

    MessageBoxCloser closer;
    QStringList visited;
    for (std::size_t i = 0; i < view.GetPages().size(); ++i) {
        visited << view.GetCurrentPage()->GetCaption();
        QTest::keyClick(tree, Qt::Key_PageDown);
    }
    EXPECT_EQ(visited.size(), 26);
    EXPECT_EQ(view.GetCurrentPage(), view.GetPages().back());
    EXPECT_TRUE(closer.texts.isEmpty()) << closer.texts.join(QStringLiteral("; ")).toStdString();

    std::string error;
    ASSERT_TRUE(doc.OnSaveDocument(saved, &error)) << error;
    const QStringList before = QString::fromStdString(qvtest::FromLine2(qvtest::ReadFile(source))).split(QStringLiteral("\r\n"));
    const QStringList after = QString::fromStdString(qvtest::FromLine2(qvtest::ReadFile(saved))).split(QStringLiteral("\r\n"));
    for (int line = 0; line < std::min(before.size(), after.size()); ++line)
        if (before[line] != after[line]) {
            ADD_FAILURE() << "line " << line + 2 << " was: " << before[line].toStdString()
                          << "\n                now: " << after[line].toStdString();
            break;
        }
    EXPECT_EQ(after.size(), before.size());
}

} // namespace
