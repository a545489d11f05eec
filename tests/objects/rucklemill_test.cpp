// rucklemill~ through its plug-in: notes prepared on the host's queue and
// played after the latency, normalised and panned; the slots, stealing and
// the hand-over; the messages; the direct mode against a reading of the
// buffer worked out here by hand.
#include <cmath>
#include <string>

#include "dsp/numbers.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;

constexpr double HALF_PI = tk::pi / 2;

// Channel c of frame f of the test sounds: never 0, not linear, channels apart.
double sample(long f, long c) {
    const double t = static_cast<double>(f);
    return c == 0 ? 0.3 + 0.2 * std::sin(0.07 * t) + 0.01 * static_cast<double>(f % 7)
                  : -0.25 - 0.15 * std::cos(0.05 * t);
}

std::vector<float> sound(long frames, long chans) {
    std::vector<float> v;
    for (long f = 0; f < frames; ++f)
        for (long c = 0; c < chans; ++c) v.push_back(static_cast<float>(sample(f, c)));
    return v;
}

double peak_of(long frames, long chans) {
    double p = 0;
    for (long f = 0; f < frames; ++f)
        for (long c = 0; c < chans; ++c) p = std::max(p, std::fabs(sample(f, c)));
    return p;
}

class Rucklemill : public tk::test::ObjectTest {
  protected:
    t_object* left = nullptr;
    t_object* right = nullptr;

    static void make_buffer(const std::string& name, long frames, long chans) {
        host::buffer_new(name, frames, chans);
        host::buffer_fill(name, sound(frames, chans), chans);
    }

    // The object with a click source and taps on both outlets; messages are
    // sent before audio starts.
    void build(const std::string& text, std::vector<float> click,
               std::initializer_list<const char*> messages = {}) {
        open(text, {std::move(click)}, {}, false);
        ASSERT_NE(x, nullptr);
        left = taps.at(0);
        right = taps.at(1);
        for (const char* m : messages) ASSERT_TRUE(host::send_text(x, m)) << m;
        host::dsp_start();
    }
    std::vector<float> L() const { return host::tapped(left); }
    std::vector<float> R() const { return host::tapped(right); }

    // The pan angle of a note of a mono sound and a positive value, from its
    // loudest sample in [from, to).
    double angle_at(long from, long to) const {
        const auto l = L(), r = R();
        long best = from;
        for (long t = from; t < to; ++t)
            if (std::hypot(l[t], r[t]) > std::hypot(l[best], r[best])) best = t;
        return std::atan2(static_cast<double>(r[best]), static_cast<double>(l[best]));
    }

    // Checks that samples [start, start + frames) hold the note
    // value x (frame(f, c) / peak) at one pan in [0.1, 0.9], and that
    // [from, start) and [start + frames, to) are silent. The pan angle is
    // taken from the loudest frame.
    template <class Frame>
    void expect_note(long from, long start, long frames, long to, double value, double peak,
                     Frame frame, long chans) const {
        const auto l = L(), r = R();
        ASSERT_GE(static_cast<long>(l.size()), to);
        for (long t = from; t < start; ++t) ASSERT_EQ(l[t], 0.0f) << "sounds early at " << t;
        auto unpanned = [&](long f, long c) {
            return (chans == 2 ? frame(f, c) : frame(f, 0)) / peak * value;
        };
        long best = 0;
        for (long f = 0; f < frames; ++f)
            if (std::fabs(frame(f, 0)) > std::fabs(frame(best, 0))) best = f;
        const double theta =
            std::atan2(r[start + best] / unpanned(best, 1), l[start + best] / unpanned(best, 0));
        EXPECT_GE(theta, 0.1 * HALF_PI - 1e-4);
        EXPECT_LE(theta, 0.9 * HALF_PI + 1e-4);
        double loudest = 0;
        for (long f = 0; f < frames; ++f) {
            const long t = start + f;
            const double a = unpanned(f, 0), b = unpanned(f, 1);
            ASSERT_NEAR(l[t], a * std::cos(theta), 2e-5) << "frame " << f;
            ASSERT_NEAR(r[t], b * std::sin(theta), 2e-5) << "frame " << f;
            loudest = std::max({loudest, std::fabs(a), std::fabs(b)});
        }
        EXPECT_NEAR(loudest, std::fabs(value), 1e-5) << "normalised to a peak of 1";
        for (long t = start + frames; t < to; ++t) {
            ASSERT_EQ(l[t], 0.0f) << "sounds late at " << t;
            ASSERT_EQ(r[t], 0.0f) << "sounds late at " << t;
        }
    }

