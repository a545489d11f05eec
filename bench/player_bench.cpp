// player~: perform cost per output sample with 1 and 8 sounding voices, for the
// truncating and interpolating routines, mono and stereo.
//
// The clicks loop every 4096 samples, one per 512 samples for 8 voices and one
// per loop for 1 voice, so that every voice keeps sounding (each click steals
// the voice furthest in) and no position runs off the 8192-frame buffer.
#include "bench/support.h"

namespace {

constexpr long LOOP = 4096;
constexpr long FRAMES = 8192;

void player_patch(benchmark::State& state, long chans, bool interpolating) {
    const long voices = state.range(1);
    tk::bench::run_patch(state, [&] {
        std::vector<float> sound(static_cast<std::size_t>(FRAMES * chans));
        for (std::size_t i = 0; i < sound.size(); ++i)
            sound[i] = static_cast<float>(i % 97) / 97.0f - 0.5f;
        tk::host::buffer_new("snd", FRAMES, chans);
        tk::host::buffer_fill("snd", sound, chans);

        std::vector<float> clicks(LOOP, 0.0f);
        for (long k = 0; k < voices; ++k)
            clicks[static_cast<std::size_t>(k * LOOP / voices)] = 0.5f;
        tk::t_object* click = tk::bench::looped(clicks);
        tk::t_object* inc = tk::bench::looped(std::vector<float>(LOOP, 0.75f));
        tk::t_object* x = tk::host::create_text("player~ snd " + std::to_string(chans) + " " +
                                                std::to_string(voices));
        tk::host::send_text(x, interpolating ? "interpolation 1" : "interpolation 0");
        tk::host::connect(click, 0, x, 0);
        tk::host::connect(inc, 0, x, 1);
        for (long c = 0; c < chans; ++c) tk::host::sink(x, c);
        return 1;
    });
}

void MonoTruncating(benchmark::State& s) {
    player_patch(s, 1, false);
}
void MonoInterpolating(benchmark::State& s) {
    player_patch(s, 1, true);
}
void StereoTruncating(benchmark::State& s) {
    player_patch(s, 2, false);
}
void StereoInterpolating(benchmark::State& s) {
    player_patch(s, 2, true);
}

// range 0: vector size, range 1: sounding voices
#define PLAYER_ARGS ->ArgsProduct({{64, 512}, {1, 8}})->ArgNames({"block", "voices"})
BENCHMARK(MonoTruncating) PLAYER_ARGS;
BENCHMARK(MonoInterpolating) PLAYER_ARGS;
BENCHMARK(StereoTruncating) PLAYER_ARGS;
BENCHMARK(StereoInterpolating) PLAYER_ARGS;

}  // namespace
