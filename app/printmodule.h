#pragma once
// Printing, print preview, page set-up and the report as a PDF file live in
// a module of their own, loaded on first use: the print system's libraries
// then cost nothing to an editor that only edits. The program reaches the
// module through this interface alone and never uses a print class itself.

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

// The module, loaded on the first call; null, with the reason in `error`,
// when it cannot be loaded (a broken installation).
CPrintModule* PrintModule(QString* error = nullptr);

// The name of the module's entry point: a C function that returns the
// module's one CPrintModule.
#define RADUZUDU_PRINT_MODULE_ENTRY "RaduzuduPrintModule"
