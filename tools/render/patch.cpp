// Reading the patch text format into a Patch.
#include "tools/render/patch.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace tk::render {
namespace {

// Both the lookup in tone_kind and the list of known kinds in tone()'s error message walk this
// table, so an entry added here is accepted and advertised at once. The order only affects that
// message.
constexpr struct {
    ToneKind kind;
    const char* name;
} tone_names[] = {
    {ToneKind::sine, "sine"},   {ToneKind::saw, "saw"},     {ToneKind::noise, "noise"},
    {ToneKind::kick, "kick"},   {ToneKind::snare, "snare"}, {ToneKind::hat, "hat"},
    {ToneKind::pluck, "pluck"},
};

}  // namespace

// Splits one line at runs of blanks. A newline is not a blank here, as parse_patch has already cut
// the text at newlines; '\r' is one, so CRLF files read the same. No word returned is ever empty,
// which lets callers look at a word's first character unchecked.
std::vector<std::string> words_of(std::string_view line) {
    std::vector<std::string> words;
    std::size_t p = 0;
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
    };
    while (p < line.size()) {
        while (p < line.size() && space(line[p])) ++p;
        // A '#' starts a comment only where a word would begin: "a#b # c" gives the single word
        // "a#b". The size test ends the loop after trailing blanks.
        if (p >= line.size() || line[p] == '#') break;
        std::size_t e = p;
        while (e < line.size() && !space(line[e])) ++e;
        words.emplace_back(line.substr(p, e - p));
        p = e;
    }
    return words;
}

namespace {

// Rebuilds text from words with single spaces, so the original spacing is lost. A start at or past
// the end gives an empty string.
std::string joined(const std::vector<std::string>& words, std::size_t from) {
    std::string s;
    for (std::size_t k = from; k < words.size(); ++k) {
        if (!s.empty()) s += ' ';
        s += words[k];
    }
    return s;
}

// Lines of the statements that may appear only once (0: not yet).
struct Seen {
    // Each holds the line number itself rather than a flag, so the message about a repeat can name
    // the first one. Lines count from 1, which leaves 0 free for "not yet".
    int samplerate = 0, blocksize = 0, length = 0;
};

// Reads one statement line. Every reader reports the first problem it finds.
class LineReader {
  public:
    LineReader(Patch& patch, Seen& seen, int line, std::vector<std::string> words, Problem& problem)
        : patch_(patch), seen_(seen), line_(line), w_(std::move(words)), problem_(problem) {}

    // Needs at least one word, since it looks at the first without a check; parse_patch skips
    // blank and comment lines for that reason.
    bool read();

  private:
    // Always returns false, so a reader can record the problem and give up in one return
    // statement.
    bool fail(std::string text) {
        problem_ = {line_, std::move(text)};
        return false;
    }
    bool usage(const char* form) { return fail(std::string("expected \"") + form + "\""); }
    std::size_t count() const { return w_.size(); }

    // A finite decimal number ("0.5", "-2", "1e-3"; not "nan", "inf" or hex);
    // `what` names it in the message.
    bool number(std::size_t k, const char* what, double& out) {
        const std::string& s = w_[k];
        char* end = nullptr;
        double v = std::strtod(s.c_str(), &end);
        // strtod alone takes too much: the end test rejects trailing text such as "1.5s", isfinite
        // rejects overflow such as "1e999", and the letter search rejects hex such as "0x10",
        // which is finite and would otherwise pass.
        if (s.empty() || *end != '\0' || !std::isfinite(v) || s.find_first_of("xXnN") != s.npos)
            return fail(std::string("bad number \"") + s + "\" for " + what);
        out = v;
        return true;
    }
    bool whole(std::size_t k, const char* what, long& out) {
        const std::string& s = w_[k];
        // from_chars does not accept a leading '+', so it is stepped over. A lone "+" is left in
        // place and fails as a bad number.
        const char* first = s.data() + (s.size() > 1 && s[0] == '+' ? 1 : 0);
        auto [end, ec] = std::from_chars(first, s.data() + s.size(), out);
        // from_chars stops at the first character it cannot use, so "2.5" reads as 2 with the end
        // left at the point; the end test turns that into an error. Values too large for a long
        // come back through ec.
        if (ec != std::errc() || end != s.data() + s.size())
            return fail(std::string("bad number \"") + s + "\" for " + what +
                        " (a whole number is needed)");
        return true;
    }
    // Both bounds are allowed values. `out` is written before the range test, so after a failure
    // it may hold the rejected number; parse_patch then drops the whole patch.
    bool whole_in(std::size_t k, const char* what, long lo, long hi, long& out) {
        if (!whole(k, what, out)) return false;
        if (out < lo || out > hi)
            return fail(std::string(what) + " must be from " + std::to_string(lo) + " to " +
                        std::to_string(hi) + ", not " + w_[k]);
        return true;
    }
    bool seconds(std::size_t k, const char* what, double& out) {
        if (!number(k, what, out)) return false;
        if (out <= 0 || out > max_seconds)
            return fail(std::string(what) + " must be more than 0 and at most " +
                        std::to_string(static_cast<int>(max_seconds)) + " seconds, not " + w_[k]);
        return true;
    }
    bool positive(std::size_t k, const char* what, double& out) {
        if (!number(k, what, out)) return false;
        if (out <= 0) return fail(std::string(what) + " must be more than 0, not " + w_[k]);
        return true;
    }
    bool once(int& seen, const char* what) {
        if (seen)
            return fail(std::string(what) + " given twice (first on line " + std::to_string(seen) +
                        ")");
        seen = line_;
        return true;
    }
    // KIND SECONDS [CHANNELS] [HZ], from word k on; `form` is the statement's usage
    bool tone(std::size_t k, const char* form, Tone& t, long* channels);

