#pragma once
// The printed report as a PDF file: the same pages as printing, for sites
// that archive or mail their configurations.

#include <QString>
#include <functional>

namespace qv {
class CRADuzuduDoc;
}

// Draws the report of `doc` into a PDF and puts it in `path` through the
// safe save, so a file already there is only replaced once the whole PDF is
// ready. Refuses the document's own file. False with the reason in `error`.
bool WriteReportPdf(const qv::CRADuzuduDoc& doc, const QString& path, QString* error = nullptr);

// The number of pages of that PDF.
int ReportPdfPageCount(const qv::CRADuzuduDoc& doc);

// Lets `draw` write a PDF to the file name it is given, then puts that file
// in `path` through the safe save, as WriteReportPdf does; refuses the
// document's own file. False with the reason in `error`.
bool WritePdfSafely(const qv::CRADuzuduDoc& doc, const QString& path, const std::function<bool(const QString&)>& draw,
                    QString* error = nullptr);
