// Cross-host render cases of channel~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    CaseList all = {signals("channel~", "channel~", {noise(N, 7)}, 1, {"@1 5"})};
    // a number too large for an integer inlet saturates as in the stand-in host
    Case huge = signals("channel~.huge", "channel~", {noise(N, 7)}, 1, {"@1 5"});
    huge.events = {{20, "@1 1e30"}};
    all.push_back(huge);
    return all;
}
