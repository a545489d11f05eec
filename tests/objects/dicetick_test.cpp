/*
 * Runs `dicetick~` in the test host and compares its output with the statistics, and in one test
 * the exact draws, expected of a random click source. A typical test creates an object, seeds
 * rand(), records a stretch of samples with take() and then reduces it with stats_of() or checks
 * it sample by sample. The object draws from the process-wide rand() and creating one reseeds it,
 * so std::srand has to come after creation and before the samples are run.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;

class Dicetick : public tk::test::OneOutletTest {
  protected:
    void send(const std::string& text) { ASSERT_TRUE(host::send_text(x, text)) << text; }
    // Clearing the taps first makes v[0] the first sample of this run. The host runs whole
    // vectors, so more can be recorded than was asked for (25000 samples take three vectors of
    // 10000); resize drops the surplus.
    std::vector<float> take(long samples) {
        host::clear_taps();
        run_samples(samples);
        auto v = host::tapped(out);
        v.resize(static_cast<std::size_t>(samples));
        return v;
    }
};

struct Stats {
    long clicks = 0;
    // The infinities let the first click set both bounds; without clicks they stay as they are.
    float lowest = INFINITY, highest = -INFINITY;
    double sum = 0;
};
Stats stats_of(const std::vector<float>& v) {
    Stats s;
    for (float f : v) {
        // Zero counts as silence, so a click that happened to be exactly 0 would go uncounted.
        if (f == 0.0f) continue;
        ++s.clicks;
        s.lowest = std::min(s.lowest, f);
        s.highest = std::max(s.highest, f);
        s.sum += f;
    }
    return s;
}

class DicetickSizes : public Dicetick, public ::testing::WithParamInterface<long> {};

TEST_P(DicetickSizes, OddsOfOneClickAtEverySample) {
    host::set_vector_size(GetParam());
    start("dicetick~ 0.75 0.75 1");
    std::srand(1);
    for (float f : take(25000)) ASSERT_EQ(f, 0.75f);
}

INSTANTIATE_TEST_SUITE_P(VectorSizes, DicetickSizes, ::testing::Values(1L, 64L, 1000L, 10000L));

TEST_F(Dicetick, ClicksComeAtTheOddsWithinTheBounds) {
    struct Case {
        const char* text;
        double odds, lo, hi;
    };
    // Odds outside 0 to 1 are expected to act as the nearer limit: -1 as 0 and 7 as 1.
    const Case cases[] = {
        {"dicetick~ 0.2 0.8 0", 0, 0.2, 0.8},     {"dicetick~ 0.2 0.8 1", 1, 0.2, 0.8},
        {"dicetick~ 0.5 0.5 0.3", 0.3, 0.5, 0.5}, {"dicetick~ -1 1 0.25", 0.25, -1, 1},
        {"dicetick~ 3 2 0.5", 0.5, 2, 3},  // bounds either way round
        {"dicetick~ 0.2 0.8 -1", 0, 0.2, 0.8},    {"dicetick~ 0.2 0.8 7", 1, 0.2, 0.8},
    };
    const long n = 200000;
    std::vector<t_object*> taps;
    for (const Case& c : cases) taps.push_back(host::tap(make(c.text), 0));
    host::dsp_start();
    std::srand(17);
    run_samples(n);
    for (std::size_t k = 0; k < taps.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.text);
        auto v = host::tapped(taps[k]);
        v.resize(static_cast<std::size_t>(n));
        Stats s = stats_of(v);
        // Standard deviation of a binomial count: for odds 0.3 it is about 205, which allows some
        // 1025 clicks either side of 60000. At odds 0 and 1 it is 0, so the count must match
        // exactly.
        double sd = std::sqrt(n * c.odds * (1 - c.odds));
        EXPECT_NEAR(static_cast<double>(s.clicks), c.odds * n, 5 * sd);
        if (s.clicks == 0) continue;
        EXPECT_GE(s.lowest, static_cast<float>(c.lo));
        EXPECT_LE(s.highest, static_cast<float>(c.hi));
        // uniform between the bounds: the mean lies in the middle
        double mean = s.sum / static_cast<double>(s.clicks);
        // The mean of uniform draws deviates by width / sqrt(12 * clicks), about 0.0009 for bounds
        // 2 and 3 with some 100000 clicks. Equal bounds give 0, which leaves just the 1e-6 for
        // rounding.
        double spread = (c.hi - c.lo) / std::sqrt(12.0 * static_cast<double>(s.clicks));
        EXPECT_NEAR(mean, (c.lo + c.hi) / 2, 5 * spread + 1e-6);
        if (c.hi > c.lo) {  // and reaches near both ends
            EXPECT_LT(s.lowest, c.lo + 0.01 * (c.hi - c.lo));
            EXPECT_GT(s.highest, c.hi - 0.01 * (c.hi - c.lo));
        }
    }
}

TEST_F(Dicetick, ValuesSpreadEvenly) {
    start("dicetick~ 0 1 1");
    std::srand(23);
    auto v = take(100000);
    long bins[10] = {};
    // A draw just below 1 can round to 1.0f; min keeps it in the last bin instead of indexing past
    // the array.
    for (float f : v) ++bins[std::min(9, static_cast<int>(f * 10))];
    for (long b : bins) EXPECT_NEAR(static_cast<double>(b), 10000.0, 5 * std::sqrt(9000.0));
}

TEST_F(Dicetick, MessagesSetBoundsOddsAndMute) {
    host::clear_console();
    start("dicetick~");  // no arguments: odds 0
    EXPECT_TRUE(lines().empty()) << console_dump();
    EXPECT_EQ(stats_of(take(5000)).clicks, 0);
    send("odds 1");
    send("min 4");
    send("max 4");
    for (float f : take(5000)) ASSERT_EQ(f, 4.0f);
    send("mute 1");
    EXPECT_EQ(stats_of(take(5000)).clicks, 0);
    send("mute 0.9");  // truncated: off
    send("min -2");
    send("max -1");
    send("odds 0.5");
    std::srand(4);
    Stats s = stats_of(take(20000));
    EXPECT_NEAR(static_cast<double>(s.clicks), 10000.0, 5 * std::sqrt(5000.0));
    EXPECT_GE(s.lowest, -2.0f);
    EXPECT_LE(s.highest, -1.0f);
}

TEST_F(Dicetick, DrawsFromTheProcessGenerator) {
    start("dicetick~ 0 1 0.5");
    std::srand(99);
    auto a = take(4000);
    std::srand(99);
    auto b = take(4000);
    std::srand(100);
    auto c = take(4000);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// Each sample draws u = rand() / (RAND_MAX + 1); below the odds a second draw
// places the click between the bounds.
TEST_F(Dicetick, DrawsAsTheFormulaSays) {
    start("dicetick~ -0.5 2 0.3");
    std::srand(41);
    auto got = take(20000);
    std::srand(41);
    const double range = static_cast<double>(RAND_MAX) + 1.0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        // A silent sample uses one draw and a click two, so the replay has to branch exactly as
        // the object does: one wrong decision would shift the draws that follow. The threshold is
        // 0.3f widened to double, as 0.3 itself is a slightly different number.
        double u = std::rand() / range;
        if (u < static_cast<double>(0.3f)) {
            double v = std::rand() / range;
            ASSERT_NEAR(got[i], -0.5 + 2.5 * v, 1e-6) << "sample " << i;
            ASSERT_NE(got[i], 0.0f) << "sample " << i;
        } else {
            ASSERT_EQ(got[i], 0.0f) << "sample " << i;
        }
    }
}

TEST_F(Dicetick, CreationSeedsFromTheTime) {
    host::require_class("dicetick~");
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::time_t before = std::time(nullptr);
        std::srand(static_cast<unsigned>(before));
        int first = std::rand();
        // Without a reseed at creation, the next draw would be the first one of this seed rather
        // than that of the time.
        std::srand(12345);
        t_object* y = make("dicetick~ 0 1 1");
        int next = std::rand();
        std::time_t after = std::time(nullptr);
        host::destroy(y);
        if (before != after) continue;  // the second changed meanwhile: try again
        EXPECT_EQ(next, first);
        return;
    }
}

TEST_F(Dicetick, Assist) {
    x = make("dicetick~");
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Unused");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Triggers");
    EXPECT_EQ(host::assist(x, 1, 1, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
}

}  // namespace
