#include "scnrlygrp.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "qvcontrols.h"
#include "qvdeviceref.h"
#include "qvids.h"
#include "qvscenario.h"
#include "qvtext.h"
#include "raduzududoc.h"
#include "scndialog.h"

namespace {

constexpr int IDC_CAPTION = 10600;
constexpr int IDC_NAME_LABEL = 10602;
constexpr int IDC_SEPARATOR = 10604;

constexpr int kBoxWidth = 210;
constexpr int kBoxHeight = 173;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;
constexpr int kRelayListWidth = 190;
constexpr int kRelayListHeight = 108;

// The relay or the group the scenario controls, as the list's device
// reference; a code of neither (a preset) chooses nothing.
struct CScnDevice {
    using Record = qv::QVScenarioSet;
    static int Get(const Record& w) { return w.DeviceRef(); }
    static void Set(Record& w, int code)
    {
        const qv::DeviceRef ref = qv::DecodeDeviceRef(code);
        w.relay = ref.kind == qv::DeviceKind::Relay ? ref.index : -1;
        w.group = ref.kind == qv::DeviceKind::Group ? ref.index : -1;
    }
};

// The name of the chosen relay or group. Its table has a record only while
// one is chosen.
using CRelayName = CFieldText<&qv::QVRelayItem::NAME>;
using CGroupName = CFieldText<&qv::QVGroupItem::NAME>;
static_assert(CRelayName::kMaxChars == CGroupName::kMaxChars, "one name limit");
struct CScnDeviceName {
    using Record = qv::QVScenarioSet;
    static int Get(const Record&) { return 0; }
    static void Set(Record&, int) {}
    static QString GetText(const Record& w)
    {
        return w.group >= 0 ? CGroupName::GetText(w.groupRec) : CRelayName::GetText(w.relayRec);
    }
    static void SetText(Record& w, const QString& text)
    {
        if (w.group >= 0)
            CGroupName::SetText(w.groupRec, text);
        else
            CRelayName::SetText(w.relayRec, text);
    }
};

} // namespace

CScnRlyGrp::CScnRlyGrp(CScnDialog& dialog) : CScnGroup(dialog) {}

void CScnRlyGrp::CreateControls()
{
    CScnItemComboBox* list = nullptr;
    m_deviceRows = AddRows<qv::QVScenarioSet>(
        {ScnCodeRow<CScnDevice>(IDC_LIST, tr("Relay/Group")).LabelId(IDC_CAPTION).Into(&list)},
        [this] { return &Working(); });
    list->FillDevices(Doc());
    Name(IDC_CAPTION, IDC_LIST, tr("Relay or group"));

    CRowLook nameLook;
    nameLook.label = tr("Name");
    nameLook.labelId = IDC_NAME_LABEL;
    CRow<qv::QVScenarioSet> name =
        MakeRow<CScnDeviceName>({IDC_NAME, CFieldKind::Text, 0, 0, 0, CRelayName::kMaxChars, 0, nullptr}, nameLook);
    name.field.getText = &CScnDeviceName::GetText;
    name.field.setText = &CScnDeviceName::SetText;
    m_nameRows = AddRows<qv::QVScenarioSet>({name}, [this]() -> qv::QVScenarioSet* {
        qv::QVScenarioSet& w = Working();
        return w.relay >= 0 || w.group >= 0 ? &w : nullptr;
    });
    Name(IDC_NAME_LABEL, IDC_NAME, tr("Relay or group name"));

    auto* box = new QGroupBox(tr("Relays"), Dialog().Canvas());
    SetControlId(box, IDC_RELAYS_BOX);
    AddButton(IDC_SELECT_ALL, tr("Select all"));
    AddButton(IDC_CLEAR_ALL, tr("Clear all"));
    auto* relays = new QListWidget(Dialog().Canvas());
    SetControlId(relays, IDC_RELAYS);
    FillRelays(Doc(), relays);
    relays->setAccessibleName(tr("Relays of the group"));
    // The ticks apply to the chosen group's own set, which choosing the
    // group loads: relays the list does not show keep their bits.
    m_relayRows = AddRows<qv::QVGroupItem>({{BitsField<&qv::QVGroupItem::RELAYS>(IDC_RELAYS), {}, {}, 0, {}}},
                                           [this]() -> qv::QVGroupItem* {
                                               qv::QVScenarioSet& w = Working();
                                               return w.group >= 0 ? &w.groupRec : nullptr;
                                           });
    AddSeparator(IDC_SEPARATOR);
}

