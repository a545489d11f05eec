// stutter~: perform cost per output sample, two outlets and one, with its
// random loops and echoes.
#include "bench/support.h"

namespace {

constexpr long FRAMES = 10 * 44100;

void stutter_patch(benchmark::State& state, long outlets) {
    tk::bench::run_patch(state, [&] {
        std::vector<float> sound(static_cast<std::size_t>(FRAMES * 2));
        for (std::size_t i = 0; i < sound.size(); ++i)
            sound[i] = static_cast<float>(i % 89) / 89.0f - 0.5f;
        tk::host::buffer_new("snd", FRAMES, 2);
        tk::host::buffer_fill("snd", sound, 2);
        tk::t_object* x = tk::host::create_text("stutter~ snd " + std::to_string(outlets));
        for (long c = 0; c < outlets; ++c) tk::host::sink(x, c);
        return 1;
    });
}

void Stereo(benchmark::State& s) {
    stutter_patch(s, 2);
}
void Mono(benchmark::State& s) {
    stutter_patch(s, 1);
}

BENCHMARK(Stereo) TK_BLOCK_SIZES;
BENCHMARK(Mono) TK_BLOCK_SIZES;

}  // namespace
