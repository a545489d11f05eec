// buffers/buffers.h on Max's buffer~: the record bound to a name's s_thing is
// read at its own offsets (max_abi.h) into a copy laid out as our objects read
// it. A copy is made at every find, so it shows the buffer as it is now; the
// object finds its buffer again each block, as it does in every host.
//
// This file stands in for buffers/buffers.cpp in the Max build.

#include "buffers/buffers.h"
#include "hosts/max/max_abi.h"

namespace tk::buffers {

namespace {

// One copy per name, in a fixed table: finding never allocates, so it is safe
// in a perform routine. A name beyond the table reuses the oldest slot.
struct Copy {
    t_symbol* name;
    t_buffer view;
};
constexpr int COPIES = 256;
Copy copies[COPIES];
int next_copy = 0;

t_buffer* copy_for(t_symbol* name) {
    for (Copy& c : copies)
        if (c.name == name) return &c.view;
    Copy& c = copies[next_copy];
    next_copy = (next_copy + 1) % COPIES;
    c.name = name;
    return &c.view;
}

max::t_object* buffer_object(t_symbol* name) {
    if (!name) return nullptr;
    max::t_object* thing = reinterpret_cast<max::t_symbol*>(name)->s_thing;
    if (!thing) return nullptr;
    static max::t_symbol* const buffer_class = max::gensym("buffer~");
    return max::object_classname(thing) == buffer_class ? thing : nullptr;
}

}  // namespace

t_buffer* find(t_symbol* name) {
    max::t_object* thing = buffer_object(name);
    if (!thing) return nullptr;
    const auto* b = reinterpret_cast<const max::t_buffer*>(thing);
    t_buffer* view = copy_for(name);
    view->b_obj = {nullptr, thing};
    view->b_name = name;
    view->b_samples = b->b_samples;
    view->b_frames = b->b_frames;
    view->b_nchans = b->b_nchans;
    view->b_valid = b->b_valid;
    return view;
}

void open_view(t_symbol* name) {
    if (max::t_object* thing = buffer_object(name))
        max::object_method(thing, max::gensym("dblclick"));
}

}  // namespace tk::buffers
