// tkprobe: a class of the Pd tests only, that drives corners of the adapter
// no object of the collection reaches.
//   "defer <count>": queues a routine with that count of atoms and no atom
//   array, as a careless caller might; the routine posts how many it got.
#include "frame/frame.h"

namespace {

struct Probe {
    tk::t_object ob;
};

tk::t_class* probe_class;

Probe* probe_new() {
    return static_cast<Probe*>(tk::newobject(probe_class));
}

void probe_free(Probe*) {}

void probe_ran(tk::t_object*, tk::t_symbol*, short argc, tk::t_atom*) {
    tk::post("tkprobe: deferred with %d atoms", static_cast<int>(argc));
}

void probe_defer(Probe* x, long count) {
    tk::defer_low(&x->ob, probe_ran, nullptr, static_cast<short>(count), nullptr);
}

}  // namespace

TK_MAIN {
    tk::class_new<probe_new, probe_free>(&probe_class, "tkprobe");
    tk::message<probe_defer>("defer");
    return 0;
}
