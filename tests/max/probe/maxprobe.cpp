// maxprobe~: a class of the wine tests only, that shows what the Max adapter
// hands an object, in console lines.
//   "atoms ...": posts each atom as it arrived ("long 1", "float 2.5", "symbol a").
//   A number posts its kind, value and the inlet it reached (z_in).
//   "clock <ms>": arms a clock that posts and sends 1 from the right outlet.
//   "defer <count>": queues a routine with that count of atoms and no atom
//   array; "flood <count>": queues that many routines that do nothing.
//   "peek <buffer> <frame>": posts what the buffer~ of that name holds (frames,
//   channels, validity, channel 0 of the frame) and adds 1 to that sample.
//   Two signal inlets; its signal outlet gets no perform routine in "dsp";
//   its assist text fills the frame's room, longer than Max takes.
#include <cstring>

#include "buffers/buffers.h"
#include "frame/frame.h"

namespace {

struct Probe {
    tk::t_pxobject header;
    tk::t_outlet* right;
    tk::t_clock* clock;
};

void probe_tick(Probe* x) {
    tk::post("maxprobe~: clock");
    tk::outlet_float(x->right, 1);
}

Probe* probe_new(const tk::Args&) {
    auto* x = tk::new_object<Probe>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 2);
    x->right = tk::floatout(&x->header.z_ob);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->clock = tk::new_clock<probe_tick>(x);
    return x;
}

void probe_free(Probe* x) {
    tk::clock_free(x->clock);
    tk::z_dsp_free(&x->header);
}

void probe_dsp(Probe*, tk::t_signal**, short*) {}

void probe_atoms(Probe*, const tk::Args& args) {
    char text[512] = "maxprobe~: atoms";
    for (long i = 0; i < args.size(); ++i) {
        const tk::t_atom& a = args.argv[i];
        char one[96];
        if (a.a_type == tk::A_LONG)
            std::snprintf(one, sizeof one, " long %ld", a.a_w.w_long);
        else if (a.a_type == tk::A_FLOAT)
            std::snprintf(one, sizeof one, " float %g", static_cast<double>(a.a_w.w_float));
        else
            std::snprintf(one, sizeof one, " symbol %s", a.a_w.w_sym->s_name);
        std::strncat(text, one, sizeof text - std::strlen(text) - 1);
    }
    tk::post("%s", text);
}

void probe_float(Probe* x, double f) {
    tk::post("maxprobe~: float %g at inlet %ld", f, x->header.z_in);
}

void probe_int(Probe* x, long n) {
    tk::post("maxprobe~: int %ld at inlet %ld", n, x->header.z_in);
}

void probe_clock(Probe* x, double ms) {
    tk::clock_delay(x->clock, static_cast<long>(ms));
}

void probe_ran(tk::t_object*, tk::t_symbol*, short argc, tk::t_atom*) {
    tk::post("maxprobe~: deferred with %d atoms", static_cast<int>(argc));
}

void probe_defer(Probe* x, long count) {
    tk::defer_low(&x->header.z_ob, probe_ran, nullptr, static_cast<short>(count), nullptr);
}

void probe_nothing(Probe*) {}

void probe_flood(Probe* x, long count) {
    for (long k = 0; k < count; ++k) tk::defer<probe_nothing>(x);
}

void probe_complaint(tk::t_object*, tk::t_symbol*, short, tk::t_atom*) {
    tk::class_error("deferred complaint");
}

// An error line now, and one from a deferred routine.
void probe_complain(Probe* x) {
    tk::class_error("complaint");
    tk::defer_low(&x->header.z_ob, probe_complaint, nullptr, 0, nullptr);
}

void probe_peek(Probe*, tk::t_symbol* name, long frame) {
    tk::t_buffer* b = tk::buffers::find(name);
    if (!b) {
        tk::post("maxprobe~: peek %s none", name->s_name);
        return;
    }
    const tk::buffers::View v = tk::buffers::View::of(b);
    tk::post("maxprobe~: peek %s frames %ld chans %ld valid %ld value %g", name->s_name,
             b->b_frames, b->b_nchans, b->b_valid, static_cast<double>(v.at(frame)));
    if (!v.empty() && frame >= 0 && frame < v.frames) b->b_samples[frame * v.chans] += 1.0f;
}

void probe_assist(Probe*, long, long, char* dst) {
    std::memset(dst, 'a', tk::ASSIST_MAX - 1);
    dst[tk::ASSIST_MAX - 1] = '\0';
}

}  // namespace

TK_MAIN {
    tk::class_new<probe_new, probe_free>("maxprobe~");
    tk::dsp<probe_dsp>();
    tk::assist_with<probe_assist>();
    tk::on_float<probe_float>();
    tk::on_int<probe_int>();
    tk::message<probe_atoms>("atoms");
    tk::message<probe_clock>("clock");
    tk::message<probe_defer>("defer");
    tk::message<probe_flood>("flood");
    tk::message<probe_complain>("complain");
    tk::message<probe_peek>("peek");
    return 0;
}
