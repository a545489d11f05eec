// The variable delay line with feedback behind tapdrift~ and tapsweep~.
//
// A mono input is written into a circular line of up to an hour; the output is
// read a variable number of samples behind the write position, optionally
// interpolated between two samples and smoothed by a one-pole filter in the
// loop. Delay (milliseconds) and feedback come as numbers or per-sample
// signals. A hold mode freezes the line into a loop, and "copy_to_buffer"
// copies the line's storage into a mono buffer~.
//
// The two classes are one object: each passes a Variant (see Drift and Sweep
// at the end of this file) whose fields are every point where they differ.
// The circular part of the line is `length` samples; two more samples are
// allocated and cleared with it (and copied by "copy_to_buffer") but never
// read or written by the delay.
#pragma once

#include <algorithm>

#include "buffers/buffers.h"
#include "dsp/delay.h"

namespace {

constexpr float DEFAULT_MAX_DELAY_MS = 50.0f;
constexpr float MIN_MAX_DELAY_MS = 0.00001f;
constexpr float MAX_MAX_DELAY_MS = 3600000.0f;  // one hour
constexpr long EXTRA_SAMPLES = 2;
constexpr float DEFAULT_COEF = 0.5f;
// The loop filter's pole is coef / (coef + 1): inside the unit circle only
// for a coefficient above -0.5 (at -1 the filter divides by zero).
constexpr float MIN_COEF = -0.5f;

// How hold repeats the line.
enum class Hold {
    last_delay,  // reads at the number's delay and writes it back: the last d samples loop
    whole_line,  // plays the line as it stands: every sample of it loops
};

struct TapLine {
    tk::t_pxobject header;
    // parameters
    float sample_rate;    // Hz, of the last "dsp" (of the host at creation)
    float max_delay_ms;   // 0.00001 to 3600000
    float delay_ms;       // as last received: argument, number or the signal's last sample
    float delay_samples;  // the delay used without a delay signal
    float feedback;       // from a number, or the signal's last sample
    float coef;           // one-pole filter coefficient
    short mute;
    short protect;  // clamps the feedback
    short filter;   // the delayed signal passes the filter
    short hold;
    short interpolate;
    // perform state
    tk::delay::Line line;  // length + EXTRA_SAMPLES samples; empty when memory ran out
    long write;            // next sample of the line to write
    float memory;          // filter memory
};

constexpr const char* tapline_inlets[] = {"(signal) Input", "(signal/float) Delay Time",
                                          "(signal/float) Feedback"};
constexpr const char* tapline_outlets[] = {"(signal) Output "};
constexpr tk::AssistTable tapline_assist{tapline_inlets, tapline_outlets};
constexpr tk::ZeroRate tapline_rate{tk::delay::ZERO_RATE_AT_NEW};

// ---------------------------------------------------------------------------
// Helpers and the rate-dependent init.

// The line for the stored maximum delay and sample rate, cleared.
void tapline_make_line(TapLine* x) {
    const long length =
        tk::delay::checked_length(tk::ms_to_samples(x->max_delay_ms, x->sample_rate));
    tk::delay::make_line(x->line, length, EXTRA_SAMPLES);
}

// A new rate at "dsp": a new cleared line (the delay in samples stays).
template <class V>
void tapline_rate_changed(TapLine* x) {
    tapline_make_line(x);
    if constexpr (!V::keeps_write_on_resize) x->write = 0;
}

// A delay number in milliseconds: taken only inside (0, maximum delay).
void tapline_set_delay(TapLine* x, double ms) {
    if (!(ms > 0.0 && ms < x->max_delay_ms)) {
        tk::error("delaytime %f out of range [0.0 - %f]", ms, static_cast<double>(x->max_delay_ms));
        return;
    }
    x->delay_ms = static_cast<float>(ms);
    x->delay_samples = tk::delay::ms_to_delay(ms, x->sample_rate);
}

// ---------------------------------------------------------------------------
// Constructor and destructor.

template <class V>
TapLine* tapline_new(const tk::Args& args) {
    auto* x = tk::new_object<TapLine>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 3);
    x->header.z_misc |= tk::Z_NO_INPLACE;  // the output is written while inputs remain to be read
    tk::outlet_new(&x->header.z_ob, "signal");
    x->sample_rate = tk::new_sample_rate(tapline_rate);

