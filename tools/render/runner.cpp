// Building a patch in the stand-in host and running it block after block.
#include "tools/render/runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "tools/render/tones.h"

namespace tk::render {
namespace {

// Builds a patch as live objects in the host, runs them block after block and gathers the tapped
// signals into one interleaved sound. render() makes one Runner for one call of run(), which sets
// up the host, calls the make_ steps in a fixed order, sends messages between blocks and copies
// the taps out. The steps share nodes_, which maps an id to its host object, so inputs and objects
// must exist before connections, outputs and messages look them up. A step that cannot go on
// returns fail(), which fills the caller's Problem, and the false travels up to stop the run.
// Console and Progress both write to stderr, so the progress line is erased before other text is
// printed.
std::string seconds_text(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", s);
    return text;
}

// Only an "s" is added, so the word must form its plural that way: 1 gives "1 frame", 0 gives "0
// frames", 2 gives "2 frames".
std::string plural(long n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// Prints the host's console lines as they come, keeping clear of the progress line.
class Console {
  public:
    // printed_ counts the lines already written, so repeated calls print each line once. This
    // relies on the host's list only growing while the Runner lives; run() resets the host before
    // the first flush.
    void flush(bool clear_progress) {
        const auto& lines = host::console();
        // Leaving before the erase keeps the progress line on screen when there is nothing new to
        // print.
        if (printed_ >= lines.size()) return;
        if (clear_progress) std::fputs("\r\033[K", stderr);
        for (; printed_ < lines.size(); ++printed_) {
            const host::Line& l = lines[printed_];
            std::fprintf(stderr, "%s%s\n", l.is_error ? "error: " : "", l.text.c_str());
        }
    }

  private:
    std::size_t printed_ = 0;
};

// "rendering x.tkpatch: 42%", redrawn a few times a second once the render
// has taken a quarter of a second (a quick one shows nothing).
class Progress {
  public:
    // The clock starts here, when the Runner is built, so the time spent making buffers and
    // objects counts towards the first quarter of a second.
    Progress(bool on, const std::string& file)
        : on_(on), file_(file), last_(std::chrono::steady_clock::now()) {}
    bool shown() const { return shown_; }
    void update(long done, long total) {
        if (!on_) return;
        auto now = std::chrono::steady_clock::now();
        // One test serves as both the initial delay and the redraw rate: 250 ms before the line
        // first appears, then at least 125 ms between redraws, however short the blocks are.
        if (now - last_ < std::chrono::milliseconds(shown_ ? 125 : 250)) return;
        last_ = now;
        shown_ = true;
        // The carriage return and erase code rewrite the line in place, and no newline is sent.
        // The percentage is rounded down, 3 of 7 blocks giving 42, and a total of 0 shows 100
        // instead of dividing by zero.
        std::fprintf(stderr, "\r\033[Krendering %s: %ld%%", file_.c_str(),
                     total ? 100 * done / total : 100);
        std::fflush(stderr);
    }
    // Clearing shown_ makes a second call harmless and tells later flushes that there is no line
    // to erase. A later update() may draw the line again.
    void finish() {
        if (shown_) std::fputs("\r\033[K", stderr);
        shown_ = false;
    }

  private:
    bool on_;
    std::string file_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point last_;
};

// The Runner never frees x itself; the objects go when run() calls host::destroy_all(). `what` is
// built once, for use in messages.
struct Node {
    t_object* x = nullptr;
    std::string what;  // "play (player~)"
};

// A message ready to send: object, inlet, selector and atoms.
struct Event {
    // Points into the patch's own event list, so the patch must stay alive and unchanged until the
    // run ends.
    const EventDecl* decl;
    // Counted from 0; the message goes out just before this block runs.
    long block;
    t_object* x;
    std::string selector;
    std::vector<t_atom> atoms;
};

// Good for one run only: nodes_, taps_ and events_ are filled as the patch is built and never
// emptied. Patch, options and problem are held by reference and must outlive it.
class Runner {
  public:
    Runner(const Patch& patch, const Options& options, Problem& problem)
        : p_(patch), o_(options), problem_(problem), progress_(options.progress, patch.file) {}

    bool run(host::Sound& out);

  private:
    // Prints waiting host lines first, so an object's own explanation stands above the error that
    // refers to it. It returns false so that a caller can report and leave in one statement.
    bool fail(int line, std::string text) {
        console_.flush(progress_.shown());
        progress_.finish();
        problem_ = {line, std::move(text)};
        return false;
    }
    // "file:line: note: text" on stderr; `kind` may be "warning" instead
    void note(int line, const std::string& text, const char* kind = "note") {
        console_.flush(progress_.shown());
        progress_.finish();
        // The brackets matter: ": " + text is a std::string to which `kind` can be joined, while
        // kind + ": " would try to add two pointers and not compile.
        std::fprintf(stderr, "%s\n", describe(p_.file, {line, kind + (": " + text)}).c_str());
    }
    // A path that starts with '/' is used as written; others start from the patch's folder and not
    // the working directory, so "in.wav" in a patch under "sub" becomes "sub/in.wav".
    std::string path_of(const std::string& written) const {
        if (!written.empty() && written[0] == '/') return written;
        return p_.dir + "/" + written;
    }
    bool read_file(int line, const std::string& written, host::Sound& sound) {
        std::string why;
        if (!host::read_sound(path_of(written), sound, &why))
            return fail(line, "cannot read " + written + " (" + why + ")");
        // samples holds all channels, so the limit is on frames times channels. It can be checked
        // only after reading, since the size comes from the file.
        if (static_cast<long>(sound.samples.size()) > max_samples)
            return fail(line, written + " is too large (" + plural(sound.frames(), "frame") +
                                  " of " + plural(sound.chans, "channel") + ")");
        // A different rate is a note and not a failure. Nothing is resampled: 48000 frames
        // recorded at 48000 Hz last about 1.09 s in a patch at 44100 Hz.
        if (static_cast<long>(sound.sample_rate) != p_.sample_rate)
            note(line, written + " is at " + std::to_string(static_cast<long>(sound.sample_rate)) +
                           " Hz; it plays unchanged at " + std::to_string(p_.sample_rate) + " Hz");
        return true;
    }

    bool make_buffer(const BufferDecl& b);
    bool make_input(const InputDecl& in);
    bool make_object(const ObjectDecl& o);
    bool make_connection(const ConnectDecl& c);
    bool make_output(const OutputDecl& o);
    bool make_event(const EventDecl& e, long frames);
    bool send(const Event& e);

    const Patch& p_;
    const Options& o_;
    Problem& problem_;
    Console console_;
    Progress progress_;
    std::map<std::string, Node> nodes_;
    std::vector<t_object*> taps_;
    std::vector<Event> events_;
};

bool Runner::make_buffer(const BufferDecl& b) {
    long frames = b.source == BufferDecl::Source::tone ? frames_for(b.tone.seconds, p_.sample_rate)
                                                       : b.frames;  // 0 for a file
    // Dividing the limit avoids the overflow that frames * channels could cause; channels must be
    // at least 1. With 2 channels the limit is 134217728 frames, so 200000000 are refused. A file
    // passes here with 0 frames and is measured in read_file().
    if (frames > max_samples / b.channels)
        return fail(b.line, "buffer " + b.name + " is too large (" + plural(frames, "frame") +
                                " of " + plural(b.channels, "channel") + ")");
    switch (b.source) {
        case BufferDecl::Source::empty:
            host::buffer_new(b.name, b.frames, b.channels);
            return true;
        case BufferDecl::Source::tone: {
            std::vector<float> mono = make_tone(b.tone, p_.sample_rate);
            // The tone is made once and copied to each channel. Sample f of channel c sits at f *
            // channels + c, so with 3 channels frame 2 of channel 1 is at index 7.
            std::vector<float> interleaved(mono.size() * static_cast<std::size_t>(b.channels));
            for (std::size_t f = 0; f < mono.size(); ++f)
                for (long c = 0; c < b.channels; ++c)
                    interleaved[f * static_cast<std::size_t>(b.channels) + c] = mono[f];
            host::buffer_new(b.name, static_cast<long>(mono.size()), b.channels);
            host::buffer_fill(b.name, interleaved, b.channels);
            return true;
        }
        case BufferDecl::Source::file: {
            host::Sound s;
            if (!read_file(b.line, b.path, s)) return false;
            host::buffer_new(b.name, 0, s.chans);
            host::buffer_fill(b.name, s.samples, s.chans);
            return true;
        }
    }
    // Each source returns from its own case; this line gives the function a result for a value
    // outside the enum.
    return false;
}

// Turns the declaration into a list of mono samples and hands it to a host source object, which is
// then wired and tapped like any other node.
bool Runner::make_input(const InputDecl& in) {
    // A file input falls to clicks.seconds, which is 0 unless set, so the length check lets it
    // through and read_file() applies the limit instead.
    double seconds = in.source == InputDecl::Source::tone ? in.tone.seconds : in.clicks.seconds;
    if (frames_for(seconds, p_.sample_rate) > max_samples)
        return fail(in.line, "input " + in.id + " is too long");
    std::vector<float> samples;
    switch (in.source) {
        case InputDecl::Source::tone:
            samples = make_tone(in.tone, p_.sample_rate);
            break;
        case InputDecl::Source::clicks:
            // Checked before the clicks are made, since they cannot be closer than one sample:
            // 0.0001 s at 1000 Hz is 0.1 of a sample and is refused.
            if (in.clicks.interval * static_cast<double>(p_.sample_rate) < 1.0)
                return fail(in.line, "click interval shorter than one sample");
            samples = make_clicks(in.clicks, p_.sample_rate);
            break;
        case InputDecl::Source::file: {
            host::Sound s;
            if (!read_file(in.line, in.path, s)) return false;
            if (s.chans > 1)
                note(in.line, "input " + in.id + " plays the first of " +
                                  plural(s.chans, "channel") + " of " + in.path);
            // Stepping by the channel count picks the first channel: indices 0, 2, 4 and so on for
            // a stereo file.
            for (long f = 0; f < s.frames(); ++f) samples.push_back(s.samples[f * s.chans]);
            break;
        }
    }
    nodes_[in.id] = {host::source(std::move(samples)), in.id + " (input)"};
    return true;
}

// Loads the class, creates the object from its arguments and files it under its id. The class must
// be there first, so that a missing plug-in is told apart from arguments the class refuses.
bool Runner::make_object(const ObjectDecl& o) {
    std::string why;
    if (!host::require_class(o.class_name, &why)) {
        std::string so = o_.plugin_dir + "/" + o.class_name + ".so";
        // Looked at only after loading failed, to choose the message: no such file means an
        // unknown class, while a file that exists but does not load gets the host's reason.
        if (!std::filesystem::exists(so))
            return fail(o.line, "unknown class " + o.class_name + " (no " + o.class_name +
                                    ".so in " + o_.plugin_dir + ")");
        return fail(o.line, "cannot load class " + o.class_name + ": " + why);
    }
    // read as the host reads text: "inf", "nan" and "0x1f" stay symbols (buffer names)
    t_object* x = host::create(o.class_name, host::parse_atoms(o.args));
    if (!x) {
        std::string with = o.args.empty() ? "without arguments" : "with \"" + o.args + "\"";
        return fail(o.line, "could not create " + o.class_name + " " + with +
                                " (its console line above says why)");
    }
    nodes_[o.id] = {x, o.id + " (" + o.class_name + ")"};
    return true;
}

// The ids must already be known, as the parser has resolved them: operator[] would quietly add an
// empty node for an unknown one. The checks come before host::connect() so that each mistake gets
// its own message.
bool Runner::make_connection(const ConnectDecl& c) {
    const Node& a = nodes_[c.from];
    const Node& b = nodes_[c.to];
    long outs = host::outlet_count(a.x), ins = host::inlet_count(b.x);
    // Outlets count from 0, so an object with 1 outlet has only outlet 0, and asking for outlet 1
    // fails here.
    if (c.outlet >= outs)
        return fail(c.line, "bad connection: " + a.what + " has " + plural(outs, "outlet") +
                                ", no outlet " + std::to_string(c.outlet));
    if (c.inlet >= ins)
        return fail(c.line, "bad connection: " + b.what + " has " + plural(ins, "inlet") +
                                ", no inlet " + std::to_string(c.inlet));
    // Inlets below signal_inlet_count() are taken as the signal ones. With a count of 1, a signal
    // may go to inlet 0 but not to inlet 1; outlets that carry no signal skip this test.
    if (host::outlet_is_signal(a.x, c.outlet) && c.inlet >= host::signal_inlet_count(b.x))
        return fail(c.line, "bad connection: outlet " + std::to_string(c.outlet) + " of " + a.what +
                                " is a signal, inlet " + std::to_string(c.inlet) + " of " + b.what +
                                " takes no signal");
    if (!host::connect(a.x, c.outlet, b.x, c.inlet))
        return fail(c.line, "bad connection: the host refused it (see the console line above)");
    return true;
}

bool Runner::make_output(const OutputDecl& o) {
    const Node& n = nodes_[o.id];
    long outs = host::outlet_count(n.x);
    if (o.outlet >= outs)
        return fail(o.line, "bad output: " + n.what + " has " + plural(outs, "outlet") +
                                ", no outlet " + std::to_string(o.outlet));
    if (!host::outlet_is_signal(n.x, o.outlet))
        return fail(o.line, "bad output: outlet " + std::to_string(o.outlet) + " of " + n.what +
                                " is not a signal");
    t_object* t = host::tap(n.x, o.outlet);
    if (!t) return fail(o.line, "bad output: the host refused the tap");
    // The order of taps_ becomes the order of channels in the result, so it must follow the output
    // statements.
    taps_.push_back(t);
    return true;
}

// Works out the block a message belongs to and splits its text into selector and atoms. Nothing is
// sent yet; run() sorts the list and sends it.
bool Runner::make_event(const EventDecl& e, long frames) {
    const Node& n = nodes_[e.id];
    long ins = host::inlet_count(n.x);
    if (e.inlet >= ins)
        return fail(e.line, "bad message: " + n.what + " has " + plural(ins, "inlet") +
                                ", no inlet " + std::to_string(e.inlet));
    // the tolerance keeps a time such as 0.1 s from landing a sample early
    double sample = std::floor(e.time * static_cast<double>(p_.sample_rate) + 1e-6);
    if (sample >= static_cast<double>(frames)) {  // before it becomes a block number
        note(e.line, "at " + seconds_text(e.time) + " is after the end; never sent");
        // A late message does not fail the render. It is left out of events_, so each stored event
        // has a block that the main loop reaches.
        return true;
    }
    // Rounds down to the block that holds the sample: 0.05 s at 1000 Hz is sample 50, which with
    // blocks of 16 is block 3, so the message goes out before sample 48.
    long block = static_cast<long>(sample) / p_.block_size;
    Event ev{&e, block, n.x, "list", host::parse_atoms(e.message)};
    // A leading symbol becomes the selector and leaves the atoms: "tempo 120" is sent as tempo
    // with the atom 120. A message that starts with a number, such as "0.5", stays a "list" with
    // all its atoms.
    if (!ev.atoms.empty() && ev.atoms[0].a_type == A_SYM) {
        ev.selector = ev.atoms[0].a_w.w_sym->s_name;
        ev.atoms.erase(ev.atoms.begin());
    }
    events_.push_back(std::move(ev));
    return true;
}

bool Runner::send(const Event& e) {
    bool taken = host::send(e.x, e.selector, e.atoms, e.decl->inlet);
    // Flushed before the result is looked at, so what the object says about a message appears
    // whether or not it took it.
    console_.flush(progress_.shown());
    if (!taken)
        return fail(e.decl->line, nodes_[e.decl->id].what + " did not take \"" + e.decl->message +
                                      "\" at inlet " + std::to_string(e.decl->inlet) +
                                      " (see the console line above)");
    return true;
}

bool Runner::run(host::Sound& out) {
    // The host's state is shared by the whole process, so it is cleared first. Sample rate and
    // block size are set before any object is created.
    host::reset();
    host::echo_console(false);  // printed by Console, which knows about the progress line
    host::set_plugin_dir(o_.plugin_dir);
    host::set_sample_rate(static_cast<float>(p_.sample_rate));
    host::set_vector_size(p_.block_size);

    const long frames = frames_for(p_.length, p_.sample_rate);
    if (frames < 1) return fail(0, "length is shorter than one sample");
    // Divides by the number of outputs, so the patch must have at least one. The limit covers all
    // output channels together, since they share one interleaved list.
    if (frames > max_samples / static_cast<long>(p_.outputs.size()))
        return fail(0, "the output is too large (" + plural(frames, "frame") + " of " +
                           plural(static_cast<long>(p_.outputs.size()), "channel") + ")");
    // Rounds up so that the last frames are covered: 100 frames in blocks of 16 need 7 blocks,
    // which run 112 samples. The extra 12 are dropped when the taps are copied.
    const long blocks = (frames + p_.block_size - 1) / p_.block_size;

    bool ok = true;
    // Once ok is false the && skips the remaining calls here and in the loops below, so the first
    // problem is the one reported.
    for (const BufferDecl& b : p_.buffers) ok = ok && make_buffer(b);
    // inputs and objects in the order of their lines
    auto in = p_.inputs.begin();
    auto ob = p_.objects.begin();
    // Merges two lists by line number, which needs each list to be in line order already. When one
    // runs out, the rest of the other follows.
    while (ok && (in != p_.inputs.end() || ob != p_.objects.end())) {
        if (ob == p_.objects.end() || (in != p_.inputs.end() && in->line < ob->line))
            ok = make_input(*in++);
        else
            ok = make_object(*ob++);
        console_.flush(false);
    }
    for (const ConnectDecl& c : p_.connections) ok = ok && make_connection(c);
    for (const OutputDecl& o : p_.outputs) ok = ok && make_output(o);
    for (const EventDecl& e : p_.events) ok = ok && make_event(e, frames);
    console_.flush(false);
    if (!ok) return false;
    // Blocks must ascend because send_due() only moves forward. The stable sort leaves messages of
    // equal time in the order in which they were written.
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
        return a.block < b.block || (a.block == b.block && a.decl->time < b.decl->time);
    });

