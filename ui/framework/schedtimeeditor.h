#pragma once
// The schedule time editor: time types, days pattern, the day list with the
// per-day times and the holiday blocking of one time block.

#include <QObject>

#include "qvrecord.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QTableWidget;
class CFormValidate;
class CTimeEntryGroup;

// Edits a working copy of one time block: edits go into it at once, Store
// hands it out normalised. "First" is ON (or open, or mask start), "second"
// OFF (close, mask end). Controls: days type 651, holiday check box 652, day
// list 653, type drop-downs 654 and 655, time entry groups from 600 and 610.
class CSchedTimeEditor : public QObject {
    Q_OBJECT
public:
    static constexpr int IDC_DAYS_TYPE = 651;
    static constexpr int IDC_HOLIDAY = 652;
    static constexpr int IDC_DAY_LIST = 653;
    static constexpr int IDC_FIRST_TYPE = 654;
    static constexpr int IDC_SECOND_TYPE = 655;
    static constexpr int kTypeCount = 12;        // (none), Clock, Sunrise, Sunset, Open/Close #1..#4
    static constexpr int kBasicTypeCount = 4;    // (none), Clock, Sunrise, Sunset
    static constexpr int kDaysTypeCount = 4;

    // Creates the controls as children of `page`, whose checks `validator`
    // runs; the page follows the editor's edits through its signals.
    CSchedTimeEditor(QWidget& page, CFormValidate& validator);

    QGridLayout* Layout() const { return m_layout; }
    // The type drop-downs offer the open/close types or not; the titles name
    // the two time columns of the day list (and label the type drop-downs
    // unless labels are given).
    void Bind(bool openCloseTypes, const QString& firstTitle, const QString& secondTitle,
              const QString& firstLabel = QString(), const QString& secondLabel = QString());
    void Set24Hour(bool is24);
    void Load(const qv::QVTimeBlock& block);
    // Writes types, days and times (not the date range) into `block`,
    // normalised, also when a time fails to read; returns false then. A
    // block the user has not changed since Load is left exactly as it is.
    bool Store(qv::QVTimeBlock& block);
    // Whether types, days or times differ from what Load was given.
    bool IsChanged() const;
    int GetDaysType() const { return m_daysType; }
    // Changes the days type as the days drop-down does.
    void SetDaysType(int daysType);
    void RebuildDayList();

    // The text of one cell of the day list.
    static QString CellText(int type, int value, bool is24);
    // The editor of `owner` (or of a widget within it) whose first type
    // drop-down is `firstType`.
    static CSchedTimeEditor* Find(const QObject* owner, const QWidget* firstType);
    QComboBox* FirstTypeCombo() const { return m_firstCombo; }

signals:
    // The user changed the block.
    void edited();
    // The user typed a time: the page checks it at once.
    void timeEdited();

private:
    void OnFirstTypeChanged() { OnTypeChanged(true); }
    void OnSecondTypeChanged() { OnTypeChanged(false); }
    void OnTypeChanged(bool first);
    void OnTimeChanged(bool first);
    void OnDaysTypeChanged();
    void OnHolidayClicked();
    void OnDaySelectionChanged();
    void ApplyDaySelection();
    // The time entry mode for a type: clock only while a day is selected.
    int ModeFor(int type, bool daySelected) const;
    // The day of a row of the day list (0 = Sunday).
    int DayOfRow(int row) const;
    QList<int> SelectedRows() const;
    int16_t* Times(bool first) { return first ? m_block.ON : m_block.OFF; }
    int Type(bool first) const { return first ? m_firstType : m_secondType; }
    CTimeEntryGroup* Group(bool first) const { return first ? m_firstGroup : m_secondGroup; }
    // Widens columns whose texts need more room in the list's final font,
    // and keeps the list as wide as its columns.
    void FitColumns();
    // The labels name the day the clock times edit when one day row is selected.
    void UpdateLabels();

    QWidget& m_page;
    qv::QVTimeBlock m_block = {};
    qv::QVTimeBlock m_loaded = {}; // the block as loaded
    int m_firstType = 0;
    int m_secondType = 0;
    CTimeEntryGroup* m_firstGroup;
    CTimeEntryGroup* m_secondGroup;
    int m_daysType = 0;
    bool m_holiday = false;
    bool m_24hour = false;
    bool m_rebuilding = false;
    QComboBox* m_firstCombo;
    QComboBox* m_secondCombo;
    QComboBox* m_daysCombo;
    QTableWidget* m_dayList;
    QCheckBox* m_holidayCheck;
    QGridLayout* m_layout;
    QLabel* m_firstLabel;
    QLabel* m_secondLabel;
    QString m_firstText; // the labels without the day they edit
    QString m_secondText;
};
