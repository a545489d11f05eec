// notereel~ through its plug-in: notes compared with a reference read written
// here from the note rules (start, span, linear reads, fades in frames), the
// refusals, and buffers that shrink or vanish under a note.
#include <cmath>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

// Channel c of frame f of the test buffers: not linear, so reads between
// frames show.
double sample(long f, long c) {
    const double v = 0.001 * static_cast<double>(f % 1000) + 0.1 * static_cast<double>(f % 3);
    return c == 0 ? v : -v - 0.25;
}

std::vector<float> sound(long frames, long chans) {
    std::vector<float> v;
    for (long f = 0; f < frames; ++f)
        for (long c = 0; c < chans; ++c) v.push_back(static_cast<float>(sample(f, c)));
    return v;
}

// Frames of `ms` at 44100 Hz, truncated: ms x 441 / 10, exact for the whole
// and half numbers of milliseconds the notes here use.
long frames_of_ms(double ms) {
    return static_cast<long>(std::trunc(ms * 441.0 / 10.0));
}

// The reference of one note: skip and duration in ms, at 44100 Hz, taper T
// frames; the output sample by sample until the note's end.
std::vector<double> note_reference(double skip_ms, double dur_ms, double inc, double amp,
                                   long taper, long frames, long c) {
    const long start = frames_of_ms(skip_ms);
    const long span = frames_of_ms(dur_ms * inc);
    const long end = start + span;
    std::vector<double> out;
    double p = static_cast<double>(start);
    for (;;) {
        const long i = static_cast<long>(p);
        if (inc > 0 ? i >= end : i <= end) break;
        const double in = inc > 0 ? p - start : start - p;
        const double left = inc > 0 ? end - p : p - end;
        const double g = (in < taper ? in / taper : left < taper ? left / taper : 1.0) * amp;
        const double r = p - static_cast<double>(i);
        const double s =
            i + 1 < frames ? sample(i, c) + (sample(i + 1, c) - sample(i, c)) * r : sample(i, c);
        out.push_back(s * g);
        p += inc;
    }
    return out;
}

class Notereel : public ObjectTest {
  protected:
    static void make_buffer(const std::string& name, long frames, long chans) {
        host::buffer_new(name, frames, chans);
        host::buffer_fill(name, sound(frames, chans), chans);
    }
    void start(const std::string& args) {
        open("notereel~ " + args);
        ASSERT_NE(x, nullptr);
    }
    std::vector<float> out(long c = 0) const { return output(c); }
    // Output of outlet c from sample `from` on, compared with `want` and then silence.
    void expect_note(long c, std::size_t from, const std::vector<double>& want, long after = 200) {
        const auto got = out(c);
        ASSERT_GE(got.size(), from + want.size() + after);
        for (std::size_t k = 0; k < want.size(); ++k)
            ASSERT_NEAR(got[from + k], want[k], 2e-4) << "outlet " << c << " sample " << k;
        for (std::size_t k = from + want.size(); k < from + want.size() + after; ++k)
            ASSERT_EQ(got[k], 0.0f) << "outlet " << c << " sample " << k;
    }
};

TEST_F(Notereel, ForwardNoteReadsBetweenFramesWithFadesInFrames) {
    make_buffer("snd", 44100, 1);
    start("snd 1 5");
    host::run(1);
    host::send_text(x, "list 100 50 1.5 0.8");
    run_samples(3000);
    // 3307 frames in 2205 output samples; 5 ms: 220 frames of fade, 147 samples
    expect_note(0, 64, note_reference(100, 50, 1.5, 0.8, 220, 44100, 0));
    EXPECT_TRUE(lines().empty()) << console_dump();
}

TEST_F(Notereel, BackwardNoteFromFrame44100PlaysDownTo22051) {
    make_buffer("snd", 50000, 2);
    start("snd 2");
    host::send_text(x, "list 1000 500 -1 1");
    run_samples(23000);
    const auto want0 = note_reference(1000, 500, -1, 1, 220, 50000, 0);
    ASSERT_EQ(want0.size(), 22050u);  // frames 44100 down to 22051
    expect_note(0, 0, want0);
    expect_note(1, 0, note_reference(1000, 500, -1, 1, 220, 50000, 1));
    // it fades in over its first T frames from 0
    EXPECT_EQ(out(0)[0], 0.0f);
    EXPECT_NEAR(out(0)[110], sample(44100 - 110, 0) * 0.5, 1e-4);
}

