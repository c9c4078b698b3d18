/*
 * Fills the list from the document's relay, group and preset references, with presets left out
 * once SetWithoutPresets(true) was called.
 */
#include "rlygrpcombobox.h"

#include "raduzududoc.h"

void CRlyGrpComboBox::Fill(const qv::CRADuzuduDoc& doc)
{
    SetRefs(qv::CItemRefs::RelayGroupPreset(doc, !m_withoutPresets));
}
