// Files changed or removed on disk by another program while open, and the
// reasons given when a file cannot be opened.

#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QLineEdit>
#include <QUndoStack>
#include <sys/stat.h>
#include <unistd.h>

#include "apptest.h"
#include "docundo.h"
#include "filewatch.h"
#include "msgbox.h"
#include "openreason.h"

using apptest::MessageBoxAnswer;

namespace {

// Waits long enough for the watcher to have reported and settled.
void Settle() { QTest::qWait(600); }

std::string PanelName(const qv::CRADuzuduDoc& doc) { return doc.Record().PREFS.PANEL_NAME_M; }

// The configuration text of `source` with another master panel name.
std::string Renamed(const std::string& source, const std::string& name)
{
    qv::CRADuzuduDoc doc;
    EXPECT_TRUE(doc.LoadFromString(source));
    qv::SetText(doc.Record().PREFS.PANEL_NAME_M, name);
    return doc.StoreToString();
}

} // namespace

class FileWatch : public apptest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_path = Copy("full.qv", "watched.qv");
        ASSERT_NE(m_frame->OpenDocumentFile(m_path), nullptr);
    }
    void WriteByOtherProgram(const std::string& text) { qvtest::WriteFile(m_path.toStdString(), text); }
    std::string OnDisk() const { return qvtest::ReadFile(m_path.toStdString()); }
    qv::CRADuzuduDoc& Doc() const { return Active()->GetDocument(); }
    QString m_path;
};

TEST_F(FileWatch, AChangeIsReportedOnceAndKeepingThenSavingAsksFirst)
{
    const std::string theirs = Renamed(OnDisk(), "THEIRS");
    {
        MessageBoxAnswer keep(QMessageBox::No);
        WriteByOtherProgram(theirs);
        QTRY_COMPARE(keep.Texts().size(), 1);
        EXPECT_TRUE(keep.Texts().at(0).startsWith("watched.qv was changed on disk by another program.\n"))
            << keep.Texts().at(0).toStdString();
        Settle();
        EXPECT_EQ(keep.Texts().size(), 1); // once
    }
    EXPECT_NE(PanelName(Doc()), "THEIRS"); // kept
    Edit();
    {
        MessageBoxAnswer no(QMessageBox::No);
        Trigger(cmd::kFileSave);
        ASSERT_EQ(no.Texts().size(), 1);
        EXPECT_TRUE(no.Texts().at(0).contains("Replace it with your version?"));
    }
    EXPECT_EQ(OnDisk(), theirs);
    EXPECT_TRUE(Doc().IsModified());
    {
        MessageBoxAnswer yes(QMessageBox::Yes);
        Trigger(cmd::kFileSave);
        EXPECT_EQ(yes.Texts().size(), 1);
    }
    EXPECT_NE(OnDisk(), theirs);
    EXPECT_FALSE(Doc().IsModified());
    // The program's own save is no news, and saving again asks nothing.
    MessageBoxAnswer none(QMessageBox::Ok);
    Settle();
    Edit();
    Trigger(cmd::kFileSave);
    Settle();
    EXPECT_TRUE(none.Texts().isEmpty()) << none.Texts().join('|').toStdString();
}

TEST_F(FileWatch, ReloadReadsTheNewFile)
{
    Edit();
    Active()->GetUndo()->Stack()->push(new QUndoCommand("something")); // history of the old contents
    MessageBoxAnswer reload(QMessageBox::Yes);
    WriteByOtherProgram(Renamed(OnDisk(), "THEIRS"));
    QTRY_COMPARE(reload.Texts().size(), 1);
    EXPECT_TRUE(reload.Texts().at(0).endsWith("Reload it and lose your changes, or keep your version?"));
    EXPECT_EQ(PanelName(Doc()), "THEIRS");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Active()->GetUndo()->Stack()->count(), 0);
}

TEST_F(FileWatch, OpeningTheOpenFileAgainOffersTheNewerCopy)
{
    {
        MessageBoxAnswer keep(QMessageBox::No);
        WriteByOtherProgram(Renamed(OnDisk(), "NEWER"));
        QTRY_COMPARE(keep.Texts().size(), 1);
    }
    MessageBoxAnswer reload(QMessageBox::Yes);
    CChildFrame* again = m_frame->OpenDocumentFile(m_path);
    EXPECT_EQ(m_frame->Children().size(), 1);
    EXPECT_EQ(again, Active());
    EXPECT_EQ(reload.Texts().size(), 1);
    EXPECT_EQ(PanelName(Doc()), "NEWER");
}

