// Start-up and the command line.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QPrinterInfo>
#include <QProcess>

#include "apptest.h"
#include "aboutdlg.h"

using apptest::MessageBoxAnswer;

namespace {

// Runs the program (or a copy of it at `program`); returns its exit status,
// with its error output.
int RunProgram(const QStringList& args, QString* errors, QString* output = nullptr,
               const QString& program = QStringLiteral(RADUZUDU_PROGRAM),
               const QProcessEnvironment& extra = QProcessEnvironment())
{
    // The child gets the caller's environment plus an offscreen platform so it starts without a
    // display; `extra` is inserted last, so its entries override both of those.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.start(program, args);
    // After 30 seconds without an exit the result is -1, and `errors` and `output` keep whatever
    // they held before, so a caller must check the status before reading them.
    if (!process.waitForFinished(30000))
        return -1;
    *errors = QString::fromLocal8Bit(process.readAllStandardError());
    // Standard output is optional; with a null pointer it is read by nobody.
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // A crash also gives -1, so it can never pass for one of the exit codes 0, 1 or 2 that the
    // tests expect.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Closes the windows a start-up made, without questions.
void Finish(CRADuzuduApp& app)
{
    // The Discard answer is in place only while close() runs, so a question about unsaved changes
    // is answered at once instead of waiting for a user.
    if (CMainFrame* frame = app.GetMainFrame()) {
        MessageBoxAnswer discard(QMessageBox::Discard);
        frame->close();
    }
    apptest::DeleteClosed();
}

} // namespace

// Each test keeps its settings under its own temporary folder; the recent-file checks below expect
// nothing stored at the start and depend on this.
class RADuzuduApp : public ::testing::Test {
protected:
    void SetUp() override { apptest::IsolateSettings(m_dir); }
    qvtest::TempDir m_dir;
};

TEST_F(RADuzuduApp, NoArgumentStartsANewDocument)
{
    CRADuzuduApp app;
    // A start that goes on to the event loop returns -1 here; one that must end the program
    // returns an exit code such as 1.
    ASSERT_EQ(app.InitInstance({"raduzudu"}), -1);
    CMainFrame* frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    // With no file named there is exactly one child window, the new document; the title still
    // holds Qt's `[*]` placeholder for the modified mark.
    ASSERT_EQ(frame->Children().size(), 1);
    EXPECT_EQ(frame->windowTitle(), "RIZOdevov - [RADuzudu1[*]]");
    EXPECT_EQ(QCoreApplication::organizationName(), "Velmora Building Automation");
    Finish(app);
}

TEST_F(RADuzuduApp, FileArgumentsOpen)
{
    CRADuzuduApp app;
    const QString full = QString::fromStdString(qvtest::DataPath("full.qv"));
    const QString fresh = QString::fromStdString(qvtest::DataPath("new.qv"));
    // Each file argument gets its own child window, in the order given on the command line.
    ASSERT_EQ(app.InitInstance({"raduzudu", full, fresh}), -1);
    const QList<CChildFrame*> children = app.GetMainFrame()->Children();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children.at(0)->GetDocument().GetTitle(), "full.qv");
    EXPECT_EQ(children.at(1)->GetDocument().GetTitle(), "new.qv");
    Finish(app);
}

