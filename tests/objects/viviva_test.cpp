/*
 * Compares a pulse tone built from weighted harmonics with the same sum computed directly, sample
 * by sample, and with the strength of each harmonic in a DFT. A test creates the object, sets
 * frequency, width or harmonic count by number, message or signal, and collects output from the
 * first sample on. The reference starts at phase zero, so cases that loop restart the host, and
 * tests that play on first compare against a later stretch of it. The rest covers refused counts,
 * sample rate changes, muting and input outside the valid range.
 */
#include <complex>
#include <limits>

#include "dsp/numbers.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;

// The tone the object should make: harmonic k weighted by sin(pi k w), summed
// and divided by the count. Each harmonic advances before it is read, so
// output sample n is at time n + 1.
std::vector<double> pulse_reference(double freq, double width, long harmonics, double sr, long n) {
    std::vector<double> y(static_cast<std::size_t>(n), 0.0);
    for (long k = 1; k <= harmonics; ++k) {
        // The sign of the weight matters. Widths w and 1 - w give the same odd harmonics but even
        // ones of opposite sign, so they are equally strong yet differ sample by sample.
        double weight = std::sin(tk::pi * static_cast<double>(k) * width);
        for (long i = 0; i < n; ++i)
            y[static_cast<std::size_t>(i)] +=
                weight * std::sin(2 * tk::pi * static_cast<double>(k) * freq *
                                  static_cast<double>(i + 1) / sr);
    }
    for (double& v : y) v /= static_cast<double>(harmonics);
    return y;
}

double max_diff(const std::vector<float>& got, const std::vector<double>& want) {
    double d = 0;
    // Only the length both have in common is compared, so the caller must supply as many samples
    // as it means to check.
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i)
        d = std::max(d, std::fabs(static_cast<double>(got[i]) - want[i]));
    return d;
}

