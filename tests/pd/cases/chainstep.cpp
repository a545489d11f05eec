// Cross-host render cases of chainstep~.
#include "tests/pd/compare.h"

TK_PD_ASSIST("chainstep~", "chainstep~ 16");
