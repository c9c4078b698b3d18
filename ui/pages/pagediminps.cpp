#include "pagediminps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "arraylistbox.h"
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
const char* const kPriorities[] = {QT_TRANSLATE_NOOP("CPageDiminps", "Low"),
                                   QT_TRANSLATE_NOOP("CPageDiminps", "Normal"),
                                   QT_TRANSLATE_NOOP("CPageDiminps", "High"),
                                   QT_TRANSLATE_NOOP("CPageDiminps", "Master")};
constexpr int kNormal = 1;
constexpr int kBlockColumns = 2; // three columns of blocks would not fit the window a document opens in
constexpr int kBlockRowSpacing = 1; // pixels
constexpr int kBlockMargin = 6;     // pixels
constexpr int kDeviceChars = 12; // the device lists are this wide, longer names scroll
constexpr int kOnTimeChars = 3;

using Row = CField<qv::QVDimInpItem>;

// The table rows of switch K: type, device, and INFO as the ON time of a
// timed type or as "Temp. priority" of the others. Only the one of the two
// INFO controls that shows is stored, and like every row it writes only
// when the user edited it or it no longer shows the stored value: a
// temporary priority stored as 5 stays 5 until the box is clicked.
template <std::size_t K>
void AddSwitchRows(std::vector<Row>& rows)
{
    constexpr int k = static_cast<int>(K);
    using Info = CFieldElement<&qv::QVDimInpItem::INFO, K>;
    rows.push_back(MakeField<CFieldElement<&qv::QVDimInpItem::TYPE, K>>(
        {CPageDiminps::IDC_TYPE + k, CFieldKind::ComboIndex}));
    rows.push_back(MakeField<CFieldElement<&qv::QVDimInpItem::DEVICE, K>>(
        {CPageDiminps::IDC_DEVICE + k, CFieldKind::Code}));
    rows.push_back(MakeField<Info>({CPageDiminps::IDC_ON_TIME + k, CFieldKind::Int, 0, CPageDiminps::kOnTimeMax,
                                    qvid::IDS_TIMED_ON, kOnTimeChars}));
    rows.push_back(MakeField<Info>({CPageDiminps::IDC_TEMP_PRIORITY + k, CFieldKind::Check, 0, 1}));
}

// The priority rows of switch K.
template <std::size_t K>
void AddPriorityRows(std::vector<Row>& rows)
{
    constexpr int k = static_cast<int>(K);
    rows.push_back(MakeField<CFieldElement<&qv::QVDimInpItem::PRI_ON, K>>(
        {CPageDiminps::IDC_PRI_ON + k, CFieldKind::ComboIndex}));
    rows.push_back(MakeField<CFieldElement<&qv::QVDimInpItem::PRI_OFF, K>>(
        {CPageDiminps::IDC_PRI_OFF + k, CFieldKind::ComboIndex}));
}

template <std::size_t... K>
std::vector<Row> SwitchRows(std::index_sequence<K...>)
{
    std::vector<Row> rows;
    (AddSwitchRows<K>(rows), ...);
    return rows;
}

template <std::size_t... K>
std::vector<Row> PriorityRows(std::index_sequence<K...>)
{
    std::vector<Row> rows;
    (AddPriorityRows<K>(rows), ...);
    return rows;
}

} // namespace

CPageDiminps::CPageDiminps(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Dimmer Inputs"), doc.Diminps(), kMaxListHeight, parent)
{
    m_editArea = new QWidget(this);
    auto* blocks = new QGridLayout(m_editArea);
    blocks->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < qv::kDimInpSwitches; ++k) {
        auto* box = new QGroupBox(tr("Switch %1").arg(QChar('A' + k)), m_editArea);
        auto* grid = new QGridLayout(box);
        // Close rows: the three rows of blocks fit the window a document opens in.
        grid->setVerticalSpacing(kBlockRowSpacing);
        grid->setContentsMargins(kBlockMargin, kBlockMargin, kBlockMargin, kBlockMargin);
        Block& b = m_blocks[k];
        b.type = WithId(new QComboBox(box), IDC_TYPE + k);
        for (const char* type : kTypes)
            b.type->addItem(tr(type));
        b.device = WithId(new CRlyGrpComboBox(box), IDC_DEVICE + k);
        b.device->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        b.device->setMinimumContentsLength(kDeviceChars);
        auto* onTimeLabel = WithId(new QLabel(tr("ON time"), box), IDC_ON_TIME_LABEL + k);
        auto* onTime = WithId(new CEditFilter(box), IDC_ON_TIME + k);
        onTime->SetAllowedChars(QStringLiteral("0123456789"));
        onTime->setMaximumWidth(onTime->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
        onTimeLabel->setBuddy(onTime);
        auto* onTimeRow = new QHBoxLayout;
        onTimeRow->addWidget(onTime);
        onTimeRow->addWidget(WithId(new QLabel(tr("min."), box), IDC_ON_TIME_UNIT + k));
        onTimeRow->addStretch(1);
        b.tempPriority = WithId(new QCheckBox(tr("Temp. priority"), box), IDC_TEMP_PRIORITY + k);
        auto* priOn = b.priOn = WithId(new QComboBox(box), IDC_PRI_ON + k);
        auto* priOff = b.priOff = WithId(new QComboBox(box), IDC_PRI_OFF + k);
        for (QComboBox* combo : {priOn, priOff}) {
            for (const char* name : kPriorities)
                combo->addItem(tr(name));
            combo->setCurrentIndex(kNormal);
        }
        auto* typeLabel = new QLabel(tr("Type"), box);
        typeLabel->setBuddy(b.type);
        auto* deviceLabel = new QLabel(tr("Device"), box);
        deviceLabel->setBuddy(b.device);
        auto* priOnLabel = WithId(new QLabel(tr("ON priority"), box), IDC_PRI_ON_LABEL + k);
        priOnLabel->setBuddy(priOn);
        auto* priOffLabel = WithId(new QLabel(tr("OFF priority"), box), IDC_PRI_OFF_LABEL + k);
        priOffLabel->setBuddy(priOff);
        grid->addWidget(typeLabel, 0, 0);
        grid->addWidget(b.type, 0, 1);
        grid->addWidget(deviceLabel, 1, 0);
        grid->addWidget(b.device, 1, 1);
        // The ON time and "Temp. priority" share a row: one of them shows.
        grid->addWidget(onTimeLabel, 2, 0);
        grid->addLayout(onTimeRow, 2, 1);
        grid->addWidget(b.tempPriority, 2, 0, 1, 2);
        grid->addWidget(priOnLabel, 3, 0);
        grid->addWidget(priOn, 3, 1);
        grid->addWidget(priOffLabel, 4, 0);
        grid->addWidget(priOff, 4, 1);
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

    AddFields<qv::QVDimInpItem>(SwitchRows(std::make_index_sequence<qv::kDimInpSwitches>()),
                                [this]() -> qv::QVDimInpItem* {
                                    const int current = GetCurrentItem();
                                    return current >= 0 ? &GetDocument().Diminps()[current] : nullptr;
                                });
    // An input not in use shows "Normal" priorities (LoadItem) whatever its
    // record holds; they are written only once the user edits the input
    // and so puts it in use, never by looking at it.
    AddFields<qv::QVDimInpItem>(PriorityRows(std::make_index_sequence<qv::kDimInpSwitches>()),
                                [this]() -> qv::QVDimInpItem* {
                                    const int current = GetCurrentItem();
                                    return current >= 0 && GetDocument().Diminps().IsValid(current)
                                               ? &GetDocument().Diminps()[current]
                                               : nullptr;
                                });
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
