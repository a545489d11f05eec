// humwheel~: a single-cycle wavetable oscillator. The table is summed from a
// list of harmonic amplitudes (optionally with phases) and normalised to a peak
// of 1. Every rebuild crossfades from the previous table to the new one, so that
// waveform changes do not click. Frequency (Hz) and phase offset (cycles) come
// from two inlets, each a signal or a number.
//
// A table depends on its length and harmonic list alone, so instances whose
// lists are equal (the default sine, above all) share one table
// (dsp/shared_table.h). A rebuild makes the new table off to the side and
// switches to it in one step; the previous one stays as the source of the
// crossfade.
#include <algorithm>
#include <cmath>

#include "dsp/numbers.h"
#include "dsp/shared_table.h"
#include "dsp/sine.h"
#include "dsp/tables.h"
#include "frame/frame.h"

namespace {

constexpr long MIN_TABLE = 4;
constexpr long DEFAULT_TABLE = 8192;
constexpr long MAX_TABLE = 1048576;
constexpr long MAX_HARMONICS = 1024;               // harmonics a list can hold
constexpr long MAX_HARMCOUNT = 1023;               // largest "harmcount"
constexpr long DEFAULT_HARMONICS = 10;             // harmonics of the named waveforms
constexpr long LIST_CAPACITY = MAX_HARMONICS + 2;  // constant term, harmonics, one past the last
constexpr double DEFAULT_FREQUENCY = 440;
constexpr float DEFAULT_FADE_MS = 50;
constexpr float MAX_FADE_MS = 60000;

enum Fade : short { FADE_NONE = 0, FADE_LINEAR = 1, FADE_EQUAL_POWER = 2 };

// a zero rate at creation is taken as 44100; in "dsp" the outlet stays silent until a rate is known
constexpr tk::ZeroRate humwheel_rate{{tk::Say::error, "zero sampling rate - set to 44100"},
                                     {tk::Say::error, "Zero sampling rate reported!", true},
                                     true};

struct Humwheel {
    tk::t_pxobject header;
    // parameters
    long table_length;  // samples in one cycle, MIN_TABLE..MAX_TABLE
    // harmonic lists: entry 0 the constant term, entry h harmonic h
    float amplitudes[LIST_CAPACITY];
    float phases[LIST_CAPACITY];  // cycles; entry 0 always 0
    long harmonic_count;          // entries of `amplitudes` in use, constant term included
    long bl_harmonics;            // entries used by the named waveforms
    double si_factor;             // table_length / sample_rate
    float sample_rate;
    short mute;
    short interpolate;
    short freq_connected;
    short phase_connected;
    short fade_type;  // Fade
    float fade_ms;
    long fade_samples;   // crossfade length
    short initializing;  // set during construction: no crossfade
    // perform state (both tables shared, held until replaced, never null after construction)
    tk::Published<const float> wavetable;      // table_length floats: the current table
    tk::Published<const float> old_wavetable;  // the previous table, source of crossfades
    double phase;         // read position in samples, 0 <= phase < table_length
    double phase_offset;  // added to phase when reading, in samples
    double increment;     // table samples per output sample
    long fade_count;      // crossfade samples still to go
    short fade_active;    // a crossfade started and was not finished at a block end
};

constexpr const char* humwheel_inlets[] = {"(signal/float) Frequency", "(signal/float) Phase"};
constexpr const char* humwheel_outlets[] = {"(signal) Output"};
constexpr tk::AssistTable humwheel_assist{humwheel_inlets, humwheel_outlets};

// ---------------------------------------------------------------------------
// Positions

// Truncating read: the position truncated toward zero, then brought into the table.
inline long truncated_index(double p, long len) {
    double t = std::trunc(p);
    double w = tk::wrap(t, static_cast<double>(len));
    long k = static_cast<long>(w);
    return k < len ? k : len - 1;
}

// ---------------------------------------------------------------------------
// Table rebuild (control side)

// The table is summed in runs of REBUILD_RUN entries, each in a buffer on the
// stack that stays in the cache while every harmonic is added to it.
constexpr long REBUILD_RUN = 256;

// Sums harmonic h into `run`, the entries whose i / len `ratios` holds:
// amplitude a, phase p in cycles. The angle is formed in single precision as
// ((i / len) h + p) 2 pi; adding a phase of 0 leaves (i / len) h 2 pi exactly
// as it is. Its sine is taken in double precision and rounded to single.
TK_SINE_LOOP void add_harmonic(float* __restrict run, const float* __restrict ratios, float h,
                               float a, float p) {
    for (long i = 0; i < REBUILD_RUN; ++i) {
        const float angle = (ratios[i] * h + p) * tk::two_pi_f;
        run[i] += a * static_cast<float>(tk::sine(angle));
    }
}

#if TK_SINE_VECTOR
// add_harmonic() eight entries at a time, with the same angles and sums: this
// target has no fused multiply-add that could change them (the sines, with
// FMA, are taken by a function of their own).
__attribute__((target("avx2"))) TK_SINE_LOOP void add_harmonic_vector(
    float* __restrict run, const float* __restrict ratios, float h, float a, float p) {
    alignas(32) float s[REBUILD_RUN];
    const __m256 harmonic = _mm256_set1_ps(h);
    const __m256 phase = _mm256_set1_ps(p);
    const __m256 two_pi = _mm256_set1_ps(tk::two_pi_f);
    for (long i = 0; i < REBUILD_RUN; i += 8) {
        const __m256 cycles =
            _mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(ratios + i), harmonic), phase);
        _mm256_store_ps(s + i, _mm256_mul_ps(cycles, two_pi));
    }
    tk::sines_vector(s, REBUILD_RUN);
    const __m256 amplitude = _mm256_set1_ps(a);
    for (long i = 0; i < REBUILD_RUN; i += 8) {
        const __m256 term = _mm256_mul_ps(_mm256_load_ps(s + i), amplitude);
        _mm256_storeu_ps(run + i, _mm256_add_ps(_mm256_loadu_ps(run + i), term));
    }
}
#endif

