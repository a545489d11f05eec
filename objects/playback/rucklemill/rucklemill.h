// rucklemill~'s records and what its two ways of playing share: the slots,
// the block being written, how a click takes a slot and how a slot waits out
// its countdown. rucklemill.cpp holds the engine (construction, messages, the
// hand-over and the preparation, prepared playback); direct.cpp the direct
// mode ("block_dsp"); the note processes are the library noteprocs.
#pragma once

#include <algorithm>
#include <atomic>
#include <span>

#include "buffers/buffers.h"
#include "objects/playback/noteprocs/noteprocs.h"

namespace rucklemill {

namespace procs = tk::noteprocs;

// Every sounding slot costs the perform routine each sample, and a click that
// finds none free looks at all of them: more slots than this are not made.
constexpr long MOST_SLOTS = 1024;
constexpr int TCYCLE_SIZE = 1024;
constexpr int PROCESSES = procs::process_count;
constexpr int LIST_SIZE = procs::process_list_size;

struct Slot {
    int play_position;      // next frame of the prepared sound to play
    double block_position;  // read position in the buffer, frames (direct mode)
    float amplitude;        // the click's value
    float gain_left;        // cos(p pi/2) x amplitude for the note's pan p
    float gain_right;       // sin(p pi/2) x amplitude
    short free;             // 1 free, 0 in use
    float* work;            // work_length floats
    int in_start;           // offset of the current sound in work
    int out_start;          // offset of the other half
    int frame_count;        // frames of the current sound, at most m / 2
    int countdown;          // samples left before the note sounds
    int channels;           // 1 or 2
    // hand-over to the preparation (its mark is the record's `pending`)
    float pending_amplitude;  // the click's value
};

struct Rucklemill {
    tk::t_pxobject header;
    // the buffer
    tk::t_symbol* buffer_name;  // looked up again in every block and preparation
    tk::t_buffer* buffer;       // last buffer bound; compared, never read through
    short buffer_invalid;       // failed binding or empty buffer: silent
    // parameters
    float sample_rate;    // the host's, from the last "dsp"
    double max_duration;  // ms, longest sound a slot accepts
    int half_length;      // m, floats per half of a work area
    int work_length;      // 2 m
    long latency;         // samples from click to sound
    long min_latency;     // lower bound of "latency": the vector size at construction
    long slot_count;
    int max_process, min_process;  // bounds of the processes per note
    short verbose;
    short mute;
    short block_dsp;        // direct mode
    short grab;             // copy a prepared note into the buffer at the next chance
    float odds[PROCESSES];  // cumulative: the last is 1
    float tcycle[TCYCLE_SIZE];
    int tcycle_length, tcycle_index;
    // preparation
    float process_list[LIST_SIZE];
    const float* sine_table;  // sine_table_size floats, shared by every instance
    float* shared_block;      // shared_floats floats, laid out by `shared`
    std::size_t shared_floats;
    procs::SharedState shared;
    float* spare;  // work_length floats: a note is prepared here, then swapped into its slot
    // slots
    Slot* slots;  // slot_count records
    // pending slots in click order: a ring of slot_count indices; a slot enters
    // when its pending mark rises, so the ring never holds more than slot_count
    int* ring;
    std::atomic<unsigned long> ring_written;  // entries written by the clicks
    std::atomic<unsigned long> ring_read;     // entries taken by the queued routine
    // per slot, 1 from a click until its preparation starts: set by the audio
    // thread, cleared by the queue
    std::atomic<int> pending[MOST_SLOTS];
};

// The outlets of one block.
struct Block {
    float* out0;
    float* out1;
    long n;
};

inline std::span<Slot> slots_of(Rucklemill* x) {
    return {x->slots, static_cast<std::size_t>(x->slot_count)};
}

// The slot a click takes: the first free one, else the one that `progress`
// puts furthest (the first of equals; slot 0 when none is past 0), with the
// stealing lines.
template <class Progress>
Slot& claim_slot(Rucklemill* x, Progress progress) {
    const std::span slots = slots_of(x);
    for (Slot& s : slots)
        if (s.free) return s;
    std::size_t best = 0;
    double furthest = 0;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (progress(slots[i]) > furthest) {
            furthest = progress(slots[i]);
            best = i;
        }
    const int index = static_cast<int>(best);
    if (x->verbose) tk::post("stealing note at slot %d", index);
    tk::post("stealing a note at %d for buffer %s", index, x->buffer_name->s_name);
    return slots[best];
}

// A click of value v takes a slot (claim_slot) and starts its countdown.
template <class Progress>
Slot& take_slot(Rucklemill* x, float v, Progress progress) {
    Slot& s = claim_slot(x, progress);
    s.free = 0;
    s.amplitude = v;
    s.countdown = static_cast<int>(std::clamp<long>(x->latency, -1, 1L << 30));
    return s;
}

// Counts the slot's countdown down through the block from sample k on; true
// when the slot sounds from k (moved past the wait), false while it waits to
// the block's end.
inline bool count_down(Slot& s, const Block& b, long& k) {
    if (s.countdown > 0) {
        const long wait = std::min<long>(s.countdown, b.n - k);
        s.countdown -= static_cast<int>(wait);
        k += wait;
        if (k == b.n) return false;
    }
    return true;
}

// One block of the direct mode (direct.cpp): the slots sounding, then the
// block's clicks.
void direct_block(Rucklemill* x, const tk::t_buffer* buf, const float* click, const Block& b);

}  // namespace rucklemill
