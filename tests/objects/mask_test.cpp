#include <cstdint>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

class Mask : public ObjectTest {
  protected:
    t_object* src = nullptr;
    t_object* out = nullptr;
    std::size_t seen = 0;  // tapped samples already looked at

    void start(const std::string& text) {
        open(text, {{{}, true}});
        ASSERT_NE(x, nullptr);
        src = sources.at(0);
        out = taps.at(0);
    }

    // Runs one 64-sample block with one click of value v at sample 10 and
    // returns the output there; every other output sample must be 0.
    float hit(float v = 1.0f) {
        host::set_source(src, clicks(64, {{10, v}}));
        host::run(1);
        const auto& got = host::tapped(out);
        EXPECT_EQ(got.size(), seen + 64);
        for (std::size_t i = 0; i < 64; ++i)
            if (i != 10) {
                EXPECT_EQ(got[seen + i], 0.0f) << "sample " << i;
            }
        float r = got[seen + 10];
        seen += 64;
        return r;
    }
    std::vector<float> hits(int count) {
        std::vector<float> r;
        for (int k = 0; k < count; ++k) r.push_back(hit());
        return r;
    }
};

// Clicks at irregular places with values that are never 0.
std::vector<float> click_train(long length, std::vector<long>& at) {
    std::vector<float> v(static_cast<std::size_t>(length), 0.0f);
    std::uint32_t state = 12345;
    for (long i = 3; i < length;) {
        at.push_back(i);
        v[static_cast<std::size_t>(i)] = (i % 3 == 0) ? -0.75f : 2.0f;
        state = state * 1664525u + 1013904223u;
        i += 1 + static_cast<long>(state >> 24) % 23;  // gaps of 1 to 23 samples
    }
    return v;
}

class MaskSizes : public Mask, public ::testing::WithParamInterface<long> {};

// Each click k becomes mask value k modulo the length, on its own sample,
// whatever the vector size (above the 8192-sample copy too) and in place.
TEST_P(MaskSizes, EveryClickTakesTheNextMaskValue) {
    host::set_vector_size(GetParam());
    const long total = 30000;
    std::vector<long> at;
    auto train = click_train(total, at);
    struct Case {
        const char* text;
        std::vector<float> mask;
    };
    const Case cases[] = {{"mask~ 1 0 1 0", {1, 0, 1, 0}}, {"mask~ 0.5 1", {0.5f, 1}}};
    std::vector<t_object*> taps;
    for (const Case& c : cases) {
        t_object* m = make(c.text);
        t_object* s = host::source(train);  // one listener: the outlet may share its vector
        ASSERT_TRUE(host::connect(s, 0, m, 0));
        taps.push_back(host::tap(m, 0));
    }
    host::dsp_start();
    run_samples(total);
    for (std::size_t c = 0; c < 2; ++c) {
        std::vector<float> want(static_cast<std::size_t>(total), 0.0f);
        for (std::size_t k = 0; k < at.size(); ++k)
            want[static_cast<std::size_t>(at[k])] = cases[c].mask[k % cases[c].mask.size()];
        auto got = host::tapped(taps[c]);
        got.resize(static_cast<std::size_t>(total));
        EXPECT_EQ(got, want) << cases[c].text;
    }
}

INSTANTIATE_TEST_SUITE_P(VectorSizes, MaskSizes, ::testing::Values(1L, 64L, 1000L, 10000L));

TEST_F(Mask, PlayOnceEndsInTheMiddleOfALargeBlock) {
    host::set_vector_size(10000);
    x = make("mask~ 1 2 3");
    auto in = clicks(
        20000,
        {{100, 1.0f}, {9000, 1.0f}, {9100, 1.0f}, {9300, 1.0f}, {9999, 1.0f}, {10005, 1.0f}});
    src = host::source(in);
    ASSERT_TRUE(host::connect(src, 0, x, 0));
    out = host::tap(x, 0);
    host::dsp_start();
    send("playonce 0");
    host::run(2);
    auto want = clicks(20000, {{100, 1.0f}, {9000, 2.0f}, {9100, 3.0f}});
    EXPECT_EQ(host::tapped(out), want);
    // "playonce" starts it again
    send("playonce 0");
    host::set_source(src, clicks(100, {{5, 1.0f}, {6, 1.0f}, {7, 1.0f}, {8, 1.0f}}));
    host::run(1);
    std::vector<float> again(host::tapped(out).begin() + 20000, host::tapped(out).end());
    EXPECT_EQ(again, clicks(10000, {{5, 1.0f}, {6, 2.0f}, {7, 3.0f}}));
}

