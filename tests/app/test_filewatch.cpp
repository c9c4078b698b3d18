// Files changed or removed on disk by another program while open, and the
// reasons given when a file cannot be opened.

#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QLineEdit>
#include <QUndoStack>
#include <functional>
#include <iostream>
#include <sys/klog.h>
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

// The master panel name is the value the tests change to tell one version of the file from
// another.
std::string PanelName(const qv::CRADuzuduDoc& doc) { return doc.Record().PREFS.PANEL_NAME_M; }

// The configuration text of `source` with another master panel name.
std::string Renamed(const std::string& source, const std::string& name)
{
    qv::CRADuzuduDoc doc;
    // EXPECT and not ASSERT, since gtest's ASSERT returns from the function and this one must
    // return a value.
    EXPECT_TRUE(doc.LoadFromString(source));
    qv::SetText(doc.Record().PREFS.PANEL_NAME_M, name);
    return doc.StoreToString();
}

} // namespace

// Each test starts with watched.qv, a copy of full.qv, open in the shell's frame; m_path is the
// file the "other program" writes, removes or replaces.
class FileWatch : public apptest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_path = Copy("full.qv", "watched.qv");
        // ASSERT in SetUp stops the test before its body if the open fails.
        ASSERT_NE(m_frame->OpenDocumentFile(m_path), nullptr);
    }
    void WriteByOtherProgram(const std::string& text) { qvtest::WriteFile(m_path.toStdString(), text); }
    std::string OnDisk() const { return qvtest::ReadFile(m_path.toStdString()); }
    // Needs an active child; every caller expects one open document.
    qv::CRADuzuduDoc& Doc() const { return Active()->GetDocument(); }
    QString m_path;
};

TEST_F(FileWatch, AChangeIsReportedOnceAndKeepingThenSavingAsksFirst)
{
    // Taken from the disk before anything changes, so it differs from the original only in the
    // panel name.
    const std::string theirs = Renamed(OnDisk(), "THEIRS");
    {
        MessageBoxAnswer keep(QMessageBox::No);
        WriteByOtherProgram(theirs);
        // The report comes through the watcher, so the test waits up to 5 s for the one box; No
        // keeps the editor's version.
        ASSERT_TRUE(QTest::qWaitFor([&] { return keep.Texts().size() == 1; }, 5000));
        EXPECT_TRUE(keep.Texts().at(0).startsWith("watched.qv was changed on disk by another program.\n"))
            << keep.Texts().at(0).toStdString();
        Settle();
        // After Settle a second report of the same write would make the count 2.
        EXPECT_EQ(keep.Texts().size(), 1); // once
    }
    EXPECT_NE(PanelName(Doc()), "THEIRS"); // kept
    // The edit makes the document modified, so Save has something to write.
    Edit();
    {
        MessageBoxAnswer no(QMessageBox::No);
        // The change on disk was kept, so Save asks before it replaces it; No leaves the disk as
        // theirs and the document still modified.
        Trigger(cmd::kFileSave);
        ASSERT_EQ(no.Texts().size(), 1);
        EXPECT_TRUE(no.Texts().at(0).contains("Replace it with your version?"));
    }
    EXPECT_EQ(OnDisk(), theirs);
    EXPECT_TRUE(Doc().IsModified());
    {
        MessageBoxAnswer yes(QMessageBox::Yes);
        // Yes replaces the other program's file with the editor's version and clears the modified
        // state.
        Trigger(cmd::kFileSave);
        EXPECT_EQ(yes.Texts().size(), 1);
    }
    EXPECT_NE(OnDisk(), theirs);
    EXPECT_FALSE(Doc().IsModified());
    // The program's own save is no news, and saving again asks nothing.
    MessageBoxAnswer none(QMessageBox::Ok);
    // Settle first, so any report of the program's own save would land in none.
    Settle();
    Edit();
    Trigger(cmd::kFileSave);
    Settle();
    EXPECT_TRUE(none.Texts().isEmpty()) << none.Texts().join('|').toStdString();
}

