/*
 * Fills the drop-down with the document's input and schedule references.
 */
#include "inpschcombobox.h"

#include "raduzududoc.h"

void CInpSchComboBox::Fill(const qv::CRADuzuduDoc& doc) { SetRefs(qv::CItemRefs::InputSchedule(doc)); }
