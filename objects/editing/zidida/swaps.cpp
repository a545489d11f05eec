// zidida~: block swaps and the block reversal, which let a loop that is being
// played change gradually. "swap" and "specswap" exchange two equally long
// blocks with crossfades (quarter-sine at the first block's place, linear at
// the second's), "nakedswap" exchanges two blocks of a stereo buffer without
// fades, "retroblock" reverses one block placed away from the play position
// that the signal inlet carries (a 0..1 ramp). Lengths are frames; the
// crossfade length L is a fraction of frames, above 0.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "zidida.h"

namespace zidida {
namespace {

constexpr float MIN_FADE_MS = 0.01f;
constexpr float HALF_PI = 1.5707963267948966f;
constexpr long RETRO_GAP = 128;  // frames kept clear before the play position

// One draw r of 0..32767.
float draw_unit() {
    const int r = std::rand() & 0x7fff;
    return static_cast<float>(r % 32767) / 32767.0f;
}
// A float in [lo, hi) (or in (hi, lo] when hi < lo).
float draw(float lo, float hi) {
    return lo + (hi - lo) * draw_unit();
}
Frame draw_frames(float lo, float hi) {
    return tk::truncate<Frame>(draw(lo, hi));
}

bool big_enough(const BufferView& s, float max_swap) {
    if (static_cast<float>(s.frames) < 2 * max_swap + 1) {
        tk::error("buffer must contain at least twice as many samples as the maximum swap size");
        return false;
    }
    return true;
}

// A block that the store could not hold (a minimum set above the maximum can
// draw one) is refused rather than written past the store.
bool fits_store(const Zidida* x, Frame b) {
    if (b > x->swap_capacity) {
        tk::error("swapsize %lld is larger than %ld; reset maximum swap.",
                  static_cast<long long>(b), x->swap_capacity);
        return false;
    }
    return true;
}

struct Blocks {
    Frame b;   // frames
    Frame s1;  // first frames
    Frame s2;
};

// Two non-overlapping blocks of a random length inside the buffer, the second
// after the first where there is room and a coin says so, else before it.
bool choose_blocks(const Zidida* x, const BufferView& s, float lo, float hi, Blocks& out) {
    const Frame frames = s.frames;
    const Frame b = draw_frames(lo, hi);
    if (!fits_store(x, b)) return false;
    const Frame s1 = draw_frames(0.0f, static_cast<float>(frames - b));
    Frame s2;
    const bool room_after = b <= frames - (s1 + b);
    if (s1 < b || (room_after && draw(0.0f, 1.0f) <= 0.5f))
        s2 = draw_frames(static_cast<float>(s1 + b), static_cast<float>(frames - b));
    else
        s2 = draw_frames(0.0f, static_cast<float>(s1 - b));
    if (s2 < 0 || s1 < 0) {
        tk::error("start frame less than zero!");
        return false;
    }
    if (!(s2 + b < frames && s1 + b < frames)) {
        tk::error("end frame reads beyond buffer!");
        return false;
    }
    out = {b, s1, s2};
    return true;
}

// The three spans of a crossfaded write of a block of b frames, C channels:
// the first L frames, the middle from sample trunc(L*C) below (b - L)*C, and
// the end from sample trunc((b - L)*C) on, in whole frames. Every index stays
// inside the block, also when L is longer than the block.
template <class First, class Middle, class End>
void spans(Frame b, long chans, float fade, First first, Middle middle, End end) {
    const Frame size = b * chans;
    for (Frame k = 0; static_cast<float>(k) < fade && k < b; ++k)
        for (long c = 0; c < chans; ++c) first(k * chans + c, static_cast<float>(k) / fade);
    const double middle_end = (static_cast<double>(b) - fade) * static_cast<double>(chans);
    for (Frame i = tk::truncate<Frame>(static_cast<double>(fade) * static_cast<double>(chans));
         static_cast<double>(i) < middle_end; i += chans)
        for (long c = 0; c < chans && i + c < size; ++c) middle(i + c);
    Frame i = std::max(Frame{0}, tk::truncate<Frame>(middle_end));
    for (Frame k = 0; i < size; i += chans, ++k)
        for (long c = 0; c < chans && i + c < size; ++c) end(i + c, static_cast<float>(k) / fade);
}

// Block 1 takes block 2's content and block 2 the stored block 1.
void crossfaded_exchange(Zidida* x, BufferView& s, const Blocks& k) {
    const long chans = s.chans;
    const Frame size = k.b * chans;
    float* one = &s.at(k.s1, 0);
    float* two = &s.at(k.s2, 0);
    float* store = x->swap_store;
    for (Frame i = 0; i < size; ++i) store[i] = one[i];
    spans(
        k.b, chans, x->fade_frames,
        [&](Frame i, float t) {
            const float g = t * HALF_PI;
            one[i] = one[i] * std::cos(g) + two[i] * std::sin(g);
        },
        [&](Frame i) { one[i] = two[i]; },
        [&](Frame i, float t) {
            const float g = t * HALF_PI;
            one[i] = two[i] * std::cos(g) + one[i] * std::sin(g);
        });
    spans(
        k.b, chans, x->fade_frames,
        [&](Frame i, float t) { two[i] = two[i] * (1 - t) + store[i] * t; },
        [&](Frame i) { two[i] = store[i]; },
        [&](Frame i, float t) { two[i] = store[i] * (1 - t) + two[i] * t; });
    tk::outlet_bang(x->bang_outlet);
}

}  // namespace

void reseed() {
    std::srand(static_cast<unsigned>(std::clock()));
}

void zidida_overlap(Zidida* x, double ms) {
    if (!(ms >= MIN_FADE_MS)) {
        tk::error("minimum fade time is 0.01 milliseconds");
        return;
    }
    x->fade_frames = static_cast<float>(ms * 0.001 * x->sample_rate);
}

void zidida_minswap(Zidida* x, double ms) {
    const double fade_ms = ms_of(x, x->fade_frames) * 2;
    if (!(ms >= fade_ms)) {
        tk::error("minimum must be at least twice fade time which is %f", ms_of(x, x->fade_frames));
        return;
    }
    x->min_swap = static_cast<float>(ms * 0.001 * x->sample_rate);
}

void zidida_maxswap(Zidida* x, double ms) {
    const Frame m = tk::truncate<Frame>(ms * 0.001 * x->sample_rate);
    if (!(static_cast<float>(m) > x->min_swap)) {
        tk::error("max blocksize must exceed minimum blocksize, which is %f",
                  ms_of(x, x->min_swap));
        return;
    }
    if (m > MAX_SWAP_FRAMES) {
        tk::class_error("max blocksize %f is above the largest of %f", ms,
                        ms_of(x, MAX_SWAP_FRAMES));
        return;
    }
    if (m > x->swap_capacity && !grow_swap_store(x, static_cast<long>(m))) {
        tk::class_error("out of memory for swaps of %lld frames", static_cast<long long>(m));
        return;
    }
    x->max_swap = static_cast<float>(m);
}

void zidida_swap(Zidida* x) {
    BufferView s;
    if (!bind(x, s) || !big_enough(s, x->max_swap)) return;
    Blocks k;
    if (!choose_blocks(x, s, x->min_swap, x->max_swap, k)) return;
    x->block_frames = k.b;
    x->block1_start = k.s1;
    x->block2_start = k.s2;
    tk::outlet_bang(x->bang_outlet);
    crossfaded_exchange(x, s, k);
}

void zidida_specswap(Zidida* x, const tk::Args& args) {
    BufferView s;
    if (!bind(x, s) || !big_enough(s, x->max_swap)) return;
    const Blocks k{frames_of(x, args.number(2)), frames_of(x, args.number(0)),
                   frames_of(x, args.number(1))};
    if (k.s1 < 0 || k.s1 >= s.frames) {
        tk::error("bad first skip time");
        return;
    }
    if (k.s2 < 0 || k.s2 >= s.frames) {
        tk::error("bad second skip time");
        return;
    }
    if (!fits_store(x, k.b)) return;
    if (k.s1 + k.b >= s.frames) {
        tk::error("block 1 reads beyond buffer!");
        return;
    }
    if (k.s2 + k.b >= s.frames) {
        tk::error("block 2 reads beyond buffer!");
        return;
    }
    crossfaded_exchange(x, s, k);
}

void zidida_nakedswap(Zidida* x) {
    BufferView s;
    if (!bind(x, s)) return;
    const auto max = static_cast<float>(tk::truncate<long>(x->max_swap));
    if (!big_enough(s, max)) return;
    if (s.chans != 2) {
        tk::error("%s only accepts stereo buffers", tk::class_name());
        return;
    }
    Blocks k;
    if (!choose_blocks(x, s, static_cast<float>(tk::truncate<long>(x->min_swap)), max, k)) return;
    float* one = &s.at(k.s1, 0);
    float* two = &s.at(k.s2, 0);
    const Frame size = k.b * 2;
    for (Frame i = 0; i < size; ++i) x->swap_store[i] = one[i];
    for (Frame i = 0; i < size; ++i) one[i] = two[i];
    for (Frame i = 0; i < size; ++i) two[i] = x->swap_store[i];
    tk::outlet_bang(x->bang_outlet);
}

void zidida_retroblock(Zidida* x) {
    BufferView s;
    if (!bind(x, s) || !big_enough(s, x->max_swap)) return;
    const Frame frames = s.frames;
    const float sync = x->sync;
    const Frame p = tk::truncate<Frame>(static_cast<double>(frames) * sync);
    const Frame b = draw_frames(x->min_swap, x->max_swap);
    if (!fits_store(x, b)) return;
    Frame start;
    if (sync <= 0) {
        start = draw_frames(0.0f, static_cast<float>(frames - b));
    } else {
        const Frame before = p - RETRO_GAP;
        const Frame after = frames - 1 - p;
        const bool no_before = static_cast<float>(before) < x->max_swap;
        const bool no_after = static_cast<float>(after) < x->max_swap;
        if (no_before && no_after) {
            tk::error("could not reverse block");
            return;
        }
        const bool place_after = no_before || (!no_after && draw(0.0f, 1.0f) <= 0.5f);
        start = place_after ? draw_frames(static_cast<float>(p), static_cast<float>(frames - 1 - b))
                            : draw_frames(0.0f, static_cast<float>(p - RETRO_GAP - b));
    }
    // a start before the buffer can only come from a minimum above the maximum
    if (start >= frames - b || start < 0) {
        tk::error("retro beyond bounds");
        return;
    }
    const long chans = s.chans;
    float* block = &s.at(start, 0);
    float* store = x->swap_store;
    for (Frame k = 0; k < b; ++k)
        for (long c = 0; c < chans; ++c) store[(b - 1 - k) * chans + c] = block[k * chans + c];
    spans(
        b, chans, x->fade_frames,
        [&](Frame i, float t) { block[i] = block[i] * (1 - t) + store[i] * t; },
        [&](Frame i) { block[i] = store[i]; },
        [&](Frame i, float t) { block[i] = block[i] * t + store[i] * (1 - t); });
    tk::outlet_bang(x->bang_outlet);
}

}  // namespace zidida