    // First and one-past-last sample of L that is not 0 in [from, to).
    std::pair<long, long> extent(long from, long to) const {
        const auto l = L();
        long first = -1, last = -1;
        for (long t = from; t < to; ++t)
            if (l[t] != 0.0f) {
                if (first < 0) first = t;
                last = t;
            }
        return {first, last + 1};
    }
};

// ---- creation

TEST_F(Rucklemill, CreationDefaultsAndFallbacks) {
    make_buffer("snd", 100, 1);
    x = make("rucklemill~ snd 100 256 2");
    EXPECT_EQ(host::signal_inlet_count(x), 1);
    EXPECT_EQ(host::outlet_count(x), 2);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0].rfind("total memory for this rucklemill ", 0), 0u) << lines()[0];
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Click Trigger");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Channel 1 Output");
    EXPECT_EQ(host::assist(x, 2, 1), "(signal) Channel 2 Output");

    // 0 slots and a max_duration of 0: the defaults, 8 slots of 4 s
    host::clear_console();
    t_object* fallback = make("rucklemill~ snd 0 256 0");
    const auto got = entries();
    ASSERT_EQ(got.size(), 3u) << console_dump();
    EXPECT_TRUE(got[0].is_error);
    EXPECT_EQ(got[0].text, "rucklemill~: max_duration must be above 0, using 4000");
    EXPECT_EQ(got[1].text, "rucklemill~: at least 1 slot, using 8");
    // 8 work areas of 2 x 352800 floats
    EXPECT_GE(host::outstanding_bytes(fallback), 8u * 705600u * 4u);
    EXPECT_LT(host::outstanding_bytes(fallback), 8u * 705600u * 4u + 4000000u);

    // more than 1024 slots: 1024
    host::clear_console();
    make("rucklemill~ snd 1 256 5000");
    EXPECT_EQ(entries().at(0).text, "rucklemill~: at most 1024 slots, using 1024");
    EXPECT_TRUE(entries().at(0).is_error);

    // more than 2^28 floats of work areas (8 slots of 400 s) is refused with a
    // line naming the limit, holding nothing; m = 2 x duration x 44.1 floats
    const std::pair<const char*, const char*> refused[] = {
        {"rucklemill~ snd 400000 256 8", "8 slots of 70560000 floats"},
        {"rucklemill~ snd 2000 256 1000", "1000 slots of 352800 floats"},
        {"rucklemill~ snd 4000 8192 400", "400 slots of 705600 floats"},
    };
    for (auto [text, sizes] : refused) {
        host::clear_console();
        EXPECT_EQ(host::create_text(text), nullptr) << text;
        EXPECT_EQ(lines(),
                  std::vector<std::string>{
                      std::string("rucklemill~: ") + sizes +
                      " pass the limit of 268435456 floats (1 GiB) for all work areas"})
            << text;
    }

    // no arguments: made, and silent
    host::clear_console();
    t_object* bare = make("rucklemill~");
    ASSERT_NE(bare, nullptr);
}

// ---- notes

// No processes and no cycle: the buffer's sound, normalised, panned, after the
// latency, for a mono and a stereo buffer.
TEST_F(Rucklemill, ANotePlaysTheNormalisedSoundAfterTheLatency) {
    for (long chans : {1L, 2L}) {
        restart_host();
        make_buffer("snd", 300, chans);
        build("rucklemill~ snd 1000 256 4", clicks(2048, {{10, 0.8f}, {1000, -0.5f}}),
              {"maximum_process 0"});
        run_samples(2048);
        EXPECT_EQ(host::queued(), 0);
        const double peak = peak_of(300, chans);
        expect_note(0, 266, 300, 1000, 0.8, peak, sample, chans);
        expect_note(1000, 1256, 300, 2048, -0.5, peak, sample, chans);
        // only the memory line
        EXPECT_EQ(entries().size(), 1u) << console_dump();
    }
}

