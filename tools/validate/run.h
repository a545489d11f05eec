// Running one case in the stand-in host.
#pragma once

#include <string>

#include "tools/validate/cases.h"

namespace tk::validate {

// Faults a case can end with (a bit each), besides crashes, hangs and
// sanitizer reports, which the parent process sees from outside.
enum : int {
    LEDGER = 1,              // bytes left behind, or a block freed wrongly
    PERFORM_ALLOCATION = 2,  // a perform routine allocated
    BAD_RETURN = 4,          // a perform routine returned a wrong position
    NON_FINITE = 8,          // a non-finite output sample in a tame case
};

// Runs every step of the case in this process and returns its fault bits.
int run_case(const Case& c, const std::string& plugin_dir);

}  // namespace tk::validate
