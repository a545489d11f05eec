// Processes that change a note's time axis or its amplitude curve: transpose,
// ringmod, retrograde, truncation, distort and the three flams.
#include <array>

#include "objects/playback/noteprocs/common.h"

namespace tk::noteprocs::detail {

namespace {

// flam2's spacing curve: entry i = (1 - x) / (1 + x), x = i / 8192.
constexpr std::array<float, flam_curve_size> flam_curve = [] {
    std::array<float, flam_curve_size> curve{};
    for (int i = 0; i < flam_curve_size; ++i) {
        double x = static_cast<double>(i) / flam_curve_size;
        // Falls from 1 at i = 0 towards 0 without reaching it; halfway, at i = 4096, x = 0.5 and
        // the entry is 0.5 / 1.5 = 1/3.
        curve[i] = static_cast<float>((1 - x) / (1 + x));
    }
    return curve;
}();

// Attack counts are whole numbers of at most the interval table's size.
int attack_count(float v) {
    // Only the top is bounded here: zero and negative counts pass through, and each caller turns
    // away anything below 2. The bound keeps flurrytick's interval writes inside its function
    // table.
    return std::min(tk::truncate<int>(v), function_table_size);
}

// Places attacks of the current sound into the other half, `frames` long:
// attack t starts where the intervals before it end (interval(t) frames after
// attack t) with gain 1, g, g a, g a a, ...; the first attack that would run
// past `frames` ends the placement. Then the result becomes the current sound.
template <class Interval>
void place_attacks(WorkArea& s, int attacks, float g, float a, int frames, Interval interval) {
    const int ch = s.channels;
    const float* in = current(s);
    float* out = other(s);
    // Attacks are added into this half and may overlap, so it has to start from silence.
    std::fill(out, out + static_cast<std::size_t>(frames) * ch, 0.f);
    long start = 0;
    float gain = 1;
    for (int t = 0; t < attacks; ++t) {
        // `s.frame_count` is still the source's length here; it takes the new length only after
        // the loop.
        if (start + s.frame_count > frames) break;
        add_scaled(out + start * ch, in, gain, s.frame_count * ch);
        // With g = 0.5 and a = 0.8 the gains run 1, 0.5, 0.4, 0.32.
        gain = t == 0 ? g : gain * a;
        // A negative interval counts as 0, so `start` never moves back before the start of the
        // half.
        start += std::max(interval(t), 0);
    }
    s.frame_count = frames;
    swap_halves(s);
}

}  // namespace

void transpose(const Context&, WorkArea& s, const float* p) {
    const double f = p[0];
    // `f` is the reading step in source frames: 2 halves the length, an octave up, and 0.5 doubles
    // it.
    const int n = limit_frames(s, s.frame_count / f);
    const int ch = s.channels, count = s.frame_count;
    const float* in = current(s);
    float* out = other(s);
    // while both frames read lie inside the sound, no frame needs checking
    int i = 0;
    if (f > 0)
        for (; i < n; ++i) {
            const double position = i * f;
            // Interpolation also reads frame k + 1, so the fast loop must stop before the last
            // source frame.
            if (!(position < count - 1)) break;
            const int k = static_cast<int>(position);
            const float r = static_cast<float>(position - k);
            const float* a = in + k * ch;
            for (int c = 0; c < ch; ++c) out[i * ch + c] = a[c] * (1 - r) + a[ch + c] * r;
        }
    // The remaining frames treat everything outside the sound as 0. With 100 source frames and f =
    // 0.25, output frame 397 reads position 99.25 and gets 0.75 of the last frame.
    for (; i < n; ++i) {
        const double position = i * f;
        const int k = tk::truncate<int>(position);
        const float r = static_cast<float>(position - k);
        for (int c = 0; c < ch; ++c) {
            const float a = k >= 0 && k < count ? in[k * ch + c] : 0.f;
            const float b = k + 1 >= 0 && k + 1 < count ? in[(k + 1) * ch + c] : 0.f;
            out[i * ch + c] = a * (1 - r) + b * r;
        }
    }
    s.frame_count = n;
    swap_halves(s);
}

void ringmod(const Context& cx, WorkArea& s, const float* p) {
    // The step is in table entries per frame: 441 Hz at 44100 Hz gives 81.92.
    SineStep sine = sine_step(cx, 0, sine_table_size * static_cast<double>(p[0]) / cx.sample_rate);
    const int ch = s.channels;
    float* x = current(s);
    for (int i = 0; i < s.frame_count; ++i) {
        float v = sine.next(1);
        for (int c = 0; c < ch; ++c) x[i * ch + c] *= v;
    }
}

void retrograde(const Context&, WorkArea& s, const float*) {
    const int ch = s.channels;
    float* x = current(s);
    // Whole frames trade places, so left and right stay on their own channels; the middle frame of
    // an odd count stays put.
    for (int j = 0, k = s.frame_count - 1; j < s.frame_count / 2; ++j, --k)
        for (int c = 0; c < ch; ++c) std::swap(x[j * ch + c], x[k * ch + c]);
}

void truncation(const Context& cx, WorkArea& s, const float* p) {
    int n = std::max(tk::truncate<int>(static_cast<double>(p[0]) * cx.sample_rate), 0);
    int f = tk::truncate<int>(static_cast<double>(p[1]) * cx.sample_rate);
    // A sound already this short is left as it is, without a fade.
    if (n >= s.frame_count) return;
    if (f < 1) {
        report(cx, "truncation with 0 length fade!");
        return;
    }
    if (f > n) {
        report(cx, "truncation requested fadeout > new duration, adjusting...");
        f = n;
    }
    // The new length must be set first, because `fade_out` counts its frames back from the sound's
    // end.
    s.frame_count = n;
    fade_out(s, f);
}

void distort(const Context& cx, WorkArea& s, const float* p) {
    const float knee = p[0], cut = p[1];
    const int n = s.frame_count * s.channels;
    float* x = current(s);
    float peak = 0;
    for (int i = 0; i < n; ++i) peak = std::max(peak, std::fabs(x[i]));
    if (!(peak > 0)) return;

    constexpr int N = shape_table_size, H = N / 2;
    float* table = cx.state->shape_table;
    for (int j = 0; j < H; ++j) {
        float v = static_cast<float>(j) / H;
        // Above the knee the slope is squeezed so that full scale lands near `cut`: with knee 0.2
        // and cut 0.6, an input of 0.6 becomes 0.4. `v` stays below 1, so a knee of 1 never
        // reaches the division.
        if (v > knee) v = knee + (cut - knee) * (v - knee) / (1 - knee);
        table[H + j] = v;
    }
    // The lower half mirrors the upper with its sign turned, so both polarities are shaped alike.
    for (int i = 0; i < H; ++i) table[i] = -table[N - 1 - i];

    for (int i = 0; i < n; ++i) {
        // Maps -peak..peak to 0..N; a sample at +peak gives N, which the clamp brings to the last
        // entry. The result is not scaled back by `peak`, so the output level follows the table.
        int index = tk::truncate<int>((x[i] / peak + 1) * 0.5f * N);
        x[i] = table[std::clamp(index, 0, N - 1)];
    }
}

void flam1(const Context& cx, WorkArea& s, const float* p) {
    const int attacks = attack_count(p[0]);
    if (attacks < 2) {
        report(cx, "flam1: too few attacks: %d", attacks);
        return;
    }
    const double d = p[3], sr = cx.sample_rate;
    const int interval = tk::truncate<int>(d * sr + 0.5);
    // Room for attacks - 1 gaps and one whole sound after the last; if the limit cuts this,
    // `place_attacks` drops the attacks that no longer fit.
    const int frames = limit_frames(s, (attacks - 1) * d * sr + s.frame_count);
    place_attacks(s, attacks, p[1], p[2], frames, [interval](int) { return interval; });
}

void flam2(const Context& cx, WorkArea& s, const float* p) {
    const int attacks = attack_count(p[0]);
    if (attacks < 2) {
        report(cx, "flam2: recieved too few attacks: %d", attacks);
        return;
    }
    const double d1 = p[3], d2 = p[4], sr = cx.sample_rate;
    // Gap after attack t in seconds, from d1 towards d2: with 8 attacks, t = 4 reads entry 4096
    // and gives d2 + (d1 - d2) / 3.
    auto delta = [&](int t) {
        int index = tk::truncate<int>(static_cast<double>(t) / attacks * flam_curve_size);
        return d2 + (d1 - d2) * flam_curve[std::clamp(index, 0, flam_curve_size - 1)];
    };
    double total = 0;
    for (int t = 0; t < attacks - 1; ++t) total += delta(t);
    const int frames = limit_frames(s, sr * total + s.frame_count);
    place_attacks(s, attacks, p[1], p[2], frames,
                  [&](int t) { return tk::truncate<int>(delta(t) * sr + 0.5); });
}

void flurrytick(const Context& cx, WorkArea& s, const float* p) {
    const int attacks = attack_count(p[0]);
    if (attacks < 2) {
        report(cx, "flurrytick: recieved too few attacks: %d", attacks);
        return;
    }
    const double d1 = p[3], d2 = p[4], sr = cx.sample_rate;
    double curve = p[5];
    // A curve of exactly 0 would make the interpolation below 0 / 0; this tiny one gives
    // practically a straight line.
    if (curve == 0) curve = 0.00000001;
    float* intervals = cx.state->function_tables[0];
    const double denominator = 1 - std::exp(curve);
    // Runs from d1 at t = 0 to d2 at the last attack. A positive curve stays near d1 and changes
    // late, a negative one changes early. At least 2 attacks are needed here, or attacks - 1 would
    // divide by zero.
    for (int t = 0; t < attacks; ++t)
        intervals[t] = static_cast<float>(
            d1 + (d2 - d1) * (1 - std::exp(t * curve / (attacks - 1))) / denominator);
    double total = 0;
    // The last entry is left out, as no attack follows it.
    for (int t = 0; t < attacks - 1; ++t) total += intervals[t];
    const int frames = limit_frames(s, sr * total + s.frame_count);
    place_attacks(s, attacks, p[1], p[2], frames,
                  [&](int t) { return tk::truncate<int>(intervals[t] * sr + 0.5); });
}

}  // namespace tk::noteprocs::detail
