#include <cmath>
#include <cstdio>

#include "dsp/numbers.h"
#include "tests/support/noise.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::Feed;
using tk::test::noise;
using tk::test::ObjectTest;

constexpr long T = 65536;

double table(long i) {
    return 0.51 - 0.47 * std::cos(2 * tk::pi * static_cast<double>(i) / T);
}

// One swept line read from everything written to it: after writing sample t
// the read lies at position t + 1 - L + s, interpolated linearly.
struct Swept {
    long length;
    std::vector<double> written;
    double at(long j) const {
        return j >= 0 && j < static_cast<long>(written.size())
                   ? written[static_cast<std::size_t>(j)]
                   : 0.0;
    }
    double write_then_read(double v, double s) {
        written.push_back(v);
        double p = static_cast<double>(written.size()) - static_cast<double>(length) + s;
        long j = static_cast<long>(std::floor(p));
        double f = p - static_cast<double>(j);
        const double r = at(j) * (1 - f) + at(j + 1) * f;
        return std::isfinite(r) ? r : 0.0;  // a read that is not finite counts as 0
    }
};

float wrapped(float p) {
    while (p >= T) p -= T;
    while (p < 0) p += T;
    return p;
}

// The flanger as described: line 2 takes line 1's output, both outputs feed
// line 1 back, the output is a fifth of input plus line 2.
struct Model {
    explicit Model(long l) : one{l, {}}, two{l, {}} {}
    Swept one, two;
    float phase1 = 0, phase2 = 0;
    float increment1 = 0, increment2 = 0;
    double last1 = 0, last2 = 0;
    double step(double in, double feedback, double depth) {
        const long l = one.length;
        double s1 = table(static_cast<long>(phase1)) * l * depth;
        double s2 = table(static_cast<long>(phase2)) * l * depth;
        phase1 = wrapped(phase1 + increment1);
        phase2 = wrapped(phase2 + increment2);
        last1 = one.write_then_read((last1 + last2) * feedback + in, s1);
        last2 = two.write_then_read(last1, s2);
        return (in + last2) * 0.2;
    }
};

constexpr float INC = 65536.0f / 44100.0f;  // phase step per Hz

// The one rig; an empty input leaves its inlet unconnected.
class Swirlcomb : public ObjectTest {
  protected:
    void start(const std::string& args, std::vector<std::vector<float>> inputs,
               const std::vector<std::string>& messages = {}) {
        std::vector<Feed> feeds;
        for (auto& in : inputs) feeds.push_back(in.empty() ? Feed::none() : Feed(std::move(in)));
        open("swirlcomb~ " + args, std::move(feeds), messages);
        ASSERT_NE(x, nullptr);
    }
};

TEST_F(Swirlcomb, AssistTexts) {
    t_object* o = make("swirlcomb~");
    const char* ins[] = {"(signal/float) Input ", "(signal/float) Feedback",
                         "(signal/float) Speed1", "(signal/float) Speed2",
                         "(signal/float) Delay Depth"};
    for (long k = 0; k < 5; ++k) EXPECT_EQ(host::assist(o, 1, k), ins[k]);
    EXPECT_EQ(host::assist(o, 2, 0), "(signal) Output");
}

// The defaults (feedback 0.7 that protect limits to 0.425), and protect off.
TEST_F(Swirlcomb, DefaultsAgainstTheModel) {
    for (bool protect : {true, false}) {
        restart_host();
        const long n = 6000;
        auto in = noise(n, 3);
        start("20", {in}, {protect ? "protect 1" : "protect"});
        auto got = next(n);
        Model m(882);
        m.increment1 = 0.136f * INC;
        m.increment2 = 0.183f * INC;
        for (long t = 0; t < n; ++t)
            ASSERT_NEAR(got[t], m.step(in[t], protect ? 0.425 : 0.7, 1.0), 1e-4) << t;
    }
}

