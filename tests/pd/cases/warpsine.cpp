// Cross-host render cases of warpsine~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
using V = std::vector<std::vector<float>>;
}  // namespace

// Renders inlets 0 and 1 held at fixed numbers, then swept by ramps, the second running from 0 to
// 1.
TK_PD_CASES {
    return {
        signals("warpsine~.floats", "warpsine~", V{}, 1, {"@0 440", "@1 0.3"}),
        signals("warpsine~.signals", "warpsine~", {ramp(N, 100, 900), ramp(N, 0, 1)}, 1),
    };
}
