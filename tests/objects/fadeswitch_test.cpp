/*
 * Tests of the fadeswitch~ object, driven through a simulated host: they create it, send it
 * messages, run the signal chain and compare the tapped output with a computed model. Since input
 * k is the constant k + 1, the expected output of a switch is one equal-power curve between two
 * known numbers. Samples are counted from the start of the tap, so a selection sent after 128
 * samples is compared from offset 128. Tests that loop over settings restart the host where a
 * running signal or a changed channel would otherwise carry over.
 */
#include <cmath>

#include "dsp/numbers.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::Feed;
using tk::test::ObjectTest;

// Inlet k carries the constant k + 1, so every output sample tells the mix.
class Fadeswitch : public ObjectTest {
  protected:
    // Input k plays the constant k + 1.
    void start(const std::string& args, long inputs) {
        std::vector<Feed> feeds;
        for (long k = 0; k < inputs; ++k)
            feeds.emplace_back(std::vector<float>{static_cast<float>(k + 1)}, true);
        open("fadeswitch~" + args, std::move(feeds));
        ASSERT_NE(x, nullptr);
    }
};

// The crossfade from constant a to constant b over `fade` + 1 samples:
// sample j weighs cos(j/fade * pi/2) and sin(j/fade * pi/2).
std::vector<double> crossfade(double a, double b, long fade, long total) {
    std::vector<double> v;
    for (long j = 0; j < total; ++j) {
        // The test for a fade of 0 must come before the division, because j = 0 would otherwise
        // compute 0/0. With fade = 44, j = 44 still takes the curve and gives b up to rounding,
        // and j = 45 takes this branch.
        if (j > fade || fade == 0) {
            v.push_back(b);
        } else {
            double g = static_cast<double>(j) / fade * tk::pi / 2;
            v.push_back(std::cos(g) * a + std::sin(g) * b);
        }
    }
    return v;
}

void expect_signal(const std::vector<float>& got, std::size_t from, const std::vector<double>& want,
                   const char* what) {
    // Checked first so that the loop cannot index past the end of a short recording.
    ASSERT_GE(got.size(), from + want.size()) << what;
    for (std::size_t j = 0; j < want.size(); ++j)
        ASSERT_NEAR(got[from + j], want[j], 2e-5) << what << " sample " << j;
}

TEST_F(Fadeswitch, InletCountFromTheArgument) {
    struct Case {
        const char* args;
        long inlets;  // 0: refused
    } cases[] = {{"", 8},   {" 2", 2},  {" 64", 64}, {" 4 20", 4},
                 {" 1", 0}, {" 65", 0}, {" -3", 0},  {" 0", 0}};
    for (const Case& c : cases) {
        host::clear_console();
        t_object* o = host::create_text(std::string("fadeswitch~") + c.args);
        if (c.inlets) {
            ASSERT_NE(o, nullptr) << c.args;
            EXPECT_EQ(host::signal_inlet_count(o), c.inlets) << c.args;
            EXPECT_TRUE(lines().empty()) << c.args;
            host::destroy(o);
        } else {
            EXPECT_EQ(o, nullptr) << c.args;
            // atol skips the leading space and stops at the next one, so " -3" gives the -3 that
            // the error line must quote.
            long n = std::atol(c.args);
            ASSERT_EQ(entries().size(), 1u) << c.args;
            EXPECT_TRUE(entries()[0].is_error);
            EXPECT_EQ(entries()[0].text,
                      "fadeswitch~: " + std::to_string(n) + " is illegal number of inlets");
        }
    }
}

TEST_F(Fadeswitch, StartsOnInputZeroAndCrossfadesOverFadeSamplesPlusOne) {
    start(" 4", 4);
    host::run(2);
    expect_signal(output(), 0, std::vector<double>(128, 1.0), "start");
    ASSERT_TRUE(host::send_text(x, "channel 2"));
    const long fade = 2205;  // 44100 * 0.05
    // The run outlasts the fade, so the comparison also covers the held value after sample 2205.
    run_samples(3000);
    expect_signal(output(), 128, crossfade(1, 3, fade, 2900), "0 to 2");
    // pure input 2 from sample fade on, never before
    EXPECT_NEAR(output()[128 + fade], 3.0, 1e-6);
    // One step before the end the old input still weighs cos(2204/2205 * pi/2), about 0.0007,
    // which puts the output about 0.0007 away from 3.
    EXPECT_GT(std::fabs(output()[128 + fade - 1] - 3.0f), 1e-4f);
}