    float max_ms = static_cast<float>(args.number(0));
    if (max_ms == 0.0f) {
        max_ms = DEFAULT_MAX_DELAY_MS;
    } else if (!(max_ms >= MIN_MAX_DELAY_MS)) {
        max_ms = MIN_MAX_DELAY_MS;
    } else if (max_ms > MAX_MAX_DELAY_MS) {
        tk::class_error("%f is too long, delay time set to max of %f", static_cast<double>(max_ms),
                        static_cast<double>(MAX_MAX_DELAY_MS));
        max_ms = MAX_MAX_DELAY_MS;
    }
    x->max_delay_ms = max_ms;
    if (args.number(1) != 0.0) tapline_set_delay(x, args.number(1));
    x->feedback = static_cast<float>(args.number(2));
    x->interpolate = V::interpolation_argument ? tk::flag(args.number(3)) : 1;
    x->coef = DEFAULT_COEF;
    tapline_make_line(x);
    return x;
}

void tapline_free(TapLine* x) {
    tk::z_dsp_free(&x->header);
    tk::delay::free_line(x->line);
}

// ---------------------------------------------------------------------------
// Perform.

// The block of the running line at one delay (a number), one feedback and no
// filter: taken in runs over which neither the write nor the read position
// wraps, so each run is a plain loop over two stretches of the line. A run
// reads samples written earlier in it when the delay is shorter than the run;
// it is written in sample order, so those are read as written.
// Where the read stretch holds no sample the run writes before reading it,
// the reads go first and the writes after, each a loop of its own.
template <bool Interpolate>
void tapline_run_fixed(TapLine* x, const float* in, float* out, long n, long k, float f) {
    float* const s = x->line.samples;
    const long len = x->line.length;
    const float feedback = x->feedback;
    long w = x->write;
    for (long i = 0; i < n;) {
        const long r = tk::delay::behind(w, k, len);
        if (Interpolate && r == 0) {  // the sample before r is the line's last
            const float delayed = tk::delay::read_behind(s, len, r, f);
            s[w] = delayed * feedback + in[i];
            out[i] = delayed;
            if (++w == len) w = 0;
            ++i;
            continue;
        }
        const long run = std::min({n - i, len - w, len - r});
        const float* const read = s + r;
        float* const write = s + w;
        const float* const src = in + i;
        float* const dst = out + i;
        if (tk::delay::reads_first<Interpolate>(r, w, run)) {
            tk::delay::read_stretch<Interpolate>(read, dst, run, f);
            tk::delay::write_stretch(write, dst, src, run, feedback);
        } else {
            for (long j = 0; j < run; ++j) {
                const float delayed = tk::delay::read_at<Interpolate>(read + j, f);
                write[j] = delayed * feedback + src[j];
                dst[j] = delayed;
            }
        }
        w += run;
        if (w == len) w = 0;
        i += run;
    }
    x->write = w;
}

// What a block of the running line works with: the line and its settings,
// the delay of a number, and where the line stands (write position,
// feedback, filter memory).
struct TapRun {
    float* s;
    long len;
    double rate;
    bool protect;
    bool filter;
    float coef;
    long number_k;  // the number's delay: whole samples and fraction
    float number_f;
    long w;
    float feedback;
    float memory;
};

// Samples [from, to) of the running line's block, one by one: the delay and
// feedback of each, its read, the filter, its write.
template <class V, class Delay, class Feedback, bool Interpolate>
void tapline_samples(TapRun& t, const float* in, const Delay& delay_in, const Feedback& feedback_in,
                     float* out, long from, long to) {
    float* const s = t.s;
    const long len = t.len;
    long w = t.w;
    float feedback = t.feedback;
    float memory = t.memory;
    for (long i = from; i < to; ++i) {
        const float input = in[i];
        long k = t.number_k;
        float f = t.number_f;
        if constexpr (Delay::signal) {
            const float d = V::clamp_delay(tk::delay::ms_to_delay(delay_in[i], t.rate), len);
            const tk::delay::Split split = tk::delay::split_delay(d, len);
            k = split.k;
            f = split.f;
        }
        if constexpr (Feedback::signal)
            feedback = tk::delay::signal_feedback(feedback_in[i], t.protect);
        const long r = tk::delay::behind(w, k, len);
        float delayed =
            Interpolate ? tk::delay::read_behind(s, len, r, f) : tk::delay::finite_or_zero(s[r]);
        if (t.filter) {
            // an overflow to infinity would stay in the memory for ever
            memory = tk::delay::finite_or_zero((t.coef * memory + delayed) / (t.coef + 1.0f));
            delayed = memory;
        }
        s[w] = delayed * feedback + input;
        if (++w == len) w = 0;
        out[i] = delayed;
    }
    t.w = w;
    t.feedback = feedback;
    t.memory = memory;
}

