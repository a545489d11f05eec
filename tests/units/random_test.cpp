// The bounded random draws of dsp/random.h against the generator itself: over
// the range [0, 32767) a draw_below is the remainder it took, and over
// [0, RAND_MAX] a draw_across is the generator's value; at its last remainder
// a draw_below stays short of its upper bound, in either order of the bounds.
#include "dsp/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The generator's next `n` values after srand(seed).
std::vector<int> values(unsigned seed, int n) {
    std::srand(seed);
    std::vector<int> v;
    for (int k = 0; k < n; ++k) v.push_back(std::rand());
    return v;
}

TEST(Random, DrawsFollowTheGenerator) {
    const auto r = values(7, 1000);
    std::srand(7);
    for (int k = 0; k < 1000; ++k) {
        const int remainder = r[static_cast<std::size_t>(k)] % 32767;
        ASSERT_EQ(tk::draw_below<double>(0.0, 32767.0), static_cast<float>(remainder)) << k;
    }
    std::srand(7);
    for (int k = 0; k < 1000; ++k) {
        const double want = r[static_cast<std::size_t>(k)];
        ASSERT_NEAR(tk::draw_across<float>(0.0f, static_cast<float>(RAND_MAX)), want, want * 1e-6)
            << k;
    }
}

TEST(Random, TheUpperBoundIsNeverReached) {
    for (auto [lo, hi] : {std::pair{2.0, 3.0}, std::pair{3.0, 2.0}, std::pair{-1.0, 1.0}}) {
        EXPECT_EQ(tk::draw_below_at(lo, hi, 0), static_cast<float>(lo));
        const float last = tk::draw_below_at(lo, hi, tk::DRAW_MODULUS - 1);
        EXPECT_NE(last, static_cast<float>(hi)) << lo << " " << hi;
        EXPECT_LT(std::fabs(last - static_cast<float>(lo)), std::fabs(hi - lo)) << lo << " " << hi;
        EXPECT_NEAR(last, lo + (hi - lo) * (32766.0 / 32767.0), 1e-6);
    }
}

}  // namespace
