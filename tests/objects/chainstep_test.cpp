#include <cmath>
#include <cstdlib>
#include <map>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

class Chainstep : public ObjectTest {
  protected:
    void start(const std::string& text) {
        open(text);
        ASSERT_NE(x, nullptr);
    }
    const std::vector<float>& values() const { return output(0); }
    const std::vector<float>& sync() const { return output(1); }

    // The value of each event, for events of `length` samples from the start:
    // the first event ends one sample early (the counter starts at 0 and counts
    // before it is compared), so event k >= 1 starts at sample k * length - 1.
    std::vector<float> events(long length, long count) const {
        std::vector<float> out;
        const auto& v = values();
        for (long k = 0; k < count; ++k) {
            auto i = static_cast<std::size_t>(k == 0 ? 0 : k * length - 1);
            if (i >= v.size()) break;
            out.push_back(v[i]);
        }
        return out;
    }
    std::vector<std::string> errors_of(const std::string& message) {
        host::clear_console();
        send(message);
        std::vector<std::string> out;
        for (auto& l : entries()) {
            EXPECT_TRUE(l.is_error) << l.text;
            out.push_back(l.text);
        }
        return out;
    }
};

// Transitions between consecutive events, counted by value.
std::map<std::pair<float, float>, long> transitions(const std::vector<float>& ev) {
    std::map<std::pair<float, float>, long> n;
    for (std::size_t k = 1; k < ev.size(); ++k) ++n[{ev[k - 1], ev[k]}];
    return n;
}

long pairs(std::map<std::pair<float, float>, long>& n, float from, float to) {
    return n[{from, to}];
}

// |count - p * total| within five standard deviations of a binomial draw.
void expect_share(long count, long total, double p, const char* what) {
    double sd = std::sqrt(total * p * (1 - p));
    EXPECT_NEAR(static_cast<double>(count), p * total, 5 * sd + 1) << what;
}

class ChainstepSizes : public Chainstep, public ::testing::WithParamInterface<long> {};

// 60 BPM, subdivision 4, 44100 Hz: events of 11025 samples, the ramp rising by
// 1/11025 a sample to 11024/11025 on the last one.
TEST_P(ChainstepSizes, EventsAndRampLandOnTheComputedSamples) {
    host::set_vector_size(GetParam());
    start("chainstep~ 16");
    send("subdiv 4");
    std::srand(7);
    const long length = 11025, total = 4 * length + 500;
    run_samples(total);
    const auto& v = values();
    const auto& r = sync();
    ASSERT_GE(v.size(), static_cast<std::size_t>(total));
    EXPECT_EQ(v[0], 300.0f);
    for (long s = 0; s < total; ++s) {
        long counter = (s + 1) % length;
        ASSERT_NEAR(r[s], static_cast<float>(counter) / static_cast<float>(length), 1e-6)
            << "sample " << s;
        if (s > 0 && counter != 0) {
            ASSERT_EQ(v[s], v[s - 1]) << "value changed inside an event at " << s;
        }
    }
    EXPECT_NEAR(r[2 * length - 2], 11024.0f / 11025.0f, 1e-7);
    EXPECT_EQ(r[2 * length - 1], 0.0f);
    // the default chain: 300 goes to 400 or 500 (values per event)
    EXPECT_TRUE(v[length - 1] == 400.0f || v[length - 1] == 500.0f) << v[length - 1];
    EXPECT_TRUE(lines().empty()) << console_dump();
}

INSTANTIATE_TEST_SUITE_P(VectorSizes, ChainstepSizes, ::testing::Values(1L, 64L, 1000L, 10000L));

