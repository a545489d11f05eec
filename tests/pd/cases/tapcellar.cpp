// Cross-host render cases of tapcellar~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

// Renders the object against a two-channel buffer that each case carries with it. The first two
// cases start from 3000 silent frames, driven by numbers and then by signals. The third starts
// from noise under the same buffer name, shrinks it to 1500 frames at block 12, and reloads it
// with 2000 frames at block 35, while the hold set at 25 is still on. The files entry must keep
// the name used in the read message.
TK_PD_ASSIST("tapcellar~", "tapcellar~ cellar 2");

// tapcellar~ writing into a buffer~ of the same samples in both hosts
TK_PD_CASES {
    CaseList all;
    TestBuffer cellar{"cellar", std::vector<float>(2 * 3000, 0.0f), 2};
    Case numbers = with(signals("tapcellar~.numbers", "tapcellar~ cellar 2 50 10 0.5",
                                {noise(N, 5), sine(N, 200, 0.7)}, 2, {"@3 0.6", "@2 13.3"}),
                        cellar);
    numbers.events = {{10, "@2 4.5"}, {20, "interpolate 1"}, {30, "@3 -0.9"}};
    all.push_back(numbers);
    all.push_back(with(
        signals("tapcellar~.signals", "tapcellar~ cellar 2 50 0 0 1",
                {noise(N, 6), noise(N, 7), ramp(N, -3, 60), sine(N, 2, 1.3)}, 2, {"protect 1"}),
        cellar));
    // the buffer's life: filled, shrunk, reloaded; hold and mute
    TestBuffer full{"cellar", noise(2 * 3000, 9), 2};
    Case life = with(signals("tapcellar~.life", "tapcellar~ cellar 2 50 20 0.4",
                             {noise(N, 8), sine(N, 300, 0.5)}, 2),
                     full);
    life.events = {{12, "buffer cellar size 1500 2"},
                   {25, "inf_hold 1"},
                   {35, "buffer cellar read other"},
                   {45, "inf_hold 0"},
                   {50, "mute 1"},
                   {55, "mute 0"}};
    life.files = {{"other", sine(2 * 2000, 500, 0.8), 2}};
    all.push_back(life);
    return all;
}
