// stepvolt~: a step sequencer on signals. It writes the current value of a
// sequence of numbers, an attack-decay-sustain-release envelope that restarts
// at every step, and a bang at the start of each pass. Steps come from an
// internal clock (tempo and divisions per beat) or from clicks on the inlet;
// they go forward, backward or to random positions.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "frame/frame.h"

namespace {

constexpr long MAX_STEPS = 1024;     // capacity of the sequence
constexpr long TRIGGER_COPY = 2048;  // the input is copied in pieces of this size

enum class Method : short { internal = 1, external = 2 };

constexpr tk::ZeroRate stepvolt_rate{{tk::Say::error, "zero sampling rate - set to 44100"}};

struct Stepvolt {
    tk::t_pxobject header;
    tk::t_outlet* bang_outlet;
    tk::t_clock* clock;  // sends the bang on the scheduler
    // parameters
    float sequence[MAX_STEPS];
    long length;                   // 1 .. MAX_STEPS
    float tempo;                   // beats per minute
    long divisions;                // steps per beat, at least 1
    float sample_rate;             // sample rate, never 0
    long step_length;              // samples (negative after a negative tempo: every sample steps)
    float attack, decay, release;  // seconds
    float sustain_level;
    float constant_level;  // written while the envelope gate is off
    long a, d, r, s;       // segment lengths, samples
    long attack_end, decay_end, sustain_end;
    short envelope_gate, bang_gate, retro, random, mute;
    Method method;
    // perform state
    long position;                // index of the current step, written by perform and the clock
    short pass;                   // steps modulo the length, internal clock only
    float current;                // the value being written
    long step_clock;              // samples since the current step began
    long last_draw;               // last random draw, for "report"
    float trigger[TRIGGER_COPY];  // input copy: the outlets may share the inlet's memory
};

constexpr const char* stepvolt_inlets[] = {"(signal) Input "};
constexpr const char* stepvolt_outlets[] = {"(signal) Output ", "(signal) FOURSTAGE Envelope ",
                                            "(bang) On Sequence Start"};
constexpr tk::AssistTable stepvolt_assist{stepvolt_inlets, stepvolt_outlets};

void stepvolt_envelope(Stepvolt* x) {
    x->a = tk::seconds_to_samples(x->attack, x->sample_rate);
    x->d = tk::seconds_to_samples(x->decay, x->sample_rate);
    x->r = tk::seconds_to_samples(x->release, x->sample_rate);
    x->s = x->step_length - x->a - x->d - x->r;
    if (x->s < 0) x->s = 0;
    x->attack_end = x->a;
    x->decay_end = x->a + x->d;
    x->sustain_end = x->a + x->d + x->s;
}

void stepvolt_timing(Stepvolt* x) {
    double seconds = 60.0 / static_cast<double>(x->tempo) / static_cast<double>(x->divisions);
    x->step_length = tk::seconds_to_samples(seconds, x->sample_rate);
    stepvolt_envelope(x);
}

// After a change of sample rate: new lengths, the sequence from its first value.
void stepvolt_rate_changed(Stepvolt* x) {
    stepvolt_timing(x);
    x->step_clock = x->step_length;
    x->current = x->sequence[0];
}

// The envelope at step clock c. Past the step length (only reachable without
// steps, under the external clock) the envelope is 0.
inline float stepvolt_env(const Stepvolt* x, long c) {
    if (c < x->attack_end) return static_cast<float>(c) / static_cast<float>(x->a);
    if (c < x->decay_end) {
        float t = static_cast<float>(c - x->a) / static_cast<float>(x->d);
        return (1.0f - t) + t * x->sustain_level;
    }
    if (c < x->sustain_end) return x->sustain_level;
    if (c < x->step_length && x->r > 0)
        return static_cast<float>(x->step_length - c) / static_cast<float>(x->r) * x->sustain_level;
    return 0.0f;
}

// Writes sample i of both signal outlets and counts it on the step clock, which
// holds at its largest value when no trigger comes for a very long time.
inline void stepvolt_write(Stepvolt* x, float* value, float* env, long i, bool gate, float level) {
    value[i] = x->current;
    env[i] = gate ? stepvolt_env(x, x->step_clock) : level;
    if (x->step_clock < LONG_MAX) ++x->step_clock;
}

// Moves to the next position and takes its value.
inline void stepvolt_advance(Stepvolt* x) {
    long L = x->length;
    if (x->random) {
        float scaled = static_cast<float>(std::rand() % 32768) * (1.0f / 32768.0f);
        x->last_draw = static_cast<long>(scaled * static_cast<float>(L));
        x->position = x->last_draw % L;
    } else if (x->retro) {
        long p = (x->position - 1) % L;
        x->position = p < 0 ? L - 1 : p;
    } else {
        x->position = (x->position + 1) % L;
    }
    x->current = x->sequence[x->position];
}

// The clock routine: the bang returns the sequence to its start.
void stepvolt_tick(Stepvolt* x) {
    if (x->position != 0) x->position = 0;
    tk::outlet_bang(x->bang_outlet);
}

Stepvolt* stepvolt_new(const tk::Args& args) {
    auto* x = tk::new_object<Stepvolt>();
    if (!x) return nullptr;
    x->bang_outlet = tk::bangout(&x->header.z_ob);
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    tk::outlet_new(&x->header.z_ob, "signal");
    x->clock = tk::new_clock<stepvolt_tick>(x);
    std::srand(static_cast<unsigned>(std::clock()));

    x->tempo = tk::positive_or(static_cast<float>(args.number(0)), 120.0f);
    x->divisions = args.whole(1);
    if (x->divisions < 1) x->divisions = 2;
    x->constant_level = tk::positive_or(static_cast<float>(args.number(2)), 0.5f);

    x->sample_rate = tk::new_sample_rate(stepvolt_rate);
    x->sequence[0] = 313.0f;
    x->sequence[1] = 511.0f;
    x->sequence[2] = 71.0f;
    x->length = 3;
    x->current = x->sequence[0];
    x->attack = 0.005f;
    x->decay = 0.01f;
    x->release = 0.2f;
    x->sustain_level = 0.707f;
    x->envelope_gate = 1;
    x->method = Method::internal;
    stepvolt_timing(x);
    x->step_clock = x->step_length;  // the first sample starts a step
    return x;
}

void stepvolt_free(Stepvolt* x) {
    tk::z_dsp_free(&x->header);
    tk::clock_free(x->clock);  // so that it cannot fire after the object is gone
}

void stepvolt_perform_internal(Stepvolt* x, const tk::Signals<1, 2>& s) {
    float* value = s.out[0];
    float* env = s.out[1];
    const long n = s.n;
    const bool gate = x->envelope_gate != 0;
    const float level = x->constant_level;
    for (long i = 0; i < n; ++i) {
        if (x->step_clock >= x->step_length) {
            x->step_clock = 0;
            x->pass = static_cast<short>((x->pass + 1) % x->length);
            stepvolt_advance(x);
            if (x->pass == 0 && x->bang_gate) tk::clock_delay(x->clock, 0);
        }
        stepvolt_write(x, value, env, i, gate, level);
    }
}

void stepvolt_perform_external(Stepvolt* x, const tk::Signals<1, 2>& s) {
    const float* in = s.in[0];
    float* value = s.out[0];
    float* env = s.out[1];
    const long n = s.n;
    const bool gate = x->envelope_gate != 0;
    const float level = x->constant_level;
    for (long start = 0; start < n; start += TRIGGER_COPY) {
        long m = n - start < TRIGGER_COPY ? n - start : TRIGGER_COPY;
        for (long i = 0; i < m; ++i) x->trigger[i] = in[start + i];
        for (long i = 0; i < m; ++i) {
            if (x->trigger[i] != 0.0f) {
                x->step_clock = 0;
                stepvolt_advance(x);
                if (x->position == 0 && x->bang_gate) tk::clock_delay(x->clock, 0);
            }
            stepvolt_write(x, value, env, start + i, gate, level);
        }
    }
}

void stepvolt_dsp(Stepvolt* x, tk::t_signal** sp, short*) {
    tk::dsp_rate(x, x->sample_rate, sp, stepvolt_rate, stepvolt_rate_changed);
    if (x->method == Method::external)
        tk::add_perform<stepvolt_perform_external, &Stepvolt::mute>(x, sp);
    else
        tk::add_perform<stepvolt_perform_internal, &Stepvolt::mute>(x, sp);
}

// "list": a new sequence, played from its first value for a whole step.
void stepvolt_list(Stepvolt* x, const tk::Args& all) {
    if (all.empty()) return;
    if (all.size() > MAX_STEPS)
        tk::class_post("%ld values, the sequence keeps the first %ld", all.size(), MAX_STEPS);
    const tk::Args args = all.take(MAX_STEPS);
    for (long i = 0; i < args.size(); ++i) x->sequence[i] = static_cast<float>(args.number(i));
    x->length = args.size();
    x->position = 0;
    x->step_clock = 0;
    x->current = x->sequence[0];
}

void stepvolt_fourstage(Stepvolt* x, const tk::Args& args) {
    if (args.size() != 4 || !args.all_numbers()) {
        tk::class_error("bad arguments for fourstage");
        return;
    }
    x->attack = static_cast<float>(args.number(0) * 0.001);
    x->decay = static_cast<float>(args.number(1) * 0.001);
    x->release = static_cast<float>(args.number(2) * 0.001);
    x->sustain_level = static_cast<float>(args.number(3));
    stepvolt_envelope(x);
}

// The step clock is kept: when it is already past the new step length, the
// next sample starts a step.
void stepvolt_tempo(Stepvolt* x, double f) {
    x->tempo = f == 0 ? 120.0f : static_cast<float>(f);
    stepvolt_timing(x);
}

void stepvolt_gozero(Stepvolt* x) {
    if (x->length > 0) x->position = x->length - 1;
}

void stepvolt_report(Stepvolt* x) {
    tk::post("randstate: %d", static_cast<int>(x->random));
    tk::post("rval: %d", static_cast<int>(x->last_draw));
    tk::post("seqpt: %d", static_cast<int>(x->position));
    tk::post("manual rnd pos: %d", static_cast<int>(x->last_draw % x->length));
    for (long i = 0; i < x->length; ++i) tk::post("%f", static_cast<double>(x->sequence[i]));
}

// Lists the numbers of a text file on the console; the sequence is not changed.
void stepvolt_readfile(Stepvolt*, tk::t_symbol* path) {
    const char* name = path ? path->s_name : "";
    tk::post("requested path: %s", name);
    std::FILE* f = std::fopen(name, "r");
    if (!f) {
        tk::post("could not open file!");
        return;
    }
    float v;
    long count = 0;
    int got;
    while ((got = std::fscanf(f, "%f", &v)) == 1) {
        tk::post("%f", static_cast<double>(v));
        ++count;
    }
    if (std::ferror(f))
        tk::class_post("%s: read error after %ld numbers", name, count);
    else if (got == 0)
        tk::class_post("%s: not a number after %ld numbers, reading stopped", name, count);
    std::fclose(f);
}

void stepvolt_clock_note(Stepvolt* x) {
    (void)x;
    if (tk::audio_running()) tk::post("this only takes effect with DACs turned off and on again");
}

void stepvolt_internal_clock(Stepvolt* x, double f) {
    x->method = f != 0 ? Method::internal : Method::external;
    stepvolt_clock_note(x);
}

void stepvolt_external_clock(Stepvolt* x, double f) {
    x->method = f != 0 ? Method::external : Method::internal;
    tk::post("method is %d", static_cast<int>(x->method));
    stepvolt_clock_note(x);
}

}  // namespace

