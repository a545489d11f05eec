// tk::sine and its vector forms against std::sin in double precision.
#include "dsp/sine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "dsp/numbers.h"

namespace {

// Single-precision angles: a sweep past the range of 1024 harmonics, whole half
// turns (and their neighbours) up to the end of the reduced range, and beyond it.
std::vector<float> angles() {
    std::vector<float> a;
    for (int i = -200000; i <= 200000; ++i) a.push_back(static_cast<float>(i) * 0.0371f);
    for (long k = 1; k < 333772; k += 331) {
        const float x = static_cast<float>(static_cast<double>(k) * tk::pi);
        for (float y : {x, std::nextafter(x, 0.0f), std::nextafter(x, 2 * x)}) {
            a.push_back(y);
            a.push_back(-y);
        }
    }
    for (float x : {1048576.0f, 1048576.125f, 1.0e7f, -3.5e9f, 1.0e30f, -3.0e38f}) a.push_back(x);
    return a;
}

constexpr double TOLERANCE = 1e-11;

TEST(Sine, MatchesTheStandardSine) {
    for (float x : angles()) {
        const double want = std::sin(static_cast<double>(x));
        ASSERT_NEAR(tk::sine(x), want, TOLERANCE) << x;
        if (std::fabs(x) > tk::SINE_REDUCED) {
            ASSERT_EQ(tk::sine(x), want) << x;
        }
    }
    EXPECT_TRUE(std::isnan(tk::sine(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(tk::sine(std::numeric_limits<double>::quiet_NaN())));
}

#if TK_SINE_VECTOR
// tk::sine4 of every angle; a count of angles that is a multiple of 4
TK_SINE_TARGET std::vector<double> sine4_of(const std::vector<float>& in) {
    std::vector<double> out(in.size());
    for (std::size_t i = 0; i < in.size(); i += 4)
        _mm256_storeu_pd(out.data() + i, tk::sine4(_mm256_cvtps_pd(_mm_loadu_ps(in.data() + i))));
    return out;
}

TEST(Sine, VectorFormsMatchTheStandardSine) {
    if (!tk::sine_vector_supported()) GTEST_SKIP() << "no AVX2 and FMA";
    std::vector<float> a = angles();
    a.push_back(std::numeric_limits<float>::quiet_NaN());
    a.push_back(-std::numeric_limits<float>::infinity());
    while (a.size() % 4 != 0) a.push_back(0.5f);
    const std::vector<double> four = sine4_of(a);
    a.push_back(2.5f);  // a count that leaves sines_vector a tail
    std::vector<float> eight = a;
    tk::sines_vector(eight.data(), static_cast<long>(eight.size()));
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double want = std::sin(static_cast<double>(a[i]));
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(four[i]) && std::isnan(eight[i])) << i;
            continue;
        }
        if (i < four.size()) {
            ASSERT_NEAR(four[i], want, TOLERANCE) << a[i];
        }
        ASSERT_NEAR(eight[i], want, 6e-8) << a[i];  // rounded to single precision
    }
}
#endif

}  // namespace
