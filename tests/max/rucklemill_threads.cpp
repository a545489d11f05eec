// rucklemill~ preparing notes on the main thread while eight others sound on
// the audio thread, in the stand-in host:
//
//   tk_max_rucklemill_threads <externals folder>
//
// Eight notes are prepared and set sounding on one thread. Then eight clicks
// start new preparations (heavy chains) that run on the main thread while the
// audio thread plays blocks in real time. Every sample of the window, and of
// the blocks after it where the new notes join in, must be bit for bit what
// the same run gives on one thread; no block of the window may be silent, the
// preparations must end within the window and overlap audio blocks.
//
// Pans and drawn parameters come from rand(): the run seeds it (srand) on the
// thread that prepares, before the notes are prepared, in both runs.
//
// A block lost because the machine took the main thread away while it held
// the instance for a moment (a loaded machine) seldom repeats, so the threaded
// run is tried up to three times; a preparation that holds the instance or
// writes into a sounding note fails every attempt.
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "hosts/max/standin/standin.h"
#include "tests/max/console.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr long VS = 64;
constexpr double SR = 44100;
constexpr long SOUNDING = 8;      // notes sounding through the window
constexpr long START_BLOCKS = 8;  // blocks until they sound (latency 256)
constexpr long WINDOW = 480;      // blocks while the new notes are prepared
constexpr long AFTER = 16;        // blocks with the new notes sounding too
constexpr unsigned FIRST_SEED = 12345, SECOND_SEED = 777;

struct Run {
    std::vector<double> left, right;  // (WINDOW + AFTER) x VS samples
    long late = 0;                    // "failed to conclude in time" lines
    long overlapped = 0;              // blocks begun while a preparation ran
};

