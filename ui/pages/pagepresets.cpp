#include "pagepresets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "arraylistbox.h"
#include "isvisiblecombobox.h"
#include "qvdimrules.h"
#include "qvids.h"
#include "qvlimits.h"
#include "raduzududoc.h"
#include "rlygrpcombobox.h"

namespace {

// In action code order.
const char* const kActions[] = {
    QT_TRANSLATE_NOOP("CPagePresets", "None"),     QT_TRANSLATE_NOOP("CPagePresets", "On"),
    QT_TRANSLATE_NOOP("CPagePresets", "Off"),      QT_TRANSLATE_NOOP("CPagePresets", "Dim"),
    QT_TRANSLATE_NOOP("CPagePresets", "Preset"),   QT_TRANSLATE_NOOP("CPagePresets", "Toggle"),
    QT_TRANSLATE_NOOP("CPagePresets", "Off->On"),  QT_TRANSLATE_NOOP("CPagePresets", "Off->Off"),
    QT_TRANSLATE_NOOP("CPagePresets", "Off->Dim"),
};
static_assert(std::size(kActions) == qv::kPresetActionCount, "one line per action code");
// A preset's priority override: one above the input priority codes.
const char* const kPriorities[] = {
    QT_TRANSLATE_NOOP("CPagePresets", "No override"), QT_TRANSLATE_NOOP("CPagePresets", "Low"),
    QT_TRANSLATE_NOOP("CPagePresets", "Normal"),      QT_TRANSLATE_NOOP("CPagePresets", "High"),
    QT_TRANSLATE_NOOP("CPagePresets", "Master"),
};
constexpr int kBlockColumns = 2;
constexpr int kListChars = 16; // the item lists are this wide, longer names scroll

using P = qv::QVPresetItem;
using Kind = qv::PresetStepKind;
using Steps = uint8_t (P::*)[qv::kPresetSteps];

// Element K of DEVICE or LEVEL as the controls of one kind of action show
// it: the stored value while step K's action is of that kind, else 0, so
// that the controls of the other kinds show "(none)" and 0 rather than a
// value that means something else to them. Only the controls of the step's
// kind show, and only shown rows are stored.
template <Steps Member, std::size_t K, Kind StepKind>
struct CStepField {
    using Record = P;
    using Element = CFieldElement<Member, K>;
    static int Get(const P& r) { return qv::PresetStepKindOf(r.ACTION[K]) == StepKind ? Element::Get(r) : 0; }
    static void Set(P& r, int v) { Element::Set(r, v); }
};

// The preset step K runs, by its number from 1 (the preset list's code),
// stored as its device reference. A preset step has no level: writing the
// preset writes its level as 0 too.
template <std::size_t K>
struct CStepPreset {
    using Record = P;
    using Device = CStepField<&P::DEVICE, K, Kind::Preset>;
    static int Get(const P& r) { return qv::PresetNumberOf(Device::Get(r)); }
    static void Set(P& r, int v)
    {
        Device::Set(r, qv::PresetRefOf(v));
        r.LEVEL[K] = 0;
    }
};

template <Kind StepKind>
bool IsKind(int action)
{
    return qv::PresetStepKindOf(action) == StepKind;
}

struct StepControls {
    CRlyGrpComboBox* device = nullptr;
    CIsVisibleComboBox* dimmer = nullptr;
    CIsVisibleComboBox* preset = nullptr;
};

// The rows of step K below its action, in the order their captions and
// controls were always made (the captions' automatic mnemonics and the tab
// order go by it). Each shows while the step's action is of its kind; the
// kinds share the lines of the block, as only one kind shows at a time.
template <std::size_t K>
std::vector<CRow<P>> MakeStepRows(const QStringList& priorities, StepControls& made)
{
    using Page = CPagePresets;
    constexpr int k = static_cast<int>(K);
    const int action = Page::IDC_ACTION + k;
    std::vector<CRow<P>> rows;
    rows.push_back(CodeRowOf<CStepField<&P::DEVICE, K, Kind::Device>>(Page::IDC_DEVICE + k, Page::tr("Device"),
                                                                      &made.device)
                       .LabelId(Page::IDC_DEVICE_LABEL + k)
                       .ShownWhen(action, IsKind<Kind::Device>));
    rows.push_back(CodeRowOf<CStepField<&P::DEVICE, K, Kind::Dimmer>>(Page::IDC_DIMMER + k, Page::tr("Dimmer"),
                                                                      &made.dimmer)
                       .LabelId(Page::IDC_DIMMER_LABEL + k)
                       .ShownWhen(action, IsKind<Kind::Dimmer>));
    rows.push_back(CodeRowOf<CStepPreset<K>>(Page::IDC_PRESET + k, Page::tr("Preset"), &made.preset)
                       .LabelId(Page::IDC_PRESET_LABEL + k)
                       .ShownWhen(action, IsKind<Kind::Preset>));
    rows.push_back(ComboRowOf<CStepField<&P::LEVEL, K, Kind::Device>>(Page::IDC_PRIORITY + k, Page::tr("Priority"),
                                                                      priorities)
                       .LabelId(Page::IDC_PRIORITY_LABEL + k)
                       .ShownWhen(action, IsKind<Kind::Device>));
    rows.push_back(IntRowOf<CStepField<&P::LEVEL, K, Kind::Dimmer>>(Page::IDC_LEVEL + k, Page::tr("Dim level"),
                                                                    qv::kDimLevel, qvid::IDS_DIM_LEVEL)
                       .LabelId(Page::IDC_LEVEL_LABEL + k)
                       .Unit(Page::tr("%"), Page::IDC_LEVEL_UNIT + k)
                       .ShownWhen(action, IsKind<Kind::Dimmer>));
    return rows;
}

using StepRowsMaker = std::vector<CRow<P>> (*)(const QStringList&, StepControls&);
template <std::size_t... K>
constexpr std::array<StepRowsMaker, sizeof...(K)> StepRowsMakers(std::index_sequence<K...>)
{
    return {&MakeStepRows<K>...};
}

template <std::size_t... K>
std::vector<CField<P>> ActionRows(std::index_sequence<K...>)
{
    return {MakeField<CFieldElement<&P::ACTION, K>>(
        {CPagePresets::IDC_ACTION + static_cast<int>(K), CFieldKind::ComboIndex})...};
}

template <class Combo>
Combo* Narrow(Combo* combo)
{
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(kListChars);
    return combo;
}

} // namespace

