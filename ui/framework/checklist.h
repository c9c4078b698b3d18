#pragma once
// Helpers of the relay and dimmer check lists: checkable lines whose item
// data is a bit index of a set of up to 64 bits.

#include <cstdint>

class QListWidget;

namespace qv {
class CQVDataArray;
}

namespace checklist {

// A set of 64 bits stored as two 32-bit words (bit i is bit i % 32 of word i /
// 32).
inline uint64_t JoinWords(const uint32_t words[2]) {
  return uint64_t{words[0]} | (uint64_t{words[1]} << 32);
}
inline void SplitWords(uint64_t bits, uint32_t words[2]) {
  words[0] = static_cast<uint32_t>(bits);
  words[1] = static_cast<uint32_t>(bits >> 32);
}

// One checkable line per present item of `array` (label and name), none
// selected.
void Fill(QListWidget *list, const qv::CQVDataArray &array);
// Each line's check box from the bit of its index.
void SetChecks(QListWidget *list, uint64_t bits);
// The bits of the listed lines.
uint64_t ListedBits(const QListWidget *list);
// `stored` with the bit of every listed line set from its check box: a bit
// that no line shows (a relay beyond the panel, a channel of a board not
// fitted) is kept as it was, so looking at a set never drops it.
uint64_t ReadChecks(const QListWidget *list, uint64_t stored);
// Checks or unchecks every line; returns `stored` with the listed bits set
// or cleared and the others kept.
uint64_t SetAll(QListWidget *list, bool checked, uint64_t stored);

} // namespace checklist
