#pragma once
// The relay/group step of a scenario: the relay, or the group with its
// member relays, that the scenario's inputs and schedule control.

#include "grouprelays.h"
#include "scngroup.h"

class CScnRlyGrp : public CScnGroup, public CGroupRelays {
public:
    static constexpr int IDC_LIST = 10601;
    static constexpr int IDC_NAME = 10603;
    static constexpr int IDC_RELAYS_BOX = 2402;
    static constexpr int IDC_SELECT_ALL = 2403;
    static constexpr int IDC_CLEAR_ALL = 2404;
    static constexpr int IDC_RELAYS = 2405;

    explicit CScnRlyGrp(CScnDialog& dialog);

    void CreateControls() override;
    void LayoutStep(int& y) override;
    bool StoreStep(bool quiet) override;
    void OnButtonClick(int id) override;
    void OnSelectionChange(int id) override;

private:
    // The group index of the chosen line, or -1 for a relay or "(none)".
    int ChosenGroup() const;

    CFieldTable* m_deviceRows = nullptr;
    CFieldTable* m_nameRows = nullptr;
    CFieldTable* m_relayRows = nullptr;
};
