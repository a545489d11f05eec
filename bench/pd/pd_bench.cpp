// Our externals beside Pd's own objects doing the same job, timed in one run
// inside Pd: for each pair, block size (64, 512) and instance count (1, 10,
// 100), Pd renders the same seconds of audio with -nrt three times, with only
// the shared source, with our instances and with the peer's, interleaved and
// repeated; the CPU time of the Pd process minus that of the source alone,
// per sample and instance, is the figure (the median of the runs). Before
// timing, each pair that does the same job is rendered side by side and must
// give the same sound (RMS within 2 %, correlation above 0.99).
//
//   tk_pd_bench <pd> <pd externals folder> <work folder> [--seconds S] [--runs R] [--only TEXT]...
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "dsp/numbers.h"
#include "hosts/standin/host.h"

namespace {

constexpr double SR = 44100;

// One contender: the boxes every instance is made of (the first takes the
// source at its left inlet, the last gives the output), the shared boxes its
// source passes through first, and messages sent once to every instance.
struct Contender {
    std::vector<std::string> chain;
    std::vector<std::string> shared;  // after the source, before the instances
    // (box of the chain, inlet, message)
    std::vector<std::tuple<int, int, std::string>> messages;
    // the boxes side by side: all but the last take the source and meet in the last
    bool parallel = false;
    long source_inlets = 1;  // inlets of chain[0] the source feeds
    // Explicit wires inside an instance, (from box, outlet, to box, inlet),
    // instead of the chain: from -1 is the source (after `shared`), -2 the
    // pair's modulator.
    std::vector<std::array<int, 4>> wires = {};
    int output = -1;  // the box whose left outlet is the output; -1 the last
    // made once per instance at the top level, "{k}" standing for its number
    std::vector<std::string> setup = {};
};

struct Pair {
    std::string name;
    std::string source;  // a Pd signal object, or "" for none
    Contender ours, peer;
    bool same_sound;  // both do the same job: compared before timing
    std::string note;
    std::vector<std::string> setup = {};  // boxes made once (tables, buffers)
    std::vector<std::string> init = {};   // messages sent once at load
    // made once per instance of the peer, "{k}" standing for its number
    std::vector<std::string> peer_setup = {};
    std::vector<std::string> peer_init = {};
    // a second shared chain (a delay signal, say), not fed by the source; in
    // every patch of the pair, the source's alone included
    std::vector<std::string> modulator = {};
};

// `text` with every `key` replaced by k.
std::string numbered(std::string text, long k, const std::string& key = "{k}") {
    for (std::size_t at; (at = text.find(key)) != std::string::npos;)
        text.replace(at, key.size(), std::to_string(k));
    return text;
}

// A patch written box by box.
struct Patch {
    std::ostringstream text;
    int count = 0;
    int y = 10;
    explicit Patch(bool top = true) {
        if (top) text << "#N canvas 0 0 800 600 12;\n";
    }
    int add(const std::string& kind, const std::string& body) {
        text << "#X " << kind << " 10 " << y << " " << body << ";\n";
        y += 25;
        return count++;
    }
    int obj(const std::string& b) { return add("obj", b); }
    int msg(const std::string& b) { return add("msg", b); }
    void connect(int a, int o, int b, int i) {
        text << "#X connect " << a << " " << o << " " << b << " " << i << ";\n";
    }
};

// The patch: a loadbang that sends the set-up messages, switches audio on,
// and quits after `seconds`; a subpatch with its own block size holding the
// source and `instances` copies of the contender (or none). With `record`,
// the output of the first instance goes to table `record`, which is saved as
// `<record>-out.wav` before Pd quits.
std::string make_patch(const Pair& p, const Contender* c, long instances, long block,
                       double seconds, const std::string& record = "") {
    Patch top;
    int load = top.obj("loadbang");
    int order = top.obj("t b b b");
    top.connect(load, 0, order, 0);
    int load_r = top.obj("r tkbench-load");
    top.connect(load_r, 0, top.obj("soundfiler"), 0);
    int save_r = top.obj("r tkbench-save");
    top.connect(save_r, 0, top.obj("soundfiler"), 0);
    if (!record.empty()) top.obj("array define " + record + " 44100");
    for (const auto& s : p.setup) top.obj(numbered(s, block, "{block}"));
    for (const auto& m : p.init) top.connect(order, 2, top.msg(numbered(m, block, "{block}")), 0);
    if (c)
        for (long k = 0; k < instances; ++k)
            for (const auto& s : c->setup) top.obj(numbered(s, k));
    if (c == &p.peer)
        for (long k = 0; k < instances; ++k) {
            for (const auto& s : p.peer_setup) top.obj(numbered(s, k));
            for (const auto& m : p.peer_init) top.connect(order, 2, top.msg(numbered(m, k)), 0);
        }
    if (c)
        for (std::size_t m = 0; m < c->messages.size(); ++m)
            top.connect(
                order, 2,
                top.msg("\\; tkbench" + std::to_string(m) + " " + std::get<2>(c->messages[m])), 0);
    top.connect(order, 1, top.msg("\\; pd dsp 1"), 0);
    if (!record.empty()) top.connect(order, 1, top.msg("\\; tkbench-record bang"), 0);
    int wait = top.obj("delay " + std::to_string(seconds * 1000));
    top.connect(order, 0, wait, 0);
    int last_steps = top.obj("t b b");
    top.connect(wait, 0, last_steps, 0);
    if (!record.empty())
        top.connect(last_steps, 1,
                    top.msg("\\; tkbench-save write -bytes 4 " + record + "-out.wav " + record), 0);
    top.connect(last_steps, 0, top.msg("\\; pd quit"), 0);

    Patch w(false);
    w.obj("block~ " + std::to_string(block));
    int feed = p.source.empty() ? -1 : w.obj(p.source);
    if (c)
        for (const auto& s : c->shared) {
            int b = w.obj(s);
            if (feed >= 0) w.connect(feed, 0, b, 0);
            feed = b;
        }
    int mod = -1;
    for (const auto& s : p.modulator) {
        int b = w.obj(s);
        if (mod >= 0) w.connect(mod, 0, b, 0);
        mod = b;
    }
    // messages from the top level reach every instance through a receive
    std::vector<int> receives;
    if (c)
        for (std::size_t m = 0; m < c->messages.size(); ++m)
            receives.push_back(w.obj("r tkbench" + std::to_string(m)));
    for (long k = 0; c && k < instances; ++k) {
        std::vector<int> boxes;
        for (const auto& b : c->chain) boxes.push_back(w.obj(numbered(b, k)));
        const int first = boxes.front();
        const int last = c->output >= 0 ? boxes[static_cast<std::size_t>(c->output)] : boxes.back();
        if (!c->wires.empty()) {
            for (const auto& [a, o, b, i] : c->wires) {
                const int from = a == -1   ? feed
                                 : a == -2 ? mod
                                           : boxes[static_cast<std::size_t>(a)];
                if (from >= 0) w.connect(from, o, boxes[static_cast<std::size_t>(b)], i);
            }
        } else if (c->parallel) {
            // every box but the last takes the source; they meet in the last
            for (std::size_t b = 0; b + 1 < boxes.size(); ++b) {
                if (feed >= 0) w.connect(feed, 0, boxes[b], 0);
                w.connect(boxes[b], 0, last, 0);
            }
        } else {
            for (std::size_t b = 0; b + 1 < boxes.size(); ++b)
                w.connect(boxes[b], 0, boxes[b + 1], 0);
            if (feed >= 0)
                for (long i = 0; i < c->source_inlets; ++i)
                    w.connect(feed, 0, first, static_cast<int>(i));
        }
        for (std::size_t m = 0; m < c->messages.size(); ++m) {
            auto [box, inlet, text] = c->messages[m];
            w.connect(receives[m], 0, boxes[static_cast<std::size_t>(box)], inlet);
        }
        if (k == 0 && !record.empty()) {
            int rec = w.obj("tabwrite~ " + record);
            w.connect(last, 0, rec, 0);
            w.connect(w.obj("r tkbench-record"), 0, rec, 0);
        }
    }
    top.text << "#N canvas 0 0 600 400 work 0;\n" << w.text.str() << "#X restore 300 10 pd work;\n";
    ++top.count;
    return top.text.str();
}

// Runs Pd on a patch file; the CPU seconds it used, or -1.
double run_pd(const std::string& pd, const std::string& dir, const std::string& patch,
              const std::string& log) {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (!std::freopen(log.c_str(), "w", stderr)) _exit(127);
        alarm(600);
        std::vector<std::string> args = {pd,           "-batch", "-nrt", "-nosound", "-noprefs",
                                         "-nostdpath", "-path",  dir,    "-open",    patch};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(pd.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
}

bool console_clean(const std::string& log) {
    std::ifstream in(log);
    for (std::string l; std::getline(in, l);)
        if (l.find("error") != std::string::npos ||
            l.find("couldn't create") != std::string::npos) {
            std::cerr << "  Pd: " << l << "\n";
            return false;
        }
    return true;
}

std::vector<Pair> pairs() {
    std::vector<Pair> all;
    const std::string sine = "osc~ 440";
    // warpsine~ at a slope near 0 is a sine; osc~ gives a cosine, so it starts a quarter on
    all.push_back({"warpsine~ 440 Hz, slope 0.001",
                   "",
                   {{"warpsine~"}, {}, {{0, 0, "440"}, {0, 1, "0.001"}}},
                   {{"osc~ 440"}, {}, {{0, 1, "0.75"}}},
                   true,
                   ""});
    all.push_back({"warpsine~ 440 Hz, slope 2",
                   "",
                   {{"warpsine~"}, {}, {{0, 0, "440"}, {0, 1, "2"}}},
                   {{"osc~ 440"}, {}, {}},
                   false,
                   "the warped cycle is not a sine: timed only"});
    // bendtable~'s default transfer table, read by tabread~ from the same table
    all.push_back({"bendtable~ (default table)",
                   sine,
                   {{"bendtable~"}, {}, {}},
                   {{"tabread~ tkbend"}, {"*~ 32768", "+~ 32768"}, {}},
                   true,
                   "the peer's index (*~ +~) is computed once for all instances",
                   {"array define tkbend 65536"},
                   {"\\; tkbench-load read -resize tkbend.wav tkbend"}});
    // the same job with a table per instance, as every bendtable~ has
    Pair own_bend{"bendtable~, the peer with a table per instance",
                  sine,
                  {{"bendtable~"}, {}, {}},
                  {{"tabread~ tkbend{k}"}, {"*~ 32768", "+~ 32768"}, {}},
                  true,
                  "as above, but every tabread~ reads a table of its own",
                  {},
                  {}};
    own_bend.peer_setup = {"array define tkbend{k} 65536"};
    own_bend.peer_init = {"\\; tkbench-load read -resize tkbend.wav tkbend{k}"};
    all.push_back(own_bend);
    all.push_back({"humwheel~ (default, 8192-point table)",
                   "",
                   {{"humwheel~"}, {}, {}},
                   {{"tabosc4~ tkhw"}, {}, {{0, 0, "440"}}},
                   true,
                   "",
                   {"array define tkhw 8195"},
                   {"\\; tkhw sinesum 8192 1"}});
    all.push_back({"humwheel~ 440 65536 (65536-point table)",
                   "",
                   {{"humwheel~ 440 65536"}, {}, {}},
                   {{"tabosc4~ tkhw"}, {}, {{0, 0, "440"}}},
                   true,
                   "each humwheel~ owns its table (its messages change it)",
                   {"array define tkhw 65539"},
                   {"\\; tkhw sinesum 65536 1"}});
    Pair own_wheel{"humwheel~ 440 65536, the peer with a table per instance",
                   "",
                   {{"humwheel~ 440 65536"}, {}, {}},
                   {{"tabosc4~ tkhw{k}"}, {}, {{0, 0, "440"}}},
                   true,
                   "every tabosc4~ reads a 65539-point table of its own"};
    own_wheel.peer_setup = {"array define tkhw{k} 65539"};
    own_wheel.peer_init = {"\\; tkhw{k} sinesum 65536 1"};
    all.push_back(own_wheel);
    all.push_back({"distortion~ 0.1 0.3",
                   sine,
                   {{"distortion~ 0.1 0.3"}, {}, {}},
                   {{"clip~ -0.1 0.1"}, {}, {}},
                   false,
                   "a knee and a cut against a plain clip: timed only"});
    all.push_back({"offsetguard~",
                   "noise~",
                   {{"offsetguard~"}, {}, {}},
                   {{"biquad~ 1.999740719795227 -0.9997425079345703 1 -1.9999995231628418 1",
                     "biquad~ 1.9988353252410889 -0.998837947845459 1 -1.9999996423721313 1",
                     "biquad~ 1.9959218502044678 -0.9959277510643005 1 -2 1"},
                    {},
                    {}},
                   true,
                   "three biquad~ with the same coefficients (without the output gain of 0.997)"});
    all.push_back({"player~, one interpolating note",
                   "",
                   {{"vline~", "player~ tkbuf 1 1"}, {}, {{0, 0, "1 \\, 0 0 0.02"}, {1, 1, "1"}}},
                   {{"line~", "tabread4~ tkarr"}, {}, {{0, 0, "0 \\, 441000 10000"}}},
                   false,
                   "a note of a 10 s buffer~ against line~ into tabread4~: timed only",
                   {"buffer~ tkbuf 441000 1", "array define tkarr 441000"},
                   {}});
    Contender fade_ours{{"fadeswitch~ 8"}, {}, {}};
    fade_ours.source_inlets = 8;
    Contender fade_peer{
        {"*~ 1", "*~ 0", "*~ 0", "*~ 0", "*~ 0", "*~ 0", "*~ 0", "*~ 0", "+~ 0"}, {}, {}};
    fade_peer.parallel = true;
    all.push_back({"fadeswitch~ 8 inputs", "noise~", fade_ours, fade_peer, true,
                   "the peer's eight *~ meet in a +~"});
    // The delays. Pd's delwrite~ into delread~ (a fixed delay) or delread4~ (a
    // delay signal, four-point interpolation where ours interpolate between
    // two), one line per instance; the input is a noise, low-passed where the
    // read interpolates so that both interpolations give the same sound.
    const std::string noise = "noise~";
    const std::vector<std::string> drift = {"osc~ 0.44", "*~ 10", "+~ 400"};  // ms
    Contender fixed_peer{{"delwrite~ tkd{k} 1000", "delread~ tkd{k} 400"}, {}, {}};
    fixed_peer.wires = {{-1, 0, 0, 0}};
    Contender swept_peer{
        {"delwrite~ tkd{k} 1000", "delread4~ tkd{k}"}, {"lop~ 1000", "lop~ 1000"}, {}};
    swept_peer.wires = {{-1, 0, 0, 0}, {-2, 0, 1, 0}};
    all.push_back({"tapdrift~ 1000 400, a fixed delay",
                   noise,
                   {{"tapdrift~ 1000 400"}, {}, {}},
                   fixed_peer,
                   true,
                   "delwrite~ into delread~ 400; ours still computes its feedback (0)"});
    Contender drift_ours{{"tapdrift~ 1000 0 0 1"}, {"lop~ 1000", "lop~ 1000"}, {}};
    drift_ours.wires = {{-1, 0, 0, 0}, {-2, 0, 0, 1}};
    Pair drift_pair{"tapdrift~ 1000 0 0 1, a delay signal",
                    noise,
                    drift_ours,
                    swept_peer,
                    true,
                    "delwrite~ into delread4~ (four points where ours reads two)"};
    drift_pair.modulator = drift;
    all.push_back(drift_pair);
    Contender sweep_ours{{"tapsweep~ 1000 0 0"}, {"lop~ 1000", "lop~ 1000"}, {}};
    sweep_ours.wires = {{-1, 0, 0, 0}, {-2, 0, 0, 1}};
    Pair sweep_pair{
        "tapsweep~ 1000 0 0, a delay signal", noise, sweep_ours, swept_peer, true, "as tapdrift~"};
    sweep_pair.modulator = drift;
    all.push_back(sweep_pair);
    // wobbletap~ 100 0.3 0.5: a delay of 100 - 50 (0.5 - 0.49 cos) ms, its own
    // sweep in every instance as the peer's osc~
    Contender wobble_peer{
        {"delwrite~ tkd{k} 100", "osc~ 0.3", "*~ 24.5", "+~ 74.9773", "delread4~ tkd{k}"},
        {"lop~ 1000", "lop~ 1000"},
        {}};
    wobble_peer.wires = {{-1, 0, 0, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
    all.push_back({"wobbletap~ 100 0.3 0.5 0",
                   noise,
                   {{"wobbletap~ 100 0.3 0.5 0"}, {"lop~ 1000", "lop~ 1000"}, {}},
                   wobble_peer,
                   true,
                   "delwrite~, osc~ into delread4~: the sweep is a table read in ours"});
    // swirlcomb~ 50 0: two swept lines in a row, 0.2 of the input and the
    // second; each delay a sample less than 50 - 50 (0.51 - 0.47 cos) ms
    Contender swirl_peer{{"delwrite~ tka{k} 50", "osc~ 0.136", "*~ 23.5", "+~ 24.4773",
                          "delread4~ tka{k}", "delwrite~ tkb{k} 50", "osc~ 0.183", "*~ 23.5",
                          "+~ 24.4773", "delread4~ tkb{k}", "+~", "*~ 0.2"},
                         {"lop~ 1000", "lop~ 1000"},
                         {}};
    swirl_peer.wires = {{-1, 0, 0, 0},  {1, 0, 2, 0},  {2, 0, 3, 0},  {3, 0, 4, 0},
                        {4, 0, 5, 0},   {6, 0, 7, 0},  {7, 0, 8, 0},  {8, 0, 9, 0},
                        {-1, 0, 10, 0}, {9, 0, 10, 1}, {10, 0, 11, 0}};
    all.push_back({"swirlcomb~ 50 0 (no feedback)",
                   noise,
                   {{"swirlcomb~ 50 0"}, {"lop~ 1000", "lop~ 1000"}, {}},
                   swirl_peer,
                   true,
                   "two delwrite~/delread4~ with their osc~; ours still computes its feedback"});
    Contender cellar_ours{{"tapcellar~ tkcell{k} 1 1000 400 0 0"}, {}, {}};
    cellar_ours.setup = {"buffer~ tkcell{k} 44100 1"};
    all.push_back({"tapcellar~ 1 channel, a fixed delay", noise, cellar_ours, fixed_peer, true,
                   "its line is a buffer~ per instance, looked up at every block"});
    // binsight~ without overlap: a Hann-windowed FFT of every block, the
    // amplitudes of its bins; the peer multiplies the block by the same window
    // and takes sqrt(re^2 + im^2) of rfft~'s outlets
    Contender bins_peer{{"tabreceive~ tkhann", "*~", "rfft~", "*~", "*~", "+~", "sqrt~"}, {}, {}};
    bins_peer.wires = {{-1, 0, 1, 0}, {0, 0, 1, 1}, {1, 0, 2, 0}, {2, 0, 3, 0}, {2, 0, 3, 1},
                       {2, 1, 4, 0},  {2, 1, 4, 1}, {3, 0, 5, 0}, {4, 0, 5, 1}, {5, 0, 6, 0}};
    all.push_back({"binsight~ 0 0 1 1, amplitudes",
                   noise,
                   {{"binsight~ 0 0 1 1"}, {}, {}},
                   bins_peer,
                   true,
                   "window, rfft~ and the amplitude against its first outlet; ours also "
                   "computes every bin's frequency and the index",
                   {"array define tkhann {block}"},
                   {"\\; tkbench-load read -resize tkhann{block}.wav tkhann"}});
    all.push_back({"pingkeep~ (the adapter's cost per object)",
                   "noise~",
                   {{"pingkeep~"}, {}, {}},
                   {{"samphold~"}, {}, {}},
                   false,
                   "both hold their input; near the cost of an object and its block"});
    return all;
}

// Files some pairs read: bendtable~'s default transfer table as a sound file.
bool write_tables(const std::string& work) {
    std::vector<float> t(65536);
    const double w[4] = {0, 0.33f, 0.33f, 0.33f};
    float lo = 1, hi = -1;
    std::vector<float> b(65536);
    for (long i = 0; i < 65536; ++i) {
        float step = static_cast<float>(i) / 65536.0f;
        float pos = step + step - 1.0f;
        double angle = std::acos(static_cast<double>(pos));
        float v = 0;
        for (int k = 1; k < 4; ++k) v = static_cast<float>(v + w[k] * std::cos(k * angle));
        b[static_cast<std::size_t>(i)] = v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    for (long i = 0; i < 65536; ++i)
        t[static_cast<std::size_t>(i)] =
            2.0f * (b[static_cast<std::size_t>(i)] - lo) / (hi - lo) - 1;
    tk::host::Sound s{t, 1, static_cast<float>(SR)};
    std::string why;
    if (!tk::host::write_sound(work + "/tkbend.wav", s, &why)) {
        std::cerr << why << "\n";
        return false;
    }
    // binsight~'s window at each block size: a Hann window summing to 2
    for (long n : {64L, 512L}) {
        std::vector<float> h(static_cast<std::size_t>(n));
        double sum = 0;
        for (long i = 0; i < n; ++i) {
            h[static_cast<std::size_t>(i)] = static_cast<float>(
                0.5 * (std::cos(2 * tk::pi * static_cast<double>(i) / static_cast<double>(n - 1) +
                                tk::pi) +
                       1.0));
            sum += h[static_cast<std::size_t>(i)];
        }
        for (float& v : h) v = static_cast<float>(v * (2.0 / sum));
        tk::host::Sound hs{h, 1, static_cast<float>(SR)};
        if (!tk::host::write_sound(work + "/tkhann" + std::to_string(n) + ".wav", hs, &why)) {
            std::cerr << why << "\n";
            return false;
        }
    }
    return true;
}

struct Options {
    std::string pd, dir, work;
    double seconds = 10;
    int runs = 5;
    std::vector<std::string> only;  // pairs whose name holds any of these; none: all
};

std::string save(const std::string& work, const std::string& name, const std::string& text) {
    std::string path = work + "/" + name;
    std::ofstream(path) << text;
    return path;
}

// Both contenders of a pair, one instance each, side by side for one second.
bool same_sound(const Options& o, const Pair& p) {
    std::vector<std::vector<float>> got;
    for (const Contender* c : {&p.ours, &p.peer}) {
        std::string patch = make_patch(p, c, 1, 64, 1.2, "tkrec");
        std::string path = save(o.work, "check.pd", patch);
        std::string log = o.work + "/check.log";
        std::remove((o.work + "/tkrec-out.wav").c_str());
        if (run_pd(o.pd, o.dir, path, log) < 0 || !console_clean(log)) return false;
        tk::host::Sound s;
        std::string why;
        if (!tk::host::read_sound(o.work + "/tkrec-out.wav", s, &why)) {
            std::cerr << "  " << why << "\n";
            return false;
        }
        got.push_back(s.samples);
    }
    const auto& a = got[0];
    const auto& b = got[1];
    std::size_t n = std::min(a.size(), b.size());
    double aa = 0, bb = 0, ab = 0;
    for (std::size_t i = 1024; i < n; ++i) {  // past the first blocks
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
        ab += static_cast<double>(a[i]) * b[i];
    }
    double rms_ratio = aa > 0 && bb > 0 ? std::sqrt(aa / bb) : 0;
    double corr = aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
    std::printf("  same sound: RMS ratio %.4f, correlation %.5f\n", rms_ratio, corr);
    return std::fabs(rms_ratio - 1) < 0.02 && corr > 0.99;
}

double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: tk_pd_bench <pd> <pd externals folder> <work folder> [--seconds S] "
                     "[--runs R] [--only TEXT]...\n";
        return 2;
    }
    Options o;
    o.pd = argv[1];
    o.dir = argv[2];
    o.work = argv[3];
    for (int i = 4; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--seconds")
            o.seconds = std::atof(argv[i + 1]);
        else if (a == "--runs")
            o.runs = std::atoi(argv[i + 1]);
        else if (a == "--only")
            o.only.push_back(argv[i + 1]);
    }
    if (!(o.seconds > 0) || o.runs < 1) return 2;
    if (!write_tables(o.work)) return 1;
    bool ok = true;
    struct Row {
        std::string name;
        long block, instances;
        std::vector<double> ours, peer;
    };
    std::vector<Row> rows;
    std::vector<Pair> list;
    for (const Pair& p : pairs())
        if (o.only.empty() || std::any_of(o.only.begin(), o.only.end(), [&](const std::string& t) {
                return p.name.find(t) != std::string::npos;
            }))
            list.push_back(p);
    for (const Pair& p : list) {
        std::printf("%s\n", p.name.c_str());
        if (p.same_sound && !same_sound(o, p)) {
            std::printf("  NOT THE SAME SOUND: left out\n");
            ok = false;
            continue;
        }
        for (long block : {64L, 512L})
            for (long n : {1L, 10L, 100L}) rows.push_back({p.name, block, n, {}, {}});
    }
    // interleaved: every run measures every row once, source alone, ours, peer
    for (int run = 0; run < o.runs; ++run) {
        for (Row& r : rows) {
            const Pair* p = nullptr;
            for (const Pair& q : list)
                if (q.name == r.name) p = &q;
            double seconds = o.seconds;
            double t[3];
            const Contender* cs[3] = {nullptr, &p->ours, &p->peer};
            for (int k = 0; k < 3; ++k) {
                std::string path =
                    save(o.work, "bench.pd", make_patch(*p, cs[k], r.instances, r.block, seconds));
                t[k] = run_pd(o.pd, o.dir, path, o.work + "/bench.log");
                if (t[k] < 0 || !console_clean(o.work + "/bench.log")) {
                    std::printf("  Pd failed on %s\n", path.c_str());
                    return 1;
                }
            }
            double samples = seconds * SR * static_cast<double>(r.instances);
            r.ours.push_back((t[1] - t[0]) / samples * 1e9);
            r.peer.push_back((t[2] - t[0]) / samples * 1e9);
        }
        std::fprintf(stderr, "run %d of %d done\n", run + 1, o.runs);
    }
    std::printf(
        "\n| ours | block | instances | ours ns | peer ns | ratio |\n|---|---|---|---|---|---|\n");
    for (const Row& r : rows) {
        double a = median(r.ours), b = median(r.peer);
        std::printf("| %s | %ld | %ld | %.2f | %.2f | %.2f |\n", r.name.c_str(), r.block,
                    r.instances, a, b, b > 0 ? a / b : NAN);
    }
    // pingkeep~ and samphold~ do next to nothing but hold their input: per
    // sample times the block, near what an object and its block cost
    for (const Row& r : rows)
        if (r.name.find("pingkeep~") == 0 && r.instances == 100)
            std::printf(
                "\nper instance and %ld-sample block (100 instances, the holding included): "
                "pingkeep~ %.1f ns, samphold~ %.1f ns\n",
                r.block, median(r.ours) * static_cast<double>(r.block),
                median(r.peer) * static_cast<double>(r.block));
    std::printf("\nnotes:\n");
    for (const Pair& p : list)
        if (!p.note.empty()) std::printf("- %s: %s\n", p.name.c_str(), p.note.c_str());
    return ok ? 0 : 1;
}
