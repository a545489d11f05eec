// Filter processes: butterworth, ellipse, sweepreson and resonenv, and the
// filter primitives they share with the delay processes (second-order section,
// two-pole resonator, elliptic cascade).
#include <numbers>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "dsp/numbers.h"
#include "objects/playback/noteprocs/coefficients.h"
#include "objects/playback/noteprocs/common.h"

namespace tk::noteprocs::detail {

namespace {

// Runs one second-order section per channel over the current sound.
void run_sections(WorkArea& s, Section section) {
    float* x = current(s);
    const int n = s.frame_count;
    if (s.channels == 1) {
        for (int i = 0; i < n; ++i) x[i] = section.run(x[i]);
        return;
    }
    Section left = section, right = section;
    for (int i = 0; i < n; ++i) {
        x[2 * i] = left.run(x[2 * i]);
        x[2 * i + 1] = right.run(x[2 * i + 1]);
    }
}

// Sections are summed so that only the last product and the input wait on the
// previous outputs: y = (x + ((c0 x1 + c2 x2) - c3 y2)) - c1 y1.
#if defined(__SSE__)

// The cascade as a wavefront: lane k of the V vectors holds section k working
// on the sample k steps behind the newest, so all sections advance with one
// vector step per sample and the output leaves the last lane 4 V - 1 steps
// late. Lanes past the set's sections have zero coefficients and pass their
// input through. CH interleaved channels run side by side, each with its own
// cleared state. `c` holds the sections' coefficients, 8 floats apart.
// One channel's wavefront state.
template <int V>
struct Wave {
    __m128 x1[V], x2[V], y1[V], y2[V];
    Wave() {
        for (int v = 0; v < V; ++v) x1[v] = x2[v] = y1[v] = y2[v] = _mm_setzero_ps();
    }
    // One step with a new input; returns the last lane's new output.
    float step(float in, const __m128* k0, const __m128* k1, const __m128* k2, const __m128* k3) {
        __m128 carry = _mm_set_ss(in);
        for (int v = 0; v < V; ++v) {
            // the inputs: the previous step's outputs, one lane up
            __m128 up = _mm_move_ss(_mm_shuffle_ps(y1[v], y1[v], _MM_SHUFFLE(2, 1, 0, 0)), carry);
            carry = _mm_shuffle_ps(y1[v], y1[v], _MM_SHUFFLE(3, 3, 3, 3));
            __m128 rest = _mm_sub_ps(_mm_add_ps(_mm_mul_ps(k0[v], x1[v]), _mm_mul_ps(k2[v], x2[v])),
                                     _mm_mul_ps(k3[v], y2[v]));
            __m128 y = _mm_sub_ps(_mm_add_ps(up, rest), _mm_mul_ps(k1[v], y1[v]));
            x2[v] = x1[v];
            x1[v] = up;
            y2[v] = y1[v];
            y1[v] = y;
        }
        return _mm_cvtss_f32(_mm_shuffle_ps(y1[V - 1], y1[V - 1], _MM_SHUFFLE(3, 3, 3, 3)));
    }
};

// The cascade as a wavefront: lane k of the V vectors holds section k working
// on the sample k steps behind the newest, so all sections advance with one
// vector step per sample and the output leaves the last lane 4 V - 1 steps
// late. Lanes past the set's sections have zero coefficients and pass their
// input through. CH runs go side by side, each with its own cleared state.
// `c` holds the sections' coefficients, 8 floats apart.
template <int V, int CH>
void cascade_kernel(const float* c, int count, float gain, float* const* x, int stride,
                    int frames) {
    alignas(16) float k[4][4 * V] = {};
    for (int j = 0; j < count; ++j)
        for (int q = 0; q < 4; ++q) k[q][j] = c[j * section_floats + q];
    __m128 k0[V], k1[V], k2[V], k3[V];
    for (int v = 0; v < V; ++v) {
        k0[v] = _mm_load_ps(k[0] + 4 * v);
        k1[v] = _mm_load_ps(k[1] + 4 * v);
        k2[v] = _mm_load_ps(k[2] + 4 * v);
        k3[v] = _mm_load_ps(k[3] + 4 * v);
    }
    constexpr int late = 4 * V - 1;
    float* a = x[0];
    float* b = x[CH - 1];
    Wave<V> left, right;
    // filling: the first outputs are still in the lanes
    const int fill = std::min(late, frames);
    for (int t = 0; t < fill; ++t) {
        left.step(a[t * stride], k0, k1, k2, k3);
        if (CH == 2) right.step(b[t * stride], k0, k1, k2, k3);
    }
    for (int t = fill; t < frames; ++t) {
        a[(t - late) * stride] = left.step(a[t * stride], k0, k1, k2, k3) * gain;
        if (CH == 2) b[(t - late) * stride] = right.step(b[t * stride], k0, k1, k2, k3) * gain;
    }
    // draining: zeros push the last outputs out of the lanes
    for (int t = frames; t < frames + late; ++t) {
        const float l = left.step(0, k0, k1, k2, k3);
        if (t >= late) a[(t - late) * stride] = l * gain;
        if (CH == 2) {
            const float r = right.step(0, k0, k1, k2, k3);
            if (t >= late) b[(t - late) * stride] = r * gain;
        }
    }
}

template <int V>
void cascade_fixed(const float* c, int count, float gain, float* const* x, int channels, int stride,
                   int frames) {
    if (channels == 2)
        cascade_kernel<V, 2>(c, count, gain, x, stride, frames);
    else
        cascade_kernel<V, 1>(c, count, gain, x, stride, frames);
}

#endif

// Any section count, one channel at a time, state in `state`.
void cascade_general(float* state, int count, float gain, float* const* x, int channels, int stride,
                     int frames) {
    for (int ch = 0; ch < channels; ++ch) {
        for (int j = 0; j < count; ++j)
            std::fill(state + j * section_floats + 4, state + (j + 1) * section_floats, 0.f);
        for (int i = 0; i < frames; ++i) {
            float v = x[ch][i * stride];
            for (int j = 0; j < count; ++j) {
                float* q = state + j * section_floats;
                float y = (v + ((q[0] * q[4] + q[2] * q[5]) - q[3] * q[7])) - q[1] * q[6];
                q[5] = q[4];
                q[4] = v;
                q[7] = q[6];
                q[6] = y;
                v = y;
            }
            x[ch][i * stride] = v * gain;
        }
    }
}

// The resonator set-up shared by both channels of a swept resonator, redone
// only when the centre changes (the same centre gives the same coefficients).
struct SweptResonator {
    Resonator channel[2];
    float centre = -1, q = 0, sr = 44100;
    void start(float f) {
        centre = f;
        channel[0].setup(f, f * q, 2, false, sr);
        channel[1] = channel[0];
    }
    void move(float f) {
        if (f == centre) return;
        centre = f;
        Resonator& r = channel[0];
        r.setup(f, f * q, 2, true, sr);
        channel[1].g = r.g;
        channel[1].c2 = r.c2;
        channel[1].c3 = r.c3;
    }
};

}  // namespace

Section lowpass(double f, double sr) {
    double C = 1 / std::tan(pi * f / sr);
    double a0 = 1 / (1 + std::numbers::sqrt2 * C + C * C);
    Section s;
    s.a0 = static_cast<float>(a0);
    s.a1 = static_cast<float>(2 * a0);
    s.a2 = static_cast<float>(a0);
    s.b1 = static_cast<float>(2 * (1 - C * C) * a0);
    s.b2 = static_cast<float>((1 - std::numbers::sqrt2 * C + C * C) * a0);
    return s;
}

Section highpass(double f, double sr) {
    double C = std::tan(pi * f / sr);
    double a0 = 1 / (1 + std::numbers::sqrt2 * C + C * C);
    Section s;
    s.a0 = static_cast<float>(a0);
    s.a1 = static_cast<float>(-2 * a0);
    s.a2 = static_cast<float>(a0);
    s.b1 = static_cast<float>(2 * (C * C - 1) * a0);
    s.b2 = static_cast<float>((1 - std::numbers::sqrt2 * C + C * C) * a0);
    return s;
}

Section bandpass(double f, double b, double sr) {
    double C = 1 / std::tan(pi * b / sr);
    double D = 2 * std::cos(2 * pi * f / sr);
    double a0 = 1 / (C + 1);
    Section s;
    s.a0 = static_cast<float>(a0);
    s.a1 = 0;
    s.a2 = static_cast<float>(-a0);
    s.b1 = static_cast<float>(-C * D * a0);
    s.b2 = static_cast<float>((C - 1) * a0);
    return s;
}

void Resonator::setup(float f, float b, int scale, bool keep, float sr) {
    constexpr float two_pi = two_pi_f;
    c3 = std::exp(-two_pi * b / sr);
    c2 = 4 * c3 / (c3 + 1) * std::cos(two_pi * f / sr);
    if (scale == 0)
        g = (1 - c3) * std::sqrt(std::max(0.f, 1 - c2 * c2 / (4 * c3)));
    else
        g = std::sqrt(std::max(0.f, (1 - c3) / (1 + c3) * ((1 + c3) * (1 + c3) - c2 * c2)));
    if (!keep) y1 = y2 = 0;
}

bool cascade_filter(const Context& cx, const float* set, float* const* x, int channels, int stride,
                    int frames) {
    const int count = tk::truncate<int>(set[0]);
    if (count > max_sections) {
        report(cx, "sorry, only configured for %d sections", max_sections);
        return false;
    }
    if (count < 1 || frames < 1) return true;
    float* state = cx.state->section_state;
    for (int j = 0; j < count; ++j) {
        for (int k = 0; k < 4; ++k) state[j * section_floats + k] = set[1 + j * 4 + k];
        std::fill(state + j * section_floats + 4, state + (j + 1) * section_floats, 0.f);
    }
    const float gain = set[1 + count * 4];
#if defined(__SSE__)
    if (count <= 4) {
        cascade_fixed<1>(state, count, gain, x, channels, stride, frames);
        return true;
    }
    if (count <= 8) {
        cascade_fixed<2>(state, count, gain, x, channels, stride, frames);
        return true;
    }
#endif
    cascade_general(state, count, gain, x, channels, stride, frames);
    return true;
}

// Frequencies of a Butterworth section stay below this share of the rate: at
// Nyquist and beyond, tan(pi f / sr) changes sign and the section is unstable.
constexpr double butterworth_highest = 0.45;

void butterworth(const Context& cx, WorkArea& s, const float* p) {
    const int type = tk::truncate<int>(p[0]);
    const double sr = cx.sample_rate;
    const double f = std::min<double>(p[1], butterworth_highest * sr);
    switch (type) {
        case 0:
            run_sections(s, lowpass(f, sr));
            break;
        case 1:
            run_sections(s, highpass(f, sr));
            break;
        case 2:
            run_sections(s, bandpass(f, std::min<double>(p[2], butterworth_highest * sr), sr));
            break;
        default:
            report(cx, "%d not a valid Butterworth filter", type);
            break;
    }
}

void ellipse(const Context& cx, WorkArea& s, const float* p) {
    const int k = tk::truncate<int>(p[0]);
    if (k < 0 || k >= ellipse_set_count) {
        report(cx, "there is no %d ellipse data", k);
        return;
    }
    cascade_interleaved(cx, ellipse_data[k], current(s), s.frame_count, s.channels);
}

void sweepreson(const Context& cx, WorkArea& s, const float* p) {
    const float f1 = p[0], f2 = p[1];
    double phase_start = p[4];
    if (phase_start > 1) {
        report(cx, "sweepreson: given > 1 initial phase");
        phase_start = 0;
    }
    SineStep sweep = sine_step(cx, phase_start * sine_table_size,
                               sine_table_size * static_cast<double>(p[3]) / cx.sample_rate);
    const float h = (f2 - f1) * 0.5f;
    SweptResonator r;
    r.q = p[2];
    r.sr = cx.sample_rate;
    r.start(cx.sine_table[static_cast<int>(sweep.phase)] * h + h + f1);
    // The centre depends only on the sine table entry: the coefficients of each
    // entry are worked out once per note and kept in the function tables.
    float *gains = cx.state->function_tables[0], *c2s = cx.state->function_tables[1],
          *c3s = cx.state->function_tables[2], *known = cx.state->function_tables[3];
    std::fill(known, known + sine_table_size, 0.f);
    int entry = -1;
    const int ch = s.channels;
    float* x = current(s);
    for (int i = 0; i < s.frame_count; ++i) {
        sweep.next(0);
        const int now = static_cast<int>(sweep.phase);
        if (now != entry) {
            entry = now;
            if (known[now] == 0) {
                const float f = cx.sine_table[now] * h + (h + f1);
                Resonator one;
                one.setup(f, f * r.q, 2, true, r.sr);
                gains[now] = one.g;
                c2s[now] = one.c2;
                c3s[now] = one.c3;
                known[now] = 1;
            }
            for (auto& one : r.channel) {
                one.g = gains[now];
                one.c2 = c2s[now];
                one.c3 = c3s[now];
            }
        }
        for (int c = 0; c < ch; ++c) x[i * ch + c] = r.channel[c].run(x[i * ch + c]);
    }
}

void resonenv(const Context& cx, WorkArea& s, const float* p) {
    constexpr int N = envelope_size;
    const double sr = cx.sample_rate;
    const double T = s.frame_count / sr;
    double A = p[0], D = p[1], R = p[2];
    double S = T - (A + D + R);
    if (S <= 0) A = D = S = R = T * 0.25;
    float L1 = p[3], L2 = p[4], L3 = p[5], L4 = p[6];
    auto wild = [](float v) { return !(v >= -20000 && v <= 20000); };
    if (wild(L1)) L1 = 250;
    if (wild(L2)) L2 = 1250;
    if (wild(L3)) L3 = 950;
    if (wild(L4)) L4 = L1;
    const double total = A + D + S + R;
    int nA = tk::truncate<int>(A / total * N), nD = tk::truncate<int>(D / total * N),
        nS = tk::truncate<int>(S / total * N);
    int nR = N - nA - nD - nS;
    if (nA < 1 || nD < 1 || nS < 1 || nR < 1) nA = nD = nS = nR = N / 4;

    float* envelope = cx.state->envelope;
    auto ramp = [](float* e, int n, float from, float to) {
        for (int i = 0; i < n; ++i) {
            float w = 1 - static_cast<float>(i) / static_cast<float>(n);
            e[i] = w * from + (1 - w) * to;
        }
    };
    ramp(envelope, nA, L1, L2);
    ramp(envelope + nA, nD, L2, L3);
    std::fill(envelope + nA + nD, envelope + nA + nD + nS, L3);
    ramp(envelope + nA + nD + nS, nR, L3, L4);

    SweptResonator r;
    r.q = p[7];
    r.sr = cx.sample_rate;
    r.start(envelope[0]);
    const double step = N / sr / T;
    double u = 0;
    const int ch = s.channels;
    float* x = current(s);
    for (int i = 0; i < s.frame_count; ++i) {
        u = std::min(u + step, static_cast<double>(N - 1));
        r.move(envelope[static_cast<int>(u)]);
        for (int c = 0; c < ch; ++c) x[i * ch + c] = r.channel[c].run(x[i * ch + c]);
    }
}

}  // namespace tk::noteprocs::detail
