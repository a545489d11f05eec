// tkprobe~: a class of the validator's own tests that breaks one rule on
// purpose (chosen by TK_PROBE_FAULT when it is built), so the test can see
// that the validator reports that fault in the right column.
#include <cmath>
#include <cstdlib>

#include "frame/frame.h"

namespace {

enum Fault { alloc, leak, crash, hang, nan, bad_return, overread };

struct Probe {
    tk::t_pxobject header;
    float* block;  // 4 floats
};

tk::t_class* probe_class;

constexpr const char* probe_inlets[] = {"(signal) Input"};
constexpr const char* probe_outlets[] = {"(signal) Output"};
constexpr tk::AssistTable probe_assist{probe_inlets, probe_outlets};

Probe* probe_new() {
    auto* x = static_cast<Probe*>(tk::newobject(probe_class));
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->block = tk::new_array<float>(4);
    return x;
}

void probe_free(Probe* x) {
    tk::z_dsp_free(&x->header);
    if (TK_PROBE_FAULT != leak) tk::free_array(x->block, 4);
}

volatile int spin = 1;

tk::t_int* probe_perform(tk::t_int* w) {
    auto* x = tk::record_arg<Probe>(w, 1);
    float* out = tk::vector_arg(w, 3);
    long n = tk::count_arg(w, 4);
    float v = 0.0f;
    switch (TK_PROBE_FAULT) {
        case alloc:
            tk::t_freebytes(tk::t_getbytes(16), 16);
            break;
        case crash:
            std::abort();
        case hang:
            while (spin) {
            }
            break;
        case nan:
            v = std::nanf("");
            break;
        case overread:
            v = x->block[4 + n % 2];
            break;
        default:
            break;
    }
    for (long i = 0; i < n; ++i) out[i] = v;
    return TK_PROBE_FAULT == bad_return ? w + 4 : w + 5;
}

void probe_dsp(Probe* x, tk::t_signal** sp, short*) {
    tk::add_perform(probe_perform, x, sp[0]->s_vec, sp[1]->s_vec, sp[0]->s_n);
}

}  // namespace

TK_MAIN {
    tk::class_new<probe_new, probe_free>(&probe_class, TK_PROBE_NAME);
    tk::dsp<probe_dsp>();
    tk::assist<probe_assist>();
    tk::banner(TK_PROBE_NAME);
    return 0;
}
