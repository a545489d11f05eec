/*
 * Runs stepvolt~, a step sequencer with an envelope, in a test host and compares its outputs
 * sample by sample with independently computed values. A typical test calls start() with creation
 * arguments, an input signal and setup messages, then run_samples(), and reads the stepped values
 * from outlet 0, the envelope from outlet 1 and the bangs from outlet 2. Envelope and ms() supply
 * the expected envelope, while changes() reduces the value signal to its transitions. Tests that
 * send a message midway call clear_taps() afterwards, so that index 0 is the first sample after
 * the message. Expected positions therefore depend on how many samples ran before it.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;
using tk::test::PluginTest;

// Milliseconds to samples: ms * 0.001 held as a float in seconds, times the rate, truncated.
long ms(double milliseconds, double sr = 44100.0) {
    // The trip through float decides the result at the edges. 10 ms becomes 0.00999999978 s, so
    // 440.99999 samples truncate to 440, where pure double arithmetic would give 441. Dropping the
    // inner cast would shift the expected segment boundaries by a sample.
    return static_cast<long>(static_cast<double>(static_cast<float>(milliseconds * 0.001)) * sr);
}

// The step envelope from its definition, in double.
struct Envelope {
    // Lengths in samples. Together a, d and r may exceed step; at() then leaves out the sustain
    // and shortens the release.
    long a, d, r, step;
    double sustain;
    double at(long c) const {
        // The sustain takes whatever the other segments leave of the step: 11025 - 220 - 440 -
        // 8820 = 1545 samples with the defaults. Clamping at 0 keeps an overlong envelope from
        // moving the release start before the end of the decay.
        long s = std::max(0L, step - a - d - r);
        // The order of these tests also guards the divisions: a segment of length 0 fails its own
        // comparison, so its quotient is not evaluated.
        if (c < a) return double(c) / double(a);
        if (c < a + d) return 1.0 + (sustain - 1.0) * double(c - a) / double(d);
        if (c < a + d + s) return sustain;
        // The release is measured back from the end of the step, not forward from the end of the
        // sustain. With a step of 5512 it begins at sample 660 with 0.707 * 4852 / 8820, about
        // 0.389, so the level jumps down from the sustain instead of running past the step.
        if (c < step) return sustain * double(step - c) / double(r);
        // Reached once c is at or past the step length, as happens when an external clock is late.
        return 0;
    }
};
// 5, 10 and 200 ms at 44100 Hz: 220, 440 and 8820 samples; 120 bpm in 2 divisions: 11025.
constexpr Envelope defaults{220, 440, 8820, 11025, 0.707};

struct Change {
    long sample;
    float value;
    // Compares the float exactly, which suits sequence values that should pass through unaltered.
    bool operator==(const Change&) const = default;
};
// Lets a failed comparison print the sample and value. It sits in the same namespace as Change so
// that GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& o, const Change& c) {
    return o << "{" << c.sample << ", " << c.value << "}";
}

class Stepvolt : public ObjectTest {
  protected:
    // Input signal source of the object under test, set by start(). It stays null in tests that
    // build the object with make().
    t_object* src = nullptr;
    // The messages in before arrive ahead of the DSP start. That matters for external_clock, which
    // has no effect on running audio until DSP is restarted.
    void start(const std::string& args = "", std::vector<float> in = {},
               const std::vector<std::string>& before = {}) {
        open("stepvolt~" + (args.empty() ? "" : " " + args), {std::move(in)}, before);
        // If creation failed, src stays null and the calling test must not go on to use the
        // object.
        if (!x) return;
        src = sources.at(0);
    }
    const std::vector<float>& values() { return output(0); }
    const std::vector<float>& envelope() { return output(1); }
    // Where the value outlet changes (sample 0 always counts).
    std::vector<Change> changes(std::size_t upto = SIZE_MAX) {
        // Equal neighbouring steps merge into one entry, so a sequence such as 2, 2 cannot be
        // checked this way. Pass upto when a run may end on a whole vector beyond the requested
        // count: 22050 samples in vectors of 64 become 22080 and would already show the third
        // step.
        std::vector<Change> out;
        const auto& v = values();
        for (std::size_t i = 0; i < v.size() && i < upto; ++i)
            if (i == 0 || v[i] != v[i - 1]) out.push_back({static_cast<long>(i), v[i]});
        return out;
    }
    long bangs() { return static_cast<long>(host::sent(x, 2).size()); }
    static void restart_host(long vs) {
        // The one-argument overload hides the base version, so the call has to be qualified. The
        // vector size is set after the restart and before the test creates its object.
        PluginTest::restart_host();
        host::set_vector_size(vs);
    }
    static std::string temp_file(const std::string& name, const std::string& text) {
        std::string path = ::testing::TempDir() + "/" + name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the object opens it. Removing the file is left to the caller.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(Stepvolt, DefaultOrderAndStepLengthAtAnyVectorSize) {
    // The sizes run from one sample to nearly a whole step, so step boundaries fall at many
    // offsets within a vector, and the result must not depend on them.
    for (long vs : {1L, 64L, 1000L, 10000L}) {
        SCOPED_TRACE(vs);
        restart_host(vs);
        start();
        run_samples(4 * 11025 + 10);
        // The stored order is 313, 511, 71, yet output begins with 511: a fresh object has its
        // step clock at the step length, so the internal clock steps on the very first sample. At
        // 120 bpm with 2 divisions a step is 60 / 120 / 2 = 0.25 s, or 11025 samples.
        std::vector<Change> want = {{0, 511}, {11025, 71}, {22050, 313}, {33075, 511}, {44100, 71}};
        EXPECT_EQ(changes(), want);
        EXPECT_EQ(bangs(), 0);  // bang gate off
        host::dsp_stop();
        host::destroy_all();
    }
    EXPECT_TRUE(lines().empty());
}

TEST_F(Stepvolt, EnvelopeRestartsAtEveryStep) {
    start();
    run_samples(3 * 11025);
    const auto& e = envelope();
    for (long i = 0; i < 3 * 11025; ++i)
        ASSERT_NEAR(e[i], defaults.at(i % 11025), 2e-6) << "sample " << i;
    EXPECT_EQ(e[220], 1.0f);
    EXPECT_FLOAT_EQ(e[660], 0.707f);
    EXPECT_FLOAT_EQ(e[2205], 0.707f);  // the sustain ends at 220 + 440 + 1545
    // The last sample of a step is one release increment above zero; zero itself would fall on the
    // first sample of the next step.
    EXPECT_NEAR(e[11024], 0.707 / 8820, 1e-7);
}

TEST_F(Stepvolt, ListReplacesTheSequence) {
    start();
    run_samples(5000 - 5000 % 64);  // 4992 samples into the first step
    host::send_text(x, "list 1 2 3");
    host::clear_taps();
    run_samples(5 * 11025);
    // The first value lasts a full 11025 samples, not the 6033 that were left of the interrupted
    // step, so the list restarts the step clock as well as the position.
    std::vector<Change> want = {{0, 1}, {11025, 2}, {22050, 3}, {33075, 1}, {44100, 2}};
    EXPECT_EQ(changes(5 * 11025), want);
}

TEST_F(Stepvolt, OneNumberListIsASequenceOfOne) {
    start();
    ASSERT_TRUE(host::send_text(x, "list 7.5"));
    host::clear_taps();
    run_samples(3 * 11025);
    EXPECT_EQ(changes(), (std::vector<Change>{{0, 7.5f}}));
    // The same message with an integer atom instead of parsed text; the value must arrive as a
    // float all the same.
    ASSERT_TRUE(host::send(x, "list", {host::long_atom(4)}));
    host::clear_taps();
    run_samples(11025);
    EXPECT_EQ(changes(), (std::vector<Change>{{0, 4.0f}}));
}

// A bare number is not one of the object's messages: the host refuses it and
// the sequence stays.
TEST_F(Stepvolt, FloatAtTheInletIsRefused) {
    start();
    host::clear_console();
    EXPECT_FALSE(host::send_float(x, 7.5));
    EXPECT_EQ(lines(), std::vector<std::string>{"stepvolt~: doesn't understand \"float\""});
    run_samples(2 * 11025);
    EXPECT_EQ(changes(2 * 11025), (std::vector<Change>{{0, 511}, {11025, 71}}));
}

TEST_F(Stepvolt, EmptyListChangesNothing) {
    start();
    // With no atoms there is nothing to store. The sequence must keep its values and its length,
    // because a length of 0 would leave no position to play.
    host::send(x, "list", {});
    run_samples(2 * 11025);
    EXPECT_EQ(changes(2 * 11025), (std::vector<Change>{{0, 511}, {11025, 71}}));
}

TEST_F(Stepvolt, LongListIsCut) {
    x = make("stepvolt~");
    std::vector<t_atom> atoms;
    for (int i = 0; i < 1030; ++i) atoms.push_back(host::float_atom(i));
    host::clear_console();
    host::send(x, "list", atoms);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0], "stepvolt~: 1030 values, the sequence keeps the first 1024");
    host::clear_console();
    host::send_text(x, "report");
    auto l = lines();
    // The report has four state lines followed by one line per stored value, so the first value is
    // at index 4 and the last is the 1024th, 1023.
    ASSERT_EQ(l.size(), 4u + 1024u);
    EXPECT_EQ(l[4], "0.000000");
    EXPECT_EQ(l.back(), "1023.000000");
}

TEST_F(Stepvolt, BangAtEveryPassFromTheClock) {
    host::set_vector_size(64);
    start("", {}, {"banggate 1"});
    run_samples(7 * 11025 + 64);
    // the pass counter returns to 0 on the third step (sample 22050, block 344), then every
    // three steps; the clock sends the bang after the block
    const auto& sent = host::sent(x, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].selector, "bang");
    // 22050 / 64 is 344 when truncated, the block holding the step; the bang is recorded under the
    // following one, 345.
    EXPECT_EQ(sent[0].block, 22050 / 64 + 1);
    EXPECT_EQ(sent[1].block, 55125 / 64 + 1);
    std::vector<Change> want = {{0, 511},    {11025, 71},  {22050, 313}, {33075, 511},
                                {44100, 71}, {55125, 313}, {66150, 511}, {77175, 71}};
    EXPECT_EQ(changes(), want);
}

// After a "list" the pass counter is out of step with the position; the bang
// puts the position back at 0, and the order follows the pass counter again.
TEST_F(Stepvolt, BangBringsTheOrderBackToThePassCounter) {
    host::set_vector_size(64);
    start("", {}, {"banggate 1"});
    run_samples(11025 + 64 * 10);      // second step: pass counter 2, position 2
    host::send_text(x, "list 1 2 3");  // position 0, a whole step of 1
    host::clear_taps();
    run_samples(7 * 11025 + 1);
    // pass 0 -> position 1 (2) and a bang, which returns the position to 0;
    // pass 1 -> 1 (2), pass 2 -> 2 (3), pass 0 -> 0 (1) and a bang, and so on
    std::vector<float> order;
    // Reads the first sample of each step directly, since changes() would merge the two successive
    // 2s and hide the repeated position.
    for (long k = 0; k <= 7; ++k) order.push_back(values()[k * 11025]);
    EXPECT_EQ(order, (std::vector<float>{1, 2, 2, 3, 1, 2, 3, 1}));
    // The bangs belong to k = 1, 4 and 7, where the pass counter returns to 0. The two steps
    // before the list brought it only to 1 and 2.
    EXPECT_EQ(bangs(), 3);
}

TEST_F(Stepvolt, RetroStepsBackwardFromTheEnd) {
    start("", {}, {"retro 1"});
    run_samples(4 * 11025);
    // The first sample already steps back from position 0, which wraps to the last value, 71; then
    // come positions 1 and 0 before the next wrap.
    std::vector<Change> want = {{0, 71}, {11025, 511}, {22050, 313}, {33075, 71}};
    EXPECT_EQ(changes(4 * 11025), want);
}

TEST_F(Stepvolt, GozeroMakesTheNextForwardStepTheFirstValue) {
    start("", {}, {"list 1 2 3 4"});
    host::run(173);  // 11072 samples: playing 2
    host::send_text(x, "gozero");
    host::clear_taps();
    run_samples(2 * 11025);
    auto c = changes();
    ASSERT_GE(c.size(), 3u);
    EXPECT_EQ(c[0], (Change{0, 2}));
    // The current step runs to its normal end: 22050 - 11072 = 10978 samples remain. gozero
    // changes only where the next step lands, not the value now playing or the step clock.
    EXPECT_EQ(c[1], (Change{2 * 11025 - 11072, 1}));
    EXPECT_EQ(c[2], (Change{3 * 11025 - 11072, 2}));
}

TEST_F(Stepvolt, RandomStepsStayInsideTheSequence) {
    // 60 / 6000 / 2 = 0.005 s gives 220.5 samples, truncated to 220. The list is appended last, so
    // its restart puts position 0 on the first step.
    std::vector<std::string> setup = {"tempo 6000", "rand 1"};  // 220-sample steps
    std::string list = "list";
    for (int i = 0; i < 10; ++i) list.append(" ").append(std::to_string(i * 10 + 5));
    setup.push_back(list);
    start("", {}, setup);
    std::srand(12345);  // reaches the plug-in's generator
    run_samples(220 * 3000);
    std::map<float, long> seen;
    // Starts at 220 because the first step plays position 0 from the list without a draw. One
    // sample per step counts each draw once.
    for (std::size_t i = 220; i < values().size(); i += 220) ++seen[values()[i]];
    ASSERT_EQ(seen.size(), 10u);  // every value, and nothing else
    for (auto [v, count] : seen) {
        EXPECT_EQ(std::fmod(v, 10.0f), 5.0f);
        // For 3000 draws over ten values the standard deviation is about 16, so limits 100 away
        // from the mean leave ample room for chance while still catching a skewed choice.
        EXPECT_GT(count, 200) << v;  // about 300 each
        EXPECT_LT(count, 400) << v;
    }
    // the last draw stays below the length
    for (int k = 0; k < 200; ++k) {
        run_samples(220);
        host::clear_console();
        host::send_text(x, "report");
        auto l = lines();
        ASSERT_GE(l.size(), 4u);
        EXPECT_EQ(l[0], "randstate: 1");
        // Skips the six characters of "rval: " to reach the number. The same draw must then appear
        // as the position in the two lines after it.
        int rval = std::atoi(l[1].c_str() + 6);
        ASSERT_GE(rval, 0);
        ASSERT_LT(rval, 10);
        EXPECT_EQ(l[2], "seqpt: " + std::to_string(rval));
        EXPECT_EQ(l[3], "manual rnd pos: " + std::to_string(rval));
    }
}

TEST_F(Stepvolt, RandomDrawNeverReachesTheLength) {
    // with 1024 values the draw's largest value is 32767 / 32768 * 1024 = 1023.97
    std::vector<t_atom> atoms;
    for (int i = 0; i < 1024; ++i) atoms.push_back(host::float_atom(i));
    // 60 / 30000 / 8 * 44100 = 11.025, truncated to 11. The 20000 steps that follow give about 19
    // draws per position, so nearly all 1024 should appear.
    x = make("stepvolt~ 30000 8");  // 11-sample steps
    host::send(x, "list", atoms);
    host::send_text(x, "rand 1");
    taps = {host::tap(x, 0)};
    host::dsp_start();
    std::srand(99);
    run_samples(11 * 20000);
    std::set<float> seen(values().begin(), values().end());
    EXPECT_GE(*seen.begin(), 0.0f);
    EXPECT_LE(*seen.rbegin(), 1023.0f);
    EXPECT_GT(seen.size(), 1000u);
}

// Every sample steps (a step of 0 samples) and draws once: with 1024 values the
// position is the draw modulo 32768 divided by 32, and the largest draw, 32767,
// lands on the last value, never one past it.
TEST_F(Stepvolt, RandomPositionFollowsEachDraw) {
    unsigned seed = 1;
    long top = -1;  // the first draw of 32767 after srand(seed)
    // The first pass over the generator only finds how long to run. The seed is then set again for
    // the object and once more for the comparison, so all three see the same draws.
    std::srand(seed);
    for (long k = 0; k < 2000000 && top < 0; ++k)
        if (std::rand() % 32768 == 32767) top = k;
    ASSERT_GE(top, 0);
    std::vector<t_atom> atoms;
    for (int i = 0; i < 1024; ++i) atoms.push_back(host::float_atom(i));
    x = make("stepvolt~ 120 1e30");
    host::send(x, "list", atoms);
    host::send_text(x, "rand 1");
    taps = {host::tap(x, 0)};
    host::dsp_start();
    // Seeded after creation and DSP start, so that sample 0 uses draw 0. Any other use of rand()
    // between here and the run would shift the whole comparison.
    std::srand(seed);
    // One draw per sample means that sample top uses the draw equal to 32767, hence top + 1
    // samples.
    run_samples(top + 1);
    ASSERT_GT(static_cast<long>(values().size()), top);
    std::srand(seed);
    for (long k = 0; k <= top; ++k) {
        // 1024 values split the 32768 possible draws into groups of 32, and integer division does
        // the truncation: 31 gives position 0, 32 gives 1 and 32767 gives 1023.
        float want = static_cast<float>((std::rand() % 32768) / 32);
        ASSERT_EQ(values()[static_cast<std::size_t>(k)], want) << k;
    }
    EXPECT_EQ(values()[static_cast<std::size_t>(top)], 1023.0f);
}

TEST_F(Stepvolt, ExternalClockStepsOnEachClick) {
    for (long vs : {1L, 64L, 1000L, 10000L}) {
        SCOPED_TRACE(vs);
        restart_host(vs);
        // two clicks inside one block, a negative click, clicks across a block boundary
        auto in = clicks(30000, {{5, 1.0f},
                                 {9, 0.5f},
                                 {2047, -1.0f},
                                 {2048, 1.0f},
                                 {9999, 1.0f},
                                 {10000, 1.0f},
                                 {25000, 1.0f}});
        // The list returns the position to 0, so value 1 plays until the click at sample 5. The
        // sixth click lands on 10000 and wraps from 6 back to 1.
        start("", in, {"external_clock 1", "list 1 2 3 4 5 6"});
        run_samples(40000);
        std::vector<Change> want = {{0, 1},    {5, 2},    {9, 3},     {2047, 4},
                                    {2048, 5}, {9999, 6}, {10000, 1}, {25000, 2}};
        EXPECT_EQ(changes(), want);
        // the envelope restarts at every click and is 0 one step length after the last
        const auto& e = envelope();
        for (long i = 10000; i < 25000; ++i) ASSERT_NEAR(e[i], defaults.at(i - 10000), 2e-6) << i;
        for (long i = 25000; i < 36025; ++i) ASSERT_NEAR(e[i], defaults.at(i - 25000), 2e-6) << i;
        // Sample 36024 is the last of the 11025 after the click at 25000 and is still in the
        // release; the zeros begin one sample later.
        EXPECT_GT(e[36024], 0.0f);
        for (long i = 36025; i < 40000; ++i) ASSERT_EQ(e[i], 0.0f) << i;
        host::dsp_stop();
        host::destroy_all();
    }
}

TEST_F(Stepvolt, ExternalClockHoldsTheEnvelopeAtZeroWithoutClicks) {
    start("", {}, {"external_clock 1"});
    run_samples(11025 * 3);
    const auto& e = envelope();
    // the step clock starts at the step length: nothing sounds until a click
    for (float v : e) ASSERT_EQ(v, 0.0f);
    // Without a click no step is taken, so the value outlet holds position 0, which is 313, rather
    // than 511 as under the internal clock.
    EXPECT_EQ(changes(), (std::vector<Change>{{0, 313}}));
}

TEST_F(Stepvolt, ExternalClockBangsAtPositionZero) {
    host::set_vector_size(64);
    start("", clicks(1000, {{10, 1}, {100, 1}, {200, 1}, {300, 1}}),
          {"external_clock 1", "banggate 1"});
    run_samples(1024);
    // positions 1, 2, 0, 1: the third click returns to 0
    ASSERT_EQ(bangs(), 1);
    EXPECT_EQ(host::sent(x, 2)[0].block, 200 / 64 + 1);
}

TEST_F(Stepvolt, FourstageSetsTheEnvelope) {
    start("", {}, {"fourstage 20 30 100 0.25"});
    run_samples(11025 * 2);
    // ms() is needed here, as 20 and 30 ms come to 881 and 1322 samples after the float rounding,
    // not 882 and 1323.
    Envelope want{ms(20), ms(30), ms(100), 11025, 0.25};
    const auto& e = envelope();
    for (long i = 0; i < 11025 * 2; ++i) ASSERT_NEAR(e[i], want.at(i % 11025), 2e-6) << i;
}

// Segments of 0 samples are skipped: no attack, decay or release leaves the
// sustain level for the whole step, with no division by a zero length.
TEST_F(Stepvolt, FourstageWithZeroSegments) {
    start("", {}, {"fourstage 0 0 0 0.25"});
    run_samples(11025 * 2);
    for (float v : envelope()) ASSERT_EQ(v, 0.25f);
}

TEST_F(Stepvolt, FourstageLongerThanTheStepHasNoSustain) {
    start("", {}, {"fourstage 100 100 300 0.5"});
    run_samples(11025);
    long a = ms(100), d = ms(100), r = ms(300);  // 4410, 4410, 13230
    ASSERT_GT(a + d + r, 11025);
    const auto& e = envelope();
    for (long c = 0; c < 11025; ++c) {
        // Written out rather than taken from Envelope, as a separate check of the overlong case.
        // The release starts at sample 8820 with 0.5 * 2205 / 13230, about 0.083, directly after a
        // decay that ends near 0.5.
        double want = c < a       ? double(c) / a
                      : c < a + d ? 1.0 - 0.5 * double(c - a) / d
                                  : 0.5 * double(11025 - c) / r;  // release from the decay's end
        ASSERT_NEAR(e[c], want, 2e-6) << c;
    }
}

TEST_F(Stepvolt, FourstageNeedsFourNumbers) {
    start();
    host::clear_console();
    host::send_text(x, "fourstage 1 2 3");
    host::send_text(x, "fourstage 1 2 3 x");
    host::send_text(x, "fourstage 1 2 3 4 5");
    auto e = entries();
    ASSERT_EQ(e.size(), 3u);
    for (auto& l : e) {
        EXPECT_TRUE(l.is_error);
        EXPECT_EQ(l.text, "stepvolt~: bad arguments for fourstage");
    }
    run_samples(11025);
    // A refused message must leave all four settings alone, including the numbers that were valid
    // before the bad argument.
    for (long i = 0; i < 11025; ++i) ASSERT_NEAR(envelope()[i], defaults.at(i), 2e-6);
}

TEST_F(Stepvolt, EnvelopeGateOffWritesTheConstantLevel) {
    // The constant level is the third creation argument, or 0.5 when it is not given.
    for (auto [args, level] : {std::pair{"", 0.5f}, std::pair{"120 2 0.3", 0.3f}}) {
        restart_host(64);
        start(args, {}, {"fourstagegate 0"});
        run_samples(11025 * 2);
        for (float v : envelope()) ASSERT_EQ(v, level);
        EXPECT_EQ(changes(11025 * 2).size(), 2u);  // the steps go on
        host::send_text(x, "fourstagegate 1");
        host::clear_taps();
        run_samples(64);
        // The steps kept running while the gate was off: the run ended at sample 22080, 30 samples
        // into the third step, so the envelope resumes in its attack near 30 / 220 = 0.14.
        EXPECT_NE(envelope()[0], level);
        host::dsp_stop();
        host::destroy_all();
    }
}

TEST_F(Stepvolt, CreationArguments) {
    struct Case {
        const char* args;
        long step;
        float level;
    };
    const Case cases[] = {
        {"100 3 0.25", 8820, 0.25f},  // 60 / 100 / 3 = 0.2 s
        {"60 1", 44100, 0.5f},
        {"-5 0 -1", 11025, 0.5f},  // every value replaced by its default
        {"0 0.9 0", 11025, 0.5f},  // 0.9 divisions truncate to 0: 2
        {"120 2.7", 11025, 0.5f},  // 2.7 truncates to 2
        {"120 4", 5512, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        restart_host(64);
        start(c.args, {}, {"fourstagegate 0"});
        run_samples(c.step * 2 + 1);
        auto ch = changes();
        ASSERT_GE(ch.size(), 3u);
        EXPECT_EQ(ch[1].sample, c.step);
        // Checks that the lost fraction does not accumulate: with "120 4" a step of 5512.5 samples
        // is cut to 5512 each time, so the second change comes at 11024, not 11025.
        EXPECT_EQ(ch[2].sample, 2 * c.step);
        EXPECT_EQ(envelope()[0], c.level);
        EXPECT_TRUE(lines().empty());
        host::dsp_stop();
        host::destroy_all();
    }
}

TEST_F(Stepvolt, TempoKeepsTheStepClock) {
    start();
    run_samples(6400);                // 6400 samples into the first step
    host::send_text(x, "tempo 240");  // 5512 samples: already passed, the next sample steps
    host::clear_taps();
    run_samples(5512 * 2 + 1);
    auto c = changes();
    ASSERT_GE(c.size(), 3u);
    EXPECT_EQ(c[0], (Change{0, 71}));
    // Only the first step after the change is early. From there the clock restarts at 0 and counts
    // the new length.
    EXPECT_EQ(c[1], (Change{5512, 313}));
    // the envelope follows the new step: sustain 5512 - 220 - 440 - 8820 < 0, so none
    Envelope want{220, 440, 8820, 5512, 0.707};
    for (long i = 0; i < 5512; ++i) ASSERT_NEAR(envelope()[i], want.at(i), 2e-6) << i;
}

TEST_F(Stepvolt, TempoZeroIsTheDefaultAndNegativeStepsEverySample) {
    start();
    host::send_text(x, "tempo 0");
    run_samples(11025 * 2 + 1);
    EXPECT_EQ(changes()[1].sample, 11025);
    host::send_text(x, "list 1 2");
    host::send_text(x, "tempo -10");
    host::clear_taps();
    run_samples(64);
    // The position is 0 after the list, and the first sample already steps, so the even samples
    // carry the second value.
    for (long i = 0; i < 64; ++i) ASSERT_EQ(values()[i], i % 2 == 0 ? 2.0f : 1.0f) << i;
    for (float v : envelope()) ASSERT_TRUE(std::isfinite(v));
}

TEST_F(Stepvolt, HugeDivisionCountStepsEverySample) {
    start("120 1e30", {}, {"list 1 2"});  // a step of 0 samples: even the first sample steps
    run_samples(64);
    for (long i = 0; i < 64; ++i) ASSERT_EQ(values()[i], i % 2 == 0 ? 2.0f : 1.0f) << i;
    // A step of 0 samples leaves no room for any segment, but the envelope must still not produce
    // infinity or NaN from a division.
    for (float v : envelope()) ASSERT_TRUE(std::isfinite(v));
}

TEST_F(Stepvolt, MuteWritesZerosAndHoldsTheSequence) {
    start();
    run_samples(640);
    host::send_text(x, "mute 1");
    host::clear_taps();
    run_samples(20000);
    for (float v : values()) ASSERT_EQ(v, 0.0f);
    for (float v : envelope()) ASSERT_EQ(v, 0.0f);
    host::send_text(x, "mute 0");
    host::clear_taps();
    run_samples(11025);
    auto c = changes();
    EXPECT_EQ(c[0], (Change{0, 511}));
    // The 20000 muted samples do not count toward the step: 640 ran before the mute, so 11025 -
    // 640 = 10385 remain afterwards.
    EXPECT_EQ(c[1], (Change{11025 - 640, 71}));
}

TEST_F(Stepvolt, Report) {
    x = make("stepvolt~");
    host::clear_console();
    host::send_text(x, "report");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"randstate: 0", "rval: 0", "seqpt: 0", "manual rnd pos: 0",
                                        "313.000000", "511.000000", "71.000000"}));
}

TEST_F(Stepvolt, ReadfileListsTheNumbers) {
    x = make("stepvolt~");
    // Mixes spaces, a newline, a tab, a sign and an exponent, all of which must read as ordinary
    // separated numbers.
    std::string path = temp_file("tk_stepvolt_good.txt", "1 2.5\n\t-3e2  4\n");
    host::clear_console();
    ASSERT_TRUE(host::send(x, "readfile", {host::sym_atom(path.c_str())}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"requested path: " + path, "1.000000", "2.500000",
                                                 "-300.000000", "4.000000"}));
    for (auto& l : entries()) EXPECT_FALSE(l.is_error) << l.text;
    // only listed: the sequence is unchanged
    host::clear_console();
    host::send_text(x, "report");
    EXPECT_EQ(lines()[4], "313.000000");
    std::remove(path.c_str());
}

TEST_F(Stepvolt, ReadfileStopsAtTheFirstItemThatIsNotANumber) {
    x = make("stepvolt~");
    std::string path = temp_file("tk_stepvolt_bad.txt", "1 2.5 x 4");
    host::clear_console();
    host::send(x, "readfile", {host::sym_atom(path.c_str())});
    // The 4 after the bad item is not listed, and the message gives the count of numbers read up
    // to that point.
    EXPECT_EQ(lines(),
              (std::vector<std::string>{
                  "requested path: " + path, "1.000000", "2.500000",
                  "stepvolt~: " + path + ": not a number after 2 numbers, reading stopped"}));
    std::remove(path.c_str());
}

TEST_F(Stepvolt, ReadfileOfAMissingOrUnreadableFile) {
    x = make("stepvolt~");
    std::string missing = ::testing::TempDir() + "/tk_stepvolt_no_such_file.txt";
    // Removes any leftover of an earlier run, so that the open is sure to fail.
    std::remove(missing.c_str());
    host::clear_console();
    host::send(x, "readfile", {host::sym_atom(missing.c_str())});
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"requested path: " + missing, "could not open file!"}));
    for (auto& l : entries()) EXPECT_FALSE(l.is_error) << l.text;

    std::string dir = ::testing::TempDir();  // opens, but cannot be read as text
    host::clear_console();
    host::send(x, "readfile", {host::sym_atom(dir.c_str())});
    auto l = lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], "requested path: " + dir);
    // Platforms differ on whether a directory can be opened as a stream. Either the open fails or
    // the first read does, and both outcomes are accepted.
    EXPECT_TRUE(l[1] == "could not open file!" ||
                l[1] == "stepvolt~: " + dir + ": read error after 0 numbers")
        << l[1];

    host::clear_console();
    host::send(x, "readfile", {});
    EXPECT_EQ(lines(), (std::vector<std::string>{"requested path: ", "could not open file!"}));
}

TEST_F(Stepvolt, ClockMethodTakesEffectAtTheNextDsp) {
    start("", clicks(64, {{3, 1.0f}}));
    host::clear_console();
    host::send_text(x, "external_clock 1");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{
                  "method is 2", "this only takes effect with DACs turned off and on again"}));
    run_samples(64);
    EXPECT_EQ(changes(), (std::vector<Change>{{0, 511}}));  // still the internal clock
    host::dsp_stop();
    host::clear_console();
    host::send_text(x, "internal_clock 0");  // 0: external
    host::send_text(x, "external_clock 0");  // 0: internal
    host::send_text(x, "internal_clock 0");
    // With DSP off, the reminder about the DACs is not posted. The last message wins and selects
    // the external clock, as the step at sample 3 below shows.
    EXPECT_EQ(lines(), std::vector<std::string>{"method is 1"});
    // The first run has used up the original 64 samples, so the source needs a new click before
    // DSP starts again.
    host::set_source(src, clicks(64, {{3, 1.0f}}));
    host::clear_taps();
    host::dsp_start();
    run_samples(64);
    EXPECT_EQ(changes(), (std::vector<Change>{{0, 511}, {3, 71}}));
}

TEST_F(Stepvolt, ZeroSampleRateAtCreation) {
    host::set_sample_rate(0);
    x = make("stepvolt~");
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_TRUE(entries()[0].is_error);
    EXPECT_EQ(entries()[0].text, "zero sampling rate - set to 44100");
    taps = {host::tap(x, 0)};
    host::dsp_start();
    run_samples(11025 + 1);
    EXPECT_EQ(changes(), (std::vector<Change>{{0, 511}, {11025, 71}}));
}

TEST_F(Stepvolt, ZeroSampleRateAtDspKeeps44100) {
    x = make("stepvolt~");
    taps = {host::tap(x, 0)};
    host::set_sample_rate(0);
    host::clear_console();
    host::dsp_start();
    EXPECT_EQ(lines(), std::vector<std::string>{"warning: zero sampling rate!"});
    run_samples(11025 + 1);
    EXPECT_EQ(changes(), (std::vector<Change>{{0, 511}, {11025, 71}}));
}

TEST_F(Stepvolt, NewSampleRateAtDspRestartsTheStep) {
    start("", {}, {"list 1 2 3"});
    run_samples(11025 + 640);  // playing 2, position 1
    host::dsp_stop();
    host::set_sample_rate(48000);
    host::clear_taps();
    host::dsp_start();
    run_samples(3 * 12000 + 1);
    // 0.25 s at 48000 Hz: 12000 samples; the current value is reset to the first one while
    // the position stays
    std::vector<Change> want = {{0, 3}, {12000, 1}, {24000, 2}, {36000, 3}};
    EXPECT_EQ(changes(), want);
    // At 48000 Hz the segments come to 239, 479 and 9600 samples, which leaves 1682 for the
    // sustain.
    Envelope e48{ms(5, 48000), ms(10, 48000), ms(200, 48000), 12000, 0.707};
    for (long i = 0; i < 24000; ++i) ASSERT_NEAR(envelope()[i], e48.at(i % 12000), 2e-6) << i;
}

TEST_F(Stepvolt, OutletsAndAssist) {
    x = make("stepvolt~");
    EXPECT_EQ(host::inlet_count(x), 1);
    EXPECT_EQ(host::outlet_count(x), 3);
    EXPECT_TRUE(host::outlet_is_signal(x, 0));
    EXPECT_TRUE(host::outlet_is_signal(x, 1));
    EXPECT_FALSE(host::outlet_is_signal(x, 2));
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Input ");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output ");
    EXPECT_EQ(host::assist(x, 2, 1), "(signal) FOURSTAGE Envelope ");
    EXPECT_EQ(host::assist(x, 2, 2), "(bang) On Sequence Start");
    // An index past the last inlet or outlet must leave the caller's text untouched.
    EXPECT_EQ(host::assist(x, 1, 1, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 3, "keep"), "keep");
}

TEST_F(Stepvolt, ClockNeverFiresAfterFree) {
    host::set_vector_size(64);
    // A sequence of one value returns to position 0 at each step, so the single click is enough to
    // ask the clock for a bang.
    start("", clicks(64, {{10, 1}}), {"external_clock 1", "banggate 1", "list 5"});
    host::run(1);
    host::destroy(x);
    // The object is gone, so the fixture must not keep a pointer to it. The two further vectors
    // give a clock left behind the chance to fire.
    x = nullptr;
    host::run(2);
}

}  // namespace
