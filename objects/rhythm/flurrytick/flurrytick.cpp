// flurrytick~: turns each input click into a flam, a burst of clicks whose
// spacing moves exponentially from a start delay to an end delay while the
// amplitude decays geometrically. Up to 16 flams sound at once; a second
// signal inlet vetoes the flam of single clicks, and "bypass" passes the input.
#include <cmath>

#include "frame/frame.h"

namespace {

constexpr long MAX_ATTACKS = 128;
constexpr int VOICES = 16;
constexpr long INPUT_COPY = 8192;  // longer blocks are worked through in pieces of this size

struct Voice {
    short active;
    long attacks;             // attacks in this flam, 2 .. MAX_ATTACKS
    long times[MAX_ATTACKS];  // attack times, samples from the start of its first piece
    long next;                // index of the next attack
    float amp;                // amplitude of the next attack
    float gain;               // factor applied after each attack
    long counter;             // samples since the start of its first piece
};

struct Flurrytick {
    tk::t_pxobject header;
    // parameters, for flams started afterwards
    float start_delay, end_delay;  // seconds, above 0
    long attacks;                  // 2 .. MAX_ATTACKS
    float slope;                   // never 0; below 0 bunches the change at the start
    float gain;                    // amplitude factor after each attack
    float sample_rate;             // sample rate, read at creation
    long pattern[MAX_ATTACKS];     // attack times after the click, samples, from the above
    short bypass;
    short veto_connected;
    // perform state
    Voice voices[VOICES];
    // input copies: the outlet may share memory with either inlet
    float trigger[INPUT_COPY];
    float veto[INPUT_COPY];
};

constexpr const char* flurrytick_inlets[] = {"(signal) Trigger Click"};
constexpr const char* flurrytick_outlets[] = {"(signal) Flam Clicks"};
constexpr tk::AssistTable flurrytick_assist{flurrytick_inlets, flurrytick_outlets};

// (1 - e^(f s)) / (1 - e^s) for 0 < f <= 1: how far step k has moved from the
// start delay towards the end delay. For a positive slope the quotient is
// rewritten so that neither exponential overflows.
double flurrytick_shape(double f, double s) {
    if (s < 0) return std::expm1(f * s) / std::expm1(s);
    return std::exp(s * (f - 1.0)) * std::expm1(-f * s) / std::expm1(-s);
}

// The attack times of a flam after its click, from the parameters: step k
// moves from the start delay to the end delay, the offsets add up in seconds
// (held as floats) and each time is its offset times the rate, truncated.
void flurrytick_pattern(Flurrytick* x) {
    const double start = x->start_delay, end = x->end_delay, s = x->slope;
    const double sr = x->sample_rate;
    const double last = static_cast<double>(x->attacks - 1);
    float offset = 0.0f;
    x->pattern[0] = 0;
    for (long k = 1; k < x->attacks; ++k) {
        double step = start + (end - start) * flurrytick_shape(static_cast<double>(k) / last, s);
        offset = static_cast<float>(offset + step);
        double t = static_cast<double>(offset) * sr;
        if (!(t < 1e15)) t = 1e15;  // absurd delays, and NaN, are held to a finite time
        x->pattern[k] = static_cast<long>(t);
    }
}

Flurrytick* flurrytick_new() {
    auto* x = tk::new_object<Flurrytick>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 2);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->start_delay = 0.025f;
    x->end_delay = 0.1f;
    x->attacks = 8;
    x->slope = -3.0f;
    x->gain = 0.8f;
    x->sample_rate = tk::new_sample_rate();
    flurrytick_pattern(x);
    return x;
}

// Starts a flam of amplitude c at sample i of the current piece.
void flurrytick_start(const Flurrytick* x, Voice& v, float c, long i) {
    v.active = 1;
    v.attacks = x->attacks;
    v.gain = x->gain;
    v.amp = c;
    v.counter = 0;
    v.next = 0;
    for (long k = 0; k < v.attacks; ++k) v.times[k] = x->pattern[k] + i;
}

