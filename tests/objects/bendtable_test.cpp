#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

// Table length, which also sets the tolerances: neighbouring entries of the identity table differ
// by 2/(L-1), about 3.1e-5, so 4.0 / L allows a truncated index one step low plus some rounding.
constexpr long L = 65536;

// The transfer table the object should hold for the given weights, computed
// from the explicit polynomials T0..T3 (or cos(k acos x) beyond), normalised
// with min and max starting at 1 and -1.
std::vector<double> reference_table(const std::vector<double>& weights) {
    std::vector<double> t(L, 0.0);
    for (long i = 0; i < L; ++i) {
        // x runs from -1 to 1 - 2/L, inside the domain of acos; i = 32768 gives exactly 0.
        double x = 2.0 * i / L - 1.0;
        for (std::size_t k = 0; k < weights.size(); ++k) {
            if (weights[k] <= 0) continue;
            double tk;
            switch (k) {
                case 0:
                    tk = 1;
                    break;
                case 1:
                    tk = x;
                    break;
                case 2:
                    tk = 2 * x * x - 1;
                    break;
                case 3:
                    tk = 4 * x * x * x - 3 * x;
                    break;
                default:
                    tk = std::cos(static_cast<double>(k) * std::acos(x));
            }
            t[i] += weights[k] * tk;
        }
    }
    // The table must vary or rise above 1: a constant 0.5 would make lo and hi both 0.5 and the
    // next step 0/0, while a constant 5 leaves lo at 1 and hi at 5.
    double lo = 1, hi = -1;
    for (double e : t) lo = std::min(lo, e), hi = std::max(hi, e);
    for (double& e : t) e = 2 * (e - lo) / (hi - lo) - 1;
    return t;
}

// What the object outputs for input v with table t.
double lookup(const std::vector<double>& t, double v) {
    // The index is truncated: v = 0 gives 32767.5 and so entry 32767, and v = 1 gives the last
    // entry, 65535. v must not be NaN, which clamp passes through.
    v = std::clamp(v, -1.0, 1.0);
    return t[static_cast<std::size_t>((v + 1) * 0.5 * (L - 1))];
}

class Bendtable : public ObjectTest {
  protected:
    t_object* src = nullptr;
    void start(std::vector<float> in, bool loop = false) {
        open("bendtable~", {{std::move(in), loop}});
        src = sources.at(0);
    }
};

std::vector<float> ramp(long n, float from, float to) {
    std::vector<float> v(static_cast<std::size_t>(n));
    // Both ends are included through the n - 1 divisor, so n must be at least 2.
    for (long i = 0; i < n; ++i) v[i] = from + (to - from) * static_cast<float>(i) / (n - 1);
    return v;
}

TEST_F(Bendtable, DefaultsMixTheFirstThreeHarmonicsAndPostNothing) {
    auto in = ramp(1024, -1.2f, 1.2f);
    start(in);
    EXPECT_TRUE(lines().empty()) << console_dump();
    run_samples(1024);
    auto t = reference_table({0, 0.33, 0.33, 0.33});
    for (std::size_t i = 0; i < in.size(); ++i)
        ASSERT_NEAR(output()[i], lookup(t, in[i]), 2e-5) << "input " << in[i];
}

TEST_F(Bendtable, ListZeroOneIsTheIdentity) {
    auto in = ramp(1000, -1.0f, 1.0f);
    start(in);
    ASSERT_TRUE(host::send_text(x, "0 1"));
    EXPECT_TRUE(lines().empty());
    run_samples(1000);
    for (std::size_t i = 0; i < in.size(); ++i)
        ASSERT_NEAR(output()[i], in[i], 4.0 / L) << "input " << in[i];
}

TEST_F(Bendtable, InputsBeyondFullScaleReadTheEndEntries) {
    start({5.0f, -5.0f, 1.0f, -1.0f, 1e30f, -INFINITY, NAN});
    ASSERT_TRUE(host::send_text(x, "0 1"));
    run_samples(7);
    std::vector<float> want{1, -1, 1, -1, 1, -1, -1};
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(output()[i], want[i], 1e-6) << i;
}