    bool samplerate();
    bool blocksize();
    bool length();
    bool buffer();
    bool input();
    bool object();
    bool connect();
    bool at();
    bool output();

    // The patch, the seen lines and the problem belong to parse_patch and outlive the reader,
    // which lasts for one line; only the words are its own.
    Patch& patch_;
    Seen& seen_;
    int line_;
    std::vector<std::string> w_;
    Problem& problem_;
};

// The match is exact, including case. Each reader checks its word count before it touches any word
// after the first.
bool LineReader::read() {
    const std::string& s = w_[0];
    if (s == "samplerate") return samplerate();
    if (s == "blocksize") return blocksize();
    if (s == "length") return length();
    if (s == "buffer") return buffer();
    if (s == "input") return input();
    if (s == "object") return object();
    if (s == "connect") return connect();
    if (s == "at") return at();
    if (s == "output") return output();
    return fail("unknown statement \"" + s + "\"");
}

bool LineReader::samplerate() {
    if (count() != 2) return usage("samplerate HZ");
    return once(seen_.samplerate, "samplerate") &&
           whole_in(1, "samplerate", 1, max_sample_rate, patch_.sample_rate);
}

bool LineReader::blocksize() {
    if (count() != 2) return usage("blocksize SAMPLES");
    return once(seen_.blocksize, "blocksize") &&
           whole_in(1, "blocksize", 1, max_block_size, patch_.block_size);
}

bool LineReader::length() {
    if (count() != 2) return usage("length SECONDS");
    return once(seen_.length, "length") && seconds(1, "length", patch_.length);
}

// Serves both buffers and inputs; a null `channels` means the statement has no channel word, and
// the frequency then moves one place forward.
bool LineReader::tone(std::size_t k, const char* form, Tone& t, long* channels) {
    std::size_t fixed = channels ? 3 : 2;  // kind, seconds [, channels]
    // Just one optional word may follow the fixed ones. "buffer snd tone sine 2 1 440" has 7
    // words: k is 3 and fixed is 3, so 6 or 7 pass and the 440 is the frequency.
    if (count() < k + fixed || count() > k + fixed + 1) return usage(form);
    auto kind = tone_kind(w_[k]);
    if (!kind) {
        std::string known;
        for (auto& n : tone_names) known += std::string(known.empty() ? "" : " ") + n.name;
        return fail("unknown tone \"" + w_[k] + "\" (known: " + known + ")");
    }
    t.kind = *kind;
    if (!seconds(k + 1, "tone length", t.seconds)) return false;
    if (channels && !whole_in(k + 2, "channels", 1, max_channels, *channels)) return false;
    // Without this word the tone keeps the frequency it was created with.
    if (count() == k + fixed + 1) {
        double f = 0;
        if (!positive(k + fixed, "frequency", f)) return false;
        t.frequency = f;
    }
    return true;
}

bool LineReader::buffer() {
    if (count() < 3) return usage("buffer NAME tone|file|empty ...");
    BufferDecl b;
    b.line = line_;
    b.name = w_[1];
    const std::string& source = w_[2];
    if (source == "tone") {
        b.source = BufferDecl::Source::tone;
        if (!tone(3, "buffer NAME tone KIND SECONDS CHANNELS [HZ]", b.tone, &b.channels))
            return false;
    } else if (source == "file") {
        if (count() != 4) return usage("buffer NAME file PATH");
        b.source = BufferDecl::Source::file;
        b.path = w_[3];
    } else if (source == "empty") {
        if (count() != 5) return usage("buffer NAME empty FRAMES CHANNELS");
        b.source = BufferDecl::Source::empty;
        // Zero frames is allowed, zero channels is not.
        if (!whole_in(3, "frames", 0, max_samples, b.frames) ||
            !whole_in(4, "channels", 1, max_channels, b.channels))
            return false;
    } else {
        return fail("unknown buffer source \"" + source + "\" (tone, file or empty)");
    }
    // Buffer names are compared only with each other, so a buffer may share its name with an input
    // or object; ids of those two are checked in check_whole.
    for (const BufferDecl& other : patch_.buffers)
        if (other.name == b.name)
            return fail("buffer " + b.name + " declared twice (first on line " +
                        std::to_string(other.line) + ")");
    patch_.buffers.push_back(std::move(b));
    return true;
}

// A repeated id is not noticed here, because inputs and objects share one set of ids; check_whole
// compares them once all lines are read.
bool LineReader::input() {
    if (count() < 3) return usage("input ID tone|file|clicks ...");
    InputDecl in;
    in.line = line_;
    in.id = w_[1];
    const std::string& source = w_[2];
    if (source == "tone") {
        in.source = InputDecl::Source::tone;
        if (!tone(3, "input ID tone KIND SECONDS [HZ]", in.tone, nullptr)) return false;
    } else if (source == "file") {
        if (count() != 4) return usage("input ID file PATH");
        in.source = InputDecl::Source::file;
        in.path = w_[3];
    } else if (source == "clicks") {
        if (count() < 5) return usage("input ID clicks SECONDS INTERVAL [VALUE ...]");
        in.source = InputDecl::Source::clicks;
        if (!seconds(3, "clicks length", in.clicks.seconds) ||
            !positive(4, "click interval", in.clicks.interval))
            return false;
        // Words from the sixth on are click values: "input c clicks 2 0.5 1 0.25" gives 2 seconds,
        // interval 0.5 and values 1 and 0.25.
        for (std::size_t k = 5; k < count(); ++k) {
            double v = 0;
            if (!number(k, "click value", v)) return false;
            in.clicks.values.push_back(v);
        }
        // With no values given, the list gets a single 1.0, so it is never empty after parsing.
        if (in.clicks.values.empty()) in.clicks.values.push_back(1.0);
    } else {
        return fail("unknown input source \"" + source + "\" (tone, file or clicks)");
    }
    patch_.inputs.push_back(std::move(in));
    return true;
}

bool LineReader::object() {
    if (count() < 3) return usage("object ID CLASS [ARGUMENTS ...]");
    ObjectDecl o;
    o.line = line_;
    o.id = w_[1];
    o.class_name = w_[2];
    // The class name becomes part of a plug-in path: keep it a plain name.
    bool plain =
        o.class_name[0] != '.' && std::all_of(o.class_name.begin(), o.class_name.end(), [](char c) {
            // No '/' gets through, and the test on the first character rules out "..". The cast
            // matters because isalnum is undefined for negative char values, which non-ASCII bytes
            // can be.
            return std::isalnum(static_cast<unsigned char>(c)) || c == '~' || c == '_' ||
                   c == '-' || c == '.' || c == '+';
        });
    if (!plain) return fail("bad class name \"" + o.class_name + "\"");
    // "object p player~ snd 2 8" stores "snd 2 8"; without arguments this is an empty string.
    o.args = joined(w_, 3);
    patch_.objects.push_back(std::move(o));
    return true;
}

bool LineReader::connect() {
    if (count() != 5) return usage("connect FROM OUTLET TO INLET");
    ConnectDecl c;
    c.line = line_;
    c.from = w_[1];
    c.to = w_[3];
    // Only the range is checked here. The two ids may be declared further down the file, so
    // check_whole looks them up later.
    if (!whole_in(2, "outlet", 0, 1000, c.outlet) || !whole_in(4, "inlet", 0, 1000, c.inlet))
        return false;
    patch_.connections.push_back(std::move(c));
    return true;
}

bool LineReader::at() {
    if (count() < 4) return usage("at TIME ID [inlet N] MESSAGE");
    EventDecl e;
    e.line = line_;
    if (!number(1, "time", e.time)) return false;
    // Zero is a valid time, which is why positive() is not used.
    if (e.time < 0) return fail("time must be 0 or more, not " + w_[1]);
    e.id = w_[2];
    std::size_t message = 3;
    // In this place "inlet" is always the keyword, never the start of a message. "at 1.5 p inlet 1
    // set snd" gives inlet 1 and message "set snd"; the count test makes sure at least one message
    // word remains.
    if (w_[3] == "inlet") {
        if (count() < 6) return usage("at TIME ID inlet N MESSAGE");
        if (!whole_in(4, "inlet", 0, 1000, e.inlet)) return false;
        message = 5;
    }
    e.message = joined(w_, message);
    // Events stay in file order; nothing here sorts them by time.
    patch_.events.push_back(std::move(e));
    return true;
}

bool LineReader::output() {
    if (count() != 3) return usage("output ID OUTLET");
    OutputDecl o;
    o.line = line_;
    o.id = w_[1];
    if (!whole_in(2, "outlet", 0, 1000, o.outlet)) return false;
    patch_.outputs.push_back(std::move(o));
    return true;
}

// Checks what needs the whole patch: ids unique and known, the required
// statements present.
bool check_whole(const Patch& patch, const Seen& seen, Problem& problem) {
    auto fail = [&](int line, std::string text) {
        problem = {line, std::move(text)};
        return false;
    };
    std::map<std::string, int> ids;
    auto declare = [&](const std::string& id, int line) {
        // emplace leaves an existing entry alone, so on a repeat it->second is still the line of
        // the first declaration.
        auto [it, fresh] = ids.emplace(id, line);
        if (!fresh)
            return fail(line, "id " + id + " declared twice (first on line " +
                                  std::to_string(it->second) + ")");
        return true;
    };
    // in line order, so the second of two declarations is the one reported
    std::vector<std::pair<int, const std::string*>> decls;
    for (auto& in : patch.inputs) decls.push_back({in.line, &in.id});
    for (auto& o : patch.objects) decls.push_back({o.line, &o.id});
    // Pairs compare by line first, and a line declares at most one id, so the pointers never
    // decide the order.
    std::sort(decls.begin(), decls.end());
    for (auto& [line, id] : decls)
        if (!declare(*id, line)) return false;

    // Runs only after all ids are collected, which is what allows a statement to use an id
    // declared below it.
    auto known = [&](const std::string& id, int line) {
        if (!ids.count(id)) return fail(line, "unknown id " + id);
        return true;
    };
    for (auto& c : patch.connections)
        if (!known(c.from, c.line) || !known(c.to, c.line)) return false;
    for (auto& e : patch.events)
        if (!known(e.id, e.line)) return false;
    for (auto& o : patch.outputs)
        if (!known(o.id, o.line)) return false;
    // Sample rate and block size have no such test: if left out, the patch keeps its initial
    // values.
    if (!seen.length) return fail(0, "no length statement (length SECONDS)");
    if (patch.outputs.empty()) return fail(0, "no output statement (output ID OUTLET)");
    return true;
}

}  // namespace

