#pragma once
// The relay check list: one checkable line per present relay.

#include <cstdint>

class QListWidget;

namespace qv {
class CRADuzuduDoc;
}

// A page that edits a set of relays inherits this next to its page base. A
// relay set is two words: relay i is bit i % 32 of word i / 32.
class CGroupRelays {
public:
    virtual ~CGroupRelays() = default;

    // Binds the list and fills it with the present relays, none selected.
    void FillRelays(const qv::CRADuzuduDoc& doc, QListWidget* list);
    void RefillRelays(const qv::CRADuzuduDoc& doc);
    void SetRelayChecks(const uint32_t mask[2]);
    // Sets the bit of every listed relay in `mask` from its line; relays
    // that are not listed (beyond the panel) keep their bits.
    void ReadRelayChecks(uint32_t mask[2]) const;
    // Checks or unchecks every listed relay and its bit; the bits of relays
    // not listed are kept.
    void SetAllRelays(uint32_t mask[2], bool checked);
    QListWidget* GetRelayList() const { return m_relayList; }

private:
    QListWidget* m_relayList = nullptr;
};
