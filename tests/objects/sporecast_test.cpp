// sporecast~ through its plug-in: grains of a sound compared with sums of
// grains computed here from the reading rules (linear reads toward the next
// frame but at the first and last frames, or the frame under the position;
// the window ending a grain; a grain leaving the sound ending with a console
// line), batches made deterministic by equal bounds and a sound one frame
// longer than the grains, and the console lines of every refusal.
#include <cmath>

#include "dsp/numbers.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

// Channel c of frame f: differs at every frame and between channels.
float sample(long f, long c) {
    // Channel 0 climbs by 0.001 a frame. Any other channel starts again every 300 frames and stays
    // between -0.2 and 0.0093. A read one frame off in channel 0 therefore misses by about 0.001,
    // far more than the default tolerance of expect().
    return static_cast<float>(c == 0 ? 0.1 + 0.001 * static_cast<double>(f)
                                     : -0.2 + 0.0007 * static_cast<double>(f % 300));
}
// Frames are interleaved: the value of channel c at frame f lands at index f * chans + c, the
// layout that read() indexes.
std::vector<float> sound(long frames, long chans) {
    std::vector<float> v;
    for (long f = 0; f < frames; ++f)
        for (long c = 0; c < chans; ++c) v.push_back(sample(f, c));
    return v;
}
// Used for windows whose gain changes at each entry, so that a wrong window phase shows in the
// sound. ramp(100, 0.01, 0.001) runs from 0.001 to 0.991.
std::vector<float> ramp(long frames, double scale, double offset) {
    std::vector<float> v(static_cast<std::size_t>(frames));
    for (long f = 0; f < frames; ++f)
        v[static_cast<std::size_t>(f)] =
            static_cast<float>(offset + scale * static_cast<double>(f));
    return v;
}

// One expected grain, in the units the reference works in: start counts output samples from the
// beginning of the compared stretch, position and increment are in frames of the sound. The
// defaults of the flags match an object that was sent no interpolation or pan message.
struct Ref {
    long start;
    long duration;  // samples
    double position;
    double increment;
    double amplitude;
    double pan;
    bool nopan = false;
    bool interpolating = true;
    bool interpolate_envelope = false;
};

// The value at `p` of a table with `frames` frames of `chans` channels.
double read(const std::vector<float>& t, long frames, long chans, long c, double p, bool lin) {
    // p must lie in [0, frames). add_grain() checks this for both the sound and the window before
    // it calls here.
    const long k = static_cast<long>(std::floor(p));
    const double f = p - static_cast<double>(k);
    const double a = t[static_cast<std::size_t>(k * chans + c)];
    // The last frame has no successor, so without its test the read below would run past the
    // table. The first frame is held as well: p = 0.75 gives frame 0 unchanged, while p = 110.25
    // gives frame 110 plus a quarter of the step to frame 111.
    if (!lin || k == 0 || k == frames - 1 || f == 0) return a;
    return a + (t[static_cast<std::size_t>((k + 1) * chans + c)] - a) * f;
}

