// TEMPLATE: the object a new class is copied from. It is not built (no line
// in objects/classes.cmake names it). Copy it to
// objects/<subsystem>/<name>/<name>.cpp, rename "glide" and "Glide", keep the
// sections in this order, and delete these template notes (the lines that
// start with "// [template]").
//
// [template] 1. What it does and its units, in a few lines.
// glide~: a gain that glides. The input is multiplied by a gain that moves
// toward its target in a straight line over the glide time (milliseconds),
// restarting from where it is at each new target, and an offset (a signal or
// a number) is added.
#include "frame/frame.h"

namespace {

// [template] 2. Constants: defaults, limits, table sizes, the zero-rate rule.
constexpr double DEFAULT_GLIDE_MS = 20;
// [template] Each object states its own zero-rate rule once: the line at
// creation (or none), the line in "dsp" (the default is the usual post
// "warning: zero sampling rate!"), and whether "dsp" then refuses to run.
constexpr tk::ZeroRate glide_rate{{tk::Say::error, "zero sampling rate - set to 44100"}};

// [template] 3. The record in three parts: the host header (and the outlets
// and clocks the object keeps), parameters that messages set, perform state.
// Every field commented with its unit or invariant; zero-filled is valid.
struct Glide {
    tk::t_pxobject header;
    // parameters
    float target;        // the gain glided to
    float offset;        // added to the output while no signal drives inlet 1
    float glide_ms;      // glide time, milliseconds, 0 or above
    float sample_rate;   // Hz, never 0 (the rate field of every object)
    long glide_samples;  // glide time in samples
    short mute;          // non-zero: outlet silent (the frame's mute)
    // perform state
    float gain;  // the gain of the last sample
    float step;  // added per sample while gliding
    long left;   // samples of the glide still to go
};

// [template] 4. Assist texts (or the assist function of an object whose
// inlets depend on its arguments). The frame keeps the class slot.
constexpr const char* glide_inlets[] = {"(signal/float) Input, Gain Target",
                                        "(signal/float) Offset"};
constexpr const char* glide_outlets[] = {"(signal) Output"};
constexpr tk::AssistTable glide_assist{glide_inlets, glide_outlets};

// [template] 5. Helpers and the rate-dependent init: what depends on the
// sample rate is computed here, once, never in perform. The hook is named
// <class>_rate_changed; new calls it, and "dsp" passes it to tk::dsp_rate. (An
// object whose description gives it an initialiser with a flag keeps that
// initialiser, and its hook calls it with the flag set.)
void glide_rate_changed(Glide* x) {
    x->glide_samples = tk::ms_to_samples(x->glide_ms, x->sample_rate);
}

// [template] 6. new, free. Read arguments through tk::Args with defaults,
// check new_object and every allocation (a failed one: return
// tk::out_of_memory(x), which refuses the instance with nothing held).
Glide* glide_new(const tk::Args& args) {
    auto* x = tk::new_object<Glide>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 2);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->target = x->gain = 1;
    x->glide_ms = static_cast<float>(tk::positive_or(args.number_or(0, 0), DEFAULT_GLIDE_MS));
    x->sample_rate = tk::new_sample_rate(glide_rate);
    glide_rate_changed(x);
    return x;
}
// [template] An object that allocates nothing registers tk::dsp_free_only<Glide>.

// [template] 7. Perform routines: the record and typed vectors (In signal
// inlets, Out signal outlets). State into locals, one loop, state back once.
// No allocation, no locks, no files, no console lines. Mute is the frame's
// (registered with the routine in "dsp"); an object that mutes otherwise says
// why in a comment. An inlet that takes a signal or a number is read through
// a reader type, tk::SignalIn or tk::NumberIn, that the routine is a template
// on: one loop body, the choice made at "dsp".
template <class Offset>
void glide_perform(Glide* x, const tk::Signals<2, 1>& s) {
    const float* in = s.in[0];
    const Offset offset{s.in[1], x->offset};  // the sample at i, or the number
    float* out = s.out[0];
    float gain = x->gain;
    long left = x->left;
    const float step = x->step;
    for (long i = 0; i < s.n; ++i) {
        if (left > 0) {
            gain += step;
            --left;
        }
        out[i] = in[i] * gain + offset[i];  // inputs read before the output, which may share them
    }
    x->gain = left > 0 ? gain : x->target;
    x->left = left;
}

// [template] 8. "dsp": the rate rule (returns false: add nothing, the host
// keeps the outlets silent), connection counts, then one routine:
// tk::with_inputs picks SignalIn for each inlet given as connected, NumberIn
// for the others, and the routine of those readers is added with the mute.
void glide_dsp(Glide* x, tk::t_signal** sp, short* count) {
    if (!tk::dsp_rate(x, x->sample_rate, sp, glide_rate, glide_rate_changed)) return;
    tk::with_inputs(
        [&]<class Offset> { tk::add_perform<glide_perform<Offset>, &Glide::mute>(x, sp); },
        count[1] != 0);
}

// [template] 9. Handlers, in the order they are registered below. Console
// lines that name the class go through tk::class_post / tk::class_error.
void glide_float(Glide* x, double f) {
    if (x->header.z_in == 1) {
        x->offset = static_cast<float>(f);
        return;
    }
    x->target = static_cast<float>(f);
    x->left = x->glide_samples;
    x->step = x->left > 0 ? (x->target - x->gain) / static_cast<float>(x->left) : 0;
    if (x->left == 0) x->gain = x->target;
}

void glide_time(Glide* x, double ms) {
    if (!(ms >= 0)) {
        tk::class_error("glide time must be 0 or above, not %f", ms);
        return;
    }
    x->glide_ms = static_cast<float>(ms);
    glide_rate_changed(x);
}

}  // namespace

// [template] 10. The entry point: the class, "dsp", "assist", the handlers in
// the order above, the banner last.
TK_MAIN {
    tk::class_new<glide_new, tk::dsp_free_only<Glide>>("glide~");
    tk::dsp<glide_dsp>();
    tk::assist<glide_assist>();
    tk::on_float<glide_float>();
    tk::message<glide_time>("time");
    tk::flag_message<&Glide::mute>("mute");
    tk::banner();
    return 0;
}
