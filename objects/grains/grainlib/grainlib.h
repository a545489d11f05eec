// The grain engines' shared parts: the bounded random draw, the batch
// parameters and their messages, the batch scheduler, the scale, and the
// mixing loop that adds every sounding grain of a pool into two outlets.
//
// Units: times in samples unless named _ms; pan 0 (left) to 1 (right); a
// grain's window phase in frames of the window buffer. The pitch bounds of a
// batch are frequencies in Hz for the wavetable engine and playback increments
// (frames per output sample) for the sampled-sound engine.
//
// A grain record of either engine has at least these fields, used here:
//   float left_gain, right_gain, amplitude; long delay, duration;
//   float window_phase, window_increment;
// Each engine gives the mixing loop a voice: how it tells a sounding slot, how
// it ends a grain, and what one grain adds at one sample.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "buffers/buffers.h"

namespace tk::grains {

inline constexpr long POOL_SIZE = 512;    // grain slots per instance
inline constexpr long SCALE_SIZE = 8192;  // scale members at most
inline constexpr double HALF_PI = 1.5707963267948966;

// A draw between two bounds: lo + (hi - lo) * ((rand() % 32767) / 32767.0),
// in double and rounded to float. Lies in [lo, hi) for lo < hi (hi is never
// reached), in (hi, lo] for lo > hi.
float draw(double lo, double hi);

// Equal-power pan gains: cos and sin of pan * pi / 2.
struct Gains {
    float left;
    float right;
};
Gains pan_gains(double pan);

// The batch parameters, set by "grist" and the single messages below.
struct Batch {
    long events;           // grains per batch
    long horizon_samples;  // onsets are spread over [0, horizon)
    float min_pitch;       // Hz or increment, never negative
    float max_pitch;
    float min_pan;  // at least 0
    float max_pan;  // at most 1
    float min_amp;
    float max_amp;
    float min_dur_samples;  // not rounded
    float max_dur_samples;
    float min_dur_ms;
    float max_dur_ms;
    float horizon_ms;
    float transpose;        // above 0
    float pitch_deviation;  // 0 off, else grains deviate within [1/(d+1), d+1)
    float low_block;        // "pitchspray" drops grains below it; 0 off
    float high_block;       // ... and above it; 0 off
    short steady;           // onsets evenly spaced
    short constrain_scale;  // draw only scale members within [min_pitch, max_pitch]
    float* scale;           // SCALE_SIZE members, ascending
    long scale_length;      // 0: undefined
};

// The defaults that differ between the engines.
struct Defaults {
    long events;
    float min_pitch;
    float max_pitch;
};

// All parameters to their defaults, the sample counts for `sample_rate`.
void reset(Batch& b, const Defaults& d, float sample_rate);
// The sample counts from the millisecond values.
void set_rate(Batch& b, float sample_rate);

// "grist": ten numbers. `usage` is the engine's argument line.
void grist(Batch& b, const Args& args, float sample_rate, const char* usage);
// "setscale": 2 to SCALE_SIZE members, none negative.
void setscale(Batch& b, const Args& args);

void set_events(Batch& b, double f);
void set_transpose(Batch& b, double f);
void set_pitch_deviation(Batch& b, double f);
void set_low_block(Batch& b, double f);
void set_high_block(Batch& b, double f);

// What every batch grain draws first, in this order.
struct Start {
    long delay;  // samples before it sounds
    long duration;
    Gains gains;
    float amplitude;
};
// Grain k of a batch: delay (steady spacing, or drawn), duration, pan, amplitude.
Start draw_start(const Batch& b, long k);

// The index range a "pitchspray" grain draws from, [lo, hi).
struct Range {
    long lo;
    long hi;
    enum class Miss { none, low, high } miss;  // why the constraint fell back to the whole scale
};
// With the constraint: the members within [min_pitch, max_pitch], else the
// whole scale [0, last]; `miss` says which bound found no member.
Range constrained_range(const Batch& b);

// The factor of the pitch deviation (one draw), or 1 without deviation.
float deviation(const Batch& b);

// The block thresholds: true (with its line) when `value` is blocked. `both`:
// test the high block also after a low block (each with its line).
bool blocked(const Batch& b, float value, bool both);

// A console line for the grains of a batch refused for a duration below one sample.
void report_short(long count);

// The frames of buffer `bound`, if `name` still leads to it; empty otherwise.
buffers::View bound_view(t_symbol* name, const t_buffer* bound);

// A phase inside [0, limit), limit = the frame count as a float (false for
// NaN). Safe at any size: where the count rounds up to the float limit, the
// largest float below it is still below the count, so its frame is inside.
inline bool inside(float phase, float limit) {
    return phase >= 0.0f && phase < limit;
}
inline bool inside(float phase, long frames) {
    return inside(phase, static_cast<float>(frames));
}

// The first free slot, or null.
template <class G, class Free>
G* free_slot(std::span<G> pool, Free is_free) {
    for (G& g : pool)
        if (is_free(g)) return &g;
    return nullptr;
}

// One batch: for k < events, takes the first free slot (`on_full()` and stop
// when there is none), draws the start of grain k and hands the slot to
// make(slot, start) unless its duration is below one sample; `live` (the
// slots from 0 that may sound) grows to cover every slot handed out. Returns
// the number of grains refused for their duration.
template <class G, class Free, class Full, class Make>
long run_batch(const Batch& b, std::span<G> pool, long& live, Free is_free, Full on_full,
               Make make) {
    long too_short = 0;
    for (long k = 0; k < b.events; ++k) {
        G* slot = free_slot(pool, is_free);
        if (!slot) {
            on_full();
            break;
        }
        const Start s = draw_start(b, k);
        if (s.duration < 1) {
            ++too_short;
            continue;
        }
        make(*slot, s);
        live = std::max(live, static_cast<long>(slot - pool.data()) + 1);
    }
    return too_short;
}

// Channel c of a C-channel table at frame k + f (0 <= k < frames, 0 <= f < 1):
// the line toward frame k + 1, or frame k alone at the first and last frames
// and where f is 0. Both values are computed and one is chosen, so the loop
// has no branch here.
inline float line(const float* samples, long k, long frames, float f, long chans, long c) {
    const float a = samples[k * chans + c];
    const long next = k + 1 < frames ? k + 1 : k;
    const float b = samples[next * chans + c];
    const float between = a + (b - a) * f;
    return (k == 0 || next == k || f == 0.0f) ? a : between;
}

// How the envelope is read from the window.
enum class Envelope { truncated, interpolated };

// The window value at `phase` (0 <= phase < frames): the frame under it, or
// the line to the next frame, the frame alone at the first and last frames and
// at whole positions.
template <Envelope E>
float envelope(const buffers::View& w, float phase) {
    const long k = static_cast<long>(phase);
    if constexpr (E == Envelope::truncated) {
        return w.samples[k];
    } else {
        return line(w.samples, k, w.frames, phase - static_cast<float>(k), 1, 0);
    }
}

// Adds every sounding grain of `pool` into left and right (n samples), each
// from its delay on, with the envelope read from `window`. Once per grain and
// block, voice.enter(grain) checks its read position against the buffer as it
// is now (false: the voice ended the grain); per sample, voice.add(grain,
// envelope, left[i], right[i]) adds the grain's value and advances its own
// read position (false: the voice ended the grain); then the window phase
// advances and the grain ends when it passes the window's end. A grain whose
// phase is already past the end (the window shrank) ends. voice.sounding(grain)
// tells a sounding slot, voice.end(grain) frees one. Returns the number of
// slots from 0 that may still sound (past the last one that does).
template <Envelope E, class G, class Voice>
long mix(std::span<G> pool, const buffers::View& block_window, float* left, float* right, long n,
         const Voice& block_voice) {
    // local copies: the outlets' stores cannot change them, so they stay in registers
    const buffers::View window = block_window;
    const Voice voice = block_voice;
    const float limit = static_cast<float>(window.frames);
    for (G& slot : pool) {
        if (!voice.sounding(slot)) continue;
        G g = slot;
        long i = 0;
        if (g.delay > 0) {
            // a delay of d first sounds at sample d - 1 (1 and 0 both at once)
            if (g.delay > n) {
                slot.delay = g.delay - n;
                continue;
            }
            i = g.delay - 1;
            g.delay = 0;
        }
        if (!inside(g.window_phase, limit)) {
            voice.end(g);
            slot = g;
            continue;
        }
        if (!voice.enter(g)) {
            slot = g;
            continue;
        }
        for (; i < n; ++i) {
            const float e = envelope<E>(window, g.window_phase);
            if (!voice.add(g, e, left[i], right[i])) break;
            g.window_phase += g.window_increment;
            if (!inside(g.window_phase, limit)) {
                voice.end(g);
                break;
            }
        }
        slot = g;
    }
    long live = static_cast<long>(pool.size());
    while (live > 0 && !voice.sounding(pool[static_cast<std::size_t>(live - 1)])) --live;
    return live;
}

// Registers "dblclick" for an engine with two buffer names: opens the view of
// each that is a buffer~.
template <auto First, auto Second>
void dblclick_both();

namespace detail {
template <class C, class M>
C record_of(M C::*);
}

template <auto First, auto Second>
void dblclick_both() {
    using R = decltype(detail::record_of(First));
    bang_method m = [](t_object* o) {
        R* x = reinterpret_cast<R*>(o);
        buffers::open_view(x->*First);
        buffers::open_view(x->*Second);
    };
    static constexpr short codes[] = {A_CANT, A_NOTHING};
    addmess(reinterpret_cast<method>(m), "dblclick", codes);
}

// The messages both engines share, for a record R with `batch` and `mute`:
// "events", "transpose", "pitchdev", "lowblock", "highblock", "steady",
// "mute", "constrain_scale".
template <class R>
void on_events(R* x, double f) {
    set_events(x->batch, f);
}
template <class R>
void on_transpose(R* x, double f) {
    set_transpose(x->batch, f);
}
template <class R>
void on_pitchdev(R* x, double f) {
    set_pitch_deviation(x->batch, f);
}
template <class R>
void on_lowblock(R* x, double f) {
    set_low_block(x->batch, f);
}
template <class R>
void on_highblock(R* x, double f) {
    set_high_block(x->batch, f);
}
template <class R>
void on_steady(R* x, double f) {
    x->batch.steady = flag(f);
}
template <class R>
void on_constrain_scale(R* x, double f) {
    x->batch.constrain_scale = flag(f);
}

template <class R>
void register_batch_messages() {
    message<on_events<R>, A_DEFFLOAT>("events");
    message<on_transpose<R>, A_DEFFLOAT>("transpose");
    message<on_pitchdev<R>, A_DEFFLOAT>("pitchdev");
    message<on_lowblock<R>, A_DEFFLOAT>("lowblock");
    message<on_highblock<R>, A_DEFFLOAT>("highblock");
    message<on_steady<R>, A_DEFFLOAT>("steady");
    flag_message<&R::mute, A_DEFFLOAT>("mute");
    message<on_constrain_scale<R>, A_DEFFLOAT>("constrain_scale");
}

}  // namespace tk::grains
