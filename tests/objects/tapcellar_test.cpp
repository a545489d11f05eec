// tapcellar~ at 1000 Hz, where a millisecond is one frame.
#include <cmath>

#include "tests/support/noise.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::Feed;
using tk::test::noise;
using tk::test::ObjectTest;

// One channel of the line, written from what it reads: delay k >= 1 reads the
// frame written k frames ago, k = 0 the one written a whole line ago, and
// interpolation moves toward the frame one older than k. A delayed value that
// is not finite counts as 0.
struct Model {
    long length;
    std::vector<double> written;
    double ago(long j) const {
        long t = static_cast<long>(written.size()) - j;
        return t >= 0 ? written[static_cast<std::size_t>(t)] : 0.0;
    }
    double step(double in, double d, double feedback, bool interpolate) {
        long k = static_cast<long>(std::floor(d));
        double f = d - static_cast<double>(k);
        double a = ago(k == 0 ? length : k);
        double delayed = interpolate ? a + (ago(k + 1) - a) * f : a;
        if (!std::isfinite(delayed)) delayed = 0;
        written.push_back(delayed * feedback + in);
        return delayed;
    }
};

class Tapcellar : public ObjectTest {
  protected:
    t_object* delay_src = nullptr;

    void SetUp() override {
        ObjectTest::SetUp();
        host::set_sample_rate(1000);
        host::set_vector_size(16);
    }
    // "tapcellar~ args" over `chans` channels on the one rig: inputs, the delay
    // and feedback signals when given, a tap on every outlet.
    void start(const std::string& args, long chans, std::vector<std::vector<float>> inputs,
               std::vector<float> delay = {}, std::vector<float> feedback = {}, bool audio = true) {
        std::vector<Feed> feeds;
        for (auto& in : inputs) feeds.emplace_back(std::move(in));
        while (static_cast<long>(feeds.size()) < chans) feeds.push_back(Feed::none());
        feeds.push_back(delay.empty() ? Feed::none() : Feed(std::move(delay)));
        feeds.push_back(feedback.empty() ? Feed::none() : Feed(std::move(feedback)));
        open("tapcellar~ " + args, std::move(feeds), {}, audio);
        ASSERT_NE(x, nullptr);
        delay_src = sources.at(static_cast<std::size_t>(chans));
    }
    // `n` samples of outlet c from sample `from` on.
    std::vector<float> out(long c, long from, long n) const {
        const auto& v = output(c);
        return {v.begin() + from, v.begin() + from + n};
    }
    static const float* samples(const char* name) { return host::buffer_get(name)->b_samples; }
};

TEST_F(Tapcellar, CreationRefusals) {
    struct Case {
        const char* text;
        const char* line;
    } cases[] = {
        {"tapcellar~", "tapcellar~: you must provide a valid buffer name and channel count"},
        {"tapcellar~ buf", "tapcellar~: you must provide a valid buffer name and channel count"},
        {"tapcellar~ buf 0", "tapcellar~: channel count 0 out of range [1 - 63]"},
        {"tapcellar~ buf 64", "tapcellar~: channel count 64 out of range [1 - 63]"},
        {"tapcellar~ buf -2", "tapcellar~: channel count -2 out of range [1 - 63]"},
    };
    for (const Case& c : cases) {
        host::clear_console();
        EXPECT_EQ(host::create_text(c.text), nullptr) << c.text;
        ASSERT_EQ(entries().size(), 1u) << c.text;
        EXPECT_TRUE(entries()[0].is_error);
        EXPECT_EQ(entries()[0].text, c.line);
    }
    // The upper limit itself is accepted: 63 channels plus the delay and feedback inlets make 65
    // signal inlets.
    t_object* most = make("tapcellar~ buf 63");
    ASSERT_NE(most, nullptr);
    EXPECT_EQ(host::signal_inlet_count(most), 65);
    EXPECT_EQ(host::outlet_count(most), 63);
}

TEST_F(Tapcellar, AssistTexts) {
    t_object* o = make("tapcellar~ buf 2");
    EXPECT_EQ(host::assist(o, 1, 0), "(signal) Input 1");
    EXPECT_EQ(host::assist(o, 1, 1), "(signal) Input 2");
    EXPECT_EQ(host::assist(o, 1, 2), "(signal/float) Delay Time");
    EXPECT_EQ(host::assist(o, 1, 3), "(signal/float) Feedback");
    // Two channels end at inlet 3 and outlet 1. For an index past the end the text handed in has
    // to come back unchanged.
    EXPECT_EQ(host::assist(o, 1, 4, "-"), "-");
    EXPECT_EQ(host::assist(o, 2, 0), "(signal) Output 1");
    EXPECT_EQ(host::assist(o, 2, 1), "(signal) Output 2");
    EXPECT_EQ(host::assist(o, 2, 2, "-"), "-");
}

