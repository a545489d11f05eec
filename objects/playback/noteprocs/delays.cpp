// Delay-based processes: comber, slidecomb, flange, reverb1, feed1, comb4,
// ringfeed and stereovib, and the delay-line, comb and all-pass primitives.
// Every line and loop is limited to the floats its block holds, so a rate
// higher than the one the blocks were sized for shortens the longest delays
// rather than reaching past them.
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "dsp/random.h"
#include "objects/playback/noteprocs/coefficients.h"
#include "objects/playback/noteprocs/common.h"

namespace tk::noteprocs::detail {

namespace {

// The closing fade of the processes that grow a tail.
constexpr double tail_fade = 0.04;  // s
// Truncates to whole frames: 1764 at a rate of 44100.
int fade_frames(const Context& cx) {
    return tk::truncate<int>(cx.sample_rate * tail_fade);
}

// New length: the sound plus a tail of `tail` seconds, limited to m / 2 frames.
int with_tail(const Context& cx, const WorkArea& s, double tail) {
    return limit_frames(s, tail * cx.sample_rate + s.frame_count);
}

// Feeds n inputs (in[i * InStride]; zeros for InStride 0) through four loops
// side by side, as all-passes or combs, and writes the sum of their outputs to
// out[i * OutStride] (which may be where the inputs were). The loops run in
// spans up to the next wrap of any of them, four samples at a time: within a
// span no memory cell is visited twice, so the steps are independent.
template <bool AllPass, int InStride, int OutStride>
void run_loops(Loop* loops, const float* in, float* out, int n) {
    int i = 0;
    while (i < n) {
        int span = n - i;
        for (int k = 0; k < 4; ++k) {
            // Positions count from the start of the block, whose first comb_header floats are
            // bookkeeping, so a wrap goes back to comb_header and not to 0.
            if (loops[k].j >= loops[k].end) loops[k].j = comb_header;
            // The loop nearest its end sets the span: with 3, 50, 200 and 700 cells left, the next
            // 3 samples run before the wraps are looked at again.
            span = std::min(span, loops[k].end - loops[k].j);
        }
        float* a[4];
        float g[4];
        for (int k = 0; k < 4; ++k) {
            a[k] = loops[k].a + loops[k].j;
            g[k] = loops[k].g;
        }
        const float* x = in + static_cast<std::ptrdiff_t>(i) * InStride;
        float* o = out + static_cast<std::ptrdiff_t>(i) * OutStride;
        int q = 0;
#if defined(__SSE__)
        const __m128 g0 = _mm_set1_ps(g[0]), g1 = _mm_set1_ps(g[1]), g2 = _mm_set1_ps(g[2]),
                     g3 = _mm_set1_ps(g[3]);
        // One loop's step on four neighbouring cells. The old contents t are the delayed signal,
        // and w = g t + x replaces them. A comb puts out t, an all-pass t - g w: with g = 0.5, t =
        // 1 and x = 0 the cell becomes 0.5 and the all-pass output is 0.75.
        auto step = [](float* cell, __m128 gv, __m128 xv) {
            __m128 t = _mm_loadu_ps(cell);
            __m128 w = _mm_add_ps(_mm_mul_ps(gv, t), xv);
            _mm_storeu_ps(cell, w);
            return AllPass ? _mm_sub_ps(t, _mm_mul_ps(gv, w)) : t;
        };
        // The four inputs are loaded before any output is stored, which is what lets out be the
        // same memory as in.
        for (; q + 4 <= span; q += 4) {
            __m128 xv;
            if constexpr (InStride == 0)
                xv = _mm_setzero_ps();
            else if constexpr (InStride == 1)
                xv = _mm_loadu_ps(x + q);
            else
                xv = _mm_setr_ps(x[q * InStride], x[(q + 1) * InStride], x[(q + 2) * InStride],
                                 x[(q + 3) * InStride]);
            __m128 y = step(a[0] + q, g0, xv);
            y = _mm_add_ps(y, step(a[1] + q, g1, xv));
            y = _mm_add_ps(y, step(a[2] + q, g2, xv));
            y = _mm_add_ps(y, step(a[3] + q, g3, xv));
            if constexpr (OutStride == 1) {
                _mm_storeu_ps(o + q, y);
            } else {
                // With spaced output the four results go out one by one, because the floats
                // between them belong to the other channel and must stay as they are.
                alignas(16) float lanes[4];
                _mm_store_ps(lanes, y);
                for (int l = 0; l < 4; ++l) o[(q + l) * OutStride] = lanes[l];
            }
        }
#endif
        // Finishes the span one sample at a time: at most three samples after the vector loop, or
        // the whole span without SSE. The arithmetic must stay the same as in step, since one loop
        // can pass through both within a single span.
        for (; q < span; ++q) {
            const float xs = InStride == 0 ? 0.f : x[q * InStride];
            float y = 0;
            for (int k = 0; k < 4; ++k) {
                const float t = a[k][q];
                const float w = g[k] * t + xs;
                a[k][q] = w;
                y += AllPass ? t - g[k] * w : t;
            }
            o[q * OutStride] = y;
        }
        // A position may now equal its end. The wrap is made at the top of the next pass, or by
        // the next call on the same loops, so a tail can be run as a second call.
        for (int k = 0; k < 4; ++k) loops[k].j += span;
        i += span;
    }
}

// The same with the input's spacing known at run time (1 or 2 floats), the
// output contiguous or (in place) spaced like the input.
template <bool AllPass>
void run_loops(Loop* loops, const float* in, int stride, float* out, bool in_place, int n) {
    // A null input means silence. It is sent to the InStride 0 version, which never reads through
    // the pointer, and its output is contiguous whatever stride and in_place say.
    if (!in)
        run_loops<AllPass, 0, 1>(loops, in, out, n);
    else if (stride == 1)
        run_loops<AllPass, 1, 1>(loops, in, out, n);
    else if (in_place)
        run_loops<AllPass, 2, 2>(loops, in, out, n);
    else
        run_loops<AllPass, 2, 1>(loops, in, out, n);
}

}  // namespace

// Prepares a line on memory the caller owns. Only the d.n floats in use are cleared, so whatever
// an earlier user left beyond them stays there.
void delay_setup(Delay& d, float* line, int capacity, double longest, double sr) {
    d.buffer = line;
    d.w = 0;
    // Rounds to the nearest whole sample, then keeps the length between 1 and the block's
    // capacity: 0.25 s at 44100 gives 11025.5, truncated to 11025.
    d.n = std::clamp(tk::truncate<int>(longest * sr + 0.5), 1, capacity);
    std::fill(line, line + d.n, 0.f);
}

// Lays out a comb block: a[0] is the index just past the last cell, a[1] the feedback, a[2] the
// current position, and the cells start at comb_header. With keep_length, a[0] must already hold
// an end from an earlier set-up; the feedback, position and cells are still reset.
void comb_setup(float* a, int capacity, double loop, float feedback, bool keep_length, double sr) {
    if (!keep_length) {
        // The end is the loop length rounded to whole samples and shifted by the header: 0.01 s at
        // 44100 gives 441.5 + comb_header, which leaves 441 cells after truncation.
        double marker = loop * sr + 0.5 + comb_header;
        a[0] = static_cast<float>(std::min(finite_or_zero(marker), static_cast<double>(capacity)));
    }
    a[1] = feedback;
    // The clamp covers a kept a[0] as well as a new one, so the clearing below stays inside the
    // block in both cases.
    int end = std::clamp(tk::truncate<int>(a[0]), comb_header, capacity);
    std::fill(a + comb_header, a + end, 0.f);
    a[2] = comb_header;
}

// Adds a feedback comb of p[0] seconds and feedback p[1] to the sound, then lets it ring for p[2]
// seconds. A delay of zero or less leaves the sound unchanged.
void comber(const Context& cx, WorkArea& s, const float* p) {
    double d = p[0];
    if (d <= 0) {
        report(cx, "comber got bad delay value\n");
        return;
    }
    d = std::min(d, 1.0);
    const int L = with_tail(cx, s, p[2]), ch = s.channels, count = s.frame_count;
    SharedState& st = *cx.state;
    Loop loops[2];
    for (int c = 0; c < ch; ++c) {
        comb_setup(st.long_delay[c], st.long_delay_floats, d, p[1], false, cx.sample_rate);
        loops[c] = Loop::load(st.long_delay[c]);
    }
    float* x = current(s);
    for (int i = 0; i < std::min(L, count); ++i)
        for (int c = 0; c < ch; ++c) x[i * ch + c] += loops[c].comb(x[i * ch + c]);
    // Past the old end the buffer holds no part of this sound, so the comb's output is assigned
    // there instead of added.
    for (int i = count; i < L; ++i)
        for (int c = 0; c < ch; ++c) x[i * ch + c] = loops[c].comb(0);
    for (int c = 0; c < ch; ++c) loops[c].store();
    // fade_out is given only s and the fade's length, so the new frame count has to be in place
    // before the call.
    s.frame_count = L;
    fade_out(s, fade_frames(cx));
}

// A feedback comb whose delay moves in a straight line from p[0] to p[1] seconds while the sound
// and its tail of p[3] seconds play. The lines hold one second, and the output is the input plus
// the delayed signal.
void slidecomb(const Context& cx, WorkArea& s, const float* p) {
    const double d1 = p[0], d2 = p[1], sr = cx.sample_rate;
    const float g = p[2];
    const int L = with_tail(cx, s, p[3]), ch = s.channels, count = s.frame_count;
    SharedState& st = *cx.state;
    Delay set_up[2];
    for (int c = 0; c < ch; ++c)
        delay_setup(set_up[c], st.long_delay[c], st.long_delay_floats, 1, sr);
    // the delay in sample periods glides over every channel sample of the result
    const double t1 = d1 * sr, t2 = d2 * sr, per_sample = 1 / (static_cast<double>(L) * ch);
    // The change per channel sample. From 100 to 300 sample periods over 1000 stereo frames it is
    // 200 / 2000 = 0.1, so the right channel of frame 500, the sample with k = 1001, gets a delay
    // of 200.1.
    const double glide = (t2 - t1) * per_sample;
    // delays between two ordinary ones are truncated without range checks
    const bool ordinary = t1 >= 0 && t2 >= 0 && t1 < 1e9 && t2 < 1e9;
    float* x = current(s);
    // The channel count is a template argument so that the inner loop has a constant length and
    // can be unrolled.
    auto run = [&]<int CH>() {
        Delay lines[CH];
        std::copy(set_up, set_up + CH, lines);
        float y[CH] = {};
        double t = t1;
        for (int i = 0; i < L; ++i) {
#pragma GCC unroll 2
            for (int c = 0; c < CH; ++c) {
                const int k = i * CH + c;
                const float in = i < count ? x[k] : 0.f;
                // y still holds this channel's previous output here, and that is the feedback. The
                // put comes before the read, so the line already contains the current input when
                // it is read.
                lines[c].put(g * y[c] + in);
                if (ordinary) {
                    const int whole = static_cast<int>(t);
                    y[c] = lines[c].read_at(whole, static_cast<float>(t - whole));
                } else {
                    // lambda is the share of the result already played, from 0 up to just below 1,
                    // and is worked out from k instead of from the running t.
                    const double lambda = k * per_sample;
                    y[c] = lines[c].read((1 - lambda) * t1 + lambda * t2);
                }
                t += glide;
                x[k] = in + y[c];
            }
        }
    };
    if (ch == 2)
        run.template operator()<2>();
    else
        run.template operator()<1>();
    s.frame_count = L;
    fade_out(s, fade_frames(cx));
}

// Sweeps a short feedback delay between 1 / p[0] and 1 / p[1] seconds with a sine of rate p[2]
// that starts at phase p[4]. p[3] is the feedback and also sets the length of the tail.
void flange(const Context& cx, WorkArea& s, const float* p) {
    const double f1 = p[0], f2 = p[1], sr = cx.sample_rate;
    const float g = p[3];
    if (f1 <= 0 || f2 <= 0) {
        report(cx, "flange: got zero frequency resonances as input");
        return;
    }
    double longest = 1 / f1, shortest = 1 / f2;
    if (longest > 1) {
        longest = 1;
        report(cx, "flange: too large delay time shortened");
    }
    const int ch = s.channels, count = s.frame_count;
    SharedState& st = *cx.state;
    Delay lines[2];
    for (int c = 0; c < ch; ++c)
        delay_setup(lines[c], st.long_delay[c], st.long_delay_floats, longest, sr);
    double phase = p[4];
    if (phase > 1) {
        report(cx, "flange: given > 1 initial phase");
        phase = 0;
    }
    SineStep sweep = sine_step(cx, sine_table_size * phase, sine_table_size * p[2] / sr);
    // Half the range and its middle turn a sine value into a delay. For 200 and 1000 Hz the delays
    // are 0.005 and 0.001 s, so h is 0.002 and the centre 0.003; a sine of 1 gives 0.005 and a
    // sine of -1 gives 0.001.
    const float h = static_cast<float>((longest - shortest) * 0.5);
    const float centre = static_cast<float>(h + shortest);
    // The tail grows with the feedback, a quarter of a second for g = 1: with g = 0.5 at 44100 it
    // is 5512 frames.
    const int L = limit_frames(s, static_cast<double>(count) + tk::truncate<int>(g * 0.25 * sr));
    float* x = current(s);
    auto run = [&]<int CH>() {
        // the delay changes only when the sweep reaches another table entry
        int entry = -1;
        // A placeholder: entry starts at -1, which is no table index, so the first frame replaces
        // it.
        Tap d(0);
        float y[CH] = {};
        for (int i = 0; i < L; ++i) {
            const int now = static_cast<int>(sweep.phase);
            sweep.next(0);
            if (now != entry) {
                entry = now;
                // The lower limit of 0.00001 s keeps the delay above zero when the sweep's range
                // reaches down that far.
                d = Tap(std::max(cx.sine_table[now] * h + centre, 0.00001f) * sr);
            }
#pragma GCC unroll 2
            for (int c = 0; c < CH; ++c) {
                float* v = x + i * CH + c;
                const float in = i < count ? *v : 0.f;
                lines[c].put(in + g * y[c]);
                y[c] = lines[c].read_at(d.k, d.r);
                *v = in + y[c];
            }
        }
    };
    if (ch == 2)
        run.template operator()<2>();
    else
        run.template operator()<1>();
    s.frame_count = L;
}

// Sends each channel through four parallel all-pass loops of random length, filters their sum and
// mixes it with the input. p[0] is the feedback, p[1] the balance and p[2] the tail in seconds.
void reverb1(const Context& cx, WorkArea& s, const float* p) {
    float g = p[0];
    if (g > 1) {
        report(cx, "reverb1 does not like feedback values over 1.");
        g = 0.99f;
    }
    const float b = p[1];
    const int L = with_tail(cx, s, p[2]), ch = s.channels, count = s.frame_count;
    // The balance runs along a quarter circle, so the squares of the two gains add up to 1: b = 0
    // is all reverberation, b = 1 practically all input, and b = 0.5 gives both about 0.707.
    const float wet = std::cos(b * 1.570796f), dry = std::sin(b * 1.570796f);
    SharedState& st = *cx.state;
    float* x = current(s);
    // the loops' output, one run per channel, in the other half
    float* wet_part[2] = {other(s), other(s) + L};
    const int within = std::min(count, L);
    for (int c = 0; c < ch; ++c) {
        // Both channels use the same four blocks in turn. Each set-up clears them and draws new
        // lengths, so the second channel hears nothing of the first and gets its own pattern of
        // echoes.
        Loop loops[4];
        for (int k = 0; k < 4; ++k) {
            comb_setup(st.short_delay[k], st.short_delay_floats,
                       tk::draw_across<float>(0.005f, 0.1f), g, false, cx.sample_rate);
            loops[k] = Loop::load(st.short_delay[k]);
        }
        run_loops<true>(loops, x + c, ch, wet_part[c], false, within);
        // Continues from the positions the call above left in loops, so the tail joins the sound
        // without a gap.
        run_loops<true>(loops, nullptr, 0, wet_part[c] + within, false, L - within);
        for (auto& loop : loops) loop.store();
    }
    // The filter sees only the loops' output; the dry signal joins afterwards and stays
    // unfiltered.
    cascade_filter(cx, reverb_filter, wet_part, ch, 1, L);
    for (int c = 0; c < ch; ++c)
        for (int i = 0; i < L; ++i) {
            const float in = i < count ? x[i * ch + c] * dry : 0.f;
            x[i * ch + c] = wet_part[c][i] * wet + in;
        }
    s.frame_count = L;
}

// Two feedback delays in series per channel, with delay times and feedbacks that wander slowly
// over the sound and its tail of p[4] seconds. The output is the input plus the second delay.
void feed1(const Context& cx, WorkArea& s, const float* p) {
    const double sr = cx.sample_rate;
    const float d1 = p[0];
    float d2 = p[1];
    if (d2 > 0.25f) {
        report(cx, "feed1: too high max delay, adjusted");
        d2 = 0.25f;
    }
    const double ra = p[2], rb = p[3];
    const double U = s.frame_count / sr + p[4];
    const int L = limit_frames(s, U * sr), ch = s.channels, count = s.frame_count;

    // Four slow control functions: sums of two sines, rescaled to their ranges.
    SharedState& st = *cx.state;
    struct Shape {
        double sa, sb;
        float lo, hi;
    };
    // In order: the first delay in seconds, the second delay in seconds, the first feedback and
    // the second feedback. Each row has the rates of its two sines and the range the table is
    // stretched to.
    const Shape shapes[4] = {{ra, rb, d1, d2},
                             {ra * 1.25, rb * 0.75, d1 * 0.5f, d2 * 2},
                             {ra * 0.35, rb * 1.25, 0.1f, 0.7f},
                             {ra * 0.55, rb * 2.25, 0.1f, 0.7f}};
    SineStep first = sine_step(cx, 0.13 * sine_table_size, 0);
    SineStep second = sine_step(cx, 0.251 * sine_table_size, 0);
    for (int t = 0; t < 4; ++t) {
        float* F = st.function_tables[t];
        // Only the steps are set anew for each table; the two sines are not restarted, so a table
        // begins where the one before it stopped and the order of the tables matters.
        first.step = finite_or_zero(shapes[t].sa / U);
        second.step = finite_or_zero(shapes[t].sb / U);
        for (int i = 0; i < function_table_size; ++i) F[i] = first.next(1) + second.next(1);
        const auto [lo, hi] = std::minmax_element(F, F + function_table_size);
        // lo and hi point into F itself, so their values have to be taken out before the rescaling
        // overwrites them.
        const float low = *lo, span = *hi - *lo;
        // A flat table has no span and becomes the constant lo. Otherwise, values from -1.5 to 0.5
        // with a range of 0.1 to 0.7 give a scale of 0.3, and 0.5 maps to 0.1 + 2 * 0.3 = 0.7.
        const float scale = span > 0 ? (shapes[t].hi - shapes[t].lo) / span : 0.f;
        for (int i = 0; i < function_table_size; ++i) F[i] = shapes[t].lo + (F[i] - low) * scale;
    }

    Delay set_up[4];
    for (int k = 0; k < 2 * ch; ++k)
        delay_setup(set_up[k], st.short_delay[k], st.short_delay_floats, 0.25, sr);
    const float *F1 = st.function_tables[0], *F2 = st.function_tables[1],
                *F3 = st.function_tables[2], *F4 = st.function_tables[3];
    // Table entries per output frame, chosen so that the tables are passed through once in U
    // seconds.
    const double step = finite_or_zero(function_table_size / sr / U);
    float* x = current(s);
    // All four lines have the same length and move together, so the write
    // position and the two read positions serve every line.
    const int n = set_up[0].n;
    auto run = [&]<int CH>() {
        float *first[CH], *second[CH];
        for (int c = 0; c < CH; ++c) {
            first[c] = set_up[2 * c].buffer;
            second[c] = set_up[2 * c + 1].buffer;
        }
        float s1[CH] = {}, s2[CH] = {};
        // the controls change only when the position reaches another entry
        int entry = -1;
        Tap delay1(0), delay2(0);
        float f3 = 0, f4 = 0;
        double u = 0;
        int w = 0;
        // the read positions of a delay after this frame's put, false beyond the line
        auto positions = [n](int after, const Tap& t, int& i1, int& i2) {
            // Counts back from the cell after the newest, so a delay of 1 reads the value just
            // written. With n = 100, after = 3 and t.k = 10, i1 goes from -7 to 93, and i2, one
            // sample older, is 92.
            i1 = after - t.k;
            if (i1 < 0) i1 += n;
            if (i1 < 0 || i1 >= n) return false;
            i2 = i1 - 1;
            if (i2 < 0) i2 += n;
            return true;
        };
        for (int i = 0; i < L; ++i) {
            const int k = std::clamp(static_cast<int>(u), 0, function_table_size - 1);
            u += step;
            // If rounding carries the position to the end of the tables before the last frame, it
            // starts over at the first entry.
            if (u >= function_table_size) u = 0;
            if (k != entry) {
                entry = k;
                delay1 = Tap(F1[k] * sr);
                delay2 = Tap(F2[k] * sr);
                f3 = F3[k];
                f4 = F4[k];
            }
            int after = w + 1;
            if (after == n) after = 0;
            int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
            const bool reads1 = positions(after, delay1, a1, a2);
            const bool reads2 = positions(after, delay2, b1, b2);
            const bool within = i < count;
#pragma GCC unroll 2
            for (int c = 0; c < CH; ++c) {
                float *A = first[c], *B = second[c];
                const float in = within ? x[i * CH + c] : 0.f;
                // s1 holds the first line's previous output, fed back with gain f3. After the end
                // of the input the line is fed zeros and only empties, while the second line keeps
                // its feedback and makes the tail.
                s1[c] = within ? f3 * s1[c] + in : 0.f;
                A[w] = s1[c];
                // Interpolates between two neighbouring cells. It has to follow the write to A[w],
                // because a delay of one sample reads that very cell.
                s1[c] = reads1 ? A[a1] + (A[a2] - A[a1]) * delay1.r : 0.f;
                s2[c] = f4 * s2[c] + s1[c];
                B[w] = s2[c];
                s2[c] = reads2 ? B[b1] + (B[b2] - B[b1]) * delay2.r : 0.f;
                x[i * CH + c] = within ? in + s2[c] : s2[c];
            }
            w = after;
        }
    };
    if (ch == 2)
        run.template operator()<2>();
    else
        run.template operator()<1>();
    s.frame_count = L;
}

// Replaces the sound with the sum of four feedback combs tuned to the frequencies p[0] to p[3],
// then filters it. All four are checked before anything is changed, so a refused call leaves the
// sound as it was.
void comb4(const Context& cx, WorkArea& s, const float* p) {
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            report(cx, "comb4: 0 resonance frequency not allowed");
            return;
        }
        if (1 / p[k] > 0.15f) {
            report(cx, "comb4: %f is too long loop", 1 / p[k]);
            return;
        }
    }
    const float g = p[4];
    // A tail at least as long as the closing fade lets the fade fall on the ringing and not on the
    // sound itself, as long as the length limit leaves room for it.
    const double tail = std::max(static_cast<double>(p[5]), tail_fade);
    const int L = with_tail(cx, s, tail), ch = s.channels, count = s.frame_count;
    SharedState& st = *cx.state;
    Loop loops[4];
    for (int k = 0; k < 4; ++k) {
        comb_setup(st.comb_bank[k], st.comb_floats, 1 / p[k], g, false, cx.sample_rate);
        loops[k] = Loop::load(st.comb_bank[k]);
    }
    float* x = current(s);
    // The loops are not cleared between channels: the second channel starts with what the first
    // left in the combs.
    for (int c = 0; c < ch; ++c) run_loops<false>(loops, x + c, ch, x + c, true, count);
    // the tail, frame by frame: the channels take turns on the same combs
    float* tail_start = x + static_cast<std::ptrdiff_t>(count) * ch;
    run_loops<false>(loops, nullptr, 0, tail_start, false, (L - count) * ch);
    for (auto& loop : loops) loop.store();
    s.frame_count = L;
    fade_out(s, fade_frames(cx));
    cascade_interleaved(cx, comb_filter, x, L, ch);
}

