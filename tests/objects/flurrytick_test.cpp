#include <cmath>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::Feed;
using tk::test::ObjectTest;

struct Flam {
    double start_ms = 25, end_ms = 100;
    long attacks = 8;
    double slope = -3, gain = 0.8;

    // Attack times in samples after the click: step k moves from the start delay
    // to the end delay along 1 - e^(k slope / (n - 1)), over 1 - e^slope; the
    // offsets add up in seconds, held as floats.
    std::vector<long> times(double sr = 44100) const {
        std::vector<long> t = {0};
        float offset = 0;
        double start = float(start_ms * 0.001), end = float(end_ms * 0.001);
        for (long k = 1; k < attacks; ++k) {
            double shape = (1 - std::exp(k * slope / (attacks - 1))) / (1 - std::exp(slope));
            offset = static_cast<float>(offset + start + (end - start) * shape);
            t.push_back(static_cast<long>(double(offset) * sr));
        }
        return t;
    }
    // Adds the flam of a click of value c at sample at: the click itself, then
    // c, c g, c g^2, ... until an amplitude falls to 0.001 or below.
    void add(std::vector<double>& out, long at, double c) const {
        out[at] += c;
        double amp = c;
        long last = -1;
        for (long t : times()) {
            long when = std::max(at + t, last + 1);  // one attack per sample
            if (when >= static_cast<long>(out.size())) break;
            out[when] += amp;
            last = when;
            amp = float(amp * float(gain));
            if (amp <= 0.001) break;
        }
    }
};

