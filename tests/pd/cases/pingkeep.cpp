// Cross-host render cases of pingkeep~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

// The first case varies click height and sign; the second puts clicks on samples 0, 63 and 64,
// around a 64-sample block boundary.
TK_PD_CASES {
    return {
        signals("pingkeep~", "pingkeep~",
                {clicks(N, {{10, 1}, {30, 0.5f}, {700, -0.25f}, {4000, 2}})}, 1),
        signals("pingkeep~.edges", "pingkeep~", {clicks(N, {{0, 0.3f}, {63, 0.7f}, {64, -1}})}, 1),
    };
}
