// The note processes of rucklemill~: twenty effects that a note's sound runs
// through, one after the other, away from the audio thread. A process list is a
// run of floats: a process code, then that process's parameters (see
// `parameter_count`). The library needs no host: it allocates nothing, posts
// nothing (its console texts go to the context's reporter, as `error` lines),
// and works on a slot's sound through the `Sound` view below.
//
// Units: times in seconds, frequencies in Hz, lengths in frames unless named
// "floats"; `sample_rate` in Hz.
#pragma once

#include <cstddef>

namespace rucklemill {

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

// Parameters that follow the code of each process, in code order. `butterworth`
// takes 2, or 3 when its first parameter (the type) is 2: use `parameter_count`.
inline constexpr int fixed_parameter_counts[process_count] = {1, 1, 5, 2, 2, 5, 3, 4, 3, 1,
                                                              3, 5, 0, 4, 5, 6, 6, 6, 8, 3};

// Parameters after the code `code`; `first` is the first parameter (only
// `butterworth` looks at it). A code outside 0..19 takes 0.
int parameter_count(int code, float first);

// ---------------------------------------------------------------- the sound

// A view of one slot's work area and its current sound. The work area holds two
// halves of `half_length` (m) floats; the current sound is `frame_count` frames
// of `channels` (1 or 2) interleaved floats from `work + in_start`; a process
// that writes into the other half writes from `out_start` and then swaps the
// two offsets. No sound is longer than m / 2 frames. The engine fills the view
// from its slot before a run and copies `in_start`, `out_start`,
// `frame_count` and `channels` back after it.
struct Sound {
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
int run_process(const Context& context, Sound& sound, const float* list, int position,
                int list_length);

// Runs every process of list[0 .. list_length - 1] in order.
void run_processes(const Context& context, Sound& sound, const float* list, int list_length);

}  // namespace rucklemill
