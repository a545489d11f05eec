// The spectral library against plain references written out here: a direct
// DFT in double precision, the window formulas, a fold done point by point and
// phase differences worked out by hand.
#include "spectral/spectral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "dsp/numbers.h"

namespace {

namespace sp = tk::spectral;

constexpr double PI = tk::pi;

std::vector<float> random_signal(int n, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    std::vector<float> v(static_cast<std::size_t>(n));
    for (float& s : v) s = dist(gen);
    return v;
}

// Cosine and sine sums over j for bins 0..N/2, in double.
struct Dft {
    std::vector<double> re, im;
};
Dft plain_dft(const std::vector<float>& x) {
    const int n = static_cast<int>(x.size());
    std::vector<double> c(x.size()), s(x.size());
    for (int j = 0; j < n; ++j) {
        c[static_cast<std::size_t>(j)] = std::cos(2 * PI * j / n);
        s[static_cast<std::size_t>(j)] = std::sin(2 * PI * j / n);
    }
    Dft d;
    for (int k = 0; k <= n / 2; ++k) {
        double re = 0, im = 0;
        long idx = 0;  // j * k mod n
        for (int j = 0; j < n; ++j) {
            re += x[static_cast<std::size_t>(j)] * c[static_cast<std::size_t>(idx)];
            im += x[static_cast<std::size_t>(j)] * s[static_cast<std::size_t>(idx)];
            idx += k;
            if (idx >= n) idx -= n;
        }
        d.re.push_back(re);
        d.im.push_back(im);
    }
    return d;
}

// Runs the library's transform of x (tables in caller memory of the promised
// size), on the machine's fastest path or on the plain one.
std::vector<float> transform(const std::vector<float>& x, bool plain = false) {
    const int n = static_cast<int>(x.size());
    std::vector<int> ip(sp::fft_ip_size(n));
    std::vector<float> w(sp::fft_w_size(n));
    if (plain)
        sp::detail::fft_tables_init_path(n, ip.data(), w.data(), false);
    else
        sp::fft_tables_init(n, ip.data(), w.data());
    std::vector<float> a = x;
    sp::real_fft_forward(n, a.data(), ip.data(), w.data());
    return a;
}

TEST(Spectral, PowerOfTwoGuard) {
    for (long n = 1; n <= 8192; n *= 2) EXPECT_TRUE(sp::is_power_of_two(n)) << n;
    for (long n : {0L, -1L, -2L, -8L, 3L, 6L, 12L, 8191L, 8193L, 16384L, 32768L, 1L << 20})
        EXPECT_FALSE(sp::is_power_of_two(n)) << n;
}

TEST(Spectral, TableSizesStayWithinTwiceTheFftSize) {
    for (int n = 2; n <= (1 << 16); n *= 2) {
        EXPECT_LE(sp::fft_ip_size(n), static_cast<std::size_t>(2 * n));
        EXPECT_LE(sp::fft_w_size(n), static_cast<std::size_t>(2 * n));
    }
}

// Every size from 2 to 8192 on random input. Single-precision rounding grows
// about as the square root of N for inputs in [-1, 1]; the tolerance,
// 1e-5 * sqrt(N), is far below any error of layout or sign (of order N/2).
// Both paths: the fastest the machine has, and the plain one.
TEST(Spectral, ForwardTransformMatchesAPlainDft) {
    for (int n = 2; n <= 8192; n *= 2) {
        const std::vector<float> x = random_signal(n, static_cast<unsigned>(n));
        const Dft ref = plain_dft(x);
        const double tol = 1e-5 * std::sqrt(static_cast<double>(n));
        const int n2 = n / 2;
        for (bool plain : {false, true}) {
            const std::vector<float> a = transform(x, plain);
            const char* path = plain ? "plain" : "fastest";
            EXPECT_NEAR(a[0], ref.re[0], tol) << "DC, N = " << n << " " << path;
            EXPECT_NEAR(a[1], ref.re[static_cast<std::size_t>(n2)], tol)
                << "Nyquist, N = " << n << " " << path;
            for (int k = 1; k < n2; ++k) {
                ASSERT_NEAR(a[static_cast<std::size_t>(2 * k)], ref.re[static_cast<std::size_t>(k)],
                            tol)
                    << "cosine part, bin " << k << ", N = " << n << " " << path;
                ASSERT_NEAR(a[static_cast<std::size_t>(2 * k + 1)],
                            ref.im[static_cast<std::size_t>(k)], tol)
                    << "sine part, bin " << k << ", N = " << n << " " << path;
            }
        }
    }
}

// The packed layout by hand: a cosine and a sine at bin 3 of 16 points, plus a
// DC of 0.25 and a Nyquist alternation of 0.5. The sine part is the plain sum
// of x[j] sin(2 pi j k / N), positive for a sine; nothing is scaled.
TEST(Spectral, PackedLayoutAndSignByHand) {
    constexpr int n = 16;
    std::vector<float> x(n);
    for (int j = 0; j < n; ++j)
        x[static_cast<std::size_t>(j)] =
            static_cast<float>(0.25 + 0.5 * (j % 2 ? -1 : 1) + std::cos(2 * PI * 3 * j / n) +
                               2 * std::sin(2 * PI * 5 * j / n));
    const std::vector<float> a = transform(x);
    std::vector<float> expected(n, 0.0f);
    expected[0] = 0.25f * n;  // DC
    expected[1] = 0.5f * n;   // Nyquist
    expected[6] = n / 2.0f;   // cosine part of bin 3
    expected[11] = n;         // sine part of bin 5: 2 * N / 2
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(a[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)], 1e-5)
            << "element " << i;
}

