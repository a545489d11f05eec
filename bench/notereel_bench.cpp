// notereel~: perform cost per output sample while a note sounds, stereo and
// mono. A note of 2 s is sent every 4096 samples (refused, quietly, while one
// sounds), so at most one block in 21 runs without a note.
#include "bench/support.h"

namespace {

constexpr long FRAMES = 4 * 44100;
constexpr long RESEND = 4096;  // samples

void notereel_patch(benchmark::State& state, long chans) {
    tk::host::reset();
    tk::host::set_plugin_dir(TK_PLUGIN_DIR);
    const long n = state.range(0);
    tk::host::set_vector_size(n);
    std::vector<float> sound(static_cast<std::size_t>(FRAMES * chans));
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] = static_cast<float>(i % 89) / 89.0f - 0.5f;
    tk::host::buffer_new("snd", FRAMES, chans);
    tk::host::buffer_fill("snd", sound, chans);
    tk::t_object* x = tk::host::create_text("notereel~ snd " + std::to_string(chans));
    for (long c = 0; c < chans; ++c) tk::host::sink(x, c);
    tk::host::dsp_start();
    const auto note = tk::host::parse_atoms("100 2000 0.9 0.5");
    tk::host::send(x, "list", note);
    tk::host::run(8);
    const long every = RESEND / n > 0 ? RESEND / n : 1;
    long k = 0;
    for (auto _ : state) {
        tk::host::run(1);
        if (++k % every == 0) tk::host::send(x, "list", note);
    }
    const double samples = static_cast<double>(state.iterations()) * static_cast<double>(n);
    state.counters["per_sample"] =
        benchmark::Counter(samples, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    tk::host::reset();
}

void Stereo(benchmark::State& s) {
    notereel_patch(s, 2);
}
void Mono(benchmark::State& s) {
    notereel_patch(s, 1);
}

BENCHMARK(Stereo) TK_BLOCK_SIZES;
BENCHMARK(Mono) TK_BLOCK_SIZES;

}  // namespace
