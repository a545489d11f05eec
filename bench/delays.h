// Shared by the delay benchmarks: a slow sine for inputs and delay signals,
// and the variable-line patch both tapdrift~ and tapsweep~ run.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "bench/support.h"
#include "dsp/numbers.h"

namespace tk::bench {

inline std::vector<float> slow_sine(std::size_t n, double amp, double offset) {
    std::vector<float> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<float>(offset + amp * std::sin(0.00628 * static_cast<double>(i)));
    return v;
}

// A delay signal in ms: `centre` +- 10 ms at 0.44 Hz (a period of 100000
// samples), so the read moves through the line as a vibrato does.
inline std::vector<float> vibrato(double centre) {
    std::vector<float> v(100000);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<float>(centre + 10.0 * std::sin(2 * tk::pi * static_cast<double>(i) /
                                                           static_cast<double>(v.size())));
    return v;
}

// Arguments: vector size, line seconds, interpolation, delay signal. The
// delay sits at 0.4 of the line; as a signal it swings 10 ms around that.
inline void variable_line(benchmark::State& state, const char* cls) {
    const long seconds = state.range(1);
    const bool interpolate = state.range(2) != 0, signal = state.range(3) != 0;
    run_patch(state, [&] {
        const double max_ms = 1000.0 * static_cast<double>(seconds);
        t_object* x = host::create_text(std::string(cls) + " " + std::to_string(max_ms) + " " +
                                        std::to_string(max_ms * 0.4) + " 0.5");
        host::send_text(x, interpolate ? "interpolate 1" : "interpolate 0");
        host::connect(looped(slow_sine(1000, 0.5, 0)), 0, x, 0);
        if (signal) host::connect(looped(vibrato(0.4 * max_ms)), 0, x, 1);
        host::sink(x, 0);
        return 1;
    });
}

}  // namespace tk::bench

// Vector sizes 64 and 512, lines of 1 s and 60 s, interpolation off and on,
// the delay as a number and as a signal.
#define TK_LINE_CASES ->ArgsProduct({{64, 512}, {1, 60}, {0, 1}, {0, 1}})
