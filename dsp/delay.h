// Delay lines shared by the delay objects: a circular line of samples, the
// reads behind or ahead of its write position, and the raised-cosine sweep
// that modulates a delay.
//
// Units: lengths, positions and delays in samples; rates in Hz. A line's
// circular part is `length` samples (at least MIN_LENGTH); `storage` may hold
// a few samples more, allocated and cleared with it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "dsp/numbers.h"
#include "dsp/tables.h"
#include "frame/frame.h"

namespace tk::delay {

// The shortest line the wrapping and the interpolating reads work on.
inline constexpr long MIN_LENGTH = 2;

// What every delay does at creation when the host reports a rate of 0.
inline constexpr Notice ZERO_RATE_AT_NEW{Say::error, "zero sampling rate - set to 44100"};

// The length of a line of `samples` samples, raised to MIN_LENGTH with a
// console line when it is shorter.
inline long checked_length(long samples) {
    if (samples >= MIN_LENGTH) return samples;
    class_post("delay line of %ld samples is too short, using %ld", samples, MIN_LENGTH);
    return MIN_LENGTH;
}

// `i` brought into [0, len): one step for the usual case, a remainder for
// anything further (len >= 1).
inline long wrap_index(long i, long len) {
    if (i < 0) {
        i += len;
        if (i < 0) i = len - 1 - (-(i + 1) % len);
    } else if (i >= len) {
        i -= len;
        if (i >= len) i %= len;
    }
    return i;
}

// `v` limited to [lo, hi]; NaN gives lo.
inline float limit(float v, float lo, float hi) {
    if (!(v >= lo)) return lo;
    return v > hi ? hi : v;
}

// A delayed sample as the delays use it: 0 when it is not finite. A line
// that once holds an infinity or a NaN (from the input, a feedback signal or
// an overflow) would otherwise play it back for ever, even at feedback 0,
// since NaN times 0 is NaN; every finite sample passes unchanged. Written as
// one comparison so that the loops over stretches stay vector loops.
inline float finite_or_zero(float v) {
    return std::fabs(v) <= std::numeric_limits<float>::max() ? v : 0.0f;
}

// A delay time in milliseconds as a delay in samples at `rate` Hz:
// ms x 0.001 x rate, in double, rounded once to float. Numbers, stretches and
// signals of every delay go through it, so one setting gives one delay.
inline float ms_to_delay(double ms, double rate) {
    return static_cast<float>(ms * 0.001 * rate);
}

namespace detail {
template <class R, class F>
R record_of(F R::*);
}

// A handler for an integer message that sets a 16-bit flag field by the
// frame's flag rule (the low 16 bits: 65536 is off):
// tk::message<tk::delay::int_flag<&Thing::mute>>("mute").
template <auto Field>
void int_flag(decltype(detail::record_of(Field))* x, long n) {
    x->*Field = flag(static_cast<double>(n));
}

// A circular line in host memory. Zero-filled it is an empty line.
struct Line {
    float* samples;  // `storage` samples, or null when there is no line
    long length;     // circular part, samples
    long storage;    // allocated samples, length and more
};

inline void free_line(Line& line) {
    free_array(line.samples, static_cast<std::size_t>(line.storage));
    line.length = line.storage = 0;
}

// Replaces the line by a cleared one of `length` + `extra` samples. When the
// memory cannot be had (an hour at 192 kHz is 2.7 GB) the line is left empty,
// which the objects play as silence, and the console says so.
inline bool make_line(Line& line, long length, long extra) {
    free_line(line);
    float* s = new_array<float>(static_cast<std::size_t>(length + extra));
    if (!s) {
        class_error("out of memory for a delay line of %ld samples", length);
        return false;
    }
    line = {s, length, length + extra};
    return true;
}

inline void clear_line(Line& line) {
    for (long i = 0; i < line.storage; ++i) line.samples[i] = 0.0f;
}

// The limit of a feedback signal while protect is on.
inline constexpr float SIGNAL_FEEDBACK_LIMIT = 0.99f;

// The limit of a feedback number while protect is on.
inline constexpr float NUMBER_FEEDBACK_LIMIT = 1.0f;

// A feedback signal's value as the line takes it.
inline float signal_feedback(float v, bool protect) {
    return protect ? limit(v, -SIGNAL_FEEDBACK_LIMIT, SIGNAL_FEEDBACK_LIMIT) : v;
}

// A feedback number as the line takes it: limited like a signal under
// protect (NaN to the lower limit), as given without.
inline float number_feedback(double v, bool protect) {
    const auto f = static_cast<float>(v);
    return protect ? limit(f, -NUMBER_FEEDBACK_LIMIT, NUMBER_FEEDBACK_LIMIT) : f;
}

// A delay in samples (d >= 0) as whole samples below len and a fraction.
struct Split {
    long k;
    float f;
};
inline Split split_delay(float d, long len) {
    // d >= 0: truncation is the floor; the float of len - 1 may round up
    const long k = std::min(static_cast<long>(d), len - 1);
    return {k, d - static_cast<float>(k)};
}

// The position k samples behind the write position w (k in [0, len)).
inline long behind(long w, long k, long len) {
    const long r = w - k;
    return r < 0 ? r + len : r;
}

// The interpolated read behind a write position: the sample at r (in
// [0, len)), moved by the fraction f toward the one before it. In a line of
// interleaved frames, s points at the channel's first sample and stride is
// the frame's size.
inline float interpolate_behind(const float* s, long len, long r, float f, long stride = 1) {
    const long r2 = r == 0 ? len - 1 : r - 1;
    return s[r * stride] + (s[r2 * stride] - s[r * stride]) * f;
}

// The read behind a write position as the delays play it: 0 when not finite.
inline float read_behind(const float* s, long len, long r, float f, long stride = 1) {
    return finite_or_zero(interpolate_behind(s, len, r, f, stride));
}

// The sample at `read`, moved by f toward the one `stride` before it when
// interpolating (which must then lie in the line); 0 when not finite.
template <bool Interpolate>
inline float read_at(const float* read, float f, long stride = 1) {
    const float v = read[0];
    return finite_or_zero(Interpolate ? v + (read[-stride] - v) * f : v);
}

// body(j) for every j in [0, n): in groups of GROUP with a fixed count, then
// the rest one by one. At -O2 GCC makes a vector loop only of a loop whose
// count leaves no remainder, so the groups are what keeps the loops over
// stretches vector loops (the same operations on each sample, in the same
// order, so the same values as one loop). The loops that use it are
// functions of their own, never inlined: only at a function's boundary does
// GCC keep the __restrict of its pointers, without which it would not make
// them vector loops at all.
inline constexpr long GROUP = 8;
template <class Body>
inline void in_groups(long n, Body&& body) {
    long j = 0;
    for (; j + GROUP <= n; j += GROUP)
        for (long q = 0; q < GROUP; ++q) body(j + q);
    for (; j < n; ++j) body(j);
}

// The reads of a run of a line over which the read position does not wrap:
// `run` samples `stride` apart from `read` into dst, each moved by f toward
// the one before it when interpolating (read_behind along the stretch). The
// stretch must not be written during the run.
template <bool Interpolate>
[[gnu::noinline]] inline void read_stretch(const float* __restrict read, float* __restrict dst,
                                           long run, float f, long stride = 1) {
    if (stride == 1) {
        in_groups(run, [&](long j) { dst[j] = read_at<Interpolate>(read + j, f); });
    } else {
        for (long j = 0; j < run; ++j) dst[j] = read_at<Interpolate>(read + j * stride, f, stride);
    }
}

// The writes of such a run: each delayed sample times the feedback plus the
// input, `stride` apart from `write` (a stretch the run does not read).
[[gnu::noinline]] inline void write_stretch(float* __restrict write,
                                            const float* __restrict delayed,
                                            const float* __restrict in, long run, float feedback,
                                            long stride = 1) {
    if (stride == 1) {
        in_groups(run, [&](long j) { write[j] = delayed[j] * feedback + in[j]; });
    } else {
        for (long j = 0; j < run; ++j) write[j * stride] = delayed[j] * feedback + in[j];
    }
}

// The writes of a run with a feedback for every sample.
[[gnu::noinline]] inline void write_stretch(float* __restrict write,
                                            const float* __restrict delayed,
                                            const float* __restrict in, long run,
                                            const float* __restrict feedback, long stride = 1) {
    if (stride == 1) {
        in_groups(run, [&](long j) { write[j] = delayed[j] * feedback[j] + in[j]; });
    } else {
        for (long j = 0; j < run; ++j) write[j * stride] = delayed[j] * feedback[j] + in[j];
    }
}

// dst[j] = map(src[j]) for the n samples of a stretch, a vector loop where
// map is one (the delay or the feedback of every sample of a signal).
template <class Map>
[[gnu::noinline]] inline void map_stretch(const float* __restrict src, float* __restrict dst,
                                          long n, Map map) {
    in_groups(n, [&](long j) { dst[j] = map(src[j]); });
}

// Every sample of v that is not finite made 0 (finite_or_zero over a stretch).
[[gnu::noinline]] inline void finite_stretch(float* v, long n) {
    in_groups(n, [&](long j) { v[j] = finite_or_zero(v[j]); });
}

// The samples of a delay signal or a feedback signal taken at once: the
// loops over signals read a block in chunks of CHUNK samples, each first
// mapped into an array of its own on the stack.
inline constexpr long CHUNK = 64;

// The feedback from sample k of a run on: the one feedback, or the k-th of
// a feedback for every sample.
inline float feedback_from(float feedback, long) {
    return feedback;
}
inline const float* feedback_from(const float* feedback, long k) {
    return feedback + k;
}

// The writes of m samples from position w of a line of len > m samples (so
// that they wrap once at most): write_stretch over each part, with one
// feedback or a feedback for every sample.
template <class Feedback>
inline void write_around(float* s, long len, long w, const float* delayed, const float* in, long m,
                         Feedback feedback) {
    const long first = std::min(m, len - w);
    write_stretch(s + w, delayed, in, first, feedback);
    if (first < m)
        write_stretch(s, delayed + first, in + first, m - first, feedback_from(feedback, first));
}

// True when a run of `run` samples that reads from frame r (and the one before
// it when interpolating) and writes from frame w reads no sample it has
// written before: its reads may then all come first.
template <bool Interpolate>
inline bool reads_first(long r, long w, long run) {
    return r - w >= run || w - r >= run + (Interpolate ? 1 : 0);
}

// The swept read ahead of the write position w (in [0, len)): `sweep` samples
// (0 <= sweep < len) further on, interpolated toward the next sample. The
// delay is len - sweep samples.
inline float read_ahead(const float* s, long len, long w, float sweep) {
    long k = static_cast<long>(sweep);
    float f = sweep - static_cast<float>(k);
    long r = k + w;
    if (r >= len) r -= len;
    long r2 = r + 1 == len ? 0 : r + 1;
    return finite_or_zero(s[r] * (1.0f - f) + s[r2] * f);
}

// A raised cosine over one period, a - b cos(2 pi i / T) for the table's T
// entries: the shape of a sweep (tables of this kind are shared by every
// instance through tk::SharedTable).
inline void fill_raised_cosine(std::span<float> table, double a, double b) {
    const double size = static_cast<double>(table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<float>(a - b * std::cos(2 * tk::pi * static_cast<double>(i) / size));
}

// A sweep through a table of `Size` entries: the value under its phase, and
// the phase moved by an increment and brought back into [0, Size).
template <std::size_t Size>
struct Sweep {
    static constexpr float size = static_cast<float>(Size);
    static float at(const float* table, float phase) {
        return table[static_cast<std::size_t>(phase)];
    }
    static float advance(float phase, float increment) { return wrap(phase + increment, size); }
};

}  // namespace tk::delay
