#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;

class Pingkeep : public tk::test::ObjectTest {
  protected:
    // Plays `in` at each vector size and compares the output with a hold
    // written sample by sample (NaN held as any click, -0 never), bit for bit.
    void expect_holds(const std::vector<float>& in, std::initializer_list<long> sizes) {
        for (long vs : sizes) {
            restart_host();
            host::set_vector_size(vs);
            open("pingkeep~", {in});
            ASSERT_NE(x, nullptr);
            run_samples(static_cast<long>(in.size()));
            const auto& got = output();
            ASSERT_GE(got.size(), in.size());
            float held = 0.0f;
            for (std::size_t i = 0; i < in.size(); ++i) {
                if (!(in[i] == 0.0f)) held = in[i];
                if (std::isnan(held))
                    ASSERT_TRUE(std::isnan(got[i])) << "vector size " << vs << " sample " << i;
                else
                    ASSERT_EQ(std::bit_cast<std::uint32_t>(got[i]),
                              std::bit_cast<std::uint32_t>(held))
                        << "vector size " << vs << " sample " << i;
            }
            host::dsp_stop();
            host::destroy_all();
        }
    }
};

TEST_F(Pingkeep, HoldsTheLastClickAcrossBlocks) {
    // clicks 1 at 10, 0.5 twenty samples later, -0.25 in the third block
    open("pingkeep~", {clicks(200, {{10, 1.0f}, {30, 0.5f}, {150, -0.25f}})});
    ASSERT_NE(x, nullptr);
    host::run(4);
    const auto& got = output();
    ASSERT_GE(got.size(), 200u);
    for (std::size_t i = 0; i < 200; ++i) {
        float want = i < 10 ? 0.0f : i < 30 ? 1.0f : i < 150 ? 0.5f : -0.25f;
        ASSERT_EQ(got[i], want) << "sample " << i;
    }
    EXPECT_TRUE(lines().empty()) << console_dump();
}

TEST_F(Pingkeep, WorksInPlaceAtAnyVectorSize) {
    for (long vs : {1L, 3L, 64L, 700L}) {
        restart_host();
        host::set_vector_size(vs);
        open("pingkeep~");  // inlet unconnected: may share the outlet's vector
        ASSERT_NE(x, nullptr);
        host::run(2);
        for (float v : output()) ASSERT_EQ(v, 0.0f);
        host::send_float(x, 0.75);  // a float at the signal inlet is not a click
        host::run(1);
        for (float v : output()) ASSERT_EQ(v, 0.0f);
        host::dsp_stop();
        host::destroy_all();
        EXPECT_EQ(host::leaked_bytes(), 0u);
    }
}

// The source feeds nothing else, so the host gives the outlet the inlet's
// vector: each sample must be read before it is overwritten, at any size.
TEST_F(Pingkeep, HoldsInPlaceAtAnyVectorSize) {
    expect_holds(clicks(9000, {{0, 0.125f}, {2, -3.0f}, {700, 2.0f}, {8199, 0.5f}, {8200, 4.0f}}),
                 {1L, 3L, 700L, 8200L});
}

// Runs of non-zero samples (a signal, not clicks), runs of zeros and -0, and
// NaN, at sizes that cut them at every offset.
TEST_F(Pingkeep, HoldsSignalsZerosAndNaN) {
    std::vector<float> in(600, 0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (std::size_t i = 0; i < in.size(); ++i) {
        std::size_t run = (i / 7) % 4;  // runs of 7: signal, zeros, -0, mixed
        if (run == 0) in[i] = 0.01f * static_cast<float>(i) - 3.0f;
        if (run == 2) in[i] = -0.0f;
        if (run == 3 && i % 3 == 0) in[i] = i % 2 ? nan : 1.0f / static_cast<float>(i);
    }
    expect_holds(in, {1L, 5L, 64L});
}

TEST_F(Pingkeep, Assist) {
    open("pingkeep~", {}, {}, false);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Non-Zero Trigger Value");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Sample and Hold Output");
    EXPECT_EQ(host::assist(x, 1, 1, "untouched"), "untouched");
    EXPECT_EQ(host::assist(x, 2, 1, "untouched"), "untouched");
}

}  // namespace
