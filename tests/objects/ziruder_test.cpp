// ziruder~ through its plug-in, against a slow reference of the three heads
// written from the rules (delay line of four grains, Hann windows a third of a
// grain apart, linear reads, a head jumping to the sample just written when
// its window ends), and the identity at increment 1: the input times the sum
// of the three current window values.
#include <cmath>
#include <optional>

#include "dsp/numbers.h"
#include "tests/support/noise.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::Feed;
using tk::test::noise;
using tk::test::ObjectTest;

double hann(long i, long g) {
    return 0.5 - 0.5 * std::cos(2 * tk::pi * static_cast<double>(i) / static_cast<double>(g));
}

// The shifter sample by sample, with its own delay line; `inc` per sample.
std::vector<double> reference(const std::vector<float>& in, const std::vector<float>& inc, long g) {
    const long len = 4 * g;
    std::vector<double> line(static_cast<std::size_t>(len), 0.0);
    float pos[3];
    long idx[3];
    for (int k = 0; k < 3; ++k) {
        pos[k] = static_cast<float>(static_cast<double>(g) * k / 3);
        idx[k] = g * k / 3;
    }
    std::vector<double> out;
    long w = 0;
    for (std::size_t t = 0; t < in.size(); ++t) {
        float speed = inc[t] > 0 ? inc[t] : 0.5f;
        line[static_cast<std::size_t>(w % len)] = in[t];
        double sum = 0;
        for (int k = 0; k < 3; ++k) {
            const long i0 = static_cast<long>(std::floor(pos[k]));
            const double f = pos[k] - static_cast<float>(i0);
            const double a = line[static_cast<std::size_t>(i0 % len)];
            const double b = line[static_cast<std::size_t>((i0 + 1) % len)];
            sum += (a * (1 - f) + b * f) * static_cast<float>(hann(idx[k], g));
            if (++idx[k] == g) {
                idx[k] = 0;
                pos[k] = static_cast<float>(w % len);
            }
            pos[k] += speed;
            while (pos[k] >= static_cast<float>(len)) pos[k] -= static_cast<float>(len);
        }
        out.push_back(sum);
        ++w;
    }
    return out;
}

class Ziruder : public ObjectTest {
  protected:
    // "text" playing `in` into the signal inlet and, when given, `inc` into
    // the increment inlet; audio started.
    void start(const std::string& text, std::vector<float> in,
               std::optional<std::vector<float>> inc = std::nullopt) {
        std::vector<Feed> feeds{Feed(std::move(in))};
        if (inc) feeds.emplace_back(std::move(*inc));
        open(text, std::move(feeds));
        ASSERT_NE(x, nullptr);
    }
};

TEST_F(Ziruder, InletsOutletsAndAssist) {
    x = make("ziruder~");
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(host::signal_inlet_count(x), 2);
    EXPECT_EQ(host::outlet_count(x), 1);
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Input");
    EXPECT_EQ(host::assist(x, 1, 1), "(signal/float) Increment");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output");
    EXPECT_EQ(host::assist(x, 1, 2, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
}

// The grain size shows in the memory held: a delay line of 4 G and a window of
// G (with the few bytes that keep count of the window's users), which a second
// instance of the same size reads instead of holding its own.
TEST_F(Ziruder, GrainSizeArgument) {
    struct Case {
        const char* text;
        std::size_t g;
        const char* line;
    };
    for (const Case& c : {Case{"ziruder~", 2048, nullptr}, Case{"ziruder~ 0", 2048, nullptr},
                          Case{"ziruder~ -5", 2048, nullptr}, Case{"ziruder~ 0.5", 2048, nullptr},
                          Case{"ziruder~ 100.9", 100, nullptr}, Case{"ziruder~ 1", 1, nullptr},
                          Case{"ziruder~ 1048576", 1048576, nullptr},
                          Case{"ziruder~ 1e9", 1048576,
                               "ziruder~: grain size 1000000000 is too large, set to 1048576"}}) {
        restart_host();
        x = make(c.text);
        EXPECT_GE(host::outstanding_bytes(x), 5 * c.g * sizeof(float)) << c.text;
        EXPECT_LT(host::outstanding_bytes(x), 5 * c.g * sizeof(float) + 256) << c.text;
        EXPECT_EQ(lines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{})
            << c.text;
        t_object* twin = make(c.text);
        EXPECT_EQ(host::outstanding_bytes(twin), 4 * c.g * sizeof(float)) << c.text;
    }
}

// Instances of one grain size read one window, one of another size its own;
// whichever is destroyed first, the others go on reading a whole window (each
// plays as the reference does) and, once all are gone, every block is back.
TEST_F(Ziruder, EqualGrainSizesShareOneWindow) {
    const long sizes[3] = {50, 50, 48};  // a and b share, c does not
    const long n = 1500;
    auto in = noise(n, 8);
    long orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) +
                     std::to_string(order[2]));
        restart_host();
        t_object* o[3];
        for (int k = 0; k < 3; ++k) o[k] = make("ziruder~ " + std::to_string(sizes[k]));
        const std::size_t line_50 = 4 * 50 * sizeof(float), line_48 = 4 * 48 * sizeof(float);
        EXPECT_GE(host::outstanding_bytes(o[0]), line_50 + 50 * sizeof(float));
        EXPECT_EQ(host::outstanding_bytes(o[1]), line_50);  // the delay line alone
        EXPECT_GE(host::outstanding_bytes(o[2]), line_48 + 48 * sizeof(float));
        t_object* src = host::source(in);
        t_object* tap[3];
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(host::connect(src, 0, o[k], 0));
            tap[k] = host::tap(o[k], 0);
        }
        // the first to go leaves before audio, the second halfway through
        host::destroy(o[order[0]]);
        host::dsp_start();
        run_samples(n / 2);
        host::destroy(o[order[1]]);
        run_samples(n - n / 2);
        const long last = order[2];
        const auto ref = reference(in, std::vector<float>(n, 0.5f), sizes[last]);
        std::vector<float> got(host::tapped(tap[last]).begin(),
                               host::tapped(tap[last]).begin() + n);
        EXPECT_LT(test::max_difference(got, {ref.begin(), ref.end()}), 1e-5f);
        host::dsp_stop();
        host::destroy(o[last]);
        EXPECT_EQ(host::leaked_bytes(), 0u);
    }
}

