#include "rlygrpcombobox.h"

#include "raduzududoc.h"

void CRlyGrpComboBox::Fill(const qv::CRADuzuduDoc& doc)
{
    std::vector<Line> lines;
    const auto& relays = doc.RelayFunc();
    const auto& groups = doc.Groups();
    const auto& presets = doc.Presets();
    AddItems(lines, relays, 1, [&](int i) { return relays.Exists(i); });
    AddItems(lines, groups, kGroupBase, [&](int i) { return groups.IsValid(i); });
    if (!m_withoutPresets)
        AddItems(lines, presets, kPresetBase, [&](int i) { return presets.IsValid(i); });
    SetLines(lines);
}
