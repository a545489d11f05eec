/*
 * Checks the `distortion~` transfer, which passes samples below a knee and bends and rescales the
 * rest, against reference formulas. Knee and cut can come from creation arguments, numbers or
 * signals, and the tests connect and disconnect inlets 1 and 2 to reach the routine for each
 * combination. The last sample of a parameter signal is stored and used once that signal is gone,
 * so several tests run one block, disconnect and run another. shaped() serves the checks with a
 * tolerance, while a single-precision copy of the transfer serves the bit-for-bit test.
 */
#include <bit>
#include <cmath>
#include <cstdint>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::Feed;
using tk::test::ObjectTest;

// The knee/cut transfer, written out in double.
double shaped(double v, double knee, double cut) {
    double a = std::fabs(v);
    // The result jumps at the knee: with knee 0.1 and cut 0.3, an input just below 0.1 passes as
    // it is, while 0.1 itself gives 0.1 / 0.3, about 0.333.
    if (a < knee) return v;
    // For v = -0.2, knee 0.1 and cut 0.3 this is 0.1 + 0.2 * 0.1 = 0.12; restoring the sign and
    // dividing by the cut gives -0.4.
    double y = knee + (cut - knee) * (a - knee);
    // The division has no special case for tiny cuts, so tests with a cut at or below 0.000001
    // write out their expected values instead of calling this.
    return (v <= 0 ? -y : y) / cut;
}

class Distortion : public ObjectTest {
  protected:
    // Creates the object with `args`, feeds `in` to inlet 0 (unless empty) and
    // the given signals to inlets 1 and 2.
    void start(const std::string& args, std::vector<float> in, std::vector<float> knee = {},
               std::vector<float> cut = {}) {
        // An empty vector means no signal at that inlet, which is how a test selects the routine
        // that works from the stored number.
        auto feed = [](std::vector<float> v) {
            return v.empty() ? Feed::none() : Feed(std::move(v));
        };
        open("distortion~" + args,
             {feed(std::move(in)), feed(std::move(knee)), feed(std::move(cut))});
    }
};

TEST_F(Distortion, KneeAndCutDefaults) {
    std::vector<float> in{0.05f, 0.2f, -0.2f, 1.0f, -1.0f, 0.1f, -0.1f, 0.0f, 0.099f, 3.0f};
    start("", in);
    host::run(1);
    EXPECT_TRUE(lines().empty()) << console_dump();
    EXPECT_NEAR(output()[0], 0.05, 1e-7);
    EXPECT_NEAR(output()[1], 0.4, 1e-6);
    EXPECT_NEAR(output()[2], -0.4, 1e-6);
    EXPECT_NEAR(output()[3], 0.28 / 0.3, 1e-6);
    for (std::size_t i = 0; i < in.size(); ++i)
        EXPECT_NEAR(output()[i], shaped(in[i], 0.1, 0.3), 1e-6) << in[i];
}

TEST_F(Distortion, CreationArguments) {
    // A pair is taken only when the knee is above 0 and the cut above the knee; otherwise both
    // fall back to 0.1 and 0.3, so " 0 0.5" loses its valid cut as well. A cut above 1 is kept
    // here, unlike one sent as a number to inlet 2.
    struct Case {
        const char* args;
        double knee, cut;
    } cases[] = {
        {" 0.2 0.5", 0.2, 0.5},  {" 0.5 0.3", 0.1, 0.3}, {" 0.3 0.3", 0.1, 0.3},
        {" -0.1 0.3", 0.1, 0.3}, {" 0.1", 0.1, 0.3},     {" 0 0.5", 0.1, 0.3},
        {" 0.05 2", 0.05, 2.0},
    };
    std::vector<float> in{0.6f, -0.6f, 0.15f, 0.01f, 1.0f};
    for (const Case& c : cases) {
        restart_host();
        start(c.args, in);
        host::run(1);
        EXPECT_TRUE(lines().empty()) << c.args;
        for (std::size_t i = 0; i < in.size(); ++i)
            EXPECT_NEAR(output()[i], shaped(in[i], c.knee, c.cut), 1e-5) << c.args << " " << in[i];
    }
}

