// offsetguard~: three high-pass sections on a signal with an offset.
#include <cmath>

#include "bench/support.h"

namespace {

// Times offsetguard~ on a looped sine of amplitude 0.5 raised by 0.2, so it swings from -0.3 to
// 0.7; the loop holds nearly ten whole cycles and its mean stays close to 0.2.
void OffsetguardPerform(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        std::vector<float> in(1000);
        for (std::size_t i = 0; i < in.size(); ++i)
            in[i] = static_cast<float>(0.2 + 0.5 * std::sin(0.0628 * i));
        tk::t_object* src = tk::bench::looped(std::move(in));
        tk::t_object* x = tk::host::create_text("offsetguard~");
        tk::host::connect(src, 0, x, 0);
        tk::host::sink(x, 0);
        return 1;
    });
}

}  // namespace

BENCHMARK(OffsetguardPerform) TK_BLOCK_SIZES;
