// The rucklemill~ note processes, run directly on a work area without a host.
// References are written out here from the processes' formulas, in double where
// the library works in float.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "dsp/numbers.h"
#include "objects/playback/noteprocs/noteprocs.h"
#include "tests/support/noise.h"

namespace {

using namespace tk::noteprocs;

// One slot's work area, the shared state and a context, as the engine holds them.
struct Rig {
    // Rate the processes run at, handed to the context; the shared block may be sized for a
    // different one.
    float sr;
    // Floats in one half of the work area: max_seconds of stereo sound. The defaults give 4 x 2 x
    // 44100 = 352800 floats, so a stereo sound can reach m / 2 = 176400 frames.
    int m;
    // Storage behind the raw pointers in `state`, `s` and `cx`. The vectors are sized once in the
    // constructor; resizing one later would leave those pointers dangling.
    std::vector<float> block, work, sine;
    SharedState state;
    // Messages the processes post, in order. load() does not clear them, so a test that loads
    // several sounds counts the lines of all its runs together.
    std::vector<std::string> lines;
    Context cx;
    WorkArea s;

    // A `sized_rate` above 0 sizes the shared block for that rate while the processes still run at
    // `rate`; 0 sizes it for `rate` itself. The context keeps pointers to this object and its
    // `state`, so a Rig has to stay where it was built and is not to be copied.
    explicit Rig(float rate = 44100, double max_seconds = 4, float sized_rate = 0)
        : sr(rate), m(static_cast<int>(max_seconds * 2 * rate)) {
        float sizing = sized_rate > 0 ? sized_rate : rate;
        // The block has exactly the size the library asks for, with no slack, so that a process
        // running past its share leaves the allocation.
        block.assign(shared_state_floats(sizing), 0.f);
        shared_state_attach(state, block.data(), sizing);
        sine.assign(sine_table_size, 0.f);
        for (int i = 0; i < sine_table_size; ++i)
            sine[i] = static_cast<float>(std::sin(2 * tk::pi * i / sine_table_size));
        work.assign(2 * static_cast<std::size_t>(m), 0.f);
        // The context's text callback takes a plain function and a user pointer, so the lambda
        // captures nothing and gets the Rig back from `user`.
        cx = Context{
            &state, rate, sine.data(),
            [](void* user, const char* text) { static_cast<Rig*>(user)->lines.emplace_back(text); },
            this};
        // The current sound starts in the half at 0 and the output half begins at m. There are 0
        // frames until load() is called.
        s = WorkArea{work.data(), m, 2 * m, 0, m, 0, 1};
    }
    // Makes `samples` (interleaved) the current sound.
    void load(const std::vector<float>& samples, int channels) {
        // A process may leave its result in the upper half, so the halves are put back in their
        // starting order first. `samples` has to fit in m floats, which is not checked here.
        s.in_start = 0;
        s.out_start = m;
        s.channels = channels;
        // Frames, not samples: 6 floats in 2 channels are 3 frames.
        s.frame_count = static_cast<int>(samples.size()) / channels;
        // Both halves are cleared, so nothing of an earlier result can pass for output of the next
        // run.
        std::fill(work.begin(), work.end(), 0.f);
        std::copy(samples.begin(), samples.end(), work.begin());
    }
    // Copies the current sound from in_start, so it works whichever half the last process left it
    // in.
    std::vector<float> sound() const {
        const float* p = work.data() + s.in_start;
        return std::vector<float>(p, p + s.frame_count * s.channels);
    }
    // Runs the process at the head of `list`; returns the position it leaves.
    int run(const std::vector<float>& list) {
        // One call runs one process, starting at position 0 of the list; anything after it is left
        // for a further call.
        return run_process(cx, s, list.data(), 0, static_cast<int>(list.size()));
    }
    // Works on the current sound, so two calls without a load() between them chain two processes.
    std::vector<float> apply(const std::vector<float>& list) {
        run(list);
        return sound();
    }
};

// A mono sine from phase 0. Over whole cycles its rms is amp x sqrt(0.5), the value the filter
// tests compare with.
std::vector<float> sine_wave(double freq, int frames, double sr, double amp = 1) {
    std::vector<float> v(frames);
    for (int i = 0; i < frames; ++i)
        v[i] = static_cast<float>(amp * std::sin(2 * tk::pi * freq * i / sr));
    return v;
}

// The shared test noise in [-1, 1), from seed 1 unless given.
std::vector<float> noise(long samples, unsigned seed = 1) {
    return tk::test::noise(samples, seed, 1.0f);
}

// Root mean square from sample index `from` to the end, mostly used to skip a filter's settling
// time or to look at a tail alone. The index counts floats, so a stereo tail after 10000 frames
// starts at 20000. `from` must be below the size.
double rms(const std::vector<float>& v, std::size_t from = 0) {
    double sum = 0;
    for (std::size_t i = from; i < v.size(); ++i) sum += double(v[i]) * v[i];
    return std::sqrt(sum / double(v.size() - from));
}

double max_difference(const std::vector<float>& a, const std::vector<float>& b) {
    // A difference in length fails the test but does not stop it; the comparison goes on over the
    // common part.
    EXPECT_EQ(a.size(), b.size());
    double d = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        d = std::max(d, std::fabs(double(a[i]) - b[i]));
    return d;
}

// ------------------------------------------------------------ the list contract

// Every process leaves the list position just past its parameters, whether it
// runs or refuses; the list then goes on with the next process.
TEST(Processes, PositionMovesPastParametersAlsoWhenRefusing) {
    struct Case {
        std::vector<float> process;
        // Whether the process is to post a line and leave the sound as it was.
        bool refuses;
    };
    // Each entry holds a code and its full parameters. Process 3 takes a third parameter only for
    // type 2, so the unknown type 7 still counts two. In the last refusal of process 16, 5 Hz asks
    // for a loop of 1 / 5 = 0.2 s, which is too long.
    const std::vector<Case> cases = {
        {{0, 1.5f}, false},
        {{1, 300}, false},
        {{2, 200, 1000, 1, 0.5f, 0.2f}, false},
        {{2, 0, 1000, 1, 0.5f, 0.2f}, true},
        {{3, 0, 500}, false},
        {{3, 2, 500, 100}, false},
        {{3, 7, 500}, true},
        {{4, 0.05f, 0.02f}, false},
        {{4, 0.05f, 0}, true},
        {{5, 200, 2000, 0.1f, 1, 0.5f}, false},
        {{6, 0.01f, 0.5f, 0.1f}, false},
        {{6, 0, 0.5f, 0.1f}, true},
        {{7, 0.01f, 0.02f, 0.5f, 0.1f}, false},
        {{8, 0.5f, 0.5f, 0.3f}, false},
        {{9, 3}, false},
        {{9, 11}, true},
        {{10, 0.1f, 0.5f, 1}, false},
        {{11, 0.01f, 0.05f, 0.1f, 0.2f, 0.1f}, false},
        {{12}, false},
        {{13, 5, 0.5f, 0.9f, 0.05f}, false},
        {{13, 1, 0.5f, 0.9f, 0.05f}, true},
        {{14, 5, 0.5f, 0.9f, 0.05f, 0.1f}, false},
        {{14, 1, 0.5f, 0.9f, 0.05f, 0.1f}, true},
        {{15, 5, 0.5f, 0.9f, 0.05f, 0.1f, 2}, false},
        {{15, 0, 0.5f, 0.9f, 0.05f, 0.1f, 2}, true},
        {{16, 200, 300, 400, 500, 0.8f, 0.1f}, false},
        {{16, 200, 0, 400, 500, 0.8f, 0.1f}, true},
        {{16, 200, 5, 400, 500, 0.8f, 0.1f}, true},
        {{17, 300, 400, 0.5f, 800, 0.1f, 0.1f}, false},
        {{18, 0.02f, 0.02f, 0.1f, 300, 600, 900, 1200, 0.1f}, false},
        {{19, 0.1f, 0.2f, 0.005f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("process " + std::to_string(int(c.process[0])));
        Rig rig;
        rig.load(noise(4410), 1);
        const auto before = rig.sound();
        std::vector<float> list = c.process;
        const int next = static_cast<int>(list.size());
        // The count depends on the first parameter as well as on the code, because of process 3.
        // Process 12 has no parameter, so 0 stands in for it.
        EXPECT_EQ(next, 1 + parameter_count(int(list[0]), list.size() > 1 ? list[1] : 0));
        list.push_back(12);  // a retrograde after it
        // The list now has one more entry than the process, so returning `next` shows that the run
        // stopped at its own end and left the retrograde alone.
        EXPECT_EQ(rig.run(list), next);
        // Starts again at the position just returned; the retrograde is one float long, so it ends
        // at next + 1, the end of the list.
        EXPECT_EQ(run_process(rig.cx, rig.s, list.data(), next, next + 1), next + 1);
        // A line is expected exactly when the process refuses, so a needless message fails as much
        // as a missing one.
        EXPECT_EQ(rig.lines.empty(), !c.refuses);
        if (c.refuses) {  // unchanged, then reversed by the retrograde
            // Undoing the retrograde has to give back the loaded samples bit for bit, which also
            // shows that a process still runs normally after a refusal.
            auto after = rig.sound();
            std::reverse(after.begin(), after.end());
            EXPECT_EQ(after, before);
            EXPECT_EQ(rig.s.in_start, 0);
        }
    }
}

// The draw of each process against the draws written out one by one (u(a, b)
// = a + (b - a) x rand / RAND_MAX in float; rand % n), from the same seed:
// the same values in the same order, and as many as the process takes.
TEST(Processes, EachProcessIsDrawnFromItsRanges) {
    // One rand() per call, computed in float so that the results can be compared for equality.
    auto u = [](float a, float b) {
        return a + (b - a) * (static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX));
    };
    // Builds the expected list for a code: the code itself, then its parameters. The order of the
    // rand() calls matters as much as the ranges, because each draw uses up the next value of the
    // generator.
    auto reference = [&](int code) {
        std::vector<float> v{static_cast<float>(code)};
        auto put = [&](float x) { v.push_back(x); };
        auto us = [&](int n, float a, float b) {
            for (int k = 0; k < n; ++k) put(u(a, b));
        };
        switch (code) {
            case 0:
                put(u(0.25f, 3));
                break;
            case 1:
                put(u(100, 2000));
                break;
            case 2:
                // The comma operator evaluates from left to right, which fixes the order of the
                // draws. As arguments of a single call they could be evaluated in any order.
                put(u(100, 400)), put(u(600, 4000)), put(u(0.1f, 2)), put(u(0.1f, 0.95f));
                put(u(0, 0.9f));
                break;
            case 3: {
                // The type is drawn first and decides the length: types 0 and 1 take a frequency,
                // type 2 also a bandwidth of 5 to 60 percent of that frequency. With f = 1000 the
                // bandwidth lies between 50 and 600.
                const int t = std::rand() % 3;
                const float f = (put(static_cast<float>(t)), u(70, 3000));
                put(f);
                if (t == 2) put(u(0.05f, 0.6f) * f);
                break;
            }
            case 4:
                put(u(0.05f, 0.15f)), put(u(0.01f, 0.05f));
                break;
            case 5:
                put(u(100, 300)), put(u(600, 6000)), put(u(0.01f, 0.2f)), put(u(0.05f, 2));
                put(u(0, 1));
                break;
            case 6:
                put(u(0.001f, 0.035f)), put(u(0.25f, 0.98f)), put(u(0.05f, 0.5f));
                break;
            case 7:
                us(2, 0.001f, 0.03f), put(u(0.05f, 0.95f)), put(u(0.05f, 0.5f));
                break;
            case 8:
                put(u(0.25f, 0.99f)), put(u(0.1f, 1)), put(u(0.2f, 0.8f));
                break;
            case 9:
                // The remainder gives 0 to 10, the numbers of the existing ellipse sets; 11 is
                // refused.
                put(static_cast<float>(std::rand() % 11));
                break;
            case 10: {
                // The first value is the lower bound of the second, so the cut cannot fall below
                // the knee: a knee of 0.2 draws the cut from 0.2 to 0.9. The closing 1 is fixed
                // and uses no draw.
                const float a = u(0.01f, 0.25f);
                put(a), put(u(a, 0.9f)), put(1);
                break;
            }
            case 11: {
                // Two ordered pairs: in each, the first value bounds the second from below, so a
                // minimum cannot exceed its maximum.
                const float a = u(0.001f, 0.1f);
                put(a), put(u(a, 0.1f));
                const float b = u(0.01f, 0.5f);
                put(b), put(u(b, 0.5f)), put(u(0.05f, 1));
                break;
            }
            case 12:
                break;
            case 13:
                // 4 + (0 to 19) gives 4 to 23 attacks, clear of the counts that are refused as too
                // few.
                put(static_cast<float>(4 + std::rand() % 20)), put(u(0.3f, 0.8f));
                put(u(0.5f, 1.2f)), put(u(0.025f, 0.15f));
                break;
            case 14:
            case 15:
                // Processes 14 and 15 share their first five draws; only 15 goes on to draw a
                // curvature from -5 to 5.
                put(static_cast<float>(4 + std::rand() % 20)), put(u(0.1f, 0.9f));
                put(u(0.2f, 1.2f)), us(2, 0.025f, 0.15f);
                if (code == 15) put(u(-5, 5));
                break;
            case 16: {
                us(4, 100, 900);
                // One draw used twice: the same value stands as the feedback and as the tail in
                // seconds. A draw of 0.7 gives a feedback of 0.7 and a tail of 0.7 s.
                const float a = u(0.5f, 0.99f);
                put(a), put(a);
                break;
            }
            case 17:
                us(2, 90, 1500), put(u(0.2f, 0.95f)), put(u(90, 1500)), put(u(0.01f, 0.4f));
                put(u(0.05f, 1));
                break;
            case 18:
                put(u(0.01f, 0.1f)), put(u(0.01f, 0.05f)), put(u(0.05f, 0.5f));
                us(4, 150, 4000), put(u(0.03f, 0.7f));
                break;
            case 19:
                us(2, 0.025f, 0.5f), put(u(0.001f, 0.01f));
                break;
        }
        return v;
    };
    for (int code = 0; code < process_count; ++code)
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("process " + std::to_string(code) + " seed " + std::to_string(seed));
            // The reference is drawn completely before the generator is seeded again; both sides
            // use the one global rand() sequence, so interleaving them would mix the draws.
            std::srand(seed);
            const std::vector<float> expected = reference(code);
            std::srand(seed);
            // -99 lies outside every range drawn above, so a float written past the end of the
            // process shows up.
            std::vector<float> list(max_process_floats + 1, -99.f);
            list[0] = 7;  // what stands before is kept
            // Appends at index 1 and returns the new length of the list, so n - 1 floats are the
            // process and list[n] is the first one left untouched.
            const int n = append_drawn(list.data(), 1, code);
            ASSERT_EQ(n - 1, static_cast<int>(expected.size()));
            EXPECT_EQ(std::vector<float>(list.begin() + 1, list.begin() + n), expected);
            EXPECT_EQ(list[0], 7.f);
            EXPECT_EQ(list[n], -99.f);
            // Two floats are not parameters: the 7 in front and the code. For process 12 the
            // length is 2, so there is no first parameter to read.
            EXPECT_EQ(n - 2, parameter_count(code, n > 2 ? list[2] : 0));
        }
}

TEST(Processes, ListFaultsAreReportedAndEndTheList) {
    Rig rig;
    rig.load(noise(100), 1);
    const auto before = rig.sound();
    // 20 is past the last code. The length of an unknown process cannot be known, so the rest of
    // the list is given up and the position goes to its end, 3.
    std::vector<float> unknown = {20, 1, 2};
    EXPECT_EQ(rig.run(unknown), 3);
    // Two parameters are present, so the process is not run with values from beyond the list; the
    // position goes to the end here as well.
    std::vector<float> short_list = {2, 100, 200};  // flange takes five
    EXPECT_EQ(rig.run(short_list), 3);
    EXPECT_EQ(rig.sound(), before);
    // One line for each of the two faults.
    EXPECT_EQ(rig.lines.size(), 2u);
    std::vector<float> empty = {12};
    // Starting at the end of the list is no fault: the position comes back unchanged.
    EXPECT_EQ(run_process(rig.cx, rig.s, empty.data(), 1, 1), 1);
}

// ------------------------------------------------------------ time and amplitude

TEST(Transpose, LengthsAndInterpolation) {
    Rig rig(44100, 0.05);  // m = 4410 floats: at most 2205 frames
    const auto in = noise(2000);
    rig.load(in, 1);
    // A factor of 2 reads every second frame: 2000 / 2 = 1000 frames. The reading positions are
    // whole numbers, so no interpolation enters.
    auto up = rig.apply({0, 2});
    ASSERT_EQ(rig.s.frame_count, 1000);
    // The result is written to the other half, which then becomes the current sound.
    EXPECT_EQ(rig.s.in_start, rig.m);
    for (int i = 0; i < 1000; ++i) EXPECT_FLOAT_EQ(up[i], in[2 * i]);

    rig.load(in, 1);
    auto down = rig.apply({0, 0.5f});
    ASSERT_EQ(rig.s.frame_count, 2205);  // 4000 frames cut to m / 2
    // Output frame i reads at i x 0.5 and weighs the two neighbouring frames. For i = 3, p = 1.5
    // and the result is the mean of in[1] and in[2].
    for (int i = 0; i < 2205; ++i) {
        double p = i * 0.5;
        int k = int(p);
        double want = in[k] * (1 - (p - k)) + (k + 1 < 2000 ? in[k + 1] : 0) * (p - k);
        EXPECT_NEAR(down[i], want, 1e-6) << i;
    }

    rig.load({1, 10, 2, 20, 3, 30}, 2);
    auto stereo = rig.apply({0, 0.75f});  // 4 frames from 3
    ASSERT_EQ(rig.s.frame_count, 4);
    // Read at 0, 0.75, 1.5 and 2.25. Frame 1 is 1 x 0.25 + 2 x 0.75 = 1.75; the last is 3 x 0.75 +
    // 0 x 0.25, because the frame after the end counts as silence.
    const std::vector<float> want = {1, 10, 1.75f, 17.5f, 2.5f, 25, 3 * 0.75f, 30 * 0.75f};
    EXPECT_LT(max_difference(stereo, want), 1e-5);
}

TEST(Retrograde, ReversesFramesAndTwiceIsTheIdentity) {
    Rig rig;
    // An odd number of frames, so the middle one, 500, has to stay in place. Two channels show
    // that whole frames are exchanged: reversing single samples would swap left and right.
    const auto in = noise(2 * 1001);
    rig.load(in, 2);
    auto once = rig.apply({12});
    for (int j = 0; j < 1001; ++j) {
        EXPECT_EQ(once[2 * j], in[2 * (1000 - j)]);
        EXPECT_EQ(once[2 * j + 1], in[2 * (1000 - j) + 1]);
    }
    // Runs on the reversed sound without loading again; no arithmetic is involved, so the original
    // comes back exactly.
    EXPECT_EQ(rig.apply({12}), in);
}

TEST(Ringmod, MultipliesByTheSine) {
    Rig rig;
    // A constant input of 1 makes the output the modulating sine itself, here with a period of
    // 44100 / 441 = 100 frames.
    rig.load(std::vector<float>(2 * 1000, 1.f), 2);
    auto out = rig.apply({1, 441});
    for (int i = 0; i < 1000; ++i) {
        double want = std::sin(2 * tk::pi * 441 * i / 44100.0);
        // A truncated index into a cycle of 8192 steps is off by at most 2 pi / 8192 = 0.00077,
        // which the tolerance of 0.001 covers.
        EXPECT_NEAR(out[2 * i], want, 1e-3) << i;
        EXPECT_EQ(out[2 * i], out[2 * i + 1]);
    }
}

TEST(Truncation, ShortensWithAFadeAndRefusesTwice) {
    Rig rig;
    const auto in = noise(44100);
    rig.load(in, 1);
    // Parameters are the new duration and the fade in seconds: 0.5 s keeps 22050 frames, of which
    // 0.1 s, or 4410 frames, fade.
    auto out = rig.apply({4, 0.5f, 0.1f});
    ASSERT_EQ(rig.s.frame_count, 22050);
    EXPECT_TRUE(rig.lines.empty());
    for (int i = 0; i < 22050 - 4410; ++i) ASSERT_EQ(out[i], in[i]);
    // The gain falls from 1 by 1 / 4410 a frame, so the last frame still has a gain of 1 / 4410
    // and not 0.
    for (int j = 0; j < 4410; ++j)
        ASSERT_NEAR(out[22050 - 4410 + j], in[22050 - 4410 + j] * (1 - j / 4410.0), 1e-6);

    rig.load(in, 1);  // longer than the sound: nothing changes
    EXPECT_EQ(rig.apply({4, 2, 0.1f}), in);
    EXPECT_TRUE(rig.lines.empty());

    rig.load(in, 1);  // no fade: refused
    // 0.00001 s is 0.441 of a frame, which truncates to a fade of 0 frames.
    EXPECT_EQ(rig.apply({4, 0.5f, 0.00001f}), in);
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0], "truncation with 0 length fade!");

    rig.load(in, 1);  // fade longer than the note: the whole note fades
    out = rig.apply({4, 0.1f, 0.2f});
    // This is a notice, not a refusal: the fade of 8820 frames is cut to the 4410 of the note and
    // the process runs. The first line is still the one from the refusal above.
    ASSERT_EQ(rig.lines.size(), 2u);
    EXPECT_EQ(rig.lines[1], "truncation requested fadeout > new duration, adjusting...");
    ASSERT_EQ(rig.s.frame_count, 4410);
    for (int j = 0; j < 4410; ++j) ASSERT_NEAR(out[j], in[j] * (1 - j / 4410.0), 1e-6);
}