TEST_F(RADuzuduApp, TheRecentFileListIsStoredOnceTheWindowIsUpOrGone)
{
    // The absolute path is needed because the list compares strings exactly, and the frame's list
    // and the store hold absolute names.
    const QString full = QFileInfo(QString::fromStdString(qvtest::DataPath("full.qv"))).absoluteFilePath();
    // Reads the settings store directly, not the frame's list in memory, so it shows what a later
    // start would find.
    auto stored = [] { return AppSettings().value("Recent File List/File1").toString(); };
    {
        CRADuzuduApp app;
        ASSERT_EQ(app.InitInstance({"raduzudu", full}), -1);
        EXPECT_EQ(app.GetMainFrame()->RecentFiles().value(0), full);
        // The list in memory already holds the file while the store is still empty; the write
        // happens later, through the event loop.
        EXPECT_TRUE(stored().isEmpty()) << "written while the first window was being made";
        // qWaitFor runs the event loop, which lets the delayed write happen within five seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return stored() == full; }, 5000));
        Finish(app);
    }
    // A start that ends at once still leaves its list for the next one.
    const QString fresh = QFileInfo(QString::fromStdString(qvtest::DataPath("new.qv"))).absoluteFilePath();
    {
        // This start is closed at once, without waiting; the store must still end up holding
        // `fresh`, so closing writes the list as well.
        CRADuzuduApp app;
        ASSERT_EQ(app.InitInstance({"raduzudu", fresh}), -1);
        Finish(app);
    }
    EXPECT_EQ(stored(), fresh);
}

TEST_F(RADuzuduApp, OnlyUnreadableFilesEndTheProgram)
{
    const std::string junk = m_dir.File("junk.qv");
    // The content is not a configuration, so opening it fails.
    qvtest::WriteFile(junk, "junk");
    CRADuzuduApp app;
    MessageBoxAnswer ok(QMessageBox::Ok);
    // The one file named cannot be read, so start-up returns 1 after an error box that is answered
    // with Ok; only the first line of its text is checked.
    EXPECT_EQ(app.InitInstance({"raduzudu", QString::fromStdString(junk)}), 1);
    EXPECT_EQ(ok.Texts().value(0).section('\n', 0, 0), "Failed to open document.");
    Finish(app);
}

TEST_F(RADuzuduApp, HelpAndVersion)
{
    QString errors, output;
    // Version and help go to standard output with status 0; an unknown option gives 2 and a
    // message on standard error.
    EXPECT_EQ(RunProgram({"--version"}, &errors, &output), 0);
    EXPECT_EQ(output.trimmed(), "RIZOdevov Version 2.07a");
    EXPECT_EQ(RunProgram({"--help"}, &errors, &output), 0);
    EXPECT_TRUE(output.contains("--print <file>")) << output.toStdString();
    EXPECT_EQ(RunProgram({"--no-such-option"}, &errors), 2);
    EXPECT_FALSE(errors.isEmpty());
}

TEST_F(RADuzuduApp, PrintWithoutAPrinterSaysSoAndFails)
{
    // With a default printer the print command would really print, so the test runs only on
    // machines without one.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    QString errors;
    EXPECT_EQ(RunProgram({"--print", QString::fromStdString(qvtest::DataPath("full.qv"))}, &errors), 1);
    EXPECT_EQ(errors.trimmed(), "No printer is installed: nothing was printed.");
}

// Printing and the single running editor's socket live in Qt plugins that
// the program loads when it first prints or listens, so starting the
// program loads no print or network library; the sun-time library is
// linked like any other.
TEST_F(RADuzuduApp, TheProgramStartsWithoutThePrintAndNetworkLibrariesAndLinksTheSunTimeOne)
{
    QProcessEnvironment trace;
    // With LD_TRACE_LOADED_OBJECTS set, the Linux dynamic loader writes the shared libraries the
    // executable links to standard output and does not run main, so only link-time dependencies
    // are checked here.
    trace.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    QString errors, loaded;
    ASSERT_EQ(RunProgram({}, &errors, &loaded, QStringLiteral(RADUZUDU_PROGRAM), trace), 0) << errors.toStdString();
    EXPECT_TRUE(loaded.contains(QLatin1String("libQt6Widgets"))) << loaded.toStdString();
    EXPECT_TRUE(loaded.contains(QLatin1String("libnova"))) << loaded.toStdString();
    EXPECT_FALSE(loaded.contains(QLatin1String("PrintSupport"))) << loaded.toStdString();
    EXPECT_FALSE(loaded.contains(QLatin1String("raduzuduprint"))) << loaded.toStdString();
    EXPECT_FALSE(loaded.contains(QLatin1String("Qt6Network"))) << loaded.toStdString();
    EXPECT_FALSE(loaded.contains(QLatin1String("raduzuduinstance"))) << loaded.toStdString();
}

