// passprobe~: the smallest signal object, for timing the Max adapter's "dsp64"
// bridge: its perform routine copies its one input to its one output. Built
// only for the Windows bridge benchmark, never packaged.
#include "frame/frame.h"

namespace {

struct Pass {
    tk::t_pxobject header;
    short mute;
};

Pass* pass_new(const tk::Args&) {
    auto* x = tk::new_object<Pass>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    return x;
}

void pass_perform(Pass*, const tk::Signals<1, 1>& s) {
    for (long i = 0; i < s.n; ++i) s.out[0][i] = s.in[0][i];
}

void pass_dsp(Pass* x, tk::t_signal** sp, short*) {
    tk::add_perform<pass_perform, &Pass::mute>(x, sp);
}

}  // namespace

TK_MAIN {
    tk::class_new<pass_new, tk::dsp_free_only<Pass>>("passprobe~");
    tk::dsp<pass_dsp>();
    tk::banner();
    return 0;
}
