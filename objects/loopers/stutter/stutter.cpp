// stutter~: plays a named buffer~ as short loops that repeat a random number
// of times (their echoes) before the object jumps to a new random loop. A loop
// is a run of frames at the recorded speed, faded in and out over the taper;
// while it repeats its length and start may wander by random amounts; the lock
// keeps it repeating. Loops can be stored in 1024 slots and recalled.
//
// Units: loop sizes and the taper in milliseconds in arguments, inlets and
// messages, samples inside; positions in frames. The buffer is read with its
// own frame layout every block: outlet c plays channel c, or the buffer's last
// channel when it has fewer (a mono buffer feeds both outlets); a one-outlet
// instance plays channel 0. A position outside the buffer's current frames
// starts again at frame 0, so a buffer that shrinks is never read past.
//
// Two random sources: rand(), seeded from the time at each creation, draws the
// echo counts and the loops of a bang; a small linear congruential generator
// shared by every instance, started at 0 when the class loads and never
// reseeded, draws everything else, so that part repeats after every load.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "buffers/buffers.h"
#include "dsp/frames.h"
#include "dsp/random.h"
#include "dsp/taper.h"
#include "objects/loopers/looptable/looptable.h"

namespace {

constexpr double DEFAULT_MIN_LOOP_MS = 20.0;
constexpr double DEFAULT_MAX_LOOP_MS = 200.0;
constexpr double DEFAULT_TAPER_MS = 2.0;
constexpr double MIN_LOOP_FLOOR_MS = 0.1;  // the least inlet 1 sets
constexpr double MAX_LOOP_SHARE = 0.49;    // of the buffer's duration: the most inlet 2 sets
constexpr long DEFAULT_MIN_ECHO = 2;
constexpr long DEFAULT_MAX_ECHO = 12;

struct Slot {
    long start;
    long samps;  // 0: empty
};

struct Stutter {
    tk::t_pxobject header;
    // the buffer
    tk::t_symbol* buffer_name;
    tk::t_buffer* buffer;   // bound at "dsp"; null when that failed
    long frame_count;       // frames the last block saw
    float buffer_duration;  // frame_count / sample_rate, seconds
    // parameters
    long channels;  // 2: two outlets, anything else one
    float sample_rate;
    double taper_ms;                      // fade length as received
    long min_loop_samps, max_loop_samps;  // loop length bounds, samples
    long taper_samps;                     // at least 1
    long min_echo, max_echo;              // echo count bounds
    float duration_factor;                // 0..1
    float start_factor;                   // 0..1
    long lock;                            // 1: repeat for ever
    short mute;
    short verbose;  // stored only
    // the loop
    long samps;     // pass length, samples, at least 1
    long samps2go;  // samples left in this pass
    long start;     // first frame of the loop
    long position;  // frame being played
    long echoes;    // passes left before a new loop
    Slot* slots;    // tk::loops::SLOTS stored loops
};

constexpr tk::ZeroRate stutter_rate{};  // 44100 silently at creation; "dsp" warns

// The loop generator shared by every instance: 0 when the class loads.
long stutter_lcg_state;

constexpr const char* stutter_inlets[] = {
    "(bang) Force New Loop ",
    "(float) Minimum Loop Size",
    "(float) Maximum Loop Size",
    "(float) Duration Randomizing Factor",
    "(float) Start Time Randomizing Factor",
    "(int) Loop Lock",
};
constexpr const char* stutter_outlets[] = {"(signal) Output 1", "(signal) Output 2"};
constexpr tk::AssistTable stutter_assist_table{stutter_inlets, stutter_outlets};

// ---------------------------------------------------------------------------
// Helpers and the rate-dependent values.

// The loop generator's next value in [0, 1).
float stutter_lcg() {
    stutter_lcg_state = (106 * stutter_lcg_state + 1283) % 6075;
    return static_cast<float>(stutter_lcg_state) / 6075.0f;
}

long stutter_taper_samps(const Stutter* x) {
    return std::max(1L, tk::ms_to_samples(x->taper_ms, x->sample_rate));
}

// A new pass length: never below one sample, so every pass ends.
void stutter_set_length(Stutter* x, long m) {
    x->samps = x->samps2go = std::max(1L, m);
}

long stutter_draw_length(const Stutter* x) {
    return tk::truncate<long>(stutter_lcg() *
                                  static_cast<float>(x->max_loop_samps - x->min_loop_samps) +
                              static_cast<float>(x->min_loop_samps));
}

long stutter_draw_echoes(const Stutter* x) {
    return tk::truncate<long>(tk::draw_across<double>(static_cast<double>(x->min_echo),
                                                      static_cast<double>(x->max_echo)));
}

// A new rate: the taper follows its duration, the loop bounds go back to
// their defaults.
void stutter_rate_changed(Stutter* x) {
    x->taper_samps = stutter_taper_samps(x);
    x->min_loop_samps = tk::ms_to_samples(DEFAULT_MIN_LOOP_MS, x->sample_rate);
    x->max_loop_samps = tk::ms_to_samples(DEFAULT_MAX_LOOP_MS, x->sample_rate);
}

// ---------------------------------------------------------------------------
// Constructor and destructor.

Stutter* stutter_new(const tk::Args& args) {
    if (!args.is_symbol(0)) {
        tk::error("stutter~ requires a buffer name");
        return nullptr;
    }
    auto* x = tk::new_object<Stutter>();
    if (!x) return nullptr;
    for (long n = 5; n >= 1; --n) {  // inlet 1 leftmost
        if (n == 5)
            tk::intin(&x->header.z_ob, n);
        else
            tk::floatin(&x->header.z_ob, n);
    }
    tk::z_dsp_setup(&x->header, 0);
    x->slots = tk::new_array<Slot>(tk::loops::SLOTS);
    if (!x->slots) return tk::out_of_memory(x);
    x->buffer_name = args.symbol(0);
    x->channels = args.integer(1) == 0 ? 2 : args.integer(1);
    for (long c = x->channels == 2 ? 2 : 1; c >= 1; --c) tk::outlet_new(&x->header.z_ob, "signal");

    x->sample_rate = tk::new_sample_rate(stutter_rate);
    auto ms_or = [&](long i, double fallback) {
        const long ms = args.integer(i);
        return ms > 0 ? static_cast<double>(ms) : fallback;
    };
    const double min_ms = ms_or(2, DEFAULT_MIN_LOOP_MS);
    const double max_ms = ms_or(3, DEFAULT_MAX_LOOP_MS);
    x->taper_ms = ms_or(4, DEFAULT_TAPER_MS);
    x->min_loop_samps = tk::ms_to_samples(min_ms, x->sample_rate);
    x->max_loop_samps = tk::ms_to_samples(max_ms, x->sample_rate);
    x->taper_samps = stutter_taper_samps(x);
    stutter_set_length(x, stutter_draw_length(x));
    x->start = x->position = 0;
    x->min_echo = DEFAULT_MIN_ECHO;
    x->max_echo = DEFAULT_MAX_ECHO;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    x->echoes = stutter_draw_echoes(x);
    return x;
}

void stutter_free(Stutter* x) {
    tk::z_dsp_free(&x->header);
    tk::free_array(x->slots, tk::loops::SLOTS);
}

// ---------------------------------------------------------------------------
// Perform: one routine for one or two outlets.

// The end of a pass at a buffer of `frames` frames: repeat the loop, varied,
// or draw a new one. The position goes back to the start the loop had, so a
// new start is heard from the end of the next pass on.
void stutter_end_pass(Stutter* x, long frames) {
    float v = static_cast<float>(x->samps) * x->duration_factor;
    x->position = x->start;
    if (stutter_lcg() < 0.5f) v = -v;
    if (x->echoes > std::numeric_limits<long>::min()) --x->echoes;
    if (x->echoes > 0 || x->lock) {
        const long m = tk::clamp(tk::truncate<long>(static_cast<float>(x->samps) + v),
                                 x->min_loop_samps, x->max_loop_samps);
        stutter_set_length(x, m);
        const long len = x->samps;
        if (x->start_factor != 0) {
            float d = stutter_lcg() * x->start_factor * static_cast<float>(len);
            if (stutter_lcg() < 0.5f) d = -d;
            const long s = tk::truncate<long>(static_cast<float>(x->start) + d);
            if (s < 0)
                x->start = 0;
            else if (s + len > frames)
                x->start = frames - len;
            else
                x->start = s;
        }
        if (x->start + len >= frames) x->start = frames - len - 1;
    } else {
        x->echoes = stutter_draw_echoes(x);
        stutter_set_length(x, stutter_draw_length(x));
        x->start = tk::truncate<long>(stutter_lcg() * static_cast<float>(frames - x->samps));
    }
}

template <std::size_t Outs>
void stutter_perform(Stutter* x, const tk::Signals<0, Outs>& s) {
    const std::array<float*, Outs>& outs = s.out;

    const tk::t_buffer* b = x->buffer ? tk::buffers::find(x->buffer_name) : nullptr;
    const tk::buffers::View view = tk::buffers::View::of(b == x->buffer ? b : nullptr);
    if (view.empty()) {
        s.silence();
        return;
    }
    const long frames = view.frames;
    if (frames != x->frame_count) {
        x->frame_count = frames;
        x->buffer_duration = static_cast<float>(frames) / x->sample_rate;
    }
    const tk::Frames<> sound{view.samples, frames, view.chans};
    std::array<long, Outs> channel;
    for (std::size_t c = 0; c < Outs; ++c)
        channel[c] = std::min(static_cast<long>(c), view.chans - 1);
    const tk::Taper taper = tk::Taper::of(x->taper_samps);

    for (long k = 0; k < s.n; ++k) {
        if (x->position < 0 || x->position > frames - 1) x->position = 0;
        const float g = taper.gain(x->samps - x->samps2go, x->samps2go);
        for (std::size_t c = 0; c < Outs; ++c)
            outs[c][k] = tk::faded(sound.at(x->position, channel[c]), g);
        ++x->position;
        if (--x->samps2go != 0) continue;
        stutter_end_pass(x, frames);
    }
}

void stutter_dsp(Stutter* x, tk::t_signal** sp, short*) {
    x->buffer = tk::buffers::bind(x->buffer_name, tk::buffers::Rule{},
                                  [&](tk::buffers::Failure, tk::t_buffer*) {
                                      tk::error("dozerid2~: no buffer~ %s", x->buffer_name->s_name);
                                  });
    tk::dsp_rate(x, x->sample_rate, sp, stutter_rate, stutter_rate_changed);
    if (x->channels == 2)
        tk::add_perform<stutter_perform<2>, &Stutter::mute>(x, sp);
    else
        tk::add_perform<stutter_perform<1>, &Stutter::mute>(x, sp);
}

void stutter_assist(Stutter* x, long kind, long index, char* dst) {
    tk::assist_reply(stutter_assist_table, kind, index, dst, -1, x->channels == 2 ? 2 : 1);
}

// ---------------------------------------------------------------------------
// Handlers in registration order.

void stutter_bang(Stutter* x) {
    x->echoes = stutter_draw_echoes(x);
    stutter_set_length(
        x, tk::truncate<long>(tk::draw_across<double>(static_cast<double>(x->min_loop_samps),
                                                      static_cast<double>(x->max_loop_samps))));
    x->start = tk::truncate<long>(tk::draw_across<double>(0.0, 1.0) *
                                  static_cast<float>(x->frame_count - x->samps));
}

void stutter_min_loop(Stutter* x, double ms) {
    x->min_loop_samps = tk::ms_to_samples(std::max(ms, MIN_LOOP_FLOOR_MS), x->sample_rate);
    if (x->min_loop_samps >= x->max_loop_samps) x->min_loop_samps = x->max_loop_samps - 1;
}

// At most 49 % of the buffer's duration, once a block has seen the buffer.
void stutter_max_loop(Stutter* x, double ms) {
    const double most = MAX_LOOP_SHARE * static_cast<double>(x->buffer_duration);
    x->max_loop_samps = x->buffer_duration > 0 && ms * 0.001 > most
                            ? tk::seconds_to_samples(most, x->sample_rate)
                            : tk::ms_to_samples(ms, x->sample_rate);
    if (x->max_loop_samps <= x->min_loop_samps) x->max_loop_samps = x->min_loop_samps + 1;
}

void stutter_duration_factor(Stutter* x, double f) {
    x->duration_factor = tk::clamp(static_cast<float>(f), 0.0f, 1.0f);
}

void stutter_start_factor(Stutter* x, double f) {
    x->start_factor = tk::clamp(static_cast<float>(f), 0.0f, 1.0f);
}

void stutter_lock(Stutter* x, long v) {
    x->lock = v > 0 ? 1 : 0;
}

void stutter_taper(Stutter* x, double ms) {
    if (!(static_cast<float>(ms * 0.001) > 0)) return;
    x->taper_ms = ms;
    x->taper_samps = stutter_taper_samps(x);
}

void stutter_min_echo(Stutter* x, double f) {
    const long e = tk::truncate<long>(f);
    if (e > 0 && e < x->max_echo)
        x->min_echo = e;
    else
        tk::error("min echo must be less than max echo, and greater than zero");
}

void stutter_max_echo(Stutter* x, double f) {
    const long e = tk::truncate<long>(f);
    if (e > x->min_echo)
        x->max_echo = e;
    else
        tk::error("max echo must be greater than min echo");
}

void stutter_show_loop(Stutter* x) {
    tk::post("start %d samps %d", static_cast<int>(x->start), static_cast<int>(x->samps));
}

// "set_loop start samps": the loop from the next pass on; the position stays.
void stutter_set_loop(Stutter* x, const tk::Args& args) {
    if (args.size() < 2 || !args.is_number(0) || !args.is_number(1)) {
        tk::class_error("set_loop needs a start and a length: set_loop start samps");
        return;
    }
    if (args.number(1) < 1) {
        tk::class_error("set_loop length must be at least 1 sample");
        return;
    }
    x->start = tk::seconds_to_samples(args.whole(0), 1.0);  // held within the frame's bounds
    stutter_set_length(x, tk::seconds_to_samples(args.whole(1), 1.0));
}

void stutter_store_loop(Stutter* x, double f) {
    if (Slot* s = tk::loops::slot_at(x->slots, f)) *s = {x->start, x->samps};
}

void stutter_recall_loop(Stutter* x, double f) {
    const Slot* s = tk::loops::stored_at(x->slots, f);
    if (!s) return;
    x->start = s->start;
    stutter_set_length(x, s->samps);
    tk::loops::widen(x->min_loop_samps, x->max_loop_samps, s->samps);
}

}  // namespace

