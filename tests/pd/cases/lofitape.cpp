// Cross-host render cases of lofitape~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

// 1000 cells at 20000 Hz: the table fills in 2205 samples; then it is played,
// looped backwards and forwards at other speeds, and dumped.
TK_PD_CASES {
    Case modes =
        signals("lofitape~.modes", "lofitape~ 20000 50", {sine(N, 37, 0.8, 0.1)}, 2, {"record"});
    modes.events = {{36, "speed 1.75"}, {36, "play"},   {44, "speed -0.7"},
                    {44, "loop"},       {52, "dump"},   {56, "speed 3"},
                    {56, "loop"},       {60, "record"}, {62, "stop"}};
    Case sizes = signals("lofitape~.sizes", "lofitape~ 10000", {ramp(N, -1, 1)}, 2, {"record"});
    sizes.events = {{10, "size 30"},  {10, "record"}, {20, "ksrate 3000"}, {20, "loop"},
                    {40, "ksrate 0"}, {40, "play"},   {50, "dump"}};
    return {modes, sizes};
}
