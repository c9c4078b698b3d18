#pragma once
// "Power-on Settings": whether each relay and dry-contact output turns OFF,
// turns ON or returns to its last state when power comes back.

#include "poweronpage.h"

class CPagePowerOn : public CPowerOnPage {
    Q_OBJECT
public:
    static constexpr int IDC_LIST = 1901;
    static constexpr int IDC_OFF = 1902;
    static constexpr int IDC_LAST = 1903;
    static constexpr int IDC_ON = 1904;

    explicit CPagePowerOn(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    QString GetInfoText() const override;

protected:
    std::vector<Row> ListedRows() const override;
};