// Adds to l and r rather than overwriting them, so calling it once for each grain builds the mix.
// The right side reads channel chans - 1, which is channel 0 again for a mono sound.
void add_grain(std::vector<double>& l, std::vector<double>& r, const std::vector<float>& snd,
               long chans, const std::vector<float>& window, const Ref& g) {
    const long frames = static_cast<long>(snd.size()) / chans;
    const long w = static_cast<long>(window.size());
    // The window is stretched over the grain: 100 entries over 441 samples advance by about 0.2268
    // a sample. The quotient is taken in double and rounded to float once.
    const float winc = static_cast<float>(static_cast<double>(w) / static_cast<double>(g.duration));
    // Position and phase are accumulated in float on purpose. The rounding gathered over hundreds
    // of steps is part of the expected result, and double here could move a read to another frame
    // or end a grain a sample apart.
    float pos = static_cast<float>(g.position), ph = 0;
    // Equal-power panning: pan 0 puts the grain wholly on the left, pan 1 on the right, and 0.5
    // gives both about 0.7071. Without panning both sides get the fixed factor 0.707, whatever
    // g.pan holds.
    const double lg = std::cos(g.pan * tk::pi / 2) * g.amplitude,
                 rg = std::sin(g.pan * tk::pi / 2) * g.amplitude, ng = 0.707 * g.amplitude;
    for (long t = g.start; t < static_cast<long>(l.size()); ++t) {
        // Tested before the reads, since both tables are indexed straight from these values. The
        // grain's end comes from the window phase reaching w, not from a count of g.duration
        // samples; leaving the sound at either end stops it earlier.
        if (pos < 0 || pos >= frames || ph >= w) break;
        const double e = read(window, w, 1, 0, ph, g.interpolating && g.interpolate_envelope);
        const double vl = read(snd, frames, chans, 0, pos, g.interpolating);
        const double vr = read(snd, frames, chans, chans - 1, pos, g.interpolating);
        l[static_cast<std::size_t>(t)] += vl * e * (g.nopan ? ng : lg);
        r[static_cast<std::size_t>(t)] += vr * e * (g.nopan ? ng : rg);
        // The step comes after the output, so the first sample of a grain is read exactly at
        // g.position.
        pos += static_cast<float>(g.increment);
        ph += winc;
    }
}

// The reference sums in double and is narrowed once here, so that it can be compared with the
// float output of the object.
std::vector<float> floats(const std::vector<double>& v) {
    return {v.begin(), v.end()};
}

// A test calls buffers(), then start(), sends its messages and then calls expect() or next(). The
// buffers carry the names the object falls back on when created without arguments, so no test
// using start() has to name them.
class Sporecast : public ObjectTest {
  protected:
    // Copies of what buffers() wrote to the host, from which expect() computes its reference. They
    // do not follow a later resize or delete, so tests that change the host's buffers compare with
    // silence or console lines instead.
    std::vector<float> snd, window;
    long chans = 1;

    void buffers(long frames, long c, std::vector<float> win) {
        chans = c;
        snd = sound(frames, c);
        // win is empty after the move; the lines below must use the member.
        window = std::move(win);
        host::buffer_new("waveform", frames, c);
        host::buffer_fill("waveform", snd, c);
        host::buffer_new("window", static_cast<long>(window.size()), 1);
        host::buffer_fill("window", window, 1);
    }
    // "sporecast~" with `before` sent, both outlets tapped, audio started.
    void start(std::vector<std::string> before = {}) {
        open("sporecast~", {}, before);
        // A failed assertion in a helper leaves only the helper, not the test that called it.
        ASSERT_NE(x, nullptr);
        host::clear_console();
    }
    // The next n samples of both outlets.
    void next(long n, std::vector<float>& l, std::vector<float>& r) {
        // The taps keep everything since they were set, so the length before the run marks where
        // the new stretch begins. Cutting exactly n samples from there also drops whatever a run
        // may add beyond n.
        const std::size_t from = output(0).size();
        run_samples(n);
        auto cut = [&](long outlet) {
            const auto& all = output(outlet);
            return std::vector<float>(all.begin() + static_cast<long>(from),
                                      all.begin() + static_cast<long>(from) + n);
        };
        l = cut(0);
        r = cut(1);
    }
    // Grain starts are relative to the first sample of this call, so a grain sent just before it
    // has start 0. With no grains in the list, it checks for silence.
    void expect(long n, const std::vector<Ref>& grains, float tolerance = 1e-6f) {
        std::vector<float> l, r;
        next(n, l, r);
        std::vector<double> rl(static_cast<std::size_t>(n), 0.0), rr = rl;
        for (const Ref& g : grains) add_grain(rl, rr, snd, chans, window, g);
        EXPECT_LT(test::max_difference(l, floats(rl)), tolerance);
        EXPECT_LT(test::max_difference(r, floats(rr)), tolerance);
    }
};

// ---- creation, binding, assist

