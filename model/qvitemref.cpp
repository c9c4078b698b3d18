/*
 * Builds item-reference code lists from runs, each mapping one data array's indices onto codes
 * starting at a base. The factories add runs in list order. Find maps a code back to the first run
 * whose index range contains it. StateOf, Label and LineText rely on that lookup and fall back to
 * the bare number for codes outside every run.
 */
#include "qvitemref.h"

#include "qvdataarray.h"
#include "qvdeviceref.h"
#include "raduzududoc.h"

namespace qv {

CItemRefs CItemRefs::RelayGroupPreset(const CRADuzuduDoc& doc, bool withPresets)
{
    CItemRefs refs;
    refs.Add(doc.RelayFunc(), kRelayRefFirst, false);
    refs.Add(doc.Groups(), kGroupRefFirst, true);
    if (withPresets)
        refs.Add(doc.Presets(), kPresetRefFirst, true);
    return refs;
}

CItemRefs CItemRefs::InputSchedule(const CRADuzuduDoc& doc)
{
    CItemRefs refs;
    refs.Add(doc.Inputs(), kInputRefFirst, true);
    refs.Add(doc.Schedules(), kScheduleRefFirst, true);
    return refs;
}

CItemRefs CItemRefs::Present(const CQVDataArray& array)
{
    CItemRefs refs;
    refs.Add(array, kItemNumberFirst, false);
    return refs;
}

void CItemRefs::Add(const CQVDataArray& array, int base, bool inUseOnly) { m_runs.push_back({&array, base, inUseOnly}); }

const CItemRefs::Run* CItemRefs::Find(int code, int& index) const
{
    for (const Run& run : m_runs) {
        const int i = code - run.base;
        // Runs are searched in the order they were added, so if ranges overlap the earlier run
        // wins; e.g. with base 101, code 103 is index 2 when the array holds at least three items.
        if (i >= 0 && i < run.array->GetCount()) {
            index = i;
            return &run;
        }
    }
    return nullptr;
}

std::vector<int> CItemRefs::OfferedCodes() const
{
    std::vector<int> codes;
    for (const Run& run : m_runs)
        for (int i = 0; i < run.array->GetCount(); ++i)
            if (run.array->Exists(i) && (!run.inUseOnly || run.array->IsValid(i)))
                codes.push_back(run.base + i);
    return codes;
}

RefState CItemRefs::StateOf(int code) const
{
    // Code 0 means no item and is settled before any run is searched.
    if (code == 0)
        return RefState::None;
    int index = 0;
    const Run* run = Find(code, index);
    if (!run)
        return RefState::Unknown;
    // Presence is tested before use, so an absent item reports NotOnPanel even in an in-use-only
    // run.
    if (!run->array->Exists(index))
        return RefState::NotOnPanel;
    if (run->inUseOnly && !run->array->IsValid(index))
        return RefState::NotInUse;
    return RefState::Offered;
}

std::string CItemRefs::Label(int code) const
{
    int index = 0;
    const Run* run = Find(code, index);
    return run ? run->array->GetLabel(index) : std::to_string(code);
}

std::string CItemRefs::LineText(int code) const
{
    int index = 0;
    const Run* run = Find(code, index);
    return run ? run->array->GetListText(index, false) : std::to_string(code);
}

} // namespace qv
