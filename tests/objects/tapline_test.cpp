// tapdrift~ and tapsweep~, the two classes of one variable delay line: the
// tests they share run over both (the TapLine suite), then each class's own
// hold and interpolation (TapDrift, TapSweep). At 1000 Hz a millisecond is
// one sample, which keeps the delays of these tests whole numbers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/noise.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::Feed;
using tk::test::noise;
using tk::test::ObjectTest;

// The class under test and the one point of it the shared tests ask about.
struct Variant {
    const char* name;
    bool sweep;  // tapsweep~: delay signals down to 0, hold plays the whole line
};
constexpr Variant DRIFT{"tapdrift~", false};
constexpr Variant SWEEP{"tapsweep~", true};

void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.name;
}
std::string variant_name(const ::testing::TestParamInfo<Variant>& info) {
    return info.param.sweep ? "tapsweep" : "tapdrift";
}

// A plain model of the line, written from the description of what is read:
// delay k >= 1 reads the sample written k samples ago, k = 0 the one written a
// whole line ago; interpolation moves toward the sample one older than k. A
// delayed value that is not finite counts as 0.
struct Model {
    long length;
    std::vector<double> written;  // everything written, oldest first
    double memory = 0;

    double ago(long j) const {  // the sample written j samples ago (1 <= j <= length)
        long t = static_cast<long>(written.size()) - j;
        return t >= 0 ? written[static_cast<std::size_t>(t)] : 0.0;
    }
    double step(double in, double d, double feedback, bool interpolate, bool filter = false,
                double coef = 0.5) {
        long k = static_cast<long>(std::floor(d));
        double f = d - static_cast<double>(k);
        double a = ago(k == 0 ? length : k);
        double delayed = interpolate ? a + (ago(k + 1) - a) * f : a;
        if (!std::isfinite(delayed)) delayed = 0;
        if (filter) {
            memory = (coef * memory + delayed) / (coef + 1.0);
            delayed = memory;
        }
        written.push_back(delayed * feedback + in);
        return delayed;
    }
};

class TapLine : public ObjectTest, public ::testing::WithParamInterface<Variant> {
  protected:
    std::string CLS = GetParam().name;
    bool SWEEP = GetParam().sweep;

    // At `sr` Hz with `block`-sample blocks: "CLS args", the input at inlet 0
    // and, when given, signals at the delay and feedback inlets.
    void start(const std::string& args, std::vector<float> in, std::vector<float> delay = {},
               std::vector<float> feedback = {}, float sr = 1000, long block = 16,
               bool run_audio = true) {
        host::set_sample_rate(sr);
        host::set_vector_size(block);
        std::vector<Feed> feeds{Feed(std::move(in))};
        feeds.push_back(delay.empty() ? Feed::none() : Feed(std::move(delay)));
        feeds.push_back(feedback.empty() ? Feed::none() : Feed(std::move(feedback)));
        open(CLS + " " + args, std::move(feeds), {}, run_audio);
        ASSERT_NE(x, nullptr);
    }
    // The source at the delay inlet.
    t_object* delay_source() const { return sources.at(1); }
};

TEST_P(TapLine, AssistTexts) {
    t_object* o = make(CLS);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(host::assist(o, 1, 0), "(signal) Input");
    EXPECT_EQ(host::assist(o, 1, 1), "(signal/float) Delay Time");
    EXPECT_EQ(host::assist(o, 1, 2), "(signal/float) Feedback");
    EXPECT_EQ(host::assist(o, 2, 0), "(signal) Output ");
    EXPECT_EQ(host::signal_inlet_count(o), 3);
    EXPECT_EQ(host::outlet_count(o), 1);
}

