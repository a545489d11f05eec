// The Max stand-in host's classes: setup, the messages a class registers, and
// what the tests ask about them.
#include "hosts/max/standin/state.h"

using namespace standin::core;

namespace standin::core {

// Takes the first type apart from the rest, since a variadic function needs a named parameter
// before its list. The others were promoted to int when passed, so va_arg must read int and narrow
// it. A_NOTHING ends the list and is not stored: A_LONG, A_NOTHING gives one entry, and A_NOTHING
// alone gives an empty vector.
std::vector<short> read_types(short first, va_list ap) {
    std::vector<short> types;
    for (short t = first; t != A_NOTHING; t = static_cast<short>(va_arg(ap, int))) {
        types.push_back(t);
        if (types.size() > 7) break;  // Max reads at most 7 typed entries
    }
    return types;
}

// Registers with the class that setup_v last made; without one the message is dropped. A selector
// registered twice keeps its place and gets the new handler and types, so the positions
// class_message counts by stay as they were.
void add_message(const std::string& sel, method fn, std::vector<short> types) {
    Class* c = S().current;
    if (!c) return;
    for (auto& [s, m] : c->messages)
        if (s == sel) {
            m = {fn, std::move(types)};
            return;
        }
    c->messages.push_back({sel, {fn, std::move(types)}});
}

void setup_v(void** slot, method ctor, method dtor, t_ptr_int size, short type, va_list ap) {
    auto c = std::make_unique<Class>();
    c->name = S().loading;
    c->ctor = ctor;
    c->dtor = dtor;
    // A record always starts with a t_object header, so a smaller or negative size is raised to
    // the header's size.
    c->size = size < static_cast<t_ptr_int>(sizeof(t_object)) ? sizeof(t_object) : size;
    c->types = read_types(type, ap);
    S().current = c.get();
    // The slot and S().current hold the bare address. Moving the unique_ptr into the map leaves
    // the Class where it is, so both stay good while the map keeps that entry.
    if (slot) *slot = c.get();
    S().classes[c->name] = std::move(c);
}

void addmess_v(method fn, const char* selector, short type, va_list ap) {
    std::vector<short> types = read_types(type, ap);
    if (selector) add_message(selector, fn, std::move(types));
}

}  // namespace standin::core

namespace max {
extern "C" {

void setup(void** slot, method ctor, method dtor, t_ptr_int size, method, short type, ...) {
    va_list ap;
    va_start(ap, type);
    setup_v(slot, ctor, dtor, size, type, ap);
    va_end(ap);
}

void addmess(method fn, const char* selector, short type, ...) {
    va_list ap;
    va_start(ap, type);
    addmess_v(fn, selector, type, ap);
    va_end(ap);
}
void addbang(method fn) {
    add_message("bang", fn, {});
}
void addint(method fn) {
    add_message("int", fn, {A_LONG});
}
void addfloat(method fn) {
    add_message("float", fn, {A_FLOAT});
}
void addinx(method fn, short n) {
    add_message("in" + std::to_string(n), fn, {A_LONG});
}
void addftx(method fn, short n) {
    add_message("ft" + std::to_string(n), fn, {A_FLOAT});
}

// One record is kept per spelling, so symbols can be compared by address. Null counts as the empty
// name. The lock covers both the lookup and the filling of a new slot, so two threads asking for
// one name get the same symbol.
t_symbol* gensym(const char* name) {
    std::string key = name ? name : "";
    Hold h(host_lock());
    auto& slot = S().symbols[key];
    if (!slot) {
        slot = std::make_unique<t_symbol>();
        char* text = static_cast<char*>(std::malloc(key.size() + 1));
        std::memcpy(text, key.c_str(), key.size() + 1);
        slot->s_name = text;
    }
    return slot.get();
}

}  // extern "C"
}  // namespace max

namespace standin {

bool load(const char* path, char* why, std::size_t room) {
    auto fail = [&](const std::string& text) {
        if (why && room) std::snprintf(why, room, "%s", text.c_str());
        return false;
    };
    std::string reason;
    const Entry entry = open_external(path ? path : "", &reason);
    if (!entry.main && !entry.ext_main) return fail(reason);
    // the class is named after the file (or the bundle), as Max names a class
    // made with setup
    std::string name = path;
    while (!name.empty() && (name.back() == '/' || name.back() == '\\')) name.pop_back();
    std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    // A suffix is cut where it ends the name and nowhere else. With trailing separators and
    // folders already gone, "ext/foo~.mxo/" has become "foo~.mxo" and ends as "foo~".
    for (const char* suffix : {".mxe64", ".mxo", ".so"})
        if (std::size_t dot = name.rfind(suffix);
            dot != std::string::npos && dot + std::strlen(suffix) == name.size())
            name = name.substr(0, dot);
    // setup_v names the class from this, so it must be set before the entry point runs.
    S().loading = name;
    int rc = 0;
    if (entry.ext_main)
        entry.ext_main(nullptr);
    else
        rc = entry.main();
    S().loading.clear();
    if (rc != 0) return fail("main returned " + std::to_string(rc));
    if (!class_known(name.c_str())) return fail("main made no class");
    return true;
}

bool class_known(const char* name) {
    return name && S().classes.count(name);
}
bool class_is_signal(const char* name) {
    return class_known(name) && S().classes[name]->signal;
}
bool class_message(const char* name, long k, char* selector, std::size_t room, short* first_type) {
    if (!class_known(name) || k < 0) return false;
    const Class& c = *S().classes[name];
    if (k >= static_cast<long>(c.messages.size())) return false;
    const auto& [sel, m] = c.messages[static_cast<std::size_t>(k)];
    if (selector && room) std::snprintf(selector, room, "%s", sel.c_str());
    // A message registered without types reports A_NOTHING.
    if (first_type) *first_type = m.types.empty() ? short{A_NOTHING} : m.types[0];
    return true;
}

}  // namespace standin
