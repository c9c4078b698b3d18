/*
 * Keeps the window's Cut, Copy and Paste actions bound to the text field that has focus in that
 * window. A focus change picks the field, with an editable drop-down standing for its line edit,
 * and connects the field's selection and text signals to Update. The actions call the field's own
 * cut, copy or paste. Update then enables each action from the field's selection, whether the
 * field is read-only, and what the clipboard holds. The field is kept in a guarded pointer, so
 * once it is deleted it reads as none.
 */
#include "editcommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The text field behind a focused widget (the edit of an editable drop-down).
QWidget* TextFieldOf(QWidget* w)
{
    // A drop-down that cannot be edited has no text field, so it yields null.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        w = combo->isEditable() ? combo->lineEdit() : nullptr;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
        return w;
    return nullptr;
}

} // namespace

CEditCommands::CEditCommands(QWidget* window, QAction* cut, QAction* copy, QAction* paste)
    : QObject(window), m_window(window), m_cut(cut), m_copy(copy), m_paste(paste)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
    // A change of the clipboard can turn Paste on or off.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CEditCommands::Update);
    // A menu or a toolbar button takes no focus, so the field keeps it.
    connect(cut, &QAction::triggered, this, [this] {
        if (auto* e = qobject_cast<QLineEdit*>(m_field))
            e->cut();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(m_field))
            p->cut();
        else if (auto* t = qobject_cast<QTextEdit*>(m_field))
            t->cut();
        // A cut changes both the selection and the clipboard, so every enabled state is worked out
        // again.
        Update();
    });
    connect(copy, &QAction::triggered, this, [this] {
        if (auto* e = qobject_cast<QLineEdit*>(m_field))
            e->copy();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(m_field))
            p->copy();
        else if (auto* t = qobject_cast<QTextEdit*>(m_field))
            t->copy();
        Update();
    });
    connect(paste, &QAction::triggered, this, [this] {
        if (auto* e = qobject_cast<QLineEdit*>(m_field)) {
            // Pasting is typing: the page hears of it as of a key press.
            const QString before = e->text();
            e->paste();
            // The edit is announced only when the paste really changed the text, so an empty or
            // refused paste sends nothing.
            if (e->text() != before)
                emit e->textEdited(e->text());
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(m_field)) {
            p->paste();
        } else if (auto* t = qobject_cast<QTextEdit*>(m_field)) {
            t->paste();
        }
        Update();
    });
    Update();
}

void CEditCommands::OnFocusChanged(QWidget* now)
{
    // Focus moving to another window (a message box, a menu) keeps the field.
    if (now && now->window() != m_window)
        return;
    QWidget* field = now ? TextFieldOf(now) : nullptr;
    if (field == m_field)
        return;
    // Drops every connection from the old field to this object, so its signals no longer update
    // the commands.
    if (m_field)
        disconnect(m_field, nullptr, this, nullptr);
    m_field = field;
    if (auto* e = qobject_cast<QLineEdit*>(field)) {
        connect(e, &QLineEdit::selectionChanged, this, &CEditCommands::Update);
        connect(e, &QLineEdit::textChanged, this, &CEditCommands::Update);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(field)) {
        connect(p, &QPlainTextEdit::copyAvailable, this, &CEditCommands::Update);
    } else if (auto* t = qobject_cast<QTextEdit*>(field)) {
        connect(t, &QTextEdit::copyAvailable, this, &CEditCommands::Update);
    }
    // When the field is deleted, the commands are worked out again.
    if (field)
        connect(field, &QObject::destroyed, this, &CEditCommands::Update);
    Update();
}

void CEditCommands::Update()
{
    bool selection = false;
    bool editable = false;
    QWidget* field = m_field;
    // A disabled or hidden field counts as none, so all three commands end up off.
    if (field && (!field->isEnabled() || !field->isVisible()))
        field = nullptr;
    if (auto* e = qobject_cast<QLineEdit*>(field)) {
        // A password field gives nothing away.
        selection = e->hasSelectedText() && e->echoMode() == QLineEdit::Normal;
        editable = !e->isReadOnly();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(field)) {
        selection = p->textCursor().hasSelection();
        editable = !p->isReadOnly();
    } else if (auto* t = qobject_cast<QTextEdit*>(field)) {
        selection = t->textCursor().hasSelection();
        editable = !t->isReadOnly();
    }
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Paste needs clipboard text that is not empty; other formats alone leave it off.
    const bool clipText = data && data->hasText() && !data->text().isEmpty();
    m_cut->setEnabled(selection && editable);
    m_copy->setEnabled(selection);
    m_paste->setEnabled(editable && clipText);
}
