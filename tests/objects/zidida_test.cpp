// zidida~ through its plug-in: each edit on small buffers against results
// worked out here from the edit's rule, the analyses on buffers of clicks,
// silences and tone bursts, and the swaps checked as exchanges of blocks.
// Most tests run at 1000 Hz, where a millisecond is one frame.
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <random>

#include "dsp/numbers.h"
#include "objects/editing/zidida/ordering.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

constexpr double HALF_PI = 1.5707963267948966;

// Frame f, channel c of the test sound: distinct values, none zero.
float value(long f, long c) {
    return static_cast<float>(0.001 * static_cast<double>(f + 1) + 0.5 * static_cast<double>(c));
}
std::vector<float> distinct(long frames, long chans) {
    std::vector<float> v;
    for (long f = 0; f < frames; ++f)
        for (long c = 0; c < chans; ++c) v.push_back(value(f, c));
    return v;
}

// The one rig: the object without audio (its signal inlet only places
// "retroblock"), the console and the sent messages cleared.
class Zidida : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        host::set_sample_rate(1000);
    }
    // A buffer~ `name` with these interleaved samples.
    static void buffer(const std::string& name, const std::vector<float>& samples, long chans) {
        if (!host::buffer_get(name))
            host::buffer_new(name, static_cast<long>(samples.size()) / chans, chans);
        host::buffer_fill(name, samples, chans);
    }
    static std::vector<float> contents(const std::string& name) {
        const t_buffer* b = host::buffer_get(name);
        return {b->b_samples, b->b_samples + b->b_frames * b->b_nchans};
    }
    void start(const std::string& args = "buf") {
        open("zidida~ " + args, {}, {}, false);
        ASSERT_NE(x, nullptr);
        host::clear_console();
        host::clear_sent();
    }
    // Sends `text` and returns the console lines it gave.
    std::vector<std::string> say(const std::string& text) {
        host::clear_console();
        EXPECT_TRUE(host::send_text(x, text)) << text;
        return lines();
    }
    long bangs() const { return static_cast<long>(host::sent(x, 0).size()); }
    std::vector<float> list(std::size_t k = 0) const {
        const auto& s = host::sent(x, 1);
        EXPECT_GT(s.size(), k);
        std::vector<float> v;
        if (s.size() <= k) return v;
        for (const t_atom& a : s[k].atoms) v.push_back(a.a_w.w_float);
        return v;
    }
    // One refused message: the one console line, no bang, the buffer as it was.
    void expect_refusal(const std::string& text, const std::string& line,
                        const std::string& name = "buf") {
        const std::vector<float> before = contents(name);
        const long had = bangs();
        EXPECT_EQ(say(text), std::vector<std::string>{line}) << text;
        EXPECT_EQ(bangs(), had) << text;
        EXPECT_EQ(contents(name), before) << text;
    }
};

// ---- the object

TEST_F(Zidida, CreationAndAssist) {
    EXPECT_EQ(host::create_text("zidida~"), nullptr);
    EXPECT_EQ(host::create_text("zidida~ 3"), nullptr);
    auto e = entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_TRUE(e[0].is_error);
    EXPECT_EQ(e[0].text, "zidida~: you must provide a valid buffer name");
    start("nobuffer");  // a missing buffer~ is found at each operation
    EXPECT_EQ(host::signal_inlet_count(x), 1);
    EXPECT_EQ(host::outlet_count(x), 3);
    EXPECT_EQ(host::assist(x, 1, 0), "(mesages) Groove Sync Signal Input");
    EXPECT_EQ(host::assist(x, 2, 0), "(bang) Operation Completed");
    EXPECT_EQ(host::assist(x, 2, 1), "(list) Buffer Event Times");
    EXPECT_EQ(host::assist(x, 2, 2), "(float) Buffer Segment RMS Value");
    EXPECT_EQ(say("normalize 1"), std::vector<std::string>{"zidida~: no such buffer~ nobuffer"});
    buffer("four", std::vector<float>(12, 0.5f), 3);
    EXPECT_EQ(say("setbuf four"),
              std::vector<std::string>{"wavetable must be a mono or stereo buffer"});
    EXPECT_EQ(say("info"), (std::vector<std::string>{"wavetable must be a mono or stereo buffer",
                                                     "zidida~ needs a valid buffer"}));
    EXPECT_EQ(contents("four"), std::vector<float>(12, 0.5f));
    EXPECT_EQ(bangs(), 0);
}

// Creation bounds: 0 stands for 100 ms and a maximum of min + 10, a negative
// one for the defaults of 250 and 1000 ms.
TEST_F(Zidida, SwapBoundsAndInfo) {
    buffer("buf", std::vector<float>(1500, 0.1f), 1);
    struct Case {
        const char* args;
        const char* bounds;
    };
    for (Case k : {Case{"buf", "minswap: 100.000000, maxswap: 110.000000"},
                   Case{"buf 30", "minswap: 30.000000, maxswap: 40.000000"},
                   Case{"buf 30 60", "minswap: 30.000000, maxswap: 60.000000"},
                   Case{"buf -1 -1", "minswap: 250.000000, maxswap: 1000.000000"}}) {
        start(k.args);
        EXPECT_EQ(say("info"), (std::vector<std::string>{k.bounds, "buffer size: 1500.000000"}))
            << k.args;
    }
}

// The largest block is held to 2^22 frames, the size of the store.
TEST_F(Zidida, TheLargestSwapHasALimit) {
    buffer("buf", std::vector<float>(100, 0.1f), 1);
    x = make("zidida~ buf 10 1e9");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(lines(), std::vector<std::string>{"zidida~: largest swap held to 4194304.000000 ms"});
    EXPECT_EQ(say("info"), (std::vector<std::string>{"minswap: 10.000000, maxswap: 4194304.000000",
                                                     "buffer size: 100.000000"}));
    EXPECT_EQ(say("maxswap 4194305"),
              std::vector<std::string>{
                  "zidida~: max blocksize 4194305.000000 is above the largest of 4194304.000000"});
    EXPECT_TRUE(say("maxswap 100").empty());
    EXPECT_EQ(say("info")[0], "minswap: 10.000000, maxswap: 100.000000");
}

TEST_F(Zidida, DoubleClickOpensTheBuffer) {
    buffer("buf", std::vector<float>(10, 0.1f), 1);
    start();
    EXPECT_TRUE(host::dblclick(x));
    EXPECT_EQ(host::buffer_views_opened("buf"), 1);
}

// The swap bounds keep their durations when the rate changes; the fade and
// the DC coefficient go back to their defaults.
TEST_F(Zidida, ARateChangeKeepsTheBoundsInMilliseconds) {
    buffer("buf", std::vector<float>(44100, 1.0f), 1);
    start("buf 30 60");
    say("overlap 5");
    say("dc_coef 0.5");
    host::set_sample_rate(44100);
    host::dsp_start();
    host::run(1);
    EXPECT_EQ(say("info"), (std::vector<std::string>{"minswap: 30.000000, maxswap: 60.000000",
                                                     "buffer size: 1000.000000"}));
    say("offsetguard");  // 0.995 again: a constant decays by it per frame
    const auto v = contents("buf");
    EXPECT_NEAR(v[1], 0.995f, 1e-6f);
    // the store grew with the rate: a block of 59 ms (2601 frames) can be swapped
    host::clear_sent();
    EXPECT_TRUE(say("specswap 100 500 59").empty());
    EXPECT_EQ(bangs(), 1);
    host::dsp_stop();
    host::set_sample_rate(0);
    EXPECT_TRUE(host::send_text(x, "dc_coef 0.5"));
    host::clear_console();
    host::dsp_start();
    EXPECT_EQ(lines(), std::vector<std::string>{"zidida~: warning: zero sampling rate!"});
    EXPECT_EQ(say("info"), (std::vector<std::string>{"minswap: 30.000000, maxswap: 60.000000",
                                                     "buffer size: 1000.000000"}));
    // the host's 0 differs from R (44100 before and after): the setup ran
    // again, and the DC coefficient is back at 0.995
    buffer("buf", std::vector<float>(44100, 1.0f), 1);
    say("offsetguard");
    EXPECT_NEAR(contents("buf")[1], 0.995f, 1e-6f);
}