// A program whose print module is missing (a broken installation) still
// starts, and a print command says why it cannot print and writes nothing.
TEST_F(RADuzuduApp, WithoutItsPrintModuleTheProgramSaysSoAndWritesNothing)
{
    // A copy of the executable alone in its own folder, run instead of the original, is the broken
    // installation the error below expects: the print library it names is not found.
    const QString copy = QString::fromStdString(m_dir.File("bin/raduzudu"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(RADUZUDU_PROGRAM), copy));
    const QString pdf = QString::fromStdString(m_dir.File("report.pdf"));
    QString errors, output;
    // The `--pdf` command takes the configuration to read and then the output path; the PDF must
    // not exist afterwards.
    EXPECT_EQ(RunProgram({"--pdf", QString::fromStdString(qvtest::DataPath("full.qv")), pdf}, &errors, nullptr, copy), 1);
    EXPECT_TRUE(errors.contains(QLatin1String("Printing is not available: "))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QLatin1String("libraduzuduprint.so"))) << errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // The missing module does not affect commands that do not print.
    EXPECT_EQ(RunProgram({"--version"}, &errors, &output, copy), 0);
    EXPECT_EQ(output.trimmed(), "RIZOdevov Version 2.07a");
}

// A file that cannot be read is named first, printer or not; nothing is
// printed then.
TEST_F(RADuzuduApp, PrintNamesAnUnreadableFileFirst)
{
    // A fresh folder of its own, so `missing.qv` surely does not exist.
    qvtest::TempDir dir;
    const QString missing = QString::fromStdString(dir.File("missing.qv"));
    QString errors;
    EXPECT_EQ(RunProgram({"--print", missing}, &errors), 1);
    const QStringList lines = errors.trimmed().split('\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.at(0), missing + ": Failed to open document.") << errors.toStdString();
    // value(1) gives an empty string if there is only one line, so a missing reason fails the
    // check instead of going out of range.
    EXPECT_EQ(lines.value(1), missing + ": The file does not exist.");
}

TEST_F(RADuzuduApp, WithoutADisplayTheEditorSaysSoInOneLine)
{
    // RunProgram always sets the offscreen platform, so the process is built by hand here, with
    // every variable that could pick a display removed.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(RADUZUDU_PROGRAM), {});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // Exactly one newline: the whole complaint is a single line.
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains("no display")) << errors.toStdString();
}

TEST_F(RADuzuduApp, AboutBox)
{
    // Only the application-wide setup runs, with no InitInstance; it alone must provide the window
    // icon.
    CRADuzuduApp::SetupApplication();
    EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull());
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "About RIZOdevov");
    const QLabel* version = about.findChild<QLabel*>("aboutVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "RIZOdevov Version 2.07a");
    about.show();
    // Return triggers the dialog's default button, which must accept it.
    QTest::keyClick(&about, Qt::Key_Return);
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

// Saves a picture of the editor with the full fixture open to the file named
// by RADUZUDU_SCREENSHOT (for the documentation); skipped without it.
TEST_F(RADuzuduApp, Screenshot)
{
    const QString target = qEnvironmentVariable("RADUZUDU_SCREENSHOT");
    // The test is skipped when the variable is unset or empty.
    if (target.isEmpty())
        GTEST_SKIP() << "RADUZUDU_SCREENSHOT names no file";
    CRADuzuduApp app;
    ASSERT_EQ(app.InitInstance({"raduzudu", QString::fromStdString(qvtest::DataPath("full.qv"))}), -1);
    CMainFrame* frame = app.GetMainFrame();
    // A fixed size gives pictures of the same shape each time; the 300 ms wait lets layout and
    // painting finish before grab().
    frame->resize(960, 680);
    QTest::qWait(300);
    EXPECT_TRUE(frame->grab().save(target));
    Finish(app);
}
