#pragma once
// "Open/Close": the four facility open and close times that schedules can
// refer to.

#include "formindexview.h"

class CTimeBlockFields;

class CPageOpenClose : public CFormIndexView {
    Q_OBJECT
public:
    // The item list shows the four items whole, no more (in the form's
    // 13-pixel lines; see CFormIndexView).
    static constexpr int kMaxListHeight = 56;

    explicit CPageOpenClose(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    bool StorePage() override;
    void LoadPage() override;
    QString GetInfoText() const override;
    void LoadItem() override;

protected:
    void OnInitialUpdate() override;

private:
    CTimeBlockFields* m_fields;
};
