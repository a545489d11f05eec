// chainstep~: the default chain with short events, value and ramp outlets.
#include "bench/support.h"

static void ChainstepShortEvents(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::t_object* x = tk::host::create_text("chainstep~ 16");
        tk::host::send_text(x, "subdiv 441");  // an event every 100 samples
        tk::host::sink(x, 0);
        tk::host::sink(x, 1);
        return 1;
    });
}
BENCHMARK(ChainstepShortEvents) TK_BLOCK_SIZES;
