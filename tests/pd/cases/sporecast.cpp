// Cross-host render cases of sporecast~: single grains from "grain" messages
// (batches draw from the C library's generator and cannot be compared), in
// both playing routines, mono and stereo. Every grain stays inside the sound:
// Pd's console must show no error line.
#include "dsp/numbers.h"
#include "tests/pd/compare.h"

namespace {
using namespace tk::pd_compare;
}  // namespace

TK_PD_CASES {
    CaseList all;
    std::vector<float> hann(300);
    for (std::size_t i = 0; i < hann.size(); ++i)
        hann[i] =
            static_cast<float>(0.5 - 0.5 * std::cos(2 * tk::pi * static_cast<double>(i) / 300.0));
    const TestBuffer window{"window", hann, 1};
    const std::vector<std::pair<long, std::string>> grains = {{1, "grain 20 1 0.8 0.3 10"},
                                                              {2, "grain 30 -1.37 0.6 1 50.5"},
                                                              {4, "grain 25 0.61 1 0 3.3"},
                                                              {12, "grain 40 2.5 0.5 0.5 0"},
                                                              {20, "mute 1"},
                                                              {24, "mute 0"},
                                                              {30, "grain 45 -0.8 0.9 0.7 100"},
                                                              {40, "grain 10 1.5 1 0.2 90"}};
    const std::vector<float> zeros(N, 0.0f);
    struct Mode {
        const char* name;
        std::vector<std::string> messages;
        long chans;
    };
    for (const Mode& m :
         {Mode{"sporecast~.interpolating", {"interpolate_envelope 1"}, 1},
          Mode{"sporecast~.plain", {"interpolate 0"}, 1}, Mode{"sporecast~.stereo", {}, 2},
          Mode{"sporecast~.stereo_nopan", {"nopan 1", "interpolate 0"}, 2}}) {
        Case c = with(with(signals(m.name, "sporecast~", {zeros}, 2, m.messages),
                           {"waveform", noise(5000 * m.chans, 13), m.chans}),
                      window);
        c.events = grains;
        all.push_back(c);
    }
    return all;
}
