// fadeswitch~ with 8 inputs: passing one input on, and crossfading all the time.
#include "bench/support.h"

namespace {

// Times fadeswitch~ on constant inputs, input k holding the value k, with a plain switch to
// channel 3 and with a very long fade to it. Both cases build the same wiring here and then send
// the message.
tk::t_object* eight_inputs(const char* args) {
    tk::t_object* x = tk::host::create_text(args);
    for (long k = 0; k < 8; ++k)
        tk::host::connect(tk::bench::looped(std::vector<float>(1000, static_cast<float>(k))), 0, x,
                          k);
    tk::host::sink(x, 0);
    return x;
}

void FadeswitchSteady(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::host::send_text(eight_inputs("fadeswitch~ 8"), "channel 3");
        return 1;
    });
}

void FadeswitchCrossfading(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        // The fade has to outlast the whole run, or later blocks would time the steady case.
        tk::t_object* x = eight_inputs("fadeswitch~ 8 100000000");  // a crossfade of 2^31 samples
        tk::host::send_text(x, "channel 3");
        return 1;
    });
}

}  // namespace

BENCHMARK(FadeswitchSteady) TK_BLOCK_SIZES;
BENCHMARK(FadeswitchCrossfading) TK_BLOCK_SIZES;
