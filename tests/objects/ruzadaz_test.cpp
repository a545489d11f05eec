// ruzadaz~ through its plug-in. A locked loop set with "set_loop" repeats with
// no random choice, so it is compared sample by sample with a reference
// written here from the rules (linear reads, the taper of a locked pass, the
// silent sample at each wrap); the random segments are checked by what
// "show_loop" reports and by bounds.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

constexpr long FRAMES = 44100;
constexpr long T = 88;  // 2 ms of taper at 44100 Hz

double sample(long f, long c) {
    const double v = 0.000002 * static_cast<double>(f) + 0.08 * static_cast<double>(f % 5);
    return c == 0 ? v : -0.5 * v;
}

std::vector<float> sound(long frames, long chans) {
    std::vector<float> v;
    for (long f = 0; f < frames; ++f)
        for (long c = 0; c < chans; ++c) v.push_back(static_cast<float>(sample(f, c)));
    return v;
}

// The linear read at p: toward the next frame, the last frame alone.
double read(double p, long c, long frames = FRAMES) {
    const long i = static_cast<long>(std::floor(p));
    const double f = p - static_cast<double>(i);
    if (i >= frames - 1) return sample(i, c);
    return sample(i, c) + (sample(i + 1, c) - sample(i, c)) * f;
}

// Sample j of a locked pass of n samples: the read is j steps from the start,
// the gain that of the pass with j + 1 samples gone; the last sample is silent.
double locked(long start, double inc, long n, long j, long c) {
    if (j == n - 1) return 0.0;
    const long gone = j + 1, left = n - 1 - j;
    const double g = gone < T ? double(gone) / T : left < T ? double(left) / T : 1.0;
    return read(static_cast<double>(start) + inc * static_cast<double>(j), c) * g;
}

class Ruzadaz : public ObjectTest {
  protected:
    static void make_buffer(const std::string& name, long frames, long chans) {
        host::buffer_new(name, frames, chans);
        host::buffer_fill(name, sound(frames, chans), chans);
    }
    void start(const std::string& args) {
        open("ruzadaz~ " + args);
        ASSERT_NE(x, nullptr);
    }
    std::vector<float> out(long c = 0) const { return output(c); }
    // Passes of a locked loop from output sample `from`: `passes` of them.
    void expect_locked(long c, long from, long loop_start, double inc, long n, long passes) {
        const auto got = out(c);
        ASSERT_GE(static_cast<long>(got.size()), from + passes * n);
        for (long p = 0; p < passes; ++p)
            for (long j = 0; j < n; ++j)
                ASSERT_NEAR(got[from + p * n + j], locked(loop_start, inc, n, j, c), 1e-5)
                    << "outlet " << c << " pass " << p << " sample " << j;
    }
    std::string shown() {
        host::clear_console();
        host::send_text(x, "show_loop");
        return lines().empty() ? "" : lines().back();
    }
    // start, samps and increment from "show_loop".
    void shown_loop(long& start, long& samps, double& inc) {
        const std::string s = shown();
        ASSERT_EQ(
            std::sscanf(s.c_str(), "start: %ld, samps: %ld, increment: %lf", &start, &samps, &inc),
            3)
            << s;
    }
    void lock(double v = 1) { host::send_float(x, v, 5); }
};

TEST_F(Ruzadaz, ALockedLoopRepeatsWithItsTaperAndASilentWrap) {
    for (long chans : {1L, 2L}) {
        restart_host();
        make_buffer("snd", FRAMES, chans);
        start("snd " + std::to_string(chans) + " 2");
        EXPECT_TRUE(lines().empty()) << console_dump();
        lock();
        host::send_text(x, "set_loop 1000 2000 1");
        run_samples(5 * 2000);
        for (long c = 0; c < chans; ++c) expect_locked(c, 0, 1000, 1.0, 2000, 5);
        EXPECT_EQ(shown(), "start: 1000, samps: 2000, increment: 1.000000");
    }
}

TEST_F(Ruzadaz, StoredLoopsAreRecalledAfterAFiveSampleFade) {
    make_buffer("snd", FRAMES, 1);
    start("snd 1 2");
    lock();
    host::send_text(x, "set_loop 1000 2000 1");
    host::clear_console();
    host::send_text(x, "store_loop 3");
    EXPECT_EQ(lines(), std::vector<std::string>{"storing loop 3: 1000 2000 1.000000"});
    run_samples(3000);
    host::send_text(x, "set_loop 5000 1000 0.5");
    run_samples(1500);
    EXPECT_EQ(shown(), "start: 5000, samps: 1000, increment: 0.500000");
    const long from = static_cast<long>(out().size());
    host::send_text(x, "recall_loop 3");
    EXPECT_EQ(shown(), "start: 1000, samps: 2000, increment: 1.000000");
    run_samples(5 + 2 * 2000);
    const auto got = out();
    // the old sound fades out over 5 samples, to 0 at the fifth
    for (long m = 0; m < 5; ++m) ASSERT_LE(std::fabs(got[from + m]), 0.5) << m;
    EXPECT_EQ(got[from + 4], 0.0f);
    // then the recalled loop from its start
    expect_locked(0, from + 5, 1000, 1.0, 2000, 2);
}