// A delay number with feedback against the model, interpolating and not.
TEST_P(TapLine, DelayNumberAndFeedbackNumber) {
    for (bool interpolate : {false, true}) {
        restart_host();
        auto in = noise(400, 7);
        start("50 7.25 0.6", in);
        host::send_text(x, interpolate ? "interpolate 1" : "interpolate 0");
        auto got = next(400);
        EXPECT_TRUE(lines().empty()) << console_dump();
        Model m{50, {}};
        for (long t = 0; t < 400; ++t)
            ASSERT_NEAR(got[t], m.step(in[t], 7.25, 0.6, interpolate), 1e-5) << t;
    }
}

TEST_P(TapLine, DelayNumbersOutsideTheRangeAreRefused) {
    struct Case {
        double ms;
        bool taken;
        const char* line;
    } cases[] = {
        {0.0, false, "delaytime 0.000000 out of range [0.0 - 50.000000]"},
        {50.0, false, "delaytime 50.000000 out of range [0.0 - 50.000000]"},
        {-3.0, false, "delaytime -3.000000 out of range [0.0 - 50.000000]"},
        {49.0, true, ""},
        {0.5, true, ""},
    };
    for (const Case& c : cases) {
        restart_host();
        std::vector<float> in(200, 0.0f);
        in[0] = 1.0f;
        start("50 10", in);
        host::send_text(x, "interpolate 0");
        host::clear_console();
        host::send_float(x, c.ms, 1);
        auto got = next(100);
        if (c.taken) {
            EXPECT_TRUE(lines().empty()) << c.ms;
            long k = static_cast<long>(c.ms);
            EXPECT_EQ(got[k == 0 ? 50 : k], 1.0f) << c.ms;
        } else {
            ASSERT_EQ(entries().size(), 1u) << console_dump();
            EXPECT_TRUE(entries()[0].is_error);
            EXPECT_EQ(entries()[0].text, c.line);
            EXPECT_EQ(got[10], 1.0f) << "the delay stays";
        }
    }
}

TEST_P(TapLine, IntegersReachTheDelayInlet) {
    std::vector<float> in(100, 0.0f);
    in[0] = 1.0f;
    start("50", in);
    host::send_int(x, 12, 1);
    EXPECT_EQ(next(100)[12], 1.0f);
}

TEST_P(TapLine, ProtectClampsFeedbackNumbersToOne) {
    start("50 10", std::vector<float>(16, 0.0f));
    host::send_text(x, "protect 1");
    host::send_float(x, 1.5, 2);
    host::send_text(x, "show");
    host::send_float(x, -7, 2);
    host::send_text(x, "show");
    host::send_text(x, "protect");  // absent: off
    host::send_float(x, 1.5, 2);
    host::send_text(x, "show");
    EXPECT_EQ(lines(), (std::vector<std::string>{"feedback 1.000000 delay 10.000000",
                                                 "feedback -1.000000 delay 10.000000",
                                                 "feedback 1.500000 delay 10.000000"}));
}

TEST_P(TapLine, ProtectClampsAFeedbackSignalToPointNineNine) {
    std::vector<float> in(100, 0.0f);
    in[0] = 1.0f;
    start("50 10", in, {}, std::vector<float>(200, 1.5f));
    host::send_text(x, "protect 1");
    auto got = next(100);
    EXPECT_EQ(got[10], 1.0f);
    EXPECT_NEAR(got[20], 0.99, 1e-6);
    EXPECT_NEAR(got[30], 0.99 * 0.99, 1e-6);
    host::send_text(x, "show");  // the signal's feedback stays
    EXPECT_EQ(lines().back(), "feedback 0.990000 delay 10.000000");
}