TEST(Spectral, LargestCapacitySizeIsCorrectAtSampledBins) {
    constexpr int n = 16384;
    const std::vector<float> x = random_signal(n, 7);
    const std::vector<float> a = transform(x), b = transform(x, true);
    for (int k : {1, 2, 3, 100, 1234, 4096, 8191}) {
        double re = 0, im = 0;
        for (int j = 0; j < n; ++j) {
            const double t = 2 * PI * static_cast<double>((static_cast<long>(j) * k) % n) / n;
            re += x[static_cast<std::size_t>(j)] * std::cos(t);
            im += x[static_cast<std::size_t>(j)] * std::sin(t);
        }
        EXPECT_NEAR(a[static_cast<std::size_t>(2 * k)], re, 1e-5 * std::sqrt(n)) << k;
        EXPECT_NEAR(a[static_cast<std::size_t>(2 * k + 1)], im, 1e-5 * std::sqrt(n)) << k;
        EXPECT_NEAR(b[static_cast<std::size_t>(2 * k)], re, 1e-5 * std::sqrt(n)) << k;
        EXPECT_NEAR(b[static_cast<std::size_t>(2 * k + 1)], im, 1e-5 * std::sqrt(n)) << k;
    }
}

// ---------------------------------------------------------------------------
// Windows

// The window formula in double: base shape, taper when Nw > N, sum 2.
std::vector<double> reference_window(bool hann, int nw, int n) {
    std::vector<double> v(static_cast<std::size_t>(nw));
    for (int i = 0; i < nw; ++i) {
        const double c = std::cos(2 * PI * i / (nw - 1));
        double y = hann ? 0.5 - 0.5 * c : 0.54 - 0.46 * c;
        const double x = i - (nw - 1) / 2.0;
        if (nw > n && x != 0) y *= n * std::sin(PI * x / n) / (PI * x);
        v[static_cast<std::size_t>(i)] = y;
    }
    double sum = 0;
    for (double y : v) sum += y;
    for (double& y : v) y *= 2 / sum;
    return v;
}

