// copyprobe~: a signal object written straight on Max's interface, with no
// adapter: its "dsp64" adds a routine that copies its one input vector of
// doubles to its one output vector. The bridge benchmark times it beside
// passprobe~ (the same job through the adapter's bridge), so that both carry
// the host's own cost of an object and its block. Built only for the
// benchmark, never packaged.
#include "hosts/max/max_abi.h"

namespace {

void* copy_class = nullptr;

struct Copy {
    max::t_pxobject ob;
};

void copy_perform(max::t_object*, max::t_object*, double** ins, long numins, double** outs,
                  long numouts, long frames, long, void*) {
    if (numins < 1 || numouts < 1 || !ins || !outs || !ins[0] || !outs[0]) return;
    const double* in = ins[0];
    double* out = outs[0];
    for (long i = 0; i < frames; ++i) out[i] = in[i];
}

void copy_dsp64(Copy* x, max::t_object* context, short*, double, long, long) {
    max::dsp_add64(context, &x->ob.z_ob, copy_perform, 0, nullptr);
}

void* copy_new(max::t_symbol*, long, max::t_atom*) {
    auto* x = static_cast<Copy*>(max::newobject(copy_class));
    if (!x) return nullptr;
    max::z_dsp_setup(&x->ob, 1);
    max::outlet_new(x, "signal");
    return x;
}

void copy_free(Copy* x) {
    max::z_dsp_free(&x->ob);
}

template <class F>
max::method as_method(F* fn) {
    return reinterpret_cast<max::method>(reinterpret_cast<void (*)()>(fn));
}

}  // namespace

extern "C" int main() {
    max::setup(&copy_class, as_method(copy_new), as_method(copy_free),
               static_cast<max::t_ptr_int>(sizeof(Copy)), nullptr, max::A_GIMME, 0);
    max::addmess(as_method(copy_dsp64), "dsp64", max::A_CANT, 0);
    max::z_add_signalmethod();
    return 0;
}
