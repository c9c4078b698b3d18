#pragma once
// "Dimmers": each dimming channel's dim-to-off, relay, fade rates,
// photocell with its task level, and raise/lower switch.

#include "formindexview.h"

class QComboBox;
class QWidget;
class CIsVisibleComboBox;
class CRlyGrpComboBox;

class CPageDimmers : public CFormIndexView {
    Q_OBJECT
public:
    static constexpr int kMaxListHeight = 420; // pixels
    static constexpr int IDC_DIM_TO_OFF = 3501;
    static constexpr int IDC_DTOFF_LEVEL = 3502;
    static constexpr int IDC_DTOFF_TIME = 3503;
    static constexpr int IDC_RELAY = 3504;
    static constexpr int IDC_FADE_DOWN = 3505;
    static constexpr int IDC_RAMP_UP = 3506;
    static constexpr int IDC_PHOTOCELL = 3507;
    static constexpr int IDC_TASK_LEVEL = 3508;
    static constexpr int IDC_TASK_UNIT = 3509;
    static constexpr int IDC_RL_SWITCH = 3510;
    static constexpr int IDC_RL_MODE = 3511;
    static constexpr int IDC_RL_RATE = 3512;

    explicit CPageDimmers(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    void OnPanelChanged() override;
    void LoadPage() override;
    QString GetInfoText() const override;
    void LoadItem() override;

    // The photocell range the task level is shown in.
    int GetTaskRange() const { return m_range; }

protected:
    void OnInitialUpdate() override;

private:
    void FillLists();
    // A new photocell: the task level is re-expressed in its range, or,
    // when the level does not read, the previous photocell comes back.
    void OnPhotocellChanged();

    QWidget* m_editArea;
    CRlyGrpComboBox* m_relay;
    CIsVisibleComboBox* m_photo;
    CIsVisibleComboBox* m_rlSwitch;
    int m_range = 0;     // range of the photocell the task level is shown in
    int m_photoCode = 0; // that photocell
};
