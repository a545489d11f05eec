// The process library's entry: the layout of the shared state block, the sine
// table, the common rules (reporting, fade-out), the dispatch from a process
// list to the processes and the draw of a process from its table.
#include "objects/playback/noteprocs/noteprocs.h"

#include <cstdarg>
#include <cstdio>

#include "dsp/numbers.h"
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "dsp/random.h"
#include "objects/playback/noteprocs/common.h"

namespace tk::noteprocs {

namespace {

using Runner = void (*)(const Context&, WorkArea&, const float*);

// In code order.
constexpr Runner runners[process_count] = {
    detail::transpose,  detail::ringmod,    detail::flange,   detail::butterworth,
    detail::truncation, detail::sweepreson, detail::comber,   detail::slidecomb,
    detail::reverb1,    detail::ellipse,    detail::distort,  detail::feed1,
    detail::retrograde, detail::flam1,      detail::flam2,    detail::flurrytick,
    detail::comb4,      detail::ringfeed,   detail::resonenv, detail::stereovib,
};

// Long decays and the tiny-gain filters reach subnormal floats, which cost the
// processor tens of times more than normal ones; a process runs with them
// flushed to zero, and the caller's mode is restored afterwards. On x86 the
// MXCSR's FTZ and DAZ bits do it, on ARM the FZ bit (24) of the FPCR (64-bit)
// or FPSCR (32-bit); elsewhere the mode is left alone.
class FlushSubnormals {
  public:
#if defined(__SSE__)
    FlushSubnormals() : saved_(_mm_getcsr()) {
        _mm_setcsr(saved_ | 0x8040);
    }
    ~FlushSubnormals() {
        _mm_setcsr(saved_);
    }

  private:
    unsigned saved_;
#elif defined(__aarch64__)
    FlushSubnormals() {
        asm volatile("mrs %0, fpcr" : "=r"(saved_));
        asm volatile("msr fpcr, %0" : : "r"(saved_ | flush_to_zero));
    }
    ~FlushSubnormals() {
        asm volatile("msr fpcr, %0" : : "r"(saved_));
    }

  private:
    static constexpr unsigned long long flush_to_zero = 1ull << 24;
    unsigned long long saved_;
#elif defined(__arm__) && defined(__ARM_FP)
    FlushSubnormals() {
        asm volatile("vmrs %0, fpscr" : "=r"(saved_));
        asm volatile("vmsr fpscr, %0" : : "r"(saved_ | flush_to_zero));
    }
    ~FlushSubnormals() {
        asm volatile("vmsr fpscr, %0" : : "r"(saved_));
    }