int CScnRlyGrp::ChosenGroup() const
{
    const qv::DeviceRef ref = qv::DecodeDeviceRef(SelectedCode(IDC_LIST));
    return ref.kind == qv::DeviceKind::Group ? ref.index : -1;
}

void CScnRlyGrp::LayoutStep(int& y)
{
    PlaceSelectionRow(IDC_CAPTION, IDC_LIST, y);
    PlaceNameRow(IDC_NAME_LABEL, IDC_NAME, y);
    // The member relays show only while a group is chosen.
    const bool group = ChosenGroup() >= 0;
    for (int id : {IDC_RELAYS_BOX, IDC_SELECT_ALL, IDC_CLEAR_ALL, IDC_RELAYS})
        if (QWidget* w = Dialog().Control(id))
            w->setVisible(group);
    if (group) {
        Place(IDC_RELAYS_BOX, kListX, y, kBoxWidth, kBoxHeight);
        Place(IDC_SELECT_ALL, 165, y + 20, kButtonWidth, kButtonHeight);
        Place(IDC_CLEAR_ALL, 265, y + 20, kButtonWidth, kButtonHeight);
        Place(IDC_RELAYS, 160, y + 55, kRelayListWidth, kRelayListHeight);
        y += kBoxHeight;
    }
    PlaceSeparator(IDC_SEPARATOR, y);
}

bool CScnRlyGrp::StoreStep(bool)
{
    qv::QVScenarioSet& w = Working();
    m_deviceRows->Store(Dialog());
    // What the step creates: the chosen relay in use without blinking, or
    // the chosen group in use.
    if (w.relay >= 0) {
        w.relayRec.VALID = 1;
        w.relayRec.FUNC = qv::kRelayFuncNoBlink;
    } else if (w.group >= 0) {
        w.groupRec.VALID = 1;
    } else {
        Dialog().AddError(IDC_LIST, qvid::IDS_SELECT_DEVICE);
        return false;
    }
    m_nameRows->Store(Dialog());
    m_relayRows->Store(Dialog());
    return true;
}

void CScnRlyGrp::OnButtonClick(int id)
{
    if (id != IDC_SELECT_ALL && id != IDC_CLEAR_ALL)
        return;
    uint32_t mask[2] = {0, 0};
    SetAllRelays(mask, id == IDC_SELECT_ALL);
}

void CScnRlyGrp::OnSelectionChange(int id)
{
    if (id != IDC_LIST)
        return;
    // The choice is the step's own loading: the chosen relay's or group's
    // name, and a group's relays, go into the working set and show; a
    // group in use shows what it holds, a new one starts empty.
    m_deviceRows->Store(Dialog());
    qv::QVScenarioSet& w = Working();
    if (w.relay >= 0) {
        qv::SetText(w.relayRec.NAME, Doc().RelayFunc().GetName(w.relay));
    } else if (w.group >= 0) {
        const bool inUse = Doc().Groups().IsValid(w.group);
        qv::SetText(w.groupRec.NAME, inUse ? Doc().Groups().GetName(w.group) : std::string());
        w.groupRec.RELAYS[0] = inUse ? Doc().Groups()[w.group].RELAYS[0] : 0;
        w.groupRec.RELAYS[1] = inUse ? Doc().Groups()[w.group].RELAYS[1] : 0;
    }
    m_nameRows->Show(Dialog());
    m_relayRows->Show(Dialog());
    Dialog().LayoutSteps();
}
