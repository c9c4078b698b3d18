#pragma once
// "Dimmer Power-on Settings": the level each dimming channel takes when
// power returns after an outage (Zero, Max, or its Last level).

#include "poweronpage.h"

// Dimmer n is bit n of DIMPOWERON's masks: Zero is the fixed low state,
// Max the fixed high one.
class CPageDimPowerOn : public CPowerOnPage {
    Q_OBJECT
public:
    static constexpr int IDC_LIST = 3801;
    static constexpr int IDC_ZERO = 3802;
    static constexpr int IDC_LAST = 3803;
    static constexpr int IDC_MAX = 3804;

    explicit CPageDimPowerOn(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    QString GetInfoText() const override;

protected:
    std::vector<Row> ListedRows() const override;
};
