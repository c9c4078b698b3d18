#pragma once
// An edit that accepts only a set of characters and can keep its text in the
// shape of a template such as "00:00".

#include <QLineEdit>

class CFormValidate;

// With allowed characters set, other printable characters are dropped. With a
// template, a "0" is a digit slot and any other character a fixed literal:
// digits overwrite slots, a typed separator right-aligns the digits typed
// before it, and Backspace only moves the caret.
class CEditFilter : public QLineEdit {
    Q_OBJECT
public:
    explicit CEditFilter(QWidget* parent = nullptr);

    void SetAllowedChars(const QString& allowed) { m_allowed = allowed; }
    QString GetAllowedChars() const { return m_allowed; }
    void SetTemplate(const QString& shape) { m_template = shape; }
    QString GetTemplate() const { return m_template; }
    // Forces the text into the template's shape; keeps the selection.
    void NormalizeToTemplate();
    // The text in the template's shape, without changing the edit.
    static QString Normalized(const QString& text, const QString& shape);
    // The number in the two digits at `pos` of a text, or -1 when they are
    // not both digits.
    static int TwoDigitsAt(const QString& text, int pos);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsSlot(int pos) const { return pos >= 0 && pos < m_template.size() && m_template[pos] == QLatin1Char('0'); }
    void TypeDigit(QChar digit);
    void TypeSeparator(int separatorPos);
    void MoveBack();
    // Replaces the text as typing would, so owners see an edit.
    void ApplyTyped(const QString& text, int caret);

    QString m_allowed;
    QString m_template;
};

// Checks a number read from two digit slots with TwoDigitsAt: not digits
// (-1) or out of range fails with the message on that control.
bool CheckDigitSlots(CFormValidate& validator, int controlId, int value, int messageId, int low, int high);
