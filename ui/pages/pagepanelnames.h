#pragma once
// "Panel Names": the names of the master and secondary panel.

#include "formpageview.h"

class CPagePanelNames : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int IDC_MASTER_NAME = 1601;
    static constexpr int IDC_SECONDARY_LABEL = 1602;
    static constexpr int IDC_SECONDARY_NAME = 1603;

    explicit CPagePanelNames(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    QString GetInfoText() const override;

protected:
    void OnInitialUpdate() override;
};
