// The Max stand-in host's state, record kinds and atoms.
#include "hosts/max/standin/state.h"

using namespace standin::core;

namespace standin::core {

// Only the addresses count: is_clock, is_buffer and is_ref compare a record's o_messlist with them
// to tell its kind.
char clock_marker, buffer_marker, ref_marker;

State& S() {
    static State s;
    return s;
}

// Recursive, so a thread already holding the lock can call a helper that takes it again.
std::recursive_mutex& host_lock() {
    static std::recursive_mutex m;
    return m;
}
thread_local bool in_perform = false;
thread_local long current_inlet = 0;

// Compares the address without reading through it, so an unknown pointer or null just gives null.
Object* object_of(void* x) {
    auto it = S().objects.find(static_cast<t_object*>(x));
    return it == S().objects.end() ? nullptr : it->second.get();
}

bool is_clock(void* x) {
    // Reads the header, so a non-null x must point to a live record.
    return x && static_cast<t_object*>(x)->o_messlist == &clock_marker;
}
bool is_buffer(void* x) {
    return x && static_cast<t_object*>(x)->o_messlist == &buffer_marker;
}
bool is_ref(void* x) {
    return x && static_cast<t_object*>(x)->o_messlist == &ref_marker;
}

t_atom atom_of(const std::string& w) {
    t_atom a{};
    char* end = nullptr;
    // On an empty word strtoll stops at the terminator at once, which would pass for the number 0.
    if (!w.empty()) {
        long long n = std::strtoll(w.c_str(), &end, 10);
        if (*end == '\0') {
            a.a_type = A_LONG;
            a.a_w.w_long = n;
            return a;
        }
        // "2.5" stops strtoll at the point and "1e3" at the e, so both become floats here.
        double f = std::strtod(w.c_str(), &end);
        if (*end == '\0') {
            a.a_type = A_FLOAT;
            a.a_w.w_float = f;
            return a;
        }
    }
    a.a_type = A_SYM;
    a.a_w.w_sym = gensym(w.c_str());
    return a;
}

std::vector<t_atom> parse(const char* text) {
    std::vector<t_atom> out;
    std::string w;
    for (const char* p = text;; ++p) {
        if (*p == ' ' || *p == '\0') {
            // The terminator also ends a word, so the last one is kept; repeated spaces add no
            // empty atoms.
            if (!w.empty()) out.push_back(atom_of(w));
            w.clear();
            if (!*p) break;
        } else {
            w += *p;
        }
    }
    return out;
}

bool is_number(const t_atom& a) {
    return a.a_type == A_LONG || a.a_type == A_FLOAT;
}
double number(const t_atom& a) {
    return a.a_type == A_LONG ? static_cast<double>(a.a_w.w_long) : a.a_w.w_float;
}
// A float as an integer: truncated, saturating at the 64-bit range, NaN 0.
t_atom_long whole(const t_atom& a) {
    if (a.a_type == A_LONG) return a.a_w.w_long;
    const double f = a.a_w.w_float;
    if (!(f == f)) return 0;
    // The bound is 2^63, one past the largest integer; casting it would be undefined.
    if (f >= 9.2233720368547758e18) return std::numeric_limits<t_atom_long>::max();
    if (f <= -9.2233720368547758e18) return std::numeric_limits<t_atom_long>::min();
    return static_cast<t_atom_long>(f);
}

}  // namespace standin::core
