// Cross-host render cases of fourstage~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
using V = std::vector<std::vector<float>>;
}  // namespace

TK_PD_CASES {
    return {signals("fourstage~", "fourstage~", V{}, 1, {"bang"})};
}
