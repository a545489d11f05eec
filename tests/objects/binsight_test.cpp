#include <cmath>

#include "dsp/numbers.h"
#include "tests/support/noise.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::Feed;
using tk::test::noise;
using tk::test::ObjectTest;

// A cosine of `cycles_per_n` cycles every `n` samples.
std::vector<float> cosine(std::size_t length, double cycles_per_n, long n, double amp,
                          double phase = 0.3) {
    std::vector<float> v(length);
    for (std::size_t t = 0; t < length; ++t)
        v[t] = static_cast<float>(amp * std::cos(2 * tk::pi * cycles_per_n * t / n + phase));
    return v;
}

// The analysis written out in double: Hann window with the interpolating
// taper scaled to sum 2, folded into N points at the absolute position of
// its first sample, then a direct DFT; magnitudes and phases -atan2(sin, cos)
// of bins 0..N/2.
struct Reference {
    std::vector<double> mag, phase;
};
Reference reference_frame(const std::vector<float>& signal, long end, long n_fft, long nw) {
    std::vector<double> win(static_cast<std::size_t>(nw));
    double sum = 0;
    for (long i = 0; i < nw; ++i) {
        double y = 0.5 - 0.5 * std::cos(2 * tk::pi * i / (nw - 1));
        const double x = i - (nw - 1) / 2.0;
        if (nw > n_fft && x != 0) y *= n_fft * std::sin(tk::pi * x / n_fft) / (tk::pi * x);
        win[static_cast<std::size_t>(i)] = y;
        sum += y;
    }
    std::vector<double> folded(static_cast<std::size_t>(n_fft), 0.0);
    for (long i = 0; i < nw; ++i) {
        const long t = end - nw + i;  // absolute time of this sample
        const double s = t >= 0 && t < static_cast<long>(signal.size())
                             ? signal[static_cast<std::size_t>(t)]
                             : 0.0;
        folded[static_cast<std::size_t>(((t % n_fft) + n_fft) % n_fft)] +=
            s * win[static_cast<std::size_t>(i)] * 2 / sum;
    }
    Reference r;
    for (long k = 0; k <= n_fft / 2; ++k) {
        double re = 0, im = 0;
        for (long j = 0; j < n_fft; ++j) {
            const double a = 2 * tk::pi * static_cast<double>((j * k) % n_fft) / n_fft;
            re += folded[static_cast<std::size_t>(j)] * std::cos(a);
            im += folded[static_cast<std::size_t>(j)] * std::sin(a);
        }
        if (k == 0 || k == n_fft / 2) im = 0;
        r.mag.push_back(std::hypot(re, im));
        r.phase.push_back(-std::atan2(im, re));
    }
    return r;
}

// The one rig: the object, its input (none when empty) and its three taps.
class Binsight : public ObjectTest {
  protected:
    void start(const std::string& text, std::vector<float> in, long vector = 64,
               float rate = 44100.0f, bool audio = true) {
        host::set_vector_size(vector);
        host::set_sample_rate(rate);
        std::vector<Feed> feeds;
        if (!in.empty()) feeds.emplace_back(std::move(in));
        open(text, std::move(feeds), {}, audio);
        ASSERT_NE(x, nullptr);
    }
    // Twelve blocks of the first source, then audio restarted at `rate` with
    // `in` as the source, the taps and the console cleared.
    void restart_at(float rate, const std::vector<float>& in) {
        t_object* src = sources.at(0);
        host::run(12);
        host::dsp_stop();
        host::set_sample_rate(rate);
        host::set_source(src, in);
        host::clear_taps();
        host::clear_console();
        host::dsp_start();
    }
    // Blocks 0, 3 and 11 of outlet 0 after a restart: the amplitudes of an
    // analysis of `in` alone (N 256, window 512), no history before it.
    void expect_fresh_frames(const std::vector<float>& in) const {
        for (long b : {0L, 3L, 11L}) {
            const Reference ref = reference_frame(in, (b + 1) * 64, 256, 512);
            const std::vector<float> mag = block(0, b);
            for (std::size_t i = 0; i < 64; ++i)
                ASSERT_NEAR(mag[i], ref.mag[i], 1e-4) << "block " << b << " bin " << i;
        }
    }
    // Block b (from 0) of outlet k.
    std::vector<float> block(long k, long b) const {
        return block_of(taps.at(static_cast<std::size_t>(k)), b);
    }
    static std::vector<float> block_of(t_object* tap, long b) {
        const long n = host::vector_size();
        const auto& all = host::tapped(tap);
        EXPECT_GE(static_cast<long>(all.size()), (b + 1) * n);
        if (static_cast<long>(all.size()) < (b + 1) * n) return std::vector<float>(n, -1.0f);
        return {all.begin() + b * n, all.begin() + (b + 1) * n};
    }
    std::string fftinfo() {
        host::clear_console();
        host::send_text(x, "fftinfo");
        auto l = lines();
        return l.empty() ? "" : l.back();
    }
    // Outlets 0 and 1 silent and outlet 2 the index, in block b.
    void expect_idle(long b) const {
        const std::vector<float> mag = block(0, b), freq = block(1, b), index = block(2, b);
        for (std::size_t i = 0; i < mag.size(); ++i) {
            EXPECT_EQ(mag[i], 0.0f) << i;
            EXPECT_EQ(freq[i], 0.0f) << i;
            EXPECT_EQ(index[i], static_cast<float>(i)) << i;
        }
    }
};

