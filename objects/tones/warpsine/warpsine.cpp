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

struct Warpsine {
    tk::t_pxobject header;

    float frequency;    // Hz, while no signal drives inlet 0; its sign is ignored
    float slope;        // warp slope, while no signal drives inlet 1
    float phase;        // position in the cycle, 0..1
    float* sine_table;  // TABLE_SIZE floats: sin(2 pi i / TABLE_SIZE)
    float si;           // 1 / sample_rate
    float sample_rate;
    short mute;
    short freq_connected;
    short slope_connected;
};

tk::t_class* warpsine_class;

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

Warpsine* warpsine_new(tk::t_symbol*, long, tk::t_atom*) {  // arguments are ignored
    auto* x = static_cast<Warpsine*>(tk::newobject(warpsine_class));
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 2);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->sine_table = tk::new_array<float>(TABLE_SIZE);
    if (!x->sine_table) {
        tk::error("warpsine~: out of memory");
        tk::z_dsp_free(&x->header);
        return nullptr;
    }
    tk::fill_sine({x->sine_table, TABLE_SIZE});
    x->frequency = DEFAULT_FREQUENCY;
    x->sample_rate = tk::host_sample_rate();  // 44100 without a message when the host says 0
    x->si = 1 / x->sample_rate;
    return x;
}

void warpsine_free(Warpsine* x) {
    tk::z_dsp_free(&x->header);
    tk::free_array(x->sine_table, TABLE_SIZE);
}

tk::t_int* warpsine_perform(tk::t_int* w) {
    auto* x = tk::record_arg<Warpsine>(w, 1);
    const float* freq_in = tk::vector_arg(w, 2);
    const float* slope_in = tk::vector_arg(w, 3);
    float* out = tk::vector_arg(w, 4);
    long n = tk::count_arg(w, 5);
    if (x->mute) {
        tk::write_zeros(out, n);
        return w + 6;
    }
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
    return w + 6;
}

void warpsine_dsp(Warpsine* x, tk::t_signal** sp, short* count) {
    x->freq_connected = count[0] != 0;
    x->slope_connected = count[1] != 0;
    const float sr = sp[0]->s_sr;
    if (sr != x->sample_rate) {
        if (!(sr > 0)) {
            tk::error("zero sampling rate");
            tk::add_zeros_perform(x, sp[2]->s_n, sp[2]->s_vec);  // silent until a rate is known
            return;
        }
        x->sample_rate = sr;
        x->si = 1 / sr;
    }
    tk::add_perform(warpsine_perform, x, sp[0]->s_vec, sp[1]->s_vec, sp[2]->s_vec, sp[0]->s_n);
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
    tk::class_new<warpsine_new, warpsine_free>(&warpsine_class, "warpsine~");
    tk::dsp<warpsine_dsp>();
    tk::assist<warpsine_assist>();
    tk::on_float<warpsine_float>();
    tk::on_int<warpsine_int>();
    tk::flag_message<&Warpsine::mute>("mute");
    tk::banner("warpsine~");
    return 0;
}
