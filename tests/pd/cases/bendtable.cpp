// Cross-host render cases of bendtable~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    return {signals("bendtable~", "bendtable~", {sine(N, 330, 0.9)}, 1)};
}
