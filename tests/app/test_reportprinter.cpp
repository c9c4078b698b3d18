// The printed report on a PDF printer: the pages drawn follow the report's
// page arithmetic for this printer.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QPrinter>

#include "qvreport.h"
#include "raduzududoc.h"
#include "reportprinter.h"
#include "apptest.h"
#include "testutil.h"

namespace {

void SetUpPdf(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

} // namespace

TEST(ReportPrinter, PagesFollowTheLineCount)
{
    qvtest::TempDir dir;
    const QString path = QString::fromStdString(dir.File("report.pdf"));
    qv::CRADuzuduDoc doc;
    doc.OnNewDocument();
    doc.SetTitle("RADuzudu1");

    QPrinter probe(QPrinter::HighResolution);
    SetUpPdf(probe, path);
    const int perPage = CReportPrinter(qv::CTextReport(&doc)).Layout(&probe).linesPerPage;
    ASSERT_GT(perPage, 40); // an A4 page in 10 points holds some 60 lines

    const struct {
        int lines;
        int pages;
    } cases[] = {{0, 1}, {1, 1}, {perPage, 1}, {perPage + 1, 2}, {3 * perPage, 3}};
    for (const auto& c : cases) {
        qv::CTextReport report(&doc);
        for (int i = 0; i < c.lines; ++i)
            report.AddText("  Line " + std::to_string(i));
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdf(printer, path);
        const CReportPrinter reportPrinter(report);
        EXPECT_EQ(reportPrinter.Layout(&printer).PageCount(), c.pages) << c.lines;
        ASSERT_TRUE(reportPrinter.Print(&printer));
        EXPECT_EQ(apptest::PdfPages(path), c.pages) << c.lines;
    }
}

TEST(ReportPrinter, APageRangePrintsOnlyThosePages)
{
    qvtest::TempDir dir;
    const QString path = QString::fromStdString(dir.File("range.pdf"));
    qv::CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(qvtest::DataPath("full.qv")));
    qv::CQVReport report(&doc, false);
    report.Build();
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, path);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 4);
    ASSERT_TRUE(CReportPrinter(report).Print(&printer));
    EXPECT_EQ(apptest::PdfPages(path), 3);
}

TEST(ReportPrinter, TheFullFixturePrintsEveryPage)
{
    // Left beside the test program (in the build folder), to look at,
    // whatever folder the tests are run from.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/full-report.pdf");
    qv::CRADuzuduDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(qvtest::DataPath("full.qv")));
    doc.SetTitle("full.qv");
    qv::CQVReport report(&doc, false);
    report.Build();
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, path);
    const CReportPrinter reportPrinter(report);
    const qv::QVPrintLayout layout = reportPrinter.Layout(&printer);
    ASSERT_TRUE(reportPrinter.Print(&printer));
    EXPECT_GT(layout.PageCount(), 10);
    EXPECT_EQ(apptest::PdfPages(path), layout.PageCount());
    // The font is one of fixed pitch, so that the padded columns line up.
    const QFontInfo font(CReportPrinter::ReportFont(&printer));
    EXPECT_TRUE(font.fixedPitch()) << font.family().toStdString();
}
