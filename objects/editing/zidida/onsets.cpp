// zidida~: analyses of channel 0 of the bound buffer that report where sounds
// begin. "events" and "pevents" work on the RMS level of fixed chunks,
// "detect_onsets" on the frequencies of the five strongest bins of a
// short-time spectrum (Hamming window, hop N/2), "detect_subband_onsets" posts
// a spectral-change measure of five bands frame by frame. Times go out on
// outlet 1 as lists of milliseconds.
#include <algorithm>
#include <cmath>

#include "dsp/numbers.h"
#include "ordering.h"
#include "spectral/spectral.h"
#include "zidida.h"

namespace zidida {
namespace {

constexpr long ONSET_CAPACITY = EVENT_ATOMS;  // times one "detect_onsets" reports
constexpr float ONSET_TOP_HZ = 11000.0f;      // bins below it are ordered
constexpr float REFRACTORY_MS = 100.0f;
constexpr float MAX_WINDOW_S = 0.25f;  // chunk length bounds of "events" and "pevents"
constexpr float MIN_WINDOW_S = 0.001f;
constexpr float BAND_EDGES_HZ[] = {500.0f, 1000.0f, 2000.0f, 4000.0f, 8000.0f};
constexpr int BANDS = 5;

void set_time(tk::t_atom& a, float ms) {
    a.a_type = tk::A_FLOAT;
    a.a_w.w_float = ms;
}

// ---------------------------------------------------------------------------
// The short-time spectrum of a range of the buffer.

// The quantities of one spectral analysis of frames [start, end).
struct Plan {
    Frame start, end;  // frames of the buffer
    int n;             // FFT size
    int hop;           // D = N/2
    Frame frames;      // F
    float fundamental;
    float factor;
    float hop_ms;
};

// Storage of one call, released when it ends. Frames are made one after the
// other: the analyses read a frame and the one before it.
struct Analysis {
    int n = 0;
    float* block = nullptr;  // window N, history N, FFT N, phase N2+1, two frames N+2 each,
                             // ordering 2 * N2
    int* ip = nullptr;
    float* window = nullptr;
    float* history = nullptr;
    float* fft = nullptr;
    float* phase = nullptr;
    float* frame[2] = {nullptr, nullptr};
    float* order_amp = nullptr;
    float* order_freq = nullptr;

    static std::size_t floats(int n) {
        const auto un = static_cast<std::size_t>(n);
        return 3 * un + (un / 2 + 1) + 2 * (un + 2) + 2 * (un / 2) + tk::spectral::fft_w_size(n);
    }
    bool obtain(int size) {
        n = size;
        block = tk::new_array<float>(floats(n));
        ip = tk::new_array<int>(tk::spectral::fft_ip_size(n));
        if (!block || !ip) return false;
        const auto un = static_cast<std::size_t>(n);
        window = block;
        history = window + un;
        fft = history + un;
        phase = fft + un;
        frame[0] = phase + un / 2 + 1;
        frame[1] = frame[0] + un + 2;
        order_amp = frame[1] + un + 2;
        order_freq = order_amp + un / 2;
        return true;
    }
    float* tables() const { return order_freq + n / 2; }
    void release() {
        tk::free_array(block, floats(n));
        tk::free_array(ip, tk::spectral::fft_ip_size(n));
    }

