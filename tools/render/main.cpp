// tkrender: renders a text patch offline through the stand-in host into a WAV
// file (32-bit float, one channel per output statement).
//
//   tkrender [--plugins DIR] [--peak] PATCH OUTPUT.wav
//
// Exit status: 0 rendered; 1 the patch, one of its files or the output could
// not be used (the message names the patch file and line); 2 bad command line.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/render/patch.h"
#include "tools/render/runner.h"

namespace {

constexpr const char* usage_text =
    "usage: tkrender [--plugins DIR] [--peak] PATCH OUTPUT.wav\n"
    "  renders PATCH (a .tkpatch file) offline into OUTPUT.wav\n"
    "  --plugins DIR  folder of the <class>.so plug-ins (default " TK_PLUGIN_DIR
    ")\n"
    "  --peak         print the peak magnitude of the output on stdout\n";

// Renders that last longer than this (in seconds of sound) show progress.
constexpr double progress_after = 5.0;

int usage(const char* problem) {
    if (problem) std::fprintf(stderr, "tkrender: %s\n", problem);
    std::fputs(usage_text, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    tk::render::Options options;
    options.plugin_dir = TK_PLUGIN_DIR;
    bool print_peak = false;
    std::string files[2];
    int nfiles = 0;
    for (int k = 1; k < argc; ++k) {
        std::string a = argv[k];
        if (a == "--help" || a == "-h") {
            std::fputs(usage_text, stdout);
            return 0;
        }
        if (a == "--peak") {
            print_peak = true;
        } else if (a == "--plugins") {
            if (++k >= argc) return usage("--plugins needs a folder");
            options.plugin_dir = argv[k];
        } else if (a.size() > 1 && a[0] == '-') {
            return usage(("unknown option " + a).c_str());
        } else if (nfiles < 2) {
            files[nfiles++] = a;
        } else {
            return usage("too many arguments");
        }
    }
    if (nfiles != 2) return usage("a patch and an output file are needed");
    const std::string& patch_file = files[0];
    const std::string& out_file = files[1];

    tk::render::Problem problem;
    auto patch = tk::render::read_patch(patch_file, problem);
    if (!patch) {
        std::fprintf(stderr, "%s\n", tk::render::describe(patch_file, problem).c_str());
        return 1;
    }
    options.progress = isatty(STDERR_FILENO) && patch->length > progress_after;

    tk::host::Sound sound;
    if (!tk::render::render(*patch, options, sound, problem)) {
        std::fprintf(stderr, "%s\n", tk::render::describe(patch_file, problem).c_str());
        return 1;
    }
    std::string why;
    if (!tk::host::write_sound(out_file, sound, &why)) {
        std::fprintf(stderr, "tkrender: cannot write %s (%s)\n", out_file.c_str(), why.c_str());
        return 1;
    }
    double peak = tk::render::peak_of(sound);
    std::fprintf(stderr, "wrote %s: %ld channel%s, %ld frames at %ld Hz, peak %.6g\n",
                 out_file.c_str(), sound.chans, sound.chans == 1 ? "" : "s", sound.frames(),
                 patch->sample_rate, peak);
    if (std::isnan(peak))
        std::fprintf(stderr, "warning: %s holds samples that are not finite\n", out_file.c_str());
    if (print_peak) std::printf("%.6g\n", peak);
    return 0;
}