TEST(Spectral, WindowsFollowTheirFormulasAndSumToTwo) {
    struct Case {
        bool hann;
        int nw, n;
    } cases[] = {{true, 256, 256},   {false, 256, 256},   {true, 512, 256},
                 {false, 2048, 512}, {true, 9, 4},        {false, 9, 4},
                 {false, 2, 2},      {false, 4096, 1024}, {true, 65536, 16384}};
    for (const Case& c : cases) {
        std::vector<float> w(static_cast<std::size_t>(c.nw));
        if (c.hann)
            sp::make_hann_window(w.data(), c.nw, c.n);
        else
            sp::make_hamming_window(w.data(), c.nw, c.n);
        const std::vector<double> ref = reference_window(c.hann, c.nw, c.n);
        double sum = 0, peak = 0;
        for (int i = 0; i < c.nw; ++i) {
            sum += w[static_cast<std::size_t>(i)];
            peak = std::max(peak, std::fabs(ref[static_cast<std::size_t>(i)]));
        }
        const char* kind = c.hann ? "hann" : "hamming";
        EXPECT_NEAR(sum, 2.0, 1e-5) << kind << " " << c.nw << "/" << c.n;
        for (int i = 0; i < c.nw; ++i)
            ASSERT_NEAR(w[static_cast<std::size_t>(i)], ref[static_cast<std::size_t>(i)],
                        1e-6 * peak)
                << kind << " " << c.nw << "/" << c.n << " point " << i;
    }
}

// Two points of Hann form are both zero: no normalisation by a zero sum.
TEST(Spectral, TwoPointHannWindowIsZeroNotNan) {
    std::vector<float> w(2, 1.0f);
    sp::make_hann_window(w.data(), 2, 2);
    EXPECT_EQ(w[0], 0.0f);
    EXPECT_EQ(w[1], 0.0f);
}

TEST(Spectral, WindowShapes) {
    // Nw = N: the plain shapes, symmetric, Hann 0 at both ends, Hamming 0.08/0.54
    // of its centre there.
    constexpr int nw = 257;
    std::vector<float> hann(nw), hamming(nw);
    sp::make_hann_window(hann.data(), nw, nw);
    sp::make_hamming_window(hamming.data(), nw, nw);
    EXPECT_NEAR(hann[0], 0.0f, 1e-9);
    EXPECT_NEAR(hann[nw - 1], 0.0f, 1e-9);
    EXPECT_NEAR(hamming[0] / hamming[nw / 2], 0.08 / 1.0, 1e-6);
    for (int i = 0; i < nw; ++i) {
        EXPECT_NEAR(hann[static_cast<std::size_t>(i)], hann[static_cast<std::size_t>(nw - 1 - i)],
                    1e-7);
        EXPECT_NEAR(hamming[static_cast<std::size_t>(i)],
                    hamming[static_cast<std::size_t>(nw - 1 - i)], 1e-7);
    }
    // Nw = 4N: the taper crosses zero at every N points from the centre, and
    // the odd-length centre point keeps its base value (scaled).
    constexpr int n = 64, long_nw = 4 * n + 1;
    std::vector<float> tapered(long_nw);
    sp::make_hann_window(tapered.data(), long_nw, n);
    const int centre = long_nw / 2;
    for (int m : {-2, -1, 1, 2})
        EXPECT_NEAR(tapered[static_cast<std::size_t>(centre + m * n)], 0.0f, 1e-6) << m;
    const std::vector<double> ref = reference_window(true, long_nw, n);
    EXPECT_NEAR(tapered[centre], ref[centre], 1e-6);
    EXPECT_GT(tapered[centre], tapered[centre + 1]);
}

// ---------------------------------------------------------------------------
// Fold

