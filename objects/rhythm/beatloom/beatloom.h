// beatloom~: a pattern drum machine with sample-accurate trigger outlets.
//
// The object holds 128 numbered patterns. A pattern lasts a number of beats and
// holds one drum line per slot: a time-ordered list of attacks, each with a time
// (samples from the pattern start), an increment (a playback-rate factor for a
// downstream player) and an amplitude. While running, the current pattern loops;
// every slot writes a trigger click (amplitude x slot gain) and an increment
// signal (increment x slot transpose), and a sync click marks each pattern start.
//
// Times and lengths are held in samples: a tempo change rescales every stored
// pattern, a sample-rate change does not.
//
// beatloom.h: what the two source files share, the constants, the record and
// its accessors. beatloom.cpp: the object and its playback; patterns.cpp: the
// pattern format (entering, listing and copying patterns).
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "frame/frame.h"

namespace beatloom {

constexpr long PATTERNS = 128;
constexpr long MAX_PATTERN = PATTERNS - 1;
constexpr long ATTACKS = 256;                      // room of one drum line
constexpr long RAW_ATOMS = 1024;                   // room of the list "listraw" sends
constexpr long SEQUENCE_ROOM = 1024;               // longest sequence
constexpr long CONNECTIONS = 1024;                 // the signal inlet and every signal outlet
constexpr long MAX_SLOTS = (CONNECTIONS - 2) / 2;  // 1 inlet + 2 x 511 + 1 sync = 1024
constexpr long EDIT_ATOMS = 257;                   // longest "slotampsfull" or "slotincrs"
constexpr float DEFAULT_TEMPO = 120.0f;
constexpr float FALLBACK_TEMPO = 60.0f;
constexpr float MAX_TEMPO = 6666.0f;
constexpr long DEFAULT_SLOTS = 8;
constexpr float FALLBACK_BEATS = 4.0f;
constexpr float NEVER = std::numeric_limits<float>::quiet_NaN();  // equals no position

struct Attack {
    float time;  // samples from the pattern start
    float increment;
    float amplitude;
};

struct Line {
    short active;  // an inactive line produces nothing
    long count;    // attacks in use, 0 to ATTACKS
    long index;    // next attack to fire; 0 at every pattern start
};

struct Pattern {
    float beats;
    float length;  // samples: beats x beat duration x sample rate
};

struct Slot {
    float gain;       // trigger = amplitude x gain
    float transpose;  // increment = attack increment x transpose, never 0
    float held;       // increment of the slot's last attack, 1 at creation
    short mute;
    // perform only
    float due;    // whole sample of the pending attack, NEVER when none
    long filled;  // the increment outlet is written up to here in this block
};

struct Beatloom {
    tk::t_pxobject header;
    tk::t_outlet* raw_outlet;

    // parameters
    float tempo;     // beats per minute
    float beat_dur;  // seconds per beat: 60 / tempo (the "tempo factor")
    float sample_rate;
    long slots;
    short click_incr;  // increment outlets carry the value only at attack samples

    // tables, allocated at creation
    std::array<Pattern, PATTERNS> patterns;
    std::array<short, PATTERNS> stored;
    Line* lines;      // PATTERNS x slots, pattern-major
    Attack* attacks;  // PATTERNS x slots x ATTACKS
    Slot* slot;       // slots
    std::array<long, SEQUENCE_ROOM> sequence;
    std::array<tk::t_atom, RAW_ATOMS> raw;
    std::array<Attack, ATTACKS> scratch;
    std::array<short, CONNECTIONS> connected;  // signal inlet, then the signal outlets

    // playback state
    long current;    // pattern playing
    long next;       // becomes current at a pattern start without a sequence
    float position;  // samples since the start of the current pattern
    short mute;
    short no_patterns;  // set until the first "store" or "readraw"
    long seq_length;
    long seq_read;
    short seq_active;
    short seq_loop;
};

inline tk::t_symbol* readraw_symbol;  // the selector of the raw list, made at load

// ---------------------------------------------------------------------------
// Accessors.

// Whole-number part (toward zero) of a float, without leaving float: values of
// 2^23 and above are whole already, NaN stays NaN.
inline float whole(float v) {
    return std::fabs(v) < 8388608.0f ? static_cast<float>(static_cast<std::int32_t>(v)) : v;
}

inline bool valid_pattern(long p) {
    return p >= 0 && p <= MAX_PATTERN;
}
inline bool is_stored(const Beatloom* x, long p) {
    return valid_pattern(p) && x->stored[static_cast<std::size_t>(p)] != 0;
}
inline bool valid_slot(const Beatloom* x, long s) {
    return s >= 0 && s < x->slots;
}
inline Pattern& pattern_of(Beatloom* x, long p) {
    return x->patterns[static_cast<std::size_t>(p)];
}
inline Line* lines_of(Beatloom* x, long p) {
    return x->lines + p * x->slots;
}
inline Attack* attacks_of(Beatloom* x, long p, long s) {
    return x->attacks + (p * x->slots + s) * ATTACKS;
}
inline float length_of(const Beatloom* x, float beats) {
    return beats * x->beat_dur * x->sample_rate;
}

inline void clear_pattern(Beatloom* x, long p) {
    Line* lines = lines_of(x, p);
    for (long s = 0; s < x->slots; ++s) lines[s] = Line{};
    std::memset(attacks_of(x, p, 0), 0,
                static_cast<std::size_t>(x->slots * ATTACKS) * sizeof(Attack));
}

inline void make_current(Beatloom* x, long p) {
    x->current = p;
    x->next = p;
}

// ---------------------------------------------------------------------------
// The pattern format (patterns.cpp), in registration order.

void beatloom_store(Beatloom* x, const tk::Args& args);
void beatloom_readraw(Beatloom* x, const tk::Args& args);
void beatloom_slotamps(Beatloom* x, const tk::Args& args);
void beatloom_slotampsfull(Beatloom* x, const tk::Args& args);
void beatloom_slotincrs(Beatloom* x, const tk::Args& args);
void beatloom_listraw(Beatloom* x, const tk::Args& args);
void beatloom_printraw(Beatloom* x, double f);
void beatloom_show(Beatloom* x, double f);
void beatloom_copypattern(Beatloom* x, double source, double dest);

}  // namespace beatloom
