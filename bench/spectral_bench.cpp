// The forward real FFT of the spectral library against FFTW's single-precision
// real-to-complex transform, at N = 256, 1024 and 4096. Each side copies the
// same input into its buffer before every transform. FftRatio times both in
// the same loop and reports `ratio` = library time / FFTW time.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "spectral/spectral.h"

namespace {

namespace sp = tk::spectral;

std::vector<float> random_signal(int n) {
    std::mt19937 gen(static_cast<unsigned>(n));
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    std::vector<float> v(static_cast<std::size_t>(n));
    for (float& s : v) s = dist(gen);
    return v;
}

struct Library {
    int n;
    std::vector<int> ip;
    std::vector<float> w, buffer;
    // vector: the fastest path of the machine; else the portable one
    explicit Library(int size, bool vector = true)
        : n(size),
          ip(sp::fft_ip_size(size)),
          w(sp::fft_w_size(size)),
          buffer(static_cast<std::size_t>(size)) {
        sp::detail::fft_tables_init_path(n, ip.data(), w.data(), vector);
    }
    void run(const float* in) {
        std::memcpy(buffer.data(), in, static_cast<std::size_t>(n) * sizeof(float));
        sp::real_fft_forward(n, buffer.data(), ip.data(), w.data());
        benchmark::DoNotOptimize(buffer.data());
    }
};

struct Fftw {
    int n;
    float* in;
    fftwf_complex* out;
    fftwf_plan plan;
    explicit Fftw(int size) : n(size) {
        in = fftwf_alloc_real(static_cast<std::size_t>(n));
        out = fftwf_alloc_complex(static_cast<std::size_t>(n / 2 + 1));
        plan = fftwf_plan_dft_r2c_1d(n, in, out, FFTW_MEASURE);
    }
    ~Fftw() {
        fftwf_destroy_plan(plan);
        fftwf_free(in);
        fftwf_free(out);
    }
    Fftw(const Fftw&) = delete;
    Fftw& operator=(const Fftw&) = delete;
    void run(const float* src) {
        std::memcpy(in, src, static_cast<std::size_t>(n) * sizeof(float));
        fftwf_execute(plan);
        benchmark::DoNotOptimize(out);
    }
};

void LibraryRealFft(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<float> x = random_signal(n);
    Library lib(n);
    for (auto _ : state) lib.run(x.data());
    state.SetItemsProcessed(state.iterations());
}

// The portable path, which processors without AVX2 and FMA take.
void LibraryRealFftPortable(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<float> x = random_signal(n);
    Library lib(n, false);
    for (auto _ : state) lib.run(x.data());
    state.SetItemsProcessed(state.iterations());
}

void FftwRealFft(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<float> x = random_signal(n);
    Fftw fftw(n);
    for (auto _ : state) fftw.run(x.data());
    state.SetItemsProcessed(state.iterations());
}

// Both transforms in one loop, in alternating batches, so that they share the
// machine's state; reports nanoseconds per transform of each and their ratio.
void FftRatio(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<float> x = random_signal(n);
    Library lib(n);
    Fftw fftw(n);
    constexpr int batch = 64;
    using clock = std::chrono::steady_clock;
    double lib_ns = 0, fftw_ns = 0;
    long transforms = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        for (int i = 0; i < batch; ++i) lib.run(x.data());
        const auto t1 = clock::now();
        for (int i = 0; i < batch; ++i) fftw.run(x.data());
        const auto t2 = clock::now();
        lib_ns += std::chrono::duration<double, std::nano>(t1 - t0).count();
        fftw_ns += std::chrono::duration<double, std::nano>(t2 - t1).count();
        transforms += batch;
    }
    state.counters["library_ns"] = lib_ns / static_cast<double>(transforms);
    state.counters["fftw_ns"] = fftw_ns / static_cast<double>(transforms);
    state.counters["ratio"] = fftw_ns > 0 ? lib_ns / fftw_ns : 0;
}

}  // namespace

BENCHMARK(LibraryRealFft)->Arg(256)->Arg(1024)->Arg(4096);
BENCHMARK(LibraryRealFftPortable)->Arg(256)->Arg(1024)->Arg(4096);
BENCHMARK(FftwRealFft)->Arg(256)->Arg(1024)->Arg(4096);
BENCHMARK(FftRatio)->Arg(256)->Arg(1024)->Arg(4096);
