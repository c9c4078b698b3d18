#include "pagepresets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "comboindex.h"
#include "arraylistbox.h"
#include "editfilter.h"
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

using Row = CField<qv::QVPresetItem>;

template <std::size_t... K>
std::vector<Row> ActionRows(std::index_sequence<K...>)
{
    return {MakeField<CFieldElement<&qv::QVPresetItem::ACTION, K>>(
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
    for (int k = 0; k < qv::kPresetSteps; ++k) {
        auto* box = new QGroupBox(tr("Action %1").arg(k + 1), this);
        auto* grid = new QGridLayout(box);
        Block& b = m_blocks[k];
        b.action = WithId(new QComboBox(box), IDC_ACTION + k);
        for (const char* action : kActions)
            b.action->addItem(tr(action));
        b.device = Narrow(WithId(new CRlyGrpComboBox(box), IDC_DEVICE + k));
        b.device->SetWithoutPresets(true);
        b.priority = WithId(new QComboBox(box), IDC_PRIORITY + k);
        for (const char* priority : kPriorities)
            b.priority->addItem(tr(priority));
        b.dimmer = Narrow(WithId(new CIsVisibleComboBox(box), IDC_DIMMER + k));
        b.dimmer->Bind(&doc.Dimmers());
        b.preset = Narrow(WithId(new CIsVisibleComboBox(box), IDC_PRESET + k));
        b.preset->Bind(&doc.Presets());
        auto* level = WithId(new CEditFilter(box), IDC_LEVEL + k);
        level->SetAllowedChars(QStringLiteral("0123456789"));
        level->setMaxLength(qv::kDimLevel.maxChars);
        level->setMaximumWidth(level->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
        auto* levelRow = new QHBoxLayout;
        levelRow->addWidget(level);
        levelRow->addWidget(WithId(new QLabel(tr("%"), box), IDC_LEVEL_UNIT + k));
        levelRow->addStretch(1);

        auto label = [this, box](const QString& text, int id, QWidget* buddy) {
            auto* l = WithId(new QLabel(text, box), id);
            l->setBuddy(buddy);
            return l;
        };
        grid->addWidget(b.action, 0, 0, 1, 2, Qt::AlignLeft);
        // The three kinds of action share the rows below: one kind shows.
        grid->addWidget(label(tr("Device"), IDC_DEVICE_LABEL + k, b.device), 1, 0);
        grid->addWidget(b.device, 1, 1);
        grid->addWidget(label(tr("Dimmer"), IDC_DIMMER_LABEL + k, b.dimmer), 1, 0);
        grid->addWidget(b.dimmer, 1, 1);
        grid->addWidget(label(tr("Preset"), IDC_PRESET_LABEL + k, b.preset), 1, 0);
        grid->addWidget(b.preset, 1, 1);
        grid->addWidget(label(tr("Priority"), IDC_PRIORITY_LABEL + k, b.priority), 2, 0);
        grid->addWidget(b.priority, 2, 1);
        grid->addWidget(label(tr("Dim level"), IDC_LEVEL_LABEL + k, level), 2, 0);
        grid->addLayout(levelRow, 2, 1);
        grid->setColumnStretch(1, 1);
        blocks->addWidget(box, k / kBlockColumns, k % kBlockColumns);

        for (QComboBox* combo : {static_cast<QComboBox*>(b.device), b.priority, static_cast<QComboBox*>(b.dimmer),
                                 static_cast<QComboBox*>(b.preset)})
            ObserveChanges(combo);
        ObserveChanges(level);
        connect(b.action, QOverload<int>::of(&QComboBox::activated), this, [this, k] { ShowStep(k); });
        ShowStep(k);
    }
    blocks->setColumnStretch(kBlockColumns, 1);
    ItemLayout()->addLayout(blocks);
    ItemLayout()->addStretch(1);

    AddItemFields(doc.Presets(), ActionRows(std::make_index_sequence<qv::kPresetSteps>()));
}

QString CPagePresets::GetInfoText() const { return tr("Configure presets."); }

void CPagePresets::LoadPage()
{
    // Groups put in use elsewhere and dimmers of the panel show before the
    // item does.
    for (Block& b : m_blocks) {
        b.device->Fill(GetDocument());
        b.dimmer->Fill();
        b.preset->Fill();
    }
    m_listsFilled = true;
    CFormIndexView::LoadPage();
}

void CPagePresets::ShowStep(int k)
{
    const qv::PresetStepKind kind = qv::PresetStepKindOf(m_blocks[k].action->currentIndex());
    const bool device = kind == qv::PresetStepKind::Device;
    const bool dimmer = kind == qv::PresetStepKind::Dimmer;
    const bool preset = kind == qv::PresetStepKind::Preset;
    for (int id : {IDC_DEVICE_LABEL, IDC_DEVICE, IDC_PRIORITY_LABEL, IDC_PRIORITY})
        ShowControl(id + k, device);
    for (int id : {IDC_DIMMER_LABEL, IDC_DIMMER, IDC_LEVEL_LABEL, IDC_LEVEL, IDC_LEVEL_UNIT})
        ShowControl(id + k, dimmer);
    for (int id : {IDC_PRESET_LABEL, IDC_PRESET})
        ShowControl(id + k, preset);
}

// A step's device and level are the page's own: what they hold depends on
// the step's action (a relay or group with a priority, a channel with a
// level, or a preset), so one record field shows in one of three controls.
void CPagePresets::LoadItem()
{
    CFormIndexView::LoadItem();
    const int current = GetCurrentItem();
    if (current < 0)
        return;
    const qv::QVPresetItem& item = GetDocument().Presets()[current];
    for (int k = 0; k < qv::kPresetSteps; ++k) {
        Block& b = m_blocks[k];
        ShowStep(k);
        b.device->SelectCode(0);
        b.dimmer->SelectCode(0);
        b.preset->SelectCode(0);
        SelectComboIndex(b.priority, 0);
        SetInt(IDC_LEVEL + k, 0);
        switch (qv::PresetStepKindOf(item.ACTION[k])) {
        case qv::PresetStepKind::Device:
            b.device->SelectCode(item.DEVICE[k]);
            SelectComboIndex(b.priority, item.LEVEL[k]);
            break;
        case qv::PresetStepKind::Dimmer:
            b.dimmer->SelectCode(item.DEVICE[k]);
            SetInt(IDC_LEVEL + k, item.LEVEL[k]);
            break;
        case qv::PresetStepKind::Preset:
            b.preset->SelectCode(qv::PresetNumberOf(item.DEVICE[k]));
            break;
        case qv::PresetStepKind::None:
            break;
        }
    }
}

// Besides the steps' own fields (see LoadItem), preset compaction is the
// page's own: only a preset the user edited has its actions moved up.
bool CPagePresets::StorePage()
{
    bool ok = CFormIndexView::StorePage(); // the name and the action codes
    const int current = GetCurrentItem();
    if (current < 0 || !m_listsFilled)
        return ok;
    qv::QVPresetItem& stored = GetDocument().Presets()[current];
    // Every step is read and checked (a bad level is marked either way),
    // but only the steps whose controls the user edited are written: a
    // step merely looked at keeps its device and level as loaded.
    qv::QVPresetItem item = stored;
    for (int k = 0; k < qv::kPresetSteps; ++k) {
        const Block& b = m_blocks[k];
        if (b.action->currentIndex() < 0)
            continue; // an action code no line shows is kept with its step
        const int level = item.LEVEL[k];
        item.DEVICE[k] = item.LEVEL[k] = 0;
        switch (qv::PresetStepKindOf(b.action->currentIndex())) {
        case qv::PresetStepKind::Device:
            item.DEVICE[k] = static_cast<uint8_t>(b.device->GetSelectedCode());
            // A priority no line shows is kept.
            item.LEVEL[k] = static_cast<uint8_t>(b.priority->currentIndex() >= 0 ? b.priority->currentIndex() : level);
            break;
        case qv::PresetStepKind::Dimmer: {
            item.DEVICE[k] = static_cast<uint8_t>(b.dimmer->GetSelectedCode());
            int percent = 0;
            if (ReadInt(IDC_LEVEL + k, percent, qvid::IDS_DIM_LEVEL) &&
                CheckIntRange(IDC_LEVEL + k, percent, qvid::IDS_DIM_LEVEL, qv::kDimLevel.low,
                              qv::kDimLevel.high)) {
                item.LEVEL[k] = static_cast<uint8_t>(percent);
            } else {
                item.LEVEL[k] = static_cast<uint8_t>(level);
                ok = false;
            }
            break;
        }
        case qv::PresetStepKind::Preset:
            item.DEVICE[k] = static_cast<uint8_t>(qv::PresetRefOf(b.preset->GetSelectedCode()));
            break;
        case qv::PresetStepKind::None:
            break;
        }
    }
    if (!ok)
        return false;
    for (int k = 0; k < qv::kPresetSteps; ++k) {
        if (!StepEdited(k))
            continue;
        stored.DEVICE[k] = item.DEVICE[k];
        stored.LEVEL[k] = item.LEVEL[k];
    }
    // The page closes the gaps between the actions of a preset the user has
    // edited, so that the panel runs them as the list reads; a preset only
    // looked at keeps its actions where the file put them.
    if (IsUserEdited() && qv::CompactPresetActions(stored)) {
        GetItemList()->setFocus();
        LoadItem();
    }
    return true;
}

bool CPagePresets::StepEdited(int k) const
{
    for (int id : {IDC_ACTION, IDC_DEVICE, IDC_PRIORITY, IDC_DIMMER, IDC_LEVEL, IDC_PRESET})
        if (IsTouched(id + k))
            return true;
    return false;
}
