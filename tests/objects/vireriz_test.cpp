// vireriz~ through its plug-in: grains of a wavetable compared with sums of
// grains computed here from the reading rules (the frame under each phase, the
// waveform wrapping, the window ending the grain), batches made deterministic
// by equal bounds, and the console lines of every refusal.
#include <cmath>
#include <cstdio>

#include "dsp/numbers.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

// Waveform and window values that differ at every frame.
std::vector<float> ramp(long frames, double scale, double offset) {
    // Frame f is worked out in double and rounded once to float, so ramp(100, 0.01, -0.5) runs
    // from -0.5 to 0.49. A read that is one frame off then shows as an error of about one scale
    // step.
    std::vector<float> v(static_cast<std::size_t>(frames));
    for (long f = 0; f < frames; ++f)
        v[static_cast<std::size_t>(f)] =
            static_cast<float>(offset + scale * static_cast<double>(f));
    return v;
}

// One grain of the reference: phases as 32-bit floats stepping from 0, the
// frame under each, until the window phase passes the window's end.
struct Ref {
    long start;        // first sample
    long duration;     // samples
    double increment;  // waveform frames per sample
    double amplitude;
    // Pan gain of one outlet. A grain heard on both sides is therefore added twice, once to each
    // output vector with that side's gain.
    double gain;
};

// Adds to what out already holds, so overlapping grains sum as they do in the object. The wave
// must have at least one frame and the duration must not be zero. A grain that outlasts out is
// simply cut at its end.
void add_grain(std::vector<double>& out, const std::vector<float>& wave,
               const std::vector<float>& window, const Ref& r) {
    const float wframes = static_cast<float>(wave.size());
    // The window is stretched over the grain: 64 frames over 441 samples step about 0.145 frames a
    // sample, 2205 frames over 441 samples step exactly 5.
    const float winc =
        static_cast<float>(static_cast<double>(window.size()) / static_cast<double>(r.duration));
    const float inc = static_cast<float>(r.increment);
    float wp = 0, ph = 0;
    for (long t = r.start; t < static_cast<long>(out.size()); ++t) {
        // Tested before the read, so the window index stays below the window's size even when
        // rounding in the float phase makes the grain a sample shorter or longer.
        if (ph >= static_cast<float>(window.size())) break;
        // Window, amplitude and waveform are multiplied in float, and the pan gain comes in
        // afterwards in double. The sums are compared to within 1e-6, which leaves little room for
        // a different precision.
        const float s = window[static_cast<std::size_t>(ph)] * static_cast<float>(r.amplitude) *
                        wave[static_cast<std::size_t>(wp)];
        out[static_cast<std::size_t>(t)] += s * r.gain;
        // A step may be longer than the whole waveform, so one subtraction need not be enough to
        // bring the phase back. The loop takes off whole tables until it is.
        wp += inc;
        while (wp >= wframes) wp -= wframes;
        ph += winc;
    }
}

class Vireriz : public ObjectTest {
  protected:
    // The frames last given to buffers(), kept so that add_grain reads the same values as the
    // object. Resizing a host buffer does not change these copies.
    std::vector<float> wave, window;

    // Creates both tables as mono buffers under the object's default names. Call it before
    // start(): the object looks its buffers up when audio starts, and a missing one would be
    // reported there. After restart_host() the tables have to be made again.
    void buffers(std::vector<float> w, std::vector<float> win) {
        wave = std::move(w);
        window = std::move(win);
        host::buffer_new("waveform", static_cast<long>(wave.size()), 1);
        host::buffer_fill("waveform", wave, 1);
        host::buffer_new("window", static_cast<long>(window.size()), 1);
        host::buffer_fill("window", window, 1);
    }
    // Both outlets tapped (next(n, 0) left, next(n, 1) right), audio started.
    void start(const std::string& text = "vireriz~") {
        open(text);
        ASSERT_NE(x, nullptr);
        // Drops whatever creation and audio start printed, so a test sees just the lines its own
        // messages cause.
        host::clear_console();
    }
    // The next n samples of the left outlet, and of the right one into r.
    std::vector<float> both_next(long n, std::vector<float>& r) {
        // Both outlets are recorded during the same run. The length of the right recording is
        // noted before next() runs, so the slice copied into r covers the same n samples as the
        // returned left ones.
        const std::size_t from = output(1).size();
        auto l = next(n);
        r.assign(output(1).begin() + static_cast<long>(from),
                 output(1).begin() + static_cast<long>(from) + n);
        return l;
    }
    // A batch with every bound equal: delay, duration, pan, amplitude and
    // frequency are the bounds themselves.
    void fixed_batch(long events, double horizon_ms, double hz, double pan, double amp,
                     double dur_ms) {
        char text[256];
        // The arguments go in the order events, horizon, then lowest and highest frequency, pan,
        // amplitude and duration. Passing each value as both bounds leaves a random draw nothing
        // to choose. The horizon still spreads the delays, so tests that need fixed onsets use a
        // horizon of 0 or steady mode.
        std::snprintf(text, sizeof text, "grist %ld %g %g %g %g %g %g %g %g %g", events, horizon_ms,
                      hz, hz, pan, pan, amp, amp, dur_ms, dur_ms);
        host::send_text(x, text);
    }
};