TEST_F(Notereel, FadesLastHalfAsLongAtIncrementTwo) {
    make_buffer("snd", 44100, 1);
    start("snd 1 5");
    host::send_text(x, "list 0 100 2 1");
    run_samples(3000);
    const auto got = out(0);
    // 220 frames of fade in: 110 output samples; the gain then is 1
    for (long k = 1; k < 110; ++k) {
        const double p = 2.0 * k;
        ASSERT_NEAR(got[k], sample(2 * k, 0) * (p / 220.0), 1e-4) << k;
    }
    ASSERT_NEAR(got[120], sample(240, 0), 1e-4);
}

TEST_F(Notereel, ASecondNoteWhileSoundingIsDroppedAndPlaysAfterTheEnd) {
    make_buffer("snd", 44100, 1);
    start("snd 1 5 ");
    host::send_text(x, "verbose 1");
    host::send_text(x, "list 0 10 1 1");
    host::run(1);
    host::clear_console();
    host::send_text(x, "list 500 10 1 1");
    EXPECT_EQ(lines(), std::vector<std::string>{"object still playing - cannot add note!"});
    run_samples(1000);
    expect_note(0, 0, note_reference(0, 10, 1, 1, 220, 44100, 0));
    const std::size_t from = out(0).size();
    host::send_text(x, "list 500 10 1 1");
    run_samples(1000);
    expect_note(0, from, note_reference(500, 10, 1, 1, 220, 44100, 0));
}

TEST_F(Notereel, RefusalsAreQuietUnlessVerbose) {
    make_buffer("snd", 44100, 1);
    struct Case {
        const char* note;
        std::vector<std::string> verbose_lines;
    } cases[] = {
        {"list 0 10 0 1", {"zero increment!"}},
        {"list -5 10 1 1", {"bad start time"}},
        {"list 1000 10 1 1", {"bad start time"}},
        {"list 5 10 -1 1", {"bad end time"}},
        // the stretch ends exactly on the frame count: refused
        {"list 0 1000 1 1", {"bad end time"}},
        {"list 0 10 1",
         {"improper note data", "notelist parameters: skiptime, duration, increment, amplitude"}},
    };
    start("snd");
    for (bool verbose : {false, true}) {
        host::send_text(x, verbose ? "verbose 1" : "verbose 0");
        for (const auto& c : cases) {
            host::clear_console();
            host::send_text(x, c.note);
            EXPECT_EQ(lines(), verbose ? c.verbose_lines : std::vector<std::string>{}) << c.note;
            run_samples(1000);  // a note that was taken ends
        }
    }
    // the note with three numbers is taken, with amplitude 0: silence
    run_samples(1000);
    for (float v : out(0)) ASSERT_EQ(v, 0.0f);
}

TEST_F(Notereel, BufferSizeLinesAndAnEmptyBuffer) {
    make_buffer("snd", 4410, 2);
    start("snd 2");
    host::send_text(x, "verbose 1");
    host::clear_console();
    host::send_text(x, "list 0 10 1 1");
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "framesize reset",
                           "there are 4410 frames in this buffer. Duration = 0.10, Channels: 2 "}));
    run_samples(1000);
    host::buffer_resize("snd", 0, 2);
    host::send_text(x, "verbose 0");
    host::clear_console();
    host::send_text(x, "list 0 10 1 1");
    EXPECT_EQ(lines(),
              std::vector<std::string>{"buffer contains no data. Please fill it and try again"});
}

