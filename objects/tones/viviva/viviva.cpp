// viviva~: a band-limited pulse-like tone. It sums H harmonics read from one
// sine table, harmonic k weighted by sin(pi k w) for the pulse width w in
// [0, 1], so the timbre moves with the width. Frequency in Hz.
#include <cmath>
#include <limits>
#include <numbers>

#include "dsp/shared_table.h"
#include "dsp/tables.h"
#include "frame/frame.h"

namespace {

constexpr long TABLE_SIZE = 16384;  // one sine cycle
constexpr float TABLE_F = TABLE_SIZE;
constexpr float HALF_TABLE = TABLE_SIZE / 2;  // table samples per half cycle (pi)
constexpr long MAX_HARMONICS = 256;
constexpr long DEFAULT_HARMONICS = 8;
constexpr float DEFAULT_FREQUENCY = 440;
constexpr float DEFAULT_WIDTH = 0.5f;
// a zero rate at creation is taken as 44100; in "dsp" the outlet stays silent until a rate is known
constexpr tk::ZeroRate viviva_rate{{tk::Say::error, "zero sampling rate, setting to 44100"},
                                   {tk::Say::error, "zero sampling rate"},
                                   true};

struct Viviva {
    tk::t_pxobject header;
    // parameters
    float frequency;      // Hz, while no signal drives inlet 0
    float pulse_width;    // while no signal drives inlet 1; clamped to [0, 1] when used
    long harmonic_count;  // harmonics summed, 1..MAX_HARMONICS
    float gain;           // 1 / harmonic_count
    float si_factor;      // TABLE_SIZE / sample_rate
    float sample_rate;
    short mute;
    short freq_connected;  // set at "dsp": they choose the routine
    short width_connected;
    // perform state
    const float* sine_table;  // TABLE_SIZE floats: sin(2 pi i / TABLE_SIZE), shared
    float* harmonic_phases;   // MAX_HARMONICS floats: read position of harmonic k at k - 1
};

using Sine = tk::SharedTable<TABLE_SIZE, tk::fill_sine>;

constexpr const char* viviva_inlets[] = {"(signal/float) Frequency", "(signal/float) Pulse Width"};
constexpr const char* viviva_outlets[] = {"(signal) Output"};
constexpr tk::AssistTable viviva_assist{viviva_inlets, viviva_outlets};

// Advances the harmonic at index k (harmonic k + 1) by its step and returns
// its weighted table value.
inline float harmonic(const float* table, float* phases, const float* steps, const float* weights,
                      long k) {
    const float p = tk::wrap(phases[k] + steps[k], TABLE_F);  // NaN and infinity as 0
    phases[k] = p;
    return table[static_cast<long>(p)] * weights[k];
}

// The pulse width as used: clamped to [0, 1], NaN as 0.
inline float clamp_width(float w) {
    if (!(w > 0)) return 0;
    return w < 1 ? w : 1;
}

// After a change of sample rate: the same frequencies, every harmonic from phase 0.
void viviva_rate_changed(Viviva* x) {
    x->si_factor = TABLE_SIZE / x->sample_rate;
    for (long k = 0; k < MAX_HARMONICS; ++k) x->harmonic_phases[k] = 0;
}

Viviva* viviva_new(const tk::Args& args) {
    auto* x = tk::new_object<Viviva>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 2);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->sample_rate = tk::new_sample_rate(viviva_rate);

    x->frequency = static_cast<float>(args.present(0) ? args.number(0) : DEFAULT_FREQUENCY);
    x->harmonic_count = DEFAULT_HARMONICS;
    if (args.present(1)) {
        double h = std::trunc(args.number(1));
        if (h >= 1 && h <= MAX_HARMONICS) {
            x->harmonic_count = static_cast<long>(h);
        } else {
            tk::error("%d is an illegal number of components, setting to 8", tk::truncate<int>(h));
        }
    }
    x->gain = 1.0f / static_cast<float>(x->harmonic_count);
    x->pulse_width = DEFAULT_WIDTH;
    x->si_factor = TABLE_SIZE / x->sample_rate;

