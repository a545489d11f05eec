// fourstage~: a triggered envelope of four fixed-length segments. An attack
// rises from 0 to 1, a decay falls to gain1, a sustain segment moves from gain1
// to gain2 and a release falls to 0. A click (any non-zero input sample) or a
// bang restarts it; the click's value scales the whole envelope.

#include "frame/frame.h"

namespace {

constexpr tk::ZeroRate fourstage_rate{{tk::Say::error, "zero sampling rate, setting to 44100"}};

struct Fourstage {
    tk::t_pxobject header;
    // parameters
    float attack, decay, sustain, release;  // seconds
    float gain1;                            // level at the end of the decay
    float gain2;                            // level at the end of the sustain segment
    float sample_rate;                      // sample rate, never 0
    short mute;
    // segment lengths and ends, samples (a length at or below 0 is never entered)
    long a, d, s, r;
    long attack_end, decay_end, sustain_end, total;
    // perform state
    long counter;       // samples since the last trigger, stops at total
    float trigger_amp;  // value of the last click; 0 leaves the envelope unscaled
};

constexpr const char* fourstage_inlets[] = {"(float) Attack / (bang) Trigger",
                                            "(float) Decay",
                                            "(float) Sustain",
                                            "(float) Release",
                                            "(float) Gain1",
                                            "(float) Gain2"};
constexpr const char* fourstage_outlets[] = {"(signal) FOURSTAGE Output"};
constexpr tk::AssistTable fourstage_assist{fourstage_inlets, fourstage_outlets};

// Each segment's seconds times the rate, truncated: in double, so that 0.01 s
// held as a float gives 440 samples at 44100 Hz, not 441.
void fourstage_lengths(Fourstage* x) {
    x->a = tk::seconds_to_samples(x->attack, x->sample_rate);
    x->d = tk::seconds_to_samples(x->decay, x->sample_rate);
    x->s = tk::seconds_to_samples(x->sustain, x->sample_rate);
    x->r = tk::seconds_to_samples(x->release, x->sample_rate);
    x->attack_end = x->a;
    x->decay_end = x->a + x->d;
    x->sustain_end = x->a + x->d + x->s;
    x->total = x->sustain_end + x->r;
}

// After a change of sample rate: new lengths, the envelope from its start.
void fourstage_rate_changed(Fourstage* x) {
    fourstage_lengths(x);
    x->counter = 0;
}

// Sets the durations from the numbers of `args` (milliseconds), at most four.
void fourstage_durations(Fourstage* x, const tk::Args& args) {
    float* durations[] = {&x->attack, &x->decay, &x->sustain, &x->release};
    for (long i = 0; i < args.size() && i < 4; ++i)
        if (args.is_number(i)) *durations[i] = static_cast<float>(args.number(i) / 1000.0);
}

Fourstage* fourstage_new(const tk::Args& args) {
    auto* x = tk::new_object<Fourstage>();
    if (!x) return nullptr;
    for (long n = 5; n >= 1; --n) tk::floatin(&x->header.z_ob, n);  // inlet 1 leftmost
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->header.z_misc |= tk::Z_NO_INPLACE;

    x->sample_rate = tk::new_sample_rate(fourstage_rate);
    x->attack = 0.01f;
    x->decay = 0.05f;
    x->sustain = 0.1f;
    x->release = 0.1f;
    x->gain1 = 0.7f;
    x->gain2 = 0.1f;
    fourstage_durations(x, args);
    if (args.is_number(4)) x->gain1 = static_cast<float>(args.number(4));
    if (args.is_number(5)) x->gain2 = static_cast<float>(args.number(5));
    for (long i = 0; i < args.size() && i < 6; ++i)
        if (!args.is_number(i))
            tk::class_error("argument %ld is not a number, default kept", i + 1);
    fourstage_lengths(x);
    return x;
}

// Segment values are divided, not multiplied by reciprocals, so that each
// segment ends exactly on its level (c / a, (total - c) / r).
void fourstage_perform(Fourstage* x, const tk::Signals<1, 1>& sig) {
    const float* in = sig.in[0];
    float* out = sig.out[0];
    const long n = sig.n;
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
}

void fourstage_dsp(Fourstage* x, tk::t_signal** sp, short*) {
    tk::dsp_rate(x, x->sample_rate, sp, fourstage_rate, fourstage_rate_changed);
    tk::add_perform<fourstage_perform, &Fourstage::mute>(x, sp);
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
void fourstage_list(Fourstage* x, const tk::Args& args) {
    if (!args.all_numbers()) {
        tk::class_error("list format: attack decay sustain release");
        return;
    }
    if (args.size() > 4) tk::class_post("list takes four durations, the rest is ignored");
    fourstage_durations(x, args);
    fourstage_lengths(x);
}

}  // namespace

TK_MAIN {
    tk::class_new<fourstage_new, tk::dsp_free_only<Fourstage>>("fourstage~");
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
    tk::banner();
    return 0;
}
