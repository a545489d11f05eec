// The table of stored loops the looping players keep ("store_loop",
// "recall_loop"): SLOTS slots numbered from 0, each a record with at least a
// `samps` field, the pass length in samples; 0 marks an empty slot.
#pragma once

#include <algorithm>

#include "frame/frame.h"

namespace tk::loops {

inline constexpr long SLOTS = 1024;

// The slot of a "store_loop" or "recall_loop" number (truncated), or null
// with the console line when there is none.
template <class Slot>
Slot* slot_at(Slot* slots, double value) {
    const long k = truncate<long>(value);
    if (k < 0 || k >= SLOTS) {
        error("bindex %d out of range", truncate<int>(value));
        return nullptr;
    }
    return &slots[k];
}

// The slot "recall_loop" reads, or null with the console line when the number
// names no slot or an empty one.
template <class Slot>
const Slot* stored_at(const Slot* slots, double value) {
    const Slot* s = slot_at(slots, value);
    if (s && s->samps == 0) {
        error("no loop stored at position %d!", truncate<int>(value));
        return nullptr;
    }
    return s;
}

// A recalled loop of `samps` samples widens the pass length bounds to hold it.
inline void widen(long& min_samps, long& max_samps, long samps) {
    min_samps = std::min(min_samps, samps);
    max_samps = std::max(max_samps, samps);
}

}  // namespace tk::loops