// Both paths, with runs of every length around the vector width.
TEST(Spectral, FoldAliasesTheWindowedInputAtTheOffset) {
    for (int n : {2, 16, 64}) {
        for (int nw : {n, 3 * n, 4 * n}) {
            for (int offset : {0, 5, -n, -7, -nw, 3 * n + 2, -100, 13}) {
                for (bool vector : {true, false}) {
                    const std::vector<float> in = random_signal(nw, 3);
                    const std::vector<float> win = random_signal(nw, 4);
                    std::vector<float> buf(static_cast<std::size_t>(n), 99.0f);  // cleared
                    sp::detail::fold_frame_path(in.data(), win.data(), nw, buf.data(), n, offset,
                                                vector);
                    std::vector<double> ref(static_cast<std::size_t>(n), 0.0);
                    for (int i = 0; i < nw; ++i) {
                        const int at = (((offset + i) % n) + n) % n;
                        ref[static_cast<std::size_t>(at)] +=
                            static_cast<double>(in[static_cast<std::size_t>(i)]) *
                            win[static_cast<std::size_t>(i)];
                    }
                    for (int j = 0; j < n; ++j)
                        ASSERT_NEAR(buf[static_cast<std::size_t>(j)],
                                    ref[static_cast<std::size_t>(j)], 1e-5)
                            << n << " " << nw << " " << offset << " " << j << " " << vector;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Amplitude and frequency

TEST(Spectral, ConversionByHand) {
    constexpr int n = 8, n2 = 4;
    const float fundamental = 100.0f, factor = 10.0f;
    const float pi = static_cast<float>(PI);
    // DC -2 (phase -pi), Nyquist 3 (phase 0), bin 1 (3, 4), bin 2 (0, 1),
    // bin 3 silent.
    std::vector<float> buf = {-2, 3, 3, 4, 0, 1, 0, 0};
    std::vector<float> memory = {0.0f, 0.5f, 2.0f, 1.25f, -0.5f};
    std::vector<float> frame(n + 2, -1.0f);
    sp::amp_freq_convert(buf.data(), frame.data(), n2, memory.data(), fundamental, factor);

    // DC: phase -atan2(0, -2) = -pi; d = -pi exactly, which stays.
    EXPECT_FLOAT_EQ(frame[0], 2.0f);
    EXPECT_FLOAT_EQ(frame[1], -pi * factor);
    EXPECT_FLOAT_EQ(memory[0], -pi);
    // bin 1: amplitude 5, phase -atan2(4, 3), d = phase - 0.5.
    const double p1 = -std::atan2(4.0, 3.0);
    EXPECT_FLOAT_EQ(frame[2], 5.0f);
    EXPECT_NEAR(frame[3], fundamental + (p1 - 0.5) * factor, 1e-4);
    // bin 2: phase -pi/2, d = -pi/2 - 2 < -pi, wrapped up by 2 pi.
    EXPECT_FLOAT_EQ(frame[4], 1.0f);
    EXPECT_NEAR(frame[5], 2 * fundamental + (-PI / 2 - 2 + 2 * PI) * factor, 1e-3);
    EXPECT_NEAR(memory[2], -PI / 2, 1e-6);
    // bin 3: silent, centre frequency, memory untouched.
    EXPECT_EQ(frame[6], 0.0f);
    EXPECT_FLOAT_EQ(frame[7], 3 * fundamental);
    EXPECT_EQ(memory[3], 1.25f);
    // Nyquist from element 1, sine part 0: phase 0, d = 0.5.
    EXPECT_FLOAT_EQ(frame[8], 3.0f);
    EXPECT_NEAR(frame[9], 4 * fundamental + 0.5f * factor, 1e-4);
    EXPECT_EQ(memory[4], 0.0f);
}

TEST(Spectral, PhaseDifferenceOfPlusPiStaysAndBeyondWraps) {
    const float pi = static_cast<float>(PI);
    // bin 1 at phase pi/2 (sine part -1); memory -pi/2: d = pi exactly.
    std::vector<float> buf = {0, 0, 0, -1};
    std::vector<float> memory = {0.0f, -pi / 2, 0.0f};
    std::vector<float> frame(6);
    sp::amp_freq_convert(buf.data(), frame.data(), 2, memory.data(), 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(frame[3], pi / 2 + pi / 2);
    EXPECT_GT(frame[3], 3.0f);
    // memory a little below -pi/2: d beyond pi wraps to near -pi.
    memory = {0.0f, -pi / 2 - 0.01f, 0.0f};
    sp::amp_freq_convert(buf.data(), frame.data(), 2, memory.data(), 0.0f, 1.0f);
    EXPECT_NEAR(frame[3], pi + 0.01 - 2 * PI, 1e-5);
}

// Converting only the lowest bins gives the same pairs and phases for those
// and leaves the rest of the frame and of the phase memory alone.
TEST(Spectral, LowestBinsConvertAsInTheFullConversion) {
    constexpr int n = 64, n2 = 32;
    const std::vector<float> buf = random_signal(n, 9);
    std::vector<float> full(n + 2), part(n + 2, 7.0f);
    std::vector<float> full_phase = random_signal(n2 + 1, 10), part_phase = full_phase;
    sp::amp_freq_convert(buf.data(), full.data(), n2, full_phase.data(), 10.0f, 2.0f);
    for (int bins : {1, 16, 33}) {
        std::vector<float> phase = part_phase;
        std::fill(part.begin(), part.end(), 7.0f);
        sp::amp_freq_convert_lowest(buf.data(), part.data(), n2, bins, phase.data(), 10.0f, 2.0f);
        for (int i = 0; i < 2 * bins; ++i)
            EXPECT_EQ(part[static_cast<std::size_t>(i)], full[static_cast<std::size_t>(i)]) << i;
        for (int i = 2 * bins; i < n + 2; ++i) EXPECT_EQ(part[static_cast<std::size_t>(i)], 7.0f);
        for (int i = 0; i <= n2; ++i)
            EXPECT_EQ(phase[static_cast<std::size_t>(i)],
                      i < bins ? full_phase[static_cast<std::size_t>(i)]
                               : part_phase[static_cast<std::size_t>(i)])
                << i;
    }
}

// The conversion with the phase in single precision: amplitudes equal to the
// double path's; phases within 1e-6 of -atan2 in double (a few float steps of
// pi), frequencies within 1e-6 of the factor of those worked out from it;
// pairs of every sign and of magnitudes from 1e-30 to 1e30, zeros and equal
// magnitudes included; a non-finite value leaves its bin as the double path
// has it.
TEST(Spectral, SinglePrecisionPhaseStaysNearTheDoubleOne) {
    constexpr int n = 256, n2 = 128;
    std::mt19937 gen(21);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-30, 30), kind(0, 9);
    std::vector<float> buf(n);
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < n; i += 2) {
            const double m = std::pow(10.0, scale(gen));
            float a = static_cast<float>(unit(gen) * m), b = static_cast<float>(unit(gen) * m);
            switch (kind(gen)) {
                case 0:
                    a = 0.0f;
                    break;
                case 1:
                    b = 0.0f;
                    break;
                case 2:
                    b = (unit(gen) < 0 ? -1.0f : 1.0f) * std::fabs(a);
                    break;
                case 3:
                    a = b = 0.0f;
                    break;
                default:
                    break;
            }
            buf[static_cast<std::size_t>(i)] = a;
            buf[static_cast<std::size_t>(i + 1)] = b;
        }
        if (round == 5) buf[40] = INFINITY;
        if (round == 6) buf[71] = NAN;
        const float fundamental = 172.265625f, factor = 109.66797f;
        const std::vector<float> memory = random_signal(n2 + 1, static_cast<unsigned>(round));
        for (int bins : {1, 13, 64, n2 + 1}) {
            std::vector<float> single(n + 2, 7.0f), twin(n + 2, 7.0f);
            std::vector<float> phase = memory, twin_phase = memory;
            sp::amp_freq_convert_single(buf.data(), single.data(), n2, bins, phase.data(),
                                        fundamental, factor);
            sp::amp_freq_convert_lowest(buf.data(), twin.data(), n2, bins, twin_phase.data(),
                                        fundamental, factor);
            for (int i = 0; i < bins; ++i) {
                const auto k = static_cast<std::size_t>(i);
                auto same = [](float x, float y) { return x == y || (x != x && y != y); };
                ASSERT_TRUE(same(single[2 * k], twin[2 * k])) << "amplitude of bin " << i;
                const double a = i == n2 ? buf[1] : buf[2 * k];
                const double b = i == 0 || i == n2 ? 0.0 : buf[2 * k + 1];
                if (!std::isfinite(a) || !std::isfinite(b)) {
                    EXPECT_TRUE(same(single[2 * k + 1], twin[2 * k + 1])) << i;
                    EXPECT_TRUE(same(phase[k], twin_phase[k])) << i;
                    continue;
                }
                if (single[2 * k] == 0.0f) {
                    EXPECT_EQ(phase[k], memory[k]) << i;
                    EXPECT_EQ(single[2 * k + 1], fundamental * static_cast<float>(i)) << i;
                    continue;
                }
                const double want = -std::atan2(b, a);
                ASSERT_NEAR(phase[k], want, 1e-6) << "bin " << i << ": " << a << ", " << b;
                double d = want - memory[k];
                if (d > PI) d -= 2 * PI;
                if (d < -PI) d += 2 * PI;
                if (std::fabs(d) > PI - 1e-5) continue;  // either side of the wrap
                const double hz = fundamental * static_cast<double>(i) + d * factor;
                ASSERT_NEAR(single[2 * k + 1], hz, 1e-6 * factor + 1e-6 * std::fabs(hz)) << i;
            }
            for (int i = 2 * bins; i < n + 2; ++i)
                EXPECT_EQ(single[static_cast<std::size_t>(i)], 7.0f);
        }
    }
}

// The phase is -atan2(sine part, cosine part) evaluated in double and stored
// as a float: over pairs of every sign and of magnitudes from 1e-30 to 1e30
// (zeros and equal magnitudes included), within one float step of the
// standard library's value, and equal to it all but very rarely; on both
// conversion paths.
TEST(Spectral, PhaseIsTheStandardAtan2) {
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> mant(-1.0, 1.0);
    std::uniform_int_distribution<int> expo(-100, 100);
    constexpr int bins = 20000;
    std::vector<float> buf(2 * bins + 2);
    for (int i = 1; i < bins; ++i) {
        float a = static_cast<float>(std::ldexp(mant(gen), expo(gen)));
        float b = static_cast<float>(std::ldexp(mant(gen), expo(gen)));
        if (i % 50 == 0) b = (i % 100 == 0) ? -0.0f : 0.0f;
        if (i % 70 == 0) a = (i % 140 == 0) ? -0.0f : 0.0f;
        if (i % 90 == 0) b = (i % 180 == 0) ? a : -a;
        if (a == 0 && b == 0) a = 1;
        buf[static_cast<std::size_t>(2 * i)] = a;
        buf[static_cast<std::size_t>(2 * i + 1)] = b;
    }
    for (bool vector : {true, false}) {
        std::vector<float> memory(bins + 1, 0.0f), frame(2 * bins + 4);
        sp::detail::amp_freq_convert_path(buf.data(), frame.data(), bins, bins + 1, memory.data(),
                                          0.0f, 1.0f, vector);
        int differ = 0;
        for (int i = 1; i < bins; ++i) {
            const double a = buf[static_cast<std::size_t>(2 * i)];
            const double b = buf[static_cast<std::size_t>(2 * i + 1)];
            const float expected = static_cast<float>(-std::atan2(b, a));
            const float got = memory[static_cast<std::size_t>(i)];
            const float step = std::nextafter(std::fabs(expected), 10.0f) - std::fabs(expected);
            ASSERT_LE(std::fabs(got - expected), step) << a << " " << b << " vector " << vector;
            EXPECT_EQ(std::signbit(got), std::signbit(expected)) << a << " " << b;
            EXPECT_EQ(frame[static_cast<std::size_t>(2 * i)], static_cast<float>(std::hypot(a, b)))
                << a << " " << b;
            if (got != expected) ++differ;
        }
        EXPECT_LE(differ, 2) << "vector " << vector;
    }
}

// The two conversion paths on random spectra and phase memories, silent bins,
// infinities and NaN among them: amplitudes equal, phases and frequencies
// within a float step of the phase (a difference of 2 pi times the factor
// where a step decides a wrap at +-pi, rarely).
TEST(Spectral, ConversionPathsAgree) {
    constexpr int n2 = 512;
    std::vector<float> buf = random_signal(2 * n2, 12);
    for (int i : {40, 41, 42, 43, 100}) {
        buf[static_cast<std::size_t>(2 * i)] = 0.0f;
        buf[static_cast<std::size_t>(2 * i + 1)] = 0.0f;
    }
    buf[2 * 200] = INFINITY;
    buf[2 * 300 + 1] = -INFINITY;
    buf[2 * 301] = INFINITY;
    buf[2 * 301 + 1] = INFINITY;
    buf[2 * 400] = NAN;
    std::vector<float> start = random_signal(n2 + 1, 13);
    for (float& p : start) p *= static_cast<float>(PI);
    std::vector<float> mv = start, mp = start, fv(2 * n2 + 2), fp(2 * n2 + 2);
    const float factor = 100.0f;
    sp::detail::amp_freq_convert_path(buf.data(), fv.data(), n2, n2 + 1, mv.data(), 10.0f, factor,
                                      true);
    sp::detail::amp_freq_convert_path(buf.data(), fp.data(), n2, n2 + 1, mp.data(), 10.0f, factor,
                                      false);
    int wraps = 0;
    for (int i = 0; i <= n2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const auto same = [](float x, float y, float tol) {
            return x == y || (std::isnan(x) && std::isnan(y)) || std::fabs(x - y) <= tol;
        };
        EXPECT_TRUE(same(fv[2 * k], fp[2 * k], 0.0f)) << i;
        EXPECT_TRUE(same(mv[k], mp[k], 4e-7f)) << i << " " << mv[k] << " " << mp[k];
        if (!same(fv[2 * k + 1], fp[2 * k + 1], 1e-3f)) {
            ++wraps;
            EXPECT_NEAR(std::fabs(fv[2 * k + 1] - fp[2 * k + 1]), 2 * PI * factor, 1e-2) << i;
        }
    }
    EXPECT_LE(wraps, 1);
    for (int i : {40, 41, 42, 43, 100}) {
        EXPECT_EQ(mv[static_cast<std::size_t>(i)], start[static_cast<std::size_t>(i)]);
        EXPECT_FLOAT_EQ(fv[static_cast<std::size_t>(2 * i + 1)], 10.0f * i);
    }
}

TEST(Spectral, SilentFrameGivesCentreFrequenciesAndKeepsThePhases) {
    constexpr int n = 64;
    std::vector<float> buf(n, 0.0f), frame(n + 2, 5.0f), memory(n / 2 + 1);
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = 0.01f * static_cast<float>(i);
    const std::vector<float> before = memory;
    sp::amp_freq_convert(buf.data(), frame.data(), n / 2, memory.data(), 12.5f, 3.0f);
    for (int i = 0; i <= n / 2; ++i) {
        EXPECT_EQ(frame[static_cast<std::size_t>(2 * i)], 0.0f);
        EXPECT_FLOAT_EQ(frame[static_cast<std::size_t>(2 * i + 1)], 12.5f * i);
    }
    EXPECT_EQ(memory, before);
}

}  // namespace
