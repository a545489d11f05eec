/*
 * Checks offsetguard~ against an offline model of three second-order filter sections in series
 * followed by a gain. A test builds an input vector, start() opens the object with it as the
 * source, the host runs enough blocks, and the output is compared sample by sample with
 * reference() of the same input. The model knows nothing of blocks or sample rates, so the same
 * expected signal holds for each vector size, rate and restart tried.
 */
#include <cmath>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

// The cascade run section by section over the whole signal: each section
// filters the full output of the one before it.
std::vector<float> reference(std::vector<float> x) {
    // Each row holds the weights of x1, x2, y1 and y2, in that order; the current input has weight
    // 1. In the last row 1 - 2 + 1 = 0, so the input terms of a constant cancel once two samples
    // of history exist.
    const double coef[3][4] = {
        {-1.9999995231628418, 1.0, -1.999740719795227, 0.9997425079345703},
        {-1.9999996423721313, 1.0, -1.9988353252410889, 0.998837947845459},
        {-2.0, 1.0, -1.9959218502044678, 0.9959277510643005},
    };
    for (auto& c : coef) {
        std::vector<float> y(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            double x1 = i >= 1 ? x[i - 1] : 0, x2 = i >= 2 ? x[i - 2] : 0;
            double y1 = i >= 1 ? y[i - 1] : 0, y2 = i >= 2 ? y[i - 2] : 0;
            // Summed in double but stored as float, so both the feedback and the next section work
            // on rounded values.
            y[i] = static_cast<float>(c[0] * x1 + x[i] + c[1] * x2 - c[2] * y1 - c[3] * y2);
        }
        x = std::move(y);
    }
    for (float& v : x) v *= 0.9972532987594604f;
    return x;
}

class Offsetguard : public ObjectTest {
  protected:
    t_object* src = nullptr;
    void start(std::vector<float> in, const std::string& args = "") {
        open("offsetguard~" + args, {std::move(in)});
        src = sources.at(0);
    }
};

std::vector<float> test_signal(std::size_t n) {
    std::vector<float> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<float>(0.3 + 0.5 * std::sin(0.05 * i) + 0.2 * std::sin(1.3 * i));
    return v;
}

TEST_F(Offsetguard, MatchesTheCascadeSectionBySection) {
    auto in = test_signal(5000);
    start(in);
    EXPECT_TRUE(lines().empty()) << console_dump();
    run_samples(5000);
    auto want = reference(in);
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(output()[i], want[i], 1e-6) << i;
}

TEST_F(Offsetguard, StepPassesItsFirstSampleAndConstantDecaysToZero) {
    const long n = 44100 * 4;
    start(std::vector<float>(n, 1.0f));
    run_samples(n);
    // With no history yet, the first 1.0 passes all three sections unchanged and only the final
    // gain scales it.
    EXPECT_FLOAT_EQ(output()[0], 0.9972532987594604f);
    // the slowest pole pair has radius sqrt(0.99974) per sample: after 3.9 s the
    // response is down by e^-22 or more
    float tail = 0;
    for (long i = n - 4410; i < n; ++i) tail = std::max(tail, std::fabs(output()[i]));
    EXPECT_LT(tail, 1e-6f);
    // the DC of the output as a whole is far below the input's
    double sum = 0;
    for (long i = 0; i < n; ++i) sum += output()[i];
    EXPECT_LT(std::fabs(sum / n), 1e-4);
}

TEST_F(Offsetguard, StatePersistsAcrossDspRestarts) {
    auto in = test_signal(640);
    start(in);
    host::run(4);
    host::dsp_stop();
    host::dsp_start();
    // 4 blocks before the restart and 6 after make the 640 samples. The uninterrupted reference
    // fits only if the restart neither clears the filter history nor skips input.
    host::run(6);
    auto want = reference(in);
    ASSERT_EQ(output().size(), 640u);
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(output()[i], want[i], 1e-6) << i;
}

TEST_F(Offsetguard, SymbolArgumentIgnored) {
    auto in = test_signal(64);
    // The leading space matters: start() appends the arguments directly to the object name.
    start(in, " anything");
    EXPECT_TRUE(lines().empty());
    host::run(1);
    auto want = reference(in);
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(output()[i], want[i], 1e-6);
}

TEST_F(Offsetguard, VectorSizesAndZeroRate) {
    auto in = test_signal(3000);
    auto want = reference(in);
    for (long vs : {1L, 64L, 1000L, 10000L}) {
        for (float sr : {44100.0f, 0.0f}) {
            restart_host();
            // Set after the restart and before start(), so the object is created under this size
            // and rate.
            host::set_vector_size(vs);
            host::set_sample_rate(sr);
            start(in);
            run_samples(3000);
            EXPECT_TRUE(lines().empty());
            for (std::size_t i = 0; i < in.size(); ++i)
                ASSERT_NEAR(output()[i], want[i], 1e-6) << vs << " " << i;
        }
    }
}

TEST_F(Offsetguard, Assist) {
    x = make("offsetguard~");
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Input");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output");
    EXPECT_EQ(host::assist(x, 1, 1, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
}

}  // namespace
