#pragma once
// Cut, Copy and Paste of the main window acting on the focused text field.

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// Follows the keyboard focus inside one window: the three commands act on
// the focused line or text field and are enabled as in any editor (Cut and
// Copy with a selection, Paste with text on the clipboard; Cut and Paste
// only where the field may be edited).
class CEditCommands : public QObject {
    Q_OBJECT
public:
    CEditCommands(QWidget* window, QAction* cut, QAction* copy, QAction* paste);

    // The text field the commands act on, or nullptr.
    QWidget* Field() const { return m_field; }
    void Update();

private:
    void OnFocusChanged(QWidget* now);

    QWidget* m_window;
    QAction* m_cut;
    QAction* m_copy;
    QAction* m_paste;
    QPointer<QWidget> m_field;
};
