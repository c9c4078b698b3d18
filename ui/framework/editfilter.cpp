#include "editfilter.h"

#include <QKeyEvent>

#include "formvalidate.h"

namespace {

// Any character that is not a control character: letters beyond plain ASCII
// (typed with dead keys or another keyboard layout) are characters too.
bool IsPrintable(QChar c) { return c.unicode() >= 32 && c.unicode() != 127 && c.category() != QChar::Other_Control; }
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

CEditFilter::CEditFilter(QWidget* parent) : QLineEdit(parent) {}

QString CEditFilter::Normalized(const QString& text, const QString& shape)
{
    QString out = shape;
    for (int i = 0; i < shape.size(); ++i) {
        if (shape[i] == QLatin1Char('0') && i < text.size() && IsDigit(text[i]))
            out[i] = text[i];
    }
    return out;
}

int CEditFilter::TwoDigitsAt(const QString& text, int pos)
{
    if (pos < 0 || pos + 1 >= text.size() || !IsDigit(text[pos]) || !IsDigit(text[pos + 1]))
        return -1;
    return (text[pos].unicode() - '0') * 10 + (text[pos + 1].unicode() - '0');
}

void CEditFilter::NormalizeToTemplate()
{
    if (m_template.isEmpty())
        return;
    const QString shaped = Normalized(text(), m_template);
    if (shaped == text())
        return;
    const int selStart = selectionStart();
    const int selLength = selectedText().size();
    const int caret = cursorPosition();
    setText(shaped);
    if (selStart >= 0)
        setSelection(std::min<int>(selStart, shaped.size()), std::min<int>(selLength, shaped.size() - std::min<int>(selStart, shaped.size())));
    else
        setCursorPosition(std::min<int>(caret, shaped.size()));
}

void CEditFilter::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool printable = typed.size() == 1 && IsPrintable(typed[0]);
    if (printable && !m_allowed.isEmpty() && !m_allowed.contains(typed[0])) {
        event->accept(); // not an allowed character
        return;
    }
    if (m_template.isEmpty() || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Backspace never deletes in a shaped text, also with Shift still held
    // from typing a separator: a deleted character would shift the digits
    // after it into the wrong slots.
    if (event->key() == Qt::Key_Backspace) {
        NormalizeToTemplate();
        MoveBack();
        event->accept();
        return;
    }
    if (!printable || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Moving, copying, pasting: the owner brings the text back into shape.
        QLineEdit::keyPressEvent(event);
        return;
    }
    NormalizeToTemplate();
    const QChar c = typed[0];
    if (IsDigit(c)) {
        TypeDigit(c);
    } else {
        const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
        const int at = m_template.indexOf(c, caret);
        if (at >= 0 && !IsSlot(at))
            TypeSeparator(at);
    }
    event->accept();
}

void CEditFilter::MoveBack()
{
    if (hasSelectedText()) {
        setCursorPosition(selectionStart());
        return;
    }
    for (int pos = cursorPosition() - 1; pos >= 0; --pos) {
        if (IsSlot(pos)) {
            setCursorPosition(pos);
            return;
        }
    }
}

void CEditFilter::TypeDigit(QChar digit)
{
    // Typing over a selection starts at its beginning.
    int pos = hasSelectedText() ? selectionStart() : cursorPosition();
    while (pos < m_template.size() && !IsSlot(pos))
        ++pos;
    if (pos >= m_template.size())
        return; // no slot left: the digit is dropped
    QString t = text();
    t[pos] = digit;
    ApplyTyped(t, pos + 1);
}

void CEditFilter::TypeSeparator(int separatorPos)
{
    const int caret = std::min(hasSelectedText() ? selectionStart() : cursorPosition(), separatorPos);
    // The field ends at the separator and starts after the literal before it.
    int fieldStart = separatorPos;
    while (fieldStart > 0 && IsSlot(fieldStart - 1))
        --fieldStart;
    QString t = text();
    if (caret > fieldStart) {
        const QString typed = t.mid(fieldStart, caret - fieldStart);
        const int width = separatorPos - fieldStart;
        t.replace(fieldStart, width, QString(width - typed.size(), QLatin1Char('0')) + typed);
    }
    ApplyTyped(t, separatorPos + 1);
}

void CEditFilter::ApplyTyped(const QString& newText, int caret)
{
    const bool changed = newText != text();
    if (changed)
        setText(newText);
    setCursorPosition(caret);
    if (changed)
        emit textEdited(newText);
}

bool CheckDigitSlots(CFormValidate& validator, int controlId, int value, int messageId, int low, int high)
{
    if (value >= 0)
        return validator.CheckIntRange(controlId, value, messageId, low, high);
    validator.AddError(controlId, messageId);
    return false;
}
