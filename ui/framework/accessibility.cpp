#include "accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>

namespace {

// Alt+F, E, V, W and H open the main window's menus.
const QString kMenuLetters = QStringLiteral("fevwh");

// A control a user works with (as opposed to a label or a frame).
bool IsControl(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

QString WithoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

// The mnemonic letter of a text ("&Name" -> 'n'), or a null character.
QChar MnemonicOf(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

// Makes `control` the buddy of `label`; an "&" the label showed stays an "&".
void SetBuddy(QLabel* label, QWidget* control)
{
    if (label->text().contains(QLatin1Char('&')))
        label->setText(label->text().replace(QLatin1Char('&'), QStringLiteral("&&")));
    label->setBuddy(control);
}

// Pairs each label with the control just after it in the same layout row.
void PairLabels(QLayout* layout)
{
    if (!layout)
        return;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
            if (!label || label->buddy() || label->text().isEmpty())
                continue;
            QLayoutItem* next = grid->itemAtPosition(row, column + columnSpan);
            if (next && next->widget() && IsControl(next->widget()))
                SetBuddy(label, next->widget());
        }
    } else {
        for (int i = 0; i + 1 < layout->count(); ++i) {
            auto* label = qobject_cast<QLabel*>(layout->itemAt(i)->widget());
            QWidget* next = layout->itemAt(i + 1)->widget();
            if (label && !label->buddy() && !label->text().isEmpty() && next && IsControl(next))
                SetBuddy(label, next);
        }
    }
    for (int i = 0; i < layout->count(); ++i)
        PairLabels(layout->itemAt(i)->layout());
}

void PairLabelsBelow(QWidget* widget)
{
    PairLabels(widget->layout());
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        PairLabelsBelow(child);
}

} // namespace

QString AccessibleNameOf(const QWidget* control)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    const QWidget* top = control->window();
    for (const QLabel* label : top->findChildren<QLabel*>())
        if (label->buddy() == control && !WithoutMnemonic(label->text()).isEmpty())
            return WithoutMnemonic(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && !button->text().isEmpty())
        return WithoutMnemonic(button->text());
    if (!control->toolTip().isEmpty())
        return control->toolTip();
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (const auto* box = qobject_cast<const QGroupBox*>(w); box && !box->title().isEmpty())
            return WithoutMnemonic(box->title());
    return QString();
}

void ApplyAccessibility(QWidget* page)
{
    PairLabelsBelow(page);

    QSet<QChar> used;
    for (const QChar c : kMenuLetters)
        used.insert(c);
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    for (const QLabel* label : labels)
        if (const QChar m = MnemonicOf(label->text()); !m.isNull())
            used.insert(m);
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (const QChar m = MnemonicOf(button->text()); !m.isNull())
            used.insert(m);

    for (QLabel* label : labels) {
        QWidget* buddy = label->buddy();
        if (!buddy)
            continue;
        const QString text = label->text();
        if (MnemonicOf(text).isNull() && label->textFormat() != Qt::RichText) {
            // The first letter of the label not taken yet, trying word starts first.
            int at = -1;
            for (int pass = 0; pass < 2 && at < 0; ++pass)
                for (int i = 0; i < text.size() && at < 0; ++i) {
                    const QChar c = text[i].toLower();
                    const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
                    if (c.isLetterOrNumber() && c.unicode() < 128 && (pass == 1 || wordStart) && !used.contains(c))
                        at = i;
                }
            if (at >= 0) {
                used.insert(text[at].toLower());
                label->setText(QString(text).insert(at, QLatin1Char('&')));
            }
        }
    }

    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!IsControl(w) || !w->accessibleName().isEmpty())
            continue;
        const QString name = AccessibleNameOf(w);
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
}

QString MnemonicsOf(const QWidget* page)
{
    QString letters;
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->buddy())
            if (const QChar m = MnemonicOf(label->text()); !m.isNull())
                letters += m;
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (const QChar m = MnemonicOf(button->text()); !m.isNull())
            letters += m;
    return letters;
}
