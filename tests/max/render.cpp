// The render cases of one class through its Max external in the stand-in host
// (a Windows external under wine, or a slice of a macOS bundle), compared with
// what the Linux build's plug-in rendered for them (tk_max_reference):
//
//   tk_max_render <externals folder> <reference folder> <class>
//
// The inputs reach the external as doubles and its outputs come back as
// doubles; every value the frame computes is a float, so the two builds must
// agree within each case's tolerance, and where it has none bit for bit but
// for a few float steps where the C libraries' functions differ.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "hosts/max/standin/standin.h"
#include "tests/max/console.h"
#include "tests/pd/compare.h"

namespace {

using namespace tk::pd_compare;

// The C libraries differ in the last bits of sin, cos, exp and the like: a
// value computed through them may differ by a few float steps of itself, or
// of the unit-sized terms it was summed from.
constexpr float LIBRARY_ULPS = 4 * 1.1920929e-7f;
constexpr float LIBRARY_ABSOLUTE = 1e-7f;

// Outlets whose values come by another arithmetic path in this build than in
// the reference's: the reference is made on x86_64, where the spectral code
// takes its AVX2 path (its own FFT, products fused with their sums); an arm64
// slice takes the portable path. The FFT's bins then differ in their last
// bits, most in the weakest bins, whose phases move by a few float steps;
// binsight~'s frequency outlet scales a phase step by rate / (hop * 2 pi),
// about 110 at 44100 Hz and 64-sample blocks. Measured: at most 8e-4 Hz
// (2e-5 of the value) over its cases; the bound allows 1e-3 Hz.
struct PathTolerance {
    const char* klass;
    long outlet;
    float absolute;
};
#if defined(__aarch64__)
constexpr PathTolerance PATH_TOLERANCES[] = {{"binsight~", 1, 1e-3f}};
#else
constexpr PathTolerance PATH_TOLERANCES[] = {{"", -1, 0}};
#endif
float path_tolerance(const std::string& klass, long outlet) {
    for (const PathTolerance& t : PATH_TOLERANCES)
        if (klass == t.klass && outlet == t.outlet) return t.absolute;
    return 0;
}

using tk::maxtest::show_console;

void fill(const TestBuffer& b) {
    const long frames = static_cast<long>(b.samples.size()) / b.chans;
    max::t_buffer* m = standin::buffer_new(b.name.c_str(), frames, b.chans);
    std::memcpy(
        m->b_samples, b.samples.data(),
        sizeof(float) * static_cast<std::size_t>(frames) * static_cast<std::size_t>(b.chans));
}

void send(max::t_object* x, const std::string& m) {
    long inlet = 0;
    std::string text = split_inlet(m, inlet);
    if (text != m)
        standin::send_float(x, inlet, std::atof(text.c_str()));
    else
        standin::send_text(x, text.c_str());
}

bool render(const Case& c, std::vector<std::vector<float>>& out, std::string& why) {
    for (const TestBuffer& b : c.buffers) fill(b);
    max::t_object* x = standin::create(c.object.c_str());
    if (!x) {
        why = "cannot make " + c.object;
        return false;
    }
    for (const std::string& m : c.messages) send(x, m);
    // connected as the Linux side connects them: the inputs played, the signal outlets recorded
    standin::connect(x, static_cast<long>(c.inputs.size()),
                     c.outlets - static_cast<long>(c.control.size()));
    standin::set_audio(SR, BLOCK);
    standin::dsp_start();
    out.assign(static_cast<std::size_t>(c.outlets), std::vector<float>(N, 0.0f));
    for (long block = 0; block < N / BLOCK; ++block) {
        for (const auto& [at, m] : c.events) {
            if (at != block) continue;
            auto w = words(m);
            if (w.size() >= 5 && w[0] == "buffer" && w[2] == "size") {
                standin::buffer_resize(w[1].c_str(), std::atol(w[3].c_str()),
                                       std::atol(w[4].c_str()));
            } else if (w.size() >= 4 && w[0] == "buffer" && w[2] == "read") {
                for (const TestBuffer& f : c.files)
                    if (f.name == w[3]) {  // the file's samples, in its channels
                        const long frames = static_cast<long>(f.samples.size()) / f.chans;
                        standin::buffer_resize(w[1].c_str(), frames, f.chans);
                        if (max::t_buffer* m2 = standin::buffer_find(w[1].c_str()))
                            std::memcpy(m2->b_samples, f.samples.data(),
                                        sizeof(float) * f.samples.size());
                    }
            } else if (w.size() >= 3 && w[0] == "buffer" && w[2] == "delete") {
                standin::buffer_delete(w[1].c_str());
            } else {
                send(x, m);
            }
        }
        for (std::size_t k = 0; k < c.inputs.size(); ++k)
            if (double* in = standin::input(x, static_cast<long>(k)))
                for (long i = 0; i < BLOCK; ++i)
                    in[i] = c.inputs[k][static_cast<std::size_t>(block * BLOCK + i)];
        standin::run(1);
        long signal = 0;
        for (long o = 0; o < c.outlets; ++o) {
            bool control = false;
            for (long k : c.control) control |= k == o;
            if (control) continue;
            const double* v = standin::output(x, signal++);
            for (long i = 0; v && i < BLOCK; ++i)
                out[static_cast<std::size_t>(o)][static_cast<std::size_t>(block * BLOCK + i)] =
                    static_cast<float>(v[i]);
        }
    }
    // a float sent in block b stands from block b on, as the Linux side records it
    for (long o : c.control) {
        double value = 0;
        long at = 0;
        if (is_list_outlet(c, o)) {  // every atom in turn
            std::size_t next = 0;
            for (long k = 0; standin::sent_at(x, o, k, &value, &at); ++k) {
                std::vector<double> atoms(
                    static_cast<std::size_t>(standin::sent_atoms(x, o, k, nullptr, 0)));
                standin::sent_atoms(x, o, k, atoms.data(), static_cast<long>(atoms.size()));
                for (double a : atoms)
                    if (next < N) out[static_cast<std::size_t>(o)][next++] = static_cast<float>(a);
            }
            continue;
        }
        for (long k = 0; standin::sent_at(x, o, k, &value, &at); ++k)
            for (long i = at * BLOCK; i < N; ++i)
                out[static_cast<std::size_t>(o)][static_cast<std::size_t>(i)] =
                    static_cast<float>(value);
    }
    standin::dsp_stop();
    standin::destroy(x);
    for (const TestBuffer& b : c.buffers) standin::buffer_delete(b.name.c_str());
    return true;
}

// The case's own samples as the Linux side generated them (tk_max_reference).
bool take_data(const std::string& path, Case& c) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bool ok = true;
    auto read = [&](std::vector<float>& v) {
        ok = ok && std::fread(v.data(), sizeof(float), v.size(), f) == v.size();
    };
    for (auto& v : c.inputs) read(v);
    for (auto& b : c.buffers) read(b.samples);
    for (auto& file : c.files) read(file.samples);
    ok = ok && std::fgetc(f) == EOF;
    std::fclose(f);
    return ok;
}