TEST(Distort, KneeAndCutOnTheScaleOfThePeak) {
    Rig rig;
    // The peak is 2, so the shaping sees each sample divided by 2. The set has both signs, values
    // on each side of the knee, and zero.
    const std::vector<float> in = {2, -2, 0.2f, -0.2f, 0.3f, 1, -1.5f, 0};
    rig.load(in, 1);
    auto out = rig.apply({10, 0.25f, 0.5f, 1});
    // An input of 1 becomes 0.5 on the scale of the peak and gives 0.25 + 0.25 x 0.25 / 0.75 =
    // 0.3333; an input of 0.3 becomes 0.15, below the knee, and stays 0.15. The result is not
    // scaled back up to the old peak.
    auto shaped = [](double v) {  // knee 0.25, cut 0.5, on a scale of 1
        double a = std::fabs(v);
        double y = a > 0.25 ? 0.25 + (0.5 - 0.25) * (a - 0.25) / 0.75 : a;
        return v < 0 ? -y : y;
    };
    EXPECT_NEAR(out[0], 0.5, 1e-4);
    EXPECT_NEAR(out[1], -0.5, 1e-4);
    for (std::size_t i = 2; i < in.size(); ++i)
        EXPECT_NEAR(out[i], shaped(in[i] / 2.0), 1e-4) << i;  // table step 1/32768

    // A peak of 0 gives nothing to scale by, so this case has to be handled without dividing by
    // the peak.
    rig.load(std::vector<float>(10, 0.f), 1);  // silence stays
    EXPECT_EQ(rig.apply({10, 0.25f, 0.5f, 1}), std::vector<float>(10, 0.f));
}

