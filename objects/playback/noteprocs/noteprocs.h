// The note processes of rucklemill~: twenty effects that a note's sound runs
// through, one after the other, away from the audio thread. A process list is a
// run of floats: a process code, then that process's parameters (see
// `parameter_count`), drawn by the engine from the table `process_draws`. The
// library needs no host: it allocates nothing, posts nothing (its console
// texts go to the context's reporter, as `error` lines), and works on a slot's
// sound through the `WorkArea` view below.
//
// Units: times in seconds, frequencies in Hz, lengths in frames unless named
// "floats"; `sample_rate` in Hz.
#pragma once

#include <cstddef>
#include <cstdlib>

namespace tk::noteprocs {

// ---------------------------------------------------------------- constants

inline constexpr int process_count = 20;
inline constexpr int sine_table_size = 8192;    // one sine period, entry i = sin(2 pi i / 8192)
inline constexpr int process_list_size = 2048;  // floats in the engine's process list
inline constexpr int max_process_floats = 10;   // code and parameters of the longest process

// Process codes, as they stand in a process list.
enum class Process : int {
    transpose = 0,
    ringmod = 1,
    flange = 2,
    butterworth = 3,
    truncation = 4,
    sweepreson = 5,
    comber = 6,
    slidecomb = 7,
    reverb1 = 8,
    ellipse = 9,
    distort = 10,
    feed1 = 11,
    retrograde = 12,
    flam1 = 13,
    flam2 = 14,
    flurrytick = 15,
    comb4 = 16,
    ringfeed = 17,
    resonenv = 18,
    stereovib = 19,
};

// ---------------------------------------------------------------- drawing

// The draws are the standard generator's: tk::draw_across<float> (dsp/random.h)
// for a float in [a, b], `below` for an integer.

// An integer drawn uniformly in 0 .. n - 1.
inline int below(int n) {
    return std::rand() % n;
}

// How one parameter of a drawn process is drawn, from the table's a and b and
// the parameter before it ("previous").
enum class Draw : unsigned char {
    none,            // past the process's last parameter
    uniform,         // a float in [a, b]
    integer,         // a + below(b), as a float
    above_previous,  // a float in [previous, b]: never below the parameter before
    band,            // a float in [a, b] x previous, drawn only when the first
                     // parameter is 2 (butterworth's band-pass bandwidth)
    previous,        // the parameter before, again
    constant,        // a
};

struct ParameterDraw {
    Draw draw = Draw::none;
    float a = 0, b = 0;
};

inline constexpr int max_parameters = max_process_floats - 1;

// The table's forms of the draws.
namespace draws {
constexpr ParameterDraw u(float a, float b) {
    return {Draw::uniform, a, b};
}
constexpr ParameterDraw integer(float a, float n) {
    return {Draw::integer, a, n};
}
constexpr ParameterDraw above(float b) {
    return {Draw::above_previous, 0, b};
}
constexpr ParameterDraw band(float a, float b) {
    return {Draw::band, a, b};
}
constexpr ParameterDraw again() {
    return {Draw::previous, 0, 0};
}
constexpr ParameterDraw constant(float a) {
    return {Draw::constant, a, 0};
}
}  // namespace draws

// The parameters of each process, in code order, as they stand after its code
// and in the order they are drawn. The table is also what the parameter
// counts are.
inline constexpr ParameterDraw process_draws[process_count][max_parameters] = {
    {draws::u(0.25f, 3)},   // transpose
    {draws::u(100, 2000)},  // ringmod
    {draws::u(100, 400), draws::u(600, 4000), draws::u(0.1f, 2), draws::u(0.1f, 0.95f),
     draws::u(0, 0.9f)},                                                   // flange
    {draws::integer(0, 3), draws::u(70, 3000), draws::band(0.05f, 0.6f)},  // butterworth
    {draws::u(0.05f, 0.15f), draws::u(0.01f, 0.05f)},                      // truncation
    {draws::u(100, 300), draws::u(600, 6000), draws::u(0.01f, 0.2f), draws::u(0.05f, 2),
     draws::u(0, 1)},                                                           // sweepreson
    {draws::u(0.001f, 0.035f), draws::u(0.25f, 0.98f), draws::u(0.05f, 0.5f)},  // comber
    {draws::u(0.001f, 0.03f), draws::u(0.001f, 0.03f), draws::u(0.05f, 0.95f),
     draws::u(0.05f, 0.5f)},                                            // slidecomb
    {draws::u(0.25f, 0.99f), draws::u(0.1f, 1), draws::u(0.2f, 0.8f)},  // reverb1
    {draws::integer(0, 11)},                                            // ellipse
    {draws::u(0.01f, 0.25f), draws::above(0.9f), draws::constant(1)},   // distort
    {draws::u(0.001f, 0.1f), draws::above(0.1f), draws::u(0.01f, 0.5f), draws::above(0.5f),
     draws::u(0.05f, 1)},  // feed1
    {},                    // retrograde
    {draws::integer(4, 20), draws::u(0.3f, 0.8f), draws::u(0.5f, 1.2f),
     draws::u(0.025f, 0.15f)},  // flam1
    {draws::integer(4, 20), draws::u(0.1f, 0.9f), draws::u(0.2f, 1.2f), draws::u(0.025f, 0.15f),
     draws::u(0.025f, 0.15f)},  // flam2
    {draws::integer(4, 20), draws::u(0.1f, 0.9f), draws::u(0.2f, 1.2f), draws::u(0.025f, 0.15f),
     draws::u(0.025f, 0.15f), draws::u(-5, 5)},  // flurrytick
    {draws::u(100, 900), draws::u(100, 900), draws::u(100, 900), draws::u(100, 900),
     draws::u(0.5f, 0.99f), draws::again()},  // comb4
    {draws::u(90, 1500), draws::u(90, 1500), draws::u(0.2f, 0.95f), draws::u(90, 1500),
     draws::u(0.01f, 0.4f), draws::u(0.05f, 1)},  // ringfeed
    {draws::u(0.01f, 0.1f), draws::u(0.01f, 0.05f), draws::u(0.05f, 0.5f), draws::u(150, 4000),
     draws::u(150, 4000), draws::u(150, 4000), draws::u(150, 4000),
     draws::u(0.03f, 0.7f)},                                                    // resonenv
    {draws::u(0.025f, 0.5f), draws::u(0.025f, 0.5f), draws::u(0.001f, 0.01f)},  // stereovib
};

// Parameters that always follow the code of a process: its table entries but
// a band-pass bandwidth.
constexpr int fixed_parameter_count(int code) {
    int n = 0;
    for (const ParameterDraw& p : process_draws[code])
        if (p.draw != Draw::none && p.draw != Draw::band) ++n;
    return n;
}

// Whether a process takes a band-pass bandwidth after its fixed parameters.
constexpr bool takes_band(int code) {
    for (const ParameterDraw& p : process_draws[code])
        if (p.draw == Draw::band) return true;
    return false;
}

// Parameters after the code `code`; `first` is the first parameter (only
// `butterworth` looks at it: 3 for a band-pass, type 2). A code outside 0..19
// takes 0.
int parameter_count(int code, float first);

// Appends process `code` (0..19) and its drawn parameters to list[n ..];
// returns the length after them. The list holds at least max_process_floats
// more floats.
int append_drawn(float* list, int n, int code);

// ---------------------------------------------------------------- the sound

// A view of one slot's work area and its current sound. The work area holds two
// halves of `half_length` (m) floats; the current sound is `frame_count` frames
// of `channels` (1 or 2) interleaved floats from `work + in_start`; a process
// that writes into the other half writes from `out_start` and then swaps the
// two offsets. No sound is longer than m / 2 frames. The engine fills the view
// from its slot before a run and copies `in_start`, `out_start`,
// `frame_count` and `channels` back after it.
struct WorkArea {
    float* work = nullptr;  // work_length floats
    int half_length = 0;    // m, floats per half
    int work_length = 0;    // 2 m
    int in_start = 0;       // offset of the current sound
    int out_start = 0;      // offset of the other half: (in_start + m) % work_length
    int frame_count = 0;    // frames of the current sound
    int channels = 1;       // 1 or 2
};

// ---------------------------------------------------------------- shared state

// The scratch blocks the processes share, one set per instance. All of it lives
// in one block of floats that the engine allocates (with the host allocator) and
// frees; `shared_state_floats` gives its size for a sample rate and
// `shared_state_attach` lays the record out over it. The line lengths are fixed
// by the rate given here: at a higher rate later, every delay, comb and
// all-pass is limited to what its line holds, so nothing reads or writes past
// the block (the longest delays then become shorter than asked).
struct SharedState {
    float* long_delay[2] = {};   // one second each, and room for a 1 s comb header
    int long_delay_floats = 0;   // floats per long line
    float* short_delay[4] = {};  // a quarter second (and one float) each
    int short_delay_floats = 0;
    float* comb_bank[4] = {};  // 0.15 s loops with their three header floats
    int comb_floats = 0;
    float* section_state = nullptr;  // 20 sections x 8 floats
    float* shape_table = nullptr;    // 65536 floats
    float* function_tables[4] = {};  // F1..F4, 8192 floats each
    float* envelope = nullptr;       // 32768 floats
    float sized_rate = 0;            // the rate the lines were sized for
};

// Floats of the single block for sample rate `sample_rate` (0 or less counts
// as 44100).
std::size_t shared_state_floats(float sample_rate);

// Lays `state` out over `block` (shared_state_floats(sample_rate) floats) and
// clears the block.
void shared_state_attach(SharedState& state, float* block, float sample_rate);

// Fills `table` (sine_table_size floats) with one sine period.
void fill_sine_table(float* table);

// ---------------------------------------------------------------- running

// Receives a process's console text (one line, sometimes ending in a newline);
// the engine posts it with `error`.
using Reporter = void (*)(void* user, const char* text);

struct Context {
    SharedState* state = nullptr;
    float sample_rate = 44100;          // the current rate, Hz
    const float* sine_table = nullptr;  // sine_table_size floats
    Reporter report = nullptr;          // may be null: texts are dropped
    void* report_user = nullptr;
};

// Runs the process whose code stands at list[position] on `sound`, reading its
// parameters from the positions after it. Returns the position just past its
// parameters, also when the process refuses them. A code outside 0..19 or a
// process whose parameters run past `list_length` is reported and returns
// `list_length` (the rest of the list is not run). A position at or past
// `list_length` returns `list_length` and does nothing.
int run_process(const Context& context, WorkArea& sound, const float* list, int position,
                int list_length);

// Runs every process of list[0 .. list_length - 1] in order.
void run_processes(const Context& context, WorkArea& sound, const float* list, int list_length);

}  // namespace tk::noteprocs
