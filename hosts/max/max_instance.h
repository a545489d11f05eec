// What the two halves of the Max adapter share about the instance whose code
// runs on the calling thread: max_host.cpp enters and leaves instances,
// max_buffers.cpp keeps each instance's buffer~ references and the locks one
// entry took.
#pragma once

#include "frame/host_api.h"
#include "hosts/max/max_abi.h"

namespace tk::maxhost {

// One buffer~ name an instance looked up: Max's reference to it and the copy
// of its facts the object reads (the same copy at every lookup of the name,
// so an object may compare what it found with what it bound).
struct BufferSlot {
    t_symbol* name;
    max::t_buffer_ref* ref;
    unsigned long used;  // when it was last looked up, for reuse
    t_buffer view;
};

// An instance's buffer~ names; the oldest is reused for a new name.
struct Buffers {
    static constexpr int SLOTS = 8;
    BufferSlot slots[SLOTS];
    unsigned long clock;
};

// The buffer~ objects one entry into an instance locked, unlocked when it
// leaves (or steps aside): a lock never outlives the handler, clock, deferred routine or audio
// block that took it.
struct Locks {
    static constexpr int ROOM = 16;
    max::t_buffer_obj* held[ROOM];
    int count;
    bool edits;  // outside perform: mark the buffers changed when unlocking
};

// The instance whose code runs on this thread, its buffers and the locks of
// the innermost entry; null outside every entry.
struct Current {
    max::t_object* box;
    Buffers* buffers;
    Locks* locks;
    int aside_depth;  // entries opened by aside_begin, for aside_end
};
Current& current();

void unlock_all(Locks& locks);
void free_buffers(Buffers& buffers);
// "notify" of the instance, passed on to every reference it holds.
void notify_buffers(Buffers& buffers, max::t_symbol* s, max::t_symbol* msg, void* sender,
                    void* data);

}  // namespace tk::maxhost
