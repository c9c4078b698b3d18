#pragma once
// "Presets": each preset's list of up to eight actions, each switching a
// relay or group, dimming a channel or running another preset.

#include "formindexview.h"
#include "qvrecord.h"

class QComboBox;
class QWidget;
class CIsVisibleComboBox;
class CRlyGrpComboBox;

class CPagePresets : public CFormIndexView {
    Q_OBJECT
public:
    static constexpr int kMaxListHeight = 420; // pixels
    // Action k (0..7) adds k to each id.
    static constexpr int IDC_ACTION = 3211;
    static constexpr int IDC_DEVICE_LABEL = 3221;
    static constexpr int IDC_DEVICE = 3231;
    static constexpr int IDC_PRESET_LABEL = 3241;
    static constexpr int IDC_PRESET = 3251;
    static constexpr int IDC_DIMMER_LABEL = 3261;
    static constexpr int IDC_DIMMER = 3271;
    static constexpr int IDC_PRIORITY_LABEL = 3281;
    static constexpr int IDC_PRIORITY = 3291;
    static constexpr int IDC_LEVEL_LABEL = 3301;
    static constexpr int IDC_LEVEL = 3311;
    static constexpr int IDC_LEVEL_UNIT = 3321;

    explicit CPagePresets(qv::CRADuzuduDoc& doc, QWidget* parent = nullptr);

    // Stores the steps the user edited, then, once the user has edited the
    // preset, moves its actions up over the empty ones; when any moved, the
    // item is shown again.
    bool StorePage() override;
    void LoadPage() override;
    QString GetInfoText() const override;
    void LoadItem() override;

private:
    struct Block {
        QComboBox* action;
        CRlyGrpComboBox* device;
        QComboBox* priority;
        CIsVisibleComboBox* dimmer;
        CIsVisibleComboBox* preset;
    };
    // Shows only the controls of the block's action.
    void ShowStep(int k);
    // Whether the user edited a control of block k since the item was loaded.
    bool StepEdited(int k) const;

    Block m_blocks[qv::kPresetSteps];
    // The item lists are filled when the page is first shown, not when the
    // document opens; until then the page has nothing of its own to store.
    bool m_listsFilled = false;
};
