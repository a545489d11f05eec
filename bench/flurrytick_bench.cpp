// flurrytick~ with flams sounding: a click every 2205 samples keeps about ten
// voices busy; the veto inlet is connected and mostly 0.
#include "bench/support.h"

// Times flurrytick~ under a regular click train and again on silence, which shows the cost with
// nothing triggered. The trains hold 1 at sample 0 and at each further multiple of the period, and
// 0 elsewhere.
static std::vector<float> every(long period, long length) {
    std::vector<float> v(static_cast<std::size_t>(length), 0.0f);
    for (long i = 0; i < length; i += period) v[static_cast<std::size_t>(i)] = 1.0f;
    return v;
}

static void FlurrytickFlams(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        // 44100 is 20 times 2205, so the spacing also holds across the loop's wrap; another length
        // could leave one odd gap there.
        tk::t_object* clicks = tk::bench::looped(every(2205, 44100));
        // With the period equal to the length, only sample 0 is 1, a place where the click train
        // has a click too.
        tk::t_object* veto = tk::bench::looped(every(44100, 44100));
        tk::t_object* x = tk::host::create_text("flurrytick~");
        tk::host::connect(clicks, 0, x, 0);
        tk::host::connect(veto, 0, x, 1);
        tk::host::sink(x, 0);
        return 1;
    });
}
BENCHMARK(FlurrytickFlams) TK_BLOCK_SIZES;

static void FlurrytickIdle(benchmark::State& state) {
    tk::bench::run_patch(state, [] {
        tk::t_object* clicks = tk::bench::looped(std::vector<float>(1000, 0.0f));
        tk::t_object* x = tk::host::create_text("flurrytick~");
        tk::host::connect(clicks, 0, x, 0);
        tk::host::sink(x, 0);
        return 1;
    });
}
BENCHMARK(FlurrytickIdle) TK_BLOCK_SIZES;
