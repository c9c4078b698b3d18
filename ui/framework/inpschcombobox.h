#pragma once
// The drop-down list of what controls a dry-contact output: inputs and
// schedules in use.

#include "codecombobox.h"

namespace qv {
class CRADuzuduDoc;
}

// Codes: input i is i + 1, schedule i is i + 101 (qvdeviceref.h).
class CInpSchComboBox : public CCodeComboBox {
    Q_OBJECT
public:
    explicit CInpSchComboBox(QWidget* parent = nullptr) : CCodeComboBox(parent) {}

    void Fill(const qv::CRADuzuduDoc& doc);
};
