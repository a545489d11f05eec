// The stand-in host: clocks and the low-priority queue.
#include "hosts/standin/state.h"

namespace tk::host::detail {

void run_scheduler() {
    State& st = S();
    // clocks due, earliest first, then in arming order; a clock armed by a clock
    // routine during this pass waits for the next tick (a clock that re-arms
    // itself with 0 ms runs once a tick)
    const unsigned long armed_before = st.clock_order;
    for (;;) {
        t_clock* best = nullptr;
        for (auto& i : st.instances)
            for (t_clock* c : i->clocks)
                if (c->armed && c->order <= armed_before && c->due_ms <= st.now_ms + 1e-9 &&
                    (!best || c->due_ms < best->due_ms ||
                     (c->due_ms == best->due_ms && c->order < best->order)))
                    best = c;
        if (!best) break;
        best->armed = false;
        OwnerScope own(info(best->owner));
        best->fn(best->owner);
    }
    if (st.q_hold > 0) {
        st.queue.report_dropped();
        --st.q_hold;
        return;
    }
    st.queue.run([](common::Deferred& d) {
        OwnerScope own(info(d.x));
        d.fn(d.x, d.s, d.argc, d.argv);
    });
}

}  // namespace tk::host::detail

namespace tk {
using namespace tk::host;
using namespace tk::host::detail;

t_clock* clock_new(t_object* x, clock_method fn) {
    auto* c = new t_clock{x, fn, false, 0, 0};
    if (Instance* i = info(x)) i->clocks.push_back(c);
    return c;
}

void clock_delay(t_clock* c, long ms) {
    if (!c) return;
    c->armed = true;
    c->due_ms = S().now_ms + (ms > 0 ? static_cast<double>(ms) : 0.0);
    c->order = ++S().clock_order;
}

void clock_unset(t_clock* c) {
    if (c) c->armed = false;
}

void clock_free(t_clock* c) {
    if (!c) return;
    if (Instance* i = info(c->owner)) std::erase(i->clocks, c);
    delete c;
}

void defer_low(t_object* x, defer_method fn, t_symbol* s, short argc, t_atom* argv) {
    S().queue.push(x, fn, s, argc, argv);
}

// One thread runs everything here: nothing to open or wait for.
void aside_begin(t_object*) {}
void aside_end(t_object*) {}

}  // namespace tk

namespace tk::host {
using namespace tk::host::detail;

void hold_queue(long blocks) {
    S().q_hold = blocks;
}

long queued() {
    return static_cast<long>(S().queue.size());
}

}  // namespace tk::host
