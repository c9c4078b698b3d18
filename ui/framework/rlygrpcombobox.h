#pragma once
// The drop-down list of what a schedule, input or preset step controls:
// present relays, groups in use and (unless left out) presets in use.

#include "codecombobox.h"

namespace qv {
class CRADuzuduDoc;
}

// Codes: the device references of the items (qvdeviceref.h).
class CRlyGrpComboBox : public CCodeComboBox {
    Q_OBJECT
public:
    explicit CRlyGrpComboBox(QWidget* parent = nullptr) : CCodeComboBox(parent) {}

    void SetWithoutPresets(bool without) { m_withoutPresets = without; }
    void Fill(const qv::CRADuzuduDoc& doc);

private:
    bool m_withoutPresets = false;
};