// What a table is built from: a copy of the instance's list, so that the
// build, which runs aside, reads nothing other messages may change.
struct Harmonics {
    long table_length;
    long harmonic_count;
    bool with_phases;
    float amplitudes[LIST_CAPACITY];
    float phases[LIST_CAPACITY];
};

// Fills `table` (zero-filled, table_length entries) from the harmonic list and
// normalises it to a peak of 1; false when the peak is 0.
bool humwheel_fill(const Harmonics* x, float* table) {
    const bool with_phases = x->with_phases;
    auto add = add_harmonic;
#if TK_SINE_VECTOR
    if (tk::sine_vector_supported()) add = add_harmonic_vector;
#endif
    const long len = x->table_length;
    const float flen = static_cast<float>(len);
    for (long first = 0; first < len; first += REBUILD_RUN) {
        // the last run may reach past the table; its extra entries are not kept
        float ratios[REBUILD_RUN], run[REBUILD_RUN];
        for (long i = 0; i < REBUILD_RUN; ++i) {
            ratios[i] = static_cast<float>(first + i) / flen;
            run[i] = x->amplitudes[0];
        }
        for (long h = 1; h < x->harmonic_count; ++h)
            if (x->amplitudes[h] != 0)
                add(run, ratios, static_cast<float>(h), x->amplitudes[h],
                    with_phases ? x->phases[h] : 0.0f);
        const long count = std::min(REBUILD_RUN, len - first);
        std::memcpy(table + first, run, static_cast<std::size_t>(count) * sizeof(float));
    }

    float peak = 0;
    for (long i = 0; i < len; ++i) peak = std::max(peak, std::fabs(table[i]));
    if (peak == 0) return false;
    const float scale = 1 / peak;
    for (long i = 0; i < len; ++i) table[i] *= scale;
    return true;
}

// Words of the key of a table: the length, the constant term, and three for
// each harmonic that is summed.
constexpr std::size_t KEY_WORDS = 2 + 3 * MAX_HARMONICS;