TEST_F(Zidida, DspWithoutABuffer) {
    start("none");
    host::dsp_start();
    EXPECT_EQ(lines(), (std::vector<std::string>{"zidida~: no such buffer~ none",
                                                 "zidida~ needs a valid buffer"}));
    host::run(2);
}

// ---- normalize, fades, erase

TEST_F(Zidida, Normalize) {
    struct Case {
        float peak;
        bool scaled;
    };
    for (Case k : {Case{0.5f, true}, Case{0.98f, true}, Case{0.995f, false}, Case{2.0f, true}}) {
        restart_host();
        host::set_sample_rate(1000);
        const std::vector<float> in = {0.1f, -k.peak, 0.25f, k.peak / 2};
        buffer("buf", in, 2);
        start();
        const auto said = say("normalize 1");
        EXPECT_EQ(bangs(), 1);
        std::vector<float> want = in;
        if (k.scaled) {
            for (float& v : want) v *= 1.0f / k.peak;
            EXPECT_TRUE(said.empty());
        } else {
            EXPECT_EQ(said,
                      std::vector<std::string>{"zidida~: \"buf\" already normalized to 1.000000"});
        }
        const auto got = contents("buf");
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << k.peak;
    }
    buffer("quiet", std::vector<float>(8, 1e-10f), 1);
    say("setbuf quiet");
    expect_refusal("normalize 0.5", "zidida~: amplitude zero or too low to normalize in \"quiet\"",
                   "quiet");
    expect_refusal("normalize 0", "zidida~: normalize target 0.000000 is too low", "quiet");
    expect_refusal("normalize -2", "zidida~: normalize target -2.000000 is too low", "quiet");
}

TEST_F(Zidida, Fades) {
    const long frames = 10;
    buffer("buf", distinct(frames, 2), 2);
    start();
    say("fadein 4");
    auto v = contents("buf");
    for (long f = 0; f < frames; ++f)
        for (long c = 0; c < 2; ++c)
            EXPECT_FLOAT_EQ(v[static_cast<std::size_t>(2 * f + c)],
                            value(f, c) * (f < 4 ? static_cast<float>(f) / 4.0f : 1.0f));
    // the whole length: frame 0 silent, the last frame at (L-1)/L
    buffer("buf", distinct(frames, 1), 1);
    say("fadein 10");
    v = contents("buf");
    EXPECT_EQ(v[0], 0.0f);
    EXPECT_FLOAT_EQ(v[9], value(9, 0) * 0.9f);
    buffer("buf", distinct(frames, 1), 1);
    say("fadeout 3");
    v = contents("buf");
    for (long f = 0; f < frames; ++f)
        EXPECT_FLOAT_EQ(v[static_cast<std::size_t>(f)],
                        value(f, 0) * (f >= 7 ? static_cast<float>(9 - f) / 3.0f : 1.0f));
    EXPECT_EQ(bangs(), 3);
    expect_refusal("fadein 11", "fadein is too long");
    expect_refusal("fadeout 11", "zidida~: fadein is too long");
}

TEST_F(Zidida, InternalFadeout) {
    buffer("buf", distinct(10, 1), 1);
    start();
    EXPECT_TRUE(say("internal_fadeout 2 6").empty());
    const auto v = contents("buf");
    for (long f = 0; f < 10; ++f) {
        // frame (6 - 1 - k) takes k/4
        const float g = f >= 2 && f < 6 ? static_cast<float>(5 - f) / 4.0f : 1.0f;
        EXPECT_FLOAT_EQ(v[static_cast<std::size_t>(f)], value(f, 0) * g) << f;
    }
    EXPECT_EQ(bangs(), 1);
    for (const char* bad : {"internal_fadeout -1 5", "internal_fadeout 3 11",
                            "internal_fadeout 5 5", "internal_fadeout 6 2"}) {
        const auto w = tk::host::parse_atoms(bad);
        expect_refusal(bad, "zidida~: bad frame boundaries to internal_fadeout: " +
                                std::to_string(w[1].a_w.w_long) + " and " +
                                std::to_string(w[2].a_w.w_long));
    }
    expect_refusal("internal_fadeout 3", "zidida~: internal_fadeout requires start and end times");
}

TEST_F(Zidida, Erase) {
    buffer("buf", distinct(10, 2), 2);
    start();
    say("erase 2 5");
    auto v = contents("buf");
    for (long f = 0; f < 10; ++f)
        for (long c = 0; c < 2; ++c)
            EXPECT_EQ(v[static_cast<std::size_t>(2 * f + c)], f >= 2 && f < 5 ? 0.0f : value(f, c));
    say("erase 7 3");  // end before start: nothing, and a bang
    EXPECT_EQ(contents("buf"), v);
    EXPECT_EQ(bangs(), 2);
    expect_refusal("erase -1 4", "zidida~: naughty start frame: -1");
    expect_refusal("erase 9 4", "zidida~: naughty start frame: 9");
    expect_refusal("erase 0 1", "zidida~: naughty end frame: 1");
    expect_refusal("erase 0 10", "zidida~: naughty end frame: 10");
    expect_refusal("erase 3", "zidida~: erase requires start and end times");
}

// The erased range holds +0 in every sample, whatever it held: negative,
// infinite and NaN samples included.
TEST_F(Zidida, EraseWritesZerosOverAnyValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    buffer("buf", {0.5f, -0.5f, inf, -inf, nan, -0.25f, 0.75f, 0.125f}, 2);
    start();
    say("erase 1 3");
    const auto v = contents("buf");
    EXPECT_EQ(v[0], 0.5f);
    EXPECT_EQ(v[1], -0.5f);
    for (std::size_t i = 2; i < 6; ++i) {
        EXPECT_EQ(v[i], 0.0f) << i;
        EXPECT_FALSE(std::signbit(v[i])) << i;
    }
    EXPECT_EQ(v[6], 0.75f);
    EXPECT_EQ(v[7], 0.125f);
    EXPECT_EQ(bangs(), 1);
}

// An operation on a name that is bound to no buffer~ stops at the binding
// line (and, for "info" and the spectral analyses, the "needs a valid buffer"
// line): nothing is sent, no other buffer changes.
TEST_F(Zidida, EveryOperationStopsWhenTheBindingFails) {
    buffer("dest", distinct(50, 1), 1);
    start("gone");
    const std::string missing = "zidida~: no such buffer~ gone";
    const std::string invalid = "zidida~ needs a valid buffer";
    struct Case {
        const char* message;
        bool needs_line;
    };
    for (Case k :
         {Case{"normalize 1", false}, Case{"fadein 2", false}, Case{"fadeout 2", false},
          Case{"internal_fadeout 1 3", false}, Case{"erase 1 3", false},
          Case{"copy_to_buffer dest 1 3", false}, Case{"rotatetozero 2", false},
          Case{"offsetguard", false}, Case{"rmschunk 1 3", false}, Case{"info", true},
          Case{"detect_onsets 0 10 0.5 256", true},
          Case{"detect_subband_onsets 0 10 0.5 256", true}, Case{"events 10 0.1 0.05", false},
          Case{"pevents 10 0.1", false}, Case{"swap", false}, Case{"specswap 1 20 5", false},
          Case{"nakedswap", false}, Case{"retroblock", false}}) {
        std::vector<std::string> want{missing};
        if (k.needs_line) want.push_back(invalid);
        const auto before = contents("dest");
        EXPECT_EQ(say(k.message), want) << k.message;
        EXPECT_EQ(contents("dest"), before) << k.message;
    }
    for (long o = 0; o < 3; ++o) EXPECT_TRUE(host::sent(x, o).empty()) << o;
}

// ---- copy_to_buffer

