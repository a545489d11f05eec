// The perform guard: counts every allocation made while a perform routine runs.
#pragma once

namespace tk::host::guard {

// While a Watch lives, every allocation on this thread is counted.
struct Watch {
    Watch();
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
};

// The host's own bookkeeping inside a watched call (console lines, symbols)
// is not the object's doing: a Suspend stops the counting meanwhile.
struct Suspend {
    Suspend();
    ~Suspend();
    Suspend(const Suspend&) = delete;
    Suspend& operator=(const Suspend&) = delete;
};

long count();
void reset_count();

}  // namespace tk::host::guard
