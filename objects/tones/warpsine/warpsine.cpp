// warpsine~: a sine table read through a phase bent by an exponential curve.
// The cycle position phi in [0, 1] is warped to (1 - e^(s phi)) / (1 - e^s):
// near s = 0 a plain sine, for negative s the cycle rushes early and lingers
// late, for positive s the other way round. Frequency in Hz.
#include <cmath>
#include <numbers>

#include "dsp/tables.h"
#include "frame/frame.h"

namespace {

constexpr long TABLE_SIZE = 32768;  // one sine cycle
constexpr double TABLE_SCALE = TABLE_SIZE;
constexpr float DEFAULT_FREQUENCY = 440;
constexpr float NEAR_ZERO_SLOPE = 0.000001f;  // stands in for a slope of exactly 0
// 44100 without a line at creation; in "dsp" the outlet stays silent until a rate is known
constexpr tk::ZeroRate warpsine_rate{{}, {tk::Say::error, "zero sampling rate"}, true};

struct Warpsine {
    tk::t_pxobject header;
    // parameters
    float frequency;  // Hz, while no signal drives inlet 0; its sign is ignored
    float slope;      // warp slope, while no signal drives inlet 1
    float si;         // 1 / sample_rate
    float sample_rate;
    short mute;
    short freq_connected;
    short slope_connected;
    // perform state
    float phase;        // position in the cycle, 0..1
    float* sine_table;  // TABLE_SIZE floats: sin(2 pi i / TABLE_SIZE)
};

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
    x->sine_table = tk::new_array<float>(TABLE_SIZE);
    if (!x->sine_table) return tk::out_of_memory(x);
    tk::fill_sine({x->sine_table, TABLE_SIZE});
    x->frequency = DEFAULT_FREQUENCY;
    x->sample_rate = tk::new_sample_rate(warpsine_rate);
    warpsine_rate_changed(x);
    return x;
}

void warpsine_free(Warpsine* x) {
    tk::z_dsp_free(&x->header);
    tk::free_array(x->sine_table, TABLE_SIZE);
}

void warpsine_perform(Warpsine* x, const tk::Signals<2, 1>& sig) {
    const float* freq_in = sig.in[0];
    const float* slope_in = sig.in[1];
    float* out = sig.out[0];
    const long n = sig.n;
    const float* table = x->sine_table;
    const float si = x->si;
    const bool freq_connected = x->freq_connected;
    const bool slope_connected = x->slope_connected;
    float inc = std::fabs(x->frequency * si);
    float slope = x->slope;
    float phase = x->phase;

    // 1 - e^s changes only with the slope
    float denominator_slope = slope == 0 ? NEAR_ZERO_SLOPE : slope;
    double denominator = 1 - std::exp(static_cast<double>(denominator_slope));

    for (long i = 0; i < n; ++i) {
        // both inputs are read before the output, which may share their memory
        if (slope_connected) slope = slope_in[i];
        const float s = slope == 0 ? NEAR_ZERO_SLOPE : slope;
        if (freq_connected) inc = std::fabs(freq_in[i] * si);
        phase = wrap_phase(phase + inc);
        if (s != denominator_slope) {
            denominator_slope = s;
            denominator = 1 - std::exp(static_cast<double>(s));
        }
        out[i] = table[table_index(warp(s, phase, denominator))];
    }
    x->phase = phase;
}

void warpsine_dsp(Warpsine* x, tk::t_signal** sp, short* count) {
    x->freq_connected = count[0] != 0;
    x->slope_connected = count[1] != 0;
    if (!tk::dsp_rate(x, x->sample_rate, sp, warpsine_rate, warpsine_rate_changed)) return;
    tk::add_perform<warpsine_perform, &Warpsine::mute>(x, sp);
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
