#pragma once
// "Open/Close": the four facility open and close times that schedules can
// refer to.

#include "formindexview.h"

class CPageOpenClose : public CFormIndexView {
    Q_OBJECT
public:
    // The item list shows the four items whole, no more (in the form's
    // 13-pixel lines; see CFormIndexView).
    static constexpr int kMaxListHeight = 56;

    explicit CPageOpenClose(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    QString GetInfoText() const override;
};
