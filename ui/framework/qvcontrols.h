#pragma once
// Control ids and control texts.
//
// Id scheme: every control of a page or dialog carries its fixed numeric id
// twice, as the dynamic property "controlId" (an int) and as its objectName
// "ctl<id>" (for example "ctl402"). Its tooltip is the string-table text with
// the same id (no tooltip when the table has none). Ids are unique within one
// page or dialog, so controls are looked up from their page, never from the
// main view. Tests find controls the same way, with FindControl.

#include <QString>

#include <QWidget>

// Name of the property that holds a control's id.
inline constexpr char kControlIdProperty[] = "controlId";

// Gives the widget its id, object name and tooltip.
void SetControlId(QWidget* control, int id);
// The id of a control, 0 when it has none.
int ControlId(const QWidget* control);
// The control with this id below `owner`, or nullptr.
QWidget* FindControl(const QWidget* owner, int id);

template <class T>
T* FindControlAs(const QWidget* owner, int id)
{
    return qobject_cast<T*>(FindControl(owner, id));
}

// The text of an edit, static, button or editable drop-down.
QString GetControlText(const QWidget* control);
// Replaces that text; returns false when the control kind has no text.
bool SetControlText(QWidget* control, const QString& text);