CPagePresets::CPagePresets(qv::CRADuzuduDoc& doc, QWidget* parent)
    : CFormIndexView(doc, tr("Presets"), doc.Presets(), kMaxListHeight, parent)
{
    auto* blocks = new QGridLayout;
    const QStringList priorities = Lines(kPriorities);
    constexpr auto makers = StepRowsMakers(std::make_index_sequence<qv::kPresetSteps>());
    for (int k = 0; k < qv::kPresetSteps; ++k) {
        auto* box = new QGroupBox(tr("Action %1").arg(k + 1), this);
        auto* action = WithId(new QComboBox(box), IDC_ACTION + k);
        action->addItems(Lines(kActions));
        StepControls made;
        AddItemRows(new QGridLayout(box), doc.Presets(), makers[static_cast<std::size_t>(k)](priorities, made));
        LayOutStep(box, k);
        blocks->addWidget(box, k / kBlockColumns, k % kBlockColumns);

        Lists& lists = m_lists[k];
        lists.device = Narrow(made.device);
        lists.device->SetWithoutPresets(true);
        lists.dimmer = Narrow(made.dimmer);
        lists.dimmer->Bind(&doc.Dimmers());
        lists.preset = Narrow(made.preset);
        lists.preset->Bind(&doc.Presets());
        // A new action writes the step's device and level as its controls
        // show them, never a value kept from the action before.
        connect(action, QOverload<int>::of(&QComboBox::activated), this, [this, k] {
            for (int id : {IDC_DEVICE, IDC_DIMMER, IDC_PRESET, IDC_PRIORITY, IDC_LEVEL})
                Touch(id + k);
        });
    }
    blocks->setColumnStretch(kBlockColumns, 1);
    ItemLayout()->addLayout(blocks);
    ItemLayout()->addStretch(1);

    AddItemFields(doc.Presets(), ActionRows(std::make_index_sequence<qv::kPresetSteps>()));
}

void CPagePresets::LayOutStep(QGroupBox* box, int k) const
{
    // The rows are made one under the other in a grid of their own; the
    // kinds of action share the two lines below the action (one kind shows
    // at a time), and the level's unit follows its edit, so the block's
    // grid is laid out here.
    delete box->layout();
    auto* grid = new QGridLayout(box);
    grid->addWidget(Control(IDC_ACTION + k), 0, 0, 1, 2, Qt::AlignLeft);
    const std::pair<int, int> shared[] = {
        {IDC_DEVICE_LABEL, IDC_DEVICE}, {IDC_DIMMER_LABEL, IDC_DIMMER}, {IDC_PRESET_LABEL, IDC_PRESET}};
    for (const auto& [caption, control] : shared) {
        grid->addWidget(Control(caption + k), 1, 0);
        grid->addWidget(Control(control + k), 1, 1);
    }
    grid->addWidget(Control(IDC_PRIORITY_LABEL + k), 2, 0);
    grid->addWidget(Control(IDC_PRIORITY + k), 2, 1);
    grid->addWidget(Control(IDC_LEVEL_LABEL + k), 2, 0);
    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(Control(IDC_LEVEL + k));
    levelRow->addWidget(Control(IDC_LEVEL_UNIT + k));
    levelRow->addStretch(1);
    grid->addLayout(levelRow, 2, 1);
    grid->setColumnStretch(1, 1);
}

QString CPagePresets::GetInfoText() const { return tr("Configure presets."); }

void CPagePresets::LoadPage()
{
    // Groups put in use elsewhere and dimmers of the panel show before the
    // item does.
    for (Lists& lists : m_lists) {
        lists.device->Fill(GetDocument());
        lists.dimmer->Fill();
        lists.preset->Fill();
    }
    CFormIndexView::LoadPage();
}

bool CPagePresets::StorePage()
{
    if (!CFormIndexView::StorePage())
        return false;
    // Preset compaction is the page's own: the gaps between the actions of
    // a preset the user has edited close, so that the panel runs them as
    // the list reads; a preset only looked at keeps its actions where the
    // file put them.
    qv::QVPresetItem* item = CurrentItem(GetDocument().Presets());
    if (item && IsUserEdited() && qv::CompactPresetActions(*item)) {
        GetItemList()->setFocus();
        LoadItem();
    }
    return true;
}
