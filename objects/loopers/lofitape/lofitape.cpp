// lofitape~: records a control-like signal into a table of its own at a low
// rate (the ksrate, cells per second) and plays it back stepped, without
// interpolation, once or in a loop at any speed, or dumps it one cell per
// output sample.
//
// Units: ksrate in Hz, durations in milliseconds in messages and arguments
// (kept as received: a table holds ms x 0.001 x ksrate cells, truncated), the
// phase in table cells. Outlet 0 carries the input while
// recording and the table while playing; outlet 1 the phase as a 0..1 ramp
// (phase / table length), which during a dump follows the dump.
#include <algorithm>

#include "frame/frame.h"

namespace {

constexpr float DEFAULT_KSRATE = 128.0f;  // Hz
constexpr double DEFAULT_DURATION_MS = 10000.0;
// Longest table: 2^24 cells (over 36 hours at the default ksrate); a longer
// one is refused and the table stays as it was.
constexpr double MAX_CELLS = 16777216.0;

constexpr tk::ZeroRate lofitape_rate{{tk::Say::error, "zero sampling rate - set to 44100"}};

struct Lofitape {
    tk::t_pxobject header;
    // parameters
    float ksrate;           // table cells per second
    double duration_ms;     // table length as received, milliseconds
    float duration;         // the same in seconds, as "info" reports it
    float sample_rate;      // Hz
    float phase_increment;  // ksrate / sample_rate: cells per output sample
    long table_length;      // cells, at least 1
    long byte_size;         // 4 x table length before truncation, as "info" reports it
    float speed;            // playback speed factor, any sign
    float input_value;      // last number at the inlet
    short input_connected;  // a signal is connected to the inlet
    // the table and the perform state
    float* table;       // table_length cells
    float phase;        // position in the table, cells
    long last_written;  // highest cell written in this recording, -1 before the first
    short recording, playing, dumping, looping;  // at most one set
};

constexpr const char* lofitape_inlets[] = {"(signal/float) Input "};
constexpr const char* lofitape_outlets[] = {"(signal) Output ", "(signal) Sync "};
constexpr tk::AssistTable lofitape_assist{lofitape_inlets, lofitape_outlets};

// ---------------------------------------------------------------------------
// Table size and the rate-dependent init.

// The cells of `duration_ms` at `ksrate`: duration_ms x 0.001 x ksrate, the
// frame's rule for times (tk::ms_to_samples), before truncation.
double lofitape_span(float ksrate, double duration_ms) {
    return duration_ms * 0.001 * static_cast<double>(ksrate);
}

// The table length for `ksrate` and `duration_ms`: at least one cell; -1 when
// it is too long.
long lofitape_cells(float ksrate, double duration_ms) {
    if (!(lofitape_span(ksrate, duration_ms) <= MAX_CELLS)) return -1;
    return std::max(1L, tk::ms_to_samples(duration_ms, ksrate));
}

enum class Made { table, too_long, no_memory };

// A new cleared table for `ksrate` and `duration_ms`. When it is made the
// record takes it with its sizes and frees the old one; otherwise the record
// keeps its table and settings.
Made lofitape_make_table(Lofitape* x, float ksrate, double duration_ms) {
    const long cells = lofitape_cells(ksrate, duration_ms);
    if (cells < 0) return Made::too_long;
    float* table = tk::new_array<float>(static_cast<std::size_t>(cells));
    if (!table) return Made::no_memory;
    tk::free_array(x->table, static_cast<std::size_t>(x->table_length));
    x->table = table;
    x->table_length = cells;
    x->ksrate = ksrate;
    x->duration_ms = duration_ms;
    x->duration = static_cast<float>(duration_ms / 1000.0);
    x->byte_size = tk::ms_to_samples(duration_ms, 4.0 * static_cast<double>(ksrate));
    return Made::table;
}

// The same for "size" and "ksrate": a table that cannot be made is reported.
bool lofitape_remake_table(Lofitape* x, float ksrate, double duration_ms) {
    switch (lofitape_make_table(x, ksrate, duration_ms)) {
        case Made::table:
            return true;
        case Made::too_long:
            tk::class_error("a function of %.0f cells is too long",
                            lofitape_span(ksrate, duration_ms));
            return false;
        case Made::no_memory:
            tk::class_error("out of memory");
            return false;
    }
    return false;
}

void lofitape_init(Lofitape* x, bool rate_only) {
    if (!rate_only) {
        x->input_value = 0.0f;
        x->recording = x->playing = x->dumping = x->looping = 0;
        x->speed = 1.0f;
        x->last_written = -1;
    }
    x->phase_increment = x->ksrate / x->sample_rate;
}

// A new rate: the initialiser with its flag set, which recomputes only the
// phase increment.
void lofitape_rate_changed(Lofitape* x) {
    lofitape_init(x, true);
}

// ---------------------------------------------------------------------------
// Constructor and destructor.

Lofitape* lofitape_new(const tk::Args& args) {
    auto* x = tk::new_object<Lofitape>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");  // sync, right
    tk::outlet_new(&x->header.z_ob, "signal");  // output, left
    x->sample_rate = tk::new_sample_rate(lofitape_rate);
    float ksrate = tk::positive_or(static_cast<float>(args.number(0)), DEFAULT_KSRATE);
    double duration_ms = tk::positive_or(args.number(1), DEFAULT_DURATION_MS);
    if (lofitape_cells(ksrate, duration_ms) < 0) {
        tk::class_error("a function of %.0f cells is too long, taking %.0f Hz and %.0f seconds",
                        lofitape_span(ksrate, duration_ms), static_cast<double>(DEFAULT_KSRATE),
                        DEFAULT_DURATION_MS / 1000.0);
        ksrate = DEFAULT_KSRATE;
        duration_ms = DEFAULT_DURATION_MS;
    }
    if (lofitape_make_table(x, ksrate, duration_ms) != Made::table) return tk::out_of_memory(x);
    lofitape_init(x, false);
    return x;
}

void lofitape_free(Lofitape* x) {
    tk::z_dsp_free(&x->header);
    tk::free_array(x->table, static_cast<std::size_t>(x->table_length));
}

// ---------------------------------------------------------------------------
// Perform.

// The cell under `phase`: truncated toward zero, saturating (NaN gives 0).
inline long lofitape_cell(float phase) {
    return tk::truncate<long>(phase);
}

// Input and output 0 may share memory: each input sample is read first. The
// input is the inlet's signal or its last number.
template <class Input>
void lofitape_perform(Lofitape* x, const tk::Signals<1, 2>& s) {
    const Input in{s.in[0], x->input_value};
    float* out = s.out[0];
    float* sync = s.out[1];
    const long n = s.n;

    float* table = x->table;
    const long length = x->table_length;
    const float cells = static_cast<float>(length);  // the ramp is phase / cells
    const float step = x->phase_increment;
    const float speed_step = x->speed * step;
    float phase = x->phase;
    long last = x->last_written;
    short recording = x->recording, playing = x->playing, dumping = x->dumping,
          looping = x->looping;

    for (long k = 0; k < n; ++k) {
        const float input = in[k];
        float value = 0.0f, ramp = 0.0f;
        if (recording) {
            const long i = lofitape_cell(phase);
            phase += step;
            if (i >= length) {
                recording = 0;
            } else if (i > last) {
                table[i] = input;  // each cell keeps the first value that reaches it
                last = i;
            }
            value = input;
            ramp = phase / cells;
        } else if (playing) {
            const long i = lofitape_cell(phase);
            phase += speed_step;
            if (i >= length) {
                value = table[length - 1];
                playing = 0;
            } else if (i < 0) {
                value = table[0];
                playing = 0;
            } else {
                value = table[i];
            }
            ramp = phase / cells;
        } else if (looping) {
            long i = lofitape_cell(phase);
            phase += speed_step;
            if (i >= length) {
                i = 0;
                phase = 0.0f;
            } else if (i < 0) {
                i = length - 1;
                phase = static_cast<float>(length - 1);
            }
            value = table[i];
            ramp = phase / cells;
        } else if (dumping) {
            const long i = lofitape_cell(phase);
            phase += 1.0f;
            if (i >= length || i < 0) {
                dumping = 0;
            } else {
                value = table[i];
                ramp = phase / cells;
            }
        }
        out[k] = value;
        sync[k] = ramp;
    }
    x->phase = phase;
    x->last_written = last;
    x->recording = recording;
    x->playing = playing;
    x->dumping = dumping;
    x->looping = looping;
}

void lofitape_dsp(Lofitape* x, tk::t_signal** sp, short* count) {
    x->input_connected = count[0] != 0;
    tk::dsp_rate(x, x->sample_rate, sp, lofitape_rate, lofitape_rate_changed);
    tk::with_inputs([&]<class Input> { tk::add_perform<lofitape_perform<Input>>(x, sp); },
                    x->input_connected != 0);
}

// ---------------------------------------------------------------------------
// Messages.

// "record", "play", "loop", "dump" and "stop": sets one mode (none for
// "stop") and starts it from the table's beginning.
template <short Lofitape::*Mode>
void lofitape_mode(Lofitape* x) {
    x->recording = x->playing = x->dumping = x->looping = 0;
    if constexpr (Mode != nullptr) x->*Mode = 1;
    x->phase = 0.0f;
    x->last_written = -1;
}

void lofitape_speed(Lofitape* x, double f) {
    x->speed = static_cast<float>(f);
}

void lofitape_size(Lofitape* x, double ms) {
    lofitape_remake_table(x, x->ksrate, ms < 1.0 ? 1.0 : ms);
}

void lofitape_ksrate(Lofitape* x, double hz) {
    const double v = hz < 1.0 ? 1.0 : hz;
    if (lofitape_remake_table(x, static_cast<float>(v), x->duration_ms)) lofitape_init(x, true);
}

void lofitape_info(Lofitape* x) {
    tk::post("function length is %d samples", static_cast<int>(x->table_length));
    tk::post("function sampling rate is %.2f", static_cast<double>(x->ksrate));
    tk::post("function byte size is %d", static_cast<int>(x->byte_size));
    tk::post("function duration is %.2f seconds", static_cast<double>(x->duration));
}

void lofitape_float(Lofitape* x, double f) {
    x->input_value = static_cast<float>(f);
}
void lofitape_int(Lofitape* x, long n) {
    x->input_value = static_cast<float>(n);
}

}  // namespace

TK_MAIN {
    tk::class_new<lofitape_new, lofitape_free>("lofitape~");
    tk::dsp<lofitape_dsp>();
    tk::assist<lofitape_assist>();
    tk::message<lofitape_mode<&Lofitape::recording>>("record");
    tk::message<lofitape_mode<&Lofitape::playing>>("play");
    tk::message<lofitape_mode<&Lofitape::looping>>("loop");
    tk::message<lofitape_mode<&Lofitape::dumping>>("dump");
    tk::message<lofitape_mode<nullptr>>("stop");
    tk::message<lofitape_speed>("speed");
    tk::message<lofitape_size>("size");
    tk::message<lofitape_ksrate>("ksrate");
    tk::message<lofitape_info>("info");
    tk::on_float<lofitape_float>();
    tk::on_int<lofitape_int>();
    tk::banner();
    return 0;
}