// T2 = 2x^2 - 1 maps sin(t) to -cos(2t): the output is a sine an octave up.
TEST_F(Bendtable, SecondChebyshevDoublesASinesFrequency) {
    const double sr = 44100, f = 441;
    const long n = 4410;
    std::vector<float> in(n);
    for (long i = 0; i < n; ++i)
        in[i] = static_cast<float>(std::sin(2 * std::numbers::pi * f * i / sr));
    start(in);
    ASSERT_TRUE(host::send_text(x, "0 0 1"));
    run_samples(n);
    // power at f and 2f by Goertzel
    auto power = [&](double freq) {
        double c = 2 * std::cos(2 * std::numbers::pi * freq / sr), s1 = 0, s2 = 0;
        for (long i = 0; i < n; ++i) {
            double s = output()[i] + c * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        return s1 * s1 + s2 * s2 - c * s1 * s2;
    };
    // The run holds 44.1 periods of f, not a whole number, so a little of the tone at 2f leaks
    // into the measurement at f. A ratio is therefore tested, not a zero.
    EXPECT_GT(power(2 * f), 1e4 * power(f));
    long crossings = 0;
    for (long i = 1; i < n; ++i) crossings += (output()[i - 1] < 0) != (output()[i] < 0);
    EXPECT_NEAR(crossings, 2 * 2 * 44, 2);  // 44 input periods, two crossings per output period
    // T2 has slope 4x, so an index one step low can move the output by about 1.2e-4; hence a wider
    // tolerance than for the identity.
    for (long i = 0; i < n; ++i)
        ASSERT_NEAR(output()[i], -std::cos(4 * std::numbers::pi * f * i / sr), 5e-4) << i;
}

TEST_F(Bendtable, FlatFunctionsKeepThePreviousTable) {
    auto in = ramp(256, -1.0f, 1.0f);
    start(in, true);
    ASSERT_TRUE(host::send_text(x, "0 1"));
    // No weight in these lists is above 0, so the sum is 0 at each entry and cannot be normalised.
    // The last case carries no numbers.
    for (const char* flat : {"0 0 0", "-1 -0.5", "0 -2 0 -3", "list"}) {
        host::clear_console();
        host::send_text(x, flat);
        EXPECT_EQ(lines(), std::vector<std::string>{"all zero function - watch out!"}) << flat;
    }
    host::send(x, "list", {});
    run_samples(256);
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(output()[i], in[i], 4.0 / L);
}

TEST_F(Bendtable, ConstantAboveOneKeepsOneAsItsMinimum) {
    // 5 T0: every entry 5, min stays at its start 1, so the table is 2(5-1)/4 - 1 = 1
    start({-0.5f, 0.0f, 0.5f});
    ASSERT_TRUE(host::send_text(x, "5 0"));
    EXPECT_TRUE(lines().empty());
    run_samples(3);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(output()[i], 1.0f);
}

TEST_F(Bendtable, SymbolsAreSkippedAndIntegersTaken) {
    auto in = ramp(64, -1.0f, 1.0f);
    start(in);
    // The symbol takes no place in the list. If it kept a slot, the 1 would become the weight of
    // T2 and the output would not equal the input.
    ASSERT_TRUE(
        host::send(x, "list", {host::long_atom(0), host::sym_atom("x"), host::long_atom(1)}));
    run_samples(64);
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(output()[i], in[i], 4.0 / L);
}

TEST_F(Bendtable, WeightsBeyondTheCapacityAreIgnored) {
    auto in = ramp(512, -1.0f, 1.0f);
    start(in);
    // w1 = 1 and zeros up to w255; the 44 ones after them would add T256.. if taken
    std::vector<t_atom> w(256, host::long_atom(0));
    w[1] = host::long_atom(1);
    for (int k = 0; k < 44; ++k) w.push_back(host::long_atom(1));
    ASSERT_TRUE(host::send(x, "list", w));
    EXPECT_EQ(lines(), std::vector<std::string>{"bendtable~: only 256 weights fit, 44 ignored"});
    run_samples(512);
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(output()[i], in[i], 4.0 / L);
}

// Only weights above 0 count: a NaN weight is not above 0 and adds nothing.
TEST_F(Bendtable, NanWeightsAreSkipped) {
    auto in = ramp(256, -1.0f, 1.0f);
    start(in);
    // A NaN added in would turn the table entries into NaN, so getting the input back shows that
    // it was left out.
    ASSERT_TRUE(host::send(x, "list",
                           {host::long_atom(0), host::long_atom(1), host::float_atom(NAN),
                            host::float_atom(-INFINITY)}));
    EXPECT_TRUE(lines().empty()) << console_dump();
    run_samples(256);
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(output()[i], in[i], 4.0 / L) << i;
}

// A list of one number is a list of one weight: 5 T0 is the constant 5, which
// the normalisation turns into 1 (its minimum stays at the starting value 1).
TEST_F(Bendtable, OneNumberListIsOneWeight) {
    start({-0.5f, 0.0f, 0.5f});
    ASSERT_TRUE(host::send_text(x, "5"));
    EXPECT_TRUE(lines().empty()) << console_dump();
    run_samples(3);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(output()[i], 1.0f);
    host::clear_console();
    // Here min falls to 0.5 and max rises to 0.5, so the range is 0 and the list is refused,
    // unlike 5, where min stays at 1.
    ASSERT_TRUE(host::send(x, "list", {host::float_atom(0.5)}));  // 0.5 T0: flat
    EXPECT_EQ(lines(), std::vector<std::string>{"all zero function - watch out!"});
}

TEST_F(Bendtable, HighHarmonicWeight) {
    auto in = ramp(400, -1.0f, 1.0f);
    start(in);
    std::vector<t_atom> w(11, host::long_atom(0));
    // The size of the weight drops out: 0.5 T10 spans -0.5 to 0.5 and is stretched back to -1..1.
    w[10] = host::float_atom(0.5);
    ASSERT_TRUE(host::send(x, "list", w));
    run_samples(400);
    std::vector<double> weights(11, 0.0);
    weights[10] = 0.5;
    auto t = reference_table(weights);
    for (std::size_t i = 0; i < in.size(); ++i)
        ASSERT_NEAR(output()[i], lookup(t, in[i]), 1e-4) << in[i];
}

TEST_F(Bendtable, MuteSilences) {
    start(std::vector<float>(64, 0.5f), true);
    host::send_text(x, "mute 1.9");
    host::run(1);
    for (float v : output()) ASSERT_EQ(v, 0.0f);
    // Drops the muted vector so that output() holds just the one run after unmuting.
    host::clear_taps();
    host::send_text(x, "mute 0.4");  // truncated to 0
    host::run(1);
    auto t = reference_table({0, 0.33, 0.33, 0.33});
    for (float v : output()) ASSERT_NEAR(v, lookup(t, 0.5), 2e-5);
}

TEST_F(Bendtable, VectorSizes) {
    for (long vs : {1L, 64L, 1000L, 10000L}) {
        // The vector size is set on a fresh host before the object is opened. At 10000 one vector
        // covers the 2000 samples compared, and 1000 is not a power of two.
        restart_host();
        host::set_vector_size(vs);
        auto in = ramp(2000, -1.0f, 1.0f);
        start(in);
        host::send_text(x, "0 1");
        run_samples(2000);
        ASSERT_GE(output().size(), 2000u);
        for (std::size_t i = 0; i < in.size(); ++i)
            ASSERT_NEAR(output()[i], in[i], 4.0 / L) << "vector size " << vs;
    }
}

TEST_F(Bendtable, ZeroSampleRateChangesNothing) {
    host::set_sample_rate(0);
    auto in = ramp(64, -1.0f, 1.0f);
    start(in);
    host::send_text(x, "0 1");
    run_samples(64);
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(output()[i], in[i], 4.0 / L);
}

// Instances with equal weights read one table: the first takes it, the others
// join it; a list gives an instance the table of its new weights (another's
// equal one where there is one: weights at or below 0 and trailing zeros do
// not count), and a table stays while any instance reads it.
// The table in single precision as the weights define it: each term
// w_k cos(k acos x) in double added to the entry, the sum rounded to a float,
// then the normalisation in floats.
std::vector<float> exact_table(const std::vector<float>& weights) {
    std::vector<float> t(L, 0.0f);
    for (long i = 0; i < L; ++i) {
        const float step = static_cast<float>(i) / static_cast<float>(L);
        const double x = step + step - 1.0f;
        for (std::size_t k = 0; k < weights.size(); ++k)
            if (weights[k] > 0.0f)
                t[i] =
                    static_cast<float>(t[i] + static_cast<double>(weights[k]) *
                                                  std::cos(static_cast<double>(k) * std::acos(x)));
    }
    float lo = 1.0f, hi = -1.0f;
    for (float e : t) lo = std::min(lo, e), hi = std::max(hi, e);
    for (float& e : t) e = 2.0f * (e - lo) / (hi - lo) - 1.0f;
    return t;
}

// Tables equal those terms bit for bit, low and high harmonics, tiny and huge
// weights alike; read over inputs that reach nearly every entry.
TEST_F(Bendtable, TablesAreTheTermsSummedBitForBit) {
    const std::vector<std::vector<float>> lists = {
        {0, 0.33f, 0.33f, 0.33f},
        {0, 1},
        {0.3f, 0, 0.5f, 0, 0, 0.7f, 0.2f, 0, 0.9f, 0.1f, 0.4f},
        {1e30f, 0, 1e-30f, 3},
        {0, 0, 0, 0, 0, 0, 0, 0, 1},
        {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f},
    };
    const float scale = 0.5f * static_cast<float>(L - 1);
    std::vector<float> in(L);
    for (long j = 0; j < L; ++j) in[j] = static_cast<float>(j) / scale - 1.0f;
    for (const auto& w : lists) {
        restart_host();
        host::set_vector_size(4096);
        start(in);
        std::vector<t_atom> atoms;
        for (float v : w) atoms.push_back(host::float_atom(v));
        ASSERT_TRUE(host::send(x, "list", atoms));
        run_samples(L);
        const std::vector<float> want = exact_table(w);
        for (long j = 0; j < L; ++j) {
            const float v = std::clamp(in[j], -1.0f, 1.0f);
            const auto at = static_cast<std::size_t>((v + 1.0f) * scale);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(output()[j]),
                      std::bit_cast<std::uint32_t>(want[at]))
                << "entry " << at << " of the table of " << w.size() << " weights";
        }
    }
}

