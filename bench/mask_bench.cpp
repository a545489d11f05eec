// mask~: a dense click train through a looping mask.
#include "bench/support.h"

// Times mask~ with one eight-value mask in two modes, first on clicks of 1, then in index mode on
// clicks of varying value.
static void MaskClickTrain(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        std::vector<float> train(1000, 0.0f);
        for (std::size_t i = 0; i < train.size(); i += 5) train[i] = 1.0f;
        tk::t_object* src = tk::bench::looped(std::move(train));
        tk::t_object* x = tk::host::create_text("mask~ 1 0 0.5 1 0 0.25 1 0");
        tk::host::connect(src, 0, x, 0);
        tk::host::sink(x, 0);
        return 1;
    });
}
BENCHMARK(MaskClickTrain) TK_BLOCK_SIZES;

static void MaskIndexMode(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        std::vector<float> train(1000, 0.0f);
        // For i = 0, 5, 10, 15 this gives 0, 5, 10, 4, and eleven clicks in a row take each value
        // from 0 to 10 once. Some exceed the mask's length of eight, and each multiple of 55 gives
        // 0, like the samples between clicks.
        for (std::size_t i = 0; i < train.size(); i += 5) train[i] = static_cast<float>(i % 11);
        tk::t_object* src = tk::bench::looped(std::move(train));
        tk::t_object* x = tk::host::create_text("mask~ 1 0 0.5 1 0 0.25 1 0");
        tk::host::send_text(x, "indexmode 1");
        tk::host::connect(src, 0, x, 0);
        tk::host::sink(x, 0);
        return 1;
    });
}
BENCHMARK(MaskIndexMode) TK_BLOCK_SIZES;