TEST_F(Zidida, CopyToBuffer) {
    buffer("buf", distinct(10, 1), 1);
    buffer("long", std::vector<float>(20, 9.0f), 1);
    buffer("short", std::vector<float>(3, 9.0f), 1);
    start();
    say("copy_to_buffer long 2 6");
    auto v = contents("long");
    for (long f = 0; f < 20; ++f)
        EXPECT_EQ(v[static_cast<std::size_t>(f)], f < 4 ? value(f + 2, 0) : 0.0f);
    say("copy_to_buffer short 2 8");
    EXPECT_EQ(contents("short"), (std::vector<float>{value(2, 0), value(3, 0), value(4, 0)}));
    // fades: in over 2 frames, out over 3 of the 6 copied
    say("copy_to_buffer long 1 7 2 3");
    v = contents("long");
    const float gains[] = {0.0f, 0.5f, 1.0f, 2.0f / 3.0f, 1.0f / 3.0f, 0.0f};
    for (long f = 0; f < 6; ++f)
        EXPECT_FLOAT_EQ(v[static_cast<std::size_t>(f)], value(f + 1, 0) * gains[f]) << f;
    EXPECT_EQ(bangs(), 3);
    // into itself: the range moves to the start, the rest is cleared
    say("copy_to_buffer buf 3 6");
    v = contents("buf");
    for (long f = 0; f < 10; ++f)
        EXPECT_EQ(v[static_cast<std::size_t>(f)], f < 3 ? value(f + 3, 0) : 0.0f);
    EXPECT_EQ(bangs(), 4);
}

TEST_F(Zidida, CopyToBufferRefusals) {
    buffer("buf", distinct(10, 1), 1);
    buffer("dest", std::vector<float>(6, 9.0f), 1);
    buffer("two", std::vector<float>(12, 9.0f), 2);
    start();
    expect_refusal("copy_to_buffer two 1 4", "zidida~: channel mismatch with buffer two", "two");
    expect_refusal("copy_to_buffer dest -1 4", "zidida~: bad frame range for source buffer: -1 4",
                   "dest");
    expect_refusal("copy_to_buffer dest 2 10", "zidida~: bad frame range for source buffer: 2 10",
                   "dest");
    // times beyond any frame count are held at +-10^15 frames; every range that
    // starts before the buffer is refused, whatever its end
    expect_refusal("copy_to_buffer dest -1e300 1e300",
                   "zidida~: bad frame range for source buffer: -1000000000000000 1000000000000000",
                   "dest");
    expect_refusal("copy_to_buffer dest -5 1e300",
                   "zidida~: bad frame range for source buffer: -5 1000000000000000", "dest");
    expect_refusal("copy_to_buffer dest -1e300 3",
                   "zidida~: bad frame range for source buffer: -1000000000000000 3", "dest");
    expect_refusal("copy_to_buffer dest 1 4 7 0", "zidida~: fadein is too long", "dest");
    expect_refusal("copy_to_buffer dest 1 4 0 4",
                   "zidida~: bad frame boundaries to internal_fadeout: -1 and 3", "dest");
    // an empty range stops without a word
    const auto before = contents("dest");
    EXPECT_TRUE(say("copy_to_buffer dest 4 4").empty());
    EXPECT_EQ(contents("dest"), before);
    host::clear_console();
    host::send_text(x, "copy_to_buffer nothing 1 4");
    EXPECT_EQ(lines(), (std::vector<std::string>{"zidida~: no such buffer~ nothing",
                                                 "zidida~: could not find buffer nothing"}));
    EXPECT_EQ(bangs(), 0);
}

// Huge and non-finite times are refused like any range outside the buffer.
TEST_F(Zidida, HugeTimes) {
    buffer("buf", distinct(10, 1), 1);
    buffer("dest", std::vector<float>(6, 9.0f), 1);
    start();
    for (const char* m :
         {"copy_to_buffer dest -1e30 1e30", "erase -1e30 1e30", "rmschunk 1e30 -1e30",
          "internal_fadeout -1e30 1e30", "fadein 1e30", "rotatetozero 1e30", "specswap 1e30 0 1",
          "detect_onsets -1e30 1e30 0 1024"}) {
        const auto before = contents("buf");
        const auto dest = contents("dest");
        host::clear_console();
        host::send_text(x, m);
        EXPECT_EQ(lines().size(), 1u) << m << ": " << console_dump();
        EXPECT_EQ(contents("buf"), before) << m;
        EXPECT_EQ(contents("dest"), dest) << m;
    }
    EXPECT_EQ(bangs(), 0);
}

// ---- rotate, DC filter, RMS

TEST_F(Zidida, RotateToZero) {
    buffer("buf", distinct(7, 2), 2);
    start();
    say("rotatetozero 3");
    const auto v = contents("buf");
    for (long f = 0; f < 7; ++f)
        for (long c = 0; c < 2; ++c)
            EXPECT_EQ(v[static_cast<std::size_t>(2 * f + c)], value((f + 3) % 7, c));
    EXPECT_EQ(bangs(), 1);
    expect_refusal("rotatetozero 0", "zidida~: shift target 0.000000 is out of range");
    expect_refusal("rotatetozero 0.5", "zidida~: shift target 0.500000 is out of range");
    expect_refusal("rotatetozero 7", "zidida~: shift target 7.000000 is out of range");
}

TEST_F(Zidida, OffsetguardLetsAConstantDecay) {
    std::vector<float> in;
    for (long f = 0; f < 50; ++f) {
        in.push_back(0.5f);
        in.push_back(-0.25f);
    }
    buffer("buf", in, 2);
    start();
    say("offsetguard");
    auto v = contents("buf");
    for (long f = 0; f < 50; ++f) {
        const double g = std::pow(0.995, static_cast<double>(f));
        EXPECT_NEAR(v[static_cast<std::size_t>(2 * f)], 0.5 * g, 1e-5) << f;
        EXPECT_NEAR(v[static_cast<std::size_t>(2 * f + 1)], -0.25 * g, 1e-5) << f;
    }
    // y = (x - x1) + c y1 on a step with another coefficient
    buffer("buf", {0, 1, 1, 1, 0}, 1);
    say("dc_coef 0.5");
    say("dc_gain 9");  // read by nothing
    say("offsetguard");
    EXPECT_EQ(contents("buf"), (std::vector<float>{0, 1, 0.5f, 0.25f, -0.875f}));
    EXPECT_EQ(bangs(), 2);
}

TEST_F(Zidida, Rmschunk) {
    buffer("buf", distinct(10, 2), 2);
    start();
    EXPECT_TRUE(say("rmschunk 2 6").empty());
    double sum = 0;
    for (long f = 2; f < 6; ++f) sum += static_cast<double>(value(f, 0)) * value(f, 0);
    auto& out = host::sent(x, 2);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].atoms[0].a_w.w_float, std::sqrt(sum / 4), 1e-7);
    say("rmschunk 6 2");  // end before start: 0
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].atoms[0].a_w.w_float, 0.0f);
    say("rmschunk 4 4");  // nothing
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(bangs(), 0);
    for (const char* bad : {"rmschunk -1 4", "rmschunk 9 4", "rmschunk 0 1", "rmschunk 3 10"}) {
        const auto w = tk::host::parse_atoms(bad);
        expect_refusal(bad, "zidida~: naughty start frame: " + std::to_string(w[1].a_w.w_long));
    }
    EXPECT_EQ(out.size(), 2u);
}

// ---- the spectral onset analysis, at 44100 Hz

class ZididaOnsets : public Zidida {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();  // 44100 Hz
    }
    static constexpr long HOP = 512;  // N = 1024
    static constexpr float HOP_MS = 1000.0f * 512 / 44100;
};

