// A render case through the stand-in host (Linux): what Pd's output and the
// Windows externals' output are compared with.
#pragma once

#include <string>
#include <vector>

#include "tests/pd/compare.h"

namespace tk::pd_compare {

// Renders case c with the plug-ins of `plugins`; sound files of "read" events
// are looked for in `work` as <name>.wav. One vector of N samples per
// recorded outlet in `out`; false with a reason in `why`.
bool render_standin(const Case& c, const std::string& plugins, const std::string& work,
                    std::vector<std::vector<float>>& out, std::string& why);

}  // namespace tk::pd_compare
