/*
 * Checks that channel~ fills each output block with one sample of the same input block, picked by
 * an index from the creation argument, a message or the second inlet. The input is a rising ramp,
 * so an output value tells which block and which sample it was taken from. start() builds the
 * object and stores its tap in out, host::run() advances by blocks, and expect_blocks() then
 * compares the tapped blocks. That order matters because expect_blocks() reads the tap start()
 * stored.
 */
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

class Channel : public ObjectTest {
  protected:
    t_object* out = nullptr;
    // A counting input: sample i of the stream is 1000 + i.
    void start(const std::string& args, long samples = 4096) {
        std::vector<float> in(static_cast<std::size_t>(samples));
        // The ramp stays far below 2^24, so these whole numbers are exact floats and can be
        // compared with ASSERT_EQ.
        for (long i = 0; i < samples; ++i) in[i] = 1000.0f + static_cast<float>(i);
        open("channel~" + args, {std::move(in)});
        out = taps.at(0);
    }
    // Block b must hold input sample `index` of that block, or zeros when the
    // index lies outside the block.
    void expect_blocks(long index, long first_block, long blocks) {
        long n = host::vector_size();
        // Guards the indexing below; the tap may hold more blocks than are being checked.
        ASSERT_GE(static_cast<long>(host::tapped(out).size()), (first_block + blocks) * n);
        for (long b = first_block; b < first_block + blocks; ++b) {
            // With 64-sample blocks, index 3 in block 2 gives 1000 + 2 * 64 + 3 = 1131 for the
            // whole block.
            float want = index >= 0 && index < n ? 1000.0f + static_cast<float>(b * n + index) : 0;
            for (long i = 0; i < n; ++i)
                ASSERT_EQ(host::tapped(out)[b * n + i], want) << "block " << b << " sample " << i;
        }
    }
};

TEST_F(Channel, HoldsTheIndexedSampleForTheBlock) {
    start(" 3");
    EXPECT_TRUE(lines().empty());
    host::run(3);
    expect_blocks(3, 0, 3);
}

TEST_F(Channel, DefaultIndexIsZeroAndArgumentsTruncate) {
    start("");
    host::run(1);
    expect_blocks(0, 0, 1);
    restart_host();
    start(" 2.7");
    host::run(1);
    expect_blocks(2, 0, 1);
}

TEST_F(Channel, IndexOutsideTheBlockWritesZeros) {
    // the output may be the input's own vector: it must not pass the input on
    for (const char* args : {" 64", " 500", " -3"}) {
        restart_host();
        start(args);
        host::run(2);
        // Any index outside the block would do here; -1 makes expect_blocks() want zeros for all
        // three arguments.
        expect_blocks(-1, 0, 2);
    }
}

TEST_F(Channel, MessagesAndTheIntegerInlet) {
    start(" 5");
    struct Step {
        const char* text;
        long inlet;
        // The steps build on each other: "channel -0.5" keeps the 1 set before instead of
        // truncating to 0, and "-2" keeps 7. An index past the block is accepted and gives zeros.
        long index;  // in force afterwards
    } steps[] = {
        {"channel 1.9", 0, 1},  {"channel -1", 0, 1},
        {"channel -0.5", 0, 1}, {"7", 1, 7},
        {"-2", 1, 7},           {"2.9", 1, 2},
        {"channel 0", 0, 0},    {"channel 100", 0, 100},
        {"63", 1, 63},          {"channel 1e20", 0, -1},
    };
    // The tap keeps growing over the steps, so step k is checked against block k.
    long block = 0;
    for (const Step& s : steps) {
        ASSERT_TRUE(host::send_text(x, s.text, s.inlet)) << s.text;
        host::run(1);
        expect_blocks(s.index, block++, 1);
    }
    EXPECT_TRUE(lines().empty()) << console_dump();
}

TEST_F(Channel, VectorSizesAndZeroRate) {
    struct Case {
        // Pairs such as {64, 63} and {64, 64} sit on both sides of the block's end.
        long vs, index;
    } cases[] = {{1, 0},       {1, 1},     {64, 63},      {64, 64},     {1000, 999},
                 {1000, 1000}, {1000, 17}, {10000, 9999}, {10000, 8192}};
    for (const Case& c : cases) {
        for (float sr : {44100.0f, 0.0f}) {
            restart_host();
            host::set_vector_size(c.vs);
            host::set_sample_rate(sr);
            // Three blocks of input are needed; the default 4096 samples would run out within one
            // block of 10000.
            start(std::string(" ").append(std::to_string(c.index)), 3 * c.vs);
            host::run(3);
            expect_blocks(c.index, 0, 3);
        }
    }
}

TEST_F(Channel, Assist) {
    x = make("channel~");
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Input");
    EXPECT_EQ(host::assist(x, 1, 1), "(int) Channel Number");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Channel Value");
    EXPECT_EQ(host::assist(x, 1, 2, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, 1, "keep"), "keep");
    EXPECT_EQ(host::inlet_count(x), 2);
    EXPECT_EQ(host::signal_inlet_count(x), 1);
}

}  // namespace
