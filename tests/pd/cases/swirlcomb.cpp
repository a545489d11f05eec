// Cross-host render cases of swirlcomb~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

// Covers inlets 1 to 4 first with numbers, mostly changed while audio runs, then with a signal on
// each. The number events must be set before push_back, which stores a copy of the case.
TK_PD_CASES {
    CaseList all;
    Case numbers = signals("swirlcomb~.numbers", "swirlcomb~ 15 0.3 3 5 0.8", {noise(N, 13)}, 1,
                           {"@1 0.5", "@2 7"});
    numbers.events = {{15, "@3 -2"},  {20, "@3 11"},  {25, "@4 0.3"}, {30, "protect 0"},
                      {31, "@1 0.9"}, {45, "mute 1"}, {50, "mute 0"}};
    all.push_back(numbers);
    all.push_back(signals(
        "swirlcomb~.signals", "swirlcomb~ 10",
        {noise(N, 14), sine(N, 2, 0.6), ramp(N, 40, -40), ramp(N, 1, 90), sine(N, 5, 0.6, 0.5)},
        1));
    return all;
}
