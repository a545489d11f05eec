#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

// The envelope written out from its definition, in double: segment lengths in
// samples, levels, and the counter since the trigger.
struct Shape {
    long a, d, s, r;
    double g1, g2;
    double at(long c) const {
        long t1 = a, t2 = a + d, t3 = a + d + s, t4 = a + d + s + r;
        if (c < 0) return 0;
        if (c < t1) return double(c) / double(a);
        if (c < t2) return 1.0 + (g1 - 1.0) * double(c - t1) / double(d);
        if (c < t3) return g1 + (g2 - g1) * double(c - t2) / double(s);
        if (c < t4) return g2 * double(t4 - c) / double(r);
        return 0;
    }
    long total() const { return a + d + s + r; }
};
constexpr Shape defaults{440, 2205, 4410, 4410, 0.7, 0.1};

// Milliseconds to samples: the duration held as a float in seconds, times the
// rate, truncated (20 ms is 0.0199999996 s: 881 samples at 44100 Hz).
long ms(double milliseconds, double sr = 44100.0) {
    return static_cast<long>(static_cast<double>(static_cast<float>(milliseconds / 1000.0)) * sr);
}

class Fourstage : public ObjectTest {
  protected:
    t_object* src = nullptr;
    // Creates the object with `args`, a source playing `in` and a tap, and starts audio.
    void start(const std::string& args = "", std::vector<float> in = {}) {
        open("fourstage~" + (args.empty() ? "" : " " + args), {std::move(in)});
        if (!x) return;
        src = sources.at(0);
    }
    // Compares samples [from, to) of the output with `ref` scaled by `gain`,
    // started at sample `trigger`.
    void expect_shape(const Shape& ref, long trigger, double gain, long from, long to) {
        const auto& o = output();
        ASSERT_GE(static_cast<long>(o.size()), to);
        for (long i = from; i < to; ++i) {
            ASSERT_NEAR(o[i], gain * ref.at(i - trigger), 2e-6) << "sample " << i;
        }
    }
};

TEST_F(Fourstage, DefaultEnvelopePlaysOnceWhenAudioStarts) {
    start();
    run_samples(13000);
    const auto& o = output();
    EXPECT_EQ(o[0], 0.0f);
    EXPECT_FLOAT_EQ(o[220], 0.5f);
    EXPECT_EQ(o[440], 1.0f);
    EXPECT_FLOAT_EQ(o[2645], 0.7f);
    EXPECT_FLOAT_EQ(o[7055], 0.1f);
    EXPECT_GT(o[11464], 0.0f);
    EXPECT_EQ(o[11465], 0.0f);
    expect_shape(defaults, 0, 1.0, 0, 13000);
    EXPECT_TRUE(lines().empty());
}

TEST_F(Fourstage, ClickScalesTheEnvelopeAndBangRepeatsIt) {
    start("", clicks(64, {{10, 0.5f}}));
    run_samples(12000);
    expect_shape(defaults, 10, 0.5, 10, 12000);
    host::send_bang(x);
    host::clear_taps();
    run_samples(12000);
    expect_shape(defaults, 0, 0.5, 0, 12000);
}

TEST_F(Fourstage, ClickOfOneAndBangBeforeAnyClickAreUnscaled) {
    start("", clicks(64, {{3, 1.0f}}));
    run_samples(12000);
    expect_shape(defaults, 3, 1.0, 3, 12000);

    host::destroy_all();
    restart_host();
    start();
    run_samples(500);
    host::send_bang(x);
    host::clear_taps();
    run_samples(12000);
    expect_shape(defaults, 0, 1.0, 0, 12000);
}

TEST_F(Fourstage, NegativeClickTurnsTheEnvelopeOver) {
    start("", clicks(64, {{0, -2.0f}}));
    run_samples(12000);
    expect_shape(defaults, 0, -2.0, 0, 12000);
}

TEST_F(Fourstage, RetriggerDuringReleaseRestartsAtOnce) {
    std::vector<float> in(9000, 0.0f);
    in[8000] = 1.0f;  // inside the release (7055 .. 11465)
    start("", in);
    run_samples(20000);
    const auto& o = output();
    EXPECT_GT(o[7999], 0.0f);
    EXPECT_EQ(o[8000], 0.0f);
    expect_shape(defaults, 0, 1.0, 0, 8000);
    expect_shape(defaults, 8000, 1.0, 8000, 20000);
}

