// The Max stand-in host's buffer~: Max's record bound to a name, made,
// resized and deleted by the tests.
#include "hosts/max/standin/state.h"

using namespace standin::core;

namespace {

void fill_nan(float* p, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) p[k] = std::numeric_limits<float>::quiet_NaN();
}

void release_samples(t_buffer& b) {
    if (b.b_samples) fill_nan(b.b_samples, static_cast<std::size_t>(b.b_frames) * b.b_nchans);
    std::free(b.b_samples);
    b.b_samples = nullptr;
}

}  // namespace

namespace standin::core {

Buffer* buffer_named(const char* name) {
    t_symbol* s = gensym(name);
    return is_buffer(s->s_thing) ? reinterpret_cast<Buffer*>(s->s_thing) : nullptr;
}

}  // namespace standin::core

namespace standin {

t_buffer* buffer_new(const char* name, long frames, long chans) {
    if (!name) return nullptr;
    buffer_delete(name);
    auto* b = static_cast<Buffer*>(std::calloc(1, sizeof(Buffer)));
    if (!b) return nullptr;
    b->b.b_obj.o_messlist = &buffer_marker;
    b->b.b_obj.o_magic = MAGIC;
    b->b.b_name = gensym(name);
    b->b.b_frames = frames > 0 ? frames : 0;
    b->b.b_nchans = chans > 0 ? chans : 1;
    b->b.b_samples = static_cast<float*>(
        std::calloc(static_cast<std::size_t>(b->b.b_frames) * b->b.b_nchans + 1, sizeof(float)));
    b->b.b_valid = 1;
    gensym(name)->s_thing = &b->b.b_obj;
    return &b->b;
}

void buffer_resize(const char* name, long frames, long chans) {
    Buffer* b = buffer_named(name);
    if (!b) return;
    frames = frames > 0 ? frames : 0;
    chans = chans > 0 ? chans : 1;
    auto* fresh = static_cast<float*>(
        std::calloc(static_cast<std::size_t>(frames) * chans + 1, sizeof(float)));
    if (!fresh) return;
    for (long f = 0; f < frames && f < b->b.b_frames; ++f)
        for (long c = 0; c < chans && c < b->b.b_nchans; ++c)
            fresh[f * chans + c] = b->b.b_samples[f * b->b.b_nchans + c];
    release_samples(b->b);
    b->b.b_samples = fresh;
    b->b.b_frames = frames;
    b->b.b_nchans = chans;
}

void buffer_delete(const char* name) {
    Buffer* b = buffer_named(name);
    if (!b) return;
    gensym(name)->s_thing = nullptr;
    release_samples(b->b);
    std::free(b);
}

t_buffer* buffer_find(const char* name) {
    Buffer* b = name ? buffer_named(name) : nullptr;
    return b ? &b->b : nullptr;
}

long buffer_views(const char* name) {
    Buffer* b = buffer_named(name);
    return b ? b->views : 0;
}

}  // namespace standin
