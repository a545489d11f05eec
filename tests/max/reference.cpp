// Writes what the Linux build's plug-ins render for every render case, for the
// Windows externals to be compared with under wine:
//
//   tk_max_reference <plug-in folder> <output folder>
//
// <case>.f32 holds the recorded outlets one after the other, N floats each,
// and <case>.data.f32 the case's own samples (its inputs, then its buffers,
// then its sound files), all in the machine's byte order: the Windows side
// plays these, as its C library may compute the generated ones a little
// differently.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "hosts/standin/host.h"
#include "tests/pd/compare.h"
#include "tests/pd/standin_render.h"

using namespace tk::pd_compare;

namespace {

std::vector<float> case_data(const Case& c) {
    std::vector<float> all;
    for (const auto& v : c.inputs) all.insert(all.end(), v.begin(), v.end());
    for (const auto& b : c.buffers) all.insert(all.end(), b.samples.begin(), b.samples.end());
    for (const auto& f : c.files) all.insert(all.end(), f.samples.begin(), f.samples.end());
    return all;
}

bool write_floats(const std::string& path, const std::vector<float>& v) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(v.data(), sizeof(float), v.size(), f) == v.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tk_max_reference <plug-in folder> <output folder>\n";
        return 2;
    }
    const std::string plugins = argv[1], out_dir = argv[2];
    int status = 0;
    for (const Case& c : all_cases()) {
        std::string why;
        for (const TestBuffer& f : c.files) {
            tk::host::Sound sound{f.samples, f.chans, SR};
            if (!tk::host::write_sound(out_dir + "/" + f.name + ".wav", sound, &why)) {
                std::cerr << c.name << ": " << why << "\n";
                return 1;
            }
        }
        std::vector<std::vector<float>> out;
        if (!render_standin(c, plugins, out_dir, out, why)) {
            std::cerr << c.name << ": " << why << "\n";
            status = 1;
            continue;
        }
        if (!write_floats(out_dir + "/" + c.name + ".data.f32", case_data(c))) {
            std::cerr << c.name << ": cannot write its data\n";
            status = 1;
        }
        const std::string path = out_dir + "/" + c.name + ".f32";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        bool ok = f != nullptr;
        for (const auto& v : out)
            ok = ok && std::fwrite(v.data(), sizeof(float), v.size(), f) == v.size();
        if (f) ok = std::fclose(f) == 0 && ok;
        if (!ok) {
            std::cerr << path << ": cannot write\n";
            status = 1;
        }
    }
    return status;
}