TEST_F(Binsight, InletsOutletsAndAssist) {
    start("binsight~", {});
    EXPECT_EQ(host::signal_inlet_count(x), 1);
    EXPECT_EQ(host::outlet_count(x), 3);
    for (long k = 0; k < 3; ++k) EXPECT_TRUE(host::outlet_is_signal(x, k));
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Input");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Magnitude Vector");
    EXPECT_EQ(host::assist(x, 2, 1), "(signal) Frequency Vector");
    EXPECT_EQ(host::assist(x, 2, 2), "(signal) Index");
    EXPECT_EQ(host::assist(x, 2, 3, "untouched"), "untouched");
    host::clear_console();
    EXPECT_TRUE(host::send_float(x, 0.5));
    EXPECT_TRUE(lines().empty()) << console_dump();
}

TEST_F(Binsight, SizesFromArgumentsAndFftinfo) {
    // The third and fourth arguments are overlap and window factor, with 4 and 2 used in place of
    // refused values. "8 4" gives 64 * 8 = 512 and 512 * 4 = 2048. Fractions truncate, so 2.9 and
    // 1.5 act as 2 and 1 and give 128 and 128.
    struct Case {
        const char* text;
        long vector;
        const char* info;
    } cases[] = {
        {"binsight~", 64, "binsight~: FFT size 256, hopsize 64, windowsize 512"},
        {"binsight~ 1 2 8 4", 64, "binsight~: FFT size 512, hopsize 64, windowsize 2048"},
        {"binsight~ 0 0 3 0", 64, "binsight~: FFT size 256, hopsize 64, windowsize 512"},
        {"binsight~ 0 0 16384 -2", 64, "binsight~: FFT size 256, hopsize 64, windowsize 512"},
        {"binsight~ 0 0 2.9 1.5", 64, "binsight~: FFT size 128, hopsize 64, windowsize 128"},
        {"binsight~ 0 0 1 8", 128, "binsight~: FFT size 128, hopsize 128, windowsize 1024"},
    };
    for (const Case& c : cases) {
        restart_host();
        start(c.text, {}, c.vector);
        EXPECT_EQ(fftinfo(), c.info) << c.text;
    }
}

// A steady cosine at the centre of bin k reads k R / N at sample k of outlet 1
// (and its amplitude at outlet 0) once Nw samples and one further frame have
// passed.
TEST_F(Binsight, SinusoidAtABinCentreReadsBackItsFrequency) {
    struct Case {
        const char* text;
        long vector;
        float rate;
        long n_fft, nw, k;
    } cases[] = {
        {"binsight~", 64, 44100, 256, 512, 10},
        {"binsight~", 64, 48000, 256, 512, 63},
        {"binsight~ 0 0 2 1", 64, 44100, 128, 128, 5},
        {"binsight~ 0 0 8 4", 32, 44100, 256, 1024, 20},
        {"binsight~ 0 0 1 2", 64, 44100, 64, 128, 7},
        {"binsight~", 64, 0, 256, 512, 30},  // a zero rate counts as 44100
        {"binsight~ 0 0 4 2", 4096, 44100, 16384, 32768, 100},
    };
    for (const Case& c : cases) {
        restart_host();
        const double amp = 0.6;
        // Frequency comes from the phase change between two frames, so the last two must both lie
        // wholly inside the cosine. With Nw = 512 and vector size 64 that makes 10 blocks, whose
        // last frames end at samples 576 and 640.
        const long blocks = c.nw / c.vector + 2;
        start(c.text, cosine(static_cast<std::size_t>(blocks * c.vector), c.k, c.n_fft, amp),
              c.vector, c.rate);
        host::run(blocks);
        const double rate = c.rate > 0 ? c.rate : 44100;
        const double centre = c.k * rate / c.n_fft;
        const long last = blocks - 1;
        // Sample i of a block is bin i, so k has to be below the vector size to be sent at all, as
        // 20 is below 32.
        const std::vector<float> mag = block(0, last), freq = block(1, last);
        EXPECT_NEAR(freq[static_cast<std::size_t>(c.k)], centre, 1e-3 * centre) << c.text;
        EXPECT_NEAR(mag[static_cast<std::size_t>(c.k)], amp, 1e-3) << c.text;
        for (long i = 0; i < c.vector; ++i)
            if (std::abs(i - c.k) > 2) {
                EXPECT_LT(mag[static_cast<std::size_t>(i)], 0.05 * amp) << c.text << " bin " << i;
            }
    }
}

