// Reading interleaved frames of a sample buffer at fractional positions:
// truncated to the frame under the position, or linearly interpolated toward
// the next frame (reading forward) or from the previous one (reading backward).
// Positions are in frames; the caller keeps them inside [0, frames).
#pragma once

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
        return interpolated(f, position - static_cast<float>(f), forward, c);
    }
    // The same read at frame f (inside the frames) and fraction r in [0, 1]:
    // for a caller that keeps its position in double, so that the frame never
    // comes from a float rounded up past the last one.
    float interpolated(long f, float r, bool forward, long c) const {
        if (forward) {
            if (f + 1 >= frames) return at(f, c);
            return at(f, c) + r * (at(f + 1, c) - at(f, c));
        }
        if (f == 0) return at(f, c);
        return at(f - 1, c) + r * (at(f, c) - at(f - 1, c));
    }
};

}  // namespace tk
