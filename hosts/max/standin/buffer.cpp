// The Max stand-in host's buffer~: Max's record bound to a name, made,
// resized and deleted by the tests, and Max's supported access to it: buffer
// references, the lock on the samples, the counts, the dirty mark.
#include <chrono>
#include <new>
#include <thread>

#include "hosts/max/standin/state.h"

#if defined(_WIN64)
#include <windows.h>
#else
#include <sys/mman.h>
#endif

using namespace standin::core;

namespace {

void fill_nan(float* p, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) p[k] = std::numeric_limits<float>::quiet_NaN();
}

// Sample memory and buffer records are pages of their own, given back to the
// system when freed: a stale read of them faults.
struct Pages {
    std::size_t bytes;
};
void* pages(std::size_t bytes) {
    bytes += sizeof(Pages);
#if defined(_WIN64)
    void* p = VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
#else
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) p = nullptr;
#endif
    if (!p) return nullptr;
    static_cast<Pages*>(p)->bytes = bytes;
    return static_cast<char*>(p) + sizeof(Pages);
}
void unmap(void* p) {
    if (!p) return;
    auto* head = reinterpret_cast<Pages*>(static_cast<char*>(p) - sizeof(Pages));
#if defined(_WIN64)
    VirtualFree(head, 0, MEM_RELEASE);
#else
    munmap(head, head->bytes);
#endif
}
float* new_samples(long frames, long chans) {
    return static_cast<float*>(pages(
        (static_cast<std::size_t>(frames) * static_cast<std::size_t>(chans) + 1) * sizeof(float)));
}

void release_samples(t_buffer& b) {
    if (b.b_samples) fill_nan(b.b_samples, static_cast<std::size_t>(b.b_frames) * b.b_nchans);
    unmap(b.b_samples);
    b.b_samples = nullptr;
}

// Shuts new readers out and waits for those in (at most two seconds: a lock
// held that long was never given back).
void begin_writing(Buffer& b) {
    b.lock.fetch_add(WRITING, std::memory_order_acquire);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (b.lock.load(std::memory_order_acquire) != WRITING) {
        if (std::chrono::steady_clock::now() > until) {
            ++S().lock_errors;
            host_error("standin: buffer~ %s reallocated while its samples are locked",
                       b.b.b_name ? b.b.b_name->s_name : "?");
            return;
        }
        std::this_thread::yield();
    }
}
void end_writing(Buffer& b) {
    b.lock.fetch_sub(WRITING, std::memory_order_release);
}

// Tells the owners of the references to `name` that a buffer was bound to it
// or is about to be freed, through their "notify", as Max does.
void notify_refs(t_symbol* name, Buffer* b, bool binding) {
    static t_symbol* const bound = gensym("globalsymbol_binding");
    static t_symbol* const unbound = gensym("globalsymbol_unbinding");
    std::vector<BufferRef*> refs;
    {
        Hold h(host_lock());
        refs = S().refs;  // a notify may make or free references
    }
    for (BufferRef* r : refs) {
        Object* o = r->name == name ? object_of(r->owner) : nullptr;
        const Message* m = o ? o->c->find("notify") : nullptr;
        if (!m) continue;
        as<notify_fn>(m->fn)(static_cast<t_object*>(r->owner), name, binding ? bound : unbound, b,
                             nullptr);
    }
}

}  // namespace

namespace standin::core {

Buffer* buffer_named(const char* name) {
    t_symbol* s = gensym(name);
    Hold h(host_lock());
    return is_buffer(s->s_thing) ? reinterpret_cast<Buffer*>(s->s_thing) : nullptr;
}

void free_ref(BufferRef* r) {
    Hold h(host_lock());
    std::erase(S().refs, r);
    delete r;
}

// A deleted buffer's samples go at once; its record stays (invalid, without
// samples) until no routine runs, since a reference found just before the
// deletion may still be locking it.
void release_deleted() {
    Hold h(host_lock());
    for (Buffer* b : S().deleted) {
        b->~Buffer();
        unmap(b);
    }
    S().deleted.clear();
}

}  // namespace standin::core

