// tapdrift~: the variable line at 1 s and 60 s, interpolating and not, the
// delay as a number and as a signal.
#include "bench/delays.h"

namespace {

void Tapdrift(benchmark::State& state) {
    tk::bench::variable_line(state, "tapdrift~");
}

}  // namespace

BENCHMARK(Tapdrift) TK_LINE_CASES;
