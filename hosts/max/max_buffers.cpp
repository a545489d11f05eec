// buffers/buffers.h on Max's buffer~, through the supported calls: each
// instance keeps a buffer reference per name it looks up (buffer_ref_new, freed
// with object_free, following its name through the instance's "notify"), and a
// lookup locks the buffer's samples (buffer_locksamples) for the rest of the
// entry it is made in: the audio block, handler, clock or deferred routine.
// The adapter unlocks them when that entry ends, so no lock is held from one
// block to the next and Max may reallocate the samples between two blocks.
// Frames and channels come from buffer_getframecount/buffer_getchannelcount. A
// buffer whose samples cannot be locked reads as invalid, without samples.
//
// This file stands in for buffers/buffers.cpp in the Max build.

#include "buffers/buffers.h"
#include "hosts/max/max_instance.h"

namespace tk {
namespace maxhost {

namespace {

BufferSlot* slot_for(Buffers& bs, t_symbol* name) {
    BufferSlot* oldest = &bs.slots[0];
    for (BufferSlot& s : bs.slots) {
        if (s.name == name && s.ref) return &s;
        if (!s.ref) {
            if (oldest->ref) oldest = &s;
        } else if (oldest->ref && s.used < oldest->used) {
            oldest = &s;
        }
    }
    BufferSlot& s = *oldest;
    if (s.ref) {
        max::buffer_ref_set(s.ref, reinterpret_cast<max::t_symbol*>(name));
    } else {
        s.ref = max::buffer_ref_new(current().box, reinterpret_cast<max::t_symbol*>(name));
        if (!s.ref) return nullptr;
    }
    s.name = name;
    s.view = {};
    return &s;
}

bool holds(const Locks& l, max::t_buffer_obj* b) {
    for (int k = 0; k < l.count; ++k)
        if (l.held[k] == b) return true;
    return false;
}

// The samples this entry locked for b already.
float* locked_samples(const Buffers& bs, max::t_buffer_obj* b) {
    for (const BufferSlot& s : bs.slots)
        if (s.ref && s.view.b_obj.o_host == b && s.view.b_samples) return s.view.b_samples;
    return nullptr;
}

}  // namespace

void unlock_all(Locks& l) {
    for (int k = 0; k < l.count; ++k) {
        if (l.edits) max::buffer_setdirty(l.held[k]);
        max::buffer_unlocksamples(l.held[k]);
    }
    l.count = 0;
}

void free_buffers(Buffers& bs) {
    for (BufferSlot& s : bs.slots) {
        if (s.ref) max::object_free(s.ref);
        s = {};
    }
}

void notify_buffers(Buffers& bs, max::t_symbol* s, max::t_symbol* msg, void* sender, void* data) {
    for (BufferSlot& slot : bs.slots)
        if (slot.ref) max::buffer_ref_notify(slot.ref, s, msg, sender, data);
}

}  // namespace maxhost

namespace buffers {

t_buffer* find(t_symbol* name) {
    maxhost::Current& now = maxhost::current();
    if (!name || !now.buffers || !now.locks) return nullptr;
    maxhost::BufferSlot* s = maxhost::slot_for(*now.buffers, name);
    if (!s) return nullptr;
    s->used = ++now.buffers->clock;
    max::t_buffer_obj* b = max::buffer_ref_getobject(s->ref);
    if (!b) return nullptr;
    maxhost::Locks& l = *now.locks;
    float* samples = nullptr;
    if (maxhost::holds(l, b)) {
        samples = maxhost::locked_samples(*now.buffers, b);
    } else if (l.count < maxhost::Locks::ROOM) {
        samples = max::buffer_locksamples(b);
        if (samples) l.held[l.count++] = b;
    }
    t_buffer& v = s->view;
    v.b_obj = {nullptr, b};
    v.b_name = name;
    v.b_samples = samples;
    v.b_frames = samples ? static_cast<long>(max::buffer_getframecount(b)) : 0;
    v.b_nchans = static_cast<long>(max::buffer_getchannelcount(b));
    v.b_valid = samples ? 1 : 0;
    return &v;
}

void open_view(t_symbol* name) {
    if (!name) return;
    max::t_object* thing = reinterpret_cast<max::t_symbol*>(name)->s_thing;
    static max::t_symbol* const buffer_class = max::gensym("buffer~");
    if (thing && max::object_classname(thing) == buffer_class)
        max::object_method(thing, max::gensym("dblclick"));
}

}  // namespace buffers
}  // namespace tk
