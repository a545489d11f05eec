// zidida~'s frame arithmetic as a Windows external, where long is 32 bits:
//
//   tk_max_zidida <externals folder>
//
// Times that convert to frames beyond the 32-bit range (held at +-10^15
// frames) must give the refusals they give on Linux: each of the four
// "copy_to_buffer" ranges below lies partly before the buffer and is refused
// with the range in 64-bit frames, and a "specswap" of a length far below 0
// leaves the buffer as it was.
#include <cstdio>
#include <string>
#include <vector>

#include "hosts/max/standin/standin.h"
#include "tests/max/console.h"

namespace {

int failures = 0;

void check(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    ++failures;
}

using tk::maxtest::console;

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

constexpr long FRAMES = 44100;  // one second at 44100 Hz: a millisecond is 44.1 frames

void fill(const char* name, long chans) {
    max::t_buffer* b = standin::buffer_new(name, FRAMES, chans);
    for (long i = 0; i < FRAMES * chans; ++i) b->b_samples[i] = static_cast<float>(i % 97) / 97.0f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tk_max_zidida <externals folder>\n");
        return 2;
    }
    char why[256] = "";
    if (!standin::load((std::string(argv[1]) + "/zidida~.mxe64").c_str(), why, sizeof why)) {
        std::fprintf(stderr, "FAIL: zidida~ does not load: %s\n", why);
        return 1;
    }
    standin::set_audio(44100, 64);
    fill("snd", 1);
    fill("wide", 2);
    standin::buffer_new("dst", 1000, 1);
    const long long held_before = standin::outstanding_bytes();
    max::t_object* x = standin::create("zidida~ snd");
    if (!x) {
        std::fprintf(stderr, "FAIL: cannot make \"zidida~ snd\"%s\n", joined(console()).c_str());
        return 1;
    }

    // -1e300 and 1e300 ms are held at -10^15 and 10^15 frames; -5 ms is
    // -220.5 frames (-220), 10 ms 441
    const struct {
        const char* message;
        const char* line;
    } ranges[] = {
        {"copy_to_buffer dst -1e300 1e300",
         "error: zidida~: bad frame range for source buffer: -1000000000000000 1000000000000000"},
        {"copy_to_buffer dst -5 1e300",
         "error: zidida~: bad frame range for source buffer: -220 1000000000000000"},
        {"copy_to_buffer dst -5 10", "error: zidida~: bad frame range for source buffer: -220 441"},
        {"copy_to_buffer dst -1e300 10",
         "error: zidida~: bad frame range for source buffer: -1000000000000000 441"},
    };
    for (const auto& r : ranges) {
        standin::console_clear();
        standin::send_text(x, r.message);
        const auto lines = console();
        check(lines == std::vector<std::string>{r.line},
              std::string("\"") + r.message + "\" gives \"" + r.line + "\", not:" + joined(lines));
        const max::t_buffer* d = standin::buffer_find("dst");
        bool untouched = d && d->b_frames == 1000;
        for (long i = 0; untouched && i < 1000; ++i) untouched = d->b_samples[i] == 0.0f;
        check(untouched, std::string("\"") + r.message + "\" leaves the destination as it was");
        check(standin::sent_count(x, 0) == 0, std::string("\"") + r.message + "\" sends no bang");
    }

    // a swap length far below 0, in a stereo buffer: nothing is exchanged
    standin::send_text(x, "setbuf wide");
    standin::console_clear();
    standin::send_text(x, "specswap 10 20 -1e300");
    const max::t_buffer* w = standin::buffer_find("wide");
    bool same = w != nullptr;
    for (long i = 0; same && i < FRAMES * 2; ++i)
        same = w->b_samples[i] == static_cast<float>(i % 97) / 97.0f;
    check(same, "\"specswap 10 20 -1e300\" leaves the buffer as it was:" + joined(console()));

    standin::destroy(x);
    check(standin::outstanding_bytes() == held_before, "memory held after destroy");
    if (failures) return 1;
    std::printf("zidida~: the four copy_to_buffer ranges are refused with 64-bit frames\n");
    return 0;
}
