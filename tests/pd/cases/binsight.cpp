// Cross-host render cases of binsight~: magnitude, frequency and index
// outlets bit for bit, at the defaults, with other factors, and through
// overlap, winfac and mute changes while audio runs.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    CaseList all;
    std::vector<float> tones = sine(N, 1378.125, 0.5);
    const std::vector<float> hiss = noise(N, 17);
    for (std::size_t i = 0; i < tones.size(); ++i) tones[i] += 0.1f * hiss[i];
    all.push_back(signals("binsight~.defaults", "binsight~", {tones}, 3));
    all.push_back(signals("binsight~.noise", "binsight~ 0 0 8 4", {noise(N, 5)}, 3));
    all.push_back(signals("binsight~.overlap1", "binsight~ 0 0 1 1", {tones}, 3));
    Case changes = signals("binsight~.changes", "binsight~", {tones}, 3, {"winfac 1"});
    changes.events = {{10, "overlap 2"}, {20, "mute 1"}, {30, "mute 0"}, {40, "winfac 8"}};
    all.push_back(changes);
    return all;
}