TK_MAIN {
    tk::class_new<stepvolt_new, stepvolt_free>("stepvolt~");
    tk::dsp<stepvolt_dsp>();
    tk::assist<stepvolt_assist>();
    tk::message<stepvolt_list>("list");
    tk::message<stepvolt_fourstage>("fourstage");
    tk::flag_message<&Stepvolt::envelope_gate, tk::A_DEFFLOAT>("fourstagegate");
    tk::flag_message<&Stepvolt::bang_gate, tk::A_DEFFLOAT>("banggate");
    tk::message<stepvolt_tempo, tk::A_DEFFLOAT>("tempo");
    tk::flag_message<&Stepvolt::retro, tk::A_DEFFLOAT>("retro");
    tk::flag_message<&Stepvolt::random, tk::A_DEFFLOAT>("rand");
    tk::flag_message<&Stepvolt::mute, tk::A_DEFFLOAT>("mute");
    tk::message<stepvolt_gozero>("gozero");
    tk::message<stepvolt_report>("report");
    tk::message<stepvolt_readfile, tk::A_DEFSYM>("readfile");
    tk::message<stepvolt_internal_clock, tk::A_DEFFLOAT>("internal_clock");
    tk::message<stepvolt_external_clock, tk::A_DEFFLOAT>("external_clock");
    tk::banner();
    return 0;
}
