// Cross-host render cases of humwheel~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
using V = std::vector<std::vector<float>>;
}  // namespace

TK_PD_CASES {
    CaseList all = {signals("humwheel~", "humwheel~", {ramp(N, 100, 400)}, 1)};
    // messages while audio runs
    Case wheel =
        signals("humwheel~.changes", "humwheel~ 220 4096 sawtooth 12", V{}, 1, {"fadetime 20"});
    wheel.events = {{10, "square"}, {25, "list 0 1 0.5 0.25"}, {40, "@1 0.25"}, {50, "@0 330"}};
    all.push_back(wheel);
    return all;
}