// With a delay signal, tapdrift~ stays at least one sample behind; tapsweep~
// takes 0, the oldest sample of the line. Both stop at length - 1.
TEST_P(TapLine, DelaySignalClamps) {
    struct Case {
        float ms;
        long drift, sweep;  // samples between the impulse and its echo
    } cases[] = {{0.0f, 1, 50},   {-4.0f, 1, 50},    {0.5f, 1, 50}, {3.0f, 3, 3},
                 {49.0f, 49, 49}, {1000.0f, 49, 49}, {NAN, 1, 50}};
    for (const Case& c : cases) {
        restart_host();
        std::vector<float> in(120, 0.0f);
        in[5] = 1.0f;
        start("50", in, std::vector<float>(120, c.ms));
        host::send_text(x, "interpolate 0");
        auto got = next(120);
        const long want = SWEEP ? c.sweep : c.drift;
        for (long t = 0; t < 120; ++t)
            ASSERT_EQ(got[t], t == 5 + want ? 1.0f : 0.0f) << c.ms << " at " << t;
    }
}

// A changing delay signal with interpolation against the model.
TEST_P(TapLine, InterpolatedDelaySignal) {
    auto in = noise(300, 3);
    std::vector<float> delay(300);
    for (long t = 0; t < 300; ++t) delay[t] = 20.0f + 15.0f * std::sin(0.05f * t);
    start(std::string("50 0 0.3") + (SWEEP ? "" : " 1"), in, delay);
    auto got = next(300);
    Model m{50, {}};
    for (long t = 0; t < 300; ++t) {
        double d = static_cast<double>(delay[t] * (0.001f * 1000.0f));
        ASSERT_NEAR(got[t], m.step(in[t], d, 0.3, true), 1e-5) << t;
    }
}

// After the delay signal goes, tapdrift~ returns to its number's delay and
// tapsweep~ keeps the signal's last.
TEST_P(TapLine, DelayAfterTheSignalIsDisconnected) {
    std::vector<float> in(100, 0.0f);
    in[40] = 1.0f;
    start("50 10", in, std::vector<float>(100, 25.0f));
    next(16);
    ASSERT_TRUE(host::disconnect(delay_source(), 0, x, 1));
    auto got = next(80);
    const long want = SWEEP ? 25 : 10;
    EXPECT_EQ(got[40 - 16 + want], 1.0f) << console_dump();
    host::send_text(x, "show");  // the delay time is the signal's last in both
    EXPECT_EQ(lines().back(), "feedback 0.000000 delay 25.000000");
}

TEST_P(TapLine, FilterInTheLoop) {
    auto in = noise(200, 9);
    start("50 6 0.5", in);
    host::send_text(x, "interpolate 0");
    host::send_text(x, "filter 1");
    host::send_text(x, "coef 0.8");
    auto got = next(200);
    Model m{50, {}};
    for (long t = 0; t < 200; ++t)
        ASSERT_NEAR(got[t], m.step(in[t], 6, 0.5, false, true, 0.8), 1e-5) << t;
}

// Mute writes zeros and stops the line where it is: an echo due during the
// mute comes as many samples later.
TEST_P(TapLine, MuteHoldsTheWritePosition) {
    std::vector<float> in(200, 0.0f);
    in[0] = 1.0f;
    start("50 20", in);
    next(16);
    host::send_text(x, "mute 1");
    for (float v : next(32)) ASSERT_EQ(v, 0.0f);
    host::send_text(x, "mute 0");
    auto got = next(32);
    for (long t = 0; t < 32; ++t) ASSERT_EQ(got[t], t == 4 ? 1.0f : 0.0f) << t;
}

TEST_P(TapLine, ClearSilencesTheLine) {
    std::vector<float> in(200, 0.0f);
    in[0] = 1.0f;
    in[40] = 0.5f;
    start("50 20", in);
    next(16);
    host::send_text(x, "clear");
    auto got = next(80);
    EXPECT_EQ(got[4], 0.0f) << "the impulse at 0 is gone";
    EXPECT_EQ(got[40 + 20 - 16], 0.5f) << "the write position went on from where it was";
}

