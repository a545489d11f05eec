#include <cmath>

#include "dsp/numbers.h"
#include "tests/support/noise.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::Feed;
using tk::test::noise;
using tk::test::ObjectTest;

constexpr long T = 16384;

double table(long i) {
    return 0.5 - 0.49 * std::cos(2 * tk::pi * static_cast<double>(i) / T);
}

// The line read from everything written so far: position p (fractional)
// counts samples from the first one written, interpolated linearly.
struct History {
    std::vector<double> written;
    double at(long j) const {
        return j >= 0 && j < static_cast<long>(written.size())
                   ? written[static_cast<std::size_t>(j)]
                   : 0.0;
    }
    double read(double p) const {
        long j = static_cast<long>(std::floor(p));
        double f = p - static_cast<double>(j);
        return at(j) * (1 - f) + at(j + 1) * f;
    }
};

// The effect as described: after writing sample t, the read lies L - s
// samples back, at position t + 1 - L + s of the history.
struct Model {
    explicit Model(long l) : length(l) {}
    long length;
    float phase = 0, increment = 0;
    double last = 0;
    History h;
    double step(double in, double feedback, double depth, const double* override = nullptr) {
        double s;
        if (override) {
            s = std::clamp(*override * length, 1.0, static_cast<double>(length - 1));
        } else {
            s = table(static_cast<long>(phase)) * length * depth;
            phase += increment;
            while (phase >= T) phase -= T;
            while (phase < 0) phase += T;
        }
        h.written.push_back(in + feedback * last);
        long t = static_cast<long>(h.written.size()) - 1;
        last = h.read(static_cast<double>(t + 1 - length) + s);
        if (!std::isfinite(last)) last = 0;  // a read that is not finite counts as 0
        return last;
    }
};

std::vector<float> counting(long n) {
    std::vector<float> v(static_cast<std::size_t>(n));
    for (long t = 0; t < n; ++t) v[static_cast<std::size_t>(t)] = static_cast<float>(t);
    return v;
}

// The one rig: "wobbletap~ args" with signals at the given inlets (an empty
// one leaves its inlet unconnected), messages before audio, and audio on
// unless `audio` is false.
class Wobbletap : public ObjectTest {
  protected:
    void start(const std::string& args, std::vector<std::vector<float>> inputs,
               const std::vector<std::string>& before = {}, bool audio = true) {
        std::vector<Feed> feeds;
        for (auto& in : inputs) feeds.push_back(in.empty() ? Feed::none() : Feed(std::move(in)));
        open("wobbletap~ " + args, std::move(feeds), before, audio);
        ASSERT_NE(x, nullptr);
    }
};

TEST_F(Wobbletap, AssistTexts) {
    t_object* o = make("wobbletap~");
    const char* ins[] = {"(signal) Input ", "(signal/float) Speed ", "(signal/float) Depth ",
                         "(signal/float) Feedback ", "(signal) Delay Time Override "};
    for (long k = 0; k < 5; ++k) EXPECT_EQ(host::assist(o, 1, k), ins[k]);
    EXPECT_EQ(host::assist(o, 2, 0), "(signal) Output ");
    EXPECT_EQ(host::signal_inlet_count(o), 5);
}

