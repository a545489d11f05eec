// zidida~: edits and analyses one named buffer~ in place, on command.
//
// The record and what the three source files share: zidida.cpp holds the
// object and the simple edits, onsets.cpp the analyses that report event
// times, swaps.cpp the block swaps and the block reversal. Times in messages
// are milliseconds; block bounds and fades are kept in frames at the stored
// sample rate.
#pragma once

#include <cstdint>
#include <span>

#include "buffers/buffers.h"

namespace zidida {

// A frame count or position, and the sums and differences of two: 64 bits on
// every platform (long is 32 bits on 64-bit Windows, where a time held at
// +-MAX_SAMPLES frames, or the difference of two, would not fit).
using Frame = std::int64_t;

inline constexpr long EVENT_ATOMS = 2048;   // the outgoing list
inline constexpr long CHUNK_RMS = 32768;    // chunks "pevents" can measure
inline constexpr long PEVENT_TIMES = 1024;  // onsets "pevents" can report
inline constexpr long EVENT_PAIRS = EVENT_ATOMS / 2;
// The largest swap block, frames (95 s at 44100 Hz): the store is allocated for it.
inline constexpr long MAX_SWAP_FRAMES = 1L << 22;

struct Zidida {
    tk::t_pxobject header;
    tk::t_outlet* bang_outlet;  // 0: an edit, swap, reversal or onset analysis is done
    tk::t_outlet* list_outlet;  // 1: event and onset times (ms)
    tk::t_outlet* rms_outlet;   // 2: the result of "rmschunk"
    // the buffer
    tk::t_symbol* buffer_name;  // stored by "setbuf" whether or not it binds
    tk::t_buffer* buffer;       // last good binding; never read through (rebound per operation)
    tk::t_buffer* dest_buffer;  // target of the last "copy_to_buffer"
    short buffer_invalid;       // 1 after a failed binding
    // parameters
    float sample_rate;   // R, Hz, never 0
    float min_swap;      // block lengths of the swaps, frames
    float max_swap;      // frames; a whole number
    float fade_frames;   // crossfade of the swaps, frames, above 0
    float dc_coef;       // feedback of "offsetguard"
    float dc_gain;       // kept for "dc_gain"; nothing reads it
    float rms_value;     // the last "rmschunk"
    Frame block_frames;  // the blocks last chosen by "swap"
    Frame block1_start;
    Frame block2_start;
    // storage
    float* swap_store;       // (swap_capacity + 1) stereo frames
    long swap_capacity;      // frames; grows with "maxswap", never shrinks
    tk::t_atom* event_list;  // EVENT_ATOMS
    float* chunk_rms;        // CHUNK_RMS
    float* pevent_times;     // PEVENT_TIMES
    // perform state
    float sync;  // last sample of the latest input block (a 0..1 play position)
};

// The bound buffer's samples as they are at the moment of an operation.
struct BufferView {
    float* samples = nullptr;
    Frame frames = 0;
    long chans = 0;

    float& at(Frame frame, long chan) { return samples[frame * chans + chan]; }
    std::span<float> all() { return {samples, static_cast<std::size_t>(frames * chans)}; }
};

// Rebinds `name` with the object's checks and messages: at most two channels.
// False on failure (buffer_invalid is set, `buffer` keeps its old binding).
bool bind(Zidida* x, tk::t_symbol* name, BufferView& out);
// Rebinds the object's own buffer.
inline bool bind(Zidida* x, BufferView& out) {
    return bind(x, x->buffer_name, out);
}

// Milliseconds to frames at the stored rate, ms * (R * 0.001) truncated toward zero
// (at 1000 Hz a millisecond is exactly one frame).
Frame frames_of(const Zidida* x, double ms);
// Frames to milliseconds at the stored rate.
inline double ms_of(const Zidida* x, double frames) {
    return frames * 1000.0 / x->sample_rate;
}

// Sends `count` floats of event_list on outlet 1.
void send_times(Zidida* x, long count);

// Handlers of onsets.cpp.
void zidida_detect_onsets(Zidida* x, const tk::Args& args);
void zidida_detect_subband_onsets(Zidida* x, const tk::Args& args);
void zidida_events(Zidida* x, const tk::Args& args);
void zidida_pevents(Zidida* x, const tk::Args& args);

// Handlers of swaps.cpp.
void zidida_overlap(Zidida* x, double ms);
void zidida_minswap(Zidida* x, double ms);
void zidida_maxswap(Zidida* x, double ms);
void zidida_swap(Zidida* x);
void zidida_specswap(Zidida* x, const tk::Args& args);
void zidida_nakedswap(Zidida* x);
void zidida_retroblock(Zidida* x);
// Sizes swap_store for `capacity` + 1 stereo frames; false (nothing changed)
// when the memory cannot be had.
bool grow_swap_store(Zidida* x, long capacity);
// Reseeds the draws of the swaps from the process clock.
void reseed();

}  // namespace zidida
