// pingkeep~: sample-and-hold of clicks. The output keeps the value of the most
// recent non-zero input sample, across blocks.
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

// Input and output may share memory: each sample is read before it is written.
void pingkeep_perform(Pingkeep* x, const tk::Signals<1, 1>& s) {
    const float* in = s.in[0];
    float* out = s.out[0];
    float held = x->held;
    for (long i = 0; i < s.n; ++i) {
        float v = in[i];
        if (v != 0.0f) held = v;
        out[i] = held;
    }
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