TEST_F(FileWatch, ReloadReadsTheNewFile)
{
    Edit();
    // A pushed undo entry stands for history of the old contents; reloading must clear it, leaving
    // a count of 0.
    Active()->GetUndo()->Stack()->push(new QUndoCommand("something")); // history of the old contents
    // Yes to the question reloads the file and drops the edit.
    MessageBoxAnswer reload(QMessageBox::Yes);
    WriteByOtherProgram(Renamed(OnDisk(), "THEIRS"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reload.Texts().size() == 1; }, 5000));
    EXPECT_TRUE(reload.Texts().at(0).endsWith("Reload it and lose your changes, or keep your version?"));
    EXPECT_EQ(PanelName(Doc()), "THEIRS");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Active()->GetUndo()->Stack()->count(), 0);
}

TEST_F(FileWatch, OpeningTheOpenFileAgainOffersTheNewerCopy)
{
    {
        // The newer copy is kept first, so the open document and the disk differ when it is opened
        // again.
        MessageBoxAnswer keep(QMessageBox::No);
        WriteByOtherProgram(Renamed(OnDisk(), "NEWER"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return keep.Texts().size() == 1; }, 5000));
    }
    MessageBoxAnswer reload(QMessageBox::Yes);
    // Opening the same path reuses the one child and offers the newer copy; Yes reloads it.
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok.Texts().size() == 1; }, 5000));
    // The removal is reported with a fixed text, and once only, as the count after Settle shows.
    EXPECT_EQ(ok.Texts().at(0), "watched.qv was removed from the disk by another program.\nSave writes it anew.");
    Settle();
    EXPECT_EQ(ok.Texts().size(), 1);
    // Saving puts it back without a question about replacing.
    Edit();
    Trigger(cmd::kFileSave);
    EXPECT_TRUE(QFile::exists(m_path));
    // Saving into the now empty place raises no second box.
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
    // Hold comes before Track, so no QFileSystemWatcher child exists while files are tracked.
    watch.Hold(true);
    // The stamp taken when tracking is what a held file is compared against once the watch starts.
    watch.Track(&changedDoc, QString::fromStdString(changed), qv::StampOf(changed));
    watch.Track(&keptDoc, QString::fromStdString(kept), qv::StampOf(kept));
    EXPECT_EQ(watch.findChild<QFileSystemWatcher*>(), nullptr);
    QSignalSpy reports(&watch, &CFileWatch::fileChanged);
    // Written while held, so within 400 ms no report comes.
    qvtest::WriteFile(changed, "two");
    QTest::qWait(400);
    EXPECT_EQ(reports.count(), 0); // not watched yet

    // Releasing creates the watcher and reports changed.qv, whose file differs from its stamp;
    // kept.qv is still the same and is not reported.
    watch.Hold(false);
    ASSERT_NE(watch.findChild<QFileSystemWatcher*>(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.count() == 1; }, 5000));
    EXPECT_EQ(reports.at(0).at(0).value<const qv::CRADuzuduDoc*>(), &changedDoc);
    QTest::qWait(400);
    EXPECT_EQ(reports.count(), 1); // the unchanged file is no news

    // After the release, changes come through the watcher like any other.
    qvtest::WriteFile(kept, "other");
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.count() == 2; }, 5000));
    EXPECT_EQ(reports.at(1).at(0).value<const qv::CRADuzuduDoc*>(), &keptDoc);
}

TEST(OpenReason, SaysWhyAFileDoesNotOpen)
{
    qvtest::TempDir dir;
    const auto path = [&](const char* name) { return QString::fromStdString(dir.File(name)); };
    qvtest::WriteFile(dir.File("empty.qv"), "");
    // Only blank lines count as empty, as a 0-byte file does.
    qvtest::WriteFile(dir.File("blank.qv"), "\r\n\r\n");
    // Blank lines are skipped before the check: junk.qv's first real line is "[PREFS]", while
    // good.qv, which also opens with "\r\n", starts with "; QV ".
    qvtest::WriteFile(dir.File("junk.qv"), "\r\n[PREFS]\r\n");
    qvtest::WriteFile(dir.File("good.qv"), "\r\n; QV configuration\r\n");
    QDir().mkpath(path("folder.qv"));
    // A FIFO, whose open for reading would wait for a writer, must get the reason for files that
    // are not regular.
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
        // An empty reason means the file would open.
        EXPECT_EQ(OpenFailureReason(path(c.name)), c.reason);
    }
    if (::geteuid() != 0) { // the superuser reads everything
        qvtest::WriteFile(dir.File("locked.qv"), "; QV x\r\n");
        ::chmod(dir.File("locked.qv").c_str(), 0);
        // With mode 0 the file cannot be read, so the system's own message is expected.
        EXPECT_EQ(OpenFailureReason(path("locked.qv")), "Permission denied.");
    }
}