    // Window and tables for N, history and phase memory cleared.
    void start() {
        tk::spectral::make_hamming_window(window, n, n);
        tk::spectral::fft_tables_init(n, ip, tables());
    }
    // Frame f of the plan into frame[f % 2]: D new samples of channel 0 after
    // the D of the frame before, windowed and transformed.
    const float* make_frame(const BufferView& s, const Plan& p, Frame f) {
        const int hop = p.hop;
        for (int i = 0; i < hop; ++i) history[i] = history[i + hop];
        const float* in = s.samples + (p.start + f * hop) * s.chans;
        for (int i = 0; i < hop; ++i) history[hop + i] = in[i * s.chans];
        tk::spectral::fold_frame(history, window, n, fft, n, -n);
        tk::spectral::real_fft_forward(n, fft, ip, tables());
        float* out = frame[f % 2];
        tk::spectral::amp_freq_convert(fft, out, n / 2, phase, p.fundamental, p.factor);
        return out;
    }
};

// The argument check and the plan of both spectral analyses; false after the
// console line that says why the call is refused.
bool plan_of(Zidida* x, const BufferView& s, const tk::Args& args, bool end_zero_is_whole,
             Plan& p) {
    p.start = frames_of(x, args.number(0));
    p.end = frames_of(x, args.number(1));
    if (end_zero_is_whole && p.end == 0) p.end = s.frames;
    const long size = tk::truncate<long>(args.number(3));
    if (size < 2 || !tk::spectral::is_power_of_two(size)) {
        tk::class_error("FFT size %ld is not a power of two from 2 to %d", size,
                        tk::spectral::MAX_POWER_OF_TWO);
        return false;
    }
    if (p.start < 0 || p.end > s.frames) {
        tk::class_error("frames %lld to %lld lie outside the buffer's %lld frames",
                        static_cast<long long>(p.start), static_cast<long long>(p.end),
                        static_cast<long long>(s.frames));
        return false;
    }
    const auto rate = static_cast<float>(static_cast<long>(x->sample_rate));
    p.n = static_cast<int>(size);
    p.hop = p.n / 2;
    p.frames = p.end > p.start ? (p.end - p.start) / p.hop : 0;
    p.fundamental = rate / static_cast<float>(p.n);
    p.factor = rate / (tk::two_pi_f * static_cast<float>(p.hop));
    p.hop_ms = 1000.0f * static_cast<float>(p.hop) / rate;
    return true;
}

bool obtain(Analysis& a, int n) {
    if (a.obtain(n)) return true;
    tk::error("memory error");
    a.release();
    return false;
}

// ---------------------------------------------------------------------------
// RMS of chunks.

float chunk_rms(const BufferView& s, long chunk, Frame c) {
    double sum = 0;
    const float* in = s.samples + c * chunk * s.chans;
    for (long i = 0; i < chunk; ++i) {
        const double v = in[i * s.chans];
        sum += v * v;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(chunk)));
}

// The chunk length of "events" and "pevents", in seconds, within its bounds.
float window_of(double ms) {
    auto w = static_cast<float>(ms * 0.001);
    if (w > MAX_WINDOW_S) {
        w = MAX_WINDOW_S;
        tk::class_post("setting analysis buffer to maximum: %f", 250.0);
    } else if (!(w >= MIN_WINDOW_S)) {
        w = MIN_WINDOW_S;
        tk::class_post("setting analysis buffer to maximum: %f", 1.0);
    }
    return w;
}

// The time of step k of `step` ms from `from` ms. Times are not summed step by
// step: in single precision a long range would drift.
float at_step(double from, Frame k, double step) {
    return static_cast<float>(from + static_cast<double>(k) * step);
}

// Frames of one chunk of w seconds: at least one at any rate.
long chunk_of(const Zidida* x, float w) {
    return std::max(1L, tk::truncate<long>(x->sample_rate * w));
}

}  // namespace

