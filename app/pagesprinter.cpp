/*
 * Prints self-drawn pages in 1/96-inch units, scaling the painter to printer resolution, honouring
 * a dialog-chosen page range, and picking A4 or Letter paper.
 */
#include "pagesprinter.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace {

// Printer pixels per unit are resolution / 96; at 1200 dpi that is 12.5.
constexpr double kUnitsPerInch = 96.0;

} // namespace

QPageSize PagesPaper(const QPageSize& printerPaper, QLocale::MeasurementSystem measurement)
{
    // Only A4 and Letter are kept, and a valid A3 falls back to the locale's choice.
    if (printerPaper.isValid() && (printerPaper.id() == QPageSize::A4 || printerPaper.id() == QPageSize::Letter))
        return QPageSize(printerPaper.id());
    // Only the United States and a few others measure in inches; they use Letter.
    return QPageSize(measurement == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QSizeF PrintableSize(QPrinter* printer)
{
    // For example, 9600 device pixels at 1200 dpi give 768 units, which is 8 inches.
    const double scale = printer->resolution() / kUnitsPerInch;
    return QSizeF(printer->width() / scale, printer->height() / scale);
}

bool PrintPagesOn(QPrinter* printer, const CPrintPages& pages)
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    const QSizeF size = PrintableSize(printer);
    int first = 1;
    int last = std::max(1, pages.PageCount(size));
    // The range applies only when one is chosen with a start page. A toPage of 0 keeps the last
    // page, and for 5 pages a range of 2 to 9 prints 2 to 5.
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        first = std::max(first, printer->fromPage());
        last = std::min(last, printer->toPage() > 0 ? printer->toPage() : last);
    }
    const double scale = printer->resolution() / kUnitsPerInch;
    for (int page = first; page <= last; ++page) {
        if (page != first)
            printer->newPage();
        // Save and restore keep the scale from building up from page to page.
        painter.save();
        painter.scale(scale, scale);
        pages.DrawPage(painter, size, page);
        painter.restore();
    }
    return painter.end();
}
