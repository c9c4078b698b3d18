#pragma once
// Helpers of the relay and dimmer check lists: checkable lines whose item
// data is a bit index of a set of up to 64 bits.

#include <cstdint>

class QListWidget;

namespace qv {
class CQVDataArray;
}

namespace checklist {

// One checkable line per present item of `array` (label and name), none selected.
void Fill(QListWidget* list, const qv::CQVDataArray& array);
// Each line's check box from the bit of its index.
void SetChecks(QListWidget* list, uint64_t bits);
// The bits of the listed lines.
uint64_t ListedBits(const QListWidget* list);
// `stored` with the bit of every listed line set from its check box: a bit
// that no line shows (a relay beyond the panel, a channel of a board not
// fitted) is kept as it was, so looking at a set never drops it.
uint64_t ReadChecks(const QListWidget* list, uint64_t stored);
// Checks or unchecks every line; returns `stored` with the listed bits set
// or cleared and the others kept.
uint64_t SetAll(QListWidget* list, bool checked, uint64_t stored);

} // namespace checklist