TEST_F(Rucklemill, SoloRetrogradeReversesOnceAndRestoresTwice) {
    const long frames = 200;
    for (long chans : {1L, 2L}) {
        for (int count : {1, 2}) {
            restart_host();
            make_buffer("snd", frames, chans);
            const std::string n = std::to_string(count);
            build("rucklemill~ snd 1000 128 2", clicks(1024, {{0, 1.0f}}), {"soloproc 12"});
            host::send_text(x, "maximum_process " + n);
            host::send_text(x, "minimum_process " + n);
            run_samples(1024);
            auto frame = [&](long f, long c) { return sample(count == 1 ? frames - 1 - f : f, c); };
            expect_note(0, 128, frames, 1024, 1.0, peak_of(frames, chans), frame, chans);
        }
    }
}

// "tcycle" puts a transposition by its next factor at the head of each note:
// 0.5 doubles the length, 2 halves it.
TEST_F(Rucklemill, TheCycleTransposesConsecutiveNotes) {
    make_buffer("snd", 300, 1);
    build("rucklemill~ snd 1000 256 4", clicks(6000, {{0, 1.0f}, {2000, 1.0f}, {4000, 1.0f}}),
          {"maximum_process 0", "tcycle 0.5 2"});
    run_samples(6000);
    EXPECT_EQ(extent(0, 2000), std::make_pair(256L, 256L + 600));
    EXPECT_EQ(extent(2000, 4000), std::make_pair(2256L, 2256L + 150));
    EXPECT_EQ(extent(4000, 6000), std::make_pair(4256L, 4256L + 600));
}

// A refused factor leaves its entry at 1 (no transposition), in both modes:
// "tcycle 1 -2" gives the plain sound twice, "tcycle 0" in the direct mode a
// note at the original speed that ends.
TEST_F(Rucklemill, AFactorNeverSetIsNoTransposition) {
    make_buffer("snd", 40, 1);
    build("rucklemill~ snd 1000 64 2", clicks(1024, {{0, 1.0f}, {300, 1.0f}}),
          {"maximum_process 0", "tcycle 1 -2"});
    run_samples(1024);
    const double peak = peak_of(40, 1);
    expect_note(0, 64, 40, 300, 1.0, peak, sample, 1);
    expect_note(300, 364, 40, 1024, 1.0, peak, sample, 1);

    restart_host();
    make_buffer("snd", 40, 1);
    build("rucklemill~ snd 1000 64 2", clicks(512, {{0, 1.0f}}), {"block_dsp 1", "tcycle 0"});
    run_samples(512);
    const auto l = L();
    for (long t = 0; t < 512; ++t) {
        const double expected = t >= 64 && t < 104 ? sample(t - 64, 0) : 0.0;
        ASSERT_NEAR(l[t], expected, 1e-6) << t;
    }
}

TEST_F(Rucklemill, TwoClicksInOneBlockAreBothPrepared) {
    make_buffer("snd", 30, 1);
    build("rucklemill~ snd 1000 256 4", clicks(1024, {{0, 1.0f}, {40, 0.5f}}),
          {"maximum_process 0"});
    run_samples(1024);
    const double peak = peak_of(30, 1);
    expect_note(0, 256, 30, 296, 1.0, peak, sample, 1);
    expect_note(286, 296, 30, 1024, 0.5, peak, sample, 1);
}

TEST_F(Rucklemill, EveryNoteIsPreparedAsTheQueueComesRoundAgain) {
    // two slots, ten notes one after another: the pending slots go round the
    // hand-over many times, and each note sounds normalised with its own value
    make_buffer("snd", 30, 1);
    std::vector<float> click(1024, 0.0f);
    for (long k = 0; k < 10; ++k) click[100 * k] = k % 2 ? 0.5f : 1.0f;
    build("rucklemill~ snd 1000 64 2", click, {"maximum_process 0"});
    run_samples(1024);
    const double peak = peak_of(30, 1);
    for (long k = 0; k < 10; ++k)
        expect_note(100 * k, 100 * k + 64, 30, 100 * k + 100, k % 2 ? 0.5 : 1.0, peak, sample, 1);
}

