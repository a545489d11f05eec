// Cross-host render cases of flurrytick~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    CaseList all = {signals("flurrytick~", "flurrytick~",
                            {clicks(N, {{10, 1}, {1200, 0.5f}, {2500, -1}})}, 1,
                            {"setflam 10 2 6 1.5 0.8"})};
    // the veto inlet connected: the second click falls in its non-zero stretch
    std::vector<float> veto(N, 0.0f);
    for (long i = 1100; i < 1400; ++i) veto[static_cast<std::size_t>(i)] = 1.0f;
    all.push_back(signals("flurrytick~.veto", "flurrytick~",
                          {clicks(N, {{10, 1}, {1200, 0.5f}, {2500, -1}}), veto}, 1,
                          {"setflam 10 2 6 1.5 0.8"}));
    return all;
}