// A cosine between bin centres: the two nearest bins both report its frequency.
TEST_F(Binsight, SinusoidBetweenBinsReadsBackInItsNeighbours) {
    const double bin = 12.3;
    start("binsight~", cosine(64 * 12, bin, 256, 0.5));
    host::run(12);
    const std::vector<float> freq = block(1, 11);
    // 12.3 * 44100 / 256 is about 2118.87 Hz. Over a hop of 64 samples bin 12 sees a phase change
    // of 0.3 / 4 turn and bin 13 one of -0.7 / 4 turn, both well inside half a turn, so each
    // resolves to the same frequency.
    const double hz = bin * 44100 / 256;
    EXPECT_NEAR(freq[12], hz, 0.5);
    EXPECT_NEAR(freq[13], hz, 0.5);
}

// Random input against the analysis written out in double, magnitudes of every
// bin sent and the frequencies of the clearly present bins.
TEST_F(Binsight, NoiseMatchesTheReferenceAnalysis) {
    const std::vector<float> in = noise(64 * 16, 11);
    start("binsight~", in);
    host::run(16);
    for (long b : {3L, 8L, 15L}) {
        const long end = (b + 1) * 64;
        const Reference now = reference_frame(in, end, 256, 512);
        const Reference before = reference_frame(in, end - 64, 256, 512);
        const std::vector<float> mag = block(0, b), freq = block(1, b);
        for (std::size_t i = 0; i < 64; ++i) {
            ASSERT_NEAR(mag[i], now.mag[i], 1e-4) << "block " << b << " bin " << i;
            double d = now.phase[i] - before.phase[i];
            while (d > tk::pi) d -= 2 * tk::pi;
            while (d < -tk::pi) d += 2 * tk::pi;
            if (now.mag[i] < 1e-2 || before.mag[i] < 1e-2 || std::fabs(d) > tk::pi - 0.01) continue;
            const double expected = i * 44100.0 / 256 + d * 44100 / (64 * 2 * tk::pi);
            EXPECT_NEAR(freq[i], expected, 0.1) << "block " << b << " bin " << i;
        }
    }
}

TEST_F(Binsight, OverlapOneSendsZerosBeyondTheNyquistBin) {
    // Overlap 1 makes N equal to the vector size, 64, so the spectrum ends at bin 32 and the other
    // 31 samples of the block must be zero.
    const std::vector<float> in = noise(64 * 4, 5);
    start("binsight~ 0 0 1 1", in);
    host::run(4);
    const Reference ref = reference_frame(in, 4 * 64, 64, 64);
    const std::vector<float> mag = block(0, 3), freq = block(1, 3), index = block(2, 3);
    for (std::size_t i = 0; i <= 32; ++i) EXPECT_NEAR(mag[i], ref.mag[i], 1e-4) << i;
    for (std::size_t i = 33; i < 64; ++i) {
        EXPECT_EQ(mag[i], 0.0f) << i;
        EXPECT_EQ(freq[i], 0.0f) << i;
    }
    for (std::size_t i = 0; i < 64; ++i) EXPECT_EQ(index[i], static_cast<float>(i));
}

