// Shared set-up for the benchmarks: a patch in the stand-in host, run block by
// block, reported as nanoseconds per output sample per instance.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "hosts/standin/host.h"

namespace tk::bench {

// Builds a patch with `make` (which returns how many measured instances it
// made), starts audio at the benchmark's vector size (range 0) and runs blocks.
// Reports "per_sample": time per sample per measured instance.
inline void run_patch(benchmark::State& state, const std::function<int()>& make) {
    host::reset();
    host::set_plugin_dir(TK_PLUGIN_DIR);
    host::set_vector_size(state.range(0));
    int instances = make();
    host::dsp_start();
    host::run(8);  // warm up
    for (auto _ : state) host::run(1);
    double samples = static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)) *
                     (instances > 0 ? instances : 1);
    // seconds per sample per instance; the report prints it with an SI prefix ("5.1n")
    state.counters["per_sample"] =
        benchmark::Counter(samples, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    host::reset();
}

// A looping source of `samples`, for a signal inlet.
inline t_object* looped(std::vector<float> samples) {
    return host::source(std::move(samples), true);
}

}  // namespace tk::bench

// The vector sizes every benchmark reports.
#define TK_BLOCK_SIZES ->Arg(64)->Arg(512)