// The block with a delay or feedback signal and no filter, in chunks of
// CHUNK samples, the delays and feedbacks of each mapped at once. Where each
// read of a chunk lies behind every sample the chunk writes before it (each
// sample's delay longer than its place in the chunk), the reads come first,
// one by one into the output, then the test for samples that are not finite
// and the writes, each a loop over the chunk; any other chunk goes sample by
// sample. The same samples either way.
template <class V, class Delay, class Feedback, bool Interpolate>
void tapline_chunks(TapRun& t, const float* in, const Delay& delay_in, const Feedback& feedback_in,
                    float* out, long n) {
    float* const s = t.s;
    const long len = t.len;
    const double rate = t.rate;
    const bool protect = t.protect;
    float delays[tk::delay::CHUNK];
    float feedbacks[tk::delay::CHUNK];
    for (long i = 0; i < n; i += tk::delay::CHUNK) {
        const long m = std::min(n - i, tk::delay::CHUNK);
        if constexpr (Delay::signal)
            tk::delay::map_stretch(delay_in.vector + i, delays, m, [rate, len](float ms) {
                const float d = tk::delay::ms_to_delay(ms, rate);
                return V::vector_clamp ? V::clamp_delay(d, len) : d;
            });
        if constexpr (Feedback::signal)
            tk::delay::map_stretch(feedback_in.vector + i, feedbacks, m, [protect](float v) {
                return tk::delay::signal_feedback(v, protect);
            });
        bool apart = true;
        long p = t.w;
        for (long j = 0; j < m; ++j) {
            long k = t.number_k;
            float f = t.number_f;
            if constexpr (Delay::signal) {
                const float d = V::vector_clamp ? delays[j] : V::clamp_delay(delays[j], len);
                const tk::delay::Split split = tk::delay::split_delay(d, len);
                k = split.k;
                f = split.f;
            }
            if (k <= j) {
                apart = false;
                break;
            }
            const long r = tk::delay::behind(p, k, len);
            out[i + j] = Interpolate ? tk::delay::interpolate_behind(s, len, r, f) : s[r];
            if (++p == len) p = 0;
        }
        if (!apart) {
            tapline_samples<V, Delay, Feedback, Interpolate>(t, in, delay_in, feedback_in, out, i,
                                                             i + m);
            continue;
        }
        // apart, every delay is at least m < len: the writes wrap once at most
        tk::delay::finite_stretch(out + i, m);
        if constexpr (Feedback::signal) {
            tk::delay::write_around(s, len, t.w, out + i, in + i, m, feedbacks);
            t.feedback = feedbacks[m - 1];
        } else {
            tk::delay::write_around(s, len, t.w, out + i, in + i, m, t.feedback);
        }
        t.w = p;
    }
}

// The block of the running line. The delay and feedback inlets' readers and
// Interpolate are template arguments so that each combination is a loop
// without those tests; without a signal, each keeps the value it holds.
template <class V, class Delay, class Feedback, bool Interpolate>
void tapline_run(TapLine* x, const float* in, const Delay& delay_in, const Feedback& feedback_in,
                 float* out, long n) {
    const long len = x->line.length;
    const double rate = x->sample_rate;

    // Without a delay signal the delay is the same for the whole block.
    float number_delay = x->delay_samples;
    if constexpr (V::clamp_number_delay) number_delay = V::clamp_delay(number_delay, len);
    const double whole = std::floor(static_cast<double>(number_delay));
    const long number_k = tk::delay::wrap_index(tk::truncate<long>(whole), len);
    const float number_f = number_delay - static_cast<float>(whole);
    if constexpr (!Delay::signal && !Feedback::signal)
        if (!x->filter) {
            tapline_run_fixed<Interpolate>(x, in, out, n, number_k, number_f);
            return;
        }

    TapRun t{x->line.samples, len,      rate,     x->protect != 0, x->filter != 0, x->coef,
             number_k,        number_f, x->write, x->feedback,     x->memory};
    if (t.filter)
        tapline_samples<V, Delay, Feedback, Interpolate>(t, in, delay_in, feedback_in, out, 0, n);
    else
        tapline_chunks<V, Delay, Feedback, Interpolate>(t, in, delay_in, feedback_in, out, n);
    x->write = t.w;
    x->feedback = t.feedback;
    x->memory = t.memory;
    if constexpr (Delay::signal) {
        if (n > 0) {
            x->delay_ms = delay_in[n - 1];
            if constexpr (V::signal_sets_delay)
                x->delay_samples =
                    V::clamp_delay(tk::delay::ms_to_delay(delay_in[n - 1], rate), len);
        }
    }
}