TEST_F(Sporecast, DefaultsInletsOutletsAndAssist) {
    // Neither buffer exists here, yet creation is silent: buffers are looked up when audio starts,
    // as the next test shows. That is also why the sample size is still 0.
    x = make("sporecast~");
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(host::signal_inlet_count(x), 1);
    EXPECT_EQ(host::outlet_count(x), 2);
    EXPECT_EQ(host::assist(x, 1, 0), "(mesages) No Signal Input");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Output 1");
    EXPECT_EQ(host::assist(x, 2, 1), "(signal) Output 2");
    // There is no third outlet, so the text passed in must come back unchanged.
    EXPECT_EQ(host::assist(x, 2, 2, "keep"), "keep");
    host::send_text(x, "info");
    EXPECT_EQ(lines(), (std::vector<std::string>{"0 active grains", "wavename waveform",
                                                 "windowname window", "sample size: 0"}));
}

TEST_F(Sporecast, BindingFailuresAtDsp) {
    x = make("sporecast~ snd env");
    host::dsp_start();
    EXPECT_EQ(lines(), (std::vector<std::string>{"sporecast~: no such buffer~ snd",
                                                 "sporecast~: no such buffer~ env",
                                                 "You need some valid buffers"}));
    host::dsp_stop();
    // Both buffers now exist but have one channel too many, which leads to the other pair of
    // messages. Audio was stopped first because binding happens at the start of audio.
    host::buffer_new("snd", 100, 3);
    host::buffer_new("env", 100, 2);
    host::clear_console();
    host::dsp_start();
    EXPECT_EQ(lines(), (std::vector<std::string>{"wavetable must be a mono or stereo buffer",
                                                 "window must be a mono buffer",
                                                 "You need some valid buffers"}));
    host::clear_console();
    host::send_text(x, "info");  // the refused sound's facts are kept
    EXPECT_EQ(lines()[3], "sample size: 100");
    host::clear_console();
    host::send_text(x, "grain 10 1 1 0.5 0");
    EXPECT_EQ(lines(), std::vector<std::string>{"sporecast~: no valid sound and window buffers"});
}

// ---- "grain"

TEST_F(Sporecast, GrainsMatchTheReference) {
    // Mode 0 reads whole frames, mode 1 interpolates the sound only, mode 2 the window too. The
    // host is restarted for each combination so that no buffer, grain or tapped sample carries
    // over.
    for (long c : {1L, 2L})
        for (int mode = 0; mode < 3; ++mode) {
            SCOPED_TRACE("chans " + std::to_string(c) + " mode " + std::to_string(mode));
            restart_host();
            buffers(1000, c, ramp(100, 0.01, 0.001));
            const bool interp = mode != 0, env = mode == 2;
            // Both settings go in before audio starts, because a change made while it runs waits
            // for the next start.
            start({interp ? "interpolate 1" : "interpolate 0",
                   env ? "interpolate_envelope 1" : "interpolate_envelope 0"});
            // 10 ms at 0.75 from 100 ms in; 20 ms backwards at 1.3 from 900 ms... in frames
            host::send_text(x, "grain 10 0.75 0.8 0.25 2.5");
            host::send_text(x, "grain 20 -1.3 -0.5 1 20");
            host::send_text(x, "grain 5 2.2 1 0 0");
            // At 44100 Hz, 2.5 ms is frame 110.25, and 5 ms is 220.5 samples, cut to 220. The
            // second grain falls from frame 882 by 1.3 a sample and leaves the sound after 679
            // samples, short of its 882. All three end well before 1500, so the silence after them
            // is compared too.
            expect(1500, {{0, 441, 110.25, 0.75, 0.8, 0.25, false, interp, env},
                          {0, 882, 882, -1.3, -0.5, 1, false, interp, env},
                          {0, 220, 0, 2.2, 1, 0, false, interp, env}});
            host::destroy_all();
        }
}

TEST_F(Sporecast, StereoWithoutPanKeepsTheChannels) {
    // A window of 441 ones under a 441-sample grain holds the envelope at 1, and an increment of 1
    // from frame 0 lands on whole frames, so each output is one frame times the gains.
    buffers(1000, 2, std::vector<float>(441, 1.0f));
    start();
    // The grain below has pan 0, which would silence the right side if panning were still applied.
    host::send_text(x, "nopan 1");
    host::send_text(x, "grain 10 1 0.5 0 0");
    std::vector<float> l, r;
    next(441, l, r);
    for (long i = 0; i < 441; ++i) {
        ASSERT_FLOAT_EQ(l[static_cast<std::size_t>(i)], sample(i, 0) * 0.5f * 0.707f) << i;
        ASSERT_FLOAT_EQ(r[static_cast<std::size_t>(i)], sample(i, 1) * 0.5f * 0.707f) << i;
    }
}