// The key of the table of the present list: what humwheel_fill reads. A
// harmonic of amplitude 0 adds nothing; a phase of 0 (of either sign) adds
// the same as none.
void humwheel_key(const Harmonics* x, tk::TableKey& key) {
    const bool with_phases = x->with_phases;
    key.add(static_cast<std::uint32_t>(x->table_length));
    key.add(x->amplitudes[0]);
    for (long h = 1; h < x->harmonic_count; ++h) {
        if (x->amplitudes[h] == 0) continue;
        const float p = with_phases ? x->phases[h] : 0.0f;
        key.add(static_cast<std::uint32_t>(h));
        key.add(x->amplitudes[h]);
        key.add(p == 0 ? 0.0f : p);
    }
}

// Without the memory for a new table the instance keeps the one it has (at
// construction it has none, and the constructor refuses the instance).
void humwheel_rebuild(Humwheel* x, bool with_phases) {
    // A crossfade still reads old_wavetable: the new list waits for the next rebuild.
    if (x->fade_active) return;
    if (x->harmonic_count < 1) {
        if (with_phases)
            tk::class_error("no harmonics specified, waveform not created.");
        else
            tk::error("no harmonics specified, waveform not created.");
        return;
    }
    if (x->fade_type != FADE_NONE && !x->initializing) {
        x->fade_count = x->fade_samples;
        x->fade_active = 1;
    }
    Harmonics list;
    list.table_length = x->table_length;
    list.harmonic_count = x->harmonic_count;
    list.with_phases = with_phases;
    const auto entries = static_cast<std::size_t>(x->harmonic_count);
    std::copy_n(x->amplitudes, entries, list.amplitudes);
    std::copy_n(x->phases, entries, list.phases);
    std::uint32_t words[KEY_WORDS];
    tk::TableKey key{words, KEY_WORDS};
    humwheel_key(&list, key);
    // the table is found or built aside; the one it replaces as the source of
    // crossfades is let go aside too, once perform reads the new ones
    tk::SharedTables::Got got;
    const float* fresh = nullptr;
    tk::aside(x, [&] {
        fresh = tk::SharedTables::obtain(
            key, static_cast<std::size_t>(list.table_length),
            [&](float* t) { return humwheel_fill(&list, t); }, &got);
    });
    const float* current = x->wavetable.read();
    if (!fresh) {
        if (!current) return;
        if (got == tk::SharedTables::Got::refused)
            tk::error("all zero function ignored");
        else
            tk::class_error("out of memory");
        // the table stays; a crossfade runs from it to itself
        fresh = tk::SharedTables::retain(current);
    }
    // the hold on the current table passes to old_wavetable, the new one's to wavetable
    const float* gone =
        x->old_wavetable.publish(current ? current : tk::SharedTables::retain(fresh));
    x->wavetable.publish(fresh);
    tk::aside(x, [&] { tk::SharedTables::release(gone); });
}

// ---------------------------------------------------------------------------
// Named waveforms

void humwheel_sine(Humwheel* x) {
    x->amplitudes[0] = 0;
    x->amplitudes[1] = 1;
    x->harmonic_count = 2;
    humwheel_rebuild(x, false);
}

// Odd harmonics only, amplitude(h) for odd h, 0 for the even ones; `alternate`
// flips the sign from one odd harmonic to the next.
template <class Amplitude>
void odd_harmonics(Humwheel* x, bool alternate, Amplitude amplitude) {
    x->harmonic_count = x->bl_harmonics;
    x->amplitudes[0] = 0;
    float sign = 1;
    for (long h = 1; h < x->bl_harmonics; h += 2) {
        x->amplitudes[h] = sign * amplitude(static_cast<float>(h));
        x->amplitudes[h + 1] = 0;  // may be the one entry past the last harmonic
        if (alternate) sign = -sign;
    }
    humwheel_rebuild(x, false);
}

