// Linear fade-in and fade-out at both ends of a stretch of sound (a loop pass,
// a note), the taper of the looping players.
//
// The gain depends on how far into the stretch the read is (`elapsed`) and how
// much of it is left (`remaining`), both in the same unit as the fade length
// (output samples for a loop pass, buffer frames along a note):
//
//   elapsed < length    ->  elapsed / length      (fading in)
//   remaining < length  ->  remaining / length    (fading out)
//   otherwise           ->  1
//
// The quotients are taken in float, a division per faded sample (not a
// product with 1 / length, which differs in the last bit for some steps). A
// fade length of 0 or less never fades (the divisions are never reached).
#pragma once

namespace tk {

struct Taper {
    long length = 0;  // fade length, samples or frames

    static Taper of(long length) { return {length}; }
    // The gain at a read `elapsed` into the stretch with `remaining` of it to go.
    template <class N>
    float gain(N elapsed, N remaining) const {
        const N n = static_cast<N>(length);
        const float t = static_cast<float>(length);
        if (elapsed < n) return static_cast<float>(elapsed) / t;
        if (remaining < n) return static_cast<float>(remaining) / t;
        return 1.0f;
    }
};

// A value times its gain. A silent sample comes out as +0 whatever the sign of
// the value (adding +0 turns -0 into +0, and the compiler may not drop it), so
// silence is the same bits in every host: Pd writes -0 out as +0.
inline float faded(float value, float gain) {
    return value * gain + 0.0f;
}

}  // namespace tk
