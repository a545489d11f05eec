// warpsine~: a sine table read through a phase bent by an exponential curve.
// The cycle position phi in [0, 1] is warped to (1 - e^(s phi)) / (1 - e^s):
// near s = 0 a plain sine, for negative s the cycle rushes early and lingers
// late, for positive s the other way round. Frequency in Hz.
#include <cmath>
#include <numbers>

#include "dsp/shared_table.h"
#include "dsp/tables.h"
#include "frame/frame.h"

namespace {

constexpr long TABLE_SIZE = 32768;  // one sine cycle
static_assert((TABLE_SIZE & (TABLE_SIZE - 1)) == 0, "indexes wrap by a mask");
constexpr double TABLE_SCALE = TABLE_SIZE;
constexpr float DEFAULT_FREQUENCY = 440;
constexpr float NEAR_ZERO_SLOPE = 0.000001f;  // stands in for a slope of exactly 0
// Slopes whose warp the stepped exponential follows: e^s and e^(s phi) finite
// and 1 - e^s well away from 0 (the exact form takes the rest).
constexpr double STEPPED_MIN_SLOPE = 1e-9;
constexpr double STEPPED_MAX_SLOPE = 700;
// 44100 without a line at creation; in "dsp" the outlet stays silent until a rate is known
constexpr tk::ZeroRate warpsine_rate{{}, {tk::Say::error, "zero sampling rate"}, true};

// What the warp of one slope and increment needs, kept from block to block.
struct Warp {
    float slope;         // the slope these values belong to
    float inc;           // and the increment
    bool ready;          // false until set() ran
    bool stepped;        // e^(s phi) carried by `step` (else the exact form)
    bool e_ready;        // `e` holds e^(s phi) of the current phase
    double e;            // e^(s phi)
    double step;         // e^(s inc)
    double scale;        // TABLE_SIZE / (1 - e^s)
    double denominator;  // 1 - e^s, for the exact form

    void set(float s, float increment) {
        const double sd = s;
        if (s != slope || !ready) e_ready = false;
        slope = s;
        inc = increment;
        ready = true;
        denominator = 1 - std::exp(sd);
        const double magnitude = std::fabs(sd);
        stepped = magnitude >= STEPPED_MIN_SLOPE && magnitude <= STEPPED_MAX_SLOPE && increment < 1;
        if (stepped) {
            scale = TABLE_SCALE / denominator;
            step = std::exp(sd * increment);
        }
    }
};

struct Warpsine {
    tk::t_pxobject header;
    // parameters
    float frequency;  // Hz, while no signal drives inlet 0; its sign is ignored
    float slope;      // warp slope, while no signal drives inlet 1
    float si;         // 1 / sample_rate
    float sample_rate;
    short mute;
    short freq_connected;  // set at "dsp": they choose the routine
    short slope_connected;
    // perform state
    float phase;              // position in the cycle, 0..1
    const float* sine_table;  // TABLE_SIZE floats: sin(2 pi i / TABLE_SIZE), shared
    Warp warp;                // for the slope and increment of the last sample
};

using Sine = tk::SharedTable<TABLE_SIZE, tk::fill_sine>;

constexpr const char* warpsine_inlets[] = {"(signal/float) Frequency ",
                                           "(signal/float) Slope Factor "};
constexpr const char* warpsine_outlets[] = {"(signal) Output "};
constexpr tk::AssistTable warpsine_assist{warpsine_inlets, warpsine_outlets};

// The phase after an advance: whole cycles taken off while it is above 1 (a
// phase of exactly 1 stays). NaN and infinity restart the cycle at 0.
inline float wrap_phase(float p) {
    if (p > 1) p -= 1;
    if (p >= 0 && p <= 1) return p;
    if (p > 1 && p < 1e30f) return p - std::ceil(p) + 1;  // (0, 1], as repeated steps give
    return 0;
}

// The warped phase (1 - e^(s phi)) / (1 - e^s), `denominator` being 1 - e^s.
// Where e^s overflows (s beyond about 709, even while e^(s phi) does not) or
// the denominator vanishes (|s| below about 1e-16) the same ratio is taken in
// a form that stays finite; what is still undefined (a NaN slope) reads as 0.
inline double warp(double s, double phi, double denominator) {
    double v = (1 - std::exp(s * phi)) / denominator;
    if (std::isfinite(v) && std::isfinite(denominator)) return v;
    if (s > 0)  // (e^(s phi) - 1) / (e^s - 1) scaled by e^-s
        v = std::exp(s * (phi - 1)) * std::expm1(-s * phi) / std::expm1(-s);
    else
        v = std::expm1(s * phi) / std::expm1(s);
    return std::isfinite(v) ? v : 0;
}

// Table index of a warped phase: whole cycles added or taken off, kept inside the table.
inline long table_index(double v) {
    return static_cast<long>(tk::wrap(v * TABLE_SCALE, TABLE_SCALE));
}

void warpsine_rate_changed(Warpsine* x) {
    x->si = 1 / x->sample_rate;
}

Warpsine* warpsine_new(const tk::Args&) {  // arguments are ignored
    auto* x = tk::new_object<Warpsine>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 2);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->sine_table = Sine::acquire();
    if (!x->sine_table) return tk::out_of_memory(x);
    x->frequency = DEFAULT_FREQUENCY;
    x->sample_rate = tk::new_sample_rate(warpsine_rate);
    warpsine_rate_changed(x);
    return x;
}

