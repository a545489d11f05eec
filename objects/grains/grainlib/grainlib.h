// The grain engines' shared parts: the batch parameters and their messages,
// the batch scheduler, the scale, and the mixing loop that adds every sounding
// grain of a pool into two outlets. Batch parameters are drawn with
// tk::draw_below (dsp/random.h) in double precision.
//
// Units: times in samples unless named _ms; pan 0 (left) to 1 (right); a
// grain's window phase in frames of the window buffer. The pitch bounds of a
// batch are frequencies in Hz for the wavetable engine and playback increments
// (frames per output sample) for the sampled-sound engine.
//
// A grain record of either engine has at least these fields, used here:
//   long delay, duration; float window_phase, window_increment;
// Each engine tells its pool how a sounding slot is known and how a grain
// ends, and gives the mixing loop a voice: what one grain adds at one sample.
// The engine records themselves share the fields named before open() below.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <span>

#include "buffers/buffers.h"
#include "dsp/random.h"

namespace tk::grains {

inline constexpr long POOL_SIZE = 512;    // grain slots per instance
inline constexpr long SCALE_SIZE = 8192;  // scale members at most
inline constexpr double HALF_PI = 1.5707963267948966;

// Equal-power pan gains: cos and sin of pan * pi / 2.
struct Gains {
    float left;
    float right;
};
Gains pan_gains(double pan);

// The batch parameters, set by "grist" and the single messages below.
struct Batch {
    long events;           // grains per batch, within 0 .. 2^31 - 1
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
    const char* grist_usage;
};

// The defaults that differ between the engines.
struct Defaults {
    long events;
    float min_pitch;
    float max_pitch;
    const char* grist_usage;  // the argument line "grist" posts when it is refused
};

// All parameters to their defaults, the sample counts for `sample_rate`.
void reset(Batch& b, const Defaults& d, float sample_rate);
// The sample counts from the millisecond values.
void set_rate(Batch& b, float sample_rate);

// "grist": ten numbers.
void grist(Batch& b, const Args& args, float sample_rate);
// "setscale": 2 to SCALE_SIZE members, none negative.
void setscale(Batch& b, const Args& args);

void set_events(Batch& b, double f);
void set_transpose(Batch& b, double f);
void set_pitch_deviation(Batch& b, double f);
void set_low_block(Batch& b, double f);
void set_high_block(Batch& b, double f);
void set_steady(Batch& b, double f);
void set_constrain_scale(Batch& b, double f);

// "pitchspray": false, with its line, while the scale has fewer than 2 members.
bool scale_defined(const Batch& b);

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
// True when some duration a batch grain can draw lasts one sample or more;
// otherwise false, with the line that refuses the batch.
bool duration_reachable(const Batch& b);
// The line of a batch ended after a pool's worth of grains in a row were refused.
void report_refused_run();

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

// The grain slots of an instance and how many of them, from slot 0, a block
// visits (every slot from `live` on is free). A slot is sounding while
// Sounding(slot) holds; End(slot) frees it.
template <class G, bool (*Sounding)(const G&), void (*End)(G&)>
struct Pool {
    using Grain = G;
    G* slots;  // POOL_SIZE, from allocate()
    long live;

    static bool sounding(const G& g) { return Sounding(g); }
    static void end(G& g) { End(g); }

