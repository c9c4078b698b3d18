/*
 * Implements the print module's interface with Qt's print support. The report is built again for
 * each job and drawn by CReportPrinter, and the self-drawn pages go through PrintPagesOn.
 * PrintReport and PrintPages reset the printer's page range and document name before they show a
 * dialog. PrintPages also turns the printer to landscape and restores its orientation and margins
 * before it returns. The PDF work is left to WriteReportPdf and WritePdfSafely.
 */
#include "printservice.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "qvreport.h"
#include "raduzududoc.h"
#include "pagesprinter.h"
#include "reportpdf.h"
#include "reportprinter.h"

// The printer is made and freed by this code, so it is allocated and deleted on the same side of
// the plugin.
QPrinter* CPrintService::NewPrinter() { return new QPrinter(QPrinter::HighResolution); }

void CPrintService::DeletePrinter(QPrinter* printer) { delete printer; }

CPrintModule::Outcome CPrintService::PrintReport(QWidget* parent, QPrinter* printer, const qv::CRADuzuduDoc& doc,
                                                 const QString& docName, bool preview)
{
    // The text report lives for this print job only.
    qv::CQVReport report(&doc, false);
    // The report has to be built before CReportPrinter lays it out or draws it.
    report.Build();
    const CReportPrinter drawer(report);
    // The printer is shared by every print job: a page range chosen for the
    // last one would otherwise cut the preview short and preset the dialog.
    printer->setPrintRange(QPrinter::AllPages);
    // From 0 to 0 clears any page range the printer still holds.
    printer->setFromTo(0, 0);
    printer->setDocName(docName);
    if (preview) {
        QPrintPreviewDialog dialog(printer, parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&drawer](QPrinter* p) { drawer.Print(p); });
        dialog.exec();
        return Outcome::Printed;
    }
    QPrintDialog dialog(printer, parent);
    // The page count comes from laying the report out on this printer, so the dialog offers pages
    // 1 to N.
    dialog.setMinMax(1, drawer.Layout(printer).PageCount());
    if (dialog.exec() != QDialog::Accepted)
        return Outcome::Cancelled;
    return drawer.Print(printer) ? Outcome::Printed : Outcome::Failed;
}

void CPrintService::PageSetup(QWidget* parent, QPrinter* printer) { QPageSetupDialog(printer, parent).exec(); }

// A null default printer means none is installed.
bool CPrintService::HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

bool CPrintService::PrintOnDefault(const qv::CRADuzuduDoc& doc, const QString& docName)
{
    qv::CQVReport report(&doc, false);
    report.Build();
    // The job goes straight to the default printer at high resolution, with no dialog.
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(docName);
    return CReportPrinter(report).Print(&printer);
}

bool CPrintService::WriteReportPdf(const qv::CRADuzuduDoc& doc, const QString& path, QString* error)
{
    // The :: prefix calls the free function from reportpdf.h rather than this member, which would
    // otherwise call itself.
    return ::WriteReportPdf(doc, path, error);
}

CPrintModule::Outcome CPrintService::PrintPages(QWidget* parent, QPrinter* printer, const CPrintPages& pages,
                                                const QString& docName, bool preview)
{
    // The printer is shared with the report, which keeps the orientation
    // and margins the user set up for it.
    const QPageLayout::Orientation orientation = printer->pageLayout().orientation();
    const QMarginsF margins = printer->pageLayout().margins();
    // Units are saved with the margins so setPageMargins gets the same values back unchanged.
    const QPageLayout::Unit unit = printer->pageLayout().units();
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPrintRange(QPrinter::AllPages);
    printer->setFromTo(0, 0);
    printer->setDocName(docName);
    Outcome outcome = Outcome::Printed;
    if (preview) {
        QPrintPreviewDialog dialog(printer, parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&pages](QPrinter* p) { PrintPagesOn(p, pages); });
        dialog.exec();
    } else {
        QPrintDialog dialog(printer, parent);
        // The dialog's page count is taken on the printable area as it is after the turn to
        // landscape.
        dialog.setMinMax(1, std::max(1, pages.PageCount(PrintableSize(printer))));
        if (dialog.exec() != QDialog::Accepted)
            outcome = Outcome::Cancelled;
        else if (!PrintPagesOn(printer, pages))
            outcome = Outcome::Failed;
    }
    // This runs after the preview, a cancel and a failure alike, because the code above has no
    // early return.
    printer->setPageOrientation(orientation);
    printer->setPageMargins(margins, unit);
    return outcome;
}

bool CPrintService::WritePagesPdf(const qv::CRADuzuduDoc& doc, const CPrintPages& pages, const QString& docName,
                                  const QString& path, QString* error)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // With no default printer an invalid QPageSize is passed, which PagesPaper answers with the
    // locale's paper.
    const QPageSize paper = PagesPaper(defaultPrinter.isNull() ? QPageSize() : defaultPrinter.defaultPageSize(),
                                       QLocale().measurementSystem());
    // WritePdfSafely supplies the file name to draw into. The callback's result, from
    // PrintPagesOn, reports whether drawing succeeded.
    return WritePdfSafely(
        doc, path,
        [&](const QString& drawn) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(drawn);
            printer.setDocName(docName);
            printer.setCreator(QStringLiteral("RADuzudu"));
            // 12.7 mm is half an inch of margin on each side.
            printer.setPageLayout(QPageLayout(paper, QPageLayout::Landscape, QMarginsF(12.7, 12.7, 12.7, 12.7),
                                              QPageLayout::Millimeter));
            return PrintPagesOn(&printer, pages);
        },
        error);
}