// Two channels: channel c of frame r is buffer sample 2r + c, and each output
// is its input through the line.
TEST_F(Tapcellar, InterleavedChannels) {
    host::buffer_new("buf", 100, 2);
    auto a = noise(200, 1), b = noise(200, 2);
    start("buf 2 50 10 0.5", 2, {a, b});
    run_samples(160);
    Model ma{50, {}}, mb{50, {}};
    auto oa = out(0, 0, 160), ob = out(1, 0, 160);
    for (long t = 0; t < 160; ++t) {
        ASSERT_NEAR(oa[t], ma.step(a[t], 10, 0.5, false), 1e-6) << t;
        ASSERT_NEAR(ob[t], mb.step(b[t], 10, 0.5, false), 1e-6) << t;
    }
    // frame r of the line holds what was written at the last time t = r mod 50
    const float* s = samples("buf");
    for (long r = 0; r < 50; ++r) {
        // After 160 samples the last write was at t = 159, frame 9. Frames 0 to 9 therefore come
        // from t = 150 to 159, and frames 10 to 49 from the pass before, t = 110 to 149.
        long t = 150 + r < 160 ? 150 + r : 100 + r;
        ASSERT_NEAR(s[2 * r], ma.written[t], 1e-6) << r;
        ASSERT_NEAR(s[2 * r + 1], mb.written[t], 1e-6) << r;
    }
    for (long i = 100; i < 200; ++i) ASSERT_EQ(s[i], 0.0f) << "beyond the line";
}

// Two channels interpolating at a delay number with feedback: delays shorter
// than a block (the read meets what the block wrote), longer, and below one
// frame (a whole line, interpolated toward the newest frame).
TEST_F(Tapcellar, InterpolatedChannelsAtADelayNumber) {
    // The vector size is 16, so 3.25 reads frames written earlier in the same block, while 30.75
    // reads only frames from earlier blocks.
    for (double delay : {0.5, 3.25, 30.75}) {
        restart_host();
        host::set_sample_rate(1000);
        host::set_vector_size(16);
        host::buffer_new("buf", 50, 2);
        auto a = noise(300, 12), b = noise(300, 13);
        start("buf 2 50 " + std::to_string(delay) + " 0.6 1", 2, {a, b});
        run_samples(300);
        auto oa = out(0, 0, 300), ob = out(1, 0, 300);
        Model ma{50, {}}, mb{50, {}};
        for (long t = 0; t < 300; ++t) {
            ASSERT_NEAR(oa[t], ma.step(a[t], delay, 0.6, true), 1e-5) << delay << " " << t;
            ASSERT_NEAR(ob[t], mb.step(b[t], delay, 0.6, true), 1e-5) << delay << " " << t;
        }
    }
}

// A buffer shorter than the maximum delay shortens the line at "dsp"; the
// line then wraps at the buffer's length.
TEST_F(Tapcellar, ShortBufferShortensTheLine) {
    host::buffer_new("buf", 30, 1);
    auto in = noise(200, 3);
    host::clear_console();
    // No delay is given, and the default of 0 means a whole line, here 30 frames after shortening.
    // The samples can be compared exactly because there is neither feedback nor interpolation.
    start("buf 1 50", 1, {in});
    EXPECT_EQ(lines(), std::vector<std::string>{"tapcellar~: shortened maxdelay to 30 frames"});
    run_samples(96);
    auto got = out(0, 0, 96);
    for (long t = 0; t < 96; ++t) ASSERT_EQ(got[t], t >= 30 ? in[t - 30] : 0.0f) << t;
    // Sample 95 is the last one written, and 95 mod 30 is 5.
    EXPECT_EQ(samples("buf")[5], in[95]);
}

