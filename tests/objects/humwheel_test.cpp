/*
 * Drives the humwheel~ table oscillator inside the test host and compares its output with
 * references computed here in double. Expected waveforms are lists of harmonic amplitudes that
 * reference_table sums and scales to peak 1; the table probes then run the object at one table
 * sample per output sample, so the output is the table itself. Tests share the object, its tap and
 * `len` through the fixture. Successive reads carry on from the oscillator's current position, so
 * the number of samples already taken decides what the next read must contain. The fade tests rely
 * on this to work out the read position at any sample.
 */
#include <complex>
#include <limits>
#include <numbers>

#include "dsp/numbers.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::PluginTest;

constexpr double TWO_PI = tk::two_pi;

// The table the object should hold: sum of a_h sin(2 pi (h i / len + p_h)), peak 1.
std::vector<double> reference_table(long len, const std::vector<double>& amps,
                                    const std::vector<double>& phases = {}) {
    // Index 0 is the constant term, so it fills the table before any harmonic is added: {0.25, 0,
    // -1} starts at 0.25 everywhere. An empty list gives zeros.
    std::vector<double> t(static_cast<std::size_t>(len), amps.empty() ? 0.0 : amps[0]);
    for (std::size_t h = 1; h < amps.size(); ++h) {
        if (amps[h] == 0) continue;
        // Phases are in cycles, not radians, and a list shorter than the amplitudes leaves the
        // remaining harmonics at phase 0.
        double p = h < phases.size() ? phases[h] : 0.0;
        for (long i = 0; i < len; ++i)
            t[static_cast<std::size_t>(i)] +=
                amps[h] * std::sin(TWO_PI * (static_cast<double>(h) * static_cast<double>(i) /
                                                 static_cast<double>(len) +
                                             p));
    }
    // Scaling uses the largest magnitude, so signs survive: {-2} becomes a table of -1, and {0.5,
    // 0} a table of 1.
    double peak = 0;
    for (double v : t) peak = std::max(peak, std::fabs(v));
    // An all-zero sum has no peak to divide by and stays zero.
    if (peak > 0)
        for (double& v : t) v /= peak;
    return t;
}

// Partials fall as 1/h with alternating signs: 4 harmonics give {0, 1, -1/2, 1/3, -1/4}. As in the
// other amplitude lists, entry 0 is the constant, so entry h belongs to harmonic h.
std::vector<double> sawtooth_amps(long harmonics) {
    std::vector<double> a{0};
    for (long h = 1; h <= harmonics; ++h)
        a.push_back((h % 2 ? 1.0 : -1.0) / static_cast<double>(h));
    return a;
}
// Even harmonics keep a zero entry so that the index still equals the harmonic: 3 gives {0, 1, 0,
// 1/3}.
std::vector<double> square_amps(long harmonics) {
    std::vector<double> a{0};
    for (long h = 1; h <= harmonics; ++h) a.push_back(h % 2 ? 1.0 / static_cast<double>(h) : 0.0);
    return a;
}
std::vector<double> triangle_amps(long harmonics) {
    std::vector<double> a{0};
    // The sign flips on odd harmonics only, the ones that sound: 5 harmonics give {0, 1, 0, -1/9,
    // 0, 1/25}.
    double sign = 1;
    for (long h = 1; h <= harmonics; ++h) {
        if (h % 2) {
            a.push_back(sign / static_cast<double>(h * h));
            sign = -sign;
        } else {
            a.push_back(0.0);
        }
    }
    return a;
}
std::vector<double> buzz_amps(long harmonics) {
    // One entry more than the harmonic count makes room for the constant, which is then cleared.
    std::vector<double> a(static_cast<std::size_t>(harmonics + 1), 1.0);
    a[0] = 0;
    return a;
}