void humwheel_triangle(Humwheel* x) {
    odd_harmonics(x, true, [](float h) { return 1 / (h * h); });
}

void humwheel_square(Humwheel* x) {
    odd_harmonics(x, false, [](float h) { return 1 / h; });
}

void humwheel_sawtooth(Humwheel* x) {
    x->harmonic_count = x->bl_harmonics;
    x->amplitudes[0] = 0;
    float sign = 1;
    for (long h = 1; h < x->bl_harmonics; ++h) {
        x->amplitudes[h] = sign / static_cast<float>(h);
        sign = -sign;
    }
    humwheel_rebuild(x, false);
}

void humwheel_buzz(Humwheel* x) {
    x->harmonic_count = x->bl_harmonics;
    x->amplitudes[0] = 0;
    for (long h = 1; h < x->bl_harmonics; ++h) x->amplitudes[h] = 1;
    humwheel_rebuild(x, false);
}

void humwheel_named(Humwheel* x, tk::t_symbol* name) {
    if (name == tk::gensym("triangle"))
        humwheel_triangle(x);
    else if (name == tk::gensym("square"))
        humwheel_square(x);
    else if (name == tk::gensym("sawtooth"))
        humwheel_sawtooth(x);
    else if (name == tk::gensym("buzz"))
        humwheel_buzz(x);
    else
        humwheel_sine(x);
}

// ---------------------------------------------------------------------------
// Constructor and destructor

void humwheel_release(Humwheel* x) {
    tk::SharedTables::release(x->wavetable.publish(nullptr));
    tk::SharedTables::release(x->old_wavetable.publish(nullptr));
}

Humwheel* humwheel_new(const tk::Args& args) {
    auto* x = tk::new_object<Humwheel>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 2);
    tk::outlet_new(&x->header.z_ob, "signal");

    double frequency = DEFAULT_FREQUENCY;
    if (args.present(0)) {
        frequency = args.number(0);
        if (frequency == 0) {
            tk::class_error("zero initial frequency, resetting to 440");
            frequency = DEFAULT_FREQUENCY;
        }
    }

    double length = std::trunc(args.number(1));
    if (!(length >= MIN_TABLE)) {
        x->table_length = DEFAULT_TABLE;
    } else if (length > MAX_TABLE) {
        tk::class_error("Exceeded maximum - setting function length to %d",
                        static_cast<int>(MAX_TABLE));
        x->table_length = MAX_TABLE;
    } else {
        x->table_length = static_cast<long>(length);
    }

    tk::t_symbol* waveform = args.symbol(2);

    long harmonics = DEFAULT_HARMONICS;
    if (args.present(3)) {
        double h = std::trunc(args.number(3));
        if (h > MAX_HARMONICS) {
            tk::class_error("too many harmonics - limit is %d", static_cast<int>(MAX_HARMONICS));
            harmonics = MAX_HARMONICS;
        } else if (!(h >= 1)) {
            tk::class_error("Bad parameters. Bandlimited waveforms will have %d partials.",
                            static_cast<int>(DEFAULT_HARMONICS));
            harmonics = DEFAULT_HARMONICS;
        } else {
            harmonics = static_cast<long>(h);
        }
    }
    x->bl_harmonics = harmonics + 1;

    x->phase = 0;
    x->sample_rate = tk::new_sample_rate(humwheel_rate);
    x->si_factor = static_cast<double>(x->table_length) / x->sample_rate;
    x->increment = x->si_factor * frequency;
    x->fade_ms = DEFAULT_FADE_MS;
    x->fade_samples = static_cast<long>(x->sample_rate * x->fade_ms / 1000);
    x->fade_type = FADE_LINEAR;

    x->initializing = 1;
    humwheel_named(x, waveform);
    x->initializing = 0;
    if (!x->wavetable.read()) return tk::out_of_memory(x);
    return x;
}

void humwheel_free(Humwheel* x) {
    tk::z_dsp_free(&x->header);
    humwheel_release(x);
}

// ---------------------------------------------------------------------------
// Perform (audio side)

