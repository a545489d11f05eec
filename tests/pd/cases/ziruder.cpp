// Cross-host render cases of ziruder~: a float increment, a signal increment
// that dips below zero, and mute.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    CaseList all;
    auto input = noise(N, 21);
    all.push_back(signals("ziruder~.float", "ziruder~ 300", {input}, 1, {"@1 0.75"}));
    all.push_back(signals("ziruder~.signal", "ziruder~ 500", {input, ramp(N, -0.2, 2.1)}, 1));
    Case muted = signals("ziruder~.mute", "ziruder~", {sine(N, 330, 0.5)}, 1, {"@1 1.5"});
    muted.events = {{10, "mute 1"}, {20, "mute 0"}, {40, "@1 0.5"}};
    all.push_back(muted);
    return all;
}
