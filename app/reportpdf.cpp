/*
 * Renders the document's text report into a PDF with QPrinter and CReportPrinter, then moves the
 * finished file to its destination through qv::WriteFileSafely. WritePdfSafely holds the shared
 * steps: refusing the document's own file, drawing into a temporary folder, reading the bytes back
 * and saving them. WriteReportPdf only supplies the drawing, using the same printer setup that
 * ReportPdfPageCount uses to count pages.
 */
#include "reportpdf.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <ostream>

#include "qvreport.h"
#include "qvsafefile.h"
#include "raduzududoc.h"
#include "reportprinter.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ReportPdf", text); }

// A PDF printer as printing uses one, writing to `file`.
void SetUpPrinter(QPrinter& printer, const qv::CRADuzuduDoc& doc, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(QString::fromStdString(doc.GetTitle()));
    printer.setCreator(QStringLiteral("RADuzudu"));
}

} // namespace

int ReportPdfPageCount(const qv::CRADuzuduDoc& doc)
{
    qv::CQVReport report(&doc, false);
    report.Build();
    QPrinter printer(QPrinter::HighResolution);
    // An empty output name is enough here: Layout needs only the page geometry and never starts a
    // painter.
    SetUpPrinter(printer, doc, QString());
    return CReportPrinter(report).Layout(&printer).PageCount();
}

bool WritePdfSafely(const qv::CRADuzuduDoc& doc, const QString& path, const std::function<bool(const QString&)>& draw,
                    QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const std::string target = QFile::encodeName(path).toStdString();
    // Compared on the encoded name, as the safe save receives it; a document without a path skips
    // the check.
    if (!doc.GetPathName().empty() && qv::SameFile(target, doc.GetPathName()))
        return fail(Tr("%1 is the configuration itself; the PDF is not written over it.").arg(path));

    // The printer writes a file of its own; the safe save then puts it in place.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(Tr("No room for a temporary file."));
    // The QTemporaryDir deletes this file and its folder when it goes out of scope on return.
    const QString drawn = scratch.filePath(QStringLiteral("drawn.pdf"));
    if (!draw(drawn))
        return fail(Tr("The PDF could not be drawn."));
    QFile file(drawn);
    if (!file.open(QIODevice::ReadOnly))
        return fail(Tr("The PDF could not be drawn."));
    const QByteArray bytes = file.readAll();
    std::string why;
    // The whole PDF is held in memory and written in one go; the stream's state after the write
    // decides success.
    const bool ok = qv::WriteFileSafely(
        target,
        [&bytes](std::ostream& out) {
            out.write(bytes.constData(), bytes.size());
            return static_cast<bool>(out);
        },
        &why);
    if (!ok)
        return fail(QString::fromStdString(why));
    return true;
}

bool WriteReportPdf(const qv::CRADuzuduDoc& doc, const QString& path, QString* error)
{
    return WritePdfSafely(
        doc, path,
        [&doc](const QString& drawn) {
            qv::CQVReport report(&doc, false);
            report.Build();
            QPrinter printer(QPrinter::HighResolution);
            SetUpPrinter(printer, doc, drawn);
            // Print returns false when the painter cannot open the printer, which becomes the
            // "could not be drawn" failure.
            return CReportPrinter(report).Print(&printer);
        },
        error);
}