// Sine coefficient of harmonic h over one period held in `t` (plain DFT).
double sine_coefficient(const std::vector<float>& t, long h) {
    // The sum of a sin² over a whole period is a n / 2, hence the factor 2 / n. The result keeps
    // its sign, and a cosine part at the same harmonic adds nothing to it.
    double s = 0;
    const double n = static_cast<double>(t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        s += t[i] * std::sin(TWO_PI * static_cast<double>(h) * static_cast<double>(i) / n);
    return 2 * s / n;
}
// Amplitude of the component at `cycles` cycles over the signal (Goertzel-style sum).
double amplitude(const std::vector<float>& x, double cycles) {
    // A complex sum catches the component whatever its phase, at the price of its sign. `cycles`
    // is counted over the whole vector: 440 Hz in 4410 samples at 44100 Hz is 44.
    std::complex<double> s = 0;
    const double n = static_cast<double>(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        s += static_cast<double>(x[i]) *
             std::polar(1.0, -TWO_PI * cycles * static_cast<double>(i) / n);
    return 2 * std::abs(s) / n;
}

std::vector<double> atoms_to_amps(const std::vector<t_atom>& atoms) {
    std::vector<double> a;
    // The float member is read without looking at the atom's type, so the list must be built from
    // float atoms.
    for (const t_atom& at : atoms) a.push_back(at.a_w.w_float);
    return a;
}

double max_diff(const std::vector<float>& got, const std::vector<double>& want) {
    double d = 0;
    // Only the samples both vectors have are compared, so the reference may be longer than the
    // output; the caller decides how many samples are covered by the length it asks for.
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i)
        d = std::max(d, std::fabs(static_cast<double>(got[i]) - want[i]));
    return d;
}

// The phase is 0 at the first sample, so the result matches an oscillator that has not run yet.
// With `sr` equal to the table length and `freq` 1 it is one period of the table.
std::vector<double> sine_at(double freq, double sr, long n) {
    std::vector<double> v(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = std::sin(TWO_PI * freq * static_cast<double>(i) / sr);
    return v;
}

class Humwheel : public tk::test::OneOutletTest {
  protected:
    // Table length in samples, used by next_cycle and the fade checks. Tests that do not go
    // through start_probe set it themselves before relying on either.
    long len = 0;

    // A table probe: the host runs at table_length Hz and the object at 1 Hz,
    // so that every output sample is the next table sample.
    void start_probe(long table_length, const std::string& rest = "") {
        len = table_length;
        // The rate goes in before the object is started, so the read step is len / rate * 1 Hz =
        // 1: 2048 samples at 2048 Hz advance one sample each time.
        host::set_sample_rate(static_cast<float>(len));
        start("humwheel~ 1 " + std::to_string(len) + " " + rest);
    }
    // Reading whole cycles brings the position back to where it was, so in a probe consecutive
    // calls each begin at table sample 0.
    std::vector<float> next_cycle() { return next(len); }
};

// ---- the default object and the named waveforms

TEST_F(Humwheel, DefaultIsA440HzSineOfPeakOne) {
    // The tolerance of 1e-3 leaves room for truncation: one table step is 2 pi / 8192, about
    // 7.7e-4, which bounds the error of reading the sample below the exact position.
    start("humwheel~");
    EXPECT_TRUE(lines().empty()) << console_dump();
    auto y = next(4410);                                      // 44 whole cycles
    EXPECT_LT(max_diff(y, sine_at(440, 44100, 4410)), 1e-3);  // truncating 8192-sample table
    EXPECT_NEAR(amplitude(y, 44), 1.0, 1e-3);
    EXPECT_LT(amplitude(y, 43), 1e-3);
    EXPECT_LT(amplitude(y, 45), 1e-3);
    // the steps of a truncating read from 8192 samples: sample k of the table
    // at position n 440 8192 / 44100
    const double inc = 8192.0 / 44100.0 * 440.0;
    // Repeats the read position in double: it advances about 81.73 table samples per output sample
    // and wraps by subtracting the length, keeping the fraction. Resetting it to 0 at the wrap
    // would drift away from the expected samples.
    double p = 0;
    for (std::size_t n = 0; n < y.size(); ++n) {
        const double k = std::floor(p);
        ASSERT_NEAR(y[n], std::sin(TWO_PI * k / 8192), 1e-6) << "sample " << n;
        p += inc;
        if (p >= 8192) p -= 8192;
    }
}

// `args` is what follows the frequency and table length in the creation text; `amps` is the
// expected list, constant first.
struct WaveCase {
    std::string args;
    std::vector<double> amps;
};

TEST_F(Humwheel, NamedWaveformTablesHoldOnlyTheirHarmonics) {
    // A name without a count gets 10 partials, a number after it replaces that, and an unknown
    // name gives a sine without a console line.
    const std::vector<WaveCase> cases = {
        {"sine", {0, 1}},
        {"triangle", triangle_amps(10)},
        {"square", square_amps(10)},
        {"sawtooth", sawtooth_amps(10)},
        {"buzz", buzz_amps(10)},
        {"sawtooth 4", sawtooth_amps(4)},
        {"square 3", square_amps(3)},
        {"nonsense", {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        restart_host();
        start_probe(2048, c.args);
        EXPECT_TRUE(lines().empty()) << console_dump();
        auto t = next_cycle();
        auto want = reference_table(len, c.amps);
        EXPECT_LT(max_diff(t, want), 1e-5);
        // The peak is measured separately because the comparison above only bounds the distance
        // from a reference that is itself scaled to 1.
        double peak = 0;
        for (float v : t) peak = std::max(peak, static_cast<double>(std::fabs(v)));
        EXPECT_NEAR(peak, 1.0, 1e-6);
        // relative sine coefficients as given, nothing above the last harmonic
        const long last = static_cast<long>(c.amps.size()) - 1;
        // Dividing by the first harmonic cancels the peak scaling, whose factor differs per
        // waveform, so the ratios can be held against the unscaled lists.
        const double a1 = sine_coefficient(t, 1);
        for (long h = 1; h <= last; ++h)
            EXPECT_NEAR(sine_coefficient(t, h) / a1,
                        c.amps[static_cast<std::size_t>(h)] / c.amps[1], 1e-5)
                << "harmonic " << h;
        // The amplitude is used here instead of the sine coefficient, so a stray partial would
        // show at any phase. Forty harmonics past the last are looked at.
        for (long h = last + 1; h <= last + 40; ++h)
            EXPECT_LT(amplitude(t, static_cast<double>(h)), 1e-5) << "harmonic " << h;
    }
}

TEST_F(Humwheel, HarmcountSetsTheNextNamedWaveform) {
    start_probe(2048, "sawtooth");
    // With fading off, a new waveform is in place from the first sample of the next cycle;
    // otherwise that cycle would hold a mix of two tables.
    host::send_text(x, "fadetype 0");
    host::send_text(x, "harmcount 4");
    // The new count leaves the playing table alone: it still has 10 partials until a waveform is
    // named again.
    EXPECT_LT(max_diff(next_cycle(), reference_table(len, sawtooth_amps(10))), 1e-5);
    host::send_text(x, "sawtooth");
    EXPECT_LT(max_diff(next_cycle(), reference_table(len, sawtooth_amps(4))), 1e-5);
    host::send_text(x, "harmcount 0");
    host::send_text(x, "harmcount 1024");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"0 is out of range and must be between 1 to 1023",
                                        "1024 is out of range and must be between 1 to 1023"}));
    // Both refused counts left 4 in force, which the four partials of this buzz show.
    host::send_text(x, "buzz");
    EXPECT_LT(max_diff(next_cycle(), reference_table(len, buzz_amps(4))), 1e-5);
}

// ---- creation arguments

TEST_F(Humwheel, CreationArgumentErrors) {
    // Each bad argument must give exactly one error line and still yield an object. The harmonic
    // limit here is 1024, while the harmcount message stops at 1023.
    struct Case {
        std::string text, line;
    };
    const std::vector<Case> cases = {
        {"humwheel~ 0", "humwheel~: zero initial frequency, resetting to 440"},
        {"humwheel~ 440 2000000",
         "humwheel~: Exceeded maximum - setting function length to 1048576"},
        {"humwheel~ 440 8192 sine 2000", "humwheel~: too many harmonics - limit is 1024"},
        {"humwheel~ 440 8192 square 0",
         "humwheel~: Bad parameters. Bandlimited waveforms will have 10 partials."},
        {"humwheel~ 440 8192 square -3.5",
         "humwheel~: Bad parameters. Bandlimited waveforms will have 10 partials."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case so that the entry count below belongs to this object alone.
        host::clear_console();
        t_object* o = make(c.text);
        ASSERT_NE(o, nullptr);
        auto e = entries();
        ASSERT_EQ(e.size(), 1u) << console_dump();
        EXPECT_TRUE(e[0].is_error);
        EXPECT_EQ(e[0].text, c.line);
        host::destroy(o);
    }
}

TEST_F(Humwheel, ZeroFrequencyArgumentPlays440) {
    start("humwheel~ 0");
    EXPECT_LT(max_diff(next(2000), sine_at(440, 44100, 2000)), 1e-3);
}

TEST_F(Humwheel, TableLengthBelowFourIsTheDefault) {
    host::set_sample_rate(8192);
    start("humwheel~ 1 3");  // 8192 samples, read at 8192 Hz: one table sample a step
    // A length that is too short is replaced silently, unlike one that is too long, which is
    // reported.
    EXPECT_TRUE(lines().empty());
    EXPECT_LT(max_diff(next(8192), sine_at(1, 8192, 8192)), 1e-6);
}

TEST_F(Humwheel, ShortestTable) {
    start_probe(4);
    // Samples of sin at 0, 90, 180 and 270 degrees. Two rounds are read so that the wrap from the
    // last sample to the first is covered too.
    auto t = next(8);
    EXPECT_LT(max_diff(t, {0, 1, 0, -1, 0, 1, 0, -1}), 1e-7);
}

TEST_F(Humwheel, LongestTable) {
    host::set_vector_size(4096);
    // Set by hand, since start_probe would take the requested 2000000 as the host rate as well.
    // The rate must equal the length after the cut, 1048576, for the step to be one sample.
    len = 1048576;
    host::set_sample_rate(static_cast<float>(len));
    start("humwheel~ 1 2000000");
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_LT(max_diff(next(len), sine_at(1, static_cast<double>(len), len)), 1e-6);
}

TEST_F(Humwheel, HarmonicCountIsCutTo1024) {
    start_probe(4096, "buzz 5000");
    auto t = next_cycle();
    EXPECT_LT(max_diff(t, reference_table(len, buzz_amps(1024))), 1e-4);
    // 1024 equal partials sum to a peak of about 652, so after scaling each is about 1.5e-3:
    // harmonic 1024 clears this bound, and harmonic 1025 must be missing.
    EXPECT_GT(amplitude(t, 1024), 1e-3);
    EXPECT_LT(amplitude(t, 1025), 1e-5);
}

// The table sums sin of an angle formed as (i / len) h 2 pi in single precision.
TEST_F(Humwheel, HarmonicAnglesAreFormedInSinglePrecision) {
    host::set_vector_size(4096);
    // The length is not a power of two on purpose of the check: i / 1000000 rounds in single
    // precision, whereas dividing by a power of two would be exact. Harmonic 1000 then multiplies
    // that rounding.
    start_probe(1000000);
    host::send_text(x, "fadetype 0");
    const long h = 1000;
    // The position in the list is the harmonic, so 1001 atoms with a 1 at the end ask for harmonic
    // 1000 alone.
    std::vector<t_atom> atoms(static_cast<std::size_t>(h + 1), host::float_atom(0));
    atoms[static_cast<std::size_t>(h)] = host::float_atom(1);
    host::send(x, "list", atoms);
    const float two_pi = static_cast<float>(8 * std::atan(1.0));
    std::vector<double> want(static_cast<std::size_t>(len));
    double peak = 0;
    for (long i = 0; i < len; ++i) {
        // Each step is stored in a float and so rounded before the next one. Merging the steps or
        // changing their order would round differently and miss the 1e-6 bound at large angles,
        // which reach about 6283.
        float angle = static_cast<float>(i) / static_cast<float>(len);
        angle = angle * static_cast<float>(h);
        angle = angle * two_pi;
        want[static_cast<std::size_t>(i)] = std::sin(static_cast<double>(angle));
        peak = std::max(peak, std::fabs(want[static_cast<std::size_t>(i)]));
    }
    for (double& v : want) v /= peak;
    auto t = next_cycle();
    EXPECT_LT(max_diff(t, want), 1e-6);
    // the exact angle differs visibly at this length and harmonic
    EXPECT_GT(max_diff(t, reference_table(len, atoms_to_amps(atoms))), 1e-5);
}

// ---- "list" and "amph"

TEST_F(Humwheel, ListsOfAmplitudes) {
    // "amph" takes the constant, then pairs of amplitude and phase: 0.2 1 0.5 0.3 0.125 is a
    // constant of 0.2, harmonic 1 at 1 with phase 0.5, and harmonic 2 at 0.3 with phase 0.125.
    // Entry 0 of `phases` is a filler that reference_table does not read.
    struct Case {
        std::string message;
        std::vector<double> amps, phases;
    };
    const std::vector<Case> cases = {
        {"list 0 1 0 0.5", {0, 1, 0, 0.5}, {}},
        {"0.25 0 -1", {0.25, 0, -1}, {}},  // a plain list of numbers
        {"list 0.5 0", {1}, {}},           // a constant table of 1
        {"list 0.5", {1}, {}},             // one number at the left inlet is a list as well
        {"list -2", {-1}, {}},
        {"amph 0 1 0.25", {0, 1}, {0, 0.25}},
        {"amph 0 1 0.25 0.5", {0, 1, 0.5}, {0, 0.25, 0}},  // the last phase missing
        {"amph 0.2 1 0.5 0.3 0.125", {0.2, 1, 0.3}, {0, 0.5, 0.125}},
        {"amph 0.75", {1}, {}},
    };
    // Starting from a square, which no case asks for, means an ignored message cannot pass.
    start_probe(1024, "square");
    host::send_text(x, "fadetype 0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        host::send_text(x, c.message);
        EXPECT_LT(max_diff(next_cycle(), reference_table(len, c.amps, c.phases)), 2e-6);
    }
    EXPECT_TRUE(lines().empty()) << console_dump();
}

TEST_F(Humwheel, AllZeroListKeepsThePreviousTable) {
    start_probe(1024, "sawtooth");
    auto before = next_cycle();
    host::send_text(x, "list 0 0 0");
    EXPECT_EQ(entries().size(), 1u);
    EXPECT_TRUE(entries()[0].is_error);
    EXPECT_EQ(lines()[0], "all zero function ignored");
    // the crossfade runs from the old table to the identical restored one, and
    // keeps a change made meanwhile out
    host::send_text(x, "square");
    EXPECT_LT(tk::test::max_difference(next_cycle(), before), 1e-6);
    // The 50 ms crossfade is 51 samples at 1024 Hz, so it ended within the cycle just read and
    // this message is taken. Its own crossfade falls in the next cycle, which is thrown away
    // before comparing.
    host::send_text(x, "square");
    next_cycle();
    EXPECT_LT(max_diff(next_cycle(), reference_table(len, square_amps(10))), 1e-5);
}

// Instances whose lists and lengths are equal read one table: the first takes
// it, the others join it; a new waveform gives an instance the table of its
// list (another's equal one where there is one), and a table stays while any
// instance reads it (or crossfades from it).
TEST_F(Humwheel, EqualListsShareOneTable) {
    len = 2048;
    host::set_sample_rate(static_cast<float>(len));
    // Size of one table, used as the dividing line: an instance that took its own table holds at
    // least this much, one that joined another's holds less.
    const std::size_t bytes = static_cast<std::size_t>(len) * sizeof(float);
    t_object* a = make("humwheel~ 1 2048");
    t_object* b = make("humwheel~ 1 2048");
    t_object* other = make("humwheel~ 1 1024");  // another length: a table of its own
    EXPECT_GE(host::outstanding_bytes(a), bytes);
    EXPECT_LT(host::outstanding_bytes(b), bytes);
    EXPECT_GE(host::outstanding_bytes(other), bytes / 2);
    // Without a crossfade there is no old table to hold on to, so the byte counts below reflect
    // the current table.
    for (t_object* o : {a, b}) host::send_text(o, "fadetype 0");
    host::send_text(b, "square");
    EXPECT_GE(host::outstanding_bytes(b), bytes);  // a table of its own
    t_object* c = make("humwheel~ 1 2048");        // joins a's sine
    EXPECT_LT(host::outstanding_bytes(c), bytes);
    host::send_text(a, "square");      // joins b's
    host::send_text(c, "amph 0 1 0");  // the sine again, with a phase of 0
    EXPECT_LT(host::outstanding_bytes(c), bytes);
    EXPECT_TRUE(lines().empty()) << console_dump();

    host::destroy(b);  // a reads the table b took
    t_object* ta = host::tap(a, 0);
    t_object* tc = host::tap(c, 0);
    host::dsp_start();
    run_samples(len);
    std::vector<float> ya(host::tapped(ta).begin(), host::tapped(ta).begin() + len);
    EXPECT_LT(max_diff(ya, reference_table(len, square_amps(10))), 1e-5);
    host::destroy(a);  // c reads the table a took
    // The tap keeps everything since audio started, so the part played after a's removal begins
    // here. One whole cycle went by before, so it starts at table sample 0.
    const std::size_t from = host::tapped(tc).size();
    run_samples(len);
    std::vector<float> yc(host::tapped(tc).begin() + static_cast<long>(from),
                          host::tapped(tc).begin() + static_cast<long>(from) + len);
    EXPECT_LT(max_diff(yc, reference_table(len, {0, 1})), 1e-6);
    host::destroy(c);
    host::destroy(other);
    // With the last instance gone, the shared tables must have been freed, whichever instance took
    // them.
    EXPECT_EQ(host::leaked_bytes(), 0u);
}

TEST_F(Humwheel, EmptyListsMakeNoTable) {
    start_probe(1024, "triangle");
    host::send_text(x, "fadetype 0");
    auto before = next_cycle();
    host::send_text(x, "list");
    EXPECT_EQ(lines(), std::vector<std::string>{"no harmonics specified, waveform not created."});
    host::clear_console();
    host::send_text(x, "amph");
    EXPECT_TRUE(lines().empty());
    // Exact equality is possible because the same table is read again from the same position with
    // no fade in between. A bare "list" is reported, a bare "amph" is not.
    EXPECT_EQ(next_cycle(), before);
}

TEST_F(Humwheel, LongListsAreCutToTheCapacity) {
    start_probe(4096);
    host::send_text(x, "fadetype 0");
    std::vector<t_atom> atoms{host::float_atom(0)};
    for (long h = 1; h < 1100; ++h) atoms.push_back(host::float_atom(1.0 / static_cast<double>(h)));
    host::send(x, "list", atoms);
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "humwheel~: too many harmonics - limit is 1024, the rest is ignored"});
    // 1025 entries are the constant and harmonics 1 to 1024; of the 1099 harmonics sent, the last
    // 75 are dropped.
    std::vector<double> amps(1025);
    for (long h = 1; h <= 1024; ++h)
        amps[static_cast<std::size_t>(h)] = 1.0 / static_cast<double>(h);
    auto t = next_cycle();
    // single-precision angles: within 2e-4, below the 5e-4 harmonic 1024 adds
    EXPECT_LT(max_diff(t, reference_table(len, amps)), 2e-4);
    EXPECT_LT(amplitude(t, 1025), 1e-6);

    host::clear_console();
    // The cut counts harmonics, not atoms: 1500 pairs after the constant make 3001 atoms, of which
    // 1024 pairs count. A phase of 0.25 turns each sine into a cosine.
    std::vector<t_atom> pairs{host::float_atom(0)};
    for (long h = 1; h <= 1500; ++h) {
        pairs.push_back(host::float_atom(1));
        pairs.push_back(host::float_atom(0.25));
    }
    host::send(x, "amph", pairs);
    EXPECT_EQ(lines().size(), 1u);
    std::vector<double> ones = buzz_amps(1024), quarter(1025, 0.25);
    EXPECT_LT(max_diff(next_cycle(), reference_table(len, ones, quarter)), 1e-4);
}

