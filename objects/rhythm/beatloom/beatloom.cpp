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
#include "beatloom.h"

#include <cmath>
#include <limits>

namespace beatloom {
namespace {

constexpr tk::ZeroRate beatloom_rate{};  // silent at creation; "dsp" posts the warning, 44100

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

constexpr std::size_t line_count(long slots) {
    return static_cast<std::size_t>(PATTERNS * slots);
}

void beatloom_free(Beatloom* x) {
    tk::z_dsp_free(&x->header);
    tk::free_array(x->attacks, line_count(x->slots) * ATTACKS);
    tk::free_array(x->lines, line_count(x->slots));
    tk::free_array(x->slot, static_cast<std::size_t>(x->slots));
}

Beatloom* beatloom_new(const tk::Args& args) {
    float tempo = args.present(0) ? static_cast<float>(args.number(0)) : DEFAULT_TEMPO;
    if (!(tempo > 0.0f && tempo <= MAX_TEMPO)) {
        tk::class_post("tempo %f is out of range (above 0 up to 6666), using 60", tempo);
        tempo = FALLBACK_TEMPO;
    }
    long slots = args.present(1) ? tk::truncate<int>(args.number(1)) : DEFAULT_SLOTS;
    if (slots < 1) {
        tk::class_post("slot count %d is below 1, using %d", static_cast<int>(slots),
                       static_cast<int>(DEFAULT_SLOTS));
        slots = DEFAULT_SLOTS;
    } else if (slots > MAX_SLOTS) {
        tk::class_post("slot count %d is above the maximum of %d, using %d",
                       static_cast<int>(slots), static_cast<int>(MAX_SLOTS),
                       static_cast<int>(MAX_SLOTS));
        slots = MAX_SLOTS;
    }

    auto* x = tk::new_object<Beatloom>();
    if (!x) return nullptr;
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
    if (!tk::allocated(x->lines, x->attacks, x->slot)) return tk::out_of_memory(x);
    for (long s = 0; s < slots; ++s) x->slot[s] = Slot{1.0f, 1.0f, 1.0f, 0, NEVER, 0};

    x->tempo = tempo;
    x->beat_dur = 60.0f / tempo;
    x->sample_rate = tk::new_sample_rate(beatloom_rate);
    x->no_patterns = 1;
    return x;
}

// The outlets: trigger and increment of each slot, then sync.
float* trigger_vec(const tk::SignalList& sig, long s) {
    return sig.out(2 * s);
}
float* increment_vec(const tk::SignalList& sig, long s) {
    return sig.out(2 * s + 1);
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
void beatloom_perform(Beatloom* x, const tk::SignalList& sig) {
    const long slots = x->slots;
    float* sync = sig.out(2 * slots);
    const long n = sig.n;

    tk::write_zeros(sync, n);
    for (long s = 0; s < slots; ++s)
        if (x->connected[static_cast<std::size_t>(1 + 2 * s)])
            tk::write_zeros(trigger_vec(sig, s), n);
    // The mute is this routine's, not the frame's: a muted sequencer still
    // holds its increment outlets, which the frame's mute would zero.
    if (x->mute || x->no_patterns) {
        for (long s = 0; s < slots; ++s) hold_increment(x, x->slot[s], increment_vec(sig, s), 0, n);
        return;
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
                float* inc = increment_vec(sig, s);
                hold_increment(x, sl, inc, sl.filled, i);
                sl.held = a.increment * sl.transpose;
                trigger_vec(sig, s)[i] = a.amplitude * sl.gain;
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
        hold_increment(x, x->slot[s], increment_vec(sig, s), x->slot[s].filled, n);
    x->position = pos;
    x->current = cur;
}

void beatloom_dsp(Beatloom* x, tk::t_signal** sp, short* count) {
    if (x->no_patterns) tk::class_post("no patterns are stored");
    tk::dsp_rate(x, x->sample_rate, sp, beatloom_rate);
    const long outs = 2 * x->slots + 1;
    for (long k = 0; k < 1 + outs; ++k) x->connected[static_cast<std::size_t>(k)] = count[k] != 0;
    tk::add_perform_list<beatloom_perform>(x, sp, 1, outs);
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
        tk::class_error("requested index is greater than the maximum of %d",
                        static_cast<int>(MAX_PATTERN));
        return;
    }
    if (!is_stored(x, p)) {
        tk::class_error("%d is not currently stored", static_cast<int>(p));
        return;
    }
    make_current(x, p);
    x->position = 0.0f;
    x->mute = 1;
    Line* lines = lines_of(x, p);
    for (long s = 0; s < x->slots; ++s) lines[s].index = 0;
}

void start_sequence(Beatloom* x, const tk::Args& args, bool loop) {
    if (args.size() < 1) {
        tk::class_error("zero length sequence");
        return;
    }
    if (args.size() > SEQUENCE_ROOM) {
        tk::class_error("a sequence holds at most %d patterns, %d refused",
                        static_cast<int>(SEQUENCE_ROOM), static_cast<int>(args.size()));
        return;
    }
    for (long k = 0; k < args.size(); ++k) {
        const long p = tk::truncate<int>(args.number(k));
        if (!is_stored(x, p)) {
            tk::error("%d is not currently stored", static_cast<int>(p));
            return;
        }
    }
    for (long k = 0; k < args.size(); ++k)
        x->sequence[static_cast<std::size_t>(k)] = tk::truncate<int>(args.number(k));
    x->seq_length = args.size();
    x->seq_read = 0;
    x->seq_active = 1;
    x->seq_loop = loop ? 1 : 0;
    x->mute = 0;
    x->current = x->sequence[0];
    // the next sample is a pattern start, with its sync click
    x->position = pattern_of(x, x->current).length;
}

void beatloom_playsequence(Beatloom* x, const tk::Args& args) {
    start_sequence(x, args, false);
}
void beatloom_loopsequence(Beatloom* x, const tk::Args& args) {
    start_sequence(x, args, true);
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
        tk::class_error("transpose given illegal slot index: %d", static_cast<int>(s));
        return;
    }
    if (static_cast<float>(factor) == 0.0f) {
        tk::error("illegal transpose factor %f", factor);
        return;
    }
    x->slot[s].transpose = static_cast<float>(factor);
}

void beatloom_muteslot(Beatloom* x, const tk::Args& args) {
    if (args.size() < 2) {
        tk::class_post("usage: muteslot <slot> <flag> (flag 1 mutes the slot, 0 unmutes it)");
        return;
    }
    const long s = tk::truncate<int>(args.number(0));
    if (!valid_slot(x, s)) {
        tk::error("muteslot: illegal slot index: %d", static_cast<int>(s));
        return;
    }
    x->slot[s].mute = tk::flag(args.number(1));
}

}  // namespace
}  // namespace beatloom

