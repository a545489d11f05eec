// lofitape~: perform cost per output sample, looping its table at two speeds
// with a signal connected to its inlet.
#include "bench/support.h"

namespace {

void lofitape_patch(benchmark::State& state, const char* speed) {
    tk::bench::run_patch(state, [&] {
        tk::t_object* x = tk::host::create_text("lofitape~ 128 10000");
        tk::host::connect(tk::bench::looped(std::vector<float>(4096, 0.25f)), 0, x, 0);
        tk::host::send_text(x, speed);
        tk::host::send_text(x, "loop");
        tk::host::sink(x, 0);
        tk::host::sink(x, 1);
        return 1;
    });
}

void Loop(benchmark::State& s) {
    lofitape_patch(s, "speed 1");
}
void LoopBackwardsFast(benchmark::State& s) {
    lofitape_patch(s, "speed -37");
}

BENCHMARK(Loop) TK_BLOCK_SIZES;
BENCHMARK(LoopBackwardsFast) TK_BLOCK_SIZES;

}  // namespace
