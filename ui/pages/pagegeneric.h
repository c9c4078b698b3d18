#pragma once
// A page that shows only its caption and info line: the stand-in for pages
// whose controls are not built yet.

#include "formpageview.h"

class CPageGeneric : public CFormPageView {
    Q_OBJECT
public:
    CPageGeneric(qv::CRADuzuduDoc& doc, const QString& caption, const QString& info, QWidget* parent = nullptr);

    QString GetInfoText() const override { return m_info; }

private:
    QString m_info;
};