// Signals at every inlet, fast and backwards sweeps, depth out of its range.
TEST_F(Swirlcomb, SignalsAgainstTheModel) {
    const long n = 4000;
    auto in = noise(n, 5);
    std::vector<float> feedback(n), speed1(n), speed2(n), depth(n);
    for (long t = 0; t < n; ++t) {
        feedback[t] = t < 2000 ? 0.3f : -0.9f;
        speed1[t] = 40.0f;
        speed2[t] = t < 1000 ? -25.0f : 900.0f;
        depth[t] = t < 1500 ? 0.5f : (t < 3000 ? 3.0f : 0.0f);
    }
    start("10 0.1 1 1 1", {in, feedback, speed1, speed2, depth});
    auto got = next(n);
    Model m(441);
    for (long t = 0; t < n; ++t) {
        m.increment1 = speed1[t] * INC;
        m.increment2 = speed2[t] * INC;
        double fb = std::clamp(static_cast<double>(feedback[t]), -0.425, 0.425);
        double d = std::clamp(static_cast<double>(depth[t]), 0.0001, 1.0);
        ASSERT_NEAR(got[t], m.step(in[t], fb, d), 1e-4) << t;
    }
}

// Depth 1 sweeps each line's delay between 0.02 L and 0.96 L. With no
// feedback, a counting input and line 2 held still (speed 2 of 0: its sweep
// stays at 0.04 L), the output tells where line 1 reads: the two delays add
// up to t - (5 output - t) + 2 (each read lies after the sample just written).
TEST_F(Swirlcomb, DepthOneSweepsBetweenTwoAndNinetySixPercent) {
    host::set_sample_rate(10000);
    const long n = 20000, length = 2500;
    std::vector<float> counting(n);
    for (long t = 0; t < n; ++t) counting[t] = static_cast<float>(t);
    start("250 0 2 0 1", {counting});
    auto got = next(n);
    const double s2 = 0.04 * length;
    double lo = 1e9, hi = -1e9;
    for (long t = 2 * length; t < n; ++t) {
        const double line2 = 5.0 * got[t] - static_cast<double>(t);  // line 2's output
        const double line1 = static_cast<double>(t) - line2 + 2 - (length - s2);
        lo = std::min(lo, line1);
        hi = std::max(hi, line1);
    }
    EXPECT_NEAR(lo, 0.02 * length, 0.1);
    EXPECT_NEAR(hi, 0.96 * length, 0.1);
}

std::string line(const char* format, float v) {
    char s[64];
    std::snprintf(s, sizeof s, format, static_cast<double>(v));
    return s;
}

// "report" is a message a patch can send; speed numbers of 0 or below leave
// the speed alone.
TEST_F(Swirlcomb, ReportAndSpeedNumbers) {
    x = make("swirlcomb~ 30 0.5 2 3 0.8");
    host::send_float(x, 0, 2);
    host::send_float(x, -1, 3);
    host::clear_console();
    ASSERT_TRUE(host::send_text(x, "report"));
    std::vector<std::string> want = {"feedback: 0.500000",        "depth: 0.800000",
                                     line("si1: %f", 2.0f * INC), line("si2: %f", 3.0f * INC),
                                     "speed1: 2.000000",          "speed2: 3.000000",
                                     "phase1: 0.000000",          "phase2: 0.000000"};
    EXPECT_EQ(lines(), want);
    host::send_float(x, 0.25, 2);
    host::send_float(x, 7, 3);
    host::send_float(x, -0.3, 1);
    host::send_float(x, 0.1, 4);
    host::clear_console();
    host::send_text(x, "report");
    want = {"feedback: -0.300000",       "depth: 0.100000",  line("si1: %f", 0.25f * INC),
            line("si2: %f", 7.0f * INC), "speed1: 0.250000", "speed2: 7.000000",
            "phase1: 0.000000",          "phase2: 0.000000"};
    EXPECT_EQ(lines(), want);
}

// The running line keeps the feedback it limits (while protect is on) and the
// depth it limits: "report" shows them, and protect turned off later leaves
// the feedback at 0.425.
TEST_F(Swirlcomb, LimitedFeedbackAndDepthAreKept) {
    const long n = 3000;
    auto in = noise(n, 8);
    start("20 0.9 3 4 5", {in});
    auto first = next(64);
    host::clear_console();
    host::send_text(x, "report");
    auto l = lines();
    ASSERT_EQ(l.size(), 8u) << console_dump();
    EXPECT_EQ(l[0], "feedback: 0.425000");
    EXPECT_EQ(l[1], "depth: 1.000000");
    host::send_text(x, "protect 0");
    auto rest = next(n - 64);
    Model m(882);
    m.increment1 = 3.0f * INC;
    m.increment2 = 4.0f * INC;
    for (long t = 0; t < n; ++t)
        ASSERT_NEAR(t < 64 ? first[t] : rest[t - 64], m.step(in[t], 0.425, 1.0), 1e-4) << t;
}