// ---- crossfades

class HumwheelFade : public Humwheel {
  protected:
    // 8192-sample table at 8192 Hz and 16 Hz: read positions step by exactly 16.
    void start_fade(const std::string& setup = "") {
        len = 8192;
        host::set_sample_rate(8192);
        start("humwheel~ 16");
        // Sent after the start because a fade time is ignored while audio is off.
        if (!setup.empty()) host::send_text(x, setup);
        host::run(1);  // positions 0 .. 63 * 16
    }
    // Checks the next samples after a change from table `from` to `to`
    // crossfading over `fade` samples with `type` (1 linear, 2 equal power).
    // `remaining` samples of it are still to go (all of them when -1).
    void expect_fade(const std::vector<double>& from, const std::vector<double>& to, long fade,
                     int type, long samples, long remaining = -1) {
        if (remaining < 0) remaining = fade;
        // Must be read before next, which adds to the tap. Changing the table does not reset the
        // phase, so the position is 16 times the number of samples since the start, modulo 8192.
        long start_index = static_cast<long>(host::tapped(out).size());
        auto y = next(samples);
        for (long j = 0; j < samples; ++j) {
            // `m` is the weight of the old table: 1 on the first sample after the change and 0
            // once `remaining` samples have passed. A fade of 0 never reaches the division, as no
            // j is below 0.
            auto pos = static_cast<std::size_t>((16 * (start_index + j)) % len);
            double m =
                j < remaining ? static_cast<double>(remaining - j) / static_cast<double>(fade) : 0;
            // Halfway, equal power weighs both tables by about 0.707 where the linear fade uses
            // 0.5.
            double want = type == 2 ? std::sin((1 - m) * tk::half_pi) * to[pos] +
                                          std::cos((1 - m) * tk::half_pi) * from[pos]
                                    : m * from[pos] + (1 - m) * to[pos];
            ASSERT_NEAR(y[static_cast<std::size_t>(j)], want, 2e-5) << "sample " << j;
        }
    }
    std::vector<double> sine() const { return reference_table(len, {0, 1}); }
    std::vector<double> square() const { return reference_table(len, square_amps(10)); }
    std::vector<double> saw() const { return reference_table(len, sawtooth_amps(10)); }
};