TEST_F(Mask, NoloopMutesAfterTheCurrentMask) {
    start("mask~ 1 2");
    EXPECT_EQ(hits(3), (std::vector<float>{1, 2, 1}));
    send("noloop 1");
    EXPECT_EQ(hits(3), (std::vector<float>{2, 0, 0}));
    send("noloop 0");
    EXPECT_EQ(hits(1), (std::vector<float>{0}));  // still muted
    send("mute 0");
    EXPECT_EQ(hits(3), (std::vector<float>{1, 2, 1}));
}

TEST_F(Mask, IndexModePicksThePositionFromTheClick) {
    start("mask~ 10 20 30 40");
    send("indexmode 1");
    struct Case {
        float click, want;
    };
    const Case cases[] = {
        {3, 30},                  // the third value
        {1, 10},     {4.9f, 40},  // truncated: position 3
        {0.5f, 10},               // -0.5 truncates to position 0
        {-0.5f, 40},              // position -1: the last value
        {7, 30},                  // position 6 wraps to 2
        {-3, 10},                 // position -4 wraps to 0
        {1e30f, 10},              // far outside, still inside the mask
    };
    for (const Case& c : cases) EXPECT_EQ(hit(c.click), c.want) << "click " << c.click;
    // leaving index mode continues after the last position used
    send("indexmode 0");
    EXPECT_EQ(hit(5), 20);
}

TEST_F(Mask, PhaseLockKeepsThePositionAcrossRecalls) {
    start("mask~ 1 2 3 4");
    send("addmask 1 10 20 30 40 50 60");
    send("addmask 2 100 200");
    EXPECT_EQ(hits(2), (std::vector<float>{1, 2}));
    send("phaselock 1");
    send("recall 1");
    EXPECT_EQ(hits(3), (std::vector<float>{30, 40, 50}));
    send("recall 2");  // position 5 lies beyond the new mask: index 0
    EXPECT_EQ(hits(3), (std::vector<float>{100, 200, 100}));
    send("phaselock 0");
    send("recall 0");
    EXPECT_EQ(hits(2), (std::vector<float>{1, 2}));
    // replacing the current mask by a shorter one restarts it at the end of it
    send("addmask 0 7");
    EXPECT_EQ(hits(2), (std::vector<float>{7, 7}));
}

TEST_F(Mask, SequenceRecallsTheNextMaskAtEachCompletion) {
    start("mask~ 1");
    send("addmask 1 2 2");
    send("addmask 2 3 3 3");
    send("sequence 1 2");
    EXPECT_EQ(hits(10), (std::vector<float>{2, 2, 3, 3, 3, 2, 2, 3, 3, 3}));
    host::clear_console();
    send("sequence -1");
    EXPECT_EQ(lines(), std::vector<std::string>{"sequencing turned off"});
    EXPECT_EQ(hits(5), (std::vector<float>{2, 2, 2, 2, 2}));  // mask 1 goes on alone
    send("sequence 2");                                       // one entry: mask 2 over and over
    EXPECT_EQ(hits(7), (std::vector<float>{3, 3, 3, 3, 3, 3, 3}));
    // an empty location in the sequence is reported from the audio side; the mask stays
    host::clear_console();
    send("sequence 1 5");
    EXPECT_EQ(hits(8), (std::vector<float>(8, 2.0f)));
    auto got = entries();
    ASSERT_EQ(got.size(), 2u) << console_dump();
    for (auto& l : got) {
        EXPECT_TRUE(l.is_error);
        EXPECT_EQ(l.text, "no pattern stored at location 5");
    }
}

// Every recall of an empty location within one block is reported, in order.
TEST_F(Mask, EveryEmptySequenceLocationInABlockIsReported) {
    start("mask~ 7");
    send("sequence 0 5 6");
    host::clear_console();
    host::set_source(src, clicks(64, {{3, 1.0f}, {9, 1.0f}, {20, 1.0f}, {40, 1.0f}}));
    host::run(1);
    // completions recall 5 (empty), 6 (empty), 0, 5 (empty); mask 0 plays on
    auto got = entries();
    ASSERT_EQ(got.size(), 3u) << console_dump();
    const char* want[] = {"no pattern stored at location 5", "no pattern stored at location 6",
                          "no pattern stored at location 5"};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_TRUE(got[i].is_error);
        EXPECT_EQ(got[i].text, want[i]);
    }
    EXPECT_EQ(host::tapped(out), clicks(64, {{3, 7.0f}, {9, 7.0f}, {20, 7.0f}, {40, 7.0f}}));
}

