// dicetick~: random clicks at every sample's odds.
#include "bench/support.h"

static void DicetickOdds(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::t_object* x = tk::host::create_text("dicetick~ 0.2 1 0.1");
        tk::host::sink(x, 0);
        return 1;
    });
}
BENCHMARK(DicetickOdds) TK_BLOCK_SIZES;
