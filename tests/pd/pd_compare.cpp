// Renders the same input through an object in the stand-in host and in Pure
// Data, and compares the two outputs.
//
//   tk_pd_compare render <case> <pd> <pd folder> <plug-in folder> <work folder> [inexact]
//   tk_pd_compare assist <class> <pd> <pd folder> <plug-in folder> <work folder>
//   tk_pd_compare buffer <pd> <pd folder> <work folder>
//   tk_pd_compare list
//
// render: the input is written as a float sound file; Pd reads it into
// tables, plays them into the object with tabplay~, records every outlet with
// tabwrite~ (a control outlet through sig~) and writes the tables with
// soundfiler. The stand-in host plays the same samples through its sources.
// With "inexact" (externals of another architecture that compute some sums in
// another order, or whose C library rounds differently) a case without a
// tolerance of its own may differ by a part in 10^4 of the value: the
// frequencies of binsight~, taken from phase differences, turn the last bits
// of its transform into such parts.
// assist: the object's "assist" message in Pd posts its inlet and outlet texts,
// which must be those the stand-in host answers, in the same order.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/standin/host.h"
#include "tests/pd/compare.h"
#include "tests/pd/standin_render.h"

namespace {

using namespace tk;
using namespace tk::pd_compare;

constexpr int SKIPPED = 77;  // CTest's skip code for these tests

// How far an "inexact" render may lie from the stand-in host's.
constexpr float INEXACT_RELATIVE = 1e-4f;
constexpr float INEXACT_ABSOLUTE = 1e-6f;

// The object the assist test makes for a class: its registered creation text,
// or the class name alone.
std::string assist_object(const std::string& class_name) {
    // The first registration of a class wins if there are several. A class with none falls through
    // to its bare name, which assist later takes as the sign that no creation arguments were
    // given.
    for (const auto& [name, text] : assist_texts())
        if (name == class_name) return text;
    return class_name;
}

std::vector<Case> cases() {
    return all_cases();
}

// ---- running Pd

int run_pd(const std::string& pd, const std::string& dir, const std::string& patch,
           const std::string& log) {
    // The child becomes Pd and the parent waits for it, so the log is complete on return. The
    // result is Pd's own exit code, -1 when no process could be started, 127 when the log or the
    // program could not be opened, or 128 plus the signal number when a signal ended it.
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // Without a window Pd prints its console to stderr. Mode "w" empties the log first, so
        // lines of an earlier run are not taken for this one's.
        std::FILE* f = std::freopen(log.c_str(), "w", stderr);
        // _exit skips the exit handlers and stdio buffers copied from the parent, which a plain
        // exit would run and flush a second time.
        if (!f) _exit(127);
        // A pending alarm survives execv, so a Pd that hangs is ended by SIGALRM after 60 seconds
        // and the caller sees 128 + 14 = 142.
        alarm(60);
        // Preferences and standard search paths are switched off so that the object is looked up
        // in dir and not in whatever the machine has installed; -nrt lets Pd run faster than real
        // time.
        std::vector<std::string> args = {pd,           "-batch", "-nrt", "-nosound", "-noprefs",
                                         "-nostdpath", "-path",  dir,    "-open",    patch};
        // execv wants an array of pointers closed by a null. They point into the strings of args,
        // so args must not change after this.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(pd.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> read_lines(const std::string& path) {
    // A file that cannot be opened gives no lines and no error, so callers judge the run by the
    // exit code as well.
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Lines of Pd's console that say something went wrong.
std::vector<std::string> trouble(const std::vector<std::string>& lines) {
    // The lines keep their console order, which buffer_messages relies on when it compares them
    // with its expected refusals.
    std::vector<std::string> bad;
    for (auto& l : lines)
        if (l.find("error") != std::string::npos || l.find("couldn't create") != std::string::npos)
            bad.push_back(l);
    return bad;
}

// A patch written line by line; obj() returns the object's number.
struct Patch {
    std::ostringstream text;
    // The number the next box gets. Pd numbers the boxes of a canvas from 0 in file order and
    // connections refer to those numbers, so each box of the main canvas has to go through add or
    // later connections would hit the wrong box.
    int count = 0;
    int y = 10;
    Patch() { text << "#N canvas 0 0 800 600 12;\n"; }
    int add(const std::string& kind, const std::string& body) {
        text << "#X " << kind << " 10 " << y << " " << body << ";\n";
        y += 30;
        return count++;
    }
    int obj(const std::string& body) { return add("obj", body); }
    int msg(const std::string& body) { return add("msg", body); }
    // A subpatch holding `boxes`; it counts as one object here.
    int subpatch(const std::string& name, const std::vector<std::string>& boxes) {
        // Boxes between this header and the restore line belong to the inner canvas, which has its
        // own numbering. They are therefore written directly, without touching count; only the
        // restore line takes a number outside.
        text << "#N canvas 0 0 300 200 " << name << " 0;\n";
        int yy = 10;
        for (auto& b : boxes) {
            text << "#X obj 10 " << yy << " " << b << ";\n";
            yy += 30;
        }
        return add("restore", "pd " + name);
    }
    // Pd makes the connection as it reads the line, so both boxes must already be written. Lines
    // from the same outlet fire in the order they were connected.
    void connect(int a, int outlet, int b, int inlet) {
        text << "#X connect " << a << " " << outlet << " " << b << " " << inlet << ";\n";
    }
    bool save(const std::string& path) {
        std::ofstream out(path);
        out << text.str();
        return static_cast<bool>(out);
    }
};

// ---- Pd's side

// Every atom of the lists from `outlet` of box `obj` into consecutive points
// of `table`: each list is stored in [list] and taken apart head first by
// [list split 1] under [until], which stops at the empty rest; a counter gives
// each atom its index.
void drip_into_table(Patch& p, int obj, int outlet, const std::string& table) {
    // A trigger fires from right to left: the list is stored first through the cold inlet, and
    // only then does the bang start the loop.
    int start = p.obj("t b l");
    int loop = p.obj("until");
    int store = p.obj("list");
    int split = p.obj("list split 1");
    int atom = p.obj("t f b");
    int index = p.obj("f");
    int step = p.obj("+ 1");
    int write = p.obj("tabwrite " + table);
    p.connect(obj, outlet, start, 0);
    p.connect(start, 1, store, 1);
    p.connect(start, 0, loop, 0);
    p.connect(loop, 0, store, 0);
    p.connect(store, 0, split, 0);
    // The rest goes back into the store before the head leaves outlet 0, so the next turn of the
    // loop starts one atom further on. Once the rest is empty the split has fewer than one atom,
    // answers on outlet 2 and stops the loop.
    p.connect(split, 1, store, 1);
    p.connect(split, 2, loop, 1);
    p.connect(split, 0, atom, 0);
    // The index is fetched and set before the atom arrives at the hot inlet that writes it. The
    // counter is not reset between lists: (3 7) followed by (5) fills points 0, 1 and 2 with 3, 7
    // and 5.
    p.connect(atom, 1, index, 0);
    p.connect(index, 0, step, 0);
    p.connect(step, 0, index, 1);
    p.connect(index, 0, write, 1);
    p.connect(atom, 0, write, 0);
}

// Builds a patch that loads the input, plays and records it, writes the recordings and quits, then
// runs Pd on it and splits the resulting file into one vector per outlet. On failure it returns
// false with the reason in why, including the whole console when Pd itself had trouble.
bool render_pd(const Case& c, const std::string& pd, const std::string& dir,
               const std::string& work, std::vector<std::vector<float>>& out, std::string& why) {
    std::string in_file = work + "/in.wav", out_file = work + "/out.wav";

    std::string patch_file = work + "/render.pd", log = work + "/pd.log";
    // A file left by an earlier run would otherwise be read as this run's result if Pd wrote
    // nothing.
    std::remove(out_file.c_str());
    host::Sound in;
    in.chans = static_cast<long>(c.inputs.size());
    in.sample_rate = SR;
    if (in.chans > 0) {
        // The channels are interleaved: with two inputs, sample 5 of input 1 lands at 5 * 2 + 1 =
        // 11. A case without inputs writes no file and gets no read message.
        in.samples.assign(static_cast<std::size_t>(N * in.chans), 0.0f);
        for (long k = 0; k < in.chans; ++k)
            for (long i = 0; i < N; ++i)
                in.samples[static_cast<std::size_t>(i * in.chans + k)] =
                    c.inputs[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
        if (!host::write_sound(in_file, in, &why)) return false;
    }

    Patch p;
    int load = p.obj("loadbang");
    // The whole run hangs on this right-to-left order: outlet 3 loads the input tables and sends
    // the case's messages, 2 turns audio on, 1 starts players and recorders at the same instant, 0
    // starts the timers for the events and the end.
    int order = p.obj("t b b b b");
    int files = p.obj("soundfiler");
    std::string tables;
    for (long k = 0; k < in.chans; ++k) {
        p.obj("array define in" + std::to_string(k) + " " + std::to_string(N));
        tables += " in" + std::to_string(k);
    }
    std::string outs;
    for (long o = 0; o < c.outlets; ++o) {
        p.obj("array define out" + std::to_string(o) + " " + std::to_string(N));
        outs += " out" + std::to_string(o);
    }
    std::vector<std::string> buffer_boxes;
    for (const TestBuffer& b : c.buffers) {
        host::Sound sound{b.samples, b.chans, SR};
        std::string file = work + "/" + b.name + ".wav";
        if (!host::write_sound(file, sound, &why)) return false;
        buffer_boxes.push_back("buffer~ " + b.name + " " + file);
    }
    // The buffers come before the object in the patch, so they exist when it is created. They sit
    // in a subpatch of their own so that a delete event can clear them without touching the rest.
    if (!buffer_boxes.empty()) p.subpatch("tkbufs", buffer_boxes);
    int obj = p.obj(c.object);
    if (in.chans > 0) {
        int read = p.msg("read " + in_file + tables);
        p.connect(order, 3, read, 0);
        p.connect(read, 0, files, 0);
    }
    for (auto& m : c.messages) {
        long inlet = 0;
        int box = p.msg(split_inlet(m, inlet));
        p.connect(order, 3, box, 0);
        p.connect(box, 0, obj, static_cast<int>(inlet));
    }
    // The backslash keeps the semicolon inside the message box; unescaped, it would end the record
    // in the patch file. A message that begins with a semicolon goes to the named receiver, here
    // Pd itself.
    int dsp = p.msg("\\; pd dsp 1");
    p.connect(order, 2, dsp, 0);
    // Table k feeds signal inlet k, and the player starts on the same trigger outlet as the
    // recorders, which keeps input and recording aligned sample for sample.
    for (long k = 0; k < in.chans; ++k) {
        int play = p.obj("tabplay~ in" + std::to_string(k));
        p.connect(order, 1, play, 0);
        p.connect(play, 0, obj, static_cast<int>(k));
    }
    for (long o = 0; o < c.outlets; ++o) {
        // List outlets are written by index as their atoms arrive, so they need neither a recorder
        // nor the start bang.
        if (is_list_outlet(c, o)) {
            drip_into_table(p, obj, static_cast<int>(o), "out" + std::to_string(o));
            continue;
        }
        int rec = p.obj("tabwrite~ out" + std::to_string(o));
        p.connect(order, 1, rec, 0);
        bool control = false;
        for (long k : c.control) control |= k == o;
        if (control) {
            // A float outlet cannot feed the recorder directly; sig~ turns it into a signal that
            // holds the last value sent.
            int sig = p.obj("sig~");
            p.connect(obj, static_cast<int>(o), sig, 0);
            p.connect(sig, 0, rec, 0);
        } else {
            p.connect(obj, static_cast<int>(o), rec, 0);
        }
    }
    for (const auto& [at, m] : c.events) {
        auto w = words(m);
        long inlet = 0;
        std::string text = split_inlet(m, inlet);
        // The delay counts in units of 64 samples, one block, so an event at 10 fires 640 samples
        // after the start.
        int wait = p.obj("delay " + std::to_string(at) + " 64 samp");
        p.connect(order, 0, wait, 0);
        if (w.size() >= 3 && w[0] == "buffer" && w[2] == "read") {
            p.connect(wait, 0, p.msg("\\; " + w[1] + " read " + work + "/" + w[3] + ".wav"), 0);
        } else if (w.size() >= 3 && w[0] == "buffer" && w[2] == "delete") {
            // pd- followed by its name addresses a subpatch's canvas, and clear removes the boxes
            // in it.
            p.connect(wait, 0, p.msg("\\; pd-tkbufs clear"), 0);
        } else if (w.size() >= 3 && w[0] == "buffer") {
            // Drops the 7 characters of "buffer " so that the buffer's name becomes the receiver:
            // "buffer drums size 100 2" sends "size 100 2" to drums.
            p.connect(wait, 0, p.msg("\\; " + m.substr(7)), 0);
        } else {
            int box = p.msg(text);
            p.connect(wait, 0, box, 0);
            p.connect(box, 0, obj, static_cast<int>(inlet));
        }
    }
    // well after the last sample: tabwrite~ stops by itself when its table is full
    int wait = p.obj("delay " + std::to_string(1000.0 * (N + 4 * BLOCK) / SR));
    // The right outlet writes the file before the left one quits Pd.
    int last = p.obj("t b b");
    // Four bytes per sample stores floats, which the bit-exact comparison needs; the tables become
    // channels in outlet order.
    int write = p.msg("write -bytes 4 -rate 44100 " + out_file + outs);
    int quit = p.msg("\\; pd quit");
    p.connect(load, 0, order, 0);
    p.connect(order, 0, wait, 0);
    p.connect(wait, 0, last, 0);
    p.connect(last, 1, write, 0);
    p.connect(write, 0, files, 0);
    p.connect(last, 0, quit, 0);
    if (!p.save(patch_file)) {
        why = "cannot write " + patch_file;
        return false;
    }
    int rc = run_pd(pd, dir, patch_file, log);
    auto lines = read_lines(log);
    auto bad = trouble(lines);
    // A clean exit code is not enough, since Pd carries on after an object could not be created
    // and only reports it on the console.
    if (rc != 0 || !bad.empty()) {
        why = "Pd ended with " + std::to_string(rc) + "; console:";
        for (auto& l : lines) why += "\n  " + l;
        return false;
    }
    host::Sound got;
    if (!host::read_sound(out_file, got, &why)) return false;
    // Checked before the copy below, which indexes N frames of every outlet without further tests.
    if (got.chans != c.outlets || got.frames() < N) {
        why = "Pd wrote " + std::to_string(got.chans) + " channels of " +
              std::to_string(got.frames()) + " frames";
        return false;
    }
    out.assign(static_cast<std::size_t>(c.outlets), std::vector<float>(N));
    for (long o = 0; o < c.outlets; ++o)
        for (long i = 0; i < N; ++i)
            out[static_cast<std::size_t>(o)][static_cast<std::size_t>(i)] =
                got.samples[static_cast<std::size_t>(i * got.chans + o)];
    return true;
}

std::string absolute(const std::string& path) {
    // Given a null buffer, realpath allocates the result, which has to be freed here. These paths
    // end up inside patches, where a relative one would not be taken from this program's working
    // folder. A path that cannot be resolved is passed on as it is.
    char* full = realpath(path.c_str(), nullptr);
    if (!full) return path;
    std::string out = full;
    std::free(full);
    return out;
}

int render(const std::string& name, const std::string& pd, const std::string& dir_arg,
           const std::string& plugins, const std::string& work_arg, bool inexact_ok) {
    std::string dir = absolute(dir_arg), work = absolute(work_arg);
    for (const Case& c : cases()) {
        if (c.name != name) continue;
        std::vector<std::vector<float>> a, b;
        std::string why;
        for (const TestBuffer& f : c.files) {  // both hosts read these
            host::Sound sound{f.samples, f.chans, SR};
            if (!host::write_sound(work + "/" + f.name + ".wav", sound, &why)) {
                std::cerr << name << ": " << why << "\n";
                return 1;
            }
        }
        if (!render_standin(c, plugins, work, a, why) || !render_pd(c, pd, dir, work, b, why)) {
            std::cerr << name << ": " << why << "\n";
            return 1;
        }
        long bad = 0, inexact = 0;
        for (long o = 0; o < c.outlets; ++o) {
            for (long i = 0; i < N; ++i) {
                float x = a[static_cast<std::size_t>(o)][static_cast<std::size_t>(i)];
                float y = b[static_cast<std::size_t>(o)][static_cast<std::size_t>(i)];
                bool same = c.tolerance > 0 ? std::fabs(x - y) <= c.tolerance
                                            : std::memcmp(&x, &y, sizeof x) == 0;
                if (inexact_ok && !same && c.tolerance <= 0)
                    same = std::fabs(x - y) <= INEXACT_ABSOLUTE + INEXACT_RELATIVE * std::fabs(x);
                inexact += std::memcmp(&x, &y, sizeof x) != 0;
                if (!same && bad++ < 10)
                    std::cerr << name << ": outlet " << o << " sample " << i << ": stand-in " << x
                              << ", Pd " << y << "\n";
            }
        }
        if (bad) {
            std::cerr << name << ": " << bad << " samples differ\n";
            return 1;
        }
        bool sound = false;
        for (const auto& v : a)
            for (float f : v) sound |= f != 0.0f;
        if (!sound) {  // two silent hosts agree on nothing
            std::cerr << name << ": the output is silent in both hosts\n";
            return 1;
        }
        std::cout << name << ": " << c.outlets << " outlet(s) x " << N << " samples agree, "
                  << inexact << " not bit for bit\n";
        return 0;
    }
    std::cerr << "no case " << name << "\n";
    return 2;
}

int assist(const std::string& class_arg, const std::string& pd, const std::string& dir_arg,
           const std::string& plugins, const std::string& work_arg) {
    std::string dir = absolute(dir_arg), work = absolute(work_arg);
    // The argument may carry creation arguments: "player~ drums 1 4" gives the class player~ and
    // is used whole as the object. A bare class name is looked up among the registered texts
    // instead.
    std::string class_name = class_arg.substr(0, class_arg.find(' '));
    const std::string object = class_arg == class_name ? assist_object(class_name) : class_arg;
    host::reset();
    host::set_plugin_dir(plugins);
    t_object* x = host::create_text(object);
    if (!x) {
        std::cerr << "stand-in host: cannot create " << object << "\n";
        // a class that needs creation arguments nobody gave here is skipped
        return object == class_name ? SKIPPED : 1;
    }
    // The expected lines have the form "player~: inlet 0: text", inlets before outlets. They are
    // collected as strings of their own before the host is reset.
    std::vector<std::string> want;
    for (long kind : {ASSIST_INLET, ASSIST_OUTLET}) {
        long n = kind == ASSIST_INLET ? host::inlet_count(x) : host::outlet_count(x);
        for (long k = 0; k < n; ++k)
            want.push_back(class_name + ": " + (kind == ASSIST_INLET ? "inlet " : "outlet ") +
                           std::to_string(k) + ": " + host::assist(x, kind, k));
    }
    host::reset();

    Patch p;
    int load = p.obj("loadbang");
    // Right to left again: the assist message is answered before Pd is told to quit.
    int order = p.obj("t b b");
    int box = p.msg("assist");
    int obj = p.obj(object);
    int quit = p.msg("\\; pd quit");
    p.connect(load, 0, order, 0);
    p.connect(order, 1, box, 0);
    p.connect(box, 0, obj, 0);
    p.connect(order, 0, quit, 0);
    std::string patch = work + "/assist.pd", log = work + "/assist.log";
    if (!p.save(patch)) return 1;
    int rc = run_pd(pd, dir, patch, log);
    auto lines = read_lines(log);
    std::vector<std::string> got;
    for (auto& l : lines)
        if (l.rfind(class_name + ": inlet ", 0) == 0 || l.rfind(class_name + ": outlet ", 0) == 0)
            got.push_back(l);
    auto bad = trouble(lines);
    // Comparing the whole vectors also catches a missing, extra or reordered line.
    if (rc != 0 || !bad.empty() || got != want) {
        std::cerr << object << ": Pd ended with " << rc << "\nexpected:\n";
        for (auto& l : want) std::cerr << "  " << l << "\n";
        std::cerr << "Pd console:\n";
        for (auto& l : lines) std::cerr << "  " << l << "\n";
        return 1;
    }
    std::cout << object << ": " << got.size() << " assist texts agree\n";
    return 0;
}

// The Pd build's buffer~ through its messages: size, import, write, read,
// clear and two refusals, each result written to a file and compared with
// contents worked out here.
int buffer_messages(const std::string& pd, const std::string& dir_arg,
                    const std::string& work_arg) {
    std::string dir = absolute(dir_arg), work = absolute(work_arg);
    auto file = [&](int k) { return work + "/buf" + std::to_string(k) + ".wav"; };
    for (int k = 1; k <= 4; ++k) std::remove(file(k).c_str());
    // Each value is exact within the six decimals std::to_string prints, so the floats survive the
    // trip through the message text and can be compared exactly below.
    const std::vector<float> src = {0.5f, -0.25f, 1.0f, 0.125f, -1.0f};
    Patch p;
    int load = p.obj("loadbang");
    p.obj("array define tksrc 5");
    p.obj("buffer~ tkb");
    // One message box runs all the steps in order. By the files expected below, the import grows
    // the 3 frames to 5, "size 4" keeps both channels and cuts the last frame, the read brings 5
    // frames back, and clear zeroes them without changing the length. The last two steps before
    // quitting are the refusals.
    std::string steps = "\\; tksrc 0";
    for (float v : src) steps += " " + std::to_string(v);
    steps += " \\; tkb size 3 2 \\; tkb import tksrc 1 \\; tkb write " + file(1) +
             " \\; tkb size 4 \\; tkb write " + file(2) + " \\; tkb read " + file(1) +
             " \\; tkb write " + file(3) + " \\; tkb clear \\; tkb write " + file(4) +
             " \\; tkb import tknone \\; tkb size -1 \\; pd quit";
    int m = p.msg(steps);
    p.connect(load, 0, m, 0);
    std::string patch = work + "/buffer.pd", log = work + "/buffer.log";
    if (!p.save(patch)) return 1;
    int rc = run_pd(pd, dir, patch, log);
    auto lines = read_lines(log);
    // the refusals, and nothing else that went wrong
    const std::vector<std::string> want_errors = {
        "error: buffer~: tkb: no array named \"tknone\"",
        "error: buffer~: tkb: size needs a frame count of 0 or more"};
    bool ok = rc == 0 && trouble(lines) == want_errors;
    // frames x 2 channels: channel 0 zeros, channel 1 the array
    auto expect = [&](long frames, bool zero) {
        // For 4 frames this gives 0, 0.5, 0, -0.25, 0, 1, 0, 0.125.
        std::vector<float> v(static_cast<std::size_t>(frames * 2), 0.0f);
        if (!zero)
            for (long f = 0; f < frames; ++f)
                v[static_cast<std::size_t>(f * 2 + 1)] = src[static_cast<std::size_t>(f)];
        return v;
    };
    const std::vector<std::pair<int, std::vector<float>>> files = {
        {1, expect(5, false)}, {2, expect(4, false)}, {3, expect(5, false)}, {4, expect(5, true)}};
    // A bad file does not end the loop, so one run reports all that are wrong.
    for (const auto& [k, want] : files) {
        host::Sound got;
        std::string why;
        if (!host::read_sound(file(k), got, &why)) {
            std::cerr << why << "\n";
            ok = false;
        } else if (got.chans != 2 || got.samples != want) {
            std::cerr << file(k) << ": " << got.chans << " channels of " << got.frames()
                      << " frames, not the expected contents\n";
            ok = false;
        }
    }
    if (!ok) {
        std::cerr << "Pd ended with " << rc << "; console:\n";
        for (auto& l : lines) std::cerr << "  " << l << "\n";
        return 1;
    }
    std::cout << "buffer~: size, import, write, read and clear give the expected files\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 1 && a[0] == "list") {
        for (const Case& c : cases()) std::cout << c.name << "\n";
        return 0;
    }
    if ((a.size() == 6 || (a.size() == 7 && a[6] == "inexact")) && a[0] == "render")
        return render(a[1], a[2], a[3], a[4], a[5], a.size() == 7);
    if (a.size() == 4 && a[0] == "buffer") return buffer_messages(a[1], a[2], a[3]);
    if (a.size() == 6 && a[0] == "assist") return assist(a[1], a[2], a[3], a[4], a[5]);
    std::cerr << "usage: tk_pd_compare render|assist <case> <pd> <pd folder> <plug-in folder> "
                 "<work folder> | list\n";
    return 2;
}
