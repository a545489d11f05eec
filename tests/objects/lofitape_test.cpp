// lofitape~ through its plug-in: recording at the table rate, playing, looping
// and dumping, checked against cell indices worked out from the rates.
#include <cmath>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::Feed;
using tk::test::ObjectTest;

class Lofitape : public ObjectTest {
  protected:
    // "lofitape~ args", an input playing `in` (none when empty), taps on both
    // outlets; audio started.
    void start(const std::string& args, std::vector<float> in = {}) {
        std::vector<Feed> feeds;
        if (!in.empty()) feeds.emplace_back(std::move(in));
        open("lofitape~ " + args, std::move(feeds));
        ASSERT_NE(x, nullptr);
    }
    // The next n samples of both outlets: output, sync.
    std::pair<std::vector<float>, std::vector<float>> both(long n) {
        const std::size_t from = output(0).size();
        run_samples(n);
        auto first = static_cast<long>(from);
        return {{output(0).begin() + first, output(0).begin() + first + n},
                {output(1).begin() + first, output(1).begin() + first + n}};
    }
    // Records `samples` of a ramp input whose value is its sample number + 1
    // from the next block on, then dumps the table and returns the cells.
    std::vector<float> record_and_dump(long samples, long cells) {
        host::send_text(x, "record");
        both(samples);
        host::send_text(x, "dump");
        return both(cells).first;
    }
};

// The input sample that reaches cell i first: the first k with k * step >= i.
long first_sample(long cell, double step) {
    return static_cast<long>(std::ceil(static_cast<double>(cell) / step - 1e-9));
}

std::vector<float> counting(long n) {
    std::vector<float> v(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    return v;
}

TEST_F(Lofitape, InfoReportsTheDefaults) {
    start("");
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "function length is 1280 samples", "function sampling rate is 128.00",
                           "function byte size is 5120", "function duration is 10.00 seconds"}));
}

TEST_F(Lofitape, RecordingKeepsTheFirstInputOfEachCellAndPassesTheInputThrough) {
    // 100 cells at 1000 Hz: 44.1 samples a cell, 4410 samples for the table
    const long cells = 100;
    const double step = 1000.0 / 44100.0;
    const long length = 6000;
    start("1000 100", counting(length + 200));
    host::send_text(x, "record");
    auto [through, ramp] = both(length);
    // the input passes through while recording (its first block included)
    for (long k = 0; k < 4410; ++k) ASSERT_EQ(through[k], static_cast<float>(k + 1)) << k;
    // the sync ramp is the phase after the step over the table length
    for (long k = 0; k < 4400; k += 97) ASSERT_NEAR(ramp[k], (k + 1) * step / cells, 1e-4) << k;
    // after the table is full, silence
    for (long k = 4420; k < length; ++k) ASSERT_EQ(through[k], 0.0f) << k;

    host::send_text(x, "dump");
    auto [dumped, dump_sync] = both(cells + 10);
    for (long i = 0; i < cells; ++i) {
        const double want = static_cast<double>(first_sample(i, step) + 1);
        ASSERT_NEAR(dumped[i], want, 1.0) << "cell " << i;  // float phase: within a sample
        // the phase over the length, divided in float: the double quotient rounded once
        ASSERT_EQ(dump_sync[i], static_cast<float>(static_cast<double>(i + 1) / cells))
            << "cell " << i;
    }
    // cells are in recording order, one sample each, and the dump then ends
    for (long i = 1; i < cells; ++i) ASSERT_GT(dumped[i], dumped[i - 1]);
    for (long i = cells; i < cells + 10; ++i) {
        ASSERT_EQ(dumped[i], 0.0f) << i;
        ASSERT_EQ(dump_sync[i], 0.0f) << i;
    }
}

