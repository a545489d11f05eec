// wobbletap~: a delay line with feedback whose delay is swept by a built-in
// low-frequency raised cosine. The read lies a swept distance ahead of the
// write position, so the delay is the line length L minus the sweep amount,
// which runs between 0.01 and 0.99 of L times the depth. A signal at the
// override inlet (a fraction of L) takes the sweep's place while connected.
//
// Units: maximum delay in milliseconds, speed in Hz, depth
// 0 to 1, the override as a fraction of the line.
#include <cmath>

#include "dsp/delay.h"
#include "dsp/shared_table.h"

namespace {

constexpr std::size_t TABLE_SIZE = 16384;
constexpr double TABLE_OFFSET = 0.5;  // the table runs from 0.01 to 0.99
constexpr double TABLE_SWING = 0.49;
constexpr float DEFAULT_MAX_DELAY_MS = 50.0f;
constexpr float MIN_MAX_DELAY_MS = 0.01f;
constexpr float MAX_MAX_DELAY_MS = 3600000.0f;  // one hour
constexpr float DEFAULT_SPEED = 0.1f;
constexpr float DEFAULT_DEPTH = 0.25f;
constexpr float MIN_SIGNAL_DEPTH = 0.0001f;
constexpr float MAX_START_FEEDBACK = 0.999f;  // creation argument
constexpr float PROTECT_FEEDBACK = 0.99f;     // protect on

struct Wobbletap {
    tk::t_pxobject header;
    // parameters
    float sample_rate;      // Hz
    float max_delay_ms;     // 0.01 to 3600000
    float speed;            // Hz
    float depth;            // 0 to 1
    float feedback;         // from a number, or the signal's last sample
    float table_increment;  // TABLE_SIZE / sample rate
    float increment;        // phase step per sample
    short protect;          // limits the feedback to +-0.99; on at creation
    short mute;
    // perform state
    const float* table;    // the shared sweep table; null when memory ran out
    tk::delay::Line line;  // L samples; empty when memory ran out
    long write;            // next sample of the line to write
    float last;            // the line's previous output
    float phase;           // into the table, 0 to TABLE_SIZE
};

void wobbletap_fill(std::span<float> table) {
    tk::delay::fill_raised_cosine(table, TABLE_OFFSET, TABLE_SWING);
}
using Table = tk::SharedTable<TABLE_SIZE, wobbletap_fill>;  // one for every instance
using Sweep = tk::delay::Sweep<TABLE_SIZE>;

constexpr const char* wobbletap_inlets[] = {"(signal) Input ", "(signal/float) Speed ",
                                            "(signal/float) Depth ", "(signal/float) Feedback ",
                                            "(signal) Delay Time Override "};
constexpr const char* wobbletap_outlets[] = {"(signal) Output "};
constexpr tk::AssistTable wobbletap_assist{wobbletap_inlets, wobbletap_outlets};
// A rate of 0 at "dsp" adds no routine.
constexpr tk::ZeroRate wobbletap_rate{
    tk::delay::ZERO_RATE_AT_NEW, {tk::Say::error, "zero sampling rate!"}, true};

// What depends on the sample rate: increments and a new cleared line, the
// sweep and the line started again.
void wobbletap_rate_changed(Wobbletap* x) {
    x->table_increment = Sweep::size / x->sample_rate;
    x->increment = x->speed * x->table_increment;
    x->phase = 0.0f;
    x->write = 0;
    x->last = 0.0f;
    const long length =
        tk::delay::checked_length(tk::ms_to_samples(x->max_delay_ms, x->sample_rate));
    tk::delay::make_line(x->line, length, 0);
}

Wobbletap* wobbletap_new(const tk::Args& args) {
    auto* x = tk::new_object<Wobbletap>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 5);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->sample_rate = tk::new_sample_rate(wobbletap_rate);
    const float ms = static_cast<float>(args.number_or(0, DEFAULT_MAX_DELAY_MS));
    x->max_delay_ms = tk::delay::limit(ms, MIN_MAX_DELAY_MS, MAX_MAX_DELAY_MS);
    x->speed = static_cast<float>(args.number_or(1, DEFAULT_SPEED));
    x->depth = tk::delay::limit(static_cast<float>(args.number_or(2, DEFAULT_DEPTH)), 0.0f, 1.0f);
    x->feedback = tk::delay::limit(static_cast<float>(args.number_or(3, 0.0)), -MAX_START_FEEDBACK,
                                   MAX_START_FEEDBACK);
    x->protect = 1;
    x->table = Table::acquire();
    if (!x->table) tk::class_error("out of memory for the sweep table");
    wobbletap_rate_changed(x);
    return x;
}