TEST(Flam1, GainsAndSpacing) {
    Rig rig;
    std::vector<float> in(100, 0.f);
    // Two impulses mark the first and the last frame of the note, so each copy shows both its
    // start and that it is complete.
    in[0] = 1;
    in[99] = 0.5f;
    rig.load(in, 1);
    // Four attacks 0.1 s, or 4410 frames, apart. The first has gain 1, the second the given gain
    // 0.5, and each later one the previous gain times 0.5. The length is three intervals and the
    // note: 3 x 4410 + 100 = 13330 frames.
    auto out = rig.apply({13, 4, 0.5f, 0.5f, 0.1f});
    const int I = 4410;
    ASSERT_EQ(rig.s.frame_count, 3 * I + 100);
    EXPECT_EQ(rig.s.in_start, rig.m);
    const double gains[4] = {1, 0.5, 0.25, 0.125};
    std::vector<float> want(3 * I + 100, 0.f);
    for (int t = 0; t < 4; ++t) {
        want[t * I] += float(gains[t]);
        want[t * I + 99] += float(gains[t] * 0.5);
    }
    EXPECT_LT(max_difference(out, want), 1e-7);

    rig.load(in, 1);
    rig.apply({13, 1, 0.5f, 0.5f, 0.1f});
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0], "flam1: too few attacks: 1");
    EXPECT_EQ(rig.sound(), in);
}

