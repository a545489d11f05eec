// Cross-host render cases of rucklemill~. The direct mode plays the buffer
// without random draws, so both hosts must agree bit for bit. A prepared note
// takes a random pan (the generator is seeded from the time), so it is never
// heard here: one with a fixed chain (the cycle's transposition, then the
// retrograde) is grabbed into the buffer while it counts down, and the direct
// mode then plays the buffer, so the preparation is compared too.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_ASSIST("rucklemill~", "rucklemill~ drums 1000 8192 4");

TK_PD_CASES {
    CaseList all;
    TestBuffer mono{"snd", noise(1000, 5), 1}, stereo{"snd2", noise(1600, 6), 2};
    // the cycle's transpositions, steals of the slot furthest in, negative clicks
    all.push_back(with(signals("rucklemill~.direct", "rucklemill~ snd 1000 64 3",
                               {clicks(N, {{5, 1},
                                           {70, 0.5f},
                                           {71, -0.75f},
                                           {400, 1},
                                           {900, 0.25f},
                                           {901, 1},
                                           {1700, -1},
                                           {2500, 0.5f},
                                           {3100, 1}})},
                               2, {"block_dsp 1", "tcycle 0.5 2 1.25 0.75"}),
                       mono));
    // stereo at the original speed, with mute, stop, a new cycle and "gozero"
    Case controls = with(signals("rucklemill~.direct_stereo", "rucklemill~ snd2 1000 100 2",
                                 {clicks(N, {{0, 1},
                                             {300, 0.5f},
                                             {650, 1},
                                             {1400, 0.8f},
                                             {2000, 1},
                                             {2900, -0.5f},
                                             {3500, 1}})},
                                 2, {"block_dsp 1"}),
                         stereo);
    controls.events = {{8, "mute 1"}, {12, "mute 0"}, {20, "tcycle 1.5 0.5"},
                       {30, "stop"},  {40, "gozero"}, {50, "latency 300"}};
    all.push_back(controls);
    // the buffer shrunk and reloaded while notes play and count down
    Case life = with(signals("rucklemill~.direct_life", "rucklemill~ snd 1000 64 4",
                             {clicks(N, {{0, 1}, {700, 0.5f}, {1300, 1}, {2600, 1}, {3300, 1}})}, 2,
                             {"block_dsp 1", "tcycle 0.75 1.5"}),
                     mono);
    life.events = {{4, "buffer snd size 300 1"}, {15, "buffer snd read other"}};
    life.files = {{"other", sine(1500, 500, 0.8), 1}};
    all.push_back(life);
    // a note prepared on each host's queue, grabbed while it counts down, then
    // heard through the direct mode (the slot goes on counting in that mode)
    Case grabbed =
        with(signals("rucklemill~.prepared_grab", "rucklemill~ snd2 1000 2000 2",
                     {clicks(N, {{0, 0.7f}, {2600, 0.5f}, {3000, -1}})}, 2,
                     {"tcycle 0.75", "soloproc 12", "maximum_process 1", "minimum_process 1"}),
             TestBuffer{"snd2", noise(2000, 8), 2});
    grabbed.events = {{8, "grab"}, {10, "block_dsp 1"}};
    all.push_back(grabbed);
    return all;
}
