// rucklemill~'s direct mode ("block_dsp"): the notes read the buffer itself,
// without preparation, at the transposition factor of the cycle that the
// block stands at; a click takes a slot and moves the cycle on, so a note is
// heard at the factor after the one its click took.
#include <algorithm>

#include "dsp/frames.h"
#include "objects/playback/rucklemill/rucklemill.h"

namespace rucklemill {

namespace {

// Direct mode, one slot from sample k on, once its countdown is over: reads
// the buffer at `increment` frames per sample, with player~'s interpolating
// read, until the position leaves it. The frame comes from the double
// position and only the fraction is rounded to float, so the read keeps its
// precision in any buffer and never passes the last frame.
template <int C, bool Forward>
void direct_run(Slot& s, const tk::t_buffer* buf, const Block& b, long k, double increment) {
    const long frames = buf->b_frames;
    const double end = static_cast<double>(frames);
    double position = s.block_position;
    if (!(position >= 0 && position < end)) {
        s.free = 1;
        return;
    }
    const tk::Frames<C> view{buf->b_samples, frames};
    const float amp = s.amplitude;
    // The reads of a run of samples go to a scratch first, so that adding them
    // to the outlets is a loop of its own.
    constexpr long RUN = 64;
    float read[C][RUN];
    bool ended = false;
    while (k < b.n && !ended) {
        const long n = std::min(RUN, b.n - k);
        long done = 0;
        while (done < n) {
            const auto f = static_cast<long>(position);
            const auto r = static_cast<float>(position - static_cast<double>(f));
            read[0][done] = view.interpolated(f, r, Forward, 0);
            if constexpr (C == 2) read[1][done] = view.interpolated(f, r, Forward, 1);
            ++done;
            position += increment;
            if (!(position >= 0 && position < end)) {
                ended = true;
                break;
            }
        }
        float* out0 = b.out0 + k;
        float* out1 = b.out1 + k;
        for (long i = 0; i < done; ++i) {
            out0[i] += amp * read[0][i];
            out1[i] += amp * read[C - 1][i];
        }
        k += done;
    }
    if (ended) s.free = 1;
    s.block_position = position;
}

void direct_slot(Slot& s, const tk::t_buffer* buf, const Block& b, long k, double increment) {
    if (!count_down(s, b, k)) return;
    const bool forward = increment > 0;
    if (buf->b_nchans == 2)
        forward ? direct_run<2, true>(s, buf, b, k, increment)
                : direct_run<2, false>(s, buf, b, k, increment);
    else
        forward ? direct_run<1, true>(s, buf, b, k, increment)
                : direct_run<1, false>(s, buf, b, k, increment);
}

}  // namespace

void direct_block(Rucklemill* x, const tk::t_buffer* buf, const float* click, const Block& b) {
    double increment = x->tcycle_length > 0 ? x->tcycle[x->tcycle_index] : 1.0;
    for (Slot& s : slots_of(x))
        if (!s.free) direct_slot(s, buf, b, 0, increment);
    for (long j = 0; j < b.n; ++j) {
        const float v = click[j];
        if (v == 0.0f) continue;
        Slot& s = take_slot(x, v, [](const Slot& t) { return t.block_position; });
        s.block_position = increment > 0 ? 0.0 : static_cast<double>(buf->b_frames - 1);
        if (x->tcycle_length > 0) {
            increment = x->tcycle[x->tcycle_index];
            x->tcycle_index = (x->tcycle_index + 1) % x->tcycle_length;
        }
        direct_slot(s, buf, b, j, increment);
    }
}

}  // namespace rucklemill
