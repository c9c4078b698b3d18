#pragma once
// "Backlight": brightness of the panel display in use and idle, and when
// it dims.

#include "formpageview.h"

class CPageBacklight : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int IDC_ON_LEVEL = 2201;
    static constexpr int IDC_DIM_LEVEL = 2202;
    static constexpr int IDC_ON_TIME = 2203;
    static constexpr int IDC_DIM_TIME = 2204;

    explicit CPageBacklight(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    QString GetInfoText() const override;
};