// A click every 250 ms: one onset each, at the time of the first frame that
// holds it. Frame f holds the samples (f - 1) D .. (f + 1) D - 1 of the range.
TEST_F(ZididaOnsets, OneOnsetPerClick) {
    std::vector<float> clicks(44100 * 2, 0.0f);
    std::vector<long> at;
    for (long c = 10000; c < 85000; c += 11025) {
        clicks[static_cast<std::size_t>(c)] = 1.0f;
        at.push_back(c);
    }
    buffer("buf", clicks, 1);
    start();
    for (long start_ms : {0L, 100L}) {
        host::clear_sent();
        const long s = start_ms * 44100 / 1000;
        const auto said = say("detect_onsets " + std::to_string(start_ms) + " 2000 0.5 1024");
        const long frames = (88200 - s) / HOP;
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(said[0], "we will analyze " + std::to_string(frames) + " FFT frames");
        EXPECT_EQ(said[1], "zidida~: " + std::to_string(at.size()) + " onsets detected");
        const auto got = list();
        ASSERT_EQ(got.size(), at.size());
        for (std::size_t k = 0; k < at.size(); ++k) {
            const double frame = static_cast<double>((at[k] - s) / HOP);
            EXPECT_NEAR(got[k], start_ms + frame * 1000.0 * HOP / 44100, 1e-3) << k;
        }
        EXPECT_EQ(bangs(), 1);
    }
}

// "detect_onsets" written out here in double: Hamming window scaled to sum 2,
// a direct DFT of each frame, phase differences, the whole exchange sort of
// bins 1..M-1 (those of the frame, at rates below 22000 Hz) and the weighted score of the five
// first places. Returns the onset times and, in `closest`, the smallest distance of a scored
// frame's score from the threshold.
std::vector<double> reference_onsets(const std::vector<float>& sound, long s, long e,
                                     double threshold, long n, double& closest, long rate = 44100) {
    const long hop = n / 2, frames = (e - s) / hop, n2 = n / 2;
    const double pi = tk::pi, fundamental = static_cast<double>(rate) / n;
    const double factor = rate / (2 * pi * hop), hop_ms = 1000.0 * hop / rate;
    std::vector<double> window(static_cast<std::size_t>(n));
    double sum = 0;
    for (long i = 0; i < n; ++i)
        sum += window[static_cast<std::size_t>(i)] = 0.54 - 0.46 * std::cos(2 * pi * i / (n - 1));
    for (double& w : window) w *= 2 / sum;
    const long top = static_cast<long>(11000 / fundamental);
    std::vector<double> memory(static_cast<std::size_t>(n2 + 1), 0.0), prev(5, 0.0);
    std::vector<double> onsets;
    bool refractory = false;
    double elapsed = 0;
    closest = 1e9;
    for (long f = 0; f + 1 < frames; ++f) {
        std::vector<double> amp, freq;
        for (long k = 0; k <= n2; ++k) {
            double re = 0, im = 0;
            for (long j = 0; j < n; ++j) {
                const long t = s + (f - 1) * hop + j;
                const double x = t >= s ? sound[static_cast<std::size_t>(t)] : 0.0;
                const double a = 2 * pi * static_cast<double>((j * k) % n) / n;
                re += x * window[static_cast<std::size_t>(j)] * std::cos(a);
                im += x * window[static_cast<std::size_t>(j)] * std::sin(a);
            }
            if (k == 0 || k == n2) im = 0;
            const double a = std::hypot(re, im);
            double d = 0;
            if (a != 0) {
                const double phase = -std::atan2(im, re);
                d = phase - memory[static_cast<std::size_t>(k)];
                memory[static_cast<std::size_t>(k)] = phase;
                while (d > pi) d -= 2 * pi;
                while (d < -pi) d += 2 * pi;
            }
            if (k >= 1 && k < top && k <= n2) {
                amp.push_back(a);
                freq.push_back(fundamental * k + d * factor);
            }
        }
        for (std::size_t p = 0; p + 1 < amp.size(); ++p)
            for (std::size_t q = p + 1; q < amp.size(); ++q)
                if (amp[q] > amp[p]) {
                    std::swap(amp[p], amp[q]);
                    std::swap(freq[p], freq[q]);
                }
        if (f == 0) std::copy(freq.begin(), freq.begin() + 5, prev.begin());
        double score = 0, weight = 1;
        for (std::size_t k = 0; k < 5; ++k, weight /= 2) {
            const double m = (prev[k] + freq[k]) / 2;
            score += weight * (m > 0 ? std::fabs(prev[k] - freq[k]) / m : 0);
            prev[k] = freq[k];
        }
        closest = std::min(closest, std::fabs(score - threshold));
        if (score > threshold && !refractory) {
            onsets.push_back(s * 1000.0 / rate + static_cast<double>(f) * hop_ms);
            refractory = true;
            elapsed = 0;
        } else {
            elapsed += hop_ms;
            if (elapsed > 100) refractory = false;
        }
    }
    return onsets;
}

// Tones that start, stop and change pitch, separated by silence: the onsets
// of the plug-in are those of the analysis written out above.
TEST_F(ZididaOnsets, OnsetsMatchAnAnalysisWrittenOutInDouble) {
    std::vector<float> sound(22050, 0.0f);
    struct Tone {
        long from, to;
        double bin;  // of N = 256
    };
    for (Tone k : {Tone{2000, 7000, 10.3}, Tone{9000, 14000, 23.7}, Tone{14000, 19000, 6.2}}) {
        for (long t = k.from; t < k.to; ++t)
            sound[static_cast<std::size_t>(t)] = static_cast<float>(
                0.5 * std::sin(tk::two_pi * k.bin * static_cast<double>(t) / 256));
    }
    buffer("buf", sound, 1);
    start();
    for (long start_ms : {0L, 30L}) {
        const long s = start_ms * 44100 / 1000;
        host::clear_sent();
        say("detect_onsets " + std::to_string(start_ms) + " 499 0.2 256");
        double closest = 0;
        const std::vector<double> want =
            reference_onsets(sound, s, 499 * 44100 / 1000, 0.2, 256, closest);
        EXPECT_GT(closest, 1e-3) << "a score lies too near the threshold to compare";
        const std::vector<float> got = list();
        ASSERT_EQ(got.size(), want.size()) << start_ms;
        ASSERT_GE(want.size(), 3u);
        for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-3) << k;
    }
}

// Clicks closer than the refractory time: after an onset the frames are
// skipped until more than 100 ms of hops have passed, 9 hops, so onsets of a
// sound that changes in every frame lie exactly 10 hops apart.
TEST_F(ZididaOnsets, RefractorySpacing) {
    std::vector<float> clicks(44100, 0.0f);
    for (long c = 3000; c < 44100; c += 1323) clicks[static_cast<std::size_t>(c)] = 1.0f;
    buffer("buf", clicks, 1);
    start();
    say("detect_onsets 0 1000 0.5 1024");
    const auto got = list();
    ASSERT_GE(got.size(), 7u);
    EXPECT_NEAR(got[0], 5 * HOP_MS, 0.01f);  // the first frame that holds sample 3000
    for (std::size_t k = 1; k < got.size(); ++k)
        EXPECT_NEAR(got[k] - got[k - 1], 10 * HOP_MS, 0.01) << k;
}

// A negative threshold makes the first scored frame (score 0) an onset, at t0.
TEST_F(ZididaOnsets, ThresholdBelowZero) {
    buffer("buf", std::vector<float>(44100, 0.0f), 1);
    start();
    say("detect_onsets 500 1000 -1 1024");
    const auto got = list();
    ASSERT_FALSE(got.empty());
    EXPECT_NEAR(got[0], 500.0f, 1e-3f);
    // silence scores 0 everywhere: every 10th frame from there
    for (std::size_t k = 1; k < got.size(); ++k)
        EXPECT_NEAR(got[k] - got[k - 1], 10 * HOP_MS, 1e-2);
}

// Silence under a negative threshold: an onset whenever the refractory time
// allows, every 36 hops of 2.9 ms at N = 256 (35 hops pass 100 ms). The 2048
// onsets of the list fill up before the end of 220 s.
TEST_F(ZididaOnsets, TheOnsetListStopsAtItsCapacity) {
    const long frames = 2100L * 36 * 128;
    buffer("buf", std::vector<float>(static_cast<std::size_t>(frames), 0.0f), 1);
    start();
    const auto said = say("detect_onsets 0 " + std::to_string(frames * 1000 / 44100) + " -1 256");
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[1],
              "zidida~: onset list full at 2048 onsets; the rest of the range is not scored");
    EXPECT_EQ(said[2], "zidida~: 2048 onsets detected");
    const auto got = list();
    ASSERT_EQ(got.size(), 2048u);
    EXPECT_NEAR(got[2047], 2047 * 36 * 128 * 1000.0 / 44100, 0.02);
    EXPECT_EQ(bangs(), 1);
}

