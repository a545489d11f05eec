// beatloom~'s pattern format: patterns entered as groups of subdivisions
// ("store", "slotamps", "slotampsfull", "slotincrs"), as the raw list of
// attacks with times in beats ("readraw", "listraw"), shown on the console
// ("printraw", "show") and copied ("copypattern"). Times are held in samples.
#include "beatloom.h"

namespace beatloom {

namespace {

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

// Raw-format time conversions. A time in beats goes back to samples as
// beats x sample rate x beat duration, multiplied in double and rounded once
// to a float. Not every float time is the image of a float number of beats
// (at common tempos 6 to 17 in 100 whole times are not), so a result one
// float step above a whole sample is taken as that whole sample: every time
// entered as a whole sample ("store", "slotamps") below 2^23 then comes back
// exactly, and no time moves to another sample.
float beats_to_samples(const Beatloom* x, float beats) {
    const float t = static_cast<float>(static_cast<double>(beats) * x->sample_rate * x->beat_dur);
    const float w = whole(t);
    return t > w && std::nextafter(w, std::numeric_limits<float>::infinity()) == t ? w : t;
}
// The time in beats for "listraw": time / (sample rate x beat duration), chosen
// among its float neighbours so that "readraw" gives back exactly `time` (or,
// when no float does, the nearest time on the same whole sample).
float samples_to_beats(const Beatloom* x, float time) {
    float guess = static_cast<float>(static_cast<double>(time) /
                                     (static_cast<double>(x->sample_rate) * x->beat_dur));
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
            float step = duration / static_cast<float>(subdivisions) * x->beat_dur * x->sample_rate;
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
        tk::class_error("invalid pattern number: %d", static_cast<int>(p));
        return false;
    }
    if (!is_stored(x, p)) {
        tk::class_error("no pattern found at location : %d", static_cast<int>(p));
        return false;
    }
    if (!valid_slot(x, s)) {
        tk::class_post("%d is an illegal slot", static_cast<int>(s));
        return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Entering patterns.

// store P B (S groups...)...: groups of D N a1..aN and one increment per
// non-zero amplitude, until their durations cover B beats.
void beatloom_store(Beatloom* x, const tk::Args& args) {
    if (args.size() < 1) {
        tk::class_error("store needs a pattern number, beats and drum lines");
        return;
    }
    Reader r{args};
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
        if (!ok) tk::class_post("%d is an illegal slot", static_cast<int>(s));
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
void beatloom_readraw(Beatloom* x, const tk::Args& args) {
    if (args.size() < 1) {
        tk::class_error("readraw needs a pattern number, beats and drum lines");
        return;
    }
    const short was_muted = x->mute;
    x->mute = 1;  // no block plays a half-loaded pattern
    Reader r{args};
    const long p = tk::truncate<int>(r.next());
    if (!valid_pattern(p)) {
        tk::class_error("illegal pattern number: %d", static_cast<int>(p));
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
        if (!ok) tk::class_post("%d is an illegal slot", static_cast<int>(s));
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
void beatloom_slotamps(Beatloom* x, const tk::Args& args) {
    const long p = tk::truncate<int>(args.number(0));
    const long s = tk::truncate<int>(args.number(1));
    const long subdivisions = tk::truncate<int>(args.number(2));
    if (!editable(x, p, s)) return;
    LineWriter w{x->scratch.data()};
    if (subdivisions > 0) {
        const float step = pattern_of(x, p).beats / static_cast<float>(subdivisions) * x->beat_dur *
                           x->sample_rate;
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
void beatloom_slotampsfull(Beatloom* x, const tk::Args& args) {
    if (args.size() > EDIT_ATOMS) {
        tk::class_post("%d is too long an atk message", static_cast<int>(args.size()));
        return;
    }
    Reader r{args};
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
void beatloom_slotincrs(Beatloom* x, const tk::Args& args) {
    if (args.size() > EDIT_ATOMS) {
        tk::class_post("%d is too long a slotincrs message", static_cast<int>(args.size()));
        return;
    }
    const long p = tk::truncate<int>(args.number(0));
    const long s = tk::truncate<int>(args.number(1));
    if (!valid_slot(x, s)) {
        tk::class_post("%d is an illegal slot", static_cast<int>(s));
        return;
    }
    if (!valid_pattern(p)) {
        tk::class_error("slotincrs sent invalid pattern number: %d", static_cast<int>(p));
        return;
    }
    if (!is_stored(x, p)) {
        tk::class_error("slotincrs: no pattern found at location : %d", static_cast<int>(p));
        return;
    }
    const Line& ln = lines_of(x, p)[s];
    if (args.size() - 2 != ln.count) return;  // silently: the counts must match
    Attack* dst = attacks_of(x, p, s);
    for (long k = 0; k < ln.count; ++k) dst[k].increment = static_cast<float>(args.number(2 + k));
    make_current(x, p);
}

// ---------------------------------------------------------------------------
// Listing patterns.

void beatloom_listraw(Beatloom* x, const tk::Args& args) {
    const long p = args.size() > 0 ? tk::truncate<int>(args.number(0)) : x->current;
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
        tk::class_error("listraw: pattern %d does not fit in %d atoms, %d drum lines left out",
                        static_cast<int>(p), static_cast<int>(RAW_ATOMS),
                        static_cast<int>(left_out));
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

}  // namespace beatloom
