// The Max stand-in host's scheduler: clocks, timed in blocks, and the
// low-priority queue of defer_low, both run after each block.
#include "hosts/max/standin/state.h"

using namespace standin::core;

namespace standin::core {

void release_clock(Clock* c) {
    Hold h(host_lock());
    std::erase(S().clocks, c);
    delete c;
}

// The next clock due, disarmed, as its owner and routine; false when none is.
bool next_due(void** owner, method* fn) {
    Hold h(host_lock());
    Clock* next = nullptr;
    const double now = S().now_ms;
    for (Clock* c : S().clocks)
        if (c->armed && c->due_ms <= now + 1e-9 &&
            (!next || c->due_ms < next->due_ms ||
             (c->due_ms == next->due_ms && c->order < next->order)))
            next = c;
    if (!next) return false;
    next->armed = false;
    *owner = next->owner;
    *fn = next->fn;
    return true;
}

void run_clocks() {
    void* owner = nullptr;
    method fn = nullptr;
    while (next_due(&owner, &fn)) as<none_fn>(fn)(owner);  // without the host's lock
}

// On arm64 the routine's `short` count goes through an `int` prototype: code
// built for Apple's ABI relies on the caller having extended it to 32 bits,
// which a Linux caller need not do.
#if defined(__aarch64__)
using defer_call = void (*)(void*, t_symbol*, int, t_atom*);
#else
using defer_call = defer_fn;
#endif

void run_queue() {
    std::vector<Deferred> now;
    {
        Hold h(host_lock());
        now.swap(S().queue);
    }
    for (Deferred& d : now)
        as<defer_call>(d.fn)(d.x, d.s, static_cast<short>(d.argv.size()),
                             d.argv.empty() ? nullptr : d.argv.data());
}

}  // namespace standin::core

namespace max {
extern "C" {

void* clock_new(void* owner, method fn) {
    auto* c = new Clock{};
    c->header.o_messlist = &clock_marker;
    c->header.o_magic = MAGIC;
    c->owner = owner;
    c->fn = fn;
    Hold h(host_lock());
    S().clocks.push_back(c);
    return c;
}
void clock_delay(void* c, long ms) {
    if (!is_clock(c)) return;
    auto* k = static_cast<Clock*>(c);
    Hold h(host_lock());
    k->armed = true;
    k->due_ms = S().now_ms + (ms > 0 ? ms : 0);
    k->order = S().clock_order++;
}
void clock_unset(void* c) {
    if (!is_clock(c)) return;
    Hold h(host_lock());
    static_cast<Clock*>(c)->armed = false;
}

void* defer_low(void* owner, method fn, t_symbol* s, short argc, t_atom* argv) {
    Deferred d{owner, fn, s, {}};
    if (argv && argc > 0) d.argv.assign(argv, argv + argc);
    Hold h(host_lock());
    S().queue.push_back(std::move(d));
    return nullptr;
}

}  // extern "C"
}  // namespace max
