#pragma once
// "After-Hours Sweep": up to four programmed OFF events for a set of relays,
// so that lighting left ON is turned OFF once the facility is empty.

#include "formpageview.h"
#include "grouprelays.h"

class QComboBox;
class QListWidget;
class CTimeEntryGroup;

class CPageAHSweep : public CFormPageView, public CGroupRelays {
    Q_OBJECT
public:
    static constexpr int IDC_SWEEP_NUM = 1701;
    static constexpr int IDC_SWEEP_INT = 1702;
    static constexpr int IDC_SWEEP_TYPE = 1703;
    static constexpr int IDC_RELAY_BOX = 2402;
    static constexpr int IDC_SELECT_ALL = 2403;
    static constexpr int IDC_CLEAR_ALL = 2404;
    static constexpr int IDC_RELAY_LIST = 2405;

    explicit CPageAHSweep(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    void OnPanelChanged() override;
    void LoadPage() override;
    QString GetInfoText() const override;

    // The entry a start type needs: a clock time, an offset after a close
    // time, or none; -1 for a start type no line offers.
    static int TimeMode(int sweepType);

protected:
    void OnInitialUpdate() override;

private:
    void OnTimeEdited();
    void OnSetAll(bool checked);

    QComboBox* m_type;
    CTimeEntryGroup* m_time;
    QListWidget* m_relays;
};
