#pragma once
// A small checked form for the field-control tests, and helpers that drive
// controls as a user would.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <ostream>

#include "formvalidate.h"
#include "uitestutil.h"

// A bare window with the check-and-mark base; field groups live on it.
class CheckedForm : public QWidget, public CFormValidate {
public:
    CheckedForm() : CFormValidate(this)
    {
        m_layout = new QVBoxLayout(this);
        SetStatusSink([this](const QString& t) { status << t; });
    }
    QVBoxLayout* Body() const { return m_layout; }
    bool IsPainted(QWidget* w) const { return w->palette().color(QPalette::Base) == MarkColor(); }

    QStringList status;

private:
    QVBoxLayout* m_layout;
};

// Replaces an edit's text by typing: select it all, delete, type.
inline void TypeInto(QLineEdit* edit, const QString& keys)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, keys);
}

// Pastes a text over the whole edit, as Ctrl+V does with it on the clipboard
// (the offscreen platform has no clipboard).
inline void PasteOver(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);
}

// Types into a templated edit from its first position, overwriting slots.
inline void TypeFromStart(QLineEdit* edit, const QString& keys)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, keys);
}

// Chooses a line of a closed drop-down with the keyboard, as a user would.
inline void ChooseLine(QComboBox* combo, int line)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < line; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

