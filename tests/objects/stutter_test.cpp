// stutter~ through its plug-in. Loops set with "set_loop" repeat without any
// random choice while their length lies within the bounds and the factors are
// 0, so their sound is compared sample by sample with the taper formula;
// buffers that shrink or vanish under a loop are never read past.
#include <cmath>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

double sample(long f, long c) {
    const double v = 0.0001 * static_cast<double>(f) + 0.05 * static_cast<double>(f % 7);
    return c == 0 ? v : -v;
}

std::vector<float> sound(long frames, long chans) {
    std::vector<float> v;
    for (long f = 0; f < frames; ++f)
        for (long c = 0; c < chans; ++c)
            v.push_back(static_cast<float>(sample(f, c == 0 ? 0 : 1) + 0.5 * (c / 2)));
    return v;
}

// Taper gain of the j-th sample of a pass of L samples with fade T.
double taper(long j, long L, long T) {
    const long r = L - j;
    if (r > L - T) return static_cast<double>(L - r) / static_cast<double>(T);
    if (r < T) return static_cast<double>(r) / static_cast<double>(T);
    return 1.0;
}

constexpr long T_DEFAULT = 88;  // 2 ms at 44100 Hz

class Stutter : public ObjectTest {
  protected:
    static void make_buffer(const std::string& name, long frames, long chans) {
        host::buffer_new(name, frames, chans);
        host::buffer_fill(name, sound(frames, chans), chans);
    }
    void start(const std::string& args) {
        open("stutter~ " + args);
        ASSERT_NE(x, nullptr);
    }
    std::vector<float> out(long c = 0) const { return output(c); }
    // True when pass p (from sample `from`, L samples) plays frames from `start`.
    bool pass_matches(long c, long from, long start, long L, long T, double tol = 1e-6) const {
        const auto got = out(c);
        if (static_cast<long>(got.size()) < from + L) return false;
        for (long j = 0; j < L; ++j) {
            const double want = sample(start + j, c) * taper(j, L, T);
            if (std::fabs(got[from + j] - want) > tol) return false;
        }
        return true;
    }
    std::string shown() {
        host::clear_console();
        host::send_text(x, "show_loop");
        return lines().empty() ? "" : lines().back();
    }
};

TEST_F(Stutter, ALockedLoopRepeatsUnchangedForEver) {
    make_buffer("snd", 44100, 2);
    start("snd");
    host::send_int(x, 1, 5);  // lock
    host::send_text(x, "set_loop 1000 2000");
    run_samples(15 * 2000 + 100);  // more passes than any echo count
    // the pass that was running restarts its count (its frames run on from 0),
    // then every pass plays frames 1000 to 2999
    for (long c = 0; c < 2; ++c) {
        EXPECT_TRUE(pass_matches(c, 0, 0, 2000, T_DEFAULT)) << c;
        for (long p = 1; p < 15; ++p)
            ASSERT_TRUE(pass_matches(c, p * 2000, 1000, 2000, T_DEFAULT)) << "pass " << p;
    }
    EXPECT_EQ(shown(), "start 1000 samps 2000");
}

TEST_F(Stutter, UnlockedTheLoopRepeatsForItsEchoesThenChanges) {
    make_buffer("snd", 44100, 2);
    start("snd");
    host::send_text(x, "set_loop 1000 2000");
    run_samples(14 * 2000);
    long repeats = 0;
    while (repeats < 13 && pass_matches(0, (repeats + 1) * 2000, 1000, 2000, T_DEFAULT)) ++repeats;
    // echoes drawn in [2, 12] at creation; the first pass counted one
    EXPECT_GE(repeats, 1);
    EXPECT_LE(repeats, 11);
}

TEST_F(Stutter, StoredLoopsComeBack) {
    make_buffer("snd", 44100, 2);
    start("snd");
    host::send_int(x, 1, 5);
    host::send_text(x, "set_loop 1000 2000");
    host::send_text(x, "store_loop 5");
    host::send_text(x, "set_loop 3000 1500");
    EXPECT_EQ(shown(), "start 3000 samps 1500");
    host::send_text(x, "recall_loop 5");
    EXPECT_EQ(shown(), "start 1000 samps 2000");
    run_samples(6000);
    EXPECT_TRUE(pass_matches(0, 2000, 1000, 2000, T_DEFAULT));
    // a loop longer than the bounds widens them when recalled
    host::send_text(x, "set_loop 100 20000");
    host::send_text(x, "store_loop 1023");
    host::send_text(x, "set_loop 100 900");
    host::send_text(x, "recall_loop 1023");
    const std::size_t from = out(0).size();
    run_samples(3 * 20000 + 100);
    EXPECT_TRUE(pass_matches(0, static_cast<long>(from) + 20000, 100, 20000, T_DEFAULT));
    EXPECT_TRUE(pass_matches(0, static_cast<long>(from) + 40000, 100, 20000, T_DEFAULT));
}

