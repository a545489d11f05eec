/*
 * Turns a class, a seed and a case number into a reproducible list of steps, and turns steps into
 * text for reports. draw_case() seeds one generator and hands it by reference to the argument
 * helpers, so all choices come from a single stream. Adding, removing or reordering a draw
 * therefore changes the choices after it, and an old replay command would then produce a different
 * case. The random steps sit between a fixed set-up (buffers, instance, inputs, taps, audio on)
 * and a fixed ending that runs audio once more.
 */
#include "tools/validate/cases.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tk::validate {
namespace {

// splitmix64: a small generator whose stream depends only on its seed.
struct Rng {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. For n <= 0 it returns 0 without advancing the stream.
    long below(long n) {
        return n > 0 ? static_cast<long>(next() % static_cast<std::uint64_t>(n)) : 0;
    }
    // The top 53 bits fit a double exactly and scale to [0, 1), so chance(0) is never true and
    // chance(1) always is.
    bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }
    template <class T, std::size_t N>
    T pick(const T (&v)[N]) {
        return v[below(static_cast<long>(N))];
    }
};

// Depends only on the bytes of the name, whereas std::hash may differ between standard libraries
// and would break replays. The unsigned char keeps bytes above 127 from being sign-extended.
std::uint64_t name_hash(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

constexpr float RATES[] = {0.0f, 11025.0f, 44100.0f, 96000.0f, 192000.0f};
constexpr long SIZES[] = {1, 3, 64, 137, 512, 4096};
constexpr double NUMBERS[] = {0,     1,       -1,    0.5,   2,    3,     7,     16,
                              100,   1000,    -1000, 44100, 1e30, -1e30, 1e-30, 0.001,
                              65536, 1000000, 0.25,  -0.5,  20,   440,   4000,  8192};
constexpr long INTEGERS[] = {
    0, 1, -1, 2, 3, 7, 16, 100, 1000, -1000, 1 << 20, 2147483647L, -2147483647L - 1};
// draw_case() makes buffers for the first two names only; the others test names without a buffer.
const char* const SYMBOLS[] = {"vbuf", "vbuf2", "nobuf", "", "x"};
constexpr Input ANY_INPUTS[] = {Input::silence, Input::noise,        Input::dc,
                                Input::clicks,  Input::every_sample, Input::subnormal,
                                Input::nan,     Input::pos_inf,      Input::neg_inf};
// ANY_INPUTS without the non-finite signals, for tame cases.
constexpr Input TAME_INPUTS[] = {Input::silence, Input::noise,        Input::dc,
                                 Input::clicks,  Input::every_sample, Input::subnormal};

Arg arg_int(long v) {
    return {Arg::Kind::integer, v, 0, {}};
}
Arg arg_num(double v) {
    return {Arg::Kind::number, 0, v, {}};
}
Arg arg_sym(std::string v) {
    return {Arg::Kind::symbol, 0, 0, std::move(v)};
}

Arg any_atom(Rng& r) {
    switch (r.below(3)) {
        case 0:
            return arg_int(r.pick(INTEGERS));
        case 1:
            return arg_num(r.pick(NUMBERS));
        default:
            return arg_sym(r.pick(SYMBOLS));
    }
}

// An argument for a type code, or (now and then) one of the wrong type.
Arg for_type(Rng& r, short type) {
    // The atom is drawn from all three kinds, so for an integer, number or symbol type about a
    // third of these still match, leaving roughly 7% truly mistyped.
    if (r.chance(0.1)) return any_atom(r);
    switch (type) {
        case A_LONG:
        case A_DEFLONG:
            return arg_int(r.pick(INTEGERS));
        case A_FLOAT:
        case A_DEFFLOAT:
            return arg_num(r.pick(NUMBERS));
        case A_SYM:
        case A_DEFSYM:
            return arg_sym(r.pick(SYMBOLS));
        default:
            return any_atom(r);
    }
}

// Arguments for a list of type codes: all of them, with one missing, one extra
// or an any-atoms list of its own length.
std::vector<Arg> args_for(Rng& r, const std::vector<short>& types, bool first_is_buffer) {
    std::vector<Arg> out;
    // A_GIMME anywhere in the list makes the whole list free-form; the other type codes are then
    // ignored.
    bool gimme = std::find(types.begin(), types.end(), A_GIMME) != types.end();
    if (gimme) {
        long n = r.below(7);
        for (long k = 0; k < n; ++k) out.push_back(any_atom(r));
        if (first_is_buffer && r.chance(0.7)) {
            // An empty list needs one element before out[0] can be overwritten.
            if (out.empty()) out.push_back(arg_sym("vbuf"));
            out[0] = arg_sym(r.chance(0.8) ? "vbuf" : "vbuf2");
        }
        return out;
    }
    for (short t : types) {
        if (t == A_NOTHING) break;
        out.push_back(for_type(r, t));
    }
    // The two draws are independent. When both succeed, the list keeps its length but ends in an
    // arbitrary atom.
    if (!out.empty() && r.chance(0.1)) out.pop_back();
    if (r.chance(0.1)) out.push_back(any_atom(r));
    return out;
}

// A_CANT methods take native C arguments, not atoms, so draw_case() keeps them out of the messages
// it sends.
bool is_internal(const std::vector<short>& types) {
    return !types.empty() && types[0] == A_CANT;
}

}  // namespace