namespace standin {

t_buffer* buffer_new(const char* name, long frames, long chans) {
    if (!name) return nullptr;
    buffer_delete(name);
    void* room = pages(sizeof(Buffer));
    if (!room) return nullptr;
    auto* b = new (room) Buffer{};
    b->b.b_obj.o_messlist = &buffer_marker;
    b->b.b_obj.o_magic = MAGIC;
    b->b.b_name = gensym(name);
    b->b.b_frames = frames > 0 ? frames : 0;
    b->b.b_nchans = chans > 0 ? chans : 1;
    b->b.b_samples = new_samples(b->b.b_frames, b->b.b_nchans);
    b->b.b_valid = 1;
    {
        Hold h(host_lock());
        gensym(name)->s_thing = &b->b.b_obj;
    }
    notify_refs(b->b.b_name, b, true);
    return &b->b;
}

void buffer_resize(const char* name, long frames, long chans) {
    Buffer* b = buffer_named(name);
    if (!b) return;
    frames = frames > 0 ? frames : 0;
    chans = chans > 0 ? chans : 1;
    float* fresh = new_samples(frames, chans);
    if (!fresh) return;
    begin_writing(*b);  // the readers are out: the copy needs no other lock
    for (long f = 0; f < frames && f < b->b.b_frames; ++f)
        for (long c = 0; c < chans && c < b->b.b_nchans; ++c)
            fresh[f * chans + c] = b->b.b_samples[f * b->b.b_nchans + c];
    t_buffer old = b->b;
    {
        Hold h(host_lock());
        b->b.b_samples = fresh;
        b->b.b_frames = frames;
        b->b.b_nchans = chans;
    }
    release_samples(old);
    end_writing(*b);
}

void buffer_delete(const char* name) {
    Buffer* b = buffer_named(name);
    if (!b) return;
    {
        Hold h(host_lock());
        gensym(name)->s_thing = nullptr;
    }
    notify_refs(b->b.b_name, b, false);
    begin_writing(*b);
    t_buffer old = b->b;
    {
        Hold h(host_lock());
        b->b.b_samples = nullptr;
        b->b.b_valid = 0;
        b->b.b_frames = 0;
        b->b.b_obj.o_messlist = nullptr;  // no longer a buffer~ to anyone who asks
        S().deleted.push_back(b);
    }
    release_samples(old);
    end_writing(*b);
}

t_buffer* buffer_find(const char* name) {
    Buffer* b = name ? buffer_named(name) : nullptr;
    return b ? &b->b : nullptr;
}

long buffer_views(const char* name) {
    Buffer* b = buffer_named(name);
    return b ? b->views : 0;
}
long buffer_dirty(const char* name) {
    Buffer* b = buffer_named(name);
    return b ? b->dirty : 0;
}
long buffer_locks(const char* name) {
    Buffer* b = buffer_named(name);
    return b ? b->lock.load() : 0;
}
long buffer_refs() {
    return static_cast<long>(S().refs.size());
}
long lock_errors() {
    return S().lock_errors;
}

}  // namespace standin

namespace standin::audio {

t_buffer_ref* buffer_ref_new(t_object* self, t_symbol* name) {
    Hold h(host_lock());
    auto* r = new BufferRef{};
    r->header.o_messlist = &ref_marker;
    r->header.o_magic = MAGIC;
    r->owner = self;
    r->name = name;
    r->bound = name ? buffer_named(name->s_name) : nullptr;
    S().refs.push_back(r);
    return reinterpret_cast<t_buffer_ref*>(r);
}
void buffer_ref_set(t_buffer_ref* ref, t_symbol* name) {
    auto* r = reinterpret_cast<BufferRef*>(ref);
    if (!is_ref(r)) return;
    Hold h(host_lock());
    r->name = name;
    r->bound = name ? buffer_named(name->s_name) : nullptr;
}
t_buffer_obj* buffer_ref_getobject(t_buffer_ref* ref) {
    auto* r = reinterpret_cast<BufferRef*>(ref);
    if (!is_ref(r)) return nullptr;
    Hold h(host_lock());
    return r->bound ? &r->bound->b.b_obj : nullptr;
}
t_max_err buffer_ref_notify(t_buffer_ref* ref, t_symbol*, t_symbol* msg, void* sender, void*) {
    auto* r = reinterpret_cast<BufferRef*>(ref);
    if (!is_ref(r)) return 0;
    Hold h(host_lock());
    if (msg == gensym("globalsymbol_binding") && is_buffer(sender) &&
        reinterpret_cast<Buffer*>(sender)->b.b_name == r->name)
        r->bound = reinterpret_cast<Buffer*>(sender);
    else if (msg == gensym("globalsymbol_unbinding") && sender == r->bound)
        r->bound = nullptr;
    return 0;
}
float* buffer_locksamples(t_buffer_obj* x) {
    auto* b = reinterpret_cast<Buffer*>(x);
    if (!b) return nullptr;
    if (b->lock.fetch_add(1, std::memory_order_acquire) >= WRITING || !b->b.b_valid ||
        !b->b.b_samples) {
        b->lock.fetch_sub(1, std::memory_order_release);
        return nullptr;
    }
    return b->b.b_samples;
}
void buffer_unlocksamples(t_buffer_obj* x) {
    auto* b = reinterpret_cast<Buffer*>(x);
    if (!b) return;
    if ((b->lock.fetch_sub(1, std::memory_order_release) & (WRITING - 1)) == 0) {
        b->lock.fetch_add(1, std::memory_order_relaxed);
        ++S().lock_errors;
        host_error("standin: buffer_unlocksamples without a lock");
    }
}
t_atom_long buffer_getframecount(t_buffer_obj* x) {
    Hold h(host_lock());
    return x ? reinterpret_cast<Buffer*>(x)->b.b_frames : 0;
}
t_atom_long buffer_getchannelcount(t_buffer_obj* x) {
    Hold h(host_lock());
    return x ? reinterpret_cast<Buffer*>(x)->b.b_nchans : 0;
}
t_max_err buffer_setdirty(t_buffer_obj* x) {
    Hold h(host_lock());
    if (x) ++reinterpret_cast<Buffer*>(x)->dirty;
    return 0;
}

}  // namespace standin::audio
