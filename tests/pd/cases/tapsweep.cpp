// Cross-host render cases of tapsweep~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

// Runs number changes, connected signals and a hold in three separate cases. In the first,
// interpolation goes off at block 30, so the last value, 0.01 at block 40, is rendered without it.
// In the third, the hold ends at block 35, before the mute at 45.
TK_PD_CASES {
    CaseList all;
    Case numbers =
        signals("tapsweep~.numbers", "tapsweep~ 100 7.3 0.5", {noise(N, 3)}, 1, {"@1 12.7"});
    numbers.events = {{10, "@1 3.25"}, {20, "@2 -0.8"}, {30, "interpolate 0"}, {40, "@1 0.01"}};
    all.push_back(numbers);
    all.push_back(signals("tapsweep~.signals", "tapsweep~ 60",
                          {noise(N, 4), ramp(N, -5, 80), sine(N, 3, 1.2)}, 1, {"protect 1"}));
    // hold of the whole line
    Case hold =
        signals("tapsweep~.hold", "tapsweep~ 30 9.5 0.7", {sine(N, 330, 0.8)}, 1, {"filter 1"});
    hold.events = {{15, "inf_hold 1"}, {35, "inf_hold 0"}, {45, "mute 1"}, {50, "mute 0"}};
    all.push_back(hold);
    return all;
}