void warpsine_free(Warpsine* x) {
    tk::z_dsp_free(&x->header);
    if (x->sine_table) Sine::release();
}

// The warp per sample. Where the slope and the increment allow (e^s and
// e^(s phi) finite, 1 - e^s well away from 0, less than a cycle a sample),
// e^(s phi) is carried from sample to sample by the factor e^(s inc) and taken
// afresh at each new cycle and whenever the slope changes, so a steady tone
// costs two multiplications a sample instead of an exponential; the rest takes
// the exact form. Numbers and signals go through the same steps, so a steady
// signal gives what the same number gives, at any vector size.
template <class Freq, class Slope>
void warpsine_perform(Warpsine* x, const tk::Signals<2, 1>& sig) {
    const Freq freq_in{sig.in[0], x->frequency};
    const Slope slope_in{sig.in[1], x->slope};
    float* out = sig.out[0];
    const long n = sig.n;
    const float* table = x->sine_table;
    const float si = x->si;
    float inc = std::fabs(x->frequency * si);
    float slope = x->slope;
    float phase = x->phase;
    Warp w = x->warp;
    if constexpr (!Freq::signal && !Slope::signal) {
        // numbers only: the same warp for the whole block
        const float s = slope == 0 ? NEAR_ZERO_SLOPE : slope;
        if (s != w.slope || inc != w.inc || !w.ready) w.set(s, inc);
        if (w.stepped) {
            double e = w.e;
            const double step = w.step, scale = w.scale;
            long i = 0;
            if (!w.e_ready && n > 0) {
                phase += inc;
                if (phase > 1) phase -= 1;
                e = std::exp(static_cast<double>(s) * phase);
                out[i++] = table[static_cast<long>((1 - e) * scale) & (TABLE_SIZE - 1)];
            }
            for (; i < n; ++i) {
                phase += inc;
                if (phase > 1) {
                    phase -= 1;
                    e = std::exp(static_cast<double>(s) * phase);
                } else {
                    e *= step;
                }
                out[i] = table[static_cast<long>((1 - e) * scale) & (TABLE_SIZE - 1)];
            }
            w.e = e;
            w.e_ready = n > 0 || w.e_ready;
            x->phase = phase;
            x->warp = w;
            return;
        }
    }
    for (long i = 0; i < n; ++i) {
        // both inputs are read before the output, which may share their memory
        slope = slope_in[i];
        inc = std::fabs(freq_in[i] * si);
        const float s = slope == 0 ? NEAR_ZERO_SLOPE : slope;
        if (s != w.slope || inc != w.inc || !w.ready) w.set(s, inc);
        if (w.stepped) {
            phase += inc;
            if (phase > 1 || !w.e_ready) {
                if (phase > 1) phase -= 1;
                w.e = std::exp(static_cast<double>(s) * phase);
                w.e_ready = true;
            } else {
                w.e *= w.step;
            }
            // the warped phase lies in [0, 1]; its last index, 1 itself, wraps to 0
            out[i] = table[static_cast<long>((1 - w.e) * w.scale) & (TABLE_SIZE - 1)];
        } else {
            phase = wrap_phase(phase + inc);
            w.e_ready = false;
            out[i] = table[table_index(warp(s, phase, w.denominator))];
        }
    }
    x->phase = phase;
    x->warp = w;
}

void warpsine_dsp(Warpsine* x, tk::t_signal** sp, short* count) {
    x->freq_connected = count[0] != 0;
    x->slope_connected = count[1] != 0;
    if (!tk::dsp_rate(x, x->sample_rate, sp, warpsine_rate, warpsine_rate_changed)) return;
    tk::with_inputs(
        [&]<class Freq, class Slope> {
            tk::add_perform<warpsine_perform<Freq, Slope>, &Warpsine::mute>(x, sp);
        },
        x->freq_connected != 0, x->slope_connected != 0);
}

void warpsine_float(Warpsine* x, double f) {
    if (x->header.z_in == 0)
        x->frequency = static_cast<float>(f);
    else if (x->header.z_in == 1)
        x->slope = static_cast<float>(f);
}

void warpsine_int(Warpsine*, long) {}  // integers at either inlet have no effect

}  // namespace

TK_MAIN {
    tk::class_new<warpsine_new, warpsine_free>("warpsine~");
    tk::dsp<warpsine_dsp>();
    tk::assist<warpsine_assist>();
    tk::on_float<warpsine_float>();
    tk::on_int<warpsine_int>();
    tk::flag_message<&Warpsine::mute>("mute");
    tk::banner();
    return 0;
}
