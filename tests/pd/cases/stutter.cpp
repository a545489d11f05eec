// Cross-host render cases of stutter~. Locked loops set with "set_loop" take
// no random choice (the echo counts and bangs do), so they can be compared.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_ASSIST("stutter~", "stutter~ snd 2");

TK_PD_CASES {
    TestBuffer stereo{"snd", noise(2 * 10000, 7), 2};
    Case locked = with(
        signals("stutter~.locked", "stutter~ snd 2 20 200 2", {}, 2, {"@5 1", "set_loop 500 900"}),
        stereo);
    locked.events = {
        {20, "set_loop 3000 1200"}, {30, "taper 5"}, {40, "store_loop 9"}, {41, "set_loop 100 950"},
        {52, "recall_loop 9"},      {58, "mute 1"},  {60, "mute 0"}};
    return {locked};
}