TEST(Flam1, AttacksPastTheLengthLimitAreLeftOut) {
    Rig rig(44100, 0.05);  // at most 2205 frames
    std::vector<float> in(1000, 0.f);
    in[0] = 1;
    rig.load(in, 1);
    // The ten attacks would need 9 x 882 + 1000 = 8938 frames. The second ends at 882 + 1000 =
    // 1882 and fits in 2205; the third would end at 2764 and is dropped whole rather than cut.
    auto out = rig.apply({13, 10, 0.5f, 1, 0.02f});  // 882 frames apart
    ASSERT_EQ(rig.s.frame_count, 2205);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[882], 0.5f);
    EXPECT_EQ(out[1764], 0);  // 1764 + 1000 > 2205
}

// Intervals from a table of seconds: attack t + 1 starts round(interval[t] sr)
// frames after attack t.
std::vector<int> attack_starts(const std::vector<double>& intervals, double sr) {
    std::vector<int> starts = {0};
    // Each interval is rounded before it is added, so the rounding adds up from attack to attack;
    // rounding the running sum of seconds instead could give other frames. n intervals give n + 1
    // starts.
    for (double d : intervals) starts.push_back(starts.back() + int(d * sr + 0.5));
    return starts;
}

TEST(Flam2, IntervalsFollowTheCurve) {
    Rig rig;
    std::vector<float> in(10, 0.f);
    in[0] = 1;
    rig.load(in, 1);
    const int N = 5;
    const double d1 = 0.1, d2 = 0.02;
    auto out = rig.apply({14, N, 0.5f, 0.5f, float(d1), float(d2)});
    std::vector<double> intervals;
    double total = 0;
    for (int t = 0; t < N - 1; ++t) {
        // The curve is read at t / N cut down to steps of 1 / 8192. At t = 0 the factor is 1 and
        // the interval is d1 = 0.1; at t = 1, x is about 0.2 and the interval is 0.02 + 0.08 x 0.8
        // / 1.2 = 0.0733. The last one, at t = 3, is still about 0.04, so d2 itself is not
        // reached.
        double x = int(double(t) / N * 8192) / 8192.0;
        intervals.push_back(float(d2) + (float(d1) - float(d2)) * ((1 - x) / (1 + x)));
        total += intervals.back();
    }
    // Total time in frames plus the 10 of the note; one frame either way is allowed for rounding.
    ASSERT_NEAR(rig.s.frame_count, 44100 * total + 10, 1);
    auto starts = attack_starts(intervals, 44100);
    ASSERT_LE(starts[N - 1] + 10, rig.s.frame_count);  // the last attack fits exactly
    double gain = 1;
    for (int t = 0; t < N; ++t) {
        EXPECT_NEAR(out[starts[t]], gain, 1e-6) << t;
        // The step from the first attack to the second sets the gain to the third parameter; later
        // steps multiply by the fourth.
        gain = t == 0 ? 0.5 : gain * 0.5;
    }
}

TEST(Flurrytick, CurvatureZeroSpacesLinearly) {
    Rig rig;
    std::vector<float> in(10, 0.f);
    in[0] = 1;
    rig.load(in, 1);
    const int N = 6;
    // A ratio of 1 keeps every attack after the first at 0.8, so only the spacing varies.
    auto out = rig.apply({15, N, 0.8f, 1, 0.1f, 0.05f, 0});
    std::vector<double> intervals;
    // With six attacks the five intervals are 0.1, 0.09, 0.08, 0.07 and 0.06 s.
    for (int t = 0; t < N - 1; ++t) intervals.push_back(0.1 + (0.05 - 0.1) * t / (N - 1.0));
    auto starts = attack_starts(intervals, 44100);
    const int L = rig.s.frame_count;
    ASSERT_NEAR(L, 44100 * (0.1 + 0.09 + 0.08 + 0.07 + 0.06) + 10, 1);
    int placed = 0, found = 0;
    // The summed rounding may push the last attack just past the length, in which case it is left
    // out. So the test first counts the attacks that fit and then expects that many.
    for (int t = 0; t < N; ++t)
        if (starts[t] + 10 <= L) {
            ++placed;
            EXPECT_NEAR(out[starts[t]], t == 0 ? 1 : 0.8, 1e-6) << "attack " << t;
        }
    // Each attack is a single nonzero sample, so equal counts show that nothing was placed
    // anywhere else; at most the last attack may be missing.
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i] != 0) ++found;
    EXPECT_GE(placed, N - 1);
    EXPECT_EQ(found, placed);
}

// ------------------------------------------------------------ filters

TEST(Butterworth, LowPassAt1kHz) {
    Rig rig;
    const int n = 8820;
    rig.load(sine_wave(100, n, 44100), 1);
    auto low = rig.apply({3, 0, 1000});
    // The first 2000 frames are skipped because the filter starts from silence and has to settle.
    EXPECT_NEAR(rms(low, 2000), std::sqrt(0.5), 0.01);  // nearly unchanged
    rig.load(sine_wave(10000, n, 44100), 1);
    auto high = rig.apply({3, 0, 1000});
    // 10000 Hz is 3.3 octaves above the cutoff, so about 40 dB down, a factor of 0.01; the bound
    // of 0.015 leaves some room.
    EXPECT_LT(rms(high, 2000), std::sqrt(0.5) * 0.015);  // 12 dB/octave: about -40 dB
}

TEST(Butterworth, HighPassBandPassAndRefusal) {
    Rig rig;
    const int n = 8820;
    rig.load(sine_wave(100, n, 44100), 1);
    // The mirror case: 100 Hz lies a decade below the cutoff of the high-pass, type 1.
    EXPECT_LT(rms(rig.apply({3, 1, 1000}), 2000), std::sqrt(0.5) * 0.015);
    rig.load(sine_wave(1000, n, 44100), 1);
    // Type 2 takes a centre and a bandwidth. A sine at the centre keeps its level, while 3000 Hz
    // lies far outside a band 100 Hz wide.
    EXPECT_NEAR(rms(rig.apply({3, 2, 1000, 100}), 2000), std::sqrt(0.5), 0.02);
    rig.load(sine_wave(3000, n, 44100), 1);
    EXPECT_LT(rms(rig.apply({3, 2, 1000, 100}), 2000), 0.05);
    EXPECT_TRUE(rig.lines.empty());
    const auto in = noise(100);
    rig.load(in, 1);
    EXPECT_EQ(rig.apply({3, 4, 1000}), in);
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0], "4 not a valid Butterworth filter");
}

// At 4000 Hz, frequencies past 0.45 x rate (1800 Hz) are taken as 1800 Hz:
// the results are those at 1800 Hz and finite, where a cutoff past Nyquist
// would make the section unstable.
TEST(Butterworth, FrequenciesStayBelowNyquist) {
    // All three frequencies lie above the limit of 1800 Hz, and so does the bandwidth of 2400 in
    // the last list, which is held to 1800 as well.
    const std::vector<float> beyond[] = {{3, 0, 2500}, {3, 1, 2999}, {3, 2, 2500, 2400}};
    const std::vector<float> held[] = {{3, 0, 1800}, {3, 1, 1800}, {3, 2, 1800, 1800}};
    const auto in = noise(4000, 7);
    for (int k = 0; k < 3; ++k) {
        Rig rig(4000, 1);
        rig.load(in, 1);
        const auto got = rig.apply(beyond[k]);
        rig.load(in, 1);
        const auto expected = rig.apply(held[k]);
        // Checked apart from the comparison, since two equal infinities would pass it.
        for (float v : got) ASSERT_TRUE(std::isfinite(v)) << k;
        EXPECT_EQ(got, expected) << k;
    }
    // below the limit nothing changes: 1799 Hz is not 1800 Hz
    Rig rig(4000, 1);
    rig.load(in, 1);
    // Without this, a filter that ignored its cutoff would pass the comparisons above.
    const auto below = rig.apply({3, 0, 1799});
    rig.load(in, 1);
    EXPECT_NE(below, rig.apply({3, 0, 1800}));
}

