#pragma once
// The print module's side of CPrintModule: the print, preview and page
// set-up dialogs, printing on the default printer and the PDF report.

#include <QObject>

#include "printmodule.h"

class CPrintService : public QObject, public CPrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RADUZUDU_PRINT_MODULE_IID)
    Q_INTERFACES(CPrintModule)

public:
    QPrinter* NewPrinter() override;
    void DeletePrinter(QPrinter* printer) override;
    Outcome PrintReport(QWidget* parent, QPrinter* printer, const qv::CRADuzuduDoc& doc, const QString& docName,
                        bool preview) override;
    void PageSetup(QWidget* parent, QPrinter* printer) override;
    bool HasDefaultPrinter() override;
    bool PrintOnDefault(const qv::CRADuzuduDoc& doc, const QString& docName) override;
    bool WriteReportPdf(const qv::CRADuzuduDoc& doc, const QString& path, QString* error) override;
    Outcome PrintPages(QWidget* parent, QPrinter* printer, const CPrintPages& pages, const QString& docName,
                       bool preview) override;
    bool WritePagesPdf(const qv::CRADuzuduDoc& doc, const CPrintPages& pages, const QString& docName,
                       const QString& path, QString* error) override;
};
