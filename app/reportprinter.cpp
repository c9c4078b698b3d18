/*
 * Lays out and paints a qv::CTextReport on a QPrinter. Layout feeds the report's line count, the
 * printer's resolution and page size, and the font's line spacing to qv::QVPrintLayout. Print
 * opens a painter, narrows the pages to the range the printer names, and calls PrintPage for each
 * one. PrintPage draws the header, the page number, a rule and that page's lines. The object keeps
 * only a reference to the report, which must outlive it.
 */
#include "reportprinter.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "qvtext.h"
#include "raduzududoc.h"

CReportPrinter::CReportPrinter(const qv::CTextReport& report) : m_report(report) {}

QFont CReportPrinter::ReportFont(QPrinter* printer)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    // The height is given as the character height of 10 points at the
    // printer's vertical resolution, in the printer's own pixels.
    font.setPixelSize(std::max(1, -qv::PrintFontHeight(printer->logicalDpiY())));
    return font;
}

qv::QVPrintLayout CReportPrinter::Layout(QPrinter* printer) const
{
    // Measured with the printer as paint device, so the line spacing is in the printer's pixels
    // and matches the font Print sets later.
    const QFontMetrics metrics(ReportFont(printer), printer);
    return qv::QVPrintLayout::Compute(static_cast<int>(m_report.GetLines().size()), printer->logicalDpiX(),
                                      metrics.lineSpacing(), printer->width(), printer->height());
}

bool CReportPrinter::Print(QPrinter* printer) const
{
    const qv::QVPrintLayout layout = Layout(printer);
    int first = 1;
    int last = layout.PageCount();
    // A from page of 0 means no range; a to page of 0 keeps the end at the last page. From 3 with
    // to 0 on a 5-page layout prints pages 3 to 5. A range starting past the layout prints no
    // page.
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        first = std::max(first, printer->fromPage());
        last = std::min(last, printer->toPage() > 0 ? printer->toPage() : last);
    }
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    painter.setFont(ReportFont(printer));
    for (int page = first; page <= last; ++page) {
        // The printer already starts on the first page, so newPage comes only between pages.
        if (page != first)
            printer->newPage();
        PrintPage(painter, layout, page);
    }
    return painter.end();
}

void CReportPrinter::PrintPage(QPainter& painter, const qv::QVPrintLayout& layout, int page) const
{
    // Positions are tops of rows; text is drawn on its baseline.
    const int ascent = painter.fontMetrics().ascent();
    const qv::CRADuzuduDoc* doc = m_report.GetDocument();
    const QString header =
        doc ? QString::fromStdString(qv::PrintHeaderText(doc->GetPathName(), doc->GetTitle())) : QString();
    const QString pageText = QString::fromStdString(qv::PrintPageText(page));
    painter.drawText(layout.leftMargin, layout.HeaderTop() + ascent, header);
    // Right-aligned by subtracting the text's width from the right edge.
    painter.drawText(layout.rightEdge - painter.fontMetrics().horizontalAdvance(pageText), layout.HeaderTop() + ascent,
                     pageText);
    painter.drawLine(layout.leftMargin, layout.RuleY(), layout.rightEdge, layout.RuleY());

    const auto& lines = m_report.GetLines();
    const int last = layout.LastLine(page);
    // The i >= 0 test stops the loop at once when FirstLine returns a negative index.
    for (int i = layout.FirstLine(page); i >= 0 && i <= last; ++i)
        painter.drawText(layout.leftMargin, layout.LineTop(i, page) + ascent,
                         FromRecordText(lines[static_cast<std::size_t>(i)]));
}