TEST_F(ZididaOnsets, Refusals) {
    buffer("buf", std::vector<float>(44100, 0.0f), 1);
    start();
    EXPECT_EQ(say("detect_onsets 0 100 0.5"),
              std::vector<std::string>{
                  "zidida~: detect_onsets requires start and end times,threshold and FFTsize"});
    EXPECT_EQ(say("detect_subband_onsets 0 100"),
              std::vector<std::string>{
                  "zidida~: detect_onsets requires start and end times,threshold and FFTsize"});
    for (const char* m : {"detect_onsets", "detect_subband_onsets"}) {
        const std::string sel = m;
        for (const char* size : {"1000", "16384", "1", "0", "-4"})
            EXPECT_EQ(
                say(sel + " 0 100 0.5 " + size),
                std::vector<std::string>{"zidida~: FFT size " + std::to_string(std::atol(size)) +
                                         " is not a power of two from 2 to 8192"});
        EXPECT_EQ(say(sel + " 0 1001 0.5 1024"),
                  std::vector<std::string>{
                      "zidida~: frames 0 to 44144 lie outside the buffer's 44100 frames"});
        EXPECT_EQ(say(sel + " -10 100 0.5 1024"),
                  std::vector<std::string>{
                      "zidida~: frames -441 to 4410 lie outside the buffer's 44100 frames"});
    }
    // fewer than five ordered bins at N = 16 (bins 1..2 lie below 11000 Hz)
    EXPECT_EQ(say("detect_onsets 0 100 0.5 16"),
              std::vector<std::string>{
                  "zidida~: at FFT size 16 the bins below 11000 Hz are 2, not 5 to 8"});
    EXPECT_EQ(bangs(), 0);
    EXPECT_TRUE(host::sent(x, 1).empty());
}

// Below 22000 Hz the frame's last bin lies below 11000 Hz: "detect_onsets"
// orders the bins it has (1 to N/2), with one line saying so, and its onsets
// are those of the analysis written out above over those bins.
TEST_F(ZididaOnsets, BinsBoundedBelow22000Hz) {
    const long rate = 16000;
    host::set_sample_rate(rate);
    std::vector<float> sound(8000, 0.0f);
    struct Tone {
        long from, to;
        double bin;  // of N = 256
    };
    for (Tone k : {Tone{725, 2540, 10.3}, Tone{3265, 5080, 23.7}, Tone{5080, 6895, 6.2}}) {
        for (long t = k.from; t < k.to; ++t)
            sound[static_cast<std::size_t>(t)] = static_cast<float>(
                0.5 * std::sin(tk::two_pi * k.bin * static_cast<double>(t) / 256));
    }
    buffer("buf", sound, 1);
    start();
    const auto said = say("detect_onsets 0 499 0.2 256");
    ASSERT_EQ(said.size(), 3u);
    // M = 11000 / 62.5 = 176: bins 1..175 would be ordered, the frame has 1..128
    EXPECT_EQ(said[0],
              "zidida~: at 16000 Hz the last bin lies below 11000 Hz: bins 1 to 128 "
              "are ordered");
    EXPECT_EQ(said[1], "we will analyze 62 FFT frames");
    double closest = 0;
    const std::vector<double> want =
        reference_onsets(sound, 0, 499 * rate / 1000, 0.2, 256, closest, rate);
    EXPECT_GT(closest, 1e-3) << "a score lies too near the threshold to compare";
    const std::vector<float> got = list();
    ASSERT_EQ(got.size(), want.size());
    ASSERT_GE(want.size(), 3u);
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-3) << k;
    EXPECT_EQ(said[2], "zidida~: " + std::to_string(want.size()) + " onsets detected");
    EXPECT_EQ(bangs(), 1);
    // at 1000 Hz every bin lies below 11000 Hz
    host::set_sample_rate(1000);
    host::dsp_start();
    EXPECT_EQ(say("detect_onsets 0 100 0.5 1024"),
              (std::vector<std::string>{
                  "zidida~: at 1000 Hz the last bin lies below 11000 Hz: bins 1 to 512 are "
                  "ordered",
                  "we will analyze 0 FFT frames", "zidida~: 0 onsets detected"}));
}

// Below 16000 Hz the top band passes the frame's last bin: every band edge
// is cut at N/2 + 1, with one line saying so. At 8000 Hz and N = 256 the
// edges 500 ... 8000 Hz fall at bins 16, 32, 64, 128 and 256 (cut to 129).
TEST_F(ZididaOnsets, SubbandEdgesCutBelow16000Hz) {
    host::set_sample_rate(8000);
    std::vector<float> tone(4000);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] =
            static_cast<float>(0.5 * std::sin(2 * tk::pi * 3900.0 * static_cast<double>(i) / 8000));
    buffer("buf", tone, 1);
    start();
    const auto said = say("detect_subband_onsets 0 0 0 256");
    const long frames = 4000 / 128;
    ASSERT_EQ(said.size(), static_cast<std::size_t>(2 + 5 + frames - 1));
    EXPECT_EQ(said[0], "zidida~: at 8000 Hz the bands are cut at bin 128, the last");
    EXPECT_EQ(said[1], "we will analyze 31 FFT frames");
    EXPECT_EQ(said[2], "0: minbin 1 maxbin 16");
    EXPECT_EQ(said[3], "1: minbin 16 maxbin 32");
    EXPECT_EQ(said[4], "2: minbin 32 maxbin 64");
    EXPECT_EQ(said[5], "3: minbin 64 maxbin 128");
    EXPECT_EQ(said[6], "4: minbin 128 maxbin 129");
    for (std::size_t k = 7; k < said.size(); ++k) {
        EXPECT_EQ(said[k].rfind("rt:", 0), 0u) << said[k];
        EXPECT_EQ(said[k].find("nan"), std::string::npos) << said[k];
        EXPECT_EQ(said[k].find("inf"), std::string::npos) << said[k];
    }
}

// Per-call storage that cannot be had ends the call, holding nothing.
TEST_F(ZididaOnsets, MemoryError) {
    buffer("buf", std::vector<float>(44100, 0.0f), 1);
    start();
    for (long nth : {1L, 2L}) {
        for (const char* m :
             {"detect_onsets 0 100 0.5 1024", "detect_subband_onsets 0 100 0 1024"}) {
            host::fail_allocation(nth);
            const auto said = say(m);
            host::fail_allocation(0);
            ASSERT_EQ(said.size(), 2u) << m;
            EXPECT_EQ(said[0], "we will analyze 8 FFT frames");
            EXPECT_EQ(said[1], "memory error");
        }
    }
    EXPECT_TRUE(host::sent(x, 1).empty());
    EXPECT_EQ(bangs(), 0);
}

