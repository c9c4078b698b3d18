#pragma once
// "Idle Timeout": minutes before a user screen of the panel goes back to
// the main clock and login screen.

#include "formpageview.h"

class CPageIdleTimeout : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int IDC_UI_TIMEOUT = 2101;

    explicit CPageIdleTimeout(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    QString GetInfoText() const override;
};
