// fadeswitch~: routes one of 2 to 64 signal inputs to its output. Selecting
// another input starts an equal-power crossfade (cos/sin over a quarter turn)
// of fade_samples + 1 samples from the previous input to the new one.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/frame.h"

namespace {

constexpr long MIN_INPUTS = 2;
constexpr long MAX_INPUTS = 64;
constexpr long DEFAULT_INPUTS = 8;
constexpr float DEFAULT_FADE_SECONDS = 0.05f;
// Limits of "fadetime", compared in double: 0.1 ms held in single precision lies
// just below 0.0001 and is refused, while 0.11 ms is accepted.
constexpr double MIN_FADE_SECONDS = 0.0001;
constexpr double MAX_FADE_SECONDS = 1000.0;
constexpr float HALF_PI = 1.57079632679489661923f;
// 44100 with this line, at creation and in "dsp"
constexpr tk::ZeroRate fadeswitch_rate{{tk::Say::error, "zero sampling rate - set to 44100"},
                                       {tk::Say::error, "zero sampling rate - set to 44100"}};

struct Fadeswitch {
    tk::t_pxobject header;
    // parameters
    long input_count;           // signal inlets, 2..64
    float fade_seconds;         // crossfade time
    std::int32_t fade_samples;  // sample_rate * fade_seconds, truncated; 0: switch at once
    float sample_rate;          // R, never 0
    // perform state
    std::int32_t fade_count;      // crossfade countdown; -1 when no crossfade runs
    std::int16_t current_input;   // selected inlet, 0..input_count-1
    std::int16_t previous_input;  // inlet faded out of, 0..input_count-1
};

void fadeswitch_assist(Fadeswitch* x, long kind, long index, char* dst) {
    if (kind == tk::ASSIST_INLET && index == 0) {
        std::snprintf(dst, tk::ASSIST_MAX, "(signal/int) Input 0, Channel Number");
    } else if (kind == tk::ASSIST_INLET && index > 0 && index < x->input_count) {
        std::snprintf(dst, tk::ASSIST_MAX, "(signal) Input %ld", index);
    } else if (kind == tk::ASSIST_OUTLET && index == 0) {
        std::snprintf(dst, tk::ASSIST_MAX, "(signal) Output");
    }
}

// R * seconds in single precision (this object's own rule), truncated into the field's range.
std::int32_t samples_of(float seconds, float sample_rate) {
    return tk::truncate<std::int32_t>(seconds * sample_rate);
}

// After a change of sample rate: the fade length again; a running crossfade ends.
void fadeswitch_rate_changed(Fadeswitch* x) {
    x->fade_samples = samples_of(x->fade_seconds, x->sample_rate);
    x->fade_count = 0;
}

// The number a float atom was written as: the shortest decimal that reads back
// as the same single-precision value, so that "fadetime 0.1" means 0.1 ms and
// not 0.100000001490116 ms.
// The fewest significant digits that read back as the float are tried from 1
// up (nine always do), in the C library's scientific form ("C" locale, as an
// external starts). Where the plain form of the number is no longer than that
// and holds every digit of its integer part (a whole number), the number is
// the float itself, which those digits write exactly.
double written_value(double f) {
    float single = static_cast<float>(f);
    if (static_cast<double>(single) != f) return f;  // not a single-precision number
    if (!std::isfinite(single)) return f;
    char text[64];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(single));
        if (std::strtof(text, nullptr) != single) continue;
        const char* exponent = std::strchr(text, 'e');
        const int e = exponent ? std::atoi(exponent + 1) : 0;
        const int scientific = digits + (digits > 1) + 4;  // d.ddde+XX
        const int plain = e >= digits - 1 ? e + 1 : e >= 0 ? digits + 1 : digits + 1 - e;
        if (plain <= scientific && e >= digits - 1) return f;
        return std::strtod(text, nullptr);
    }
    return f;
}

