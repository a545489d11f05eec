// The console of the Max stand-in as lines, errors marked "error: ", for the
// test programs that run classes in it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "hosts/max/standin/standin.h"

namespace tk::maxtest {

inline std::vector<std::string> console() {
    std::vector<std::string> lines;
    char text[4096];
    bool is_error = false;
    for (long k = 0; standin::console_line(k, text, sizeof text, &is_error); ++k)
        lines.push_back(std::string(is_error ? "error: " : "") + text);
    return lines;
}

// The console on stderr, after a failure.
inline void show_console() {
    for (const std::string& l : console()) std::fprintf(stderr, "  console: %s\n", l.c_str());
}

}  // namespace tk::maxtest
