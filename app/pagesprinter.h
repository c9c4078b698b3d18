#pragma once
// Prints pages that the program draws itself (printmodule.h, CPrintPages):
// the printer's printable area in 1/96 inch, pages chosen in the print
// dialog honoured, and the paper a PDF of them is written on.

#include <QLocale>
#include <QPageSize>

#include "printmodule.h"

class QPrinter;

// The paper of a landscape printout written as a file: the default
// printer's when that is A4 or Letter (`printerPaper` is invalid when there
// is no default printer), else Letter for a locale that measures in inches
// and A4 for the rest.
QPageSize PagesPaper(const QPageSize& printerPaper, QLocale::MeasurementSystem measurement);

// The printable area of `printer` in 1/96 inch.
QSizeF PrintableSize(QPrinter* printer);
// Prints the pages the printer asks for (all when it names no range); false
// when the printer cannot be opened.
bool PrintPagesOn(QPrinter* printer, const CPrintPages& pages);
