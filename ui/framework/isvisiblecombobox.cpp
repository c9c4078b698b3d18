/*
 * Fills the list from the bound array's present items, or from an empty reference set.
 */
#include "isvisiblecombobox.h"

#include "qvdataarray.h"

void CIsVisibleComboBox::Fill()
{
    SetRefs(m_array ? qv::CItemRefs::Present(*m_array) : qv::CItemRefs());
}