// A slot stolen before its first click's preparation ran is prepared once, for
// the click that took it last; the other slot keeps its own click.
TEST_F(Rucklemill, ASlotStolenWhilePendingIsPreparedForItsLastClick) {
    make_buffer("snd", 5, 1);
    build("rucklemill~ snd 1000 256 2", clicks(1024, {{0, 1.0f}, {10, 0.5f}, {20, -0.25f}}),
          {"maximum_process 0"});
    run_samples(1024);
    const double peak = peak_of(5, 1);
    expect_note(0, 266, 5, 276, 0.5, peak, sample, 1);
    expect_note(276, 276, 5, 1024, -0.25, peak, sample, 1);
}

// A click on every sample with more slots than a note needs, 1-frame notes:
// each click is prepared and sounds, one block later, at full level.
TEST_F(Rucklemill, AClickOnEverySampleIsPreparedEveryTime) {
    make_buffer("snd", 1, 1);
    build("rucklemill~ snd 1e-30 64 100000", std::vector<float>(640, 1.0f), {"maximum_process 0"});
    run_samples(640);
    const auto l = L(), r = R();
    for (long t = 0; t < 64; ++t) ASSERT_EQ(l[t], 0.0f) << t;
    for (long t = 64; t < 640; ++t) ASSERT_NEAR(std::hypot(l[t], r[t]), 1.0, 1e-6) << t;
}

// Clicks on every sample of a block with two slots: only the two slots
// entering the hand-over queue a preparation, the steals of the pending slot
// 0 (both are at position 0, so the first wins) take no place in the host's
// queue. Slot 1 sounds its click at 1 (0.5), slot 0 its last at 63 (1).
TEST_F(Rucklemill, OnlyASlotEnteringTheHandOverQueuesAPreparation) {
    make_buffer("snd", 20, 1);
    std::vector<float> click(64, 0.5f);
    click[63] = 1.0f;
    build("rucklemill~ snd 1000 256 2", click, {"maximum_process 0"});
    host::hold_queue(1);
    run_samples(64);
    EXPECT_EQ(host::queued(), 2);
    run_samples(1024);
    EXPECT_EQ(host::queued(), 0);
    const double peak = peak_of(20, 1);
    expect_note(0, 257, 20, 319, 0.5, peak, sample, 1);
    expect_note(277, 319, 20, 1024, 1.0, peak, sample, 1);
}

TEST_F(Rucklemill, StealingTakesTheSlotFurthestIn) {
    // all counting down: slot 0, with the verbose line first
    make_buffer("snd", 300, 1);
    build("rucklemill~ snd 1000 256 2", clicks(512, {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}}),
          {"maximum_process 0", "verbose 1"});
    host::clear_console();
    run_samples(512);
    EXPECT_EQ(lines(), (std::vector<std::string>{"stealing note at slot 0",
                                                 "stealing a note at 0 for buffer snd"}));

    // slot 1 furthest into its sound: it is taken, and the note it played stops
    restart_host();
    make_buffer("snd", 300, 1);
    build("rucklemill~ snd 1000 64 2",
          clicks(1024, {{1, 1.0f}, {200, 1.0f}, {400, 1.0f}, {450, 0.5f}}), {"maximum_process 0"});
    host::clear_console();
    run_samples(1024);
    EXPECT_EQ(lines(), std::vector<std::string>{"stealing a note at 1 for buffer snd"});
}

TEST_F(Rucklemill, ASoundLongerThanAWorkHalfIsRefusedPerNote) {
    // 10 ms at 44100 Hz: halves of 882 floats, sounds of at most 441 frames
    make_buffer("snd", 1000, 1);
    build("rucklemill~ snd 10 64 2", clicks(1024, {{0, 1.0f}, {500, 1.0f}}));
    host::clear_console();
    run_samples(1024);
    const auto got = entries();
    ASSERT_EQ(got.size(), 2u) << console_dump();
    for (const auto& l : got) {
        EXPECT_TRUE(l.is_error);
        EXPECT_EQ(l.text, "sample in buffer snd is to large for work buffer");
    }
    EXPECT_EQ(extent(0, 1024).first, -1) << "nothing plays";
}

// The host holds its queue back past the latency: the line, and the note
// still plays, late, from the first block after its preparation.
TEST_F(Rucklemill, ALatePreparationIsReportedAndPlaysLate) {
    make_buffer("snd", 100, 1);
    build("rucklemill~ snd 1000 64 2", clicks(2048, {{0, 1.0f}}), {"maximum_process 0"});
    host::clear_console();
    host::hold_queue(5);
    run_samples(1024);
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "deploy_dsp: failed to conclude in time; need more latency"});
    const auto [first, end] = extent(0, 1024);
    EXPECT_GT(first, 64);
    EXPECT_EQ(first % 64, 0);
    EXPECT_EQ(end - first, 100);
}

