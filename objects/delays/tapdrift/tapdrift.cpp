// tapdrift~: a variable delay line with feedback, filter and hold, whose delay
// signal never comes closer than one sample; hold loops the last d samples.
// Interpolation is creation argument 4 (off by default). The line itself is
// objects/delays/tapline/tapline.h, shared with tapsweep~.
#include "objects/delays/tapline/tapline.h"

TK_MAIN {
    tapline_main<Drift>();
    return 0;
}