TEST_F(Ruzadaz, FixedIncrementWhileLockedRescalesTheLoop) {
    make_buffer("snd", FRAMES, 1);
    start("snd 1 2");
    lock();
    struct Case {
        const char* set;
        const char* adjust;
        const char* inverse;
        const char* fixed;
        const char* shown;
    } cases[] = {
        // 1000 frames at 0.5: 2000 samples, inside the buffer
        {"set_loop 1000 1000 1", "increment_adjust 1", "adjust_inverse 0", "fixed_increment 0.5",
         "start: 1000, samps: 2000, increment: 0.500000"},
        {"set_loop 1000 1000 1", "increment_adjust 1", "adjust_inverse 1", "fixed_increment 0.5",
         "start: 1000, samps: 500, increment: 0.500000"},
        // without increment_adjust the length stays
        {"set_loop 1000 1000 1", "increment_adjust 0", "adjust_inverse 0", "fixed_increment 0.5",
         "start: 1000, samps: 1000, increment: 0.500000"},
        // past the end, or before the start backwards: the loop stays
        {"set_loop 43000 1000 1", "increment_adjust 1", "adjust_inverse 0", "fixed_increment 0.5",
         "start: 43000, samps: 1000, increment: 1.000000"},
        {"set_loop 1500 1000 1", "increment_adjust 1", "adjust_inverse 0", "fixed_increment -0.5",
         "start: 1500, samps: 1000, increment: 1.000000"},
        {"set_loop 3000 1000 1", "increment_adjust 1", "adjust_inverse 0", "fixed_increment -0.5",
         "start: 3000, samps: 2000, increment: -0.500000"},
    };
    for (const auto& c : cases) {
        for (const char* m : {c.set, c.adjust, c.inverse, c.fixed}) host::send_text(x, m);
        EXPECT_EQ(shown(), c.shown) << c.set << ", " << c.inverse << ", " << c.fixed;
    }
    // the first case played: the pass runs from 1000 at 0.5 for 2000 samples
    host::send_text(x, "adjust_inverse 0");
    for (const char* m : {"set_loop 1000 1000 1", "fixed_increment 0.5"}) host::send_text(x, m);
    const long from = static_cast<long>(out().size());
    run_samples(2 * 2000);
    expect_locked(0, from, 1000, 0.5, 2000, 2);
}

TEST_F(Ruzadaz, AShorterPassKeepsWhatIsLeftOfItInside) {
    make_buffer("snd", FRAMES, 1);
    start("snd 1 2");
    lock();
    host::send_text(x, "increment_adjust 1");
    host::send_text(x, "set_loop 1000 1000 1");
    host::run(8);  // 512 samples: 488 left
    host::send_text(x, "fixed_increment 2");
    EXPECT_EQ(shown(), "start: 1000, samps: 500, increment: 2.000000");
    run_samples(2000);
    const auto got = out();
    // 244 samples are left of the pass of 500: gains within [0, 1] meanwhile
    for (long k = 512; k < 512 + 243; ++k) ASSERT_LE(std::fabs(got[k]), 0.5) << k;
    EXPECT_EQ(got[512 + 243], 0.0f);  // the wrap
    expect_locked(0, 512 + 244, 1000, 2.0, 500, 2);
}

TEST_F(Ruzadaz, RandomSegmentsFollowTheBoundsAndTheRetroOdds) {
    make_buffer("snd", FRAMES, 1);
    start("snd 1");
    host::send_float(x, 1.5, 1);  // inlet 1: the least increment
    host::send_float(x, 1.6, 2);
    for (const char* odds : {"retro_odds 0", "retro_odds 1", "retro_odds 7"}) {
        host::send_text(x, odds);
        run_samples(44100);  // past the segment of the old setting
        for (int k = 0; k < 8; ++k) {
            long start = 0, samps = 0;
            double inc = 0;
            shown_loop(start, samps, inc);
            const double magnitude = std::fabs(inc);
            EXPECT_TRUE(magnitude >= 1.5 && magnitude < 1.6) << inc;
            EXPECT_EQ(inc < 0, std::string(odds) != "retro_odds 0") << odds;
            // segments of 0.1 to 0.8 s
            EXPECT_GE(samps, 4410);
            EXPECT_LT(samps, 35280);
            EXPECT_TRUE(start >= 0 && start < FRAMES) << start;
            run_samples(11025);
        }
    }
}