// Narrows the double sums to the float type of the recorded output so that the two can be
// compared.
std::vector<float> floats(const std::vector<double>& v) {
    return {v.begin(), v.end()};
}

// ---- creation, binding, assist

TEST_F(Vireriz, DefaultsInletsOutletsAndAssist) {
    x = make("vireriz~");
    // No buffer exists yet and still nothing is printed, because names are resolved when audio
    // starts and not at creation.
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(host::signal_inlet_count(x), 1);
    EXPECT_EQ(host::outlet_count(x), 2);
    EXPECT_EQ(host::assist(x, 1, 0), "(mesages) No Signal Input");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output 1");
    EXPECT_EQ(host::assist(x, 2, 1), "(signal) Output 2");
    // An index past the last inlet or outlet leaves the caller's text as it was, which the "keep"
    // string makes visible.
    EXPECT_EQ(host::assist(x, 1, 1, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 2, "keep"), "keep");
    host::send_text(x, "info");
    EXPECT_EQ(lines(), (std::vector<std::string>{"0 active grains", "wavename waveform",
                                                 "windowname window"}));
    host::clear_console();
    t_object* named = make("vireriz~ tab env");
    host::send_text(named, "info");
    EXPECT_EQ(lines()[1], "wavename tab");
    EXPECT_EQ(lines()[2], "windowname env");
}

// Binding fails in two ways in turn: first the buffers do not exist, then they exist with two
// channels. Each buffer gets its own line, followed by one summary line, and the outlet stays at
// zero.
TEST_F(Vireriz, BindingFailuresAtDsp) {
    x = make("vireriz~");
    auto l = host::tap(x, 0);
    host::dsp_start();
    EXPECT_EQ(entries().size(), 3u);
    EXPECT_EQ(lines(), (std::vector<std::string>{"vireriz~: no such buffer~ waveform",
                                                 "vireriz~: no such buffer~ window",
                                                 "You need some valid buffers"}));
    host::run(2);
    for (float v : host::tapped(l)) ASSERT_EQ(v, 0.0f);
    host::dsp_stop();
    host::clear_console();
    host::buffer_new("waveform", 100, 2);
    host::buffer_new("window", 100, 2);
    host::dsp_start();
    EXPECT_EQ(lines(), (std::vector<std::string>{"wavetable must be a mono buffer",
                                                 "window must be a mono buffer",
                                                 "You need some valid buffers"}));
    // The line for each buffer is posted as an error, the closing summary as a plain line.
    for (auto& e : entries()) EXPECT_EQ(e.is_error, e.text != "You need some valid buffers");
    // "grain" reads no buffer that was never bound
    host::clear_console();
    // Audio is running and the four arguments are valid, so the missing buffers are the one reason
    // left to refuse the grain.
    host::send_text(x, "grain 10 440 1 0.5");
    EXPECT_EQ(lines(), std::vector<std::string>{"vireriz~: no valid waveform and window buffers"});
}