TEST_F(Notereel, NotesNeedAudioAndABuffer) {
    make_buffer("snd", 44100, 1);
    x = make("notereel~ snd");
    host::send_text(x, "verbose 1");
    host::clear_console();
    host::send_text(x, "list 0 10 1 1");
    EXPECT_EQ(lines(), std::vector<std::string>{"cannot receive notes when the DSP is off!"});

    t_object* y = make("notereel~ nothere");
    host::tap(y, 0);
    host::clear_console();
    host::dsp_start();
    EXPECT_EQ(lines(), std::vector<std::string>{"notereel~: no buffer~ nothere"});
    host::clear_console();
    host::send_text(y, "list 0 10 1 1");
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_TRUE(entries()[0].is_error);
    EXPECT_EQ(lines()[0], "notereel~: no buffer~ nothere, note dropped");
}

TEST_F(Notereel, OtherChannelCountsReadTheBuffersOwnLayout) {
    // a stereo instance on a mono buffer: both outlets the same channel
    make_buffer("mono", 44100, 1);
    make_buffer("three", 44100, 3);
    t_object* m = make("notereel~ three 1");
    t_object* mt = host::tap(m, 0);
    start("mono 2");
    host::send_text(x, "list 10 20 1.25 1");
    host::send_text(m, "list 10 20 1.25 1");
    run_samples(2000);
    const auto want = note_reference(10, 20, 1.25, 1, 220, 44100, 0);
    expect_note(0, 0, want);
    expect_note(1, 0, want);
    // a mono instance on three channels: the first channel of each frame
    const auto& got = host::tapped(mt);
    for (std::size_t k = 0; k < want.size(); ++k) ASSERT_NEAR(got[k], want[k], 2e-4) << k;
}

TEST_F(Notereel, ABufferThatShrinksOrVanishesIsNeverReadPast) {
    make_buffer("snd", 44100, 2);
    start("snd 2");
    host::send_text(x, "list 0 900 1 1");
    host::run(10);
    // shrunk under the note to 1000 frames: the note ends at the new end
    host::buffer_resize("snd", 1000, 2);
    host::run(20);
    const auto got = out(0);
    for (std::size_t k = 1000; k < got.size(); ++k) ASSERT_EQ(got[k], 0.0f) << k;
    // a new note on the small buffer, then the buffer is deleted under it
    host::send_text(x, "list 0 20 1 1");
    host::run(4);
    host::buffer_delete("snd");
    host::clear_taps();
    host::run(10);
    for (float v : out(0)) ASSERT_EQ(v, 0.0f);
    // a note now is refused
    host::clear_console();
    host::send_text(x, "list 0 10 1 1");
    EXPECT_EQ(lines(), std::vector<std::string>{"notereel~: no buffer~ snd, note dropped"});
}

TEST_F(Notereel, CreationAndZeroRate) {
    EXPECT_EQ(host::create_text("notereel~ snd 3"), nullptr);
    EXPECT_EQ(lines(), std::vector<std::string>{"ungood channels 3"});
    t_object* mono = make("notereel~ snd 0");
    EXPECT_EQ(host::outlet_count(mono), 1);
    EXPECT_EQ(host::signal_inlet_count(mono), 0);
    host::destroy(mono);
    host::clear_console();
    host::set_sample_rate(0);
    t_object* y = make("notereel~ snd 2");
    EXPECT_EQ(host::outlet_count(y), 2);
    EXPECT_EQ(lines(), std::vector<std::string>{"zero sampling rate - set to 44100"});
    host::clear_console();
    make_buffer("snd", 44100, 2);
    host::tap(y, 0);
    host::dsp_start();
    EXPECT_EQ(lines(), std::vector<std::string>{"warning: zero sampling rate!"});
}

TEST_F(Notereel, Assist) {
    x = make("notereel~ snd 2");
    EXPECT_EQ(host::assist(x, 1, 0), "(list) Note Data [st,dur,incr,amp]");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output");
    EXPECT_EQ(host::assist(x, 2, 1), "(signal) Output");
    EXPECT_EQ(host::assist(x, 2, 2, "untouched"), "untouched");
    EXPECT_EQ(host::assist(x, 1, 1, "untouched"), "untouched");
    t_object* mono = make("notereel~ snd");
    EXPECT_EQ(host::assist(mono, 2, 1, "untouched"), "untouched");
}

}  // namespace