long console_lines_with(const char* text) {
    long n = 0;
    for (const std::string& l : tk::maxtest::console())
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

void clicks_in(max::t_object* x, double first) {
    double* in = standin::input(x, 0);
    std::fill(in, in + VS, 0.0);
    if (first > 0)
        for (long k = 0; k < SOUNDING; ++k) in[k * 7] = first - 0.08 * static_cast<double>(k);
}

void keep(max::t_object* x, Run& r) {
    const double* l = standin::output(x, 0);
    const double* rt = standin::output(x, 1);
    r.left.insert(r.left.end(), l, l + VS);
    r.right.insert(r.right.end(), rt, rt + VS);
}

// The whole run; `threaded` plays the window and the blocks after it on an
// audio thread paced in real time, with the main thread running the queue.
Run render(bool threaded) {
    Run r;
    standin::set_audio(SR, VS);
    standin::console_clear();
    max::t_buffer* b = standin::buffer_new("snd", 2205, 1);
    for (long f = 0; f < 2205; ++f)
        b->b_samples[f] = static_cast<float>(0.6 * std::sin(0.031 * static_cast<double>(f)) +
                                             0.3 * std::sin(0.0077 * static_cast<double>(f)));
    max::t_object* x = standin::create("rucklemill~ snd 2000 256 16");
    if (!x) return r;
    // the sounding notes: the sound 40 times slower (88200 frames), nothing drawn but the pan
    for (const char* m : {"maximum_process 0", "minimum_process 0", "tcycle 0.025"})
        standin::send_text(x, m);
    standin::dsp_start();
    std::srand(FIRST_SEED);
    clicks_in(x, 0.9);
    standin::run(1);
    clicks_in(x, 0);
    standin::run(START_BLOCKS - 1);

    // the new notes: 24 reverberations each, heard right after the window
    const std::string latency = "latency " + std::to_string(WINDOW * VS);
    for (const char* m : {"soloproc 8", "maximum_process 24", "minimum_process 24"})
        standin::send_text(x, m);
    standin::send_text(x, latency.c_str());
    if (!threaded) {
        std::srand(SECOND_SEED);
        for (long k = 0; k < WINDOW + AFTER; ++k) {
            clicks_in(x, k == 0 ? 0.7 : 0);
            standin::run(1);
            keep(x, r);
        }
    } else {
        // the queue's runs that prepared (long ones), and when each block ran
        std::atomic<bool> audio_done{false};
        std::vector<std::pair<Clock::time_point, Clock::time_point>> preparations;
        std::vector<Clock::time_point> blocks(WINDOW + AFTER);
        std::thread main_thread([&] {
            std::srand(SECOND_SEED);  // rand()'s state may be the thread's own
            while (!audio_done.load()) {
                const auto t0 = Clock::now();
                standin::run_main();
                const auto t1 = Clock::now();
                if (t1 - t0 > std::chrono::microseconds(500))
                    preparations.emplace_back(t0, t1);
                else
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        });
        std::thread audio([&] {
            const auto start = Clock::now();
            for (long k = 0; k < WINDOW + AFTER; ++k) {
                clicks_in(x, k == 0 ? 0.7 : 0);
                standin::run_audio(1);
                blocks[static_cast<std::size_t>(k)] = Clock::now();
                keep(x, r);
                std::this_thread::sleep_until(
                    start +
                    std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double>(static_cast<double>(k + 1) * VS / SR)));
            }
            audio_done.store(true);
        });
        audio.join();
        main_thread.join();
        for (long k = 0; k < WINDOW; ++k)
            for (const auto& [t0, t1] : preparations)
                if (blocks[static_cast<std::size_t>(k)] > t0 &&
                    blocks[static_cast<std::size_t>(k)] < t1) {
                    ++r.overlapped;
                    break;
                }
    }
    standin::dsp_stop();
    standin::run(3);
    r.late = console_lines_with("failed to conclude in time");
    standin::destroy(x);
    standin::run(3);
    standin::buffer_delete("snd");
    return r;
}

// Blocks of the window with an outlet all zero.
long silent_blocks(const Run& r) {
    long n = 0;
    for (long k = 0; k < WINDOW; ++k) {
        bool l = false, rt = false;
        for (long j = 0; j < VS; ++j) {
            l = l || r.left[k * VS + j] != 0;
            rt = rt || r.right[k * VS + j] != 0;
        }
        n += !(l && rt);
    }
    return n;
}

// Samples that differ, and the first of them.
long differences(const Run& a, const Run& b, long* first) {
    long n = 0;
    *first = -1;
    for (std::size_t i = 0; i < a.left.size(); ++i) {
        const bool same = std::memcmp(&a.left[i], &b.left[i], sizeof(double)) == 0 &&
                          std::memcmp(&a.right[i], &b.right[i], sizeof(double)) == 0;
        if (!same && n++ == 0) *first = static_cast<long>(i);
    }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tk_max_rucklemill_threads <externals folder>\n");
        return 2;
    }
    char why[256] = "";
    const std::string path = std::string(argv[1]) + "/rucklemill~" + TK_MAX_SUFFIX;
    if (!standin::load(path.c_str(), why, sizeof why)) {
        std::fprintf(stderr, "FAIL: rucklemill~ does not load: %s\n", why);
        return 1;
    }
    const long long held = standin::outstanding_bytes();
    const Run single = render(false);
    const std::size_t samples = static_cast<std::size_t>((WINDOW + AFTER) * VS);
    if (single.left.size() != samples) {
        std::fprintf(stderr, "FAIL: cannot make rucklemill~\n");
        return 1;
    }
    // the reference itself: every block of the window sounds, the new notes in time
    if (silent_blocks(single) != 0 || single.late != 0) {
        std::fprintf(stderr, "FAIL: one thread: %ld silent blocks, %ld late notes\n",
                     silent_blocks(single), single.late);
        return 1;
    }
    std::string failure;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const Run threaded = render(true);
        long first = -1;
        const long differ = differences(single, threaded, &first);
        const long silent = silent_blocks(threaded);
        std::printf(
            "attempt %d: %ld samples differ (first at block %ld), %ld silent blocks, %ld late "
            "notes, %ld blocks begun while the queue ran\n",
            attempt, differ, first < 0 ? -1 : first / VS, silent, threaded.late,
            threaded.overlapped);
        failure.clear();
        if (differ != 0) failure += " samples differ from one thread's;";
        if (silent != 0) failure += " silent blocks;";
        if (threaded.late != 0) failure += " preparations did not end within the window;";
        if (threaded.overlapped < 1) failure += " no preparation overlapped an audio block;";
        if (failure.empty()) break;
    }
    if (standin::outstanding_bytes() != held) failure += " memory held after destruction;";
    if (standin::perform_allocations() != 0) failure += " allocation in perform;";
    if (standin::lock_errors() != 0) failure += " buffer~ locks unbalanced;";
    if (!failure.empty()) {
        std::fprintf(stderr, "FAIL:%s\n", failure.c_str());
        return 1;
    }
    return 0;
}
