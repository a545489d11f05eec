// rucklemill~: perform cost per output sample with 8 sounding slots, mono and
// stereo prepared notes and the direct mode, beside player~ with 8 voices on
// the same buffer; and the whole preparation of a note through the plug-in.
//
// Notes are 8192 frames long. Eight clicks in one block start them; the blocks
// that follow are measured while all eight sound. When they near their end the
// timer stops, the next eight clicks run with their preparation (which belongs
// to the low-priority queue, not to perform) and the timer starts again. The
// prepared notes have no processes: the playing loop does not depend on them.
#include "bench/support.h"

namespace {

constexpr long FRAMES = 8192;
constexpr long SLOTS = 8;

void make_buffer(long chans) {
    std::vector<float> sound(static_cast<std::size_t>(FRAMES * chans));
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] = static_cast<float>(i % 97) / 97.0f - 0.5f;
    tk::host::buffer_new("snd", FRAMES, chans);
    tk::host::buffer_fill("snd", sound, chans);
}

// One block with a click on each of its first eight samples.
std::vector<float> eight_clicks(long block) {
    std::vector<float> v(static_cast<std::size_t>(block), 0.0f);
    for (long k = 0; k < SLOTS && k < block; ++k) v[static_cast<std::size_t>(k)] = 0.5f;
    return v;
}

void rucklemill_patch(benchmark::State& state, long chans, bool direct) {
    const long block = state.range(0);
    tk::host::reset();
    tk::host::set_plugin_dir(TK_PLUGIN_DIR);
    tk::host::set_vector_size(block);
    make_buffer(chans);
    tk::t_object* click = tk::host::source({});
    tk::t_object* x = tk::host::create_text("rucklemill~ snd 400 " + std::to_string(2 * block) +
                                            " " + std::to_string(SLOTS));
    tk::host::send_text(x, "maximum_process 0");
    if (direct) {
        tk::host::send_text(x, "block_dsp 1");
        tk::host::send_text(x, "tcycle 0.75");  // reads between frames, as player~'s bench
    }
    tk::host::connect(click, 0, x, 0);
    tk::host::sink(x, 0);
    tk::host::sink(x, 1);
    tk::host::dsp_start();

    // blocks a note sounds, less the two of its start and a margin for the end
    const long note = static_cast<long>(FRAMES / (direct ? 0.75 : 1.0));
    const long period = note / block - 3;
    auto start_notes = [&] {
        tk::host::set_source(click, eight_clicks(block));
        tk::host::run(3);  // clicks, preparation, the countdown of two blocks
    };
    start_notes();
    long blocks = 0;
    for (auto _ : state) {
        tk::host::run(1);
        if (++blocks == period) {
            state.PauseTiming();
            tk::host::run(4);  // the notes end
            start_notes();
            blocks = 0;
            state.ResumeTiming();
        }
    }
    const double samples = static_cast<double>(state.iterations()) * static_cast<double>(block);
    state.counters["per_sample"] =
        benchmark::Counter(samples, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    tk::host::reset();
}

void PreparedMono(benchmark::State& s) {
    rucklemill_patch(s, 1, false);
}
void PreparedStereo(benchmark::State& s) {
    rucklemill_patch(s, 2, false);
}
void DirectMono(benchmark::State& s) {
    rucklemill_patch(s, 1, true);
}
void DirectStereo(benchmark::State& s) {
    rucklemill_patch(s, 2, true);
}

// player~ with 8 voices on the same buffer, interpolating at 0.75 (as in
// player~'s own benchmark), for the comparison.
void PlayerEightVoices(benchmark::State& state, long chans) {
    constexpr long LOOP = 4096;
    tk::bench::run_patch(state, [&] {
        make_buffer(chans);
        std::vector<float> clicks(LOOP, 0.0f);
        for (long k = 0; k < SLOTS; ++k) clicks[static_cast<std::size_t>(k * LOOP / SLOTS)] = 0.5f;
        tk::t_object* click = tk::bench::looped(clicks);
        tk::t_object* inc = tk::bench::looped(std::vector<float>(LOOP, 0.75f));
        tk::t_object* x = tk::host::create_text("player~ snd " + std::to_string(chans) + " " +
                                                std::to_string(SLOTS));
        tk::host::connect(click, 0, x, 0);
        tk::host::connect(inc, 0, x, 1);
        for (long c = 0; c < chans; ++c) tk::host::sink(x, c);
        return 1;
    });
}
void PlayerMono(benchmark::State& s) {
    PlayerEightVoices(s, 1);
}
void PlayerStereo(benchmark::State& s) {
    PlayerEightVoices(s, 2);
}

// One note's whole preparation on the host's queue (copy, ten processes drawn
// as a note draws them, normalisation) of a 2 s stereo sound at 44.1 kHz, in
// the default 4 s work areas: ten of process range(0) with their parameters
// drawn at random, or with range(0) = -1 ten drawn from all twenty. The timed
// block holds the click and its preparation.
void Preparation(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    tk::host::reset();
    tk::host::set_plugin_dir(TK_PLUGIN_DIR);
    tk::host::set_vector_size(64);
    constexpr long SOUND = 88200;
    std::vector<float> sound(2 * SOUND);
    unsigned seed = 7;
    for (auto& v : sound) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<float>((seed >> 8) / double(1 << 24) - 0.5);
    }
    tk::host::buffer_new("snd", SOUND, 2);
    tk::host::buffer_fill("snd", sound, 2);
    tk::t_object* click = tk::host::source({});
    tk::t_object* x = tk::host::create_text("rucklemill~ snd 4000 8192 1");
    tk::host::send_text(x, "maximum_process 10");
    tk::host::send_text(x, "minimum_process 10");
    if (code >= 0) tk::host::send_text(x, "soloproc " + std::to_string(code));
    tk::host::connect(click, 0, x, 0);
    tk::host::sink(x, 0);
    tk::host::sink(x, 1);
    tk::host::dsp_start();
    std::vector<float> one(64, 0.0f);
    one[0] = 1;
    for (auto _ : state) {
        state.PauseTiming();
        tk::host::send_text(x, "stop");
        tk::host::set_source(click, one);
        state.ResumeTiming();
        tk::host::run(1);
    }
    tk::host::reset();
}
BENCHMARK(Preparation)
    ->Arg(-1)
    ->Arg(11)
    ->Arg(8)
    ->Arg(17)
    ->Arg(16)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(PreparedMono) TK_BLOCK_SIZES;
BENCHMARK(PreparedStereo) TK_BLOCK_SIZES;
BENCHMARK(DirectMono) TK_BLOCK_SIZES;
BENCHMARK(DirectStereo) TK_BLOCK_SIZES;
BENCHMARK(PlayerMono) TK_BLOCK_SIZES;
BENCHMARK(PlayerStereo) TK_BLOCK_SIZES;

}  // namespace
