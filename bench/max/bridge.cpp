// The cost of the Max adapter's "dsp64" bridge per block, under wine:
//
//   tk_max_bridge_bench <externals folder> <probe folder>
//
// Times blocks of the Windows stand-in host's chain with nothing in it, then
// with passprobe~ (one inlet, one outlet, a copy), and with some of the
// collection's externals. The probe's time less the empty chain's is what the
// bridge costs (two conversions per vector, the object's routine called
// through the frame's words) plus a 64-float copy.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "hosts/max/standin/standin.h"

namespace {

double ns_per_block(long vs, long blocks) {
    standin::set_audio(44100, vs);
    standin::dsp_start();
    standin::run(blocks / 10);  // warm
    auto t0 = std::chrono::steady_clock::now();
    standin::run(blocks);
    auto t1 = std::chrono::steady_clock::now();
    standin::dsp_stop();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(blocks);
}

// The bridge's own conversions for one inlet and one outlet, and the probe's
// copy, done here: what the block would cost without the calls around them.
double copies_ns_per_block(long vs, long blocks) {
    std::vector<double> in(static_cast<std::size_t>(vs), 0.25), out(static_cast<std::size_t>(vs));
    std::vector<float> a(static_cast<std::size_t>(vs)), b(static_cast<std::size_t>(vs));
    volatile double sink = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (long k = 0; k < blocks; ++k) {
        for (long i = 0; i < vs; ++i)
            a[static_cast<std::size_t>(i)] = static_cast<float>(in[static_cast<std::size_t>(i)]);
        for (long i = 0; i < vs; ++i)
            b[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(i)];
        for (long i = 0; i < vs; ++i)
            out[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)];
        sink = sink + out[static_cast<std::size_t>(k % vs)];
        in[static_cast<std::size_t>(k % vs)] = sink;
    }
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(blocks);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tk_max_bridge_bench <externals folder> <probe folder>\n");
        return 2;
    }
    const std::string dir = argv[1], probes = argv[2];
    char why[256];
    if (!standin::load((probes + "/passprobe~.mxe64").c_str(), why, sizeof why)) {
        std::fprintf(stderr, "passprobe~: %s\n", why);
        return 1;
    }
    const char* others[] = {"offsetguard~", "distortion~", "channel~"};
    for (const char* c : others)
        if (!standin::load((dir + "/" + c + ".mxe64").c_str(), why, sizeof why)) {
            std::fprintf(stderr, "%s: %s\n", c, why);
            return 1;
        }
    constexpr long BLOCKS = 200000;
    std::printf("%-14s %6s %12s %14s\n", "object", "vector", "ns/block", "less empty");
    for (long vs : {64L, 512L}) {
        const long blocks = BLOCKS * 64 / vs;
        const double empty = ns_per_block(vs, blocks);
        std::printf("%-14s %6ld %12.1f %14s\n", "(empty chain)", vs, empty, "");
        std::printf("%-14s %6ld %12.1f %14s\n", "(copies only)", vs,
                    copies_ns_per_block(vs, blocks), "");
        for (const char* c : {"passprobe~", "offsetguard~", "distortion~", "channel~"}) {
            max::t_object* x = standin::create(c);
            if (!x) {
                std::fprintf(stderr, "cannot make %s\n", c);
                return 1;
            }
            const double t = ns_per_block(vs, blocks);
            std::printf("%-14s %6ld %12.1f %14.1f\n", c, vs, t, t - empty);
            standin::destroy(x);
        }
    }
    return 0;
}
