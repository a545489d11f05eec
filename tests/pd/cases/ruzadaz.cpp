// Cross-host render cases of ruzadaz~. The first segment is drawn at random at
// "dsp", so the object starts muted and a loop set with "set_loop" replaces it;
// locked loops without variations take no random choice.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_ASSIST("ruzadaz~", "ruzadaz~ snd 2 2");

TK_PD_CASES {
    TestBuffer stereo{"snd", noise(2 * 20000, 8), 2};
    Case locked =
        with(signals("ruzadaz~.locked", "ruzadaz~ snd 2 2", {}, 2, {"mute 1", "@5 1"}), stereo);
    locked.events = {{1, "set_loop 1000 2000 1"}, {1, "mute 0"},
                     {20, "store_loop 2"},        {25, "set_loop 9000 700 -0.75"},
                     {40, "recall_loop 2"},       {50, "increment_adjust 1"},
                     {50, "fixed_increment 0.5"}};
    return {locked};
}
