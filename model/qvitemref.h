#pragma once
// Item references: the stored codes with which one item names another (a
// schedule's relay or group, an output's input or schedule, a dimmer's
// input). A reference field offers some items and may hold a code it does
// not offer; this says which codes are offered, in list order, and what an
// unoffered code names and why it is not offered, so that such a code can be
// shown and kept instead of being dropped.

#include <string>
#include <vector>

namespace qv {

class CQVDataArray;
class CRADuzuduDoc;

// Why a code is or is not offered by a reference field.
enum class RefState {
    None,       // code 0: no item
    Offered,    // an item the field lists
    NotInUse,   // an item that exists but is not in use
    NotOnPanel, // an item that the panel configuration does not have
    Unknown,    // a code that names no item of the field at all
};

class CItemRefs {
public:
    // Relays present, groups in use and, unless left out, presets in use;
    // codes relay i + 1, group i + 101, preset i + 201.
    static CItemRefs RelayGroupPreset(const CRADuzuduDoc& doc, bool withPresets);
    // Inputs and schedules in use; codes input i + 1, schedule i + 101.
    static CItemRefs InputSchedule(const CRADuzuduDoc& doc);
    // The items of one array that are present; codes item i + 1.
    static CItemRefs Present(const CQVDataArray& array);

    // Adds a run of codes: item i of `array` is code base + i, offered when
    // present and (if `inUseOnly`) in use.
    void Add(const CQVDataArray& array, int base, bool inUseOnly);

    // The offered codes in list order.
    std::vector<int> OfferedCodes() const;
    RefState StateOf(int code) const;
    // The label of the item a code names ("G02", "MR20"), or the code's
    // number when it names no item.
    std::string Label(int code) const;
    // The label and name of the item a code names, as drop-down lines show
    // it; the number alone when it names no item.
    std::string LineText(int code) const;

private:
    struct Run {
        const CQVDataArray* array;
        int base;
        bool inUseOnly;
    };
    // The run holding a code and the item index in it; nullptr when none.
    const Run* Find(int code, int& index) const;

    std::vector<Run> m_runs;
};

} // namespace qv
