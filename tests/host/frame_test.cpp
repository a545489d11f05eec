// The frame's helpers, compared with values worked out by hand or with the
// standard library computed another way.
#include "frame/frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "frame/tables.h"

namespace {

TEST(Tables, SineIsExactAtQuarterPointsAndRightForAnySize) {
    for (std::size_t n : {4u, 8u, 64u, 2u, 5u, 6u, 7u, 1u}) {
        std::vector<float> t(n);
        tk::fill_sine(t);
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_NEAR(t[i], std::sin(2 * std::numbers::pi * i / n), 1e-7) << n << " " << i;
        if (n % 4 == 0) {
            EXPECT_EQ(t[0], 0.0f);
            EXPECT_EQ(t[n / 4], 1.0f);
            EXPECT_EQ(t[n / 2], 0.0f);
            EXPECT_EQ(t[3 * n / 4], -1.0f);
        }
    }
}

TEST(Tables, WrapBringsEveryPositionInside) {
    const double len = 10;
    struct Case {
        double p, want;
    } cases[] = {{0, 0},   {9.5, 9.5}, {10, 0},  {19.5, 9.5}, {-0.5, 9.5},
                 {-10, 0}, {35, 5},    {-35, 5}, {1e300, -1}, {-1e-300, -1}};
    for (auto c : cases) {
        double w = tk::wrap(c.p, len);
        EXPECT_GE(w, 0) << c.p;
        EXPECT_LT(w, len) << c.p;
        if (c.want >= 0) {
            EXPECT_NEAR(w, c.want, 1e-12) << c.p;
        }
    }
    EXPECT_EQ(tk::wrap(std::nan(""), len), 0.0);
    EXPECT_EQ(tk::wrap(std::numeric_limits<double>::infinity(), len), 0.0);
    EXPECT_EQ(tk::wrap(-1e-30f, 8.0f), 0.0f);  // rounds up to the length: taken as 0
}

TEST(Frame, TruncateSaturatesAndFlagsTruncate) {
    EXPECT_EQ(tk::truncate<long>(2.9), 2);
    EXPECT_EQ(tk::truncate<long>(-2.9), -2);
    EXPECT_EQ(tk::truncate<long>(std::nan("")), 0);
    EXPECT_EQ(tk::truncate<long>(1e300), std::numeric_limits<long>::max());
    EXPECT_EQ(tk::truncate<short>(-1e9), std::numeric_limits<short>::min());
    EXPECT_EQ(tk::flag(0.7), 0);
    EXPECT_EQ(tk::flag(-1.2), -1);
    EXPECT_EQ(tk::in_range_or(5, 1, 4, 2), 2);
    EXPECT_EQ(tk::in_range_or(4, 1, 4, 2), 4);
    EXPECT_EQ(tk::positive_or(0.0, 3.0), 3.0);
}

TEST(Frame, AssistLeavesUnknownIndexesAlone) {
    static constexpr const char* ins[] = {"(signal) Input", "(float) Gain"};
    static constexpr const char* outs[] = {"(signal) Output"};
    tk::AssistTable t{ins, outs};
    char text[tk::ASSIST_MAX] = "same";
    tk::assist_reply(t, tk::ASSIST_INLET, 2, text);
    EXPECT_STREQ(text, "same");
    tk::assist_reply(t, tk::ASSIST_INLET, -1, text);
    EXPECT_STREQ(text, "same");
    tk::assist_reply(t, 3, 0, text);
    EXPECT_STREQ(text, "same");
    tk::assist_reply(t, tk::ASSIST_INLET, 1, text, 1);  // this instance has one inlet
    EXPECT_STREQ(text, "same");
    tk::assist_reply(t, tk::ASSIST_OUTLET, 0, text);
    EXPECT_STREQ(text, "(signal) Output");
}

TEST(Frame, ArraysTooLargeToCountAreRefused) {
    EXPECT_EQ(tk::new_array<double>(std::numeric_limits<std::size_t>::max() / 4), nullptr);
    EXPECT_EQ(tk::new_array<float>(0), nullptr);
}

}  // namespace
