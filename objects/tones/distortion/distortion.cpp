// distortion~: a knee/cut shaper. Magnitudes below the knee pass unchanged;
// from the knee up, the magnitude is mapped linearly from the knee towards the
// cut and the result is scaled by 1/cut, so the output jumps at the knee from
// knee to knee/cut. Knee and cut are numbers or signals.
#include <cmath>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "frame/frame.h"

namespace {

constexpr float DEFAULT_KNEE = 0.1f;
constexpr float DEFAULT_CUT = 0.3f;
constexpr float MIN_KNEE = 0.000001f;  // floor of a knee sent as a number
constexpr float MIN_CUT = 0.000001f;   // a signal cut at or below this scales by 1

struct Distortion {
    tk::t_pxobject header;
    // parameters
    float knee;              // magnitude from which the input is reshaped
    float cut;               // magnitude the top of the range maps to before scaling
    float rcut;              // 1 / cut
    short mute;              // non-zero: output silent
    short knee_from_signal;  // one-signal routine: 1 knee, 0 cut comes from its signal
};

constexpr const char* distortion_inlets[] = {"(signal) Input", "(signal/float) Knee",
                                             "(signal/float) Cut"};
constexpr const char* distortion_outlets[] = {"(signal) Output"};
constexpr tk::AssistTable distortion_assist{distortion_inlets, distortion_outlets};

// Both outcomes are computed and one is chosen: no branch a sample. Below the
// knee (and for NaN) the input passes.
inline float shape(float v, float knee, float cut, float rcut) {
    const float a = std::fabs(v);
    float y = knee + (cut - knee) * (a - knee);
    y = v <= 0.0f ? -y : y;
    y *= rcut;
    return a >= knee ? y : v;
}

// The scale of a cut that arrives as a signal: never a division by zero.
inline float signal_rcut(float cut) {
    return cut <= MIN_CUT ? 1.0f : 1.0f / cut;
}

Distortion* distortion_new(double knee, double cut) {
    auto* x = tk::new_object<Distortion>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 3);
    tk::outlet_new(&x->header.z_ob, "signal");
    if (cut <= knee || knee <= 0 || cut <= 0) {
        knee = DEFAULT_KNEE;
        cut = DEFAULT_CUT;
    }
    x->knee = static_cast<float>(knee);
    x->cut = static_cast<float>(cut);
    x->rcut = 1.0f / x->cut;
    return x;
}

#if defined(__x86_64__)
// shape() and signal_rcut() on four samples, with the same operations in the
// same order: the negation is a flip of the sign bit, the choices are masks.
struct Shape4 {
    __m128 sign = _mm_set1_ps(-0.0f);
    __m128 zero = _mm_setzero_ps();
    __m128 one = _mm_set1_ps(1.0f);
    __m128 min_cut = _mm_set1_ps(MIN_CUT);

    __m128 shape(__m128 v, __m128 knee, __m128 cut, __m128 rcut) const {
        const __m128 a = _mm_andnot_ps(sign, v);
        __m128 y = _mm_add_ps(knee, _mm_mul_ps(_mm_sub_ps(cut, knee), _mm_sub_ps(a, knee)));
        y = _mm_xor_ps(y, _mm_and_ps(_mm_cmple_ps(v, zero), sign));
        y = _mm_mul_ps(y, rcut);
        const __m128 above = _mm_cmpge_ps(a, knee);
        return _mm_or_ps(_mm_and_ps(above, y), _mm_andnot_ps(above, v));
    }
    __m128 rcut(__m128 cut) const {
        const __m128 small = _mm_cmple_ps(cut, min_cut);
        return _mm_or_ps(_mm_and_ps(small, one), _mm_andnot_ps(small, _mm_div_ps(one, cut)));
    }
};
#endif