TEST_F(Rucklemill, GrabCopiesAPreparedNoteIntoTheBuffer) {
    make_buffer("snd", 300, 1);
    build("rucklemill~ snd 1000 256 2", clicks(1024, {{0, 1.0f}}),
          {"soloproc 12", "maximum_process 1", "minimum_process 1"});
    run_samples(64);  // prepared after this block
    host::send_text(x, "grab");
    run_samples(64);
    const t_buffer* b = host::buffer_get("snd");
    const double peak = peak_of(300, 1);
    for (long f = 0; f < 300; ++f)
        ASSERT_NEAR(b->b_samples[f], sample(299 - f, 0) / peak, 1e-6) << f;
    // a stereo note does not go into a mono buffer
    restart_host();
    make_buffer("snd", 300, 2);
    build("rucklemill~ snd 1000 256 2", clicks(1024, {{0, 1.0f}}), {"maximum_process 0"});
    run_samples(64);
    host::buffer_fill("snd", sound(300, 1), 1);  // now mono
    host::send_text(x, "grab");
    run_samples(64);
    EXPECT_EQ(host::buffer_get("snd")->b_samples[0], static_cast<float>(sample(0, 0)));
}

TEST_F(Rucklemill, MuteHoldsAndStopFrees) {
    make_buffer("snd", 300, 1);
    build("rucklemill~ snd 1000 64 2", clicks(2048, {{0, 1.0f}}), {"maximum_process 0"});
    run_samples(128);
    host::send_text(x, "mute 1");
    run_samples(256);
    host::send_text(x, "mute 0");
    run_samples(1024);
    // 64 samples of the note before the mute, the rest after it
    const auto l = L();
    long sounding = 0;
    for (long t = 0; t < 128 + 256; ++t) sounding += l[t] != 0.0f;
    EXPECT_EQ(sounding, 64);
    EXPECT_EQ(extent(384, 1408), std::make_pair(384L, 384L + 236));

    host::send_text(x, "stop");
    host::clear_taps();
    run_samples(512);
    EXPECT_EQ(extent(0, 512).first, -1);
}

TEST_F(Rucklemill, ASilentSoundStaysSilent) {
    host::buffer_new("snd", 100, 1);
    build("rucklemill~ snd 1000 64 2", clicks(512, {{5, 1.0f}}),
          {"maximum_process 0", "verbose 1"});
    host::clear_console();
    run_samples(512);
    const auto got = entries();
    ASSERT_EQ(got.size(), 1u) << console_dump();
    EXPECT_TRUE(got[0].is_error);
    EXPECT_EQ(got[0].text, "zero maxamp detected");
    EXPECT_EQ(extent(0, 512).first, -1);
}

// ---- binding

TEST_F(Rucklemill, BindingFailuresSilenceTheObject) {
    struct Case {
        const char* text;
        long frames, chans;  // of buffer "snd"; chans 0: no buffer
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"rucklemill~ none 1000 64 2",
         100,
         1,
         {"rucklemill~: no such buffer~ none", "rucklemill~ needs a valid buffer"}},
        {"rucklemill~ snd 1000 64 2",
         100,
         3,
         {"too many channels (> 2) in buffer snd", "rucklemill~ needs a valid buffer"}},
        {"rucklemill~ snd 1000 64 2", 0, 1, {"empty buffer, hosing down"}},
    };
    for (const Case& c : cases) {
        restart_host();
        if (c.chans) host::buffer_new("snd", c.frames, c.chans);
        x = make(c.text);
        ASSERT_NE(x, nullptr);
        host::connect(host::source(clicks(256, {{0, 1.0f}}), true), 0, x, 0);
        left = host::tap(x, 0);
        host::clear_console();
        host::dsp_start();
        EXPECT_EQ(lines(), c.lines) << c.text;
        run_samples(1024);
        EXPECT_EQ(extent(0, 1024).first, -1) << c.text;
        EXPECT_EQ(host::queued(), 0);
    }
    // "setbuf" to a good buffer makes the running object play
    make_buffer("good", 100, 1);
    host::send_text(x, "setbuf good");
    host::send_text(x, "maximum_process 0");
    host::clear_taps();
    run_samples(1024);
    EXPECT_NE(extent(0, 1024).first, -1);
}

