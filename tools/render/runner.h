// Plays a Patch through the stand-in host, offline, block after block.
//
// Order of work: buffers, then inputs and objects in the order of their lines,
// then connections, output taps and the messages. A message given with `at T`
// is sent between blocks, just before the block that holds sample
// floor(T × samplerate) runs; messages of the first block are sent before
// audio starts (so settings that take effect at "dsp" hold from the start).
// Messages due in the same block go out in time order, then in line order.
#pragma once

#include <string>

#include "hosts/standin/host.h"
#include "tools/render/patch.h"

namespace tk::render {

struct Options {
    std::string plugin_dir;  // where "<class>.so" plug-ins are found
    bool progress = false;   // show progress on stderr (the caller checks for a terminal)
};

// Console lines of the host and notes of the renderer go to stderr. The output
// holds one channel per output statement, `length` seconds long. False with a
// problem (and its line) when the patch cannot be rendered.
bool render(const Patch& patch, const Options& options, host::Sound& out, Problem& problem);

// The greatest magnitude of the samples; NaN when one is not finite.
double peak_of(const host::Sound& sound);

// "examples/x.tkpatch:12: text", or "examples/x.tkpatch: text" for line 0.
std::string describe(const std::string& file, const Problem& problem);

}  // namespace tk::render
