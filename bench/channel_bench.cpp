// channel~: one sample of the block held over the block.
#include "bench/support.h"

namespace {

void ChannelPerform(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        std::vector<float> in(1000);
        for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<float>(i);
        tk::t_object* src = tk::bench::looped(std::move(in));
        tk::t_object* x = tk::host::create_text("channel~ 5");
        tk::host::connect(src, 0, x, 0);
        tk::host::sink(x, 0);
        return 1;
    });
}

}  // namespace

BENCHMARK(ChannelPerform) TK_BLOCK_SIZES;
