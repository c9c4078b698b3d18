/*
 * A table widget lists devices with the state each takes when power returns, backed by one whole
 * qv::QVPowerOn value held in m_states. Each row stores its device bit in the item data of a
 * hidden column. StateText and SelectedStates read the states out of m_states through that bit, so
 * SetLines can rebuild the rows without losing any state. SetStates replaces the held value and
 * rewrites the state column, and SetSelectedState writes one state into m_states for each selected
 * row. The constructor sizes the columns from the font and then fixes the widget's width, so the
 * list never grows with its content.
 */
#include "poweronlist.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int kStateWidth = 40;   // pixels of the state column at least
constexpr int kDeviceWidth = 181; // pixels of the device column and the scroll bar at least
constexpr int kCellPadding = 16;
// BitOfRow returns this when a row has no bit item, for example when currentRow() is -1 because no
// row is current.
constexpr int kNoBit = -1;

} // namespace

CPowerOnList::CPowerOnList(const QString (&stateText)[3], const QString& deviceTitle, bool showTitles,
                           const QString& widestDevice, QWidget* parent)
    : QTableWidget(0, 3, parent)
{
    // The three texts are indexed by the integer value of qv::PowerOnState, both here and in
    // StateText and SetSelectedState.
    std::copy(std::begin(stateText), std::end(stateText), std::begin(m_stateText));
    setHorizontalHeaderLabels({QString(), tr("State"), deviceTitle});
    horizontalHeader()->setVisible(showTitles);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The bit column only carries data for BitOfRow and is never shown.
    setColumnHidden(kColumnBit, true);
    horizontalHeaderItem(kColumnState)->setTextAlignment(Qt::AlignCenter);

    // At least the widths of the panel's list, wider when the font needs it.
    const QFontMetrics metrics = fontMetrics();
    // The state column takes the widest of the minimum, the title and the three state texts, each
    // plus padding. For example, a 36-pixel "State" gives 36 + 16 = 52, which beats 40.
    int stateWidth = std::max(kStateWidth, metrics.horizontalAdvance(tr("State")) + kCellPadding);
    for (const QString& text : m_stateText)
        stateWidth = std::max(stateWidth, metrics.horizontalAdvance(text) + kCellPadding);
    // The vertical scroll bar is always on, so its width counts in both the device minimum and the
    // fixed widget width.
    const int scrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Taking the scroll bar out of the minimum keeps the device column and the bar at 181 pixels
    // together. With a 17-pixel bar, the column is at least 164.
    const int deviceWidth =
        std::max({kDeviceWidth - scrollWidth, metrics.horizontalAdvance(deviceTitle) + kCellPadding,
                  metrics.horizontalAdvance(widestDevice) + kCellPadding});
    setColumnWidth(kColumnState, stateWidth);
    setColumnWidth(kColumnDevice, deviceWidth);
    // The device column, as the last section, takes up any width the fixed widget size leaves
    // over.
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    // The widget is the sum of both columns, the scroll bar and a frame on each side. The hidden
    // bit column adds nothing.
    setFixedWidth(stateWidth + deviceWidth + scrollWidth + 2 * frameWidth());
}

// item() gives null for a row out of range, including -1, so those rows map to kNoBit instead of
// reading a missing item.
int CPowerOnList::BitOfRow(int row) const
{
    const QTableWidgetItem* bitItem = item(row, kColumnBit);
    return bitItem ? bitItem->data(Qt::UserRole).toInt() : kNoBit;
}

// The enum value returned for the bit picks one of the three texts, so it must lie between 0 and
// 2.
QString CPowerOnList::StateText(int bit) const
{
    return m_stateText[static_cast<int>(qv::GetPowerOnState(m_states, bit))];
}

// Only the texts change; the rows, the selection and the current row stay as they were.
void CPowerOnList::SetStates(const qv::QVPowerOn& states)
{
    m_states = states;
    for (int row = 0; row < rowCount(); ++row)
        if (QTableWidgetItem* stateItem = item(row, kColumnState))
            stateItem->setText(StateText(BitOfRow(row)));
}

void CPowerOnList::SetLines(const std::vector<Line>& lines)
{
    // The bit of the current row must be read before the rows are cleared, because clearing
    // destroys the item that holds it.
    const int markedBit = BitOfRow(currentRow());
    {
        // While this blocker lives, this widget emits no itemSelectionChanged for the clearing and
        // the refilling. The page then refreshes its check boxes itself after SetLines.
        const QSignalBlocker block(this);
        clearSelection();
        // Going down to zero rows first drops every old item, so no cell of a reused row can keep
        // an old bit or label.
        setRowCount(0);
        setRowCount(static_cast<int>(lines.size()));
        int markedRow = -1;
        for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
            const Line& line = lines[static_cast<std::size_t>(r)];
            auto* bitItem = new QTableWidgetItem;
            bitItem->setData(Qt::UserRole, line.bit);
            setItem(r, kColumnBit, bitItem);
            auto* stateItem = new QTableWidgetItem(StateText(line.bit));
            stateItem->setTextAlignment(Qt::AlignCenter);
            setItem(r, kColumnState, stateItem);
            setItem(r, kColumnDevice, new QTableWidgetItem(line.label));
            // If no row was current, markedBit is -1 and matches only a line whose bit is -1. If
            // several lines share the bit, the last one gets the mark.
            if (line.bit == markedBit)
                markedRow = r;
        }
        // The mark goes back to its device; nothing is selected.
        const QModelIndex mark = markedRow >= 0 ? model()->index(markedRow, kColumnState) : QModelIndex();
        // NoUpdate moves the current index without selecting anything. An invalid index leaves no
        // current row.
        selectionModel()->setCurrentIndex(mark, QItemSelectionModel::NoUpdate);
    }
    // The repaint is requested here, after the blocker has gone out of scope.
    viewport()->update();
}

// Duplicates collapse in the set. For example, three selected rows at Last, Last and On give
// {Last, On}; no selection gives an empty set.
std::set<qv::PowerOnState> CPowerOnList::SelectedStates() const
{
    std::set<qv::PowerOnState> states;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        states.insert(qv::GetPowerOnState(m_states, BitOfRow(index.row())));
    return states;
}

bool CPowerOnList::SetSelectedState(qv::PowerOnState state)
{
    // The selection is read once, and the loop goes over that copy.
    const QModelIndexList selected = selectionModel()->selectedRows();
    for (const QModelIndex& index : selected) {
        // Only the selected devices change in m_states; every other bit keeps its state.
        qv::SetPowerOnState(m_states, BitOfRow(index.row()), state);
        if (QTableWidgetItem* stateItem = item(index.row(), kColumnState))
            stateItem->setText(m_stateText[static_cast<int>(state)]);
    }
    // The result tells whether any row was selected, not whether any state actually differed from
    // before.
    return !selected.isEmpty();
}
