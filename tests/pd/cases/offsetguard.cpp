// Cross-host render cases of offsetguard~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    return {signals("offsetguard~", "offsetguard~", {sine(N, 220, 0.5, 0.3)}, 1)};
}
