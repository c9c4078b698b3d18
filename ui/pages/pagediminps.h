#pragma once
// "Dimmer Inputs": the six switches A to F of each dimmer switch input:
// type, what it controls, its ON time or temporary priority, and priorities.

#include "formindexview.h"
#include "qvdimrules.h"
#include "qvlimits.h"
#include "qvrecord.h"

class QCheckBox;
class QComboBox;
class QWidget;
class CRlyGrpComboBox;

class CPageDiminps : public CFormIndexView {
    Q_OBJECT
public:
    static constexpr int kMaxListHeight = 212; // pixels
    // Switch k (0 for A .. 5 for F) adds k to each id.
    static constexpr int IDC_TYPE = 3611;
    static constexpr int IDC_DEVICE = 3621;
    static constexpr int IDC_PRI_ON_LABEL = 3631;
    static constexpr int IDC_PRI_ON = 3641;
    static constexpr int IDC_PRI_OFF_LABEL = 3651;
    static constexpr int IDC_PRI_OFF = 3661;
    static constexpr int IDC_TEMP_PRIORITY = 3671;
    static constexpr int IDC_ON_TIME_LABEL = 3681;
    static constexpr int IDC_ON_TIME = 3691;
    static constexpr int IDC_ON_TIME_UNIT = 3701;

    // Switch types (DIMINPS.TYPE).
    static constexpr int kTypeSwitch = qv::DIT_SWITCH;
    static constexpr int kTypeTimedOnOff = qv::DIT_TIMED_ON_OFF;
    static constexpr int kTypeTimedOnOnly = qv::DIT_TIMED_ON_ONLY;
    static constexpr int kOnTimeMax = qv::kDimInpOnTime.high; // minutes

    explicit CPageDiminps(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    void OnPanelChanged() override;
    void LoadPage() override;
    QString GetInfoText() const override;
    void LoadItem() override;

protected:
    void OnInitialUpdate() override;

private:
    struct Block {
        QComboBox* type;
        CRlyGrpComboBox* device;
        QCheckBox* tempPriority;
        QComboBox* priOn;
        QComboBox* priOff;
    };
    static bool IsTimed(int type) { return qv::IsTimedDimInpType(type); }
    void FillLists();
    // Shows the ON time or the "Temp. priority" box for the block's type.
    void ShowBlock(int k);

    QWidget* m_editArea;
    Block m_blocks[qv::kDimInpSwitches];
};