// Muted, the outlets carry zeros and the index and the input is not recorded;
// "mute 0.9" truncates to 0. After 8 muted blocks (512 samples, a whole
// window) the object goes on exactly as one that saw silence meanwhile.
TEST_F(Binsight, MuteSuspendsTheAnalysis) {
    const std::vector<float> in = noise(64 * 16, 21);
    std::vector<float> delayed = in;
    std::fill(delayed.begin(), delayed.begin() + 512, 0.0f);
    start("binsight~", in, 64, 44100.0f, false);
    t_object* y = make("binsight~");
    ASSERT_TRUE(host::connect(host::source(delayed), 0, y, 0));
    t_object* y_taps[3] = {host::tap(y, 0), host::tap(y, 1), host::tap(y, 2)};
    host::clear_console();
    host::send_text(x, "mute 1");
    host::dsp_start();
    host::run(8);
    for (long b = 0; b < 8; ++b) expect_idle(b);
    host::send_text(x, "mute 0.9");
    host::run(8);
    EXPECT_TRUE(lines().empty()) << console_dump();
    for (long b = 8; b < 16; ++b)
        for (long k = 0; k < 3; ++k)
            EXPECT_EQ(block(k, b), block_of(y_taps[k], b)) << b << " " << k;
    EXPECT_GT(block(0, 15)[5], 0.0f);
}

// "overlap" and "winfac" take a power of two 1..8192 whose sizes fit (N up to
// 16384, Nw up to 65536); anything else is refused with the value sent.
TEST_F(Binsight, OverlapAndWinfacMessages) {
    struct Case {
        const char* message;
        const char* error;  // null: accepted
        const char* info;
    } cases[] = {
        {"overlap 3", "3.000000 is not a power of two", nullptr},
        {"overlap 0", "0.000000 is not a power of two", nullptr},
        {"overlap", "0.000000 is not a power of two", nullptr},
        {"overlap -4", "-4.000000 is not a power of two", nullptr},
        {"overlap 16384", "16384.000000 is not a power of two", nullptr},
        {"overlap 512", "512.000000 is not a power of two", nullptr},  // N 32768
        {"winfac 512", "512.000000 is not a power of two", nullptr},   // Nw 131072
        {"winfac 3", "3.000000 is not a power of two", nullptr},
        {"winfac", "0.000000 is not a power of two", nullptr},
        // 1e30 as the host's single-precision float
        {"overlap -1e30", "-1000000015047466219876688855040.000000 is not a power of two", nullptr},
        {"winfac 1e30", "1000000015047466219876688855040.000000 is not a power of two", nullptr},
        {"overlap 2.5", nullptr, "binsight~: FFT size 128, hopsize 64, windowsize 256"},
        {"overlap 256", nullptr, "binsight~: FFT size 16384, hopsize 64, windowsize 32768"},
        {"winfac 256", nullptr, "binsight~: FFT size 256, hopsize 64, windowsize 65536"},
        {"winfac 1", nullptr, "binsight~: FFT size 256, hopsize 64, windowsize 256"},
    };
    for (const Case& c : cases) {
        restart_host();
        start("binsight~", {});
        host::clear_console();
        host::send_text(x, c.message);
        // Read before fftinfo, which clears the console.
        const auto got = entries();
        if (c.error) {
            ASSERT_EQ(got.size(), 1u) << c.message << ": " << console_dump();
            EXPECT_TRUE(got[0].is_error);
            EXPECT_EQ(got[0].text, c.error);
            EXPECT_EQ(fftinfo(), "binsight~: FFT size 256, hopsize 64, windowsize 512")
                << c.message;
        } else {
            EXPECT_TRUE(got.empty()) << c.message << ": " << console_dump();
            EXPECT_EQ(fftinfo(), c.info) << c.message;
        }
    }
    // Both at their limits together: N 16384 with Nw 65536, then one step more.
    restart_host();
    start("binsight~", {});
    // 64 * 256 = 16384 and, at window factor 2, Nw is 32768; factor 4 then reaches 65536. Factor 8
    // would need 131072, so it is refused although it is a power of two: the message is the same
    // for both reasons.
    host::send_text(x, "overlap 256");
    host::send_text(x, "winfac 4");
    EXPECT_EQ(fftinfo(), "binsight~: FFT size 16384, hopsize 64, windowsize 65536");
    host::clear_console();
    host::send_text(x, "winfac 8");
    EXPECT_EQ(lines(), std::vector<std::string>{"8.000000 is not a power of two"});
    host::run(2);
    EXPECT_EQ(block(2, 1)[63], 63.0f);
}

