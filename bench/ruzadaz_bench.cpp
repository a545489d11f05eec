// ruzadaz~: perform cost per output sample, stereo and mono, with random
// segments (unlocked) and with one locked loop.
#include "bench/support.h"

namespace {

constexpr long FRAMES = 10 * 44100;

void ruzadaz_patch(benchmark::State& state, long chans, bool locked) {
    // The lambda can capture by reference because run_patch calls it once, before the timed loop,
    // so filling the buffer is not measured.
    tk::bench::run_patch(state, [&] {
        // Samples are interleaved, so a stereo sound needs 441000 * 2 = 882000 of them.
        std::vector<float> sound(static_cast<std::size_t>(FRAMES * chans));
        // The ramp repeats every 89 samples, from -0.5 up to about 0.49.
        for (std::size_t i = 0; i < sound.size(); ++i)
            sound[i] = static_cast<float>(i % 89) / 89.0f - 0.5f;
        tk::host::buffer_new("snd", FRAMES, chans);
        tk::host::buffer_fill("snd", sound, chans);
        tk::t_object* x = tk::host::create_text("ruzadaz~ snd " + std::to_string(chans) + " 5");
        if (locked) {
            tk::host::send_float(x, 1, 5);
            tk::host::send_text(x, "set_loop 10000 20000 0.75");
        }
        for (long c = 0; c < chans; ++c) tk::host::sink(x, c);
        // One instance whatever the channel count, so the stereo per_sample is the cost of both
        // channels together.
        return 1;
    });
}

void StereoRandom(benchmark::State& s) {
    ruzadaz_patch(s, 2, false);
}
void StereoLocked(benchmark::State& s) {
    ruzadaz_patch(s, 2, true);
}
void MonoRandom(benchmark::State& s) {
    ruzadaz_patch(s, 1, false);
}

BENCHMARK(StereoRandom) TK_BLOCK_SIZES;
BENCHMARK(StereoLocked) TK_BLOCK_SIZES;
BENCHMARK(MonoRandom) TK_BLOCK_SIZES;

}  // namespace
