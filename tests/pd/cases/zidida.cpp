// Cross-host render cases of zidida~: the edits that draw nothing at random,
// each followed by an "rmschunk" of the range it touched, and the analyses.
// Outlet 2 (the RMS) is recorded through sig~; outlet 1 atom by atom, every
// time of every list in the order sent; outlet 0 bangs, so it is recorded as
// a signal outlet that carries nothing (a bang restarts Pd's tabwrite~ over
// the same zeros).
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;

// Noise bursts at 20-60, 120-170 and 200-230 ms over a quiet tone, 250 ms.
std::vector<float> bursts() {
    const long n = 11025;
    std::vector<float> v = sine(n, 300, 0.01);
    const std::vector<float> hiss = noise(n, 11);
    for (auto [from, to] : {std::pair{20, 60}, {120, 170}, {200, 230}})
        for (long i = from * 441 / 10; i < to * 441 / 10; ++i)
            v[static_cast<std::size_t>(i)] += 0.6f * hiss[static_cast<std::size_t>(i)];
    return v;
}

// Stereo frames: the bursts on channel 0, a ramp on channel 1.
std::vector<float> stereo() {
    const std::vector<float> left = bursts(), right = ramp(11025, -0.5, 0.5);
    std::vector<float> v;
    for (std::size_t i = 0; i < left.size(); ++i) {
        v.push_back(left[i]);
        v.push_back(right[i]);
    }
    return v;
}

// One message per block from block 1 on.
std::vector<std::pair<long, std::string>> one_per_block(const std::vector<std::string>& m) {
    std::vector<std::pair<long, std::string>> out;
    for (std::size_t k = 0; k < m.size(); ++k) out.emplace_back(static_cast<long>(k) + 1, m[k]);
    return out;
}

Case editor(std::string name, TestBuffer sound, const std::vector<std::string>& steps) {
    Case c{std::move(name), "zidida~ zsnd 40 60", {}, 3, {1, 2}, {}, 0};
    c.buffers = {std::move(sound),
                 {"zdst", std::vector<float>(8820, 0.0f), 1},
                 {"zdst2", std::vector<float>(2 * 4410, 0.0f), 2}};
    c.events = one_per_block(steps);
    c.lists = {1};
    return c;
}

}  // namespace

TK_PD_ASSIST("zidida~", "zidida~ zsnd");

TK_PD_CASES {
    CaseList all;
    all.push_back(editor("zidida~.analyses", {"zsnd", bursts(), 1},
                         {"events 5 0.1 0.05", "pevents 5 0.05", "detect_onsets 0 240 0.2 512",
                          "detect_onsets 50 240 0.2 256", "events 2 0.2 0.02", "pevents 20 0.02",
                          "detect_onsets 100 249 0.1 1024", "detect_onsets 0 249 -1 2048",
                          "detect_subband_onsets 0 0 0 512", "rmschunk 0 249"}));
    all.push_back(editor("zidida~.edits", {"zsnd", bursts(), 1},
                         {"rmschunk 0 200",
                          "normalize 0.8",
                          "rmschunk 0 200",
                          "fadein 30",
                          "rmschunk 0 40",
                          "fadeout 30",
                          "rmschunk 200 249",
                          "internal_fadeout 50 80",
                          "rmschunk 40 100",
                          "erase 100 110",
                          "rmschunk 90 130",
                          "rotatetozero 37.5",
                          "rmschunk 0 249",
                          "rmschunk 10 30",
                          "offsetguard",
                          "rmschunk 0 249",
                          "dc_coef 0.9",
                          "offsetguard",
                          "rmschunk 0 249",
                          "specswap 10 120 40",
                          "rmschunk 0 100",
                          "rmschunk 100 200",
                          "overlap 3.3",
                          "specswap 150 30 50.5",
                          "rmschunk 20 90",
                          "rmschunk 140 210",
                          "copy_to_buffer zdst 20 120 5 10",
                          "setbuf zdst",
                          "rmschunk 0 99",
                          "rmschunk 50 99",
                          "normalize 0.5",
                          "rmschunk 0 199",
                          "setbuf zsnd",
                          "events 5 0.05 0.02",
                          "pevents 5 0.05",
                          "detect_onsets 0 240 0.2 512"}));
    all.push_back(editor(
        "zidida~.stereo", {"zsnd", stereo(), 2},
        {"normalize 0.9", "rmschunk 0 249", "specswap 5 100 60", "rmschunk 0 200", "fadeout 100",
         "rmschunk 150 249", "copy_to_buffer zdst2 0 100 20 20", "setbuf zdst2", "rmschunk 0 99",
         "rotatetozero 12.5", "rmschunk 0 50", "setbuf zsnd", "erase 10 40", "rmschunk 0 60",
         "events 5 0.1 0.05", "detect_onsets 0 240 0.2 1024"}));
    return all;
}