TEST_F(HumwheelFade, LinearCrossfadeOverFiftyMilliseconds) {
    start_fade();
    host::send_text(x, "square");
    expect_fade(sine(), square(), 409, 1, 600);  // 8192 * 50 / 1000 = 409.6
}

TEST_F(HumwheelFade, EqualPowerCrossfade) {
    start_fade("fadetype 2");
    host::send_text(x, "square");
    expect_fade(sine(), square(), 409, 2, 600);
}

TEST_F(HumwheelFade, NoFadeSwitchesAtOnce) {
    start_fade("fadetype 0");
    host::send_text(x, "square");
    expect_fade(sine(), square(), 0, 1, 100);
}

TEST_F(HumwheelFade, FadeTimeZeroSwitchesAtOnce) {
    start_fade("fadetime 0");
    host::send_text(x, "sawtooth");
    expect_fade(sine(), saw(), 0, 1, 100);
}

TEST_F(HumwheelFade, FadeTimeSetsTheLength) {
    start_fade("fadetime 10");
    host::send_text(x, "square");
    expect_fade(sine(), square(), 81, 1, 200);  // 8192 * 10 / 1000 = 81.92
}

TEST_F(HumwheelFade, FadeTimeIsIgnoredWhileAudioIsOff) {
    // Set up without start_fade because the message has to arrive before audio starts. The fade of
    // 409 samples below shows that the 0 was not taken.
    len = 8192;
    host::set_sample_rate(8192);
    x = make("humwheel~ 16");
    host::send_text(x, "fadetime 0");
    out = host::tap(x, 0);
    host::dsp_start();
    host::run(1);
    host::send_text(x, "square");
    expect_fade(sine(), square(), 409, 1, 500);
}

