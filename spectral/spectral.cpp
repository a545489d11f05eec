// The spectral library: windows, the forward real FFT, the fold and the
// amplitude/frequency conversion. Layouts are described in spectral.h.
//
// The real transform of N points runs as a complex transform of M = N/2 points
// over the even/odd sample pairs z[m] = x[2m] + i x[2m+1], followed by a
// post-pass that separates the two half spectra. Both use the kernel
// e^(+2 pi i jk / N), which gives the sine part its sign directly.
//
// Three paths, chosen when the tables are built and recorded in them:
// - vector (x86-64 with AVX2 and FMA, N >= 32): radix-4 decimation-in-frequency
//   stages (one radix-2 stage first when log2 M is odd) over four complex
//   values per register, the last radix-4 stage fused with the bit-reversal
//   permutation in 4 x 4 tiles, and a vector post-pass;
// - tiled (other processors, N >= 32): the same steps and tables, one complex
//   value at a time;
// - plain (N < 32): bit reversal, radix-2 stages, scalar post-pass.
#include "spectral/spectral.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "dsp/cpu.h"
#include "dsp/numbers.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define TK_SPECTRAL_VECTOR 1
#endif

namespace tk::spectral {

namespace {

using tk::pi;
using tk::two_pi;

// ip[0] = N, ip[1] = the path; the rest belongs to the path.
constexpr int PATH_PLAIN = 0;
constexpr int PATH_VECTOR = 1;
constexpr int PATH_TILED = 2;
constexpr int IP_HEAD = 2;

// ---------------------------------------------------------------------------
// Windows

void finish_window(float* window, int Nw, int N) {
    if (Nw > N) {
        float x = -static_cast<float>(Nw - 1) / 2.0f;
        for (int i = 0; i < Nw; ++i, x += 1.0f) {
            if (x == 0.0f) continue;
            const float px = static_cast<float>(pi * x);
            window[i] =
                static_cast<float>(window[i] * (N * std::sin(static_cast<double>(px) / N) / px));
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

// ---------------------------------------------------------------------------
// Shared by both paths

// e^(+2 pi i k / N) for k = 0..M/2 as (cos, sin) pairs: M + 2 floats.
void post_table(int N, float* post) {
    const int M = N / 2;
    for (int k = 0; k <= M / 2; ++k) {
        post[2 * k] = static_cast<float>(std::cos(two_pi * k / N));
        post[2 * k + 1] = static_cast<float>(std::sin(two_pi * k / N));
    }
}

// The real post-pass for bins from..M/2 (with their partners M-k); from = 1
// also sets DC and Nyquist from Z[0]. `a` holds Z in natural order.
void post_pass_scalar(int M, float* a, const float* post, int from) {
    if (from <= 1) {
        const float z0r = a[0], z0i = a[1];
        a[0] = z0r + z0i;
        a[1] = z0r - z0i;
        from = 1;
    }
    for (int k = from; k <= M / 2; ++k) {
        const int m = M - k;
        const float zr = a[2 * k], zi = a[2 * k + 1];
        const float yr = a[2 * m], yi = a[2 * m + 1];
        // E = (Z[k] + conj Z[m]) / 2, O = (Z[k] - conj Z[m]) / 2i
        const float er = 0.5f * (zr + yr), ei = 0.5f * (zi - yi);
        const float or_ = 0.5f * (zi + yi), oi = -0.5f * (zr - yr);
        const float cr = post[2 * k], ci = post[2 * k + 1];
        // t = e^(2 pi i k / N) O; X[k] = E + t, X[M-k] = conj(E - t)
        const float tr = cr * or_ - ci * oi;
        const float ti = cr * oi + ci * or_;
        a[2 * k] = er + tr;
        a[2 * k + 1] = ei + ti;
        if (m != k) {
            a[2 * m] = er - tr;
            a[2 * m + 1] = ti - ei;
        }
    }
}

// ---------------------------------------------------------------------------
// Plain path. Tables:
//   ip[2 .. 2+M): bit-reversal permutation of M points;
//   w[0 .. M): e^(+2 pi i k / M), k = 0..M/2-1, as (cos, sin) pairs;
//   w[M .. 2M+2): the post-pass table.

void plain_ip_init(int N, int* ip) {
    const int M = N / 2;
    int bits = 0;
    while ((1 << bits) < M) ++bits;
    for (int i = 0; i < M; ++i) {
        int r = 0;
        for (int b = 0; b < bits; ++b)
            if (i & (1 << b)) r |= 1 << (bits - 1 - b);
        ip[IP_HEAD + i] = r;
    }
}

void plain_w_init(int N, float* w) {
    const int M = N / 2;
    for (int k = 0; k < M / 2; ++k) {
        w[2 * k] = static_cast<float>(std::cos(two_pi * k / M));
        w[2 * k + 1] = static_cast<float>(std::sin(two_pi * k / M));
    }
    post_table(N, w + M);
}

void plain_forward(int N, float* a, const int* ip, const float* w) {
    const int M = N / 2;
    const int* rev = ip + IP_HEAD;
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
                const float wr = w[2 * k * step];
                const float wi = w[2 * k * step + 1];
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
    post_pass_scalar(M, a, w + M, 1);
}

// ---------------------------------------------------------------------------
// Vector and tiled paths. With M = 2^m, m >= 4, positions p = a (M/4) + 4 b + c with
// a, c in 0..3 and b of m - 4 bits. Tables:
//   ip[2] = number of tile pairs, then the pairs (b, reverse(b)) with
//   b <= reverse(b);
//   w, from its first 32-byte boundary: for an odd m the radix-2 stage's
//   e^(+2 pi i j / M), j = 0..M/2-1; then for every radix-4 stage of span
//   s >= 4, largest first, blocks of four j holding W^j, W^2j, W^3j (4
//   complex values each, W = e^(+2 pi i / 4s)); then the post-pass table.

constexpr int TILED_MIN_N = 32;

int log2_of(int n) {
    int m = 0;
    while ((1 << m) < n) ++m;
    return m;
}

float* aligned32(float* p) {
    const auto v = reinterpret_cast<std::uintptr_t>(p);
    return reinterpret_cast<float*>((v + 31) & ~static_cast<std::uintptr_t>(31));
}
const float* aligned32(const float* p) {
    return aligned32(const_cast<float*>(p));
}

int reverse_bits(int v, int bits) {
    int r = 0;
    for (int b = 0; b < bits; ++b)
        if (v & (1 << b)) r |= 1 << (bits - 1 - b);
    return r;
}

void store_twiddle(float* t, double angle) {
    t[0] = static_cast<float>(std::cos(angle));
    t[1] = static_cast<float>(std::sin(angle));
}

void tiled_ip_init(int N, int* ip) {
    const int M = N / 2;
    const int m = log2_of(M);
    const int tile_bits = m - 4;
    int pairs = 0;
    for (int b = 0; b < (1 << tile_bits); ++b) {
        const int rb = reverse_bits(b, tile_bits);
        if (b > rb) continue;
        ip[IP_HEAD + 1 + 2 * pairs] = b;
        ip[IP_HEAD + 2 + 2 * pairs] = rb;
        ++pairs;
    }
    ip[IP_HEAD] = pairs;
}

void tiled_w_init(int N, float* w) {
    const int M = N / 2;
    const int m = log2_of(M);
    float* t = aligned32(w);
    if (m % 2) {
        for (int j = 0; j < M / 2; ++j) store_twiddle(t + 2 * j, two_pi * j / M);
        t += M;
    }
    for (int s = (m % 2 ? M / 8 : M / 4); s >= 4; s /= 4) {
        const double step = two_pi / (4.0 * s);
        for (int j0 = 0; j0 < s; j0 += 4) {
            for (int q = 1; q <= 3; ++q)
                for (int l = 0; l < 4; ++l)
                    store_twiddle(t + 8 * (q - 1) + 2 * l, step * q * (j0 + l));
            t += 24;
        }
    }
    post_table(N, t);
}

// The tiled path, one complex value at a time.
struct Complex {
    float re, im;
};
inline Complex load(const float* p) {
    return {p[0], p[1]};
}
inline void store(float* p, Complex z) {
    p[0] = z.re;
    p[1] = z.im;
}
inline Complex operator+(Complex a, Complex b) {
    return {a.re + b.re, a.im + b.im};
}
inline Complex operator-(Complex a, Complex b) {
    return {a.re - b.re, a.im - b.im};
}
inline Complex operator*(Complex a, Complex w) {
    return {a.re * w.re - a.im * w.im, a.re * w.im + a.im * w.re};
}
inline Complex times_i(Complex a) {
    return {-a.im, a.re};
}

// The radix-4 butterfly of the vector path (see there), twiddles applied.
inline void butterfly4(float* p, int s, Complex w1, Complex w2, Complex w3) {
    const Complex a = load(p), b = load(p + 2 * s), c = load(p + 4 * s), d = load(p + 6 * s);
    const Complex apc = a + c, amc = a - c, bpd = b + d, ibmd = times_i(b - d);
    store(p, apc + bpd);
    store(p + 2 * s, (apc - bpd) * w2);
    store(p + 4 * s, (amc + ibmd) * w1);
    store(p + 6 * s, (amc - ibmd) * w3);
}

void tiled_forward(int N, float* a, const int* ip, const float* w) {
    const int M = N / 2;
    const int m = log2_of(M);
    const float* t = aligned32(w);
    if (m % 2) {
        const int h = M / 2;
        for (int j = 0; j < h; ++j) {
            float* p = a + 2 * j;
            float* q = p + 2 * h;
            const Complex x0 = load(p), x1 = load(q);
            store(p, x0 + x1);
            store(q, (x0 - x1) * load(t + 2 * j));
        }
        t += M;
    }
    for (int s = (m % 2 ? M / 8 : M / 4); s >= 4; s /= 4) {
        for (int g = 0; g < M; g += 4 * s) {
            for (int j = 0; j < s; ++j) {
                const float* tw = t + 24 * (j / 4) + 2 * (j % 4);
                butterfly4(a + 2 * (g + j), s, load(tw), load(tw + 8), load(tw + 16));
            }
        }
        t += 6 * s;
    }
    // last stage with the bit reversal: element (a, b, leg l) of a tile goes
    // to row rev(l), lane rev(a) of tile reverse(b); rev of two bits swaps 1, 2
    constexpr int rev2[4] = {0, 2, 1, 3};
    const int quarter = M / 4;
    const auto last_stage = [&](const float* src, Complex out[4][4]) {
        for (int r = 0; r < 4; ++r) {
            const float* p = src + 2 * quarter * r;
            const Complex x0 = load(p), x1 = load(p + 2), x2 = load(p + 4), x3 = load(p + 6);
            const Complex apc = x0 + x2, amc = x0 - x2, bpd = x1 + x3, ibmd = times_i(x1 - x3);
            const Complex legs[4] = {apc + bpd, apc - bpd, amc + ibmd, amc - ibmd};
            for (int l = 0; l < 4; ++l) out[rev2[l]][rev2[r]] = legs[l];
        }
    };
    const auto store_tile = [&](float* dst, Complex rows[4][4]) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) store(dst + 2 * quarter * r + 2 * c, rows[r][c]);
    };
    const int pairs = ip[IP_HEAD];
    for (int k = 0; k < pairs; ++k) {
        const int b = ip[IP_HEAD + 1 + 2 * k], rb = ip[IP_HEAD + 2 + 2 * k];
        // both tiles are read before either is written
        Complex to_rb[4][4];
        last_stage(a + 8 * b, to_rb);
        if (b != rb) {
            Complex to_b[4][4];
            last_stage(a + 8 * rb, to_b);
            store_tile(a + 8 * b, to_b);
        }
        store_tile(a + 8 * rb, to_rb);
    }
    post_pass_scalar(M, a, t, 1);
}

#if TK_SPECTRAL_VECTOR
#define TK_VECTOR_TARGET __attribute__((target("avx2,fma")))

// x * w for four interleaved complex values.
TK_VECTOR_TARGET inline __m256 cmul(__m256 x, __m256 w) {
    const __m256 wr = _mm256_moveldup_ps(w);
    const __m256 wi = _mm256_movehdup_ps(w);
    const __m256 xs = _mm256_permute_ps(x, 0xB1);
    return _mm256_fmaddsub_ps(x, wr, _mm256_mul_ps(xs, wi));
}

TK_VECTOR_TARGET inline __m256 swap_re_im(__m256 x) {
    return _mm256_permute_ps(x, 0xB1);
}

// The radix-4 butterfly of legs a, b, c, d before its twiddles: out 0 =
// (a+c)+(b+d), out 1 = (a+c)-(b+d), out 2 = (a-c) + i(b-d), out 3 = (a-c) -
// i(b-d); the caller multiplies out 1 by W^2j, out 2 by W^j and out 3 by W^3j.
// That order of outputs 1 and 2 makes it two radix-2 stages, so the whole
// transform ends in plain bit-reversed order.
struct Quad {
    __m256 v0, v1, v2, v3;
};
TK_VECTOR_TARGET inline Quad butterfly(__m256 a, __m256 b, __m256 c, __m256 d) {
    const __m256 neg = _mm256_set1_ps(-0.0f);
    const __m256 apc = _mm256_add_ps(a, c), amc = _mm256_sub_ps(a, c);
    const __m256 bpd = _mm256_add_ps(b, d), bmd = _mm256_sub_ps(b, d);
    const __m256 bs = swap_re_im(bmd);
    return {_mm256_add_ps(apc, bpd), _mm256_sub_ps(apc, bpd), _mm256_addsub_ps(amc, bs),
            _mm256_addsub_ps(amc, _mm256_xor_ps(bs, neg))};
}

// The 4 x 4 transpose of complex values: row r of the result holds element r
// of v0, v1, v2, v3.
TK_VECTOR_TARGET inline Quad transpose(__m256 v0, __m256 v1, __m256 v2, __m256 v3) {
    const __m256d t0 = _mm256_unpacklo_pd(_mm256_castps_pd(v0), _mm256_castps_pd(v1));
    const __m256d t1 = _mm256_unpackhi_pd(_mm256_castps_pd(v0), _mm256_castps_pd(v1));
    const __m256d t2 = _mm256_unpacklo_pd(_mm256_castps_pd(v2), _mm256_castps_pd(v3));
    const __m256d t3 = _mm256_unpackhi_pd(_mm256_castps_pd(v2), _mm256_castps_pd(v3));
    return {_mm256_castpd_ps(_mm256_permute2f128_pd(t0, t2, 0x20)),
            _mm256_castpd_ps(_mm256_permute2f128_pd(t1, t3, 0x20)),
            _mm256_castpd_ps(_mm256_permute2f128_pd(t0, t2, 0x31)),
            _mm256_castpd_ps(_mm256_permute2f128_pd(t1, t3, 0x31))};
}

// The last radix-4 stage (span 1, no twiddles) of one tile b, in registers:
// the four rows a = 0..3 are transposed (taken in the order 0, 2, 1, 3, which
// puts lane rev(a) in place), transformed, and leg l goes to row rev(l) of
// tile reverse(b).
struct Tile {
    __m256 row0, row1, row2, row3;  // rows 0..3 of the destination tile
};
TK_VECTOR_TARGET inline Tile last_stage(const float* src, int quarter) {
    const __m256 r0 = _mm256_loadu_ps(src);
    const __m256 r1 = _mm256_loadu_ps(src + 2 * quarter);
    const __m256 r2 = _mm256_loadu_ps(src + 4 * quarter);
    const __m256 r3 = _mm256_loadu_ps(src + 6 * quarter);
    const Quad t = transpose(r0, r2, r1, r3);
    const Quad o = butterfly(t.v0, t.v1, t.v2, t.v3);
    // leg 0 -> row 0, leg 1 -> row 2, leg 2 -> row 1, leg 3 -> row 3
    return {o.v0, o.v2, o.v1, o.v3};
}
TK_VECTOR_TARGET inline void store_tile(float* dst, int quarter, const Tile& t) {
    _mm256_storeu_ps(dst, t.row0);
    _mm256_storeu_ps(dst + 2 * quarter, t.row1);
    _mm256_storeu_ps(dst + 4 * quarter, t.row2);
    _mm256_storeu_ps(dst + 6 * quarter, t.row3);
}

TK_VECTOR_TARGET inline __m256 reverse_lanes(__m256 x) {
    return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(x), 0x1B));
}

TK_VECTOR_TARGET void vector_forward(int N, float* a, const int* ip, const float* w) {
    const int M = N / 2;
    const int m = log2_of(M);
    const float* t = aligned32(w);

    // radix-2 stage, span M/2, for an odd m
    if (m % 2) {
        const int h = M / 2;
        for (int j = 0; j < h; j += 4) {
            float* p = a + 2 * j;
            float* q = p + 2 * h;
            const __m256 x0 = _mm256_loadu_ps(p), x1 = _mm256_loadu_ps(q);
            _mm256_storeu_ps(p, _mm256_add_ps(x0, x1));
            _mm256_storeu_ps(q, cmul(_mm256_sub_ps(x0, x1), _mm256_load_ps(t + 2 * j)));
        }
        t += M;
    }
    // radix-4 stages of span s >= 4
    for (int s = (m % 2 ? M / 8 : M / 4); s >= 4; s /= 4) {
        for (int g = 0; g < M; g += 4 * s) {
            const float* tw = t;
            float* p0 = a + 2 * g;
            for (int j = 0; j < s; j += 4, tw += 24) {
                float* p = p0 + 2 * j;
                const Quad o = butterfly(_mm256_loadu_ps(p), _mm256_loadu_ps(p + 2 * s),
                                         _mm256_loadu_ps(p + 4 * s), _mm256_loadu_ps(p + 6 * s));
                _mm256_storeu_ps(p, o.v0);
                _mm256_storeu_ps(p + 2 * s, cmul(o.v1, _mm256_load_ps(tw + 8)));
                _mm256_storeu_ps(p + 4 * s, cmul(o.v2, _mm256_load_ps(tw)));
                _mm256_storeu_ps(p + 6 * s, cmul(o.v3, _mm256_load_ps(tw + 16)));
            }
        }
        t += 6 * s;
    }
    // last stage with the bit reversal, tile pair by tile pair
    const int quarter = M / 4;
    const int pairs = ip[IP_HEAD];
    for (int k = 0; k < pairs; ++k) {
        const int b = ip[IP_HEAD + 1 + 2 * k], rb = ip[IP_HEAD + 2 + 2 * k];
        float* pb = a + 8 * b;
        float* prb = a + 8 * rb;
        const Tile to_rb = last_stage(pb, quarter);
        if (b == rb) {
            store_tile(prb, quarter, to_rb);
        } else {
            const Tile to_b = last_stage(prb, quarter);
            store_tile(prb, quarter, to_rb);
            store_tile(pb, quarter, to_b);
        }
    }

    // post-pass: bins k..k+3 with their partners M-k-3..M-k, while apart
    const float* post = t;
    const float z0r = a[0], z0i = a[1];
    a[0] = z0r + z0i;
    a[1] = z0r - z0i;
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 conj = _mm256_setr_ps(0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f, 0.0f, -0.0f);
    int k = 1;
    for (; 2 * k + 6 < M; k += 4) {
        float* pk = a + 2 * k;
        float* pm = a + 2 * (M - k - 3);
        const __m256 z = _mm256_loadu_ps(pk);
        const __m256 y = _mm256_xor_ps(reverse_lanes(_mm256_loadu_ps(pm)), conj);
        const __m256 e = _mm256_mul_ps(half, _mm256_add_ps(z, y));
        const __m256 d = _mm256_mul_ps(half, _mm256_sub_ps(z, y));
        const __m256 o = _mm256_xor_ps(swap_re_im(d), conj);  // d / i
        const __m256 tt = cmul(o, _mm256_loadu_ps(post + 2 * k));
        _mm256_storeu_ps(pk, _mm256_add_ps(e, tt));
        _mm256_storeu_ps(pm, reverse_lanes(_mm256_xor_ps(_mm256_sub_ps(e, tt), conj)));
    }
    // clear the upper register halves before returning to code without AVX,
    // which would otherwise pay for the transition
    _mm256_zeroupper();
    post_pass_scalar(M, a, post, k);
}

// The processor's features (dsp/cpu.h).
bool vector_supported() {
    return cpu_has_avx2_fma();
}
#else
bool vector_supported() {
    return false;
}
void vector_forward(int, float*, const int*, const float*) {}
#endif

// ---------------------------------------------------------------------------
// Conversion

// atan2(y, x) in double precision, with the signs of zero of the standard
// function: the ratio of the smaller to the larger magnitude is brought into
// [0, tan(pi/8)] (by atan t = pi/4 + atan((t-1)/(t+1)) above it) and summed
// as the odd series of atan to the term u^41/41, whose remainder is below
// 1e-18 there; the quadrant follows from the magnitudes and the signs. The
// result is finite for every finite or infinite pair that is not 0/0 or NaN.
constexpr auto ATAN_SERIES = [] {
    std::array<double, 21> c{};
    for (int k = 0; k < 21; ++k)
        c[static_cast<std::size_t>(k)] = (k % 2 ? -1.0 : 1.0) / (2 * k + 1);
    return c;
}();

double atan2_double(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    constexpr double TAN_PI_8 = 0.41421356237309503;
    const double ax = std::fabs(x), ay = std::fabs(y);
    const bool steep = ay > ax;
    double t = steep ? ax / ay : ay / ax;
    if (std::isnan(t)) t = 1.0;  // both infinite
    double base = 0.0;
    if (t > TAN_PI_8) {
        t = (t - 1.0) / (t + 1.0);
        base = tk::quarter_pi;
    }
    const double z = t * t;
    double sum = 0.0;
    for (int k = 20; k >= 0; --k) sum = sum * z + ATAN_SERIES[static_cast<std::size_t>(k)];
    double r = base + t * sum;
    if (steep) r = tk::half_pi - r;
    if (std::signbit(x)) r = pi - r;
    return std::copysign(r, y);
}

// One bin of the conversion: amplitude, phase difference to the previous
// frame (memory kept when the amplitude is 0), frequency.
inline void convert_bin(const float* buffer, float* frame, int N2, int i, float* last_phase,
                        float fundamental, float factor) {
    const float a = i == N2 ? buffer[1] : buffer[2 * i];
    const float b = (i == 0 || i == N2) ? 0.0f : buffer[2 * i + 1];
    // the hypotenuse in double: the squares of floats and their sum cannot
    // overflow there, so the plain root gives hypot's value
    const double ad = a, bd = b;
    const float amp = static_cast<float>(std::sqrt(ad * ad + bd * bd));
    frame[2 * i] = amp;
    float d = 0.0f;
    if (amp != 0.0f) {
        // with no sine part (bins 0 and N2) atan2 is 0 or pi, with b's sign
        const double angle =
            b == 0.0f ? std::copysign(std::signbit(a) ? pi : 0.0, bd) : atan2_double(bd, ad);
        const float phase = static_cast<float>(-angle);
        d = phase - last_phase[i];
        last_phase[i] = phase;
        while (d > tk::pi_f) d -= tk::two_pi_f;
        while (d < -tk::pi_f) d += tk::two_pi_f;
    }
    frame[2 * i + 1] = fundamental * static_cast<float>(i) + d * factor;
}

void plain_convert(const float* buffer, float* frame, int N2, int bins, float* last_phase,
                   float fundamental, float factor) {
    for (int i = 0; i < bins; ++i)
        convert_bin(buffer, frame, N2, i, last_phase, fundamental, factor);
}

#if TK_SPECTRAL_VECTOR
// Four bins i..i+3 (i + 3 < N2) of the conversion, in double: the same steps
// as convert_bin, atan2 by the same series. For i = 0 the sine part of bin 0
// is taken as 0 (element 1 is the Nyquist value). False, with nothing
// computed, when a value is not finite: those go through convert_bin.
struct Group {
    __m128 amp, freq, memory;
};
TK_VECTOR_TARGET inline bool convert_group(const float* buffer, int i, const float* last_phase,
                                           float fundamental, float factor, Group& g) {
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256i split = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    const __m256 pairs = _mm256_permutevar8x32_ps(_mm256_loadu_ps(buffer + 2 * i), split);
    const __m256d a = _mm256_cvtps_pd(_mm256_castps256_ps128(pairs));
    __m256d b = _mm256_cvtps_pd(_mm256_extractf128_ps(pairs, 1));
    if (i == 0) b = _mm256_blend_pd(b, _mm256_setzero_pd(), 1);
    // (the fused steps are written out: a compiler free to contract a product
    // and a sum may pick other pairs, and every build must give these values)
    const __m256d amp = _mm256_sqrt_pd(_mm256_fmadd_pd(b, b, _mm256_mul_pd(a, a)));
    if (_mm256_movemask_pd(_mm256_cmp_pd(amp, _mm256_set1_pd(HUGE_VAL), _CMP_NLT_UQ))) return false;
    const __m256d ax = _mm256_andnot_pd(sign, a), ay = _mm256_andnot_pd(sign, b);
    const __m256d steep = _mm256_cmp_pd(ay, ax, _CMP_GT_OQ);
    __m256d t = _mm256_div_pd(_mm256_min_pd(ax, ay), _mm256_max_pd(ax, ay));
    const __m256d big = _mm256_cmp_pd(t, _mm256_set1_pd(0.41421356237309503), _CMP_GT_OQ);
    t = _mm256_blendv_pd(t, _mm256_div_pd(_mm256_sub_pd(t, one), _mm256_add_pd(t, one)), big);
    const __m256d base = _mm256_and_pd(big, _mm256_set1_pd(0.7853981633974483));
    const __m256d z = _mm256_mul_pd(t, t);
    __m256d sum = _mm256_set1_pd(ATAN_SERIES[20]);
    for (int k = 19; k >= 0; --k)
        sum = _mm256_fmadd_pd(sum, z, _mm256_set1_pd(ATAN_SERIES[static_cast<std::size_t>(k)]));
    __m256d r = _mm256_fmadd_pd(t, sum, base);
    r = _mm256_blendv_pd(r, _mm256_sub_pd(_mm256_set1_pd(1.5707963267948966), r), steep);
    r = _mm256_blendv_pd(r, _mm256_sub_pd(_mm256_set1_pd(pi), r), a);  // left half-plane
    r = _mm256_or_pd(_mm256_andnot_pd(sign, r), _mm256_and_pd(sign, b));
    const __m128 phase = _mm256_cvtpd_ps(_mm256_xor_pd(r, sign));

    g.amp = _mm256_cvtpd_ps(amp);
    const __m128 present = _mm_cmpneq_ps(g.amp, _mm_setzero_ps());
    const __m128 memory = _mm_loadu_ps(last_phase + i);
    const __m128 pi_f = _mm_set1_ps(tk::pi_f), two_pi_f = _mm_set1_ps(tk::two_pi_f);
    __m128 d = _mm_sub_ps(phase, memory);
    d = _mm_blendv_ps(d, _mm_sub_ps(d, two_pi_f), _mm_cmpgt_ps(d, pi_f));
    d = _mm_blendv_ps(d, _mm_add_ps(d, two_pi_f), _mm_cmplt_ps(d, _mm_set1_ps(-tk::pi_f)));
    d = _mm_and_ps(d, present);
    g.memory = _mm_blendv_ps(memory, phase, present);
    const __m128 index = _mm_cvtepi32_ps(_mm_setr_epi32(i, i + 1, i + 2, i + 3));
    g.freq = _mm_fmadd_ps(d, _mm_set1_ps(factor), _mm_mul_ps(_mm_set1_ps(fundamental), index));
    return true;
}

// The first `lanes` results of a group of bins from i (a last, partial group)
// into the frame and the phase memory.
inline void store_lanes(float* frame, float* last_phase, int i, int lanes, const float* amp,
                        const float* freq, const float* memory) {
    for (int l = 0; l < lanes; ++l) {
        frame[2 * (i + l)] = amp[l];
        frame[2 * (i + l) + 1] = freq[l];
        last_phase[i + l] = memory[l];
    }
}

// Bins 0..bins-1 by fours while whole groups lie below N2, a last partial
// group stored lane by lane, the Nyquist bin and non-finite groups through
// convert_bin.
TK_VECTOR_TARGET void vector_convert(const float* buffer, float* frame, int N2, int bins,
                                     float* last_phase, float fundamental, float factor) {
    int i = 0;
    Group g;
    for (; i < bins && i + 3 < N2; i += 4) {
        const int lanes = bins - i < 4 ? bins - i : 4;
        if (!convert_group(buffer, i, last_phase, fundamental, factor, g)) {
            for (int l = 0; l < lanes; ++l)
                convert_bin(buffer, frame, N2, i + l, last_phase, fundamental, factor);
            continue;
        }
        if (lanes == 4) {
            _mm_storeu_ps(last_phase + i, g.memory);
            _mm_storeu_ps(frame + 2 * i, _mm_unpacklo_ps(g.amp, g.freq));
            _mm_storeu_ps(frame + 2 * i + 4, _mm_unpackhi_ps(g.amp, g.freq));
        } else {
            alignas(16) float amp[4], freq[4], memory[4];
            _mm_store_ps(amp, g.amp);
            _mm_store_ps(freq, g.freq);
            _mm_store_ps(memory, g.memory);
            store_lanes(frame, last_phase, i, lanes, amp, freq, memory);
        }
    }
    _mm256_zeroupper();
    for (; i < bins; ++i) convert_bin(buffer, frame, N2, i, last_phase, fundamental, factor);
}

// Eight bins i..i+7 (i + 7 < N2) of the conversion with the amplitude as
// convert_bin computes it (in double) and the phase in single precision:
// atan2 by the reduction of the double path and a series to u^9 (within a few
// units in the last place of pi), the difference and the frequency as there.
// False, with nothing computed, when a value is not finite.
struct Group8 {
    __m256 amp, freq, memory;
};
TK_VECTOR_TARGET inline bool convert_group8(const float* buffer, int i, const float* last_phase,
                                            float fundamental, float factor, Group8& g) {
    const __m256i split = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    const __m256 lo = _mm256_permutevar8x32_ps(_mm256_loadu_ps(buffer + 2 * i), split);
    const __m256 hi = _mm256_permutevar8x32_ps(_mm256_loadu_ps(buffer + 2 * i + 8), split);
    const __m256 a = _mm256_permute2f128_ps(lo, hi, 0x20);
    __m256 b = _mm256_permute2f128_ps(lo, hi, 0x31);
    if (i == 0) b = _mm256_blend_ps(b, _mm256_setzero_ps(), 1);
    // the amplitude in double, four bins at a time, as convert_bin
    __m128 amps[2];
    for (int half = 0; half < 2; ++half) {
        const __m256d ad =
            _mm256_cvtps_pd(half ? _mm256_extractf128_ps(a, 1) : _mm256_castps256_ps128(a));
        const __m256d bd =
            _mm256_cvtps_pd(half ? _mm256_extractf128_ps(b, 1) : _mm256_castps256_ps128(b));
        // fused as in convert_group, so the amplitudes are the double path's
        const __m256d amp = _mm256_sqrt_pd(_mm256_fmadd_pd(bd, bd, _mm256_mul_pd(ad, ad)));
        if (_mm256_movemask_pd(_mm256_cmp_pd(amp, _mm256_set1_pd(HUGE_VAL), _CMP_NLT_UQ)))
            return false;
        amps[half] = _mm256_cvtpd_ps(amp);
    }
    g.amp = _mm256_set_m128(amps[1], amps[0]);

    const __m256 sign = _mm256_set1_ps(-0.0f), one = _mm256_set1_ps(1.0f);
    const __m256 ax = _mm256_andnot_ps(sign, a), ay = _mm256_andnot_ps(sign, b);
    const __m256 steep = _mm256_cmp_ps(ay, ax, _CMP_GT_OQ);
    __m256 t = _mm256_div_ps(_mm256_min_ps(ax, ay), _mm256_max_ps(ax, ay));
    const __m256 big = _mm256_cmp_ps(t, _mm256_set1_ps(0.41421356f), _CMP_GT_OQ);
    t = _mm256_blendv_ps(t, _mm256_div_ps(_mm256_sub_ps(t, one), _mm256_add_ps(t, one)), big);
    const __m256 base = _mm256_and_ps(big, _mm256_set1_ps(0.78539816f));
    const __m256 z = _mm256_mul_ps(t, t);
    __m256 p = _mm256_set1_ps(8.05374449538e-2f);
    p = _mm256_fmadd_ps(p, z, _mm256_set1_ps(-1.38776856032e-1f));
    p = _mm256_fmadd_ps(p, z, _mm256_set1_ps(1.99777106478e-1f));
    p = _mm256_fmadd_ps(p, z, _mm256_set1_ps(-3.33329491539e-1f));
    __m256 r = _mm256_add_ps(base, _mm256_fmadd_ps(_mm256_mul_ps(p, z), t, t));
    r = _mm256_blendv_ps(r, _mm256_sub_ps(_mm256_set1_ps(1.57079633f), r), steep);
    r = _mm256_blendv_ps(r, _mm256_sub_ps(_mm256_set1_ps(tk::pi_f), r), a);  // left half-plane
    r = _mm256_or_ps(_mm256_andnot_ps(sign, r), _mm256_and_ps(sign, b));
    const __m256 phase = _mm256_xor_ps(r, sign);

    const __m256 present = _mm256_cmp_ps(g.amp, _mm256_setzero_ps(), _CMP_NEQ_UQ);
    const __m256 memory = _mm256_loadu_ps(last_phase + i);
    const __m256 pi_f = _mm256_set1_ps(tk::pi_f), two_pi_f = _mm256_set1_ps(tk::two_pi_f);
    __m256 d = _mm256_sub_ps(phase, memory);
    d = _mm256_blendv_ps(d, _mm256_sub_ps(d, two_pi_f), _mm256_cmp_ps(d, pi_f, _CMP_GT_OQ));
    d = _mm256_blendv_ps(d, _mm256_add_ps(d, two_pi_f),
                         _mm256_cmp_ps(d, _mm256_set1_ps(-tk::pi_f), _CMP_LT_OQ));
    d = _mm256_and_ps(d, present);
    g.memory = _mm256_blendv_ps(memory, phase, present);
    const __m256 index = _mm256_cvtepi32_ps(
        _mm256_add_epi32(_mm256_set1_epi32(i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    g.freq = _mm256_fmadd_ps(d, _mm256_set1_ps(factor),
                             _mm256_mul_ps(_mm256_set1_ps(fundamental), index));
    return true;
}

// Bins 0..bins-1 by eights while whole groups lie below N2, a last partial
// group stored lane by lane, the Nyquist bin and non-finite groups through
// convert_bin.
TK_VECTOR_TARGET void vector_convert_single(const float* buffer, float* frame, int N2, int bins,
                                            float* last_phase, float fundamental, float factor) {
    int i = 0;
    Group8 g;
    for (; i < bins && i + 7 < N2; i += 8) {
        const int lanes = bins - i < 8 ? bins - i : 8;
        if (!convert_group8(buffer, i, last_phase, fundamental, factor, g)) {
            for (int l = 0; l < lanes; ++l)
                convert_bin(buffer, frame, N2, i + l, last_phase, fundamental, factor);
            continue;
        }
        if (lanes == 8) {
            _mm256_storeu_ps(last_phase + i, g.memory);
            const __m256 first = _mm256_unpacklo_ps(g.amp, g.freq);   // pairs 0 1 | 4 5
            const __m256 second = _mm256_unpackhi_ps(g.amp, g.freq);  // pairs 2 3 | 6 7
            _mm256_storeu_ps(frame + 2 * i, _mm256_permute2f128_ps(first, second, 0x20));
            _mm256_storeu_ps(frame + 2 * i + 8, _mm256_permute2f128_ps(first, second, 0x31));
        } else {
            alignas(32) float amp[8], freq[8], memory[8];
            _mm256_store_ps(amp, g.amp);
            _mm256_store_ps(freq, g.freq);
            _mm256_store_ps(memory, g.memory);
            store_lanes(frame, last_phase, i, lanes, amp, freq, memory);
        }
    }
    _mm256_zeroupper();
    for (; i < bins; ++i) convert_bin(buffer, frame, N2, i, last_phase, fundamental, factor);
}

// split_frame eight bins at a time.
TK_VECTOR_TARGET void vector_split(const float* frame, float* amp, float* freq, int bins) {
    const __m256i split = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    int i = 0;
    for (; i + 8 <= bins; i += 8) {
        const __m256 lo = _mm256_permutevar8x32_ps(_mm256_loadu_ps(frame + 2 * i), split);
        const __m256 hi = _mm256_permutevar8x32_ps(_mm256_loadu_ps(frame + 2 * i + 8), split);
        _mm256_storeu_ps(amp + i, _mm256_permute2f128_ps(lo, hi, 0x20));
        _mm256_storeu_ps(freq + i, _mm256_permute2f128_ps(lo, hi, 0x31));
    }
    _mm256_zeroupper();
    for (; i < bins; ++i) {
        amp[i] = frame[2 * i];
        freq[i] = frame[2 * i + 1];
    }
}

// The fold, eight points at a time, each product fused with its sum (one
// rounding), written out so that every compiler gives the same values: the
// values this path has always given where GCC fused them on its own.
TK_VECTOR_TARGET void vector_fold(const float* input, const float* window, int Nw, float* buffer,
                                  int N, int n) {
    int j = 0;
    for (; j + 8 <= N; j += 8) _mm256_storeu_ps(buffer + j, _mm256_setzero_ps());
    for (; j < N; ++j) buffer[j] = 0.0f;
    int i = 0;
    while (i < Nw) {
        int run = N - n;
        if (run > Nw - i) run = Nw - i;
        float* dst = buffer + n;
        const float* x = input + i;
        const float* w = window + i;
        int k = 0;
        for (; k + 8 <= run; k += 8)
            _mm256_storeu_ps(dst + k,
                             _mm256_fmadd_ps(_mm256_loadu_ps(x + k), _mm256_loadu_ps(w + k),
                                             _mm256_loadu_ps(dst + k)));
        for (; k < run; ++k) dst[k] = std::fma(x[k], w[k], dst[k]);
        i += run;
        n = 0;
    }
    _mm256_zeroupper();
}
#else
void vector_split(const float*, float*, float*, int) {}
void vector_convert(const float*, float*, int, int, float*, float, float) {}
void vector_convert_single(const float*, float*, int, int, float*, float, float) {}
void vector_fold(const float*, const float*, int, float*, int, int) {}
#endif

}  // namespace

// ---------------------------------------------------------------------------
// Public routines

bool is_power_of_two(long n) {
    for (long candidate = 1; candidate <= MAX_POWER_OF_TWO; candidate *= 2)
        if (candidate == n) return true;
    return false;
}

void make_hamming_window(float* window, int Nw, int N) {
    for (int i = 0; i < Nw; ++i)
        window[i] = static_cast<float>(0.54 - 0.46 * std::cos(two_pi * i / (Nw - 1)));
    finish_window(window, Nw, N);
}

void make_hann_window(float* window, int Nw, int N) {
    for (int i = 0; i < Nw; ++i)
        window[i] = static_cast<float>(0.5 * (std::cos(two_pi * i / (Nw - 1) + pi) + 1.0));
    finish_window(window, Nw, N);
}

void fft_tables_init(int N, int* ip, float* w) {
    detail::fft_tables_init_path(N, ip, w, true);
}

void fft_ip_init(int N, int* ip) {
    detail::fft_ip_init_path(N, ip, true);
}

void fft_w_init(int N, float* w) {
    if (N >= TILED_MIN_N)
        tiled_w_init(N, w);
    else
        plain_w_init(N, w);
}

void detail::fft_tables_init_path(int N, int* ip, float* w, bool vector) {
    fft_ip_init_path(N, ip, vector);
    fft_w_init(N, w);
}

void detail::fft_ip_init_path(int N, int* ip, bool vector) {
    ip[0] = N;
    if (N >= TILED_MIN_N) {
        ip[1] = vector && vector_supported() ? PATH_VECTOR : PATH_TILED;
        tiled_ip_init(N, ip);
    } else {
        ip[1] = PATH_PLAIN;
        plain_ip_init(N, ip);
    }
}

void real_fft_forward(int N, float* buffer, const int* ip, const float* w) {
    switch (ip[1]) {
        case PATH_VECTOR:
            vector_forward(N, buffer, ip, w);
            break;
        case PATH_TILED:
            tiled_forward(N, buffer, ip, w);
            break;
        default:
            plain_forward(N, buffer, ip, w);
            break;
    }
}

void fold_frame(const float* input, const float* window, int Nw, float* buffer, int N, int offset) {
    detail::fold_frame_path(input, window, Nw, buffer, N, offset, true);
}

void detail::fold_frame_path(const float* input, const float* window, int Nw, float* buffer, int N,
                             int offset, bool vector) {
    int n = offset % N;
    if (n < 0) n += N;
    if (vector && vector_supported()) {
        vector_fold(input, window, Nw, buffer, N, n);
        return;
    }
    for (int i = 0; i < N; ++i) buffer[i] = 0.0f;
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
    amp_freq_convert_lowest(buffer, frame, N2, N2 + 1, last_phase, fundamental, factor);
}

void amp_freq_convert_lowest(const float* buffer, float* frame, int N2, int bins, float* last_phase,
                             float fundamental, float factor) {
    detail::amp_freq_convert_path(buffer, frame, N2, bins, last_phase, fundamental, factor, true);
}

void amp_freq_convert_single(const float* buffer, float* frame, int N2, int bins, float* last_phase,
                             float fundamental, float factor) {
    if (bins > N2 + 1) bins = N2 + 1;
    if (vector_supported())
        vector_convert_single(buffer, frame, N2, bins, last_phase, fundamental, factor);
    else
        plain_convert(buffer, frame, N2, bins, last_phase, fundamental, factor);
}

void split_frame(const float* frame, float* amp, float* freq, int bins) {
    if (vector_supported()) {
        vector_split(frame, amp, freq, bins);
        return;
    }
    for (int i = 0; i < bins; ++i) {
        amp[i] = frame[2 * i];
        freq[i] = frame[2 * i + 1];
    }
}

void detail::amp_freq_convert_path(const float* buffer, float* frame, int N2, int bins,
                                   float* last_phase, float fundamental, float factor,
                                   bool vector) {
    if (bins > N2 + 1) bins = N2 + 1;
    if (vector && vector_supported())
        vector_convert(buffer, frame, N2, bins, last_phase, fundamental, factor);
    else
        plain_convert(buffer, frame, N2, bins, last_phase, fundamental, factor);
}

}  // namespace tk::spectral
