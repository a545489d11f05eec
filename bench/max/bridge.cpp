// The cost of the Max adapter's "dsp64" bridge per block, under wine:
//
//   tk_max_bridge_bench <externals folder> <probe folder>
//
// Times blocks of the Windows stand-in host's chain with nothing in it, then
// with copyprobe~ (a plain loop copying its input vector of doubles to its
// output, written straight on Max's interface), with passprobe~ (the same
// copy on floats, through the adapter) and with some of the collection's
// externals. Both probes carry the host's own cost of an object and its
// block; passprobe~ less copyprobe~ is what the bridge adds for one inlet and
// one outlet (the two conversions, the object's routine called through the
// frame's words). The loop copying a vector of doubles is also timed alone.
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

// A plain loop copying one vector of doubles to another, `blocks` times.
double plain_copy_ns_per_block(long vs, long blocks) {
    std::vector<double> in(static_cast<std::size_t>(vs), 0.25), out(static_cast<std::size_t>(vs));
    volatile double sink = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (long k = 0; k < blocks; ++k) {
        for (long i = 0; i < vs; ++i)
            out[static_cast<std::size_t>(i)] = in[static_cast<std::size_t>(i)];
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
    for (const char* c : {"passprobe~", "copyprobe~"})
        if (!standin::load((probes + "/" + c + ".mxe64").c_str(), why, sizeof why)) {
            std::fprintf(stderr, "%s: %s\n", c, why);
            return 1;
        }
    const char* others[] = {"offsetguard~", "distortion~", "channel~"};
    for (const char* c : others)
        if (!standin::load((dir + "/" + c + ".mxe64").c_str(), why, sizeof why)) {
            std::fprintf(stderr, "%s: %s\n", c, why);
            return 1;
        }
    // every figure is the least of ROUNDS timings, taken in turn
    constexpr long BLOCKS = 100000;
    constexpr int ROUNDS = 5;
    const char* timed[] = {"(empty chain)", "(plain copy)", "copyprobe~", "passprobe~",
                           "offsetguard~",  "distortion~",  "channel~"};
    constexpr std::size_t COUNT = std::size(timed);
    std::printf("%-14s %6s %12s %14s %12s\n", "object", "vector", "ns/block", "less empty",
                "ns/sample");
    double pass[2] = {}, copy[2] = {};  // ns a sample less the empty chain, at 64 and 512
    for (long vs : {64L, 512L}) {
        const long blocks = BLOCKS * 64 / vs;
        double best[COUNT];
        for (double& b : best) b = 1e300;
        for (int round = 0; round < ROUNDS; ++round)
            for (std::size_t k = 0; k < COUNT; ++k) {
                double t;
                if (k == 0) {
                    t = ns_per_block(vs, blocks);
                } else if (k == 1) {
                    t = plain_copy_ns_per_block(vs, blocks);
                } else {
                    max::t_object* x = standin::create(timed[k]);
                    if (!x) {
                        std::fprintf(stderr, "cannot make %s\n", timed[k]);
                        return 1;
                    }
                    t = ns_per_block(vs, blocks);
                    standin::destroy(x);
                }
                if (t < best[k]) best[k] = t;
            }
        const double empty = best[0], n = static_cast<double>(vs);
        std::printf("%-14s %6ld %12.1f %14s %12s\n", timed[0], vs, empty, "", "");
        std::printf("%-14s %6ld %12.1f %14s %12.3f\n", timed[1], vs, best[1], "", best[1] / n);
        for (std::size_t k = 2; k < COUNT; ++k)
            std::printf("%-14s %6ld %12.1f %14.1f %12.3f\n", timed[k], vs, best[k], best[k] - empty,
                        (best[k] - empty) / n);
        const int at = vs == 64 ? 0 : 1;
        copy[at] = (best[2] - empty) / n;
        pass[at] = (best[3] - empty) / n;
    }
    std::printf("\n");
    for (int at = 0; at < 2; ++at)
        std::printf(
            "the bridge at %d-sample blocks, one inlet and one outlet: %.3f ns a sample "
            "(passprobe~ %.3f less copyprobe~ %.3f, each less the empty chain)\n",
            at == 0 ? 64 : 512, pass[at] - copy[at], pass[at], copy[at]);
    return 0;
}
