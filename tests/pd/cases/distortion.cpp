// Cross-host render cases of distortion~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

// Feeds the same sine twice, first with numbers sent to inlets 1 and 2, then with ramps connected
// there.
TK_PD_CASES {
    return {
        signals("distortion~.floats", "distortion~", {sine(N, 220, 0.9)}, 1, {"@1 0.3", "@2 0.6"}),
        signals("distortion~.signals", "distortion~",
                {sine(N, 220, 0.9), ramp(N, 0.1, 0.5), ramp(N, 0.9, 0.4)}, 1),
    };
}
