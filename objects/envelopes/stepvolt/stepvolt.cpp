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

struct Stepvolt {
    tk::t_pxobject header;
    tk::t_outlet* bang_outlet;
    tk::t_clock* clock;  // sends the bang on the scheduler
    // sequence
    float sequence[MAX_STEPS];
    long length;    // 1 .. MAX_STEPS
    long position;  // index of the current step, written by perform and the clock
    short pass;     // steps modulo the length, internal clock only
    float current;  // the value being written
    // timing
    float tempo;       // beats per minute
    long divisions;    // steps per beat, at least 1
    float sr;          // sample rate, never 0
    long step_length;  // samples (negative after a negative tempo: every sample steps)
    long step_clock;   // samples since the current step began
    // envelope
    float attack, decay, release;  // seconds
    float sustain_level;
    float constant_level;  // written while the envelope gate is off
    long a, d, r, s;       // segment lengths, samples
    long attack_end, decay_end, sustain_end;
    // flags
    short envelope_gate, bang_gate, retro, random, mute;
    Method method;
    long last_draw;               // last random draw, for "report"
    float trigger[TRIGGER_COPY];  // input copy: the outlets may share the inlet's memory
};

tk::t_class* stepvolt_class;

constexpr const char* stepvolt_inlets[] = {"(signal) Input "};
constexpr const char* stepvolt_outlets[] = {"(signal) Output ", "(signal) FOURSTAGE Envelope ",
                                            "(bang) On Sequence Start"};
constexpr tk::AssistTable stepvolt_assist{stepvolt_inlets, stepvolt_outlets};

// A count of samples from a product, truncated toward zero and held to a range
// that sums of segments cannot overflow.
long stepvolt_samples(double n) {
    constexpr double limit = 1e15;
    return tk::truncate<long>(tk::clamp(n, -limit, limit));
}

void stepvolt_envelope(Stepvolt* x) {
    double sr = x->sr;
    x->a = stepvolt_samples(static_cast<double>(x->attack) * sr);
    x->d = stepvolt_samples(static_cast<double>(x->decay) * sr);
    x->r = stepvolt_samples(static_cast<double>(x->release) * sr);
    x->s = x->step_length - x->a - x->d - x->r;
    if (x->s < 0) x->s = 0;
    x->attack_end = x->a;
    x->decay_end = x->a + x->d;
    x->sustain_end = x->a + x->d + x->s;
}

void stepvolt_timing(Stepvolt* x) {
    double seconds = 60.0 / static_cast<double>(x->tempo) / static_cast<double>(x->divisions);
    x->step_length = stepvolt_samples(seconds * static_cast<double>(x->sr));
    stepvolt_envelope(x);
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
void stepvolt_tick(tk::t_object* ob) {
    auto* x = reinterpret_cast<Stepvolt*>(ob);
    if (x->position != 0) x->position = 0;
    tk::outlet_bang(x->bang_outlet);
}

Stepvolt* stepvolt_new(tk::t_symbol*, long argc, tk::t_atom* argv) {
    auto* x = static_cast<Stepvolt*>(tk::newobject(stepvolt_class));
    x->bang_outlet = tk::bangout(&x->header.z_ob);
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    tk::outlet_new(&x->header.z_ob, "signal");
    x->clock = tk::clock_new(&x->header.z_ob, stepvolt_tick);
    std::srand(static_cast<unsigned>(std::clock()));

    tk::Args args{argc, argv};
    x->tempo = tk::positive_or(static_cast<float>(args.number(0)), 120.0f);
    x->divisions = tk::truncate<long>(args.number(1));
    if (x->divisions < 1) x->divisions = 2;
    x->constant_level = tk::positive_or(static_cast<float>(args.number(2)), 0.5f);

    x->sr = tk::sys_getsr();
    if (x->sr <= 0) {
        tk::error("zero sampling rate - set to 44100");
        x->sr = tk::DEFAULT_SAMPLE_RATE;
    }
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

tk::t_int* stepvolt_perform_internal(tk::t_int* w) {
    auto* x = tk::record_arg<Stepvolt>(w, 1);
    float* value = tk::vector_arg(w, 3);
    float* env = tk::vector_arg(w, 4);
    long n = tk::count_arg(w, 5);
    if (x->mute) {
        tk::write_zeros(value, n);
        tk::write_zeros(env, n);
        return w + 6;
    }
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
    return w + 6;
}

tk::t_int* stepvolt_perform_external(tk::t_int* w) {
    auto* x = tk::record_arg<Stepvolt>(w, 1);
    const float* in = tk::vector_arg(w, 2);
    float* value = tk::vector_arg(w, 3);
    float* env = tk::vector_arg(w, 4);
    long n = tk::count_arg(w, 5);
    if (x->mute) {
        tk::write_zeros(value, n);
        tk::write_zeros(env, n);
        return w + 6;
    }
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
    return w + 6;
}

void stepvolt_dsp(Stepvolt* x, tk::t_signal** sp, short*) {
    float sr = tk::dsp_sample_rate(sp[0]);
    if (sr != x->sr) {
        x->sr = sr;
        stepvolt_timing(x);
        x->step_clock = x->step_length;
        x->current = x->sequence[0];
    }
    tk::perf_routine fn =
        x->method == Method::external ? stepvolt_perform_external : stepvolt_perform_internal;
    tk::add_perform(fn, x, sp[0]->s_vec, sp[1]->s_vec, sp[2]->s_vec, sp[0]->s_n);
}

// "list": a new sequence, played from its first value for a whole step.
void stepvolt_list(Stepvolt* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    if (argc <= 0) return;
    if (argc > MAX_STEPS) {
        tk::post("stepvolt~: %ld values, the sequence keeps the first %ld", argc, MAX_STEPS);
        argc = MAX_STEPS;
    }
    for (long i = 0; i < argc; ++i)
        x->sequence[i] = static_cast<float>(tk::atom_getfloatarg(i, argc, argv));
    x->length = argc;
    x->position = 0;
    x->step_clock = 0;
    x->current = x->sequence[0];
}

void stepvolt_fourstage(Stepvolt* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    tk::Args args{argc, argv};
    bool ok = argc == 4;
    for (long i = 0; ok && i < 4; ++i) ok = args.is_number(i);
    if (!ok) {
        tk::error("stepvolt~: bad arguments for fourstage");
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
        tk::post("stepvolt~: %s: read error after %ld numbers", name, count);
    else if (got == 0)
        tk::post("stepvolt~: %s: not a number after %ld numbers, reading stopped", name, count);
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
    tk::class_new<stepvolt_new, stepvolt_free>(&stepvolt_class, "stepvolt~");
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
    tk::message<stepvolt_report>("report");
    tk::message<stepvolt_gozero>("gozero");
    tk::message<stepvolt_readfile, tk::A_DEFSYM>("readfile");
    tk::message<stepvolt_internal_clock, tk::A_DEFFLOAT>("internal_clock");
    tk::message<stepvolt_external_clock, tk::A_DEFFLOAT>("external_clock");
    tk::banner("stepvolt~");
    return 0;
}
