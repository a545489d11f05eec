// Cross-host render cases of player~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

// player~ on a buffer~ of the same samples in both hosts
TK_PD_CASES {
    CaseList all;
    TestBuffer mono{"snd", noise(1000, 3), 1}, stereo{"snd2", noise(2000, 4), 2};
    auto notes = clicks(N, {{3, 1}, {100, 0.5f}, {101, -0.7f}, {700, 1}, {1500, 0.25f}, {3000, 1}});
    all.push_back(with(
        signals("player~.interpolating", "player~ snd 1 2", {notes, ramp(N, 0.5, 2)}, 1), mono));
    all.push_back(with(signals("player~.truncating", "player~ snd 1 3", {notes}, 1,
                               {"interpolation 0", "@1 -0.75"}),
                       mono));
    all.push_back(
        with(signals("player~.stereo", "player~ snd2 2 4", {notes, ramp(N, 1.5, -1)}, 2), stereo));
    // the buffer's life while notes play: shrunk, reloaded, deleted
    Case life = with(signals("player~.life", "player~ snd 1 4",
                             {clicks(N, {{0, 1}, {700, 0.5f}, {1300, 1}, {2600, 1}, {3300, 1}})}, 1,
                             {"interpolation 0", "@1 0.5"}),
                     mono);
    life.events = {{4, "buffer snd size 300 1"},
                   {15, "buffer snd read other"},
                   {30, "@1 -0.25"},
                   {45, "buffer snd delete"}};
    life.files = {{"other", sine(1500, 500, 0.8), 1}};
    all.push_back(life);
    return all;
}
