// bendtable~: table lookup of a full-scale sine, and the table's rebuild.
#include <cmath>

#include "bench/support.h"

namespace {

// Times bendtable~ on a looped sine: at 0.0628 radians a sample a cycle takes about 100 samples,
// so 1000 samples hold almost exactly ten and the loop wraps with hardly a step.
std::vector<float> sine(std::size_t n) {
    std::vector<float> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<float>(std::sin(0.0628 * i));
    return v;
}

void BendtablePerform(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::t_object* src = tk::bench::looped(sine(1000));
        tk::t_object* x = tk::host::create_text("bendtable~");
        tk::host::connect(src, 0, x, 0);
        tk::host::sink(x, 0);
        return 1;
    });
}

// A rebuild of the 65536-entry table: one instance takes two weight lists in
// turn (the default one and another), so that each list builds a table and
// frees the one before. Reported per rebuild.
void BendtableRebuild(benchmark::State& state) {
    tk::host::reset();
    tk::host::set_plugin_dir(TK_PLUGIN_DIR);
    tk::t_object* x = tk::host::create_text("bendtable~");
    const char* lists[] = {"0 0.33 0.33 0.34", "0 0.33 0.33 0.33"};
    long k = 0;
    for (auto _ : state) tk::host::send_text(x, lists[k++ % 2]);
    tk::host::reset();
}

}  // namespace

BENCHMARK(BendtablePerform) TK_BLOCK_SIZES;
BENCHMARK(BendtableRebuild)->Unit(benchmark::kMicrosecond);
