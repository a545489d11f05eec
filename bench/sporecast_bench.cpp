// sporecast~: perform cost with 0, 10, 100 and 512 sounding grains, for the
// interpolating routine (mono and stereo sound, with and without the
// interpolated envelope) and the plain one. per_sample is the time per output
// sample of the instance; per_grain the same divided by the sounding grains.
//
// The grains are made with "grain" messages 30 minutes long at a tiny
// increment, so that every one keeps sounding, inside the sound, however many
// blocks the benchmark runs.
#include "bench/support.h"

namespace {

constexpr long FRAMES = 44100;
constexpr long WINDOW = 1024;

void sporecast_patch(benchmark::State& state, long chans, const char* interpolate,
                     const char* envelope) {
    const long grains = state.range(1);
    tk::bench::run_patch(state, [&] {
        std::vector<float> sound(static_cast<std::size_t>(FRAMES * chans)), window(WINDOW);
        for (std::size_t i = 0; i < sound.size(); ++i)
            sound[i] = static_cast<float>(i % 97) / 97.0f - 0.5f;
        for (long i = 0; i < WINDOW; ++i)
            window[static_cast<std::size_t>(i)] = static_cast<float>(i) / WINDOW;
        tk::host::buffer_new("waveform", FRAMES, chans);
        tk::host::buffer_fill("waveform", sound, chans);
        tk::host::buffer_new("window", WINDOW, 1);
        tk::host::buffer_fill("window", window, 1);
        tk::t_object* x = tk::host::create_text("sporecast~");
        tk::host::send_text(x, interpolate);
        tk::host::send_text(x, envelope);
        tk::host::sink(x, 0);
        tk::host::sink(x, 1);
        tk::host::dsp_start();  // "grain" needs audio on
        for (long k = 0; k < grains; ++k)
            tk::host::send_text(x, "grain 1800000 0.0000001 0.1 " +
                                       std::to_string(static_cast<double>(k % 11) / 10.0) + " " +
                                       std::to_string(1 + (k * 37) % 900) + ".5");
        return 1;
    });
    if (grains > 0)
        state.counters["per_grain"] = benchmark::Counter(
            static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)) *
                static_cast<double>(grains),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void MonoInterpolating(benchmark::State& s) {
    sporecast_patch(s, 1, "interpolate 1", "interpolate_envelope 0");
}
void MonoInterpolatingEnvelope(benchmark::State& s) {
    sporecast_patch(s, 1, "interpolate 1", "interpolate_envelope 1");
}
void MonoPlain(benchmark::State& s) {
    sporecast_patch(s, 1, "interpolate 0", "interpolate_envelope 0");
}
void StereoInterpolating(benchmark::State& s) {
    sporecast_patch(s, 2, "interpolate 1", "interpolate_envelope 0");
}

// range 0: vector size, range 1: sounding grains
#define SPORECAST_ARGS ->ArgsProduct({{64, 512}, {0, 10, 100, 512}})->ArgNames({"block", "grains"})
BENCHMARK(MonoInterpolating) SPORECAST_ARGS;
BENCHMARK(MonoInterpolatingEnvelope) SPORECAST_ARGS;
BENCHMARK(MonoPlain) SPORECAST_ARGS;
BENCHMARK(StereoInterpolating) SPORECAST_ARGS;

}  // namespace
