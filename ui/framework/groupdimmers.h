#pragma once
// The dimmer check list: one checkable line per present dimming channel.

#include <cstdint>

class QListWidget;

namespace qv {
class CRADuzuduDoc;
}

// A page that edits a set of dimming channels inherits this next to its page
// base. Channel i is bit i of the set.
class CGroupDimmers {
public:
    virtual ~CGroupDimmers() = default;

    // Binds the list and fills it with the present channels, none selected.
    void FillDimmers(const qv::CRADuzuduDoc& doc, QListWidget* list);
    // Fills the bound list anew, after a change of the dimming boards.
    void RefillDimmers(const qv::CRADuzuduDoc& doc);
    void SetDimmerChecks(uint32_t mask);
    // Sets the bit of every listed channel in `mask` from its line; channels
    // that are not listed (boards not fitted) keep their bits.
    void ReadDimmerChecks(uint32_t& mask) const;
    // Checks or unchecks every listed channel and its bit; the others are kept.
    void SetAllDimmers(uint32_t& mask, bool checked);
    QListWidget* GetDimmerList() const { return m_dimmerList; }

private:
    QListWidget* m_dimmerList = nullptr;
};