TEST(Butterworth, StereoChannelsAreFilteredSeparately) {
    Rig rig;
    // Different seeds make the channels different, so state shared between them would change at
    // least one.
    auto left = noise(500, 3), right = noise(500, 4);
    std::vector<float> both(1000);
    for (int i = 0; i < 500; ++i) both[2 * i] = left[i], both[2 * i + 1] = right[i];
    rig.load(left, 1);
    auto l = rig.apply({3, 0, 700});
    rig.load(right, 1);
    auto r = rig.apply({3, 0, 700});
    rig.load(both, 2);
    auto b = rig.apply({3, 0, 700});
    for (int i = 0; i < 500; ++i) {
        // Equality is exact: the stereo run has to do the same arithmetic for each channel as a
        // mono run, starting from cleared filter memory.
        EXPECT_EQ(b[2 * i], l[i]);
        EXPECT_EQ(b[2 * i + 1], r[i]);
    }
}

// The cascade written out in double from the decimals.
std::vector<float> cascade_reference(const std::vector<float>& in,
                                     const std::vector<std::vector<double>>& sections,
                                     double gain) {
    // One history of two inputs and two outputs per section, all starting at 0.
    std::vector<double> x1(sections.size()), x2(sections.size()), y1(sections.size()),
        y2(sections.size());
    std::vector<float> out;
    for (float sample : in) {
        double v = sample;
        for (std::size_t j = 0; j < sections.size(); ++j) {
            const auto& c = sections[j];
            // The coefficients stand in the order x1, y1, x2, y2, and the current input has the
            // fixed weight 1. The feedback terms are subtracted, so negative decimals for y1 add
            // to the output.
            double y = v + c[0] * x1[j] + c[2] * x2[j] - c[1] * y1[j] - c[3] * y2[j];
            // The order counts: the older values are shifted before the newer ones overwrite them,
            // and v becomes the next section's input only after it has been stored in x1.
            x2[j] = x1[j], x1[j] = v, y2[j] = y1[j], y1[j] = y, v = y;
        }
        // The gain is applied once, after the last section.
        out.push_back(float(v * gain));
    }
    return out;
}

TEST(Ellipse, Sets1And6AreIdenticalAndFollowTheirSections) {
    Rig rig;
    const auto in = noise(2 * 3000);
    rig.load(in, 2);
    auto one = rig.apply({9, 1});
    rig.load(in, 2);
    auto six = rig.apply({9, 6});
    EXPECT_EQ(one, six);

    // Only the left channel is compared with the written-out sections, using a mono copy of it.
    std::vector<float> left(3000);
    for (int i = 0; i < 3000; ++i) left[i] = in[2 * i];
    auto want = cascade_reference(left,
                                  {{-1.9950633, -1.9910746, 1, 0.99729186},
                                   {-1.9964182, -1.9742934, 1, 0.98250467},
                                   {-1.999304, -1.8149534, 1, 0.8435339}},
                                  0.90419364);
    for (int i = 0; i < 3000; ++i) ASSERT_NEAR(one[2 * i], want[i], 1e-3) << i;

    // The same 6000 floats taken as mono. Set 8 has a single section, so its error stays smaller
    // and the bound is ten times tighter.
    rig.load(in, 1);
    auto eight = rig.apply({9, 8});
    auto want8 = cascade_reference(in, {{-1.9896868, -1.3953066, 1, 0.5894311}}, 0.7481133);
    EXPECT_LT(max_difference(eight, want8), 1e-4);

    rig.load(in, 1);
    EXPECT_EQ(rig.apply({9, 11}), in);
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0], "there is no 11 ellipse data");
}

TEST(Ellipse, SoundsShorterThanTheCascade) {
    // Set 10 has eight sections. The lengths lie below that number and, with 9, just above it, so
    // the start and the end of the sound both fall while the cascade is partly filled.
    for (int frames : {1, 2, 5, 9}) {
        Rig rig;
        const auto in = noise(frames);
        rig.load(in, 1);
        auto out = rig.apply({9, 10});
        // The last section has only the weight -1 on x1, so it gives v - x1, the difference
        // between neighbouring samples.
        auto want = cascade_reference(in,
                                      {{-1.7823256, -1.9938864, 1, 0.9971261},
                                       {-1.9981713, -1.8579881, 1, 0.9825214},
                                       {-1.7151492, -1.9844167, 1, 0.9884184},
                                       {-1.9986272, -1.8447412, 1, 0.9437456},
                                       {-1.3382862, -1.9602273, 1, 0.9671799},
                                       {-1.9994689, -1.8529558, 1, 0.9088917},
                                       {1, -1.903171, 0, 0.92280036},
                                       {-1, 0, 0, 0}},
                                      0.00022546378);
        EXPECT_LT(max_difference(out, want), 1e-6) << frames;
    }
}

TEST(Ellipse, EverySetIsStable) {
    for (int k = 0; k < 11; ++k) {
        Rig rig;
        // Uniform noise in [-1, 1) has an rms of about 0.58. An unstable section would grow over
        // one second, so the second half is held to a bound of 2.
        rig.load(noise(44100), 1);
        auto out = rig.apply({9, float(k)});
        EXPECT_LT(rms(out, 22050), 2) << "set " << k;
        EXPECT_TRUE(std::isfinite(rms(out))) << "set " << k;
    }
}

// A resonator (scale mode s) written out in double.
struct ReferenceResonator {
    double g = 0, c2 = 0, c3 = 0, y1 = 0, y2 = 0;
    // Retunes without touching y1 and y2, so a sweep can call it before every sample and the
    // resonance carries on. c3 follows from the bandwidth alone: 40 Hz at 44100 Hz gives
    // exp(-0.0057) = 0.9943. Mode 0 scales the peak response to 1; the other branch keeps the
    // power of white noise unchanged.
    void setup(double f, double b, int s, double sr) {
        c3 = std::exp(-2 * tk::pi * b / sr);
        c2 = 4 * c3 / (c3 + 1) * std::cos(2 * tk::pi * f / sr);
        g = s == 0 ? (1 - c3) * std::sqrt(1 - c2 * c2 / (4 * c3))
                   : std::sqrt((1 - c3) / (1 + c3) * ((1 + c3) * (1 + c3) - c2 * c2));
    }
    double run(double x) {
        double y = g * x + c2 * y1 - c3 * y2;
        y2 = y1, y1 = y;
        return y;
    }
};

TEST(Sweepreson, EqualBoundsAreAFixedResonator) {
    Rig rig;
    const auto in = noise(2 * 4000);
    rig.load(in, 2);
    // Parameters are the two bounds, the bandwidth as a fraction of the centre, the sweep speed
    // and the starting phase in cycles. Equal bounds make the sweep 0 wide, so the centre stays at
    // 800 Hz and the bandwidth at 800 x 0.05 = 40 Hz.
    auto out = rig.apply({5, 800, 800, 0.05f, 1.5f, 0.3f});
    ReferenceResonator r[2];
    for (auto& one : r) one.setup(800, 40, 2, 44100);
    for (int i = 0; i < 4000; ++i)
        for (int c = 0; c < 2; ++c) ASSERT_NEAR(out[2 * i + c], r[c].run(in[2 * i + c]), 2e-3) << i;
}

TEST(Sweepreson, FollowsTheSweepAndMendsThePhase) {
    Rig rig;
    const auto in = noise(3000);
    rig.load(in, 1);
    auto out = rig.apply({5, 200, 2000, 0.1f, 3, 0.25f});
    ReferenceResonator r;
    // Half the width of the sweep is (2000 - 200) / 2 = 900, so the centre runs between 200 and
    // 2000 Hz. Three cycles a second move the phase by 0.557 table steps a sample.
    const double h = 900, step = 8192 * 3 / 44100.0;
    // A quarter cycle is step 2048, where the sine is 1 and the sweep starts at 2000 Hz.
    double phase = 0.25 * 8192;
    r.setup(std::sin(2 * tk::pi * int(phase) / 8192) * h + h + 200, 0, 2, 44100);
    for (int i = 0; i < 3000; ++i) {
        // The phase moves before the centre is read, so the first sample already uses the second
        // position. 3000 samples advance it by about 1672 steps, to 3720, so no wrap is needed
        // here.
        phase += step;
        double f = std::sin(2 * tk::pi * int(phase) / 8192) * h + h + 200;
        r.setup(f, f * 0.1, 2, 44100);
        ASSERT_NEAR(out[i], r.run(in[i]), 2e-3) << i;
    }
    rig.load(in, 1);
    rig.apply({5, 200, 2000, 0.1f, 3, 1.5f});
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0], "sweepreson: given > 1 initial phase");
    rig.load(in, 1);
    rig.apply({5, 200, 2000, 0.1f, 3, 1});  // a phase of a whole cycle reads the table's start
    EXPECT_EQ(rig.lines.size(), 1u);
    EXPECT_TRUE(std::isfinite(rms(rig.sound())));
}

