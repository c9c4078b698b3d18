#pragma once
// Draws a text report on a printer: the same function serves printing and
// the print preview.

#include <QFont>

#include "textreport.h"

class QPainter;
class QPrinter;

class CReportPrinter {
public:
    explicit CReportPrinter(const qv::CTextReport& report);

    // The report font for this printer: "Courier New", 10 points in device units.
    static QFont ReportFont(QPrinter* printer);
    // The page arithmetic of this report on this printer.
    qv::QVPrintLayout Layout(QPrinter* printer) const;
    // Prints the pages the printer asks for (all when it names no range);
    // false when the printer cannot be opened.
    bool Print(QPrinter* printer) const;

private:
    void PrintPage(QPainter& painter, const qv::QVPrintLayout& layout, int page) const;

    const qv::CTextReport& m_report;
};
