// Cross-host render cases of notereel~.
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_ASSIST("notereel~", "notereel~ snd 2 5");

// Notes forward and backward, a note refused while one sounds, a note on a
// buffer of another channel count.
TK_PD_CASES {
    TestBuffer stereo{"snd", noise(2 * 20000, 5), 2}, mono{"one", noise(20000, 6), 1};
    Case notes = with(signals("notereel~.stereo", "notereel~ snd 2 5", {}, 2), stereo);
    notes.events = {{2, "list 10 20 1.5 0.8"},
                    {10, "list 300 30 -1 0.5"},
                    {12, "list 0 10 1 1"},
                    {40, "taper 1"},
                    {40, "list 50 15 0.75 1"}};
    Case wide = with(signals("notereel~.mono-on-stereo", "notereel~ snd 1", {}, 1), stereo);
    wide.events = {{1, "list 100 40 -0.5 1"}, {45, "list 5 12 2.5 0.6"}};
    Case narrow = with(signals("notereel~.stereo-on-mono", "notereel~ one 2 2", {}, 2), mono);
    narrow.events = {{3, "list 20 60 1.25 0.9"}};
    return {notes, wide, narrow};
}