TEST_F(Tapcellar, InterpolatedDelaySignalAndFeedbackSignal) {
    host::buffer_new("buf", 64, 1);
    auto in = noise(400, 4);
    std::vector<float> delay(400), feedback(400);
    for (long t = 0; t < 400; ++t) {
        // The sweep runs from about -5 to 55, so both ends of the object's clamping are exercised.
        delay[t] = 25.0f + 30.0f * std::sin(0.03f * t);  // below 1 and above 49 at times
        // From t = 200 on, the signal exceeds what protect allows and has to be held at 0.99.
        feedback[t] = t < 200 ? 0.4f : 1.5f;
    }
    start("buf 1 50 0 0 1", 1, {in}, delay, feedback);
    host::send_text(x, "protect 1");
    run_samples(400);
    auto got = out(0, 0, 400);
    Model m{50, {}};
    for (long t = 0; t < 400; ++t) {
        // The conversion from milliseconds to frames is done in float to follow the object's
        // rounding. The upper limit is 49 rather than 50 because interpolation also reads the
        // frame one older, which must still be inside the line.
        double d = std::clamp(static_cast<double>(delay[t] * (0.001f * 1000.0f)), 1.0, 49.0);
        double fb = std::clamp(static_cast<double>(feedback[t]), -0.99, 0.99);
        ASSERT_NEAR(got[t], m.step(in[t], d, fb, true), 1e-5) << t;
    }
}

TEST_F(Tapcellar, DelayNumbers) {
    host::buffer_new("buf", 64, 1);
    std::vector<float> in(200, 0.0f);
    in[20] = 1.0f;
    start("buf 1 50 10", 1, {in});
    host::clear_console();
    // As a number, 0 is refused just like the maximum itself, although 0 is accepted as a creation
    // argument. A refused number leaves the delay as it was.
    host::send_float(x, 0, 1);
    host::send_float(x, 50, 1);
    host::send_float(x, 7, 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "tapcellar~: delaytime 0.000000 out of range [0.0 - 50.000000]",
                           "tapcellar~: delaytime 50.000000 out of range [0.0 - 50.000000]"}));
    run_samples(64);
    auto got = out(0, 0, 64);
    // The impulse at 20 comes out at 27, so the accepted 7 is in force. The initial delay of 10
    // would have put it at 30.
    for (long t = 0; t < 64; ++t) ASSERT_EQ(got[t], t == 27 ? 1.0f : 0.0f) << t;
}

TEST_F(Tapcellar, FeedbackNumbersAndShow) {
    host::buffer_new("buf", 64, 1);
    start("buf 1 50 10 0.25", 1, {});
    host::clear_console();
    host::send_text(x, "show");
    host::send_text(x, "protect 1");
    // With protect on, a feedback number is limited to 1, whereas a feedback signal is limited to
    // 0.99. With protect off, the -1.5 sent below is kept as it is.
    host::send_float(x, 1.5, 2);
    host::send_text(x, "show");
    host::send_text(x, "protect 0");
    host::send_float(x, -1.5, 2);
    host::send_text(x, "show");
    EXPECT_EQ(lines(), (std::vector<std::string>{"feedback 0.250000 delay 10.000000",
                                                 "feedback 1.000000 delay 10.000000",
                                                 "feedback -1.500000 delay 10.000000"}));
}

// Hold: the buffer keeps its content and is read on, so the outputs repeat
// every F frames and the inputs are ignored.
TEST_F(Tapcellar, HoldRepeatsTheBuffer) {
    host::buffer_new("buf", 40, 2);
    auto a = noise(400, 5), b = noise(400, 6);
    start("buf 2 40 15", 2, {a, b});
    run_samples(96);
    std::vector<float> before(samples("buf"), samples("buf") + 80);
    host::send_text(x, "inf_hold 1");
    run_samples(160);
    auto oa = out(0, 96, 160), ob = out(1, 96, 160);
    for (long j = 0; j < 160; ++j) {
        // The first held sample, j = 0, reads frame (96 - 15) mod 40 = 1. The 160 samples go round
        // the 40 frames four times, so a write during hold would show up in a later pass.
        long frame = ((96 + j - 15) % 40 + 40) % 40;
        ASSERT_EQ(oa[j], before[2 * frame]) << j;
        ASSERT_EQ(ob[j], before[2 * frame + 1]) << j;
    }
    for (long i = 0; i < 80; ++i) ASSERT_EQ(samples("buf")[i], before[i]);
}

