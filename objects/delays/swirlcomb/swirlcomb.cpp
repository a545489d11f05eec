// swirlcomb~: a two-line flanger. Two delay lines of the same length L in a
// chain, each swept by its own raised-cosine sweep; the sum of both lines'
// previous outputs feeds back into the first, and the output mixes the dry
// input with the second line's output. Each read lies a swept distance ahead
// of the write position: the delay is L minus the sweep amount, which runs
// between 0.04 and 0.98 of L times the depth.
//
// Units: maximum delay in milliseconds, speeds in Hz, depth
// 0.0001 to 1.
#include "dsp/delay.h"
#include "dsp/shared_table.h"

namespace {

constexpr std::size_t TABLE_SIZE = 65536;
constexpr double TABLE_OFFSET = 0.51;  // the table runs from 0.04 to 0.98
constexpr double TABLE_SWING = 0.47;
constexpr float DEFAULT_MAX_DELAY_MS = 50.0f;
constexpr float MIN_MAX_DELAY_MS = 0.1f;
constexpr float MAX_MAX_DELAY_MS = 360000.0f;
constexpr float DEFAULT_FEEDBACK = 0.7f;
constexpr float DEFAULT_SPEED1 = 0.136f;
constexpr float DEFAULT_SPEED2 = 0.183f;
constexpr float DEFAULT_DEPTH = 1.0f;
constexpr float MIN_DEPTH = 0.0001f;
constexpr float PROTECT_FEEDBACK = 0.425f;  // protect on: two lines feed back
constexpr float MIX = 0.2f;                 // of dry input plus the second line

void swirlcomb_fill(std::span<float> table) {
    tk::delay::fill_raised_cosine(table, TABLE_OFFSET, TABLE_SWING);
}
using Table = tk::SharedTable<TABLE_SIZE, swirlcomb_fill>;  // one for every instance
using Sweep = tk::delay::Sweep<TABLE_SIZE>;

struct Swirlcomb {
    tk::t_pxobject header;
    // parameters
    float sample_rate;             // Hz
    float max_delay_ms;            // 0.1 to 360000
    float feedback;                // as set; while protect is on, each sample limits it to +-0.425
    float speed1, speed2;          // Hz, as set by arguments and numbers
    float depth;                   // as set; each sample limits it to 0.0001 .. 1
    float table_increment;         // TABLE_SIZE / sample rate
    float increment1, increment2;  // phase steps per sample
    short protect;                 // on at creation
    short mute;
    // perform state
    const float* table;            // the shared sweep table; null when memory ran out
    tk::delay::Line line1, line2;  // L samples each; both empty when memory ran out
    long write;                    // next sample of both lines to write (they move together)
    float last1, last2;            // the lines' previous outputs
    float phase1, phase2;          // into the table, 0 to TABLE_SIZE
};

constexpr const char* swirlcomb_inlets[] = {"(signal/float) Input ", "(signal/float) Feedback",
                                            "(signal/float) Speed1", "(signal/float) Speed2",
                                            "(signal/float) Delay Depth"};
constexpr const char* swirlcomb_outlets[] = {"(signal) Output"};
constexpr tk::AssistTable swirlcomb_assist{swirlcomb_inlets, swirlcomb_outlets};
constexpr tk::ZeroRate swirlcomb_rate{tk::delay::ZERO_RATE_AT_NEW};

void swirlcomb_free_lines(Swirlcomb* x) {
    tk::delay::free_line(x->line1);
    tk::delay::free_line(x->line2);
}

// What depends on the sample rate: increments and two new cleared lines, the
// sweeps and the lines started again.
void swirlcomb_rate_changed(Swirlcomb* x) {
    x->table_increment = Sweep::size / x->sample_rate;
    x->increment1 = x->speed1 * x->table_increment;
    x->increment2 = x->speed2 * x->table_increment;
    x->phase1 = x->phase2 = 0.0f;
    x->write = 0;
    x->last1 = x->last2 = 0.0f;
    const long length =
        tk::delay::checked_length(tk::ms_to_samples(x->max_delay_ms, x->sample_rate));
    if (!tk::delay::make_line(x->line1, length, 0) || !tk::delay::make_line(x->line2, length, 0))
        swirlcomb_free_lines(x);
}

Swirlcomb* swirlcomb_new(const tk::Args& args) {
    auto* x = tk::new_object<Swirlcomb>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 5);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->sample_rate = tk::new_sample_rate(swirlcomb_rate);
    float ms = static_cast<float>(args.number_or(0, DEFAULT_MAX_DELAY_MS));
    if (!(ms >= MIN_MAX_DELAY_MS)) {
        tk::error("below minimum of 0.01 ms");
        ms = MIN_MAX_DELAY_MS;
    } else if (ms > MAX_MAX_DELAY_MS) {
        tk::error("above maximum of 360 seconds");
        ms = MAX_MAX_DELAY_MS;
    }
    x->max_delay_ms = ms;
    x->feedback = static_cast<float>(args.number_or(1, DEFAULT_FEEDBACK));
    x->speed1 = static_cast<float>(args.number_or(2, DEFAULT_SPEED1));
    x->speed2 = static_cast<float>(args.number_or(3, DEFAULT_SPEED2));
    x->depth = static_cast<float>(args.number_or(4, DEFAULT_DEPTH));
    x->protect = 1;
    x->table = Table::acquire();
    if (!x->table) tk::class_error("out of memory for the sweep table");
    swirlcomb_rate_changed(x);
    return x;
}