// One routine for every connection: knee and cut come from their signals
// where `KneeSignal` / `CutSignal` say so, else from the fields. A cut read
// from a signal gets its scale per sample; values read from signals are kept
// in the fields at the end of the block, so numbers and the routine without
// signals carry on from them. Whole vectors go four samples at a time; an
// output may be its input's own vector, never a shifted one, and every input
// of a sample is read before its output is written.
template <bool KneeSignal, bool CutSignal>
void distortion_perform(Distortion* x, const tk::Signals<3, 1>& s) {
    const float* in = s.in[0];
    const float* knee_in = s.in[1];
    const float* cut_in = s.in[2];
    float* out = s.out[0];
    const long n = s.n;
    float knee = x->knee, cut = x->cut, rcut = x->rcut;
    if constexpr (KneeSignal && !CutSignal) rcut = signal_rcut(cut);
    long i = 0;
#if defined(__x86_64__)
    const Shape4 f;
    __m128 k4 = _mm_set1_ps(knee), c4 = _mm_set1_ps(cut), r4 = _mm_set1_ps(rcut);
    for (; i + 4 <= n; i += 4) {
        const __m128 v = _mm_loadu_ps(in + i);
        if constexpr (KneeSignal) k4 = _mm_loadu_ps(knee_in + i);
        if constexpr (CutSignal) {
            c4 = _mm_loadu_ps(cut_in + i);
            r4 = f.rcut(c4);
        }
        _mm_storeu_ps(out + i, f.shape(v, k4, c4, r4));
    }
    if (i > 0) {  // the last values read from signals (their vectors may hold outputs now)
        const auto last = [](__m128 v) {
            return _mm_cvtss_f32(_mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3)));
        };
        if constexpr (KneeSignal) knee = last(k4);
        if constexpr (CutSignal) {
            cut = last(c4);
            rcut = last(r4);
        }
    }
#endif
    for (; i < n; ++i) {
        float v = in[i];
        if constexpr (KneeSignal) knee = knee_in[i];
        if constexpr (CutSignal) {
            cut = cut_in[i];
            rcut = signal_rcut(cut);
        }
        out[i] = shape(v, knee, cut, rcut);
    }
    if constexpr (KneeSignal || CutSignal) {
        x->knee = knee;
        x->cut = cut;
        x->rcut = rcut;
    }
}

// One of knee and cut from its signal: `knee_from_signal` tells which.
void distortion_perform_one(Distortion* x, const tk::Signals<3, 1>& s) {
    if (x->knee_from_signal)
        distortion_perform<true, false>(x, s);
    else
        distortion_perform<false, true>(x, s);
}

// Nothing to shape without an input: no routine, and the host keeps the outlet silent.
void distortion_dsp(Distortion* x, tk::t_signal** sp, short* count) {
    if (!count[0]) return;
    if (count[1] && count[2]) {
        tk::add_perform<distortion_perform<true, true>, &Distortion::mute>(x, sp);
    } else if (count[1] || count[2]) {
        x->knee_from_signal = count[1] ? 1 : 0;
        tk::add_perform<distortion_perform_one, &Distortion::mute>(x, sp);
    } else {
        tk::add_perform<distortion_perform<false, false>, &Distortion::mute>(x, sp);
    }
}

// Numbers at the signal inlets: inlet 1 knee, inlet 2 cut; inlet 0 ignores them.
void distortion_float(Distortion* x, double f) {
    float v = static_cast<float>(f);
    switch (x->header.z_in) {
        case 1:
            x->knee = v < MIN_KNEE ? MIN_KNEE : v;
            break;
        case 2:
            x->cut = v > 1.0f ? 1.0f : (v > 0.0f ? v : 0.01f);
            x->rcut = 1.0f / x->cut;
            break;
        default:
            break;
    }
}

}  // namespace

TK_MAIN {
    tk::class_new<distortion_new, tk::dsp_free_only<Distortion>>("distortion~");
    tk::dsp<distortion_dsp>();
    tk::assist<distortion_assist>();
    tk::on_float<distortion_float>();
    tk::flag_message<&Distortion::mute>("mute");
    tk::banner();
    return 0;
}
