// Times in milliseconds as the four loopers turn them into samples, frames and
// cells: each row measures one count through a plug-in (a loop length shown,
// the first step of a taper over a buffer of ones, the frame a note starts
// on, the note lengths a buffer accepts, the "info" lines) and compares it
// with ms x rate / 1000 in whole numbers, truncated.
#include <cmath>
#include <functional>
#include <sstream>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

// ms x rate / 1000, truncated: integer arithmetic, no rounding on the way.
long samples_of(long ms, long rate) {
    return ms * rate / 1000;
}

// The number after `key` in a console line ("samps 882", "samps: 1323,").
long number_after(const std::string& line, const std::string& key) {
    const auto at = line.find(key);
    if (at == std::string::npos) return -1;
    std::istringstream in(line.substr(at + key.size()));
    long n = -1;
    in >> n;
    return n;
}

class LooperTimes : public ObjectTest {
  public:  // the rows of the table call these
    static void buffer(const std::string& name, long frames, long chans,
                       const std::function<float(long)>& value) {
        host::buffer_new(name, frames, chans);
        std::vector<float> v;
        for (long f = 0; f < frames; ++f)
            for (long c = 0; c < chans; ++c) v.push_back(value(f));
        host::buffer_fill(name, v, chans);
    }
    static float one(long) { return 1.0f; }
    // The fade length whose first step is `gain`: 1 / gain, rounded.
    static long fade_of(float gain) { return gain > 0 ? std::lround(1.0 / gain) : -1; }
    long shown(const std::string& key) {
        host::clear_console();
        send("show_loop");
        return lines().empty() ? -1 : number_after(lines().back(), key);
    }

    // stutter~ at `rate`: the pass length after a locked one-sample loop,
    // clamped to the shortest loop.
    long stutter_shortest(float rate) {
        host::set_sample_rate(rate);
        buffer("snd", 20000, 2, one);
        open("stutter~ snd", {}, {}, false);
        host::send_int(x, 1, 5);
        send("set_loop 100 1");
        host::dsp_start();
        run_samples(64);
        return shown("samps ");
    }
    // stutter~: the taper after "taper 10".
    long stutter_taper() {
        buffer("snd", 20000, 2, one);
        open("stutter~ snd", {}, {}, false);
        host::send_int(x, 1, 5);
        send("set_loop 0 2000");
        send("taper 10");
        host::dsp_start();
        return fade_of(next(2)[1]);
    }
    // notereel~: the frame a note of skip `ms` starts on, from a buffer whose
    // frame f holds f, once the fade is over.
    long notereel_start(long ms) {
        buffer("ramp", 44100, 1, [](long f) { return static_cast<float>(f); });
        open("notereel~ ramp 1");
        next(64);
        send("list " + std::to_string(ms) + " 100 1 1");
        return std::lround(next(400)[300]) - 300;
    }
    // notereel~: the fade of a note at `rate` with the default taper.
    long notereel_taper(float rate) {
        host::set_sample_rate(rate);
        buffer("snd", 20000, 1, one);
        open("notereel~ snd 1");
        next(64);
        send("list 0 100 1 1");
        return fade_of(next(2)[1]);
    }
    // notereel~: the span of "list 0 <dur> <inc> 1", from the shortest buffer
    // that takes it (its end frame must lie inside), searched around `near`.
    long notereel_span(const std::string& dur_inc, long near) {
        buffer("snd", near - 2, 1, one);
        open("notereel~ snd 1");
        send("verbose 1");
        for (long frames = near - 2; frames <= near + 3; ++frames) {
            host::buffer_resize("snd", frames, 1);
            host::clear_console();
            send("list 0 " + dur_inc + " 1");
            if (!has_line("bad end time")) return frames - 1;
        }
        return -1;
    }
    // lofitape~ "100 30": a number of the "info" lines.
    long lofitape_info(const std::string& key) {
        open("lofitape~ 100 30");
        host::clear_console();
        send("info");
        for (const auto& l : lines())
            if (l.find(key) != std::string::npos) return number_after(l, key);
        return -1;
    }
    // ruzadaz~: the pass length after a locked ten-sample pass varied by
    // "rdur 1" (at most 20 samples), held at the shortest segment set at inlet 3.
    long ruzadaz_shortest(double ms) {
        buffer("snd", 44100, 2, one);
        open("ruzadaz~ snd 2");
        host::send_float(x, ms, 3);
        host::send_float(x, 1, 5);
        send("rdur 1");
        send("set_loop 100 10 1");
        run_samples(64);
        return shown("samps: ");
    }
    // ruzadaz~: the taper of a locked pass, from "ruzadaz~ snd 2 <args>" and
    // `message`.
    long ruzadaz_taper(const std::string& args, const std::string& message) {
        buffer("snd", 44100, 2, one);
        open("ruzadaz~ snd 2 " + args);
        host::send_float(x, 1, 5);
        if (!message.empty()) send(message);
        send("set_loop 100 5000 1");
        return fade_of(next(1)[0]);
    }
};

