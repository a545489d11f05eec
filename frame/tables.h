// Moved to dsp/tables.h; this forwarding header goes when every object includes that.
#pragma once

#include "dsp/tables.h"