TEST_F(Distortion, NumbersAtTheParameterInlets) {
    // Numbers are limited one at a time: the cut to 0.01 to 1, the knee to at least 0.000001.
    // Their order isn't enforced, so a cut of 0.01 stands below the knee of 0.1.
    struct Case {
        long inlet;
        double value, knee, cut;
    } cases[] = {
        {2, 2.0, 0.1, 1.0},      {2, 0.0, 0.1, 0.01}, {2, -3.0, 0.1, 0.01},
        {2, 0.5, 0.1, 0.5},      {1, 0.2, 0.2, 0.3},  {1, -1.0, 0.000001, 0.3},
        {1, 0.0, 0.000001, 0.3}, {0, 0.7, 0.1, 0.3},  // inlet 0 ignores numbers
    };
    std::vector<float> in{0.5f, -0.5f, 0.05f, 0.25f};
    for (const Case& c : cases) {
        restart_host();
        start("", in);
        ASSERT_TRUE(host::send_float(x, c.value, c.inlet));
        host::run(1);
        // The tolerance grows with 1 / cut because the final scaling magnifies rounding errors:
        // 1e-4 at cut 1, but 1e-2 at cut 0.01, where an input of 0.5 comes out as 6.4.
        for (std::size_t i = 0; i < in.size(); ++i)
            EXPECT_NEAR(output()[i], shaped(in[i], c.knee, c.cut), 1e-4 * std::fabs(1 / c.cut))
                << "inlet " << c.inlet << " value " << c.value << " input " << in[i];
    }
}

TEST_F(Distortion, IntegersReachTheParameterInlets) {
    start("", {0.5f});
    ASSERT_TRUE(host::send_int(x, 5, 2));  // cut above 1 becomes 1
    host::run(1);
    EXPECT_NEAR(output()[0], shaped(0.5, 0.1, 1.0), 1e-6);
}

TEST_F(Distortion, KneeAndCutSignalsPerSample) {
    // Each index is a case of its own, so a routine that read the parameters once per block would
    // fail. Sample 0 gives (0.2 + 0.3 * 0.4) / 0.5 = 0.64.
    std::vector<float> in{0.6f, 0.6f, 0.5f, -0.5f, 0.5f};
    std::vector<float> knee{0.2f, 0.1f, 0.6f, 0.25f, 0.1f};
    std::vector<float> cut{0.5f, 0.3f, 0.9f, 0.0f, 0.000001f};
    start("", in, knee, cut);
    host::run(1);
    EXPECT_NEAR(output()[0], shaped(0.6, 0.2, 0.5), 1e-6);
    EXPECT_NEAR(output()[1], shaped(0.6, 0.1, 0.3), 1e-6);
    EXPECT_NEAR(output()[2], 0.5, 1e-7);  // below its knee
    // a cut at or below 0.000001 scales by 1
    EXPECT_NEAR(output()[3], -(0.25 + (0.0 - 0.25) * (0.5 - 0.25)), 1e-6);
    EXPECT_NEAR(output()[4], 0.1 + (0.000001 - 0.1) * 0.4, 1e-6);
}

TEST_F(Distortion, StoredValuesServeTheFixedRoutine) {
    x = make("distortion~");
    // Long enough to outlast both blocks, so the second one still has 0.6 as its input.
    t_object* in = host::source(std::vector<float>(256, 0.6f));
    std::vector<float> knee(64, 0.3f), cut(64, 0.3f);
    // Only the last sample differs, which shows which one is stored: 0.2 and 0.5 give 0.64 in the
    // next block, whereas the earlier 0.3 and 0.3 would give 1.
    knee[63] = 0.2f;
    cut[63] = 0.5f;
    t_object* k = host::source(knee);
    t_object* c = host::source(cut);
    ASSERT_TRUE(host::connect(in, 0, x, 0));
    ASSERT_TRUE(host::connect(k, 0, x, 1));
    ASSERT_TRUE(host::connect(c, 0, x, 2));
    taps = {host::tap(x, 0)};
    host::dsp_start();
    host::run(1);
    ASSERT_TRUE(host::disconnect(k, 0, x, 1));
    ASSERT_TRUE(host::disconnect(c, 0, x, 2));
    host::run(1);  // the chain is rebuilt: no signal at inlets 1 and 2
    ASSERT_EQ(output().size(), 128u);
    for (long i = 64; i < 128; ++i) ASSERT_NEAR(output()[i], shaped(0.6, 0.2, 0.5), 1e-6) << i;
}

