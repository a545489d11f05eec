// What every host does alike when a class registers and an instance makes its
// outlets. Each host's class record holds a `ClassRecord` (what every host keeps
// of a class) beside what that host needs besides; these rules fill it.
#pragma once

#include <string>
#include <unordered_map>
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

// What a class registers through the frame, the same in every host. The
// class's symbol stays in each host's own record: the Pd adapter keeps it in
// the header other externals read.
struct ClassRecord {
    std::string name;
    new_method ctor = nullptr;
    free_method dtor = nullptr;
    long size = 0;
    std::vector<short> types;
    std::unordered_map<t_symbol*, Message> messages;
    bang_method bang = nullptr;
    float_method fl = nullptr;
    int_method in = nullptr;
    float_method ftx[10] = {};
    int_method inx[10] = {};
};

// setup: the constructor, destructor, argument types and record size (never
// smaller than the signal-object header every record starts with).
inline void fill_class(ClassRecord& c, const char* name, new_method ctor, free_method dtor,
                       long size, const short* types) {
    const long header = static_cast<long>(sizeof(t_pxobject));
    c.name = name;
    c.ctor = ctor;
    c.dtor = dtor;
    c.size = size < header ? header : size;
    c.types = type_list(types);
}

// addmess: the selector's handler, replacing one registered before.
inline const Message& add_message(ClassRecord& c, t_symbol* selector, method fn,
                                  const short* types) {
    Message& m = c.messages[selector];
    m = Message{fn, type_list(types)};
    return m;
}

// True for the messages only the host sends ("dsp", "assist", "dblclick").
inline bool is_internal(const Message& m) {
    return !m.types.empty() && m.types[0] == A_CANT;
}

// addftx / addinx: the handler of extra inlet n, 1 to 9; other numbers are ignored.
inline void add_float_inlet_handler(ClassRecord& c, float_method fn, long n) {
    if (n >= 1 && n <= 9) c.ftx[n] = fn;
}
inline void add_int_inlet_handler(ClassRecord& c, int_method fn, long n) {
    if (n >= 1 && n <= 9) c.inx[n] = fn;
}

// The order of outlets: each new outlet stands left of those made before, so
// outlets meant to sit right are made first.
template <class Outlet>
void add_outlet(std::vector<Outlet*>& outlets, Outlet* o) {
    outlets.insert(outlets.begin(), o);
}

}  // namespace tk::common
