// Cross-host render cases of wobbletap~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

// Compares number changes, connected signals and the last inlet in three cases. The first sends
// inlet 3 a value above 1 twice, 1.5 before "protect 0" and 1.2 one block after it. The last
// connects silence to inlets 1 to 3, so only noise and the inlet 4 ramp, from -0.2 to 1.2, vary.
TK_PD_CASES {
    CaseList all;
    const std::vector<float> zeros(N, 0.0f);  // connected, silent
    Case numbers = signals("wobbletap~.numbers", "wobbletap~ 30 2 0.5 0.6", {noise(N, 10)}, 1,
                           {"@1 13.5", "@2 0.7", "@3 0.5"});
    numbers.events = {{20, "@1 -40"}, {30, "@3 1.5"}, {40, "protect 0"},
                      {41, "@3 1.2"}, {50, "mute 1"}, {55, "mute 0"}};
    all.push_back(numbers);
    all.push_back(signals("wobbletap~.signals", "wobbletap~ 20",
                          {noise(N, 11), ramp(N, -30, 30), sine(N, 3, 0.6, 0.4), sine(N, 1, 1.1)},
                          1));
    all.push_back(signals("wobbletap~.override", "wobbletap~ 20 5 0.3 0.4",
                          {noise(N, 12), zeros, zeros, zeros, ramp(N, -0.2, 1.2)}, 1));
    return all;
}
