#pragma once
// The drop-down list of what a schedule, input or preset step controls:
// present relays, groups in use and (unless left out) presets in use.

#include "codecombobox.h"

namespace qv {
class CRADuzuduDoc;
}

// Codes: relay i is i + 1, group i is i + 101, preset i is i + 201.
class CRlyGrpComboBox : public CCodeComboBox {
    Q_OBJECT
public:
    static constexpr int kGroupBase = 101;
    static constexpr int kPresetBase = 201;

    explicit CRlyGrpComboBox(QWidget* parent = nullptr) : CCodeComboBox(parent) {}

    void SetWithoutPresets(bool without) { m_withoutPresets = without; }
    void Fill(const qv::CRADuzuduDoc& doc);

private:
    bool m_withoutPresets = false;
};
