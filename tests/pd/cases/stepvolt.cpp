// Cross-host render cases of stepvolt~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    return {signals("stepvolt~", "stepvolt~ 600 4 0.5", {clicks(N, {})}, 2,
                    {"list 1 2 3 4 5", "fourstage 1 2 3 0.5", "internal_clock 1"})};
}
