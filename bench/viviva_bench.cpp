// viviva~: ns per sample per instance with 8 and 256 harmonics, with a number
// width (weights computed once) and with a moving width signal.
#include "bench/support.h"

namespace {

void viviva_patch(benchmark::State& state, long harmonics, bool width_signal) {
    tk::bench::run_patch(state, [=] {
        // 40 Hz keeps 256 harmonics below the Nyquist frequency
        tk::t_object* x = tk::host::create_text("viviva~ 40 " + std::to_string(harmonics));
        if (width_signal) {
            std::vector<float> width(1000);
            for (std::size_t i = 0; i < width.size(); ++i)
                width[i] = static_cast<float>(i) / 1000.0f;
            tk::host::connect(tk::bench::looped(width), 0, x, 1);
        }
        tk::host::sink(x, 0);
        return 1;
    });
}

void Viviva8(benchmark::State& state) {
    viviva_patch(state, 8, false);
}
void Viviva256(benchmark::State& state) {
    viviva_patch(state, 256, false);
}
void Viviva8WidthSignal(benchmark::State& state) {
    viviva_patch(state, 8, true);
}
void Viviva256WidthSignal(benchmark::State& state) {
    viviva_patch(state, 256, true);
}

}  // namespace

BENCHMARK(Viviva8) TK_BLOCK_SIZES;
BENCHMARK(Viviva256) TK_BLOCK_SIZES;
BENCHMARK(Viviva8WidthSignal) TK_BLOCK_SIZES;
BENCHMARK(Viviva256WidthSignal) TK_BLOCK_SIZES;