TEST_F(Vireriz, SetbufRebindsAndKeepsTheNames) {
    buffers(std::vector<float>(441, 1.0f), std::vector<float>(441, 1.0f));
    host::buffer_new("other", 441, 1);
    host::buffer_fill("other", std::vector<float>(441, 0.5f), 1);
    start();
    // Sent while audio runs and followed by a grain with no restart between them, so the new
    // waveform has to be in use at once. With amplitude 1, pan 0 and a window of ones, the output
    // is the waveform's own 0.5.
    host::send_text(x, "setbuf other window");
    EXPECT_TRUE(lines().empty());
    host::send_text(x, "grain 10 100 1 0");
    EXPECT_FLOAT_EQ(next(64)[3], 0.5f);
    // A name that cannot be found is reported but still replaces the old one, as info shows below.
    // The window name stays bound, and a double click opens its view.
    host::send_text(x, "setbuf nothing window");
    EXPECT_EQ(lines(), std::vector<std::string>{"vireriz~: no such buffer~ nothing"});
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines()[1], "wavename nothing");
    EXPECT_TRUE(host::dblclick(x));
    EXPECT_EQ(host::buffer_views_opened("window"), 1);
}

// ---- one grain

TEST_F(Vireriz, GrainMatchesTheReference) {
    buffers(ramp(100, 0.01, -0.5), ramp(64, 1.0 / 64, 0.01));
    start();
    // 10 ms = 441 samples; 441 Hz over 100 frames: 1 frame per sample; then 2.5 frames
    host::send_text(x, "grain 10 441 0.8 0.25");
    // One block of 64 samples passes before the second grain is sent, which is why that grain
    // starts at sample 64 in the reference.
    host::run(1);
    host::send_text(x, "grain 20 1102.5 -0.5 1");
    std::vector<double> l(1500, 0.0), r(1500, 0.0);
    // Equal power panning: cosine of pan * pi / 2 on the left and sine on the right. At pan 0.25
    // that is about 0.924 and 0.383, whose squares add up to 1.
    const double cl = std::cos(0.25 * tk::pi / 2), cr = std::sin(0.25 * tk::pi / 2);
    add_grain(l, wave, window, {0, 441, 1.0, 0.8, cl});
    add_grain(r, wave, window, {0, 441, 1.0, 0.8, cr});
    add_grain(l, wave, window, {64, 882, 2.5, -0.5, std::cos(tk::pi / 2)});
    add_grain(r, wave, window, {64, 882, 2.5, -0.5, 1.0});
    // Steps back over the block already run, to the sample where the first grain began. The 23
    // blocks that follow bring the total to 24 * 64 = 1536 samples, enough for the 1500 compared.
    const auto from = output(0).size() - 64;
    host::run(23);
    ASSERT_GE(output(0).size(), from + 1500);
    std::vector<float> gl(output(0).begin() + static_cast<long>(from),
                          output(0).begin() + static_cast<long>(from) + 1500);
    std::vector<float> gr(output(1).begin() + static_cast<long>(from),
                          output(1).begin() + static_cast<long>(from) + 1500);
    EXPECT_LT(test::max_difference(gl, floats(l)), 1e-6f);
    EXPECT_LT(test::max_difference(gr, floats(r)), 1e-6f);
    // The first grain ends at sample 441 and the second at 64 + 882 = 946, so sample 1000 must be
    // exactly zero.
    EXPECT_EQ(gl[1000], 0.0f);  // both grains over
}

TEST_F(Vireriz, PanZeroIsLeftOnlyAndHalfIsEqualPower) {
    buffers(std::vector<float>(441, 1.0f), std::vector<float>(441, 1.0f));
    start();
    host::send_text(x, "grain 10 100 1 0");
    std::vector<float> r;
    auto l = both_next(441, r);
    // Exact equality is possible here: waveform, window and amplitude are 1, and pan 0 gives gains
    // of exactly 1 and 0. All 441 samples are checked, so a grain that stops early fails as well.
    for (long i = 0; i < 441; ++i) {
        ASSERT_EQ(l[static_cast<std::size_t>(i)], 1.0f) << i;
        ASSERT_EQ(r[static_cast<std::size_t>(i)], 0.0f) << i;
    }
    host::run(8);
    host::send_text(x, "grain 10 100 1 0.5");
    l = both_next(64, r);
    const float g = static_cast<float>(std::cos(tk::pi / 4));
    EXPECT_FLOAT_EQ(l[10], g);
    // At the centre both sides must carry the same float, about 0.7071, and not merely close
    // values.
    EXPECT_EQ(l[10], r[10]);
}