// Multiplies the sound by a sine of frequency p[0], then runs it through a comb tuned to p[1] and
// a resonator at p[3]. Unlike comb4, it carries on after reporting a bad comb frequency.
void ringfeed(const Context& cx, WorkArea& s, const float* p) {
    const float fc = p[1];
    float g = p[2];
    if (fc <= 0) report(cx, "zero comb resonance is bad luck");
    if (fc > 0 && 1 / fc > 0.15f)
        report(cx, "ringfeed does not appreciate looptimes as large as %f", 1 / fc);
    if (g >= 1) {
        report(cx, "ringfeed dislikes feedback values >= 1");
        // Keeps the feedback below 1 so that the comb dies away.
        g = 0.99f;
    }
    const int ch = s.channels, count = s.frame_count;
    SharedState& st = *cx.state;
    Loop loops[2];
    Resonator resonators[2];
    const float fr = p[3];
    for (int c = 0; c < ch; ++c) {
        // Without a usable comb frequency the comb keeps its last loop length.
        comb_setup(st.comb_bank[c], st.comb_floats, fc > 0 ? 1 / fc : 0, g, fc <= 0,
                   cx.sample_rate);
        loops[c] = Loop::load(st.comb_bank[c]);
        // p[4] is the bandwidth as a share of the centre: 0.1 at 1000 Hz gives 100 Hz. Passing
        // false for keep starts each resonator from silence.
        resonators[c].setup(fr, fr * p[4], 0, false, cx.sample_rate);
    }
    const double tail = std::max(static_cast<double>(p[5]), tail_fade);
    const int L = with_tail(cx, s, tail);
    SineStep sine = sine_step(cx, 0, sine_table_size * static_cast<double>(p[0]) / cx.sample_rate);
    float* x = current(s);
    // the ring modulation, one sine step per channel sample
    for (int k = 0; k < count * ch; ++k) x[k] *= sine.next(1);
    // each channel's comb, then the resonators of both channels side by side
    for (int c = 0; c < ch; ++c) {
        for (int i = 0; i < count; ++i) x[i * ch + c] = loops[c].comb(x[i * ch + c]);
        // Fills every frame up to L, which the resonators below rely on, since they run over the
        // whole new length.
        for (int i = count; i < L; ++i) x[i * ch + c] = loops[c].comb(0);
    }
    if (ch == 2) {
        Resonator left = resonators[0], right = resonators[1];
        for (int i = 0; i < L; ++i) {
            x[2 * i] = left.run(x[2 * i]);
            x[2 * i + 1] = right.run(x[2 * i + 1]);
        }
    } else {
        Resonator r = resonators[0];
        for (int i = 0; i < L; ++i) x[i] = r.run(x[i]);
    }
    for (int c = 0; c < ch; ++c) loops[c].store();
    s.frame_count = L;
    fade_out(s, fade_frames(cx));
}

