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
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "frame/frame.h"

namespace {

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
    float sr;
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

tk::t_class* beatloom_class;
tk::t_symbol* readraw_symbol;

// ---------------------------------------------------------------------------
// Helpers.

// Whole-number part (toward zero) of a float, without leaving float: values of
// 2^23 and above are whole already, NaN stays NaN.
float whole(float v) {
    return std::fabs(v) < 8388608.0f ? static_cast<float>(static_cast<std::int32_t>(v)) : v;
}

// Message atoms read one after the other as numbers (a symbol reads as 0).
// Pattern and slot numbers and counts go through tk::truncate<int>: toward
// zero, saturating at the range of an int (they are printed with %d), NaN 0.
struct Reader {
    tk::Args args;
    long at = 0;
    bool more() const { return at < args.argc; }
    long left() const { return args.argc - at; }
    float next() { return static_cast<float>(args.number(at++)); }
};

bool valid_pattern(long p) {
    return p >= 0 && p <= MAX_PATTERN;
}
bool is_stored(const Beatloom* x, long p) {
    return valid_pattern(p) && x->stored[static_cast<std::size_t>(p)] != 0;
}
bool valid_slot(const Beatloom* x, long s) {
    return s >= 0 && s < x->slots;
}
Pattern& pattern_of(Beatloom* x, long p) {
    return x->patterns[static_cast<std::size_t>(p)];
}
Line* lines_of(Beatloom* x, long p) {
    return x->lines + p * x->slots;
}
Attack* attacks_of(Beatloom* x, long p, long s) {
    return x->attacks + (p * x->slots + s) * ATTACKS;
}
float length_of(const Beatloom* x, float beats) {
    return beats * x->beat_dur * x->sr;
}

void clear_pattern(Beatloom* x, long p) {
    Line* lines = lines_of(x, p);
    for (long s = 0; s < x->slots; ++s) lines[s] = Line{};
    std::memset(attacks_of(x, p, 0), 0,
                static_cast<std::size_t>(x->slots * ATTACKS) * sizeof(Attack));
}

// Raw-format time conversions. A time in beats goes back to samples as
// beats x sample rate x beat duration, multiplied in double and rounded once
// to a float. Not every float time is the image of a float number of beats
// (at common tempos 6 to 17 in 100 whole times are not), so a result one
// float step above a whole sample is taken as that whole sample: every time
// entered as a whole sample ("store", "slotamps") below 2^23 then comes back
// exactly, and no time moves to another sample.
float beats_to_samples(const Beatloom* x, float beats) {
    const float t = static_cast<float>(static_cast<double>(beats) * x->sr * x->beat_dur);
    const float w = whole(t);
    return t > w && std::nextafter(w, std::numeric_limits<float>::infinity()) == t ? w : t;
}
// The time in beats for "listraw": time / (sample rate x beat duration), chosen
// among its float neighbours so that "readraw" gives back exactly `time` (or,
// when no float does, the nearest time on the same whole sample).
float samples_to_beats(const Beatloom* x, float time) {
    float guess =
        static_cast<float>(static_cast<double>(time) / (static_cast<double>(x->sr) * x->beat_dur));
    float best = guess;
    float best_miss = std::fabs(beats_to_samples(x, guess) - time);
    bool best_same = whole(beats_to_samples(x, guess)) == whole(time);
    float down = guess, up = guess;
    for (int k = 0; k < 4 && best_miss != 0; ++k) {
        down = std::nextafter(down, -std::numeric_limits<float>::infinity());
        up = std::nextafter(up, std::numeric_limits<float>::infinity());
        for (float b : {down, up}) {
            float back = beats_to_samples(x, b);
            float miss = std::fabs(back - time);
            bool same = whole(back) == whole(time);
            if ((same && !best_same) || (same == best_same && miss < best_miss)) {
                best = b;
                best_miss = miss;
                best_same = same;
            }
        }
    }
    return best;
}

tk::t_atom float_atom(float f) {
    tk::t_atom a{};
    a.a_type = tk::A_FLOAT;
    a.a_w.w_float = f;
    return a;
}

// The attacks written so far into one drum line (room: ATTACKS) and the
// non-zero amplitudes that found no room.
struct LineWriter {
    Attack* out;
    long count = 0;
    long dropped = 0;
};

// Reads up to n amplitudes, equally spaced by `step` samples from `place` on:
// each non-zero one becomes an attack (increment 1) at the placement position
// truncated to a whole sample. Returns how many were non-zero, with room or
// without, so that a caller reading one increment each stays in step.
long place_amplitudes(Reader& r, long n, float step, float& place, LineWriter& w) {
    long placed = 0;
    for (long j = 0; j < n && r.more(); ++j) {
        float amp = r.next();
        if (amp != 0.0f) {
            if (w.count < ATTACKS)
                w.out[w.count++] = Attack{whole(place), 1.0f, amp};
            else
                ++w.dropped;
            ++placed;
        }
        place += step;
    }
    return placed;
}

// Reads groups (duration D in beats, subdivision count N, N amplitudes and,
// with increments, one increment per non-zero amplitude) until their durations
// cover `beats` or the atoms run out.
void read_groups(const Beatloom* x, Reader& r, float beats, bool with_increments, LineWriter& w) {
    float place = 0.0f;  // placement position in samples
    float remaining = beats;
    while (remaining > 0.0f && r.more()) {
        float duration = r.next();
        if (!r.more()) break;
        long subdivisions = tk::truncate<int>(r.next());
        long first = w.count;
        long placed = 0;
        if (subdivisions > 0) {
            float step = duration / static_cast<float>(subdivisions) * x->beat_dur * x->sr;
            placed = place_amplitudes(r, subdivisions, step, place, w);
        }
        if (with_increments) {
            for (long k = 0; k < placed && r.more(); ++k) {
                float increment = r.next();
                if (first + k < w.count) w.out[first + k].increment = increment;
            }
        }
        remaining -= duration;
    }
}

// The beats of a pattern from "store" or "readraw": a length of 0 or below
// would make every sample a pattern start, so such beats are reported and
// replaced by 4.
float legal_beats(long p, float beats) {
    if (beats > 0.0f) return beats;
    tk::post("illegal beats at pnum %d: %f", static_cast<int>(p), beats);
    return FALLBACK_BEATS;
}

void report_dropped(long p, long s, long dropped) {
    if (dropped > 0)
        tk::error("beatloom~: pattern %d slot %d: a drum line holds %d attacks, %d left out",
                  static_cast<int>(p), static_cast<int>(s), static_cast<int>(ATTACKS),
                  static_cast<int>(dropped));
}

void make_current(Beatloom* x, long p) {
    x->current = p;
    x->next = p;
}

// The checks of "show", "printraw" and "listraw".
bool listable(const Beatloom* x, long p, bool needs_tempo) {
    if (!valid_pattern(p)) {
        tk::error("illegal pattern number: %d", static_cast<int>(p));
        return false;
    }
    if (!is_stored(x, p)) {
        tk::error("%d is not currently stored", static_cast<int>(p));
        return false;
    }
    if (needs_tempo && x->beat_dur == 0.0f) {
        tk::error("tempo factor is zero!");
        return false;
    }
    return true;
}

// The checks of "slotamps" and "slotampsfull".
bool editable(const Beatloom* x, long p, long s) {
    if (!valid_pattern(p)) {
        tk::error("%s: invalid pattern number: %d", "beatloom~", static_cast<int>(p));
        return false;
    }
    if (!is_stored(x, p)) {
        tk::error("%s: no pattern found at location : %d", "beatloom~", static_cast<int>(p));
        return false;
    }
    if (!valid_slot(x, s)) {
        tk::post("%s: %d is an illegal slot", "beatloom~", static_cast<int>(s));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Constructor and destructor.

constexpr std::size_t line_count(long slots) {
    return static_cast<std::size_t>(PATTERNS * slots);
}

void beatloom_free(Beatloom* x) {
    tk::z_dsp_free(&x->header);
    tk::free_array(x->attacks, line_count(x->slots) * ATTACKS);
    tk::free_array(x->lines, line_count(x->slots));
    tk::free_array(x->slot, static_cast<std::size_t>(x->slots));
}

Beatloom* beatloom_new(tk::t_symbol*, long argc, tk::t_atom* argv) {
    tk::Args args{argc, argv};
    float tempo = args.present(0) ? static_cast<float>(args.number(0)) : DEFAULT_TEMPO;
    if (!(tempo > 0.0f && tempo <= MAX_TEMPO)) {
        tk::post("beatloom~: tempo %f is out of range (above 0 up to 6666), using 60", tempo);
        tempo = FALLBACK_TEMPO;
    }
    long slots = args.present(1) ? tk::truncate<int>(args.number(1)) : DEFAULT_SLOTS;
    if (slots < 1) {
        tk::post("beatloom~: slot count %d is below 1, using %d", static_cast<int>(slots),
                 static_cast<int>(DEFAULT_SLOTS));
        slots = DEFAULT_SLOTS;
    } else if (slots > MAX_SLOTS) {
        tk::post("beatloom~: slot count %d is above the maximum of %d, using %d",
                 static_cast<int>(slots), static_cast<int>(MAX_SLOTS), static_cast<int>(MAX_SLOTS));
        slots = MAX_SLOTS;
    }

    auto* x = static_cast<Beatloom*>(tk::newobject(beatloom_class));
    tk::z_dsp_setup(&x->header, 1);
    x->header.z_misc |= tk::Z_NO_INPLACE;  // outlets are written before the block ends
    // Outlets stand left of those made before: list outlet, sync, then the slots
    // from the last down, increment before trigger.
    x->raw_outlet = tk::listout(&x->header.z_ob);
    tk::outlet_new(&x->header.z_ob, "signal");
    for (long s = slots - 1; s >= 0; --s) {
        tk::outlet_new(&x->header.z_ob, "signal");
        tk::outlet_new(&x->header.z_ob, "signal");
    }

    x->slots = slots;
    x->lines = tk::new_array<Line>(line_count(slots));
    x->attacks = tk::new_array<Attack>(line_count(slots) * ATTACKS);
    x->slot = tk::new_array<Slot>(static_cast<std::size_t>(slots));
    if (!x->lines || !x->attacks || !x->slot) {
        tk::error("beatloom~: out of memory for %d slots", static_cast<int>(slots));
        beatloom_free(x);
        return nullptr;
    }
    for (long s = 0; s < slots; ++s) x->slot[s] = Slot{1.0f, 1.0f, 1.0f, 0, NEVER, 0};

    x->tempo = tempo;
    x->beat_dur = 60.0f / tempo;
    x->sr = tk::host_sample_rate();
    x->no_patterns = 1;
    return x;
}

// ---------------------------------------------------------------------------
// Perform.

// Outlet vectors in the argument vector: word 3 on, trigger and increment of
// each slot, then sync, then the vector size.
constexpr int FIRST_OUTLET = 3;

float* trigger_vec(tk::t_int* w, long s) {
    return tk::vector_arg(w, FIRST_OUTLET + static_cast<int>(2 * s));
}
float* increment_vec(tk::t_int* w, long s) {
    return tk::vector_arg(w, FIRST_OUTLET + static_cast<int>(2 * s + 1));
}

// The whole sample of each slot's pending attack in pattern p, NEVER for a
// slot that cannot fire (line inactive or finished, slot muted).
void prime(Beatloom* x, long p) {
    const Line* lines = lines_of(x, p);
    for (long s = 0; s < x->slots; ++s) {
        const Line& ln = lines[s];
        Slot& sl = x->slot[s];
        sl.due = ln.active && !sl.mute && ln.index < ln.count
                     ? whole(attacks_of(x, p, s)[ln.index].time)
                     : NEVER;
    }
}

// The earliest due time not before `now` (NEVER when there is none). A due
// time already passed cannot fire before the next pattern start, because the
// whole part of the position never decreases within a pattern.
float earliest(const Beatloom* x, float now) {
    float first = NEVER;
    for (long s = 0; s < x->slots; ++s) {
        float due = x->slot[s].due;
        if (due >= now && !(due >= first)) first = due;
    }
    return first;
}

// Fills an increment outlet from sample `from` up to `to` with the slot's
// value between attacks: its held increment, or 0 with the click-increment flag.
void hold_increment(const Beatloom* x, const Slot& sl, float* out, long from, long to) {
    const float v = x->click_incr ? 0.0f : sl.held;
    for (long i = from; i < to; ++i) out[i] = v;
}

// Per sample, in order: a pattern start when the position has reached the
// length, then every slot whose pending attack lies on the whole sample of the
// position fires, then the position moves on by one. Between those events the
// outlets are constant, so the loop only looks at the slots when the earliest
// due time is reached; trigger outlets were cleared and increment outlets are
// filled up to each attack.
tk::t_int* beatloom_perform(tk::t_int* w) {
    auto* x = tk::record_arg<Beatloom>(w, 1);
    const long slots = x->slots;
    float* sync = tk::vector_arg(w, FIRST_OUTLET + static_cast<int>(2 * slots));
    const long n = tk::count_arg(w, FIRST_OUTLET + static_cast<int>(2 * slots) + 1);
    tk::t_int* done = w + FIRST_OUTLET + 2 * slots + 2;

    tk::write_zeros(sync, n);
    for (long s = 0; s < slots; ++s)
        if (x->connected[static_cast<std::size_t>(1 + 2 * s)])
            tk::write_zeros(trigger_vec(w, s), n);
    if (x->mute || x->no_patterns) {
        for (long s = 0; s < slots; ++s) hold_increment(x, x->slot[s], increment_vec(w, s), 0, n);
        return done;
    }

    float pos = x->position;
    long cur = x->current;
    float length = x->patterns[static_cast<std::size_t>(cur)].length;
    prime(x, cur);
    for (long s = 0; s < slots; ++s) x->slot[s].filled = 0;
    float first_due = -std::numeric_limits<float>::infinity();  // look at every slot once
    long i = 0;
    for (; i < n; ++i) {
        // From a whole position below 2^24 every step of 1 is exact, so the
        // samples before the next pattern start or due attack can be skipped.
        if (pos == whole(pos) && static_cast<double>(pos) + static_cast<double>(n) < 16777216.0) {
            double quiet = static_cast<double>(n - i);
            const double to_start = std::ceil(static_cast<double>(length) - pos);
            if (to_start < quiet) quiet = to_start;
            const double to_attack = static_cast<double>(first_due) - pos;
            if (to_attack < quiet) quiet = to_attack;
            if (quiet > 0) {
                const long k = static_cast<long>(quiet);
                i += k;
                pos += static_cast<float>(k);
                if (i >= n) break;
            }
        }
        if (pos >= length) {  // pattern start
            pos -= length;
            float sync_value = 1.0f;
            if (!x->seq_active) {
                cur = x->next;
            } else {
                if (x->seq_read >= x->seq_length) {
                    if (!x->seq_loop) {
                        x->mute = 1;  // the sequence has played once
                        break;
                    }
                    x->seq_read = 0;
                }
                cur = x->sequence[static_cast<std::size_t>(x->seq_read++)];
                sync_value = cur == 0 ? -1.0f : static_cast<float>(cur);
            }
            length = x->patterns[static_cast<std::size_t>(cur)].length;
            Line* lines = lines_of(x, cur);
            for (long s = 0; s < slots; ++s) lines[s].index = 0;
            prime(x, cur);
            first_due = -std::numeric_limits<float>::infinity();
            sync[i] = sync_value;
        }
        const float now = whole(pos);
        if (now >= first_due) {
            Line* lines = lines_of(x, cur);
            for (long s = 0; s < slots; ++s) {
                Slot& sl = x->slot[s];
                if (sl.due != now) continue;
                Line& ln = lines[s];
                const Attack* line_attacks = attacks_of(x, cur, s);
                const Attack& a = line_attacks[ln.index];
                float* inc = increment_vec(w, s);
                hold_increment(x, sl, inc, sl.filled, i);
                sl.held = a.increment * sl.transpose;
                trigger_vec(w, s)[i] = a.amplitude * sl.gain;
                inc[i] = sl.held;
                sl.filled = i + 1;
                ++ln.index;
                sl.due = ln.index < ln.count ? whole(line_attacks[ln.index].time) : NEVER;
            }
            first_due = earliest(x, now);
        }
        pos += 1.0f;
    }
    for (long s = 0; s < slots; ++s)
        hold_increment(x, x->slot[s], increment_vec(w, s), x->slot[s].filled, n);
    x->position = pos;
    x->current = cur;
    return done;
}

void beatloom_dsp(Beatloom* x, tk::t_signal** sp, short* count) {
    if (x->no_patterns) tk::post("%s: no patterns are stored", "beatloom~");
    x->sr = tk::dsp_sample_rate(sp[0]);
    const long outs = 2 * x->slots + 1;
    for (long k = 0; k < 1 + outs; ++k) x->connected[static_cast<std::size_t>(k)] = count[k] != 0;
    // record, inlet vector, every signal outlet vector, vector size
    if (!tk::add_perform_signals(beatloom_perform, x, sp, 1 + outs))
        tk::error("beatloom~: out of memory");
}

void beatloom_assist(Beatloom* x, long kind, long index, char* dst) {
    if (kind == tk::ASSIST_INLET) {
        if (index == 0) std::snprintf(dst, tk::ASSIST_MAX, "(signal) Sync Click");
        return;
    }
    if (kind != tk::ASSIST_OUTLET || index < 0) return;
    const long slots = x->slots;
    if (index < 2 * slots) {
        std::snprintf(dst, tk::ASSIST_MAX,
                      index % 2 == 0 ? "(signal) Trigger %ld" : "(signal) Increment %ld",
                      index / 2 + 1);
    } else if (index == 2 * slots) {
        std::snprintf(dst, tk::ASSIST_MAX, "(signal) Sync Trigger");
    } else if (index == 2 * slots + 1) {
        std::snprintf(dst, tk::ASSIST_MAX, "(list) Raw Pattern Data");
    }
}

// ---------------------------------------------------------------------------
// Entering patterns.

// store P B (S groups...)...: groups of D N a1..aN and one increment per
// non-zero amplitude, until their durations cover B beats.
void beatloom_store(Beatloom* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    if (argc < 1) {
        tk::error("beatloom~: store needs a pattern number, beats and drum lines");
        return;
    }
    Reader r{{argc, argv}};
    const long p = tk::truncate<int>(r.next());
    if (!valid_pattern(p)) {
        tk::error("invalid pattern number: %d", static_cast<int>(p));
        return;
    }
    clear_pattern(x, p);
    const float beats = legal_beats(p, r.next());
    x->beat_dur = 60.0f / x->tempo;
    pattern_of(x, p) = Pattern{beats, length_of(x, beats)};
    Line* lines = lines_of(x, p);
    while (r.more()) {
        const long s = tk::truncate<int>(r.next());
        const bool ok = valid_slot(x, s);
        if (!ok) tk::post("%s: %d is an illegal slot", "beatloom~", static_cast<int>(s));
        // a line for a slot the object lacks is read into scratch and dropped
        LineWriter w{ok ? attacks_of(x, p, s) : x->scratch.data()};
        read_groups(x, r, beats, true, w);
        if (ok) {
            lines[s] = Line{1, w.count, 0};
            report_dropped(p, s, w.dropped);
        }
    }
    x->stored[static_cast<std::size_t>(p)] = 1;
    x->no_patterns = 0;
    make_current(x, p);
    x->beat_dur = 60.0f / x->tempo;
}

// readraw P B (S C (amplitude increment beats)xC)...
void beatloom_readraw(Beatloom* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    if (argc < 1) {
        tk::error("beatloom~: readraw needs a pattern number, beats and drum lines");
        return;
    }
    const short was_muted = x->mute;
    x->mute = 1;  // no block plays a half-loaded pattern
    Reader r{{argc, argv}};
    const long p = tk::truncate<int>(r.next());
    if (!valid_pattern(p)) {
        tk::error("%s: illegal pattern number: %d", "beatloom~", static_cast<int>(p));
        x->mute = was_muted;
        return;
    }
    if (!is_stored(x, p)) {
        x->stored[static_cast<std::size_t>(p)] = 1;
        clear_pattern(x, p);
        tk::post("readraw: loading pattern %d", static_cast<int>(p));
    } else {
        tk::post("readraw: reloading pattern %d", static_cast<int>(p));
    }
    const float beats = legal_beats(p, r.next());
    pattern_of(x, p) = Pattern{beats, length_of(x, beats)};
    Line* lines = lines_of(x, p);
    while (r.left() >= 2) {
        const long s = tk::truncate<int>(r.next());
        const long c = tk::truncate<int>(r.next());
        const bool ok = valid_slot(x, s);
        if (!ok) tk::post("%s: %d is an illegal slot", "beatloom~", static_cast<int>(s));
        Attack* dst = ok ? attacks_of(x, p, s) : nullptr;
        long kept = 0;
        long k = 0;
        for (; k < c && r.left() >= 3; ++k) {
            float amp = r.next();
            float increment = r.next();
            float time = r.next();
            if (kept < ATTACKS) {
                if (dst) dst[kept] = Attack{beats_to_samples(x, time), increment, amp};
                ++kept;
            }
        }
        if (ok) {
            lines[s] = Line{1, kept, 0};
            report_dropped(p, s, k - kept);
        }
        if (k < c) break;  // the list ended inside this line
    }
    x->no_patterns = 0;
    make_current(x, p);
    x->mute = was_muted;
}

// slotamps P S N a1..aN: one drum line from N equally spaced amplitudes.
void beatloom_slotamps(Beatloom* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    tk::Args args{argc, argv};
    const long p = tk::truncate<int>(args.number(0));
    const long s = tk::truncate<int>(args.number(1));
    const long subdivisions = tk::truncate<int>(args.number(2));
    if (!editable(x, p, s)) return;
    LineWriter w{x->scratch.data()};
    if (subdivisions > 0) {
        const float step =
            pattern_of(x, p).beats / static_cast<float>(subdivisions) * x->beat_dur * x->sr;
        float place = 0.0f;
        Reader r{args, 3};
        place_amplitudes(r, subdivisions, step, place, w);
    }
    Attack* dst = attacks_of(x, p, s);
    for (long k = 0; k < ATTACKS; ++k)
        dst[k] = k < w.count ? x->scratch[static_cast<std::size_t>(k)] : Attack{};
    lines_of(x, p)[s] = Line{1, w.count, 0};
    report_dropped(p, s, w.dropped);
    make_current(x, p);
}

// slotampsfull P S groups: one drum line from groups as in "store", without
// increments; the attack index stays where it is.
void beatloom_slotampsfull(Beatloom* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    if (argc > EDIT_ATOMS) {
        tk::post("%s: %d is too long an atk message", "beatloom~", static_cast<int>(argc));
        return;
    }
    Reader r{{argc, argv}};
    const long p = tk::truncate<int>(r.next());
    const long s = tk::truncate<int>(r.next());
    if (!editable(x, p, s)) return;
    make_current(x, p);
    LineWriter w{attacks_of(x, p, s)};
    read_groups(x, r, pattern_of(x, p).beats, false, w);
    Line& ln = lines_of(x, p)[s];
    ln.active = 1;
    ln.count = w.count;
    report_dropped(p, s, w.dropped);
}

// slotincrs P S i1..iC: new increments for the C attacks of one drum line.
void beatloom_slotincrs(Beatloom* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    if (argc > EDIT_ATOMS) {
        tk::post("%s: %d is too long a slotincrs message", "beatloom~", static_cast<int>(argc));
        return;
    }
    tk::Args args{argc, argv};
    const long p = tk::truncate<int>(args.number(0));
    const long s = tk::truncate<int>(args.number(1));
    if (!valid_slot(x, s)) {
        tk::post("%s: %d is an illegal slot", "beatloom~", static_cast<int>(s));
        return;
    }
    if (!valid_pattern(p)) {
        tk::error("%s: slotincrs sent invalid pattern number: %d", "beatloom~",
                  static_cast<int>(p));
        return;
    }
    if (!is_stored(x, p)) {
        tk::error("%s: slotincrs: no pattern found at location : %d", "beatloom~",
                  static_cast<int>(p));
        return;
    }
    const Line& ln = lines_of(x, p)[s];
    if (argc - 2 != ln.count) return;  // silently: the counts must match
    Attack* dst = attacks_of(x, p, s);
    for (long k = 0; k < ln.count; ++k) dst[k].increment = static_cast<float>(args.number(2 + k));
    make_current(x, p);
}

// ---------------------------------------------------------------------------
// Listing patterns.

void beatloom_listraw(Beatloom* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    tk::Args args{argc, argv};
    const long p = argc > 0 ? tk::truncate<int>(args.number(0)) : x->current;
    if (!listable(x, p, true)) return;
    std::span<tk::t_atom> out(x->raw);
    std::size_t n = 0;
    tk::t_atom head{};
    head.a_type = tk::A_SYM;
    head.a_w.w_sym = readraw_symbol;
    out[n++] = head;
    out[n++] = float_atom(static_cast<float>(p));
    out[n++] = float_atom(pattern_of(x, p).beats);
    long left_out = 0;
    const Line* lines = lines_of(x, p);
    for (long s = 0; s < x->slots; ++s) {
        const Line& ln = lines[s];
        if (!ln.active) continue;
        const std::size_t need = 2 + 3 * static_cast<std::size_t>(ln.count);
        if (n + need > out.size()) {  // whole lines only, so the list stays a valid pattern
            ++left_out;
            continue;
        }
        out[n++] = float_atom(static_cast<float>(s));
        out[n++] = float_atom(static_cast<float>(ln.count));
        const Attack* a = attacks_of(x, p, s);
        for (long k = 0; k < ln.count; ++k) {
            out[n++] = float_atom(a[k].amplitude);
            out[n++] = float_atom(a[k].increment);
            out[n++] = float_atom(samples_to_beats(x, a[k].time));
        }
    }
    if (left_out > 0)
        tk::error("beatloom~: listraw: pattern %d does not fit in %d atoms, %d drum lines left out",
                  static_cast<int>(p), static_cast<int>(RAW_ATOMS), static_cast<int>(left_out));
    tk::outlet_list(x->raw_outlet, nullptr, static_cast<short>(n), out.data());
}

void beatloom_printraw(Beatloom* x, double f) {
    const long p = tk::truncate<int>(f);
    if (!listable(x, p, true)) return;
    tk::post("readraw %d %f", static_cast<int>(p), pattern_of(x, p).beats);
    const Line* lines = lines_of(x, p);
    for (long s = 0; s < x->slots; ++s) {
        if (!lines[s].active) continue;
        tk::post("%d %d", static_cast<int>(s), static_cast<int>(lines[s].count));
        const Attack* a = attacks_of(x, p, s);
        for (long k = 0; k < lines[s].count; ++k)
            tk::post("%f %f %f", a[k].amplitude, a[k].increment, samples_to_beats(x, a[k].time));
    }
}

void beatloom_show(Beatloom* x, double f) {
    const long p = tk::truncate<int>(f);
    if (!listable(x, p, false)) return;
    tk::post("showing pattern %d", static_cast<int>(p));
    const Line* lines = lines_of(x, p);
    for (long s = 0; s < x->slots; ++s) {
        if (!lines[s].active) continue;
        tk::post("*** drum line for slot %d ***", static_cast<int>(s));
        tk::post("there are %d attacks", static_cast<int>(lines[s].count));
        const Attack* a = attacks_of(x, p, s);
        for (long k = 0; k < lines[s].count; ++k)
            tk::post("amp: %f, transp: %f, trigger: %f", a[k].amplitude, a[k].increment, a[k].time);
    }
}

// ---------------------------------------------------------------------------
// Choosing patterns.

void beatloom_copypattern(Beatloom* x, double source, double dest) {
    const long from = tk::truncate<int>(source);
    const long to = tk::truncate<int>(dest);
    if (!valid_pattern(from)) {
        tk::error("illegal source pattern number: %d", static_cast<int>(from));
        return;
    }
    if (!valid_pattern(to)) {
        tk::error("illegal dest pattern number: %d", static_cast<int>(to));
        return;
    }
    if (from == to) {
        tk::error("source and dest patterns are the same");
        return;
    }
    if (!is_stored(x, from)) {
        tk::error("%d is not currently stored", static_cast<int>(from));
        return;
    }
    clear_pattern(x, to);
    pattern_of(x, to) = pattern_of(x, from);
    const Line* src = lines_of(x, from);
    Line* dst = lines_of(x, to);
    for (long s = 0; s < x->slots; ++s) {
        dst[s].active = src[s].active;
        if (!src[s].active) continue;
        dst[s].count = src[s].count;
        std::memcpy(attacks_of(x, to, s), attacks_of(x, from, s),
                    static_cast<std::size_t>(src[s].count) * sizeof(Attack));
    }
    x->stored[static_cast<std::size_t>(to)] = 1;
}

void beatloom_recall(Beatloom* x, double f) {
    const long p = tk::truncate<int>(f);
    if (p < 0) {
        tk::error("requested index is less than zero");
        return;
    }
    if (p > MAX_PATTERN) {
        tk::error("requested index is greater than the maximum of %d",
                  static_cast<int>(MAX_PATTERN));
        return;
    }
    if (!is_stored(x, p)) {
        tk::error("%d is not currently stored", static_cast<int>(p));
        return;
    }
    make_current(x, p);
}

void beatloom_arm(Beatloom* x, double f) {
    const long p = tk::truncate<int>(f);
    if (p < 0) {
        tk::error("requested index is less than zero");
        return;
    }
    if (p > MAX_PATTERN) {
        tk::error("%s: requested index is greater than the maximum of %d", "beatloom~",
                  static_cast<int>(MAX_PATTERN));
        return;
    }
    if (!is_stored(x, p)) {
        tk::error("%s: %d is not currently stored", "beatloom~", static_cast<int>(p));
        return;
    }
    make_current(x, p);
    x->position = 0.0f;
    x->mute = 1;
    Line* lines = lines_of(x, p);
    for (long s = 0; s < x->slots; ++s) lines[s].index = 0;
}

void start_sequence(Beatloom* x, long argc, const tk::t_atom* argv, bool loop) {
    tk::Args args{argc, argv};
    if (argc < 1) {
        tk::error("%s: zero length sequence", "beatloom~");
        return;
    }
    if (argc > SEQUENCE_ROOM) {
        tk::error("beatloom~: a sequence holds at most %d patterns, %d refused",
                  static_cast<int>(SEQUENCE_ROOM), static_cast<int>(argc));
        return;
    }
    for (long k = 0; k < argc; ++k) {
        const long p = tk::truncate<int>(args.number(k));
        if (!is_stored(x, p)) {
            tk::error("%d is not currently stored", static_cast<int>(p));
            return;
        }
    }
    for (long k = 0; k < argc; ++k)
        x->sequence[static_cast<std::size_t>(k)] = tk::truncate<int>(args.number(k));
    x->seq_length = argc;
    x->seq_read = 0;
    x->seq_active = 1;
    x->seq_loop = loop ? 1 : 0;
    x->mute = 0;
    x->current = x->sequence[0];
    // the next sample is a pattern start, with its sync click
    x->position = pattern_of(x, x->current).length;
}

void beatloom_playsequence(Beatloom* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    start_sequence(x, argc, argv, false);
}
void beatloom_loopsequence(Beatloom* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    start_sequence(x, argc, argv, true);
}
void beatloom_nosequence(Beatloom* x) {
    x->seq_active = 0;
    x->seq_loop = 0;
}

// ---------------------------------------------------------------------------
// Tempo and slots.

void beatloom_tempo(Beatloom* x, double t) {
    const float tempo = static_cast<float>(t);
    if (!(tempo > 0.0f)) {
        tk::error("tempo must be greater than zero, but was %f", t);
        return;
    }
    const float ratio = x->tempo / tempo;
    x->position *= ratio;
    x->tempo = tempo;
    x->beat_dur = 60.0f / tempo;
    for (long p = 0; p < PATTERNS; ++p) {
        if (!is_stored(x, p)) continue;
        Pattern& pat = pattern_of(x, p);
        pat.length = length_of(x, pat.beats);
        const Line* lines = lines_of(x, p);
        for (long s = 0; s < x->slots; ++s) {
            if (!lines[s].active) continue;
            Attack* a = attacks_of(x, p, s);
            for (long k = 0; k < lines[s].count; ++k) a[k].time *= ratio;
        }
    }
}

void beatloom_gain(Beatloom* x, double slot, double gain) {
    const long s = tk::truncate<int>(slot);
    if (!valid_slot(x, s)) {
        tk::error("illegal slot index: %d", static_cast<int>(s));
        return;
    }
    x->slot[s].gain = static_cast<float>(gain);
}

void beatloom_transpose(Beatloom* x, double slot, double factor) {
    const long s = tk::truncate<int>(slot);
    if (!valid_slot(x, s)) {
        tk::error("%s: transpose given illegal slot index: %d", "beatloom~", static_cast<int>(s));
        return;
    }
    if (static_cast<float>(factor) == 0.0f) {
        tk::error("illegal transpose factor %f", factor);
        return;
    }
    x->slot[s].transpose = static_cast<float>(factor);
}

void beatloom_muteslot(Beatloom* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    if (argc < 2) {
        tk::post("beatloom~: usage: muteslot <slot> <flag> (flag 1 mutes the slot, 0 unmutes it)");
        return;
    }
    tk::Args args{argc, argv};
    const long s = tk::truncate<int>(args.number(0));
    if (!valid_slot(x, s)) {
        tk::error("muteslot: illegal slot index: %d", static_cast<int>(s));
        return;
    }
    x->slot[s].mute = tk::flag(args.number(1));
}

}  // namespace

TK_MAIN {
    tk::class_new<beatloom_new, beatloom_free>(&beatloom_class, "beatloom~");
    tk::dsp<beatloom_dsp>();
    tk::assist_with<beatloom_assist>();
    tk::message<beatloom_store>("store");
    tk::message<beatloom_readraw>("readraw");
    tk::message<beatloom_listraw>("listraw");
    tk::message<beatloom_printraw>("printraw");
    tk::message<beatloom_show>("show");
    tk::message<beatloom_copypattern>("copypattern");
    tk::message<beatloom_recall>("recall");
    tk::message<beatloom_arm>("arm");
    tk::message<beatloom_tempo>("tempo");
    tk::message<beatloom_gain>("gain");
    tk::message<beatloom_transpose>("transpose");
    tk::message<beatloom_slotamps>("slotamps");
    tk::message<beatloom_slotampsfull>("slotampsfull");
    tk::message<beatloom_slotincrs>("slotincrs");
    tk::message<beatloom_muteslot>("muteslot");
    tk::message<beatloom_playsequence>("playsequence");
    tk::message<beatloom_loopsequence>("loopsequence");
    tk::message<beatloom_nosequence>("nosequence");
    tk::flag_message<&Beatloom::mute>("mute");
    tk::flag_message<&Beatloom::click_incr>("clickincr");
    readraw_symbol = tk::gensym("readraw");
    tk::banner("beatloom~");
    return 0;
}
