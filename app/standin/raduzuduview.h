#pragma once
// Temporary main view, compiled only while the page framework's own view is
// not in this tree: it hosts no pages and lets every check pass. The build
// drops this folder as soon as ui/framework/raduzuduview.h exists.

#include <QWidget>

#include "raduzududoc.h"

class CFormPageView;

class CRADuzuduView : public QWidget, public qv::CQVDocView {
    Q_OBJECT
public:
    explicit CRADuzuduView(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);
    ~CRADuzuduView() override;

    qv::CRADuzuduDoc& GetDocument() const { return m_doc; }
    CFormPageView* GetCurrentPage() const { return nullptr; }
    bool ValidateCurrentPage(bool) { return true; }
    bool CanDeleteItem() const { return false; }
    void OnDeleteItem() {}
    void OnPanelChanged() override {}
    bool CheckBeforeSave() override { return true; }

signals:
    void statusMessage(const QString& text);
    void documentModified();
    void commandStateChanged();

private:
    qv::CRADuzuduDoc& m_doc;
};