// One piece of at most INPUT_COPY samples.
void flurrytick_piece(Flurrytick* x, const float* in, const float* veto_in, float* out, long n) {
    float* trig = x->trigger;
    float* veto = x->veto;
    for (long i = 0; i < n; ++i) trig[i] = in[i];
    for (long i = 0; i < n; ++i) veto[i] = veto_in[i];
    for (long i = 0; i < n; ++i) out[i] = trig[i];

    const bool vetoing = x->veto_connected != 0;
    for (long i = 0; i < n; ++i) {
        float c = trig[i];
        if (c == 0.0f || (vetoing && veto[i] != 0.0f)) continue;
        Voice* free_voice = nullptr;
        for (Voice& v : x->voices) {
            if (!v.active) {
                free_voice = &v;
                break;
            }
        }
        if (!free_voice) {
            tk::post("too many flams");
            continue;
        }
        flurrytick_start(x, *free_voice, c, i);
    }

    // Sounding. A voice sounds at most one attack per sample, at the first
    // sample whose counter has reached the next attack time; voices only add
    // to the output, so taking them one after another in voice order gives the
    // same sums as going sample by sample, and each voice jumps from attack to
    // attack instead of visiting every sample.
    for (Voice& v : x->voices) {
        if (!v.active) continue;
        const long c0 = v.counter;  // counter at sample 0 of the piece
        long i = 0;
        for (;;) {
            long due = v.times[v.next] - c0;
            if (due > i) i = due;
            if (i >= n) break;
            out[i] += v.amp;
            v.amp *= v.gain;
            ++v.next;
            if (v.amp <= 0.001f || v.next >= v.attacks) {
                v.active = 0;
                break;
            }
            ++i;  // the next attack comes one sample later at the earliest
        }
        v.counter = c0 + n;
    }
}

void flurrytick_perform(Flurrytick* x, const tk::Signals<2, 1>& s) {
    const float* in = s.in[0];
    const float* veto = s.in[1];
    float* out = s.out[0];
    const long n = s.n;
    if (x->bypass) {
        if (out != in)
            for (long i = 0; i < n; ++i) out[i] = in[i];
        return;
    }
    for (long start = 0; start < n; start += INPUT_COPY) {
        long m = n - start < INPUT_COPY ? n - start : INPUT_COPY;
        flurrytick_piece(x, in + start, veto + start, out + start, m);
    }
}

void flurrytick_dsp(Flurrytick* x, tk::t_signal** sp, short* count) {
    x->veto_connected = count[1] != 0 ? 1 : 0;
    tk::add_perform<flurrytick_perform>(x, sp);
}

void flurrytick_setflam(Flurrytick* x, const tk::Args& args) {
    if (args.size() != 5 || !args.all_numbers()) {
        tk::class_error("setflam format: startdelay enddelay attacks slope gainatten");
        return;
    }
    float start = static_cast<float>(args.number(0) * 0.001);
    float end = static_cast<float>(args.number(1) * 0.001);
    long attacks = args.whole(2);
    float slope = static_cast<float>(args.number(3));
    float gain = static_cast<float>(args.number(4));
    if (slope == 0.0f) slope = 0.0001f;
    if (!(start > 0.0f)) start = 0.00001f;
    if (!(end > 0.0f)) end = 0.00001f;
    if (attacks < 2) attacks = 2;
    if (attacks > MAX_ATTACKS) {
        tk::class_post("exceeded maximum of %d attacks", static_cast<int>(MAX_ATTACKS));
        attacks = MAX_ATTACKS;
    }
    x->start_delay = start;
    x->end_delay = end;
    x->attacks = attacks;
    x->slope = slope;
    x->gain = gain;
    flurrytick_pattern(x);
}

}  // namespace

TK_MAIN {
    tk::class_new<flurrytick_new, tk::dsp_free_only<Flurrytick>>("flurrytick~");
    tk::dsp<flurrytick_dsp>();
    tk::assist<flurrytick_assist>();
    tk::message<flurrytick_setflam>("setflam");
    tk::flag_message<&Flurrytick::bypass, tk::A_DEFFLOAT>("bypass");
    tk::banner();
    return 0;
}