TEST(MessageBoxTitle, IsNeverCut)
{
    const QString title = "RIZOdevov - a rather long window title for a short message";
    QMessageBox box(QMessageBox::Warning, title, "Short.", QMessageBox::Ok);
    // The box is shown and laid out first, then its width must be more than the title's advance in
    // the MDI title-bar font.
    KeepTitleWhole(box);
    box.show();
    QApplication::processEvents();
    EXPECT_GT(box.width(), QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title));
    box.close();
}

namespace {

// Sets the hook run right after a document's file was read or saved, for
// as long as it lives.
class AfterFileHook {
public:
    explicit AfterFileHook(qv::FileHook hook) { qv::SetAfterFileHook(std::move(hook)); }
    // Passing nullptr clears the hook, so it runs only inside the object's scope.
    ~AfterFileHook() { qv::SetAfterFileHook(nullptr); }
};

// True when the kernel log can be read here without taking messages from
// the system's log (reading /proc/kmsg takes what it reads).
bool KernelLogUsable()
{
    // klogctl returns how many bytes are unread, so 0 means a reader of /proc/kmsg takes nothing
    // from the system log.
    return ::access("/proc/kmsg", R_OK) == 0 && ::klogctl(9 /* SYSLOG_ACTION_SIZE_UNREAD */, nullptr, 0) == 0;
}

} // namespace

TEST_F(FileWatch, AfterKeepingANewFileBesideItAsksNothingAndARemovedFileWrittenAgainIsAChange)
{
    const std::string theirs = Renamed(OnDisk(), "THEIRS");
    {
        MessageBoxAnswer keep(QMessageBox::No);
        WriteByOtherProgram(theirs);
        ASSERT_TRUE(QTest::qWaitFor([&] { return keep.Texts().size() == 1; }, 5000));
        // A new file in the same folder after the change was kept must not raise a second
        // question, so the count stays 1 after Settle.
        qvtest::WriteFile(m_dir.File("neighbour.qv"), "another file in the same folder");
        Settle();
        EXPECT_EQ(keep.Texts().size(), 1) << keep.Texts().join('|').toStdString();
    }
    {
        MessageBoxAnswer ok(QMessageBox::Ok);
        // Removing the file is reported even though its change was kept.
        ASSERT_TRUE(QFile::remove(m_path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ok.Texts().size() == 1; }, 5000));
        EXPECT_TRUE(ok.Texts().at(0).contains("was removed from the disk")) << ok.Texts().at(0).toStdString();
    }
    MessageBoxAnswer keep(QMessageBox::No);
    // The same bytes written back after the removal count as a new change and get the change text,
    // not the removal text.
    WriteByOtherProgram(theirs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keep.Texts().size() == 1; }, 5000));
    EXPECT_TRUE(keep.Texts().at(0).startsWith("watched.qv was changed on disk by another program.\n"))
        << keep.Texts().at(0).toStdString();
}

// Until it is saved, a configuration removed from the disk exists only in
// the editor: closing it asks, whether the removal was reported yet or not.
TEST_F(FileWatch, ARemovedFileCountsAsModifiedUntilSaved)
{
    // First pass: the removal is reported before closing; second pass: closing comes right after
    // the removal.
    for (const bool reported : {true, false}) {
        SCOPED_TRACE(reported ? "removal reported" : "closed before the removal was reported");
        // The first pass closed the document, so the second opens it again.
        if (!Active()) {
            ASSERT_NE(m_frame->OpenDocumentFile(m_path), nullptr);
        }
        {
            MessageBoxAnswer ok(QMessageBox::Ok);
            ASSERT_TRUE(QFile::remove(m_path));
            if (reported) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return ok.Texts().size() == 1; }, 5000));
                EXPECT_TRUE(Doc().IsModified());
                EXPECT_TRUE(Active()->isWindowModified());
            }
        }
        MessageBoxAnswer save(QMessageBox::Save);
        // Close must ask even when the removal has not been noticed yet; Save writes the file
        // anew.
        Trigger(cmd::kFileClose);
        apptest::DeleteClosed();
        // Only the first text is checked, and it must be the save question.
        ASSERT_GE(save.Texts().size(), 1);
        EXPECT_EQ(save.Texts().at(0), "Save changes to watched.qv?");
        EXPECT_TRUE(QFile::exists(m_path)) << "Save did not write it anew";
        EXPECT_EQ(m_frame->Children().size(), 0);
    }
}

