// Commands that read the document check the current page first: with an
// entry out of range they show the page's message and go no further; with
// the page passing, they do their work.

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "apptest.h"
#include "formpageview.h"
#include "navtable.h"
#include "qvreport.h"
#include "reportprinter.h"
#include "qvcontrols.h"

using apptest::MessageBoxAnswer;

namespace {

// A page with one hour field checked against 0-23.
class HourPage : public CFormPageView {
public:
    static constexpr int kHour = 9001;
    explicit HourPage(qv::CRADuzuduDoc& doc) : CFormPageView(doc, QStringLiteral("Hour"))
    {
        auto* hour = WithId(new QLineEdit(QStringLiteral("5"), this), kHour);
        BodyLayout()->addWidget(hour);
        ObserveChanges(hour); // typing is an edit: a bad hour then holds the user
    }
    bool StorePage() override
    {
        int hour = 0;
        return CFormPageView::StorePage() && ReadInt(kHour, hour, qvid::IDS_HOUR_24) &&
               CheckIntRange(kHour, hour, qvid::IDS_HOUR_24, 0, 23);
    }
};

const CNavEntry kHourTable[] = {
    {1, "Hour", nullptr, &MakePage<HourPage>},
    {0, nullptr, nullptr, nullptr},
};

// Closes a print preview as soon as it shows; counts them.
class PreviewCloser {
public:
    PreviewCloser()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                ++shown;
                preview->reject();
            }
        });
        m_timer.start();
    }
    int shown = 0;

private:
    QTimer m_timer;
};

} // namespace

class PageCheck : public apptest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_frame->SetNavigationTable(kHourTable);
        m_frame->NewDocument();
        m_hour = FindControlAs<QLineEdit>(Active()->GetView(), HourPage::kHour);
        ASSERT_NE(m_hour, nullptr);
        saveName = File("saved.qv");
        reportName = File("report.txt");
    }
    QLineEdit* m_hour = nullptr;
};

TEST_F(PageCheck, AnEntryOutOfRangeStopsSaveReportPrintAndSave)
{
    const QString commands[] = {QString::number(qvid::ID_SAVE_REPORT), cmd::kFilePrintPreview, cmd::kFilePrint,
                                cmd::kFileSaveAs, cmd::kFileSave};
    m_hour->clear();
    QTest::keyClicks(m_hour, QStringLiteral("25"));
    for (const QString& id : commands) {
        MessageBoxAnswer ok(QMessageBox::Ok);
        PreviewCloser preview;
        Trigger(id);
        EXPECT_EQ(ok.Texts(), QStringList({"Hour must be 0 to 23"})) << id.toStdString();
        EXPECT_EQ(preview.shown, 0) << id.toStdString();
    }
    EXPECT_TRUE(proposedReport.isEmpty());
    EXPECT_TRUE(proposedSave.isEmpty());
    EXPECT_FALSE(QFile::exists(reportName));
    EXPECT_FALSE(QFile::exists(saveName));

    // Corrected, the commands go on.
    m_hour->clear();
    QTest::keyClicks(m_hour, QStringLiteral("23"));
    Trigger(QString::number(qvid::ID_SAVE_REPORT));
    EXPECT_TRUE(QFile::exists(reportName));
    PreviewCloser preview;
    Trigger(cmd::kFilePrintPreview);
    EXPECT_EQ(preview.shown, 1);
    Trigger(cmd::kFileSave);
    EXPECT_TRUE(QFile::exists(saveName));
}

// Print: the print dialog's OK prints every page of the report on the
// printer it was given (here a PDF file).
TEST_F(PageCheck, PrintPrintsTheReportOnTheChosenPrinter)
{
    const QString pdf = File("printed.pdf");
    QPrinter* printer = PrintToPdf(pdf);
    qv::CQVReport report(&Active()->GetDocument(), false);
    report.Build();
    const int pages = CReportPrinter(report).Layout(printer).PageCount();
    EXPECT_GT(pages, 1);
    EXPECT_EQ(apptest::PdfPages(pdf), pages);
}