// Hold, the whole line: every sample of it repeats as it stands.
// (one of the two classes never holds the whole line: unused there)
[[maybe_unused]] void tapline_hold_line(TapLine* x, float* out, long n) {
    const float* s = x->line.samples;
    const long len = x->line.length;
    long w = x->write;
    for (long i = 0; i < n; ++i) {
        out[i] = tk::delay::finite_or_zero(s[w]);
        if (++w == len) w = 0;
    }
    x->write = w;
}

// Hold, the last d samples: each delayed sample is written back where it is
// read from d samples later, so those d samples repeat.
template <bool Interpolate>
void tapline_hold_delay(TapLine* x, float* out, long n) {
    float* const s = x->line.samples;
    const long len = x->line.length;
    const double whole = std::floor(static_cast<double>(x->delay_samples));
    const long k = tk::delay::wrap_index(tk::truncate<long>(whole), len);
    const float f = x->delay_samples - static_cast<float>(whole);
    long w = x->write;
    for (long i = 0; i < n; ++i) {
        const long r = tk::delay::behind(w, k, len);
        const float delayed =
            Interpolate ? tk::delay::read_behind(s, len, r, f) : tk::delay::finite_or_zero(s[r]);
        s[w] = delayed;
        if (++w == len) w = 0;
        out[i] = delayed;
    }
    x->write = w;
}

// Mute is the frame's: it writes the zeros and the line stays where it is.
template <class V, class Delay, class Feedback>
void tapline_perform(TapLine* x, const tk::Signals<3, 1>& s) {
    const float* in = s.in[0];
    const Delay delay_in{s.in[1], x->delay_ms};
    const Feedback feedback_in{s.in[2], x->feedback};
    float* out = s.out[0];
    const long n = s.n;
    if (!x->line.samples) {  // no memory for the line
        s.silence();
        return;
    }
    if (x->write < 0 || x->write >= x->line.length) {  // the line shrank under it
        if (x->hold)
            tk::class_error("bad phase %d", static_cast<int>(x->write));
        else
            tk::error("bad phase %d", static_cast<int>(x->write));
        x->write = 0;
    }
    if (x->hold) {
        if constexpr (V::hold == Hold::whole_line)
            tapline_hold_line(x, out, n);
        else if (x->interpolate)
            tapline_hold_delay<true>(x, out, n);
        else
            tapline_hold_delay<false>(x, out, n);
        return;
    }
    if (x->interpolate)
        tapline_run<V, Delay, Feedback, true>(x, in, delay_in, feedback_in, out, n);
    else
        tapline_run<V, Delay, Feedback, false>(x, in, delay_in, feedback_in, out, n);
}

// ---------------------------------------------------------------------------
// "dsp" and messages.

template <class V>
void tapline_dsp(TapLine* x, tk::t_signal** sp, short* count) {
    tk::dsp_rate(x, x->sample_rate, sp, tapline_rate, tapline_rate_changed<V>);
    tk::with_inputs(
        [&]<class Delay, class Feedback> {
            tk::add_perform<tapline_perform<V, Delay, Feedback>, &TapLine::mute>(x, sp);
        },
        count[1] != 0, count[2] != 0);
}

// Numbers at the signal inlets: 1 the delay time, 2 the feedback; 0 ignores them.
void tapline_float(TapLine* x, double f) {
    switch (x->header.z_in) {
        case 1:
            tapline_set_delay(x, f);
            break;
        case 2:
            x->feedback = tk::delay::number_feedback(f, x->protect);
            break;
        default:
            break;
    }
}

// A coefficient at or below -0.5 (or not a number) would make the loop filter
// diverge: it is refused and the coefficient stays.
void tapline_coef(TapLine* x, double f) {
    const auto c = static_cast<float>(f);
    if (!(c > MIN_COEF) || !std::isfinite(c)) {
        tk::class_error("coef %f refused: the filter is stable only above %f", f,
                        static_cast<double>(MIN_COEF));
        return;
    }
    x->coef = c;
}

