/*
 * Runs the warpsine~ object inside a test host and compares the samples it puts out with sines
 * computed here in higher precision. A test creates an instance, sets frequency on inlet 0 and
 * slope on inlet 1 as numbers or as connected signals, then pulls blocks of output and checks
 * them. The phase carries over from one pull to the next, so each expected curve has to begin
 * where the previous pull ended. Where two instances should behave alike, their tapped outputs are
 * compared for exact equality instead of within a tolerance.
 */
#include <limits>

#include "dsp/numbers.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;

// Largest absolute difference over the length both vectors share, so callers pass vectors of equal
// length.
double max_diff(const std::vector<float>& got, const std::vector<double>& want) {
    double d = 0;
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i)
        d = std::max(d, std::fabs(static_cast<double>(got[i]) - want[i]));
    return d;
}

// A plain sine whose phase advances before the first sample is read.
std::vector<double> advanced_sine(double freq, double sr, long n, double start_cycles = 0) {
    // start_cycles is the phase, in cycles, already run through before the first sample; it lets a
    // test continue a sine after earlier output.
    std::vector<double> v(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] =
            std::sin(tk::two_pi * (start_cycles + freq * static_cast<double>(i + 1) / sr));
    return v;
}

// The warped phase (1 - e^(s phi)) / (1 - e^s), in long double so that slopes
// of several hundred do not overflow.
long double warped(long double s, long double phi) {
    // The two minus signs of the formula cancel, leaving a ratio of expm1 values. With a slope of
    // 1e-30, computing 1 - e^s directly would give 0/0, while expm1 keeps the tiny values and the
    // ratio comes out as phi.
    return std::expm1(s * phi) / std::expm1(s);
}

class Warpsine : public tk::test::OneOutletTest {};

TEST_F(Warpsine, DefaultIsNearlyAPlainSineAt440) {
    start("warpsine~ 12 whatever");  // arguments are ignored
    EXPECT_TRUE(lines().empty()) << console_dump();
    EXPECT_LT(max_diff(next(4000), advanced_sine(440, 44100, 4000)), 1e-3);
}

TEST_F(Warpsine, OutputFollowsTheWarpedPhase) {
    // 65536 Hz and 64 Hz: the phase steps by exactly 1/1024 and reaches 1 exactly
    const std::vector<double> slopes = {-5,  -0.5,  0.5, 2,    5,    30,   -30,
                                        300, 709.9, 720, 1000, -800, 1e-30};
    for (double s : slopes) {
        SCOPED_TRACE(s);
        // Each slope gets a fresh host because the expected phase counts from 1/1024 at sample 0.
        restart_host();
        host::set_sample_rate(65536);
        start("warpsine~");
        host::send_float(x, 64);
        host::send_float(x, s, 1);
        auto y = next(2048);
        for (long n = 0; n < 2048; ++n) {
            long double phi = static_cast<long double>(n % 1024 + 1) / 1024;
            // The slope reaches the object as a float, so the expected value uses the rounded
            // slope too; 709.9, for one, has no exact float.
            double want =
                std::sin(tk::two_pi * static_cast<double>(warped(static_cast<float>(s), phi)));
            ASSERT_NEAR(y[static_cast<std::size_t>(n)], want, 5e-4) << "sample " << n;
        }
    }
}

// One sine table serves every instance: the second holds none of its own, and
// it plays on unharmed when the first (which took the table) is gone.
TEST_F(Warpsine, InstancesShareOneSineTable) {
    t_object* first = make("warpsine~");
    t_object* second = make("warpsine~");
    const std::size_t table_bytes = 32768 * sizeof(float);
    EXPECT_GE(host::outstanding_bytes(first), table_bytes);
    EXPECT_LT(host::outstanding_bytes(second), table_bytes);
    // From here the fixture's x and out refer to the second instance, so that next() reads it
    // after the first is destroyed.
    x = second;
    out = host::tap(second, 0);
    host::destroy(first);
    host::dsp_start();
    EXPECT_LT(max_diff(next(2000), advanced_sine(440, 44100, 2000)), 1e-3);
    host::destroy(second);
    EXPECT_EQ(host::leaked_bytes(), 0u);
    // a new instance takes a new table
    x = make("warpsine~");
    EXPECT_GE(host::outstanding_bytes(x), table_bytes);
}

