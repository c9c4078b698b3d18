#include "pagedimpoweron.h"

#include <algorithm>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qvdimrules.h"
#include "qvtext.h"
#include "raduzududoc.h"

namespace {

constexpr int kListWidth = 221; // pixels: both columns with room for a name

} // namespace

CPageDimPowerOn::CPageDimPowerOn(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormPageView(doc, tr("Dimmer Power-on Settings"), parent)
{
    auto* row = new QHBoxLayout;
    m_list = WithId(new QTableWidget(0, 2, this), IDC_LIST);
    m_list->horizontalHeader()->hide();
    m_list->verticalHeader()->hide();
    m_list->setShowGrid(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setColumnWidth(kStateColumn, m_list->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    // Wide enough for a label and a full name; it grows in height only.
    m_list->setFixedWidth(std::max(kListWidth, m_list->fontMetrics().horizontalAdvance(
                                                   QStringLiteral("0000000 DM44 MMMMMMMMMMMMMMMMMMM")) + 24));
    AddAnchor(m_list, false, true);
    row->addWidget(m_list);

    auto* boxes = new QVBoxLayout;
    m_zero = WithId(new QCheckBox(tr("Zero"), this), IDC_ZERO);
    m_last = WithId(new QCheckBox(tr("Last"), this), IDC_LAST);
    m_max = WithId(new QCheckBox(tr("Max"), this), IDC_MAX);
    for (QCheckBox* box : {m_zero, m_last, m_max}) {
        box->setTristate(true);
        boxes->addWidget(box);
    }
    boxes->addStretch(1);
    row->addLayout(boxes);
    row->addStretch(1);
    BodyLayout()->addLayout(row, 1);

    connect(m_list, &QTableWidget::itemSelectionChanged, this, &CPageDimPowerOn::RefreshChecks);
    connect(m_zero, &QCheckBox::clicked, this, [this] { ApplySetting(qv::DimPowerOn::Zero); });
    connect(m_last, &QCheckBox::clicked, this, [this] { ApplySetting(qv::DimPowerOn::Last); });
    connect(m_max, &QCheckBox::clicked, this, [this] { ApplySetting(qv::DimPowerOn::Max); });
}

QString CPageDimPowerOn::GetInfoText() const
{
    return tr("Configure dimmer level when power is restored when power is restored after an outage, for dimmers "
              "that are not controlled by a photocell. Dimmers can be set to ZERO or MAXimum, or return to their "
              "LAST state.");
}

QString CPageDimPowerOn::SettingText(qv::DimPowerOn setting)
{
    switch (setting) {
    case qv::DimPowerOn::Zero:
        return tr("Zero");
    case qv::DimPowerOn::Max:
        return tr("Max");
    case qv::DimPowerOn::Last:
        break;
    }
    return tr("Last");
}

void CPageDimPowerOn::OnInitialUpdate()
{
    CFormPageView::OnInitialUpdate();
    const qv::QVDimPowerOn& masks = GetDocument().Record().DIMPOWERON;
    m_fixed = masks.FIXED;
    m_state = masks.STATE;
    RefillList();
}

void CPageDimPowerOn::OnPanelChanged() { RefillList(); }

void CPageDimPowerOn::LoadPage()
{
    CFormPageView::LoadPage();
    RefillList();
}

void CPageDimPowerOn::RefillList()
{
    const QTableWidgetItem* mark = m_list->item(m_list->currentRow(), kDimmerColumn);
    const int keep = mark ? mark->data(Qt::UserRole).toInt() : -1;
    const QSignalBlocker block(m_list);
    m_list->clearContents();
    const qv::CQVDimmers& dimmers = GetDocument().Dimmers();
    std::vector<int> listed;
    for (int n = 0; n < dimmers.GetCount(); ++n)
        if (dimmers.Exists(n))
            listed.push_back(n);
    m_list->setRowCount(static_cast<int>(listed.size()));
    int markRow = -1;
    for (int row = 0; row < static_cast<int>(listed.size()); ++row) {
        const int n = listed[static_cast<std::size_t>(row)];
        auto* state = new QTableWidgetItem(SettingText(qv::GetDimPowerOn(m_fixed, m_state, n)));
        state->setTextAlignment(Qt::AlignCenter);
        state->setData(Qt::UserRole, n);
        auto* name = new QTableWidgetItem(FromRecordText(dimmers.GetListText(n, false)));
        name->setData(Qt::UserRole, n);
        m_list->setItem(row, kStateColumn, state);
        m_list->setItem(row, kDimmerColumn, name);
        if (n == keep)
            markRow = row;
    }
    m_list->clearSelection();
    if (markRow >= 0)
        m_list->selectionModel()->setCurrentIndex(m_list->model()->index(markRow, kDimmerColumn),
                                                  QItemSelectionModel::NoUpdate);
    RefreshChecks();
}

void CPageDimPowerOn::RefreshChecks()
{
    bool seen[3] = {false, false, false};
    int kinds = 0;
    bool any = false;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows(kStateColumn)) {
        const int n = index.data(Qt::UserRole).toInt();
        const int kind = static_cast<int>(qv::GetDimPowerOn(m_fixed, m_state, n));
        any = true;
        if (!seen[kind]) {
            seen[kind] = true;
            ++kinds;
        }
    }
    const qv::DimPowerOn order[] = {qv::DimPowerOn::Zero, qv::DimPowerOn::Last, qv::DimPowerOn::Max};
    QCheckBox* boxes[] = {m_zero, m_last, m_max};
    for (int i = 0; i < 3; ++i) {
        const bool occurs = seen[static_cast<int>(order[i])];
        boxes[i]->setEnabled(any);
        boxes[i]->setCheckState(!occurs ? Qt::Unchecked : kinds == 1 ? Qt::Checked : Qt::PartiallyChecked);
    }
}

void CPageDimPowerOn::ApplySetting(qv::DimPowerOn setting)
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows(kStateColumn);
    for (const QModelIndex& index : rows) {
        const int n = index.data(Qt::UserRole).toInt();
        qv::SetDimPowerOn(m_fixed, m_state, n, setting);
        if (QTableWidgetItem* state = m_list->item(index.row(), kStateColumn))
            state->setText(SettingText(setting));
    }
    RefreshChecks();
    if (!rows.isEmpty())
        MarkModified();
}

bool CPageDimPowerOn::StorePage()
{
    const bool ok = CFormPageView::StorePage();
    if (!ok || !IsInitialised())
        return ok;
    qv::QVDimPowerOn& masks = GetDocument().Record().DIMPOWERON;
    masks.FIXED = m_fixed;
    masks.STATE = m_state;
    return ok;
}