TEST_F(Sporecast, GrainRefusals) {
    buffers(441, 1, std::vector<float>(100, 1.0f));
    // Created without starting audio, to get the line for a grain sent while audio is off. The
    // later cases need audio on to reach their own checks.
    x = make("sporecast~");
    host::clear_console();
    host::send_text(x, "grain 10 1 1 0.5 0");
    EXPECT_EQ(lines(), std::vector<std::string>{"scheduler halted until DSP is turned on."});
    host::dsp_start();
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // Each case breaks one rule. A skip of 10 ms is frame 441, one past the last frame of this
    // sound, so a skip equal to the length is already refused.
    for (const Case& c : {
             Case{"grain 10 1 1 0.5",
                  {"grain takes 5 arguments, not 4",
                   "duration increment amplitude pan skip(in ms)"}},
             Case{"grain 10 1 1 0.5 -1", {"negative skip is illegal"}},
             Case{"grain 10 1 1 0.5 10", {"skip exceeds length of buffer"}},  // 441 frames
             Case{"grain 10 0 1 0.5 0", {"zero increment prohibited"}},
             Case{"grain 0 1 1 0.5 0", {"illegal duration:0.000000"}},
             Case{"grain 10 1 1 2 0", {"illegal pan:2.000000"}},
         }) {
        host::clear_console();
        host::send_text(x, c.text);
        EXPECT_EQ(lines(), c.lines) << c.text;
        // The line listing the arguments is an ordinary post; every other refusal line must be an
        // error.
        for (auto& e : entries())
            EXPECT_EQ(e.is_error, e.text.find("duration incr") == std::string::npos);
    }
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "0 active grains");
    EXPECT_EQ(lines()[3], "sample size: 441");
}

// A grain leaving the sound ends with a line posted after its block.
TEST_F(Sporecast, LeavingTheSoundEndsTheGrain) {
    buffers(100, 1, std::vector<float>(441, 1.0f));
    start({"interpolate 0"});
    host::send_text(x, "grain 10 -1 1 0 1");  // from frame 44.1 backwards
    std::vector<float> l, r;
    // Sample t reads the frame under 44.1 - t, so sample 44 takes frame 0 and sample 45 would be
    // at -0.9. The posted value ends in 2 because 44.1 is stored as a float slightly below it.
    next(64, l, r);
    EXPECT_EQ(lines(), std::vector<std::string>{"phase -0.900002 out of bounds"});
    EXPECT_FLOAT_EQ(l[44], sample(0, 0));
    EXPECT_EQ(l[45], 0.0f);
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "0 active grains");
}

// ---- batches

TEST_F(Sporecast, BatchGrainsForwardAndReversed) {
    // 442 frames: a grain of 441 frames starts in [0, 1), so at frame 0 or,
    // reversed, at frame 440
    buffers(442, 1, std::vector<float>(441, 1.0f));
    // With interpolation off, the fraction of a randomly drawn start does not change which frames
    // are read, so the sound can be compared with a grain starting on a whole frame.
    start({"interpolate 0"});
    // Order of the values: events, horizon, then least and greatest increment, pan, amplitude and
    // duration in ms. Equal pairs leave nothing to draw, and a horizon of 0 starts the grains
    // together.
    host::send_text(x, "grist 1 0 1 1 0 0 1 1 10 10");
    host::send_text(x, "retro_odds 0");
    host::send_text(x, "spray");
    EXPECT_TRUE(lines().empty());
    expect(500, {{0, 441, 0, 1, 1, 0, false, false}});
    EXPECT_TRUE(lines().empty());
    host::send_text(x, "retro_odds 1");
    host::send_text(x, "events 3");
    host::send_text(x, "spray");
    // Read backwards, frames 440 to 0 fill the 441 samples and the next step leaves the sound. The
    // three identical grains must add up to three times one of them.
    expect(500, {{0, 441, 440, -1, 1, 0, false, false},
                 {0, 441, 440, -1, 1, 0, false, false},
                 {0, 441, 440, -1, 1, 0, false, false}});
    // each reached frame -1 on its last step
    auto e = entries();
    ASSERT_EQ(e.size(), 1u);  // one line a block
    EXPECT_TRUE(e[0].is_error);
    // Only the fixed parts of the line are compared, since the number depends on the drawn start.
    EXPECT_EQ(e[0].text.substr(0, 7), "phase -");
    EXPECT_NE(e[0].text.find(" out of bounds"), std::string::npos);
}

