#pragma once
// "Dimmer Power-on Settings": the level each dimming channel takes when
// power returns after an outage (Zero, Max, or its Last level).

#include <cstdint>

#include "formpageview.h"

class QCheckBox;
class QTableWidget;

namespace qv {
enum class DimPowerOn;
}

// The page edits working copies of the two masks, kept for the life of the
// page (a panel change does not reread them, so settings of channels whose
// board was removed survive), and writes them to the record on storing.
class CPageDimPowerOn : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int kDialogId = 3800;
    static constexpr int IDC_LIST = 3801;
    static constexpr int IDC_ZERO = 3802;
    static constexpr int IDC_LAST = 3803;
    static constexpr int IDC_MAX = 3804;
    static constexpr int kStateColumn = 0;
    static constexpr int kDimmerColumn = 1;

    explicit CPageDimPowerOn(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    bool StorePage() override;
    void OnPanelChanged() override;
    void LoadPage() override;
    QString GetInfoText() const override;

protected:
    void OnInitialUpdate() override;

private:
    // Rebuilds the rows from the working masks, keeping the current row's
    // dimmer as the current row; no row stays selected.
    void RefillList();
    // Check boxes from the settings of the selected rows.
    void RefreshChecks();
    void ApplySetting(qv::DimPowerOn setting);
    static QString SettingText(qv::DimPowerOn setting);

    QTableWidget* m_list;
    QCheckBox* m_zero;
    QCheckBox* m_last;
    QCheckBox* m_max;
    uint32_t m_fixed = 0;
    uint32_t m_state = 0;
};