TEST_F(Distortion, OneParameterSignal) {
    struct Case {
        long inlet;  // the inlet fed by a signal
    } cases[] = {{1}, {2}};
    for (const Case& c : cases) {
        restart_host();
        x = make("distortion~ 0.2 0.5");
        t_object* in = host::source(std::vector<float>(128, 0.6f));
        std::vector<float> param(64, c.inlet == 1 ? 0.3f : 0.8f);
        param[63] = c.inlet == 1 ? 0.4f : 0.9f;
        t_object* p = host::source(param);
        ASSERT_TRUE(host::connect(in, 0, x, 0));
        ASSERT_TRUE(host::connect(p, 0, x, c.inlet));
        taps = {host::tap(x, 0)};
        host::dsp_start();
        host::run(1);
        double knee = c.inlet == 1 ? 0.3 : 0.2, cut = c.inlet == 1 ? 0.5 : 0.8;
        EXPECT_NEAR(output()[0], shaped(0.6, knee, cut), 1e-6) << c.inlet;
        // For a knee signal ending in 0.4 with the cut at 0.5, the last sample is (0.4 + 0.1 *
        // 0.2) / 0.5 = 0.84; the first, with knee 0.3, is 0.72.
        double last_knee = c.inlet == 1 ? 0.4 : 0.2, last_cut = c.inlet == 1 ? 0.5 : 0.9;
        EXPECT_NEAR(output()[63], shaped(0.6, last_knee, last_cut), 1e-6) << c.inlet;
        // the other parameter still follows its numbers
        ASSERT_TRUE(host::send_float(x, c.inlet == 1 ? 0.7 : 0.25, c.inlet == 1 ? 2 : 1));
        ASSERT_TRUE(host::disconnect(p, 0, x, c.inlet));
        host::run(1);  // rebuilt without the signal: the stored value stays
        // One value is the last sample of the removed signal and the other the number just sent,
        // so neither source may overwrite the other's parameter.
        double k2 = c.inlet == 1 ? 0.4 : 0.25, c2 = c.inlet == 1 ? 0.7 : 0.9;
        EXPECT_NEAR(output()[64], shaped(0.6, k2, c2), 1e-6) << c.inlet;
    }
}

// With only the cut as a signal, a cut at or below 0.000001 also scales by 1,
// and the last cut of the block is what the numbers-only routine goes on with.
TEST_F(Distortion, TinyCutSignalAloneScalesByOne) {
    x = make("distortion~ 0.2 0.5");
    t_object* c = host::source({0.0f, -1.0f, 0.000001f, 0.4f});
    ASSERT_TRUE(host::connect(host::source(std::vector<float>(128, 0.6f)), 0, x, 0));
    ASSERT_TRUE(host::connect(c, 0, x, 2));
    taps = {host::tap(x, 0)};
    host::dsp_start();
    host::run(1);
    // The transfer without its final scaling, for an input of 0.6. Knee 0.2 and cut -1 give 0.2 -
    // 1.2 * 0.4 = -0.28, which shows that a signal cut isn't raised to 0.01 as a number would be.
    auto unscaled = [](double knee, double cut) { return knee + (cut - knee) * (0.6 - knee); };
    EXPECT_NEAR(output()[0], unscaled(0.2, 0.0), 1e-6);
    EXPECT_NEAR(output()[1], unscaled(0.2, -1.0), 1e-6);
    EXPECT_NEAR(output()[2], unscaled(0.2, 0.000001), 1e-6);
    EXPECT_NEAR(output()[3], unscaled(0.2, 0.4) / 0.4, 1e-6);
    EXPECT_NEAR(output()[4], unscaled(0.2, 0.0), 1e-6);  // the source ended: cut 0
    ASSERT_TRUE(host::disconnect(c, 0, x, 2));
    host::run(1);  // no signals now: the stored cut 0 with its scale 1
    EXPECT_NEAR(output()[64], unscaled(0.2, 0.0), 1e-6);
}

