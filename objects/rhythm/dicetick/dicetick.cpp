// dicetick~: random clicks. At every sample a click comes with probability
// `odds`; its value is drawn uniformly between the minimum and the maximum.
// Draws from the C library's rand(), seeded from the time at every creation.
#include <cstdlib>
#include <ctime>

#include "frame/frame.h"

namespace {

struct Dicetick {
    tk::t_pxobject header;
    float minimum;  // lowest click value
    float maximum;  // highest click value
    float odds;     // probability of a click at each sample, 0 to 1
    short mute;
};

tk::t_class* dicetick_class;

// rand() scaled to 0 <= u < 1: odds of 1 click at every sample.
constexpr double RAND_SCALE = 1.0 / (static_cast<double>(RAND_MAX) + 1.0);

Dicetick* dicetick_new(tk::t_symbol*, long argc, tk::t_atom* argv) {
    auto* x = static_cast<Dicetick*>(tk::newobject(dicetick_class));
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    tk::Args args{argc, argv};
    x->minimum = static_cast<float>(args.number(0));
    x->maximum = static_cast<float>(args.number(1));
    x->odds = static_cast<float>(args.number(2));
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    return x;
}

tk::t_int* dicetick_perform(tk::t_int* w) {
    auto* x = tk::record_arg<Dicetick>(w, 1);
    float* out = tk::vector_arg(w, 2);
    const long n = tk::count_arg(w, 3);
    if (x->mute) {
        tk::write_zeros(out, n);
        return w + 4;
    }
    const double odds = x->odds;
    const double lo = x->minimum;
    const double span = static_cast<double>(x->maximum) - lo;
    for (long i = 0; i < n; ++i) {
        float v = 0.0f;
        if (static_cast<double>(std::rand()) * RAND_SCALE < odds)
            v = static_cast<float>(lo + span * (static_cast<double>(std::rand()) * RAND_SCALE));
        out[i] = v;
    }
    return w + 4;
}

void dicetick_dsp(Dicetick* x, tk::t_signal** sp, short*) {
    tk::add_perform(dicetick_perform, x, sp[1]->s_vec, sp[0]->s_n);
}

void dicetick_min(Dicetick* x, double f) {
    x->minimum = static_cast<float>(f);
}
void dicetick_max(Dicetick* x, double f) {
    x->maximum = static_cast<float>(f);
}
void dicetick_odds(Dicetick* x, double f) {
    x->odds = static_cast<float>(f);
}
constexpr const char* dicetick_inlets[] = {"(signal) Unused"};
constexpr const char* dicetick_outlets[] = {"(signal) Triggers"};
constexpr tk::AssistTable dicetick_assist{dicetick_inlets, dicetick_outlets};

}  // namespace

TK_MAIN {
    tk::class_new<dicetick_new, tk::dsp_free_only<Dicetick>>(&dicetick_class, "dicetick~");
    tk::dsp<dicetick_dsp>();
    tk::assist<dicetick_assist>();
    tk::message<dicetick_min>("min");
    tk::message<dicetick_max>("max");
    tk::message<dicetick_odds>("odds");
    tk::flag_message<&Dicetick::mute>("mute");
    tk::banner("dicetick~");
    return 0;
}
