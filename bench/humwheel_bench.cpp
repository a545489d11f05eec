// humwheel~: ns per sample per instance, truncating and interpolating reads,
// with a number frequency and with frequency and phase signals; and the time of
// one table rebuild at the largest table and harmonic count.
#include "bench/support.h"

namespace {

void humwheel_patch(benchmark::State& state, bool interpolate, bool signals) {
    tk::bench::run_patch(state, [=] {
        tk::t_object* x = tk::host::create_text("humwheel~ 440 8192 sawtooth");
        if (interpolate) tk::host::send_text(x, "interpolate 1");
        if (signals) {
            std::vector<float> freq(1000), phase(1000);
            for (std::size_t i = 0; i < freq.size(); ++i) {
                freq[i] = 200.0f + 0.3f * static_cast<float>(i);
                phase[i] = 0.001f * static_cast<float>(i);
            }
            tk::host::connect(tk::bench::looped(freq), 0, x, 0);
            tk::host::connect(tk::bench::looped(phase), 0, x, 1);
        }
        tk::host::sink(x, 0);
        return 1;
    });
}

void HumwheelTruncating(benchmark::State& state) {
    humwheel_patch(state, false, false);
}
void HumwheelInterpolating(benchmark::State& state) {
    humwheel_patch(state, true, false);
}
void HumwheelTruncatingSignals(benchmark::State& state) {
    humwheel_patch(state, false, true);
}
void HumwheelInterpolatingSignals(benchmark::State& state) {
    humwheel_patch(state, true, true);
}

// One "sawtooth" (1024 harmonics) into a table of 1048576 samples.
void HumwheelRebuild(benchmark::State& state) {
    tk::host::reset();
    tk::host::set_plugin_dir(TK_PLUGIN_DIR);
    tk::t_object* x = tk::host::create_text("humwheel~ 440 1048576 sine 1024");
    tk::host::send_text(x, "fadetype 0");  // no crossfade to hold the next rebuild back
    for (auto _ : state) tk::host::send_text(x, "sawtooth");
    tk::host::reset();
}

}  // namespace

BENCHMARK(HumwheelTruncating) TK_BLOCK_SIZES;
BENCHMARK(HumwheelInterpolating) TK_BLOCK_SIZES;
BENCHMARK(HumwheelTruncatingSignals) TK_BLOCK_SIZES;
BENCHMARK(HumwheelInterpolatingSignals) TK_BLOCK_SIZES;
BENCHMARK(HumwheelRebuild)->Unit(benchmark::kMillisecond);
