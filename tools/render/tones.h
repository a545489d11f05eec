// The sounds the renderer makes itself: tones, drums and click trains. Every
// one is deterministic: noise comes from a generator with a fixed seed, so a
// patch renders to the same samples every time.
#pragma once

#include <vector>

#include "tools/render/patch.h"

namespace tk::render {

// Samples in `seconds` at `sample_rate`, to the nearest sample.
long frames_for(double seconds, long sample_rate);

// Hz used when a tone gives no frequency (noise and hat ignore it).
double default_frequency(ToneKind kind);

// One channel of the tone. Sine and saw have an amplitude of 0.5, noise is
// uniform in [-0.5, 0.5), and kick, snare, hat and pluck are scaled to a peak
// of 0.5.
std::vector<float> make_tone(const Tone& tone, long sample_rate);

// A click every `interval` seconds from sample 0: click k sits at the sample
// nearest k × interval and has the value values[k % values.size()]; every
// other sample is 0. Needs interval × sample_rate >= 1.
std::vector<float> make_clicks(const Clicks& clicks, long sample_rate);

}  // namespace tk::render