// The editor's digest is made from the bytes it read or wrote: another
// program's change right after them is reported, never taken as its own.
TEST_F(FileWatch, AChangeRightAfterTheEditorReadOrWroteTheFileIsReported)
{
    // other.qv is what the "after opening" case opens, so the hook fires on its read.
    const QString other = Copy("full.qv", "other.qv");
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"after saving",
         [&] {
             Edit();
             Trigger(cmd::kFileSave);
         }},
        {"after opening", [&] { ASSERT_NE(m_frame->OpenDocumentFile(other), nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hook writes only the first time it runs, so the editor's own further reads or writes
        // are not disturbed again.
        bool changed = false;
        MessageBoxAnswer keep(QMessageBox::No);
        {
            // Installed only around the act: right after the editor reads or writes the file, the
            // hook rewrites it with another panel name.
            AfterFileHook hook([&](const std::string& path) {
                if (!changed)
                    qvtest::WriteFile(path, Renamed(qvtest::ReadFile(path), "SLIPPED IN"));
                changed = true;
            });
            c.act();
        }
        // If the act never reached the hook, the rest of the case would prove nothing.
        ASSERT_TRUE(changed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return keep.Texts().size() == 1; }, 5000));
        EXPECT_TRUE(keep.Texts().at(0).contains("was changed on disk by another program.\n"))
            << keep.Texts().at(0).toStdString();
    }
    // Kept: the next save asks before it replaces the other program's version.
    MessageBoxAnswer no(QMessageBox::No);
    // Both cases were kept with No, so this Save must ask first.
    Trigger(cmd::kFileSave);
    ASSERT_EQ(no.Texts().size(), 1);
    EXPECT_TRUE(no.Texts().at(0).contains("Replace it with your version?"));
}

// Another file put where the document's file was counts as a change, even
// with the same bytes: Save asks, and a pipe is never written into unasked.
TEST_F(FileWatch, AnotherFileInItsPlaceMakesSaveAsk)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> replace;
        const char* report; // what the watch says first; "" for nothing
    };
    const Case cases[] = {
        {"a copy with the same bytes, renamed over it",
         [](const std::string& path) {
             // A copy with the same bytes renamed over the file: nothing differs in content, so no
             // box, but Save must still ask.
             qvtest::WriteFile(path + ".copy", qvtest::ReadFile(path));
             ::rename((path + ".copy").c_str(), path.c_str());
         },
         ""},
        {"a FIFO",
         [](const std::string& path) {
             ::unlink(path.c_str());
             ::mkfifo(path.c_str(), 0600);
         },
         "watched.qv on disk is no longer a configuration: it is no longer a file but a folder, a device, a pipe or a "
         "socket.\nYour version stays open; Save asks before replacing what is there now."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_path.toStdString();
        {
            MessageBoxAnswer ok(QMessageBox::Ok);
            c.replace(path);
            // An empty report means nothing should show, checked after Settle.
            if (*c.report) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return ok.Texts().size() == 1; }, 5000));
                EXPECT_EQ(ok.Texts().at(0), c.report);
                EXPECT_TRUE(Doc().IsModified());
            } else {
                Settle();
                EXPECT_EQ(ok.Texts().size(), 0);
            }
        }
        // The inode and type before Save; after No both must be the same, so nothing was written
        // or put in its place.
        struct stat before {};
        ::stat(path.c_str(), &before);
        {
            MessageBoxAnswer no(QMessageBox::No);
            Trigger(cmd::kFileSave);
            ASSERT_EQ(no.Texts().size(), 1);
            EXPECT_TRUE(no.Texts().at(0).contains("Replace it with your version?")) << no.Texts().at(0).toStdString();
        }
        struct stat after {};
        ::stat(path.c_str(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino) << "written unasked";
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        // Put the file back as the editor has it, for the next case.
        ::unlink(path.c_str());
        // The place was emptied first, so Yes writes a regular file again for the next case.
        MessageBoxAnswer yes(QMessageBox::Yes);
        Trigger(cmd::kFileSave);
        ASSERT_TRUE(QFile::exists(m_path));
        Settle();
    }
}

