// Cross-host render cases of pulsegrid~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    return {signals("pulsegrid~", "pulsegrid~ 120 1 2", {clicks(N, {{0, 1}})}, 2)};
}
