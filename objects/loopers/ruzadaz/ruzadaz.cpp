// ruzadaz~: plays a named buffer~ as a chain of short loops (segments) cut from
// random places, each with a random start, duration and increment (frames per
// output sample; negative plays backwards). Unlocked, each segment plays once
// and a new one is cut; locked, the segment repeats, optionally varied a little
// on every pass (duration, start, increment). Every pass fades in and out over
// the taper; switching to a recalled or forced loop fades out over 5 samples.
// Loops can be stored in 1024 slots and recalled.
//
// Units: durations in milliseconds in arguments, inlets and messages, seconds
// inside; pass lengths and fades in output samples; positions in frames.
//
// The buffer's frame count, channel count and sample pointer are taken at
// "dsp"; every block reads the buffer's current samples, and a buffer that has
// shrunk since is played within its current frames (a channel count that has
// changed silences the object until the next "dsp").
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "buffers/buffers.h"
#include "dsp/frames.h"
#include "dsp/random.h"
#include "dsp/taper.h"
#include "objects/loopers/looptable/looptable.h"

namespace {

constexpr long FADE_LENGTH = 5;  // samples of a switching fade
constexpr long MIN_TAPER_SAMPLES = 2;
constexpr float DEFAULT_TAPER = 0.0001f;  // seconds; also the shortest accepted
constexpr double DEFAULT_TAPER_MS = 0.1;
constexpr float MAX_TAPER = 10.0f;  // seconds
constexpr double DEFAULT_MIN_SEGDUR_MS = 100.0;
constexpr double DEFAULT_MAX_SEGDUR_MS = 800.0;
constexpr double MIN_SEGDUR_FLOOR_MS = 30.0;  // the least inlet 3 sets
constexpr double MAX_SEGDUR_CEILING_MS = 120000.0;
constexpr float MAX_INCREMENT_CEILING = 4.0f;

struct Slot {
    long start;
    long samps;  // 0: empty
    float increment;
};

// The segment being played: what a perform routine loads and stores back.
struct Segment {
    double position;  // read position, frames
    float increment;  // frames per output sample
    long start;       // first frame
    long span;        // frames the segment covers
    long tloopsamps;  // pass length, output samples
    long samps2go;    // output samples left in this pass
    float segdur;     // seconds
    float gain;       // last taper gain; a switching fade starts from it
    short fading;     // fading into a recalled loop
    long fade_count;  // samples left of a switching fade
    long force;       // a new segment was asked for by a bang
};

struct Ruzadaz {
    tk::t_pxobject header;
    // the buffer
    tk::t_symbol* buffer_name;
    tk::t_buffer* buffer;   // bound at "dsp"; null when that failed
    short buffer_invalid;   // no playable buffer
    long frame_count;       // copies taken at "dsp" (the frame count lowered
    long buffer_channels;   //   when the buffer shrinks)
    float buffer_duration;  // frame_count / sample_rate, seconds
    // parameters
    long channels;  // 1 or 2: outlets and expected buffer channels
    float sample_rate;
    float taper_duration;          // seconds
    double taper_ms;               // the same as received (0.1 when refused)
    long taper_samples;            // at least 2
    float min_segdur, max_segdur;  // seconds
    long min_segsamps, max_segsamps;
    float min_increment, max_increment;
    short fixed_increment_on;
    float fixed_increment;
    float retro_odds;  // 0..1
    float jitter, rdur, rinc;
    short increment_adjust, adjust_inverse;
    long lock;
    short mute;
    // the loop
    Segment seg;
    Slot* slots;  // tk::loops::SLOTS stored loops
};

constexpr tk::ZeroRate ruzadaz_rate{{tk::Say::error, "zero sampling rate - set to 44100"}};

constexpr const char* ruzadaz_inlets[] = {
    "(bang) Force New Loop ",  "(float) Minimum Increment ", "(float) Maximum Increment ",
    "(float) Minimum Segdur ", "(float) Maximum Segdur ",    "(int) Non-Zero Locks Loop ",
};
constexpr const char* ruzadaz_outlets[] = {"(signal) Output", "(signal) Output"};
constexpr tk::AssistTable ruzadaz_assist_table{ruzadaz_inlets, ruzadaz_outlets};

// ---------------------------------------------------------------------------
// Helpers and the rate-dependent values.

long samples_of(double seconds, double rate) {
    return tk::seconds_to_samples(seconds, rate);
}

// A count of frames or samples from a number: truncated and held within the
// frame's bounds, so that sums of a few of them cannot overflow.
long whole(double v) {
    return tk::seconds_to_samples(v, 1.0);
}

long ruzadaz_taper_samples(double ms, double rate) {
    return std::max(MIN_TAPER_SAMPLES, tk::ms_to_samples(ms, rate));
}

// A new rate: the taper follows its duration.
void ruzadaz_rate_changed(Ruzadaz* x) {
    x->taper_samples = ruzadaz_taper_samples(x->taper_ms, x->sample_rate);
}

// The frame index of a position: rounded down or truncated toward zero; -1
// (outside every buffer) for NaN and positions beyond any frame count.
long frame_index(float position, bool down) {
    if (!(position > -2147483648.0f && position < 2147483648.0f)) return -1;
    const long i = static_cast<long>(position);  // toward zero
    return down && position < static_cast<float>(i) ? i - 1 : i;
}

// Cuts a new segment from a buffer of `frames` frames and `duration` seconds.
// The start is kept inside the buffer, so the first read of a segment is too.
void ruzadaz_choose(const Ruzadaz* x, Segment& s, long frames, float duration) {
    const double sr = x->sample_rate;
    s.increment = x->fixed_increment_on
                      ? x->fixed_increment
                      : tk::draw_below<double>(x->min_increment, x->max_increment);
    s.segdur = tk::draw_below<double>(x->min_segdur, x->max_segdur);
    const long covered = samples_of(static_cast<double>(s.increment) * s.segdur, sr);
    const long samples = samples_of(s.segdur, sr);
    if (covered >= frames) {
        s.start = 0;
        s.span = frames - 1;
    } else {
        s.start =
            samples_of(tk::draw_below<double>(0.0, static_cast<double>(duration) - s.segdur), sr);
        if (s.start + covered >= frames) s.start = frames - covered;
        s.span = covered;
    }
    if (x->retro_odds > tk::draw_below<double>(0.0, 1.0)) {
        s.start = s.start + s.span - 1;
        s.increment = -s.increment;
    }
    if (frames > 0) s.start = tk::clamp(s.start, 0L, frames - 1);
    s.position = static_cast<double>(s.start);
    s.samps2go = samples;
    s.tloopsamps = samples;
}

// The variations at the end of a locked pass.
void ruzadaz_vary(const Ruzadaz* x, Segment& s, long frames) {
    if (x->rdur != 0) {
        double v =
            (1.0 + tk::draw_below<double>(-x->rdur, x->rdur)) * static_cast<double>(s.tloopsamps);
        v = std::min(v, static_cast<double>(x->max_segsamps));
        v = std::max(v, static_cast<double>(x->min_segsamps));
        s.tloopsamps = whole(v);
    }
    if (x->jitter != 0) {
        double v =
            (1.0 + tk::draw_below<double>(-x->jitter, x->jitter)) * static_cast<double>(s.start);
        if (v < 0) {
            s.start = 0;
        } else {
            if (v + static_cast<double>(s.tloopsamps) >= static_cast<double>(frames))
                v = static_cast<double>(frames - s.tloopsamps);
            if (v >= 0) s.start = whole(v);
        }
    }
    if (x->rinc != 0) {
        double k = 1.0 + tk::draw_below<double>(0.0, x->rinc);
        if (tk::draw_below<double>(0.0, 1.0) > 0.5f) k = 1.0 / k;
        const double magnitude = std::fabs(static_cast<double>(s.increment));
        if (magnitude > 0) {  // a standing loop keeps standing: no division by 0
            if (magnitude * k < x->min_increment)
                k = x->min_increment / magnitude;
            else if (magnitude * k > x->max_increment)
                k = x->max_increment / magnitude;
        }
        long m = x->increment_adjust ? whole(static_cast<double>(s.tloopsamps) / k) : s.tloopsamps;
        const double start = static_cast<double>(s.start);
        if (s.increment > 0 && start + static_cast<double>(m) >= static_cast<double>(frames))
            m = frames - s.start - 1;
        if (s.increment <= 0 && start - static_cast<double>(m) < 0) m = s.start + 1;
        s.tloopsamps = m;
        s.increment = static_cast<float>(s.increment * k);
    }
}

// A new pass length for the running pass: what is left of it keeps its share.
void ruzadaz_rescale_pass(Segment& s, long length) {
    const long old = s.tloopsamps;
    s.tloopsamps = length;
    if (old > 0 && length > 0) {
        const double share = static_cast<double>(s.samps2go) / static_cast<double>(old);
        s.samps2go = whole(share * static_cast<double>(length));
    }
    s.samps2go = tk::clamp(s.samps2go, 0L, std::max(length, 0L));
}

// ---------------------------------------------------------------------------
// Constructor and destructor.

Ruzadaz* ruzadaz_new(const tk::Args& args) {
    auto* x = tk::new_object<Ruzadaz>();
    if (!x) return nullptr;
    x->buffer_name = args.symbol(0);
    x->channels = tk::truncate<long>(args.number_or(1, 2.0));
    if (x->channels != 1 && x->channels != 2) tk::error("ruzadaz~ only supports mono or stereo");
    for (long n = 5; n >= 1; --n) tk::floatin(&x->header.z_ob, n);  // inlet 1 leftmost
    tk::z_dsp_setup(&x->header, 0);
    for (long c = x->channels == 2 ? 2 : 1; c >= 1; --c) tk::outlet_new(&x->header.z_ob, "signal");
    x->slots = tk::new_array<Slot>(tk::loops::SLOTS);
    if (!x->slots) return tk::out_of_memory(x);

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    x->sample_rate = tk::new_sample_rate(ruzadaz_rate);
    x->buffer_invalid = 1;
    x->min_segdur = static_cast<float>(DEFAULT_MIN_SEGDUR_MS / 1000.0);
    x->max_segdur = static_cast<float>(DEFAULT_MAX_SEGDUR_MS / 1000.0);
    x->min_increment = 0.5f;
    x->max_increment = 2.0f;
    x->retro_odds = 0.5f;
    x->seg.gain = 1.0f;
    x->taper_ms = args.number(2);
    x->taper_duration = static_cast<float>(x->taper_ms / 1000.0);
    if (!(x->taper_duration >= DEFAULT_TAPER && x->taper_duration <= MAX_TAPER)) {
        x->taper_duration = DEFAULT_TAPER;
        x->taper_ms = DEFAULT_TAPER_MS;
    }
    ruzadaz_rate_changed(x);
    x->min_segsamps = tk::ms_to_samples(DEFAULT_MIN_SEGDUR_MS, x->sample_rate);
    x->max_segsamps = tk::ms_to_samples(DEFAULT_MAX_SEGDUR_MS, x->sample_rate);
    return x;
}

void ruzadaz_free(Ruzadaz* x) {
    tk::z_dsp_free(&x->header);
    tk::free_array(x->slots, tk::loops::SLOTS);
}

// ---------------------------------------------------------------------------
// Perform: one routine for one or two outlets.

// Channel values at `position`: read between its frame and the next, or,
// when its index (rounded down or toward zero) lies outside the buffer, as
// it can in a switching fade, the nearest end frame alone.
template <class Sound, std::size_t C>
void read_at(const Sound& sound, float position, bool down, std::array<float, C>& v) {
    const long i = frame_index(position, down);
    if (i >= 0 && i < sound.frames) {
        for (std::size_t c = 0; c < C; ++c)
            v[c] = sound.interpolated(position, true, static_cast<long>(c));
        return;
    }
    const long f = i < 0 ? 0 : sound.frames - 1;
    for (std::size_t c = 0; c < C; ++c) v[c] = sound.at(f, static_cast<long>(c));
}

template <std::size_t C>
void ruzadaz_perform(Ruzadaz* x, const tk::Signals<0, C>& sig) {
    // the buffer as it is now: never past its current frames
    const tk::t_buffer* buf = x->buffer ? tk::buffers::find(x->buffer_name) : nullptr;
    if (buf == x->buffer && buf) {
        if (buf->b_frames < x->frame_count) {
            x->frame_count = buf->b_frames;
            x->buffer_duration = static_cast<float>(x->frame_count) / x->sample_rate;
        }
        x->buffer_channels = buf->b_nchans;
    }
    if (x->frame_count < 1 || x->buffer_channels != x->channels) x->buffer_invalid = 1;
    if (x->buffer_invalid || buf != x->buffer || !buf || !buf->b_valid || !buf->b_samples) {
        sig.silence();
        return;
    }
    const long frames = x->frame_count;
    const tk::Frames<static_cast<int>(C)> sound{buf->b_samples, frames, static_cast<long>(C)};

    if (x->buffer_duration < x->max_segdur) x->max_segdur = x->buffer_duration;
    if (x->min_segdur < 2 * x->taper_duration) x->min_segdur = x->taper_duration;

    Segment s = x->seg;
    const long lock = x->lock;
    const tk::Taper taper = tk::Taper::of(x->taper_samples);
    const long samps2go_at_start = s.samps2go;
    double position = s.position;  // summed in double: no drift over a long pass
    auto here = [&] { return static_cast<float>(position); };  // where a read looks
    auto inside = [&](long i) { return i >= 0 && i < frames; };
    auto choose = [&] {
        s.position = position;
        ruzadaz_choose(x, s, frames, x->buffer_duration);
        position = s.position;
    };
    std::array<float, C> v{};
    // One step of a switching fade, from the last taper gain down to 0 over
    // FADE_LENGTH samples; true at its last sample.
    auto fade = [&](float& g) {
        read_at(sound, here(), lock != 0, v);
        position += s.increment;
        s.fade_count = std::max(0L, s.fade_count - 1);
        g = s.gain * static_cast<float>(s.fade_count) / static_cast<float>(FADE_LENGTH);
        return s.fade_count == 0;
    };
    // One sample of a locked pass: at its end the variations, the start again
    // and a silent sample; otherwise the taper.
    auto locked = [&] {
        read_at(sound, here(), true, v);
        position += s.increment;
        float g = 0.0f;
        if (--s.samps2go <= 0) {
            ruzadaz_vary(x, s, frames);
            position = static_cast<double>(s.start);
            s.samps2go = s.tloopsamps;
        } else {
            g = taper.gain(s.tloopsamps - s.samps2go, s.samps2go);
        }
        s.gain = g;
        return g;
    };

    for (long k = 0; k < sig.n; ++k) {
        float g = 0.0f;
        if (s.fading) {
            if (fade(g)) {
                position = static_cast<double>(s.start);
                s.fading = 0;
            }
        } else if (lock && s.force) {
            if (!inside(frame_index(here(), true))) position = static_cast<double>(frames / 2);
            if (samps2go_at_start < FADE_LENGTH) {
                if (fade(g)) {
                    choose();
                    s.force = 0;
                }
            } else {
                choose();
                s.force = 0;
                g = locked();
            }
        } else if (lock) {
            const long i = frame_index(here(), true);
            if (!inside(i)) {
                tk::error("lock_loop: bindex %d is out of range", static_cast<int>(i));
                position = static_cast<double>(frames / 2);
            }
            g = locked();
        } else {
            s.force = 0;  // unlocked, a bang changes nothing
            const long i = frame_index(here(), false);
            if (!inside(i)) {
                tk::error("force loop: bindex %d is out of range", static_cast<int>(i));
                tk::post("total:%d start:%d, samps2go:%d, tloopsamps:%d, increment:%f",
                         static_cast<int>(frames), static_cast<int>(i),
                         static_cast<int>(s.samps2go), static_cast<int>(s.tloopsamps),
                         static_cast<double>(s.increment));
                choose();
            }
            read_at(sound, here(), false, v);
            position += s.increment;
            g = taper.gain(s.tloopsamps - s.samps2go, s.samps2go);
            s.gain = g;
            if (--s.samps2go <= 0) choose();
        }
        for (std::size_t c = 0; c < C; ++c) sig.out[c][k] = tk::faded(v[c], g);
    }
    s.position = position;
    x->seg = s;
}

void ruzadaz_dsp(Ruzadaz* x, tk::t_signal** sp, short*) {
    x->buffer_invalid = 0;
    tk::t_buffer* b = tk::buffers::bind(
        x->buffer_name, tk::buffers::Rule{}, [&](tk::buffers::Failure, tk::t_buffer*) {
            tk::class_error("no such buffer %s", x->buffer_name->s_name);
        });
    x->buffer = b;
    if (!b) {
        x->buffer_invalid = 1;
    } else {
        if (b->b_nchans != x->channels)
            tk::error("channel mismatch between ruzadaz~ and buffer~ contents");
        x->frame_count = b->b_frames;
        x->buffer_channels = b->b_nchans;
        x->buffer_duration = static_cast<float>(x->frame_count) / x->sample_rate;
        ruzadaz_choose(x, x->seg, x->frame_count, x->buffer_duration);
    }
    tk::dsp_rate(x, x->sample_rate, sp, ruzadaz_rate, ruzadaz_rate_changed);
    if (x->buffer_invalid) return;
    if (x->channels == 2)
        tk::add_perform<ruzadaz_perform<2>, &Ruzadaz::mute>(x, sp);
    else if (x->channels == 1)
        tk::add_perform<ruzadaz_perform<1>, &Ruzadaz::mute>(x, sp);
}

void ruzadaz_assist(Ruzadaz* x, long kind, long index, char* dst) {
    tk::assist_reply(ruzadaz_assist_table, kind, index, dst, -1, x->channels == 2 ? 2 : 1);
}

// ---------------------------------------------------------------------------
// Handlers in registration order.

void ruzadaz_bang(Ruzadaz* x) {
    x->seg.fade_count = FADE_LENGTH;
    x->seg.force = 1;
}

// Inlet 1 sets the least random increment, as inlet 2 sets the greatest; it
// stays above 0 so that a drawn segment always moves.
void ruzadaz_min_increment(Ruzadaz* x, double f) {
    x->min_increment = std::max(static_cast<float>(f), 0.001f);
}

void ruzadaz_max_increment(Ruzadaz* x, double f) {
    x->max_increment = std::min(static_cast<float>(f), MAX_INCREMENT_CEILING);
}

void ruzadaz_min_segdur(Ruzadaz* x, double ms) {
    const double v = std::max(ms, MIN_SEGDUR_FLOOR_MS);
    x->min_segdur = static_cast<float>(v / 1000.0);
    x->min_segsamps = tk::ms_to_samples(v, x->sample_rate);
}

void ruzadaz_max_segdur(Ruzadaz* x, double ms) {
    const double v = std::min(ms, MAX_SEGDUR_CEILING_MS);
    x->max_segdur = static_cast<float>(v / 1000.0);
    x->max_segsamps = tk::ms_to_samples(v, x->sample_rate);
}

void ruzadaz_lock(Ruzadaz* x, double f) {
    x->lock = tk::flag(f);  // 16 bits, sign-extended
}

void ruzadaz_taper(Ruzadaz* x, double ms) {
    if (ms > 0) x->taper_samples = tk::ms_to_samples(ms, x->sample_rate);
    x->taper_samples = std::max(x->taper_samples, MIN_TAPER_SAMPLES);
}

void ruzadaz_fixed_increment(Ruzadaz* x, double f) {
    const float v = static_cast<float>(f);
    x->fixed_increment = v;
    x->fixed_increment_on = v != 0;
    if (!x->lock || v == 0) return;
    Segment& s = x->seg;
    const double magnitude = std::fabs(static_cast<double>(v));
    const double len = x->adjust_inverse ? static_cast<double>(s.span) * magnitude
                                         : static_cast<double>(s.span) / magnitude;
    const double start = static_cast<double>(s.start);
    const double frames = static_cast<double>(x->frame_count);
    if ((v > 0 && start + len < frames) || (v < 0 && start - len >= 0)) {
        s.increment = v;
        if (x->increment_adjust) ruzadaz_rescale_pass(s, whole(len));
    }
}

void ruzadaz_retro_odds(Ruzadaz* x, double f) {
    x->retro_odds = tk::clamp(static_cast<float>(f), 0.0f, 1.0f);
}

void ruzadaz_jitter(Ruzadaz* x, double f) {
    if (f >= 0 && f <= 10) x->jitter = static_cast<float>(f * 0.1);
}

void ruzadaz_rdur(Ruzadaz* x, double f) {
    if (f >= 0 && f <= 1) x->rdur = static_cast<float>(f);
}

void ruzadaz_rinc(Ruzadaz* x, double f) {
    if (f >= 0 && f <= 1) x->rinc = static_cast<float>(f);
}

void ruzadaz_store_loop(Ruzadaz* x, double f) {
    Slot* slot = tk::loops::slot_at(x->slots, f);
    if (!slot) return;
    const Segment& s = x->seg;
    *slot = {s.start, s.tloopsamps, s.increment};
    tk::post("storing loop %d: %d %d %f", tk::truncate<int>(f), static_cast<int>(slot->start),
             static_cast<int>(slot->samps), static_cast<double>(slot->increment));
}

void ruzadaz_recall_loop(Ruzadaz* x, double f) {
    const Slot* slot = tk::loops::stored_at(x->slots, f);
    if (!slot) return;
    Segment& s = x->seg;
    s.start = slot->start;
    s.tloopsamps = s.samps2go = slot->samps;
    tk::loops::widen(x->min_segsamps, x->max_segsamps, slot->samps);
    s.increment = slot->increment;
    s.fade_count = FADE_LENGTH;
    s.fading = 1;
}

void ruzadaz_set_loop(Ruzadaz* x, const tk::Args& args) {
    if (args.size() < 3) {
        tk::error("format: start samples increment");
        return;
    }
    Segment& s = x->seg;
    s.start = whole(args.number(0));
    s.span = s.tloopsamps = s.samps2go = whole(args.number(1));
    s.increment = static_cast<float>(args.number(2));
    s.position = static_cast<double>(s.start);
}

void ruzadaz_show_loop(Ruzadaz* x) {
    tk::post("start: %d, samps: %d, increment: %f", static_cast<int>(x->seg.start),
             static_cast<int>(x->seg.tloopsamps), static_cast<double>(x->seg.increment));
}

}  // namespace

