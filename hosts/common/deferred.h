// The low-priority queue, as every host keeps it: routines queued with
// defer_low run later on the control side, in the order queued; a routine
// queued while the queue runs waits for the next run.
//
// The room is fixed, so that queueing (from a perform routine too) never
// allocates. One policy for a full queue: the routine is dropped and counted,
// and the next run of the queue reports the count with one console error line,
// "host: low-priority queue full, <n> routines dropped", before it runs the rest.
#pragma once

#include <array>
#include <cstddef>

#include "frame/host_api.h"

namespace tk::common {

struct Deferred {
    t_object* x;
    defer_method fn;
    t_symbol* s;
    short argc;
    t_atom argv[8];
};

class DeferredQueue {
  public:
    static constexpr std::size_t ROOM = 4096;
    static constexpr short MAX_ATOMS = 8;  // atoms kept per routine

    // Queues a routine with at most MAX_ATOMS of its atoms (a count without
    // atoms queues none). False when the queue is full: the routine is dropped.
    bool push(t_object* x, defer_method fn, t_symbol* s, short argc, const t_atom* argv) {
        if (count_ == ROOM) {
            ++dropped_;
            return false;
        }
        Deferred& d = ring_[(head_ + count_) % ROOM];
        d.x = x;
        d.fn = fn;
        d.s = s;
        d.argc =
            argv ? static_cast<short>(argc < 0 ? 0 : (argc > MAX_ATOMS ? MAX_ATOMS : argc)) : 0;
        for (short k = 0; k < d.argc; ++k) d.argv[k] = argv[k];
        ++count_;
        return true;
    }

    // The routines queued for `x` will not run (the object goes away).
    void forget(const t_object* x) {
        for (std::size_t k = 0; k < count_; ++k) {
            Deferred& d = ring_[(head_ + k) % ROOM];
            if (d.x != x) continue;
            d.x = nullptr;
            d.fn = nullptr;
        }
    }

    // Reports what was dropped since the last run (the policy above).
    void report_dropped() {
        if (!dropped_) return;
        error("host: low-priority queue full, %ld routines dropped", dropped_);
        dropped_ = 0;
    }

    // Runs the routines queued before the call, each through call(d), which
    // runs d.fn(d.x, d.s, d.argc, d.argv) as its host needs.
    template <class Call>
    void run(Call&& call) {
        report_dropped();
        const std::size_t n = count_;
        for (std::size_t k = 0; k < n && count_; ++k) {
            Deferred d = ring_[head_];
            head_ = (head_ + 1) % ROOM;
            --count_;
            if (d.fn) call(d);
        }
    }

    std::size_t size() const { return count_; }
    void clear() {
        head_ = count_ = 0;
        dropped_ = 0;
    }

  private:
    std::array<Deferred, ROOM> ring_{};
    std::size_t head_ = 0, count_ = 0;
    long dropped_ = 0;
};

}  // namespace tk::common