TEST_F(Chainstep, DefaultChainFollowsItsTable) {
    start("chainstep~ 8");
    send("subdiv 4410");  // events of 10 samples
    std::srand(11);
    const long count = 40000;
    run_samples(10 * count);
    auto ev = events(10, count);
    auto n = transitions(ev);
    std::map<float, long> from;
    for (auto& [pair, c] : n) from[pair.first] += c;
    // event 2 (500) is always followed by event 0 (300); event 0 never repeats
    EXPECT_EQ(pairs(n, 500, 300), from[500]);
    EXPECT_EQ(pairs(n, 300, 300), 0);
    EXPECT_EQ(pairs(n, 300, 600), 0);
    expect_share(pairs(n, 300, 400), from[300], 0.5, "300 to 400");
    expect_share(pairs(n, 400, 300), from[400], 0.25, "400 to 300");
    expect_share(pairs(n, 400, 400), from[400], 0.5, "400 to 400");
    expect_share(pairs(n, 400, 600), from[400], 0.25, "400 to 600");
    EXPECT_EQ(pairs(n, 400, 500), 0);
    expect_share(pairs(n, 600, 300), from[600], 0.33, "600 to 300");
    expect_share(pairs(n, 600, 500), from[600], 0.34, "600 to 500");
    EXPECT_EQ(pairs(n, 600, 600), 0);
    for (float v : ev) EXPECT_TRUE(v == 300 || v == 400 || v == 500 || v == 600) << v;
}

// One draw of rand() per event, scaled by 1/32768 after the remainder modulo
// 32768, picks the first event whose running sum of odds lies above it.
TEST_F(Chainstep, EachEventIsOneDrawAgainstTheRunningOdds) {
    start("chainstep~");
    send("subdiv 4410");  // events of 10 samples
    const double odds[4][4] = {
        {0, 0.5, 0.5, 0}, {0.25, 0.5, 0, 0.25}, {1, 0, 0, 0}, {0.33, 0.33, 0.34, 0}};
    const float value[4] = {300, 400, 500, 600};
    std::srand(31);
    const long count = 3000;
    run_samples(10 * count);
    std::srand(31);
    std::vector<float> want{300};
    int e = 0;
    for (long k = 1; k < count; ++k) {
        double r = static_cast<double>(std::rand() % 32768) / 32768.0;
        int next = 0;
        double below = 0;
        for (int j = 0; j < 4; ++j) {
            below += static_cast<double>(static_cast<float>(odds[e][j]));
            if (r < below) {
                next = j;
                break;
            }
        }
        e = next;
        want.push_back(value[e]);
    }
    EXPECT_EQ(events(10, count), want);
}

TEST_F(Chainstep, EventOddsAreNormalised) {
    start("chainstep~");
    send("subdiv 4410");
    // 2 2 0 0 becomes 0.5 0.5 0 0: from event 1, events 0 and 1 alike, never 3
    send("event_odds 1 2 2 0 0");
    std::srand(3);
    run_samples(10 * 30000);
    auto n = transitions(events(10, 30000));
    long from_1 = pairs(n, 400, 300) + pairs(n, 400, 400) + pairs(n, 400, 600) + pairs(n, 400, 500);
    EXPECT_EQ(pairs(n, 400, 600), 0);
    EXPECT_EQ(pairs(n, 400, 500), 0);
    expect_share(pairs(n, 400, 300), from_1, 0.5, "400 to 300");
}

TEST_F(Chainstep, CertainRowsGiveAFixedCycle) {
    start("chainstep~");
    send("subdiv 4410");
    send("event_odds 0 0 0 0 1");  // 0 -> 3
    send("event_odds 3 0 0 7 0");  // 3 -> 2, once divided by 7; 2 -> 0 by default
    run_samples(10 * 12);
    EXPECT_EQ(events(10, 10),
              (std::vector<float>{300, 600, 500, 300, 600, 500, 300, 600, 500, 300}));
    // a zero row is reported and kept: from that event the next is always 0
    EXPECT_EQ(errors_of("event_odds 3 0 0 0 0"),
              std::vector<std::string>{"zero sum for odds - this is a very bad thing"});
    send("values 1 2 3 4");
    host::clear_taps();
    run_samples(10 * 8);
    // 128 samples ran: event 12 (event 0) runs on with its old value, and
    // event 13 starts on the next sample
    auto v = values();
    ASSERT_GE(v.size(), 128u);
    EXPECT_EQ(v[0], 300.0f);
    std::vector<float> starts;
    for (std::size_t i = 1; starts.size() < 6; i += 10) starts.push_back(v[i]);
    EXPECT_EQ(starts, (std::vector<float>{4, 1, 4, 1, 4, 1}));
}

