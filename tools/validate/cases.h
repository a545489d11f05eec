// What one validation case does to one class, step by step, and how a case is
// drawn from (class, seed, case number).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/standin/host.h"

namespace tk::validate {

// A signal fed to an inlet.
enum class Input { silence, noise, dc, clicks, every_sample, subnormal, nan, pos_inf, neg_inf };

// An argument as drawn: kept as text-free data so a shrunk case prints exactly.
struct Arg {
    enum class Kind { integer, number, symbol } kind;
    long i = 0;
    double f = 0;
    std::string s;
};

struct Step {
    enum class Kind {
        buffer,      // make buffer `name` of `frames` x `chans` (filled with noise)
        create,      // create the instance with `args`
        feed,        // connect an `input` source to inlet `inlet`
        tap,         // record every signal outlet
        start,       // audio on (builds the chain)
        stop,        // audio off
        run,         // run `count` blocks
        message,     // `selector` with `args` to inlet `inlet`
        number,      // the number args[0] to inlet `inlet`
        bang,        // a bang to inlet 0
        resize,      // buffer `name` to `frames` x `chans`
        refill,      // buffer `name` gets new contents of `frames` x `chans`
        clear,       // buffer `name` all zeros
        invalidate,  // buffer `name` validity flag 0, then `count` blocks later 1
        remove,      // delete buffer `name`
        rebuild,     // disconnect and reconnect the source of inlet `inlet`
        dblclick,    // the object's "dblclick"
    } kind;
    std::string name;
    std::string selector;
    std::vector<Arg> args;
    long inlet = 0;
    long frames = 0;
    long chans = 1;
    long count = 1;
    Input input = Input::silence;
};

inline Step make_step(Step::Kind kind) {
    Step s;
    s.kind = kind;
    return s;
}

struct Case {
    std::string class_name;
    std::uint64_t seed = 0;
    long number = 0;
    float sample_rate = 44100;
    long vector_size = 64;
    // Tame: every input and argument finite and within what the class takes
    // by default, so a non-finite output is a fault.
    bool tame = false;
    std::vector<Step> steps;
};

// Draws case `number` of `seed` for a loaded class.
Case draw_case(const std::string& class_name, const host::ClassInfo& info, std::uint64_t seed,
               long number);

// One line per step, readable and complete.
std::string describe(const Step& s);
std::string describe(const Arg& a);

}  // namespace tk::validate
