#pragma once
// "Power-on Settings": whether each relay and dry-contact output turns OFF,
// turns ON or returns to its last state when power comes back.

#include "formpageview.h"
#include "qvrecord.h"
#include "qvsettingsrules.h"

class QCheckBox;
class QTableWidget;

class CPagePowerOn : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1900;
    static constexpr int IDC_LIST = 1901;
    static constexpr int IDC_OFF = 1902;
    static constexpr int IDC_LAST = 1903;
    static constexpr int IDC_ON = 1904;
    // Columns of the list: the bit number (hidden), the state, the label.
    static constexpr int kColumnBit = 0;
    static constexpr int kColumnState = 1;
    static constexpr int kColumnRelay = 2;

    explicit CPagePowerOn(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    bool StorePage() override;
    void OnPanelChanged() override;
    void LoadPage() override;
    QString GetInfoText() const override;

protected:
    void OnInitialUpdate() override;

private:
    void Rebuild();
    void RefreshChecks();
    void OnStateClicked(qv::PowerOnState state);
    int BitOfRow(int row) const;
    QString StateText(int bit) const;

    QTableWidget* m_list;
    QCheckBox* m_boxes[3]; // indexed by PowerOnState
    // The page's working copy of FIXED and STATE; storing writes it back.
    qv::QVPowerOn m_power{};
};
