// player~ through its plug-in: notes started by clicks, compared with a plain
// sum of notes computed here from the reading rules (first or last frame,
// one increment per sample, truncated or linear reads, end at either edge).
#include <cmath>
#include <functional>
#include <optional>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::Feed;
using tk::test::ObjectTest;

// Channel c of frame f of every test buffer: not linear, so that reads between
// frames, forward and backward, all differ.
double sample(long f, long c) {
    double v = 1.0 + static_cast<double>(f) + 0.25 * static_cast<double>(f % 3);
    return c == 0 ? v : 0.5 - static_cast<double>(f % 5) - 0.125 * static_cast<double>(f);
}

std::vector<float> sound(long frames, long chans) {
    std::vector<float> v;
    for (long f = 0; f < frames; ++f)
        for (long c = 0; c < chans; ++c) v.push_back(static_cast<float>(sample(f, c)));
    return v;
}

struct Mode {
    const char* name;
    long chans;
    bool interpolating;
};
constexpr Mode modes[] = {
    {"mono truncating", 1, false},
    {"stereo truncating", 2, false},
    {"mono interpolating", 1, true},
    {"stereo interpolating", 2, true},
};

// One note of the reference: starts at sample `start` on the first frame
// (increment above 0) or the last, steps `inc` frames per sample, ends when it
// leaves the buffer or at sample `cut` (the end of the block it was stolen in).
struct Note {
    long start;
    double amp;
    double inc;
    long cut = -1;
};

// The value a read at `p` gives: the frame under it, or the line to the next
// frame (forward) or from the previous one (backward), the edge frame alone.
double read(double p, bool forward, bool interpolating, long frames, long c) {
    const long f = static_cast<long>(std::floor(p));
    const double r = p - static_cast<double>(f);
    if (!interpolating) return sample(f, c);
    if (forward)
        return f == frames - 1 ? sample(f, c) : (1 - r) * sample(f, c) + r * sample(f + 1, c);
    return f == 0 ? sample(0, c) : (1 - r) * sample(f - 1, c) + r * sample(f, c);
}

std::vector<float> reference(const std::vector<Note>& notes, long frames, long c, const Mode& m,
                             long length) {
    std::vector<double> sum(static_cast<std::size_t>(length), 0.0);
    for (const Note& n : notes) {
        // mono reads forward at an increment of exactly 0, stereo backward
        const bool forward = m.chans == 1 ? n.inc >= 0 : n.inc > 0;
        double p = n.inc > 0 ? 0.0 : static_cast<double>(frames - 1);
        for (long t = n.start; t < length && (n.cut < 0 || t < n.cut); ++t, p += n.inc) {
            if (p < 0 || p >= static_cast<double>(frames)) break;
            sum[static_cast<std::size_t>(t)] +=
                n.amp * read(p, forward, m.interpolating, frames, c);
        }
    }
    return {sum.begin(), sum.end()};
}

class Player : public ObjectTest {
  protected:
    t_object* click_src = nullptr;
    t_object* inc_src = nullptr;

    static void make_buffer(const std::string& name, long frames, long chans) {
        host::buffer_new(name, frames, chans);
        host::buffer_fill(name, sound(frames, chans), chans);
    }

    // "player~ <args>" with its click source, its increment source when one is
    // given, and a tap on every outlet. Audio is not started.
    void build(const std::string& args, std::vector<float> clicks,
               std::optional<std::vector<float>> inc = std::nullopt) {
        open("player~ " + args, {std::move(clicks), inc ? Feed(std::move(*inc)) : Feed::none()}, {},
             false);
        ASSERT_NE(x, nullptr);
        click_src = sources.at(0);
        inc_src = sources.at(1);
    }
    void build_mode(const Mode& m, const std::string& more, std::vector<float> clicks,
                    std::optional<std::vector<float>> inc = std::nullopt) {
        build("snd " + std::to_string(m.chans) + more, std::move(clicks), std::move(inc));
        host::send_text(x, m.interpolating ? "interpolation 1" : "interpolation 0");
    }
    std::vector<float> out(long c = 0) const { return host::tapped(taps.at(c)); }

    void expect_notes(const Mode& m, const std::vector<Note>& notes, long frames, long length) {
        for (long c = 0; c < m.chans; ++c) {
            std::vector<float> got = out(c);
            ASSERT_GE(static_cast<long>(got.size()), length);
            got.resize(static_cast<std::size_t>(length));
            EXPECT_LT(test::max_difference(got, reference(notes, frames, c, m, length)), 1e-3f)
                << m.name << " channel " << c;
        }
    }
    static bool silent(const std::vector<float>& v, std::size_t from = 0) {
        for (std::size_t i = from; i < v.size(); ++i)
            if (v[i] != 0.0f) return false;
        return true;
    }
};

// ---- creation