void swirlcomb_free(Swirlcomb* x) {
    tk::z_dsp_free(&x->header);
    swirlcomb_free_lines(x);
    if (x->table) Table::release();
}

// Every input of a sample is read before its output is written, so inlets and
// outlet may share memory. Mute is the frame's: zeros, and nothing advances.
// Without a signal the feedback and depth read their numbers and the speeds
// keep their increments (a number sent, or the last sample of a signal since
// disconnected).
template <class Feedback, class Speed1, class Speed2, class Depth>
void swirlcomb_perform(Swirlcomb* x, const tk::Signals<5, 1>& s) {
    const float* in = s.in[0];
    const Feedback feedback_in{s.in[1], x->feedback};
    const Speed1 speed1_in{s.in[2], x->speed1};
    const Speed2 speed2_in{s.in[3], x->speed2};
    const Depth depth_in{s.in[4], x->depth};
    float* out = s.out[0];
    const long n = s.n;
    if (!x->line1.samples || !x->table) {  // no memory for them
        s.silence();
        return;
    }
    const float* const table = x->table;
    float* const s1 = x->line1.samples;
    float* const s2 = x->line2.samples;
    const long len = x->line1.length;
    const float flen = static_cast<float>(len);
    const float table_increment = x->table_increment;
    const bool protect = x->protect;
    float feedback = x->feedback, depth = x->depth;
    float increment1 = x->increment1, increment2 = x->increment2;
    float phase1 = x->phase1, phase2 = x->phase2, last1 = x->last1, last2 = x->last2;
    long wr = x->write;
    for (long i = 0; i < n; ++i) {
        const float input = in[i];
        feedback = feedback_in[i];
        if (protect) feedback = tk::delay::limit(feedback, -PROTECT_FEEDBACK, PROTECT_FEEDBACK);
        if constexpr (Speed1::signal) increment1 = speed1_in[i] * table_increment;
        if constexpr (Speed2::signal) increment2 = speed2_in[i] * table_increment;
        depth = tk::delay::limit(depth_in[i], MIN_DEPTH, 1.0f);
        const float span = flen * depth;
        const float sweep1 = Sweep::at(table, phase1) * span;
        const float sweep2 = Sweep::at(table, phase2) * span;
        phase1 = Sweep::advance(phase1, increment1);
        phase2 = Sweep::advance(phase2, increment2);
        const long at = wr;
        if (++wr == len) wr = 0;
        s1[at] = (last1 + last2) * feedback + input;
        last1 = tk::delay::read_ahead(s1, len, wr, sweep1);
        s2[at] = last1;
        last2 = tk::delay::read_ahead(s2, len, wr, sweep2);
        out[i] = (input + last2) * MIX;
    }
    x->feedback = feedback;
    x->depth = depth;
    x->increment1 = increment1;
    x->increment2 = increment2;
    x->phase1 = phase1;
    x->phase2 = phase2;
    x->last1 = last1;
    x->last2 = last2;
    x->write = wr;
}

void swirlcomb_dsp(Swirlcomb* x, tk::t_signal** sp, short* count) {
    tk::dsp_rate(x, x->sample_rate, sp, swirlcomb_rate, swirlcomb_rate_changed);
    tk::with_inputs(
        [&]<class Feedback, class Speed1, class Speed2, class Depth> {
            tk::add_perform<swirlcomb_perform<Feedback, Speed1, Speed2, Depth>, &Swirlcomb::mute>(
                x, sp);
        },
        count[1] != 0, count[2] != 0, count[3] != 0, count[4] != 0);
}

// A speed number above 0 sets the speed and its increment; others are ignored.
void swirlcomb_speed(float& speed, float& increment, float v, float table_increment) {
    if (!(v > 0.0f)) return;
    speed = v;
    increment = v * table_increment;
}

// Numbers at the signal inlets: 1 feedback, 2 and 3 the speeds, 4 depth; the
// input inlet ignores them.
void swirlcomb_float(Swirlcomb* x, double f) {
    const float v = static_cast<float>(f);
    switch (x->header.z_in) {
        case 1:
            x->feedback = v;
            break;
        case 2:
            swirlcomb_speed(x->speed1, x->increment1, v, x->table_increment);
            break;
        case 3:
            swirlcomb_speed(x->speed2, x->increment2, v, x->table_increment);
            break;
        case 4:
            x->depth = v;
            break;
        default:
            break;
    }
}

// Posts the parameters and the sweeps' state; a message a patch can send.
void swirlcomb_report(Swirlcomb* x) {
    tk::post("feedback: %f", static_cast<double>(x->feedback));
    tk::post("depth: %f", static_cast<double>(x->depth));
    tk::post("si1: %f", static_cast<double>(x->increment1));
    tk::post("si2: %f", static_cast<double>(x->increment2));
    tk::post("speed1: %f", static_cast<double>(x->speed1));
    tk::post("speed2: %f", static_cast<double>(x->speed2));
    tk::post("phase1: %f", static_cast<double>(x->phase1));
    tk::post("phase2: %f", static_cast<double>(x->phase2));
}

}  // namespace

TK_MAIN {
    tk::class_new<swirlcomb_new, swirlcomb_free>("swirlcomb~");
    tk::dsp<swirlcomb_dsp>();
    tk::assist<swirlcomb_assist>();
    tk::on_float<swirlcomb_float>();
    tk::flag_message<&Swirlcomb::protect, tk::A_DEFFLOAT>("protect");
    tk::flag_message<&Swirlcomb::mute>("mute");
    tk::message<swirlcomb_report>("report");
    tk::banner();
    return 0;
}
