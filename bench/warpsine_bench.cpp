// warpsine~: ns per sample per instance with a number slope (one exponential
// a sample) and with a moving slope signal (two a sample).
#include "bench/support.h"

namespace {

void warpsine_patch(benchmark::State& state, bool slope_signal) {
    tk::bench::run_patch(state, [=] {
        tk::t_object* x = tk::host::create_text("warpsine~");
        tk::host::send_float(x, 3.0, 1);
        if (slope_signal) {
            std::vector<float> slope(1000);
            for (std::size_t i = 0; i < slope.size(); ++i)
                slope[i] = -10.0f + 0.02f * static_cast<float>(i);
            tk::host::connect(tk::bench::looped(slope), 0, x, 1);
        }
        tk::host::sink(x, 0);
        return 1;
    });
}

void Warpsine(benchmark::State& state) {
    warpsine_patch(state, false);
}
void WarpsineSlopeSignal(benchmark::State& state) {
    warpsine_patch(state, true);
}

}  // namespace

BENCHMARK(Warpsine) TK_BLOCK_SIZES;
BENCHMARK(WarpsineSlopeSignal) TK_BLOCK_SIZES;