// "copy_to_buffer" copies the storage (length + 2 samples) in storage order.
TEST_P(TapLine, CopyToBuffer) {
    std::vector<float> in(30);
    for (long t = 0; t < 30; ++t) in[t] = static_cast<float>(t + 1);
    struct Case {
        long frames;
    } cases[] = {{10}, {52}, {80}};
    for (const Case& c : cases) {
        restart_host();
        start("50 10", in);
        next(32);
        host::buffer_new("dst", c.frames, 1);
        std::vector<float> ones(static_cast<std::size_t>(c.frames), 9.0f);
        host::buffer_fill("dst", ones, 1);
        ASSERT_TRUE(host::send_text(x, "copy_to_buffer dst"));
        EXPECT_TRUE(lines().empty()) << console_dump();
        t_buffer* b = host::buffer_get("dst");
        ASSERT_EQ(b->b_frames, c.frames);
        for (long i = 0; i < c.frames; ++i) {
            float want = i < 30 ? static_cast<float>(i + 1) : 0.0f;
            ASSERT_EQ(b->b_samples[i], want) << c.frames << " frame " << i;
        }
    }
}

TEST_P(TapLine, CopyToBufferRefusals) {
    start("50", std::vector<float>(16, 0.0f));
    host::buffer_new("two", 100, 2);
    host::send_text(x, "copy_to_buffer nothing");
    host::send_text(x, "copy_to_buffer two");
    auto e = entries();
    ASSERT_EQ(e.size(), 4u) << console_dump();
    EXPECT_TRUE(e[0].is_error);
    EXPECT_EQ(e[0].text, CLS + ": no such buffer~ nothing");
    EXPECT_FALSE(e[1].is_error);
    EXPECT_EQ(e[1].text, "could not find buffer");
    EXPECT_TRUE(e[2].is_error);
    EXPECT_EQ(e[2].text, CLS + "; wavetable must be a mono");
    EXPECT_EQ(e[3].text, "could not find buffer");
}

TEST_P(TapLine, MaximumDelayArgument) {
    struct Case {
        const char* args;
        long length;  // samples at 1000 Hz
        std::vector<std::string> lines;
    } cases[] = {
        {"", 50, {}},
        {"0", 50, {}},
        {"120", 120, {}},
        {"3600001",
         3600000,
         {CLS + ": 3600001.000000 is too long, delay time set "
                "to max of 3600000.000000"}},
        {"-5", 2, {CLS + ": delay line of 0 samples is too short, using 2"}},
        {"1.5", 2, {CLS + ": delay line of 1 samples is too short, using 2"}},
    };
    for (const Case& c : cases) {
        restart_host();
        std::vector<float> in(40, 0.0f);
        in[0] = 1.0f;
        host::clear_console();
        start(c.args, in, std::vector<float>(200, 0.0f), {}, 1000, 16, false);
        EXPECT_EQ(lines(), c.lines) << c.args;
        // the oldest sample (delay 0 without a signal) comes a line later
        if (c.length <= 100) {
            host::dsp_start();
            auto got = next(160);
            const long want = SWEEP ? c.length : 1;  // tapdrift~ never below one sample
            EXPECT_EQ(got[want], 1.0f) << c.args;
        }
    }
}

TEST_P(TapLine, ZeroSampleRateAtCreation) {
    host::set_sample_rate(0);
    host::clear_console();
    t_object* o = make(CLS);
    ASSERT_NE(o, nullptr);
    ASSERT_FALSE(entries().empty());
    EXPECT_TRUE(entries()[0].is_error);
    EXPECT_EQ(entries()[0].text, "zero sampling rate - set to 44100");
}

// A failed allocation leaves an instance that is silent and says why.
TEST_P(TapLine, OutOfMemoryLeavesASilentObject) {
    host::clear_console();
    host::fail_allocation(1);
    start("100 10", noise(100, 1));
    EXPECT_EQ(lines(), std::vector<std::string>{std::string(CLS) +
                                                ": out of memory for a delay line of 100 samples"});
    for (float v : next(64)) ASSERT_EQ(v, 0.0f);
    host::send_text(x, "clear");
    host::send_text(x, "inf_hold 1");
    host::buffer_new("dst", 10, 1);
    host::send_text(x, "copy_to_buffer dst");
    for (float v : next(64)) ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(host::buffer_get("dst")->b_samples[0], 0.0f);
}