void zidida_detect_onsets(Zidida* x, const tk::Args& args) {
    if (args.size() < 4) {
        tk::class_post("detect_onsets requires start and end times,threshold and FFTsize");
        return;
    }
    BufferView s;
    if (!bind(x, s)) {
        tk::error("%s needs a valid buffer", tk::class_name());
        return;
    }
    Plan p;
    if (!plan_of(x, s, args, false, p)) return;
    const auto top = tk::truncate<long>(ONSET_TOP_HZ / p.fundamental);  // M
    long ordered = top - 1;                                             // bins 1..M-1
    if (ordered > p.n / 2) {  // below 22000 Hz: the frame ends below 11000 Hz
        ordered = p.n / 2;
        tk::class_post("at %ld Hz the last bin lies below 11000 Hz: bins 1 to %ld are ordered",
                       static_cast<long>(x->sample_rate), ordered);
    }
    if (ordered < ORDERED_PLACES) {
        tk::class_error("at FFT size %d the bins below 11000 Hz are %ld, not 5 to %d", p.n, ordered,
                        p.n / 2);
        return;
    }
    const float threshold = static_cast<float>(args.number(2));
    const double t0 = p.start * 1000.0 / x->sample_rate;
    tk::post("we will analyze %lld FFT frames", static_cast<long long>(p.frames));
    Analysis a;
    if (!obtain(a, p.n)) return;
    a.start();

    long count = 0;
    float elapsed = 0;
    bool refractory = false;
    float prev[ORDERED_PLACES] = {};
    for (Frame f = 0; f + 1 < p.frames; ++f) {  // the last frame is never scored
        const float* frame = a.make_frame(s, p, f);
        for (long i = 0; i < ordered; ++i) {
            a.order_amp[i] = frame[2 * (i + 1)];
            a.order_freq[i] = frame[2 * (i + 1) + 1];
        }
        order_by_amplitude(a.order_amp, a.order_freq, ordered, ORDERED_PLACES);
        const float* cur = a.order_freq;
        if (f == 0)
            for (long k = 0; k < ORDERED_PLACES; ++k) prev[k] = cur[k];
        float score = 0, weight = 1;
        for (long k = 0; k < ORDERED_PLACES; ++k, weight *= 0.5f) {
            const float m = (prev[k] + cur[k]) * 0.5f;
            const float d = m > 0 ? std::fabs(prev[k] - cur[k]) / m : 0.0f;
            score += weight * d;
            prev[k] = cur[k];
        }
        if (score > threshold && !refractory) {
            if (count == ONSET_CAPACITY) {
                tk::class_post("onset list full at %ld onsets; the rest of the range is not scored",
                               ONSET_CAPACITY);
                break;
            }
            set_time(x->event_list[count++], at_step(t0, f, p.hop_ms));
            refractory = true;
            elapsed = 0;
        } else {
            elapsed += p.hop_ms;
            if (elapsed > REFRACTORY_MS) refractory = false;
        }
    }
    a.release();
    tk::class_post("%ld onsets detected", count);
    send_times(x, count);
    tk::outlet_bang(x->bang_outlet);
}

void zidida_detect_subband_onsets(Zidida* x, const tk::Args& args) {
    if (args.size() < 4) {
        tk::class_post("detect_onsets requires start and end times,threshold and FFTsize");
        return;
    }
    BufferView s;
    if (!bind(x, s)) {
        tk::error("%s needs a valid buffer", tk::class_name());
        return;
    }
    Plan p;
    if (!plan_of(x, s, args, true, p)) return;
    long edge[BANDS + 1] = {1};
    for (int j = 0; j < BANDS; ++j)
        edge[j + 1] = tk::truncate<long>(BAND_EDGES_HZ[j] / p.fundamental);
    // below 16000 Hz the top band passes the frame's last bin: the edges are
    // cut there, so the bands end with it
    const long past_last = p.n / 2 + 1;
    if (edge[BANDS] > past_last) {
        for (long& e : edge) e = std::min(e, past_last);
        tk::class_post("at %ld Hz the bands are cut at bin %ld, the last",
                       static_cast<long>(x->sample_rate), past_last - 1);
    }
    tk::post("we will analyze %lld FFT frames", static_cast<long long>(p.frames));
    Analysis a;
    if (!obtain(a, p.n)) return;
    a.start();
    for (int j = 0; j < BANDS; ++j) tk::post("%d: minbin %ld maxbin %ld", j, edge[j], edge[j + 1]);
    if (p.frames > 0) a.make_frame(s, p, 0);
    for (Frame f = 0; f + 1 < p.frames; ++f) {
        const float* old = a.frame[f % 2];
        const float* now = a.make_frame(s, p, f + 1);
        float fb[BANDS] = {};
        for (int j = 0; j < BANDS; ++j) {
            for (long i = edge[j]; i < edge[j + 1]; ++i) {
                const float freq = old[2 * i + 1];
                if (freq == 0) continue;  // no change can be measured against 0 Hz
                const float amp = now[2 * i];
                fb[j] += std::fabs(now[2 * i + 1] - freq) / freq * amp * amp;
            }
        }
        tk::post("rt:%f fb1 %f fb2 %f fb3 %f fb4 %f fb5 %f",
                 static_cast<double>(static_cast<float>(f + 1) * p.hop_ms),
                 static_cast<double>(fb[0]), static_cast<double>(fb[1]), static_cast<double>(fb[2]),
                 static_cast<double>(fb[3]), static_cast<double>(fb[4]));
    }
    a.release();
}

