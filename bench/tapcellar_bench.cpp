// tapcellar~: a buffer~ holding a 1 s or a 60 s line, interpolating and not,
// the delay as a number and as a signal, one and two channels (the time is
// per channel). Arguments: vector size, line seconds, interpolation, delay
// signal, channels.
#include "bench/delays.h"

namespace {

void Tapcellar(benchmark::State& state) {
    const long seconds = state.range(1), chans = state.range(4);
    const long interpolate = state.range(2);
    const bool signal = state.range(3) != 0;
    tk::bench::run_patch(state, [&] {
        const double max_ms = 1000.0 * static_cast<double>(seconds);
        tk::host::buffer_new("line", 44100 * seconds, chans);
        tk::t_object* x = tk::host::create_text(
            "tapcellar~ line " + std::to_string(chans) + " " + std::to_string(max_ms) + " " +
            std::to_string(max_ms * 0.4) + " 0.5 " + std::to_string(interpolate));
        for (long c = 0; c < chans; ++c) {
            tk::host::connect(tk::bench::looped(tk::bench::slow_sine(1000 + c, 0.5, 0)), 0, x, c);
            tk::host::sink(x, c);
        }
        if (signal)
            tk::host::connect(tk::bench::looped(tk::bench::vibrato(0.4 * max_ms)), 0, x, chans);
        return static_cast<int>(chans);
    });
}

}  // namespace

BENCHMARK(Tapcellar)->ArgsProduct({{64, 512}, {1, 60}, {0, 1}, {0, 1}, {1, 2}});
