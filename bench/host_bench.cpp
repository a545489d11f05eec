// The host's own cost per block with an empty chain.
#include "bench/support.h"

// Times two baselines, blocks with no objects in them and blocks with pingkeep~ on a silent loop;
// the difference covers the source, the object and its sink.
static void HostEmptyChain(benchmark::State& state) {
    tk::bench::run_patch(state, [] { return 0; });
}
BENCHMARK(HostEmptyChain) TK_BLOCK_SIZES;

static void PingkeepPerform(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::t_object* src = tk::bench::looped(std::vector<float>(1000, 0.0f));
        tk::t_object* x = tk::host::create_text("pingkeep~");
        tk::host::connect(src, 0, x, 0);
        tk::host::sink(x, 0);
        return 1;
    });
}
BENCHMARK(PingkeepPerform) TK_BLOCK_SIZES;
