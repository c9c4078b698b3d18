// Several windows on one document: what is typed in any of them reaches
// the saved file, and no window writes back an older copy of a page.

#include <QCheckBox>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTableWidget>

#include "apptest.h"
#include "pagedimpoweron.h"
#include "pagesiteinfo.h"
#include "qvcontrols.h"
#include "qvreport.h"
#include "qvtext.h"
#include "reportprinter.h"

using apptest::DeleteClosed;
using apptest::MessageBoxAnswer;

namespace {

QPlainTextEdit* SiteText(CChildFrame* child)
{
    CRADuzuduView* view = child->GetView();
    EXPECT_TRUE(view->SetCurrentPage(view->FindPage("Site Info")));
    return FindControlAs<QPlainTextEdit>(view, CPageSiteInfo::IDC_SITE_TEXT);
}

// The site text of a saved file.
QString SavedSiteText(const QString& path)
{
    qv::CRADuzuduDoc reread;
    EXPECT_TRUE(reread.OnOpenDocument(path.toStdString()));
    return FromRecordText(reread.Record().PREFS.INFO_TEXT);
}

} // namespace

class DocumentWindows : public apptest::ShellTest {
protected:
    // A saved document shown in two windows, the second one active.
    void OpenTwice(const char* fixture = "new.qv")
    {
        openName = Copy(fixture, "site.qv");
        Trigger(cmd::kFileOpen);
        m_first = Active();
        ASSERT_NE(m_first, nullptr);
        Trigger(cmd::kWindowNew);
        m_second = Active();
        ASSERT_NE(m_second, m_first);
    }
    CChildFrame* m_first = nullptr;
    CChildFrame* m_second = nullptr;
};

TEST_F(DocumentWindows, SaveKeepsWhatIsTypedInTheSecondWindow)
{
    OpenTwice();
    QTest::keyClicks(SiteText(m_second), "Lobby");
    Trigger(cmd::kFileSave);
    EXPECT_FALSE(m_first->GetDocument().IsModified());
    EXPECT_EQ(SavedSiteText(openName), "Lobby");
}

TEST_F(DocumentWindows, AnOtherWindowDoesNotWriteBackAnOlderPage)
{
    OpenTwice();
    QPlainTextEdit* older = SiteText(m_first);
    QTest::keyClicks(SiteText(m_second), "Lobby");
    CRADuzuduView* view = m_second->GetView();
    ASSERT_TRUE(view->SetCurrentPage(view->FindPage("Panel Names")));

    m_frame->MdiArea()->setActiveSubWindow(m_first);
    ASSERT_EQ(Active(), m_first);
    EXPECT_EQ(older->toPlainText(), "Lobby"); // shown as it now is
    Trigger(cmd::kFileSave);
    EXPECT_EQ(SavedSiteText(openName), "Lobby");
}

TEST_F(DocumentWindows, DimmerPowerOnSavedInOneWindowIsSeenInTheOther)
{
    OpenTwice("full.qv"); // four dimming boards
    // The first window shows the page, with the setting as it was.
    CRADuzuduView* first = m_first->GetView();
    ASSERT_TRUE(first->SetCurrentPage(first->FindPage("Dimmer Power-on Settings")));
    auto* firstList = FindControlAs<QTableWidget>(first, CPageDimPowerOn::IDC_LIST);
    ASSERT_EQ(firstList->item(0, CPowerOnPage::kColumnState)->text(), "Last");

    CRADuzuduView* second = m_second->GetView();
    ASSERT_TRUE(second->SetCurrentPage(second->FindPage("Dimmer Power-on Settings")));
    auto* list = FindControlAs<QTableWidget>(second, CPageDimPowerOn::IDC_LIST);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, CPowerOnPage::kColumnDevice)).center());
    auto* zero = FindControlAs<QCheckBox>(second, CPageDimPowerOn::IDC_ZERO);
    QTest::mouseClick(zero, Qt::LeftButton, {}, QPoint(6, zero->height() / 2));
    Trigger(cmd::kFileSave);
    qv::CRADuzuduDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(openName.toStdString()));
    EXPECT_EQ(saved.Record().DIMPOWERON.FIXED & 1u, 1u);

    m_frame->MdiArea()->setActiveSubWindow(m_first);
    ASSERT_EQ(Active(), m_first);
    EXPECT_EQ(firstList->item(0, CPowerOnPage::kColumnState)->text(), "Zero");
    // Saved from the first window, the change stays.
    ASSERT_TRUE(first->SetCurrentPage(first->FindPage("Site Info")));
    m_first->GetDocument().SetModifiedFlag(true);
    Trigger(cmd::kFileSave);
    qv::CRADuzuduDoc again;
    ASSERT_TRUE(again.OnOpenDocument(openName.toStdString()));
    EXPECT_EQ(again.Record().DIMPOWERON.FIXED & 1u, 1u);
    EXPECT_EQ(again.Record().DIMPOWERON.STATE & 1u, 0u);
}

TEST_F(DocumentWindows, ClosingOneWindowKeepsWhatWasTypedInIt)
{
    OpenTwice();
    QTest::keyClicks(SiteText(m_second), "Lobby");
    {
        MessageBoxAnswer none(QMessageBox::Cancel);
        m_second->close();
        EXPECT_TRUE(none.Texts().isEmpty());
    }
    DeleteClosed();
    ASSERT_EQ(m_frame->Children(), QList<CChildFrame*>({m_first}));
    Trigger(cmd::kFileSave);
    EXPECT_EQ(SavedSiteText(openName), "Lobby");
}

class PrintJobs : public apptest::ShellTest {};

