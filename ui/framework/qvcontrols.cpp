/*
 * Widgets get a numeric id stored twice, as a dynamic property and as the object name "ctl<id>",
 * plus a tooltip looked up through LoadString. Lookups by id go through the object name.
 * GetControlText and SetControlText test the widget against common Qt widget classes in turn and
 * use the first match.
 */
#include "qvcontrols.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include "qvstrings.h"

namespace {

QString ObjectNameOf(int id) { return QStringLiteral("ctl%1").arg(id); }

} // namespace

void SetControlId(QWidget* control, int id)
{
    // A null widget is ignored.
    if (!control)
        return;
    control->setProperty(kControlIdProperty, id);
    control->setObjectName(ObjectNameOf(id));
    const QString tip = LoadString(id);
    // When the table has no text for the id, any tooltip set earlier stays.
    if (!tip.isEmpty())
        control->setToolTip(tip);
}

int ControlId(const QWidget* control)
{
    if (!control)
        return 0;
    const QVariant v = control->property(kControlIdProperty);
    // A widget without the property reads as 0, the same as an id of 0.
    return v.isValid() ? v.toInt() : 0;
}

QWidget* FindControl(const QWidget* owner, int id)
{
    if (!owner)
        return nullptr;
    // findChild searches every descendant, not only direct children, for the matching object name.
    return owner->findChild<QWidget*>(ObjectNameOf(id));
}

QString GetControlText(const QWidget* control)
{
    // A null or unlisted widget falls through every cast and yields an empty string.
    if (auto* e = qobject_cast<const QLineEdit*>(control))
        return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(control))
        return e->toPlainText();
    if (auto* e = qobject_cast<const QTextEdit*>(control))
        return e->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(control))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control))
        return g->title();
    if (auto* c = qobject_cast<const QComboBox*>(control))
        return c->currentText();
    return QString();
}

bool SetControlText(QWidget* control, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setText(text);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(control)) {
        e->setPlainText(text);
    } else if (auto* e = qobject_cast<QTextEdit*>(control)) {
        e->setPlainText(text);
    } else if (auto* l = qobject_cast<QLabel*>(control)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        b->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(control)) {
        g->setTitle(text);
    } else if (auto* c = qobject_cast<QComboBox*>(control); c && c->isEditable()) {
        c->setEditText(text);
    } else {
        return false;
    }
    return true;
}