// Triggers land on their sample at any vector size.
TEST_F(Fourstage, ClicksLandOnTheirSampleAtAnyVectorSize) {
    const Shape ref{100, 200, 300, 400, 0.5, 0.25};
    for (long vs : {1L, 64L, 1000L, 10000L}) {
        SCOPED_TRACE(vs);
        restart_host();
        host::set_vector_size(vs);
        start("2.27 4.54 6.81 9.08 0.5 0.25", clicks(30000, {{12345, 0.25f}, {20999, 1.0f}}));
        // 2.27 ms at 44100 Hz: 100.107 samples -> 100, and so on
        run_samples(25000);
        expect_shape(ref, 0, 1.0, 0, 12345);
        expect_shape(ref, 12345, 0.25, 12345, 20999);
        expect_shape(ref, 20999, 1.0, 20999, 25000);
        host::dsp_stop();
        host::destroy_all();
    }
}

TEST_F(Fourstage, CreationArgumentsSetDurationsAndLevels) {
    start("1 2 3 4 0.9 0.3");  // ms: 44, 88, 132, 176 samples (1 ms as a float is 0.001000000047)
    run_samples(1000);
    expect_shape({44, 88, 132, 176, 0.9, 0.3}, 0, 1.0, 0, 1000);
}

TEST_F(Fourstage, NonNumberArgumentKeepsItsDefault) {
    start("1 two 3");
    EXPECT_EQ(lines(),
              std::vector<std::string>{"fourstage~: argument 2 is not a number, default kept"});
    run_samples(8000);
    expect_shape({44, 2205, 132, 4410, 0.7, 0.1}, 0, 1.0, 0, 8000);
}