TEST_P(TapLine, VectorSizesFromOne) {
    auto in = noise(300, 5);
    for (long block : {1L, 3L, 64L, 256L}) {
        restart_host();
        start("50 13.5 0.4 1", in, {}, {}, 1000, block);
        host::send_text(x, "interpolate 1");
        auto got = next(300);
        Model m{50, {}};
        for (long t = 0; t < 300; ++t)
            ASSERT_NEAR(got[t], m.step(in[t], 13.5, 0.4, true), 1e-5) << block << " " << t;
    }
}

// A new sample rate at "dsp" gives a new cleared line; tapdrift~ writes on from
// where it was, tapsweep~ from the start.
TEST_P(TapLine, NewSampleRateClearsTheLine) {
    std::vector<float> in(200, 0.0f);
    for (long t = 0; t < 48; ++t) in[t] = 0.25f;
    for (long t = 48; t < 53; ++t) in[t] = 1.0f;
    start("50", in);
    next(48);
    host::dsp_stop();
    host::set_sample_rate(2000);
    host::clear_console();
    host::dsp_start();
    next(16);
    EXPECT_TRUE(lines().empty()) << console_dump();
    host::buffer_new("dst", 102, 1);
    host::send_text(x, "copy_to_buffer dst");
    const float* b = host::buffer_get("dst")->b_samples;
    const long from = SWEEP ? 0 : 48;
    for (long i = 0; i < 102; ++i) ASSERT_EQ(b[i], i >= from && i < from + 5 ? 1.0f : 0.0f) << i;
}

// Feedback numbers that are not finite: protect limits them as it limits the
// signals (NaN to the lower limit); without protect the line takes them, and
// once the feedback is finite again so is the line.
TEST_P(TapLine, FeedbackNumbersThatAreNotFinite) {
    struct Case {
        double number;
        float protected_feedback;
    } cases[] = {{NAN, -1.0f}, {INFINITY, 1.0f}, {-INFINITY, -1.0f}};
    for (const Case& c : cases) {
        restart_host();
        std::vector<float> in(200, 0.0f);
        in[0] = 1.0f;
        start("50 10", in);
        host::send_text(x, "interpolate 0");
        host::send_text(x, "protect 1");
        host::send_float(x, c.number, 2);
        auto got = next(32);
        EXPECT_EQ(got[10], 1.0f) << c.number;
        EXPECT_EQ(got[20], c.protected_feedback) << c.number;
        host::clear_console();
        host::send_text(x, "show");
        EXPECT_EQ(lines(), std::vector<std::string>{c.protected_feedback > 0
                                                        ? "feedback 1.000000 delay 10.000000"
                                                        : "feedback -1.000000 delay 10.000000"});
    }
    // protect off: a NaN feedback fills the line with NaN, which is read as 0
    restart_host();
    auto in = noise(400, 21);
    start("50 10 0.5", in);
    host::send_text(x, "interpolate 0");
    next(48);
    host::send_float(x, NAN, 2);
    next(48);
    host::send_float(x, 0.5, 2);
    next(304);
    Model m{50, {}};
    for (long t = 0; t < 400; ++t) {
        const double feedback = t >= 48 && t < 96 ? NAN : 0.5;
        const double want = m.step(in[t], 10, feedback, false);
        const float got = output()[static_cast<std::size_t>(t)];
        ASSERT_TRUE(std::isfinite(got)) << t;
        ASSERT_NEAR(got, want, 1e-5) << t;
    }
}

