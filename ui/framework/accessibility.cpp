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
#include <QHash>
#include <QSet>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <vector>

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

namespace {

// A text that may get an Alt+letter: a label that leads to a control, or a
// button with a text of its own.
struct MnemonicCandidate {
    QString text;
    std::function<void(const QString&)> setText;
    std::vector<int> positions; // letters it may take, the start of a word first
};

std::vector<int> LetterPositions(const QString& text)
{
    std::vector<int> positions;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
            if (c.isLetterOrNumber() && c.unicode() < 128 && wordStart == (pass == 0))
                positions.push_back(i);
        }
    return positions;
}

// Gives candidate `c` a letter, moving others to their next free letters
// where that makes room (so "On" takes "n" when "Off" can only have "o").
bool AssignLetter(std::size_t c, std::vector<MnemonicCandidate>& all, std::vector<int>& chosen,
                  QHash<QChar, std::size_t>& owner, QSet<QChar>& visited, const QSet<QChar>& fixed)
{
    for (const int pos : all[c].positions) {
        const QChar letter = all[c].text[pos].toLower();
        if (fixed.contains(letter) || visited.contains(letter))
            continue;
        visited.insert(letter);
        const auto it = owner.constFind(letter);
        if (it == owner.constEnd() || AssignLetter(*it, all, chosen, owner, visited, fixed)) {
            owner.insert(letter, c);
            chosen[c] = pos;
            return true;
        }
    }
    return false;
}

} // namespace

void ApplyAccessibility(QWidget* page, bool reserveMenuLetters)
{
    PairLabelsBelow(page);

    // Letters taken already: the menus' and those the texts bring along.
    QSet<QChar> fixed;
    if (reserveMenuLetters)
        for (const QChar c : kMenuLetters)
            fixed.insert(c);
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    const QList<QAbstractButton*> buttons = page->findChildren<QAbstractButton*>();
    for (const QLabel* label : labels)
        if (const QChar m = MnemonicOf(label->text()); !m.isNull())
            fixed.insert(m);
    for (const QAbstractButton* button : buttons)
        if (const QChar m = MnemonicOf(button->text()); !m.isNull())
            fixed.insert(m);
    for (const QGroupBox* box : page->findChildren<QGroupBox*>())
        if (const QChar m = MnemonicOf(box->title()); !m.isNull())
            fixed.insert(m);

    std::vector<MnemonicCandidate> candidates;
    // A frame that repeats its controls (Switch A to F, Action 1 to 8) takes
    // the letter that tells it apart, and goes first: its captions inside
    // repeat and may find no letter left, but Alt+its letter leads into it.
    for (QGroupBox* box : page->findChildren<QGroupBox*>()) {
        const QString title = box->title();
        if (title.isEmpty() || !MnemonicOf(title).isNull())
            continue;
        std::vector<int> positions = LetterPositions(title);
        std::stable_partition(positions.begin(), positions.end(),
                              [&title](int i) { return i > title.lastIndexOf(QLatin1Char(' ')); });
        candidates.push_back({title, [box](const QString& t) { box->setTitle(t); }, positions});
    }
    for (QLabel* label : labels) {
        const QString text = label->text();
        if (label->buddy() && MnemonicOf(text).isNull() && label->textFormat() != Qt::RichText)
            candidates.push_back({text, [label](const QString& t) { label->setText(t); }, LetterPositions(text)});
    }
    for (QAbstractButton* button : buttons) {
        const QString text = button->text();
        // Tool buttons stand for menu commands, which carry their own keys.
        if (text.isEmpty() || qobject_cast<QToolButton*>(button) || !MnemonicOf(text).isNull())
            continue;
        candidates.push_back({text, [button](const QString& t) { button->setText(t); }, LetterPositions(text)});
    }
    std::vector<int> chosen(candidates.size(), -1);
    QHash<QChar, std::size_t> owner;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        QSet<QChar> visited;
        AssignLetter(c, candidates, chosen, owner, visited, fixed);
    }
    for (std::size_t c = 0; c < candidates.size(); ++c)
        if (chosen[c] >= 0)
            candidates[c].setText(QString(candidates[c].text).insert(chosen[c], QLatin1Char('&')));

    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!IsControl(w) || !w->accessibleName().isEmpty())
            continue;
        const QString name = AccessibleNameOf(w);
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
}

void SetTextKeepingMnemonic(QLabel* label, const QString& text)
{
    const QChar letter = MnemonicOf(label->text());
    if (!letter.isNull())
        for (const int pos : LetterPositions(text))
            if (text[pos].toLower() == letter) {
                label->setText(QString(text).insert(pos, QLatin1Char('&')));
                return;
            }
    label->setText(text);
}

QString MnemonicsOf(const QWidget* page)
{
    QString letters;
    for (const QGroupBox* box : page->findChildren<QGroupBox*>())
        if (const QChar m = MnemonicOf(box->title()); !m.isNull())
            letters += m;
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->buddy())
            if (const QChar m = MnemonicOf(label->text()); !m.isNull())
                letters += m;
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (const QChar m = MnemonicOf(button->text()); !m.isNull())
            letters += m;
    return letters;
}