TEST_F(HumwheelFade, WhileAudioIsOffAChangeWaitsForItsCrossfade) {
    len = 8192;
    host::set_sample_rate(8192);
    x = make("humwheel~ 16");
    out = host::tap(x, 0);
    host::send_text(x, "square");    // its crossfade runs once audio starts
    host::send_text(x, "sawtooth");  // ignored: the first crossfade has not run yet
    EXPECT_TRUE(lines().empty());
    host::dsp_start();
    // 600 samples run past the end of the 409-sample fade, so the sawtooth sent next is accepted.
    expect_fade(sine(), square(), 409, 1, 600);
    host::send_text(x, "sawtooth");
    expect_fade(square(), saw(), 409, 1, 500);
}

TEST_F(HumwheelFade, BadFadeTimeUsesFifty) {
    // The time is first moved to 10 ms so that the result tells the two outcomes apart: keeping it
    // would fade over 81 samples, falling back to 50 ms gives 409.
    start_fade("fadetime 10");
    host::send_text(x, "fadetime -5");
    host::send_text(x, "fadetime 60001");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"humwheel~: -5.000000 is not a good fade time",
                                        "humwheel~: 60001.000000 is not a good fade time"}));
    host::send_text(x, "square");
    expect_fade(sine(), square(), 409, 1, 500);
}