// A sample that is not finite in the input is written into the line once and
// read back as 0, at any feedback and through the filter: it does not
// circulate.
TEST_P(TapLine, ANonFiniteInputSampleDoesNotCirculate) {
    struct Case {
        float bad;
        double feedback;
        bool interpolate, filter;
    } cases[] = {{NAN, 0.0, false, false},
                 {INFINITY, 0.7, true, false},
                 {-INFINITY, -0.7, false, true},
                 {NAN, 0.9, true, true}};
    for (const Case& c : cases) {
        restart_host();
        auto in = noise(300, 4);
        in[5] = c.bad;
        in[77] = c.bad;
        start("50 10.5 " + std::to_string(c.feedback), in);
        host::send_text(x, c.interpolate ? "interpolate 1" : "interpolate 0");
        if (c.filter) host::send_text(x, "filter 1");
        auto got = next(300);
        Model m{50, {}};
        for (long t = 0; t < 300; ++t) {
            const double want = m.step(in[t], 10.5, c.feedback, c.interpolate, c.filter);
            ASSERT_TRUE(std::isfinite(got[t])) << c.feedback << " " << t;
            ASSERT_NEAR(got[t], want, 1e-5) << c.feedback << " " << t;
        }
    }
}

// A delay signal and a feedback signal over blocks longer than many of the
// delays and shorter than others, with samples that are not finite in the
// input and the feedback: every output sample as the model reads it.
TEST_P(TapLine, DelayAndFeedbackSignalsWithNonFiniteSamples) {
    const long total = 1200;
    auto in = noise(total, 9);
    std::vector<float> delay(total), feedback(total);
    for (long t = 0; t < total; ++t) {
        // 2 to 190 samples, slowly, with jumps between short and long
        delay[t] = 96.0f + 94.0f * std::sin(0.013f * static_cast<float>(t));
        if (t % 250 > 200) delay[t] = 2.25f + static_cast<float>(t % 7);
        feedback[t] = 0.6f * std::cos(0.02f * static_cast<float>(t));
    }
    in[300] = NAN;
    in[640] = INFINITY;
    feedback[500] = NAN;
    feedback[900] = -INFINITY;
    for (const long block : {128L, 100L, 64L, 37L}) {
        // single samples read from within the block: as many samples behind as
        // they are from the block's start (or from its 64th sample)
        std::vector<float> delays = delay;
        for (const long t : {333L, 777L, 1111L})
            delays[t] = 0.5f + static_cast<float>(std::max(1L, t % block));
        for (const long t : {444L, 888L, 1050L})
            delays[t] = 0.5f + static_cast<float>(std::max(1L, t % block % 64));
        for (const bool interpolate : {false, true}) {
            restart_host();
            start("200", in, delays, feedback, 1000, block);
            host::send_text(x, interpolate ? "interpolate 1" : "interpolate 0");
            auto got = next(total);
            Model m{200, {}};
            for (long t = 0; t < total; ++t) {
                const double d =
                    static_cast<float>(static_cast<double>(delays[t]) * 0.001 * 1000.0);
                const double want = m.step(in[t], d, feedback[t], interpolate);
                ASSERT_TRUE(std::isfinite(got[t])) << block << " " << interpolate << " " << t;
                ASSERT_NEAR(got[t], want, 1e-5) << block << " " << interpolate << " " << t;
            }
        }
    }
}