TEST_F(Stutter, Refusals) {
    make_buffer("snd", 44100, 2);
    start("snd");
    struct Case {
        const char* message;
        const char* line;
    } cases[] = {
        {"recall_loop 7", "no loop stored at position 7!"},
        {"recall_loop -1", "bindex -1 out of range"},
        {"store_loop 1024", "bindex 1024 out of range"},
        {"min_echo 0", "min echo must be less than max echo, and greater than zero"},
        {"min_echo 12", "min echo must be less than max echo, and greater than zero"},
        {"max_echo 2", "max echo must be greater than min echo"},
        {"set_loop 5", "stutter~: set_loop needs a start and a length: set_loop start samps"},
        {"set_loop 5 0", "stutter~: set_loop length must be at least 1 sample"},
    };
    for (const auto& c : cases) {
        host::clear_console();
        host::send_text(x, c.message);
        ASSERT_EQ(entries().size(), 1u) << c.message;
        EXPECT_TRUE(entries()[0].is_error) << c.message;
        EXPECT_EQ(lines()[0], c.line);
    }
    EXPECT_NE(shown(), "start 5 samps 0");
    // accepted echo bounds post nothing
    host::clear_console();
    host::send_text(x, "max_echo 3");
    host::send_text(x, "min_echo 1");
    EXPECT_TRUE(lines().empty()) << console_dump();
}

TEST_F(Stutter, CreationNeedsABufferNameAndAMissingBufferIsSilent) {
    EXPECT_EQ(host::create_text("stutter~"), nullptr);
    EXPECT_EQ(lines(), std::vector<std::string>{"stutter~ requires a buffer name"});
    host::clear_console();
    start("nothere 2");
    EXPECT_EQ(lines(), std::vector<std::string>{"dozerid2~: no buffer~ nothere"});
    EXPECT_EQ(host::outlet_count(x), 2);
    run_samples(500);
    for (float v : out(0)) ASSERT_EQ(v, 0.0f);
    // found at the next "dsp"
    make_buffer("nothere", 44100, 2);
    host::dsp_stop();
    host::dsp_start();
    host::send_text(x, "set_loop 100 1000");
    host::clear_taps();
    run_samples(3000);
    EXPECT_TRUE(pass_matches(1, 0, 0, 1000, T_DEFAULT));
    EXPECT_TRUE(pass_matches(1, 1000, 100, 1000, T_DEFAULT));
}

TEST_F(Stutter, MuteSilencesAndUnmuteResumes) {
    make_buffer("snd", 44100, 2);
    start("snd");
    host::send_int(x, 1, 5);
    host::send_text(x, "set_loop 1000 1024");
    host::send_text(x, "mute 1");
    run_samples(2048);
    for (float v : out(0)) ASSERT_EQ(v, 0.0f);
    host::send_text(x, "mute 0");
    run_samples(3 * 1024);
    // the loop carries on where it stood: a pass of frames from 0, then the loop
    EXPECT_TRUE(pass_matches(0, 2048 + 1024, 1000, 1024, T_DEFAULT));
}

TEST_F(Stutter, OneOutletAndOtherChannelCounts) {
    make_buffer("three", 44100, 3);
    make_buffer("mono", 44100, 1);
    t_object* y = make("stutter~ mono 2");
    t_object* left = host::tap(y, 0);
    t_object* right = host::tap(y, 1);
    start("three 1");
    EXPECT_EQ(host::outlet_count(x), 1);
    for (t_object* o : {x, y}) {
        host::send_int(o, 1, 5);
        host::send_text(o, "set_loop 500 1000");
    }
    run_samples(3000);
    // the one outlet plays channel 0 of the three
    EXPECT_TRUE(pass_matches(0, 1000, 500, 1000, T_DEFAULT));
    // the mono buffer feeds both outlets
    EXPECT_EQ(host::tapped(left), host::tapped(right));
    for (long j = 0; j < 1000; ++j)
        ASSERT_NEAR(host::tapped(left)[1000 + j], sample(500 + j, 0) * taper(j, 1000, T_DEFAULT),
                    1e-6);
}

