/*
 * Builds, tests and reads atoms, the tagged values that carry message arguments. The constructors
 * and the two number readers are the base: convert uses them to fit a whole list to registered
 * type codes, and the index-based readers use them to pick single arguments. Longs and floats
 * stand in for each other throughout, while symbols and numbers never do. Nothing here keeps state
 * between calls.
 */
#include "hosts/common/atoms.h"

#include "frame/frame.h"

namespace tk::atoms {

bool is_number(const t_atom& a) {
    return a.a_type == A_FLOAT || a.a_type == A_LONG;
}
double number(const t_atom& a) {
    // An atom that is not a float is read as a long without a check, so callers test is_number
    // first.
    return a.a_type == A_FLOAT ? a.a_w.w_float : static_cast<double>(a.a_w.w_long);
}
long whole(const t_atom& a) {
    // A long is returned directly, since a trip through floating point could lose low digits.
    return a.a_type == A_LONG ? a.a_w.w_long : truncate<long>(a.a_w.w_float);
}

t_atom of_float(double f) {
    t_atom a{};
    a.a_type = A_FLOAT;
    a.a_w.w_float = static_cast<float>(f);
    return a;
}
t_atom of_long(long n) {
    t_atom a{};
    a.a_type = A_LONG;
    a.a_w.w_long = n;
    return a;
}
t_atom of_symbol(t_symbol* s) {
    t_atom a{};
    a.a_type = A_SYM;
    a.a_w.w_sym = s;
    return a;
}

// One index walks the atoms as the codes are read. Codes A_LONG, A_DEFFLOAT with the single atom
// 2.7 give 2, then 0.0. After a false return, out may hold the atoms converted so far.
bool convert(std::span<const short> types, std::span<const t_atom> in, std::vector<t_atom>& out) {
    out.clear();
    std::size_t i = 0;
    for (short t : types) {
        if (t == A_NOTHING) break;
        if (t == A_GIMME) {
            if (i < in.size()) out.insert(out.end(), in.begin() + static_cast<long>(i), in.end());
            return true;
        }
        // an optional code is its required code with "absent reads as 0 (or the empty symbol)"
        const bool optional = t == A_DEFLONG || t == A_DEFFLOAT || t == A_DEFSYM;
        short kind = t;
        if (t == A_DEFLONG) kind = A_LONG;
        if (t == A_DEFFLOAT) kind = A_FLOAT;
        if (t == A_DEFSYM) kind = A_SYM;
        // Other codes, A_CANT among them, fail here even when no atoms were given.
        if (kind != A_LONG && kind != A_FLOAT && kind != A_SYM) return false;
        if (i >= in.size()) {
            if (!optional) return false;
            out.push_back(kind == A_LONG    ? of_long(0)
                          : kind == A_FLOAT ? of_float(0)
                                            : of_symbol(gensym("")));
            continue;
        }
        const t_atom& a = in[i++];
        if (kind == A_SYM ? a.a_type != A_SYM : !is_number(a)) return false;
        out.push_back(kind == A_LONG    ? of_long(whole(a))
                      : kind == A_FLOAT ? of_float(number(a))
                                        : a);
    }
    // Atoms beyond the last code are ignored, not refused.
    return true;
}

}  // namespace tk::atoms

// The argument readers of the host interface.
namespace tk {

using atoms::is_number;
using atoms::number;
using atoms::whole;

double atom_getfloatarg(long index, long argc, const t_atom* argv) {
    // A symbol reads as 0, just like an absent atom.
    if (index < 0 || index >= argc || !argv || !is_number(argv[index])) return 0;
    return number(argv[index]);
}
long atom_getintarg(long index, long argc, const t_atom* argv) {
    if (index < 0 || index >= argc || !argv || !is_number(argv[index])) return 0;
    return whole(argv[index]);
}
t_symbol* atom_getsymarg(long index, long argc, const t_atom* argv) {
    if (index < 0 || index >= argc || !argv || argv[index].a_type != A_SYM) return gensym("");
    return argv[index].a_w.w_sym;
}
long atom_arg_getfloat(float* dst, long index, long argc, const t_atom* argv) {
    // Only a missing atom or destination returns 1. An atom of the wrong kind returns 0 and leaves
    // *dst alone, so a default stored there beforehand survives.
    if (index < 0 || index >= argc || !argv || !dst) return 1;
    if (is_number(argv[index])) *dst = static_cast<float>(number(argv[index]));
    return 0;
}
long atom_arg_getdouble(double* dst, long index, long argc, const t_atom* argv) {
    if (index < 0 || index >= argc || !argv || !dst) return 1;
    if (is_number(argv[index])) *dst = number(argv[index]);
    return 0;
}
long atom_arg_getlong(long* dst, long index, long argc, const t_atom* argv) {
    if (index < 0 || index >= argc || !argv || !dst) return 1;
    if (is_number(argv[index])) *dst = whole(argv[index]);
    return 0;
}
long atom_arg_getsym(t_symbol** dst, long index, long argc, const t_atom* argv) {
    if (index < 0 || index >= argc || !argv || !dst) return 1;
    if (argv[index].a_type == A_SYM) *dst = argv[index].a_w.w_sym;
    return 0;
}

}  // namespace tk
