// The configuration check, comparing with a file and the report as a PDF,
// driven through the editor's menus and from the command line.

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QProcess>
#include <QTreeWidget>
#include <memory>

#include "analysiscommands.h"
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
    DialogCloser()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || qobject_cast<QMessageBox*>(dialog))
                return;
            titles << dialog->windowTitle();
            dialog->reject();
        });
        m_timer.start();
    }
    QStringList titles;

private:
    QTimer m_timer;
};

class AnalysisCommands : public ShellTest {};

TEST_F(AnalysisCommands, CheckDockListsTheFindingsAndOpensTheirItem)
{
    m_frame->OpenDocumentFile(Copy("full.qv", "full.qv"));
    ASSERT_NE(Active(), nullptr);
    Trigger(QStringLiteral("viewCheck"));
    CCheckDock* dock = m_frame->Analysis()->CheckDock();
    ASSERT_TRUE(dock->isVisible());
    QTreeWidget* list = dock->Findings();
    ASSERT_GT(list->topLevelItemCount(), 0);
    // The first finding is about holiday H85; activating it opens that holiday.
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Holiday H85 \"Holiday name 85\""));
    dock->OpenFinding(0);
    CFormPageView* page = Active()->GetView()->GetCurrentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetCaption(), QStringLiteral("Holiday Dates"));
    auto* index = qobject_cast<CFormIndexView*>(page);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->GetCurrentItem(), 84);

    // A new document holds nothing to find.
    Trigger(cmd::kFileNew);
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("No errors or warnings."));
}

// The dock is made when first asked for; the menu entry follows it, and a
// window whose stored layout shows it opens with it shown.
TEST_F(AnalysisCommands, CheckDockFollowsItsEntryAndComesBackAsLeft)
{
    EXPECT_EQ(m_frame->findChild<CCheckDock*>(), nullptr);
    m_frame->OpenDocumentFile(Copy("full.qv", "full.qv"));
    Trigger(QStringLiteral("viewCheck"));
    CCheckDock* dock = m_frame->findChild<CCheckDock*>();
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_GT(dock->Findings()->topLevelItemCount(), 1);
    m_frame->StoreWindowSettings();

    // Closed by its own title bar: the entry is unchecked.
    dock->close();
    EXPECT_FALSE(Action(QStringLiteral("viewCheck"))->isChecked());
    Trigger(QStringLiteral("viewCheck"));
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(Action(QStringLiteral("viewCheck"))->isChecked());

    CMainFrame next;
    next.LoadWindowSettings();
    next.show();
    auto* restored = next.findChild<CCheckDock*>();
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->isVisible());
    EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("viewCheck"))->isChecked());
    EXPECT_EQ(next.dockWidgetArea(restored), Qt::BottomDockWidgetArea);

    // A layout stored without it shown makes none.
    dock->close();
    m_frame->StoreWindowSettings();
    CMainFrame plain;
    plain.LoadWindowSettings();
    plain.show();
    auto* hidden = plain.findChild<CCheckDock*>();
    EXPECT_TRUE(hidden == nullptr || !hidden->isVisible());
    EXPECT_FALSE(plain.findChild<QAction*>(QStringLiteral("viewCheck"))->isChecked());
}

// The window's context menu lists the dock as it always did.
TEST_F(AnalysisCommands, ContextMenuOffersTheCheckDock)
{
    std::unique_ptr<QMenu> menu(m_frame->createPopupMenu());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("&Check Configuration"))) << texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(AnalysisCommands, CompareWithShowsTheDifferences)
{
    Trigger(cmd::kFileNew);
    const QString site = Copy("site.qv", "site.qv");
    m_frame->Analysis()->SetCompareDialog([site](QWidget*, const QString&) { return site; });
    DialogCloser closer;
    Trigger(QStringLiteral("fileCompare"));
    ASSERT_EQ(closer.titles.size(), 1);
    EXPECT_TRUE(closer.titles.front().endsWith(QStringLiteral("compared with site.qv")));
    EXPECT_TRUE(m_frame->Analysis()->LastComparison().contains(
        QStringLiteral("  Master panel name: MASTER PANEL -> EAST WING\n")));

    // The same file compared with itself.
    m_frame->OpenDocumentFile(site);
    Trigger(QStringLiteral("fileCompare"));
    EXPECT_EQ(m_frame->Analysis()->LastComparison(), QStringLiteral("The configurations are the same."));
}

TEST_F(AnalysisCommands, ExportPdfWritesThePrintedReportAndNeverOverTheConfiguration)
{
    const QString qv = Copy("site.qv", "site.qv");
    m_frame->OpenDocumentFile(qv);
    const QString pdf = File("site.pdf");
    QString proposed;
    QString answer = pdf;
    m_frame->Analysis()->SetPdfDialog([&](QWidget*, const QString& p) {
        proposed = p;
        return answer;
    });
    Trigger(QStringLiteral("fileExportPdf"));
    EXPECT_EQ(proposed, QStringLiteral("site.pdf"));
    EXPECT_EQ(apptest::PdfPages(pdf), ReportPdfPageCount(Active()->GetDocument()));

    const std::string before = qvtest::ReadFile(qv.toStdString());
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
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(RADUZUDU_PROGRAM), args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs of blanks become one; control characters in names (a CR, a tab) are
// drawn as nothing.
QString Squeezed(QString text)
{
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
    for (const std::string& line : report.GetLines()) {
        const QString wanted = Squeezed(FromRecordText(line));
        if (wanted.isEmpty())
            continue;
        const qsizetype at = text.indexOf(wanted, from);
        if (at < 0) {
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
        EXPECT_FALSE(run.err.isEmpty());
    }
    EXPECT_EQ(qvtest::ReadFile(qv.toStdString()), before);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.File("m.pdf"))));
}

} // namespace