TEST_F(Fadeswitch, RefusedAndRepeatedSelections) {
    start(" 4", 4);
    host::run(1);
    for (const char* text : {"channel 4", "channel -1", "channel 100"}) {
        host::clear_console();
        ASSERT_TRUE(host::send_text(x, text));
        // Skips the eight characters of "channel " to reach the number.
        long c = std::atol(text + 8);
        ASSERT_EQ(entries().size(), 1u);
        EXPECT_FALSE(entries()[0].is_error);
        EXPECT_EQ(entries()[0].text, "fadeswitch~: channel " + std::to_string(c) + " out of range");
    }
    host::clear_console();
    // A number too large for the channel type is reported as the largest 32-bit signed integer,
    // and the selection is still refused.
    ASSERT_TRUE(host::send_text(x, "channel 1e20"));
    EXPECT_EQ(lines(), std::vector<std::string>{"fadeswitch~: channel 2147483647 out of range"});
    host::clear_console();
    ASSERT_TRUE(host::send_text(x, "channel 0"));  // already current: nothing happens
    host::run(2);
    expect_signal(output(), 64, std::vector<double>(128, 1.0), "unchanged");
    EXPECT_TRUE(lines().empty());
}

TEST_F(Fadeswitch, NumbersAtInletZeroSelect) {
    start(" 3 1", 3);  // 1 ms: 44 samples
    host::run(1);
    ASSERT_TRUE(host::send_int(x, 2));
    run_samples(64);
    // The fade of 44 samples ends inside these 64, so the next selection starts from a settled 3.
    expect_signal(output(), 64, crossfade(1, 3, 44, 64), "int 2");
    ASSERT_TRUE(host::send_float(x, 1.7));  // truncated to 1
    run_samples(64);
    expect_signal(output(), 128, crossfade(3, 2, 44, 64), "float 1.7");
    ASSERT_TRUE(host::send_float(x, 0.0, 2));  // other inlets ignore numbers
    ASSERT_TRUE(host::send_int(x, 0, 1));
    run_samples(64);
    expect_signal(output(), 192, std::vector<double>(64, 2.0), "ignored");
}

TEST_F(Fadeswitch, FadeTimeLimits) {
    // The lower limit is exclusive and the upper one inclusive, both judged in single precision.
    // 0.10000001 rounds to the float just above the one for 0.1 and is accepted, while 1000000.06
    // rounds to 1000000.0625 and is refused. Accepted times are cut to whole samples: 0.11 ms is
    // 4.851 samples, so 4.
    struct Case {
        const char* ms;
        bool accepted;
        long fade;  // samples of an accepted time at 44100
    } cases[] = {
        {"0.05", false, 0},
        {"0.1", false, 0},
        {"0.11", true, 4},
        {"10", true, 441},
        {"1000000", true, 44100000},
        {"1000001", false, 0},
        {"-5", false, 0},
        {"0", false, 0},
        // the single-precision neighbours of the limits
        {"0.10000001", true, 4},
        {"1000000.06", false, 0},
    };
    for (const Case& c : cases) {
        restart_host();
        start(" 2 10", 2);
        host::clear_console();
        ASSERT_TRUE(host::send_text(x, std::string("fadetime ") + c.ms));
        if (c.accepted) {
            EXPECT_TRUE(lines().empty()) << c.ms;
        } else {
            char want[128];
            // The message prints the value after its conversion to float, so the expected text
            // takes the same route through strtof.
            std::snprintf(want, sizeof want,
                          "fade time is constrained to 0.1 - 1000000, but you wanted %f",
                          static_cast<double>(std::strtof(c.ms, nullptr)));
            ASSERT_EQ(entries().size(), 1u) << c.ms;
            EXPECT_TRUE(entries()[0].is_error);
            EXPECT_EQ(entries()[0].text, want);
        }
        long fade = c.accepted ? c.fade : 441;  // refused: 10 ms stays
        ASSERT_TRUE(host::send_text(x, "channel 1"));
        // Runs 10 samples past a short fade, but caps the 44100000-sample one at 3000, where only
        // the beginning of the curve is compared.
        long check = std::min(fade + 10, 3000L);
        run_samples(check);
        expect_signal(output(), 0, crossfade(1, 2, fade, check), c.ms);
    }
}

TEST_F(Fadeswitch, FadeTimeEndsARunningCrossfade) {
    start(" 2", 2);
    ASSERT_TRUE(host::send_text(x, "channel 1"));
    host::run(1);
    // Sample 63 of a 2205-sample fade from 1 to 2 is about 0.999 + 2 * 0.045 = 1.089, which shows
    // that the fade is under way but far from done.
    EXPECT_GT(output()[63], 1.0f);
    EXPECT_LT(output()[63], 1.1f);
    ASSERT_TRUE(host::send_text(x, "fadetime 20"));
    host::run(1);
    // A new fade time doesn't rescale the running fade: the very next sample is already the full
    // target input.
    expect_signal(output(), 64, std::vector<double>(64, 2.0), "jumped");
}