Case draw_case(const std::string& class_name, const host::ClassInfo& info, std::uint64_t seed,
               long number) {
    // Both multipliers are odd, so different seeds, or different case numbers, stay different
    // after the multiplication modulo 2^64.
    Rng r{seed * 0x2545F4914F6CDD1Dull ^ name_hash(class_name) ^
          (static_cast<std::uint64_t>(number) * 0x9E3779B97F4A7C15ull)};
    r.next();
    Case c;
    c.class_name = class_name;
    c.seed = seed;
    c.number = number;
    // RATES holds 0 as well, so the rate is 0 in 0.1 + 0.9 / 5 = 28% of cases. Tame needs a
    // positive rate, which leaves about a quarter of all cases tame.
    c.sample_rate = r.chance(0.1) ? 0.0f : r.pick(RATES);
    c.vector_size = r.pick(SIZES);
    c.tame = c.sample_rate > 0 && r.chance(0.35);

    // two buffers the arguments and messages may name
    for (const char* name : {"vbuf", "vbuf2"}) {
        Step b = make_step(Step::Kind::buffer);
        b.name = name;
        constexpr long FRAMES[] = {0, 1, 1000, 44100};
        b.frames = r.chance(0.08) ? 1000000 : r.pick(FRAMES);
        b.chans = 1 + r.below(3);
        c.steps.push_back(b);
    }

    Step create = make_step(Step::Kind::create);
    // A tame case passes a buffer name if the constructor can take one first, and otherwise no
    // arguments at all, leaving the class on its defaults.
    if (c.tame) {
        bool gimme = std::find(info.ctor_types.begin(), info.ctor_types.end(), A_GIMME) !=
                     info.ctor_types.end();
        if (gimme || (!info.ctor_types.empty() &&
                      (info.ctor_types[0] == A_SYM || info.ctor_types[0] == A_DEFSYM)))
            create.args.push_back(arg_sym("vbuf"));
    } else {
        create.args = args_for(r, info.ctor_types, true);
    }
    c.steps.push_back(create);
    for (long k = 0; k < 16; ++k) {
        Step f = make_step(Step::Kind::feed);
        f.inlet = k;
        f.input = c.tame ? r.pick(TAME_INPUTS) : r.pick(ANY_INPUTS);
        c.steps.push_back(f);
    }
    // Sources and taps are connected before audio starts, because starting builds the chain.
    c.steps.push_back(make_step(Step::Kind::tap));
    c.steps.push_back(make_step(Step::Kind::start));

    std::vector<std::pair<std::string, std::vector<short>>> selectors;
    // The order of info.messages is kept and the draws index into it, so a class that registers
    // its messages in another order gets different cases.
    for (const auto& m : info.messages)
        if (!is_internal(m.second)) selectors.push_back(m);

    // about 50000 samples a case at most
    const long block_budget = std::max(4L, 50000 / c.vector_size);
    long blocks = 0;
    const long steps = 4 + r.below(17);
    for (long k = 0; k < steps && blocks < block_budget; ++k) {
        // One roll picks the step by rising thresholds, so each branch's share is the gap to the
        // one before: 35% run, 25% message and so on. Without selectors, rolls 35 to 59 fall
        // through to the unknown message.
        long what = r.below(100);
        Step s = make_step(Step::Kind::run);
        if (what < 35) {
            s.count = 1 + r.below(3);
            blocks += s.count;
        } else if (what < 60 && !selectors.empty()) {
            const auto& [sel, types] =
                selectors[static_cast<std::size_t>(r.below(static_cast<long>(selectors.size())))];
            bool symbols_only = std::all_of(types.begin(), types.end(),
                                            [](short t) { return t == A_SYM || t == A_DEFSYM; });
            // all_of() is true for an empty list, hence the separate test. A skipped step still
            // uses up one turn of the loop, so tame cases tend to be shorter.
            if (c.tame && !(symbols_only && !types.empty())) continue;
            s.kind = Step::Kind::message;
            s.selector = sel;
            if (c.tame) {
                s.args = {arg_sym(r.chance(0.5) ? "vbuf" : "vbuf2")};
            } else {
                s.args = args_for(r, types, false);
                s.inlet = r.chance(0.15) ? 1 + r.below(3) : 0;
            }
        } else if (what < 63) {
            if (c.tame) continue;
            s.kind = Step::Kind::message;
            s.selector = "zzunknown";
            s.args = args_for(r, {A_GIMME}, false);
        } else if (what < 72) {
            if (c.tame) continue;
            s.kind = Step::Kind::number;
            s.inlet = r.below(5);
            s.args = {r.chance(0.5) ? arg_num(r.pick(NUMBERS)) : arg_int(r.pick(INTEGERS))};
        } else if (what < 75) {
            s.kind = Step::Kind::bang;
        } else if (what < 90) {
            constexpr Step::Kind OPS[] = {Step::Kind::resize, Step::Kind::refill, Step::Kind::clear,
                                          Step::Kind::invalidate, Step::Kind::remove};
            s.kind = r.pick(OPS);
            // The name, size and count are drawn for all five operations, even where one has no
            // use for them, so the number of draws does not depend on the operation.
            s.name = r.chance(0.75) ? "vbuf" : "vbuf2";
            constexpr long FRAMES[] = {0, 1, 2, 100, 1000, 44100};
            s.frames = r.pick(FRAMES);
            s.chans = 1 + r.below(3);
            s.count = 1 + r.below(3);
        } else if (what < 94) {
            s.kind = r.chance(0.5) ? Step::Kind::stop : Step::Kind::start;
        } else if (what < 98) {
            s.kind = Step::Kind::rebuild;
            s.inlet = r.below(3);
        } else {
            s.kind = Step::Kind::dblclick;
        }
        c.steps.push_back(s);
    }
    // The random steps may have left audio off. Starting again and running two blocks exercises
    // whatever the last change left behind.
    c.steps.push_back(make_step(Step::Kind::start));
    Step last = make_step(Step::Kind::run);
    last.count = 2;
    c.steps.push_back(last);
    return c;
}