TEST_F(Sporecast, GrainSizeRefusedAtTheSoundsLength) {
    buffers(441, 1, std::vector<float>(441, 1.0f));
    start();
    host::send_text(x, "grist 2 0 1 1 0 0 1 1 10 10");
    host::send_text(x, "spray");
    auto e = entries();
    // One line for each of the two events: a grain as long as the sound is refused as well as a
    // longer one.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_TRUE(e[0].is_error);
    EXPECT_EQ(e[0].text, "grain size 441 is too long for buffer which is 441");
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "0 active grains");
    host::send_text(x, "grist 2 0 1 1 0 0 1 1 9.9 9.9");  // 436 frames
    host::clear_console();
    host::send_text(x, "spray");
    EXPECT_TRUE(lines().empty());
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "2 active grains");
}

// A batch that no duration can make last one sample is refused at once; one
// whose grains are all refused ends after a pool's worth of them in a row,
// whatever its count of events.
TEST_F(Sporecast, BatchesOfRefusedGrainsEnd) {
    buffers(441, 1, std::vector<float>(441, 1.0f));
    start();
    host::send_text(x, "grist 10000000 0 0.5 1 0 1 0 1 0 0");
    host::send_text(x, "spray");
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "sporecast~: batch refused: no grain of 0.000000 to 0.000000 ms lasts "
                           "one sample"});
    host::send_text(x, "grist 2 0 1 1 0 0 1 1 10 10");  // 441 frames: too long
    // Far more events than a 64-bit integer can count; this returns only because the run of
    // refusals is limited.
    host::send_text(x, "events 1e30");
    host::clear_console();
    host::send_text(x, "spray");
    auto l = lines();
    // 512 refused grains and the line that ends the batch.
    ASSERT_EQ(l.size(), 513u);
    for (std::size_t k = 0; k < 512; ++k)
        ASSERT_EQ(l[k], "grain size 441 is too long for buffer which is 441") << k;
    EXPECT_EQ(l[512], "sporecast~: batch ended: 512 grains in a row were refused");
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines().at(0), "0 active grains");
}

