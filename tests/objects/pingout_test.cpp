/*
 * Checks that pingout~ turns clicks in its input signal into float messages, at most one per
 * block. start() feeds the object a click signal, host::run() advances it block by block, and
 * values() collects what outlet 0 has sent so far.
 */
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

class Pingout : public ObjectTest {
  protected:
    t_object* src = nullptr;
    void start(std::vector<float> in) {
        open("pingout~", {std::move(in)});
        src = sources.at(0);
    }
    std::vector<double> values() const {
        std::vector<double> out;
        for (auto& s : host::sent(x, 0)) {
            // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns
            // a value.
            EXPECT_EQ(s.selector, "float");
            out.push_back(s.atoms.at(0).a_w.w_float);
        }
        return out;
    }
};

TEST_F(Pingout, OneClickGivesOneFloatAfterItsBlock) {
    start(clicks(64, {{5, 0.25f}}));
    host::run(1);
    ASSERT_EQ(values(), std::vector<double>{0.25});
    EXPECT_EQ(host::sent(x, 0)[0].block, 1);  // sent by the scheduler after block 0
    host::run(3);
    EXPECT_EQ(values().size(), 1u);
}

TEST_F(Pingout, ClicksInOneBlockGiveTheLastValue) {
    // Samples 3 and 40 share the first block, so 0.75 replaces 0.5; sample 64 opens the second
    // block and gives its own message, -2.
    start(clicks(128, {{3, 0.5f}, {40, 0.75f}, {64, -2.0f}}));
    host::run(2);
    EXPECT_EQ(values(), (std::vector<double>{0.75, -2.0}));
}

TEST_F(Pingout, ClockNeverFiresAfterFree) {
    start(clicks(64, {{63, 1.0f}}));
    host::set_vector_size(64);
    host::run(1);
    EXPECT_EQ(values().size(), 1u);
    host::destroy(x);
    x = nullptr;
    host::run(2);  // nothing left to fire
}

TEST_F(Pingout, Assist) {
    x = make("pingout~ 3 words");  // arguments are not used
    EXPECT_TRUE(lines().empty()) << console_dump();
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Click Trigger");
    EXPECT_EQ(host::assist(x, 2, 0), "(float) Click Value");
    EXPECT_EQ(host::assist(x, 2, 3, "keep"), "keep");
}

}  // namespace
