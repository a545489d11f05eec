// The Max stand-in host's memory: t_getbytes and its kin, with a ledger of
// every block held and the allocations made inside a routine.
#include "hosts/max/standin/state.h"

using namespace standin::core;

namespace standin::audio {

char* t_getbytes(long size) {
    if (size < 0) return nullptr;
    Hold h(host_lock());
    // Counts requests made while in_perform is set, including those malloc then refuses.
    if (in_perform) ++S().perform_allocations;
    // Size 0 still asks for one byte, while the ledger records 0, so the block must be freed with
    // size 0.
    void* p = std::malloc(static_cast<std::size_t>(size ? size : 1));
    if (!p) return nullptr;
    S().ledger[p] = size;
    S().outstanding += size;
    return static_cast<char*>(p);
}
void* t_freebytes(void* p, long size) {
    if (!p) return nullptr;
    Hold h(host_lock());
    auto it = S().ledger.find(p);
    // A wrong size is counted and reported but the block is still freed, by the ledger's size: a
    // block of 64 freed as 32 lowers outstanding by 64. An unknown pointer is never passed to
    // free.
    if (it == S().ledger.end() || it->second != size) {
        ++S().ledger_errors;
        // host_error takes the host lock again through line, so that lock must allow the same
        // thread to re-enter.
        host_error("standin: t_freebytes of %ld bytes of a block of %ld", size,
                   it == S().ledger.end() ? -1L : it->second);
        if (it == S().ledger.end()) return nullptr;
    }
    S().outstanding -= it->second;
    S().ledger.erase(it);
    std::free(p);
    return nullptr;
}
char* t_resizebytes(char* p, long old_size, long new_size) {
    if (!p) return t_getbytes(new_size);
    Hold h(host_lock());
    auto it = S().ledger.find(p);
    if (it == S().ledger.end() || it->second != old_size) {
        ++S().ledger_errors;
        return nullptr;
    }
    if (in_perform) ++S().perform_allocations;
    void* q = std::realloc(p, static_cast<std::size_t>(new_size ? new_size : 1));
    // A failed realloc leaves p valid, so its ledger entry may be erased only after this test.
    if (!q) return nullptr;
    S().ledger.erase(it);
    // Growing 64 to 100 adds 36; shrinking adds a negative number.
    S().outstanding += new_size - old_size;
    S().ledger[q] = new_size;
    return static_cast<char*>(q);
}

}  // namespace standin::audio

namespace standin {

long long outstanding_bytes() {
    return S().outstanding;
}
long perform_allocations() {
    return S().perform_allocations;
}
long ledger_errors() {
    return S().ledger_errors;
}
long format_overruns() {
    return S().format_overruns;
}

}  // namespace standin
