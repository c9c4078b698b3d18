#pragma once
// Printing, print preview, page set-up and the report as a PDF file live in
// a module of their own, loaded on first use: the print system's libraries
// then cost nothing to an editor that only edits. The program reaches the
// module through this interface alone and never uses a print class itself.

#include <QSizeF>
#include <QString>
#include <QtPlugin>

class QPainter;
class QPrinter;
class QWidget;
namespace qv {
class CRADuzuduDoc;
}

// Pages that the program draws itself (the week plan), printed in landscape.
// Sizes and positions are in units of 1/96 inch, the screen's pixels, and
// fonts are sized in pixels, so that a drawing made for the screen keeps its
// proportions on any printer.
class CPrintPages {
public:
    virtual ~CPrintPages() = default;
    // The number of pages on a printable area of `page`; at least 1.
    virtual int PageCount(const QSizeF& page) const = 0;
    // Draws page `number` (from 1) on a printable area of `page` whose top
    // left corner is the painter's origin.
    virtual void DrawPage(QPainter& painter, const QSizeF& page, int number) const = 0;
};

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

    // Prints `pages` in landscape on `printer`, as PrintReport prints the
    // report; the printer's orientation and margins are put back afterwards.
    virtual Outcome PrintPages(QWidget* parent, QPrinter* printer, const CPrintPages& pages, const QString& docName,
                               bool preview) = 0;
    // `pages` as a PDF file in landscape on the paper of the default printer
    // when that is A4 or Letter, else on the locale's (Letter where the
    // locale measures in inches, A4 elsewhere); never over the file of `doc`.
    virtual bool WritePagesPdf(const qv::CRADuzuduDoc& doc, const CPrintPages& pages, const QString& docName,
                               const QString& path, QString* error) = 0;
};

// The module is a Qt plugin offering this interface.
#define RADUZUDU_PRINT_MODULE_IID "com.velmora.raduzudu.PrintModule/1.0"
Q_DECLARE_INTERFACE(CPrintModule, RADUZUDU_PRINT_MODULE_IID)

// The module, loaded with QPluginLoader on the first call; null, with the
// reason in `error`, when it cannot be loaded (a broken installation).
CPrintModule* PrintModule(QString* error = nullptr);