TEST_F(Vireriz, GrainRefusals) {
    buffers(std::vector<float>(100, 1.0f), std::vector<float>(100, 1.0f));
    x = make("vireriz~");
    host::clear_console();
    // A well-formed grain sent before audio starts is turned away with a line of its own. The
    // argument checks come afterwards, with audio on.
    host::send_text(x, "grain 10 440 1 0.5");
    EXPECT_EQ(lines(), std::vector<std::string>{"scheduler halted until DSP is turned on."});
    host::dsp_start();
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // Each case breaks one argument and leaves the others valid. The duration is cut to a whole
    // number of milliseconds before it is checked, so 0.9 is reported as 0.000000. Pan may run
    // from 0 to 1 inclusive; other tests use both ends.
    for (const Case& c : {
             Case{"grain 10 440 1",
                  {"grain takes 4 arguments, not 3", "duration frequency amplitude pan"}},
             Case{"grain 0 440 1 0.5", {"illegal duration:0.000000"}},
             Case{"grain 0.9 440 1 0.5", {"illegal duration:0.000000"}},
             Case{"grain 10 0 1 0.5", {"illegal frequency:0.000000"}},
             Case{"grain 10 440 1 1.5", {"illegal pan:1.500000"}},
             Case{"grain 10 440 1 -0.1", {"illegal pan:-0.100000"}},
         }) {
        host::clear_console();
        host::send_text(x, c.text);
        EXPECT_EQ(lines(), c.lines) << c.text;
    }
    host::clear_console();
    // None of the refused grains may have kept a slot.
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "0 active grains");
}

// A slot freed before a later one is taken again; the later grain sounds on.
TEST_F(Vireriz, FreedSlotsAreTakenAgainWhileLaterOnesSound) {
    // a window of 2205 frames: 10 ms grains step 5 frames, 50 ms grains 1
    buffers(std::vector<float>(441, 1.0f), std::vector<float>(2205, 1.0f));
    start();
    host::send_text(x, "grain 10 100 1 0");    // slot 0: 441 samples
    host::send_text(x, "grain 50 100 0.5 0");  // slot 1: 2205 samples
    auto l = next(448);
    // Both grains sound up to sample 440, giving 1 + 0.5. From sample 441 the longer one is left
    // alone at 0.5.
    EXPECT_EQ(l[440], 1.5f);
    EXPECT_EQ(l[441], 0.5f);
    host::send_text(x, "grain 10 100 0.25 0");  // slot 0 again
    // The first 448 samples are 7 whole blocks, so the third grain starts at index 0 here and
    // gives 0.5 + 0.25 until index 440. The long grain has 2205 - 448 = 1757 samples left, so its
    // last one is at index 1756.
    l = next(2000);
    EXPECT_EQ(l[0], 0.75f);
    EXPECT_EQ(l[440], 0.75f);
    EXPECT_EQ(l[441], 0.5f);
    EXPECT_EQ(l[2205 - 448 - 1], 0.5f);
    EXPECT_EQ(l[2205 - 448], 0.0f);
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "0 active grains");
}

// ---- batches

TEST_F(Vireriz, SteadyBatchDelays) {
    buffers(std::vector<float>(441, 1.0f), std::vector<float>(441, 1.0f));
    start();
    fixed_batch(10, 1000, 100, 0, 1, 10);
    host::send_text(x, "steady 1");
    // Replaces just the event count of the batch set above. Four steady events over 1000 ms lie
    // 44100 / 4 = 11025 samples apart, giving delays of 0, 11025, 22050 and 33075.
    host::send_text(x, "events 4");
    host::send_text(x, "spray");
    EXPECT_TRUE(lines().empty());
    auto l = next(40000);
    // a delay d >= 1 first sounds d - 1 samples into the next block
    std::vector<long> onsets;
    // An onset is a nonzero sample that follows a zero one. This works because the tables hold
    // ones and the 441-sample grains are far shorter than their spacing, so silence separates
    // them.
    for (long i = 0; i < 40000; ++i)
        if (l[static_cast<std::size_t>(i)] != 0.0f &&
            (i == 0 || l[static_cast<std::size_t>(i - 1)] == 0.0f))
            onsets.push_back(i);
    EXPECT_EQ(onsets, (std::vector<long>{0, 11024, 22049, 33074}));
    for (long o : onsets) {
        EXPECT_EQ(l[static_cast<std::size_t>(o + 440)], 1.0f);
        EXPECT_EQ(l[static_cast<std::size_t>(o + 441)], 0.0f);
    }
}

