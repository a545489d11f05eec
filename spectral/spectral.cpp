// The spectral library: windows, the forward real FFT, the fold and the
// amplitude/frequency conversion. Layouts are described in spectral.h.
//
// The real transform of N points runs as a complex transform of M = N/2 points
// over the even/odd sample pairs, followed by a post-pass that separates the
// two half spectra. Both use the kernel e^(+2 pi i jk / N), which gives the
// sine part its sign directly.
#include "spectral/spectral.h"

#include <cmath>
#include <utility>

namespace tk::spectral {

namespace {

constexpr double PI = 3.141592653589793;
constexpr double TWO_PI = 6.283185307179586;
constexpr float PI_F = static_cast<float>(PI);
constexpr float TWO_PI_F = static_cast<float>(TWO_PI);

// Table layout for size N, M = N/2:
//   ip[0] = N, ip[1] = M, ip[2 .. 2+M): bit-reversal permutation of M points.
//   w[0 .. M): e^(+2 pi i k / M), k = 0..M/2-1, as (cos, sin) pairs.
//   w[M .. 2M+2): e^(+2 pi i k / N), k = 0..M/2, as (cos, sin) pairs.
constexpr int IP_HEAD = 2;

void finish_window(float* window, int Nw, int N) {
    if (Nw > N) {
        float x = -static_cast<float>(Nw - 1) / 2.0f;
        for (int i = 0; i < Nw; ++i, x += 1.0f) {
            if (x == 0.0f) continue;
            const float px = static_cast<float>(PI * x);
            window[i] = static_cast<float>(window[i] * (N * std::sin(px / N) / px));
        }
    }
    double sum = 0.0;
    for (int i = 0; i < Nw; ++i) sum += window[i];
    // A Hann window of two points is zero at both: it stays zero rather than
    // becoming 0/0.
    if (sum == 0.0) return;
    const double scale = 2.0 / sum;
    for (int i = 0; i < Nw; ++i) window[i] = static_cast<float>(window[i] * scale);
}

// In-place complex transform of M points (interleaved re, im) with kernel
// e^(+2 pi i jk / M).
void complex_fft(int M, float* a, const int* rev, const float* tw) {
    for (int i = 0; i < M; ++i) {
        const int j = rev[i];
        if (i < j) {
            std::swap(a[2 * i], a[2 * j]);
            std::swap(a[2 * i + 1], a[2 * j + 1]);
        }
    }
    for (int len = 2; len <= M; len *= 2) {
        const int half = len / 2;
        const int step = M / len;
        for (int s = 0; s < M; s += len) {
            for (int k = 0; k < half; ++k) {
                const float wr = tw[2 * k * step];
                const float wi = tw[2 * k * step + 1];
                float* p = a + 2 * (s + k);
                float* q = a + 2 * (s + k + half);
                const float tr = q[0] * wr - q[1] * wi;
                const float ti = q[0] * wi + q[1] * wr;
                q[0] = p[0] - tr;
                q[1] = p[1] - ti;
                p[0] += tr;
                p[1] += ti;
            }
        }
    }
}

}  // namespace

bool is_power_of_two(long n) {
    for (long candidate = 1; candidate <= MAX_POWER_OF_TWO; candidate *= 2)
        if (candidate == n) return true;
    return false;
}

void make_hamming_window(float* window, int Nw, int N) {
    for (int i = 0; i < Nw; ++i)
        window[i] = static_cast<float>(0.54 - 0.46 * std::cos(TWO_PI * i / (Nw - 1)));
    finish_window(window, Nw, N);
}

void make_hann_window(float* window, int Nw, int N) {
    for (int i = 0; i < Nw; ++i)
        window[i] = static_cast<float>(0.5 * (std::cos(TWO_PI * i / (Nw - 1) + PI) + 1.0));
    finish_window(window, Nw, N);
}

void fft_tables_init(int N, int* ip, float* w) {
    const int M = N / 2;
    ip[0] = N;
    ip[1] = M;
    int bits = 0;
    while ((1 << bits) < M) ++bits;
    for (int i = 0; i < M; ++i) {
        int r = 0;
        for (int b = 0; b < bits; ++b)
            if (i & (1 << b)) r |= 1 << (bits - 1 - b);
        ip[IP_HEAD + i] = r;
    }
    for (int k = 0; k < M / 2; ++k) {
        w[2 * k] = static_cast<float>(std::cos(TWO_PI * k / M));
        w[2 * k + 1] = static_cast<float>(std::sin(TWO_PI * k / M));
    }
    float* post = w + M;
    for (int k = 0; k <= M / 2; ++k) {
        post[2 * k] = static_cast<float>(std::cos(TWO_PI * k / N));
        post[2 * k + 1] = static_cast<float>(std::sin(TWO_PI * k / N));
    }
}

void real_fft_forward(int N, float* a, const int* ip, const float* w) {
    const int M = N / 2;
    complex_fft(M, a, ip + IP_HEAD, w);
    const float* post = w + M;
    // Bins 0 and M from Z[0]; then the pairs k, M-k together.
    const float z0r = a[0], z0i = a[1];
    a[0] = z0r + z0i;
    a[1] = z0r - z0i;
    for (int k = 1; k <= M / 2; ++k) {
        const int m = M - k;
        const float zr = a[2 * k], zi = a[2 * k + 1];
        const float yr = a[2 * m], yi = a[2 * m + 1];
        // E = (Z[k] + conj Z[m]) / 2, O = (Z[k] - conj Z[m]) / 2i
        const float er = 0.5f * (zr + yr), ei = 0.5f * (zi - yi);
        const float or_ = 0.5f * (zi + yi), oi = -0.5f * (zr - yr);
        const float cr = post[2 * k], ci = post[2 * k + 1];
        // X[k] = E + e^(i t) O; X[m] = conj(E) - e^(-i t)... written out:
        const float tr = cr * or_ - ci * oi;
        const float ti = cr * oi + ci * or_;
        a[2 * k] = er + tr;
        a[2 * k + 1] = ei + ti;
        if (m != k) {
            // X[M-k] = conj(E[k]) + e^(i 2 pi (M-k)/N) conj(O[k]) = conj(E) - conj(e^(it) O)
            a[2 * m] = er - tr;
            a[2 * m + 1] = ti - ei;
        }
    }
}

void fold_frame(const float* input, const float* window, int Nw, float* buffer, int N, int offset) {
    for (int i = 0; i < N; ++i) buffer[i] = 0.0f;
    int n = offset % N;
    if (n < 0) n += N;
    int i = 0;
    while (i < Nw) {
        int run = N - n;
        if (run > Nw - i) run = Nw - i;
        for (int j = 0; j < run; ++j) buffer[n + j] += input[i + j] * window[i + j];
        i += run;
        n = 0;
    }
}

void amp_freq_convert(const float* buffer, float* frame, int N2, float* last_phase,
                      float fundamental, float factor) {
    for (int i = 0; i <= N2; ++i) {
        const float a = i == N2 ? buffer[1] : buffer[2 * i];
        const float b = (i == 0 || i == N2) ? 0.0f : buffer[2 * i + 1];
        const float amp = static_cast<float>(std::hypot(static_cast<double>(a), b));
        frame[2 * i] = amp;
        float d = 0.0f;
        if (amp != 0.0f) {
            const float phase = static_cast<float>(-std::atan2(static_cast<double>(b), a));
            d = phase - last_phase[i];
            last_phase[i] = phase;
            while (d > PI_F) d -= TWO_PI_F;
            while (d < -PI_F) d += TWO_PI_F;
        }
        frame[2 * i + 1] = fundamental * static_cast<float>(i) + d * factor;
    }
}

}  // namespace tk::spectral
