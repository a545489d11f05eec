// Named sample buffers: finding, checking and reading them.
//
// An object never owns a buffer's memory. It keeps the name and a reference,
// binds again by name when it must, and reads frames through View, which never
// reads outside the buffer's frames.
#pragma once

#include "frame/frame.h"

namespace tk::buffers {

// The buffer~ object bound to `name`, or null when the name is unbound or bound
// to an object of another class.
t_buffer* find(t_symbol* name);

// Why a binding failed, in the order the checks run.
enum class Failure {
    none,
    no_such,   // no buffer~ of that name
    channels,  // the channel count is not one the object accepts
    invalid,   // the validity flag is 0
    empty,     // no frames
};

enum class Channels {
    any,
    mono,     // exactly 1
    up_to_2,  // 1 or 2
    exactly,  // exactly Rule::want
};

// The checks one binding runs.
struct Rule {
    Channels channels = Channels::any;
    long want = 0;              // with Channels::exactly
    bool check_valid = false;   // refuse a buffer whose validity flag is 0
    bool check_frames = false;  // refuse a buffer without frames
};

// Runs the checks of `rule` on the buffer bound to `name`. On failure calls
// report(failure, buffer) (buffer is null for Failure::no_such) and returns null.
template <class Report>
t_buffer* bind(t_symbol* name, const Rule& rule, Report&& report) {
    t_buffer* b = name ? find(name) : nullptr;
    Failure f = Failure::none;
    if (!b) {
        f = Failure::no_such;
    } else if ((rule.channels == Channels::mono && b->b_nchans != 1) ||
               (rule.channels == Channels::up_to_2 && (b->b_nchans < 1 || b->b_nchans > 2)) ||
               (rule.channels == Channels::exactly && b->b_nchans != rule.want)) {
        f = Failure::channels;
    } else if (rule.check_valid && !b->b_valid) {
        f = Failure::invalid;
    } else if (rule.check_frames && b->b_frames < 1) {
        f = Failure::empty;
    }
    if (f != Failure::none) {
        report(f, b);
        return nullptr;
    }
    return b;
}

// Read access to a bound buffer's frames as they are now.
struct View {
    const float* samples = nullptr;
    long frames = 0;
    long chans = 0;

    static View of(const t_buffer* b) {
        if (!b || !b->b_samples || b->b_frames < 1 || b->b_nchans < 1) return {};
        return {b->b_samples, b->b_frames, b->b_nchans};
    }
    bool empty() const { return frames < 1; }
    // Channel c of frame f; 0 outside the buffer.
    float at(long f, long c = 0) const {
        if (f < 0 || f >= frames || c < 0 || c >= chans) return 0.0f;
        return samples[f * chans + c];
    }
};

// "dblclick": opens the view of the buffer bound to `name`, if it is a buffer~.
void open_view(t_symbol* name);

// Registers "dblclick" for an object that keeps its buffer's name in `Member`.
template <auto Member>
void dblclick();

namespace detail {
template <class C, class M>
C class_of(M C::*);
}

template <auto Member>
void dblclick() {
    using R = decltype(detail::class_of(Member));
    bang_method m = [](t_object* x) { open_view(reinterpret_cast<R*>(x)->*Member); };
    static constexpr short codes[] = {A_CANT, A_NOTHING};
    addmess(reinterpret_cast<method>(m), "dblclick", codes);
}

}  // namespace tk::buffers