TEST_F(Player, DefaultsAndTheChannelLine) {
    make_buffer("snd", 100, 1);
    x = make("player~ snd");
    EXPECT_EQ(lines(), std::vector<std::string>{"player~: auto setting channels to 1"});
    EXPECT_EQ(host::signal_inlet_count(x), 2);
    EXPECT_EQ(host::outlet_count(x), 1);
    host::clear_console();
    t_object* two = make("player~ snd 2 16");
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(host::outlet_count(two), 2);
    EXPECT_TRUE(host::outlet_is_signal(two, 1));
    host::clear_console();
    t_object* three = make("player~ snd 3");
    EXPECT_EQ(lines(), std::vector<std::string>{"player~: auto setting channels to 1"});
    EXPECT_EQ(host::outlet_count(three), 1);
}

TEST_F(Player, RefusesWithoutABufferName) {
    for (const char* text : {"player~", "player~ 2 8"}) {
        host::clear_console();
        EXPECT_EQ(host::create_text(text), nullptr) << text;
        auto e = entries();
        ASSERT_EQ(e.size(), 1u) << text;
        EXPECT_TRUE(e[0].is_error);
        EXPECT_EQ(e[0].text, "player~: must specify buffer name");
    }
}

// A number or an empty symbol can name no buffer~: refused like no name.
TEST_F(Player, RefusesAnEmptyBufferName) {
    for (const std::vector<t_atom>& args :
         {std::vector<t_atom>{host::sym_atom("")},
          std::vector<t_atom>{host::float_atom(1.5), host::sym_atom("snd")}}) {
        host::clear_console();
        EXPECT_EQ(host::create("player~", args), nullptr);
        auto e = entries();
        ASSERT_EQ(e.size(), 1u);
        EXPECT_TRUE(e[0].is_error);
        EXPECT_EQ(e[0].text, "player~: must specify buffer name");
    }
}

// The voice count shows as the number of notes that sound at once: a constant
// buffer and one click per sample; stealing keeps the count.
TEST_F(Player, VoiceCountArgument) {
    struct Case {
        const char* arg;
        long voices;
    };
    for (Case k : {Case{"", 8}, Case{"0", 8}, Case{"-3", 8}, Case{"129", 8}, Case{"2", 2},
                   Case{"2.9", 2}, Case{"128", 128}, Case{"1", 1}}) {
        restart_host();
        host::set_vector_size(256);
        host::buffer_new("flat", 5000, 1);
        host::buffer_fill("flat", std::vector<float>(5000, 1.0f), 1);
        build(std::string("flat 1 ") + k.arg, std::vector<float>(150, 1.0f));
        host::dsp_start();
        host::run(2);
        EXPECT_FLOAT_EQ(out()[300], static_cast<float>(std::min(k.voices, 150L))) << k.arg;
        host::dsp_stop();
        host::destroy_all();
    }
}

