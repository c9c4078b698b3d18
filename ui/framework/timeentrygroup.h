#pragma once
// The entry fields of one time: a clock time (with AM/PM in 12-hour display)
// or a signed offset in minutes.

#include <QObject>

class QHBoxLayout;
class QLabel;
class QWidget;
class CEditFilter;
class CFormValidate;

// Controls (ids from a base of 600 or 610): time edit base+0, AM/PM edit
// base+3, "Offset:" base+5, offset edit base+6, "min." base+7. The owner
// reads them through its checks; edits of them are announced by edited().
class CTimeEntryGroup : public QObject {
    Q_OBJECT
public:
    enum Mode { ModeNone = 0, ModeClock = 1, ModeOffset = 2 };
    static constexpr int kBaseFirst = 600;
    static constexpr int kBaseSecond = 610;
    static constexpr int kTimeEdit = 0;
    static constexpr int kAmPmEdit = 3;
    static constexpr int kOffsetLabel = 5;
    static constexpr int kOffsetEdit = 6;
    static constexpr int kMinutesLabel = 7;
    static constexpr int kOffsetMax = 999;

    // Creates the controls as children of `parent`; checks go to `validator`.
    CTimeEntryGroup(CFormValidate& validator, QWidget* parent, int idBase);

    // The group of `owner` whose ids start at idBase, or nullptr.
    static CTimeEntryGroup* Find(const QWidget* owner, int idBase);
    // The entry of a time of type `type` (a time block's ON_TYPE or
    // OFF_TYPE): a clock time, an offset in minutes, or none.
    static Mode ModeForType(int type);

    // The controls in one row, for the owner's layout.
    QHBoxLayout* Layout() const { return m_layout; }
    int GetIdBase() const { return m_base; }

    // Names the edits for screen readers after the time they hold ("ON
    // time", "ON time AM or PM", "ON time offset in minutes").
    void SetName(const QString& time);
    void Set24Hour(bool is24);
    bool Is24Hour() const { return m_24hour; }
    // Shows the new mode; the same mode again changes nothing.
    void SetMode(int mode);
    int GetMode() const { return m_mode; }
    // A clock value in clock mode, else an offset; the other value becomes 0.
    void SetValue(int value);
    // Shows the mode and value in the controls.
    void Display();
    // Checks every field; the value is given out only when all pass.
    bool Read(int& value);

signals:
    // The user changed one of the edits (the time edit already normalised).
    void edited();

private:
    void OnTimeEdited();

    CFormValidate& m_validator;
    int m_base;
    bool m_24hour = false;
    int m_mode = ModeNone;
    int m_clock = 0;
    int m_offset = 0;
    QHBoxLayout* m_layout;
    CEditFilter* m_time;
    CEditFilter* m_ampm;
    CEditFilter* m_offsetEdit;
    QLabel* m_offsetLabel;
    QLabel* m_minutesLabel;
};
