// Generated tones, drums and click trains.
#include "tools/render/tones.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "dsp/numbers.h"

namespace tk::render {
namespace {

constexpr double two_pi = tk::two_pi;
constexpr double level = 0.5;  // the amplitude or peak of every generated sound

// xorshift32: the same sequence on every platform, unlike std::rand.
class Noise {
  public:
    // The seed must not be 0: shifts and exclusive ors keep a zero state at zero, and next() would
    // return -1 for good.
    explicit Noise(std::uint32_t seed = 0x9e3779b9u) : state_(seed) {}
    // uniform in [-1, 1)
    double next() {
        // The three steps depend on their order and shift counts; together they pass through every
        // nonzero 32-bit state before repeating.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits give 0 to 16777215. Dividing by 2^23 and taking 1 away maps them to -1
        // up to just under 1. These values fit a float exactly, so a later conversion cannot round
        // one up to the open end.
        return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// Scales to a peak of `level` (a silent sound stays silent).
void normalise(std::vector<double>& v) {
    double peak = 0;
    for (double s : v) peak = std::max(peak, std::fabs(s));
    if (peak > 0)
        for (double& s : v) s *= level / peak;
}

std::vector<float> to_float(const std::vector<double>& v) {
    return std::vector<float>(v.begin(), v.end());
}

}  // namespace

long frames_for(double seconds, long sample_rate) {
    return std::lround(seconds * static_cast<double>(sample_rate));
}

double default_frequency(ToneKind kind) {
    switch (kind) {
        case ToneKind::sine:
            return 440;
        case ToneKind::saw:
            return 220;
        case ToneKind::kick:
            return 50;
        case ToneKind::snare:
            return 180;
        case ToneKind::pluck:
            return 220;
        case ToneKind::noise:
        case ToneKind::hat:
            return 0;
    }
    return 0;
}

std::vector<float> make_tone(const Tone& tone, long sample_rate) {
    const long n = frames_for(tone.seconds, sample_rate);
    const double sr = static_cast<double>(sample_rate);
    const double f = tone.frequency.value_or(default_frequency(tone.kind));
    std::vector<double> v(static_cast<std::size_t>(std::max(n, 0L)), 0.0);
    Noise noise;
    auto cycles = [&](long k) { return f * static_cast<double>(k) / sr; };  // phase in cycles
    switch (tone.kind) {
        case ToneKind::sine:
            for (long k = 0; k < n; ++k)
                v[k] = level * std::sin(two_pi * std::fmod(cycles(k), 1.0));
            return to_float(v);
        case ToneKind::saw:  // rises from 0 at sample 0
            for (long k = 0; k < n; ++k) {
                double p = cycles(k) + 0.5;
                v[k] = level * (2.0 * (p - std::floor(p)) - 1.0);
            }
            return to_float(v);
        case ToneKind::noise:
            for (long k = 0; k < n; ++k) v[k] = level * noise.next();
            return to_float(v);
        case ToneKind::kick: {  // a sine that falls from 5 f to f, with a long decay
            // The pitch changes with time, so the phase has to be summed step by step. With f = 50
            // the rate starts at 250 Hz and is near 124 Hz after 0.03 s.
            double phase = 0;
            for (long k = 0; k < n; ++k) {
                double t = static_cast<double>(k) / sr;
                v[k] = std::sin(phase) * std::exp(-t / 0.3);
                phase += two_pi * f * (1.0 + 4.0 * std::exp(-t / 0.03)) / sr;
            }
            break;
        }
        case ToneKind::snare:  // a short tone at f under a longer burst of noise
            for (long k = 0; k < n; ++k) {
                double t = static_cast<double>(k) / sr;
                v[k] = 0.6 * std::sin(two_pi * std::fmod(cycles(k), 1.0)) * std::exp(-t / 0.05) +
                       noise.next() * std::exp(-t / 0.12);
            }
            break;
        case ToneKind::hat: {  // differenced noise (bright), short decay
            double last = 0;
            for (long k = 0; k < n; ++k) {
                double t = static_cast<double>(k) / sr;
                double x = noise.next();
                v[k] = (x - last) * std::exp(-t / 0.04);
                last = x;
            }
            break;
        }
        case ToneKind::pluck: {  // Karplus-Strong: a noise-filled delay of one period, averaged
            // Rounding to whole samples shifts the pitch a little: 44100 / 220 gives 200 samples,
            // so 220.5 Hz. At least 2 keeps the neighbour in the ring a different element. f must
            // be above 0.
            std::size_t period = static_cast<std::size_t>(std::max(2L, std::lround(sr / f)));
            std::vector<double> ring(period);
            for (double& s : ring) s = noise.next();
            std::size_t i = 0;
            for (long k = 0; k < n; ++k) {
                std::size_t j = (i + 1) % period;
                v[k] = ring[i];
                // Each slot is averaged with its neighbour after it has been played, so every pass
                // round the ring is duller and, by the 0.996, quieter.
                ring[i] = 0.996 * 0.5 * (ring[i] + ring[j]);
                i = j;
            }
            break;
        }
    }
    // Only kick, snare, hat and pluck get here; the other kinds have already returned at their own
    // level.
    normalise(v);
    return to_float(v);
}

std::vector<float> make_clicks(const Clicks& clicks, long sample_rate) {
    const long n = frames_for(clicks.seconds, sample_rate);
    const double step = clicks.interval * static_cast<double>(sample_rate);
    std::vector<float> v(static_cast<std::size_t>(std::max(n, 0L)), 0.0f);
    // Steps under one sample would put several clicks on the same sample, and an empty list would
    // make the modulo below divide by zero; both give silence.
    if (step < 1.0 || clicks.values.empty()) return v;
    for (long k = 0;; ++k) {
        // Computed from k each time so that rounding does not add up: a step of 2.5 samples puts
        // clicks at 0, 3, 5 and 8.
        long at = std::lround(static_cast<double>(k) * step);
        if (at >= n) break;
        v[static_cast<std::size_t>(at)] =
            static_cast<float>(clicks.values[static_cast<std::size_t>(k) % clicks.values.size()]);
    }
    return v;
}

}  // namespace tk::render