TEST_F(LooperTimes, MillisecondsBecomeWholeCounts) {
    struct Row {
        const char* what;
        std::function<long(LooperTimes&)> measure;
        long want;
    };
    // stutter~'s first pass: (1283 / 6075) x (longest - shortest) + shortest,
    // from the shared loop generator's first value after loading
    const long first_pass =
        1283 * (samples_of(200, 44100) - samples_of(20, 44100)) / 6075 + samples_of(20, 44100);
    const Row rows[] = {
        // first: the loop generator has not been drawn from in this process
        {"stutter~ first loop", [](LooperTimes& t) { return t.shown("samps "); }, first_pass},
        {"stutter~ 20 ms at 44100", [](LooperTimes& t) { return t.stutter_shortest(44100); },
         samples_of(20, 44100)},
        {"stutter~ 20 ms at 48000", [](LooperTimes& t) { return t.stutter_shortest(48000); },
         samples_of(20, 48000)},
        {"stutter~ taper 10", [](LooperTimes& t) { return t.stutter_taper(); },
         samples_of(10, 44100)},
        {"notereel~ skip 10", [](LooperTimes& t) { return t.notereel_start(10); },
         samples_of(10, 44100)},
        {"notereel~ skip 20", [](LooperTimes& t) { return t.notereel_start(20); },
         samples_of(20, 44100)},
        {"notereel~ skip 30", [](LooperTimes& t) { return t.notereel_start(30); },
         samples_of(30, 44100)},
        {"notereel~ 5 ms taper at 48000", [](LooperTimes& t) { return t.notereel_taper(48000); },
         samples_of(5, 48000)},
        // 200 ms x 0.7: the buffer time of 140 ms
        {"notereel~ 200 ms at 0.7", [](LooperTimes& t) { return t.notereel_span("200 0.7", 6174); },
         samples_of(140, 44100)},
        {"lofitape~ 100 30 cells", [](LooperTimes& t) { return t.lofitape_info("length is "); },
         samples_of(30, 100)},
        {"lofitape~ 100 30 bytes", [](LooperTimes& t) { return t.lofitape_info("byte size is "); },
         samples_of(30, 4 * 100)},
        {"ruzadaz~ shortest 30 ms", [](LooperTimes& t) { return t.ruzadaz_shortest(30); },
         samples_of(30, 44100)},
        {"ruzadaz~ shortest below 30 ms", [](LooperTimes& t) { return t.ruzadaz_shortest(5); },
         samples_of(30, 44100)},
        {"ruzadaz~ taper argument 10", [](LooperTimes& t) { return t.ruzadaz_taper("10", ""); },
         samples_of(10, 44100)},
        {"ruzadaz~ taper 10", [](LooperTimes& t) { return t.ruzadaz_taper("", "taper 10"); },
         samples_of(10, 44100)},
    };
    buffer("snd", 20000, 2, one);
    open("stutter~ snd");
    for (const Row& r : rows) {
        EXPECT_EQ(r.measure(*this), r.want) << r.what;
        restart_host();
    }
}

// A backwards note of 200 ms at -0.7 spans 6174 frames: from frame 6173 it
// would end at frame -1, and is refused; from frame 6174 it ends on frame 0.
TEST_F(LooperTimes, ABackwardsNoteSpansItsWholeStretch) {
    buffer("snd", 44100, 1, one);
    open("notereel~ snd 1");
    send("verbose 1");
    // 139.98 ms: frame 6173.1; 140 ms: frame 6174 (x 44.1)
    host::clear_console();
    send("list 139.98 200 -0.7 0.8");
    EXPECT_TRUE(has_line("bad end time"));
    host::clear_console();
    send("list 140 200 -0.7 0.8");
    EXPECT_TRUE(lines().empty()) << console_dump();
}

}  // namespace