double peak(const std::vector<float>& y) {
    double p = 0;
    for (float v : y) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

// Amplitude of the component at `cycles` cycles over the signal (plain DFT bin).
double amplitude(const std::vector<float>& x, double cycles) {
    std::complex<double> s = 0;
    const double n = static_cast<double>(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        s += static_cast<double>(x[i]) *
             std::polar(1.0, -2 * tk::pi * cycles * static_cast<double>(i) / n);
    // A real sine of amplitude a puts half of it in the bin at its positive frequency, hence the
    // factor 2. The result is exact only for a whole number of cycles over the signal; otherwise
    // energy leaks between bins.
    return 2 * std::abs(s) / n;
}

class Viviva : public tk::test::OneOutletTest {};

TEST_F(Viviva, DefaultIsEightHarmonicsAtHalfWidth) {
    start("viviva~");
    EXPECT_TRUE(lines().empty()) << console_dump();
    auto y = next(4000);
    // weights 1, 0, -1, 0, 1, 0, -1, 0
    EXPECT_LT(max_diff(y, pulse_reference(440, 0.5, 8, 44100, 4000)), 2e-3);
    EXPECT_GT(peak(y), 0.3);
}

TEST_F(Viviva, HarmonicWeightsAndBandLimit) {
    struct Case {
        std::string text;
        double width;
        long harmonics;
    };
    // 50 Hz: 882 samples a period, ten periods give harmonic k at bin 10 k
    const std::vector<Case> cases = {
        {"viviva~ 50 20", 0.3, 20},
        {"viviva~ 50 1", 0.5, 1},
        {"viviva~ 50 8", 0.5, 8},
        {"viviva~ 50 256", 0.37, 256},
        {"viviva~ 50 5 harmonics 12", 0.21, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        restart_host();
        auto pos = c.text.find(" harmonics");
        // Text from " harmonics" on is not a creation argument: it is cut off here and sent as a
        // message afterwards. Without it, pos is npos and substr returns the whole text.
        start(c.text.substr(0, pos));
        if (pos != std::string::npos) host::send_text(x, c.text.substr(pos + 1));
        host::send_float(x, c.width, 1);
        auto y = next(8820);
        const double h = static_cast<double>(c.harmonics);
        // Goes 20 harmonics past the count, where the amplitude must be zero. At 256 harmonics the
        // last bin checked is 276 * 50 = 13800 Hz, still below half the sample rate.
        for (long k = 1; k <= c.harmonics + 20; ++k) {
            double want = k <= c.harmonics
                              ? std::fabs(std::sin(tk::pi * static_cast<double>(k) * c.width)) / h
                              : 0;
            ASSERT_NEAR(amplitude(y, 10.0 * static_cast<double>(k)), want, 3e-4 + 1e-3 * want)
                << "harmonic " << k;
        }
    }
}

TEST_F(Viviva, WidthZeroAndOneAreSilent) {
    // sin(pi k w) is zero for each whole k at both ends of the width range, so all the harmonics
    // vanish.
    for (double w : {0.0, 1.0}) {
        SCOPED_TRACE(w);
        restart_host();
        start("viviva~ 300 32");
        host::send_float(x, w, 1);
        EXPECT_LT(peak(next(2000)), 1e-6);
    }
}

TEST_F(Viviva, WidthSignalIsClampedToZeroAndOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Clamped, 1.5 and 7 become 1 and -0.5 becomes 0, both silent widths. Unclamped, 1.5 would
    // give the first harmonic a weight of -1 and be plainly heard. NaN must end in silence too.
    for (float w : {1.5f, -0.5f, 7.0f, nan}) {
        SCOPED_TRACE(w);
        restart_host();
        x = make("viviva~ 300 16");
        host::connect(host::source(std::vector<float>(64, w), true), 0, x, 1);
        out = host::tap(x, 0);
        host::dsp_start();
        EXPECT_LT(peak(next(2000)), 1e-6);
    }
}

TEST_F(Viviva, WidthSignalMatchesTheNumber) {
    x = make("viviva~ 300 16");
    t_object* y = make("viviva~ 300 16");
    host::send_float(y, 0.25, 1);
    host::connect(host::source(std::vector<float>(64, 0.25f), true), 0, x, 1);
    out = host::tap(x, 0);
    t_object* ty = host::tap(y, 0);
    host::dsp_start();
    run_samples(2000);
    // Width from a constant signal and width from a number must give identical floats. The
    // reference check after it shows that they are also right.
    EXPECT_EQ(host::tapped(out), host::tapped(ty));
    EXPECT_LT(max_diff(host::tapped(out), pulse_reference(300, 0.25, 16, 44100, 2000)), 2e-3);
    // The width inlet of x has a signal connected, so this number must have no effect. If it did,
    // the even harmonics would change sign and the two outputs would part.
    host::send_float(x, 0.75, 1);  // the signal still rules
    run_samples(64);
    EXPECT_EQ(host::tapped(out), host::tapped(ty));
}

TEST_F(Viviva, FrequencySignalAndNegativeFrequency) {
    x = make("viviva~ 100");
    host::connect(host::source(std::vector<float>(64, -440.0f), true), 0, x, 0);
    out = host::tap(x, 0);
    host::dsp_start();
    // The signal replaces the creation argument of 100. Sine is odd, so a negative frequency gives
    // the same tone upside down, and the reference yields that without a special case.
    EXPECT_LT(max_diff(next(3000), pulse_reference(-440, 0.5, 8, 44100, 3000)), 2e-3);
}

TEST_F(Viviva, FrequencyNumber) {
    start("viviva~ 100");
    host::send_float(x, 660);
    EXPECT_LT(max_diff(next(3000), pulse_reference(660, 0.5, 8, 44100, 3000)), 2e-3);
}

TEST_F(Viviva, NonFiniteFrequencyStaysInsideTheTable) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    x = make("viviva~ 440 64");
    host::connect(host::source({nan, inf, -inf, 1e30f, -1e30f, 440}, true), 0, x, 0);
    out = host::tap(x, 0);
    host::dsp_start();
    // Each weight lies within -1 and 1 and the sum is divided by the count, so no valid table read
    // can push the output beyond 1.
    for (float v : next(600)) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f) << v;
}

TEST_F(Viviva, HarmonicsMessageBounds) {
    start("viviva~ 440 4");
    // The message refuses a count of 1, although the creation argument accepts it. After both
    // refusals the object must still play its 4 harmonics.
    host::send_text(x, "harmonics 1");
    host::send_text(x, "harmonics 257");
    auto e = entries();
    ASSERT_EQ(e.size(), 2u);
    for (auto& l : e) {
        EXPECT_TRUE(l.is_error);
        EXPECT_EQ(l.text, "harmonic count out of bounds");
    }
    EXPECT_LT(max_diff(next(2000), pulse_reference(440, 0.5, 4, 44100, 2000)), 2e-3);
}

TEST_F(Viviva, HarmonicsMessageTruncates) {
    start("viviva~ 440 4");
    host::send_text(x, "harmonics 3.7");
    EXPECT_TRUE(lines().empty());
    EXPECT_LT(max_diff(next(2000), pulse_reference(440, 0.5, 3, 44100, 2000)), 2e-3);
}

TEST_F(Viviva, OneHarmonicFromTheArgumentIsASine) {
    start("viviva~ 440 1");
    EXPECT_TRUE(lines().empty());
    auto y = next(2000);
    EXPECT_LT(max_diff(y, pulse_reference(440, 0.5, 1, 44100, 2000)), 1e-3);
    EXPECT_NEAR(peak(y), 1.0, 1e-3);
}

TEST_F(Viviva, IllegalComponentCounts) {
    struct Case {
        std::string text, line;
    };
    for (const Case& c :
         {Case{"viviva~ 440 0", "0 is an illegal number of components, setting to 8"},
          Case{"viviva~ 440 300", "300 is an illegal number of components, setting to 8"},
          Case{"viviva~ 440 -2.5", "-2 is an illegal number of components, setting to 8"}}) {
        SCOPED_TRACE(c.text);
        restart_host();
        start(c.text);
        auto e = entries();
        ASSERT_EQ(e.size(), 1u);
        EXPECT_TRUE(e[0].is_error);
        EXPECT_EQ(e[0].text, c.line);
        EXPECT_LT(max_diff(next(2000), pulse_reference(440, 0.5, 8, 44100, 2000)), 2e-3);
    }
}

TEST_F(Viviva, ZeroSampleRate) {
    host::set_sample_rate(0);
    x = make("viviva~");
    auto e = entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(e[0].is_error);
    EXPECT_EQ(e[0].text, "zero sampling rate, setting to 44100");
    // a driven inlet: an outlet nobody wrote would carry the input on
    host::connect(host::source(std::vector<float>(64, 440.0f), true), 0, x, 0);
    out = host::tap(x, 0);
    host::dsp_start();
    EXPECT_EQ(lines().back(), "zero sampling rate");
    // Creation falls back to 44100, but audio started at a rate of zero still writes silence. Once
    // the rate is valid, the tone must match the reference from its first sample, so the silent
    // blocks may not have moved the phases.
    EXPECT_EQ(next(128), std::vector<float>(128, 0.0f));
    host::dsp_stop();
    host::set_sample_rate(44100);
    host::dsp_start();
    EXPECT_LT(max_diff(next(2000), pulse_reference(440, 0.5, 8, 44100, 2000)), 2e-3);
}

TEST_F(Viviva, NewSampleRateResetsTheHarmonicPhases) {
    start("viviva~ 440 8");
    // Moves the phases away from zero. The comparison at 48000 starts at the reference's first
    // sample, so it fails unless the new rate resets them.
    next(1000);
    host::dsp_stop();
    host::set_sample_rate(48000);
    host::dsp_start();
    EXPECT_LT(max_diff(next(2000), pulse_reference(440, 0.5, 8, 48000, 2000)), 2e-3);
}

TEST_F(Viviva, MuteSilencesAndHolds) {
    start("viviva~ 440 8");
    next(128);
    host::send_text(x, "mute 1");
    EXPECT_EQ(next(256), std::vector<float>(256, 0.0f));
    host::send_text(x, "mute 0");
    auto want = pulse_reference(440, 0.5, 8, 44100, 256);
    // After 128 samples played and 256 muted, the tone must go on at sample 128 of the reference,
    // because muting holds the phases.
    EXPECT_LT(max_diff(next(128), {want.begin() + 128, want.end()}), 2e-3);
}

TEST_F(Viviva, AnyVectorSize) {
    // Sizes from a single sample to 10000, with the same reference for each, so phases must carry
    // over block borders wherever these fall.
    for (long n : {1L, 64L, 1000L, 10000L}) {
        SCOPED_TRACE(n);
        restart_host();
        host::set_vector_size(n);
        start("viviva~ 220 12");
        host::send_float(x, 0.3, 1);
        EXPECT_LT(max_diff(next(20000), pulse_reference(220, 0.3, 12, 44100, 20000)), 2e-3);
    }
}

TEST_F(Viviva, Assist) {
    x = make("viviva~");
    EXPECT_EQ(host::assist(x, 1, 0), "(signal/float) Frequency");
    EXPECT_EQ(host::assist(x, 1, 1), "(signal/float) Pulse Width");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output");
    EXPECT_EQ(host::assist(x, 1, 2, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
}

}  // namespace