std::string describe(const Arg& a) {
    char text[64];
    switch (a.kind) {
        case Arg::Kind::integer:
            std::snprintf(text, sizeof text, "%ld", a.i);
            return text;
        case Arg::Kind::number:
            // The suffix tells the number 1 from the integer 1 in a report.
            std::snprintf(text, sizeof text, "%.9g(float)", a.f);
            return text;
        default:
            return "'" + a.s + "'";
    }
}

std::string describe(const Step& s) {
    // Indexed by the numeric value of Input, so the order must match the enum and a new input
    // needs an entry here.
    static const char* const INPUTS[] = {"silence",   "noise", "dc",   "clicks", "every-sample",
                                         "subnormal", "nan",   "+inf", "-inf"};
    std::string args;
    for (const Arg& a : s.args) args += " " + describe(a);
    auto buf = [&](const char* what) {
        return std::string(what) + " " + s.name + " " + std::to_string(s.frames) + "x" +
               std::to_string(s.chans);
    };
    switch (s.kind) {
        case Step::Kind::buffer:
            // substr(4) cuts off "new ", leaving for example "buffer vbuf 1000x2".
            return "buffer " + buf("new").substr(4);
        case Step::Kind::create:
            return "create" + args;
        case Step::Kind::feed:
            return "feed inlet " + std::to_string(s.inlet) + " " +
                   INPUTS[static_cast<int>(s.input)];
        case Step::Kind::tap:
            return "tap outlets";
        case Step::Kind::start:
            return "dsp on";
        case Step::Kind::stop:
            return "dsp off";
        case Step::Kind::run:
            return "run " + std::to_string(s.count) + " block(s)";
        case Step::Kind::message:
            return "message inlet " + std::to_string(s.inlet) + ": " + s.selector + args;
        case Step::Kind::number:
            return "number inlet " + std::to_string(s.inlet) + ":" + args;
        case Step::Kind::bang:
            return "bang";
        case Step::Kind::resize:
            return buf("resize");
        case Step::Kind::refill:
            return buf("refill");
        case Step::Kind::clear:
            return "clear " + s.name;
        case Step::Kind::invalidate:
            return "invalidate " + s.name + " for " + std::to_string(s.count) + " block(s)";
        case Step::Kind::remove:
            return "delete " + s.name;
        case Step::Kind::rebuild:
            return "reconnect inlet " + std::to_string(s.inlet);
        case Step::Kind::dblclick:
            return "dblclick";
    }
    return "?";
}

}  // namespace tk::validate
