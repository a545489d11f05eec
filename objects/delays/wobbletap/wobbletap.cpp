// wobbletap~: a delay line with feedback whose delay is swept by a built-in
// low-frequency raised cosine. The read lies a swept distance ahead of the
// write position, so the delay is the line length L minus the sweep amount,
// which runs between 0.01 and 0.99 of L times the depth. A signal at the
// override inlet (a fraction of L) takes the sweep's place while connected.
//
// Units: maximum delay in milliseconds, speed in Hz, depth
// 0 to 1, the override as a fraction of the line.
#include "dsp/delay.h"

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
    short speed_connected;  // set at "dsp"
    short depth_connected;
    short feedback_connected;
    short override_connected;
    // perform state
    tk::delay::Line line;  // L samples; empty when memory ran out
    long write;            // next sample of the line to write
    float last;            // the line's previous output
    float phase;           // into the table, 0 to TABLE_SIZE
};

tk::t_class* wobbletap_class;
tk::delay::SweepTable<TABLE_SIZE> wobbletap_table;  // one for every instance

constexpr const char* wobbletap_inlets[] = {"(signal) Input ", "(signal/float) Speed ",
                                            "(signal/float) Depth ", "(signal/float) Feedback ",
                                            "(signal) Delay Time Override "};
constexpr const char* wobbletap_outlets[] = {"(signal) Output "};
constexpr tk::AssistTable wobbletap_assist{wobbletap_inlets, wobbletap_outlets};

// What depends on the sample rate: increments and a new cleared line, the
// sweep and the line started again.
void wobbletap_init(Wobbletap* x) {
    x->table_increment = tk::delay::SweepTable<TABLE_SIZE>::size() / x->sample_rate;
    x->increment = x->speed * x->table_increment;
    x->phase = 0.0f;
    x->write = 0;
    x->last = 0.0f;
    const double samples = static_cast<double>(x->max_delay_ms) * 0.001 * x->sample_rate;
    tk::delay::make_line(x->line, tk::delay::checked_length(samples, "wobbletap~"), 0,
                         "wobbletap~");
}

Wobbletap* wobbletap_new(tk::t_symbol*, long argc, tk::t_atom* argv) {
    const tk::Args args{argc, argv};
    auto* x = static_cast<Wobbletap*>(tk::newobject(wobbletap_class));
    tk::z_dsp_setup(&x->header, 5);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->sample_rate = tk::delay::creation_sample_rate();
    const float ms = static_cast<float>(args.number_or(0, DEFAULT_MAX_DELAY_MS));
    x->max_delay_ms = tk::delay::limit(ms, MIN_MAX_DELAY_MS, MAX_MAX_DELAY_MS);
    x->speed = static_cast<float>(args.number_or(1, DEFAULT_SPEED));
    x->depth = tk::delay::limit(static_cast<float>(args.number_or(2, DEFAULT_DEPTH)), 0.0f, 1.0f);
    x->feedback = tk::delay::limit(static_cast<float>(args.number_or(3, 0.0)), -MAX_START_FEEDBACK,
                                   MAX_START_FEEDBACK);
    x->protect = 1;
    wobbletap_init(x);
    return x;
}

void wobbletap_free(Wobbletap* x) {
    tk::z_dsp_free(&x->header);
    tk::delay::free_line(x->line);
}

// Every input of a sample is read before its output is written, so inlets and
// outlet may share memory. Override is a template argument: the sweep's loop
// and the override's have nothing else in common.
template <bool Override>
void wobbletap_run(Wobbletap* x, const float* const* in, float* out, long n) {
    float* const s = x->line.samples;
    const long len = x->line.length;
    const float flen = static_cast<float>(len);
    const float table_increment = x->table_increment;
    const bool speed_signal = x->speed_connected, depth_signal = x->depth_connected;
    const bool feedback_signal = x->feedback_connected, protect = x->protect;
    float feedback = x->feedback, depth = x->depth, increment = x->increment;
    float phase = x->phase, last = x->last;
    long w = x->write;
    for (long i = 0; i < n; ++i) {
        const float input = in[0][i];
        if (feedback_signal) {
            feedback = in[3][i];
            if (protect) feedback = tk::delay::limit(feedback, -PROTECT_FEEDBACK, PROTECT_FEEDBACK);
        }
        float sweep;
        if constexpr (Override) {
            sweep = tk::delay::limit(in[4][i] * flen, 1.0f, flen - 1.0f);
        } else {
            if (speed_signal) increment = in[1][i] * table_increment;
            if (depth_signal) depth = tk::delay::limit(in[2][i], MIN_SIGNAL_DEPTH, 1.0f);
            sweep = wobbletap_table.at(phase) * flen * depth;
            phase = tk::delay::SweepTable<TABLE_SIZE>::advance(phase, increment);
        }
        s[w] = input + feedback * last;
        if (++w == len) w = 0;
        last = tk::delay::read_ahead(s, len, w, sweep);
        out[i] = last;
    }
    x->feedback = feedback;
    x->depth = depth;
    x->increment = increment;
    x->phase = phase;
    x->last = last;
    x->write = w;
}

tk::t_int* wobbletap_perform(tk::t_int* w) {
    auto* x = tk::record_arg<Wobbletap>(w, 1);
    const float* const in[] = {tk::vector_arg(w, 2), tk::vector_arg(w, 3), tk::vector_arg(w, 4),
                               tk::vector_arg(w, 5), tk::vector_arg(w, 6)};
    float* out = tk::vector_arg(w, 7);
    const long n = tk::count_arg(w, 8);
    if (x->mute || !x->line.samples)
        tk::write_zeros(out, n);
    else if (x->override_connected)
        wobbletap_run<true>(x, in, out, n);
    else
        wobbletap_run<false>(x, in, out, n);
    return w + 9;
}

void wobbletap_dsp(Wobbletap* x, tk::t_signal** sp, short* count) {
    x->speed_connected = count[1] ? 1 : 0;
    x->depth_connected = count[2] ? 1 : 0;
    x->feedback_connected = count[3] ? 1 : 0;
    x->override_connected = count[4] ? 1 : 0;
    const float sr = sp[0]->s_sr;
    if (!(sr > 0)) {
        tk::error("zero sampling rate!");
        return;
    }
    if (sr != x->sample_rate) {
        x->sample_rate = sr;
        wobbletap_init(x);
    }
    tk::add_perform(wobbletap_perform, x, sp[0]->s_vec, sp[1]->s_vec, sp[2]->s_vec, sp[3]->s_vec,
                    sp[4]->s_vec, sp[5]->s_vec, sp[0]->s_n);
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
    wobbletap_table.fill(TABLE_OFFSET, TABLE_SWING);
    tk::class_new<wobbletap_new, wobbletap_free>(&wobbletap_class, "wobbletap~");
    tk::dsp<wobbletap_dsp>();
    tk::assist<wobbletap_assist>();
    tk::on_float<wobbletap_float>();
    tk::flag_message<&Wobbletap::protect, tk::A_DEFFLOAT>("protect");
    tk::flag_message<&Wobbletap::mute>("mute");
    tk::banner("wobbletap~");
    return 0;
}