TEST_F(HumwheelFade, WaveformDuringACrossfadeIsIgnored) {
    start_fade();
    host::send_text(x, "square");
    expect_fade(sine(), square(), 409, 1, 128);
    host::send_text(x, "sawtooth");  // ignored: the crossfade still reads the old table
    host::send_text(x, "fadetime 5");
    EXPECT_EQ(lines(),
              std::vector<std::string>{"humwheel: crossfade in progress, cannot update fade time"});
    // 281 of the 409 samples are left, so the old table's weight resumes at 281 / 409, about 0.69.
    // The sawtooth is dropped without a line, while the fade time is refused with one.
    expect_fade(sine(), square(), 409, 1, 600, 409 - 128);
    // finished at a block end: the next change is taken
    host::send_text(x, "sawtooth");
    // Again 409 samples: the refused 5 ms changed nothing.
    expect_fade(square(), saw(), 409, 1, 500);
}

TEST_F(HumwheelFade, UnknownFadeTypeSelectsNoFade) {
    start_fade("fadetype 3");
    EXPECT_EQ(lines(),
              std::vector<std::string>{"humwheel~: unknown type of fade, selecting no fade"});
    host::send_text(x, "square");
    expect_fade(sine(), square(), 0, 1, 100);
    host::send_text(x, "fadetype -1");
    EXPECT_EQ(lines().size(), 2u);
}