TEST_F(Sporecast, FullPoolAndPitchsprayLines) {
    buffers(442, 1, std::vector<float>(441, 1.0f));
    start({"interpolate 0"});
    // One event more than the 512 places in the pool, so exactly one grain is turned away.
    host::send_text(x, "grist 513 0 1 1 0 0 0.5 0.5 10 10");
    host::send_text(x, "retro_odds 0");
    host::send_text(x, "spray");
    EXPECT_EQ(lines(), std::vector<std::string>{"sporecast~: could not insert grain"});
    std::vector<float> l, r;
    next(64, l, r);
    // 512 grains at amplitude 0.5 in step give 256 times frame 5, about 26.9. The wider tolerance
    // allows for rounding in a float sum of that many terms.
    EXPECT_NEAR(l[5], 256.0f * sample(5, 0), 1e-3);
    host::clear_console();
    // Only 64 of the grains' 441 samples have played, so the pool is still full and this batch
    // finds no place either.
    host::send_text(x, "setscale 1 2");
    host::send_text(x, "transpose 0.5");
    host::send_text(x, "pitchspray");
    EXPECT_EQ(lines(), std::vector<std::string>{"could not insert grain with increment 0.500000"});
    host::run(10);
    host::clear_console();
    // Increments of 5 to 6 lie above both scale members, so no member reaches the minimum.
    host::send_text(x, "grist 1 0 5 6 0 0 1 1 1 1");
    host::send_text(x, "constrain_scale 1");
    host::send_text(x, "pitchspray");
    EXPECT_EQ(lines()[0],
              "could not constrain minimum index  - your grist parameters are out of range for "
              "this scale");
    host::run(2);
    host::clear_console();
    host::send_text(x, "setscale 1 2 3");
    // The opposite case: with a greatest increment of 0.2, even the lowest member, halved by the
    // transpose, is too high.
    host::send_text(x, "grist 1 0 0.1 0.2 0 0 1 1 1 1");
    host::send_text(x, "pitchspray");
    EXPECT_EQ(lines()[0],
              "could not constrain maximum index - your grist parameters are out of range for this "
              "scale");
    host::clear_console();
    host::send_text(x, "lowblock 1");
    // Halved by the transpose, the members give 0.75 and 0.875, both under the low block of 1.
    // Which one is drawn is random, so only the text up to the leading 0 is compared.
    host::send_text(x, "setscale 1.5 1.75");
    host::send_text(x, "transpose 0.5");
    host::send_text(x, "constrain_scale 0");
    host::send_text(x, "pitchspray");
    EXPECT_EQ(lines()[0].substr(0, 30), "lowblock: aborted grain with 0");
    host::clear_console();
    // Now 0.75 and 0.875 fail both limits at once.
    host::send_text(x, "highblock 0.5");
    host::send_text(x, "grist 1 0 1 1 0 0 1 1 10 10");
    host::send_text(x, "pitchspray");
    EXPECT_EQ(lines().size(), 1u);  // one line, not two, below the low and above the high block
    // a constraint that falls back is said once for every grain, and not at
    // all for a batch without grains
    restart_host();
    buffers(442, 1, std::vector<float>(441, 1.0f));
    start();
    const std::string miss =
        "could not constrain minimum index  - your grist parameters are out of range for this "
        "scale";
    host::send_text(x, "setscale 1 2");
    host::send_text(x, "constrain_scale 1");
    host::send_text(x, "grist 3 0 5 6 0 0 1 1 1 1");
    host::send_text(x, "pitchspray");
    EXPECT_EQ(lines(), std::vector<std::string>(3, miss));
    host::send_text(x, "grist 0 0 5 6 0 0 1 1 1 1");
    host::clear_console();
    host::send_text(x, "pitchspray");
    EXPECT_TRUE(lines().empty()) << console_dump();
}

TEST_F(Sporecast, SeedRepeatsABatch) {
    buffers(20000, 2, ramp(512, 1.0 / 512, 0));
    start();
    // Here the bounds differ, so increment, pan, amplitude and duration are really drawn and the
    // seed matters.
    host::send_text(x, "grist 8 100 0.5 2 0 1 0.1 1 20 50");
    std::vector<std::vector<float>> outs;
    for (int seed : {7, 7, 8}) {
        host::send_text(x, "seed " + std::to_string(seed));
        host::send_text(x, "spray");
        std::vector<float> l, r;
        // Each batch must die away within these 8000 samples, about 181 ms at 44100 Hz. A tail
        // reaching into the next stretch would make the first two outputs differ.
        next(8000, l, r);
        outs.push_back(l);
    }
    EXPECT_EQ(outs[0], outs[1]);
    EXPECT_NE(outs[0], outs[2]);
    // Guards against the equality above being met by silence.
    float peak = 0;
    for (float v : outs[0]) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.0f);
}

TEST_F(Sporecast, MessageLines) {
    x = make("sporecast~");
    host::clear_console();
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    for (const Case& c : {
             Case{"retro_odds 1.5", {"retro odds must be within [0.0 - 1.0]"}},
             Case{"retro_odds -0.1", {"retro odds must be within [0.0 - 1.0]"}},
             Case{"retro_odds 0.3", {}},
             Case{"interpolate 0", {"toggle DACs to change interpolation status"}},
             Case{"grist 1",
                  {"grist takes 10 arguments:",
                   "events horizon min_incr max_incr minpan maxpan minamp maxamp mindur "
                   "maxdur"}},
             Case{"setscale 1 -2", {"sporecast~: negative scale member -2.000000 refused"}},
             Case{"setscale 1", {"there must be at least 2 members in scale"}},
             Case{"pitchspray", {}},  // audio is off
         }) {
        host::clear_console();
        host::send_text(x, c.text);
        EXPECT_EQ(lines(), c.lines) << c.text;
    }
}