void zidida_events(Zidida* x, const tk::Args& args) {
    BufferView s;
    if (!bind(x, s)) return;
    const float w = window_of(args.number(0));
    const auto on = static_cast<float>(args.number(1));
    const auto off = static_cast<float>(args.number(2));
    const long chunk = chunk_of(x, w);
    const double chunk_ms = chunk * 1000.0 / x->sample_rate;
    const Frame n = s.frames / chunk - 1;
    if (n < 2) {
        tk::class_error("this buffer is too short to analyze");
        return;
    }
    bool inside = false;
    long count = 0;
    for (Frame c = 0; c < n; ++c) {
        const float rms = chunk_rms(s, chunk, c);
        const float t = at_step(0, c + 1, chunk_ms);  // the end of this chunk
        if (rms > on && !inside) {
            if (count == EVENT_PAIRS) {
                tk::class_error("exceeded maximum of %d events", static_cast<int>(EVENT_PAIRS));
                break;
            }
            set_time(x->event_list[2 * count], t);
            inside = true;
        } else if (rms < off && inside) {
            set_time(x->event_list[2 * count + 1], t);
            ++count;
            inside = false;
        }
    }
    if (inside) {
        tk::class_post("missed the end of the last event; setting to end of buffer");
        set_time(x->event_list[2 * count + 1],
                 static_cast<float>(static_cast<double>(s.frames) * 1000 / x->sample_rate));
        ++count;
    }
    send_times(x, 2 * count);
}

void zidida_pevents(Zidida* x, const tk::Args& args) {
    BufferView s;
    if (!bind(x, s)) return;
    const float w = window_of(args.number(0));
    const auto threshold = static_cast<float>(args.number(1));
    const long chunk = chunk_of(x, w);
    const double chunk_ms = chunk * 1000.0 / x->sample_rate;
    const Frame n = s.frames / chunk;
    if (n < 2) {
        tk::class_error("this buffer is too short to analyze");
        return;
    }
    if (n > CHUNK_RMS) {
        tk::post("too many frames: try a larger buffer size");
        return;
    }
    x->chunk_rms[0] = 0;
    for (Frame k = 1; k < n; ++k) x->chunk_rms[k] = chunk_rms(s, chunk, k);
    long count = 0;
    for (Frame k = 1; k < n; ++k) {
        if (x->chunk_rms[k] - x->chunk_rms[k - 1] > threshold) {
            if (count == PEVENT_TIMES) {
                tk::class_post(
                    "onset list full at %ld onsets; the rest of the buffer is not scored",
                    PEVENT_TIMES);
                break;
            }
            x->pevent_times[count++] = at_step(w * 1000.0, k - 1, chunk_ms);
        }
    }
    if (count == 0) tk::class_post("no events found");
    for (long k = 0; k < count; ++k) set_time(x->event_list[k], x->pevent_times[k]);
    send_times(x, count);
}

}  // namespace zidida