TEST_F(Chainstep, RefusedMessagesChangeNothing) {
    start("chainstep~ 16");
    struct Case {
        std::string message;
        std::string error;
    };
    const Case cases[] = {
        {"values 1 2 3", "there must be 4 values in this list"},
        {"values 1 2 3 4 5", "there must be 4 values in this list"},
        {"event_odds 1 1 1 1", "there must be 5 values in this list"},
        {"event_odds 4 1 0 0 0", "attempt to set event outside range of 0 to 3"},
        {"event_odds -1 1 0 0 0", "attempt to set event outside range of 0 to 3"},
        {"set_length 0", "0 is an illegal length"},
        {"set_length 17", "17 is an illegal length"},
        {"set_length -3.5", "-3 is an illegal length"},
    };
    for (const Case& c : cases) EXPECT_EQ(errors_of(c.message), std::vector<std::string>{c.error});
    // the chain still has four events with their values
    send("subdiv 4410");
    std::srand(5);
    run_samples(10 * 2000);
    std::map<float, long> seen;
    for (float v : events(10, 2000)) ++seen[v];
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_GT(seen[600], 0);
    // a shorter chain and its count of values
    send("set_length 2.7");
    EXPECT_EQ(errors_of("values 1 2 3 4"),
              std::vector<std::string>{"there must be 2 values in this list"});
    EXPECT_EQ(errors_of("event_odds 0 1 2 3 4"),
              std::vector<std::string>{"there must be 3 values in this list"});
    EXPECT_TRUE(errors_of("values 5 6").empty());
    EXPECT_TRUE(errors_of("set_length 16").empty());
}

TEST_F(Chainstep, ShortChainsDrawOnlyTheirEvents) {
    start("chainstep~");
    send("subdiv 4410");
    send("set_length 2");
    std::srand(9);
    run_samples(10 * 5000);
    auto ev = events(10, 5000);
    ev.erase(ev.begin(), ev.begin() + 2);  // the event running when the length changed
    for (float v : ev) ASSERT_TRUE(v == 300 || v == 400) << v;
    // row 0 over two events is 0, 0.5: half go to 1, the rest fall through to 0
    auto n = transitions(ev);
    expect_share(pairs(n, 300, 400), pairs(n, 300, 400) + pairs(n, 300, 300), 0.5, "300 to 400");
}

TEST_F(Chainstep, CreationMaximum) {
    struct Case {
        const char* text;
        bool reported;
        long most;  // the longest chain set_length takes
    };
    const Case cases[] = {
        {"chainstep~", true, 16},   {"chainstep~ 1", true, 16},     {"chainstep~ 257", true, 16},
        {"chainstep~ 2", false, 2}, {"chainstep~ 256", false, 256}, {"chainstep~ 3.9", false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host::clear_console();
        x = make(c.text);
        auto got = entries();
        if (c.reported) {
            ASSERT_EQ(got.size(), 1u) << console_dump();
            EXPECT_TRUE(got[0].is_error);
            EXPECT_EQ(got[0].text, "maximum event length limited to 256, set to 16 here");
        } else {
            EXPECT_TRUE(got.empty()) << console_dump();
        }
        EXPECT_TRUE(errors_of("set_length " + std::to_string(c.most)).empty());
        EXPECT_EQ(errors_of("set_length " + std::to_string(c.most + 1)),
                  std::vector<std::string>{std::to_string(c.most + 1) + " is an illegal length"});
        host::destroy(x);
    }
}

TEST_F(Chainstep, TwoEventsAtMostStartFromTheFirstTwoDefaults) {
    start("chainstep~ 2");
    send("subdiv 4410");
    std::srand(2);
    run_samples(10 * 3000);
    std::map<float, long> seen;
    for (float v : events(10, 3000)) ++seen[v];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[300], 0);
    EXPECT_GT(seen[400], 0);
    EXPECT_TRUE(errors_of("values 7 8").empty());
}

