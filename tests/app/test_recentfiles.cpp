// The recent-file list on its own: its order and length, its menu entries,
// and when it reaches the settings store.

#include <QMenu>
#include <QSignalSpy>

#include "apptest.h"
#include "recentfiles.h"

namespace {

class RecentFiles : public ::testing::Test {
protected:
    // Each test starts from a settings store of its own, empty at first.
    void SetUp() override { apptest::IsolateSettings(m_dir); }

    // What the settings store holds for the next start (the list as it reads it).
    static QStringList Stored() { return CRecentFiles().Files(); }
    // Puts a list into the store behind the back of every CRecentFiles.
    static void StoreBehind(const QStringList& files)
    {
        // All kCount slots are written; value() gives an empty string past the end of `files`, so
        // slots beyond the new list are cleared.
        QSettings settings = AppSettings();
        for (int i = 1; i <= CRecentFiles::kCount; ++i)
            settings.setValue(QStringLiteral("Recent File List/File%1").arg(i), files.value(i - 1));
    }
    static QStringList VisibleTexts(const CRecentFiles& recent)
    {
        QStringList texts;
        // Unused slots stay in Actions() as hidden actions, so only visible ones count as entries.
        for (const QAction* a : recent.Actions())
            if (a->isVisible())
                texts << a->text();
        return texts;
    }

    qvtest::TempDir m_dir;
};

} // namespace

TEST_F(RecentFiles, AddPutsAFileFirstOnceAndKeepsFour)
{
    // For example, adding /a, /b, /c, /d and /e gives /e, /d, /c, /b: each Add goes to the front,
    // and a fifth file pushes out the oldest.
    const struct {
        const char* name;
        QStringList added;
        QStringList expected;
    } cases[] = {
        {"in order, most recent first", {"/a", "/b", "/c"}, {"/c", "/b", "/a"}},
        {"a file added again moves up", {"/a", "/b", "/c", "/a"}, {"/a", "/c", "/b"}},
        {"the oldest drops off", {"/a", "/b", "/c", "/d", "/e"}, {"/e", "/d", "/c", "/b"}},
        {"the first added again stays", {"/a", "/b", "/b"}, {"/b", "/a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is cleared before each case because a new CRecentFiles starts from what is
        // stored.
        StoreBehind({});
        CRecentFiles recent;
        for (const QString& file : c.added)
            recent.Add(file);
        EXPECT_EQ(recent.Files(), c.expected);
        // Without a hold each Add is written through at once.
        EXPECT_EQ(Stored(), c.expected);
    }
}

TEST_F(RecentFiles, RemoveTakesOffOnlyThatFileAndAnUnlistedOneWritesNothing)
{
    CRecentFiles recent;
    recent.Add("/a");
    recent.Add("/b");
    recent.Remove("/a");
    EXPECT_EQ(recent.Files(), QStringList({"/b"}));
    EXPECT_EQ(Stored(), QStringList({"/b"}));

    // Neither a file not listed nor the file already first touches the
    // store: what another instance wrote meanwhile stays.
    StoreBehind({"/other"});
    // If either call had written, the store would now hold /b and the /other entry would be lost.
    recent.Remove("/not-listed");
    recent.Add("/b");
    EXPECT_EQ(Stored(), QStringList({"/other"}));
}

TEST_F(RecentFiles, WhileHeldChangesWaitUntilTheHoldEndsOrTheListGoes)
{
    {
        CRecentFiles recent;
        // While held, changes stay in memory; Hold(false) writes them all at once.
        recent.Hold(true);
        recent.Add("/a");
        recent.Add("/b");
        EXPECT_TRUE(Stored().isEmpty());
        recent.Hold(false);
        EXPECT_EQ(Stored(), QStringList({"/b", "/a"}));
    }
    {
        // The new list reads /b, /a from the store; the held Remove is written only when the
        // object is destroyed, which leaves /a.
        CRecentFiles recent;
        EXPECT_EQ(recent.Files(), QStringList({"/b", "/a"}));
        recent.Hold(true);
        recent.Remove("/b");
        EXPECT_EQ(Stored(), QStringList({"/b", "/a"}));
    }
    EXPECT_EQ(Stored(), QStringList({"/a"}));
}

TEST_F(RecentFiles, TheMenuShowsOneNumberedEntryPerFileAndOpensIt)
{
    QMenu menu;
    CRecentFiles recent;
    recent.AddToMenu(&menu);
    // AddToMenu puts a separator first, hidden while the list is empty.
    QAction* separator = menu.actions().value(0);
    ASSERT_NE(separator, nullptr);
    ASSERT_TRUE(separator->isSeparator());
    EXPECT_FALSE(separator->isVisible());
    EXPECT_TRUE(VisibleTexts(recent).isEmpty());

    recent.Add("/x/R&D.qv");
    recent.Add("/x/site.qv");
    EXPECT_TRUE(separator->isVisible());
    // Most recent first, numbered with mnemonics; the `&` in a file name is doubled so that it
    // shows as written.
    EXPECT_EQ(VisibleTexts(recent), QStringList({"&1 /x/site.qv", "&2 /x/R&&D.qv"}));

    QSignalSpy opened(&recent, &CRecentFiles::openRequested);
    // Actions are named by position, so recentFile2 is the older file; openRequested carries the
    // path without the doubled `&`.
    QAction* second = recent.findChild<QAction*>("recentFile2");
    ASSERT_NE(second, nullptr);
    second->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), "/x/R&D.qv");

    recent.Remove("/x/R&D.qv");
    recent.Remove("/x/site.qv");
    EXPECT_FALSE(separator->isVisible());
    EXPECT_TRUE(VisibleTexts(recent).isEmpty());
}
