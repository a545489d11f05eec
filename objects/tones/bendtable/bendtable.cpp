// bendtable~: waveshaping through a transfer table built as a weighted sum of
// Chebyshev polynomials. T_k maps cos(t) to cos(k t), so a full-scale sine
// comes out with harmonic k at the relative weight w_k (before the table is
// normalised to span -1..1).
//
// The table depends on the weights alone, so instances with equal weights (the
// default ones, above all) share one table (dsp/shared_table.h). A rebuild
// makes the new table off to the side and switches to it in one step.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "dsp/cpu.h"
#include "dsp/shared_table.h"
#include "frame/frame.h"

namespace {

constexpr long TABLE_LENGTH = 65536;  // entries of the transfer table
constexpr long MAX_WEIGHTS = 256;     // capacity of the weight list

struct Bendtable {
    tk::t_pxobject header;
    // parameters
    float* weights;     // MAX_WEIGHTS entries, weight of T_k at index k
    long weight_count;  // weights in use
    short mute;         // non-zero: output silent
    // perform state
    tk::Published<const float> transfer_table;  // table_length entries, read by perform;
                                                // shared, held until replaced
    long table_length;                          // entries of the table
};

constexpr const char* bendtable_inlets[] = {"(signal) Input"};
constexpr const char* bendtable_outlets[] = {"(signal) Output"};
constexpr tk::AssistTable bendtable_assist{bendtable_inlets, bendtable_outlets};

// The table's terms are w_k cos(k acos x), each added in double and the sum
// rounded to single precision. For k up to FAST_DEGREE, T_k(x) comes from the
// recurrence T_k = 2x T_{k-1} - T_{k-2} instead, which agrees with the
// library's cos(k acos x) to within FAST_ERROR; a sum is taken from it only
// where every value within that distance rounds to the same float, else (and
// for higher k, infinite weights) the library's terms are computed, so the
// table is the same either way, found without an arccosine and cosines for
// nearly every entry.
constexpr long FAST_DEGREE = 8;
constexpr double FAST_ERROR = 1e-13;  // both differ from T_k(x) by below 1e-14 for k <= 8

// True when every double within `delta` of s rounds to the float s rounds to:
// s is further than delta from the points halfway to the neighbouring floats
// (half the spacing of floats at f, or a quarter of it, below a power of two).
inline bool rounds_alike(double s, double delta) {
    const float f = static_cast<float>(s);
    const std::uint32_t exponent = (std::bit_cast<std::uint32_t>(f) >> 23) & 0xffu;
    if (exponent == 0xffu) return false;  // beyond the floats
    const std::uint64_t spacing_exponent = exponent == 0 ? 1023 - 149 : exponent - 150 + 1023;
    const double spacing = std::bit_cast<double>(spacing_exponent << 52);
    const double off = std::fabs(s - static_cast<double>(f));
    return std::fabs(off - 0.5 * spacing) > delta && std::fabs(off - 0.25 * spacing) > delta;
}

// Fills `build` (zero-filled, n entries) from the weights. Entry i holds the
// function at x = 2i/L - 1. The result is scaled to span -1..1; min and max
// start at 1 and -1, so a function lying wholly above 1 keeps 1 as its minimum
// (and one wholly below -1 keeps -1 as its maximum). A flat function is
// refused (false): the instance keeps the table it had. It reads nothing of
// the record: it runs aside, while other messages may change the weights.
bool bendtable_fill(const float* weights, long weight_count, float* build, long n) {
    // the weights that count, in order, and the degree the recurrence must reach
    struct Term {
        long k;
        float w;
        bool fast;
    };
    Term terms[MAX_WEIGHTS];
    long count = 0, degree = 1;
    for (long k = 0; k < weight_count; ++k) {
        const float w = weights[k];
        if (!(w > 0.0f)) continue;  // only weights above 0 count (NaN does not)
        const bool fast = k <= FAST_DEGREE && std::isfinite(w);
        terms[count++] = {k, w, fast};
        if (fast && k > degree) degree = k;
    }
    const float length = static_cast<float>(n);
    for (long i = 0; i < n; ++i) {
        float step = static_cast<float>(i) / length;
        float pos = step + step - 1.0f;
        const double x = pos;
        double t[FAST_DEGREE + 1];
        t[0] = 1.0;
        t[1] = x;
        for (long k = 2; k <= degree; ++k) t[k] = 2.0 * x * t[k - 1] - t[k - 2];
        double angle = -1.0;  // T_k(pos) = cos(k * angle); taken when needed
        float entry = 0.0f;
        for (long j = 0; j < count; ++j) {
            const Term& term = terms[j];
            const double wd = term.w;
            if (term.fast) {
                const double sum = entry + wd * t[term.k];
                if (rounds_alike(sum, wd * FAST_ERROR + 1e-15 * (wd + std::fabs(sum)))) {
                    entry = static_cast<float>(sum);
                    continue;
                }
            }
            if (angle < 0.0) angle = std::acos(x);
            entry =
                static_cast<float>(entry + term.w * std::cos(static_cast<double>(term.k) * angle));
        }
        build[i] = entry;
    }
    float lo = 1.0f;
    float hi = -1.0f;
    for (long i = 0; i < n; ++i) {
        if (build[i] < lo) lo = build[i];
        if (build[i] > hi) hi = build[i];
    }
    if (hi - lo == 0.0f) return false;
    const float span = hi - lo;
    for (long i = 0; i < n; ++i) build[i] = 2.0f * (build[i] - lo) / span - 1.0f;
    return true;
}

// The table of the present weights: joined when another instance holds an
// equal one, else built. The key is the weights that count (those above 0),
// the others written as 0, without the trailing zeros.
tk::SharedTables::Got bendtable_rebuild(Bendtable* x) {
    std::uint32_t words[MAX_WEIGHTS];
    tk::TableKey key{words, MAX_WEIGHTS};
    long used = 0;
    for (long k = 0; k < x->weight_count; ++k)
        if (x->weights[k] > 0.0f) used = k + 1;
    for (long k = 0; k < used; ++k) key.add(x->weights[k] > 0.0f ? x->weights[k] : 0.0f);
    // the table is found or built aside, from a copy of the weights; the old
    // one is let go aside too, once perform reads the new one
    float weights[MAX_WEIGHTS];
    const long count = x->weight_count;
    std::copy(x->weights, x->weights + count, weights);
    const long n = x->table_length;
    tk::SharedTables::Got got;
    const float* table = nullptr;
    tk::aside(x, [&] {
        table = tk::SharedTables::obtain(
            key, static_cast<std::size_t>(n),
            [&](float* build) { return bendtable_fill(weights, count, build, n); }, &got);
    });
    if (got == tk::SharedTables::Got::refused) tk::post("all zero function - watch out!");
    if (!table) return got;
    const float* old = x->transfer_table.publish(table);
    tk::aside(x, [&] { tk::SharedTables::release(old); });
    return got;
}

Bendtable* bendtable_new(const tk::Args&) {  // arguments are ignored
    auto* x = tk::new_object<Bendtable>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->weights = tk::new_array<float>(MAX_WEIGHTS);
    if (!x->weights) return tk::out_of_memory(x);
    x->table_length = TABLE_LENGTH;
    x->weights[1] = x->weights[2] = x->weights[3] = 0.33f;
    x->weight_count = 4;
    if (bendtable_rebuild(x) != tk::SharedTables::Got::table) return tk::out_of_memory(x);
    return x;
}

void bendtable_free(Bendtable* x) {
    tk::z_dsp_free(&x->header);
    tk::SharedTables::release(x->transfer_table.publish(nullptr));
    tk::free_array(x->weights, MAX_WEIGHTS);
}

// The entry of input v: clamped to -1..1 (NaN reads as -1), then
// (v + 1) scale truncated.
inline float bendtable_value(const float* table, float scale, float v) {
    v = v > 1.0f ? 1.0f : (v >= -1.0f ? v : -1.0f);
    return table[static_cast<long>((v + 1.0f) * scale)];
}

void bendtable_scalar(const float* table, float scale, const float* in, float* out, long n) {
    for (long i = 0; i < n; ++i) out[i] = bendtable_value(table, scale, in[i]);
}

#if defined(__x86_64__)
// Eight samples at a time with the same clamp, index and read: min(1, v)
// keeps NaN, max(that, -1) turns it into -1; a gather reads the entries.
__attribute__((target("avx2"))) void bendtable_avx2(const float* table, float scale,
                                                    const float* in, float* out, long n) {
    const __m256 one = _mm256_set1_ps(1.0f), minus_one = _mm256_set1_ps(-1.0f);
    const __m256 k = _mm256_set1_ps(scale);
    long i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256 v = _mm256_max_ps(_mm256_min_ps(one, _mm256_loadu_ps(in + i)), minus_one);
        __m256i at = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(v, one), k));
        _mm256_storeu_ps(out + i, _mm256_i32gather_ps(table, at, 4));
    }
    _mm256_zeroupper();
    bendtable_scalar(table, scale, in + i, out + i, n - i);
}
#endif

