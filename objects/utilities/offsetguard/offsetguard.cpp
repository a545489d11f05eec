// offsetguard~: removes DC and very low frequencies with a fixed cascade of
// three second-order high-pass sections (direct form I), followed by a gain
// that brings the pass band back to unity.
#include <array>

#include "frame/frame.h"

namespace {

constexpr int SECTIONS = 3;

struct Coefficients {
    float b1, b2, a1, a2;
};
// y = x + b1 x[-1] + b2 x[-2] - a1 y[-1] - a2 y[-2], one row per section.
constexpr std::array<Coefficients, SECTIONS> COEFFICIENTS{{
    {-1.9999995231628418f, 1.0f, -1.999740719795227f, 0.9997425079345703f},
    {-1.9999996423721313f, 1.0f, -1.9988353252410889f, 0.998837947845459f},
    {-2.0f, 1.0f, -1.9959218502044678f, 0.9959277510643005f},
}};
constexpr float OUTPUT_GAIN = 0.9972532987594604f;

struct Section {
    float b1, b2, a1, a2;  // coefficients
    float x1, x2;          // previous two inputs
    float y1, y2;          // previous two outputs
};

struct Offsetguard {
    tk::t_pxobject header;
    // parameters
    float gain;  // output gain
    // perform state
    Section section[SECTIONS];  // states persist across blocks and "dsp" calls
};

constexpr const char* offsetguard_inlets[] = {"(signal) Input"};
constexpr const char* offsetguard_outlets[] = {"(signal) Output"};
constexpr tk::AssistTable offsetguard_assist{offsetguard_inlets, offsetguard_outlets};

// One section, one sample: summed in double, the output rounded to float.
inline float section_step(Section& s, float in) {
    double y = static_cast<double>(s.b1) * s.x1 + in;
    y += static_cast<double>(s.b2) * s.x2;
    y -= static_cast<double>(s.a1) * s.y1;
    y -= static_cast<double>(s.a2) * s.y2;
    float out = static_cast<float>(y);
    s.x2 = s.x1;
    s.x1 = in;
    s.y2 = s.y1;
    s.y1 = out;
    return out;
}

Offsetguard* offsetguard_new(tk::t_symbol*) {  // the argument is ignored
    auto* x = tk::new_object<Offsetguard>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    for (int j = 0; j < SECTIONS; ++j) {
        const Coefficients& c = COEFFICIENTS[static_cast<std::size_t>(j)];
        x->section[j] = Section{c.b1, c.b2, c.a1, c.a2, 0.0f, 0.0f, 0.0f, 0.0f};
    }
    x->gain = OUTPUT_GAIN;
    return x;
}

// Input and output may share memory: each sample is read before it is written.
void offsetguard_perform(Offsetguard* x, const tk::Signals<1, 1>& s) {
    const float* in = s.in[0];
    float* out = s.out[0];
    const long n = s.n;
    Section s0 = x->section[0], s1 = x->section[1], s2 = x->section[2];
    const float gain = x->gain;
    for (long i = 0; i < n; ++i) {
        float v = section_step(s0, in[i]);
        v = section_step(s1, v);
        v = section_step(s2, v);
        out[i] = gain * v;
    }
    x->section[0] = s0;
    x->section[1] = s1;
    x->section[2] = s2;
}

void offsetguard_dsp(Offsetguard* x, tk::t_signal** sp, short*) {
    tk::add_perform<offsetguard_perform>(x, sp);
}

}  // namespace

TK_MAIN {
    tk::class_new<offsetguard_new, tk::dsp_free_only<Offsetguard>>("offsetguard~");
    tk::dsp<offsetguard_dsp>();
    tk::assist<offsetguard_assist>();
    tk::banner();
    return 0;
}