TK_MAIN {
    tk::class_new<stutter_new, stutter_free>("stutter~");
    tk::dsp<stutter_dsp>();
    tk::assist_with<stutter_assist>();
    tk::buffers::dblclick<&Stutter::buffer_name>();
    tk::on_bang<stutter_bang>();
    tk::on_ftx<stutter_min_loop>(1);
    tk::on_ftx<stutter_max_loop>(2);
    tk::on_ftx<stutter_duration_factor>(3);
    tk::on_ftx<stutter_start_factor>(4);
    tk::on_inx<stutter_lock>(5);
    tk::flag_message<&Stutter::mute>("mute");
    tk::flag_message<&Stutter::verbose>("verbose");
    tk::message<stutter_taper, tk::A_DEFFLOAT>("taper");
    tk::message<stutter_min_echo, tk::A_DEFFLOAT>("min_echo");
    tk::message<stutter_max_echo, tk::A_DEFFLOAT>("max_echo");
    tk::message<stutter_show_loop>("show_loop");
    tk::message<stutter_set_loop>("set_loop");
    tk::message<stutter_store_loop, tk::A_DEFFLOAT>("store_loop");
    tk::message<stutter_recall_loop, tk::A_DEFFLOAT>("recall_loop");
    tk::banner();
    return 0;
}