// A new overlap clears the input and the phases: the object then runs exactly
// as a new one with that overlap that saw silence before.
TEST_F(Binsight, ChangingTheOverlapStartsAfresh) {
    const std::vector<float> in = noise(64 * 16, 31);
    std::vector<float> delayed = in;
    std::fill(delayed.begin(), delayed.begin() + 8 * 64, 0.0f);
    start("binsight~", in, 64, 44100.0f, false);
    t_object* y = make("binsight~ 0 0 2");
    ASSERT_TRUE(host::connect(host::source(delayed), 0, y, 0));
    t_object* y_taps[3] = {host::tap(y, 0), host::tap(y, 1), host::tap(y, 2)};
    host::dsp_start();
    host::run(8);
    host::send_text(x, "overlap 2");
    host::run(8);
    for (long b = 8; b < 16; ++b)
        for (long k = 0; k < 3; ++k)
            EXPECT_EQ(block(k, b), block_of(y_taps[k], b)) << b << " " << k;
    // and winfac the same way
    restart_host();
    start("binsight~", in, 64, 44100.0f, false);
    y = make("binsight~ 0 0 4 1");
    ASSERT_TRUE(host::connect(host::source(delayed), 0, y, 0));
    t_object* z_taps[3] = {host::tap(y, 0), host::tap(y, 1), host::tap(y, 2)};
    host::dsp_start();
    host::run(8);
    host::send_text(x, "winfac 1");
    host::run(8);
    for (long b = 8; b < 16; ++b)
        for (long k = 0; k < 3; ++k)
            EXPECT_EQ(block(k, b), block_of(z_taps[k], b)) << b << " " << k;
}

// A new sample rate at "dsp" re-initialises: the history is cleared (the
// frames after it match the reference over the new input alone) and bins read
// their frequencies at the new rate.
TEST_F(Binsight, ARateChangeAtDspStartsAfreshAtTheNewRate) {
    std::vector<float> in = cosine(64 * 12, 10, 256, 0.5);
    const std::vector<float> hiss = noise(static_cast<long>(in.size()), 41, 0.05f);
    for (std::size_t i = 0; i < in.size(); ++i) in[i] += hiss[i];
    start("binsight~", noise(64 * 12, 43));
    restart_at(48000, in);
    host::run(12);
    ASSERT_NO_FATAL_FAILURE(expect_fresh_frames(in));
    EXPECT_NEAR(block(1, 11)[10], 10 * 48000.0 / 256, 1.0);
    EXPECT_EQ(fftinfo(), "binsight~: FFT size 256, hopsize 64, windowsize 512");
}

// A host rate of 0 at "dsp" differs from the stored rate: the analysis starts
// afresh (history and phases cleared) at 44100 Hz, as at any other new rate.
TEST_F(Binsight, AZeroRateAtDspStartsAfreshAt44100) {
    std::vector<float> in = cosine(64 * 12, 10, 256, 0.5);
    start("binsight~", noise(64 * 12, 47));
    restart_at(0, in);
    EXPECT_EQ(lines(), std::vector<std::string>{"warning: zero sampling rate!"});
    host::run(12);
    ASSERT_NO_FATAL_FAILURE(expect_fresh_frames(in));
    EXPECT_NEAR(block(1, 11)[10], 10 * 44100.0 / 256, 1.0);
}

// At a sign change of the DC value (bin 0) or the Nyquist value (bin N/2)
// the bin's phase moves by exactly pi, which is 3.14159274 in single
// precision. The wrap into -pi..pi compares with that same value and leaves
// it: from + to - the bin reads its centre minus R / (2 D), from - to + plus
// it (344.53 Hz at 44100 Hz and D = 64), never the other way round.
TEST_F(Binsight, PhaseOfBinsZeroAndNyquistAtASignChange) {
    const float pi_f = tk::pi_f;
    const float factor = 44100.0f / (64.0f * tk::two_pi_f);  // Hz per radian over one hop
    ASSERT_NEAR(pi_f * factor, 344.53125, 1e-3);
    for (bool nyquist : {false, true}) {
        restart_host();
        // blocks of +s, -s, +s: a constant, or a sequence of alternating signs
        std::vector<float> in(64 * 3);
        for (std::size_t t = 0; t < in.size(); ++t) {
            const float s = t / 64 == 1 ? -1.0f : 1.0f;
            in[t] = nyquist && t % 2 ? -s : s;
        }
        start("binsight~ 0 0 1 1", in);  // N = Nw = 64: each frame is one block
        host::run(3);
        const std::size_t bin = nyquist ? 32 : 0;
        const float centre = nyquist ? 44100.0f / 64.0f * 32.0f : 0.0f;
        EXPECT_NEAR(block(0, 0)[bin], 2.0, 1e-5) << nyquist;  // the window sums to 2
        EXPECT_FLOAT_EQ(block(1, 0)[bin], centre) << nyquist;
        EXPECT_FLOAT_EQ(block(1, 1)[bin], centre - pi_f * factor) << nyquist;
        EXPECT_FLOAT_EQ(block(1, 2)[bin], centre + pi_f * factor) << nyquist;
    }
}