// A fast sweep passes every table entry several times, from both sides of the
// sine's peaks: each pass must meet the same centre again.
TEST(Sweepreson, FastSweepsOverManyCycles) {
    Rig rig;
    const auto in = noise(2 * 8820);
    rig.load(in, 2);
    auto out = rig.apply({5, 300, 3000, 0.05f, 40, 0.9f});
    ReferenceResonator r[2];
    const double h = 1350, step = 8192 * 40 / 44100.0;
    // The 0.9f is kept in float because the process receives it that way; a slightly different
    // start could make int(phase) fall on another step.
    double phase = 0.9f * 8192.0;
    double f = std::sin(2 * tk::pi * int(phase) / 8192) * h + h + 300;
    for (auto& one : r) one.setup(f, f * 0.05, 2, 44100);
    for (int i = 0; i < 8820; ++i) {
        // 40 cycles a second advance 7.43 steps a sample; the 8820 frames cover 0.2 s, or 8
        // cycles, so the phase has to wrap.
        phase += step;
        while (phase >= 8192) phase -= 8192;
        f = std::sin(2 * tk::pi * int(phase) / 8192) * h + h + 300;
        for (int c = 0; c < 2; ++c) {
            r[c].setup(f, f * 0.05, 2, 44100);
            ASSERT_NEAR(out[2 * i + c], r[c].run(in[2 * i + c]), 2e-3) << i;
        }
    }
}

TEST(Resonenv, ShortNotesUseFourQuarters) {
    Rig rig;
    const auto in = noise(4410);  // 0.1 s, shorter than A + D + R = 0.3 s
    rig.load(in, 1);
    auto out = rig.apply({18, 0.1f, 0.1f, 0.1f, 300, 1300, 900, 500, 0.1f});
    // The envelope table remains in the shared state after the run, so it can be checked apart
    // from the sound.
    const float* e = rig.state.envelope;
    // A quarter of the 32768 entries. The levels run 300, 1300, 900, 900, 500, which puts the
    // middle of the attack at 800, of the decay at 1100 and of the release at 700.
    const int q = 8192;
    EXPECT_FLOAT_EQ(e[0], 300);
    EXPECT_NEAR(e[q / 2], 800, 1e-2);
    EXPECT_FLOAT_EQ(e[q], 1300);
    EXPECT_NEAR(e[q + q / 2], 1100, 1e-2);
    EXPECT_FLOAT_EQ(e[2 * q], 900);
    EXPECT_FLOAT_EQ(e[3 * q - 1], 900);
    EXPECT_FLOAT_EQ(e[3 * q], 900);
    EXPECT_NEAR(e[3 * q + q / 2], 700, 1e-2);

    ReferenceResonator r;  // the output follows that envelope
    r.setup(300, 30, 2, 44100);
    const double step = 32768.0 / 4410;
    double u = 0;
    for (int i = 0; i < 4410; ++i) {
        // The position advances before it is read and is held at the last entry: 4410 steps of
        // 7.43 would reach 32768, one past the end.
        u = std::min(u + step, 32767.0);
        double f = e[int(u)];
        r.setup(f, f * 0.1, 2, 44100);
        ASSERT_NEAR(out[i], r.run(in[i]), 2e-3) << i;
    }
}

TEST(Resonenv, SegmentsFollowTheirTimesAndWildLevelsAreReplaced) {
    Rig rig;
    rig.load(noise(44100), 1);  // 1 s: A 0.25, D 0.25, R 0.25, S 0.25
    // The attack of 0.125 s takes 4096 of the 32768 entries, the decay of 0.25 s takes 8192, the
    // release of 0.125 s another 4096, and the sustain gets the remaining 16384. The three wild
    // levels become 250, 1250 and 950, while 500 is kept.
    rig.apply({18, 0.125f, 0.25f, 0.125f, 30000, -30000, 25000, 500, 0.1f});
    const float* e = rig.state.envelope;
    EXPECT_FLOAT_EQ(e[0], 250);      // L1 replaced
    EXPECT_FLOAT_EQ(e[4096], 1250);  // attack: 0.125 of 1 s
    EXPECT_FLOAT_EQ(e[4096 + 8192], 950);
    EXPECT_FLOAT_EQ(e[32767 - 4096 + 1], 950);  // sustain 0.5 s
    // The release falls 450 over 4096 entries, 0.11 each, so the last entry may still be a step
    // above its target.
    EXPECT_NEAR(e[32767], 500, 0.2);
}

// ------------------------------------------------------------ delays

// A feedback comb of `loop` samples: y[n] = v[n - loop], v[n] = g v[n - loop] + x[n].
struct ReferenceComb {
    std::vector<double> v;
    int loop, pos = 0;
    double g;
    ReferenceComb(int l, double gain) : v(l, 0.0), loop(l), g(gain) {}
    double run(double x) {
        // Reading the slot before overwriting it gives a delay of exactly `loop` samples.
        double y = v[pos];
        v[pos] = g * y + x;
        pos = (pos + 1) % loop;
        return y;
    }
};

TEST(Comber, TailAndFade) {
    Rig rig;
    const auto in = noise(2 * 44100);
    rig.load(in, 2);
    auto out = rig.apply({6, 0.01f, 0.5f, 0.5f});
    ASSERT_EQ(rig.s.frame_count, 44100 + 22050);
    // 0.01 s is a loop of 441 samples; the closing fade lasts 0.04 s, or 1764 frames.
    const int loop = int(0.01f * 44100 + 0.5), F = int(44100 * 0.04);
    ReferenceComb combs[2] = {{loop, 0.5}, {loop, 0.5}};
    const int L = 66150;
    for (int i = 0; i < L; ++i)
        for (int c = 0; c < 2; ++c) {
            double x = i < 44100 ? in[2 * i + c] : 0;
            // The dry sound is added only while it lasts. After frame 44100 the comb runs on with
            // a zero input and rings out through the tail.
            double want = (i < 44100 ? x : 0) + combs[c].run(x);
            if (i >= L - F) want *= 1 - double(i - (L - F)) / F;
            ASSERT_NEAR(out[2 * i + c], want, 1e-4) << i;
        }
    // The last frame has a gain of 1 / 1764.
    EXPECT_NEAR(out.back(), 0, 1e-3);

    rig.load(in, 2);
    EXPECT_EQ(rig.apply({6, 0, 0.5f, 0.5f}), in);
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0], "comber got bad delay value\n");
}

TEST(Slidecomb, EqualDelaysAreAFixedComb) {
    Rig rig;
    const auto in = noise(20000);
    rig.load(in, 1);
    const float d = 0.005f;
    auto out = rig.apply({7, d, d, 0.7f, 0.2f});
    const int L = 20000 + 8820, F = 1764;
    ASSERT_EQ(rig.s.frame_count, L);
    // put(g y + x); y = read(d): the value put D - 1 samples before, interpolated
    const double t = double(d) * 44100;
    const int k = int(t);
    const double r = t - k;
    std::vector<double> v(L, 0.0);
    double y = 0;
    for (int i = 0; i < L; ++i) {
        double x = i < 20000 ? in[i] : 0;
        // The value fed back is the y read for the previous sample, since the new sample is
        // written before the line is read.
        v[i] = 0.7 * y + x;
        auto at = [&](int j) { return j >= 0 ? v[j] : 0.0; };
        y = at(i - k + 1) + (at(i - k) - at(i - k + 1)) * r;
        double want = (i < 20000 ? x : 0) + y;
        if (i >= L - F) want *= 1 - double(i - (L - F)) / F;
        ASSERT_NEAR(out[i], want, 1e-4) << i;
    }
}