TEST_F(Mask, GateSilencesWhilePositionsAdvance) {
    start("mask~ 1 2 3 4");
    EXPECT_EQ(hit(), 1);
    send("gate 0");
    EXPECT_EQ(hits(2), (std::vector<float>{0, 0}));
    send("gate 1");
    EXPECT_EQ(hit(), 4);
    send("gozero");
    EXPECT_EQ(hit(), 1);
    send("mute 1");  // positions stand still while muted
    EXPECT_EQ(hits(2), (std::vector<float>{0, 0}));
    send("mute 0");
    EXPECT_EQ(hit(), 2);
}

TEST_F(Mask, WithoutAMaskTheOutputIsSilent) {
    host::clear_console();
    start("mask~");
    EXPECT_TRUE(lines().empty()) << console_dump();
    EXPECT_EQ(hits(2), (std::vector<float>{0, 0}));
    host::clear_console();
    send("recall 0");
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_EQ(entries()[0].text, "no pattern stored at location 0");
    send("addmask 3 0.25 -1");
    EXPECT_EQ(hit(), 0);  // stored, not yet current
    send("recall 3.9");   // truncated to 3
    EXPECT_EQ(hits(3), (std::vector<float>{0.25f, -1, 0.25f}));
}

TEST_F(Mask, ShowmaskPostsTheValues) {
    start("mask~ 0.5 1");
    host::clear_console();
    send("showmask 0");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"pattern length is 2", "0: 0.500000", "1: 1.000000"}));
    host::clear_console();
    send("showmask 3");
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_TRUE(entries()[0].is_error);
    EXPECT_EQ(entries()[0].text, "no pattern stored at location 3");
}

TEST_F(Mask, RefusedMessagesChangeNothing) {
    auto numbers = [](const char* head, int count) {
        std::string s = head;
        for (int k = 0; k < count; ++k) s += " 9";
        return s;
    };
    struct Case {
        std::string message;
        std::string error;
    };
    const Case cases[] = {
        {"addmask", "must specify location and mask"},
        {"addmask 0", "must specify location and mask"},
        {numbers("addmask 0", 257), "mask is limited to length 256"},
        {"addmask 1024 9", "illegal location"},
        {"addmask -1 9", "illegal location"},
        {"addmask 1e20 9", "illegal location"},
        {"recall 7", "no pattern stored at location 7"},
        {"recall -2", "no pattern stored at location -2"},
        {"recall 5000", "no pattern stored at location 5000"},
        {"playonce 7", "no pattern stored at location 7"},
        {"sequence", "you must sequence at least 1 mask"},
        {numbers("sequence", 1025), "1025 exceeds possible length for a sequence"},
    };
    start("mask~ 1 2 3");
    EXPECT_EQ(hit(), 1);
    for (const Case& c : cases) {
        host::clear_console();
        send(c.message);
        auto got = entries();
        ASSERT_EQ(got.size(), 1u) << c.message << "\n" << console_dump();
        EXPECT_TRUE(got[0].is_error);
        EXPECT_EQ(got[0].text, c.error);
    }
    send("mute 0");  // "playonce" cleared mute and set play-once before its recall failed
    send("noloop 0");
    EXPECT_EQ(hits(3), (std::vector<float>{2, 3, 1}));
    // the longest mask and sequence are taken
    host::clear_console();
    send(numbers("addmask 1023", 256));
    send(numbers("sequence", 1024));
    // the sequence's first recall finds location 9 empty
    EXPECT_EQ(lines(), std::vector<std::string>{"no pattern stored at location 9"});
    send("recall 1023");
    EXPECT_EQ(hits(2), (std::vector<float>{9, 9}));
}

TEST_F(Mask, CreationValuesBeyondTheMaskRoomAreCut) {
    std::string text = "mask~";
    for (int k = 1; k <= 300; ++k) text.append(" ").append(std::to_string(k));
    host::clear_console();
    start(text);
    auto got = entries();
    ASSERT_EQ(got.size(), 1u) << console_dump();
    EXPECT_TRUE(got[0].is_error);
    EXPECT_EQ(got[0].text, "mask is limited to length 256");
    host::clear_console();
    send("showmask 0");
    EXPECT_EQ(lines().at(0), "pattern length is 256");
    EXPECT_EQ(lines().size(), 257u);
    EXPECT_EQ(lines().back(), "255: 256.000000");
    for (int k = 0; k < 255; ++k) hit();
    EXPECT_EQ(hits(2), (std::vector<float>{256, 1}));
}

TEST_F(Mask, Assist) {
    x = make("mask~");
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Trigger Impulses");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Masked Impulses");
    EXPECT_EQ(host::assist(x, 1, 1, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
}

}  // namespace