TEST_F(Lofitape, PlayAtSpeedTwoEndsOnTheLastCell) {
    const long cells = 100;
    start("1000 100", counting(6000));
    auto table = record_and_dump(4500, cells);
    host::send_text(x, "speed 2");
    host::send_text(x, "play");
    auto [played, ramp] = both(2300);
    const double step = 2 * 1000.0 / 44100.0;
    // the last sample played: the table's values are all above 0
    long last = -1;
    for (long k = 0; k < 2300; ++k)
        if (played[k] != 0.0f) last = k;
    ASSERT_GE(last, 2203);  // half the 4410 samples of the recording
    ASSERT_LE(last, 2207);
    for (long k = 0; k < last; ++k) {
        const double phase = k * step;
        if (std::fabs(phase - std::round(phase)) < 1e-2) continue;  // at a cell edge
        ASSERT_EQ(played[k], table[static_cast<long>(phase)]) << k;
    }
    // the sample that finds the end plays the last cell, then silence
    EXPECT_EQ(played[last], table[cells - 1]);
    for (long k = last + 1; k < 2300; ++k) ASSERT_EQ(played[k], 0.0f) << k;
    EXPECT_NEAR(ramp[100], 101 * step / cells, 1e-4);
}

TEST_F(Lofitape, LoopBackwardsStaysOnCellZeroThenCyclesFromTheLastCell) {
    const long cells = 100;
    start("1000 100", counting(6000));
    auto table = record_and_dump(4500, cells);
    host::send_text(x, "speed -1");
    host::send_text(x, "loop");
    auto [looped, ramp] = both(9000);
    const double step = 1000.0 / 44100.0;
    // phase from 0 down to -1 (44 samples): cell 0 (truncated toward zero)
    for (long k = 0; k < 44; ++k) ASSERT_EQ(looped[k], table[0]) << k;
    // the first sample at phase -1 or below jumps to the last cell
    long jump = -1;
    for (long k = 44; k < 47; ++k)
        if (looped[k] == table[cells - 1]) {
            jump = k;
            break;
        }
    ASSERT_GT(jump, 0);
    EXPECT_NEAR(ramp[jump], (cells - 1.0) / cells, 1e-6);
    // then backwards from the last cell: 99 - (k - jump - 1) * step, truncated
    for (long k = jump + 1; k < jump + 4000; ++k) {
        const double phase = (cells - 1) - (k - jump - 1) * step;
        if (std::fabs(phase - std::round(phase)) < 1e-2) continue;
        ASSERT_EQ(looped[k], table[static_cast<long>(phase)]) << k;
    }
    // and again from the last cell (the jump and the sample after it) once the
    // pass is through
    long again = 0;
    for (long k = jump + 4400; k < jump + 4420; ++k) again += looped[k] == table[cells - 1];
    EXPECT_EQ(again, 2);
}

TEST_F(Lofitape, AStoppedRecordingLeavesTheLaterCellsAsTheyWere) {
    const long cells = 100;
    std::vector<float> in = counting(9000);
    for (std::size_t i = 5000; i < in.size(); ++i) in[i] = -1.0f;
    // first recording: the counting ramp; second: -1 for half the table
    start("1000 100", in);
    auto first = record_and_dump(4500, cells);
    both(500 - cells);  // the input reaches its -1 part
    host::send_text(x, "record");
    both(2205);
    host::send_text(x, "stop");
    both(64);
    host::send_text(x, "dump");
    auto second = both(cells).first;
    long changed = 0;
    for (long i = 0; i < cells; ++i) {
        if (second[i] == -1.0f)
            ++changed;
        else
            ASSERT_EQ(second[i], first[i]) << i;
    }
    EXPECT_NEAR(changed, 50, 2);
    for (long i = 0; i < 45; ++i) EXPECT_EQ(second[i], -1.0f) << i;
}

TEST_F(Lofitape, ANumberIsTheInputWithoutASignal) {
    start("1000 100");
    host::send_float(x, 0.25);
    host::send_text(x, "record");
    auto through = both(300).first;
    for (float v : through) ASSERT_EQ(v, 0.25f);
    host::send_int(x, 3);
    through = both(64).first;
    for (float v : through) ASSERT_EQ(v, 3.0f);
}

