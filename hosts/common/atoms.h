// Atom reading shared by the host implementations: the argument readers of
// host_api.h are defined once, in atoms.cpp, and every host converts incoming
// atoms to a handler's registered types with the same rule.
#pragma once

#include <span>
#include <vector>

#include "frame/host_api.h"

namespace tk::atoms {

bool is_number(const t_atom& a);
double number(const t_atom& a);
// A number as an integer: truncated toward zero, saturating, NaN 0.
long whole(const t_atom& a);

t_atom of_float(double f);
t_atom of_long(long n);
t_atom of_symbol(t_symbol* s);

// Converts atoms to the registered argument types (0-terminated or ending with
// the span). Optional codes read an absent atom as 0 or the empty symbol; a
// list of any atoms takes what the codes before it left, as it is. False when
// a required atom is missing or an atom has the wrong kind.
bool convert(std::span<const short> types, std::span<const t_atom> in, std::vector<t_atom>& out);

}  // namespace tk::atoms
