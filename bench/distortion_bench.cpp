// distortion~: knee and cut from numbers, and from signals.
#include <cmath>

#include "bench/support.h"

namespace {

// Times distortion~ on the same input twice, once with its two settings given as creation
// arguments and once with signals at inlets 1 and 2. The sine built here serves as input and as
// moving settings.
std::vector<float> sine(std::size_t n, double amp, double offset) {
    std::vector<float> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<float>(offset + amp * std::sin(0.0628 * i));
    return v;
}

void DistortionFixed(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::t_object* src = tk::bench::looped(sine(1000, 1, 0));
        tk::t_object* x = tk::host::create_text("distortion~ 0.1 0.3");
        tk::host::connect(src, 0, x, 0);
        tk::host::sink(x, 0);
        return 1;
    });
}

void DistortionSignals(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::t_object* x = tk::host::create_text("distortion~");
        tk::host::connect(tk::bench::looped(sine(1000, 1, 0)), 0, x, 0);
        // This signal runs from 0.05 to 0.15 and the next from 0.3 to 0.5, so their ranges never
        // cross. Lengths 1000, 997 and 991 share no factor, which keeps the three loops from soon
        // realigning.
        tk::host::connect(tk::bench::looped(sine(997, 0.05, 0.1)), 0, x, 1);
        tk::host::connect(tk::bench::looped(sine(991, 0.1, 0.4)), 0, x, 2);
        tk::host::sink(x, 0);
        return 1;
    });
}

}  // namespace

BENCHMARK(DistortionFixed) TK_BLOCK_SIZES;
BENCHMARK(DistortionSignals) TK_BLOCK_SIZES;