// Input and output may share memory: each sample is read before it is
// written. The table is read once a block.
void bendtable_perform(Bendtable* x, const tk::Signals<1, 1>& s) {
    const float* table = x->transfer_table.read();
    const float scale = 0.5f * static_cast<float>(x->table_length - 1);
#if defined(__x86_64__)
    if (tk::cpu_has_avx2_fma()) return bendtable_avx2(table, scale, s.in[0], s.out[0], s.n);
#endif
    bendtable_scalar(table, scale, s.in[0], s.out[0], s.n);
}

void bendtable_dsp(Bendtable* x, tk::t_signal** sp, short*) {
    tk::add_perform<bendtable_perform, &Bendtable::mute>(x, sp);
}

// "list": the numbers in order become w0, w1, ...; other atoms are skipped.
void bendtable_list(Bendtable* x, const tk::Args& args) {
    long taken = 0;
    long dropped = 0;
    for (long i = 0; i < args.size(); ++i) {
        if (!args.is_number(i)) continue;
        if (taken == MAX_WEIGHTS) {
            ++dropped;
            continue;
        }
        x->weights[taken++] = static_cast<float>(args.number(i));
    }
    if (dropped) tk::class_post("only %ld weights fit, %ld ignored", MAX_WEIGHTS, dropped);
    x->weight_count = taken;
    if (bendtable_rebuild(x) == tk::SharedTables::Got::no_memory) tk::class_error("out of memory");
}

}  // namespace

TK_MAIN {
    tk::class_new<bendtable_new, bendtable_free>("bendtable~");
    tk::dsp<bendtable_dsp>();
    tk::assist<bendtable_assist>();
    tk::message<bendtable_list>("list");
    tk::flag_message<&Bendtable::mute>("mute");
    tk::banner();
    return 0;
}