    x->sine_table = Sine::acquire();
    x->harmonic_phases = tk::new_array<float>(MAX_HARMONICS);  // zero-filled
    if (!tk::allocated(x->sine_table, x->harmonic_phases)) return tk::out_of_memory(x);
    return x;
}

void viviva_free(Viviva* x) {
    tk::z_dsp_free(&x->header);
    if (x->sine_table) Sine::release();
    tk::free_array(x->harmonic_phases, MAX_HARMONICS);
}

template <class Freq, class Width>
void viviva_perform(Viviva* x, const tk::Signals<2, 1>& s) {
    const Freq freq_in{s.in[0], x->frequency};
    const Width width_in{s.in[1], x->pulse_width};
    float* out = s.out[0];
    const long n = s.n;
    const float* table = x->sine_table;
    float* phases = x->harmonic_phases;
    const long harmonics = x->harmonic_count;
    const float gain = x->gain;
    const float si_factor = x->si_factor;

    // per harmonic k (at k - 1): its weight sin(pi k w) read from the table and
    // its phase step k inc, recomputed only when w or inc change
    float weights[MAX_HARMONICS];
    float steps[MAX_HARMONICS];
    float weighted_width = -1;
    float stepped_inc = std::numeric_limits<float>::quiet_NaN();

    for (long i = 0; i < n; ++i) {
        // both inputs are read before the output, which may share their memory
        const float wd = clamp_width(width_in[i]);
        const float inc = freq_in[i] * si_factor;
        if (wd != weighted_width) {
            for (long k = 1; k <= harmonics; ++k) {
                long index = static_cast<long>(static_cast<float>(k) * wd * HALF_TABLE);
                weights[k - 1] = table[index % TABLE_SIZE];
            }
            weighted_width = wd;
        }
        if (!(inc == stepped_inc)) {
            for (long k = 1; k <= harmonics; ++k) steps[k - 1] = static_cast<float>(k) * inc;
            stepped_inc = inc;
        }
        // four partial sums, so that the additions need not wait for each other
        float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        long k = 0;
        for (; k + 4 <= harmonics; k += 4) {
            s0 += harmonic(table, phases, steps, weights, k);
            s1 += harmonic(table, phases, steps, weights, k + 1);
            s2 += harmonic(table, phases, steps, weights, k + 2);
            s3 += harmonic(table, phases, steps, weights, k + 3);
        }
        for (; k < harmonics; ++k) s0 += harmonic(table, phases, steps, weights, k);
        const float sum = (s0 + s1) + (s2 + s3);
        out[i] = sum * gain;
    }
}

void viviva_dsp(Viviva* x, tk::t_signal** sp, short* count) {
    if (!tk::dsp_rate(x, x->sample_rate, sp, viviva_rate, viviva_rate_changed)) return;
    x->freq_connected = count[0] != 0;
    x->width_connected = count[1] != 0;
    tk::with_inputs(
        [&]<class Freq, class Width> {
            tk::add_perform<viviva_perform<Freq, Width>, &Viviva::mute>(x, sp);
        },
        x->freq_connected != 0, x->width_connected != 0);
}

void viviva_float(Viviva* x, double f) {
    if (x->header.z_in == 0)
        x->frequency = static_cast<float>(f);
    else if (x->header.z_in == 1)
        x->pulse_width = static_cast<float>(f);
}

void viviva_harmonics(Viviva* x, double f) {
    if (f >= 2 && f <= MAX_HARMONICS) {
        x->harmonic_count = static_cast<long>(f);
        x->gain = 1.0f / static_cast<float>(x->harmonic_count);
    } else {
        tk::error("harmonic count out of bounds");
    }
}

}  // namespace

TK_MAIN {
    tk::class_new<viviva_new, viviva_free>("viviva~");
    tk::dsp<viviva_dsp>();
    tk::assist<viviva_assist>();
    tk::on_float<viviva_float>();
    tk::message<viviva_harmonics>("harmonics");
    tk::flag_message<&Viviva::mute>("mute");
    tk::banner();
    return 0;
}
