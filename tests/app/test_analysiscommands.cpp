// The configuration check, comparing with a file and the report as a PDF,
// driven through the editor's menus and from the command line.

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QProcess>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "analysiscommands.h"
#include "comparelist.h"
#include "pagetable.h"
#include "apptest.h"
#include "arraylistbox.h"
#include "formindexview.h"
#include "qvreport.h"
#include "qvtext.h"
#include "reportpdf.h"

namespace {

using apptest::ShellTest;

// Closes the next modal dialog that is not a message box, and keeps its title.
class DialogCloser {
public:
    // Polls the active modal widget every 5 ms from construction until the object is destroyed, so
    // each non-message-box dialog that comes up in that time is rejected and its title kept.
    DialogCloser()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A QMessageBox is itself a QDialog. Without this check the closer would reject
            // message boxes too, where a MessageBoxAnswer running alongside should answer them.
            if (!dialog || qobject_cast<QMessageBox*>(dialog))
                return;
            titles << dialog->windowTitle();
            // reject() ends the dialog's exec loop with the Rejected result, which hands control
            // back to the command that opened it.
            dialog->reject();
        });
        m_timer.start();
    }
    // Public so a test can read which dialogs came up, in the order they were rejected.
    QStringList titles;

private:
    QTimer m_timer;
};

// Adds nothing to ShellTest: these tests use its shown main window, isolated settings and injected
// file dialogs.
class AnalysisCommands : public ShellTest {};

TEST_F(AnalysisCommands, CheckDockListsTheFindingsAndOpensTheirItem)
{
    // Opens a copy in the test's own folder, so the fixture itself is never written.
    m_frame->OpenDocumentFile(Copy("full.qv", "full.qv"));
    ASSERT_NE(Active(), nullptr);
    Trigger(QStringLiteral("viewCheck"));
    CCheckDock* dock = m_frame->Analysis()->CheckDock();
    ASSERT_TRUE(dock->isVisible());
    QTreeWidget* list = dock->Findings();
    ASSERT_GT(list->topLevelItemCount(), 0);
    // The first finding is about holiday H85; activating it opens that holiday.
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Holiday H85 \"Holiday name 85\""));
    // Findings are counted from 0, and the page's items are too, so holiday H85 is expected as
    // item 84.
    dock->OpenFinding(0);
    CFormPageView* page = Active()->GetView()->GetCurrentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetCaption(), QStringLiteral("Holiday Dates"));
    auto* index = qobject_cast<CFormIndexView*>(page);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->GetCurrentItem(), 84);

    // A new document holds nothing to find.
    Trigger(cmd::kFileNew);
    // A new document leaves one line in the list rather than none; its message sits in the second
    // column.
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("No errors or warnings."));
}

// The dock is made when first asked for; the menu entry follows it, and a
// window whose stored layout shows it opens with it shown.
TEST_F(AnalysisCommands, CheckDockFollowsItsEntryAndComesBackAsLeft)
{
    // The dock must not exist before the first request for it.
    EXPECT_EQ(m_frame->findChild<CCheckDock*>(), nullptr);
    m_frame->OpenDocumentFile(Copy("full.qv", "full.qv"));
    Trigger(QStringLiteral("viewCheck"));
    CCheckDock* dock = m_frame->findChild<CCheckDock*>();
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_GT(dock->Findings()->topLevelItemCount(), 1);
    // Writes the layout with the dock shown to the isolated settings store that `next` reads
    // below; the second StoreWindowSettings overwrites it before `plain` is built.
    m_frame->StoreWindowSettings();

    // Closed by its own title bar: the entry is unchecked.
    dock->close();
    EXPECT_FALSE(Action(QStringLiteral("viewCheck"))->isChecked());
    Trigger(QStringLiteral("viewCheck"));
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(Action(QStringLiteral("viewCheck"))->isChecked());

    // A second main window on the same settings, built without Inject, because it only reads the
    // stored layout.
    CMainFrame next;
    next.LoadWindowSettings();
    next.show();
    auto* restored = next.findChild<CCheckDock*>();
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->isVisible());
    EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("viewCheck"))->isChecked());
    // The stored layout is expected to put the dock in the bottom area.
    EXPECT_EQ(next.dockWidgetArea(restored), Qt::BottomDockWidgetArea);

    // A layout stored without it shown makes none.
    dock->close();
    m_frame->StoreWindowSettings();
    CMainFrame plain;
    plain.LoadWindowSettings();
    plain.show();
    auto* hidden = plain.findChild<CCheckDock*>();
    // Passes whether the window made no dock or made one and kept it hidden.
    EXPECT_TRUE(hidden == nullptr || !hidden->isVisible());
    EXPECT_FALSE(plain.findChild<QAction*>(QStringLiteral("viewCheck"))->isChecked());
}

