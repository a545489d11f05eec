// One Max external with Max's three threads, in the stand-in host:
//
//   tk_max_threads <externals folder> <seed> <cases> <ms> <class> [creation arguments...]
//
// Each case makes the class (buffer~s "snd" and "alt" exist first) and runs
// for <ms> milliseconds an audio thread (blocks back to back, noise in), a
// scheduler thread (the class's own messages with random arguments, numbers at
// every inlet, clocks) and a main thread (the low-priority queue, the buffers
// resized, deleted and made again, more messages), all at once. Then it checks
// that the threads finished (else: a hang, exit 3), that the instance freed all
// it took, allocated nothing in perform and left no buffer~ lock unbalanced.
// Last, a plain phase: a number every millisecond at each inlet in turn while
// audio runs in real time; no block may go silent for them.
//
// --plain-ms sets the plain phase's length (default: a case's). With
// --heavy-numbers before the folder, the class's numbers start heavy work
// (rucklemill~: a number at its click inlet starts a note on every sample), so
// blocks they silence are counted but not failed.
//
// It prints one line of figures for the class and exits 1 on any failure.
// Crashes and sanitizer reports end the process on their own.
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "hosts/max/standin/standin.h"
#include "tests/max/console.h"

namespace {

using Clock = std::chrono::steady_clock;

using tk::maxtest::console;

// Blocks the adapter left silent, from the lines it reports them with.
long silent_blocks() {
    long n = 0;
    for (const std::string& l : console()) {
        const auto at = l.find(" audio block");
        if (at == std::string::npos || l.find("silent while") == std::string::npos) continue;
        const auto start = l.rfind(' ', at - 1);
        n += std::atol(l.c_str() + (start == std::string::npos ? 0 : start + 1));
    }
    return n;
}

void make_buffers() {
    max::t_buffer* b = standin::buffer_new("snd", 4410, 2);
    for (long f = 0; f < 4410; ++f)
        for (long c = 0; c < 2; ++c)
            b->b_samples[f * 2 + c] = static_cast<float>(0.5 * std::sin(0.01 * f * (c + 1)));
    max::t_buffer* a = standin::buffer_new("alt", 1000, 1);
    for (long f = 0; f < 1000; ++f) a->b_samples[f] = static_cast<float>(f % 50) / 50.0f;
}

struct Selector {
    std::string name;
    short first;
};

std::vector<Selector> selectors(const std::string& cls) {
    std::vector<Selector> out;
    char sel[64];
    short first = 0;
    for (long k = 0; standin::class_message(cls.c_str(), k, sel, sizeof sel, &first); ++k) {
        const std::string s = sel;
        if (first == max::A_CANT || s == "dblclick" || s == "dsp64") continue;
        if (s.compare(0, 2, "in") == 0 || s.compare(0, 2, "ft") == 0) continue;
        out.push_back({s, first});
    }
    return out;
}

const char* const argument_lists[] = {"",       " 1",       " 0.5",   " -1",   " 0",      " 2",
                                      " 100",   " 1e30",    " -1e30", " snd",  " alt",    " snd 1",
                                      " alt 2", " 1 2 3 4", " 0.01",  " 4410", " nosuch", " 3 0.5"};

// A message from the class's own list, or a number at an inlet.
void random_message(max::t_object* x, const std::vector<Selector>& sels, std::mt19937& rng) {
    const long inlets = standin::inlet_count(x);
    if (!sels.empty() && rng() % 3 != 0) {
        const Selector& s = sels[rng() % sels.size()];
        const char* args = argument_lists[rng() % std::size(argument_lists)];
        standin::send_text(x, (s.name + args).c_str());
    } else if (inlets > 0) {
        const long inlet = static_cast<long>(rng() % static_cast<unsigned>(inlets));
        const double values[] = {0, 1, 0.25, -3, 7, 1000, 1e9};
        const double v = values[rng() % std::size(values)];
        if (rng() % 2)
            standin::send_float(x, inlet, v);
        else
            standin::send_int(x, inlet, static_cast<max::t_atom_long>(v));
    }
}

void change_buffers(std::mt19937& rng) {
    const char* name = rng() % 2 ? "snd" : "alt";
    switch (rng() % 6) {
        case 0:
            standin::buffer_delete(name);
            break;
        case 1:
            if (!standin::buffer_find(name)) standin::buffer_new(name, 500, 1);
            break;
        default:
            standin::buffer_resize(name, static_cast<long>(rng() % 9000),
                                   static_cast<long>(1 + rng() % 3));
            break;
    }
}

void noise_in(max::t_object* x, long vs, unsigned& state) {
    for (long k = 0; k < standin::signal_inlet_count(x); ++k)
        if (double* in = standin::input(x, k))
            for (long j = 0; j < vs; ++j) {
                state = state * 1664525u + 1013904223u;
                in[j] = static_cast<double>(static_cast<int>(state >> 8) - (1 << 23)) / (1 << 23);
            }
}

// Runs the three threads over x for `ms` milliseconds; false when they did not
// all finish within ten seconds of being told to stop. With `paced` (a block
// period, in seconds) the audio thread runs each block on time, as an audio
// interface has it do, and waits between blocks; else back to back.
template <class Scheduler, class Main>
bool with_threads(max::t_object* x, long vs, long ms, double paced, Scheduler&& scheduler,
                  Main&& main_work, long* blocks) {
    std::atomic<bool> stop{false};
    std::atomic<int> finished{0};
    std::atomic<long> ran{0};
    std::thread audio([&] {
        unsigned state = 1;
        const auto start = Clock::now();
        while (!stop.load(std::memory_order_relaxed)) {
            noise_in(x, vs, state);
            standin::run_audio(1);
            const long n = ran.fetch_add(1, std::memory_order_relaxed) + 1;
            if (paced > 0)
                std::this_thread::sleep_until(
                    start + std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double>(paced * static_cast<double>(n))));
        }
        finished.fetch_add(1);
    });
    std::thread sched([&] {
        while (!stop.load(std::memory_order_relaxed)) scheduler();
        finished.fetch_add(1);
    });
    std::thread mainth([&] {
        while (!stop.load(std::memory_order_relaxed)) main_work();
        finished.fetch_add(1);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    stop = true;
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (finished.load() < 3 && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (finished.load() < 3) return false;
    audio.join();
    sched.join();
    mainth.join();
    *blocks = ran.load();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool heavy_numbers = false;
    long plain_ms = -1;  // as long as a case unless given
    for (;;) {
        if (argc > 1 && std::strcmp(argv[1], "--heavy-numbers") == 0) {
            heavy_numbers = true;
            --argc;
            ++argv;
        } else if (argc > 2 && std::strcmp(argv[1], "--plain-ms") == 0) {
            plain_ms = std::atol(argv[2]);
            argc -= 2;
            argv += 2;
        } else {
            break;
        }
    }
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: tk_max_threads [--heavy-numbers] [--plain-ms M] <externals folder> "
                     "<seed> <cases> "
                     "<ms> <class> "
                     "[arguments...]\n");
        return 2;
    }
    const std::string dir = argv[1], name = argv[5];
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    const long cases = std::atol(argv[3]), ms = std::atol(argv[4]);
    if (plain_ms < 0) plain_ms = ms;
    std::string text = name;
    for (int k = 6; k < argc; ++k) text += std::string(" ") + argv[k];

    char why[256] = "";
    if (!standin::load((dir + "/" + name + TK_MAX_SUFFIX).c_str(), why, sizeof why)) {
        std::fprintf(stderr, "FAIL: %s: does not load: %s\n", name.c_str(), why);
        return 1;
    }
    const std::vector<Selector> sels = selectors(name);
    long failures = 0, made = 0, total_blocks = 0, silent = 0, messages = 0;
    auto fail = [&](long c, const std::string& what) {
        std::fprintf(stderr, "FAIL: %s case %ld (seed %u): %s\n", name.c_str(), c, seed,
                     what.c_str());
        ++failures;
    };

    for (long c = 0; c < cases; ++c) {
        std::mt19937 rng(seed * 7919u + static_cast<unsigned>(c));
        const long sizes[] = {16, 64, 256};
        const long vs = sizes[rng() % 3];
        standin::set_audio(rng() % 2 ? 44100 : 48000, vs);
        standin::console_clear();
        make_buffers();
        const long long held = standin::outstanding_bytes();
        max::t_object* x = standin::create(text.c_str());
        if (!x) {
            fail(c, "cannot make \"" + text + "\"");
            continue;
        }
        ++made;
        standin::dsp_start();
        std::mt19937 rng_s(rng()), rng_m(rng());
        std::atomic<long> sent{0};
        long blocks = 0;
        const bool finished = with_threads(
            x, vs, ms, 0.0,
            [&] {
                random_message(x, sels, rng_s);
                sent.fetch_add(1, std::memory_order_relaxed);
                standin::run_scheduler();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            },
            [&] {
                standin::run_main();
                if (rng_m() % 3 == 0) {
                    random_message(x, sels, rng_m);
                    sent.fetch_add(1, std::memory_order_relaxed);
                } else {
                    change_buffers(rng_m);
                }
                std::this_thread::sleep_for(std::chrono::microseconds(700));
            },
            &blocks);
        if (!finished) {
            std::fprintf(stderr, "HANG: %s case %ld (seed %u)\n", name.c_str(), c, seed);
            std::fflush(stderr);
            std::_Exit(3);
        }
        total_blocks += blocks;
        messages += sent.load();
        standin::dsp_stop();
        standin::run(3);
        silent += silent_blocks();
        standin::destroy(x);
        standin::run(3);
        standin::buffer_delete("snd");
        standin::buffer_delete("alt");
        if (standin::outstanding_bytes() != held)
            fail(c, std::to_string(standin::outstanding_bytes() - held) + " bytes held");
        if (standin::perform_allocations() != 0) fail(c, "allocation in a perform routine");
        if (standin::ledger_errors() != 0) fail(c, "t_freebytes of unknown blocks or wrong sizes");
        if (standin::lock_errors() != 0) fail(c, "buffer~ locks unbalanced or held too long");
        if (standin::buffer_refs() != 0) fail(c, "buffer references left");
    }

    // plain messages: a number every millisecond, at each inlet in turn. A
    // stall the adapter causes shows in every attempt; a block lost because the
    // machine took the handler's thread away while it held the gate (a loaded
    // machine, ctest running others beside) seldom repeats, so the phase runs
    // again, up to three times, before its silent blocks fail the class.
    long plain_silent = 0, plain_sent = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            std::printf("%s: %ld blocks silent for plain numbers, again (attempt %d)\n",
                        name.c_str(), plain_silent, attempt + 1);
        standin::set_audio(44100, 64);
        standin::console_clear();
        make_buffers();
        max::t_object* x = standin::create(text.c_str());
        if (x) {
            standin::dsp_start();
            long blocks = 0, n = 0;
            const long inlets = standin::inlet_count(x);
            const bool finished = with_threads(
                x, 64, plain_ms, 64.0 / 44100.0,
                [&] {
                    const long inlet = inlets > 0 ? n % inlets : 0;
                    standin::send_float(x, inlet, n % 2 ? 0.5 : 0.25);
                    ++n;
                    standin::run_scheduler();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                },
                [&] {
                    standin::run_main();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                },
                &blocks);
            if (!finished) {
                std::fprintf(stderr, "HANG: %s plain messages (seed %u)\n", name.c_str(), seed);
                std::fflush(stderr);
                std::_Exit(3);
            }
            plain_sent = n;
            standin::dsp_stop();
            standin::run(3);
            plain_silent = silent_blocks();
            standin::destroy(x);
            standin::run(3);
        }
        standin::buffer_delete("snd");
        standin::buffer_delete("alt");
        if (plain_silent == 0 || heavy_numbers) break;
    }
    if (plain_silent != 0 && !heavy_numbers)
        fail(-1, std::to_string(plain_silent) + " blocks silent for plain numbers");

    std::printf(
        "%s: cases %ld, made %ld, blocks %ld, messages %ld, silent blocks %ld; plain numbers "
        "%ld, silent blocks for them %ld; failures %ld\n",
        name.c_str(), cases, made, total_blocks, messages, silent, plain_sent, plain_silent,
        failures);
    return failures ? 1 : 0;
}
