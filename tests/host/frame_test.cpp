// The frame's helpers, compared with values worked out by hand or with the
// standard library computed another way.
#include "frame/frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "dsp/frames.h"
#include "dsp/numbers.h"
#include "dsp/tables.h"
#include "hosts/standin/host.h"

namespace {

// Exact equality is demanded only where the size is a multiple of 4, since only then do the
// quarter points fall on whole indexes. The other sizes, down to a table of one point, are held to
// a tolerance of 1e-7.
TEST(Tables, SineIsExactAtQuarterPointsAndRightForAnySize) {
    for (std::size_t n : {4u, 8u, 64u, 2u, 5u, 6u, 7u, 1u}) {
        std::vector<float> t(n);
        tk::fill_sine(t);
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_NEAR(t[i], std::sin(2 * tk::pi * i / n), 1e-7) << n << " " << i;
        if (n % 4 == 0) {
            // These use EXPECT_EQ because a float rounding of sin(pi) would give a tiny non-zero
            // value, which the tolerance above would let through.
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
        // A want of -1 marks a case checked for range alone. Adding 10 to -1e-300 rounds to
        // exactly 10 in double, so a plain add would return the length itself, which is outside
        // the half-open range.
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
    // NaN and infinity have no place in the range, so both are expected to land on 0, which stays
    // usable as a position.
    EXPECT_EQ(tk::wrap(std::nan(""), len), 0.0);
    EXPECT_EQ(tk::wrap(std::numeric_limits<double>::infinity(), len), 0.0);
    EXPECT_EQ(tk::wrap(-1e-30f, 8.0f), 0.0f);  // rounds up to the length: taken as 0
}

TEST(Frame, TruncateSaturatesAndFlagsTruncate) {
    EXPECT_EQ(tk::truncate<long>(2.9), 2);
    EXPECT_EQ(tk::truncate<long>(-2.9), -2);
    EXPECT_EQ(tk::truncate<long>(std::nan("")), 0);
    EXPECT_EQ(tk::truncate<long>(1e300), std::numeric_limits<long>::max());
    // A narrow target saturates at its own limit here, whereas flag below wraps to the low 16
    // bits.
    EXPECT_EQ(tk::truncate<short>(-1e9), std::numeric_limits<short>::min());
    EXPECT_EQ(tk::flag(0.7), 0);
    EXPECT_EQ(tk::flag(-1.2), -1);
    // a flag holds the low 16 bits of the truncated value, sign and all
    const struct {
        // For example, 123456789 is 0x075BCD15; its low 16 bits, 0xCD15, are 52501, which as a
        // signed short is 52501 - 65536 = -13035. For 1e300 the expected 0 rules out saturating to
        // the largest long first, as its low bits would read -1.
        double value;
        short flag;
    } flags[] = {{65536, 0},      {65537.9, 1},      {-65536, 0},         {-65535.5, 1},
                 {32768, -32768}, {98304.9, -32768}, {131071, -1},        {4294967296.0, 0},
                 {1e300, 0},      {-1e300, 0},       {123456789, -13035}, {std::nan(""), 0},
                 {HUGE_VAL, 0},   {-HUGE_VAL, 0}};
    for (const auto& c : flags) EXPECT_EQ(tk::flag(c.value), c.flag) << c.value;
    // The upper bound 4 is inclusive, and a value beyond it gives the fallback 2 rather than being
    // clamped to 4.
    EXPECT_EQ(tk::in_range_or(5, 1, 4, 2), 2);
    EXPECT_EQ(tk::in_range_or(4, 1, 4, 2), 4);
    EXPECT_EQ(tk::positive_or(0.0, 3.0), 3.0);
}

TEST(Frame, AssistLeavesUnknownIndexesAlone) {
    static constexpr const char* ins[] = {"(signal) Input", "(float) Gain"};
    static constexpr const char* outs[] = {"(signal) Output"};
    tk::AssistTable t{ins, outs};
    // The buffer starts with known text so that a write by any of the refused requests shows up.
    char text[tk::ASSIST_MAX] = "same";
    tk::assist_reply(t, tk::ASSIST_INLET, 2, text);
    EXPECT_STREQ(text, "same");
    tk::assist_reply(t, tk::ASSIST_INLET, -1, text);
    EXPECT_STREQ(text, "same");
    tk::assist_reply(t, 3, 0, text);
    EXPECT_STREQ(text, "same");
    tk::assist_reply(t, tk::ASSIST_INLET, 1, text, 1);  // this instance has one inlet
    EXPECT_STREQ(text, "same");
    // A valid request comes last, showing that the same buffer does get written when kind and
    // index are both known.
    tk::assist_reply(t, tk::ASSIST_OUTLET, 0, text);
    EXPECT_STREQ(text, "(signal) Output");
}

TEST(Frame, ArraysTooLargeToCountAreRefused) {
    // A quarter of the largest size_t times 8 bytes is about twice what size_t can hold, so the
    // byte count itself overflows.
    EXPECT_EQ(tk::new_array<double>(std::numeric_limits<std::size_t>::max() / 4), nullptr);
    // A count of zero also gives null, so null alone does not tell a caller that memory ran out.
    EXPECT_EQ(tk::new_array<float>(0), nullptr);
}

TEST(Frame, TimesBecomeSamplesTruncatedAndHeld) {
    // ms x 0.001 x rate, worked out by hand
    EXPECT_EQ(tk::ms_to_samples(10, 44100), 441);
    EXPECT_EQ(tk::ms_to_samples(0.99, 1000), 0);   // 0.99 samples: toward zero
    EXPECT_EQ(tk::ms_to_samples(-2.5, 1000), -2);  // toward zero from below too
    EXPECT_EQ(tk::seconds_to_samples(0.5, 48000), 24000);
    // 0.01 s held as a float is a little below 0.01: 440 samples, not 441
    EXPECT_EQ(tk::seconds_to_samples(static_cast<double>(0.01f), 44100), 440);
    EXPECT_EQ(tk::ms_to_samples(std::nan(""), 44100), 0);
    // The result is held at 10^15 in either direction, not at the limits of a 64-bit long.
    EXPECT_EQ(tk::ms_to_samples(1e300, 44100), 1000000000000000L);
    EXPECT_EQ(tk::ms_to_samples(-1e300, 44100), -1000000000000000L);
    // 1e12 ms at 44100 is 4.41e13 samples, below the 10^15 bound, so it is the narrower result
    // type that limits this one.
    EXPECT_EQ(tk::ms_to_samples<std::int32_t>(1e12, 44100),
              std::numeric_limits<std::int32_t>::max());
}

TEST(Frame, ArgsReadMessagesAsCreationArguments) {
    tk::t_atom atoms[3] = {tk::host::float_atom(2.75), tk::host::sym_atom("x"),
                           tk::host::long_atom(-7)};
    const tk::Args args{3, atoms, tk::gensym("list")};
    EXPECT_EQ(args.size(), 3);
    EXPECT_FALSE(args.all_numbers());
    EXPECT_EQ(args.whole(0), 2);
    EXPECT_EQ(args.number(1), 0.0);  // a symbol reads as 0
    EXPECT_EQ(args.whole<short>(2), -7);
    EXPECT_EQ(args.number(3), 0.0);  // absent
    // Index 0 of the rest is index 2 of the original, and the selector is carried over. With the
    // symbol dropped, all_numbers becomes true.
    const tk::Args rest = args.from(2);
    EXPECT_EQ(rest.size(), 1);
    EXPECT_EQ(rest.integer(0), -7);
    EXPECT_EQ(rest.selector, args.selector);
    EXPECT_TRUE(rest.all_numbers());
    // Starting past the end gives an empty list, not a negative count of 3 - 5.
    EXPECT_TRUE(args.from(5).empty());
}

TEST(Frame, ZeroRateRuleSaysItsLineAndReplacesOrRefuses) {
    tk::host::reset();
    tk::host::set_sample_rate(0);
    constexpr tk::ZeroRate replace{{tk::Say::error, "zero rate at new"}};
    // The empty first entry means nothing is said at creation, so the console holds just one line
    // after both new_sample_rate calls. The final true makes dsp_rate return false on a zero rate.
    constexpr tk::ZeroRate refuse{{}, {tk::Say::error, "zero rate at dsp"}, true};
    EXPECT_EQ(tk::new_sample_rate(replace), 44100.0f);
    EXPECT_EQ(tk::new_sample_rate(refuse), 44100.0f);
    ASSERT_EQ(tk::host::console().size(), 1u);
    EXPECT_TRUE(tk::host::console()[0].is_error);
    EXPECT_EQ(tk::host::console()[0].text, "zero rate at new");

    struct Thing {
        int recomputed;
    } thing{0};
    auto count = [](Thing* t) { ++t->recomputed; };
    // This starts at the rate that replaces zero, so the first dsp_rate call finds no change and
    // must not recompute.
    float stored = 44100.0f;
    tk::t_signal zero{64, nullptr, 0.0f}, fast{64, nullptr, 96000.0f};
    tk::t_signal* sp[] = {&zero};
    tk::host::clear_console();
    EXPECT_TRUE(tk::dsp_rate(&thing, stored, sp, replace, count));  // the default warning, 44100
    EXPECT_EQ(stored, 44100.0f);
    EXPECT_EQ(thing.recomputed, 0);
    EXPECT_FALSE(tk::dsp_rate(&thing, stored, sp, refuse, count));
    ASSERT_EQ(tk::host::console_texts(),
              (std::vector<std::string>{"warning: zero sampling rate!", "zero rate at dsp"}));
    sp[0] = &fast;
    EXPECT_TRUE(tk::dsp_rate(&thing, stored, sp, refuse, count));
    EXPECT_TRUE(tk::dsp_rate(&thing, stored, sp, refuse, count));  // unchanged: no recompute
    EXPECT_EQ(stored, 96000.0f);
    EXPECT_EQ(thing.recomputed, 1);
    // The zero sample rate set above is host state, so it is reset before other tests run.
    tk::host::reset();
}

TEST(Dsp, FramesInterpolateTowardTheReadingDirection) {
    const float mono[] = {0, 10, 30};
    const tk::Frames<1> m{mono, 3};
    // The fractions used here are exact in binary, which is why the results can be compared for
    // equality.
    EXPECT_EQ(m.interpolated(0.25f, true, 0), 2.5f);  // 0 + 0.25 x (10 - 0)
    EXPECT_EQ(m.interpolated(1.5f, false, 0), 5.0f);  // from the previous frame: 0 + 0.5 x 10
    EXPECT_EQ(m.interpolated(2.5f, true, 0), 30.0f);  // the last frame alone
    EXPECT_EQ(m.interpolated(0.5f, false, 0), 0.0f);  // the first frame alone
    EXPECT_EQ(m.truncated(1.9f, 0), 10.0f);
    // The bound is the frame count, not the last index: 2.99 is inside although no frame follows
    // it to interpolate toward.
    EXPECT_TRUE(m.inside(2.99f));
    EXPECT_FALSE(m.inside(3.0f));
    EXPECT_FALSE(m.inside(std::nanf("")));
    // Channels are interleaved, so the frames are (0, 100) and (4, 200). Channel 1 halfway between
    // them is 100 + 0.5 x 100 = 150.
    const float stereo[] = {0, 100, 4, 200};
    const tk::Frames<> s{stereo, 2, 2};  // channels known at run time
    EXPECT_EQ(s.interpolated(0.5f, true, 1), 150.0f);
    EXPECT_EQ(s.at(1, 0), 4.0f);
}

}  // namespace