// The buffer resized or deleted while notes count down and play, in both modes.
TEST_F(Rucklemill, TheBufferChangesWhileNotesCountDownAndPlay) {
    for (const char* mode : {"block_dsp 0", "block_dsp 1"}) {
        restart_host();
        make_buffer("snd", 300, 2);
        build("rucklemill~ snd 100 64 4",
              clicks(4096, {{0, 1.0f}, {10, 1.0f}, {700, 1.0f}, {1500, 1.0f}, {2300, 1.0f}}),
              {"maximum_process 0", mode});
        run_samples(128);
        host::buffer_resize("snd", 40, 1);  // shrinks while two notes play
        run_samples(640);
        host::buffer_resize("snd", 5000, 2);  // longer than a work half holds
        run_samples(832);
        host::buffer_delete("snd");  // while a note counts down
        run_samples(1024);
        make_buffer("snd", 300, 1);
        host::send_text(x, "setbuf snd");
        run_samples(1472);
        const auto l = L();
        for (float v : l) ASSERT_TRUE(std::isfinite(v));
        EXPECT_EQ(extent(1600, 2600).first, -1) << mode << ": silent while deleted";
    }
}

// Made at 22050 Hz, run at 96000 Hz: the delays, combs and all-passes of the
// processes ask for more than their lines were sized for; they stay inside
// them (the sanitizer run checks) and the notes still sound, each at most 1.
TEST_F(Rucklemill, ARisingSampleRateKeepsTheProcessesInsideTheirState) {
    host::set_sample_rate(22050);
    make_buffer("snd", 2000, 2);
    x = make("rucklemill~ snd 1000 64 2");
    ASSERT_NE(x, nullptr);
    host::set_sample_rate(96000);
    host::connect(host::source(clicks(512, {{3, 1.0f}}), true), 0, x, 0);
    left = host::tap(x, 0);
    right = host::tap(x, 1);
    host::send_text(x, "maximum_process 1");
    host::send_text(x, "minimum_process 1");
    host::dsp_start();
    for (int process : {2, 6, 7, 8, 11, 16, 17, 19}) {
        host::send_text(x, "soloproc " + std::to_string(process));
        host::clear_taps();
        run_samples(2048);
        const auto l = L(), r = R();
        for (std::size_t t = 0; t < l.size(); ++t) {
            ASSERT_TRUE(std::isfinite(l[t]) && std::isfinite(r[t])) << process;
            ASSERT_LE(std::hypot(l[t], r[t]), 2.0f + 1e-4f) << process;  // two notes at most
        }
        EXPECT_NE(extent(0, 2048).first, -1) << "process " << process << " left a sound";
    }
}

// ---- messages

TEST_F(Rucklemill, MessagesRefuseBadValues) {
    make_buffer("snd", 100, 1);
    x = make("rucklemill~ snd 100 256 2");
    std::string many_odds = "setodds", many_factors = "tcycle";
    for (int i = 0; i < 21; ++i) many_odds += " 1";
    for (int i = 0; i < 1025; ++i) many_factors += " 1";
    struct Case {
        std::string message;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"latency 63", {"latency cannot be less than 64"}},
        {"latency 64", {}},
        {"maximum_process -1", {"illegal val to maximum_process"}},
        {"minimum_process -2", {"illegal val to minimum_process"}},
        {"maximum_process 1000",
         {"rucklemill~: maximum_process 1000 is more than a note holds, using 204"}},
        {"minimum_process 205",
         {"rucklemill~: minimum_process 205 is more than a note holds, using 204"}},
        {many_odds, {"there are only 20 processes"}},
        {"setodds 0 0 0", {"zero odds sum"}},
        {"setodds 1 2", {}},
        {"soloproc 20", {"bad 20"}},
        {"soloproc 10000000000", {"bad 10000000000"}},
        {"killproc -3000000000", {"bad -3000000000"}},
        {"killproc -1", {"bad -1"}},
        {"killproc 3", {}},
        {"flatodds", {}},
        {"tcycle", {"no data for tcycle!"}},
        {many_factors, {"1024 is the maximum size tcycle"}},
        {"tcycle 1 -2 0 0.5", {"bad data for tcycle:-2.000000", "bad data for tcycle:0.000000"}},
        {"gozero", {}},
        {"grab", {}},
        {"verbose 1", {}},
        {"block_dsp 0", {}},
        {"stop", {}},
    };
    for (const Case& c : cases) {
        host::clear_console();
        EXPECT_TRUE(host::send_text(x, c.message)) << c.message;
        EXPECT_EQ(lines(), c.lines) << c.message;
        for (const auto& l : entries()) EXPECT_TRUE(l.is_error) << l.text;
    }
}

