#include "pagediminps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "arraylistbox.h"
#include "choicetexts.h"
#include "comboindex.h"
#include "editfilter.h"
#include "qvids.h"
#include "raduzududoc.h"
#include "rlygrpcombobox.h"

namespace {

const char* const kTypes[] = {QT_TRANSLATE_NOOP("CPageDiminps", "Switch"),
                              QT_TRANSLATE_NOOP("CPageDiminps", "Timed-ON/OFF"),
                              QT_TRANSLATE_NOOP("CPageDiminps", "Timed-ON-Only"),
                              QT_TRANSLATE_NOOP("CPageDiminps", "Switch-ON"),
                              QT_TRANSLATE_NOOP("CPageDiminps", "Switch-OFF")};
constexpr int kNormal = 1;
constexpr int kBlockColumns = 2; // three columns of blocks would not fit the window a document opens in
constexpr int kBlockRowSpacing = 1; // pixels
constexpr int kBlockMargin = 6;     // pixels
constexpr int kDeviceChars = 12; // the device lists are this wide, longer names scroll

using D = qv::QVDimInpItem;
using Row = CField<D>;
using Rows = std::vector<CRow<D>>;

// The type and device rows of switch K, and its priority rows.
struct BlockRows {
    Rows head;
    Rows priorities;
};
struct BlockControls {
    QComboBox* type = nullptr;
    CRlyGrpComboBox* device = nullptr;
    QComboBox* priOn = nullptr;
    QComboBox* priOff = nullptr;
};

template <std::size_t K>
BlockRows MakeBlockRows(const QStringList& types, const QStringList& priorities, BlockControls& made)
{
    constexpr int k = static_cast<int>(K);
    using P = CPageDiminps;
    BlockRows rows;
    rows.head.push_back(
        ElementComboRow<&D::TYPE, K>(P::IDC_TYPE + k, P::tr("Type"), types).Into(&made.type));
    rows.head.push_back(ElementCodeRow<&D::DEVICE, K>(P::IDC_DEVICE + k, P::tr("Device"), &made.device));
    rows.priorities.push_back(ElementComboRow<&D::PRI_ON, K>(P::IDC_PRI_ON + k, P::tr("ON priority"), priorities)
                                  .LabelId(P::IDC_PRI_ON_LABEL + k)
                                  .Into(&made.priOn));
    rows.priorities.push_back(ElementComboRow<&D::PRI_OFF, K>(P::IDC_PRI_OFF + k, P::tr("OFF priority"), priorities)
                                  .LabelId(P::IDC_PRI_OFF_LABEL + k)
                                  .Into(&made.priOff));
    return rows;
}

using BlockRowsMaker = BlockRows (*)(const QStringList&, const QStringList&, BlockControls&);
template <std::size_t... K>
constexpr std::array<BlockRowsMaker, sizeof...(K)> BlockRowsMakers(std::index_sequence<K...>)
{
    return {&MakeBlockRows<K>...};
}

// INFO of switch K, as the ON time of a timed type or as "Temp. priority"
// of the others: the two share a line of the block (one of them shows), so
// the page lays them out itself. Only the one that shows is stored, and
// like every row it writes only when the user edited it or it no longer
// shows the stored value: a temporary priority stored as 5 stays 5 until
// the box is clicked.
template <std::size_t K>
void AddInfoRows(std::vector<Row>& rows)
{
    constexpr int k = static_cast<int>(K);
    using Info = CFieldElement<&D::INFO, K>;
    rows.push_back(MakeField<Info>({CPageDiminps::IDC_ON_TIME + k, CFieldKind::Int, qv::kDimInpOnTime.low,
                                    qv::kDimInpOnTime.high, qvid::IDS_TIMED_ON, qv::kDimInpOnTime.maxChars}));
    rows.push_back(MakeField<Info>({CPageDiminps::IDC_TEMP_PRIORITY + k, CFieldKind::Check, 0, 1}));
}

template <std::size_t... K>
std::vector<Row> InfoRows(std::index_sequence<K...>)
{
    std::vector<Row> rows;
    (AddInfoRows<K>(rows), ...);
    return rows;
}

} // namespace

