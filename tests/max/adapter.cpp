// What the Max adapter hands an object, through maxprobe~ in the Windows
// stand-in host under wine:
//
//   tk_max_adapter <probe folder> [--slots-used N]
//
// A table of cases: messages and numbers sent the way Max sends them, blocks
// run, and the console lines the probe posts. With --slots-used, N slots of
// Windows' thread storage are taken before the probe loads, as many externals
// loaded before it would take them: the adapter's own slot is then one of the
// threads' expansion slots, past the 64 in each thread's block.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

#include "hosts/max/standin/standin.h"
#include "tests/max/console.h"

namespace {

// One action of a case. Only float_at and int_at read inlet; value holds the number to send or,
// for blocks, how many to run.
struct Step {
    enum class Kind { text, float_at, int_at, blocks } kind;
    std::string text;
    long inlet = 0;
    double value = 0;
};

// Each case runs on an object of its own. Its lines must match the console exactly, in number and
// order, so a missing or extra line fails it.
struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> lines;  // the console afterwards
};

Step text(const char* t) {
    return {Step::Kind::text, t};
}
Step float_at(long inlet, double v) {
    return {Step::Kind::float_at, "", inlet, v};
}
// Takes a double so that one field serves both kinds of number. Doubles hold whole numbers exactly
// up to 2^53, so 5e9 arrives unchanged.
Step int_at(long inlet, double v) {
    return {Step::Kind::int_at, "", inlet, v};
}
Step blocks(long n) {
    return {Step::Kind::blocks, "", 0, static_cast<double>(n)};
}

using tk::maxtest::console;

// The object's integer is a C long: 32 bits on Windows, 64 where longs are
// (LP64: macOS, and the stand-in built for Linux).
constexpr bool long32 = sizeof(long) == 4;

// At 44100 Hz and 64-sample blocks a block is 1.45 ms.
const Case cases[] = {
    {"atoms: 64-bit integers within the object's integer stay integers, beyond become floats",
     {text("atoms 1 -7 2.5 foo 3000000000 -3000000000")},
     {long32 ? "maxprobe~: atoms long 1 long -7 float 2.5 symbol foo float 3e+09 float -3e+09"
             : "maxprobe~: atoms long 1 long -7 float 2.5 symbol foo long 3000000000 long "
               "-3000000000"}},
    {"a list that starts with a number reaches \"atoms\" only by name",
     {text("atoms 0.25")},
     {"maxprobe~: atoms float 0.25"}},
    {"numbers at the left inlet and at the proxy of the second signal inlet",
     {float_at(0, 0.5), float_at(1, -2), int_at(0, 7), int_at(1, 9)},
     {"maxprobe~: float 0.5 at inlet 0", "maxprobe~: float -2 at inlet 1",
      "maxprobe~: int 7 at inlet 0", "maxprobe~: int 9 at inlet 1"}},
    {"a 64-bit integer saturates at the object's integer",
     {int_at(0, 5e9), int_at(0, -5e9)},
     {long32 ? "maxprobe~: int 2147483647 at inlet 0" : "maxprobe~: int 5000000000 at inlet 0",
      long32 ? "maxprobe~: int -2147483648 at inlet 0" : "maxprobe~: int -5000000000 at inlet 0"}},
    {"a clock fires when due, and only then",
     {text("clock 10"), blocks(6), text("atoms"), blocks(1)},
     {"maxprobe~: atoms", "maxprobe~: clock"}},
    {"a deferred routine with a count and no atoms gets none",
     {text("defer 3"), text("atoms"), blocks(1)},
     {"maxprobe~: atoms", "maxprobe~: deferred with 0 atoms"}},
    {"a full low-priority queue drops what does not fit and says so once",
     {text("flood 4099"), blocks(1), blocks(1)},
     {"error: host: low-priority queue full, 3 routines dropped"}},
};

}  // namespace

