// ziruder~: perform cost per output sample, at the default grain size and a
// small one, with the increment as a float and as a signal.
#include "bench/support.h"

namespace {

void ziruder_patch(benchmark::State& state, bool signal) {
    tk::bench::run_patch(state, [&] {
        std::vector<float> in(4096), inc(4096);
        for (std::size_t i = 0; i < in.size(); ++i) {
            in[i] = static_cast<float>(i % 89) / 89.0f - 0.5f;
            inc[i] = 0.5f + static_cast<float>(i) / 4096.0f;
        }
        tk::t_object* x = tk::host::create_text("ziruder~ " + std::to_string(state.range(1)));
        tk::host::connect(tk::bench::looped(in), 0, x, 0);
        if (signal)
            tk::host::connect(tk::bench::looped(inc), 0, x, 1);
        else
            tk::host::send_float(x, 0.75, 1);
        tk::host::sink(x, 0);
        return 1;
    });
}

void FloatIncrement(benchmark::State& s) {
    ziruder_patch(s, false);
}
void SignalIncrement(benchmark::State& s) {
    ziruder_patch(s, true);
}

// range 0: vector size, range 1: grain size
#define ZIRUDER_ARGS ->ArgsProduct({{64, 512}, {2048, 256}})->ArgNames({"block", "grain"})
BENCHMARK(FloatIncrement) ZIRUDER_ARGS;
BENCHMARK(SignalIncrement) ZIRUDER_ARGS;

}  // namespace
