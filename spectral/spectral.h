// The spectral library: short-time spectral analysis in frames, shared by the
// buffer editor and the live analysis object. Every routine works in place on
// arrays that the caller owns and passes in; nothing here allocates or keeps
// state between calls.
//
// Sizes: N is the FFT size (a power of two, at least 2), N2 = N/2 the number of
// bins above DC, Nw >= N the window length, D the hop between frames.
//
// Arrays, all owned by the caller:
//   window      Nw floats, built by make_hamming_window or make_hann_window.
//   FFT buffer  N floats, transformed in place by real_fft_forward into the
//               packed real spectrum:
//                 [0]      real value at DC (bin 0)
//                 [1]      real value at Nyquist (bin N2)
//                 [2k]     R[k] = sum x[j] cos(2 pi j k / N),  1 <= k < N2
//                 [2k+1]   I[k] = sum x[j] sin(2 pi j k / N),  1 <= k < N2
//               The sine part has the opposite sign of the usual imaginary
//               part (amp_freq_convert compensates); nothing is scaled by 1/N.
//   frame       N + 2 floats: N2 + 1 pairs (amplitude, frequency in Hz), one
//               per bin 0..N2.
//   last_phase  N2 + 1 floats: each bin's phase in the previous frame, zero
//               before the first frame; one per analysis stream.
//   ip, w       FFT work tables for one size N, built by fft_tables_init:
//               fft_ip_size(N) ints and fft_w_size(N) floats, each at most 2N
//               words (so 2N words each, or 32768 each for N <= 16384, always
//               suffice). Their contents are private to this library.
//
// Calling order for one stream: when N, Nw or D change, build the window and
// the tables and clear last_phase; then per frame fold_frame,
// real_fft_forward, amp_freq_convert.
#pragma once

#include <cstddef>

namespace tk::spectral {

// The largest size the power-of-two guard accepts.
inline constexpr int MAX_POWER_OF_TWO = 8192;

// True for 1, 2, 4, ..., 8192; false for everything else, 0, negatives and
// larger powers of two included.
bool is_power_of_two(long n);

// Analysis windows of Nw points for an FFT of size N, normalised to sum 2.
// When Nw > N each point is also multiplied by the interpolating taper
// N sin(pi x / N) / (pi x), x running from -(Nw - 1)/2 in steps of 1 (the
// centre point, x = 0, keeps its value). Nw must be at least 2; the Hann
// window of 2 points, all zero, stays zero.
void make_hamming_window(float* window, int Nw, int N);  // 0.54 - 0.46 cos
void make_hann_window(float* window, int Nw, int N);     // 0.5 (1 - cos)

// Words of the work tables for an FFT of size N (each at most 2N).
constexpr std::size_t fft_ip_size(int N) {
    return static_cast<std::size_t>(N < 2 ? 4 : 2 * N);
}
constexpr std::size_t fft_w_size(int N) {
    return static_cast<std::size_t>(N < 2 ? 4 : 2 * N);
}

// Builds the work tables for transforms of size N (a power of two >= 2).
void fft_tables_init(int N, int* ip, float* w);

// The same, one table at a time: fft_ip_init and fft_w_init together build
// what fft_tables_init builds, for a caller that holds the two tables apart
// (tables shared by the analyses of one size). ip records the transform's
// path; w is the same on every path.
void fft_ip_init(int N, int* ip);
void fft_w_init(int N, float* w);

// Replaces the N samples of `buffer` with their packed real spectrum (layout
// above), using tables built by fft_tables_init for the same N.
void real_fft_forward(int N, float* buffer, const int* ip, const float* w);

// Clears the N points of `buffer`, then adds input[i] * window[i] for i =
// 0..Nw-1 at buffer[(offset + i) mod N]: a window longer than the FFT is
// time-aliased into N points, rotated so that its time origin follows the
// running input position. Any offset is brought into range first.
void fold_frame(const float* input, const float* window, int Nw, float* buffer, int N, int offset);

// Converts the packed spectrum in `buffer` into amplitude/frequency pairs in
// `frame` (N2 + 1 pairs). The frequency of bin i is fundamental * i plus the
// phase advance since the previous frame times `factor`: the phase is
// -atan2(sine part, cosine part), evaluated in double and stored as a float,
// and the difference is brought into [-pi, pi]. last_phase is updated for
// every bin of non-zero amplitude; a silent bin keeps its phase and reports
// its centre frequency. For an analysis with hop D at
// rate R: fundamental = R / N, factor = R / (2 pi D).
void amp_freq_convert(const float* buffer, float* frame, int N2, float* last_phase,
                      float fundamental, float factor);

// The same for bins 0..bins-1 only (bins <= N2 + 1): the rest of `frame` and
// of last_phase is left alone. Each bin depends on its own values alone, so
// the pairs it writes equal those of the full conversion; for a caller that
// reads only the lowest bins.
void amp_freq_convert_lowest(const float* buffer, float* frame, int N2, int bins, float* last_phase,
                             float fundamental, float factor);

// amp_freq_convert_lowest with the phase and the frequency in single
// precision on the vector path (the amplitudes stay those of the double
// path): the phase within a few units in the last place of pi of the double
// one, so a frequency within about 1e-6 factor of it. For a caller that shows
// the frequencies rather than computing with them (binsight~); elsewhere, and
// on a machine without the vector path, the same as amp_freq_convert_lowest.
void amp_freq_convert_single(const float* buffer, float* frame, int N2, int bins, float* last_phase,
                             float fundamental, float factor);

// The amplitudes and the frequencies of bins 0..bins-1 of `frame`, each into
// a vector of its own.
void split_frame(const float* frame, float* amp, float* freq, int bins);

// The transform, the fold and the conversion each have a vector path (x86-64 with AVX2
// and FMA) and a portable one, chosen by the processor; they agree to single
// precision (the last bit may differ), and one machine always takes the same.
namespace detail {
// For tests that check both paths on one machine. fft_tables_init with the
// path forced: the vector path where the machine has it (and N >= 32) when
// `vector` is true, else the portable one; real_fft_forward follows the tables.
void fft_tables_init_path(int N, int* ip, float* w, bool vector);
void fft_ip_init_path(int N, int* ip, bool vector);
// fold_frame and amp_freq_convert_lowest on the vector path (where the
// machine has it) or on the portable one.
void fold_frame_path(const float* input, const float* window, int Nw, float* buffer, int N,
                     int offset, bool vector);
void amp_freq_convert_path(const float* buffer, float* frame, int N2, int bins, float* last_phase,
                           float fundamental, float factor, bool vector);
}  // namespace detail

}  // namespace tk::spectral