// A buffer of another channel count is refused until a matching one is bound.
TEST_F(Tapcellar, ChannelCountMustMatch) {
    host::buffer_new("buf", 64, 1);
    auto a = noise(300, 7);
    host::clear_console();
    start("buf 2 50 5", 2, {a, a});
    EXPECT_EQ(lines(), std::vector<std::string>{"tapcellar~: buffer~ buf has 1 channels, not 2"});
    run_samples(64);
    for (float v : out(0, 0, 64)) ASSERT_EQ(v, 0.0f);
    for (long i = 0; i < 64; ++i) ASSERT_EQ(samples("buf")[i], 0.0f) << "never written";
    host::buffer_resize("buf", 64, 2);
    host::clear_console();
    // The matching buffer is bound by this message alone, without a new "dsp".
    host::send_text(x, "update_buffer");
    EXPECT_TRUE(lines().empty()) << console_dump();
    run_samples(64);
    auto got = out(1, 64, 64);
    // The first 5 outputs read frames from before the binding, so the comparison starts where the
    // input written since then arrives.
    for (long t = 5; t < 64; ++t) ASSERT_EQ(got[t], a[64 + t - 5]) << t;
}

TEST_F(Tapcellar, BindingRefusals) {
    host::buffer_new("empty", 0, 1);
    host::buffer_new("one", 1, 1);
    struct Case {
        const char* name;
        const char* line;
    } cases[] = {
        {"none", "tapcellar~: no such buffer~ none"},
        {"empty", "tapcellar~: zero length buffer~ empty"},
        {"one", "tapcellar~: buffer~ one holds fewer than 2 frames"},
    };
    for (const Case& c : cases) {
        restart_host();
        host::set_sample_rate(1000);
        host::set_vector_size(16);
        host::buffer_new("empty", 0, 1);
        host::buffer_new("one", 1, 1);
        host::clear_console();
        // Unlike a bad channel count, a buffer that can't be bound does not refuse the object: it
        // is made, reports one error and stays silent.
        start(std::string(c.name) + " 1 50 5", 1, {noise(100, 1)});
        ASSERT_EQ(entries().size(), 1u) << console_dump();
        EXPECT_TRUE(entries()[0].is_error);
        EXPECT_EQ(entries()[0].text, c.line);
        run_samples(64);
        for (float v : out(0, 0, 64)) ASSERT_EQ(v, 0.0f);
    }
}

// The buffer's life while the line runs: shrunk under the write position,
// refilled, deleted, made again.
TEST_F(Tapcellar, BufferChangesWhileRunning) {
    host::buffer_new("buf", 50, 1);
    auto in = noise(2000, 8);
    start("buf 1 50 0", 1, {in});  // delay 0: a whole line
    run_samples(48);
    host::clear_console();
    // 48 samples have been written, so the write position is 48, outside the new 20 frames. The
    // object reports it as a bad phase and goes on within the shorter line.
    host::buffer_resize("buf", 20, 1);  // new memory, 20 frames
    run_samples(64);
    EXPECT_EQ(lines(), (std::vector<std::string>{"tapcellar~: shortened maxdelay to 20 frames",
                                                 "tapcellar~: bad phase 48"}));
    // Input written from sample 48 on returns 20 frames later, at 68. The 20 outputs in between
    // are not checked.
    auto got = out(0, 48 + 20, 44);
    for (long t = 0; t < 44; ++t) ASSERT_EQ(got[t], in[48 + t]) << t;
    std::vector<float> fill(20, 0.75f);
    host::buffer_fill("buf", fill, 1);  // new memory again
    run_samples(16);
    // 16 samples are fewer than the 20 frames of the line, so every read still meets the fill and
    // none of the new input.
    for (float v : out(0, 112, 16)) ASSERT_EQ(v, 0.75f);
    host::clear_console();
    host::buffer_delete("buf");
    run_samples(32);
    for (float v : out(0, 128, 32)) ASSERT_EQ(v, 0.0f);
    // Two blocks ran without the buffer, yet the loss is reported once.
    EXPECT_EQ(lines(), std::vector<std::string>{"tapcellar~: no such buffer~ buf"});
    host::buffer_new("buf", 20, 1);
    host::send_text(x, "update_buffer");
    run_samples(64);
    auto back = out(0, 160, 64);
    for (long t = 0; t < 64; ++t) ASSERT_EQ(back[t], t >= 20 ? in[160 + t - 20] : 0.0f) << t;
}