TEST(Reverb1, BalanceOneIsTheDrySound) {
    Rig rig;
    const auto in = noise(2 * 10000);
    rig.load(in, 2);
    // The parameters are feedback, balance and tail; 0.3 s adds 13230 frames, which have to be
    // silent when the balance is fully dry.
    auto out = rig.apply({8, 0.7f, 1, 0.3f});
    ASSERT_EQ(rig.s.frame_count, 10000 + 13230);
    for (int i = 0; i < 2 * 10000; ++i) ASSERT_NEAR(out[i], in[i], 1e-4) << i;
    EXPECT_LT(rms(out, 2 * 10000), 1e-4);

    rig.load(in, 2);  // balance 0: wet only, a real reverb tail
    out = rig.apply({8, 0.7f, 0, 0.3f});
    EXPECT_GT(rms(out, 2 * 10000), 1e-3);
    EXPECT_TRUE(rig.lines.empty());
    rig.load(in, 2);
    rig.apply({8, 1.5f, 0, 0.3f});
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0], "reverb1 does not like feedback values over 1.");
}

TEST(Comb4, NeverBeyondHalfTheHalf) {
    Rig rig(44100, 0.5);  // at most 22050 frames
    rig.load(noise(2 * 10000), 2);
    // A tail of 30 s is asked for, but the result stops at the frames that fit in one half.
    rig.apply({16, 100, 200, 300, 400, 0.9f, 30});
    EXPECT_EQ(rig.s.frame_count, 22050);
    EXPECT_TRUE(std::isfinite(rms(rig.sound())));

    rig.load(noise(100), 1);
    // 6 Hz needs a loop of 1 / 6 = 0.1667 s, longer than a comb line allows. The sound keeps its
    // 100 frames, so no tail is added on refusal.
    rig.apply({16, 100, 200, 6, 400, 0.9f, 1});
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0], "comb4: 0.166667 is too long loop");
    EXPECT_EQ(rig.s.frame_count, 100);
}

TEST(Comb4, IsTheSumOfFourCombsThenTheHighPass) {
    Rig rig;
    std::vector<float> in(2000, 0.f);
    in[0] = 1;
    rig.load(in, 1);
    auto out = rig.apply({16, 441, 882, 1470, 2205, 0.5f, 0.05f});
    const int L = 2000 + 2205, F = 1764;
    ASSERT_EQ(rig.s.frame_count, L);
    // The loops are the rate divided by each frequency: 44100 / 441 = 100 samples, then 50, 30 and
    // 20.
    ReferenceComb combs[4] = {{100, 0.5}, {50, 0.5}, {30, 0.5}, {20, 0.5}};
    std::vector<float> summed(L);
    for (int i = 0; i < L; ++i) {
        double x = i < 2000 ? in[i] : 0, sum = 0;
        for (auto& c : combs) sum += c.run(x);
        // The dry sound is not part of the sum, and the fade comes before the high-pass. Fading
        // after it would give other samples at the end.
        if (i >= L - F) sum *= 1 - double(i - (L - F)) / F;
        summed[i] = float(sum);
    }
    auto want = cascade_reference(summed,
                                  {{-1.9999924, -1.9992481, 1, 0.9992802},
                                   {-1.9999956, -1.996408, 1, 0.99645996},
                                   {-1.9999994, -1.9805074, 1, 0.980694}},
                                  0.98817414);
    EXPECT_LT(max_difference(out, want), 1e-3);
}

TEST(Ringfeed, RingIntoCombIntoResonator) {
    Rig rig;
    const auto in = noise(5000);
    rig.load(in, 1);
    auto out = rig.apply({17, 441, 441, 0.5f, 1000, 0.1f, 0.01f});
    // A tail of 0.01 s would be 441 frames, yet 1764 are added: the tail is at least as long as
    // the closing fade.
    const int L = 5000 + 1764;
    ASSERT_EQ(rig.s.frame_count, L);
    ReferenceComb comb(100, 0.5);
    ReferenceResonator r;
    r.setup(1000, 100, 0, 44100);
    for (int i = 0; i < L; ++i) {
        // 441 Hz advances 8192 x 441 / 44100 = 81.92 table steps a sample. The index is truncated
        // as in a table read.
        double x = i < 5000 ? in[i] * std::sin(2 * tk::pi * int(i * 81.92) / 8192) : 0;
        double want = r.run(comb.run(x));
        if (i >= L - 1764) want *= 1 - double(i - (L - 1764)) / 1764;
        ASSERT_NEAR(out[i], want, 2e-3) << i;
    }
    rig.load(in, 1);
    rig.apply({17, 441, 0, 1.5f, 1000, 0.1f, 0.01f});
    // Both faults are reported in one run, the comb frequency before the feedback.
    ASSERT_EQ(rig.lines.size(), 2u);
    EXPECT_EQ(rig.lines[0], "zero comb resonance is bad luck");
    EXPECT_EQ(rig.lines[1], "ringfeed dislikes feedback values >= 1");
}

TEST(Flange, SweptFeedbackDelay) {
    Rig rig;
    const auto in = noise(3000);
    rig.load(in, 1);
    auto out = rig.apply({2, 200, 1000, 2, 0.5f, 0});
    // The feedback of 0.5 times a quarter second gives a tail of 5512 frames, after truncating
    // 5512.5.
    const int L = 3000 + int(0.5f * 0.25 * 44100);
    ASSERT_EQ(rig.s.frame_count, L);
    // The frequencies are inverses of the delays: 200 Hz is 0.005 s and 1000 Hz is 0.001 s, so the
    // delay swings by 0.002 s around 0.003 s, from 44.1 to 220.5 samples.
    const double M = 1 / 200.0, D = 1 / 1000.0, h = (M - D) / 2, centre = h + D;
    std::vector<double> v(L, 0.0);
    double y = 0, phase = 0;
    for (int i = 0; i < L; ++i) {
        double d = std::max(std::sin(2 * tk::pi * int(phase) / 8192) * h + centre, 0.00001) * 44100;
        phase += 8192 * 2 / 44100.0;
        double x = i < 3000 ? in[i] : 0;
        v[i] = x + 0.5 * y;
        int k = int(d);
        double r = d - k;
        auto at = [&](int j) { return j >= 0 ? v[j] : 0.0; };
        y = at(i - k + 1) + (at(i - k) - at(i - k + 1)) * r;
        ASSERT_NEAR(out[i], (i < 3000 ? x : 0) + y, 1e-3) << i;
    }
}

TEST(Feed1, GrowsByItsTailAndStaysFinite) {
    Rig rig;
    rig.load(noise(2 * 10000), 2);
    rig.apply({11, 0.01f, 0.3f, 0.2f, 0.4f, 0.5f});
    ASSERT_EQ(rig.lines.size(), 1u);
    EXPECT_EQ(rig.lines[0], "feed1: too high max delay, adjusted");
    // The length goes through seconds and is truncated on the way back, so the reference repeats
    // that computation instead of adding frame counts.
    EXPECT_EQ(rig.s.frame_count, int((10000 / 44100.0 + 0.5f) * 44100));
    auto out = rig.sound();
    EXPECT_TRUE(std::isfinite(rms(out)));
    EXPECT_GT(rms(out, 2 * 10000), 1e-4);  // the echoes ring on
    // F1 spans the first delay's range exactly
    const float* F1 = rig.state.function_tables[0];
    EXPECT_FLOAT_EQ(*std::min_element(F1, F1 + 8192), 0.01f);
    // The maximum asked for was 0.3 s; the table ends at the 0.25 s it was lowered to.
    EXPECT_FLOAT_EQ(*std::max_element(F1, F1 + 8192), 0.25f);
}

