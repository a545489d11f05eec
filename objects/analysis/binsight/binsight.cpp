// binsight~: continuous short-time spectral analysis of the input. One frame
// is taken per host block (hop = vector size); the FFT size N is the vector
// size times the overlap, the window Nw = N times the window factor. Each
// block, outlet 0 carries the amplitude of bin i in sample i, outlet 1 its
// frequency in Hz (bin centre plus the deviation from the phase advance), and
// outlet 2 the index i. Only the lowest vector-size bins are sent; with
// overlap 1, where the frame has fewer bins than the block, the rest is 0.
//
// The window and the FFT tables depend on the sizes alone: instances that
// analyse at the same sizes read one set (dsp/shared_table.h). A
// re-initialisation finds or builds the new set off to the side and switches
// to it in one step.
#include <cstdint>
#include <cstring>

#include "dsp/numbers.h"
#include "dsp/shared_table.h"
#include "frame/frame.h"
#include "spectral/spectral.h"

namespace {

namespace sp = tk::spectral;

constexpr int DEFAULT_OVERLAP = 4;
constexpr int DEFAULT_WINFAC = 2;
constexpr int FALLBACK_FACTOR = 2;  // an invalid factor at re-initialisation
constexpr int DEFAULT_RATE = 44100;
constexpr int DEFAULT_VECTOR = 256;
// silent at creation; "dsp" posts the standard warning and takes 44100
constexpr tk::ZeroRate binsight_rate{};

// Fixed capacities of the instance's own storage, allocated once by the
// constructor; the shared tables take what their sizes need, within the same
// limits.
constexpr int MAX_N = 16384;
constexpr int MAX_NW = 65536;
constexpr std::size_t INPUT_SIZE = MAX_NW;
constexpr std::size_t FFT_SIZE = MAX_N;
constexpr std::size_t FRAME_SIZE = MAX_N + 2;
constexpr std::size_t PHASE_SIZE = MAX_N / 2 + 1;

struct Binsight {
    tk::t_pxobject header;
    // parameters
    float host_rate;   // the host's rate as last seen (44100 for none)
    int sample_rate;   // R in Hz, truncated
    int vector_size;   // host vector size, also the hop D
    int overlap;       // power of two 1..8192: N / vector size
    int winfac;        // power of two 1..8192: Nw / N
    short mute;        // non-zero: analysis suspended, input not recorded
    unsigned reinits;  // re-initialisations begun, the latest of which is completed
    // analysis state (valid while `active`)
    short active;         // 0: the sizes do not fit, outlets 0 and 1 carry zeros
    int N;                // FFT size
    int N2;               // N / 2
    int Nw;               // window length
    int in_count;         // running input position, the fold offset
    float fundamental;    // bin spacing in Hz
    float factor;         // Hz per radian of phase advance over one hop
    float* input;         // the last Nw input samples, oldest first
    const float* window;  // Nw points; shared, like ip and w
    float* fft_buffer;    // N points
    float* frame;         // N2 + 1 (amplitude, frequency) pairs
    float* last_phase;    // N2 + 1 phases of the previous frame
    const int* ip;        // FFT work tables for N
    const float* w;
};

constexpr const char* binsight_inlets[] = {"(signal) Input"};
constexpr const char* binsight_outlets[] = {"(signal) Magnitude Vector",
                                            "(signal) Frequency Vector", "(signal) Index"};
constexpr tk::AssistTable binsight_assist{binsight_inlets, binsight_outlets};

// ---------------------------------------------------------------------------
// Helpers and re-initialisation

// True when an analysis of these factors at this vector size stays within the
// fixed capacities.
bool fits_capacity(long vector_size, long overlap, long winfac) {
    const long n = overlap * vector_size;
    return n <= MAX_N && winfac * n <= MAX_NW;
}

// True when overlap x vector size is an FFT size the transform takes.
bool valid_fft_size(long vector_size, long overlap) {
    const long n = overlap * vector_size;
    return n >= 2 && (n & (n - 1)) == 0;
}

// The window and the FFT tables of one analysis size, held together: all
// three or none.
struct Tables {
    const float* window;
    const int* ip;
    const float* w;
};

// What each table is, the first word of its key.
enum class Table : std::uint32_t { window = 1, ip, w };

// Table `which` of `count` elements for these sizes: the window depends on
// both, the FFT tables on N alone.
template <class T, class Build>
const T* shared_table(Table which, int N, int Nw, std::size_t count, Build&& build) {
    std::uint32_t words[3];
    tk::TableKey key{words, 3};
    key.add(static_cast<std::uint32_t>(which));
    key.add(static_cast<std::uint32_t>(N));
    if (which == Table::window) key.add(static_cast<std::uint32_t>(Nw));
    return tk::SharedTables::obtain<T>(key, count, build);
}

void release_tables(const Tables& t) {
    tk::SharedTables::release(t.window);
    tk::SharedTables::release(t.ip);
    tk::SharedTables::release(t.w);
}

// The tables for an FFT of N points and a window of Nw: those another
// instance holds, or new ones; none (all null) without the memory. It reads
// nothing of the record: it runs aside.
Tables obtain_tables(int N, int Nw) {
    Tables t{};
    t.window =
        shared_table<float>(Table::window, N, Nw, static_cast<std::size_t>(Nw), [&](float* window) {
            sp::make_hann_window(window, Nw, N);
            return true;
        });
    t.ip = shared_table<int>(Table::ip, N, Nw, sp::fft_ip_size(N), [&](int* ip) {
        sp::fft_ip_init(N, ip);
        return true;
    });
    t.w = shared_table<float>(Table::w, N, Nw, sp::fft_w_size(N), [&](float* w) {
        sp::fft_w_init(N, w);
        return true;
    });
    if (!tk::allocated(t.window, t.ip, t.w)) {
        release_tables(t);
        return {};
    }
    return t;
}

// False when the analysis needs tables that cannot be had: it is then off.
// `active` is cleared first, so perform idles and reads nothing else until the
// new analysis is in place; the tables are found or built aside, and the ones
// they replace let go aside. Where messages run beside audio, another
// re-initialisation (a message on another thread) may begin while this one is
// aside: the one begun last reads the latest settings and completes, an
// earlier one gives its tables back.
bool binsight_reinit(Binsight* x) {
    const unsigned mine = ++x->reinits;
    if (x->sample_rate == 0) x->sample_rate = DEFAULT_RATE;
    if (x->vector_size == 0) x->vector_size = DEFAULT_VECTOR;
    if (!sp::is_power_of_two(x->overlap)) x->overlap = FALLBACK_FACTOR;
    if (!sp::is_power_of_two(x->winfac)) x->winfac = FALLBACK_FACTOR;
    x->active = 0;
    if (!fits_capacity(x->vector_size, x->overlap, x->winfac)) {
        tk::class_error(
            "vector size %d with overlap %d and window factor %d exceeds the FFT "
            "size limit %d or the window size limit %d: analysis off",
            x->vector_size, x->overlap, x->winfac, MAX_N, MAX_NW);
        return true;
    }
    x->N = x->overlap * x->vector_size;
    x->N2 = x->N / 2;
    x->Nw = x->winfac * x->N;
    x->in_count = -x->Nw;
    if (!valid_fft_size(x->vector_size, x->overlap)) {
        tk::class_error(
            "vector size %d with overlap %d gives no power-of-two FFT size: analysis "
            "off",
            x->vector_size, x->overlap);
        return true;
    }
    const auto rate = static_cast<float>(x->sample_rate);
    x->fundamental = rate / static_cast<float>(2 * x->N2);
    x->factor = rate / (static_cast<float>(x->vector_size) * tk::two_pi_f);
    const int N = x->N, Nw = x->Nw;
    Tables fresh{};
    tk::aside(x, [&] { fresh = obtain_tables(N, Nw); });
    if (x->reinits != mine) {  // a later one took over
        tk::aside(x, [&] { release_tables(fresh); });
        return true;
    }
    if (!fresh.window) return false;
    const Tables old{x->window, x->ip, x->w};
    x->window = fresh.window;
    x->ip = fresh.ip;
    x->w = fresh.w;
    std::memset(x->input, 0, static_cast<std::size_t>(Nw) * sizeof(float));
    std::memset(x->last_phase, 0, static_cast<std::size_t>(x->N2 + 1) * sizeof(float));
    x->active = 1;
    tk::aside(x, [&] { release_tables(old); });
    return true;
}

void binsight_release(Binsight* x) {
    tk::free_array(x->input, INPUT_SIZE);
    tk::free_array(x->fft_buffer, FFT_SIZE);
    tk::free_array(x->frame, FRAME_SIZE);
    tk::free_array(x->last_phase, PHASE_SIZE);
    release_tables({x->window, x->ip, x->w});
}

// A creation factor: truncated, `fallback` unless a power of two 1..8192.
int factor_argument(const tk::Args& args, long i, int fallback) {
    const long v = tk::truncate(args.number(i));
    return sp::is_power_of_two(v) ? static_cast<int>(v) : fallback;
}

// ---------------------------------------------------------------------------
// Constructor and destructor

Binsight* binsight_new(const tk::Args& args) {
    auto* x = tk::new_object<Binsight>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    tk::outlet_new(&x->header.z_ob, "signal");
    tk::outlet_new(&x->header.z_ob, "signal");
    // arguments 1 and 2 are accepted and unused
    x->overlap = factor_argument(args, 2, DEFAULT_OVERLAP);
    x->winfac = factor_argument(args, 3, DEFAULT_WINFAC);
    x->host_rate = tk::new_sample_rate(binsight_rate);
    x->sample_rate = tk::truncate<int>(x->host_rate);
    x->vector_size = static_cast<int>(tk::host_vector_size(DEFAULT_VECTOR));

    x->input = tk::new_array<float>(INPUT_SIZE);
    x->fft_buffer = tk::new_array<float>(FFT_SIZE);
    x->frame = tk::new_array<float>(FRAME_SIZE);
    x->last_phase = tk::new_array<float>(PHASE_SIZE);
    if (!tk::allocated(x->input, x->fft_buffer, x->frame, x->last_phase))
        return tk::out_of_memory(x);
    if (!binsight_reinit(x)) return tk::out_of_memory(x);
    x->mute = 0;
    return x;
}

void binsight_free(Binsight* x) {
    tk::z_dsp_free(&x->header);
    binsight_release(x);
}

// ---------------------------------------------------------------------------
// Perform

// The index outlet: i in sample i, counted in floats (exact: a vector holds
// fewer than 2^24 samples), eight a step.
void write_index(float* index, long n) {
    long i = 0;
    for (float base = 0.0f; i + 8 <= n; i += 8, base += 8.0f)
        for (int k = 0; k < 8; ++k) index[i + k] = base + static_cast<float>(k);
    for (; i < n; ++i) index[i] = static_cast<float>(i);
}

// Outlets while muted or without an analysis: no bins, the index only.
void write_idle(float* mag, float* freq, float* index, long n) {
    for (long i = 0; i < n; ++i) {
        mag[i] = 0.0f;
        freq[i] = 0.0f;
        index[i] = static_cast<float>(i);
    }
}

// The input is recorded before any outlet is written, so outlets may share
// the input's memory. Muted, the index still goes out, so the frame's mute
// (every outlet silent) is not the rule here.
void binsight_perform(Binsight* x, const tk::Signals<1, 3>& s) {
    const float* in = s.in[0];
    float* mag = s.out[0];
    float* freq = s.out[1];
    float* index = s.out[2];
    const long n = s.n;
    if (x->mute || !x->active || n != x->vector_size) {
        write_idle(mag, freq, index, n);
        return;
    }
    const int Nw = x->Nw;
    const int hop = static_cast<int>(n);
    float* input = x->input;
    std::memmove(input, input + hop, static_cast<std::size_t>(Nw - hop) * sizeof(float));
    std::memcpy(input + Nw - hop, in, static_cast<std::size_t>(hop) * sizeof(float));

    const int p = x->in_count + hop;
    sp::fold_frame(input, x->window, Nw, x->fft_buffer, x->N, p);
    sp::real_fft_forward(x->N, x->fft_buffer, x->ip, x->w);
    // only the lowest n bins reach the outlets, and each bin is converted on
    // its own: the others are not computed
    const long bins = n < x->N2 + 1 ? n : x->N2 + 1;
    sp::amp_freq_convert_single(x->fft_buffer, x->frame, x->N2, static_cast<int>(bins),
                                x->last_phase, x->fundamental, x->factor);

    sp::split_frame(x->frame, mag, freq, static_cast<int>(bins));
    for (long i = bins; i < n; ++i) {
        mag[i] = 0.0f;
        freq[i] = 0.0f;
    }
    write_index(index, n);
    x->in_count = p % Nw;
}

// ---------------------------------------------------------------------------
// DSP

// The host's own rate, truncated, is compared with R: a rate of 0 differs from
// every R and starts the analysis afresh (re-initialisation takes 44100).
void binsight_dsp(Binsight* x, tk::t_signal** sp, short*) {
    const int raw = tk::truncate<int>(sp[0]->s_sr);
    const int rate = raw > 0 ? raw : 0;
    tk::dsp_rate(x, x->host_rate, sp, binsight_rate);  // the warning line for 0
    const long n = sp[0]->s_n;
    if (n != x->vector_size || rate != x->sample_rate) {
        // a size beyond every capacity is kept as one that fails the checks
        x->vector_size = n > MAX_NW ? MAX_NW + 1 : static_cast<int>(n);
        x->sample_rate = rate;
        if (!binsight_reinit(x)) tk::class_error("out of memory");
    }
    tk::add_perform<binsight_perform>(x, sp);
}

// ---------------------------------------------------------------------------
// Handlers

void binsight_fftinfo(Binsight* x) {
    tk::class_post("FFT size %d, hopsize %d, windowsize %d", x->N, x->N / x->overlap, x->Nw);
}

// A new overlap or window factor: a power of two 1..8192. While the present
// sizes fit the capacities, a value that would not (or that would give an FFT
// of 1 point at a vector size of 1) is refused too; while they do not fit,
// any power of two is taken, so that either factor can be brought down.
bool factor_accepted(const Binsight* x, double f, long overlap, long winfac) {
    bool accepted = sp::is_power_of_two(overlap) && sp::is_power_of_two(winfac);
    if (accepted && fits_capacity(x->vector_size, x->overlap, x->winfac))
        accepted = fits_capacity(x->vector_size, overlap, winfac) && overlap * x->vector_size >= 2;
    if (!accepted) tk::error("%f is not a power of two", f);
    return accepted;
}

void binsight_overlap(Binsight* x, double f) {
    const long v = tk::truncate(f);
    if (!factor_accepted(x, f, v, x->winfac)) return;
    x->overlap = static_cast<int>(v);
    if (!binsight_reinit(x)) tk::class_error("out of memory");
}

void binsight_winfac(Binsight* x, double f) {
    const long v = tk::truncate(f);
    if (!factor_accepted(x, f, x->overlap, v)) return;
    x->winfac = static_cast<int>(v);
    if (!binsight_reinit(x)) tk::class_error("out of memory");
}

void binsight_float(Binsight*, double) {}

}  // namespace

TK_MAIN {
    tk::class_new<binsight_new, binsight_free>("binsight~");
    tk::dsp<binsight_dsp>();
    tk::assist<binsight_assist>();
    tk::flag_message<&Binsight::mute, tk::A_DEFFLOAT>("mute");
    tk::message<binsight_fftinfo>("fftinfo");
    tk::message<binsight_overlap, tk::A_DEFFLOAT>("overlap");
    tk::message<binsight_winfac, tk::A_DEFFLOAT>("winfac");
    tk::on_float<binsight_float>();
    tk::banner();
    return 0;
}