// The loop filter's pole is coef / (coef + 1): a coefficient at or below -0.5
// (or not finite) is refused and the one before stays; above it the filter runs.
TEST_P(TapLine, FilterCoefficientsAtOrBelowMinusHalfAreRefused) {
    struct Case {
        double coef;
        bool taken;
    } cases[] = {{-0.5, false},     {-1.0, false}, {-7.0, false}, {NAN, false},
                 {INFINITY, false}, {-0.49, true}, {3.0, true}};
    for (const Case& c : cases) {
        restart_host();
        auto in = noise(400, 8);
        start("50 6 0", in);  // feedback 0: at -0.49 the filter is stable, the loop not
        host::send_text(x, "interpolate 0");
        host::send_text(x, "filter 1");
        host::clear_console();
        tk::t_atom a{};
        a.a_type = tk::A_FLOAT;
        a.a_w.w_float = static_cast<float>(c.coef);
        ASSERT_TRUE(host::send(x, "coef", {a}));
        if (c.taken) {
            EXPECT_TRUE(lines().empty()) << console_dump();
        } else {
            char want[160];
            std::snprintf(want, sizeof want,
                          "%s: coef %f refused: the filter is stable only above -0.500000",
                          CLS.c_str(), static_cast<double>(static_cast<float>(c.coef)));
            ASSERT_EQ(entries().size(), 1u) << console_dump();
            EXPECT_TRUE(entries()[0].is_error);
            EXPECT_EQ(entries()[0].text, want);
        }
        auto got = next(400);
        Model m{50, {}};
        const double coef = c.taken ? static_cast<double>(static_cast<float>(c.coef)) : 0.5;
        for (long t = 0; t < 400; ++t)
            ASSERT_NEAR(got[t], m.step(in[t], 6, 0, false, true, coef), 1e-4) << c.coef << " " << t;
    }
}

// A delay time becomes samples as ms x 0.001 x rate in double, rounded once to
// float, from a number and from a signal alike. At 44100 Hz, 1.00685 ms is
// 44.4020844 samples so (44.4020882 in float arithmetic): the echo of an
// impulse splits by that fraction.
TEST_P(TapLine, DelayTimesBecomeSamplesByOneRule) {
    const float ms = 1.00685f;
    const auto d = static_cast<float>(static_cast<double>(ms) * 0.001 * 44100.0);
    const float f = d - std::floor(d);
    ASSERT_NE(d, ms * (0.001f * 44100.0f)) << "a value where the two roundings differ";
    for (bool signal : {false, true}) {
        restart_host();
        std::vector<float> in(128, 0.0f);
        in[0] = 1.0f;
        start("50", in, signal ? std::vector<float>(128, ms) : std::vector<float>{}, {}, 44100, 64);
        host::send_text(x, "interpolate 1");
        if (!signal) host::send_float(x, ms, 1);
        auto got = next(128);
        EXPECT_EQ(got[44], 1.0f - f) << signal;
        EXPECT_EQ(got[45], f) << signal;
    }
}

