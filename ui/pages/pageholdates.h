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

    explicit CPageHolDates(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    QString GetInfoText() const override;

private:
    CEditFilter* m_year;
};
