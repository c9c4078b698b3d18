#pragma once
// "Blink Alert": the warning before a schedule turns blinking relays OFF,
// and the override time a user can extend it by.

#include "formpageview.h"

class CPageBlinkAlert : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int IDC_WARN_TIME = 1801;
    static constexpr int IDC_EXT_TIME = 1802;

    explicit CPageBlinkAlert(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    QString GetInfoText() const override;
};