std::optional<ToneKind> tone_kind(std::string_view word) {
    for (auto& n : tone_names)
        if (word == n.name) return n.kind;
    return std::nullopt;
}

std::optional<Patch> parse_patch(std::string_view text, const std::string& file,
                                 const std::string& dir, Problem& problem) {
    Patch patch;
    patch.file = file;
    patch.dir = dir;
    Seen seen;
    int line = 0;
    std::size_t p = 0;
    bool ok = true;
    // The "<=" lets a last line without a newline be read, and an empty text count as one empty
    // line. A final newline only adds an empty line, which is skipped.
    while (ok && p <= text.size()) {
        std::size_t e = text.find('\n', p);
        if (e == text.npos) e = text.size();
        ++line;
        auto words = words_of(text.substr(p, e - p));
        if (!words.empty()) ok = LineReader(patch, seen, line, std::move(words), problem).read();
        p = e + 1;
    }
    // The whole-patch checks run only if every line was read, so they cannot replace the problem a
    // line reported.
    if (!ok || !check_whole(patch, seen, problem)) return std::nullopt;
    return patch;
}

std::optional<Patch> read_patch(const std::string& path, Problem& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = {0, "cannot open the patch file"};
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file yields empty text, which then fails in check_whole for want of a length
    // statement.
    text << in.rdbuf();
    // "songs/a.tkpatch" gives "songs", "a.tkpatch" gives "." and "/a.tkpatch" gives "/", where
    // cutting at the slash would leave an empty string.
    std::string dir = ".";
    if (auto slash = path.rfind('/'); slash != std::string::npos)
        dir = slash == 0 ? "/" : path.substr(0, slash);
    return parse_patch(text.str(), path, dir, problem);
}

}  // namespace tk::render
