// dicetick~: random clicks. At every sample a click comes with probability
// `odds`; its value is drawn uniformly between the minimum and the maximum.
// Draws from the C library's rand(), seeded from the time at every creation.
#include <cstdlib>
#include <ctime>

#include "frame/frame.h"

namespace {

// rand() scaled to 0 <= u < 1: odds of 1 click at every sample.
constexpr double RAND_SCALE = 1.0 / (static_cast<double>(RAND_MAX) + 1.0);

struct Dicetick {
    tk::t_pxobject header;
    // parameters
    float minimum;  // lowest click value
    float maximum;  // highest click value
    float odds;     // probability of a click at each sample, 0 to 1
    short mute;
};

constexpr const char* dicetick_inlets[] = {"(signal) Unused"};
constexpr const char* dicetick_outlets[] = {"(signal) Triggers"};
constexpr tk::AssistTable dicetick_assist{dicetick_inlets, dicetick_outlets};

Dicetick* dicetick_new(const tk::Args& args) {
    auto* x = tk::new_object<Dicetick>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->minimum = static_cast<float>(args.number(0));
    x->maximum = static_cast<float>(args.number(1));
    x->odds = static_cast<float>(args.number(2));
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    return x;
}

void dicetick_perform(Dicetick* x, const tk::Signals<1, 1>& s) {
    float* out = s.out[0];
    const long n = s.n;
    const double odds = x->odds;
    const double lo = x->minimum;
    const double span = static_cast<double>(x->maximum) - lo;
    for (long i = 0; i < n; ++i) {
        float v = 0.0f;
        if (static_cast<double>(std::rand()) * RAND_SCALE < odds)
            v = static_cast<float>(lo + span * (static_cast<double>(std::rand()) * RAND_SCALE));
        out[i] = v;
    }
}

void dicetick_dsp(Dicetick* x, tk::t_signal** sp, short*) {
    tk::add_perform<dicetick_perform, &Dicetick::mute>(x, sp);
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

}  // namespace

TK_MAIN {
    tk::class_new<dicetick_new, tk::dsp_free_only<Dicetick>>("dicetick~");
    tk::dsp<dicetick_dsp>();
    tk::assist<dicetick_assist>();
    tk::message<dicetick_min>("min");
    tk::message<dicetick_max>("max");
    tk::message<dicetick_odds>("odds");
    tk::flag_message<&Dicetick::mute>("mute");
    tk::banner();
    return 0;
}