Fadeswitch* fadeswitch_new(const tk::Args& args) {
    long inputs = args.present(0) ? args.integer(0) : DEFAULT_INPUTS;
    if (inputs < MIN_INPUTS || inputs > MAX_INPUTS) {
        tk::class_error("%ld is illegal number of inlets", inputs);
        return nullptr;
    }
    auto* x = tk::new_object<Fadeswitch>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, inputs);
    x->header.z_misc |= tk::Z_NO_INPLACE;  // the output must not overwrite an input
    tk::outlet_new(&x->header.z_ob, "signal");
    x->input_count = inputs;
    float seconds = static_cast<float>(args.number(1) / 1000.0);
    x->fade_seconds = seconds > 0 ? seconds : DEFAULT_FADE_SECONDS;
    x->sample_rate = tk::new_sample_rate(fadeswitch_rate);
    x->fade_samples = samples_of(x->fade_seconds, x->sample_rate);
    x->fade_count = 0;  // the first sample already takes the crossfade path, weight 1 on input 0
    return x;
}

void fadeswitch_perform(Fadeswitch* x, const tk::SignalList& s) {
    float* out = s.out(0);
    const long n = s.n;
    const float* current = s.in(x->current_input);
    const float* previous = s.in(x->previous_input);
    std::int32_t count = x->fade_count;
    const std::int32_t length = x->fade_samples;
    long i = 0;
    if (length <= 0 && count >= 0) count = -1;  // no time to fade: switch at once
    for (; i < n && count >= 0; ++i, --count) {
        float g = (1.0f - static_cast<float>(count) / static_cast<float>(length)) * HALF_PI;
        out[i] = std::cos(g) * previous[i] + std::sin(g) * current[i];
    }
    for (; i < n; ++i) out[i] = current[i];
    x->fade_count = count;
}

void fadeswitch_dsp(Fadeswitch* x, tk::t_signal** sp, short*) {
    tk::dsp_rate(x, x->sample_rate, sp, fadeswitch_rate, fadeswitch_rate_changed);
    tk::add_perform_list<fadeswitch_perform>(x, sp, x->input_count, 1);
}

// Selects an inlet; the crossfade starts at the next sample.
void fadeswitch_select(Fadeswitch* x, double f) {
    long c = tk::truncate<std::int32_t>(f);
    if (c < 0 || c > x->input_count - 1) {
        tk::class_post("channel %ld out of range", c);
        return;
    }
    auto selected = static_cast<std::int16_t>(c);
    if (selected == x->current_input) return;
    x->previous_input = x->current_input;
    x->current_input = selected;
    x->fade_count = x->fade_samples;
}

void fadeswitch_channel(Fadeswitch* x, double f) {
    fadeswitch_select(x, f);
}

// Numbers at inlet 0 select; numbers at the other inlets are ignored.
void fadeswitch_float(Fadeswitch* x, double f) {
    if (x->header.z_in == 0) fadeswitch_select(x, f);
}
void fadeswitch_int(Fadeswitch* x, long n) {
    if (x->header.z_in == 0) fadeswitch_select(x, static_cast<double>(n));
}

void fadeswitch_fadetime(Fadeswitch* x, double ms) {
    float t = static_cast<float>(written_value(ms) / 1000.0);
    if (t >= MIN_FADE_SECONDS && t <= MAX_FADE_SECONDS) {
        x->fade_seconds = t;
        x->fade_samples = samples_of(t, x->sample_rate);
        x->fade_count = 0;  // a running crossfade jumps to its end
        return;
    }
    tk::error("fade time is constrained to 0.1 - 1000000, but you wanted %f", ms);
}

}  // namespace

TK_MAIN {
    tk::class_new<fadeswitch_new, tk::dsp_free_only<Fadeswitch>>("fadeswitch~");
    tk::dsp<fadeswitch_dsp>();
    tk::assist_with<fadeswitch_assist>();
    tk::message<fadeswitch_channel>("channel");
    tk::on_float<fadeswitch_float>();
    tk::on_int<fadeswitch_int>();
    tk::message<fadeswitch_fadetime>("fadetime");
    tk::banner();
    return 0;
}