    auto next = events_.begin();
    // Sends the messages of one block and stops at the first that belongs to another. It must be
    // called for every block in turn: a skipped block would leave its messages at `next` and hold
    // back all later ones.
    auto send_due = [&](long block) {
        for (; next != events_.end() && next->block == block; ++next)
            if (!send(*next)) return false;
        return true;
    };
    // Comes before dsp_start(), so the objects have the first block's settings when audio starts.
    if (!send_due(0)) return false;
    host::dsp_start();
    for (long b = 0; b < blocks; ++b) {
        if (b > 0 && !send_due(b)) return false;
        host::run(1);
        console_.flush(progress_.shown());
        progress_.update(b + 1, blocks);
    }
    progress_.finish();

    out.chans = static_cast<long>(taps_.size());
    out.sample_rate = static_cast<float>(p_.sample_rate);
    // Filled with zeros first, so a tap that holds fewer samples than the output ends in silence.
    out.samples.assign(static_cast<std::size_t>(frames) * taps_.size(), 0.0f);
    for (std::size_t c = 0; c < taps_.size(); ++c) {
        // This refers to the host's own storage, so the samples are copied before destroy_all()
        // below.
        const std::vector<float>& got = host::tapped(taps_[c]);
        std::size_t n = std::min(got.size(), static_cast<std::size_t>(frames));
        for (std::size_t f = 0; f < n; ++f) out.samples[f * taps_.size() + c] = got[f];
    }
    host::dsp_stop();
    host::destroy_all();
    // Flushed after the objects are destroyed, to catch lines printed while they were freed. The
    // leak count below also has to be read after that point, and its warnings do not turn the
    // result into a failure.
    console_.flush(false);
    // the host's ledger: what would fail an object's tests shows here too
    if (host::perform_allocations() > 0)
        note(0, "perform routines allocated memory " + plural(host::perform_allocations(), "time"),
             "warning");
    if (host::leaked_bytes() > 0)
        note(0,
             "objects kept " + plural(static_cast<long>(host::leaked_bytes()), "byte") +
                 " after they were freed",
             "warning");
    if (host::ledger_errors() > 0 || host::bad_perform_returns() > 0)
        note(0,
             plural(host::ledger_errors(), "bad free") + " and " +
                 plural(host::bad_perform_returns(), "wrong perform return") + " (see above)",
             "warning");
    return true;
}

}  // namespace

// `out` is written only after the last block has run, so a failed render leaves it as the caller
// passed it.
bool render(const Patch& patch, const Options& options, host::Sound& out, Problem& problem) {
    return Runner(patch, options, problem).run(out);
}

// Gives 0 for a sound without samples.
double peak_of(const host::Sound& sound) {
    double peak = 0;
    for (float s : sound.samples) {
        // NaN has to be caught here: std::max(peak, NaN) compares false and returns peak, so a
        // broken sample would otherwise vanish from the result.
        if (!std::isfinite(s)) return std::nan("");
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    }
    return peak;
}

// Also used by Runner::note(), which passes text that already begins with "note: " or "warning: ".
std::string describe(const std::string& file, const Problem& problem) {
    if (problem.line <= 0) return file + ": " + problem.text;
    return file + ":" + std::to_string(problem.line) + ": " + problem.text;
}

}  // namespace tk::render