// ---- interpolation, mute, changing buffers

TEST_F(Sporecast, InterpolationChangesAtTheNextDsp) {
    buffers(1000, 1, std::vector<float>(441, 1.0f));
    start();
    host::send_text(x, "interpolate 0");
    host::send_text(x, "grain 10 0.5 1 0 0");
    // Still interpolated, although the message came before the grain. The increment of 0.5 puts
    // every second read halfway between frames, where the two modes differ by about 0.0005.
    expect(441, {{0, 441, 0, 0.5, 1, 0, false, true}});
    host::dsp_stop();
    host::dsp_start();
    host::send_text(x, "grain 10 0.5 1 0 0");
    expect(441, {{0, 441, 0, 0.5, 1, 0, false, false}});
}

TEST_F(Sporecast, MuteFreezesAndUnmuteResumes) {
    buffers(1000, 1, ramp(441, 0.002, 0.05));
    start();
    host::send_text(x, "grain 10 0.7 1 0 1");
    std::vector<float> a, b, r;
    // 128 samples before the mute and 384 after it make 512, enough for the whole 441-sample
    // grain. If the grain had moved on during the 320 muted samples, the joined halves would not
    // match one unbroken grain.
    next(128, a, r);
    host::send_text(x, "mute 1");
    next(320, b, r);
    for (float v : b) ASSERT_EQ(v, 0.0f);
    host::send_text(x, "mute 0");
    next(384, b, r);
    a.insert(a.end(), b.begin(), b.end());
    std::vector<double> rl(a.size(), 0.0), rr = rl;
    add_grain(rl, rr, snd, 1, window, {0, 441, 44.1, 0.7, 1, 0});
    EXPECT_LT(test::max_difference(a, floats(rl)), 1e-6f);
}

TEST_F(Sporecast, BuffersResizedOrDeletedWhileGrainsSound) {
    buffers(5000, 1, ramp(441, 0.002, 0.05));
    start();
    for (const char* g : {"grain 50 1 1 0.5 0", "grain 50 -1.5 1 0.5 100", "grain 50 2 1 0.5 50"})
        host::send_text(x, g);
    host::run(2);
    host::buffer_resize("waveform", 1000, 1);  // the grain at 4400 frames is past the end
    host::run(1);
    // Searched for by its fixed words, because the position in the line depends on how far the
    // grain has got.
    bool reported = false;
    for (auto& l : lines()) reported |= l.find("is out of bounds") != std::string::npos;
    EXPECT_TRUE(reported);
    host::buffer_resize("waveform", 1000, 2);  // other channels: silence
    std::vector<float> l, r;
    next(128, l, r);
    for (float v : l) ASSERT_EQ(v, 0.0f);
    // Back to the single channel that was bound, so that the grains still held can run again and
    // meet the shortened window below.
    host::buffer_resize("waveform", 1000, 1);
    host::run(2);
    host::buffer_resize("window", 3, 1);  // every grain past the window's end
    host::run(1);
    host::clear_console();
    host::send_text(x, "info");
    EXPECT_EQ(lines()[0], "0 active grains");
    host::buffer_resize("window", 441, 1);
    host::send_text(x, "grain 50 1 1 0.5 0");
    host::run(1);
    host::buffer_delete("waveform");
    next(128, l, r);
    for (float v : l) ASSERT_EQ(v, 0.0f);
    host::buffer_delete("window");
    host::run(2);
    host::clear_console();
    host::send_text(x, "info");
    // A missing buffer silences the grain but does not end it, unlike a buffer too short for its
    // position.
    EXPECT_EQ(lines()[0], "1 active grains");
    EXPECT_EQ(lines()[3], "sample size: 5000");  // as last bound
}

}  // namespace