TEST_F(Vireriz, The513thGrainIsRefusedAndTheOthersSound) {
    buffers(std::vector<float>(441, 1.0f), std::vector<float>(441, 1.0f));
    start();
    // A horizon of 0 starts the whole batch at once, so one grain more than the 512 slots finds
    // none free. The 512 others at amplitude 0.25 add up to 128.
    fixed_batch(513, 0, 100, 0, 0.25, 10);
    host::send_text(x, "steady 1");
    host::send_text(x, "spray");
    auto e = entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(e[0].is_error);
    EXPECT_EQ(e[0].text, "could not insert grain");
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "512 active grains");
    auto l = next(64);
    EXPECT_FLOAT_EQ(l[0], 128.0f);
    EXPECT_FLOAT_EQ(l[63], 128.0f);
    host::clear_console();
    // Only 64 of the 441 samples have played, so the pool is still full and a single grain is
    // refused with the same line as one from a batch.
    host::send_text(x, "grain 10 100 1 0.5");
    EXPECT_EQ(lines(), std::vector<std::string>{"could not insert grain"});
}

TEST_F(Vireriz, SprayNeedsAudioAndEvents) {
    buffers(std::vector<float>(441, 1.0f), std::vector<float>(441, 1.0f));
    x = make("vireriz~");
    host::clear_console();
    // Without audio both batch messages are dropped silently, unlike grain, which reports that the
    // scheduler is halted.
    host::send_text(x, "spray");
    host::send_text(x, "pitchspray");
    EXPECT_TRUE(lines().empty());
    host::dsp_start();
    host::clear_console();
    // A count of 0 is accepted without a word when it comes through grist, and spray then adds
    // nothing. The events message refuses the same number.
    fixed_batch(0, 100, 100, 0, 1, 10);
    host::send_text(x, "spray");
    EXPECT_TRUE(lines().empty());
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "0 active grains");
}

TEST_F(Vireriz, DefaultBatchStaysInsideItsBounds) {
    buffers(std::vector<float>(441, 1.0f), std::vector<float>(441, 1.0f));
    start();
    host::send_text(x, "spray");
    // No audio has run since spray, so this count includes grains still waiting for their delay.
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "10 active grains");
    // amplitude 0.1 to 1 at pans 0.1 to 0.9: no sample beyond 10 grains at full level
    std::vector<float> r;
    // 44100 samples are the 1000 ms horizon and 33075 are 750 ms for the longest grain.
    auto l = both_next(44100 + 33075, r);
    float peak = 0;
    for (float v : l) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.0f);
    EXPECT_LE(peak, 10.0f);
    // every grain ended within horizon + longest duration
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "0 active grains");
}

TEST_F(Vireriz, ShortDurationsAreRefused) {
    buffers(std::vector<float>(441, 1.0f), std::vector<float>(441, 1.0f));
    start();
    // 0.441 to 1.323 samples: the grains below one sample are counted in one line
    host::send_text(x, "grist 40 100 100 100 0 1 0 1 0.01 0.03");
    host::send_text(x, "spray");
    long refused = 0;
    auto e = entries();
    // Durations are drawn at random, so the number refused can differ from run to run. There is
    // one summary line if at least one grain was refused and no line at all otherwise.
    ASSERT_LE(e.size(), 1u);
    if (!e.empty()) {
        EXPECT_TRUE(e[0].is_error);
        // Reads the count out of the line, then rebuilds the whole line from it to check the
        // wording. The grains not counted as refused must make up the rest of the 40 active ones.
        ASSERT_EQ(std::sscanf(e[0].text.c_str(), "vireriz~: %ld grains refused", &refused), 1)
            << e[0].text;
        EXPECT_EQ(e[0].text, "vireriz~: " + std::to_string(refused) +
                                 " grains refused: duration below one sample");
    }
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines().at(0), std::to_string(40 - refused) + " active grains");
    // no duration can reach one sample: the batch is refused before it starts,
    // however many events it has
    restart_host();
    buffers(std::vector<float>(441, 1.0f), std::vector<float>(441, 1.0f));
    start();
    // At 44100 Hz one sample lasts about 0.0227 ms. The longest bound here, 0.02 ms, is 0.882
    // samples, and it counts even when the bounds are swapped. The message prints the bounds in
    // the order they were given.
    const struct {
        const char* grist;
        const char* durations;
    } batches[] = {{"grist 5 100 100 100 0 1 0 1 0.01 0.01", "0.010000 to 0.010000"},
                   {"grist 10000000 0 0.5 1 0 1 0 1 0 0", "0.000000 to 0.000000"},
                   {"grist 2147483647 0 0.5 1 0 1 0 1 0.02 0.01", "0.020000 to 0.010000"}};
    for (const auto& b : batches) {
        host::send_text(x, b.grist);
        host::clear_console();
        host::send_text(x, "spray");
        e = entries();
        ASSERT_EQ(e.size(), 1u) << b.grist;
        EXPECT_TRUE(e[0].is_error);
        EXPECT_EQ(e[0].text, std::string("vireriz~: batch refused: no grain of ") + b.durations +
                                 " ms lasts one sample");
        host::clear_console();
        host::send_text(x, "info");
        EXPECT_EQ(lines().at(0), "0 active grains");
    }
}

