// pingout~: reports clicks as float messages. The perform routine stores the
// click's value and arms a clock; the clock routine sends the value, so several
// clicks before the scheduler runs give one message with the last value.
#include "frame/frame.h"

namespace {

struct Pingout {
    tk::t_pxobject header;
    tk::t_outlet* value_outlet;
    tk::t_clock* clock;
    double value;  // value of the last click, written on the audio thread
};

tk::t_class* pingout_class;

constexpr const char* pingout_inlets[] = {"(signal) Click Trigger"};
constexpr const char* pingout_outlets[] = {"(float) Click Value"};
constexpr tk::AssistTable pingout_assist{pingout_inlets, pingout_outlets};

void pingout_tick(tk::t_object* ob) {
    auto* x = reinterpret_cast<Pingout*>(ob);
    tk::outlet_float(x->value_outlet, x->value);
}

Pingout* pingout_new() {
    auto* x = static_cast<Pingout*>(tk::newobject(pingout_class));
    x->value_outlet = tk::floatout(&x->header.z_ob);
    tk::z_dsp_setup(&x->header, 1);
    x->clock = tk::clock_new(&x->header.z_ob, pingout_tick);
    return x;
}

void pingout_free(Pingout* x) {
    tk::z_dsp_free(&x->header);
    tk::clock_free(x->clock);  // so that it cannot fire after the object is gone
}

tk::t_int* pingout_perform(tk::t_int* w) {
    auto* x = tk::record_arg<Pingout>(w, 1);
    const float* in = tk::vector_arg(w, 2);
    long n = tk::count_arg(w, 3);
    for (long i = 0; i < n; ++i) {
        if (in[i] != 0.0f) {
            x->value = in[i];
            tk::clock_delay(x->clock, 0);
        }
    }
    return w + 4;
}

void pingout_dsp(Pingout* x, tk::t_signal** sp, short*) {
    tk::add_perform(pingout_perform, x, sp[0]->s_vec, sp[0]->s_n);
}

}  // namespace

TK_MAIN {
    tk::class_new<pingout_new, pingout_free>(&pingout_class, "pingout~");
    tk::dsp<pingout_dsp>();
    tk::assist<pingout_assist>();
    tk::banner("pingout~");
    return 0;
}
