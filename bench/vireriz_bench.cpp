// vireriz~: perform cost with 0, 10, 100 and 512 sounding grains. per_sample is
// the time per output sample of the instance; per_grain the same divided by the
// sounding grains (what one grain costs a sample, the instance's fixed share
// included).
//
// The grains are made with "grain" messages 30 minutes long, so that every one
// keeps sounding however many blocks the benchmark runs.
#include "bench/support.h"

namespace {

constexpr long WAVE = 2048;
constexpr long WINDOW = 1024;

void vireriz_patch(benchmark::State& state) {
    const long grains = state.range(1);
    tk::bench::run_patch(state, [&] {
        std::vector<float> wave(WAVE), window(WINDOW);
        for (long i = 0; i < WAVE; ++i)
            wave[static_cast<std::size_t>(i)] = static_cast<float>(i % 61) / 61.0f - 0.5f;
        for (long i = 0; i < WINDOW; ++i)
            window[static_cast<std::size_t>(i)] = static_cast<float>(i) / WINDOW;
        tk::host::buffer_new("waveform", WAVE, 1);
        tk::host::buffer_fill("waveform", wave, 1);
        tk::host::buffer_new("window", WINDOW, 1);
        tk::host::buffer_fill("window", window, 1);
        tk::t_object* x = tk::host::create_text("vireriz~");
        tk::host::sink(x, 0);
        tk::host::sink(x, 1);
        tk::host::dsp_start();  // "grain" needs audio on
        for (long k = 0; k < grains; ++k)
            tk::host::send_text(x, "grain 1800000 " + std::to_string(110 + 7 * k) + " 0.1 " +
                                       std::to_string(static_cast<double>(k % 11) / 10.0));
        return 1;
    });
    if (grains > 0)
        state.counters["per_grain"] = benchmark::Counter(
            static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)) *
                static_cast<double>(grains),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Vireriz(benchmark::State& s) {
    vireriz_patch(s);
}

// range 0: vector size, range 1: sounding grains
BENCHMARK(Vireriz)->ArgsProduct({{64, 512}, {0, 10, 100, 512}})->ArgNames({"block", "grains"});

}  // namespace