// A vector size at "dsp" that would take N above 16384 or Nw above 65536, or
// that gives no power-of-two FFT, turns the analysis off with an error; the
// outlets carry zeros and the index until a size fits again.
TEST_F(Binsight, VectorSizesThatDoNotFitAtDsp) {
    // The products decide: 8192 * 4 = 32768 is over the FFT limit; 16384 * 1 fits, but times 8 it
    // is 131072, over the window limit; 100 * 4 = 400 is no power of two; and an FFT size of 1 is
    // refused too. Vector size 16384 with 1 and 4 sits exactly on both limits.
    struct Case {
        const char* text;
        long vector;
        const char* error;  // null: fits
    } cases[] = {
        {"binsight~", 8192,
         "binsight~: vector size 8192 with overlap 4 and window factor 2 exceeds the FFT size "
         "limit 16384 or the window size limit 65536: analysis off"},
        {"binsight~ 0 0 1 8", 16384,
         "binsight~: vector size 16384 with overlap 1 and window factor 8 exceeds the FFT size "
         "limit 16384 or the window size limit 65536: analysis off"},
        {"binsight~", 100,
         "binsight~: vector size 100 with overlap 4 gives no power-of-two FFT size: analysis "
         "off"},
        {"binsight~ 0 0 1 1", 1,
         "binsight~: vector size 1 with overlap 1 gives no power-of-two FFT size: analysis off"},
        {"binsight~ 0 0 1 4", 16384, nullptr},
        {"binsight~", 1, nullptr},
        {"binsight~ 0 0 2 2", 1, nullptr},
    };
    for (const Case& c : cases) {
        restart_host();
        start(c.text, noise(70000, 3));
        host::run(3);
        EXPECT_GT(block(0, 2)[0], 0.0f) << c.text;
        host::dsp_stop();
        host::set_vector_size(c.vector);
        host::clear_console();
        host::dsp_start();
        // Blocks recorded at 64 samples must go before block() cuts the record by the new size.
        host::clear_taps();
        const long blocks = c.vector == 1 ? 40 : 3;
        host::run(blocks);
        if (c.error) {
            EXPECT_EQ(lines(), std::vector<std::string>{c.error}) << c.text;
            for (long b = 0; b < blocks; ++b) expect_idle(b);
        } else {
            EXPECT_TRUE(lines().empty()) << c.text << ": " << console_dump();
            // A vector of 1 sends just bin 0, whose magnitude can be near zero in a single block,
            // so the sum over the blocks is tested.
            double energy = 0;
            for (long b = 0; b < blocks; ++b) energy += block(0, b)[0];
            EXPECT_GT(energy, 0.0) << c.text;
        }
        // back to 64: the analysis runs again
        host::dsp_stop();
        host::set_vector_size(64);
        host::clear_console();
        host::dsp_start();
        host::clear_taps();
        host::run(3);
        EXPECT_TRUE(lines().empty()) << c.text << ": " << console_dump();
        EXPECT_GT(block(0, 2)[0], 0.0f) << c.text;
    }
}

TEST_F(Binsight, SizesTooLargeAtCreationLeaveTheAnalysisOff) {
    host::clear_console();
    // 64 * 8192 is 524288, far above the FFT size limit, so the object is made but stays idle.
    start("binsight~ 0 0 8192 8192", noise(640, 1));
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "binsight~: vector size 64 with overlap 8192 and window factor 8192 "
                           "exceeds the FFT size limit 16384 or the window size limit 65536: "
                           "analysis off"});
    host::run(2);
    expect_idle(1);
    // either factor may come down first; each step that still does not fit says so
    host::clear_console();
    // N becomes 256, but 256 * 8192 is still over the window limit, so one message follows. The
    // console is not cleared before "winfac 2", so a count still at 1 means that step posted none.
    host::send_text(x, "overlap 4");
    EXPECT_EQ(lines().size(), 1u) << console_dump();
    host::send_text(x, "winfac 2");
    EXPECT_EQ(lines().size(), 1u) << console_dump();
    EXPECT_EQ(fftinfo(), "binsight~: FFT size 256, hopsize 64, windowsize 512");
    host::run(2);
    // The taps still hold the two idle blocks, so block 3 is the second one after the analysis
    // came back.
    EXPECT_GT(block(0, 3)[0], 0.0f);
}

