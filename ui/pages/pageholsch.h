#pragma once
// "Holiday Schedules": the four schedules that run on holidays, each turning
// one relay, group or preset ON and OFF once.

#include <climits>

#include "formindexview.h"

class QComboBox;
class CRlyGrpComboBox;
class CTimeEntryGroup;

class CPageHolSch : public CFormIndexView {
    Q_OBJECT
public:
    static constexpr int kListMaxHeight = 70; // pixels: four items
    static constexpr int IDC_CONTROL = 2802;
    static constexpr int IDC_PRI_ON = 2803;
    static constexpr int IDC_PRI_OFF = 2804;
    static constexpr int IDC_ON_TYPE = 2805;
    static constexpr int IDC_OFF_TYPE = 2806;

    explicit CPageHolSch(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    void LoadPage() override;
    QString GetInfoText() const override;

    // The entry a time type needs: clock, offset (sunrise, sunset) or none;
    // -1 for a type no line offers.
    static int TimeMode(int type);

protected:
    void OnInitialUpdate() override;

private:
    void Apply24Hour();
    void OnTimeEdited();

    CRlyGrpComboBox* m_control;
    QComboBox* m_onType;
    QComboBox* m_offType;
    CTimeEntryGroup* m_onTime;
    CTimeEntryGroup* m_offTime;
};
