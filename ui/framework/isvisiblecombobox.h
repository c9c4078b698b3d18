#pragma once
// The drop-down list of the items of one array that are present for the
// panel configuration.

#include "codecombobox.h"

// Codes: item i is i + 1.
class CIsVisibleComboBox : public CCodeComboBox {
    Q_OBJECT
public:
    explicit CIsVisibleComboBox(QWidget* parent = nullptr) : CCodeComboBox(parent) {}

    void Bind(const qv::CQVDataArray* array) { m_array = array; }
    void Fill();

private:
    const qv::CQVDataArray* m_array = nullptr;
};