TEST_F(Fadeswitch, FadeShorterThanASampleSwitchesAtOnce) {
    // The creation argument takes times that the fadetime message refuses. Both values truncate to
    // a fade of 0 samples, so the new input is heard from the first sample of the next block.
    for (const char* args : {" 3 0.01", " 3 0.02"}) {  // 0.44 and 0.88 samples
        restart_host();
        start(args, 3);
        host::run(1);
        ASSERT_TRUE(host::send_text(x, "channel 2"));
        host::run(1);
        expect_signal(output(), 0, std::vector<double>(64, 1.0), args);
        expect_signal(output(), 64, std::vector<double>(64, 3.0), args);
    }
}

TEST_F(Fadeswitch, ZeroOrNegativeCreationTimeTakesTheDefault) {
    for (const char* args : {" 2 0", " 2 -40"}) {
        restart_host();
        start(args, 2);
        ASSERT_TRUE(host::send_text(x, "channel 1"));
        run_samples(2300);
        // The default is 50 ms, which is 2205 samples at 44100.
        expect_signal(output(), 0, crossfade(1, 2, 2205, 2300), args);
    }
}

TEST_F(Fadeswitch, SampleRates) {
    // zero at creation: 44100 with an error line; "dsp" takes a later rate
    host::set_sample_rate(0);
    x = make("fadeswitch~ 2");
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_TRUE(entries()[0].is_error);
    EXPECT_EQ(entries()[0].text, "zero sampling rate - set to 44100");
    // The rate changes after creation but before dsp_start, so a fade of 2400 samples (48000 *
    // 0.05) proves that the start of the signal chain updates it.
    host::set_sample_rate(48000);
    ASSERT_TRUE(host::connect(host::source({1.0f}, true), 0, x, 0));
    ASSERT_TRUE(host::connect(host::source({2.0f}, true), 0, x, 1));
    taps = {host::tap(x, 0)};
    host::dsp_start();
    ASSERT_TRUE(host::send_text(x, "channel 1"));
    run_samples(2500);
    expect_signal(output(), 0, crossfade(1, 2, 2400, 2500), "48000");
    // zero at "dsp": the rate stays usable
    host::dsp_stop();
    // Emptying the taps makes sample 0 of the next comparison the first one after the restart.
    host::clear_taps();
    host::clear_console();
    host::set_sample_rate(0);
    host::dsp_start();
    EXPECT_EQ(lines(), std::vector<std::string>{"zero sampling rate - set to 44100"});
    ASSERT_TRUE(host::send_text(x, "channel 0"));
    run_samples(2300);
    // Input 1 is still selected after the restart, so the fade runs from 2 back to 1, with the
    // length for 44100.
    expect_signal(output(), 0, crossfade(2, 1, 2205, 2300), "zero at dsp");
}

TEST_F(Fadeswitch, VectorSizes) {
    // The 88-sample fade spans many blocks at size 1, crosses one boundary at 64 and fits inside a
    // single block at 1000 and 10000; the curve must be the same each time.
    for (long vs : {1L, 64L, 1000L, 10000L}) {
        restart_host();
        host::set_vector_size(vs);
        start(" 5 2", 5);  // 88 samples
        ASSERT_TRUE(host::send_text(x, "channel 4"));
        run_samples(1000);
        expect_signal(output(), 0, crossfade(1, 5, 88, 1000), "vector size");
    }
}

TEST_F(Fadeswitch, SixtyFourInputs) {
    start(" 64 1", 64);
    // Channel numbers start at 0, so 63 is the last of 64 inputs and carries the constant 64.
    ASSERT_TRUE(host::send_text(x, "channel 63"));
    run_samples(128);
    expect_signal(output(), 0, crossfade(1, 64, 44, 128), "63");
}

TEST_F(Fadeswitch, Assist) {
    x = make("fadeswitch~ 4");
    EXPECT_EQ(host::assist(x, 1, 0), "(signal/int) Input 0, Channel Number");
    EXPECT_EQ(host::assist(x, 1, 1), "(signal) Input 1");
    EXPECT_EQ(host::assist(x, 1, 3), "(signal) Input 3");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output");
    // With four inputs the valid inlet indexes are 0 to 3, and the only outlet is 0. For other
    // indexes the text passed in must come back unchanged.
    EXPECT_EQ(host::assist(x, 1, 4, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 1, -1, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
    // the output never shares a vector with an input
    EXPECT_TRUE(reinterpret_cast<t_pxobject*>(x)->z_misc & Z_NO_INPLACE);
}

}  // namespace