  private:
    static constexpr unsigned flush_to_zero = 1u << 24;
    unsigned saved_;
#endif
};

float usable_rate(float sample_rate) {
    return (sample_rate > 0 && std::isfinite(sample_rate)) ? sample_rate : 44100.f;
}

// Line lengths, in floats, for a rate. The long lines hold a one-second comb
// with its three header floats and rounding; the comb bank holds a 0.15 s loop
// rounded to the nearest sample, with its header.
struct Layout {
    int long_floats, short_floats, comb_floats;
    explicit Layout(float sample_rate) {
        double sr = usable_rate(sample_rate);
        // at any rate a line holds a loop's header and at least one cell
        constexpr int least = detail::comb_header + 2;
        long_floats = std::max(tk::truncate<int>(sr + 0.5) + detail::comb_header + 1, least);
        short_floats = std::max(tk::truncate<int>(0.25 * sr) + 1, least);
        comb_floats = std::max(tk::truncate<int>(0.15 * sr + 0.5) + detail::comb_header + 1, least);
    }
    std::size_t total() const {
        return 2 * std::size_t(long_floats) + 4 * std::size_t(short_floats) +
               4 * std::size_t(comb_floats) + detail::max_sections * detail::section_floats +
               detail::shape_table_size + 4 * detail::function_table_size + detail::envelope_size;
    }
};

}  // namespace

int parameter_count(int code, float first) {
    if (code < 0 || code >= process_count) return 0;
    return fixed_parameter_count(code) + (takes_band(code) && tk::truncate<int>(first) == 2);
}

int append_drawn(float* list, int n, int code) {
    list[n++] = static_cast<float>(code);
    const int first = n;
    for (const ParameterDraw& p : process_draws[code]) {
        const float previous = n > first ? list[n - 1] : 0;
        switch (p.draw) {
            case Draw::none:
                return n;
            case Draw::uniform:
                list[n++] = tk::draw_across<float>(p.a, p.b);
                break;
            case Draw::integer:
                list[n++] =
                    static_cast<float>(static_cast<int>(p.a) + below(static_cast<int>(p.b)));
                break;
            case Draw::above_previous:
                list[n++] = tk::draw_across<float>(previous, p.b);
                break;
            case Draw::band:
                if (tk::truncate<int>(list[first]) == 2)
                    list[n++] = tk::draw_across<float>(p.a, p.b) * previous;
                break;
            case Draw::previous:
                list[n++] = previous;
                break;
            case Draw::constant:
                list[n++] = p.a;
                break;
        }
    }
    return n;
}

std::size_t shared_state_floats(float sample_rate) {
    return Layout(sample_rate).total();
}

void shared_state_attach(SharedState& state, float* block, float sample_rate) {
    Layout layout(sample_rate);
    std::fill(block, block + layout.total(), 0.f);
    state = SharedState{};
    float* p = block;
    auto take = [&p](std::size_t n) {
        float* start = p;
        p += n;
        return start;
    };
    for (auto& line : state.long_delay) line = take(layout.long_floats);
    for (auto& line : state.short_delay) line = take(layout.short_floats);
    for (auto& comb : state.comb_bank) comb = take(layout.comb_floats);
    state.long_delay_floats = layout.long_floats;
    state.short_delay_floats = layout.short_floats;
    state.comb_floats = layout.comb_floats;
    state.section_state = take(detail::max_sections * detail::section_floats);
    state.shape_table = take(detail::shape_table_size);
    for (auto& table : state.function_tables) table = take(detail::function_table_size);
    state.envelope = take(detail::envelope_size);
    state.sized_rate = usable_rate(sample_rate);
}

void fill_sine_table(float* table) {
    for (int i = 0; i < sine_table_size; ++i)
        table[i] = static_cast<float>(std::sin(2 * tk::pi * i / sine_table_size));
}

int run_process(const Context& cx, WorkArea& s, const float* list, int position, int list_length) {
    if (position < 0 || position >= list_length) return list_length;
    int code = tk::truncate<int>(list[position]);
    if (code < 0 || code >= process_count) {
        detail::report(cx, "unknown process %d in the process list", code);
        return list_length;
    }
    float first = position + 1 < list_length ? list[position + 1] : 0;
    int next = position + 1 + parameter_count(code, first);
    if (next > list_length) {
        detail::report(cx, "process %d lacks parameters at the end of the list", code);
        return list_length;
    }
    bool sound_ok = s.work && s.half_length > 0 && s.work_length == 2 * s.half_length &&
                    (s.channels == 1 || s.channels == 2) && s.frame_count >= 0 &&
                    s.frame_count <= s.half_length / 2 &&
                    (s.in_start == 0 || s.in_start == s.half_length) &&
                    s.out_start == (s.in_start + s.half_length) % s.work_length;
    if (!sound_ok || !cx.state || !cx.state->envelope || !cx.sine_table) {
        detail::report(cx, "process %d skipped: no sound or state to work on", code);
        return next;
    }
    FlushSubnormals flush;
    Context rated = cx;
    rated.sample_rate = usable_rate(cx.sample_rate);
    runners[code](rated, s, list + position + 1);
    return next;
}

void run_processes(const Context& cx, WorkArea& s, const float* list, int list_length) {
    int position = 0;
    while (position < list_length) position = run_process(cx, s, list, position, list_length);
}

namespace detail {

void report(const Context& cx, const char* format, ...) {
    if (!cx.report) return;
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    cx.report(cx.report_user, text);
}

void add_scaled(float* o, const float* in, float g, int n) {
    int i = 0;
#if defined(__SSE__)
    const __m128 gv = _mm_set1_ps(g);
    for (; i + 4 <= n; i += 4)
        _mm_storeu_ps(o + i, _mm_add_ps(_mm_loadu_ps(o + i), _mm_mul_ps(gv, _mm_loadu_ps(in + i))));
#endif
    for (; i < n; ++i) o[i] += g * in[i];
}

void fade_out(WorkArea& s, int frames) {
    frames = std::clamp(frames, 0, s.frame_count);
    if (frames < 1) return;
    float* x = current(s) + (s.frame_count - frames) * s.channels;
    for (int j = 0; j < frames; ++j) {
        float gain = 1.f - static_cast<float>(j) / static_cast<float>(frames);
        for (int c = 0; c < s.channels; ++c) x[j * s.channels + c] *= gain;
    }
}

}  // namespace detail

}  // namespace tk::noteprocs
