#pragma once
// "Presets": each preset's list of up to eight actions, each switching a
// relay or group, dimming a channel or running another preset.

#include "formindexview.h"
#include "qvrecord.h"

class QGroupBox;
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

    // Stores the preset's fields, then, once the user has edited the
    // preset, moves its actions up over the empty ones; when any moved, the
    // item is shown again.
    bool StorePage() override;
    void LoadPage() override;
    QString GetInfoText() const override;

private:
    // Lays out the block of step k, whose rows are made in `box`.
    void LayOutStep(QGroupBox* box, int k) const;

    // The item lists of a step, which the page fills.
    struct Lists {
        CRlyGrpComboBox* device;
        CIsVisibleComboBox* dimmer;
        CIsVisibleComboBox* preset;
    };
    Lists m_lists[qv::kPresetSteps];
};
