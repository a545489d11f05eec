// One Windows external in the Windows stand-in host, under wine:
//
//   tk_max_objects <externals folder> <class> [creation arguments...]
//
// It loads, posts its banner, registers a signal class, is made with its
// creation arguments (a two-channel buffer~ "snd" exists first), answers
// "assist" for every inlet and outlet (a text for the first of each), takes every message it
// registered and numbers at every inlet, runs audio on double vectors (finite output) while its
// buffer is resized, deleted and made again, and when destroyed holds no memory, having allocated
// none in a perform routine and formatted every console line itself.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "hosts/max/standin/standin.h"
#include "tests/max/console.h"

namespace {

int failures = 0;

void fail(const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    ++failures;
}
void check(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

using tk::maxtest::console;
using tk::maxtest::show_console;

constexpr long FRAMES = 44100;
constexpr long VS = 64;

void fill_snd() {
    max::t_buffer* b = standin::buffer_new("snd", FRAMES, 2);
    for (long f = 0; f < FRAMES; ++f)
        for (long c = 0; c < 2; ++c)
            b->b_samples[f * 2 + c] = static_cast<float>(0.5 * std::sin(0.01 * f * (c + 1)));
}

// Noise into every signal inlet, then a block; false when an outlet is not finite.
unsigned noise_state = 1;
bool block(max::t_object* x) {
    for (long k = 0; k < standin::signal_inlet_count(x); ++k)
        if (double* in = standin::input(x, k))
            for (long j = 0; j < VS; ++j) {
                noise_state = noise_state * 1664525u + 1013904223u;
                in[j] =
                    static_cast<double>(static_cast<int>(noise_state >> 8) - (1 << 23)) / (1 << 23);
            }
    standin::run(1);
    for (long k = 0; k < standin::signal_outlet_count(x); ++k)
        if (const double* out = standin::output(x, k))
            for (long j = 0; j < VS; ++j)
                if (!std::isfinite(out[j])) return false;
    return true;
}

bool blocks(max::t_object* x, long n) {
    bool ok = true;
    for (long k = 0; k < n; ++k) ok = block(x) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tk_max_objects <externals folder> <class> [arguments...]\n");
        return 2;
    }
    const std::string dir = argv[1], name = argv[2];
    std::string text = name;
    for (int k = 3; k < argc; ++k) text += std::string(" ") + argv[k];

    // load: the banner, a signal class named after its file
    char why[256] = "";
    if (!standin::load((dir + "/" + name + TK_MAX_SUFFIX).c_str(), why, sizeof why)) {
        fail(name + ": does not load: " + why);
        return 1;
    }
    {
        auto lines = console();
        const std::string second = "tildekit, audio objects for Max and Pure Data, MIT license | ";
        check(lines.size() == 2 && lines[0] == name + ": tildekit audio objects" &&
                  lines[1].compare(0, second.size(), second) == 0,
              "the load banner");
    }
    check(standin::class_is_signal(name.c_str()), "a signal class");
    standin::console_clear();

    standin::set_audio(44100, VS);
    fill_snd();
    const long long held_before = standin::outstanding_bytes();
    max::t_object* x = standin::create(text.c_str());
    if (!x) {
        show_console();
        fail("cannot make \"" + text + "\"");
        return 1;
    }

    // assist: an answer for every inlet and outlet, within the host's room
    for (long kind : {max::ASSIST_INLET, max::ASSIST_OUTLET}) {
        const long n =
            kind == max::ASSIST_INLET ? standin::inlet_count(x) : standin::outlet_count(x);
        for (long k = 0; k < n; ++k) {
            char dst[max::ASSIST_ROOM] = "";
            check(standin::assist(x, kind, k, dst), "an assist method");
            check((k > 0 || dst[0] != '\0') && std::strlen(dst) < max::ASSIST_ROOM,
                  "assist text of " +
                      std::string(kind == max::ASSIST_INLET ? "inlet " : "outlet ") +
                      std::to_string(k));
        }
    }

    // every registered message, with a few argument lists; numbers everywhere
    standin::dsp_start();
    check(standin::routines() == 1, "one bridge routine in the chain");
    const char* argument_lists[] = {"", " 1", " 0.5", " -1", " 0", " snd", " snd 1", " 1 2 3 4"};
    char selector[64];
    short first = 0;
    for (long k = 0; standin::class_message(name.c_str(), k, selector, sizeof selector, &first);
         ++k) {
        const std::string sel = selector;
        if (first == max::A_CANT || sel == "dblclick") continue;
        if (sel.compare(0, 2, "in") == 0 || sel.compare(0, 2, "ft") == 0) continue;  // inlets below
        for (const char* args : argument_lists) {
            if (sel == "bang" && *args) continue;
            standin::send_text(x, (sel + args).c_str());
            check(block(x), "finite output after \"" + sel + args + "\"");
        }
    }
    for (long inlet = 0; inlet < standin::inlet_count(x); ++inlet) {
        standin::send_float(x, inlet, 0.25);
        standin::send_int(x, inlet, 1);
        check(block(x), "finite output after numbers at inlet " + std::to_string(inlet));
    }
    standin::send_bang(x);
    standin::dblclick(x);

    // audio, then the buffer resized, deleted and made again while bound
    standin::send_text(x, "set snd");
    check(blocks(x, 50), "finite output");
    standin::buffer_resize("snd", 100, 1);
    check(blocks(x, 20), "finite output after the buffer shrank");
    standin::buffer_resize("snd", FRAMES, 2);
    check(blocks(x, 20), "finite output after the buffer grew");
    check(standin::buffer_locks("snd") == 0, "a sample lock held between blocks");
    standin::buffer_delete("snd");
    check(blocks(x, 20), "finite output with the buffer deleted");
    fill_snd();
    check(blocks(x, 20), "finite output with the buffer made again");
    check(standin::buffer_locks("snd") == 0, "a sample lock held between blocks");
    // audio off and on again: "dsp64" builds the bridge a second time
    standin::dsp_stop();
    standin::run(5);
    standin::set_audio(48000, 128);
    standin::dsp_start();
    check(standin::routines() == 1, "one bridge routine after a restart");
    standin::run(20);
    standin::dsp_stop();

    standin::destroy(x);
    standin::run(5);  // clocks and deferred routines of a destroyed object do not run
    check(standin::outstanding_bytes() == held_before,
          "memory held after destroy: " +
              std::to_string(standin::outstanding_bytes() - held_before) + " bytes");
    check(standin::perform_allocations() == 0, "allocation in a perform routine");
    check(standin::ledger_errors() == 0, "t_freebytes of unknown blocks or wrong sizes");
    check(standin::format_overruns() == 0, "console lines formatted by Max");
    check(standin::lock_errors() == 0, "buffer~ locks unbalanced or held across a reallocation");
    check(standin::buffer_refs() == 0, "buffer references left after destroy");
    standin::buffer_delete("snd");
    if (failures) {
        show_console();
        return 1;
    }
    std::printf("%s: loads, makes \"%s\", takes its messages, runs audio and releases all\n",
                name.c_str(), text.c_str());
    return 0;
}
