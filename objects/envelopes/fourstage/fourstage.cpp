// fourstage~: a triggered envelope of four fixed-length segments. An attack
// rises from 0 to 1, a decay falls to gain1, a sustain segment moves from gain1
// to gain2 and a release falls to 0. A click (any non-zero input sample) or a
// bang restarts it; the click's value scales the whole envelope.

#include "frame/frame.h"

namespace {

struct Fourstage {
    tk::t_pxobject header;
    // parameters
    float attack, decay, sustain, release;  // seconds
    float gain1;                            // level at the end of the decay
    float gain2;                            // level at the end of the sustain segment
    float sr;                               // sample rate, never 0
    short mute;
    // segment lengths and ends, samples (a length at or below 0 is never entered)
    long a, d, s, r;
    long attack_end, decay_end, sustain_end, total;
    // perform state
    long counter;       // samples since the last trigger, stops at total
    float trigger_amp;  // value of the last click; 0 leaves the envelope unscaled
};

tk::t_class* fourstage_class;

constexpr const char* fourstage_inlets[] = {"(float) Attack / (bang) Trigger",
                                            "(float) Decay",
                                            "(float) Sustain",
                                            "(float) Release",
                                            "(float) Gain1",
                                            "(float) Gain2"};
constexpr const char* fourstage_outlets[] = {"(signal) FOURSTAGE Output"};
constexpr tk::AssistTable fourstage_assist{fourstage_inlets, fourstage_outlets};

// Seconds to samples, truncated toward zero. The product is taken in double so
// that 0.01 s held as a float gives 440 samples at 44100 Hz, not 441; absurd
// durations are held to a range where the segment sums cannot overflow.
long fourstage_samples(float seconds, float sr) {
    constexpr double limit = 1e15;
    double n = static_cast<double>(seconds) * static_cast<double>(sr);
    return tk::truncate<long>(tk::clamp(n, -limit, limit));
}

void fourstage_lengths(Fourstage* x) {
    x->a = fourstage_samples(x->attack, x->sr);
    x->d = fourstage_samples(x->decay, x->sr);
    x->s = fourstage_samples(x->sustain, x->sr);
    x->r = fourstage_samples(x->release, x->sr);
    x->attack_end = x->a;
    x->decay_end = x->a + x->d;
    x->sustain_end = x->a + x->d + x->s;
    x->total = x->sustain_end + x->r;
}

Fourstage* fourstage_new(tk::t_symbol*, long argc, tk::t_atom* argv) {
    auto* x = static_cast<Fourstage*>(tk::newobject(fourstage_class));
    for (long n = 5; n >= 1; --n) tk::floatin(&x->header.z_ob, n);  // inlet 1 leftmost
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->header.z_misc |= tk::Z_NO_INPLACE;

    x->sr = tk::sys_getsr();
    if (x->sr <= 0) {
        tk::error("zero sampling rate, setting to 44100");
        x->sr = tk::DEFAULT_SAMPLE_RATE;
    }
    x->attack = 0.01f;
    x->decay = 0.05f;
    x->sustain = 0.1f;
    x->release = 0.1f;
    x->gain1 = 0.7f;
    x->gain2 = 0.1f;
    tk::Args args{argc, argv};
    float* durations[] = {&x->attack, &x->decay, &x->sustain, &x->release};
    for (long i = 0; i < 4; ++i)
        if (args.is_number(i)) *durations[i] = static_cast<float>(args.number(i) / 1000.0);
    if (args.is_number(4)) x->gain1 = static_cast<float>(args.number(4));
    if (args.is_number(5)) x->gain2 = static_cast<float>(args.number(5));
    for (long i = 0; i < argc && i < 6; ++i)
        if (!args.is_number(i))
            tk::error("fourstage~: argument %ld is not a number, default kept", i + 1);
    fourstage_lengths(x);
    return x;
}

// Segment values are divided, not multiplied by reciprocals, so that each
// segment ends exactly on its level (c / a, (total - c) / r).
tk::t_int* fourstage_perform(tk::t_int* w) {
    auto* x = tk::record_arg<Fourstage>(w, 1);
    const float* in = tk::vector_arg(w, 2);
    float* out = tk::vector_arg(w, 3);
    long n = tk::count_arg(w, 4);
    if (x->mute) {
        tk::write_zeros(out, n);
        return w + 5;
    }
    const long a = x->a, d = x->d, s = x->s, r = x->r;
    const long attack_end = x->attack_end, decay_end = x->decay_end;
    const long sustain_end = x->sustain_end, total = x->total;
    const float gain1 = x->gain1, gain2 = x->gain2;
    long c = x->counter;
    float amp = x->trigger_amp;
    for (long i = 0; i < n; ++i) {
        float v = in[i];
        if (v != 0.0f) {
            c = 0;
            amp = v;
        }
        float e;
        if (c < attack_end) {
            e = static_cast<float>(c) / static_cast<float>(a);
        } else if (c < decay_end) {
            float t = static_cast<float>(c - a) / static_cast<float>(d);
            e = (1.0f - t) + t * gain1;
        } else if (c < sustain_end) {
            float u = static_cast<float>(c - a - d) / static_cast<float>(s);
            e = (1.0f - u) * gain1 + u * gain2;
        } else if (c < total) {
            e = static_cast<float>(total - c) / static_cast<float>(r) * gain2;
        } else {
            e = 0.0f;
        }
        if (amp != 0.0f && amp != 1.0f && e != 0.0f) e *= amp;
        out[i] = e;
        if (c < total) ++c;
    }
    x->counter = c;
    x->trigger_amp = amp;
    return w + 5;
}

void fourstage_dsp(Fourstage* x, tk::t_signal** sp, short*) {
    float sr = tk::dsp_sample_rate(sp[0]);
    if (sr != x->sr) {
        x->sr = sr;
        fourstage_lengths(x);
        x->counter = 0;
    }
    tk::add_perform(fourstage_perform, x, sp[0]->s_vec, sp[1]->s_vec, sp[0]->s_n);
}

void fourstage_bang(Fourstage* x) {
    x->counter = 0;
}

void fourstage_set(Fourstage* x, float* field, double ms) {
    *field = static_cast<float>(ms / 1000.0);
    fourstage_lengths(x);
}

void fourstage_attack(Fourstage* x, double ms) {
    fourstage_set(x, &x->attack, ms);
}
void fourstage_decay(Fourstage* x, double ms) {
    fourstage_set(x, &x->decay, ms);
}
void fourstage_sustain(Fourstage* x, double ms) {
    fourstage_set(x, &x->sustain, ms);
}
void fourstage_release(Fourstage* x, double ms) {
    fourstage_set(x, &x->release, ms);
}
void fourstage_gain1(Fourstage* x, double level) {
    x->gain1 = static_cast<float>(level);
}
void fourstage_gain2(Fourstage* x, double level) {
    x->gain2 = static_cast<float>(level);
}

// "list attack decay sustain release" (ms). Fewer numbers set the first
// durations only; anything that is not a number refuses the whole list.
void fourstage_list(Fourstage* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    tk::Args args{argc, argv};
    for (long i = 0; i < argc; ++i) {
        if (!args.is_number(i)) {
            tk::error("fourstage~: list format: attack decay sustain release");
            return;
        }
    }
    if (argc > 4) tk::post("fourstage~: list takes four durations, the rest is ignored");
    float* durations[] = {&x->attack, &x->decay, &x->sustain, &x->release};
    for (long i = 0; i < argc && i < 4; ++i)
        *durations[i] = static_cast<float>(args.number(i) / 1000.0);
    fourstage_lengths(x);
}

}  // namespace

TK_MAIN {
    tk::class_new<fourstage_new, tk::dsp_free_only<Fourstage>>(&fourstage_class, "fourstage~");
    tk::dsp<fourstage_dsp>();
    tk::assist<fourstage_assist>();
    tk::on_bang<fourstage_bang>();
    tk::on_float<fourstage_attack>();
    tk::on_ftx<fourstage_decay>(1);
    tk::on_ftx<fourstage_sustain>(2);
    tk::on_ftx<fourstage_release>(3);
    tk::on_ftx<fourstage_gain1>(4);
    tk::on_ftx<fourstage_gain2>(5);
    tk::message<fourstage_list>("list");
    tk::flag_message<&Fourstage::mute, tk::A_DEFFLOAT>("mute");
    tk::banner("fourstage~");
    return 0;
}