class Flurrytick : public ObjectTest {
  protected:
    t_object* src = nullptr;
    t_object* veto = nullptr;
    void start(std::vector<float> in, const std::vector<std::string>& before = {},
               std::vector<float> veto_in = {}, bool connect_veto = false) {
        open("flurrytick~", {std::move(in), connect_veto ? Feed(std::move(veto_in)) : Feed::none()},
             before);
        if (!x) return;
        src = sources.at(0);
        veto = sources.at(1);
    }
    void expect_output(const std::vector<double>& want) {
        const auto& o = output();
        ASSERT_GE(o.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            ASSERT_NEAR(o[i], want[i], 1e-6) << "sample " << i;
    }
    // The samples that are not 0, with their values.
    std::vector<std::pair<long, float>> impulses() {
        std::vector<std::pair<long, float>> v;
        const auto& o = output();
        for (std::size_t i = 0; i < o.size(); ++i)
            if (o[i] != 0.0f) v.push_back({static_cast<long>(i), o[i]});
        return v;
    }
};

TEST_F(Flurrytick, DefaultFlam) {
    start(clicks(64, {{7, 1.0f}}));
    run_samples(30000);
    auto imp = impulses();
    ASSERT_EQ(imp.size(), 8u);
    EXPECT_EQ(imp[0], (std::pair<long, float>{7, 2.0f}));  // the click and the first attack
    float amp = 1.0f;
    for (std::size_t k = 1; k < 8; ++k) {
        amp *= 0.8f;
        EXPECT_FLOAT_EQ(imp[k].second, amp) << k;
        if (k >= 2) {  // the gaps grow
            EXPECT_GT(imp[k].first - imp[k - 1].first, imp[k - 1].first - imp[k - 2].first);
        }
    }
    long first_gap = imp[1].first - imp[0].first, last_gap = imp[7].first - imp[6].first;
    EXPECT_NEAR(first_gap, 2316, 2);  // 25 ms + 75 ms * 0.3669
    EXPECT_NEAR(last_gap, 4410, 1);   // the end delay exactly
    std::vector<double> want(30000, 0.0);
    Flam{}.add(want, 7, 1.0);
    expect_output(want);
    EXPECT_TRUE(lines().empty());
}

// Clicks land on their samples at any vector size, across the pieces of 8192
// samples in which a long block is worked.
TEST_F(Flurrytick, FlamsLandOnTheirSamplesAtAnyVectorSize) {
    const std::vector<std::pair<long, float>> at = {{100, 1.0f},   {999, 0.5f},  {1000, 0.25f},
                                                    {8191, 0.75f}, {8192, 1.0f}, {10001, -0.5f}};
    std::vector<double> want(40000, 0.0);
    for (auto [i, c] : at) Flam{}.add(want, i, c);
    for (long vs : {1L, 64L, 1000L, 10000L}) {
        SCOPED_TRACE(vs);
        restart_host();
        host::set_vector_size(vs);
        std::vector<float> in(12000, 0.0f);
        for (auto [i, c] : at) in[i] = c;
        start(in);
        run_samples(40000);
        expect_output(want);
        host::dsp_stop();
        host::destroy_all();
    }
}

TEST_F(Flurrytick, NegativeClickEndsAfterTheFirstAttack) {
    start(clicks(64, {{3, -0.5f}}));
    run_samples(30000);
    EXPECT_EQ(impulses(), (std::vector<std::pair<long, float>>{{3, -1.0f}}));
}

TEST_F(Flurrytick, SmallAmplitudesEndTheFlamEarly) {
    // 0.01, then 0.005 and 0.0025 sound; 0.00125 ... 0.000625: the amplitude after the
    // attack of 0.00125 is 0.000625, at or below 0.001, so the flam ends there
    start(clicks(64, {{0, 0.01f}}), {"setflam 1 1 8 -3 0.5"});
    run_samples(1000);
    auto imp = impulses();
    ASSERT_EQ(imp.size(), 4u);
    EXPECT_FLOAT_EQ(imp.back().second, 0.00125f);
}

TEST_F(Flurrytick, GainOfOneOrMorePlaysEveryAttack) {
    for (double g : {1.0, 1.5}) {
        SCOPED_TRACE(g);
        restart_host();
        start(clicks(64, {{0, 1.0f}}), {"setflam 2 5 12 2.5 " + std::to_string(g)});
        run_samples(5000);
        EXPECT_EQ(impulses().size(), 12u);
        Flam f{2, 5, 12, 2.5, g};
        std::vector<double> want(5000, 0.0);
        f.add(want, 0, 1.0);
        for (auto& v : want) v = float(v);
        const auto& o = output();
        for (std::size_t i = 0; i < want.size(); ++i)
            ASSERT_NEAR(o[i], want[i], 1e-5 * std::max(1.0, std::fabs(want[i]))) << i;
        host::dsp_stop();
        host::destroy_all();
    }
}

TEST_F(Flurrytick, VetoPassesTheClickOnceWithoutAFlam) {
    start(clicks(64, {{5, 1.0f}, {40, 0.5f}}), {}, clicks(64, {{5, 1.0f}, {6, 1.0f}}), true);
    run_samples(30000);
    std::vector<double> want(30000, 0.0);
    want[5] = 1.0;
    Flam{}.add(want, 40, 0.5);
    expect_output(want);
}

TEST_F(Flurrytick, UnconnectedVetoInletVetoesNothing) {
    start(clicks(64, {{5, 1.0f}}));
    run_samples(30000);
    EXPECT_EQ(impulses().size(), 8u);
}

TEST_F(Flurrytick, SixteenFlamsAtOnceAndNoMore) {
    std::vector<float> in(400, 0.0f);
    for (int k = 0; k < 17; ++k) in[10 + 20 * k] = 1.0f;  // two in one block, 17 in all
    start(in);
    run_samples(40000);
    auto l = lines();
    EXPECT_EQ(l, std::vector<std::string>{"too many flams"});
    EXPECT_FALSE(entries()[0].is_error);
    std::vector<double> want(40000, 0.0);
    for (int k = 0; k < 16; ++k) Flam{}.add(want, 10 + 20 * k, 1.0);
    want[10 + 20 * 16] += 1.0;  // the 17th click passes through alone
    expect_output(want);
    // afterwards the voices are free again
    host::clear_console();
    host::set_source(src, clicks(64, {{0, 1.0f}}));
    host::clear_taps();
    run_samples(30000);
    EXPECT_EQ(impulses().size(), 8u);
    EXPECT_TRUE(lines().empty());
}

TEST_F(Flurrytick, SetflamCorrectsItsValues) {
    struct Case {
        const char* message;
        Flam flam;
        const char* line;
    };
    const Case cases[] = {
        {"setflam 1 2 4.9 -1 0.9", {1, 2, 4, -1, 0.9}, nullptr},       // attacks truncated
        {"setflam 1 2 1 -1 0.9", {1, 2, 2, -1, 0.9}, nullptr},         // fewer than 2: 2
        {"setflam 1 2 4 0 0.9", {1, 2, 4, 0.0001, 0.9}, nullptr},      // slope 0: 0.0001
        {"setflam 0 -3 4 -1 0.9", {0.01, 0.01, 4, -1, 0.9}, nullptr},  // delays: 0.00001 s
        {"setflam 1 2 500 -1 1",
         {1, 2, 128, -1, 1},
         "flurrytick~: exceeded maximum of 128 attacks"},
        {"setflam 2 40 6 20 0.9", {2, 40, 6, 20, 0.9}, nullptr},  // steep positive slope
        {"setflam 2 40 6 -20 0.9", {2, 40, 6, -20, 0.9}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        restart_host();
        start(clicks(64, {{0, 1.0f}}), {c.message});
        run_samples(20000);
        std::vector<std::string> want_lines;
        if (c.line) want_lines.push_back(c.line);
        EXPECT_EQ(lines(), want_lines);
        for (auto& l : entries()) EXPECT_FALSE(l.is_error) << l.text;  // notices
        std::vector<double> want(20000, 0.0);
        c.flam.add(want, 0, 1.0);
        expect_output(want);
        host::dsp_stop();
        host::destroy_all();
    }
}

TEST_F(Flurrytick, HugeSlopeStaysBetweenTheDelays) {
    start(clicks(64, {{0, 1.0f}}), {"setflam 10 20 5 1000 1"});
    run_samples(10000);
    auto imp = impulses();
    ASSERT_EQ(imp.size(), 5u);
    // all steps at the start delay but the last, which is the end delay
    // (10 ms as a float is just below 0.01 s: 440.99999 samples, truncated)
    EXPECT_NEAR(imp[1].first, 441, 1);
    EXPECT_NEAR(imp[2].first, 882, 1);
    EXPECT_NEAR(imp[3].first, 1323, 1);
    EXPECT_NEAR(imp[4].first, 1323 + 882, 1);
}

// Delays beyond any run keep the voice waiting without overflowing its times;
// the voice stays busy, so 16 such flams refuse the next click.
TEST_F(Flurrytick, AbsurdDelaysWaitForever) {
    std::vector<float> in(64, 0.0f);
    for (int k = 0; k < 17; ++k) in[2 * k] = 1.0f;
    start(in, {"setflam 1e30 1e30 4 -3 0.9"});
    run_samples(20000);
    std::vector<double> want(20000, 0.0);
    for (int k = 0; k < 16; ++k) want[2 * k] = 2.0;
    want[32] = 1.0;
    expect_output(want);
    EXPECT_EQ(lines(), std::vector<std::string>{"too many flams"});
}

TEST_F(Flurrytick, SetflamFormat) {
    start(clicks(64, {{0, 1.0f}}));
    host::clear_console();
    for (const char* m : {"setflam 1 2 3 4", "setflam 1 2 3 4 5 6", "setflam 1 2 x 4 5"})
        host::send_text(x, m);
    auto e = entries();
    ASSERT_EQ(e.size(), 3u);
    for (auto& l : e) {
        EXPECT_TRUE(l.is_error);
        EXPECT_EQ(l.text,
                  "flurrytick~: setflam format: startdelay enddelay attacks slope gainatten");
    }
    run_samples(30000);
    std::vector<double> want(30000, 0.0);
    Flam{}.add(want, 0, 1.0);
    expect_output(want);
}

TEST_F(Flurrytick, NewParametersApplyToLaterFlams) {
    start(clicks(20000, {{0, 1.0f}, {15000, 1.0f}}));
    host::run(10);
    host::send_text(x, "setflam 1 2 3 -3 0.5");
    run_samples(40000);
    std::vector<double> want(40000, 0.0);
    Flam{}.add(want, 0, 1.0);
    Flam{1, 2, 3, -3, 0.5}.add(want, 15000, 1.0);
    expect_output(want);
}

TEST_F(Flurrytick, BypassPassesTheInputAndPausesFlams) {
    host::set_vector_size(64);
    start(clicks(10000, {{0, 1.0f}, {3000, 0.25f}}));
    host::run(20);  // 1280 samples
    host::send_text(x, "bypass 1");
    host::run(50);                     // 3200 samples: the click at 3000 passes alone
    host::send_text(x, "bypass 0.5");  // truncated: off
    run_samples(40000);
    std::vector<double> flam(40000, 0.0), want(40000, 0.0);
    Flam{}.add(flam, 0, 1.0);
    for (long i = 0; i < 1280; ++i) want[i] = flam[i];
    want[3000] = 0.25;
    for (long i = 1280; i + 3200 < 40000; ++i) want[i + 3200] += flam[i];
    expect_output(want);
}

TEST_F(Flurrytick, InletsAndAssist) {
    x = make("flurrytick~");
    EXPECT_EQ(host::inlet_count(x), 2);
    EXPECT_EQ(host::signal_inlet_count(x), 2);
    EXPECT_EQ(host::outlet_count(x), 1);
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Trigger Click");
    EXPECT_EQ(host::assist(x, 1, 1, "keep"), "keep");  // the veto inlet has no text
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Flam Clicks");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
}

// A zero rate at creation is replaced by 44100 without a console line.
TEST_F(Flurrytick, ZeroSampleRateAtCreation) {
    host::set_sample_rate(0);
    start(clicks(64, {{0, 1.0f}}));
    run_samples(30000);
    std::vector<double> want(30000, 0.0);
    Flam{}.add(want, 0, 1.0);
    expect_output(want);
    EXPECT_TRUE(lines().empty());
}

TEST_F(Flurrytick, SampleRateIsReadAtCreation) {
    host::set_sample_rate(48000);
    start(clicks(64, {{0, 1.0f}}), {"setflam 10 10 3 -3 1"});
    run_samples(2000);
    auto imp = impulses();
    ASSERT_EQ(imp.size(), 3u);
    EXPECT_NEAR(imp[1].first, 480, 1);
    EXPECT_NEAR(imp[2].first, 960, 1);
}

}  // namespace