// One table's value at position p: truncating or linearly interpolated.
template <bool Interpolate>
inline float table_value(const float* t, double p, long len) {
    if constexpr (Interpolate) {
        double q = tk::wrap(p, static_cast<double>(len));
        long k = static_cast<long>(q);
        if (k >= len) k = len - 1;
        long k2 = k + 1 < len ? k + 1 : 0;
        float f = static_cast<float>(q - static_cast<double>(k));
        return t[k] + (t[k2] - t[k]) * f;
    } else {
        return t[truncated_index(p, len)];
    }
}

// Freq and Phase are the frame's inlet readers, chosen at "dsp": a signal sets
// the increment or the phase offset every sample; without one they keep what
// the last number (or the signal's last sample) left in them.
template <bool Interpolate, class Freq, class Phase>
void humwheel_block(Humwheel* x, Freq freq_in, Phase phase_in, float* out, long n) {
    const long len = x->table_length;
    const double dlen = static_cast<double>(len);
    const double si_factor = x->si_factor;
    const float* table = x->wavetable.read();  // both read once a block
    const float* old = x->old_wavetable.read();
    const short fade_type = x->fade_type;
    const long fade_samples = x->fade_samples;
    double phase = x->phase;
    double phase_offset = x->phase_offset;
    double increment = x->increment;
    long fade_count = fade_samples > 0 ? x->fade_count : 0;

    for (long i = 0; i < n; ++i) {
        // both inputs are read before the output, which may share their memory
        if constexpr (Freq::signal) increment = freq_in[i] * si_factor;
        if constexpr (Phase::signal) phase_offset = dlen * phase_in[i];
        const double p = phase + phase_offset;

        float value;
        if (fade_count == 0) {
            value = table_value<Interpolate>(table, p, len);
        } else {
            const float m = static_cast<float>(fade_count) / static_cast<float>(fade_samples);
            --fade_count;
            const float fresh = table_value<Interpolate>(table, p, len);
            const float stale = table_value<Interpolate>(old, p, len);
            if (fade_type == FADE_LINEAR) {
                value = m * stale + (1 - m) * fresh;
            } else if (fade_type == FADE_EQUAL_POWER) {
                const float g = (1 - m) * tk::half_pi_f;
                value = std::sin(g) * fresh + std::cos(g) * stale;
            } else {
                value = fresh;
            }
        }
        out[i] = value;
        phase = tk::wrap(phase + increment, dlen);
    }

    if (fade_count == 0) x->fade_active = 0;
    x->phase = phase;
    x->phase_offset = phase_offset;
    x->increment = increment;
    x->fade_count = fade_count;
}

template <class Freq, class Phase>
void humwheel_perform(Humwheel* x, const tk::Signals<2, 1>& s) {
    const Freq freq(s.in[0], 0);
    const Phase phase(s.in[1], 0);
    if (x->interpolate)
        humwheel_block<true>(x, freq, phase, s.out[0], s.n);
    else
        humwheel_block<false>(x, freq, phase, s.out[0], s.n);
}

void humwheel_dsp(Humwheel* x, tk::t_signal** sp, short* count) {
    const float before = x->sample_rate;
    auto rate_changed = [before](Humwheel* h) {
        h->increment *= static_cast<double>(before) / h->sample_rate;  // same frequency in Hz
        h->si_factor = static_cast<double>(h->table_length) / h->sample_rate;
    };
    if (!tk::dsp_rate(x, x->sample_rate, sp, humwheel_rate, rate_changed)) return;
    x->freq_connected = count[0] != 0;
    x->phase_connected = count[1] != 0;
    x->phase = 0;
    tk::with_inputs(
        [&]<class Freq, class Phase> {
            tk::add_perform<humwheel_perform<Freq, Phase>, &Humwheel::mute>(x, sp);
        },
        x->freq_connected != 0, x->phase_connected != 0);
}

// ---------------------------------------------------------------------------
// Handlers (control side)