TEST_F(FileWatch, ARemovedFileIsReported)
{
    MessageBoxAnswer ok(QMessageBox::Ok);
    ASSERT_TRUE(QFile::remove(m_path));
    QTRY_COMPARE(ok.Texts().size(), 1);
    EXPECT_EQ(ok.Texts().at(0), "watched.qv was removed from the disk by another program.\nSave writes it anew.");
    Settle();
    EXPECT_EQ(ok.Texts().size(), 1);
    // Saving puts it back without a question about replacing.
    Edit();
    Trigger(cmd::kFileSave);
    EXPECT_TRUE(QFile::exists(m_path));
    EXPECT_EQ(ok.Texts().size(), 1);
}

// As the program starts, files are tracked but not watched; on release the
// watch starts, a file changed in the meantime is reported then, and later
// changes come through the watch.
TEST(FileWatchHold, AFileChangedBeforeTheWatchStartsIsReportedWhenItStarts)
{
    qvtest::TempDir dir;
    const std::string changed = dir.File("changed.qv"), kept = dir.File("kept.qv");
    qvtest::WriteFile(changed, "one");
    qvtest::WriteFile(kept, "same");
    qv::CRADuzuduDoc changedDoc, keptDoc; // keys only
    CFileWatch watch;
    watch.Hold(true);
    watch.Track(&changedDoc, QString::fromStdString(changed));
    watch.Track(&keptDoc, QString::fromStdString(kept));
    EXPECT_EQ(watch.findChild<QFileSystemWatcher*>(), nullptr);
    QSignalSpy reports(&watch, &CFileWatch::fileChanged);
    qvtest::WriteFile(changed, "two");
    QTest::qWait(400);
    EXPECT_EQ(reports.count(), 0); // not watched yet

    watch.Hold(false);
    ASSERT_NE(watch.findChild<QFileSystemWatcher*>(), nullptr);
    QTRY_COMPARE(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(0).value<const qv::CRADuzuduDoc*>(), &changedDoc);
    QTest::qWait(400);
    EXPECT_EQ(reports.count(), 1); // the unchanged file is no news

    qvtest::WriteFile(kept, "other");
    QTRY_COMPARE(reports.count(), 2);
    EXPECT_EQ(reports.at(1).at(0).value<const qv::CRADuzuduDoc*>(), &keptDoc);
}

TEST(OpenReason, SaysWhyAFileDoesNotOpen)
{
    qvtest::TempDir dir;
    const auto path = [&](const char* name) { return QString::fromStdString(dir.File(name)); };
    qvtest::WriteFile(dir.File("empty.qv"), "");
    qvtest::WriteFile(dir.File("blank.qv"), "\r\n\r\n");
    qvtest::WriteFile(dir.File("junk.qv"), "\r\n[PREFS]\r\n");
    qvtest::WriteFile(dir.File("good.qv"), "\r\n; QV configuration\r\n");
    QDir().mkpath(path("folder.qv"));
    ASSERT_EQ(::mkfifo(dir.File("fifo.qv").c_str(), 0600), 0);
    const QString notOurs = "This is not a RADuzudu configuration (its first line does not begin with \"; QV \").";
    const struct {
        const char* name;
        QString reason;
    } cases[] = {
        {"missing.qv", "The file does not exist."},
        {"empty.qv", "The file is empty."},
        {"blank.qv", "The file is empty."},
        {"junk.qv", notOurs},
        {"good.qv", ""},
        {"folder.qv", "This is a folder, not a file."},
        {"fifo.qv", "This is not a regular file (a device, a pipe or a socket)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenFailureReason(path(c.name)), c.reason);
    }
    if (::geteuid() != 0) { // the superuser reads everything
        qvtest::WriteFile(dir.File("locked.qv"), "; QV x\r\n");
        ::chmod(dir.File("locked.qv").c_str(), 0);
        EXPECT_EQ(OpenFailureReason(path("locked.qv")), "Permission denied.");
    }
}

TEST(MessageBoxTitle, IsNeverCut)
{
    const QString title = "RIZOdevov - a rather long window title for a short message";
    QMessageBox box(QMessageBox::Warning, title, "Short.", QMessageBox::Ok);
    KeepTitleWhole(box);
    box.show();
    QApplication::processEvents();
    EXPECT_GT(box.width(), QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title));
    box.close();
}
