// What every host does alike when a class registers and an instance makes its
// outlets. Each host keeps its own class record (the Pd adapter's carries
// what Pd needs besides); these rules fill the fields both records have.
#pragma once

#include <vector>

#include "frame/host_api.h"

namespace tk::common {

// A registered message: its handler and argument types (0-terminated list read).
struct Message {
    method fn;
    std::vector<short> types;
};

inline std::vector<short> type_list(const short* types) {
    std::vector<short> out;
    for (const short* t = types; t && *t; ++t) out.push_back(*t);
    return out;
}

// setup: the constructor, destructor, argument types and record size (never
// smaller than the signal-object header every record starts with).
template <class Class>
void fill_class(Class& c, const char* name, new_method ctor, free_method dtor, long size,
                const short* types) {
    const long header = static_cast<long>(sizeof(t_pxobject));
    c.name = name;
    c.ctor = ctor;
    c.dtor = dtor;
    c.size = size < header ? header : size;
    c.types = type_list(types);
}

// addmess: the selector's handler, replacing one registered before.
template <class Class>
const Message& add_message(Class& c, t_symbol* selector, method fn, const short* types) {
    Message& m = c.messages[selector];
    m = Message{fn, type_list(types)};
    return m;
}

// True for the messages only the host sends ("dsp", "assist", "dblclick").
inline bool is_internal(const Message& m) {
    return !m.types.empty() && m.types[0] == A_CANT;
}

// addftx / addinx: the handler of extra inlet n, 1 to 9; other numbers are ignored.
template <class Class>
void add_float_inlet_handler(Class& c, float_method fn, long n) {
    if (n >= 1 && n <= 9) c.ftx[n] = fn;
}
template <class Class>
void add_int_inlet_handler(Class& c, int_method fn, long n) {
    if (n >= 1 && n <= 9) c.inx[n] = fn;
}

// The order of outlets: each new outlet stands left of those made before, so
// outlets meant to sit right are made first.
template <class Outlet>
void add_outlet(std::vector<Outlet*>& outlets, Outlet* o) {
    outlets.insert(outlets.begin(), o);
}

}  // namespace tk::common