CPageDiminps::CPageDiminps(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Dimmer Inputs"), doc.Diminps(), kMaxListHeight, parent)
{
    m_editArea = new QWidget(this);
    auto* blocks = new QGridLayout(m_editArea);
    blocks->setContentsMargins(0, 0, 0, 0);
    const QStringList types = Lines(kTypes);
    const QStringList priorities = qvchoices::Priorities();
    constexpr auto makers = BlockRowsMakers(std::make_index_sequence<qv::kDimInpSwitches>());
    for (int k = 0; k < qv::kDimInpSwitches; ++k) {
        auto* box = new QGroupBox(tr("Switch %1").arg(QChar('A' + k)), m_editArea);
        auto* grid = new QGridLayout(box);
        // Close rows: the three rows of blocks fit the window a document opens in.
        grid->setVerticalSpacing(kBlockRowSpacing);
        grid->setContentsMargins(kBlockMargin, kBlockMargin, kBlockMargin, kBlockMargin);
        // The ON time's caption and unit are made first, as they always
        // were: the captions' automatic mnemonics go by the order they are made.
        auto* onTimeLabel = WithId(new QLabel(tr("ON time"), box), IDC_ON_TIME_LABEL + k);
        auto* onTimeUnit = WithId(new QLabel(tr("min."), box), IDC_ON_TIME_UNIT + k);
        Block& b = m_blocks[k];
        BlockControls made;
        BlockRows rows = makers[static_cast<std::size_t>(k)](types, priorities, made);
        AddItemRows(grid, doc.Diminps(), std::move(rows.head));
        b.type = made.type;
        b.device = made.device;
        b.device->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        b.device->setMinimumContentsLength(kDeviceChars);
        auto* onTime = WithId(new CEditFilter(box), IDC_ON_TIME + k);
        onTime->setMaximumWidth(onTime->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
        onTimeLabel->setBuddy(onTime);
        auto* onTimeRow = new QHBoxLayout;
        onTimeRow->addWidget(onTime);
        onTimeRow->addWidget(onTimeUnit);
        onTimeRow->addStretch(1);
        b.tempPriority = WithId(new QCheckBox(tr("Temp. priority"), box), IDC_TEMP_PRIORITY + k);
        // The ON time and "Temp. priority" share a line: one of them shows.
        const int infoLine = grid->rowCount();
        grid->addWidget(onTimeLabel, infoLine, 0);
        grid->addLayout(onTimeRow, infoLine, 1);
        grid->addWidget(b.tempPriority, infoLine, 0, 1, 2);
        // An input not in use shows "Normal" priorities (LoadItem) whatever
        // its record holds; they are written only once the user edits the
        // input and so puts it in use, never by looking at it.
        AddRows<D>(grid, std::move(rows.priorities), [this]() -> D* {
            D* item = CurrentItem(GetDocument().Diminps());
            return item && GetDocument().Diminps().IsValid(GetCurrentItem()) ? item : nullptr;
        });
        b.priOn = made.priOn;
        b.priOff = made.priOff;
        for (QComboBox* combo : {b.priOn, b.priOff})
            combo->setCurrentIndex(kNormal);
        blocks->addWidget(box, k / kBlockColumns, k % kBlockColumns);
        connect(b.type, QOverload<int>::of(&QComboBox::activated), this, [this, k] { ShowBlock(k); });
        ShowBlock(k);
    }
    blocks->setColumnStretch(kBlockColumns, 1);
    ItemLayout()->addWidget(m_editArea);
    // The short list is kept wide enough for a label and a name.
    GetItemList()->setMinimumWidth(
        GetItemList()->fontMetrics().horizontalAdvance(QStringLiteral("  DI44 Xxxxxxxxxxxxxxxxxxx")) + 8);
    ItemLayout()->addStretch(1);

    AddItemFields(doc.Diminps(), InfoRows(std::make_index_sequence<qv::kDimInpSwitches>()));
}

QString CPageDiminps::GetInfoText() const { return tr("Configure the dimmer switch inputs."); }

void CPageDiminps::FillLists()
{
    for (Block& b : m_blocks)
        b.device->Fill(GetDocument());
}

void CPageDiminps::OnInitialUpdate()
{
    FillLists();
    CFormIndexView::OnInitialUpdate();
}

void CPageDiminps::LoadPage()
{
    FillLists();
    CFormIndexView::LoadPage();
}

void CPageDiminps::OnPanelChanged()
{
    RefillItemList();
    // The current input's board went away: the first listed one follows.
    if (GetCurrentItem() < 0 && GetItemList()->count() > 0)
        GetItemList()->setCurrentRow(0);
}

void CPageDiminps::ShowBlock(int k)
{
    const bool timed = IsTimed(m_blocks[k].type->currentIndex());
    ShowControl(IDC_ON_TIME_LABEL + k, timed);
    ShowControl(IDC_ON_TIME + k, timed);
    ShowControl(IDC_ON_TIME_UNIT + k, timed);
    m_blocks[k].tempPriority->setVisible(!timed);
}

void CPageDiminps::LoadItem()
{
    const int current = GetCurrentItem();
    CFormIndexView::LoadItem();
    m_editArea->setEnabled(current >= 0);
    if (QWidget* name = Control(qvid::IDC_ITEM_NAME))
        name->setEnabled(current >= 0);
    if (current < 0)
        return; // the field tables show every control empty
    const qv::QVDimInpItem& item = GetDocument().Diminps()[current];
    const bool inUse = GetDocument().Diminps().IsValid(current);
    for (int k = 0; k < qv::kDimInpSwitches; ++k) {
        ShowBlock(k);
        // The control of INFO that the type hides starts from nothing, so
        // that a new type chosen by the user writes what it shows.
        if (IsTimed(item.TYPE[k]))
            m_blocks[k].tempPriority->setChecked(false);
        else
            SetInt(IDC_ON_TIME + k, 0);
        if (!inUse) {
            SelectComboIndex(m_blocks[k].priOn, kNormal);
            SelectComboIndex(m_blocks[k].priOff, kNormal);
        }
    }
}
