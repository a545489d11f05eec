// tkprobe: a class of the Pd tests only, that drives corners of the adapter
// no object of the collection reaches.
//   "defer <count>": queues a routine with that count of atoms and no atom
//   array, as a careless caller might; the routine posts how many it got.
//   "flood <count>": queues that many routines that do nothing at once, more
//   than the queue holds when the count is large.
//   Its one signal outlet gets no perform routine in "dsp".
#include "frame/frame.h"

namespace {

struct Probe {
    tk::t_pxobject header;
};

Probe* probe_new() {
    auto* x = tk::new_object<Probe>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 0);
    tk::outlet_new(&x->header.z_ob, "signal");
    return x;
}

void probe_dsp(Probe*, tk::t_signal**, short*) {}

void probe_ran(tk::t_object*, tk::t_symbol*, short argc, tk::t_atom*) {
    tk::post("tkprobe: deferred with %d atoms", static_cast<int>(argc));
}

void probe_defer(Probe* x, long count) {
    tk::defer_low(&x->header.z_ob, probe_ran, nullptr, static_cast<short>(count), nullptr);
}

void probe_nothing(Probe*) {}

void probe_flood(Probe* x, long count) {
    for (long k = 0; k < count; ++k) tk::defer<probe_nothing>(x);
}

}  // namespace

TK_MAIN {
    tk::class_new<probe_new, tk::dsp_free_only<Probe>>("tkprobe");
    tk::dsp<probe_dsp>();
    tk::message<probe_defer>("defer");
    tk::message<probe_flood>("flood");
    return 0;
}