TEST_F(Swirlcomb, MaximumDelayLimits) {
    struct Case {
        const char* args;
        std::vector<std::string> lines;
        long length;
    } cases[] = {
        {"", {}, 2205},
        {"0.05", {"below minimum of 0.01 ms"}, 4},
        {"-3", {"below minimum of 0.01 ms"}, 4},
        {"400000", {"above maximum of 360 seconds"}, 0},
    };
    for (const Case& c : cases) {
        restart_host();
        host::clear_console();
        auto in = noise(600, 6);
        start(c.args, {in});
        EXPECT_EQ(lines(), c.lines) << c.args;
        for (auto& e : entries()) EXPECT_TRUE(e.is_error);
        if (c.length == 0) continue;
        auto got = next(600);
        Model m(c.length);
        m.increment1 = 0.136f * INC;
        m.increment2 = 0.183f * INC;
        for (long t = 0; t < 600; ++t)
            ASSERT_NEAR(got[t], m.step(in[t], 0.425, 1.0), 1e-4) << c.args << " " << t;
    }
}

TEST_F(Swirlcomb, ShortLineAtALowRate) {
    host::set_sample_rate(1000);
    host::clear_console();
    x = make("swirlcomb~ 0.5");
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "swirlcomb~: delay line of 0 samples is too short, using 2"});
}

// A new sample rate at "dsp": two new cleared lines, both sweeps at their
// start, the increments for the rate.
TEST_F(Swirlcomb, NewSampleRateStartsAgain) {
    auto in = noise(1200, 10);
    start("10 0.3 20 30", {in});
    next(256);
    host::dsp_stop();
    host::set_sample_rate(88200);
    host::dsp_start();
    auto got = next(900);
    Model m(882);
    m.increment1 = 20.0f * (65536.0f / 88200.0f);
    m.increment2 = 30.0f * (65536.0f / 88200.0f);
    for (long t = 0; t < 900; ++t) ASSERT_NEAR(got[t], m.step(in[256 + t], 0.3, 1.0), 1e-4) << t;
}

TEST_F(Swirlcomb, MuteStopsEverything) {
    auto in = noise(2000, 4);
    start("5 0.6 40 70", {in});
    host::send_text(x, "mute 1");
    for (float v : next(640)) ASSERT_EQ(v, 0.0f);
    host::send_text(x, "mute 0.5");  // truncated: off
    auto got = next(1280);
    Model m(220);
    m.increment1 = 40.0f * INC;
    m.increment2 = 70.0f * INC;
    for (long t = 0; t < 1280; ++t) ASSERT_NEAR(got[t], m.step(in[640 + t], 0.425, 1), 1e-4) << t;
}

// The sweep table or either line failing leaves the object silent, holding
// nothing of its own.
TEST_F(Swirlcomb, FailedMemory) {
    struct Case {
        long nth;  // the allocation that fails: the table, line 1, line 2
        const char* line;
    } cases[] = {{1, "swirlcomb~: out of memory for the sweep table"},
                 {2, "swirlcomb~: out of memory for a delay line of 441 samples"},
                 {3, "swirlcomb~: out of memory for a delay line of 441 samples"}};
    for (const Case& c : cases) {
        restart_host();
        host::clear_console();
        host::fail_allocation(c.nth);
        start("10", {noise(300, 1)});
        EXPECT_EQ(lines(), std::vector<std::string>{c.line}) << c.nth;
        for (float v : next(128)) ASSERT_EQ(v, 0.0f);
        if (c.nth > 1) {  // the table stays, the line that was made is gone
            EXPECT_EQ(host::outstanding_bytes(x), 65536 * sizeof(float)) << c.nth;
        }
    }
}

// A sample of the input that is not finite reaches the output once through
// the dry path; in the lines it is read back as 0 and does not circulate.
TEST_F(Swirlcomb, ANonFiniteInputSampleDoesNotCirculate) {
    const long n = 3000;
    auto in = noise(n, 19);
    in[50] = NAN;
    in[900] = -INFINITY;
    start("10 0.4 3 5 0.8", {in});
    auto got = next(n);
    Model m(441);
    m.increment1 = 3.0f * INC;
    m.increment2 = 5.0f * INC;
    for (long t = 0; t < n; ++t) {
        const double want = m.step(in[t], 0.4, 0.8);
        if (t == 50 || t == 900) {
            EXPECT_FALSE(std::isfinite(got[t])) << t;
            continue;
        }
        ASSERT_NEAR(got[t], want, 1e-4) << t;
    }
}

}  // namespace
