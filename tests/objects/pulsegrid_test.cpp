/*
 * Checks the pulsegrid~ object, which puts single-sample clicks on one outlet per beat stream, by
 * running it in a test host and comparing exact click positions. A typical test creates the
 * object, sends it text messages, runs whole signal vectors, then reads the recorded outlets
 * through clicks_of or the printed state through beatinfo. Tempo, sample rate and period fix the
 * spacing: at 120 BPM and 44100 Hz a beat is 22050 samples. Calling clear_taps before a run makes
 * positions count from that point.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

class Pulsegrid : public ObjectTest {
  protected:
    t_object* src = nullptr;
    std::vector<t_object*> outs;

    // Creates the object with a trigger source on its inlet and a tap on every outlet.
    void start(const std::string& text, std::vector<float> trigger = {}) {
        open(text, {std::move(trigger)});
        ASSERT_NE(x, nullptr);
        src = sources.at(0);
        outs = taps;
    }

    // Sample indices of the clicks on outlet k; every click must be exactly 1.
    std::vector<long> clicks_of(long k) const {
        std::vector<long> at;
        const auto& v = host::tapped(outs.at(static_cast<std::size_t>(k)));
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (v[i] == 0.0f) continue;
            EXPECT_EQ(v[i], 1.0f) << "sample " << i;
            at.push_back(static_cast<long>(i));
        }
        return at;
    }

    // The "beatinfo" line of stream k, written from the formula.
    static std::string info_line(int k, double relative, double samples_per_beat) {
        char s[256];
        // Samples are beats times beat length, so the last figure printed is 1 / relative: 0.25
        // beats of 22050 samples give 5512.5 and a ratio of 4. A negative duration makes both
        // figures negative.
        double samples = relative * samples_per_beat;
        std::snprintf(s, sizeof s,
                      "%d: relative duration %.10f, samples %.10f samples ratio to 1 beat: %.10f",
                      k, relative, samples, samples_per_beat / samples);
        return s;
    }
    static std::string fixed(const char* format, double v) {
        char s[128];
        std::snprintf(s, sizeof s, format, v);
        return s;
    }
    std::vector<std::string> beatinfo() {
        // Clearing first leaves only the reply: tempo, beat length, then a line per stream, so two
        // streams make four lines. Earlier console text is lost, so errors must be read before
        // this call.
        host::clear_console();
        host::send_text(x, "beatinfo");
        return lines();
    }
};

// A stream of period d samples restarted at sample j clicks at j + ceil(m * d).
std::vector<long> expected_clicks(double period, long from, long until) {
    // Needs a positive period, since the loop ends only when a click reaches until. Each position
    // comes from m directly, not from adding rounded gaps, so half samples do not drift: 5512.5
    // from 0 gives 0, 5513, 11025, 16538.
    std::vector<long> at;
    for (long m = 0;; ++m) {
        long s = from + static_cast<long>(std::ceil(static_cast<double>(m) * period));
        if (s >= until) break;
        at.push_back(s);
    }
    return at;
}

class PulsegridSizes : public Pulsegrid, public ::testing::WithParamInterface<long> {};

TEST_P(PulsegridSizes, ClicksLandOnTheComputedSamples) {
    host::set_vector_size(GetParam());
    // Sample 30001 is not the first of a vector at any size above 1: it has offset 49 with 64 and
    // offset 1 with 1000 or 10000. The restart must therefore work mid-vector, and an impulse of
    // 0.25 must be enough.
    const long total = 70000, trigger = 30001;
    // 120 BPM at 44100 Hz: 22050 samples a beat
    start("pulsegrid~ 120 4 3 0.5", clicks(total, {{trigger, 0.25f}}));
    run_samples(total);
    const double periods[] = {5512.5, 7350.0, 44100.0};
    for (long k = 0; k < 3; ++k) {
        std::vector<long> want;
        for (long s : expected_clicks(periods[k], 0, trigger)) want.push_back(s);
        for (long s : expected_clicks(periods[k], trigger, total)) want.push_back(s);
        auto got = clicks_of(k);
        // Whole vectors are run, so the recording can pass total: at size 64 it reaches 70016.
        // Clicks in that tail are dropped because want stops at total.
        got.erase(std::remove_if(got.begin(), got.end(), [&](long s) { return s >= total; }),
                  got.end());
        EXPECT_EQ(got, want) << "stream " << k + 1;
    }
    // a quarter beat of 5512.5 samples: gaps of 5513 and 5512 in turn
    auto first = clicks_of(0);
    ASSERT_GE(first.size(), 5u);
    EXPECT_EQ(first[1] - first[0], 5513);
    EXPECT_EQ(first[2] - first[1], 5512);
    EXPECT_EQ(first[3] - first[2], 5513);
    EXPECT_TRUE(lines().empty()) << console_dump();
}

INSTANTIATE_TEST_SUITE_P(VectorSizes, PulsegridSizes, ::testing::Values(1L, 64L, 1000L, 10000L));

TEST_F(Pulsegrid, KeepsTimeWhenTheVectorSizeChanges) {
    start("pulsegrid~ 120 3");  // 7350 samples
    long done = 0;
    for (long vs : {64L, 10000L, 1L, 9000L, 1000L}) {
        // The sample rate stays the same, so the countdown must carry on across each stop and
        // start. In the end done is 63192, which covers nine clicks, the last at 58800.
        host::dsp_stop();
        host::set_vector_size(vs);
        host::dsp_start();
        host::run(vs == 1 ? 3000 : 3);
        done += (vs == 1 ? 3000 : 3) * vs;
    }
    EXPECT_EQ(clicks_of(0), expected_clicks(7350.0, 0, done));
}

TEST_F(Pulsegrid, PeriodMessagesSetEveryStreamAndRestartThem) {
    struct Case {
        const char* message;
        double first, second;  // periods in beats
    };
    // The divbeats values divide one beat, msbeats and sampbeats go through the beat length of
    // 22050 samples, and ratiobeats takes pairs as fractions of a whole note of four beats: 3 / 4
    // gives 3, and 1 / 8 gives 0.5.
    const Case cases[] = {
        {"beats 2 0.25", 2.0, 0.25},
        {"divbeats 4 8", 0.25, 0.125},
        {"msbeats 250 1000", 0.5, 2.0},  // 11025 and 44100 samples
        {"sampbeats 11025.5 441", 11025.5 / 22050.0, 0.02},
        {"ratiobeats 1 4 1 8", 1.0, 0.5},    // a quarter and an eighth note
        {"ratiobeats 3 4 -1 8", 3.0, -0.5},  // negative periods are taken
    };
    start("pulsegrid~ 120 1 1");
    // Moves both streams 320 samples into periods of 22050, so that the click at 0 in the first
    // case can come only from a restart.
    host::run(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        host::clear_taps();
        ASSERT_TRUE(host::send_text(x, c.message));
        host::run(1);
        // both streams click on the first sample after the message
        EXPECT_EQ(clicks_of(0).at(0), 0);
        EXPECT_EQ(clicks_of(1).at(0), 0);
        auto info = beatinfo();
        ASSERT_EQ(info.size(), 4u);
        EXPECT_EQ(info[0], "tempo 120.0000000000");
        EXPECT_EQ(info[1], "samples in one beat: 22050.0000000000");
        EXPECT_EQ(info[2], info_line(0, c.first, 22050.0));
        EXPECT_EQ(info[3], info_line(1, c.second, 22050.0));
    }
}

TEST_F(Pulsegrid, SampleAndSubSamplePeriods) {
    start("pulsegrid~ 120 1 1 1");
    ASSERT_TRUE(host::send_text(x, "sampbeats 11025.5 0.5 1"));
    host::clear_taps();
    // 40000 is exactly 625 vectors of 64, so the click count can be compared with the sample count
    // without trimming a tail.
    run_samples(40000);
    EXPECT_EQ(clicks_of(0), expected_clicks(11025.5, 0, 40000));
    EXPECT_EQ(clicks_of(1).size(), 40000u);  // below one sample: a click at every sample
    EXPECT_EQ(clicks_of(2).size(), 40000u);  // exactly one sample
    ASSERT_TRUE(host::send_text(x, "beats -1 1 1"));
    host::clear_taps();
    run_samples(6400);
    EXPECT_EQ(clicks_of(0).size(), 6400u);  // a negative period clicks at every sample too
}

// Milliseconds become whole samples (truncated) before they become beats.
TEST_F(Pulsegrid, MillisecondsBecomeWholeSamples) {
    start("pulsegrid~ 120 1 1");
    ASSERT_TRUE(host::send_text(x, "msbeats 10.01 0.5"));  // 441.441 and 22.05 samples
    host::clear_taps();
    // The truncation shows from the second click on: it falls at 441, where a period of 441.441
    // would put it at 442.
    run_samples(64 * 79);
    EXPECT_EQ(clicks_of(0), expected_clicks(441.0, 0, 64 * 79));
    EXPECT_EQ(clicks_of(1), expected_clicks(22.0, 0, 64 * 79));
    auto info = beatinfo();
    ASSERT_EQ(info.size(), 4u);
    EXPECT_EQ(info[2], info_line(0, 441.0 / 22050.0, 22050.0));
    EXPECT_EQ(info[3], info_line(1, 22.0 / 22050.0, 22050.0));
}

TEST_F(Pulsegrid, OutletsNeverShareTheInletVector) {
    x = make("pulsegrid~ 120 1");
    // The flag makes MSP give inlets and outlets separate buffers. Without it, writing clicks to
    // an outlet could overwrite trigger samples that are still to be read.
    EXPECT_TRUE(reinterpret_cast<t_pxobject*>(x)->z_misc & Z_NO_INPLACE);
}

TEST_F(Pulsegrid, ASubSamplePeriodOwesNothingAfterATempoChange) {
    start("pulsegrid~ 120 1");
    ASSERT_TRUE(host::send_text(x, "beats 0.0000152587890625"));  // 2^-16 beats: 0.336 samples
    // Each click uses up one sample while its period grants only 0.336. If that shortfall were
    // carried over, it would pass 4200 samples here, and the slower stream below would click on
    // every sample.
    host::run(100);                                               // 6400 clicks
    ASSERT_TRUE(host::send_text(x, "tempo 0.1171875"));  // 1024 times slower: 344.53125 samples
    host::clear_taps();
    run_samples(3000);
    // the countdown stood at 0: a click now, then every period counted one sample early
    std::vector<long> want{0};
    // The list runs 0, 344, 689, 1033 and so on. The bound is 3008 because 3000 samples round up
    // to 47 vectors of 64.
    for (long m = 1; std::ceil(m * 344.53125) - 1 < 3008; ++m)
        want.push_back(static_cast<long>(std::ceil(m * 344.53125)) - 1);
    EXPECT_EQ(clicks_of(0), want);
}

TEST_F(Pulsegrid, DoublingTheTempoHalvesCountdownsAndPeriods) {
    start("pulsegrid~ 120 1 2");
    ASSERT_TRUE(host::send_text(x, "msbeats 500 250"));  // 22050 and 11025 samples
    host::clear_taps();
    host::run(16);  // 1024 samples: 21027 and 10002 samples left after the first click
    // Unlike a period message, a tempo change restarts nothing. It scales the samples left by old
    // over new tempo, here 120 / 240.
    ASSERT_TRUE(host::send_text(x, "tempo 240"));
    run_samples(40000);
    // 21027 / 2 = 10513.5 left: the next click 10514 samples on, then every 11025
    EXPECT_EQ(clicks_of(0), (std::vector<long>{0, 11537, 22562, 33587}));
    // 10002 / 2 = 5001 left, then every 5512.5
    auto second = clicks_of(1);
    ASSERT_GE(second.size(), 4u);
    EXPECT_EQ(second[0], 0);
    // A countdown of c clicks on the c-th sample from here, at index c - 1, so 5001 left at 1024
    // means 6024. In the same way stream one clicks at 1024 + 10514 - 1 = 11537.
    EXPECT_EQ(second[1], 1024 + 5001 - 1);
    EXPECT_EQ(second[2], 1024 + 5001 - 1 + 5513);
    EXPECT_EQ(second[3], 1024 + 5001 - 1 + 11025);
    auto info = beatinfo();
    ASSERT_EQ(info.size(), 4u);
    EXPECT_EQ(info[0], "tempo 240.0000000000");
    EXPECT_EQ(info[1], "samples in one beat: 11025.0000000000");
    // Periods are kept in beats, so the 500 ms set at 120 BPM remain one beat and now last 250 ms.
    EXPECT_EQ(info[2], info_line(0, 1.0, 11025.0));
    EXPECT_EQ(info[3], info_line(1, 0.5, 11025.0));
}

TEST_F(Pulsegrid, TriggerDuringPauseClicksOnResume) {
    start("pulsegrid~ 120 1", clicks(200, {{100, 1.0f}}));
    host::run(1);  // click at 0
    ASSERT_TRUE(host::send_text(x, "pause"));
    host::run(2);  // 64 to 191: the trigger at 100 restarts without a click
    ASSERT_TRUE(host::send_text(x, "resume"));
    run_samples(30000 - 192);
    EXPECT_EQ(clicks_of(0), (std::vector<long>{0, 192, 192 + 22050}));
}

TEST_F(Pulsegrid, ArmWaitsForResumeThenAllClickTogether) {
    start("pulsegrid~ 120 1 3");
    host::run(10);  // clicks at 0 on both
    // At 640 neither stream is near its next click, the earlier being due at 7350, so the shared
    // click at 1280 must come from arm and resume.
    ASSERT_TRUE(host::send_text(x, "arm"));
    host::run(10);
    ASSERT_TRUE(host::send_text(x, "resume"));
    run_samples(10000);
    EXPECT_EQ(clicks_of(0), (std::vector<long>{0, 1280}));
    EXPECT_EQ(clicks_of(1), (std::vector<long>{0, 1280, 1280 + 7350}));
}

TEST_F(Pulsegrid, MuteFreezesTheStreams) {
    start("pulsegrid~ 120 1", clicks(2000, {{1000, 1.0f}}));
    host::run(10);
    ASSERT_TRUE(host::send_text(x, "mute 1"));
    host::run(100);                               // the trigger at 1000 comes while muted: ignored
    ASSERT_TRUE(host::send_text(x, "mute 0.7"));  // truncated: off
    run_samples(40000);
    // The 6400 muted samples are added to the wait, giving 28450. A trigger that counted would
    // have begun a new period and moved this click.
    EXPECT_EQ(clicks_of(0), (std::vector<long>{0, 22050 + 6400}));
}

TEST_F(Pulsegrid, NewSampleRateRestartsEveryStreamOneSampleEarly) {
    start("pulsegrid~ 120 1");
    host::run(10);
    host::dsp_stop();
    host::set_sample_rate(48000);  // 24000 samples a beat
    // Unlike the restarts at an unchanged rate in the vector size test, this one discards the
    // countdown. Only the first gap is a sample short; the click at 640 + 47999 comes a full 24000
    // after the one before.
    host::dsp_start();
    run_samples(60000);
    // the countdown restarts from 0: the second click comes after 23999 samples
    EXPECT_EQ(clicks_of(0), (std::vector<long>{0, 640, 640 + 23999, 640 + 47999}));
    auto info = beatinfo();
    ASSERT_EQ(info.size(), 3u);
    EXPECT_EQ(info[1], "samples in one beat: 24000.0000000000");
}

TEST_F(Pulsegrid, RefusesTooFewOrTooManyStreams) {
    struct Case {
        std::string text;
        std::string line;
    };
    std::string many = "pulsegrid~ 120";
    for (int k = 0; k < 257; ++k) many += " 1";
    const Case cases[] = {
        {"pulsegrid~", "pulsegrid~: there must be at least 1 beat stream"},
        {"pulsegrid~ 120", "pulsegrid~: there must be at least 1 beat stream"},
        {many, "pulsegrid~: exceeded maximum of 256 beat values"},
    };
    for (const Case& c : cases) {
        host::clear_console();
        EXPECT_EQ(host::create_text(c.text), nullptr);
        auto got = entries();
        ASSERT_EQ(got.size(), 1u) << console_dump();
        EXPECT_TRUE(got[0].is_error);
        EXPECT_EQ(got[0].text, c.line);
    }
    // 256 streams is the most
    std::string most = "pulsegrid~ 120";
    for (int k = 0; k < 256; ++k) most += " 2";
    t_object* y = make(most);
    EXPECT_EQ(host::outlet_count(y), 256);
}

TEST_F(Pulsegrid, CreationFallbacks) {
    // The zero rate, negative tempo and zero divisor are each replaced, by 44100 Hz, 120 BPM and
    // one beat, and creation goes on. Only the divisor is reported as an error.
    host::set_sample_rate(0);
    host::clear_console();
    x = make("pulsegrid~ -3 0 2");
    auto got = entries();
    ASSERT_EQ(got.size(), 3u) << console_dump();
    EXPECT_EQ(got[0].text, "sr autoset to 44100");
    EXPECT_EQ(got[1].text, "tempo autoset to 120 BPM");
    EXPECT_FALSE(got[0].is_error);
    EXPECT_FALSE(got[1].is_error);
    EXPECT_TRUE(got[2].is_error);
    EXPECT_EQ(got[2].text, "pulsegrid~: zero divisor given for beat stream 1");
    auto info = beatinfo();
    ASSERT_EQ(info.size(), 4u);
    EXPECT_EQ(info[0], "tempo 120.0000000000");
    EXPECT_EQ(info[2], info_line(0, 1.0, 22050.0));
    EXPECT_EQ(info[3], info_line(1, 0.5, 22050.0));
    // the zero rate at "dsp" is replaced too, with the warning
    host::clear_console();
    outs.push_back(host::tap(x, 0));
    host::dsp_start();
    EXPECT_EQ(lines(), std::vector<std::string>{"warning: zero sampling rate!"});
    host::run(2);
    EXPECT_EQ(clicks_of(0), std::vector<long>{0});
}

TEST_F(Pulsegrid, BadPeriodMessages) {
    struct Case {
        const char* message;
        std::vector<std::string> errors;
        double first, second;  // periods in beats afterwards
    };
    // A bad value changes only its own stream; the rest of the message applies. A zero divisor
    // counts as 1, so the pair 1 0 gives 4 * 1 / 1 = 4 beats. An illegal duration becomes one
    // second, 2 beats at 120 BPM. A wrong number of values leaves both periods alone.
    const Case cases[] = {
        {"beats 1", {"pulsegrid~: arguments did not match metro count 2"}, 1.0, 0.5},
        {"ratiobeats 1 4 1", {"pulsegrid~: arguments did not match metro count 2"}, 1.0, 0.5},
        {"beats 0 2", {"pulsegrid~: zero divisor given for beat stream 1"}, 1.0, 2.0},
        {"divbeats 4 0", {"pulsegrid~: zero divisor given for beat stream 2"}, 0.25, 1.0},
        {"ratiobeats 1 0 1 2", {"pulsegrid~: zero divisor given for beat stream 1"}, 4.0, 2.0},
        {"msbeats -5 250", {"pulsegrid~: illegal duration for beat stream 1"}, 2.0, 0.5},
        {"sampbeats 22050 0",
         {"pulsegrid~: illegal duration for beat stream 2"},
         1.0,
         2.0},  // one second
        {"msbeats 0 0",
         {"pulsegrid~: illegal duration for beat stream 1",
          "pulsegrid~: illegal duration for beat stream 2"},
         2.0,
         2.0},
    };
    start("pulsegrid~ 120 1 2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Restores known periods for each case. The three vectors that follow move the streams
        // past the click this message causes.
        ASSERT_TRUE(host::send_text(x, "beats 1 0.5"));
        host::run(3);
        host::clear_console();
        host::clear_taps();
        ASSERT_TRUE(host::send_text(x, c.message));
        auto got = entries();
        ASSERT_EQ(got.size(), c.errors.size()) << console_dump();
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(got[i].is_error);
            EXPECT_EQ(got[i].text, c.errors[i]);
        }
        auto info = beatinfo();
        ASSERT_EQ(info.size(), 4u);
        EXPECT_EQ(info[2], info_line(0, c.first, 22050.0));
        EXPECT_EQ(info[3], info_line(1, c.second, 22050.0));
        // a refused message restarts nothing
        host::run(1);
        bool refused = c.errors[0].find("metro count") != std::string::npos;
        // The streams are 192 samples into periods of 22050 and 11025, so a click in this vector
        // can come only from a restart.
        EXPECT_EQ(clicks_of(0).empty(), refused);
    }
}

TEST_F(Pulsegrid, IllegalTempoChangesNothing) {
    start("pulsegrid~ 90 1");
    for (const char* t : {"tempo 0", "tempo -10"}) {
        host::clear_console();
        ASSERT_TRUE(host::send_text(x, t));
        auto got = entries();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(got[0].is_error);
        // Adding 6 skips the characters of "tempo " so that atof sees just the number.
        EXPECT_EQ(got[0].text, fixed("illegal tempo: %f", std::atof(t + 6)));
    }
    auto info = beatinfo();
    EXPECT_EQ(info[0], "tempo 90.0000000000");
    EXPECT_EQ(info[1], fixed("samples in one beat: %.10f", 60.0 / 90.0 * 44100.0));
}

TEST_F(Pulsegrid, Assist) {
    x = make("pulsegrid~ 120 1 2 3");
    // The second argument picks the inlet side (1) or the outlet side (2). Indices count from 0
    // but the text counts from 1, so with three outlets index 3 is out of range. An unknown index
    // or side must leave the given text unchanged.
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Trigger Impulse");
    EXPECT_EQ(host::assist(x, 1, 1, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Beat Impulse 1");
    EXPECT_EQ(host::assist(x, 2, 2), "(signal) Beat Impulse 3");
    EXPECT_EQ(host::assist(x, 2, 3, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, -1, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 3, 0, "keep"), "keep");
}

}  // namespace