// A watched file that cannot be read without waiting, or that grows past any
// configuration, is reported within moments; the window never freezes.
TEST_F(FileWatch, AFileThatBlocksOrGrowsHugeIsReportedWithoutFreezingTheWindow)
{
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> make; // why it cannot be made here, or ""
        const char* reason;
    };
    const Case cases[] = {
        {"grown to 8 GB",
         [](const std::string& path) {
             // 8ll << 30 is 8,589,934,592 bytes, a sparse file over the 16 MiB limit that takes
             // almost no disk.
             return ::truncate(path.c_str(), 8ll << 30) == 0 ? "" : "cannot make a sparse 8 GB file here";
         },
         "it is larger than any configuration (more than 16 MiB)"},
        {"replaced by a link to /proc/kmsg",
         [](const std::string& path) {
             if (!KernelLogUsable())
                 return "/proc/kmsg cannot be read here without taking messages from the system's log";
             ::unlink(path.c_str());
             // The link makes the watched path lead to a file whose reader can wait.
             return ::symlink("/proc/kmsg", path.c_str()) == 0 ? "" : "cannot make a link";
         },
         "it cannot be read, or not without waiting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!Active()) {
            ASSERT_NE(m_frame->OpenDocumentFile(Copy("full.qv", "watched.qv")), nullptr);
        }
        // The longest time the event loop did not come round.
        QElapsedTimer clock;
        clock.start();
        // The timer fires every 5 ms; the largest gap between two firings is how long the loop was
        // held, e.g. firings at 10 ms and 1210 ms give 1200.
        qint64 last = 0, longest = 0;
        QTimer tick;
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        tick.start();
        {
            MessageBoxAnswer ok(QMessageBox::Ok);
            const std::string why = c.make(m_path.toStdString());
            // A case that cannot be built here is reported and skipped before anything is checked.
            if (!why.empty()) {
                std::cout << "[          ] case \"" << c.name << "\" not run: " << why << "\n";
                continue;
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return ok.Texts().size() == 1; }, 5000));
            EXPECT_EQ(ok.Texts().at(0), QString("watched.qv on disk is no longer a configuration: %1.\nYour version "
                                                "stays open; Save asks before replacing what is there now.")
                                            .arg(c.reason));
            // A gap of a second or more means the check of the file blocked the window.
            EXPECT_LT(longest, 1000) << "the window froze for " << longest << " ms";
        }
        // Discard closes without writing into the big file or the link; the path is then removed
        // for the next case.
        MessageBoxAnswer discard(QMessageBox::Discard);
        Trigger(cmd::kFileClose);
        apptest::DeleteClosed();
        ::unlink(m_path.toStdString().c_str());
    }
}

// Opening a file that would keep its reader waiting, in the editor and with
// --print, ends at once with a message.
TEST_F(FileWatch, OpeningAFileThatBlocksEndsWithAMessage)
{
    const std::string fifo = m_dir.File("pipe.qv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The FIFO case always runs, /proc/kmsg only where reading it takes nothing from the system
    // log.
    std::vector<std::pair<std::string, QString>> cases = {
        {fifo, "This is not a regular file (a device, a pipe or a socket)."}};
    if (KernelLogUsable())
        cases.emplace_back("/proc/kmsg", "The file cannot be read without waiting (it is no stored file).");
    else
        std::cout << "[          ] /proc/kmsg not tried: it cannot be read here without taking messages from "
                     "the system's log\n";
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        const QString name = QString::fromStdString(path);
        {
            MessageBoxAnswer ok(QMessageBox::Ok);
            // Open returns null and shows exactly one box, which names the reason.
            EXPECT_EQ(m_frame->OpenDocumentFile(name), nullptr);
            ASSERT_EQ(ok.Texts().size(), 1);
            EXPECT_TRUE(ok.Texts().at(0).startsWith("Failed to open document.")) << ok.Texts().at(0).toStdString();
            EXPECT_TRUE(ok.Texts().at(0).contains(reason)) << ok.Texts().at(0).toStdString();
        }
        QProcess print;
        // The same file given to the program with --print must end within 10 s, with exit code 1
        // and the message on stderr after the file name.
        print.start(QStringLiteral(RADUZUDU_PROGRAM), {"--print", name});
        ASSERT_TRUE(print.waitForFinished(10000)) << "raduzudu --print hangs";
        EXPECT_EQ(print.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(print.readAllStandardError());
        EXPECT_TRUE(errors.startsWith(name + ": Failed to open document.\n" + name + ": " + reason))
            << errors.toStdString();
    }
}