void wobbletap_free(Wobbletap* x) {
    tk::z_dsp_free(&x->header);
    tk::delay::free_line(x->line);
    if (x->table) Table::release();
}

// Every input of a sample is read before its output is written, so inlets and
// outlet may share memory. Speed, depth and feedback read a signal or keep
// the value they hold (a number sent, or the last sample of a signal since
// disconnected); a connected override takes the sweep's place.
template <class Speed, class Depth, class Feedback, class Override>
void wobbletap_run(Wobbletap* x, const tk::Signals<5, 1>& s) {
    const float* input_in = s.in[0];
    const Speed speed_in{s.in[1], x->speed};
    const Depth depth_in{s.in[2], x->depth};
    const Feedback feedback_in{s.in[3], x->feedback};
    const Override override_in{s.in[4], 0.0f};
    float* out = s.out[0];
    const long n = s.n;
    float* const line = x->line.samples;
    const float* const table = x->table;
    const long len = x->line.length;
    const float flen = static_cast<float>(len);
    // The longest override sweep, L - 1, as the float at or below it: beyond
    // 2^24 samples the float of L - 1 may round up to L or past it, and a read
    // that far ahead would leave the line.
    [[maybe_unused]] float longest = static_cast<float>(len - 1);
    if (static_cast<long>(longest) > len - 1) longest = std::nextafter(longest, 0.0f);
    const float table_increment = x->table_increment;
    const bool protect = x->protect;
    float feedback = x->feedback, depth = x->depth, increment = x->increment;
    float phase = x->phase, last = x->last;
    long w = x->write;
    for (long i = 0; i < n; ++i) {
        const float input = input_in[i];
        if constexpr (Feedback::signal) {
            feedback = feedback_in[i];
            if (protect) feedback = tk::delay::limit(feedback, -PROTECT_FEEDBACK, PROTECT_FEEDBACK);
        }
        float sweep;
        if constexpr (Override::signal) {
            sweep = tk::delay::limit(override_in[i] * flen, 1.0f, longest);
        } else {
            if constexpr (Speed::signal) increment = speed_in[i] * table_increment;
            if constexpr (Depth::signal)
                depth = tk::delay::limit(depth_in[i], MIN_SIGNAL_DEPTH, 1.0f);
            sweep = Sweep::at(table, phase) * flen * depth;
            phase = Sweep::advance(phase, increment);
        }
        line[w] = input + feedback * last;
        if (++w == len) w = 0;
        last = tk::delay::read_ahead(line, len, w, sweep);
        out[i] = last;
    }
    x->feedback = feedback;
    x->depth = depth;
    x->increment = increment;
    x->phase = phase;
    x->last = last;
    x->write = w;
}

// Mute is the frame's: zeros, and nothing advances.
template <class Speed, class Depth, class Feedback, class Override>
void wobbletap_perform(Wobbletap* x, const tk::Signals<5, 1>& s) {
    if (!x->line.samples || !x->table)  // no memory for them
        s.silence();
    else
        wobbletap_run<Speed, Depth, Feedback, Override>(x, s);
}

void wobbletap_dsp(Wobbletap* x, tk::t_signal** sp, short* count) {
    if (!tk::dsp_rate(x, x->sample_rate, sp, wobbletap_rate, wobbletap_rate_changed)) return;
    tk::with_inputs(
        [&]<class Speed, class Depth, class Feedback, class Override> {
            tk::add_perform<wobbletap_perform<Speed, Depth, Feedback, Override>, &Wobbletap::mute>(
                x, sp);
        },
        count[1] != 0, count[2] != 0, count[3] != 0, count[4] != 0);
}

// Numbers at the signal inlets: 1 speed, 2 depth, 3 feedback; 0 and the
// override ignore them.
void wobbletap_float(Wobbletap* x, double f) {
    const float v = static_cast<float>(f);
    switch (x->header.z_in) {
        case 1:
            x->speed = v;
            x->increment = v * x->table_increment;
            break;
        case 2:
            x->depth = tk::delay::limit(v, 0.0f, 1.0f);
            break;
        case 3:
            x->feedback = x->protect ? tk::delay::limit(v, -PROTECT_FEEDBACK, PROTECT_FEEDBACK) : v;
            break;
        default:
            break;
    }
}

}  // namespace

TK_MAIN {
    tk::class_new<wobbletap_new, wobbletap_free>("wobbletap~");
    tk::dsp<wobbletap_dsp>();
    tk::assist<wobbletap_assist>();
    tk::on_float<wobbletap_float>();
    tk::flag_message<&Wobbletap::protect, tk::A_DEFFLOAT>("protect");
    tk::flag_message<&Wobbletap::mute>("mute");
    tk::banner();
    return 0;
}