TEST_F(Lofitape, NoModeAndStopGiveSilenceOnBothOutlets) {
    start("", counting(1000));
    auto [a, b] = both(500);
    for (long k = 0; k < 500; ++k) ASSERT_TRUE(a[k] == 0.0f && b[k] == 0.0f) << k;
    host::send_text(x, "record");
    both(100);
    host::send_text(x, "stop");
    std::tie(a, b) = both(200);
    for (long k = 0; k < 200; ++k) ASSERT_TRUE(a[k] == 0.0f && b[k] == 0.0f) << k;
}

TEST_F(Lofitape, SizeAndKsrateAreAtLeastOneAndRebuildTheTable) {
    start("1000 100", counting(6000));
    record_and_dump(4500, 100);
    struct Case {
        const char* message;
        std::vector<std::string> info;
    } cases[] = {
        {"size 250",
         {"function length is 250 samples", "function sampling rate is 1000.00",
          "function byte size is 1000", "function duration is 0.25 seconds"}},
        {"ksrate 0",
         {"function length is 1 samples", "function sampling rate is 1.00",
          "function byte size is 1", "function duration is 0.25 seconds"}},
        {"size -3",
         {"function length is 1 samples", "function sampling rate is 1.00",
          "function byte size is 0", "function duration is 0.00 seconds"}},
        {"ksrate 64",
         {"function length is 1 samples", "function sampling rate is 64.00",
          "function byte size is 0", "function duration is 0.00 seconds"}},
    };
    for (const auto& c : cases) {
        host::send_text(x, c.message);
        host::clear_console();
        host::send_text(x, "info");
        EXPECT_EQ(lines(), c.info) << c.message;
    }
    // the new table is clear, and a one-cell table plays without reading past it
    host::send_text(x, "play");
    for (float v : both(200).first) ASSERT_EQ(v, 0.0f);
    host::send_text(x, "loop");
    for (float v : both(200).first) ASSERT_EQ(v, 0.0f);
}

TEST_F(Lofitape, ATableTooLongIsRefused) {
    start("1000 100");
    host::clear_console();
    host::send_text(x, "size 100000000000");
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_TRUE(entries()[0].is_error);
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines().at(0), "function length is 100 samples");
    // too long from the start: the default table, with the line
    host::clear_console();
    t_object* y = make("lofitape~ 1000000 100000000");
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(lines(),
              std::vector<std::string>{"lofitape~: a function of 100000000000 cells is too "
                                       "long, taking 128 Hz and 10 seconds"});
    host::clear_console();
    host::send_text(y, "info");
    EXPECT_EQ(lines().at(0), "function length is 1280 samples");
}

TEST_F(Lofitape, ZeroSampleRate) {
    host::set_sample_rate(0);
    x = make("lofitape~ 1000 100");
    EXPECT_EQ(lines(), std::vector<std::string>{"zero sampling rate - set to 44100"});
    host::clear_console();
    t_object* out = host::tap(x, 0);
    host::dsp_start();
    EXPECT_EQ(lines(), std::vector<std::string>{"warning: zero sampling rate!"});
    host::send_float(x, 0.5);
    host::send_text(x, "record");
    host::run(2);
    for (float v : host::tapped(out)) ASSERT_TRUE(std::isfinite(v));
}

TEST_F(Lofitape, Assist) {
    x = make("lofitape~");
    EXPECT_EQ(host::assist(x, 1, 0), "(signal/float) Input ");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output ");
    EXPECT_EQ(host::assist(x, 2, 1), "(signal) Sync ");
    EXPECT_EQ(host::assist(x, 1, 1, "untouched"), "untouched");
    EXPECT_EQ(host::assist(x, 2, 2, "untouched"), "untouched");
}

}  // namespace