TK_MAIN {
    using namespace beatloom;
    tk::class_new<beatloom_new, beatloom_free>("beatloom~");
    tk::dsp<beatloom_dsp>();
    tk::assist_with<beatloom_assist>();
    // the pattern format
    tk::message<beatloom_store>("store");
    tk::message<beatloom_readraw>("readraw");
    tk::message<beatloom_slotamps>("slotamps");
    tk::message<beatloom_slotampsfull>("slotampsfull");
    tk::message<beatloom_slotincrs>("slotincrs");
    tk::message<beatloom_listraw>("listraw");
    tk::message<beatloom_printraw>("printraw");
    tk::message<beatloom_show>("show");
    tk::message<beatloom_copypattern>("copypattern");
    // playback
    tk::message<beatloom_recall>("recall");
    tk::message<beatloom_arm>("arm");
    tk::message<beatloom_playsequence>("playsequence");
    tk::message<beatloom_loopsequence>("loopsequence");
    tk::message<beatloom_nosequence>("nosequence");
    tk::message<beatloom_tempo>("tempo");
    tk::message<beatloom_gain>("gain");
    tk::message<beatloom_transpose>("transpose");
    tk::message<beatloom_muteslot>("muteslot");
    tk::flag_message<&Beatloom::mute>("mute");
    tk::flag_message<&Beatloom::click_incr>("clickincr");
    readraw_symbol = tk::gensym("readraw");
    tk::banner();
    return 0;
}
