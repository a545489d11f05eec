// ziruder~: pitch shifting by granulation.
//
// The input runs through a circular delay line of four grain lengths; three
// read heads replay it at the increment (the pitch ratio: 0.5 an octave down,
// 1 unchanged), each through a Hann window of one grain, a third of a grain
// apart, and the output is their sum (1.5 times the input where the three
// windows overlap evenly). When a head's window ends it jumps to the sample
// just written and starts a new grain.
//
// Units: grain size in samples; the increment in delay-line samples per output
// sample. The sample rate is not used.
//
// The window depends on the grain size alone: instances of one grain size
// read one window (dsp/shared_table.h).
#include <cmath>
#include <cstdint>

#include "dsp/numbers.h"
#include "dsp/shared_table.h"
#include "frame/frame.h"

namespace {

constexpr long DEFAULT_GRAIN = 2048;
// Grain sizes are held at 2^20 samples (about 24 s at 44.1 kHz): the delay
// line then takes 16 MiB, the window 4 MiB.
constexpr long MAX_GRAIN = 1L << 20;
constexpr int HEADS = 3;
constexpr float DEFAULT_INCREMENT = 0.5f;  // also replaces increments at or below 0

struct Ziruder {
    tk::t_pxobject header;
    // parameters
    long grain_size;            // G: window length in samples, 1 to MAX_GRAIN
    long delay_length;          // 4 * G; 0 when the tables could not be allocated
    float increment;            // read speed, above 0 once a sample ran
    short mute;                 // outputs silent, everything frozen
    short increment_connected;  // set at "dsp": it chooses the routine
    // perform state
    float* delay_line;    // delay_length samples
    const float* window;  // G samples, Hann; shared, held from creation to release
    long write_index;     // next sample written, 0 to delay_length - 1 (or delay_length)
    float read_position[HEADS];
    long window_index[HEADS];  // 0 to G - 1
};

constexpr const char* ziruder_inlets[] = {"(signal) Input", "(signal/float) Increment"};
constexpr const char* ziruder_outlets[] = {"(signal) Output"};
constexpr tk::AssistTable ziruder_assist{ziruder_inlets, ziruder_outlets};

// ---------------------------------------------------------------------------
// Helpers.

// A read position back inside [0, length) after one length was taken off.
float wrap(float p, float length) {
    if (p < length) return p;
    p = std::fmod(p, length);
    return p >= 0.0f && p < length ? p : 0.0f;
}

// The Hann window of G samples: another instance's of the same size, or one
// built; null without the memory.
const float* ziruder_window(long g) {
    std::uint32_t word;
    tk::TableKey key{&word, 1};
    key.add(static_cast<std::uint32_t>(g));
    return tk::SharedTables::obtain(key, static_cast<std::size_t>(g), [g](float* window) {
        for (long i = 0; i < g; ++i)
            window[i] =
                static_cast<float>(0.5 - 0.5 * std::cos(2.0 * tk::pi * static_cast<double>(i) /
                                                        static_cast<double>(g)));
        return true;
    });
}

// ---------------------------------------------------------------------------
// Constructor and destructor.

Ziruder* ziruder_new(double size) {
    auto* x = tk::new_object<Ziruder>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 2);
    tk::outlet_new(&x->header.z_ob, "signal");
    long g = size > 0 ? tk::truncate<long>(size) : DEFAULT_GRAIN;
    if (g < 1) g = DEFAULT_GRAIN;  // a size below one sample
    if (g > MAX_GRAIN) {
        tk::class_post("grain size %ld is too large, set to %ld", g, MAX_GRAIN);
        g = MAX_GRAIN;
    }
    x->grain_size = g;
    x->increment = DEFAULT_INCREMENT;
    x->delay_line = tk::new_array<float>(static_cast<std::size_t>(4 * g));
    if (x->delay_line) x->window = ziruder_window(g);
    if (!x->delay_line || !x->window) {
        // holds nothing and stays silent: "dsp" adds no routine
        tk::free_array(x->delay_line, static_cast<std::size_t>(4 * g));
        tk::class_error("out of memory for grain size %ld, the object is silent", g);
        return x;
    }
    x->delay_length = 4 * g;
    for (int k = 0; k < HEADS; ++k) {
        x->read_position[k] = static_cast<float>(static_cast<double>(g) * k / HEADS);
        x->window_index[k] = g * k / HEADS;
    }
    return x;
}

void ziruder_free(Ziruder* x) {
    tk::z_dsp_free(&x->header);
    tk::free_array(x->delay_line, static_cast<std::size_t>(4 * x->grain_size));
    tk::SharedTables::release(x->window);
}

// ---------------------------------------------------------------------------
// Perform.

// While muted the frame writes zeros and nothing here runs: the delay line
// and the heads wait.
template <class Increment>
void ziruder_perform(Ziruder* x, const tk::Signals<2, 1>& s) {
    const float* in = s.in[0];
    const Increment inc_in{s.in[1], x->increment};
    float* out = s.out[0];
    const long n = s.n;
    const long length = x->delay_length;
    const float flength = static_cast<float>(length);
    const long g = x->grain_size;
    float* line = x->delay_line;
    const float* window = x->window;
    float increment = x->increment;
    long write = x->write_index;
    float position[HEADS];
    long index[HEADS];
    for (int k = 0; k < HEADS; ++k) {
        position[k] = x->read_position[k];
        index[k] = x->window_index[k];
    }
    for (long i = 0; i < n; ++i) {
        increment = inc_in[i];
        if (!(increment > 0.0f)) increment = DEFAULT_INCREMENT;  // NaN too
        if (write >= length) write = 0;
        line[write] = in[i];  // the input is read before the output is written
        float sum = 0.0f;
        for (int k = 0; k < HEADS; ++k) {
            long i0 = static_cast<long>(position[k]);  // position >= 0: the floor
            const float f = position[k] - static_cast<float>(i0);
            long i1 = i0 + 1;
            if (i0 >= length) i0 -= length;
            if (i1 >= length) i1 -= length;
            sum += (line[i0] * (1.0f - f) + line[i1] * f) * window[index[k]];
            if (++index[k] >= g) {
                index[k] = 0;
                position[k] = static_cast<float>(write);
            }
            const float p = position[k] + increment;
            position[k] = p >= flength ? wrap(p - flength, flength) : p;
        }
        out[i] = sum;
        ++write;
    }
    x->increment = increment;
    x->write_index = write;
    for (int k = 0; k < HEADS; ++k) {
        x->read_position[k] = position[k];
        x->window_index[k] = index[k];
    }
}

void ziruder_dsp(Ziruder* x, tk::t_signal** sp, short* count) {
    x->increment_connected = count[1] != 0;
    if (!x->delay_length) return;  // no tables: silent outlets
    tk::with_inputs(
        [&]<class Increment> {
            tk::add_perform<ziruder_perform<Increment>, &Ziruder::mute>(x, sp);
        },
        x->increment_connected != 0);
}

// ---------------------------------------------------------------------------
// Messages.

// A number at either inlet sets the increment.
void ziruder_float(Ziruder* x, double f) {
    x->increment = static_cast<float>(f);
}

}  // namespace

TK_MAIN {
    tk::class_new<ziruder_new, ziruder_free>("ziruder~");
    tk::dsp<ziruder_dsp>();
    tk::assist<ziruder_assist>();
    tk::on_float<ziruder_float>();
    tk::flag_message<&Ziruder::mute>("mute");
    tk::banner();
    return 0;
}
