// What the process families share: reporting, the length and fade-out rules, the
// two halves of the work area, and the filter and delay primitives. Internal to
// the process library.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dsp/tables.h"
#include "frame/frame.h"
#include "objects/playback/noteprocs/noteprocs.h"

namespace tk::noteprocs::detail {

// ---------------------------------------------------------------- sizes

inline constexpr int shape_table_size = 65536;
inline constexpr int function_table_size = 8192;
inline constexpr int envelope_size = 32768;
inline constexpr int flam_curve_size = 8192;
inline constexpr int max_sections = 20;
inline constexpr int section_floats = 8;  // c0 c1 c2 c3, x1 x2 y1 y2
inline constexpr int comb_header = 3;     // length marker, feedback, position

// ---------------------------------------------------------------- helpers

// printf-style text to the context's reporter.
void report(const Context& cx, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A frame count limited to 0 .. m / 2.
inline int limit_frames(const WorkArea& s, double frames) {
    return std::clamp(tk::truncate<int>(frames), 0, s.half_length / 2);
}

inline float* current(WorkArea& s) {
    return s.work + s.in_start;
}
inline float* other(WorkArea& s) {
    return s.work + s.out_start;
}

// The result written from out_start becomes the current sound.
inline void swap_halves(WorkArea& s) {
    int old_in = s.in_start;
    s.in_start = (s.in_start + s.half_length) % s.work_length;
    s.out_start = old_in;
}

// The last `frames` frames of the current sound fall linearly from 1 towards 0.
void fade_out(WorkArea& s, int frames);

// o[i] += g in[i] for i < n; the two runs do not overlap.
void add_scaled(float* o, const float* in, float g, int n);

inline double finite_or_zero(double v) {
    return std::isfinite(v) ? v : 0;
}

// Sine step: the table value at the phase times the amplitude, then the phase
// advances by `step` and wraps into the table.
struct SineStep {
    const float* table;
    double phase;  // 0 .. 8192
    double step;
    float next(float amplitude) {
        float v = table[static_cast<int>(phase)] * amplitude;
        phase += step;
        if (phase >= sine_table_size) phase = tk::wrap<double>(phase, sine_table_size);
        return v;
    }
};

inline SineStep sine_step(const Context& cx, double phase, double step) {
    return SineStep{cx.sine_table, tk::wrap<double>(finite_or_zero(phase), sine_table_size),
                    finite_or_zero(step)};
}

// ---------------------------------------------------------------- filters

// Second-order section (direct form II).
struct Section {
    float a0 = 0, a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    float w1 = 0, w2 = 0;
    float run(float x) {
        float w = x - b1 * w1 - b2 * w2;
        float y = a0 * w + a1 * w1 + a2 * w2;
        w2 = w1;
        w1 = w;
        return y;
    }
};

Section lowpass(double f, double sr);
Section highpass(double f, double sr);
Section bandpass(double f, double b, double sr);

// Two-pole resonator.
struct Resonator {
    float g = 0, c2 = 0, c3 = 0;
    float y1 = 0, y2 = 0;
    // Centre f and bandwidth b in Hz; scale mode 0 or other; `keep` keeps the state.
    void setup(float f, float b, int scale, bool keep, float sr);
    float run(float x) {
        float y = (g * x - c3 * y2) + c2 * y1;  // only the last product waits on y1
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Elliptic cascade: filters `channels` (1 or 2) runs of `frames` samples, run c
// at x[c] with its samples `stride` floats apart, in place, from a coefficient
// set (section count, c0 c1 c2 c3 per section, gain), each run with its own
// cleared state. The coefficients are set up in `section_state`. False
// (reported) when the set has more sections than the state holds; the samples
// are then unchanged.
bool cascade_filter(const Context& cx, const float* set, float* const* x, int channels, int stride,
                    int frames);

// The cascade over each channel of an interleaved sound.
inline bool cascade_interleaved(const Context& cx, const float* set, float* x, int frames,
                                int channels) {
    float* runs[2] = {x, x + 1};
    return cascade_filter(cx, set, runs, channels, channels, frames);
}

// ---------------------------------------------------------------- delays

// A delay in sample periods split into its whole and fractional parts.
struct Tap {
    int k;
    float r;
    explicit Tap(double samples)
        : k(tk::truncate<int>(samples)), r(static_cast<float>(samples - k)) {}
};

// Delay line over `capacity` floats; the length is limited to the capacity.
struct Delay {
    float* buffer = nullptr;
    int w = 0;
    int n = 1;
    void put(float x) {
        buffer[w] = x;
        if (++w == n) w = 0;
    }
    // Delay of k + r sample periods (0 <= r < 1), after the put of this sample;
    // a delay beyond the line reads 0.
    float read_at(int k, float r) const {
        int i1 = w - k;
        if (i1 < 0) i1 += n;
        if (i1 < 0 || i1 >= n) return 0;
        int i2 = i1 - 1;
        if (i2 < 0) i2 += n;
        return buffer[i1] + (buffer[i2] - buffer[i1]) * r;
    }
    float read(double samples) const {
        const Tap t(samples);
        return read_at(t.k, t.r);
    }
};

void delay_setup(Delay& d, float* line, int capacity, double longest, double sr);

// Comb and all-pass loop over a[]: a[0] length marker, a[1] feedback, a[2]
// position, memory from a[3]. Set-up sets the marker for a loop of `loop`
// seconds (limited to `capacity` floats), or keeps the one it has when
// `keep_length` is set; it always clears the memory and the position.
void comb_setup(float* a, int capacity, double loop, float feedback, bool keep_length, double sr);

// A loop's running state, held in locals while a process runs it; `comb` is
// one step of the comb (the all-pass steps run four loops at once, in the
// delay processes).
struct Loop {
    float* a;
    int end;  // integer part of the length marker, at least comb_header + 1
    int j;    // position
    float g;
    static Loop load(float* a) {
        int end = std::max(tk::truncate<int>(a[0]), comb_header + 1);
        int j = tk::truncate<int>(a[2]);
        if (j < comb_header || j >= end) j = comb_header;
        return Loop{a, end, j, a[1]};
    }
    void store() const { a[2] = static_cast<float>(j); }
    int advance() {
        if (end <= j) j = comb_header;
        return j++;
    }
    float comb(float x) {
        int i = advance();
        float y = a[i];
        a[i] = g * a[i] + x;
        return y;
    }
};

// ---------------------------------------------------------------- processes

// Each takes its parameters at p[0 ..] and works on the current sound.
void transpose(const Context& cx, WorkArea& s, const float* p);
void ringmod(const Context& cx, WorkArea& s, const float* p);
void retrograde(const Context& cx, WorkArea& s, const float* p);
void truncation(const Context& cx, WorkArea& s, const float* p);
void distort(const Context& cx, WorkArea& s, const float* p);
void flam1(const Context& cx, WorkArea& s, const float* p);
void flam2(const Context& cx, WorkArea& s, const float* p);
void flurrytick(const Context& cx, WorkArea& s, const float* p);

void butterworth(const Context& cx, WorkArea& s, const float* p);
void ellipse(const Context& cx, WorkArea& s, const float* p);
void sweepreson(const Context& cx, WorkArea& s, const float* p);
void resonenv(const Context& cx, WorkArea& s, const float* p);

void comber(const Context& cx, WorkArea& s, const float* p);
void slidecomb(const Context& cx, WorkArea& s, const float* p);
void flange(const Context& cx, WorkArea& s, const float* p);
void reverb1(const Context& cx, WorkArea& s, const float* p);
void feed1(const Context& cx, WorkArea& s, const float* p);
void comb4(const Context& cx, WorkArea& s, const float* p);
void ringfeed(const Context& cx, WorkArea& s, const float* p);
void stereovib(const Context& cx, WorkArea& s, const float* p);

}  // namespace tk::noteprocs::detail