TEST_F(Bendtable, EqualWeightsShareOneTable) {
    const std::size_t table_bytes = L * sizeof(float);
    t_object* a = make("bendtable~");
    t_object* b = make("bendtable~");
    EXPECT_GE(host::outstanding_bytes(a), table_bytes);
    EXPECT_LT(host::outstanding_bytes(b), table_bytes);
    ASSERT_TRUE(host::send_text(b, "0 1"));
    EXPECT_GE(host::outstanding_bytes(b), table_bytes);  // a table of its own
    t_object* c = make("bendtable~");
    ASSERT_TRUE(host::send_text(c, "0 1 0 0"));
    ASSERT_TRUE(host::send_text(c, "-1 0.33 0.33 0.33 0 -2"));  // the default's weights
    ASSERT_TRUE(host::send_text(b, "0 1"));
    EXPECT_LT(host::outstanding_bytes(c), table_bytes);
    EXPECT_GE(host::outstanding_bytes(b), table_bytes);
    EXPECT_TRUE(lines().empty()) << console_dump();

    host::destroy(a);  // c reads the table a took
    auto in = ramp(1024, -1.0f, 1.0f);
    t_object* src = host::source(in);
    host::connect(src, 0, b, 0);
    host::connect(src, 0, c, 0);
    t_object* tb = host::tap(b, 0);
    t_object* tc = host::tap(c, 0);
    host::dsp_start();
    run_samples(1024);
    auto t = reference_table({0, 0.33, 0.33, 0.33});
    for (std::size_t i = 0; i < in.size(); ++i) {
        ASSERT_NEAR(host::tapped(tb)[i], in[i], 4.0 / L) << i;
        ASSERT_NEAR(host::tapped(tc)[i], lookup(t, in[i]), 2e-5) << i;
    }
    host::destroy(b);
    host::destroy(c);
    EXPECT_EQ(host::leaked_bytes(), 0u);
}

TEST_F(Bendtable, Assist) {
    x = make("bendtable~");
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Input");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output");
    // An index past the last inlet or outlet must leave the caller's text as it was.
    EXPECT_EQ(host::assist(x, 1, 1, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
}

}  // namespace
