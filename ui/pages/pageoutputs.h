#pragma once
// "Outputs": the dry-contact outputs, each driven by an input or a schedule.

#include "formindexview.h"
#include "qvrecord.h"

class QCheckBox;
class QComboBox;
class CInpSchComboBox;

class CPageOutputs : public CFormIndexView {
    Q_OBJECT
public:
    static constexpr int kMaxListHeight = 82; // pixels: six outputs at most
    static constexpr int IDC_TYPE = 3003;
    static constexpr int IDC_CONTROL = 3004;
    static constexpr int IDC_SWEEP = 3005;

    explicit CPageOutputs(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    void OnPanelChanged() override;
    void LoadPage() override;
    QString GetInfoText() const override;
    void LoadItem() override;

protected:
    void OnInitialUpdate() override;

private:
    QComboBox* m_type;
    CInpSchComboBox* m_control;
    QCheckBox* m_sweep;
};
