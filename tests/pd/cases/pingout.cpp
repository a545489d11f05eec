// Cross-host render cases of pingout~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

// a float outlet is recorded through sig~: the value from the block after its click
TK_PD_CASES {
    return {{"pingout~",
             "pingout~",
             {clicks(N, {{5, 0.25f}, {63, 3}, {200, 0.5f}, {210, 0.75f}, {1000, -1}, {4095, 2}})},
             1,
             {0},
             {},
             0}};
}