void humwheel_float(Humwheel* x, double f) {
    if (x->header.z_in == 0) {
        x->increment = f * x->si_factor;
    } else if (x->header.z_in == 1) {
        const double len = static_cast<double>(x->table_length);
        x->phase_offset = tk::wrap(f * len, len);
    }
}

void humwheel_int(Humwheel* x, long n) {
    humwheel_float(x, static_cast<double>(n));
}

void humwheel_list(Humwheel* x, const tk::Args& args) {
    long count = args.size();
    if (count > MAX_HARMONICS + 1) {
        tk::class_error("too many harmonics - limit is %d, the rest is ignored",
                        static_cast<int>(MAX_HARMONICS));
        count = MAX_HARMONICS + 1;
    }
    for (long i = 0; i < count; ++i) x->amplitudes[i] = static_cast<float>(args.number(i));
    x->harmonic_count = count;
    humwheel_rebuild(x, false);
}

void humwheel_amph(Humwheel* x, const tk::Args& args) {
    if (args.empty()) return;
    long pairs =
        args.size() / 2;  // a0, then (amplitude, phase) pairs; the last phase may be missing
    if (pairs > MAX_HARMONICS) {
        tk::class_error("too many harmonics - limit is %d, the rest is ignored",
                        static_cast<int>(MAX_HARMONICS));
        pairs = MAX_HARMONICS;
    }
    x->amplitudes[0] = static_cast<float>(args.number(0));
    x->phases[0] = 0;
    for (long h = 1; h <= pairs; ++h) {
        x->amplitudes[h] = static_cast<float>(args.number(2 * h - 1));
        x->phases[h] = static_cast<float>(args.number(2 * h));
    }
    x->harmonic_count = 1 + pairs;
    humwheel_rebuild(x, true);
}

void humwheel_harmcount(Humwheel* x, double n) {
    if (n >= 1 && n <= MAX_HARMCOUNT) {
        x->bl_harmonics = static_cast<long>(n) + 1;
    } else {
        tk::error("%d is out of range and must be between 1 to %d", tk::truncate<int>(n),
                  static_cast<int>(MAX_HARMCOUNT));
    }
}

void humwheel_fadetype(Humwheel* x, double f) {
    const double t = std::trunc(f);
    if (t >= 0 && t <= 2) {  // FADE_NONE .. FADE_EQUAL_POWER
        x->fade_type = static_cast<short>(t);
    } else {
        tk::class_error("unknown type of fade, selecting no fade");
        x->fade_type = FADE_NONE;
    }
}

void humwheel_fadetime(Humwheel* x, double ms) {
    if (!tk::audio_running()) return;
    if (x->fade_count != 0) {
        tk::error("humwheel: crossfade in progress, cannot update fade time");
        return;
    }
    if (!(ms >= 0 && ms <= MAX_FADE_MS)) {
        tk::class_error("%f is not a good fade time", ms);
        ms = DEFAULT_FADE_MS;
    }
    x->fade_ms = static_cast<float>(ms);
    x->fade_samples = static_cast<long>(x->sample_rate * x->fade_ms / 1000);
}

}  // namespace

TK_MAIN {
    tk::class_new<humwheel_new, humwheel_free>("humwheel~");
    tk::dsp<humwheel_dsp>();
    tk::assist<humwheel_assist>();
    tk::on_float<humwheel_float>();
    tk::on_int<humwheel_int>();
    tk::message<humwheel_sine>("sine");
    tk::message<humwheel_triangle>("triangle");
    tk::message<humwheel_square>("square");
    tk::message<humwheel_sawtooth>("sawtooth");
    tk::message<humwheel_buzz>("buzz");
    tk::message<humwheel_list>("list");
    tk::message<humwheel_amph>("amph");
    tk::message<humwheel_harmcount>("harmcount");
    tk::message<humwheel_fadetype>("fadetype");
    tk::message<humwheel_fadetime>("fadetime");
    tk::flag_message<&Humwheel::interpolate>("interpolate");
    tk::flag_message<&Humwheel::mute>("mute");
    tk::banner();
    return 0;
}