// The fade's gain is the step over the fade length, divided in float: over a
// buffer of ones each sample is the double quotient rounded once.
TEST_F(Stutter, TheTaperIsEachStepOverItsLength) {
    host::buffer_new("ones", 20000, 2);
    host::buffer_fill("ones", std::vector<float>(40000, 1.0f), 2);
    start("ones");
    host::send_int(x, 1, 5);
    host::send_text(x, "set_loop 1000 1000");
    run_samples(2000);
    for (long j = 0; j < 1000; ++j) {
        const long r = 1000 - j;
        const double want = j < T_DEFAULT   ? static_cast<double>(j) / T_DEFAULT
                            : r < T_DEFAULT ? static_cast<double>(r) / T_DEFAULT
                                            : 1.0;
        ASSERT_EQ(out(0)[1000 + j], static_cast<float>(want)) << j;
    }
}

TEST_F(Stutter, ATaperOfNoSamplesIsOneSample) {
    make_buffer("snd", 44100, 2);
    start("snd");
    host::send_int(x, 1, 5);
    host::send_text(x, "taper 0.001");
    host::send_text(x, "set_loop 2000 1000");
    run_samples(3000);
    EXPECT_TRUE(pass_matches(0, 1000, 2000, 1000, 1));
    EXPECT_EQ(out(0)[1000], 0.0f);
    // "taper 0" is ignored
    host::send_text(x, "taper 0");
    host::send_text(x, "taper -4");
    const long from = static_cast<long>(out(0).size());
    run_samples(3000);
    const long pass = (from + 999) / 1000 * 1000;  // the next pass boundary
    EXPECT_TRUE(pass_matches(0, pass, 2000, 1000, 1));
}

TEST_F(Stutter, LoopSizeInletsClampTheLengthOfARepeat) {
    make_buffer("snd", 44100, 2);
    start("snd");
    host::run(1);  // a block has seen the buffer: 1 s
    host::send_int(x, 1, 5);
    host::send_float(x, 1000.0, 2);  // at most 49 % of the buffer: 21609 samples
    host::send_text(x, "set_loop 1000 30000");
    run_samples(30000 + 64);
    EXPECT_EQ(shown(), "start 1000 samps 21609");
    host::send_float(x, 0.0, 1);  // at least 0.1 ms: 4 samples
    host::send_float(x, 0.0, 2);  // above the minimum: 5 samples
    host::send_text(x, "set_loop 1000 2");
    run_samples(64);
    EXPECT_EQ(shown(), "start 1000 samps 4");
}

TEST_F(Stutter, ABufferThatShrinksOrVanishesIsNeverReadPast) {
    make_buffer("snd", 44100, 2);
    start("snd");
    host::send_int(x, 1, 5);
    host::send_text(x, "set_loop 30000 5000");
    host::run(100);
    // new contents of 1000 frames, all 0.5: every output lies in [0, 0.5]
    host::buffer_fill("snd", std::vector<float>(2000, 0.5f), 2);
    host::clear_taps();
    host::run(300);
    for (long c = 0; c < 2; ++c)
        for (float v : out(c)) ASSERT_TRUE(v >= 0.0f && v <= 0.5f) << v;
    host::send_text(x, "set_loop 800 150");
    host::buffer_resize("snd", 100, 2);
    host::run(100);
    host::buffer_delete("snd");
    host::clear_taps();
    host::run(20);
    for (float v : out(0)) ASSERT_EQ(v, 0.0f);
}

TEST_F(Stutter, Assist) {
    make_buffer("snd", 100, 2);
    x = make("stutter~ snd");
    const char* inlets[] = {"(bang) Force New Loop ",
                            "(float) Minimum Loop Size",
                            "(float) Maximum Loop Size",
                            "(float) Duration Randomizing Factor",
                            "(float) Start Time Randomizing Factor",
                            "(int) Loop Lock"};
    for (long i = 0; i < 6; ++i) EXPECT_EQ(host::assist(x, 1, i), inlets[i]);
    EXPECT_EQ(host::assist(x, 1, 6, "untouched"), "untouched");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output 1");
    EXPECT_EQ(host::assist(x, 2, 1), "(signal) Output 2");
    EXPECT_EQ(host::assist(x, 2, 2, "untouched"), "untouched");
    EXPECT_EQ(host::inlet_count(x), 6);
}

}  // namespace
