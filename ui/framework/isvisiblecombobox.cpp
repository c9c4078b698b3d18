#include "isvisiblecombobox.h"

#include "qvdataarray.h"

void CIsVisibleComboBox::Fill()
{
    std::vector<Line> lines;
    if (m_array)
        AddItems(lines, *m_array, 1, [this](int i) { return m_array->Exists(i); });
    SetLines(lines);
}
