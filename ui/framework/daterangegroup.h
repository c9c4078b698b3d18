#pragma once
// The entry fields of a date range: start and end month/day in the user's
// date format, with "All Year" (or "One day") as a check box.

#include <QObject>
#include <cstdint>

class QCheckBox;
class QGridLayout;
class QLabel;
class QWidget;
class CEditFilter;
class CFormValidate;

// Controls: check box 500, "Start" 510 with edit 511, "End" 520 with edit
// 521. Where the whole year is allowed the check box is "All Year" and hides
// both dates; elsewhere it is "One day" and hides the end date.
class CDateRangeGroup : public QObject {
    Q_OBJECT
public:
    static constexpr int IDC_CHECK = 500;
    static constexpr int IDC_START_LABEL = 510;
    static constexpr int IDC_START = 511;
    static constexpr int IDC_END_LABEL = 520;
    static constexpr int IDC_END = 521;

    CDateRangeGroup(CFormValidate& validator, QWidget* parent);

    QGridLayout* Layout() const { return m_layout; }
    void Bind(bool wholeYearAllowed);
    // 0 year-month-day, 1 month/day/year, 2 day/month/year.
    void SetDateFormat(int format);
    // Start month, start day, end month, end day.
    void Load(const uint8_t range[4]);
    void Display();
    // Checks both dates; `range` is written only when they pass.
    bool Store(uint8_t range[4]);
    bool IsChecked() const { return m_checked; }

    // Days of a month (1..12) as entered: February always has 29.
    static int MonthLength(int month);
    // The group of `owner` (or of a widget within it) whose check box is `checkBox`.
    static CDateRangeGroup* Find(const QObject* owner, const QWidget* checkBox);
    QCheckBox* CheckBox() const { return m_check; }

signals:
    // The user clicked the check box or changed a date.
    void edited();

private:
    void OnCheckClicked();
    void OnDateEdited();
    void UpdateVisibility();
    QChar Separator() const { return m_format == 0 ? QLatin1Char('-') : QLatin1Char('/'); }
    bool DayFirst() const { return m_format == 2; }
    QString DateText(int month, int day) const;
    bool ReadDate(int controlId, int& month, int& day);

    CFormValidate& m_validator;
    bool m_wholeYearAllowed = true;
    int m_format = 1;
    bool m_checked = false;
    bool m_loadedWholeYear = false; // "All Year" as loaded
    uint8_t m_range[4] = {1, 1, 12, 31};
    QGridLayout* m_layout;
    QCheckBox* m_check;
    QLabel* m_startLabel;
    CEditFilter* m_start;
    QLabel* m_endLabel;
    CEditFilter* m_end;
};