// While the buffer~'s validity flag is 0 the outputs are silent and the
// buffer is neither read nor written; the line goes on when it is valid again.
TEST_F(Tapcellar, InvalidBufferIsLeftAlone) {
    host::buffer_new("buf", 50, 1);
    auto in = noise(300, 11);
    start("buf 1 50 10", 1, {in});
    run_samples(32);
    std::vector<float> before(samples("buf"), samples("buf") + 50);
    host::buffer_set_valid("buf", false);
    run_samples(32);
    for (float v : out(0, 32, 32)) ASSERT_EQ(v, 0.0f);
    for (long i = 0; i < 50; ++i) ASSERT_EQ(samples("buf")[i], before[i]) << i;
    host::buffer_set_valid("buf", true);
    run_samples(32);
    auto got = out(0, 64, 32);
    // The write position stands still while the flag is 0. The first 10 outputs continue with
    // in[22] to in[31], written before the gap, and the input of the 32 silent samples is never
    // heard.
    for (long t = 0; t < 32; ++t) ASSERT_EQ(got[t], t < 10 ? in[22 + t] : in[64 + t - 10]) << t;
}

// Another buffer~ under the name without a new "dsp": read only when
// always_update binds it.
TEST_F(Tapcellar, AlwaysUpdateBindsEveryBlock) {
    for (bool always : {false, true}) {
        restart_host();
        host::set_sample_rate(1000);
        host::set_vector_size(16);
        host::buffer_new("buf", 50, 1);
        t_buffer* alt = host::buffer_new("alt", 50, 1);
        auto in = noise(400, 9);
        start("buf 1 50 10", 1, {in});
        if (always) host::send_text(x, "always_update 1");
        run_samples(32);
        // The name now leads to alt, which is still all zeros. Even when it is bound, the first 10
        // outputs are therefore 0, and the input heard after that is what was written into alt.
        host::bind("buf", &alt->b_obj);
        run_samples(64);
        auto got = out(0, 32, 64);
        for (long t = 0; t < 64; ++t)
            ASSERT_EQ(got[t], always && t >= 10 ? in[32 + t - 10] : 0.0f) << always << " " << t;
    }
}

TEST_F(Tapcellar, MaxdelayMessage) {
    host::buffer_new("buf", 40, 1);
    std::vector<float> in(300, 0.0f);
    in[3] = 1.0f;
    start("buf 1 30", 1, {in});
    host::clear_console();
    // The buffer has 40 frames, so 41 is refused and the line stays as it was; 25 fits and takes
    // effect without a new "dsp".
    host::send_text(x, "maxdelay 41");
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "tapcellar~: requested a max delay that exceeds buffer size"});
    host::send_text(x, "maxdelay 25");
    host::clear_console();
    run_samples(64);
    auto got = out(0, 0, 64);
    // The impulse at 3 returns at 28, one line of 25 frames later. The original 30 would have
    // given 33.
    for (long t = 0; t < 64; ++t) ASSERT_EQ(got[t], t == 28 ? 1.0f : 0.0f) << t;  // delay 0: F
    host::send_float(x, 26, 1);  // beyond the new maximum delay
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "tapcellar~: delaytime 26.000000 out of range [0.0 - 25.000000]"});
}

TEST_F(Tapcellar, MuteAndVectorSizes) {
    auto in = noise(300, 10);
    // The result must not depend on the block size. With 64, the 12.5 frame delay reads samples
    // written in the same block; with 1, each sample is a block of its own.
    for (long block : {1L, 7L, 64L}) {
        restart_host();
        host::set_sample_rate(1000);
        host::set_vector_size(block);
        host::buffer_new("buf", 60, 1);
        start("buf 1 50 12.5 0.3", 1, {in});
        host::send_text(x, "interpolate 1");
        run_samples(300);
        auto got = out(0, 0, 300);
        Model m{50, {}};
        for (long t = 0; t < 300; ++t)
            ASSERT_NEAR(got[t], m.step(in[t], 12.5, 0.3, true), 1e-5) << block << " " << t;
    }
    host::send_text(x, "mute 1");
    // 300 is no multiple of 64, so the start of the muted stretch is taken from what the tap
    // really holds. The object is the one from the last pass of the loop.
    const long from = static_cast<long>(host::tapped(taps[0]).size());
    run_samples(64);
    for (float v : out(0, from, 64)) ASSERT_EQ(v, 0.0f);
}

TEST_F(Tapcellar, ShortMaximumDelay) {
    host::buffer_new("buf", 40, 1);
    host::clear_console();
    // The length is checked at creation, before audio starts: -4 ms at 1000 Hz is -4 samples,
    // which is raised to the minimum of 2.
    x = make("tapcellar~ buf 1 -4");
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "tapcellar~: delay line of -4 samples is too short, using 2"});
}