TEST_F(Warpsine, SlopeOfExactlyZeroActsAsOneMillionth) {
    x = make("warpsine~");  // slope number 0
    t_object* y = make("warpsine~");
    host::send_float(y, 0.000001, 1);
    t_object* z = make("warpsine~");  // slope signal of exactly 0
    host::connect(host::source(std::vector<float>(64, 0.0f), true), 0, z, 1);
    out = host::tap(x, 0);
    t_object* ty = host::tap(y, 0);
    t_object* tz = host::tap(z, 0);
    host::dsp_start();
    run_samples(3000);
    // The number 0, the signal 0 and the number 0.000001 must give identical samples, with no
    // tolerance.
    EXPECT_EQ(host::tapped(out), host::tapped(ty));
    EXPECT_EQ(host::tapped(tz), host::tapped(ty));
}

TEST_F(Warpsine, NegativeSlopeRushesEarlyInTheCycle) {
    host::set_sample_rate(65536);
    start("warpsine~");
    host::send_float(x, 64);
    host::send_float(x, -8, 1);
    auto y = next(1024);
    // at a quarter of the cycle the warped phase is already past 0.86: sin < 0
    EXPECT_LT(y[255], -0.7f);
    // The 1024 samples just read made one whole cycle, so index 255 of the next pull is at phase
    // 0.25 again. Slope 8 warps that to about 0.0021.
    host::send_float(x, 8, 1);
    y = next(1024);
    EXPECT_NEAR(y[255], std::sin(tk::two_pi * static_cast<double>(warped(8, 0.25L))), 1e-3);
    EXPECT_GT(y[255], 0.0f);
    EXPECT_LT(y[255], 0.02f);  // positive slope: still near the start
}

TEST_F(Warpsine, NegativeFrequencyPlaysAsPositive) {
    start("warpsine~");
    host::send_float(x, -440);
    host::send_float(x, 3, 1);
    // The reference gets no frequency and plays its default of 440; x takes -440 as a number and z
    // takes it as a signal.
    t_object* y = make("warpsine~");
    host::send_float(y, 3, 1);
    t_object* z = make("warpsine~");
    host::send_float(z, 3, 1);
    host::connect(host::source(std::vector<float>(64, -440.0f), true), 0, z, 0);
    t_object* ty = host::tap(y, 0);
    t_object* tz = host::tap(z, 0);
    run_samples(3000);
    EXPECT_EQ(host::tapped(out), host::tapped(ty));
    EXPECT_EQ(host::tapped(tz), host::tapped(ty));
}

TEST_F(Warpsine, IntegersHaveNoEffect) {
    start("warpsine~");
    // Were they accepted, these would set the frequency to 100 and the slope to 7; the output must
    // remain the default 440 Hz sine.
    host::send_int(x, 100, 0);
    host::send_int(x, 7, 1);
    EXPECT_LT(max_diff(next(2000), advanced_sine(440, 44100, 2000)), 1e-3);
}

TEST_F(Warpsine, HugeAndNonFiniteInputsStayInsideTheTable) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float denormal = std::numeric_limits<float>::denorm_min();
    x = make("warpsine~");
    t_object* f = host::source({nan, inf, -inf, 1e30f, -1e30f, 440, 440, 1e10f, 440});
    t_object* s =
        host::source({1e30f, -1e30f, nan, inf, -inf, 800, -800, 1e4f, denormal, 710, 1e-30f});
    host::connect(f, 0, x, 0);
    host::connect(s, 0, x, 1);
    out = host::tap(x, 0);
    host::dsp_start();
    // No particular waveform is expected from such inputs, only finite samples from -1 to 1.
    for (float v : next(64)) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f) << v;
    // the same through the numbers
    for (float slope : {1e30f, -1e30f, nan, inf, -inf, 1e4f, 709.9f}) {
        host::send_float(x, slope, 1);
        for (float v : next(64)) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f) << v;
    }
}