// ---- reading

TEST_F(Humwheel, InterpolationWrapsFromTheLastSampleToTheFirst) {
    host::set_sample_rate(8);
    // Half a table sample per step: 16 outputs make one cycle, and every odd one falls midway
    // between two table samples. At j = 15 the position is 7.5, so the upper neighbour is sample 8
    // % 8 = 0.
    start("humwheel~ 0.5 8");
    host::send_text(x, "interpolate 1");
    auto y = next(32);
    for (long j = 0; j < 32; ++j) {
        double p = 0.5 * static_cast<double>(j % 16);
        long k = static_cast<long>(p);
        double f = p - static_cast<double>(k);
        double a = std::sin(TWO_PI * static_cast<double>(k) / 8);
        double b = std::sin(TWO_PI * static_cast<double>((k + 1) % 8) / 8);
        EXPECT_NEAR(y[static_cast<std::size_t>(j)], a + (b - a) * f, 1e-6) << j;
    }
    EXPECT_NEAR(y[15], std::sin(TWO_PI * 7 / 8) / 2, 1e-6);  // between sample 7 and sample 0
}

TEST_F(Humwheel, PhaseOffsetShiftsTheReadPosition) {
    struct Case {
        double offset;
        long shift;
    };
    // The offset is in cycles and only its fraction matters: -0.25 reads 768 samples ahead in a
    // table of 1024, and 1.5 reads 512 ahead.
    for (Case c : {Case{0.25, 256}, Case{-0.25, 768}, Case{1.5, 512}, Case{0, 0}}) {
        SCOPED_TRACE(c.offset);
        restart_host();
        start_probe(1024, "sawtooth");
        host::send_float(x, c.offset, 1);
        auto table = reference_table(len, sawtooth_amps(10));
        auto y = next_cycle();
        for (long j = 0; j < len; ++j)
            ASSERT_NEAR(y[static_cast<std::size_t>(j)],
                        table[static_cast<std::size_t>((j + c.shift) % len)], 1e-5)
                << j;
    }
}

TEST_F(Humwheel, PhaseSignalShiftsTheReadPosition) {
    len = 1024;
    host::set_sample_rate(1024);
    x = make("humwheel~ 1 1024 sawtooth");
    // The signal uses the same unit as the number, so 0.25 shifts by 256 samples. It is connected
    // before audio starts.
    t_object* ph = host::source(std::vector<float>(1024, 0.25f), true);
    host::connect(ph, 0, x, 1);
    out = host::tap(x, 0);
    host::dsp_start();
    auto table = reference_table(len, sawtooth_amps(10));
    auto y = next_cycle();
    for (long j = 0; j < len; ++j)
        ASSERT_NEAR(y[static_cast<std::size_t>(j)],
                    table[static_cast<std::size_t>((j + 256) % len)], 1e-5);
}

TEST_F(Humwheel, FrequencyFromASignalOrANumber) {
    x = make("humwheel~ 100");
    t_object* f = host::source(std::vector<float>(64, 440.0f), true);
    host::connect(f, 0, x, 0);
    out = host::tap(x, 0);
    host::dsp_start();
    // The connected signal wins over the 100 Hz creation argument.
    EXPECT_LT(max_diff(next(2000), sine_at(440, 44100, 2000)), 1e-3);

    restart_host();
    start("humwheel~ 100");
    host::send_float(x, 440);
    EXPECT_LT(max_diff(next(2000), sine_at(440, 44100, 2000)), 1e-3);
    // At 0 Hz the position stands still and the same table sample repeats, so the smallest and
    // largest output agree.
    host::send_int(x, 0);  // an integer works as well: the output holds
    auto y = next(64);
    EXPECT_EQ(*std::min_element(y.begin(), y.end()), *std::max_element(y.begin(), y.end()));
}