// Segments that end on the buffer's last frames stay inside it over their
// whole pass: on a buffer longer than any segment's reach no read index ever
// leaves it, so nothing is posted.
TEST_F(Ruzadaz, SegmentsNeverRunOffALongEnoughBuffer) {
    make_buffer("snd", 2 * 44100, 1);  // segments reach at most 0.8 s x 2
    start("snd 1 5");
    host::send_text(x, "retro_odds 0");
    run_samples(60 * 44100);
    EXPECT_TRUE(lines().empty()) << console_dump().substr(0, 400);
}

TEST_F(Ruzadaz, ABufferShorterThanTheLongestSegmentLowersIt) {
    make_buffer("snd", 8820, 1);  // 0.2 s
    start("snd 1");
    run_samples(2 * 44100);
    for (int k = 0; k < 20; ++k) {
        long start = 0, samps = 0;
        double inc = 0;
        shown_loop(start, samps, inc);
        EXPECT_LE(samps, 8820);
        run_samples(2000);
    }
    for (float v : out()) ASSERT_LE(std::fabs(v), 0.5);
}

TEST_F(Ruzadaz, Refusals) {
    make_buffer("snd", FRAMES, 2);
    start("snd");
    struct Case {
        const char* message;
        const char* line;
    } cases[] = {
        {"store_loop -1", "bindex -1 out of range"},
        {"store_loop 1024", "bindex 1024 out of range"},
        {"recall_loop 2000", "bindex 2000 out of range"},
        {"recall_loop 7", "no loop stored at position 7!"},
        {"set_loop 1 2", "format: start samples increment"},
    };
    for (const auto& c : cases) {
        host::clear_console();
        host::send_text(x, c.message);
        ASSERT_EQ(entries().size(), 1u) << c.message;
        EXPECT_TRUE(entries()[0].is_error) << c.message;
        EXPECT_EQ(lines()[0], c.line);
    }
    // out-of-range settings are ignored or clamped without a line
    host::clear_console();
    for (const char* m : {"jitter 11", "rdur 2", "rinc -1", "retro_odds -3", "taper -5"})
        host::send_text(x, m);
    host::send_float(x, 99, 2);
    host::send_float(x, 1, 3);
    host::send_float(x, 1e6, 4);
    EXPECT_TRUE(lines().empty()) << console_dump();
}

TEST_F(Ruzadaz, BuffersThatCannotPlayLeaveItSilent) {
    make_buffer("stereo", FRAMES, 2);
    struct Case {
        const char* args;
        std::vector<std::string> at_new, at_dsp;
        long outlets;
    } cases[] = {
        {"stereo 3",
         {"ruzadaz~ only supports mono or stereo"},
         {"channel mismatch between ruzadaz~ and buffer~ contents"},
         1},
        {"nothere 2", {}, {"ruzadaz~: no such buffer nothere"}, 2},
        {"stereo 1", {}, {"channel mismatch between ruzadaz~ and buffer~ contents"}, 1},
    };
    for (const auto& c : cases) {
        restart_host();
        make_buffer("stereo", FRAMES, 2);
        x = make(std::string("ruzadaz~ ") + c.args);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(lines(), c.at_new) << c.args;
        EXPECT_EQ(host::outlet_count(x), c.outlets) << c.args;
        t_object* o = host::tap(x, 0);
        host::clear_console();
        host::dsp_start();
        EXPECT_EQ(lines(), c.at_dsp) << c.args;
        host::run(20);
        for (float v : host::tapped(o)) ASSERT_EQ(v, 0.0f) << c.args;
    }
}

TEST_F(Ruzadaz, ZeroSampleRate) {
    host::set_sample_rate(0);
    make_buffer("snd", FRAMES, 1);
    x = make("ruzadaz~ snd 1");
    EXPECT_EQ(lines(), std::vector<std::string>{"zero sampling rate - set to 44100"});
    host::clear_console();
    t_object* o = host::tap(x, 0);
    host::dsp_start();
    EXPECT_EQ(lines(), std::vector<std::string>{"warning: zero sampling rate!"});
    host::run(50);
    for (float v : host::tapped(o)) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 0.5f);
}

