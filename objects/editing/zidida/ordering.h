// The amplitude ordering of the onset analysis: an exchange sort of parallel
// amplitude and frequency arrays, largest amplitude first. Pass p leaves at
// place p the first-met largest of the entries p.. and only ever swaps within
// them, so the first `passes` places come out the same as after every pass;
// the analysis reads five places and runs five passes.
#pragma once

#include <algorithm>
#include <utility>

namespace zidida {

inline constexpr long ORDERED_PLACES = 5;

// Orders `count` entries, running `passes` passes (count - 1 for the whole sort).
inline void order_by_amplitude(float* amp, float* freq, long count, long passes) {
    const long last = std::min(passes, count - 1);
    for (long p = 0; p < last; ++p) {
        float top = amp[p];
        for (long k = p + 1; k < count; ++k) {
            if (amp[k] > top) {
                std::swap(amp[k], amp[p]);
                std::swap(freq[k], freq[p]);
                top = amp[p];
            }
        }
    }
}

}  // namespace zidida