// A batch whose grains are all refused ends after a pool's worth of them in a
// row, whatever its count of events (the largest count is 2^31 - 1).
TEST_F(Vireriz, ABatchOfRefusedGrainsEndsAfterAPoolsWorth) {
    buffers(std::vector<float>(441, 1.0f), std::vector<float>(441, 1.0f));
    start();
    // With two members the draw always gives 200, which the lowblock of 1000 below rejects, so no
    // grain of the batch can ever be placed.
    host::send_text(x, "setscale 200 400");
    host::send_text(x, "grist 5 0 100 100 0 1 0 1 10 10");
    host::send_text(x, "lowblock 1000");
    // Both counts are larger than 2^31 - 1. The second is 2^32, whose low 32 bits are zero, so
    // merely cutting it down would leave an empty batch and none of the lines expected here.
    for (const char* events : {"events 1e30", "events 4294967296"}) {
        host::send_text(x, events);
        host::clear_console();
        host::send_text(x, "pitchspray");
        const auto l = lines();
        // 512 lines for the aborted grains and one that closes the batch. The size is asserted
        // first because the checks below index into the list.
        ASSERT_EQ(l.size(), 513u) << events;
        for (std::size_t k = 0; k < 512; ++k)
            ASSERT_EQ(l[k], "lowblock: aborted grain with 200.000000 frequency") << k;
        EXPECT_EQ(l[512], "vireriz~: batch ended: 512 grains in a row were refused");
        EXPECT_TRUE(entries()[512].is_error);
    }
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines().at(0), "0 active grains");
}

TEST_F(Vireriz, PitchsprayTakesScaleMembers) {
    // The waveform is a ramp so that the output reveals which pitch was drawn. A constant one
    // would sound the same for each scale member.
    buffers(ramp(441, 0.001, 0.1), std::vector<float>(441, 1.0f));
    start();
    fixed_batch(1, 0, 100, 0, 1, 10);
    host::send_text(x, "pitchspray");
    EXPECT_EQ(lines(), std::vector<std::string>{"scale is undefined"});
    struct Case {
        std::vector<std::string> messages;
        double hz;  // the member every grain takes
    };
    // The cases share one object, so scale, bounds and the constraint carry over from one to the
    // next. A case that depends on the bounds therefore sends its own grist.
    for (const Case& c : {
             // the last member is never drawn: a two-member scale gives its first
             Case{{"setscale 200 400"}, 200},
             // the constraint [300, 500] leaves 400 and 450; the upper one is never drawn
             Case{{"setscale 200 400 450 800", "grist 1 0 300 500 0 0 1 1 10 10",
                   "constrain_scale 1"},
                  400},
             // bounds that exclude every member fall back to the whole scale
             Case{{"setscale 200 400", "grist 1 0 900 1000 0 0 1 1 10 10", "constrain_scale 1"},
                  200},
             Case{{"setscale 100 400", "grist 1 0 10 20 0 0 1 1 10 10", "constrain_scale 1",
                   "transpose 2"},
                  200},
         }) {
        for (auto& m : c.messages) host::send_text(x, m);
        host::clear_console();
        host::send_text(x, "pitchspray");
        EXPECT_TRUE(lines().empty());
        auto l = next(441);
        std::vector<double> ref(441, 0.0);
        // The step is hz * 441 / 44100 frames a sample, or hz / 100: a member of 200 Hz reads
        // every second frame.
        add_grain(ref, wave, window, {0, 441, c.hz * 441 / 44100.0, 1, 1});
        EXPECT_LT(test::max_difference(l, floats(ref)), 1e-6f) << c.messages[0];
        host::run(2);
        // Undoes the transposition of the last case, since the object lives on through the loop.
        host::send_text(x, "transpose 1");
    }
}

