// pingkeep~: sample-and-hold of clicks. The output keeps the value of the most
// recent non-zero input sample, across blocks.
#include "frame/frame.h"

namespace {

struct Pingkeep {
    tk::t_pxobject header;
    float held;  // value of the last click, 0 at creation
};

tk::t_class* pingkeep_class;

constexpr const char* pingkeep_inlets[] = {"(signal) Non-Zero Trigger Value"};
constexpr const char* pingkeep_outlets[] = {"(signal) Sample and Hold Output"};
constexpr tk::AssistTable pingkeep_assist{pingkeep_inlets, pingkeep_outlets};

Pingkeep* pingkeep_new() {
    auto* x = static_cast<Pingkeep*>(tk::newobject(pingkeep_class));
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    return x;
}

// Input and output may share memory: each sample is read before it is written.
tk::t_int* pingkeep_perform(tk::t_int* w) {
    auto* x = tk::record_arg<Pingkeep>(w, 1);
    const float* in = tk::vector_arg(w, 2);
    float* out = tk::vector_arg(w, 3);
    long n = tk::count_arg(w, 4);
    float held = x->held;
    for (long i = 0; i < n; ++i) {
        float v = in[i];
        if (v != 0.0f) held = v;
        out[i] = held;
    }
    x->held = held;
    return w + 5;
}

void pingkeep_dsp(Pingkeep* x, tk::t_signal** sp, short*) {
    tk::add_perform(pingkeep_perform, x, sp[0]->s_vec, sp[1]->s_vec, sp[0]->s_n);
}

}  // namespace

TK_MAIN {
    tk::class_new<pingkeep_new, tk::dsp_free_only<Pingkeep>>(&pingkeep_class, "pingkeep~");
    tk::dsp<pingkeep_dsp>();
    tk::assist<pingkeep_assist>();
    tk::banner("pingkeep~");
    return 0;
}