// Bytes of an instance's own storage (input, FFT buffer, frame, phases), and
// those of the tables for an FFT of n points with a window of nw: the window,
// and the two FFT work tables of 2 n words each. Each shared table also takes
// a few bytes that count its users.
constexpr std::size_t OWN_BYTES = (65536 + 16384 + 16386 + 8193) * sizeof(float);
constexpr std::size_t window_bytes(std::size_t nw) {
    return nw * sizeof(float);
}
constexpr std::size_t fft_bytes(std::size_t n) {
    return 4 * n * sizeof(float);
}
constexpr std::size_t COUNTING = 128;  // at most, per table

// What an instance holds beyond its own storage lies in [from, from + slack).
void expect_tables(t_object* o, std::size_t from, std::size_t slack, const char* what) {
    const std::size_t held = host::outstanding_bytes(o);
    ASSERT_GE(held, OWN_BYTES) << what;
    EXPECT_GE(held - OWN_BYTES, from) << what;
    EXPECT_LT(held - OWN_BYTES, from + slack) << what;
}

// Magnitudes of block b of `tap` against the reference analysis.
void expect_reference(t_object* tap, const std::vector<float>& in, long b, long n_fft, long nw,
                      const std::string& what) {
    const long n = host::vector_size();
    const Reference ref = reference_frame(in, (b + 1) * n, n_fft, nw);
    const auto& all = host::tapped(tap);
    ASSERT_GE(static_cast<long>(all.size()), (b + 1) * n) << what;
    const long bins = std::min(n, n_fft / 2 + 1);
    for (long i = 0; i < bins; ++i)
        ASSERT_NEAR(all[static_cast<std::size_t>(b * n + i)], ref.mag[static_cast<std::size_t>(i)],
                    1e-4)
            << what << " block " << b << " bin " << i;
}

// Instances analysing at equal sizes read one window and one pair of FFT
// tables; one of another FFT size has its own, one of another window size
// its own window only. A message that changes the sizes joins the tables of
// those sizes (or builds them) and lets the old ones go; the last user frees
// them. Instances that share go on reading whole tables when the one that
// built them is gone.
TEST_F(Binsight, EqualSizesShareOneSetOfTables) {
    host::set_vector_size(64);
    t_object* a = make("binsight~");          // N 256, Nw 512
    t_object* b = make("binsight~");          // the same
    t_object* c = make("binsight~ 0 0 8 2");  // N 512, Nw 1024
    t_object* d = make("binsight~ 0 0 4 4");  // N 256, Nw 1024: a's FFT tables
    ASSERT_TRUE(a && b && c && d);
    expect_tables(a, window_bytes(512) + fft_bytes(256), 3 * COUNTING, "a");
    EXPECT_EQ(host::outstanding_bytes(b), OWN_BYTES);
    expect_tables(c, window_bytes(1024) + fft_bytes(512), 3 * COUNTING, "c");
    expect_tables(d, window_bytes(1024), COUNTING, "d");

    host::send_text(b, "overlap 8");  // c's sizes: nothing new
    EXPECT_EQ(host::outstanding_bytes(b), OWN_BYTES);
    host::send_text(a, "winfac 4");  // d's window; a's own window of 512 is freed
    expect_tables(a, fft_bytes(256), 2 * COUNTING, "a after winfac 4");
    EXPECT_TRUE(lines().empty()) << console_dump();

    const std::vector<float> in = noise(64 * 40, 17);
    t_object* src = host::source(in);
    t_object* tap[4];
    t_object* all[4] = {a, b, c, d};
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(host::connect(src, 0, all[k], 0));
        tap[k] = host::tap(all[k], 0);
    }
    host::dsp_start();
    host::run(20);
    EXPECT_EQ(host::tapped(tap[0]), host::tapped(tap[3]));  // a and d alike
    EXPECT_EQ(host::tapped(tap[1]), host::tapped(tap[2]));  // b and c alike
    // d built the window a reads, c the tables b reads
    host::destroy(d);
    host::destroy(c);
    host::run(20);
    for (long blk : {5L, 19L, 25L, 39L}) {
        expect_reference(tap[0], in, blk, 256, 1024, "a");
        expect_reference(tap[1], in, blk, 512, 1024, "b");
    }

    // a new vector size at "dsp": each instance takes the tables of its new
    // sizes and lets the old ones go
    t_object* e = make("binsight~ 0 0 4 4");  // a's sizes
    EXPECT_EQ(host::outstanding_bytes(e), OWN_BYTES);
    host::dsp_stop();
    host::set_vector_size(128);
    host::dsp_start();  // a and e: N 512 with Nw 2048; b: N 1024 with Nw 2048
    host::clear_console();
    host::send_text(e, "fftinfo");
    EXPECT_EQ(lines(),
              std::vector<std::string>{"binsight~: FFT size 512, hopsize 128, windowsize 2048"});
    // (a table may still count as taken by c or d, which built it)
    const std::size_t held = host::outstanding_bytes(a) + host::outstanding_bytes(b) +
                             host::outstanding_bytes(e) + host::leaked_bytes() - 3 * OWN_BYTES;
    const std::size_t tables = 2 * window_bytes(2048) + fft_bytes(512) + fft_bytes(1024);
    EXPECT_GE(held, tables);
    EXPECT_LT(held, tables + 6 * COUNTING);
    host::destroy(a);
    host::destroy(b);
    host::destroy(e);
    EXPECT_EQ(host::leaked_bytes(), 0u);
}

