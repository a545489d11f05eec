// Reading interleaved frames of a sample buffer at fractional positions:
// truncated to the frame under the position, or linearly interpolated toward
// the next frame (reading forward) or from the previous one (reading backward).
// Positions are in frames; the caller keeps them inside [0, frames).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace tk {

// The frames one block reads: C channels interleaved (C = 0: the channel count
// is known at run time and held in `chans`).
template <int C = 0>
struct Frames {
    const float* samples = nullptr;
    long frames = 0;
    long chans = C;

    long stride() const {
        if constexpr (C > 0)
            return C;
        else
            return chans;
    }
    // True for 0 <= position < frames (compared in double: exact for any frame
    // count); false for NaN.
    bool inside(float position) const {
        return position >= 0.0f && static_cast<double>(position) < static_cast<double>(frames);
    }
    float at(long f, long c) const { return samples[f * stride() + c]; }
    // The frame under `position` (inside the frames).
    float truncated(float position, long c) const { return at(static_cast<long>(position), c); }
    // Linear interpolation toward the next frame (forward) or from the previous
    // one (backward); the end frame alone where there is no neighbour.
    float interpolated(float position, bool forward, long c) const {
        const long f = static_cast<long>(position);
        const float r = position - static_cast<float>(f);
        if (forward) {
            if (f + 1 >= frames) return at(f, c);
            return at(f, c) + r * (at(f + 1, c) - at(f, c));
        }
        if (f == 0) return at(f, c);
        return at(f - 1, c) + r * (at(f, c) - at(f - 1, c));
    }
};

// The channel each of Outs outlets plays from a buffer of `chans` channels (at
// least 1): outlet c plays channel c, or the last channel when the buffer has
// fewer (a mono buffer feeds every outlet).
template <std::size_t Outs>
std::array<long, Outs> outlet_channels(long chans) {
    std::array<long, Outs> channel;
    for (std::size_t c = 0; c < Outs; ++c) channel[c] = std::min(static_cast<long>(c), chans - 1);
    return channel;
}

}  // namespace tk
