#include "poweronpage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "raduzududoc.h"

namespace {

constexpr int kStateWidth = 40;   // pixels of the state column at least
constexpr int kDeviceWidth = 181; // pixels of the device column and the scroll bar at least
constexpr int kCellPadding = 16;
constexpr int kNoBit = -1;

// The check boxes from top to bottom.
constexpr qv::PowerOnState kBoxOrder[] = {qv::PowerOnState::Off, qv::PowerOnState::Last, qv::PowerOnState::On};

int StateIndex(qv::PowerOnState state) { return static_cast<int>(state); }

} // namespace

CPowerOnPage::CPowerOnPage(qv::CRADuzuduDoc& doc, const QString& caption, const Setup& setup, QWidget* parent)
    : CFormPageView(doc, caption, parent), m_setup(setup)
{
    m_list = WithId(new QTableWidget(0, 3, this), setup.listId);
    m_list->setHorizontalHeaderLabels({QString(), tr("State"), setup.deviceTitle});
    m_list->horizontalHeader()->setVisible(setup.showTitles);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->horizontalHeader()->setSectionsClickable(false);
    m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setColumnHidden(kColumnBit, true);
    m_list->horizontalHeaderItem(kColumnState)->setTextAlignment(Qt::AlignCenter);

    // At least the widths of the panel's list, wider when the font needs it.
    const QFontMetrics metrics = m_list->fontMetrics();
    int stateWidth = std::max(kStateWidth, metrics.horizontalAdvance(tr("State")) + kCellPadding);
    for (const QString& text : setup.stateText)
        stateWidth = std::max(stateWidth, metrics.horizontalAdvance(text) + kCellPadding);
    const int scrollWidth = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    const int deviceWidth =
        std::max({kDeviceWidth - scrollWidth, metrics.horizontalAdvance(setup.deviceTitle) + kCellPadding,
                  metrics.horizontalAdvance(setup.widestDevice) + kCellPadding});
    m_list->setColumnWidth(kColumnState, stateWidth);
    m_list->setColumnWidth(kColumnDevice, deviceWidth);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    m_list->setFixedWidth(stateWidth + deviceWidth + scrollWidth + 2 * m_list->frameWidth());
    AddAnchor(m_list, false, true);

    auto* boxes = new QVBoxLayout;
    int id = setup.listId;
    for (qv::PowerOnState state : kBoxOrder) {
        auto* box = WithId(new QCheckBox(setup.stateText[StateIndex(state)], this), ++id);
        box->setTristate(true);
        box->setEnabled(false);
        m_boxes[StateIndex(state)] = box;
        boxes->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, state] { OnStateClicked(state); });
    }
    boxes->addStretch(1);

    auto* row = new QHBoxLayout;
    row->addWidget(m_list);
    row->addLayout(boxes);
    row->addStretch(1);
    BodyLayout()->addLayout(row, 1);

    connect(m_list, &QTableWidget::itemSelectionChanged, this, &CPowerOnPage::RefreshChecks);
}

void CPowerOnPage::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    LoadPage();
}

void CPowerOnPage::LoadPage()
{
    CFormPageView::LoadPage();
    m_masks = ReadRecord();
    Rebuild();
}

void CPowerOnPage::OnPanelChanged()
{
    if (IsInitialised())
        Rebuild();
}

// The device list edits the page's own working copy of the masks (several
// devices at once, devices of removed panels kept); it is written back whole.
bool CPowerOnPage::StorePage()
{
    const bool ok = CFormPageView::StorePage();
    if (IsInitialised())
        WriteRecord(m_masks);
    return ok;
}

int CPowerOnPage::BitOfRow(int row) const
{
    const QTableWidgetItem* item = m_list->item(row, kColumnBit);
    return item ? item->data(Qt::UserRole).toInt() : kNoBit;
}

void CPowerOnPage::Rebuild()
{
    const int markedBit = BitOfRow(m_list->currentRow());
    const std::vector<Row> rows = ListedRows();
    {
        const QSignalBlocker block(m_list);
        m_list->clearSelection();
        m_list->setRowCount(0);
        m_list->setRowCount(static_cast<int>(rows.size()));
        int markedRow = -1;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const Row& row = rows[static_cast<std::size_t>(r)];
            auto* bitItem = new QTableWidgetItem;
            bitItem->setData(Qt::UserRole, row.bit);
            m_list->setItem(r, kColumnBit, bitItem);
            auto* stateItem =
                new QTableWidgetItem(m_setup.stateText[StateIndex(qv::GetPowerOnState(m_masks, row.bit))]);
            stateItem->setTextAlignment(Qt::AlignCenter);
            m_list->setItem(r, kColumnState, stateItem);
            m_list->setItem(r, kColumnDevice, new QTableWidgetItem(row.label));
            if (row.bit == markedBit)
                markedRow = r;
        }
        // The mark goes back to its device; nothing is selected.
        const QModelIndex mark = markedRow >= 0 ? m_list->model()->index(markedRow, kColumnState) : QModelIndex();
        m_list->selectionModel()->setCurrentIndex(mark, QItemSelectionModel::NoUpdate);
    }
    m_list->viewport()->update();
    RefreshChecks();
}

void CPowerOnPage::RefreshChecks()
{
    std::set<int> states;
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    for (const QModelIndex& index : selected)
        states.insert(StateIndex(qv::GetPowerOnState(m_masks, BitOfRow(index.row()))));
    for (int s = 0; s < 3; ++s) {
        QCheckBox* box = m_boxes[s];
        box->setEnabled(!selected.isEmpty());
        if (!states.count(s))
            box->setCheckState(Qt::Unchecked);
        else
            box->setCheckState(states.size() == 1 ? Qt::Checked : Qt::PartiallyChecked);
    }
}

void CPowerOnPage::OnStateClicked(qv::PowerOnState state)
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    for (const QModelIndex& index : selected) {
        const int bit = BitOfRow(index.row());
        qv::SetPowerOnState(m_masks, bit, state);
        if (QTableWidgetItem* item = m_list->item(index.row(), kColumnState))
            item->setText(m_setup.stateText[StateIndex(state)]);
    }
    RefreshChecks();
    if (!selected.isEmpty())
        MarkModified();
}
