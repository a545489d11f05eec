// The stand-in host: the host's state and what every part uses.
#include "hosts/standin/state.h"

namespace tk::host::detail {

State& S() {
    static State* s = new State;  // lives as long as the process
    return *s;
}

Instance* info(t_object* x) {
    return x ? static_cast<Instance*>(x->o_host) : nullptr;
}

double num(const t_atom& a) {
    return atoms::number(a);
}

// Converts atoms to the registered types (the rule every host shares).
bool convert(const std::vector<short>& types, std::span<const t_atom> in, std::vector<t_atom>& out,
             bool& gimme) {
    gimme = !types.empty() && std::find(types.begin(), types.end(), A_GIMME) != types.end();
    return atoms::convert(types, in, out);
}

void mark_dirty() {
    if (S().running) S().dirty = true;
}

void forget(t_object* x) {
    State& st = S();
    st.queue.forget(x);
    for (auto& [name, sym] : st.symbols)
        if (sym->s_thing == x) sym->s_thing = nullptr;
}

}  // namespace tk::host::detail
