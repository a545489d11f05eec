// The process library's entry: the shared state layout, the sine table and the
// dispatch from a process list to the processes.
#include "processes.h"

#include <cmath>
#include <cstring>

namespace rucklemill {

int parameter_count(int code, float first) {
    // The range check comes first because the code indexes the table below.
    if (code < 0 || code >= process_count) return 0;
    // The type is truncated before the comparison, so 2.7 also counts as 2 and gives 3 parameters.
    if (code == static_cast<int>(Process::butterworth) && static_cast<int>(first) == 2) return 3;
    return fixed_parameter_counts[code];
}

std::size_t shared_state_floats(float) {
    return 0;
}

void shared_state_attach(SharedState& state, float*, float sample_rate) {
    state = SharedState{};
    state.sized_rate = sample_rate;
}

void fill_sine_table(float* table) {
    // Entry 8191 stops one step short of the full period, so wrapping to entry 0 repeats no value.
    for (int i = 0; i < sine_table_size; ++i)
        table[i] = static_cast<float>(std::sin(2 * M_PI * i / sine_table_size));
}

int run_process(const Context&, Sound&, const float* list, int position, int list_length) {
    if (position >= list_length) return list_length;
    int code = static_cast<int>(list[position]);
    // A code in the list's last place has no parameter to read, so 0 stands in.
    float first = position + 1 < list_length ? list[position + 1] : 0;
    // Code 3 at position 4 with first parameter 2 gives 4 + 1 + 3 = 8.
    int next = position + 1 + parameter_count(code, first);
    return next > list_length ? list_length : next;
}

void run_processes(const Context& context, Sound& sound, const float* list, int list_length) {
    int position = 0;
    // Ends because each call moves at least one place on and never returns more than list_length.
    while (position < list_length)
        position = run_process(context, sound, list, position, list_length);
}

}  // namespace rucklemill