TEST_F(ZididaOnsets, SubbandLines) {
    std::vector<float> tone(44100 / 10);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>(
            0.5 * std::sin(2 * tk::pi * 3000.0 * static_cast<double>(i) / 44100));
    buffer("buf", tone, 1);
    start();
    const auto said = say("detect_subband_onsets 0 0 0 1024");  // end 0: the whole buffer
    const long frames = 4410 / HOP;                             // 8
    ASSERT_EQ(said.size(), static_cast<std::size_t>(1 + 5 + frames - 1));
    EXPECT_EQ(said[0], "we will analyze 8 FFT frames");
    // 500, 1000, 2000, 4000 and 8000 Hz over 43.07 Hz per bin
    EXPECT_EQ(said[1], "0: minbin 1 maxbin 11");
    EXPECT_EQ(said[2], "1: minbin 11 maxbin 23");
    EXPECT_EQ(said[3], "2: minbin 23 maxbin 46");
    EXPECT_EQ(said[4], "3: minbin 46 maxbin 92");
    EXPECT_EQ(said[5], "4: minbin 92 maxbin 185");
    // one line per frame pair, stamped (f + 1) hop times (single precision) from the start
    for (long f = 0; f + 1 < frames; ++f) {
        char want[64];
        std::snprintf(want, sizeof want, "rt:%f fb1 ",
                      static_cast<double>(static_cast<float>(f + 1) * HOP_MS));
        EXPECT_EQ(said[static_cast<std::size_t>(6 + f)].rfind(want, 0), 0u)
            << said[static_cast<std::size_t>(6 + f)];
    }
    for (std::size_t k = 6; k < said.size(); ++k) {
        EXPECT_EQ(said[k].find("nan"), std::string::npos) << said[k];
        EXPECT_EQ(said[k].find("inf"), std::string::npos) << said[k];
    }
    EXPECT_EQ(bangs(), 0);
    EXPECT_TRUE(host::sent(x, 1).empty());
}

// The smallest sizes: empty low bands, one line per frame pair.
TEST_F(ZididaOnsets, SubbandAtSmallSizes) {
    buffer("buf", std::vector<float>(441, 0.25f), 1);
    start();
    for (long n : {2L, 4L, 8L, 16L}) {
        const auto said = say("detect_subband_onsets 0 0 0 " + std::to_string(n));
        ASSERT_EQ(said.size(), static_cast<std::size_t>(1 + 5 + 441 / (n / 2) - 1)) << n;
        EXPECT_EQ(said[1], "0: minbin 1 maxbin 0") << n;
    }
}

// Five passes of the exchange sort give the first five places of the whole
// sort, ties included.
TEST(ZididaOrdering, FivePassesMatchTheWholeSort) {
    std::mt19937 gen(7);
    for (int round = 0; round < 500; ++round) {
        const long count = 5 + static_cast<long>(gen() % 300);
        std::vector<float> amp(static_cast<std::size_t>(count)), freq(amp.size());
        const unsigned levels = round % 2 ? 4u : 1000000u;  // many ties in every other round
        for (long i = 0; i < count; ++i) {
            amp[static_cast<std::size_t>(i)] = static_cast<float>(gen() % levels);
            freq[static_cast<std::size_t>(i)] = static_cast<float>(i);
        }
        auto a5 = amp, f5 = freq, aw = amp, fw = freq;
        zidida::order_by_amplitude(a5.data(), f5.data(), count, zidida::ORDERED_PLACES);
        zidida::order_by_amplitude(aw.data(), fw.data(), count, count - 1);
        for (long k = 0; k < zidida::ORDERED_PLACES; ++k) {
            ASSERT_EQ(f5[static_cast<std::size_t>(k)], fw[static_cast<std::size_t>(k)]) << round;
            ASSERT_EQ(a5[static_cast<std::size_t>(k)], aw[static_cast<std::size_t>(k)]) << round;
        }
        // the whole sort, checked against a stable sort by amplitude for the first place
        std::vector<long> idx(static_cast<std::size_t>(count));
        std::iota(idx.begin(), idx.end(), 0L);
        std::stable_sort(idx.begin(), idx.end(), [&](long p, long q) {
            return amp[static_cast<std::size_t>(p)] > amp[static_cast<std::size_t>(q)];
        });
        ASSERT_EQ(fw[0], static_cast<float>(idx[0]));
        for (long k = 1; k < count; ++k)
            ASSERT_GE(aw[static_cast<std::size_t>(k - 1)], aw[static_cast<std::size_t>(k)]);
    }
}

// ---- events and pevents on tone bursts, at 1000 Hz: a 10 ms chunk is 10 frames

std::vector<float> bursts(long frames, std::initializer_list<std::pair<long, long>> on) {
    std::vector<float> v(static_cast<std::size_t>(frames), 0.0f);
    for (auto [from, to] : on)
        for (long f = from; f < to; ++f)
            v[static_cast<std::size_t>(f)] =
                static_cast<float>(0.5 * std::sin(0.9 * static_cast<double>(f)));
    return v;
}

// Times in ms, sent as single-precision floats.
void expect_times(const std::vector<float>& got, const std::vector<float>& want,
                  float tolerance = 1e-3f) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], tolerance) << k;
}

TEST_F(Zidida, EventsOnToneBursts) {
    buffer("buf", bursts(1000, {{200, 400}, {600, 700}}), 1);
    start();
    // each event is stamped with the end of the chunk that decides it
    EXPECT_TRUE(say("events 10 0.1 0.05").empty());
    expect_times(list(), {210, 410, 610, 710});
    // a buffer that ends loud: the last offset is its length
    buffer("buf", bursts(1000, {{200, 400}, {900, 1000}}), 1);
    EXPECT_EQ(say("events 10 0.1 0.05"),
              std::vector<std::string>{
                  "zidida~: missed the end of the last event; setting to end of buffer"});
    expect_times(list(1), {210, 410, 910, 1000});
    buffer("buf", bursts(1000, {}), 1);
    EXPECT_TRUE(say("events 10 0.1 0.05").empty());
    EXPECT_TRUE(list(2).empty());
    EXPECT_EQ(bangs(), 0);
}

TEST_F(Zidida, EventWindowBoundsAndShortBuffers) {
    std::vector<float> level(3000, 0.0f);
    std::fill(level.begin() + 1000, level.begin() + 2000, 0.5f);
    buffer("buf", level, 1);
    start();
    EXPECT_EQ(say("events 500 0.1 0.05"),
              std::vector<std::string>{"zidida~: setting analysis buffer to maximum: 250.000000"});
    expect_times(list(0), {1250, 2250});
    EXPECT_EQ(say("events 0 0.1 0.05"),
              std::vector<std::string>{"zidida~: setting analysis buffer to maximum: 1.000000"});
    expect_times(list(1), {1001, 2001});
    // n = frames / chunk - 1 must be 2 at least
    buffer("buf", std::vector<float>(29, 1.0f), 1);
    EXPECT_EQ(say("events 10 0.1 0.05"),
              std::vector<std::string>{"zidida~: this buffer is too short to analyze"});
    buffer("buf", std::vector<float>(30, 1.0f), 1);
    say("events 10 0.1 0.05");
    EXPECT_EQ(host::sent(x, 1).size(), 3u);
    buffer("buf", std::vector<float>(19, 1.0f), 1);
    EXPECT_EQ(say("pevents 10 0.1"),
              std::vector<std::string>{"zidida~: this buffer is too short to analyze"});
    buffer("buf", std::vector<float>(32769, 1.0f), 1);
    EXPECT_EQ(say("pevents 1 0.1"),
              std::vector<std::string>{"too many frames: try a larger buffer size"});
    EXPECT_EQ(host::sent(x, 1).size(), 3u);
}

TEST_F(Zidida, PeventsOnToneBursts) {
    buffer("buf", bursts(1000, {{200, 400}, {600, 700}}), 1);
    start();
    EXPECT_TRUE(say("pevents 10 0.1").empty());
    expect_times(list(), {200, 600});
    // the first chunk after chunk 0 loud: an onset at one window length
    buffer("buf", bursts(1000, {{0, 300}}), 1);
    say("pevents 10 0.1");
    expect_times(list(1), {10});
    buffer("buf", bursts(1000, {}), 1);
    EXPECT_EQ(say("pevents 10 0.1"), std::vector<std::string>{"zidida~: no events found"});
    EXPECT_TRUE(list(2).empty());
    EXPECT_EQ(bangs(), 0);
}