// After "zero odds sum" the odds are those before it: still the retrograde.
TEST_F(Rucklemill, ZeroOddsKeepThePreviousOdds) {
    make_buffer("snd", 100, 1);
    build("rucklemill~ snd 1000 64 2", clicks(512, {{0, 1.0f}}),
          {"soloproc 12", "setodds 0 0", "maximum_process 1", "minimum_process 1"});
    run_samples(512);
    expect_note(
        0, 64, 100, 512, 1.0, peak_of(100, 1), [](long f, long c) { return sample(99 - f, c); }, 1);
}

// A minimum above the maximum draws between the two: with the retrograde
// alone, 1, 2 or 3 processes give the reversed or the plain sound, never a
// silence or anything else.
TEST_F(Rucklemill, AMinimumAboveTheMaximumDrawsBetweenThem) {
    make_buffer("snd", 50, 1);
    build("rucklemill~ snd 1000 64 1",
          clicks(4096, {{0, 1.0f},
                        {512, 1.0f},
                        {1024, 1.0f},
                        {1536, 1.0f},
                        {2048, 1.0f},
                        {2560, 1.0f},
                        {3072, 1.0f},
                        {3584, 1.0f}}),
          {"soloproc 12", "minimum_process 3", "maximum_process 1"});
    run_samples(4096);
    const auto l = L();
    const double peak = peak_of(50, 1);
    for (long k = 0; k < 8; ++k) {
        const long start = 512 * k + 64;
        const double theta = angle_at(start, start + 50);
        bool plain = true, reversed = true;
        for (long f = 0; f < 50; ++f) {
            plain &= std::fabs(l[start + f] - sample(f, 0) / peak * std::cos(theta)) < 2e-5;
            reversed &= std::fabs(l[start + f] - sample(49 - f, 0) / peak * std::cos(theta)) < 2e-5;
        }
        EXPECT_TRUE(plain || reversed) << "note " << k;
    }
}

// ---- direct mode

// The buffer's sound read with the linear interpolation of player~, forward.
double read_forward(double p, long frames, long c) {
    const long f = static_cast<long>(p);
    const double r = p - static_cast<double>(f);
    if (f + 1 >= frames) return sample(f, c);
    return (1 - r) * sample(f, c) + r * sample(f + 1, c);
}

// With "tcycle 0.5 2" and 64-sample blocks: block 0 moves at 0.5; the click at
// 10 takes that entry and the cycle points at 2, so blocks 1 and 2 move at 2;
// the click at 150 (block 2) takes the 2 and the cycle points at 0.5 again for
// the blocks after. Each note sounds 64 samples after its click.
TEST_F(Rucklemill, TheDirectModeFollowsTheTranspositionCycle) {
    const long frames = 400, length = 1536;
    make_buffer("snd", frames, 1);
    build("rucklemill~ snd 1000 64 4", clicks(length, {{10, 1.0f}, {150, 0.5f}}),
          {"block_dsp 1", "tcycle 0.5 2"});
    run_samples(length);
    auto increment = [](long t) { return (t / 64 == 1 || t / 64 == 2) ? 2.0 : 0.5; };
    std::vector<double> expected(length, 0.0);
    for (auto [start, amp] : {std::pair{74L, 1.0}, std::pair{214L, 0.5}}) {
        double p = 0;
        for (long t = start; t < length && p < static_cast<double>(frames); ++t) {
            expected[t] += amp * read_forward(p, frames, 0);
            p += increment(t);
        }
    }
    const auto l = L(), r = R();
    for (long t = 0; t < length; ++t) {
        ASSERT_NEAR(l[t], expected[t], 1e-5) << t;
        ASSERT_EQ(l[t], r[t]) << t;
    }
    EXPECT_EQ(host::queued(), 0) << "no preparation in the direct mode";
}

