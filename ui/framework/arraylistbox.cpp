/*
 * Shows one line per present item of a bound item array, and each line keeps its array index as
 * item data so that selection, lookup and refresh work by index rather than by row. Bind has to
 * come before Fill: with no array, Fill leaves the list empty and line texts are empty. Fill and
 * SelectItem block signals, so rebuilding or reselecting does not announce a selection change.
 * MarkUsed and ClearItem change the array, then rebuild that one line's text in place.
 */
#include "arraylistbox.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>

#include "qvdataarray.h"
#include "qvtext.h"

namespace {

// Draws the selected line in the highlight colours while the list has the
// focus and on grey when it does not, so the current item stays visible.
class CArrayListDelegate : public QStyledItemDelegate {
public:
    explicit CArrayListDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // A line is never shorter than kLineHeight, whatever height the style hints.
        s.setHeight(std::max(s.height(), CArrayListBox::kLineHeight));
        return s;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus; // no focus rectangle
        // Without focus the highlight turns grey but keeps the active group's highlighted-text
        // colour, so the selected line looks the same in both palette groups.
        if (!m_view->hasFocus()) {
            const QColor text = option->palette.color(QPalette::Active, QPalette::HighlightedText);
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                option->palette.setColor(group, QPalette::Highlight, QColor(128, 128, 128));
                option->palette.setColor(group, QPalette::HighlightedText, text);
            }
        }
    }

private:
    QAbstractItemView* m_view;
};

} // namespace

CArrayListBox::CArrayListBox(QWidget* parent) : CFocusAnnounced<QListWidget>(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setItemDelegate(new CArrayListDelegate(this));
}

QString CArrayListBox::LineText(int index) const
{
    return m_array ? ListText(m_array->GetListText(index, true)) : QString();
}

int CArrayListBox::LineHeight() const
{
    // Lines are alike (uniform sizes): the first one's height, or the
    // font's with a line's margins while the list is empty.
    if (count() > 0)
        return sizeHintForRow(0);
    // For example, a font 11 pixels high gives max(11 + 2, 13) = 13.
    return std::max(fontMetrics().height() + 2, kLineHeight);
}

void CArrayListBox::Fill()
{
    const QSignalBlocker block(this);
    clear();
    if (!m_array)
        return;
    for (int i = 0; i < m_array->GetCount(); ++i) {
        if (!m_array->Exists(i))
            continue;
        auto* line = new QListWidgetItem(LineText(i), this);
        // The index is stored because absent items are skipped: with items 0, 2 and 3 present,
        // rows 0, 1 and 2 hold 0, 2 and 3.
        line->setData(Qt::UserRole, i);
    }
    if (count() > 0)
        setCurrentRow(0);
}

void CArrayListBox::Refill()
{
    // The item index is read before Fill clears the list; SelectItem then finds its new row, or
    // selects nothing when the item is gone.
    const int keep = GetCurrentItem();
    Fill();
    SelectItem(keep);
}

void CArrayListBox::SelectItem(int index)
{
    const QSignalBlocker block(this);
    const int line = LineOf(index);
    if (line >= 0) {
        setCurrentRow(line);
    } else {
        clearSelection();
        setCurrentRow(-1);
    }
}

int CArrayListBox::GetCurrentItem() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return -1;
    return selected.front()->data(Qt::UserRole).toInt();
}

int CArrayListBox::LineOf(int index) const
{
    if (index < 0)
        return -1;
    // A linear search over the rows, comparing each line's stored index.
    for (int row = 0; row < count(); ++row)
        if (item(row)->data(Qt::UserRole).toInt() == index)
            return row;
    return -1;
}

void CArrayListBox::RefreshItem(int index)
{
    // Changing the text keeps the line, its data and the selection.
    const int line = LineOf(index);
    if (line >= 0)
        item(line)->setText(LineText(index));
}

void CArrayListBox::MarkUsed(int index)
{
    if (m_array)
        m_array->SetValid(index);
    RefreshItem(index);
}

void CArrayListBox::ClearItem(int index)
{
    if (m_array)
        m_array->Clear(index);
    RefreshItem(index);
}
