// beatloom~ with 8 slots, every signal outlet connected, a busy pattern playing:
// each slot fires every 16th of a beat, so attacks, held increments and pattern
// starts all take their share of the cost.
#include <string>

#include "bench/support.h"

static void BeatloomEightSlots(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::t_object* x = tk::host::create_text("beatloom~ 120 8");
        std::string store = "store 0 4";
        for (int s = 0; s < 8; ++s) {
            store.append(" ").append(std::to_string(s)).append(" 4 64");
            for (int k = 0; k < 64; ++k) store += (k + s) % 3 == 0 ? " 0" : " 0.8";
            for (int k = 0; k < 64; ++k)
                if ((k + s) % 3 != 0) store += " 1.5";
        }
        tk::host::send_text(x, store);
        for (long k = 0; k < 2 * 8 + 1; ++k) tk::host::sink(x, k);
        return 1;
    });
}
BENCHMARK(BeatloomEightSlots) TK_BLOCK_SIZES;