TEST(Feed1, ControlTablesAndTheTwoFeedbackStages) {
    Rig rig;
    const auto in = noise(2 * 3000);
    rig.load(in, 2);
    const float d1 = 0.002f, d2 = 0.01f, ra = 0.3f, rb = 0.7f, T = 0.05f;
    auto out = rig.apply({11, d1, d2, ra, rb, T});
    // U is the whole duration in seconds, sound and tail. Each control table is spread over it
    // once.
    const double sr = 44100, U = 3000 / sr + T;
    const int L = int(U * sr);
    ASSERT_EQ(rig.s.frame_count, L);

    // the four tables: two sine steps whose phases run on from table to table
    const double sa[4] = {ra, ra * 1.25, ra * 0.35, ra * 0.55};
    const double sb[4] = {rb, rb * 0.75, rb * 1.25, rb * 2.25};
    const double lo[4] = {d1, d1 * 0.5, 0.1, 0.1}, hi[4] = {d2, d2 * 2, 0.7, 0.7};
    // Set once, before the loop over the tables; starting each table at these phases again would
    // change tables 1 to 3.
    double pa = 0.13 * 8192, pb = 0.251 * 8192;
    std::vector<std::vector<double>> F(4, std::vector<double>(8192));
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 8192; ++i) {
            F[t][i] = double(rig.sine[int(pa)]) + rig.sine[int(pb)];
            pa += sa[t] / U;
            pb += sb[t] / U;
            if (pa >= 8192) pa -= 8192;
            if (pb >= 8192) pb -= 8192;
        }
        const auto [mn, mx] = std::minmax_element(F[t].begin(), F[t].end());
        const double low = *mn, span = *mx - *mn;
        // Stretches the raw sum so that its smallest value lands on lo and its largest on hi.
        for (auto& v : F[t]) v = lo[t] + (v - low) * (hi[t] - lo[t]) / span;
        for (int i = 0; i < 8192; i += 61)
            ASSERT_NEAR(rig.state.function_tables[t][i], F[t][i], 1e-5 * hi[t]) << t << " " << i;
    }

    // both stages, each channel on its own pair of lines
    for (int c = 0; c < 2; ++c) {
        std::vector<double> a(L), b(L);
        auto read = [](const std::vector<double>& v, int i, double t) {
            const int k = int(t);
            const double r = t - k;
            auto at = [&](int j) { return j >= 0 ? v[j] : 0.0; };
            return at(i - k + 1) + (at(i - k) - at(i - k + 1)) * r;
        };
        double s1 = 0, s2 = 0, u = 0;
        for (int i = 0; i < L; ++i) {
            // The table index is taken before the position advances, so the first sample uses
            // entry 0.
            const int k = int(u);
            u += 8192 / sr / U;
            if (u >= 8192) u = 0;
            // The process's own tables are used here. They were checked above, so this part tests
            // only the delay stages.
            const float* f[4] = {rig.state.function_tables[0], rig.state.function_tables[1],
                                 rig.state.function_tables[2], rig.state.function_tables[3]};
            const bool within = i < 3000;
            const double x = within ? in[2 * i + c] : 0;
            // Once the sound has ended, the first stage takes neither input nor feedback; only
            // what is still in its line comes out. The second stage keeps its feedback and rings
            // on.
            s1 = within ? f[2][k] * s1 + x : 0;
            a[i] = s1;
            // s1 and s2 each serve twice: as the value written into the line, then as the delayed
            // value read from it, which is fed back at the next sample.
            s1 = read(a, i, f[0][k] * sr);
            s2 = f[3][k] * s2 + s1;
            b[i] = s2;
            s2 = read(b, i, f[1][k] * sr);
            ASSERT_NEAR(out[2 * i + c], within ? x + s2 : s2, 1e-3) << c << " " << i;
        }
    }
}

TEST(Stereovib, MonoBecomesStereoOfTheSameLength) {
    Rig rig;
    const auto in = noise(10000);
    rig.load(in, 1);
    auto out = rig.apply({19, 0.1f, 0.3f, 0.005f});
    EXPECT_EQ(rig.s.channels, 2);
    EXPECT_EQ(rig.s.frame_count, 10000);
    EXPECT_EQ(rig.s.in_start, rig.m);
    // the first channel is the input delayed by centre + h sin: h = 0.002, centre 0.003
    const double h = (0.005 - 0.001) / 2, centre = h + 0.001;
    double phase = 0;
    for (int i = 0; i < 10000; ++i) {
        double d = (std::sin(2 * tk::pi * int(phase) / 8192) * h + centre) * 44100;
        // At 0.1 cycles a second the phase moves only about 186 of 8192 steps over the 10000
        // frames.
        phase += 8192 * 0.1 / 44100;
        int k = int(d);
        double r = d - k;
        auto at = [&](int j) { return j >= 0 ? double(in[j]) : 0.0; };
        double want = at(i - k + 1) + (at(i - k) - at(i - k + 1)) * r;
        ASSERT_NEAR(out[2 * i], want, 1e-3) << i;
    }
    // The second channel sweeps at its own speed of 0.3, so an output with two equal channels
    // would fail.
    double apart = 0;  // the second channel has its own sweep
    for (int i = 0; i < 10000; ++i)
        apart = std::max(apart, std::fabs(double(out[2 * i]) - out[2 * i + 1]));
    EXPECT_GT(apart, 1e-2);
}

// ------------------------------------------------------------ rates and limits

// Blocks sized at 22050 Hz, processes at 96000 Hz: the longest delays, loops and
// tails stay inside the blocks (the sanitizers watch the exact-size block).
TEST(Processes, HigherRateThanTheBlocksWereSizedFor) {
    // Long settings on purpose. One second of delay is 96000 samples at the running rate, over
    // four times the samples of a second at the rate the block was sized for.
    const std::vector<std::vector<float>> lists = {
        {6, 1, 0.9f, 0.5f},
        {7, 0.03f, 1, 0.9f, 0.5f},
        {2, 1.5f, 4000, 2, 0.9f, 0.5f},
        {8, 0.99f, 0.5f, 0.8f},
        {11, 0.1f, 0.25f, 0.5f, 0.5f, 1},
        {16, 100, 100, 100, 100, 0.99f, 1},
        {17, 100, 6.7f, 0.9f, 1000, 0.1f, 1},
        {19, 0.5f, 0.5f, 1},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE("process " + std::to_string(int(list[0])));
        Rig rig(96000, 2, 22050);
        rig.load(noise(2 * 96000), 2);
        rig.run(list);
        EXPECT_TRUE(std::isfinite(rms(rig.sound())));
        // No result may be longer than one half can hold in stereo, whatever tail was asked for.
        EXPECT_LE(rig.s.frame_count, rig.m / 2);
    }
}

// Blocks sized for a very low rate still hold every loop's header.
TEST(Processes, VeryLowRates) {
    for (float rate : {1.f, 7.f, 100.f}) {
        SCOPED_TRACE(rate);
        for (int code = 0; code < process_count; ++code) {
            // Dividing by the rate keeps a half at about 800 floats, or 400 stereo frames, at each
            // of the rates.
            Rig rig(rate, 400 / rate, rate);
            rig.load(noise(2 * 100), 2);
            // One list serves the other codes: it holds nine parameters and each process reads as
            // many as it takes from the front. For process 16 these would be frequencies of 2 and
            // 0.5 Hz, with loops of 0.5 and 2 s that are too long, so it gets a list of its own.
            std::vector<float> list = {float(code), 2,    0.5f, 0.5f, 0.5f,
                                       0.5f,        0.5f, 300,  900,  0.5f};
            if (code == 16) list = {16, 10, 20, 30, 40, 0.5f, 1};
            rig.run(list);
            EXPECT_LE(rig.s.frame_count, rig.m / 2);
        }
    }
}

TEST(Processes, SharedStateSizes) {
    Rig rig;
    // Lower bounds in floats at 44100 Hz: one second for a long line, a quarter of a second for a
    // short one and 0.15 s for a comb, each with a few floats more.
    EXPECT_GE(rig.state.long_delay_floats, 44100 + 4);
    EXPECT_GE(rig.state.short_delay_floats, 11025 + 1);
    EXPECT_GE(rig.state.comb_floats, int(0.15 * 44100 + 0.5) + 3);
    EXPECT_EQ(rig.state.sized_rate, 44100);
    // 2 long, 4 short, 4 combs, 20 sections, shape, four function tables, envelope
    EXPECT_EQ(shared_state_floats(44100),
              std::size_t(2 * rig.state.long_delay_floats + 4 * rig.state.short_delay_floats +
                          4 * rig.state.comb_floats + 160 + 65536 + 4 * 8192 + 32768));
    std::vector<float> table(sine_table_size);
    // The Rig fills its sine table from the formula, so the library's own filling is checked here,
    // at every 97th entry.
    fill_sine_table(table.data());
    for (int i = 0; i < sine_table_size; i += 97)
        EXPECT_NEAR(table[i], std::sin(2 * tk::pi * i / sine_table_size), 1e-7);
}

}  // namespace
