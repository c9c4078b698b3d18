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

// The list offers relays and groups; a preset code is none of them.
bool IsRelayCode(int code) { return qv::DecodeDeviceRef(code).kind == qv::DeviceKind::Relay; }
bool IsGroupCode(int code) { return qv::DecodeDeviceRef(code).kind == qv::DeviceKind::Group; }

} // namespace

CScnRlyGrp::CScnRlyGrp(CScnDialog& dialog) : CScnGroup(dialog) {}

void CScnRlyGrp::CreateControls()
{
    AddLabel(IDC_CAPTION, tr("Relay/Group"));
    AddItemCombo(IDC_LIST)->FillDevices(Doc());
    Name(IDC_CAPTION, IDC_LIST, tr("Relay or group"));
    CreateNameRow(IDC_NAME_LABEL, IDC_NAME, tr("Relay or group"));
    auto* box = new QGroupBox(tr("Relays"), Dialog().Canvas());
    SetControlId(box, IDC_RELAYS_BOX);
    AddButton(IDC_SELECT_ALL, tr("Select all"));
    AddButton(IDC_CLEAR_ALL, tr("Clear all"));
    auto* list = new QListWidget(Dialog().Canvas());
    SetControlId(list, IDC_RELAYS);
    FillRelays(Doc(), list);
    list->setAccessibleName(tr("Relays of the group"));
    AddSeparator(IDC_SEPARATOR);
}

int CScnRlyGrp::ChosenGroup() const
{
    const int code = SelectedCode(IDC_LIST);
    return IsGroupCode(code) ? qv::DecodeDeviceRef(code).index : -1;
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
    const int code = SelectedCode(IDC_LIST);
    w.relay = -1;
    w.group = -1;
    if (IsRelayCode(code)) {
        w.relay = qv::DecodeDeviceRef(code).index;
        w.relayRec.VALID = 1;
        w.relayRec.FUNC = qv::kRelayFuncNoBlink;
        ReadName(IDC_NAME, w.relayRec.NAME, sizeof w.relayRec.NAME);
        return true;
    }
    if (IsGroupCode(code)) {
        w.group = qv::DecodeDeviceRef(code).index;
        w.groupRec.VALID = 1;
        ReadName(IDC_NAME, w.groupRec.NAME, sizeof w.groupRec.NAME);
        // The ticks apply to the group's own set: relays the list does not
        // show keep their bits, and nothing of an earlier choice is carried.
        const bool inUse = Doc().Groups().IsValid(w.group);
        w.groupRec.RELAYS[0] = inUse ? Doc().Groups()[w.group].RELAYS[0] : 0;
        w.groupRec.RELAYS[1] = inUse ? Doc().Groups()[w.group].RELAYS[1] : 0;
        ReadRelayChecks(w.groupRec.RELAYS);
        return true;
    }
    Dialog().AddError(IDC_LIST, qvid::IDS_SELECT_DEVICE);
    return false;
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
    const int code = SelectedCode(IDC_LIST);
    QString name;
    const uint32_t none[2] = {0, 0};
    if (IsRelayCode(code)) {
        name = FromRecordText(Doc().RelayFunc().GetName(qv::DecodeDeviceRef(code).index));
    } else if (const int group = ChosenGroup(); group >= 0) {
        // A group in use shows what it holds; a new one starts empty.
        const bool inUse = Doc().Groups().IsValid(group);
        if (inUse)
            name = FromRecordText(Doc().Groups().GetName(group));
        SetRelayChecks(inUse ? Doc().Groups()[group].RELAYS : none);
    }
    Dialog().SetText(IDC_NAME, name);
    Dialog().LayoutSteps();
}