int main(int argc, char** argv) {
    const bool slots = argc == 4 && std::strcmp(argv[2], "--slots-used") == 0;
    if (argc != 2 && !slots) {
        std::fprintf(stderr, "usage: tk_max_adapter <probe folder> [--slots-used N]\n");
        return 2;
    }
#if defined(_WIN32)
    for (long k = slots ? std::atol(argv[3]) : 0; k > 0; --k)
        if (TlsAlloc() == TLS_OUT_OF_INDEXES) {
            std::fprintf(stderr, "no thread-storage slot left\n");
            return 1;
        }
#endif
    char why[256] = "";
    if (!standin::load((std::string(argv[1]) + "/maxprobe~" TK_MAX_SUFFIX).c_str(), why,
                       sizeof why)) {
        std::fprintf(stderr, "maxprobe~: %s\n", why);
        return 1;
    }
    int failures = 0;
    standin::set_audio(44100, 64);
    for (const Case& c : cases) {
        max::t_object* x = standin::create("maxprobe~");
        if (!x) {
            std::fprintf(stderr, "cannot make maxprobe~\n");
            return 1;
        }
        standin::console_clear();
        for (const Step& s : c.steps) {
            if (s.kind == Step::Kind::text) standin::send_text(x, s.text.c_str());
            if (s.kind == Step::Kind::float_at) standin::send_float(x, s.inlet, s.value);
            if (s.kind == Step::Kind::int_at)
                standin::send_int(x, s.inlet, static_cast<max::t_atom_long>(s.value));
            if (s.kind == Step::Kind::blocks) standin::run(static_cast<long>(s.value));
        }
        if (console() != c.lines) {
            ++failures;
            std::fprintf(stderr, "FAIL: %s\n", c.what);
            for (const std::string& l : c.lines)
                std::fprintf(stderr, "  expected: %s\n", l.c_str());
            for (const std::string& l : console())
                std::fprintf(stderr, "  got:      %s\n", l.c_str());
        }
        standin::destroy(x);
    }

    // an error line of an object goes through the object (object_error), so
    // that Max's console leads to its box; a host line names none
    {
        max::t_object* y = standin::create("maxprobe~");
        standin::console_clear();
        standin::send_text(y, "complain");
        standin::run(1);
        standin::send_text(y, "flood 4099");
        standin::run(1);
        standin::run(1);
        const std::vector<std::string> expected = {
            "error: maxprobe~: complaint", "error: maxprobe~: deferred complaint",
            "error: host: low-priority queue full, 3 routines dropped"};
        if (console() != expected || standin::console_object(0) != y ||
            standin::console_object(1) != y || standin::console_object(2) != nullptr) {
            ++failures;
            std::fprintf(stderr, "FAIL: error lines through the object that posts them\n");
            for (const std::string& l : console()) std::fprintf(stderr, "  got: %s\n", l.c_str());
        }
        standin::destroy(y);
    }

    // buffer~ through references: found, read and edited under a lock that the
    // handler gives back, followed when it is deleted and made again by name
    {
        max::t_object* x = standin::create("maxprobe~");
        standin::buffer_new("pb", 10, 2);
        standin::buffer_find("pb")->b_samples[3 * 2] = 0.5f;
        standin::console_clear();
        standin::send_text(x, "peek pb 3");
        standin::send_text(x, "peek pb 3");
        const long dirty = standin::buffer_dirty("pb"), locks = standin::buffer_locks("pb");
        const float edited = standin::buffer_find("pb")->b_samples[3 * 2];
        standin::buffer_delete("pb");
        standin::send_text(x, "peek pb 0");
        standin::buffer_new("pb", 4, 1);
        standin::send_text(x, "peek pb 0");
        standin::buffer_resize("pb", 6, 3);
        standin::send_text(x, "peek pb 5");
        const std::vector<std::string> want = {
            "maxprobe~: peek pb frames 10 chans 2 valid 1 value 0.5",
            "maxprobe~: peek pb frames 10 chans 2 valid 1 value 1.5",
            "maxprobe~: peek pb none",
            "maxprobe~: peek pb frames 4 chans 1 valid 1 value 0",
            "maxprobe~: peek pb frames 6 chans 3 valid 1 value 0",
        };
        if (console() != want || dirty != 2 || locks != 0 || edited != 2.5f) {
            ++failures;
            std::fprintf(stderr,
                         "FAIL: buffer~ through references (dirty %ld, locks %ld, sample %g)\n",
                         dirty, locks, static_cast<double>(edited));
            for (const std::string& l : console()) std::fprintf(stderr, "  got: %s\n", l.c_str());
        }
        standin::destroy(x);
        standin::buffer_delete("pb");
        if (standin::buffer_refs() != 0 || standin::lock_errors() != 0) {
            ++failures;
            std::fprintf(stderr, "FAIL: %ld references left, %ld lock errors\n",
                         standin::buffer_refs(), standin::lock_errors());
        }
    }

    // the clock's outlet, the silent signal outlet, the assist text cut, and
    // a clock armed at destruction
    max::t_object* x = standin::create("maxprobe~");
    standin::send_text(x, "clock 0");
    standin::dsp_start();
    if (double* out = standin::output(x, 0))
        for (long i = 0; i < 64; ++i) out[i] = 1.0;
    standin::run(1);
    double value = 0;
    long block = -1;
    if (!standin::sent_at(x, 1, 0, &value, &block) || value != 1 || block != 1) {
        ++failures;
        std::fprintf(stderr, "FAIL: the clock's float from the right outlet after the block\n");
    }
    const double* out = standin::output(x, 0);
    bool silent = out != nullptr;
    for (long i = 0; out && i < 64; ++i) silent = silent && out[i] == 0;
    if (!silent) {
        ++failures;
        std::fprintf(stderr, "FAIL: an outlet without a perform routine is silent\n");
    }
    char dst[max::ASSIST_ROOM + 64] = "";
    standin::assist(x, max::ASSIST_INLET, 0, dst);
    if (std::strlen(dst) != max::ASSIST_ROOM - 1) {
        ++failures;
        std::fprintf(stderr, "FAIL: assist text cut to %zu characters, not %zu\n", std::strlen(dst),
                     max::ASSIST_ROOM - 1);
    }
    standin::send_text(x, "clock 5");
    standin::dsp_stop();
    standin::console_clear();
    standin::destroy(x);
    standin::run(10);
    if (!console().empty()) {
        ++failures;
        std::fprintf(stderr, "FAIL: a destroyed object's clock ran\n");
    }
    if (standin::outstanding_bytes() != 0 || standin::format_overruns() != 0) {
        ++failures;
        std::fprintf(stderr, "FAIL: memory held or a console line Max formatted\n");
    }
    if (failures) return 1;
    std::printf("maxprobe~: the adapter hands over what the table says\n");
    return 0;
}