void tapline_clear(TapLine* x) {
    if (x->line.samples) tk::delay::clear_line(x->line);
}

void tapline_show(TapLine* x) {
    tk::post("feedback %f delay %f", static_cast<double>(x->feedback),
             static_cast<double>(x->delay_ms));
}

// Copies the line's storage, in storage order, into the first frames of a
// mono buffer~; the frames beyond it become 0.
void tapline_copy_to_buffer(TapLine* x, tk::t_symbol* name) {
    using tk::buffers::Failure;
    const tk::buffers::Rule rule{tk::buffers::Channels::mono};
    tk::t_buffer* b = tk::buffers::bind(name, rule, [&](Failure f, tk::t_buffer*) {
        if (f == Failure::no_such)
            tk::class_error("no such buffer~ %s", name ? name->s_name : "");
        else
            tk::error("%s; wavetable must be a mono", tk::class_name());
    });
    if (!b) {
        tk::post("could not find buffer");
        return;
    }
    if (!b->b_samples || b->b_frames < 1) return;
    const long copied = std::min(x->line.storage, b->b_frames);
    for (long i = 0; i < copied; ++i) b->b_samples[i] = x->line.samples[i];
    for (long i = copied; i < b->b_frames; ++i) b->b_samples[i] = 0.0f;
}

// ---------------------------------------------------------------------------
// The two classes.

// Registers the class of variant V.
template <class V>
void tapline_main() {
    tk::class_new<tapline_new<V>, tapline_free>(V::name);
    tk::dsp<tapline_dsp<V>>();
    tk::assist<tapline_assist>();
    tk::on_float<tapline_float>();
    tk::flag_message<&TapLine::protect, tk::A_DEFFLOAT>("protect");
    if constexpr (V::mute_takes_float)
        tk::flag_message<&TapLine::mute>("mute");
    else
        tk::message<tk::delay::int_flag<&TapLine::mute>>("mute");
    tk::message<tk::delay::int_flag<&TapLine::filter>>("filter");
    tk::message<tapline_coef>("coef");
    tk::flag_message<&TapLine::hold>("inf_hold");
    tk::message<tk::delay::int_flag<&TapLine::interpolate>>("interpolate");
    tk::message<tapline_clear>("clear");
    tk::message<tapline_show>("show");
    tk::message<tapline_copy_to_buffer>("copy_to_buffer");
    tk::banner();
}

// tapdrift~: never less than one sample behind with a delay signal; hold loops
// the last d samples.
struct Drift {
    static constexpr const char* name = "tapdrift~";
    static constexpr bool mute_takes_float = false;
    static constexpr bool interpolation_argument = true;  // argument 4; else off
    static constexpr bool clamp_number_delay = false;
    static constexpr bool signal_sets_delay = false;  // a number's delay returns after the signal
    static constexpr Hold hold = Hold::last_delay;
    static constexpr bool keeps_write_on_resize = true;
    // clamp_delay is a vector loop over a chunk of a signal (it is not in the
    // other class: GCC does not turn its tests into selects)
    static constexpr bool vector_clamp = true;
    // A delay signal in samples: 1 to length - 1 (NaN 1).
    static float clamp_delay(float d, long len) {
        return tk::delay::limit(d, 1.0f, static_cast<float>(len - 1));
    }
};

// tapsweep~: down to 0 (the oldest sample, a whole line behind); hold loops the
// whole line.
struct Sweep {
    static constexpr const char* name = "tapsweep~";
    static constexpr bool mute_takes_float = true;
    static constexpr bool interpolation_argument = false;  // starts with interpolation on
    static constexpr bool clamp_number_delay = true;
    static constexpr bool signal_sets_delay = true;  // the signal's last delay stays
    static constexpr Hold hold = Hold::whole_line;
    static constexpr bool keeps_write_on_resize = false;
    static constexpr bool vector_clamp = false;
    // A delay in samples: below 0 gives 0, length or more length - 1 (NaN 0).
    static float clamp_delay(float d, long len) {
        if (!(d >= 0.0f)) return 0.0f;
        return d >= static_cast<float>(len) ? static_cast<float>(len - 1) : d;
    }
};

}  // namespace
