// fourstage~ retriggered every 10000 samples, so every segment is passed.
#include "bench/support.h"

// Times fourstage~ fed by a loop whose only nonzero sample is a 0.5 at its start.
static void FourstageEnvelope(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        // At 44100 Hz this loop lasts about 227 ms, longer than the 210 that the first four
        // arguments add up to.
        std::vector<float> clicks(10000, 0.0f);
        clicks[0] = 0.5f;
        tk::t_object* src = tk::bench::looped(clicks);
        tk::t_object* x = tk::host::create_text("fourstage~ 10 50 50 100 0.7 0.2");
        tk::host::connect(src, 0, x, 0);
        tk::host::sink(x, 0);
        return 1;
    });
}
BENCHMARK(FourstageEnvelope) TK_BLOCK_SIZES;
