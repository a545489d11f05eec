// Test fixture for objects run through their real plug-ins in the stand-in host.
//
// Every test starts from a reset host with the build's plug-in folder. When it
// ends, every instance is destroyed and the fixture checks the ledger: no
// instance may keep a byte, no perform routine may allocate, every free must
// match its allocation and every perform routine must return the right place.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"

namespace tk::test {

class PluginTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host::reset();
        host::set_plugin_dir(TK_PLUGIN_DIR);
    }
    void TearDown() override {
        check_ledger();
        host::reset();
    }

    // Destroys every instance and checks what they left: nothing held, no
    // allocation in perform, every free matching its block, every perform
    // routine returning the right place.
    static void check_ledger() {
        host::dsp_stop();
        host::destroy_all();
        EXPECT_EQ(host::leaked_bytes(), 0u) << "an instance did not release what it allocated";
        EXPECT_EQ(host::perform_allocations(), 0) << "a perform routine allocated";
        EXPECT_EQ(host::ledger_errors(), 0) << "a block was freed wrongly";
        EXPECT_EQ(host::bad_perform_returns(), 0) << "a perform routine returned a wrong position";
    }

    // For a test that runs several set-ups: checks the ledger of the one before,
    // then starts again from a reset host.
    static void restart_host() {
        check_ledger();
        host::reset();
        host::set_plugin_dir(TK_PLUGIN_DIR);
    }

    // The next `n` samples a tap records (running blocks as needed).
    static std::vector<float> next_samples(t_object* tap, long n) {
        const std::size_t from = host::tapped(tap).size();
        run_samples(n);
        const auto& all = host::tapped(tap);
        const auto first = all.begin() + static_cast<long>(from);
        return {first, first + n};
    }

    // Creates "class args..." and fails the test when no instance is made.
    t_object* make(const std::string& text) {
        t_object* x = host::create_text(text);
        EXPECT_NE(x, nullptr) << "could not create " << text << ": " << console_dump();
        return x;
    }

    static std::string console_dump() {
        std::string s;
        for (auto& l : host::console()) s += (l.is_error ? "[error] " : "[post] ") + l.text + "\n";
        return s;
    }

    // Console lines since the last clear, banner lines excluded.
    static std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (auto& l : host::console())
            if (l.text.find("tildekit") == std::string::npos) out.push_back(l.text);
        return out;
    }
    static std::vector<host::Line> entries() {
        std::vector<host::Line> out;
        for (auto& l : host::console())
            if (l.text.find("tildekit") == std::string::npos) out.push_back(l);
        return out;
    }

    // A click signal of `length` samples: zero but at the given samples.
    static std::vector<float> clicks(std::size_t length,
                                     std::initializer_list<std::pair<std::size_t, float>> at) {
        std::vector<float> v(length, 0.0f);
        for (auto [i, value] : at)
            if (i < length) v[i] = value;
        return v;
    }

    // Runs enough blocks to cover `samples` samples.
    static void run_samples(long samples) {
        long n = host::vector_size();
        host::run((samples + n - 1) / n);
    }
};

// For objects whose test reads one signal outlet: start() creates the object,
// taps its outlet 0 and starts audio; next(n) reads on.
class OneOutletTest : public PluginTest {
  protected:
    t_object* x = nullptr;
    t_object* out = nullptr;

    void start(const std::string& text) {
        x = make(text);
        ASSERT_NE(x, nullptr);
        out = host::tap(x, 0);
        host::dsp_start();
    }
    std::vector<float> next(long n) { return next_samples(out, n); }
};

// Largest absolute difference of two signals over their common length.
inline float max_difference(const std::vector<float>& a, const std::vector<float>& b) {
    float d = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        d = std::max(d, std::fabs(a[i] - b[i]));
    return d;
}

}  // namespace tk::test
