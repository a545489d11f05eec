// wobbletap~: the swept delay (always interpolating) over a 1 s and a 60 s
// line, the sweep built in or overridden by a signal. Arguments: vector size,
// line seconds, override.
#include "bench/delays.h"

namespace {

void Wobbletap(benchmark::State& state) {
    const long seconds = state.range(1);
    const bool override = state.range(2) != 0;
    tk::bench::run_patch(state, [&] {
        tk::t_object* x =
            tk::host::create_text("wobbletap~ " + std::to_string(1000 * seconds) + " 0.3 0.5 0.4");
        tk::host::connect(tk::bench::looped(tk::bench::slow_sine(1000, 0.5, 0)), 0, x, 0);
        if (override)
            tk::host::connect(tk::bench::looped(tk::bench::slow_sine(10000, 0.2, 0.5)), 0, x, 4);
        tk::host::sink(x, 0);
        return 1;
    });
}

}  // namespace

BENCHMARK(Wobbletap)->ArgsProduct({{64, 512}, {1, 60}, {0, 1}});
