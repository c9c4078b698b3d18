#pragma once
// "Date/Time": date and time display formats, daylight saving time and the
// time zone of the site.

#include "formpageview.h"

class CPageDateTime : public CFormPageView {
    Q_OBJECT
public:
    static constexpr int IDC_DST = 1301;
    static constexpr int IDC_DATE_YMD = 1302; // 1302..1304: date formats 0..2
    static constexpr int IDC_TIME_AMPM = 1305;
    static constexpr int IDC_TIME_24 = 1306;
    static constexpr int IDC_TIME_ZONE = 1307;
    static constexpr int kZoneCount = 25;

    explicit CPageDateTime(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    QString GetInfoText() const override;

    // The list index of a stored time zone (a bare index 1..24 is taken as
    // it is); -1 when no entry stands for it.
    static int ZoneIndex(int timeZone);
    // The stored time zone of a list index: hours x 100.
    static constexpr int ZoneValue(int index) { return index * 100 - 1200; }

protected:
    void OnInitialUpdate() override;
};
