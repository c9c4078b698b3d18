#include "pagepoweron.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "qvtext.h"
#include "raduzududoc.h"

namespace {

constexpr int kStateWidth = 40;
constexpr int kRelayWidth = 181; // less the vertical scroll bar
constexpr int kNoBit = -1;

int StateIndex(qv::PowerOnState state) { return static_cast<int>(state); }

} // namespace

CPagePowerOn::CPagePowerOn(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Power-on Settings"), parent)
{
    m_list = WithId(new QTableWidget(0, 3, this), IDC_LIST);
    m_list->setHorizontalHeaderLabels({QString(), tr("State"), tr("Relay")});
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
    const QFontMetrics metrics = m_list->fontMetrics();
    // At least the widths of the panel's list, wider when the font needs it.
    const int stateWidth = std::max(kStateWidth, metrics.horizontalAdvance(tr("State")) + 16);
    const int scrollWidth = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int relayWidth = std::max(kRelayWidth - scrollWidth, metrics.horizontalAdvance(tr("Relay")) + 16);
    m_list->setColumnWidth(kColumnState, stateWidth);
    m_list->setColumnWidth(kColumnRelay, relayWidth);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    m_list->setFixedWidth(stateWidth + relayWidth + scrollWidth + 2 * m_list->frameWidth());
    AddAnchor(m_list, false, true);

    auto* boxes = new QVBoxLayout;
    const struct {
        qv::PowerOnState state;
        int id;
        QString text;
    } kBoxes[] = {{qv::PowerOnState::Off, IDC_OFF, tr("Off")},
                  {qv::PowerOnState::Last, IDC_LAST, tr("Last")},
                  {qv::PowerOnState::On, IDC_ON, tr("On")}};
    for (const auto& b : kBoxes) {
        auto* box = WithId(new QCheckBox(b.text, this), b.id);
        box->setTristate(true);
        box->setEnabled(false);
        m_boxes[StateIndex(b.state)] = box;
        boxes->addWidget(box);
        const qv::PowerOnState state = b.state;
        connect(box, &QCheckBox::clicked, this, [this, state] { OnStateClicked(state); });
    }
    boxes->addStretch(1);

    auto* row = new QHBoxLayout;
    row->addWidget(m_list);
    row->addLayout(boxes);
    row->addStretch(1);
    BodyLayout()->addLayout(row, 1);

    connect(m_list, &QTableWidget::itemSelectionChanged, this, &CPagePowerOn::RefreshChecks);
}

QString CPagePowerOn::GetInfoText() const
{
    return tr("Configure relay behavior when power is restored after an outage. Relays can be set to turn ON or OFF, "
              "or return to their LAST state.");
}

void CPagePowerOn::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    LoadPage();
}

void CPagePowerOn::LoadPage()
{
    CFormPageView::LoadPage();
    // The working copy starts from the record each time the page is shown,
    // so it never writes back an older state.
    m_power = GetDocument().Record().POWER_ON;
    Rebuild();
}

void CPagePowerOn::OnPanelChanged()
{
    if (IsInitialised())
        Rebuild();
}

bool CPagePowerOn::StorePage()
{
    const bool ok = CFormPageView::StorePage();
    if (IsInitialised())
        GetDocument().Record().POWER_ON = m_power;
    return ok;
}

int CPagePowerOn::BitOfRow(int row) const
{
    const QTableWidgetItem* item = m_list->item(row, kColumnBit);
    return item ? item->data(Qt::UserRole).toInt() : kNoBit;
}

QString CPagePowerOn::StateText(int bit) const
{
    switch (qv::GetPowerOnState(m_power, bit)) {
    case qv::PowerOnState::Off:
        return tr("Off");
    case qv::PowerOnState::On:
        return tr("On");
    case qv::PowerOnState::Last:
        break;
    }
    return tr("Last");
}

void CPagePowerOn::Rebuild()
{
    // The row at the selection mark is found again by its bit.
    const int markedBit = BitOfRow(m_list->currentRow());
    struct Row {
        int bit;
        QString label;
    };
    std::vector<Row> rows;
    const qv::CRADuzuduDoc& doc = GetDocument();
    for (int i = 0; i < doc.RelayFunc().GetCount(); ++i)
        if (doc.RelayFunc().Exists(i))
            rows.push_back({i, FromRecordText(doc.RelayFunc().GetLabel(i))});
    for (int n = 0; n < doc.Outputs().GetCount(); ++n)
        if (doc.Outputs().Exists(n))
            rows.push_back({qv::kPowerOnOutputBit + n, FromRecordText(doc.Outputs().GetLabel(n))});

    {
        const QSignalBlocker block(m_list);
        m_list->clearSelection();
        m_list->setRowCount(0);
        m_list->setRowCount(static_cast<int>(rows.size()));
        int markedRow = -1;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            auto* bitItem = new QTableWidgetItem;
            bitItem->setData(Qt::UserRole, rows[r].bit);
            m_list->setItem(r, kColumnBit, bitItem);
            auto* stateItem = new QTableWidgetItem(StateText(rows[r].bit));
            stateItem->setTextAlignment(Qt::AlignCenter);
            m_list->setItem(r, kColumnState, stateItem);
            m_list->setItem(r, kColumnRelay, new QTableWidgetItem(rows[r].label));
            if (rows[r].bit == markedBit)
                markedRow = r;
        }
        if (markedRow >= 0)
            m_list->setCurrentCell(markedRow, kColumnState);
        else
            m_list->setCurrentCell(-1, -1);
    }
    m_list->viewport()->update();
    RefreshChecks();
}

void CPagePowerOn::RefreshChecks()
{
    std::set<int> states;
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    for (const QModelIndex& index : selected)
        states.insert(StateIndex(qv::GetPowerOnState(m_power, BitOfRow(index.row()))));
    for (int s = 0; s < 3; ++s) {
        QCheckBox* box = m_boxes[s];
        box->setEnabled(!selected.isEmpty());
        if (!states.count(s))
            box->setCheckState(Qt::Unchecked);
        else
            box->setCheckState(states.size() == 1 ? Qt::Checked : Qt::PartiallyChecked);
    }
}

void CPagePowerOn::OnStateClicked(qv::PowerOnState state)
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    for (const QModelIndex& index : selected) {
        const int bit = BitOfRow(index.row());
        qv::SetPowerOnState(m_power, bit, state);
        if (QTableWidgetItem* item = m_list->item(index.row(), kColumnState))
            item->setText(StateText(bit));
    }
    RefreshChecks();
    if (!selected.isEmpty())
        MarkModified();
}
