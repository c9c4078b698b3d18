#pragma once
// "Schedules": what each schedule controls, its priorities, times, days and
// date range.

#include "formindexview.h"

class CRlyGrpComboBox;

class CPageScheds : public CFormIndexView {
    Q_OBJECT
public:
    static constexpr int IDC_CONTROL = 2503;
    static constexpr int IDC_PRI_ON = 2504;
    static constexpr int IDC_PRI_OFF = 2505;

    explicit CPageScheds(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    void LoadPage() override;
    QString GetInfoText() const override;

protected:
    void OnInitialUpdate() override;

private:
    CRlyGrpComboBox* m_control;
};
