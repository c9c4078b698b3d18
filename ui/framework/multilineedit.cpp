/*
 * Converts between the edit's LF line breaks and the record's CR LF, and enforces the
 * stored-length limit on typed keys and pasted text by comparing each addition's stored cost with
 * the room left after the selection is replaced.
 */
#include "multilineedit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocumentFragment>

CMultiLineEdit::CMultiLineEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    // Tab then moves the focus rather than inserting a tab character.
    setTabChangesFocus(true);
}

void CMultiLineEdit::SetMaxLength(int characters) { m_maxLength = characters < 0 ? 0 : characters; }

int CMultiLineEdit::StoredLength(const QString& text)
{
    // Each LF adds one for the CR it gets when stored: "a\nb" is 3 characters and stores as 4.
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

QString CMultiLineEdit::ToStoredText(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return out;
}

QString CMultiLineEdit::ToStoredText(const QString& text, const QString& like)
{
    // A `like` of "x\ny" has only bare LFs, so the text comes back unchanged; an empty `like` or
    // one with CR LF gets CR LF.
    if (like.contains(QStringLiteral("\r\n")) || !like.contains(QLatin1Char('\n')))
        return ToStoredText(text);
    return text;
}

QString CMultiLineEdit::FromStoredText(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Any lone CR left after the CR LF pass also becomes a line break.
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

int CMultiLineEdit::RoomLeft() const
{
    const QString selected = textCursor().selection().toPlainText();
    // With a limit of 10, "ab\ncd" stores as 6 and a selected "cd" frees 2, so 6 remain.
    return m_maxLength - StoredLength(toPlainText()) + StoredLength(selected);
}

void CMultiLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_maxLength > 0) {
        int adds = 0;
        // Return or Enter adds a CR LF when stored, so it costs two.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            adds = 2;
        else if (!event->text().isEmpty() && event->text().at(0).isPrint())
            adds = StoredLength(event->text());
        if (adds > 0 && adds > RoomLeft())
            return; // the limit is reached: the character is not taken
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CMultiLineEdit::insertFromMimeData(const QMimeData* source)
{
    if (m_maxLength <= 0 || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    // CR LF pairs become single LFs so that each line break is charged 2, not 3.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    int room = RoomLeft();
    QString taken;
    // Characters are taken in order until one does not fit, and the rest of the paste is dropped;
    // a line break needing 2 stops the paste when only 1 is left.
    for (QChar c : text) {
        const int cost = c == QLatin1Char('\n') ? 2 : 1;
        if (cost > room)
            break;
        taken.append(c);
        room -= cost;
    }
    QTextCursor cursor = textCursor();
    // Inserting even an empty string removes the selection, as a paste replaces it; with nothing
    // taken and no selection the edit is left untouched.
    if (!taken.isEmpty() || cursor.hasSelection()) {
        cursor.insertText(taken);
        setTextCursor(cursor);
    }
}
