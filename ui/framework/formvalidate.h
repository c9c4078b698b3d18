#pragma once
// Reading, range checking and error marking of the controls of one page or
// dialog.

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// The check-and-mark base of pages and scenario dialogs. A check runs between
// BeginChecks and EndChecks: every failing control is recorded with AddError,
// the first failure is reported, and up to kMaxMarked edit controls turn
// light red until the next BeginChecks. Controls are named by their ids.
class CFormValidate {
public:
    static constexpr int kMaxMarked = 20;
    static QColor MarkColor() { return QColor(255, 96, 96); }
    // The text on the mark: dark in every theme (about 7:1 against the mark),
    // since a dark theme's light text would be hard to read on it.
    static QColor MarkTextColor() { return QColor(0, 0, 0); }
    // The dynamic property that is true on a control while it fails its check.
    static constexpr char kInvalidEntry[] = "qvInvalidEntry";

    explicit CFormValidate(QWidget* owner = nullptr);
    CFormValidate(const CFormValidate&) = delete;
    CFormValidate& operator=(const CFormValidate&) = delete;

    // Where status-bar texts go ("Ready" and the first failure's message).
    void SetStatusSink(std::function<void(const QString&)> sink) { m_statusSink = std::move(sink); }

    // Unmarks the marked controls, forgets the failure and shows "Ready".
    void BeginChecks();
    // Records a failure; the first one is the one reported.
    void AddError(int controlId, int messageId);
    // Reports the first failure in the status bar and, unless quiet, in a
    // message box, and then moves the focus to the failing control.
    void EndChecks(bool quiet);

    bool CheckIntRange(int controlId, int value, int messageId, int low, int high);
    bool CheckRealRange(int controlId, float value, int messageId, float low, float high);
    // An optional sign and decimal digits, nothing else; the value is set
    // only on success.
    bool ReadInt(int controlId, int& value, int messageId);
    // An optional sign, digits and an optional decimal point with digits.
    bool ReadReal(int controlId, float& value, int messageId);

    // Sets a control text only when it differs, so equal texts send no change.
    void SetText(int controlId, const QString& text);
    void SetInt(int controlId, int value, const char* format = nullptr);
    void SetReal(int controlId, double value, const char* format = nullptr);
    void LimitText(int controlId, int characters);
    QString GetText(int controlId) const;

    bool HasFailed() const { return m_firstFailId != 0; }
    int GetFirstFailId() const { return m_firstFailId; }
    int GetFirstMessageId() const { return m_firstMessageId; }
    int GetMarkedCount() const { return m_markedCount; }
    bool IsMarked(int controlId) const;
    // True while SetText changes a control, so change handlers can tell
    // loading from typing.
    bool IsSettingText() const { return m_settingText; }
    // Controls the user has edited since the page or item was loaded: a
    // control that was not edited and still shows the stored value writes
    // nothing back.
    void Touch(int controlId);
    bool IsTouched(int controlId) const;
    void ForgetTouches() { m_touched.clear(); }

    // The owner's control with this id, or nullptr.
    QWidget* Control(int controlId) const;
    // The page or dialog whose controls are checked.
    QWidget* GetValidateOwner() const { return m_owner; }

protected:
    ~CFormValidate() = default;

    void SetValidateOwner(QWidget* owner) { m_owner = owner; }
    void ShowStatus(const QString& text) const;

private:
    void Paint(int controlId, bool marked, int messageId = 0) const;
    // Gives a failing control the message as its accessible description, or
    // gives it its own description back (empty message).
    static void Describe(QWidget* w, const QString& message);

    QWidget* m_owner;
    int m_firstFailId = 0;
    int m_firstMessageId = 0;
    int m_markedCount = 0;
    int m_marked[kMaxMarked] = {};
    bool m_settingText = false;
    std::vector<int> m_touched;
    std::function<void(const QString&)> m_statusSink;
};