// Each list stops at its capacity with a console line.
TEST_F(Zidida, EventCapacities) {
    std::vector<float> v(3000 * 20, 0.0f);
    for (long e = 0; e < 3000; ++e)
        v[static_cast<std::size_t>(e * 20 + 5)] = 1.0f;  // loud chunk, quiet chunk
    buffer("buf", v, 1);
    start();
    const auto said = say("events 10 0.1 0.05");
    EXPECT_EQ(said, std::vector<std::string>{"zidida~: exceeded maximum of 1024 events"});
    EXPECT_EQ(list().size(), 2048u);
    EXPECT_EQ(say("pevents 10 0.1"),
              std::vector<std::string>{
                  "zidida~: onset list full at 1024 onsets; the rest of the buffer is not scored"});
    EXPECT_EQ(list(1).size(), 1024u);
}

// ---- swaps

// The frames of `after` that differ from `before` form blocks [s1, s1+b) and
// [s2, s2+b) whose contents were exchanged.
void expect_exchange(const std::vector<float>& before, const std::vector<float>& after,
                     long chans) {
    ASSERT_EQ(before.size(), after.size());
    const long frames = static_cast<long>(before.size()) / chans;
    auto same = [&](long f) {
        for (long c = 0; c < chans; ++c)
            if (before[static_cast<std::size_t>(f * chans + c)] !=
                after[static_cast<std::size_t>(f * chans + c)])
                return false;
        return true;
    };
    std::vector<std::pair<long, long>> runs;
    for (long f = 0; f < frames;) {
        if (same(f)) {
            ++f;
            continue;
        }
        long e = f;
        while (e < frames && !same(e)) ++e;
        runs.emplace_back(f, e);
        f = e;
    }
    if (runs.size() == 1) {  // adjacent blocks
        const long half = (runs[0].second - runs[0].first) / 2;
        runs = {{runs[0].first, runs[0].first + half}, {runs[0].first + half, runs[0].second}};
    }
    ASSERT_EQ(runs.size(), 2u);
    const long b = runs[0].second - runs[0].first;
    ASSERT_EQ(runs[1].second - runs[1].first, b);
    const long s1 = runs[0].first, s2 = runs[1].first;
    for (long k = 0; k < b * chans; ++k) {
        ASSERT_EQ(after[static_cast<std::size_t>(s1 * chans + k)],
                  before[static_cast<std::size_t>(s2 * chans + k)]);
        ASSERT_EQ(after[static_cast<std::size_t>(s2 * chans + k)],
                  before[static_cast<std::size_t>(s1 * chans + k)]);
    }
}

// With a crossfade under one frame each place is replaced whole: "swap" is a
// plain exchange of two blocks of 10 to 20 frames.
TEST_F(Zidida, SwapExchangesTwoBlocks) {
    buffer("buf", distinct(41, 2), 2);
    start("buf 10 20");
    say("overlap 0.01");
    int done = 0;
    for (int k = 0; k < 40; ++k) {
        const auto before = contents("buf");
        const long had = bangs();
        const auto said = say("swap");
        if (!said.empty()) {  // a draw can fail the block choice
            EXPECT_TRUE(said[0] == "end frame reads beyond buffer!" ||
                        said[0] == "start frame less than zero!")
                << said[0];
            EXPECT_EQ(contents("buf"), before);
            continue;
        }
        EXPECT_EQ(bangs(), had + 2);  // chosen, then done
        expect_exchange(before, contents("buf"), 2);
        ++done;
    }
    EXPECT_GT(done, 0);
    buffer("buf", distinct(40, 2), 2);
    expect_refusal("swap",
                   "buffer must contain at least twice as many samples as the maximum swap size");
}

TEST_F(Zidida, NakedswapExchangesTwoBlocks) {
    buffer("buf", distinct(200, 2), 2);
    start("buf 10 20");
    int done = 0;
    for (int k = 0; k < 40; ++k) {
        const auto before = contents("buf");
        const auto said = say("nakedswap");
        if (!said.empty()) continue;
        ++done;
        expect_exchange(before, contents("buf"), 2);
    }
    EXPECT_GT(done, 0);
    EXPECT_EQ(bangs(), done);
    buffer("buf", distinct(200, 1), 1);
    expect_refusal("nakedswap", "zidida~ only accepts stereo buffers");
    buffer("buf", distinct(40, 2), 2);
    expect_refusal("nakedswap",
                   "buffer must contain at least twice as many samples as the maximum swap size");
}

// "specswap" against the crossfades computed here: quarter-sine at block 1's
// place, linear at block 2's; L = 20 ms = 20 frames at 1000 Hz.
TEST_F(Zidida, SpecswapCrossfades) {
    const long frames = 1000, s1 = 100, s2 = 500, b = 50, L = 20;
    for (long chans : {1L, 2L}) {
        restart_host();
        host::set_sample_rate(1000);
        const auto in = distinct(frames, chans);
        buffer("buf", in, chans);
        start("buf 100 200");
        EXPECT_TRUE(say("specswap 100 500 50").empty());
        EXPECT_EQ(bangs(), 1);
        const auto out = contents("buf");
        ASSERT_EQ(out.size(), in.size());
        auto o = [&](long f, long c) {
            return static_cast<double>(in[static_cast<std::size_t>(f * chans + c)]);
        };
        for (long f = 0; f < frames; ++f) {
            for (long c = 0; c < chans; ++c) {
                double want = o(f, c);
                if (f >= s1 && f < s1 + b) {
                    const long k = f - s1;
                    const double one = o(f, c), two = o(s2 + k, c);
                    if (k < L)
                        want = one * std::cos(k * HALF_PI / L) + two * std::sin(k * HALF_PI / L);
                    else if (k < b - L)
                        want = two;
                    else
                        want = two * std::cos((k - (b - L)) * HALF_PI / L) +
                               one * std::sin((k - (b - L)) * HALF_PI / L);
                } else if (f >= s2 && f < s2 + b) {
                    const long k = f - s2;
                    const double two = o(f, c), one = o(s1 + k, c);
                    const double t = static_cast<double>(k < L ? k : k - (b - L)) / L;
                    if (k < L)
                        want = two * (1 - t) + one * t;
                    else if (k < b - L)
                        want = one;
                    else
                        want = one * (1 - t) + two * t;
                }
                EXPECT_NEAR(out[static_cast<std::size_t>(f * chans + c)], want, 1e-6)
                    << "frame " << f << " channel " << c;
            }
        }
    }
}

TEST_F(Zidida, SpecswapRefusals) {
    buffer("buf", distinct(1000, 1), 1);
    start("buf 100 200");
    expect_refusal("specswap -1 500 50", "bad first skip time");
    expect_refusal("specswap 1000 500 50", "bad first skip time");
    expect_refusal("specswap 100 1000 50", "bad second skip time");
    expect_refusal("specswap 100 500 201", "swapsize 201 is larger than 200; reset maximum swap.");
    expect_refusal("specswap 900 100 100", "block 1 reads beyond buffer!");
    expect_refusal("specswap 100 900 100", "block 2 reads beyond buffer!");
    buffer("buf", distinct(400, 1), 1);
    expect_refusal("specswap 10 50 20",
                   "buffer must contain at least twice as many samples as the maximum swap size");
    // a larger maximum grows the store
    buffer("buf", distinct(1000, 1), 1);
    EXPECT_TRUE(say("maxswap 300").empty());
    EXPECT_TRUE(say("specswap 100 500 250").empty());
    EXPECT_EQ(bangs(), 1);
}

// A crossfade longer than the blocks stays inside them.
TEST_F(Zidida, LongFadesStayInsideTheBlocks) {
    const auto in = distinct(1000, 2);
    buffer("buf", in, 2);
    start("buf 100 200");
    say("overlap 300");
    EXPECT_TRUE(say("specswap 100 500 50").empty());
    const auto out = contents("buf");
    for (long f = 0; f < 1000; ++f) {
        if ((f >= 100 && f < 150) || (f >= 500 && f < 550)) continue;
        for (long c = 0; c < 2; ++c) {
            EXPECT_EQ(out[static_cast<std::size_t>(2 * f + c)],
                      in[static_cast<std::size_t>(2 * f + c)])
                << f;
        }
    }
}