TEST_F(Warpsine, RecoversAfterANonFiniteFrequency) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> freq(64, nan);
    // 441 differs from the default 440, so a match shows that the signal sets the pitch.
    freq.resize(64 + 3000, 441.0f);
    x = make("warpsine~");
    host::connect(host::source(freq), 0, x, 0);
    out = host::tap(x, 0);
    host::dsp_start();
    // Skips the samples made while the frequency was NaN. The next one must be at 441 / 44100 =
    // 0.01 cycle.
    next(64);
    // the phase restarted at 0
    EXPECT_LT(max_diff(next(2000), advanced_sine(441, 44100, 2000)), 1e-3);
}

TEST_F(Warpsine, ZeroSampleRate) {
    host::set_sample_rate(0);
    x = make("warpsine~");
    // Creation at rate 0 is silent; the error is expected once audio starts.
    EXPECT_TRUE(lines().empty());
    // a driven inlet: an outlet nobody wrote would carry the input on
    host::connect(host::source(std::vector<float>(64, 440.0f), true), 0, x, 0);
    out = host::tap(x, 0);
    host::dsp_start();
    auto e = entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(e[0].is_error);
    EXPECT_EQ(e[0].text, "zero sampling rate");
    EXPECT_EQ(next(128), std::vector<float>(128, 0.0f));
    host::dsp_stop();
    host::set_sample_rate(44100);
    host::dsp_start();
    // The sine is expected from phase 0, so the 128 silent samples must not have moved the phase.
    EXPECT_LT(max_diff(next(2000), advanced_sine(440, 44100, 2000)), 1e-3);
}

TEST_F(Warpsine, NewSampleRateKeepsThePhase) {
    start("warpsine~");
    next(64);
    host::dsp_stop();
    host::set_sample_rate(48000);
    host::dsp_start();
    // The 64 samples at the old rate ran 64 * 440 / 44100, about 0.639 cycle, and the new rate
    // continues from there.
    EXPECT_LT(max_diff(next(2000), advanced_sine(440, 48000, 2000, 64 * 440.0 / 44100)), 1e-3);
}

TEST_F(Warpsine, MuteSilencesAndHolds) {
    start("warpsine~");
    next(128);
    host::send_text(x, "mute 1");
    EXPECT_EQ(next(256), std::vector<float>(256, 0.0f));
    host::send_text(x, "mute 0.9");  // truncated: off
    auto want = advanced_sine(440, 44100, 256);
    // The wanted sine resumes at sample 128, not 384: the phase stood still during the 256 muted
    // samples.
    EXPECT_LT(max_diff(next(128), {want.begin() + 128, want.end()}), 1e-3);
}

TEST_F(Warpsine, AnyVectorSize) {
    for (long n : {1L, 64L, 1000L, 10000L}) {
        SCOPED_TRACE(n);
        restart_host();
        host::set_vector_size(n);
        host::set_sample_rate(65536);
        start("warpsine~");
        host::send_float(x, 64);
        host::send_float(x, -3, 1);
        // 20000 samples cover more than 19 cycles of 1024, so with blocks of 1000 the cycle's end
        // falls at shifting places within a block.
        auto y = next(20000);
        for (long i = 0; i < 20000; ++i) {
            long double phi = static_cast<long double>(i % 1024 + 1) / 1024;
            ASSERT_NEAR(y[static_cast<std::size_t>(i)],
                        std::sin(tk::two_pi * static_cast<double>(warped(-3, phi))), 5e-4);
        }
    }
}

TEST_F(Warpsine, AssistTextsEndInASpace) {
    x = make("warpsine~");
    EXPECT_EQ(host::assist(x, 1, 0), "(signal/float) Frequency ");
    EXPECT_EQ(host::assist(x, 1, 1), "(signal/float) Slope Factor ");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output ");
    // An index past the last inlet or outlet must leave the caller's text as it was.
    EXPECT_EQ(host::assist(x, 1, 2, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
}

}  // namespace
