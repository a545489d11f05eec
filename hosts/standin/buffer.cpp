// The stand-in host: the host's buffer~: named sample buffers that objects bind to.
#include "hosts/standin/state.h"

namespace tk::host::detail {

t_class* buffer_class;

// The old samples are freed at once, as a real host does when it reloads or
// resizes a buffer: an object still reading a copy of the pointer reads freed
// memory, which the sanitizer run reports.
void buffer_release(Buffer* x) {
    float* old = x->b.b_samples;
    x->b.b_samples = nullptr;
    if (old &&
        release_bytes(old, static_cast<std::size_t>(x->b.b_frames * x->b.b_nchans) * sizeof(float)))
        std::free(old);
}

// The new block is taken before the old one is freed, so the samples always
// move: a stale copy of the pointer never finds new sound at the old place.
void buffer_alloc(Buffer* x, long frames, long chans) {
    const long nchans = chans < 1 ? 1 : chans;
    const long n = (frames < 0 ? 0 : frames) * nchans;
    float* fresh =
        n ? static_cast<float*>(t_getbytes(static_cast<std::size_t>(n) * sizeof(float))) : nullptr;
    buffer_release(x);
    x->b.b_nchans = nchans;
    x->b.b_samples = fresh;
    x->b.b_frames = x->b.b_samples ? n / x->b.b_nchans : 0;  // no memory: no frames
    if (x->b.b_samples) std::memset(x->b.b_samples, 0, static_cast<std::size_t>(n) * sizeof(float));
}

void* buffer_new_instance(t_symbol*, long argc, t_atom* argv) {
    t_symbol* name = atom_getsymarg(0, argc, argv);
    auto* x = static_cast<Buffer*>(newobject(buffer_class));
    x->b.b_name = name;
    buffer_alloc(x, atom_getintarg(1, argc, argv), atom_getintarg(2, argc, argv));
    x->b.b_valid = 1;
    if (name && name->s_name[0]) name->s_thing = &x->b.b_obj;
    return x;
}

void buffer_free_instance(t_object* o) {
    auto* x = reinterpret_cast<Buffer*>(o);
    if (x->b.b_name && x->b.b_name->s_thing == o) x->b.b_name->s_thing = nullptr;
    buffer_release(x);
}

void buffer_dblclick(t_object* o) {
    ++reinterpret_cast<Buffer*>(o)->views;
}

Buffer* buffer_named(const std::string& name) {
    t_symbol* s = gensym(name.c_str());
    if (!s->s_thing || s->s_thing->o_class != buffer_class) return nullptr;
    return reinterpret_cast<Buffer*>(s->s_thing);
}

}  // namespace tk::host::detail

namespace tk::host {
using namespace tk::host::detail;

t_buffer* buffer_new(const std::string& name, long frames, long chans) {
    t_object* x = create("buffer~", {sym_atom(name.c_str()), long_atom(frames), long_atom(chans)});
    return x ? &reinterpret_cast<Buffer*>(x)->b : nullptr;
}

t_buffer* buffer_get(const std::string& name) {
    Buffer* b = buffer_named(name);
    return b ? &b->b : nullptr;
}

void buffer_fill(const std::string& name, std::span<const float> interleaved, long chans) {
    Buffer* b = buffer_named(name);
    if (!b || chans < 1) return;
    OwnerScope own(info(&b->b.b_obj));
    buffer_alloc(b, static_cast<long>(interleaved.size()) / chans, chans);
    if (b->b.b_samples)
        std::copy(interleaved.begin(),
                  interleaved.begin() + static_cast<long>(b->b.b_frames * chans), b->b.b_samples);
}

void buffer_resize(const std::string& name, long frames, long chans) {
    Buffer* b = buffer_named(name);
    if (!b) return;
    OwnerScope own(info(&b->b.b_obj));
    std::vector<float> old(b->b.b_samples,
                           b->b.b_samples + (b->b.b_samples ? b->b.b_frames * b->b.b_nchans : 0));
    long old_frames = b->b.b_frames, old_chans = b->b.b_nchans;
    buffer_alloc(b, frames, chans);
    for (long f = 0; f < std::min(frames, old_frames); ++f)
        for (long c = 0; c < std::min(b->b.b_nchans, old_chans); ++c)
            b->b.b_samples[f * b->b.b_nchans + c] =
                old[static_cast<std::size_t>(f * old_chans + c)];
}

void buffer_set_valid(const std::string& name, bool valid) {
    if (Buffer* b = buffer_named(name)) b->b.b_valid = valid ? 1 : 0;
}

void buffer_delete(const std::string& name) {
    if (Buffer* b = buffer_named(name)) destroy(&b->b.b_obj);
}

bool buffer_read(const std::string& name, const std::string& path, std::string* why) {
    Buffer* b = buffer_named(name);
    if (!b) {
        if (why) *why = "no buffer~ " + name;
        return false;
    }
    Sound s;
    if (!read_sound(path, s, why)) return false;
    buffer_fill(name, s.samples, s.chans);
    return true;
}

bool buffer_write(const std::string& name, const std::string& path, std::string* why) {
    Buffer* b = buffer_named(name);
    if (!b) {
        if (why) *why = "no buffer~ " + name;
        return false;
    }
    Sound s;
    s.chans = b->b.b_nchans;
    s.sample_rate = S().sr > 0 ? S().sr : 44100.0f;
    s.samples.assign(b->b.b_samples, b->b.b_samples + b->b.b_frames * b->b.b_nchans);
    return write_sound(path, s, why);
}

long buffer_views_opened(const std::string& name) {
    Buffer* b = buffer_named(name);
    return b ? b->views : 0;
}

}  // namespace tk::host
