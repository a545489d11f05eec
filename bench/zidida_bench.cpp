// zidida~: "detect_onsets" over a 60 s buffer at N = 1024 (hop 512), reported
// as seconds of sound analysed per second ("x_real_time"); the ordering of one
// frame's 254 bins with the five passes the analysis runs against the whole
// exchange sort; and the perform routine, which only samples its input.
#include <random>

#include "bench/support.h"
#include "objects/editing/zidida/ordering.h"

namespace {

constexpr long RATE = 44100;
constexpr long SECONDS = 60;

// Decaying noise bursts four times a second over a quiet tone: frames with
// and without changes.
std::vector<float> test_sound() {
    std::vector<float> v(static_cast<std::size_t>(RATE * SECONDS));
    std::mt19937 gen(3);
    std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i % (RATE / 4)) / RATE;
        v[i] = static_cast<float>(0.05 * std::sin(0.0627 * static_cast<double>(i)) +
                                  std::exp(-30 * t) * noise(gen));
    }
    return v;
}

void DetectOnsets(benchmark::State& state) {
    tk::host::reset();
    tk::host::set_plugin_dir(TK_PLUGIN_DIR);
    tk::host::buffer_new("snd", RATE * SECONDS, 1);
    tk::host::buffer_fill("snd", test_sound(), 1);
    tk::t_object* x = tk::host::create_text("zidida~ snd");
    const std::string message = "detect_onsets 0 " + std::to_string(SECONDS * 1000) + " 0.5 " +
                                std::to_string(state.range(0));
    for (auto _ : state) {
        tk::host::send_text(x, message);
        state.PauseTiming();
        tk::host::clear_console();
        tk::host::clear_sent();
        state.ResumeTiming();
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(SECONDS) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    tk::host::reset();
}
BENCHMARK(DetectOnsets)->Arg(1024)->Arg(256)->Arg(4096)->Unit(benchmark::kMillisecond);

// The bins below 11000 Hz at N = 1024: 254 entries.
void Ordering(benchmark::State& state) {
    const long count = 254;
    std::mt19937 gen(5);
    std::uniform_real_distribution<float> level(0.0f, 1.0f);
    std::vector<float> amp(count), freq(count), a, f;
    for (long i = 0; i < count; ++i) {
        amp[static_cast<std::size_t>(i)] = level(gen);
        freq[static_cast<std::size_t>(i)] = static_cast<float>(i);
    }
    for (auto _ : state) {
        a = amp;
        f = freq;
        zidida::order_by_amplitude(a.data(), f.data(), count, state.range(0));
        benchmark::DoNotOptimize(f.data());
    }
}
BENCHMARK(Ordering)->Arg(zidida::ORDERED_PLACES)->Arg(253);

void Perform(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::host::buffer_new("snd", 1000, 1);
        tk::t_object* x = tk::host::create_text("zidida~ snd");
        tk::host::connect(tk::bench::looped(std::vector<float>(512, 0.5f)), 0, x, 0);
        return 1;
    });
}
BENCHMARK(Perform) TK_BLOCK_SIZES;

}  // namespace
