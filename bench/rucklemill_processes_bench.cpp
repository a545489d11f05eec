// rucklemill~'s note processes, run directly on a slot's work area: the time of
// each process on a 1 s sound at 44.1 kHz, mono and stereo, with parameters at
// the costly end of what the engine draws; and the worst-case note, ten of the
// costliest processes on a 2 s stereo sound, against the goal of a tenth of the
// default latency (8192 samples at 44.1 kHz: 18.6 ms).
//
// The work areas are those of the default longest sound, 4 s (m = 352800
// floats), so tails grow the sound up to 4 s stereo as they would in a note.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "objects/playback/noteprocs/noteprocs.h"

namespace {

using namespace tk::noteprocs;

constexpr float RATE = 44100;
constexpr int HALF = 352800;  // m for 4000 ms at 44.1 kHz

// Code and parameters of each process at the costly end of its draw.
const std::vector<std::vector<float>> costly = {
    {0, 0.25f},                                           // transpose: four times longer
    {1, 2000},                                            // ringmod
    {2, 100, 4000, 2, 0.95f, 0.9f},                       // flange
    {3, 2, 3000, 1800},                                   // butterworth band-pass
    {4, 0.15f, 0.05f},                                    // truncation
    {5, 100, 6000, 0.2f, 2, 1},                           // sweepreson, fastest sweep
    {6, 0.035f, 0.98f, 0.5f},                             // comber
    {7, 0.001f, 0.03f, 0.95f, 0.5f},                      // slidecomb
    {8, 0.99f, 0.5f, 0.8f},                               // reverb1
    {9, 10},                                              // ellipse: eight sections
    {10, 0.01f, 0.9f, 1},                                 // distort
    {11, 0.1f, 0.1f, 0.5f, 0.5f, 1},                      // feed1
    {12},                                                 // retrograde
    {13, 23, 0.8f, 1.2f, 0.025f},                         // flam1
    {14, 23, 0.9f, 1.2f, 0.025f, 0.025f},                 // flam2
    {15, 23, 0.9f, 1.2f, 0.025f, 0.025f, 5},              // flurrytick
    {16, 100, 200, 300, 900, 0.99f, 0.99f},               // comb4
    {17, 1500, 1500, 0.95f, 1500, 0.4f, 1},               // ringfeed
    {18, 0.1f, 0.05f, 0.5f, 150, 4000, 150, 4000, 0.7f},  // resonenv
    {19, 0.5f, 0.5f, 0.01f},                              // stereovib
};

const char* names[process_count] = {
    "transpose", "ringmod",    "flange",  "butterworth", "truncation", "sweepreson", "comber",
    "slidecomb", "reverb1",    "ellipse", "distort",     "feed1",      "retrograde", "flam1",
    "flam2",     "flurrytick", "comb4",   "ringfeed",    "resonenv",   "stereovib"};

struct Rig {
    std::vector<float> block, work, sine, source;
    SharedState state;
    Context cx;
    WorkArea s;
    int channels;
    Rig(double seconds, int chans) : channels(chans) {
        block.assign(shared_state_floats(RATE), 0.f);
        shared_state_attach(state, block.data(), RATE);
        sine.assign(sine_table_size, 0.f);
        fill_sine_table(sine.data());
        work.assign(2 * HALF, 0.f);
        cx = Context{&state, RATE, sine.data(), nullptr, nullptr};
        source.resize(static_cast<std::size_t>(seconds * RATE) * chans);
        unsigned seed = 7;
        for (auto& x : source) {
            seed = seed * 1664525u + 1013904223u;
            x = static_cast<float>((seed >> 8) / double(1 << 24) - 0.5);
        }
    }
    // The note's start: the buffer's sound at the start of the work area.
    void load() {
        std::copy(source.begin(), source.end(), work.begin());
        s = WorkArea{work.data(), HALF, 2 * HALF,
                     0,           HALF, static_cast<int>(source.size()) / channels,
                     channels};
    }
};

void each_process(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0)), chans = static_cast<int>(state.range(1));
    state.SetLabel(std::string(names[code]) + (chans == 1 ? " mono" : " stereo"));
    Rig rig(1, chans);
    const auto& list = costly[code];
    std::srand(1);
    for (auto _ : state) {
        state.PauseTiming();
        rig.load();
        state.ResumeTiming();
        run_process(rig.cx, rig.s, list.data(), 0, static_cast<int>(list.size()));
        benchmark::DoNotOptimize(rig.work.data());
    }
}

void process_arguments(benchmark::internal::Benchmark* b) {
    for (int chans = 1; chans <= 2; ++chans)
        for (int code = 0; code < process_count; ++code) b->Args({code, chans});
}
BENCHMARK(each_process)->Apply(process_arguments)->Unit(benchmark::kMillisecond);

// Ten processes in a row on a 2 s stereo sound: ten of one process (range(0) its
// code), or with range(0) = -1 the ten costliest different ones, once each.
void worst_case_note(benchmark::State& state) {
    // The processes whose ten in a row cost most, most costly first.
    static const int by_cost[10] = {11, 8, 17, 16, 2, 7, 18, 5, 9, 19};
    const int code = static_cast<int>(state.range(0));
    state.SetLabel(code < 0 ? "ten costliest, different" : std::string("ten of ") + names[code]);
    std::vector<float> list;
    for (int k = 0; k < 10; ++k) {
        const auto& one = costly[code < 0 ? by_cost[k] : code];
        list.insert(list.end(), one.begin(), one.end());
    }
    Rig rig(2, 2);
    std::srand(1);
    for (auto _ : state) {
        state.PauseTiming();
        rig.load();
        state.ResumeTiming();
        run_processes(rig.cx, rig.s, list.data(), static_cast<int>(list.size()));
        benchmark::DoNotOptimize(rig.work.data());
    }
}
BENCHMARK(worst_case_note)->DenseRange(-1, process_count - 1)->Unit(benchmark::kMillisecond);

}  // namespace