bool reference(const std::string& path, long outlets, std::vector<std::vector<float>>& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.assign(static_cast<std::size_t>(outlets), std::vector<float>(N));
    bool ok = true;
    for (auto& v : out) ok = ok && std::fread(v.data(), sizeof(float), N, f) == N;
    std::fclose(f);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: tk_max_render <externals folder> <reference folder> <class>\n");
        return 2;
    }
    const std::string dir = argv[1], refs = argv[2], name = argv[3];
    char why_load[256] = "";
    if (!standin::load((dir + "/" + name + TK_MAX_SUFFIX).c_str(), why_load, sizeof why_load)) {
        std::fprintf(stderr, "%s: does not load: %s\n", name.c_str(), why_load);
        return 1;
    }
    int status = 0, ran = 0;
    for (Case& c : all_cases()) {
        if (c.name != name && c.name.compare(0, name.size() + 1, name + ".") != 0) continue;
        ++ran;
        std::vector<std::vector<float>> got, want;
        std::string why;
        standin::console_clear();
        if (!take_data(refs + "/" + c.name + ".data.f32", c)) {
            std::fprintf(stderr, "%s: no data of the case in %s\n", c.name.c_str(), refs.c_str());
            status = 1;
            continue;
        }
        if (!render(c, got, why)) {
            std::fprintf(stderr, "%s: %s\n", c.name.c_str(), why.c_str());
            show_console();
            status = 1;
            continue;
        }
        if (!reference(refs + "/" + c.name + ".f32", c.outlets, want)) {
            std::fprintf(stderr, "%s: no reference in %s\n", c.name.c_str(), refs.c_str());
            status = 1;
            continue;
        }
        long bad = 0, inexact = 0;
        for (long o = 0; o < c.outlets; ++o) {
            const float path = path_tolerance(name, o);
            for (long i = 0; i < N; ++i) {
                float a = got[static_cast<std::size_t>(o)][static_cast<std::size_t>(i)];
                float b = want[static_cast<std::size_t>(o)][static_cast<std::size_t>(i)];
                bool same = std::memcmp(&a, &b, sizeof a) == 0 || std::fabs(a - b) <= c.tolerance ||
                            std::fabs(a - b) <= LIBRARY_ABSOLUTE + LIBRARY_ULPS * std::fabs(b) ||
                            std::fabs(a - b) <= path;
                inexact += std::memcmp(&a, &b, sizeof a) != 0;
                if (!same && bad++ < 10)
                    std::fprintf(stderr, "%s: outlet %ld sample %ld: external %.9g, Linux %.9g\n",
                                 c.name.c_str(), o, i, a, b);
            }
        }
        if (bad) {
            std::fprintf(stderr, "%s: %ld samples differ\n", c.name.c_str(), bad);
            show_console();
            status = 1;
        } else {
            std::printf("%s: %ld outlet(s) x %ld samples agree, %ld not bit for bit\n",
                        c.name.c_str(), c.outlets, N, inexact);
        }
    }
    if (!ran) {
        std::fprintf(stderr, "no render case for %s\n", name.c_str());
        return 1;
    }
    return status;
}
