// pingout~: reports clicks as float messages. The perform routine stores the
// click's value and arms a clock; the clock routine sends the value, so several
// clicks before the scheduler runs give one message with the last value.
#include "frame/frame.h"

namespace {

struct Pingout {
    tk::t_pxobject header;
    tk::t_outlet* value_outlet;
    tk::t_clock* clock;  // sends the value on the scheduler
    // perform state
    double value;  // value of the last click, written on the audio thread
};

constexpr const char* pingout_inlets[] = {"(signal) Click Trigger"};
constexpr const char* pingout_outlets[] = {"(float) Click Value"};
constexpr tk::AssistTable pingout_assist{pingout_inlets, pingout_outlets};

// The clock routine: the value of the last click before it ran.
void pingout_tick(Pingout* x) {
    tk::outlet_float(x->value_outlet, x->value);
}

Pingout* pingout_new() {
    auto* x = tk::new_object<Pingout>();
    if (!x) return nullptr;
    x->value_outlet = tk::floatout(&x->header.z_ob);
    tk::z_dsp_setup(&x->header, 1);
    x->clock = tk::new_clock<pingout_tick>(x);
    return x;
}

void pingout_free(Pingout* x) {
    tk::z_dsp_free(&x->header);
    tk::clock_free(x->clock);  // so that it cannot fire after the object is gone
}

void pingout_perform(Pingout* x, const tk::Signals<1, 0>& s) {
    const float* in = s.in[0];
    for (long i = 0; i < s.n; ++i) {
        if (in[i] != 0.0f) {
            x->value = in[i];
            tk::clock_delay(x->clock, 0);
        }
    }
}

void pingout_dsp(Pingout* x, tk::t_signal** sp, short*) {
    tk::add_perform<pingout_perform>(x, sp);
}

}  // namespace

TK_MAIN {
    tk::class_new<pingout_new, pingout_free>("pingout~");
    tk::dsp<pingout_dsp>();
    tk::assist<pingout_assist>();
    tk::banner();
    return 0;
}
