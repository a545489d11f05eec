// The boxes of the Max help patches in the Windows stand-in host, under wine:
//
//   tk_max_help <externals folder> <list>
//
// The list (written by tools/help/max_check.py --list from the package's help
// patches) holds, patch by patch, the buffer~s a patch makes, each box of ours
// with its text and each message its message boxes send to one of them:
//
//   patch player~.maxhelp
//   buffer player-string 66150 1
//   new obj-12 player~ player-string 1 8
//   send obj-12 1 1.5
//
// Each box must be made, and each message taken, without an error line; a
// patch's boxes are destroyed before the next patch's are made.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/max/standin/standin.h"

namespace {

int failures = 0;

// The error lines since the console was last cleared, then clears it.
std::vector<std::string> errors() {
    std::vector<std::string> out;
    char text[4096];
    bool is_error = false;
    for (long k = 0; standin::console_line(k, text, sizeof text, &is_error); ++k)
        if (is_error) out.push_back(text);
    standin::console_clear();
    return out;
}

void expect_quiet(const std::string& patch, const std::string& what) {
    for (const std::string& e : errors()) {
        std::fprintf(stderr, "FAIL: %s: %s: error: %s\n", patch.c_str(), what.c_str(), e.c_str());
        ++failures;
    }
}

bool is_number(const std::string& w, bool* whole) {
    char* end = nullptr;
    std::strtod(w.c_str(), &end);
    *whole = w.find_first_of(".eE") == std::string::npos;
    return !w.empty() && end && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tk_max_help <externals folder> <list>\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::ifstream list(argv[2]);
    if (!list) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    standin::set_audio(44100, 64);
    std::map<std::string, max::t_object*> boxes;
    std::vector<std::string> buffers;
    std::string patch;
    long made = 0, sent = 0;
    auto close_patch = [&] {
        for (auto& [id, x] : boxes) standin::destroy(x);
        boxes.clear();
        for (const std::string& b : buffers) standin::buffer_delete(b.c_str());
        buffers.clear();
        standin::console_clear();
    };
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream in(line);
        std::string verb;
        in >> verb;
        if (verb == "patch") {
            close_patch();
            in >> patch;
        } else if (verb == "buffer") {
            std::string name;
            long frames = 1, chans = 1;
            in >> name >> frames >> chans;
            max::t_buffer* b = standin::buffer_new(name.c_str(), frames, chans);
            for (long k = 0; b && k < frames * chans; ++k)
                b->b_samples[k] = static_cast<float>(0.5 * std::sin(0.05 * static_cast<double>(k)));
            buffers.push_back(name);
        } else if (verb == "new") {
            std::string id, cls, rest;
            in >> id >> cls;
            std::getline(in, rest);
            if (!standin::class_known(cls.c_str())) {
                char why[256] = "";
                if (!standin::load((dir + "/" + cls + TK_MAX_SUFFIX).c_str(), why, sizeof why)) {
                    std::fprintf(stderr, "FAIL: %s: cannot load %s: %s\n", patch.c_str(),
                                 cls.c_str(), why);
                    ++failures;
                    continue;
                }
            }
            standin::console_clear();  // the banner
            const std::string text = cls + rest;
            max::t_object* x = standin::create(text.c_str());
            if (!x) {
                std::fprintf(stderr, "FAIL: %s: [%s] was not made\n", patch.c_str(), text.c_str());
                ++failures;
            } else {
                boxes[id] = x;
                ++made;
            }
            expect_quiet(patch, "[" + text + "]");
        } else if (verb == "send") {
            std::string id, text;
            long inlet = 0;
            in >> id >> inlet;
            std::getline(in, text);
            text.erase(0, text.find_first_not_of(' '));
            auto it = boxes.find(id);
            if (it == boxes.end()) continue;  // its box was not made: said above
            std::string first = text.substr(0, text.find(' '));
            bool whole = false;
            if (is_number(first, &whole) && first.size() == text.size()) {
                if (whole)
                    standin::send_int(it->second, inlet, std::atoll(first.c_str()));
                else
                    standin::send_float(it->second, inlet, std::atof(first.c_str()));
            } else {
                standin::send_text(it->second, text.c_str());
            }
            standin::run(2);  // clocks and deferred routines the message started
            ++sent;
            expect_quiet(patch, "'" + text + "' to inlet " + std::to_string(inlet));
        }
    }
    close_patch();
    if (standin::outstanding_bytes() != 0) {
        std::fprintf(stderr, "FAIL: %lld bytes still held\n", standin::outstanding_bytes());
        ++failures;
    }
    std::printf("%ld boxes made and %ld messages sent from the help patches, %d failure(s)\n", made,
                sent, failures);
    return failures ? 1 : 0;
}
