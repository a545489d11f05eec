// pulsegrid~: four streams with a trigger now and then on the inlet.
#include "bench/support.h"

// Measures the running cost of pulsegrid~ with its outlets sunk, first with four streams and a
// looped trigger, then with one stream and a silent inlet.
static void PulsegridFourStreams(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        std::vector<float> trigger(44100, 0.0f);
        // One nonzero sample per 44100-sample loop, so about one 64-sample block in 689 carries a
        // trigger.
        trigger[1000] = 1.0f;
        tk::t_object* src = tk::bench::looped(std::move(trigger));
        tk::t_object* x = tk::host::create_text("pulsegrid~ 120 1 3 4 7");
        tk::host::connect(src, 0, x, 0);
        // The bound matches the four numbers after 120; change them together.
        for (long k = 0; k < 4; ++k) tk::host::sink(x, k);
        return 1;
    });
}
BENCHMARK(PulsegridFourStreams) TK_BLOCK_SIZES;

static void PulsegridOneStream(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        // All zeros, so the loop length does not alter the signal.
        tk::t_object* src = tk::bench::looped(std::vector<float>(1000, 0.0f));
        tk::t_object* x = tk::host::create_text("pulsegrid~ 120 4");
        tk::host::connect(src, 0, x, 0);
        tk::host::sink(x, 0);
        return 1;
    });
}
BENCHMARK(PulsegridOneStream) TK_BLOCK_SIZES;