TEST_F(Chainstep, ManualOverrideStepsOnBang) {
    start("chainstep~");
    send("event_odds 0 0 0 0 1");  // 0 -> 3 -> 0 ...
    send("event_odds 3 1 0 0 0");
    send("manual_override 1");
    host::run(2);
    host::send_bang(x);
    host::send_bang(x);
    host::send_bang(x);  // three bangs between blocks: one event
    host::run(1);
    host::run(1);
    host::send_bang(x);
    host::run(1);
    const auto& v = values();
    ASSERT_EQ(v.size(), 5u * 64);
    for (std::size_t i = 0; i < v.size(); ++i) {
        float want = i < 128 ? 300.0f : i < 256 ? 600.0f : 300.0f;
        ASSERT_EQ(v[i], want) << "sample " << i;
    }
    for (float r : sync()) ASSERT_EQ(r, 0.0f);
    // back to the pace: the counter goes on where it stood (0 at creation)
    send("manual_override 0");
    host::clear_taps();
    host::run(1);
    ASSERT_EQ(sync().size(), 64u);
    EXPECT_NEAR(sync()[0], 1.0f / 44100.0f, 1e-9);
    EXPECT_NEAR(sync()[63], 64.0f / 44100.0f, 1e-9);
}

TEST_F(Chainstep, ZeroTempoOrSubdivisionGivesAnEventAtEverySample) {
    start("chainstep~");
    send("event_odds 0 0 0 0 1");
    send("event_odds 3 1 0 0 0");
    for (const char* m : {"tempo 0", "subdiv 0", "tempo -60"}) {
        SCOPED_TRACE(m);
        send("tempo 60");
        send("subdiv 1");
        send(m);
        host::clear_taps();
        host::run(1);
        const auto& v = values();
        for (std::size_t i = 1; i < v.size(); ++i) ASSERT_NE(v[i], v[i - 1]) << "sample " << i;
        for (float r : sync()) ASSERT_EQ(r, 0.0f);
    }
}

// Events beyond the first four hold 0 and an empty row until they are set.
TEST_F(Chainstep, EventsBeyondTheStartingChainStartEmpty) {
    start("chainstep~");
    send("subdiv 4410");
    send("set_length 5");
    send("event_odds 0 0 0 0 0 1");  // 0 -> 4; row 4 is empty: 4 -> 0
    run_samples(10 * 8);
    EXPECT_EQ(events(10, 8), (std::vector<float>{300, 0, 300, 0, 300, 0, 300, 0}));
}

// A very slow pace is held at the longest event a 32-bit count allows.
TEST_F(Chainstep, TheLongestEventIsCapped) {
    start("chainstep~");
    send("tempo 0.000001");  // 2.6e12 samples
    host::run(1);
    EXPECT_NEAR(sync()[63], 64.0 / 2147483647.0, 1e-12);
    EXPECT_EQ(values()[63], 300.0f);
}

TEST_F(Chainstep, TempoAndSampleRateSetTheEventLength) {
    start("chainstep~");
    send("tempo 120");  // 22050 samples
    send("event_odds 0 0 0 0 1");
    run_samples(30000);
    EXPECT_EQ(values()[22048], 300.0f);
    EXPECT_EQ(values()[22049], 600.0f);
    // a new rate restarts the count: 24000 samples at 48000 Hz
    host::dsp_stop();
    host::set_sample_rate(48000);
    host::dsp_start();
    host::clear_taps();
    run_samples(30000);
    EXPECT_NEAR(sync()[0], 1.0f / 24000.0f, 1e-9);
    EXPECT_NEAR(sync()[23998], 23999.0f / 24000.0f, 1e-6);
    EXPECT_EQ(sync()[23999], 0.0f);
}

TEST_F(Chainstep, ZeroSampleRateAtCreation) {
    host::set_sample_rate(0);
    host::clear_console();
    start("chainstep~ 4");
    auto got = entries();
    ASSERT_EQ(got.size(), 2u) << console_dump();  // and the zero rate at "dsp"
    EXPECT_TRUE(got[0].is_error);
    EXPECT_EQ(got[0].text, "zero sampling rate - set to 44100");
    EXPECT_EQ(got[1].text, "warning: zero sampling rate!");
    host::run(1);
    EXPECT_NEAR(sync()[63], 64.0f / 44100.0f, 1e-9);
}

TEST_F(Chainstep, Assist) {
    x = make("chainstep~ 4");
    EXPECT_EQ(host::assist(x, 1, 0), "(bang/messages)");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output");
    EXPECT_EQ(host::assist(x, 2, 1), "(signal) Sync");
    EXPECT_EQ(host::assist(x, 1, 1, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 2, "keep"), "keep");
}

}  // namespace
