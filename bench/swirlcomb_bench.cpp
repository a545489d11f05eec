// swirlcomb~: two swept lines (always interpolating) of 1 s and 60 s, the
// sweeps built in or the depth as a signal. Arguments: vector size, line
// seconds, depth signal.
#include "bench/delays.h"

namespace {

void Swirlcomb(benchmark::State& state) {
    const long seconds = state.range(1);
    const bool depth = state.range(2) != 0;
    tk::bench::run_patch(state, [&] {
        tk::t_object* x = tk::host::create_text("swirlcomb~ " + std::to_string(1000 * seconds));
        tk::host::connect(tk::bench::looped(tk::bench::slow_sine(1000, 0.5, 0)), 0, x, 0);
        if (depth)
            tk::host::connect(tk::bench::looped(tk::bench::slow_sine(10000, 0.3, 0.6)), 0, x, 4);
        tk::host::sink(x, 0);
        return 1;
    });
}

}  // namespace

BENCHMARK(Swirlcomb)->ArgsProduct({{64, 512}, {1, 60}, {0, 1}});
