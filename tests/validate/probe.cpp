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

constexpr const char* probe_inlets[] = {"(signal) Input"};
constexpr const char* probe_outlets[] = {"(signal) Output"};
constexpr tk::AssistTable probe_assist{probe_inlets, probe_outlets};

Probe* probe_new() {
    auto* x = tk::new_object<Probe>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->block = tk::new_array<float>(4);
    if (!x->block) return tk::out_of_memory(x);
    return x;
}

void probe_free(Probe* x) {
    tk::z_dsp_free(&x->header);
    if (TK_PROBE_FAULT != leak) tk::free_array(x->block, 4);
}

volatile int spin = 1;

void probe_perform(Probe* x, const tk::Signals<1, 1>& s) {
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
            v = x->block[4 + s.n % 2];
            break;
        default:
            break;
    }
    for (long i = 0; i < s.n; ++i) s.out[0][i] = v;
}

// Written by hand, as no object may: returns one word short of its arguments.
tk::t_int* short_return_perform(tk::t_int* w) {
    return w + 2;
}

void probe_dsp(Probe* x, tk::t_signal** sp, short*) {
    if (TK_PROBE_FAULT == bad_return)
        tk::dsp_add(short_return_perform, 2, reinterpret_cast<tk::t_int>(x), sp[0]->s_n);
    else
        tk::add_perform<probe_perform>(x, sp);
}

}  // namespace

TK_MAIN {
    tk::class_new<probe_new, probe_free>(TK_PROBE_NAME);
    tk::dsp<probe_dsp>();
    tk::assist<probe_assist>();
    tk::banner();
    return 0;
}