// The window's context menu lists the dock as it always did.
TEST_F(AnalysisCommands, ContextMenuOffersTheCheckDock)
{
    // The caller owns the menu createPopupMenu returns, so unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(m_frame->createPopupMenu());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("&Check Configuration"))) << texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(AnalysisCommands, CompareWithListsTheDifferencesBySectionAndOpensThem)
{
    Trigger(cmd::kFileNew);
    const QString site = Copy("site.qv", "site.qv");
    // Replaces the file dialog with one that returns the copied site file, so no real dialog
    // opens.
    m_frame->Analysis()->SetCompareDialog([site](QWidget*, const QString&) { return site; });
    Trigger(QStringLiteral("fileCompare"));
    auto* dialog = m_frame->findChild<QDialog*>(QStringLiteral("compareDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("compared with site.qv")));
    // The text form of the comparison indents each changed line by two spaces and writes the
    // change as "old -> new".
    EXPECT_TRUE(m_frame->Analysis()->LastComparison().contains(
        QStringLiteral("  Master panel name: MASTER PANEL -> EAST WING\n")));
    auto* list = dialog->findChild<CCompareList*>(CCompareList::kObjectName);
    ASSERT_NE(list, nullptr);
    // Column 0 names the item or setting, column 1 holds the old value and column 2 the new one.
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Old value"));

    // Sections at the top, each changed line with its old and new value.
    auto find = [list](const QString& start) -> QTreeWidgetItem* {
        // The iterator walks items at every depth in tree order, so find returns the first item
        // whose first column starts with the prefix.
        for (QTreeWidgetItemIterator it(list); *it; ++it)
            if ((*it)->text(0).startsWith(start))
                return *it;
        return nullptr;
    };
    QTreeWidgetItem* name = find(QStringLiteral("Master panel name"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->parent(), nullptr);
    EXPECT_EQ(name->parent()->text(0), QStringLiteral("System preferences"));
    // Sections are top-level items, so a section's parent is null.
    EXPECT_EQ(name->parent()->parent(), nullptr);
    EXPECT_EQ(name->text(1), QStringLiteral("MASTER PANEL"));
    EXPECT_EQ(name->text(2), QStringLiteral("EAST WING"));
    QTreeWidgetItem* schedule = find(QStringLiteral("Schedule S03"));
    ASSERT_NE(schedule, nullptr);
    // An item that is only in the compared file shows "added" in the new-value column.
    EXPECT_EQ(schedule->text(2), QStringLiteral("added"));

    // Enter on a line opens its page and item in the document.
    CRADuzuduView* view = Active()->GetView();
    list->setFocus();
    list->setCurrentItem(schedule);
    // Schedule S03 is item 2 counted from 0; LineOf maps that item to its row in the page's list.
    QTest::keyClick(list, Qt::Key_Return);
    auto* page = qobject_cast<CFormIndexView*>(view->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetCaption(), QStringLiteral("Schedules"));
    EXPECT_EQ(page->GetItemList()->currentRow(), page->GetItemList()->LineOf(2));
    // A double-click on an installation-wide line opens the page that edits it.
    list->scrollToItem(name);
    const QRect at = list->visualItemRect(name);
    // The point comes from visualItemRect after scrolling the item into view, so both clicks land
    // on it; the single click selects it before the double-click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    EXPECT_EQ(view->GetCurrentPage()->GetCaption(), QStringLiteral("Panel Names"));
    // Looking at the differences changes nothing.
    EXPECT_FALSE(Active()->GetDocument().IsModified());
    dialog->close();
    // Runs the pending deferred deletions, so a dialog closed with delete-on-close is gone before
    // the next comparison.
    apptest::DeleteClosed();

    // The same file compared with itself.
    m_frame->OpenDocumentFile(site);
    Trigger(QStringLiteral("fileCompare"));
    EXPECT_EQ(m_frame->Analysis()->LastComparison(), QStringLiteral("The configurations are the same."));
}

TEST(CompareList, EachKindOfChangeOpensThePageThatEditsIt)
{
    qv::CRADuzuduDoc doc;
    doc.OnNewDocument();
    // A view built straight on the document, with no main window, so OpenChange can be checked on
    // its own.
    CRADuzuduView view(doc, NavigationTable());
    view.resize(800, 600);
    const struct {
        const char* section;
        const char* item;
        const char* label;
        const char* page;
        int item0; // item chosen, from 0; -1: none
    } cases[] = {
        {"Schedules", "Schedule S05 \"Lobby\"", "", "Schedules", 4},
        {"Holiday Schedules", "Holiday Schedule HS02", "", "Holiday Schedules", 1},
        {"Presets", "Preset PR03 \"x\", Action 2", "", "Presets", 2},
        {"Blink Alert", "", "Extend time", "Blink Alert", -1},
        {"System preferences", "", "Time zone", "Date/Time", -1},
        {"System preferences", "", "Secondary panel name", "Panel Names", -1},
        {qv::kUnreportedSection, "INPUTS#7", "SOME_KEY", "Inputs", 6},
        {qv::kUnreportedSection, "SWEEP", "SOME_KEY", "After-Hours Sweep", -1},
    };
    for (const auto& c : cases) {
        // Several cases share a section, so the trace names both the item and the label.
        SCOPED_TRACE(c.item + std::string(" ") + c.label);
        ASSERT_TRUE(OpenChange(&view, QString::fromLatin1(c.section), QString::fromLatin1(c.item),
                               QString::fromLatin1(c.label)));
        EXPECT_EQ(view.GetCurrentPage()->GetCaption(), QString::fromLatin1(c.page));
        // Rows are checked only on index pages and only when the case picks an item; label-only
        // changes just open their page.
        if (auto* items = qobject_cast<CFormIndexView*>(view.GetCurrentPage()); items && c.item0 >= 0) {
            EXPECT_EQ(items->GetItemList()->currentRow(), items->GetItemList()->LineOf(c.item0));
        }
    }
    // An item the new document does not hold, or an unknown unreported key, makes OpenChange
    // return false.
    EXPECT_FALSE(OpenChange(&view, QStringLiteral("Schedules"), QStringLiteral("Schedule S99")));
    EXPECT_FALSE(OpenChange(&view, QString::fromLatin1(qv::kUnreportedSection), QStringLiteral("NO SUCH#1")));
}

TEST_F(AnalysisCommands, ExportPdfWritesThePrintedReportAndNeverOverTheConfiguration)
{
    const QString qv = Copy("site.qv", "site.qv");
    m_frame->OpenDocumentFile(qv);
    const QString pdf = File("site.pdf");
    QString proposed;
    QString answer = pdf;
    // Captured by reference, so the test can change the answer between exports and read the
    // proposed name afterwards.
    m_frame->Analysis()->SetPdfDialog([&](QWidget*, const QString& p) {
        proposed = p;
        return answer;
    });
    Trigger(QStringLiteral("fileExportPdf"));
    // The proposed name is the document's file name with a pdf extension and no folder.
    EXPECT_EQ(proposed, QStringLiteral("site.pdf"));
    // Counts page objects in the written file and compares them with the page count the report
    // code computes for the same document.
    EXPECT_EQ(apptest::PdfPages(pdf), ReportPdfPageCount(Active()->GetDocument()));

    const std::string before = qvtest::ReadFile(qv.toStdString());
    // Answering with the configuration's own path is expected to bring up exactly one refusal and
    // leave the file's bytes unchanged.
    answer = qv;
    apptest::MessageBoxAnswer ok(QMessageBox::Ok);
    Trigger(QStringLiteral("fileExportPdf"));
    ASSERT_EQ(ok.Texts().size(), 1);
    EXPECT_TRUE(ok.Texts().front().startsWith(QStringLiteral("Cannot create the report file")));
    EXPECT_EQ(qvtest::ReadFile(qv.toStdString()), before);
}

// The program run as a batch script runs it: no display, a PDF out.
struct ProgramRun {
    int status;
    QString err;
};

ProgramRun RunProgram(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display variables and no platform override left, the program can only pass if its
    // batch mode needs no display.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(RADUZUDU_PROGRAM), args);
    // Waits up to 60 seconds.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

QString PdfText(const QString& pdf)
{
    QProcess process;
    // "-" sends pdftotext's output to stdout. If the tool is missing, the text is empty and the
    // caller's assertion reports it.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs of blanks become one; control characters in names (a CR, a tab) are
// drawn as nothing.
QString Squeezed(QString text)
{
    // Removes bytes 0x01 to 0x08 and 0x0B to 0x1F (CR is 0x0D). simplified() then trims the ends
    // and turns each run of whitespace into one space.
    text.remove(QRegularExpression(QStringLiteral("[\\x01-\\x08\\x0b-\\x1f]")));
    return text.simplified();
}

TEST(PdfExport, BatchPdfHoldsEveryLineOfTheTextReportOnThePrintedPages)
{
    qvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.File("full.pdf"));
    const QString source = QString::fromStdString(qvtest::DataPath("full.qv"));
    const ProgramRun run = RunProgram({QStringLiteral("--pdf"), source, pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    qv::CRADuzuduDoc doc;
    // Opened in this process only to compute the expected page count and the text report.
    ASSERT_TRUE(doc.OnOpenDocument(source.toStdString()));
    EXPECT_EQ(apptest::PdfPages(pdf), ReportPdfPageCount(doc));

    // Every non-empty line of the text report is in the PDF's text, in
    // order (blanks squeezed: the PDF's text comes back laid out anew).
    const QString text = Squeezed(PdfText(pdf));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";
    qv::CQVReport report(&doc, false);
    report.Build();
    qsizetype from = 0;
    int missing = 0;
    // `from` moves past each match, so the lines must appear in report order; a line found only
    // before the previous match counts as missing.
    for (const std::string& line : report.GetLines()) {
        const QString wanted = Squeezed(FromRecordText(line));
        if (wanted.isEmpty())
            continue;
        const qsizetype at = text.indexOf(wanted, from);
        if (at < 0) {
            // Reports only the first five missing lines, while `missing` still counts all of them
            // for the final check.
            if (++missing <= 5)
                ADD_FAILURE() << "not in the PDF: " << wanted.toStdString();
            continue;
        }
        from = at + wanted.size();
    }
    EXPECT_EQ(missing, 0);
}

TEST(PdfExport, BatchPdfRefusals)
{
    qvtest::TempDir dir;
    const QString qv = QString::fromStdString(dir.File("site.qv"));
    qvtest::WriteFile(qv.toStdString(), qvtest::ReadFile(qvtest::DataPath("site.qv")));
    const std::string before = qvtest::ReadFile(qv.toStdString());
    // Status 1 is expected for refused inputs and outputs, 2 for a command line missing its output
    // name.
    struct Case {
        const char* name;
        QStringList args;
        int status;
    } const cases[] = {
        {"over its own configuration", {QStringLiteral("--pdf"), qv, qv}, 1},
        {"an input that is missing",
         {QStringLiteral("--pdf"), QString::fromStdString(dir.File("missing.qv")), QString::fromStdString(dir.File("m.pdf"))},
         1},
        {"no output named", {QStringLiteral("--pdf"), qv}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunProgram(c.args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        // Each refusal must write a reason to standard error.
        EXPECT_FALSE(run.err.isEmpty());
    }
    // After every run the configuration still has its first bytes, and the missing input produced
    // no PDF.
    EXPECT_EQ(qvtest::ReadFile(qv.toStdString()), before);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.File("m.pdf"))));
}

} // namespace
