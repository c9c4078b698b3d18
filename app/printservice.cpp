#include "printservice.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "qvreport.h"
#include "raduzududoc.h"
#include "reportpdf.h"
#include "reportprinter.h"

QPrinter* CPrintService::NewPrinter() { return new QPrinter(QPrinter::HighResolution); }

void CPrintService::DeletePrinter(QPrinter* printer) { delete printer; }

CPrintModule::Outcome CPrintService::PrintReport(QWidget* parent, QPrinter* printer, const qv::CRADuzuduDoc& doc,
                                                 const QString& docName, bool preview)
{
    // The text report lives for this print job only.
    qv::CQVReport report(&doc, false);
    report.Build();
    const CReportPrinter drawer(report);
    // The printer is shared by every print job: a page range chosen for the
    // last one would otherwise cut the preview short and preset the dialog.
    printer->setPrintRange(QPrinter::AllPages);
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
    dialog.setMinMax(1, drawer.Layout(printer).PageCount());
    if (dialog.exec() != QDialog::Accepted)
        return Outcome::Cancelled;
    return drawer.Print(printer) ? Outcome::Printed : Outcome::Failed;
}

void CPrintService::PageSetup(QWidget* parent, QPrinter* printer) { QPageSetupDialog(printer, parent).exec(); }

bool CPrintService::HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

bool CPrintService::PrintOnDefault(const qv::CRADuzuduDoc& doc, const QString& docName)
{
    qv::CQVReport report(&doc, false);
    report.Build();
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(docName);
    return CReportPrinter(report).Print(&printer);
}

bool CPrintService::WriteReportPdf(const qv::CRADuzuduDoc& doc, const QString& path, QString* error)
{
    return ::WriteReportPdf(doc, path, error);
}
