// Cross-host render cases of mask~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

// Sends six clicks 500 samples apart, one at half height and one negative, after the mask and
// sequence messages.
TK_PD_CASES {
    return {signals("mask~", "mask~ 1 0 1 1",
                    {clicks(N, {{0, 1}, {500, 0.5f}, {1000, 1}, {1500, -1}, {2000, 1}, {2500, 1}})},
                    1, {"addmask 2 0 1", "sequence 0 2"})};
}
