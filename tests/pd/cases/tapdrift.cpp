// Cross-host render cases of tapdrift~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    CaseList all;
    // numbers at the delay and feedback inlets, before audio and while it runs
    Case numbers = signals("tapdrift~.numbers", "tapdrift~ 100 7.3 0.5 1", {noise(N, 1)}, 1,
                           {"@1 12.7", "@2 0.6"});
    numbers.events = {
        {10, "@1 3.25"}, {20, "@2 -0.8"}, {30, "@1 99.9"}, {40, "interpolate 0"}, {50, "clear"}};
    all.push_back(numbers);
    // signals at both, the delay beyond both clamps, the feedback protected
    all.push_back(signals("tapdrift~.signals", "tapdrift~ 60 0 0 1",
                          {noise(N, 2), ramp(N, -5, 80), sine(N, 3, 1.2)}, 1, {"protect 1"}));
    // filter, hold of the last delay, mute
    Case hold = signals("tapdrift~.hold", "tapdrift~ 50 9.5 0.7", {sine(N, 330, 0.8)}, 1,
                        {"filter 1", "coef 0.3"});
    hold.events = {{15, "inf_hold 1"}, {35, "inf_hold 0"}, {45, "mute 1"}, {50, "mute 0"}};
    all.push_back(hold);
    return all;
}
