// pulsegrid~: a metronome with up to 256 beat streams sharing one tempo. Each
// stream writes a click (1.0) at its own period, kept in double precision as a
// fractional countdown in samples, so periods need not be whole samples. A
// click at the inlet restarts every stream on that sample.
#include <cmath>

#include "frame/frame.h"

namespace {

constexpr long MAX_STREAMS = 256;
constexpr double DEFAULT_TEMPO = 120.0;
constexpr long DEFAULT_VECTOR_SIZE = 64;
constexpr tk::ZeroRate pulsegrid_rate{{tk::Say::post, "sr autoset to 44100"}};

struct Pulsegrid {
    tk::t_pxobject header;
    // parameters
    long streams;             // N, 1 to 256
    double tempo;             // beats per minute, above 0
    double samples_per_beat;  // (60 / tempo) * sample rate
    float sample_rate;        // above 0
    short pause;              // countdowns stand still
    short mute;               // outlets silent, nothing changes
    double* relative;         // N periods in beats
    double* duration;         // N periods in samples = relative * samples_per_beat
    // perform state
    double* countdown;  // N samples until the next click; 1.0 restarts a stream
    float* input;       // copy of the input block
    long input_size;    // samples in `input`
};

void pulsegrid_assist(Pulsegrid* x, long kind, long index, char* dst) {
    if (kind == tk::ASSIST_INLET && index == 0)
        std::snprintf(dst, tk::ASSIST_MAX, "(signal) Trigger Impulse");
    else if (kind == tk::ASSIST_OUTLET && index >= 0 && index < x->streams)
        std::snprintf(dst, tk::ASSIST_MAX, "(signal) Beat Impulse %ld", index + 1);
}

void pulsegrid_set_durations(Pulsegrid* x) {
    for (long k = 0; k < x->streams; ++k) x->duration[k] = x->relative[k] * x->samples_per_beat;
}

void pulsegrid_restart(Pulsegrid* x) {
    for (long k = 0; k < x->streams; ++k) x->countdown[k] = 1.0;
}

// Every input copy the object may hold is released and, for n > 0, replaced.
void pulsegrid_size_input(Pulsegrid* x, long n) {
    tk::free_array(x->input, static_cast<std::size_t>(x->input_size));
    x->input_size = 0;
    x->input = tk::new_array<float>(static_cast<std::size_t>(n > 0 ? n : 0));
    if (x->input) x->input_size = n;
}

// After a change of sample rate: new periods in samples; every stream clicks on the next sample.
void pulsegrid_rate_changed(Pulsegrid* x) {
    x->samples_per_beat = (60.0 / x->tempo) * x->sample_rate;
    pulsegrid_set_durations(x);
    for (long k = 0; k < x->streams; ++k) x->countdown[k] = 0.0;
}

// A divisor of 0 for stream k is reported and read as 1.
double pulsegrid_nonzero(double v, long k) {
    if (v != 0) return v;
    tk::class_error("zero divisor given for beat stream %d", static_cast<int>(k + 1));
    return 1;
}

Pulsegrid* pulsegrid_new(const tk::Args& args) {
    if (args.size() < 2) {
        tk::class_error("there must be at least 1 beat stream");
        return nullptr;
    }
    if (args.size() > MAX_STREAMS + 1) {
        tk::class_error("exceeded maximum of %d beat values", static_cast<int>(MAX_STREAMS));
        return nullptr;
    }
    auto* x = tk::new_object<Pulsegrid>();
    if (!x) return nullptr;
    x->header.z_misc |= tk::Z_NO_INPLACE;
    x->streams = args.size() - 1;
    tk::z_dsp_setup(&x->header, 1);
    for (long k = 0; k < x->streams; ++k) tk::outlet_new(&x->header.z_ob, "signal");

    x->sample_rate = tk::new_sample_rate(pulsegrid_rate);
    x->tempo = args.number(0);
    if (!(x->tempo > 0)) {
        tk::post("tempo autoset to 120 BPM");
        x->tempo = DEFAULT_TEMPO;
    }
    x->samples_per_beat = (60.0 / x->tempo) * x->sample_rate;

    auto n = static_cast<std::size_t>(x->streams);
    x->relative = tk::new_array<double>(n);
    x->duration = tk::new_array<double>(n);
    x->countdown = tk::new_array<double>(n);
    pulsegrid_size_input(x, tk::host_vector_size(DEFAULT_VECTOR_SIZE));
    if (!tk::allocated(x->relative, x->duration, x->countdown, x->input))
        return tk::out_of_memory(x);
    for (long k = 0; k < x->streams; ++k)
        x->relative[k] = 1.0 / pulsegrid_nonzero(args.number(k + 1), k);
    pulsegrid_set_durations(x);
    pulsegrid_restart(x);  // every stream clicks on the first sample
    return x;
}

void pulsegrid_free(Pulsegrid* x) {
    tk::z_dsp_free(&x->header);
    auto n = static_cast<std::size_t>(x->streams);
    tk::free_array(x->relative, n);
    tk::free_array(x->duration, n);
    tk::free_array(x->countdown, n);
    tk::free_array(x->input, static_cast<std::size_t>(x->input_size));
}

// One outlet per stream.
void pulsegrid_perform(Pulsegrid* x, const tk::SignalList& s) {
    const long streams = s.outlets;
    const float* in = s.in(0);
    const long n = s.n;
    // the trigger is read for every stream while the outlets are written
    const float* trigger = in;
    if (x->input && x->input_size >= n) {
        for (long i = 0; i < n; ++i) x->input[i] = in[i];
        trigger = x->input;
    }
    const bool running = !x->pause;
    for (long k = 0; k < streams; ++k) {
        float* out = s.out(k);
        double count = x->countdown[k];
        const double duration = x->duration[k];
        for (long i = 0; i < n; ++i) {
            if (trigger[i] != 0.0f) count = 1.0;
            float click = 0.0f;
            if (running) {
                count -= 1.0;
                if (count <= 0.0) {
                    click = 1.0f;
                    count += duration;
                    // a period below one sample clicks at every sample; it must
                    // not pile up a debt that later periods would have to repay
                    if (count < 0.0) count = 0.0;
                }
            }
            out[i] = click;
        }
        x->countdown[k] = count;
    }
}

void pulsegrid_dsp(Pulsegrid* x, tk::t_signal** sp, short*) {
    const long n = sp[0]->s_n;
    if (n != x->input_size || !x->input) pulsegrid_size_input(x, n);
    tk::dsp_rate(x, x->sample_rate, sp, pulsegrid_rate, pulsegrid_rate_changed);
    tk::add_perform_list<pulsegrid_perform, &Pulsegrid::mute>(x, sp, 1, x->streams);
}

// ---- period messages: each needs one value per stream (two for "ratiobeats")

enum class Unit { beats, divbeats, msbeats, sampbeats, ratiobeats };

bool pulsegrid_count_ok(Pulsegrid* x, long argc, long per_stream) {
    if (argc != x->streams * per_stream || x->streams == 0) {
        tk::class_error("arguments did not match metro count %d", static_cast<int>(x->streams));
        return false;
    }
    return true;
}

double pulsegrid_positive(double v, double fallback, long k) {
    if (v > 0) return v;
    tk::class_error("illegal duration for beat stream %d", static_cast<int>(k + 1));
    return fallback;
}

template <Unit U>
void pulsegrid_periods(Pulsegrid* x, const tk::Args& args) {
    if (!pulsegrid_count_ok(x, args.size(), U == Unit::ratiobeats ? 2 : 1)) return;
    for (long k = 0; k < x->streams; ++k) {
        double v = args.number(U == Unit::ratiobeats ? 2 * k : k);
        double beats = 1;
        switch (U) {
            case Unit::beats:
                beats = pulsegrid_nonzero(v, k);
                break;
            case Unit::divbeats:
                beats = 1.0 / pulsegrid_nonzero(v, k);
                break;
            case Unit::msbeats:
                // milliseconds become whole samples, truncated
                beats = static_cast<double>(
                            tk::ms_to_samples(pulsegrid_positive(v, 1000.0, k), x->sample_rate)) /
                        x->samples_per_beat;
                break;
            case Unit::sampbeats:
                beats = pulsegrid_positive(v, x->sample_rate, k) / x->samples_per_beat;
                break;
            case Unit::ratiobeats:
                beats = v / pulsegrid_nonzero(args.number(2 * k + 1), k) * 4.0;
                break;
        }
        x->relative[k] = beats;
    }
    pulsegrid_set_durations(x);
    pulsegrid_restart(x);
}

void pulsegrid_tempo(Pulsegrid* x, double t) {
    if (!(t > 0)) {
        tk::error("illegal tempo: %f", t);
        return;
    }
    // each stream keeps its place within its period
    const double scale = x->tempo / t;
    x->tempo = t;
    x->samples_per_beat = x->sample_rate * (60.0 / t);
    pulsegrid_set_durations(x);
    for (long k = 0; k < x->streams; ++k) x->countdown[k] *= scale;
}

void pulsegrid_pause(Pulsegrid* x) {
    x->pause = 1;
}
void pulsegrid_resume(Pulsegrid* x) {
    x->pause = 0;
}
// Every stream clicks on the first sample after "resume".
void pulsegrid_arm(Pulsegrid* x) {
    x->pause = 1;
    pulsegrid_restart(x);
}
void pulsegrid_beatinfo(Pulsegrid* x) {
    tk::post("tempo %.10f", x->tempo);
    tk::post("samples in one beat: %.10f", x->samples_per_beat);
    for (long k = 0; k < x->streams; ++k) {
        double d = x->duration[k];
        double ratio = d != 0 ? x->samples_per_beat / d : HUGE_VAL;
        tk::post("%d: relative duration %.10f, samples %.10f samples ratio to 1 beat: %.10f",
                 static_cast<int>(k), x->relative[k], d, ratio);
    }
}

}  // namespace

TK_MAIN {
    tk::class_new<pulsegrid_new, pulsegrid_free>("pulsegrid~");
    tk::dsp<pulsegrid_dsp>();
    tk::assist_with<pulsegrid_assist>();
    tk::message<pulsegrid_periods<Unit::beats>>("beats");
    tk::message<pulsegrid_periods<Unit::divbeats>>("divbeats");
    tk::message<pulsegrid_periods<Unit::msbeats>>("msbeats");
    tk::message<pulsegrid_periods<Unit::sampbeats>>("sampbeats");
    tk::message<pulsegrid_periods<Unit::ratiobeats>>("ratiobeats");
    tk::message<pulsegrid_tempo>("tempo");
    tk::message<pulsegrid_pause>("pause");
    tk::message<pulsegrid_resume>("resume");
    tk::message<pulsegrid_arm>("arm");
    tk::flag_message<&Pulsegrid::mute>("mute");
    tk::message<pulsegrid_beatinfo>("beatinfo");
    tk::banner();
    return 0;
}