TEST_F(Humwheel, NegativeFrequencyRunsBackwards) {
    host::set_sample_rate(1024);
    start("humwheel~ -1 1024");
    auto y = next(2048);
    for (long j = 0; j < 2048; ++j)
        ASSERT_NEAR(y[static_cast<std::size_t>(j)],
                    std::sin(TWO_PI * static_cast<double>((1024 - j % 1024) % 1024) / 1024), 1e-6);
}

TEST_F(Humwheel, NonFiniteInputsStayInsideTheTable) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    x = make("humwheel~");
    host::send_text(x, "interpolate 1");
    // Finite values follow the bad ones in both signals, so a position spoiled by an earlier
    // sample would show in the later ones. No reference exists for such input; the output must
    // merely be finite and within the table's range of -1 to 1.
    t_object* f = host::source({nan, inf, -inf, 1e30f, 440, 440, 440, 440}, true);
    t_object* p = host::source({1e30f, nan, -inf, inf, -1e9f, 0, 0.5f, 3}, true);
    host::connect(f, 0, x, 0);
    host::connect(p, 0, x, 1);
    out = host::tap(x, 0);
    host::dsp_start();
    for (int interpolate : {1, 0}) {
        host::send_float(x, interpolate == 1 ? 1e300 : -1e300, 1);
        host::send_text(x, "interpolate " + std::to_string(interpolate));
        for (float v : next(256)) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f) << v;
    }
}

TEST_F(Humwheel, MuteSilencesAndHoldsThePhase) {
    start("humwheel~");
    auto first = next(128);
    host::send_text(x, "mute 1");
    auto muted = next(256);
    EXPECT_EQ(muted, std::vector<float>(256, 0.0f));
    host::send_text(x, "mute 0");
    auto later = next(128);
    auto want = sine_at(440, 44100, 256);
    // The reference resumes at sample 128, not 384: the 256 muted samples did not advance the
    // phase.
    EXPECT_LT(max_diff(later, {want.begin() + 128, want.end()}), 1e-3);
}

// ---- sample rate and vector size

TEST_F(Humwheel, ZeroSampleRate) {
    host::set_sample_rate(0);
    x = make("humwheel~");
    auto e = entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(e[0].is_error);
    EXPECT_EQ(e[0].text, "zero sampling rate - set to 44100");
    // a driven inlet: an outlet nobody wrote would carry the input on
    host::connect(host::source(std::vector<float>(64, 440.0f), true), 0, x, 0);
    out = host::tap(x, 0);
    host::dsp_start();
    EXPECT_EQ(lines().back(), "humwheel~: Zero sampling rate reported!");
    // At a zero rate the object writes silence, and the phase has not moved when audio restarts at
    // 44100 Hz, so the sine below begins at 0.
    EXPECT_EQ(next(128), std::vector<float>(128, 0.0f));
    host::dsp_stop();
    host::set_sample_rate(44100);
    host::dsp_start();
    EXPECT_LT(max_diff(next(2000), sine_at(440, 44100, 2000)), 1e-3);
}

TEST_F(Humwheel, NewSampleRateKeepsTheFrequency) {
    x = make("humwheel~ 1000");
    // Changed between creation and audio start, so the step has to be worked out again: one still
    // based on 44100 Hz would sound at about 1088 Hz.
    host::set_sample_rate(48000);
    out = host::tap(x, 0);
    host::dsp_start();
    EXPECT_LT(max_diff(next(4800), sine_at(1000, 48000, 4800)), 1e-3);
}

TEST_F(Humwheel, AnyVectorSize) {
    for (long n : {1L, 64L, 1000L, 10000L}) {
        SCOPED_TRACE(n);
        restart_host();
        host::set_vector_size(n);
        start("humwheel~ 300 8192 sine");
        // Interpolation permits a bound of 1e-5; a truncating read would be off by up to 7.7e-4.
        // The sizes include 1 and two that are not powers of two, so the phase must carry over
        // correctly between blocks of any length.
        host::send_text(x, "interpolate 1");
        EXPECT_LT(max_diff(next(20000), sine_at(300, 44100, 20000)), 1e-5);
    }
}

TEST_F(Humwheel, Assist) {
    x = make("humwheel~");
    EXPECT_EQ(host::assist(x, 1, 0), "(signal/float) Frequency");
    EXPECT_EQ(host::assist(x, 1, 1), "(signal/float) Phase");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output");
    // For an index past the last inlet or outlet, the text passed in comes back unchanged.
    EXPECT_EQ(host::assist(x, 1, 2, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
}

}  // namespace