// Three instances, two of one size and one that shares only the FFT tables,
// destroyed in every order: the ones left go on with whole tables and, once
// all are gone, every block is back.
TEST_F(Binsight, InstancesDestroyedInAnyOrderReturnEveryBlock) {
    const char* texts[3] = {"binsight~", "binsight~", "binsight~ 0 0 4 1"};
    const long nw[3] = {512, 512, 256};
    const std::vector<float> in = noise(64 * 16, 23);
    const long orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        const std::string what =
            std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]);
        restart_host();
        host::set_vector_size(64);
        t_object* o[3];
        t_object* tap[3];
        t_object* src = host::source(in);
        for (int k = 0; k < 3; ++k) {
            o[k] = make(texts[k]);
            ASSERT_NE(o[k], nullptr);
            ASSERT_TRUE(host::connect(src, 0, o[k], 0));
            tap[k] = host::tap(o[k], 0);
        }
        host::destroy(o[order[0]]);  // before audio
        host::dsp_start();
        host::run(8);
        host::destroy(o[order[1]]);  // halfway
        host::run(8);
        const long last = order[2];
        for (long blk : {3L, 7L, 8L, 15L})
            expect_reference(tap[last], in, blk, 256, nw[last], what);
        host::dsp_stop();
        host::destroy(o[last]);
        EXPECT_EQ(host::leaked_bytes(), 0u) << what;
    }
}

// Without the memory for its storage or its tables the constructor refuses
// the instance, holding nothing. A message whose tables cannot be had leaves
// the analysis off with the same line, keeping the tables it had, until a
// later setting can be had.
TEST_F(Binsight, OutOfMemory) {
    long refused = 0;
    for (long nth = 1; nth <= 12; ++nth) {
        restart_host();
        host::fail_allocation(nth);
        t_object* o = host::create_text("binsight~");
        const bool reached = !host::allocation_failure_pending();
        host::fail_allocation(0);
        if (!reached || lines().empty()) continue;  // fewer allocations, or the record itself
        EXPECT_EQ(o, nullptr) << nth;
        EXPECT_EQ(lines(), std::vector<std::string>{"binsight~: out of memory"}) << nth;
        ++refused;
    }
    EXPECT_EQ(refused, 7);  // four of its own, three tables

    for (long nth = 1; nth <= 3; ++nth) {
        restart_host();
        start("binsight~", noise(64 * 30, 29));
        host::run(2);
        host::clear_taps();
        host::clear_console();
        host::fail_allocation(nth);  // the new window, or one of the FFT tables
        host::send_text(x, "overlap 8");
        ASSERT_FALSE(host::allocation_failure_pending()) << nth;
        EXPECT_EQ(lines(), std::vector<std::string>{"binsight~: out of memory"}) << nth;
        expect_tables(x, window_bytes(512) + fft_bytes(256), 3 * COUNTING, "kept");
        host::run(2);
        expect_idle(0);
        expect_idle(1);
        host::clear_console();
        host::send_text(x, "overlap 4");  // the tables it kept
        EXPECT_TRUE(lines().empty()) << console_dump();
        host::run(12);
        EXPECT_GT(block(0, 13)[3], 0.0f) << nth;
    }
}

}  // namespace
