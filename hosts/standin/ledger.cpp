// The stand-in host: the allocation ledger: every block the objects take, and the perform guard's
// counts.
#include "hosts/standin/state.h"

namespace tk::host::detail {

// Drops what still names an instance that goes away: its pending deferred
// routines (they never run) and the symbols bound to it.
// Takes a block out of the ledger; false when it was not the host's to release.
bool release_bytes(void* p, std::size_t size) {
    if (!p) return false;
    guard::Suspend quiet;
    auto it = S().ledger.find(p);
    if (it == S().ledger.end()) {
        ++S().ledger_errors;
        host_error("host: t_freebytes of a block the host did not hand out");
        return false;
    }
    if (it->second.size != size) {
        ++S().ledger_errors;
        host_error("host: t_freebytes with size %zu of a block of %zu bytes", size,
                   it->second.size);
    }
    S().ledger.erase(it);
    return true;
}

}  // namespace tk::host::detail

namespace tk {
using namespace tk::host;
using namespace tk::host::detail;

void* t_getbytes(std::size_t size) {
    if (S().fail_countdown > 0 && --S().fail_countdown == 0) return nullptr;  // a test's failure
    void* p = std::malloc(size ? size : 1);
    if (p) {
        guard::Suspend quiet;
        S().ledger[p] = {size, S().owner};
    }
    return p;
}

void t_freebytes(void* p, std::size_t size) {
    if (tk::host::detail::release_bytes(p, size)) std::free(p);
}

void* t_resizebytes(void* p, std::size_t old_size, std::size_t new_size) {
    if (!p) return t_getbytes(new_size);
    void* q = t_getbytes(new_size);
    if (!q) return nullptr;
    std::memcpy(q, p, std::min(old_size, new_size));
    t_freebytes(p, old_size);
    return q;
}

}  // namespace tk

namespace tk::host {
using namespace tk::host::detail;

std::size_t outstanding_bytes(t_object* x) {
    Instance* i = info(x);
    std::size_t n = 0;
    for (auto& [p, e] : S().ledger)
        if (e.owner == i) n += e.size;
    return n;
}

std::size_t leaked_bytes() {
    std::size_t n = 0;
    for (auto& [p, e] : S().ledger)
        for (auto& g : S().gone)
            if (e.owner == g.get()) n += e.size;
    return n;
}

void fail_allocation(long nth) {
    S().fail_countdown = nth > 0 ? nth : 0;
}

bool allocation_failure_pending() {
    return S().fail_countdown > 0;
}

long perform_allocations() {
    return guard::count();
}

long ledger_errors() {
    return S().ledger_errors;
}

long bad_perform_returns() {
    return S().bad_returns;
}

}  // namespace tk::host
