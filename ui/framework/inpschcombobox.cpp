#include "inpschcombobox.h"

#include "raduzududoc.h"

void CInpSchComboBox::Fill(const qv::CRADuzuduDoc& doc)
{
    std::vector<Line> lines;
    const auto& inputs = doc.Inputs();
    const auto& schedules = doc.Schedules();
    AddItems(lines, inputs, 1, [&](int i) { return inputs.IsValid(i); });
    AddItems(lines, schedules, kScheduleBase, [&](int i) { return schedules.IsValid(i); });
    SetLines(lines);
}
