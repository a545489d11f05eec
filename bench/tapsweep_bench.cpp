// tapsweep~: the variable line at 1 s and 60 s, interpolating and not, the
// delay as a number and as a signal.
#include "bench/delays.h"

namespace {

void Tapsweep(benchmark::State& state) {
    tk::bench::variable_line(state, "tapsweep~");
}

}  // namespace

BENCHMARK(Tapsweep) TK_LINE_CASES;