TEST_F(Vireriz, BlocksAbortGrains) {
    buffers(std::vector<float>(441, 1.0f), std::vector<float>(441, 1.0f));
    start();
    fixed_batch(2, 0, 100, 0, 1, 10);
    // The upper member is never drawn, so both events take 50 Hz, below the block of 100, and each
    // prints its own line.
    host::send_text(x, "setscale 50 60");
    host::send_text(x, "lowblock 100");
    host::send_text(x, "lowblock 0");  // ignored: the block stays at 100
    host::send_text(x, "pitchspray");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"lowblock: aborted grain with 50.000000 frequency",
                                        "lowblock: aborted grain with 50.000000 frequency"}));
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "0 active grains");
    host::send_text(x, "setscale 200 300");
    // 200 Hz passes the low block of 100, which is still set, and is stopped by the high one. The
    // text names the limit here, unlike that of lowblock.
    host::send_text(x, "highblock 150");
    host::clear_console();
    host::send_text(x, "pitchspray");
    EXPECT_EQ(lines()[0],
              "highblock: aborted grain with 200.000000 frequency, greater than 150.000000");
    // Aborted grains are reported as plain lines, not as errors.
    for (auto& e : entries()) EXPECT_FALSE(e.is_error);
}

TEST_F(Vireriz, MessageRefusals) {
    x = make("vireriz~");
    host::clear_console();
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        bool error;
    };
    std::string big = "setscale";
    // Builds 8193 members, 100 to 8292, one more than a scale may hold.
    for (int i = 0; i < 8193; ++i) big += " " + std::to_string(100 + i);
    for (const Case& c : {
             Case{"grist 1 2 3",
                  {"grist takes 10 arguments:",
                   "events horizon minfreq maxfreq minpan maxpan minamp maxamp mindur maxdur"},
                  true},
             Case{"setscale 100", {"there must be at least 2 members in scale"}, true},
             Case{big, {"8192 is the maximum size scale"}, true},
             Case{"setscale 100 -200",
                  {"vireriz~: negative scale member -200.000000 refused"},
                  true},
             Case{"transpose 0", {"transpose factor must be greater than zero!"}, true},
             Case{"pitchdev -1", {"pitch deviation must be positive"}, true},
             Case{"events 0", {"events must be positive!"}, false},
             Case{"events", {"events must be positive!"}, false},
         }) {
        host::clear_console();
        host::send_text(x, c.text);
        auto e = entries();
        ASSERT_EQ(lines(), c.lines) << c.text.substr(0, 20);
        EXPECT_EQ(e[0].is_error, c.error);
    }
    host::clear_console();
    // Cuts the text at its last space, which removes one member and leaves exactly the largest
    // scale allowed. It has to be accepted silently, as do the ordinary settings after it.
    big.resize(big.rfind(' '));  // 8192 members
    host::send_text(x, big);
    host::send_text(x, "setscale 100 200 300");
    host::send_text(x, "transpose 1.5");
    host::send_text(x, "pitchdev 0.5");
    host::send_text(x, "steady 1");
    host::send_text(x, "constrain_scale 1");
    host::send_text(x, "mute 0");
    host::send_text(x, "lowblock 10");
    host::send_text(x, "highblock 10000");
    EXPECT_TRUE(lines().empty());
}

// ---- mute, rate, buffers that change