TEST_F(Ruzadaz, ABufferThatShrinksOrIsReloadedIsNeverReadPast) {
    make_buffer("snd", FRAMES, 2);
    start("snd 2");
    host::run(100);
    host::buffer_resize("snd", 1000, 2);
    host::clear_taps();
    host::run(300);
    for (long c = 0; c < 2; ++c)
        for (float v : out(c)) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 0.5f);
    // new contents, new memory: a constant 0.25 on the left
    std::vector<float> quarter(2 * 3000);
    for (std::size_t i = 0; i < quarter.size(); i += 2) quarter[i] = 0.25f;
    host::buffer_fill("snd", quarter, 2);
    host::clear_taps();
    host::run(300);
    for (float v : out(0)) ASSERT_TRUE(v >= 0.0f && v <= 0.25f) << v;
    for (float v : out(1)) ASSERT_EQ(v, 0.0f);
    // locked and forced while the buffer shrinks again
    lock();
    host::send_bang(x);
    host::buffer_resize("snd", 10, 2);
    host::clear_taps();
    host::run(100);
    for (float v : out(0)) ASSERT_TRUE(v >= 0.0f && v <= 0.25f) << v;
    host::buffer_delete("snd");
    host::clear_taps();
    host::run(10);
    for (float v : out(0)) ASSERT_EQ(v, 0.0f);
}

TEST_F(Ruzadaz, MuteFreezesAndUnmuteResumes) {
    make_buffer("snd", FRAMES, 1);
    start("snd 1 2");
    lock();
    host::send_text(x, "set_loop 1000 2000 1");
    host::run(10);  // 640 samples
    host::send_text(x, "mute 1");
    host::run(20);
    host::send_text(x, "mute 0");
    run_samples(4000);
    const auto got = out();
    for (long k = 640; k < 640 + 1280; ++k) ASSERT_EQ(got[k], 0.0f) << k;
    // the pass carries on from its 641st sample
    for (long j = 640; j < 2000; ++j)
        ASSERT_NEAR(got[1280 + j], locked(1000, 1.0, 2000, j, 0), 1e-5) << j;
    expect_locked(0, 1280 + 2000, 1000, 1.0, 2000, 1);
}

TEST_F(Ruzadaz, BangSwitchesOnlyALockedLoop) {
    make_buffer("snd", FRAMES, 1);
    start("snd 1 2");
    lock(65536);  // 16 bits: 0, unlocked
    host::send_text(x, "set_loop 1000 2000 1");
    host::send_bang(x);  // unlocked: nothing changes
    run_samples(1900);
    EXPECT_EQ(shown(), "start: 1000, samps: 2000, increment: 1.000000");
    run_samples(300);  // the pass ended: a random segment follows
    EXPECT_NE(shown(), "start: 1000, samps: 2000, increment: 1.000000");
    lock(65537);  // 1: locked
    host::send_text(x, "set_loop 1000 2000 1");
    run_samples(1000);
    host::send_bang(x);  // locked: a new segment at once
    host::run(1);
    EXPECT_NE(shown(), "start: 1000, samps: 2000, increment: 1.000000");
    for (float v : out()) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 0.5f);
}

// Numbers far outside every range (segment lengths, increments, loops) never
// overflow a count, on a buffer shorter than any segment; the sanitizer run
// checks it.
TEST_F(Ruzadaz, ExtremeNumbersStayHarmless) {
    const std::vector<std::vector<std::string>> cases = {
        {"@2 -1e30"},
        {"fixed_increment -1e30"},
        {"@4 -1e30", "fixed_increment 1e30"},
        {"@5 1", "set_loop 9e18 -9e18 1e30", "rinc 1", "rdur 1", "jitter 10", "increment_adjust 1",
         "fixed_increment 1e-30"},
    };
    for (const auto& messages : cases) {
        restart_host();
        make_buffer("snd", 1000, 2);
        start("snd 2 -0.5");
        host::send_text(x, "retro_odds 1");
        for (const std::string& m : messages) {
            if (m[0] == '@')
                host::send_float(x, std::atof(m.c_str() + 3), m[1] - '0');
            else
                host::send_text(x, m);
        }
        host::dsp_stop();
        host::dsp_start();
        host::run(40);
        host::send_bang(x);
        host::run(40);
        for (long c = 0; c < 2; ++c)
            for (float v : out(c))
                ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 0.5f) << messages[0];
    }
}

TEST_F(Ruzadaz, Assist) {
    make_buffer("snd", 100, 2);
    x = make("ruzadaz~ snd");
    const char* inlets[] = {"(bang) Force New Loop ",     "(float) Minimum Increment ",
                            "(float) Maximum Increment ", "(float) Minimum Segdur ",
                            "(float) Maximum Segdur ",    "(int) Non-Zero Locks Loop "};
    for (long i = 0; i < 6; ++i) EXPECT_EQ(host::assist(x, 1, i), inlets[i]);
    EXPECT_EQ(host::assist(x, 1, 6, "untouched"), "untouched");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output");
    EXPECT_EQ(host::assist(x, 2, 1), "(signal) Output");
    EXPECT_EQ(host::assist(x, 2, 2, "untouched"), "untouched");
    EXPECT_EQ(host::inlet_count(x), 6);
    EXPECT_EQ(host::signal_inlet_count(x), 0);
}

}  // namespace
