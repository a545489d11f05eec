// The text patch format of the offline renderer, read into a plain description.
//
// One statement a line; a word that starts with '#' begins a comment that runs
// to the end of the line. Times and lengths are in seconds, paths relative to
// the patch file. README.md ("Patch format") describes every statement.
//
// The parser only reads and checks the text: it resolves ids and ranges that
// need no plug-in. What needs the host (classes, inlet and outlet counts,
// files) is checked by the runner, which reports it against the same lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk::render {

// A problem with a patch: the line it is on (0 when it concerns the whole
// file) and a text that says what is wrong.
struct Problem {
    int line = 0;
    std::string text;
};

// The sounds the renderer makes itself.
enum class ToneKind { sine, saw, noise, kick, snare, hat, pluck };

struct Tone {
    ToneKind kind = ToneKind::sine;
    double seconds = 0;
    std::optional<double> frequency;  // Hz; each kind has its own default
};

// A click train: a click every `interval` seconds from time 0, its values
// taken in turn from `values`.
struct Clicks {
    double seconds = 0;
    double interval = 0;
    std::vector<double> values;  // never empty
};

struct BufferDecl {
    int line = 0;
    std::string name;
    enum class Source { tone, file, empty } source = Source::empty;
    Tone tone;          // Source::tone
    std::string path;   // Source::file, as written (relative to the patch)
    long frames = 0;    // Source::empty
    long channels = 1;  // Source::tone and Source::empty
};

struct InputDecl {
    int line = 0;
    std::string id;
    enum class Source { tone, file, clicks } source = Source::tone;
    Tone tone;
    Clicks clicks;
    std::string path;
};

struct ObjectDecl {
    int line = 0;
    std::string id;
    std::string class_name;
    std::string args;  // creation arguments as written
};

struct ConnectDecl {
    int line = 0;
    std::string from;
    long outlet = 0;
    std::string to;
    long inlet = 0;
};

// A message sent to an object between blocks (see the runner for the timing).
struct EventDecl {
    int line = 0;
    double time = 0;
    std::string id;
    long inlet = 0;
    std::string message;  // "tempo 120", "0.5", "bang"
};

struct OutputDecl {
    int line = 0;
    std::string id;
    long outlet = 0;
};

struct Patch {
    std::string file;  // the patch file as named on the command line
    std::string dir;   // the folder relative paths start from
    long sample_rate = 44100;
    long block_size = 64;
    double length = 0;  // seconds
    std::vector<BufferDecl> buffers;
    std::vector<InputDecl> inputs;
    std::vector<ObjectDecl> objects;
    std::vector<ConnectDecl> connections;
    std::vector<EventDecl> events;  // in the order written
    std::vector<OutputDecl> outputs;
};

// Limits that keep a mistyped number from asking for all the memory there is.
inline constexpr double max_seconds = 3600;
inline constexpr long max_channels = 64;
inline constexpr long max_sample_rate = 768000;
inline constexpr long max_block_size = 65536;
inline constexpr long max_samples = 1L << 28;  // in one buffer, input or output (1 GiB)

// Reads a patch from its text. `file` names it in messages and `dir` is where
// its relative paths start. On failure `problem` says what and where.
std::optional<Patch> parse_patch(std::string_view text, const std::string& file,
                                 const std::string& dir, Problem& problem);

// Reads the patch file `path`; its folder becomes the patch's `dir`.
std::optional<Patch> read_patch(const std::string& path, Problem& problem);

// The words of one line, blanks between them, without the comment (a word
// that starts with '#' and the rest of the line).
std::vector<std::string> words_of(std::string_view line);

// The kind named `word`, if any ("sine", "saw", ...).
std::optional<ToneKind> tone_kind(std::string_view word);

}  // namespace tk::render