    bool allocate() {
        slots = new_array<G>(static_cast<std::size_t>(POOL_SIZE));
        return slots != nullptr;
    }
    void release() { free_array(slots, static_cast<std::size_t>(POOL_SIZE)); }
    std::span<G> all() const { return {slots, static_cast<std::size_t>(POOL_SIZE)}; }
    std::span<G> visited() const { return all().first(static_cast<std::size_t>(live)); }
    // A slot filled outside a batch: the blocks visit it from now on.
    void made(const G* g) { live = std::max(live, static_cast<long>(g - slots) + 1); }
    void free_all() {
        for (G& g : all()) End(g);
        live = 0;
    }
};

// The first free slot, or null.
template <class G, class Free>
G* free_slot(std::span<G> pool, Free is_free) {
    for (G& g : pool)
        if (is_free(g)) return &g;
    return nullptr;
}

// The fields every new grain starts with: its delay and duration (at least
// 1), the window phase at 0 and the window read once over the duration. The
// gains and the sound are the engine's.
template <class G>
void begin(G& g, long delay, long duration, long window_frames) {
    g.delay = delay;
    g.duration = duration;
    g.window_phase = 0;
    g.window_increment =
        static_cast<float>(static_cast<double>(window_frames) / static_cast<double>(duration));
}

// One batch: for k < events, takes the first free slot (`on_full()` and stop
// when there is none), draws the start of grain k and hands the slot to
// make(slot, start) unless its duration is below one sample; a slot that make
// leaves free is a refused grain (too long for its sound, blocked). The pool's
// live count grows to cover every grain made. The grains refused for their
// duration are reported in one line at the end.
//
// A batch of 0 events does nothing. A batch none of whose durations can
// reach one sample is refused before it starts, and a batch ends once
// POOL_SIZE grains in a row were refused: every batch returns after at most
// POOL_SIZE x (POOL_SIZE + 1) grains, whatever its count of events.
template <class P, class Free, class Full, class Make>
void run_batch(const Batch& b, P& pool, Free is_free, Full on_full, Make make) {
    using G = typename P::Grain;
    if (b.events <= 0 || !duration_reachable(b)) return;
    const std::span<G> all = pool.all();
    long too_short = 0;
    long refused_run = 0;  // grains refused since the last one made
    for (long k = 0; k < b.events; ++k) {
        if (refused_run == POOL_SIZE) {
            report_refused_run();
            break;
        }
        G* slot = free_slot(all, is_free);
        if (!slot) {
            on_full();
            break;
        }
        const Start s = draw_start(b, k);
        if (s.duration < 1) {
            ++too_short;
            ++refused_run;
            continue;
        }
        make(*slot, s);
        if (is_free(*slot)) {
            ++refused_run;
            continue;
        }
        refused_run = 0;
        pool.made(slot);
    }
    report_short(too_short);
}

// "grain": the DSP running and at least `count` arguments, or false with the
// lines of a refusal (`usage` names the arguments).
bool single_ready(const Args& args, long count, const char* usage);
// "grain": a duration of at least 1 ms and a pan within [0, 1], or false with
// the line of the refusal.
bool legal_duration(long duration_ms);
bool legal_pan(double pan);

// The slot of a "grain" of `duration_ms`, and its `duration` in samples: the
// first free slot, or null with the line of a full pool or of a duration
// below one sample. The caller fills the slot and marks it made.
template <class P, class Free>
typename P::Grain* take_single(P& pool, Free is_free, double duration_ms, float sample_rate,
                               long& duration) {
    using G = typename P::Grain;
    G* g = free_slot(pool.all(), is_free);
    if (!g) {
        error("could not insert grain");
        return nullptr;
    }
    duration = ms_to_samples(duration_ms, sample_rate);
    if (duration < 1) {
        report_short(1);
        return nullptr;
    }
    return g;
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
// phase is already past the end (the window shrank) ends. Afterwards the
// pool's live count stops past the last slot still sounding.
template <Envelope E, class P, class Voice>
void mix(P& pool, const buffers::View& block_window, float* left, float* right, long n,
         const Voice& block_voice) {
    using G = typename P::Grain;
    // local copies: the outlets' stores cannot change them, so they stay in registers
    const buffers::View window = block_window;
    const Voice voice = block_voice;
    const float limit = static_cast<float>(window.frames);
    const std::span<G> slots = pool.visited();
    for (G& slot : slots) {
        if (!P::sounding(slot)) continue;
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
            P::end(g);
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
                P::end(g);
                break;
            }
        }
        slot = g;
    }
    long live = static_cast<long>(slots.size());
    while (live > 0 && !P::sounding(slots[static_cast<std::size_t>(live - 1)])) --live;
    pool.live = live;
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

// The messages both engines share, for a record R with `batch`,
// `sample_rate` and `mute`: "grist", "setscale", "events", "transpose",
// "pitchdev", "lowblock", "highblock", "steady", "mute", "constrain_scale".
template <class R>
void on_grist(R* x, const Args& args) {
    grist(x->batch, args, x->sample_rate);
}
template <class R>
void on_setscale(R* x, const Args& args) {
    setscale(x->batch, args);
}
template <class R, void (*Set)(Batch&, double)>
void on_number(R* x, double f) {
    Set(x->batch, f);
}

template <class R>
void register_batch_messages() {
    message<on_grist<R>>("grist");
    message<on_setscale<R>>("setscale");
    message<on_number<R, set_events>, A_DEFFLOAT>("events");
    message<on_number<R, set_transpose>, A_DEFFLOAT>("transpose");
    message<on_number<R, set_pitch_deviation>, A_DEFFLOAT>("pitchdev");
    message<on_number<R, set_low_block>, A_DEFFLOAT>("lowblock");
    message<on_number<R, set_high_block>, A_DEFFLOAT>("highblock");
    message<on_number<R, set_steady>, A_DEFFLOAT>("steady");
    flag_message<&R::mute, A_DEFFLOAT>("mute");
    message<on_number<R, set_constrain_scale>, A_DEFFLOAT>("constrain_scale");
}

// ---------------------------------------------------------------------------
// The engine records R: both hold these fields, used below.
//   t_pxobject header; t_symbol* wave_name, * window_name;
//   t_buffer* wave_buffer, * window_buffer; short buffer_invalid;
//   float sample_rate; short mute; Batch batch; Pool<...> pool;

inline constexpr ZeroRate zero_rate{};  // 44100: silent at creation, the warning at "dsp"
inline constexpr const char* inlet_texts[] = {"(mesages) No Signal Input"};
inline constexpr const char* outlet_texts[] = {"(signal) Output 1", "(signal) Output 2"};
inline constexpr AssistTable assist_texts{inlet_texts, outlet_texts};

// The constructor's shared part: one signal inlet (its signal is ignored) and
// two signal outlets; the generator seeded from the time; the scale and the
// pool (false when either cannot be allocated); the buffer names from the
// arguments ("waveform" and "window" without them); the host's rate; the batch
// defaults and every slot free.
template <class R>
bool open(R* x, const Args& args, const Defaults& d) {
    z_dsp_setup(&x->header, 1);
    outlet_new(&x->header.z_ob, "signal");
    outlet_new(&x->header.z_ob, "signal");
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    x->batch.scale = new_array<float>(SCALE_SIZE);
    x->pool.allocate();
    if (!allocated(x->batch.scale, x->pool.slots)) return false;
    x->wave_name = args.is_symbol(0) ? args.symbol(0) : gensym("waveform");
    x->window_name = args.is_symbol(1) ? args.symbol(1) : gensym("window");
    x->sample_rate = new_sample_rate(zero_rate);
    reset(x->batch, d, x->sample_rate);
    x->pool.free_all();
    return true;
}

// The destructor's shared part.
template <class R>
void close(R* x) {
    z_dsp_free(&x->header);
    x->pool.release();
    free_array(x->batch.scale, SCALE_SIZE);
}

// Binds the mono buffer `name` into `bound`. On failure the previous binding
// stays, `invalid` is set and the line says why: no such buffer~, or
// `channels_text`.
void bind_mono(t_symbol* name, t_buffer*& bound, short& invalid, const char* channels_text);

// A new rate: the batch's sample counts computed again, every slot freed.
template <class R>
void rate_changed(R* x) {
    set_rate(x->batch, x->sample_rate);
    x->pool.free_all();
}

// "dsp" up to the routine: both buffers bound again by bind(x, wave, window),
// with its lines. Either failing: "You need some valid buffers" and no
// routine (silent outlets). A new rate recomputes the batch's sample counts
// and frees every slot. True when the engine adds its routine.
template <class R>
bool dsp_ready(R* x, t_signal** sp, void (*bind)(R*, t_symbol*, t_symbol*)) {
    bind(x, x->wave_name, x->window_name);
    if (x->buffer_invalid) {
        post("You need some valid buffers");
        return false;
    }
    return dsp_rate(x, x->sample_rate, sp, zero_rate, rate_changed<R>);
}

// "info": the count of active grains and both buffer names.
void post_info(long active, const t_symbol* wave_name, const t_symbol* window_name);

}  // namespace tk::grains