// Each number inlet sets one value; the envelope is restarted by a bang.
TEST_F(Fourstage, NumberInletsSetTheirSegment) {
    struct Case {
        long inlet;
        double value;
        Shape shape;
    };
    const Case cases[] = {
        {0, 20.0, {ms(20), 2205, 4410, 4410, 0.7, 0.1}},
        {1, 20.0, {440, ms(20), 4410, 4410, 0.7, 0.1}},
        {2, 20.0, {440, 2205, ms(20), 4410, 0.7, 0.1}},
        {3, 20.0, {440, 2205, 4410, ms(20), 0.7, 0.1}},
        {4, 0.25, {440, 2205, 4410, 4410, 0.25, 0.1}},
        {5, 0.5, {440, 2205, 4410, 4410, 0.7, 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inlet);
        restart_host();
        start();
        ASSERT_TRUE(host::send_float(x, c.value, c.inlet));
        host::send_bang(x);
        run_samples(12000);
        expect_shape(c.shape, 0, 1.0, 0, 12000);
        // integers reach the same handlers
        ASSERT_TRUE(host::send_int(x, 1, c.inlet));
        host::dsp_stop();
        host::destroy_all();
    }
}

TEST_F(Fourstage, ChangingTheAttackMovesTheLaterSegments) {
    start();
    run_samples(1024);             // inside the decay
    host::send_float(x, 20.0, 0);  // 881 samples: every later segment starts 441 samples later
    host::clear_taps();
    run_samples(12000);
    Shape moved{ms(20), 2205, 4410, 4410, 0.7, 0.1};
    ASSERT_EQ(moved.total(), defaults.total() + 441);
    expect_shape(moved, -1024, 1.0, 0, 12000);
    EXPECT_EQ(output()[moved.total() - 1024], 0.0f);
    EXPECT_GT(output()[moved.total() - 1024 - 1], 0.0f);
}

TEST_F(Fourstage, ListSetsTheFourDurations) {
    start();
    ASSERT_TRUE(host::send_text(x, "list 2.27 4.54 6.81 9.08"));
    host::send_bang(x);
    run_samples(3000);
    expect_shape({100, 200, 300, 400, 0.7, 0.1}, 0, 1.0, 0, 3000);
    EXPECT_TRUE(lines().empty());
}

TEST_F(Fourstage, ShortListSetsTheFirstDurationsOnly) {
    start();
    ASSERT_TRUE(host::send_text(x, "list 2.27 4.54"));
    host::send_bang(x);
    run_samples(12000);
    expect_shape({100, 200, 4410, 4410, 0.7, 0.1}, 0, 1.0, 0, 12000);
}

// A one-number list reaches the list handler: it sets the attack, as a number does.
TEST_F(Fourstage, OneNumberListSetsTheAttack) {
    start();
    ASSERT_TRUE(host::send_text(x, "list 20"));
    host::send_bang(x);
    run_samples(12000);
    expect_shape({ms(20), 2205, 4410, 4410, 0.7, 0.1}, 0, 1.0, 0, 12000);
    EXPECT_TRUE(lines().empty());
}

TEST_F(Fourstage, LongListSetsFourDurationsWithANotice) {
    start();
    host::clear_console();
    ASSERT_TRUE(host::send_text(x, "list 2.27 4.54 6.81 9.08 50 60"));
    auto e = entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_FALSE(e[0].is_error);
    EXPECT_EQ(e[0].text, "fourstage~: list takes four durations, the rest is ignored");
    host::send_bang(x);
    run_samples(3000);
    expect_shape({100, 200, 300, 400, 0.7, 0.1}, 0, 1.0, 0, 3000);
}

TEST_F(Fourstage, BadListChangesNothing) {
    start();
    host::clear_console();
    host::send_text(x, "list 10 foo 10 10");
    EXPECT_EQ(lines(),
              std::vector<std::string>{"fourstage~: list format: attack decay sustain release"});
    run_samples(12000);
    expect_shape(defaults, 0, 1.0, 0, 12000);
}

TEST_F(Fourstage, ZeroLengthSegmentsAreSkipped) {
    start("0 0 2.27 0 0.5 0.8");  // attack, decay and release of 0 samples
    run_samples(300);
    const auto& o = output();
    EXPECT_FLOAT_EQ(o[0], 0.5f);  // straight into the sustain segment
    EXPECT_NEAR(o[50], 0.5 + 0.3 * 50 / 100.0, 1e-6);
    EXPECT_EQ(o[100], 0.0f);
    for (float v : o) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(Fourstage, NegativeDurationNeverHolds) {
    start("-5 2.27 0 2.27 0.5 0.5");
    run_samples(300);
    const auto& o = output();
    // the attack ends at -220: the decay runs from -220 to -120, before the counter starts,
    // so sample 0 is already past it; the release covers [-120, -20): nothing sounds
    for (long i = 0; i < 300; ++i) ASSERT_EQ(o[i], 0.0f) << i;
}

// Durations beyond any run are held to a finite count of samples: the attack
// rises by 1 / 1e15 a sample.
TEST_F(Fourstage, AbsurdDurationsStayFinite) {
    start("1e30 1e30 1e30 1e30");
    run_samples(1000);
    const auto& o = output();
    for (long i = 0; i < 1000; ++i) ASSERT_NEAR(o[i], double(i) * 1e-15, 1e-18) << i;
}

TEST_F(Fourstage, MuteWritesZerosAndHoldsTheCounter) {
    start();
    run_samples(1000 - 1000 % 64);  // 960 samples
    host::send_text(x, "mute 1");
    host::clear_taps();
    run_samples(640);
    for (float v : output()) ASSERT_EQ(v, 0.0f);
    host::send_text(x, "mute 0.9");  // truncated: off
    host::clear_taps();
    run_samples(12000);
    expect_shape(defaults, -960, 1.0, 0, 12000);
}

TEST_F(Fourstage, MuteWithoutArgumentIsOff) {
    start();
    host::send_text(x, "mute 1");
    host::clear_console();
    ASSERT_TRUE(host::send_text(x, "mute"));
    EXPECT_TRUE(lines().empty());
    run_samples(12000);
    expect_shape(defaults, 0, 1.0, 0, 12000);
}

TEST_F(Fourstage, ZeroSampleRateAtCreation) {
    host::set_sample_rate(0);
    x = make("fourstage~");
    EXPECT_EQ(entries().size(), 1u);
    EXPECT_TRUE(entries()[0].is_error);
    EXPECT_EQ(entries()[0].text, "zero sampling rate, setting to 44100");
    // a zero rate at "dsp" is replaced with a warning and the lengths stay those of 44100
    taps = {host::tap(x, 0)};
    host::dsp_start();
    run_samples(12000);
    expect_shape(defaults, 0, 1.0, 0, 12000);
    EXPECT_EQ(lines().back(), "warning: zero sampling rate!");
}

TEST_F(Fourstage, NewSampleRateAtDspRestartsTheEnvelope) {
    start();
    run_samples(3200);
    host::dsp_stop();
    host::set_sample_rate(48000);
    host::clear_taps();
    host::dsp_start();
    run_samples(13000);
    // 0.01f * 48000 = 479.99999 -> 479; 0.05f -> 2400; 0.1f -> 4800
    expect_shape({479, 2400, 4800, 4800, 0.7, 0.1}, 0, 1.0, 0, 13000);
}

TEST_F(Fourstage, AsksForSeparateVectors) {
    x = make("fourstage~");
    EXPECT_TRUE(reinterpret_cast<t_pxobject*>(x)->z_misc & Z_NO_INPLACE);
}

TEST_F(Fourstage, InletsAndAssist) {
    x = make("fourstage~");
    EXPECT_EQ(host::inlet_count(x), 6);
    EXPECT_EQ(host::signal_inlet_count(x), 1);
    EXPECT_EQ(host::outlet_count(x), 1);
    const char* ins[] = {"(float) Attack / (bang) Trigger",
                         "(float) Decay",
                         "(float) Sustain",
                         "(float) Release",
                         "(float) Gain1",
                         "(float) Gain2"};
    for (long i = 0; i < 6; ++i) EXPECT_EQ(host::assist(x, 1, i), ins[i]);
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) FOURSTAGE Output");
    EXPECT_EQ(host::assist(x, 1, 6, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
}

}  // namespace