// With a counting input and no feedback the output tells where the read is:
// the delay is t + 1 - output. 50 ms, depth 0.25: L = 2205, the delay sweeps
// between 2205 (1 - 0.25 x 0.99) and 2205 (1 - 0.25 x 0.01).
TEST_F(Wobbletap, SweepRangeAtFiftyMilliseconds) {
    start("50 10 0.25", {counting(20000)});
    auto got = next(20000);
    double lo = 1e9, hi = -1e9;
    for (long t = 3000; t < 20000; ++t) {
        double d = static_cast<double>(t + 1) - got[t];
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    EXPECT_NEAR(lo, 2205 * (1 - 0.25 * 0.99), 0.05);
    EXPECT_NEAR(hi, 2205 * (1 - 0.25 * 0.01), 0.05);
}

TEST_F(Wobbletap, OverrideSignal) {
    struct Case {
        float value;
        double delay;
    } cases[] = {{0.5f, 2205 / 2.0}, {0.0f, 2204}, {-3.0f, 2204}, {1.0f, 1}, {0.25f, 2205 * 0.75}};
    for (const Case& c : cases) {
        restart_host();
        start("50 10 0.25", {counting(6000), {}, {}, {}, std::vector<float>(6000, c.value)});
        auto got = next(6000);
        for (long t = 2300; t < 6000; t += 97)
            ASSERT_NEAR(static_cast<double>(t + 1) - got[t], c.delay, 0.01) << c.value << " " << t;
    }
}

// A line beyond 2^24 samples, where floats are 2 apart (380436 ms at 44100 Hz:
// L = 16777227, whose float is L + 1): an override of the whole line still
// stops at L - 1, where the sample just written is read, and never further.
TEST_F(Wobbletap, OverrideOfTheWholeLongLine) {
    const long length = 16777227;
    ASSERT_GT(static_cast<long>(static_cast<float>(length) - 1.0f), length - 1);
    auto in = noise(600, 3);
    start("380436", {in, {}, {}, {}, std::vector<float>(600, 1.0f)});
    auto got = next(600);
    for (long t = 0; t < 600; ++t) ASSERT_EQ(got[t], in[t]) << t;
}

// Noise with feedback and every control as a signal, against the model.
TEST_F(Wobbletap, SignalsAgainstTheModel) {
    const long n = 3000;
    auto in = noise(n, 1);
    std::vector<float> speed(n), depth(n), feedback(n);
    for (long t = 0; t < n; ++t) {
        speed[t] = t < 1500 ? 200.0f : -350.0f;  // backwards from the middle on
        depth[t] = t < 1000 ? 0.6f : (t < 2000 ? 7.0f : -1.0f);
        feedback[t] = t < 1200 ? 0.5f : 1.7f;  // protect limits it to 0.99
    }
    start("10 1 0.3 0.1", {in, speed, depth, feedback});
    auto got = next(n);
    Model m(441);
    const float table_increment = 16384.0f / 44100.0f;
    for (long t = 0; t < n; ++t) {
        m.increment = speed[t] * table_increment;
        double d = std::clamp(static_cast<double>(depth[t]), 0.0001, 1.0);
        double fb = std::clamp(static_cast<double>(feedback[t]), -0.99, 0.99);
        ASSERT_NEAR(got[t], m.step(in[t], fb, d), 1e-4) << t;
    }
}

// Numbers: speed any, depth limited to 0..1, feedback to +-0.99 while protect
// is on. Creation arguments: depth 0..1, feedback +-0.999.
TEST_F(Wobbletap, NumbersAndArguments) {
    struct Case {
        const char* args;
        std::vector<std::pair<long, double>> numbers;
        const char* message;
        double speed, depth, feedback;
    } cases[] = {
        {"20 2 0.5 0.3", {}, "", 2, 0.5, 0.3},
        {"20 2 4 2", {}, "", 2, 1, 0.999},
        {"20 2 -1 -2", {}, "", 2, 0, -0.999},
        {"20", {{1, -40}, {2, 0.7}, {3, 1.5}}, "", -40, 0.7, 0.99},
        {"20", {{2, 3}, {3, -1.5}}, "", 0.1, 1, -0.99},
        {"20", {{1, 30}, {2, -2}, {3, 1.5}}, "protect 0", 30, 0, 1.5},
        {"20", {{0, 5}, {4, 0.5}}, "", 0.1, 0.25, 0},  // inlets 0 and 4 ignore numbers
    };
    const long n = 2000;
    auto in = noise(n, 2);
    for (const Case& c : cases) {
        restart_host();
        start(c.args, {in},
              c.message[0] ? std::vector<std::string>{c.message} : std::vector<std::string>{},
              false);
        for (auto [inlet, v] : c.numbers) host::send_float(x, v, inlet);
        host::dsp_start();
        auto got = next(n);
        Model m(882);
        m.increment = static_cast<float>(c.speed) * (16384.0f / 44100.0f);
        for (long t = 0; t < n; ++t)
            ASSERT_NEAR(got[t], m.step(in[t], c.feedback, c.depth), 1e-4) << c.args << " " << t;
    }
}

TEST_F(Wobbletap, MuteStopsEverything) {
    auto in = noise(2000, 4);
    start("5 50", {in});
    host::send_text(x, "mute 1");
    for (float v : next(640)) ASSERT_EQ(v, 0.0f);
    host::send_text(x, "mute 0");
    auto got = next(1280);
    Model m(220);
    m.increment = 50.0f * (16384.0f / 44100.0f);
    for (long t = 0; t < 1280; ++t) ASSERT_NEAR(got[t], m.step(in[640 + t], 0, 0.25), 1e-4) << t;
}

TEST_F(Wobbletap, ZeroSampleRateAtDspAddsNothing) {
    start("", {noise(256, 1)}, {}, false);
    host::set_sample_rate(0);
    host::clear_console();
    host::dsp_start();
    for (float v : next(128)) ASSERT_EQ(v, 0.0f);
    ASSERT_EQ(entries().size(), 1u) << console_dump();
    EXPECT_TRUE(entries()[0].is_error);
    EXPECT_EQ(entries()[0].text, "zero sampling rate!");
}

TEST_F(Wobbletap, ShortLinesAndFailedMemory) {
    host::set_sample_rate(1000);
    host::clear_console();
    t_object* o = make("wobbletap~ 0.001");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "wobbletap~: delay line of 0 samples is too short, using 2"});
    host::clear_console();
    host::fail_allocation(1);
    start("100", {noise(256, 1)}, {}, false);
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "wobbletap~: out of memory for a delay line of 100 samples"});
    ASSERT_TRUE(host::connect(host::source(noise(256, 2)), 0, o, 0));
    t_object* short_out = host::tap(o, 0);
    host::dsp_start();
    for (float v : next(128)) ASSERT_EQ(v, 0.0f);
    for (float v : host::tapped(short_out)) ASSERT_TRUE(std::isfinite(v));
}

