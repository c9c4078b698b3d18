#pragma once
// Printing, print preview, page set-up and the report as a PDF file, behind
// one small interface: the windows and the command line reach the print
// system through it alone and never use a print class themselves.

#include <QString>

class QPrinter;
class QWidget;
namespace qv {
class CRADuzuduDoc;
}

class CPrintModule {
public:
    virtual ~CPrintModule() = default;

    // A printer at high resolution, with the default printer's settings;
    // DeletePrinter frees it.
    virtual QPrinter* NewPrinter() = 0;
    virtual void DeletePrinter(QPrinter* printer) = 0;

    enum class Outcome { Printed, Cancelled, Failed };
    // Prints the report of `doc` on `printer` named `docName`: through the
    // print preview when `preview`, or else through the print dialog.
    virtual Outcome PrintReport(QWidget* parent, QPrinter* printer, const qv::CRADuzuduDoc& doc,
                                const QString& docName, bool preview) = 0;
    // The page set-up dialog for `printer`.
    virtual void PageSetup(QWidget* parent, QPrinter* printer) = 0;

    // Whether the system has a default printer, and printing the report on
    // it without asking; false when the report could not be printed.
    virtual bool HasDefaultPrinter() = 0;
    virtual bool PrintOnDefault(const qv::CRADuzuduDoc& doc, const QString& docName) = 0;

    // The report as a PDF file (see reportpdf.h).
    virtual bool WriteReportPdf(const qv::CRADuzuduDoc& doc, const QString& path, QString* error) = 0;
};

// The program's print functions; never null, as they are part of the
// program (`error` is never written).
CPrintModule* PrintModule(QString* error = nullptr);