TEST_F(Ziruder, MatchesTheReference) {
    const long n = 6000;
    for (long g : {48L, 50L, 2048L})
        for (bool signal : {false, true}) {
            SCOPED_TRACE("G " + std::to_string(g) + (signal ? " signal" : " float"));
            restart_host();
            auto in = noise(n, 5);
            std::vector<float> inc(static_cast<std::size_t>(n), 0.75f);
            if (signal)
                for (long t = 0; t < n; ++t)
                    inc[static_cast<std::size_t>(t)] =
                        t % 1000 < 900 ? static_cast<float>(0.4 + 1.5 * t / n) : -1.0f;
            if (signal) {
                start("ziruder~ " + std::to_string(g), in, inc);
            } else {
                start("ziruder~ " + std::to_string(g), in);
            }
            if (!signal) host::send_float(x, 0.75, 1);
            auto got = next(n);
            auto ref = reference(in, inc, g);
            EXPECT_LT(test::max_difference(got, {ref.begin(), ref.end()}), 1e-5f);
        }
}

// Increment 1: once every head has begun a new grain, each reads the sample
// just written.
TEST_F(Ziruder, IncrementOneGivesTheInputTimesTheWindowSum) {
    for (long g : {48L, 50L}) {
        restart_host();
        auto in = noise(2000, 9);
        start("ziruder~ " + std::to_string(g), in);
        host::send_float(x, 1.0);  // at the left inlet too
        auto got = next(2000);
        const long starts[3] = {0, g / 3, 2 * g / 3};
        for (long t = g; t < 2000; ++t) {
            double sum = 0;
            for (long s : starts) sum += static_cast<float>(hann((s + t) % g, g));
            ASSERT_NEAR(got[static_cast<std::size_t>(t)], in[static_cast<std::size_t>(t)] * sum,
                        1e-6)
                << "G " << g << " t " << t;
        }
        if (g % 3 == 0) {
            EXPECT_NEAR(got[1000] / in[1000], 1.5, 1e-5);
        }
    }
}

TEST_F(Ziruder, IncrementAtOrBelowZeroIsHalf) {
    auto in = noise(3000, 2);
    start("ziruder~ 64", in);
    host::send_float(x, -2, 1);
    auto got = next(3000);
    auto ref = reference(in, std::vector<float>(3000, 0.5f), 64);
    EXPECT_LT(test::max_difference(got, {ref.begin(), ref.end()}), 1e-5f);
    EXPECT_GT(std::fabs(got[2000]), 0.0f);
}

TEST_F(Ziruder, MuteFreezesAndUnmuteResumes) {
    auto in = noise(4000, 3);
    // the input during the mute is never written: the reference skips it
    std::vector<float> live(in.begin(), in.begin() + 640);
    live.insert(live.end(), in.begin() + 1280, in.end());
    start("ziruder~ 100", in);
    host::send_float(x, 0.8, 1);
    auto a = next(640);
    host::send_text(x, "mute 1");
    auto m = next(640);
    for (float v : m) ASSERT_EQ(v, 0.0f);
    host::send_text(x, "mute 0");
    auto b = next(4000 - 1280);
    a.insert(a.end(), b.begin(), b.end());
    auto ref = reference(live, std::vector<float>(live.size(), 0.8f), 100);
    EXPECT_LT(test::max_difference(a, {ref.begin(), ref.end()}), 1e-5f);
}

// Increments far beyond the delay line and non-finite ones keep every read inside.
TEST_F(Ziruder, WildIncrementsStayInside) {
    std::vector<float> inc = {1e9f, 3e38f, INFINITY, NAN, -INFINITY, 1e-30f, 7000.5f};
    std::vector<float> sig;
    for (int r = 0; r < 200; ++r) sig.insert(sig.end(), inc.begin(), inc.end());
    start("ziruder~ 16", noise(1400, 4), sig);
    auto got = next(1400);
    for (float v : got) ASSERT_TRUE(std::isfinite(v));
}

// Without its tables the object is silent but works.
TEST_F(Ziruder, FailedAllocationLeavesItSilent) {
    long silent = 0;
    for (long nth : {1L, 2L, 3L}) {
        restart_host();
        host::fail_allocation(nth);
        x = host::create_text("ziruder~ 64");
        const bool reached = !host::allocation_failure_pending();
        host::fail_allocation(0);
        if (!x || !reached) continue;  // the record itself, or fewer allocations
        auto e = entries();
        ASSERT_EQ(e.size(), 1u) << nth;
        EXPECT_TRUE(e[0].is_error);
        EXPECT_EQ(e[0].text, "ziruder~: out of memory for grain size 64, the object is silent");
        EXPECT_EQ(host::outstanding_bytes(x), 0u);  // neither table kept
        ASSERT_TRUE(host::connect(host::source(noise(256, 1)), 0, x, 0));
        t_object* out = host::tap(x, 0);
        host::dsp_start();
        for (float v : next_samples(out, 256)) ASSERT_EQ(v, 0.0f);
        host::destroy_all();
        ++silent;
    }
    EXPECT_EQ(silent, 2);  // the delay line, the window
}

}  // namespace