TEST_F(Player, Assist) {
    make_buffer("snd", 10, 2);
    x = make("player~ snd 2");
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Click Trigger");
    EXPECT_EQ(host::assist(x, 1, 1), "(signal) Increment");
    EXPECT_EQ(host::assist(x, 1, 2, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Channel 1 Output");
    EXPECT_EQ(host::assist(x, 2, 1), "(signal) Channel 2 Output");
    EXPECT_EQ(host::assist(x, 2, 2, "keep"), "keep");
    t_object* mono = make("player~ snd 1");
    EXPECT_EQ(host::assist(mono, 2, 1, "keep"), "keep");
}

// ---- playing

TEST_F(Player, ClickOnTheFirstSamplePlaysTheFirstFrames) {
    for (const Mode& m : modes) {
        restart_host();
        make_buffer("snd", 100, m.chans);
        build_mode(m, "", clicks(64, {{0, 0.5f}}));
        host::dsp_start();
        host::run(3);
        for (long c = 0; c < m.chans; ++c) {
            auto v = out(c);
            for (long k = 0; k < 100; ++k)
                ASSERT_FLOAT_EQ(v[k], static_cast<float>(0.5 * sample(k, c))) << m.name << " " << k;
            EXPECT_TRUE(silent(v, 100)) << m.name;
        }
        host::destroy_all();
    }
}

// Several overlapping notes forward and backward at steady increments, in
// every routine and at block sizes 1, 64, 1000 and 8200, against the sum of
// notes.
TEST_F(Player, NotesMatchTheSumOfNotes) {
    const long frames = 300, length = 2000;
    for (long vs : {1L, 64L, 1000L, 8200L})
        for (const Mode& m : modes)
            for (double inc : {1.0, 0.5, 1.5, -1.0, -0.5, -2.25}) {
                SCOPED_TRACE(std::string(m.name) + " vs " + std::to_string(vs) + " inc " +
                             std::to_string(inc));
                restart_host();
                host::set_vector_size(vs);
                make_buffer("snd", frames, m.chans);
                build_mode(m, "",
                           clicks(length, {{0, 1.0f}, {37, -0.5f}, {500, 0.25f}, {1003, 2.0f}}),
                           std::vector<float>(length, static_cast<float>(inc)));
                host::dsp_start();
                run_samples(length);
                expect_notes(m,
                             {{0, 1.0, inc}, {37, -0.5, inc}, {500, 0.25, inc}, {1003, 2.0, inc}},
                             frames, length);
                host::destroy_all();
            }
}

TEST_F(Player, FloatIncrementDrivesTheTruncatingRoutinesOnly) {
    for (const Mode& m : modes) {
        restart_host();
        make_buffer("snd", 200, m.chans);
        build_mode(m, "", clicks(256, {{5, 1.0f}}));
        host::send_float(x, -0.5, 1);
        host::dsp_start();
        host::run(4);
        const double inc = m.interpolating ? 1.0 : -0.5;
        expect_notes(m, {{5, 1.0, inc}}, 200, 256);
        host::destroy_all();
    }
}

TEST_F(Player, ZeroFloatIncrementIsRefused) {
    make_buffer("snd", 50, 1);
    build("snd 1", clicks(64, {{0, 1.0f}}));
    host::send_text(x, "interpolation 0");
    host::send_float(x, -1.0, 1);
    host::clear_console();
    host::send_float(x, 0.0, 1);
    host::send_float(x, 7.0, 0);  // a float at the click inlet means nothing
    auto e = entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(e[0].is_error);
    EXPECT_EQ(e[0].text, "zero increment rejected");
    host::dsp_start();
    host::run(1);
    expect_notes(modes[0], {{0, 1.0, -1.0}}, 50, 64);
}

TEST_F(Player, TwoClicksInOneBlock) {
    make_buffer("snd", 40, 1);
    build("snd 1", clicks(64, {{3, 1.0f}, {40, 2.0f}}));
    host::dsp_start();
    host::run(2);
    auto v = out();
    for (long k = 0; k < 128; ++k) {
        double want = 0;
        if (k >= 3 && k < 43) want += sample(k - 3, 0);
        if (k >= 40 && k < 80) want += 2 * sample(k - 40, 0);
        ASSERT_NEAR(v[k], want, 1e-4) << k;
    }
}

TEST_F(Player, NegativeIncrementPlaysBackwardFromTheLastFrame) {
    for (const Mode& m : modes) {
        restart_host();
        make_buffer("snd", 5, m.chans);
        build_mode(m, "", clicks(64, {{2, 1.0f}}), std::vector<float>(64, -1.0f));
        host::dsp_start();
        host::run(1);
        for (long c = 0; c < m.chans; ++c) {
            auto v = out(c);
            EXPECT_EQ(v[0], 0.0f);
            EXPECT_EQ(v[1], 0.0f);
            // backward reads at whole positions give the previous frame when
            // interpolating, frame 0 alone at the end
            for (long i = 0; i < 5; ++i) {
                long f = 4 - i;
                long want = m.interpolating ? std::max(f - 1, 0L) : f;
                EXPECT_FLOAT_EQ(v[2 + i], static_cast<float>(sample(want, c))) << m.name << i;
            }
            EXPECT_TRUE(silent(v, 7)) << m.name;
        }
        host::destroy_all();
    }
}

// With an increment signal of exactly 0 the truncating routines start on the
// last frame and stay there; when the signal turns to 1 the note runs off.
TEST_F(Player, ZeroIncrementSignalHoldsTheLastFrame) {
    for (const Mode& m : {modes[0], modes[1]}) {
        restart_host();
        make_buffer("snd", 20, m.chans);
        std::vector<float> inc(300, 0.0f);
        for (std::size_t k = 200; k < inc.size(); ++k) inc[k] = 1.0f;
        build_mode(m, "", clicks(300, {{10, 2.0f}}), inc);
        host::dsp_start();
        host::run(5);
        for (long c = 0; c < m.chans; ++c) {
            auto v = out(c);
            EXPECT_TRUE(silent({v.begin(), v.begin() + 10}));
            for (long k = 10; k <= 200; ++k)
                ASSERT_FLOAT_EQ(v[k], static_cast<float>(2 * sample(19, c))) << m.name << k;
            EXPECT_TRUE(silent(v, 201)) << m.name;
        }
        host::destroy_all();
    }
}

TEST_F(Player, InterpolationAtAWholePosition) {
    for (const Mode& m : {modes[2], modes[3]}) {
        for (double inc : {1.0, -1.0, 0.5, -0.5}) {
            restart_host();
            make_buffer("snd", 21, m.chans);
            build_mode(m, "", clicks(64, {{0, 1.0f}}),
                       std::vector<float>(128, static_cast<float>(inc)));
            host::dsp_start();
            host::run(2);
            // the sample at which the position is 10.0, and 10.5
            const long at10 = static_cast<long>(inc > 0 ? 10 / inc : (20 - 10) / -inc);
            const long at105 = static_cast<long>(inc > 0 ? 10.5 / inc : (20 - 10.5) / -inc);
            for (long c = 0; c < m.chans; ++c) {
                auto v = out(c);
                EXPECT_FLOAT_EQ(v[at10], static_cast<float>(sample(inc > 0 ? 10 : 9, c)))
                    << m.name << " " << inc;
                // halfway between frames: toward the next frame forward, from
                // the previous one backward
                if (inc == 0.5) {
                    EXPECT_FLOAT_EQ(v[at105],
                                    static_cast<float>((sample(10, c) + sample(11, c)) / 2));
                }
                if (inc == -0.5) {
                    EXPECT_FLOAT_EQ(v[at105],
                                    static_cast<float>((sample(9, c) + sample(10, c)) / 2));
                }
            }
            host::destroy_all();
        }
    }
}

// With every voice busy, the voice furthest into its sound is taken; it keeps
// what it added to the block of the new click.
TEST_F(Player, StealsTheVoiceWithTheGreatestPosition) {
    for (const Mode& m : modes) {
        restart_host();
        make_buffer("snd", 1000, m.chans);
        build_mode(m, " 2", clicks(400, {{0, 1.0f}, {10, 10.0f}, {100, 100.0f}}),
                   std::vector<float>(400, 1.0f));
        host::dsp_start();
        host::run(6);
        // the click at 100 (block 64..127) takes the voice of the note from 0
        expect_notes(m, {{0, 1.0, 1.0, 128}, {10, 10.0, 1.0}, {100, 100.0, 1.0}}, 1000, 384);
        host::destroy_all();
    }
}

// A one-frame buffer and an increment of 0: every voice sits at position 0,
// so a click takes voice 0 (amplitude 1 here), not voice 1 (amplitude 10).
TEST_F(Player, StealsVoiceZeroWhenNoPositionExceedsZero) {
    for (const Mode& m : modes) {
        restart_host();
        make_buffer("one", 1, m.chans);
        build("one " + std::to_string(m.chans) + " 2",
              clicks(256, {{0, 1.0f}, {1, 10.0f}, {70, 100.0f}}), std::vector<float>(256, 0.0f));
        host::send_text(x, m.interpolating ? "interpolation 1" : "interpolation 0");
        host::dsp_start();
        host::run(4);
        for (long c = 0; c < m.chans; ++c) {
            const float s = static_cast<float>(sample(0, c));
            auto v = out(c);
            EXPECT_FLOAT_EQ(v[0], 1 * s) << m.name;
            EXPECT_FLOAT_EQ(v[50], 11 * s) << m.name;
            EXPECT_FLOAT_EQ(v[100], 111 * s) << m.name;  // the stolen note ends with its block
            EXPECT_FLOAT_EQ(v[200], 110 * s) << m.name;
        }
        host::destroy_all();
    }
}

// A new note in the interpolating routines steps by the block's first increment
// (1 here, whole positions). Mono reads in the direction of the signal at each
// sample (backward after the click: the previous frame); stereo in that of
// the previous step (forward: the frame itself).
TEST_F(Player, NewNoteReadDirectionMonoAndStereo) {
    std::vector<float> inc(64, -1.0f);
    inc[0] = 1.0f;
    inc[5] = 1.0f;  // at the click: start on frame 0, read forward
    for (const Mode& m : {modes[2], modes[3]}) {
        restart_host();
        make_buffer("snd", 100, m.chans);
        build_mode(m, "", clicks(64, {{5, 1.0f}}), inc);
        host::dsp_start();
        host::run(1);
        for (long c = 0; c < m.chans; ++c) {
            auto v = out(c);
            EXPECT_FLOAT_EQ(v[5], static_cast<float>(sample(0, c))) << m.name;
            for (long i = 1; i < 59; ++i) {
                const long want = m.chans == 1 ? i - 1 : i;
                ASSERT_FLOAT_EQ(v[5 + i], static_cast<float>(sample(want, c))) << m.name << i;
            }
        }
    }
}

// The increment signal changes after the click: the mono truncating routine
// follows it per sample, the stereo one keeps the click's increment for the
// rest of that block.
TEST_F(Player, TruncatingIncrementSources) {
    std::vector<float> inc(192, 2.0f);
    for (long k = 0; k < 10; ++k) inc[k] = 1.0f;
    for (const Mode& m : {modes[0], modes[1]}) {
        restart_host();
        make_buffer("snd", 1000, m.chans);
        build_mode(m, "", clicks(192, {{0, 1.0f}}), inc);
        host::dsp_start();
        host::run(3);
        auto v = out(0);
        double p = 0;
        for (long k = 0; k < 192; ++k) {
            ASSERT_FLOAT_EQ(v[k], static_cast<float>(sample(static_cast<long>(p), 0)))
                << m.name << k;
            p += (m.chans == 2 && k < 64) ? 1.0 : inc[k];
        }
    }
}

// Interpolating routines: without static increments a new note steps by the
// block's first increment, then by the signal; with them it keeps the
// increment of its click. A float increment is ignored.
TEST_F(Player, StaticIncrement) {
    std::vector<float> inc(256, 2.0f);
    for (long k = 0; k < 64; ++k) inc[k] = k < 5 ? 1.0f : 0.5f;
    for (const Mode& m : {modes[2], modes[3]})
        for (bool fixed : {false, true}) {
            restart_host();
            make_buffer("snd", 1000, m.chans);
            build_mode(m, "", clicks(256, {{5, 1.0f}}), inc);
            host::send_text(x, fixed ? "static_increment 1" : "static_increment 0");
            host::send_float(x, 3.0, 1);
            host::dsp_start();
            host::run(4);
            auto v = out(0);
            double p = 0;
            for (long k = 5; k < 256; ++k) {
                const long f = static_cast<long>(p);
                const double r = p - f;
                const double want = (1 - r) * sample(f, 0) + r * sample(f + 1, 0);
                ASSERT_NEAR(v[k], want, 1e-3) << m.name << " static " << fixed << " " << k;
                p += fixed ? 0.5 : (k < 64 ? 1.0 : 2.0);
            }
        }
}

// Without static increments a new note steps by the block's first increment
// (1 here) but reads in the direction of the increment at its click (-1): it
// starts on the last frame, reads backward once and runs off the end.
TEST_F(Player, NewNoteStepsByTheBlocksFirstIncrement) {
    std::vector<float> inc(64, -1.0f);
    inc[0] = 1.0f;
    for (const Mode& m : {modes[2], modes[3]}) {
        restart_host();
        make_buffer("snd", 30, m.chans);
        build_mode(m, "", clicks(64, {{5, 1.0f}}), inc);
        host::dsp_start();
        host::run(2);
        auto v = out(0);
        EXPECT_TRUE(silent({v.begin(), v.begin() + 5})) << m.name;
        EXPECT_FLOAT_EQ(v[5], static_cast<float>(sample(28, 0))) << m.name;
        EXPECT_TRUE(silent(v, 6)) << m.name;
    }
}

// A voice sounding at the start of a block steps by the signal at each sample
// but reads in the direction of the block's first increment.
TEST_F(Player, SoundingVoicesReadInTheDirectionOfTheBlocksFirstIncrement) {
    std::vector<float> inc(128, 0.5f);
    inc[64] = -0.5f;
    for (const Mode& m : {modes[2], modes[3]}) {
        restart_host();
        make_buffer("snd", 100, m.chans);
        build_mode(m, "", clicks(128, {{0, 1.0f}}), inc);
        host::dsp_start();
        host::run(2);
        auto v = out(0);
        EXPECT_FLOAT_EQ(v[63], static_cast<float>((sample(31, 0) + sample(32, 0)) / 2));
        // block 2 starts at position 32 and reads backward all through
        double p = 32;
        for (long k = 64; k < 128; ++k) {
            const long f = static_cast<long>(p);
            const double r = p - f;
            ASSERT_NEAR(v[k], (1 - r) * sample(f - 1, 0) + r * sample(f, 0), 1e-4) << m.name << k;
            p += inc[k];
        }
    }
}

// With static increments and an increment of 0 at the click, the mono
// interpolating routine frees the note after one sample; stereo holds it.
TEST_F(Player, StaticZeroIncrement) {
    for (const Mode& m : {modes[2], modes[3]}) {
        restart_host();
        make_buffer("snd", 30, m.chans);
        build_mode(m, "", clicks(128, {{3, 1.0f}}), std::vector<float>(128, 0.0f));
        host::send_text(x, "static_increment 1");
        host::dsp_start();
        host::run(2);
        auto v = out(0);
        // the last frame at a whole position: alone forward (mono), from the
        // previous frame backward (stereo)
        EXPECT_FLOAT_EQ(v[3], static_cast<float>(sample(m.chans == 1 ? 29 : 28, 0))) << m.name;
        if (m.chans == 1) {
            EXPECT_TRUE(silent(v, 4));
        } else {
            EXPECT_FLOAT_EQ(v[127], static_cast<float>(sample(28, 0)));
        }
    }
}

TEST_F(Player, InterpolationChangeWaitsForTheNextDsp) {
    make_buffer("snd", 500, 1);
    std::vector<float> c(1000, 0.0f);
    c[0] = 1.0f;
    c[640] = 1.0f;
    build("snd 1", c, std::vector<float>(1000, 0.5f));
    host::clear_console();
    host::send_text(x, "interpolation 1");  // audio off: no line
    EXPECT_TRUE(lines().empty());
    host::dsp_start();
    host::run(1);
    host::send_text(x, "interpolation 0");
    EXPECT_EQ(lines(),
              std::vector<std::string>{
                  "You must turn the DACs off and on before this change goes into effect"});
    host::run(1);
    auto v = out();
    EXPECT_FLOAT_EQ(
        v[101], static_cast<float>((sample(50, 0) + sample(51, 0)) / 2));  // still interpolating
    host::dsp_stop();
    host::dsp_start();  // voices freed; the click at 640 plays truncated
    host::run(10);
    v = out();
    EXPECT_FLOAT_EQ(v[640 + 101], static_cast<float>(sample(50, 0)));
}

TEST_F(Player, MuteFreezesAndStopFrees) {
    make_buffer("snd", 1000, 1);
    build("snd 1", clicks(64, {{0, 1.0f}}));
    host::dsp_start();
    host::run(1);
    host::send_text(x, "mute 1");
    host::run(2);
    host::send_text(x, "mute 0");
    host::run(1);  // continues where it stopped
    host::send_text(x, "stop");
    host::run(1);
    auto v = out();
    for (long k = 0; k < 64; ++k) ASSERT_FLOAT_EQ(v[k], static_cast<float>(sample(k, 0)));
    EXPECT_TRUE(silent({v.begin() + 64, v.begin() + 192}));
    for (long k = 0; k < 64; ++k)
        ASSERT_FLOAT_EQ(v[192 + k], static_cast<float>(sample(64 + k, 0)));
    EXPECT_TRUE(silent(v, 256));
}

TEST_F(Player, ZeroSampleRateWarnsAndPlays) {
    host::set_sample_rate(0);
    make_buffer("snd", 10, 1);
    build("snd 1", clicks(64, {{0, 1.0f}}));
    host::clear_console();
    host::dsp_start();
    EXPECT_EQ(lines(), std::vector<std::string>{"warning: zero sampling rate!"});
    host::run(1);
    EXPECT_FLOAT_EQ(out()[9], static_cast<float>(sample(9, 0)));
}

TEST_F(Player, DoubleClickOpensTheBuffer) {
    make_buffer("snd", 10, 1);
    x = make("player~ snd 1");
    EXPECT_TRUE(host::dblclick(x));
    EXPECT_EQ(host::buffer_views_opened("snd"), 1);
    t_object* lost = make("player~ nothere 1");
    EXPECT_TRUE(host::dblclick(lost));  // nothing to open
    EXPECT_EQ(host::buffer_views_opened("snd"), 1);
}

// ---- binding

TEST_F(Player, BindingFailuresPostTheirLineAndStaySilent) {
    struct Case {
        const char* name;
        long chans;
        std::function<void()> prepare;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"no buffer", 1, [] {}, "player~: no such buffer~ snd"},
        {"other class", 1, [] { host::bind("snd", host::source({})); },
         "player~: no such buffer~ snd"},
        {"three channels", 2, [] { make_buffer("snd", 10, 3); },
         "player~ wanted 2 chans but got 3 chans in buffer snd"},
        {"mono for stereo", 2, [] { make_buffer("snd", 10, 1); },
         "player~ wanted 2 chans but got 1 chans in buffer snd"},
        {"invalid", 1,
         [] {
             make_buffer("snd", 10, 1);
             host::buffer_set_valid("snd", false);
         },
         "player~: no such buffer: snd"},
        {"empty", 1, [] { host::buffer_new("snd", 0, 1); }, "player~: empty buffer: snd"},
    };
    for (const Case& k : cases)
        for (bool interpolating : {false, true}) {
            SCOPED_TRACE(k.name);
            restart_host();
            k.prepare();
            build("snd " + std::to_string(k.chans), clicks(64, {{0, 1.0f}, {30, 1.0f}}));
            host::send_text(x, interpolating ? "interpolation 1" : "interpolation 0");
            host::clear_console();
            host::dsp_start();
            auto e = entries();
            ASSERT_EQ(e.size(), 1u);
            EXPECT_FALSE(e[0].is_error);
            EXPECT_EQ(e[0].text, k.line);
            host::run(3);
            EXPECT_TRUE(lines().size() == 1u) << "perform posted";
            for (long c = 0; c < k.chans; ++c) EXPECT_TRUE(silent(out(c)));
            // the same line from "setbuf"
            host::clear_console();
            host::send_text(x, "setbuf snd");
            EXPECT_EQ(lines(), std::vector<std::string>{k.line});
            host::destroy_all();
        }
}

// The buffer appears after a failed "dsp": the host rebuilds its chain for the
// new object, "dsp" binds again and the notes sound.
TEST_F(Player, RecoversWhenTheBufferAppears) {
    build("snd 1", clicks(640, {{320, 1.0f}}));
    host::dsp_start();
    host::run(2);
    make_buffer("snd", 10, 1);
    host::run(8);
    auto v = out();
    EXPECT_TRUE(silent({v.begin(), v.begin() + 320}));
    for (long k = 0; k < 10; ++k) EXPECT_FLOAT_EQ(v[320 + k], static_cast<float>(sample(k, 0)));
}

// A failed "setbuf" silences the running routine and keeps the old name; a
// later good "setbuf" plays again, and "dsp" retries the kept name.
TEST_F(Player, SetbufKeepsTheNameOnlyOnSuccess) {
    for (const Mode& m : {modes[0], modes[2]}) {
        restart_host();
        make_buffer("snd", 2000, 1);
        make_buffer("other", 2000, 1);
        host::buffer_fill("other", std::vector<float>(2000, 0.25f), 1);
        build_mode(m, "", clicks(1000, {{0, 1.0f}}));
        host::dsp_start();
        host::run(1);
        host::clear_console();
        host::send_text(x, "setbuf nothere");
        EXPECT_EQ(lines(), std::vector<std::string>{"player~: no such buffer~ nothere"});
        host::run(1);
        auto v = out();
        // the interpolating routine rebinds the kept name at once
        if (m.interpolating) {
            EXPECT_FLOAT_EQ(v[64], static_cast<float>(sample(64, 0)));
        } else {
            EXPECT_TRUE(silent(v, 64));
        }
        host::send_text(x, "setbuf other");
        host::run(1);
        EXPECT_FLOAT_EQ(out()[128], 0.25f) << m.name;
        host::dsp_stop();
        host::dsp_start();  // binds "other", the name kept
        host::set_source(click_src, clicks(64, {{0, 1.0f}}));
        host::run(1);
        EXPECT_FLOAT_EQ(out()[192], 0.25f) << m.name;
    }
}

// After a failed "dsp" the chain holds the zeros routine: a good "setbuf" binds
// (no line) but the object stays silent until the next "dsp".
TEST_F(Player, SetbufAfterAFailedDspWaitsForTheNextDsp) {
    for (const Mode& m : modes) {
        restart_host();
        make_buffer("other", 100, m.chans);
        std::vector<float> c(256, 0.0f);
        c[64] = c[192] = 1.0f;
        build_mode(m, "", c);
        host::dsp_start();
        host::clear_console();
        host::send_text(x, "setbuf other");
        EXPECT_TRUE(lines().empty()) << m.name;
        host::run(2);
        EXPECT_TRUE(silent(out(0))) << m.name;
        host::dsp_stop();
        host::dsp_start();  // binds "other", the name kept by "setbuf"
        host::run(2);
        auto v = out(0);
        ASSERT_EQ(v.size(), 256u);
        EXPECT_TRUE(silent({v.begin(), v.begin() + 192})) << m.name;
        EXPECT_FLOAT_EQ(v[192], static_cast<float>(sample(0, 0))) << m.name;
        EXPECT_FLOAT_EQ(v[200], static_cast<float>(sample(8, 0))) << m.name;
    }
}

// The truncating routines read the buffer they bound only while its name
// still leads to it: the name moved to another buffer~ gives zeros (never
// that buffer's memory with the old frame count) and voices wait; the name
// back on the bound buffer plays on from where the voice stopped.
TEST_F(Player, TruncatingRoutinesFollowTheNameOfTheBoundBuffer) {
    for (const Mode& m : {modes[0], modes[1]}) {
        restart_host();
        make_buffer("snd", 1000, m.chans);
        t_object* small = &host::buffer_new("small", 10, m.chans)->b_obj;
        build_mode(m, "", clicks(64, {{0, 1.0f}}));
        host::dsp_start();
        host::run(1);
        t_object* bound = &host::buffer_get("snd")->b_obj;
        host::bind("snd", small);
        host::run(2);
        host::bind("snd", bound);
        host::run(1);
        for (long c = 0; c < m.chans; ++c) {
            auto v = out(c);
            EXPECT_FLOAT_EQ(v[63], static_cast<float>(sample(63, c))) << m.name;
            EXPECT_TRUE(silent({v.begin() + 64, v.begin() + 192})) << m.name;
            for (long k = 0; k < 64; ++k)
                ASSERT_FLOAT_EQ(v[192 + k], static_cast<float>(sample(64 + k, c))) << m.name;
        }
    }
}

// The interpolating routines rebind every block: a buffer made invalid and
// valid again silences and then recovers without a new "dsp" and without a line.
TEST_F(Player, InterpolatingRoutinesRebindEveryBlock) {
    make_buffer("snd", 1000, 1);
    build("snd 1", clicks(64, {{0, 1.0f}}));
    host::dsp_start();
    host::run(1);
    host::clear_console();
    host::buffer_set_valid("snd", false);
    host::run(1);
    host::buffer_set_valid("snd", true);
    host::run(1);
    EXPECT_TRUE(lines().empty());
    auto v = out();
    EXPECT_TRUE(silent({v.begin() + 64, v.begin() + 128}));
    // the voice was kept: it goes on from where the silent block found it
    for (long k = 0; k < 64; ++k)
        ASSERT_FLOAT_EQ(v[128 + k], static_cast<float>(sample(64 + k, 0)));
}

// The truncating routines check the validity flag each block: while it is 0
// they free every voice.
TEST_F(Player, TruncatingRoutinesFreeVoicesOfAnInvalidBuffer) {
    make_buffer("snd", 1000, 1);
    build("snd 1", clicks(64, {{0, 1.0f}}));
    host::send_text(x, "interpolation 0");
    host::dsp_start();
    host::run(1);
    host::buffer_set_valid("snd", false);
    host::run(1);
    host::buffer_set_valid("snd", true);
    host::run(1);
    auto v = out();
    EXPECT_FLOAT_EQ(v[63], static_cast<float>(sample(63, 0)));
    EXPECT_TRUE(silent(v, 64));
}

// The buffer is reloaded with new, smaller memory while a note plays past the
// new end: no routine reads outside the new frames (the sanitizer build sees
// any read of the old memory). The sounding note ends; a new backward note
// starts inside the new frames.
TEST_F(Player, ReloadWithFewerFramesNeverReadsPastThem) {
    for (const Mode& m : modes) {
        restart_host();
        make_buffer("snd", 1000, m.chans);
        std::vector<float> inc(640, 1.0f);
        for (long k = 320; k < 640; ++k) inc[k] = -1.0f;
        build_mode(m, "", clicks(640, {{0, 1.0f}, {320, 1.0f}}), inc);
        host::dsp_start();
        host::run(3);
        host::buffer_fill("snd", sound(100, m.chans), m.chans);  // frames 0..99, new memory
        host::run(7);
        for (long c = 0; c < m.chans; ++c) {
            auto v = out(c);
            for (long k = 0; k < 192; ++k)
                ASSERT_FLOAT_EQ(v[k], static_cast<float>(sample(k, c))) << m.name;
            EXPECT_TRUE(silent({v.begin() + 192, v.begin() + 320})) << m.name;
            // backward from the last of the 100 frames
            for (long i = 0; i < 50; ++i) {
                const long f = 99 - i;
                const long want = m.interpolating ? f - 1 : f;
                ASSERT_FLOAT_EQ(v[320 + i], static_cast<float>(sample(want, c))) << m.name << i;
            }
        }
    }
}

// A buffer emptied while notes play: no routine reads (the buffer has no
// memory), none posts, all stay silent; notes can start again once it has
// frames.
TEST_F(Player, EmptiedBufferIsSilent) {
    for (const Mode& m : modes) {
        restart_host();
        make_buffer("snd", 1000, m.chans);
        std::vector<float> c(320, 0.0f);
        c[0] = c[100] = c[256] = 1.0f;
        build_mode(m, "", c);
        host::dsp_start();
        host::run(1);
        host::clear_console();
        host::buffer_resize("snd", 0, m.chans);
        host::run(3);
        EXPECT_TRUE(lines().empty()) << m.name << console_dump();
        host::buffer_fill("snd", sound(10, m.chans), m.chans);
        host::run(1);
        for (long ch = 0; ch < m.chans; ++ch) {
            auto v = out(ch);
            EXPECT_TRUE(silent({v.begin() + 64, v.begin() + 256})) << m.name;
            // the click at 256 plays the new frames (the voice from 0, kept
            // at position 64, is freed as outside them)
            for (long k = 0; k < 10; ++k)
                ASSERT_FLOAT_EQ(v[256 + k], static_cast<float>(sample(k, ch))) << m.name;
            EXPECT_TRUE(silent(v, 266)) << m.name;
        }
    }
}

// A reload with more channels leaves the routines without a buffer they can
// read until the next binding; nothing is read wrongly meanwhile.
TEST_F(Player, ReloadWithOtherChannelsIsSilent) {
    for (const Mode& m : {modes[0], modes[1]}) {
        restart_host();
        make_buffer("snd", 1000, m.chans);
        build_mode(m, "", clicks(64, {{0, 1.0f}}));
        host::dsp_start();
        host::run(1);
        host::buffer_fill("snd", sound(1000, 3 - m.chans), 3 - m.chans);
        host::run(2);
        for (long c = 0; c < m.chans; ++c) EXPECT_TRUE(silent(out(c), 64)) << m.name;
    }
}

// Deleting the bound buffer rebuilds the chain: "dsp" reports the failure and
// the object is silent; a new buffer of the name plays again.
TEST_F(Player, DeletedBufferIsReportedAndRecovered) {
    for (const Mode& m : modes) {
        restart_host();
        make_buffer("snd", 1000, m.chans);
        std::vector<float> c(1000, 0.0f);
        c[0] = c[640] = 1.0f;
        build_mode(m, "", c);
        host::dsp_start();
        host::run(1);
        host::clear_console();
        host::buffer_delete("snd");
        host::run(4);
        EXPECT_EQ(lines(), std::vector<std::string>{"player~: no such buffer~ snd"}) << m.name;
        make_buffer("snd", 1000, m.chans);
        host::run(10);
        auto v = out(0);
        EXPECT_TRUE(silent({v.begin() + 64, v.begin() + 640})) << m.name;
        EXPECT_FLOAT_EQ(v[700], static_cast<float>(sample(60, 0))) << m.name;
    }
}

}  // namespace