// The integer flags hold the low 16 bits of their number, as the frame's
// flags do: 65536 is off, 65537 and -1 are on.
TEST_P(TapLine, IntegerFlagsHoldTheLow16Bits) {
    struct Case {
        long n;
        bool on;
    } cases[] = {{65536, false}, {65537, true}, {-1, true}, {131072, false}, {0, false}};
    for (const Case& c : cases) {
        restart_host();
        std::vector<float> in(64, 0.0f);
        in[0] = 1.0f;
        for (std::size_t t = 16; t < in.size(); ++t) in[t] = 1.0f;
        start("50 7.25", in);
        host::send_text(x, "interpolate " + std::to_string(c.n));
        auto first = next(16);  // the impulse, 7.25 samples later
        EXPECT_EQ(first[7], c.on ? 0.75f : 1.0f) << c.n;
        host::send_text(x, "mute " + std::to_string(c.n));
        auto second = next(16);  // the step from sample 16 on, or silence
        EXPECT_EQ(second[15], c.on ? 0.0f : 1.0f) << c.n;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, TapLine, ::testing::Values(DRIFT, SWEEP), variant_name);

// ---------------------------------------------------------------------------
// tapdrift~ alone: hold loops the last delay, interpolation is argument 4,
// the write position survives a new rate.
class TapDrift : public TapLine {};
INSTANTIATE_TEST_SUITE_P(Only, TapDrift, ::testing::Values(DRIFT), variant_name);

// Hold with a 100-sample delay repeats the last 100 samples; the input is
// ignored meanwhile.
TEST_P(TapDrift, HoldRepeatsTheLastDelay) {
    auto in = noise(1000, 11);
    start("500 100", in);
    next(304);
    host::send_text(x, "inf_hold 1");
    auto got = next(400);
    for (long j = 0; j < 400; ++j) ASSERT_EQ(got[j], in[204 + j % 100]) << j;
    host::send_text(x, "inf_hold 0");  // the input comes back in, 100 samples later
    auto after = next(200);
    for (long j = 100; j < 200; ++j) ASSERT_EQ(after[j], in[604 + j]) << j;
}

TEST_P(TapDrift, InterpolationIsTheFourthArgument) {
    for (long flag : {0L, 1L}) {
        restart_host();
        std::vector<float> in(100, 0.0f);
        in[0] = 1.0f;
        start("50 7.25 0 " + std::to_string(flag), in);
        auto got = next(100);
        EXPECT_EQ(got[7], flag ? 0.75f : 1.0f);
        EXPECT_EQ(got[8], flag ? 0.25f : 0.0f);
    }
}

// A line shortened under the write position: the next block reports it (with
// the class name in hold) and restarts at 0.
TEST_P(TapDrift, BadPhaseAfterAShorterLine) {
    for (bool hold : {false, true}) {
        restart_host();
        start("50 10", std::vector<float>(200, 0.5f));
        next(48);
        if (hold) host::send_text(x, "inf_hold 1");
        host::dsp_stop();
        host::set_sample_rate(500);  // 25 samples
        host::clear_console();
        host::dsp_start();
        next(16);
        ASSERT_EQ(entries().size(), 1u) << console_dump();
        EXPECT_TRUE(entries()[0].is_error);
        EXPECT_EQ(entries()[0].text, hold ? "tapdrift~: bad phase 48" : "bad phase 48");
        host::buffer_new("dst", 27, 1);
        host::send_text(x, "copy_to_buffer dst");
        const float* b = host::buffer_get("dst")->b_samples;
        for (long i = 0; i < 27; ++i)
            ASSERT_EQ(b[i], !hold && i < 16 ? 0.5f : 0.0f) << i;  // written from 0
    }
}

// ---------------------------------------------------------------------------
// tapsweep~ alone: hold plays the whole line, interpolation starts on, a
// number's delay is held within the line.
class TapSweep : public TapLine {};
INSTANTIATE_TEST_SUITE_P(Only, TapSweep, ::testing::Values(SWEEP), variant_name);

// Hold plays the whole line as it stands, over and over.
TEST_P(TapSweep, HoldRepeatsTheWholeLine) {
    auto in = noise(500, 13);
    start("50 10", in);
    next(128);
    host::send_text(x, "inf_hold 1.5");
    auto got = next(200);
    for (long j = 0; j < 200; ++j) ASSERT_EQ(got[j], in[78 + j % 50]) << j;
}

TEST_P(TapSweep, InterpolationStartsOnWhateverTheFourthArgument) {
    std::vector<float> in(100, 0.0f);
    in[0] = 1.0f;
    start("50 7.25 0 0", in);
    auto got = next(100);
    EXPECT_EQ(got[7], 0.75f);
    EXPECT_EQ(got[8], 0.25f);
}

// A delay number beyond a line made shorter by a new rate reads at length - 1.
TEST_P(TapSweep, NumberDelayClampedToTheLine) {
    std::vector<float> in(200, 0.0f);
    in[20] = 1.0f;
    start("50 40", in);
    host::send_text(x, "interpolate 0");
    host::dsp_stop();
    host::set_sample_rate(500);  // 25 samples, and 40 ms stay 40 samples
    host::dsp_start();
    auto got = next(100);
    for (long t = 0; t < 100; ++t) ASSERT_EQ(got[t], t == 20 + 24 ? 1.0f : 0.0f) << t;
}

}  // namespace
