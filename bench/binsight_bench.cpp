// binsight~ on noise: one frame (fold, FFT, conversion) per block, at its
// defaults (overlap 4, window factor 2: an FFT of 4 x the vector size) and
// without overlap, one instance and a hundred.
#include <random>

#include "bench/support.h"

namespace {

std::vector<float> noise(std::size_t n) {
    std::mt19937 gen(1);
    std::uniform_real_distribution<float> dist(-0.5f, 0.5f);
    std::vector<float> v(n);
    for (float& s : v) s = dist(gen);
    return v;
}

void BinsightDefaults(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::t_object* x = tk::host::create_text("binsight~ 0 0 4 2");
        tk::host::connect(tk::bench::looped(noise(10007)), 0, x, 0);
        for (long k = 0; k < 3; ++k) tk::host::sink(x, k);
        return 1;
    });
}

// Without overlap, as tk_pd_bench times it: an FFT of the vector size, a
// window as long.
void BinsightNoOverlap(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::t_object* x = tk::host::create_text("binsight~ 0 0 1 1");
        tk::host::connect(tk::bench::looped(noise(10007)), 0, x, 0);
        for (long k = 0; k < 3; ++k) tk::host::sink(x, k);
        return 1;
    });
}

// A hundred instances without overlap on one source, as tk_pd_bench's
// largest count: equal sizes, so they read one window and one pair of FFT
// tables.
void BinsightHundredNoOverlap(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::t_object* src = tk::bench::looped(noise(10007));
        for (int k = 0; k < 100; ++k) {
            tk::t_object* x = tk::host::create_text("binsight~ 0 0 1 1");
            tk::host::connect(src, 0, x, 0);
            for (long j = 0; j < 3; ++j) tk::host::sink(x, j);
        }
        return 100;
    });
}

}  // namespace

BENCHMARK(BinsightDefaults) TK_BLOCK_SIZES;
BENCHMARK(BinsightNoOverlap) TK_BLOCK_SIZES;
BENCHMARK(BinsightHundredNoOverlap) TK_BLOCK_SIZES;
