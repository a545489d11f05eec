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

#include "hosts/standin/host.h"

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

// What feeds one signal inlet: a source playing `samples` from the first block
// on (then zeros, or the samples again with `loop`), or no connection at all.
struct Feed {
    std::vector<float> samples;
    bool loop = false;
    bool connected = true;

    Feed(std::vector<float> s = {}, bool l = false) : samples(std::move(s)), loop(l) {}
    Feed(std::initializer_list<float> s) : samples(s) {}
    static Feed none() {
        Feed f;
        f.connected = false;
        return f;
    }
};

// The one rig for a class under test: open() creates the object, sends it the
// messages to take before audio, feeds its signal inlets, taps every signal
// outlet and starts audio. A test's own fixture derives from it and adds only
// what its class needs (references computed independently, readers of its
// outlets).
class ObjectTest : public PluginTest {
  protected:
    t_object* x = nullptr;
    std::vector<t_object*> sources;  // by signal inlet, as fed (null: not connected)
    std::vector<t_object*> taps;     // by outlet (null: a control outlet)

    // Creates "class args...", sends `before`, connects feeds[k] to signal
    // inlet k, taps the signal outlets and, with `audio`, starts audio. The
    // test fails when no instance is made.
    void open(const std::string& text, std::vector<Feed> feeds = {},
              const std::vector<std::string>& before = {}, bool audio = true) {
        x = make(text);
        sources.clear();
        taps.clear();
        if (!x) return;
        for (auto& m : before) host::send_text(x, m);
        for (std::size_t k = 0; k < feeds.size(); ++k) {
            t_object* src = nullptr;
            if (feeds[k].connected) {
                src = host::source(std::move(feeds[k].samples), feeds[k].loop);
                EXPECT_TRUE(host::connect(src, 0, x, static_cast<long>(k))) << "inlet " << k;
            }
            sources.push_back(src);
        }
        for (long k = 0; k < host::outlet_count(x); ++k)
            taps.push_back(host::outlet_is_signal(x, k) ? host::tap(x, k) : nullptr);
        if (audio) host::dsp_start();
    }

    // What signal outlet k has carried so far.
    const std::vector<float>& output(long outlet = 0) const {
        return host::tapped(taps.at(static_cast<std::size_t>(outlet)));
    }
    // The next `n` samples of signal outlet k (running blocks as needed).
    std::vector<float> next(long n, long outlet = 0) {
        return next_samples(taps.at(static_cast<std::size_t>(outlet)), n);
    }
    // Sends a message to the object; the test fails when it is not taken.
    void send(const std::string& text) { EXPECT_TRUE(host::send_text(x, text)) << text; }

    // Whether a console line (banner lines excluded) has this text; an error line.
    static bool has_line(const std::string& text) {
        auto l = lines();
        return std::find(l.begin(), l.end(), text) != l.end();
    }
    static bool has_error(const std::string& text) {
        for (auto& e : entries())
            if (e.is_error && e.text == text) return true;
        return false;
    }
};

// For objects whose test reads one signal outlet: start() creates the object,
// taps its outlet 0 and starts audio; next(n) reads on.
class OneOutletTest : public ObjectTest {
  protected:
    t_object* out = nullptr;

    void start(const std::string& text) {
        open(text);
        ASSERT_NE(x, nullptr);
        out = taps.at(0);
    }
    // The next `n` samples of the tap in `out` (a test may tap again).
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
