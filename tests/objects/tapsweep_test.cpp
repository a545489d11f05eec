// tapsweep~: the tests both lines share, then its own hold and interpolation.
#define TAPLINE_CLASS "tapsweep~"
#define TAPLINE_SWEEP true
#include "tests/objects/tapline_tests.h"

namespace {

// Hold plays the whole line as it stands, over and over.
TEST_F(TapLine, HoldRepeatsTheWholeLine) {
    auto in = noise(500, 13);
    start("50 10", in);
    next(128);
    host::send_text(x, "inf_hold 1.5");
    auto got = next(200);
    for (long j = 0; j < 200; ++j) ASSERT_EQ(got[j], in[78 + j % 50]) << j;
}

TEST_F(TapLine, InterpolationStartsOnWhateverTheFourthArgument) {
    std::vector<float> in(100, 0.0f);
    in[0] = 1.0f;
    start("50 7.25 0 0", in);
    auto got = next(100);
    EXPECT_EQ(got[7], 0.75f);
    EXPECT_EQ(got[8], 0.25f);
}

// A delay number beyond a line made shorter by a new rate reads at length - 1.
TEST_F(TapLine, NumberDelayClampedToTheLine) {
    std::vector<float> in(200, 0.0f);
    in[20] = 1.0f;
    start("50 40", in);
    host::send_text(x, "interpolate 0");
    host::dsp_stop();
    host::set_sample_rate(500);  // 25 samples, and 40 ms stay 40 samples
    host::dsp_start();
    auto got = next(100);
    for (long t = 0; t < 100; ++t) ASSERT_EQ(got[t], t == 20 + 24 ? 1.0f : 0.0f) << t;
}

}  // namespace