TEST_F(Zidida, Setters) {
    buffer("buf", distinct(1000, 1), 1);
    start("buf 100 200");
    EXPECT_EQ(say("overlap 0.001"),
              std::vector<std::string>{"minimum fade time is 0.01 milliseconds"});
    EXPECT_EQ(
        say("minswap 39"),
        std::vector<std::string>{"minimum must be at least twice fade time which is 20.000000"});
    EXPECT_EQ(say("maxswap 100"),
              std::vector<std::string>{
                  "max blocksize must exceed minimum blocksize, which is 100.000000"});
    EXPECT_EQ(say("info"), (std::vector<std::string>{"minswap: 100.000000, maxswap: 200.000000",
                                                     "buffer size: 1000.000000"}));
    say("overlap 5");
    EXPECT_TRUE(say("minswap 10").empty());
    EXPECT_TRUE(say("maxswap 150.7").empty());
    EXPECT_EQ(say("info"), (std::vector<std::string>{"minswap: 10.000000, maxswap: 150.000000",
                                                     "buffer size: 1000.000000"}));
}

// A minimum set above the maximum cannot draw a block larger than the store.
TEST_F(Zidida, AMinimumAboveTheMaximumIsRefusedNotOverrun) {
    buffer("buf", distinct(2000, 2), 2);
    start("buf 10 20");
    say("minswap 400");
    for (int k = 0; k < 20; ++k) {
        for (const char* m : {"swap", "nakedswap", "retroblock"}) {
            const auto before = contents("buf");
            const auto said = say(m);
            if (said.empty()) continue;  // a draw of 20.x frames fits the store
            EXPECT_EQ(contents("buf"), before) << m << ": " << said[0];
        }
    }
}

// A huge minimum or play position draws nothing that overflows: refused.
TEST_F(Zidida, HugeBlocksAndPositions) {
    buffer("buf", distinct(2000, 1), 1);
    start("buf 10 20");
    say("minswap 1e30");
    for (const char* m : {"swap", "nakedswap", "retroblock"}) {
        const auto before = contents("buf");
        EXPECT_EQ(say(m).size(), 1u) << m;
        EXPECT_EQ(contents("buf"), before) << m;
    }
    say("overlap 1");
    say("minswap 10");
    t_object* pos = host::source(std::vector<float>(64, 1e30f), true);
    host::connect(pos, 0, x, 0);
    host::dsp_start();
    host::run(1);
    // the block goes before a position far beyond the end: nearly always outside
    int refused = 0;
    for (int k = 0; k < 10; ++k) {
        const auto before = contents("buf");
        const auto said = say("retroblock");
        if (said.empty()) continue;  // a draw of 0 places it at the start
        EXPECT_EQ(said, std::vector<std::string>{"retro beyond bounds"});
        EXPECT_EQ(contents("buf"), before);
        ++refused;
    }
    EXPECT_GT(refused, 0);
}

// ---- retroblock

// One run of frames, reversed in place.
void expect_reversal(const std::vector<float>& before, const std::vector<float>& after, long chans,
                     long& start, long& length) {
    const long frames = static_cast<long>(before.size()) / chans;
    long first = -1, last = -1;
    for (long f = 0; f < frames; ++f)
        for (long c = 0; c < chans; ++c)
            if (before[static_cast<std::size_t>(f * chans + c)] !=
                after[static_cast<std::size_t>(f * chans + c)]) {
                if (first < 0) first = f;
                last = f;
            }
    ASSERT_GE(first, 0);
    // the ends of a reversed run may match by chance only in its middle frame
    for (long f = first; f <= last; ++f)
        for (long c = 0; c < chans; ++c)
            ASSERT_EQ(after[static_cast<std::size_t>(f * chans + c)],
                      before[static_cast<std::size_t>((first + last - f) * chans + c)]);
    start = first;
    length = last - first + 1;
}

TEST_F(Zidida, RetroblockReversesOneBlock) {
    buffer("buf", distinct(300, 2), 2);
    start("buf 10 20");
    say("overlap 0.01");
    for (int k = 0; k < 20; ++k) {  // sync 0: anywhere
        const auto before = contents("buf");
        EXPECT_TRUE(say("retroblock").empty());
        long s = 0, b = 0;
        expect_reversal(before, contents("buf"), 2, s, b);
        EXPECT_GE(b, 9);  // odd lengths keep the middle frame
        EXPECT_LT(b, 20);
    }
    EXPECT_EQ(bangs(), 20);
}

// With a position on the inlet the block starts at or after it, or ends at
// least 128 frames before it.
TEST_F(Zidida, RetroblockKeepsAwayFromThePlayPosition) {
    buffer("buf", distinct(1000, 1), 1);
    start("buf 10 20");
    say("overlap 0.01");
    t_object* pos = host::source(std::vector<float>(64, 0.5f), true);
    host::connect(pos, 0, x, 0);
    host::dsp_start();
    host::run(1);
    for (int k = 0; k < 30; ++k) {
        const auto before = contents("buf");
        EXPECT_TRUE(say("retroblock").empty());
        long s = 0, b = 0;
        expect_reversal(before, contents("buf"), 1, s, b);
        EXPECT_TRUE(s >= 500 || s + b <= 500 - 128) << s << " " << b;
    }
    // fewer than max + 128 frames before and fewer than max + 1 after: refused
    host::dsp_stop();
    buffer("buf", distinct(160, 1), 1);
    host::set_source(pos, std::vector<float>(64, 0.875f));  // p = 140
    host::dsp_start();
    host::run(1);
    expect_refusal("retroblock", "could not reverse block");
    buffer("buf", distinct(40, 1), 1);
    expect_refusal("retroblock",
                   "buffer must contain at least twice as many samples as the maximum swap size");
}

// Linear crossfades at both ends of the reversed block: a fade of 4 frames.
TEST_F(Zidida, RetroblockCrossfades) {
    const auto in = distinct(300, 1);
    buffer("buf", in, 1);
    start("buf 10 20");
    say("overlap 4");
    say("retroblock");
    const auto out = contents("buf");
    long first = -1, last = -1;
    for (long f = 0; f < 300; ++f)
        if (out[static_cast<std::size_t>(f)] != in[static_cast<std::size_t>(f)]) {
            if (first < 0) first = f;
            last = f;
        }
    // frame 0 of the block keeps its value (t = 0), so the block starts one before
    const long s = first - 1;
    // the block's last frame is in its end span at t = (L-1)/L: changed
    const long b = last - s + 1;
    ASSERT_GE(b, 10);
    for (long k = 0; k < b; ++k) {
        const double orig = in[static_cast<std::size_t>(s + k)];
        const double rev = in[static_cast<std::size_t>(s + b - 1 - k)];
        double want = rev;
        if (k < 4)
            want = orig * (1 - k / 4.0) + rev * (k / 4.0);
        else if (k >= b - 4)
            want = orig * ((k - (b - 4)) / 4.0) + rev * (1 - (k - (b - 4)) / 4.0);
        EXPECT_NEAR(out[static_cast<std::size_t>(s + k)], want, 1e-6) << k;
    }
}

// ---- an edit while player~ plays the buffer

TEST_F(Zidida, EditWhilePlayerReads) {
    buffer("buf", std::vector<float>(4000, 0.25f), 1);
    start();
    t_object* play = make("player~ buf 1 1");
    ASSERT_NE(play, nullptr);
    host::send_text(play, "interpolation 0");
    t_object* click = host::source(clicks(64, {{0, 1.0f}}));
    host::connect(click, 0, play, 0);
    t_object* out = host::tap(play, 0);
    host::dsp_start();
    host::run(4);
    say("normalize 1");
    host::run(4);
    say("fadein 4000");
    host::run(2);
    const auto& v = host::tapped(out);
    ASSERT_EQ(v.size(), 640u);
    for (long i = 0; i < 256; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], 0.25f) << i;
    for (long i = 256; i < 512; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], 1.0f) << i;
    for (long i = 512; i < 640; ++i)
        EXPECT_FLOAT_EQ(v[static_cast<std::size_t>(i)], static_cast<float>(i) / 4000.0f) << i;
    EXPECT_EQ(bangs(), 2);
}

}  // namespace
