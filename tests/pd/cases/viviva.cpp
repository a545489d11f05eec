// Cross-host render cases of viviva~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
using V = std::vector<std::vector<float>>;
}  // namespace

// Drives both inlets in two ways: as the numbers 300 and 0.25 with no signal connected, then as
// rising ramps.
TK_PD_CASES {
    return {
        signals("viviva~.floats", "viviva~", V{}, 1, {"@0 300", "@1 0.25"}),
        signals("viviva~.signals", "viviva~", {ramp(N, 50, 2000), ramp(N, 0.1, 0.9)}, 1),
    };
}