// The transfer in single precision, as the object computes it: the same
// bits, whatever the values (NaN, zeros of either sign, infinities,
// subnormals, knees at or below 0), for every routine and any place in a
// vector (67 samples: whole groups of samples and a rest).
TEST_F(Distortion, EveryRoutineGivesTheSinglePrecisionTransferBitForBit) {
    auto transfer = [](float v, float knee, float cut, float rcut) {
        const float a = std::fabs(v);
        // Written as a negated >= so that a NaN input or knee passes the input through; a < knee
        // would be false for NaN and send it on to the formula.
        if (!(a >= knee)) return v;
        float y = knee + (cut - knee) * (a - knee);
        // Zero counts as negative here, which matters once the knee is at or below 0: input 0 with
        // knee -0.1 and cut 0.3 gives y = -0.06, turned into 0.06 and scaled to 0.2.
        if (v <= 0.0f) y = -y;
        // Multiplying by the reciprocal can round differently from dividing by the cut, so the
        // bits only agree if this stays a multiplication.
        return y * rcut;
    };
    auto scale = [](float cut) { return cut <= 0.000001f ? 1.0f : 1.0f / cut; };
    const float special[] = {0.0f,    -0.0f,     NAN,   INFINITY, -INFINITY, 1e-40f,
                             -1e-40f, 0.1f,      -0.1f, 0.3f,     2.0f,      -7.5f,
                             1e-7f,   0.000001f, 0.25f, -0.0001f, 1e30f,     -1.0f};
    const long n = 67;
    std::vector<float> in(2 * n), knee(2 * n), cut(2 * n);
    unsigned r = 12345;
    // A private generator with a fixed seed repeats the same inputs on each run. Unsigned
    // arithmetic wraps by definition, and the shift drops the low bits, which repeat after short
    // periods.
    auto next = [&r] { return (r = r * 1103515245u + 12345u) >> 8; };
    for (long i = 0; i < 2 * n; ++i) {
        auto pick = [&](float lo, float hi) {
            // About one value in four is a special one; the others lie on a grid of 10000 steps
            // between lo and hi.
            return next() % 4 == 0 ? special[next() % std::size(special)]
                                   : lo + (hi - lo) * static_cast<float>(next() % 10000) / 1e4f;
        };
        in[static_cast<std::size_t>(i)] = pick(-1.5f, 1.5f);
        knee[static_cast<std::size_t>(i)] = pick(-0.1f, 0.6f);
        cut[static_cast<std::size_t>(i)] = pick(-0.1f, 1.2f);
    }
    for (int variant = 0; variant < 4; ++variant) {
        SCOPED_TRACE(variant);
        restart_host();
        host::set_vector_size(n);
        // Bit 0 of the variant connects the knee signal and bit 1 the cut signal, so 0 to 3 cover
        // all four combinations.
        const bool knee_signal = variant & 1, cut_signal = variant & 2;
        start(" 0.1 0.3", in, knee_signal ? knee : std::vector<float>{},
              cut_signal ? cut : std::vector<float>{});
        host::run(2);
        ASSERT_EQ(output().size(), static_cast<std::size_t>(2 * n));
        // Parameters without a signal keep these creation values through both vectors; the loop
        // replaces only those that have one.
        float k = 0.1f, c = 0.3f, rc = 1.0f / 0.3f;
        if (knee_signal && !cut_signal) rc = scale(c);
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (knee_signal) k = knee[i];
            if (cut_signal) c = cut[i], rc = scale(c);
            const float want = transfer(in[i], k, c, rc), got = output()[i];
            // A NaN result may differ in sign or payload bits, so only its being NaN is compared.
            if (std::isnan(want)) {
                ASSERT_TRUE(std::isnan(got)) << i;
                continue;
            }
            // Comparing the bits tells -0 from 0, which a float comparison would treat as equal.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(want))
                << "sample " << i << ": " << in[i] << " knee " << k << " cut " << c;
        }
    }
}

TEST_F(Distortion, NoInputGivesZeros) {
    x = make("distortion~");
    ASSERT_TRUE(host::send_float(x, 0.5, 1));
    taps = {host::tap(x, 0)};
    host::dsp_start();
    host::run(2);
    ASSERT_EQ(output().size(), 128u);
    for (float v : output()) ASSERT_EQ(v, 0.0f);
}

TEST_F(Distortion, MuteSilencesEveryRoutine) {
    // Counts the parameter signals: 0 for none, 1 for the knee, 2 for knee and cut. An input of
    // 0.6 is above the knee each time and would give at least 0.66 unmuted, so zeros can only come
    // from the mute.
    for (int connected = 0; connected < 3; ++connected) {
        restart_host();
        std::vector<float> p(64, 0.2f);
        start("", std::vector<float>(64, 0.6f), connected >= 1 ? p : std::vector<float>{},
              connected >= 2 ? p : std::vector<float>{});
        host::send_text(x, "mute 1");
        host::run(1);
        for (float v : output()) ASSERT_EQ(v, 0.0f) << connected;
    }
}

TEST_F(Distortion, VectorSizesAndZeroRate) {
    for (long vs : {1L, 64L, 1000L, 10000L}) {
        for (float sr : {44100.0f, 0.0f}) {
            restart_host();
            host::set_vector_size(vs);
            host::set_sample_rate(sr);
            std::vector<float> in(2000);
            // A ramp from -1 to 1 crosses the knee on both sides of zero. The sample rate doesn't
            // enter the expected values, so a rate of 0 must give the same output.
            for (std::size_t i = 0; i < in.size(); ++i) in[i] = -1.0f + 2.0f * i / 1999.0f;
            start("", in, std::vector<float>(2000, 0.2f));
            run_samples(2000);
            // A vector of 10000 yields more than the 2000 samples fed in, so only the part with
            // input is compared.
            ASSERT_GE(output().size(), 2000u);
            for (std::size_t i = 0; i < in.size(); ++i)
                ASSERT_NEAR(output()[i], shaped(in[i], 0.2, 0.3), 1e-5) << vs << " " << i;
        }
    }
}

TEST_F(Distortion, Assist) {
    x = make("distortion~");
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Input");
    EXPECT_EQ(host::assist(x, 1, 1), "(signal/float) Knee");
    EXPECT_EQ(host::assist(x, 1, 2), "(signal/float) Cut");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output");
    EXPECT_EQ(host::assist(x, 1, 3, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
}

}  // namespace