TK_MAIN {
    tk::class_new<ruzadaz_new, ruzadaz_free>("ruzadaz~");
    tk::dsp<ruzadaz_dsp>();
    tk::assist_with<ruzadaz_assist>();
    tk::buffers::dblclick<&Ruzadaz::buffer_name>();
    tk::on_bang<ruzadaz_bang>();
    tk::on_ftx<ruzadaz_min_increment>(1);
    tk::on_ftx<ruzadaz_max_increment>(2);
    tk::on_ftx<ruzadaz_min_segdur>(3);
    tk::on_ftx<ruzadaz_max_segdur>(4);
    tk::on_ftx<ruzadaz_lock>(5);
    tk::message<ruzadaz_taper>("taper");
    tk::message<ruzadaz_fixed_increment>("fixed_increment");
    tk::message<ruzadaz_retro_odds>("retro_odds");
    tk::message<ruzadaz_jitter>("jitter");
    tk::message<ruzadaz_rdur>("rdur");
    tk::message<ruzadaz_rinc>("rinc");
    tk::flag_message<&Ruzadaz::increment_adjust>("increment_adjust");
    tk::flag_message<&Ruzadaz::adjust_inverse>("adjust_inverse");
    tk::flag_message<&Ruzadaz::mute>("mute");
    tk::message<ruzadaz_store_loop>("store_loop");
    tk::message<ruzadaz_recall_loop>("recall_loop");
    tk::message<ruzadaz_set_loop>("set_loop");
    tk::message<ruzadaz_show_loop>("show_loop");
    tk::banner();
    return 0;
}
