// stepvolt~ under both clocks, both signal outlets and the bang outlet connected.
#include "bench/support.h"

static void StepvoltInternal(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::t_object* x = tk::host::create_text("stepvolt~ 480 4");
        tk::host::send_text(x, "banggate 1");
        tk::host::sink(x, 0);
        tk::host::sink(x, 1);
        return 1;
    });
}
BENCHMARK(StepvoltInternal) TK_BLOCK_SIZES;

static void StepvoltExternal(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        // One click per 4410-sample loop, so about one block in 69 at vector size 64, and one in
        // nine at 512, carries a clock pulse.
        std::vector<float> clicks(4410, 0.0f);
        clicks[0] = 1.0f;
        tk::t_object* src = tk::bench::looped(clicks);
        tk::t_object* x = tk::host::create_text("stepvolt~");
        tk::host::send_text(x, "external_clock 1");
        tk::host::send_text(x, "banggate 1");
        tk::host::connect(src, 0, x, 0);
        tk::host::sink(x, 0);
        tk::host::sink(x, 1);
        // The click source runs inside the timed blocks too but is not counted as an instance, so
        // per_sample includes its share.
        return 1;
    });
}
BENCHMARK(StepvoltExternal) TK_BLOCK_SIZES;
