#pragma once
// "Demand Response": the input that signals demand response and the level
// the dimmers dim to then.

#include "formpageview.h"

class CIsVisibleComboBox;

class CPageDimParms : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int IDC_INPUT = 3401;
    static constexpr int IDC_LEVEL = 3402;
    static constexpr int IDC_LEVEL_LABEL = 2960;

    explicit CPageDimParms(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    void LoadPage() override;
    QString GetInfoText() const override;

protected:
    void OnInitialUpdate() override;

private:
    CIsVisibleComboBox* m_input;
};
