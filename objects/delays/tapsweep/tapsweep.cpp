// tapsweep~: a variable delay line with feedback, filter and hold, whose delay
// signal may reach 0 (the oldest sample); hold loops the whole line, and
// interpolation starts on. The line itself is objects/delays/tapline/tapline.h,
// shared with tapdrift~.
#include "objects/delays/tapline/tapline.h"

TK_MAIN {
    tapline_main<Sweep>();
    return 0;
}