// A new sample rate at "dsp": a new cleared line for the rate, the sweep back
// at its start and the speed's increment for the rate.
TEST_F(Wobbletap, NewSampleRateStartsAgain) {
    auto in = noise(1000, 9);
    start("20 30 0.6 0.4", {in});
    next(320);
    host::dsp_stop();
    host::set_sample_rate(22050);
    host::dsp_start();
    auto got = next(680);
    Model m(441);
    m.increment = 30.0f * (16384.0f / 22050.0f);
    for (long t = 0; t < 680; ++t) ASSERT_NEAR(got[t], m.step(in[320 + t], 0.4, 0.6), 1e-4) << t;
}

TEST_F(Wobbletap, VectorSizes) {
    auto in = noise(700, 8);
    for (long block : {1L, 5L, 64L, 512L}) {
        restart_host();
        host::set_vector_size(block);
        start("7 30 0.8 0.5", {in});
        auto got = next(700);
        Model m(308);
        m.increment = 30.0f * (16384.0f / 44100.0f);
        for (long t = 0; t < 700; ++t)
            ASSERT_NEAR(got[t], m.step(in[t], 0.5, 0.8), 1e-4) << block << " " << t;
    }
}

// A sample of the input that is not finite is written into the line once and
// read back as 0: it does not circulate through the feedback.
TEST_F(Wobbletap, ANonFiniteInputSampleDoesNotCirculate) {
    const long n = 3000;
    auto in = noise(n, 17);
    in[100] = NAN;
    in[700] = INFINITY;
    start("10 5 0.5 0.9", {in});
    auto got = next(n);
    Model m(441);
    m.increment = 5.0f * (16384.0f / 44100.0f);
    for (long t = 0; t < n; ++t) {
        ASSERT_TRUE(std::isfinite(got[t])) << t;
        ASSERT_NEAR(got[t], m.step(in[t], 0.9, 0.5), 1e-4) << t;
    }
}

}  // namespace
