#pragma once
// "Holiday Dates": custom holidays, each a date or a date range of one year,
// and the holiday schedule that runs on them.

#include "formindexview.h"

class CEditFilter;

class CPageHolDates : public CFormIndexView {
    Q_OBJECT
public:
    static constexpr int IDC_SCHEDULE = 2703;
    static constexpr int IDC_YEAR = 2704;
    static constexpr int kYearChars = 2;

    explicit CPageHolDates(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    bool StorePage() override;
    QString GetInfoText() const override;
    void LoadItem() override;

private:
    void OnEdited();

    CEditFilter* m_year;
};
