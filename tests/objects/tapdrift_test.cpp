// tapdrift~: the tests both lines share, then its own hold and resize.
#define TAPLINE_CLASS "tapdrift~"
#define TAPLINE_SWEEP false
#include "tests/objects/tapline_tests.h"

namespace {

// Hold with a 100-sample delay repeats the last 100 samples; the input is
// ignored meanwhile.
TEST_F(TapLine, HoldRepeatsTheLastDelay) {
    auto in = noise(1000, 11);
    start("500 100", in);
    next(304);
    host::send_text(x, "inf_hold 1");
    auto got = next(400);
    for (long j = 0; j < 400; ++j) ASSERT_EQ(got[j], in[204 + j % 100]) << j;
    host::send_text(x, "inf_hold 0");  // the input comes back in, 100 samples later
    auto after = next(200);
    for (long j = 100; j < 200; ++j) ASSERT_EQ(after[j], in[604 + j]) << j;
}

TEST_F(TapLine, InterpolationIsTheFourthArgument) {
    for (long flag : {0L, 1L}) {
        restart_host();
        std::vector<float> in(100, 0.0f);
        in[0] = 1.0f;
        start("50 7.25 0 " + std::to_string(flag), in);
        auto got = next(100);
        EXPECT_EQ(got[7], flag ? 0.75f : 1.0f);
        EXPECT_EQ(got[8], flag ? 0.25f : 0.0f);
    }
}

// A line shortened under the write position: the next block reports it (with
// the class name in hold) and restarts at 0.
TEST_F(TapLine, BadPhaseAfterAShorterLine) {
    for (bool hold : {false, true}) {
        restart_host();
        start("50 10", std::vector<float>(200, 0.5f));
        next(48);
        if (hold) host::send_text(x, "inf_hold 1");
        host::dsp_stop();
        host::set_sample_rate(500);  // 25 samples
        host::clear_console();
        host::dsp_start();
        next(16);
        ASSERT_EQ(entries().size(), 1u) << console_dump();
        EXPECT_TRUE(entries()[0].is_error);
        EXPECT_EQ(entries()[0].text, hold ? "tapdrift~: bad phase 48" : "bad phase 48");
        host::buffer_new("dst", 27, 1);
        host::send_text(x, "copy_to_buffer dst");
        const float* b = host::buffer_get("dst")->b_samples;
        for (long i = 0; i < 27; ++i)
            ASSERT_EQ(b[i], !hold && i < 16 ? 0.5f : 0.0f) << i;  // written from 0
    }
}

}  // namespace
