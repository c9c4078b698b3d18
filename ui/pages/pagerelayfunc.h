#pragma once
// "Relay Function": the name of each relay and how it behaves when a blink
// warning or a sweep applies.

#include "formindexview.h"

class CPageRelayFunc : public CFormIndexView {
    Q_OBJECT
public:
    static constexpr int IDC_NO_BLINK = 2003; // the four functions are 2003..2006
    static constexpr int IDC_BLINK = 2004;
    static constexpr int IDC_HID = 2005;
    static constexpr int IDC_SWEEP = 2006;

    explicit CPageRelayFunc(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    void OnPanelChanged() override;
    QString GetInfoText() const override;
};