TEST_F(Vireriz, MuteFreezesAndUnmuteResumes) {
    buffers(ramp(441, 0.001, 0.1), ramp(441, 0.002, 0.05));
    start();
    host::send_text(x, "grain 10 100 1 0");
    std::vector<double> ref(441, 0.0);
    add_grain(ref, wave, window, {0, 441, 100 * 441 / 44100.0, 1, 1});
    auto a = next(128);
    host::send_text(x, "mute 1");
    // The pause of 640 samples is longer than the 313 the grain has left. If the grain moved on
    // while muted, it would be over by the time it is unmuted.
    auto silent = next(640);
    for (float v : silent) ASSERT_EQ(v, 0.0f);
    host::send_text(x, "mute 0");
    auto b = next(441 - 128 + 64);
    // Joins the parts before and after the pause. Without the silence between them they must equal
    // one unbroken grain, followed by 64 zeros.
    a.insert(a.end(), b.begin(), b.end());
    ref.resize(a.size(), 0.0);
    EXPECT_LT(test::max_difference(a, floats(ref)), 1e-6f);
    // the flag holds the low 16 bits of the truncated number: 65536 is off
    const struct {
        const char* mute;
        bool silent;
    } flags[] = {{"mute 65536", false},
                 {"mute 65537", true},
                 {"mute -1", true},
                 {"mute 131072.5", false},
                 {"mute 0.9", false}};
    // The grain is sent while unmuted and the flag set after it, so silence can come only from the
    // flag. For example, 65537 leaves 1 in the low 16 bits, while 131072.5 becomes 2 * 65536 and
    // leaves 0.
    for (const auto& f : flags) {
        host::send_text(x, "mute 0");
        host::send_text(x, "grain 10 100 1 0");
        host::send_text(x, f.mute);
        bool silent = true;
        for (float v : next(64)) silent = silent && v == 0.0f;
        EXPECT_EQ(silent, f.silent) << f.mute;
        host::send_text(x, "mute 0");
        // With the 64 samples above this makes 576, more than the grain's 441, so the next case
        // starts from silence.
        next(512);  // the grain ends
    }
}

TEST_F(Vireriz, ARateChangeSilencesGrainsAndZeroRateIsReplaced) {
    buffers(std::vector<float>(441, 1.0f), std::vector<float>(441, 1.0f));
    start();
    // 100 ms are 4410 samples, far more than this test plays before the rate changes, so the
    // silence after the change cannot be the grain's natural end.
    host::send_text(x, "grain 100 100 1 0");
    EXPECT_EQ(next(64)[0], 1.0f);
    host::dsp_stop();
    host::dsp_start();  // same rate: the grain goes on
    EXPECT_EQ(next(64)[0], 1.0f);
    host::dsp_stop();
    host::set_sample_rate(0);
    host::clear_console();
    host::dsp_start();
    EXPECT_EQ(lines(), std::vector<std::string>{"warning: zero sampling rate!"});
    EXPECT_EQ(next(64)[0], 1.0f);  // 44100 again: nothing changed
    host::dsp_stop();
    host::set_sample_rate(22050);
    host::dsp_start();
    EXPECT_EQ(next(64)[0], 0.0f);
    host::send_text(x, "grain 10 100 1 0");  // 220 samples at 22050
    // 10 ms at 22050 Hz are 220.5 samples, cut to 220, so index 219 is the last one that sounds.
    auto l = next(300);
    EXPECT_EQ(l[219], 1.0f);
    EXPECT_EQ(l[220], 0.0f);
}

TEST_F(Vireriz, BuffersResizedOrDeletedWhileGrainsSound) {
    buffers(ramp(1000, 0.001, 0.1), ramp(1000, 0.0005, 0.2));
    start();
    // Over 1000 frames these pitches step about 2.3, 68 and 385 frames a sample. Shrinking the
    // waveform to 10 frames then puts reads from slow and fast grains alike to the test.
    for (double f : {100.0, 3000.0, 17000.0})
        host::send_text(x, "grain 200 " + std::to_string(f) + " 1 0.5");
    host::run(3);
    host::buffer_resize("waveform", 10, 1);
    host::run(3);
    // After 6 blocks, or 384 samples, an 8820-sample grain over 1000 window frames stands near
    // frame 43, well beyond the 5 that remain.
    host::buffer_resize("window", 5, 1);  // every grain is past the new end
    host::run(3);
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "0 active grains");
    host::buffer_resize("window", 1000, 1);
    // Also 8820 samples long, so this grain outlives the rest of the test and is the one active
    // grain counted at the end, even with its buffers gone.
    host::send_text(x, "grain 200 5000 1 0.5");
    host::run(3);
    host::buffer_resize("waveform", 0, 1);  // empty: silence
    auto l = next(64);
    for (float v : l) ASSERT_EQ(v, 0.0f);
    host::buffer_resize("waveform", 3, 1);
    host::run(3);
    host::buffer_delete("waveform");
    l = next(128);
    for (float v : l) ASSERT_EQ(v, 0.0f);
    host::clear_console();
    host::send_text(x, "grain 10 100 1 0.5");
    EXPECT_EQ(lines(), std::vector<std::string>{"vireriz~: no valid waveform and window buffers"});
    host::send_text(x, "info");  // the window is still there
    EXPECT_EQ(lines()[1], "1 active grains");
    host::buffer_delete("window");
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "1 active grains");
    host::run(3);
}

}  // namespace
