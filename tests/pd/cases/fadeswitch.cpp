// Cross-host render cases of fadeswitch~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    return {
        signals("fadeswitch~", "fadeswitch~", {noise(N, 1), noise(N, 2)}, 1, {"@0 1"}),
        // fading into an inlet without a connection: silence, whatever vector Pd gives it
        signals("fadeswitch~.open", "fadeswitch~ 2 20", {noise(N, 1)}, 1, {"@0 1"}),
    };
}
