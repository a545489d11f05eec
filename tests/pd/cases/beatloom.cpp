// Cross-host render cases of beatloom~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    return {signals("beatloom~", "beatloom~ 120 2", {clicks(N, {})}, 5,
                    {"store 0 1 0 1 4 1 0.5 0 1 1 2 3 1 1 2 0.7 0 0.3 4 1 0.5 1 1"})};
}