// Feedback numbers that are not finite under protect are limited as signals
// are (NaN to the lower limit); a NaN input sample reaches the buffer~ once and
// is read back as 0, so it does not circulate, at feedback 0 either.
TEST_F(Tapcellar, NonFiniteFeedbackNumbersAndInputs) {
    struct Case {
        double number;
        float feedback;
    } cases[] = {{NAN, -1.0f}, {INFINITY, 1.0f}, {-INFINITY, -1.0f}};
    for (const Case& c : cases) {
        restart_host();
        host::set_sample_rate(1000);
        host::set_vector_size(16);
        host::buffer_new("buf", 50, 1);
        std::vector<float> in(100, 0.0f);
        in[0] = 1.0f;
        start("buf 1 50 10", 1, {in});
        host::send_text(x, "protect 1");
        host::send_float(x, c.number, 2);
        run_samples(32);
        auto got = out(0, 0, 32);
        EXPECT_EQ(got[10], 1.0f) << c.number;
        EXPECT_EQ(got[20], c.feedback) << c.number;
    }
    for (double feedback : {0.0, 0.8}) {
        restart_host();
        host::set_sample_rate(1000);
        host::set_vector_size(16);
        host::buffer_new("buf", 50, 2);
        auto a = noise(300, 31), b = noise(300, 32);
        a[3] = NAN;
        b[40] = INFINITY;
        start("buf 2 50 7.5 " + std::to_string(feedback) + " 1", 2, {a, b});
        run_samples(300);
        auto oa = out(0, 0, 300), ob = out(1, 0, 300);
        Model ma{50, {}}, mb{50, {}};
        for (long t = 0; t < 300; ++t) {
            ASSERT_NEAR(oa[t], ma.step(a[t], 7.5, feedback, true), 1e-5) << feedback << " " << t;
            ASSERT_NEAR(ob[t], mb.step(b[t], 7.5, feedback, true), 1e-5) << feedback << " " << t;
        }
        for (long i = 0; i < 100; ++i) ASSERT_TRUE(std::isfinite(samples("buf")[i])) << i;
    }
}

// A delay signal's sample that is not finite reads at one frame and is not
// kept: after the signal goes, the last finite delay holds, and the line stays
// finite at any feedback.
TEST_F(Tapcellar, NonFiniteDelaySignalSamplesAreNotKept) {
    host::buffer_new("buf", 50, 1);
    std::vector<float> in(200, 0.0f);
    in[40] = 1.0f;
    std::vector<float> delay(16, 12.0f);
    delay[15] = NAN;  // the block's last sample
    start("buf 1 50 20 0", 1, {in}, delay);
    run_samples(16);
    ASSERT_TRUE(host::disconnect(delay_src, 0, x, 1));
    host::send_text(x, "show");
    EXPECT_EQ(lines().back(), "feedback 0.000000 delay 12.000000");
    run_samples(80);
    auto got = out(0, 16, 80);
    for (long t = 0; t < 80; ++t) ASSERT_EQ(got[t], t + 16 == 40 + 12 ? 1.0f : 0.0f) << t;
    for (long i = 0; i < 50; ++i) ASSERT_TRUE(std::isfinite(samples("buf")[i])) << i;
}

// A delay time becomes frames as ms x 0.001 x rate in double, rounded once to
// float, as a number and as a signal: at 44100 Hz 1.00685 ms is 44.4020844
// frames (44.4020882 in float arithmetic), and the echo splits by that fraction.
TEST_F(Tapcellar, DelayTimesBecomeFramesByOneRule) {
    const float ms = 1.00685f;
    const auto d = static_cast<float>(static_cast<double>(ms) * 0.001 * 44100.0);
    const float f = d - std::floor(d);
    ASSERT_NE(d, ms * (0.001f * 44100.0f)) << "a value where the two roundings differ";
    for (bool signal : {false, true}) {
        restart_host();
        host::set_sample_rate(44100);
        host::set_vector_size(64);
        host::buffer_new("buf", 2205, 1);
        std::vector<float> in(128, 0.0f);
        in[0] = 1.0f;
        start("buf 1 50 0 0 1", 1, {in},
              signal ? std::vector<float>(128, ms) : std::vector<float>{});
        if (!signal) host::send_float(x, ms, 1);
        run_samples(128);
        auto got = out(0, 0, 128);
        EXPECT_EQ(got[44], 1.0f - f) << signal;
        EXPECT_EQ(got[45], f) << signal;
    }
}

}  // namespace