// Delays each channel by its own slowly swinging amount, at rates p[0] and p[1], and puts out the
// delayed signal alone. The result is stereo even from a mono sound, and its length does not
// change.
void stereovib(const Context& cx, WorkArea& s, const float* p) {
    const double sr = cx.sample_rate;
    const float depth = std::min(p[2], 1.f);
    // The delay swings between 0.001 s and the depth: for a depth of 0.005, h is 0.002 and the
    // centre 0.003. The depth is capped at 1 because the lines hold one second.
    const float h = (depth - 0.001f) * 0.5f, centre = h + 0.001f;
    SharedState& st = *cx.state;
    Delay lines[2];
    for (int c = 0; c < 2; ++c)
        delay_setup(lines[c], st.long_delay[c], st.long_delay_floats, 1, sr);
    SineStep first = sine_step(cx, 0, sine_table_size * static_cast<double>(p[0]) / sr);
    SineStep second = sine_step(cx, 0, sine_table_size * static_cast<double>(p[1]) / sr);
    const int ch = s.channels;
    const float* in = current(s);
    // The result goes to the other half because mono input grows to two channels: in place, frame
    // 1 would write samples 2 and 3 before they were read.
    float* out = other(s);
    for (int i = 0; i < s.frame_count; ++i) {
        const double delay1 = (first.next(h) + centre) * sr;
        lines[0].put(in[i * ch]);
        out[2 * i] = lines[0].read(delay1);
        const double delay2 = (second.next(h) + centre) * sr;
        // The last channel of the frame: the right one in stereo, and in mono the same sample that
        // the first line got.
        lines[1].put(in[i * ch + ch - 1]);
        out[2 * i + 1] = lines[1].read(delay2);
    }
    // The swap makes the freshly written half the current one, and the channel count must change
    // with it because that half is always interleaved stereo.
    s.channels = 2;
    swap_halves(s);
}

}  // namespace tk::noteprocs::detail