// A page range chosen for one print job is not a filter on the next preview.
TEST_F(PrintJobs, PreviewShowsTheWholeReportAfterPrintingAPageRange)
{
    openName = Copy("full.qv", "site.qv");
    Trigger(cmd::kFileOpen);
    ASSERT_NE(Active(), nullptr);
    QPrinter* printer = m_frame->Printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(File("out.pdf"));
    printer->setPrintRange(QPrinter::PageRange);
    printer->setFromTo(2, 3);

    int shownPages = -1;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&shownPages] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
            shownPages = widget->pageCount();
        preview->reject();
    });
    closer.start();
    Trigger(cmd::kFilePrintPreview);

    qv::CQVReport report(&Active()->GetDocument(), false);
    report.Build();
    const int pages = CReportPrinter(report).Layout(printer).PageCount();
    EXPECT_GT(pages, 3);
    EXPECT_EQ(shownPages, pages);
}

class MainCaption : public apptest::ShellTest {};

// The main window names the active document also when the document windows
// are tiled or cascaded, not only while one is maximized.
TEST_F(MainCaption, NamesTheActiveDocumentInEveryArrangement)
{
    CChildFrame* first = m_frame->NewDocument();
    CChildFrame* second = m_frame->NewDocument();
    EXPECT_EQ(m_frame->windowTitle(), "RIZOdevov - [RADuzudu2[*]]");
    Trigger(cmd::kWindowTile);
    ASSERT_FALSE(Active()->isMaximized());
    EXPECT_EQ(m_frame->windowTitle(), "RIZOdevov - [RADuzudu2[*]]");
    m_frame->MdiArea()->setActiveSubWindow(first);
    EXPECT_EQ(m_frame->windowTitle(), "RIZOdevov - [RADuzudu1[*]]");
    EXPECT_FALSE(m_frame->isWindowModified());
    Edit();
    EXPECT_TRUE(m_frame->isWindowModified());
    Trigger(cmd::kWindowCascade);
    EXPECT_EQ(m_frame->windowTitle(), "RIZOdevov - [RADuzudu1[*]]");
    second->showMaximized();
    m_frame->MdiArea()->setActiveSubWindow(second);
    EXPECT_EQ(m_frame->windowTitle(), "RIZOdevov - [RADuzudu2[*]]");
    EXPECT_FALSE(m_frame->isWindowModified());
    second->showNormal();
    EXPECT_EQ(m_frame->windowTitle(), "RIZOdevov - [RADuzudu2[*]]");
    {
        MessageBoxAnswer discard(QMessageBox::Discard);
        first->close();
        second->close();
    }
    DeleteClosed();
    EXPECT_EQ(m_frame->windowTitle(), "RIZOdevov");
    EXPECT_FALSE(m_frame->isWindowModified());
}

class DroppedFiles : public apptest::ShellTest {};

// A file dropped on a text field of a page opens like one dropped anywhere
// else on the main window; its name does not land in the field.
TEST_F(DroppedFiles, FilesDroppedOnATextFieldOpen)
{
    CChildFrame* child = m_frame->NewDocument();
    QPlainTextEdit* text = SiteText(child);
    ASSERT_NE(text, nullptr);
    const QString file = Copy("new.qv", "dropped.qv");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    data.setText(QUrl::fromLocalFile(file).toString());
    const QPoint at = text->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(text->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(text->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(text->viewport(), &drop);
    EXPECT_EQ(text->toPlainText(), "");
    ASSERT_EQ(m_frame->Children().size(), 2);
    EXPECT_EQ(Active()->GetDocument().GetTitle(), "dropped.qv");
}

class MenuTexts : public apptest::ShellTest {};

// An "&" in a file name is shown as it is in the recent-file list and the
// Window menu, not taken for a keyboard accelerator.
TEST_F(MenuTexts, AmpersandsInFileNamesAreShownAsTheyAre)
{
    openName = Copy("new.qv", "R&D.qv");
    Trigger(cmd::kFileOpen);
    ASSERT_NE(Active(), nullptr);
    QAction* recent = Action(QString::fromLatin1(cmd::kRecentFile) + "1");
    QString shown = recent->text();
    EXPECT_EQ(shown.replace("&&", "\x01").remove('&').replace('\x01', '&'),
              "1 " + QDir::toNativeSeparators(openName));

    QMenu* window = nullptr;
    for (QAction* a : m_frame->menuBar()->actions())
        if (a->text() == "&Window")
            window = a->menu();
    ASSERT_NE(window, nullptr);
    emit window->aboutToShow();
    QStringList entries;
    for (QAction* a : window->actions())
        if (a->isCheckable())
            entries << a->text();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0], "&1 R&&D.qv");
}

// The print job carries the document's name, for the printer queue and as
// the title of a PDF file.
TEST_F(PrintJobs, ThePrintJobIsNamedAfterTheDocument)
{
    openName = Copy("new.qv", "lobby.qv");
    Trigger(cmd::kFileOpen);
    ASSERT_NE(Active(), nullptr);
    const QString pdf = File("lobby.pdf");
    QPrinter* printer = PrintToPdf(pdf);
    EXPECT_EQ(printer->docName(), "lobby.qv");
    EXPECT_GT(apptest::PdfPages(pdf), 0);
}

// The main window can go while two windows of a modified document are still
// open; nothing is asked then and nothing is left behind.
TEST_F(DocumentWindows, TheMainWindowGoesWithTwoWindowsOfADocumentOpen)
{
    OpenTwice();
    QTest::keyClicks(SiteText(m_second), "Lobby");
    QTest::keyClicks(SiteText(m_first), "Hall");
    MessageBoxAnswer none(QMessageBox::Cancel);
    m_frame.reset();
    EXPECT_TRUE(none.Texts().isEmpty());
    m_frame = std::make_unique<CMainFrame>(); // for the test's own end
}
