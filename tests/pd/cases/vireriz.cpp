// Cross-host render cases of vireriz~: single grains from "grain" messages
// (batches draw from the C library's generator and cannot be compared).
#include "dsp/numbers.h"
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    CaseList all;
    const TestBuffer wave{"waveform", noise(1000, 11), 1};
    std::vector<float> hann(512);
    for (std::size_t i = 0; i < hann.size(); ++i)
        hann[i] =
            static_cast<float>(0.5 - 0.5 * std::cos(2 * tk::pi * static_cast<double>(i) / 512.0));
    const TestBuffer window{"window", hann, 1};
    Case grains =
        with(with(signals("vireriz~.grains", "vireriz~", {std::vector<float>(N, 0.0f)}, 2), wave),
             window);
    grains.events = {{1, "grain 20 441 0.8 0.3"},
                     {3, "grain 35 1234.5 -0.6 1"},
                     {3, "grain 5 97 1 0"},
                     {12, "grain 60 3000 0.5 0.5"},
                     {20, "mute 1"},
                     {26, "mute 0"},
                     {30, "grain 40 55.5 0.9 0.75"},
                     {44, "grain 1 10000 1 0.5"}};
    all.push_back(grains);
    return all;
}
