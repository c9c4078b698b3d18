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
// The bits of the checked lines only.
uint64_t ReadChecks(const QListWidget* list);
// Checks or unchecks every line; returns the bits of the checked lines.
uint64_t SetAll(QListWidget* list, bool checked);

} // namespace checklist