// A stereo buffer, no cycle: channel 0 to the left outlet, 1 to the right, at
// the original speed; a ninth click steals with the line.
TEST_F(Rucklemill, TheDirectModePlaysStereoAndSteals) {
    const long frames = 100;
    make_buffer("snd", frames, 2);
    build("rucklemill~ snd 1000 64 1", clicks(512, {{0, 0.5f}, {100, 1.0f}}), {"block_dsp 1"});
    host::clear_console();
    run_samples(512);
    EXPECT_EQ(lines(), std::vector<std::string>{"stealing a note at 0 for buffer snd"});
    const auto l = L(), r = R();
    for (long t = 0; t < 512; ++t) {
        double a = 0, b = 0;
        if (t >= 64 && t < 128) {  // the first note until the steal's block ends
            a = 0.5 * sample(t - 64, 0);
            b = 0.5 * sample(t - 64, 1);
        }
        if (t >= 164 && t < 164 + frames) {
            a = sample(t - 164, 0);
            b = sample(t - 164, 1);
        }
        ASSERT_NEAR(l[t], a, 1e-6) << t;
        ASSERT_NEAR(r[t], b, 1e-6) << t;
    }
}

// Factors whose sum of steps lands just below the end of the buffer, where a
// float position would round up to the frame count: the reads stop at the
// last frame, which is read alone. The first is 7 frames 0.1 ... 0.7 at 0.7,
// sample 74 read at 10 x 0.7f = 6.99999988; the others the same in stereo and
// a semitone up on 29523 frames with 2048-sample vectors. The reference reads
// in double.
TEST_F(Rucklemill, TheDirectModeEndsAtTheLastFrame) {
    struct Case {
        long frames, chans, vector;
        const char* factor;
        bool ramp;  // frame f of every channel is 0.1 (f + 1)
    };
    const Case cases[] = {
        {7, 1, 64, "0.7", true},
        {14, 2, 64, "0.7", false},
        {29523, 1, 2048, "1.0594631", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor + std::to_string(c.chans));
        restart_host();
        host::set_vector_size(c.vector);
        auto value = [&](long f, long ch) {
            return c.ramp ? 0.1f * static_cast<float>(f + 1) : static_cast<float>(sample(f, ch));
        };
        std::vector<float> samples;
        for (long f = 0; f < c.frames; ++f)
            for (long ch = 0; ch < c.chans; ++ch) samples.push_back(value(f, ch));
        host::buffer_new("snd", c.frames, c.chans);
        host::buffer_fill("snd", samples, c.chans);
        const long length = c.vector + static_cast<long>(c.frames / std::stod(c.factor)) + 64;
        build("rucklemill~ snd 1000 " + std::to_string(c.vector) + " 1",
              clicks(length, {{0, 1.0f}}),
              {"block_dsp 1", (std::string("tcycle ") + c.factor).c_str()});
        run_samples(length);
        const auto l = L(), r = R();
        const double step = static_cast<double>(std::stof(c.factor));
        double p = 0;
        long t = c.vector;
        for (long k = 0; k < t; ++k) ASSERT_EQ(l[k], 0.0f) << k;
        for (; p < static_cast<double>(c.frames); ++t, p += step) {
            const long f = static_cast<long>(std::floor(p));
            for (long ch = 0; ch < c.chans; ++ch) {
                const double a = value(f, ch);
                const double expected =
                    f + 1 < c.frames ? a + (p - static_cast<double>(f)) * (value(f + 1, ch) - a)
                                     : a;
                ASSERT_NEAR((ch == 0 ? l : r)[t], expected, 2e-6) << t;
            }
        }
        if (c.ramp) {  // the figures worked out by hand
            const float by_hand[] = {0.1f,  0.17f, 0.24f, 0.31f, 0.38f, 0.45f,
                                     0.52f, 0.59f, 0.66f, 0.7f,  0.7f};
            for (long k = 0; k < 11; ++k) ASSERT_NEAR(l[64 + k], by_hand[k], 1e-6) << k;
            EXPECT_EQ(t, 75);
        }
        for (; t < length; ++t) ASSERT_EQ(l[t], 0.0f) << "sounds past the end at " << t;
    }
}

}  // namespace
