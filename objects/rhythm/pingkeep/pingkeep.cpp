// pingkeep~: sample-and-hold of clicks. The output keeps the value of the most
// recent non-zero input sample, across blocks.
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "frame/frame.h"

namespace {

struct Pingkeep {
    tk::t_pxobject header;
    // perform state
    float held;  // value of the last click, 0 at creation
};

constexpr const char* pingkeep_inlets[] = {"(signal) Non-Zero Trigger Value"};
constexpr const char* pingkeep_outlets[] = {"(signal) Sample and Hold Output"};
constexpr tk::AssistTable pingkeep_assist{pingkeep_inlets, pingkeep_outlets};

Pingkeep* pingkeep_new() {
    auto* x = tk::new_object<Pingkeep>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    return x;
}

// One sample: a non-zero input is the new held value, which is written.
inline float hold(float v, float held, float* out) {
    if (v != 0.0f) held = v;
    *out = held;
    return held;
}

// Input and output may share memory: each sample is read before it is
// written. Four samples go at once when all are clicks (they pass) or none is
// (the held value repeats), which is how a signal or a click train mostly
// comes; a group that mixes them goes sample by sample. NaN counts as a click,
// -0 does not, in both paths.
void pingkeep_perform(Pingkeep* x, const tk::Signals<1, 1>& s) {
    const float* in = s.in[0];
    float* out = s.out[0];
    float held = x->held;
    long i = 0;
#if defined(__x86_64__)
    const __m128 zero = _mm_setzero_ps();
    for (; i + 4 <= s.n; i += 4) {
        const __m128 v = _mm_loadu_ps(in + i);
        const int clicks = _mm_movemask_ps(_mm_cmpneq_ps(v, zero));
        if (clicks == 0xF) {
            _mm_storeu_ps(out + i, v);
            held = _mm_cvtss_f32(_mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3)));
        } else if (clicks == 0) {
            _mm_storeu_ps(out + i, _mm_set1_ps(held));
        } else {
            for (long j = i; j < i + 4; ++j) held = hold(in[j], held, out + j);
        }
    }
#endif
    for (; i < s.n; ++i) held = hold(in[i], held, out + i);
    x->held = held;
}

void pingkeep_dsp(Pingkeep* x, tk::t_signal** sp, short*) {
    tk::add_perform<pingkeep_perform>(x, sp);
}

}  // namespace

TK_MAIN {
    tk::class_new<pingkeep_new, tk::dsp_free_only<Pingkeep>>("pingkeep~");
    tk::dsp<pingkeep_dsp>();
    tk::assist<pingkeep_assist>();
    tk::banner();
    return 0;
}
