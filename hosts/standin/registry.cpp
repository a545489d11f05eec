// The stand-in host: the class registry: registration, plug-ins, the host's own classes and message
// dispatch.
#include "hosts/standin/state.h"

namespace tk::host::detail {

// Builds the host's classes through the same calls a plug-in uses. Those calls act on S().current,
// so it is saved and put back for whatever registration was under way.
void register_own_classes() {
    static bool done = false;
    if (done) return;
    done = true;
    static const short gimme[] = {A_GIMME, 0};
    static const short cant[] = {A_CANT, 0};
    t_class* saved = S().current;
    // setup fills buffer_class and makes it current, so the addmess below goes to this class and
    // the pointer can be used right after.
    setup(&buffer_class, "buffer~", buffer_new_instance, buffer_free_instance, sizeof(Buffer),
          gimme);
    addmess(reinterpret_cast<method>(buffer_dblclick), "dblclick", cant);
    buffer_class->internal = true;
    setup(&source_class, "tk.source~", source_new, probe_free, sizeof(Probe), gimme);
    addmess(reinterpret_cast<method>(source_dsp), "dsp", cant);
    z_add_signalmethod();
    source_class->internal = true;
    setup(&tap_class, "tk.tap~", tap_new, probe_free, sizeof(Probe), gimme);
    addmess(reinterpret_cast<method>(tap_dsp), "dsp", cant);
    z_add_signalmethod();
    tap_class->internal = true;
    S().current = saved;
}

// Its constructor runs with the program's static initialisation, so the host's own classes are
// found by require_class without a plug-in file.
struct Init {
    Init() { register_own_classes(); }
} init_once;

}  // namespace tk::host::detail

namespace tk {
using namespace tk::host;
using namespace tk::host::detail;

// Opens a registration: the add calls that follow go to this class until the next setup, or until
// load_plugin clears the current class. The slot may be null when the caller doesn't need the
// pointer.
void setup(t_class** slot, const char* name, new_method ctor, free_method dtor, long size,
           const short* types) {
    // A class registered again (its plug-in's `main` run twice) keeps its record,
    // so that instances made before still point at a live class.
    std::unique_ptr<t_class>& held = S().classes[name];
    if (!held) held = std::make_unique<t_class>();
    // Only the contents are reset, not the address: handlers from an earlier registration go,
    // while instances that hold the pointer see the new ones.
    t_class* c = held.get();
    *c = t_class{};
    common::fill_class(c->base, name, ctor, dtor, size, types);
    c->sym = gensym(name);
    S().current = c;
    if (slot) *slot = c;
}

// Without a current class the call is silently ignored, as with the other add calls. Messages are
// stored under the symbol's pointer, so a lookup has to go through gensym too.
void addmess(method fn, const char* selector, const short* types) {
    if (!S().current) return;
    common::add_message(S().current->base, gensym(selector), fn, types);
}

// One handler per class: a later call replaces the former.
void addbang(bang_method fn) {
    if (S().current) S().current->base.bang = fn;
}

// Takes numbers arriving at inlet 0 or a further signal inlet; inlets made by floatin or intin use
// the addftx and addinx handlers instead.
void addfloat(float_method fn) {
    if (S().current) S().current->base.fl = fn;
}

void addint(int_method fn) {
    if (S().current) S().current->base.in = fn;
}

void addftx(float_method fn, long n) {
    if (S().current) common::add_float_inlet_handler(S().current->base, fn, n);
}

void addinx(int_method fn, long n) {
    if (S().current) common::add_int_inlet_handler(S().current->base, fn, n);
}

void z_add_signalmethod() {
    if (S().current) S().current->signal = true;
}

t_symbol* ob_sym(t_object* x) {
    return x && x->o_class ? x->o_class->sym : nullptr;
}

// Gives the bare function, whatever its declared types, so the caller has to know its signature
// before casting. Null when the class has no such message.
method getfn(t_object* x, t_symbol* selector) {
    if (!x || !x->o_class) return nullptr;
    auto it = x->o_class->base.messages.find(selector);
    return it == x->o_class->base.messages.end() ? nullptr : it->second.fn;
}

// Equal names give the same pointer for as long as the table keeps them, which is why message
// tables can be keyed by symbol and compared without looking at the text.
t_symbol* gensym(const char* name) {
    guard::Suspend quiet;  // symbols are the host's, made once
    auto& m = S().symbols;
    auto it = m.find(name);
    if (it != m.end()) return it->second.get();
    auto s = std::make_unique<t_symbol>();
    auto key = std::string(name);
    auto [pos, _] = m.emplace(key, std::move(s));
    // The name points at the table's own key and not at the caller's text, which may go away. An
    // entry must therefore stay put while its symbol is in use.
    pos->second->s_name = pos->first.c_str();
    pos->second->s_thing = nullptr;
    return pos->second.get();
}

}  // namespace tk

namespace tk::host {
using namespace tk::host::detail;

// ===========================================================================
// Driving the host.
void set_plugin_dir(const std::string& dir) {
    S().plugin_dir = dir;
}

const std::string& plugin_dir() {
    return S().plugin_dir;
}

// Opens the file, finds its `main` and runs it; the classes register themselves from there through
// setup.
bool load_plugin(const std::string& path, std::string* why) {
    // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a later call.
    // RTLD_LOCAL keeps one plug-in's names out of the way of the next.
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        if (why) *why = dlerror();
        return false;
    }
    using entry = int (*)();
    auto fn = reinterpret_cast<entry>(dlsym(h, "main"));
    if (!fn) {
        if (why) *why = path + ": no main";
        dlclose(h);
        return false;
    }
    // Kept open even if `main` fails below, since classes it registered by then hold pointers into
    // its code.
    S().handles.push_back(h);
    // An add call made before the plug-in's first setup must not land on a class of another
    // plug-in; clearing again afterwards closes the last class.
    S().current = nullptr;
    int status = fn();
    S().current = nullptr;
    if (status != 0) {
        if (why) *why = path + ": main returned " + std::to_string(status);
        return false;
    }
    return true;
}

// Counts rather than indexes, because operator[] would insert an empty record and make the class
// look loaded.
bool class_loaded(const std::string& name) {
    return S().classes.count(name) != 0;
}

bool class_is_signal(const std::string& name) {
    auto it = S().classes.find(name);
    return it != S().classes.end() && it->second->signal;
}

// Looks only at the message table, so a class that handles bang through addbang alone gives false
// for "bang".
bool class_understands(const std::string& name, const std::string& selector) {
    auto it = S().classes.find(name);
    return it != S().classes.end() && it->second->base.messages.count(gensym(selector.c_str()));
}

// On false, out is left as it was.
bool class_info(const std::string& name, ClassInfo& out) {
    auto it = S().classes.find(name);
    if (it == S().classes.end()) return false;
    const t_class& c = *it->second;
    out = {};
    out.ctor_types = c.base.types;
    for (const auto& [sym, m] : c.base.messages) out.messages.emplace_back(sym->s_name, m.types);
    // The table is keyed by symbol pointer, so its own order says nothing about the names; sorting
    // makes the result repeatable.
    std::sort(out.messages.begin(), out.messages.end());
    out.bang = c.base.bang != nullptr;
    out.number_float = c.base.fl != nullptr;
    out.number_int = c.base.in != nullptr;
    for (long n = 0; n < 10; ++n) {
        if (c.base.ftx[n]) out.float_inlets.push_back(n);
        if (c.base.inx[n]) out.int_inlets.push_back(n);
    }
    return true;
}

// A loaded class returns at once, before the name is checked. Otherwise "player~" becomes
// "<plugin_dir>/player~.so", while "a/b", "..", and an empty name are refused without touching the
// disk.
bool require_class(const std::string& name, std::string* why) {
    if (class_loaded(name)) return true;
    // the name becomes a file name in the plug-in folder: no other folder may be reached
    if (name.empty() || name.find('/') != std::string::npos || name[0] == '.') {
        if (why) *why = "not a class name: " + name;
        return false;
    }
    std::string path = S().plugin_dir + "/" + name + ".so";
    if (!load_plugin(path, why)) return false;
    // A plug-in may run well and yet register another name. That class stays loaded, but this
    // request still fails.
    if (!class_loaded(name)) {
        if (why) *why = path + " did not register " + name;
        return false;
    }
    return true;
}

t_atom float_atom(double f) {
    return atoms::of_float(f);
}

t_atom long_atom(long n) {
    return atoms::of_long(n);
}

t_atom sym_atom(const char* s) {
    return atoms::of_symbol(gensym(s));
}

// Splits at white space and tries each word as a long, then as a decimal float, and else makes it
// a symbol. Blank text gives an empty list.
std::vector<t_atom> parse_atoms(const std::string& text) {
    std::vector<t_atom> out;
    std::size_t p = 0;
    while (p < text.size()) {
        while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
        if (p >= text.size()) break;
        std::size_t e = p;
        while (e < text.size() && !std::isspace(static_cast<unsigned char>(text[e]))) ++e;
        std::string w = text.substr(p, e - p);
        p = e;
        char* end = nullptr;
        // strtol sets errno only on failure, so an old ERANGE would otherwise turn a good integer
        // into a float.
        errno = 0;
        long n = std::strtol(w.c_str(), &end, 10);
        // The whole word has to be used up: "12" is a long, while "1e3" stops at the e and becomes
        // the float 1000 below. "99999999999999999999" overflows and becomes a float as well.
        if (*end == '\0' && errno != ERANGE) {
            out.push_back(long_atom(n));
            continue;
        }
        // decimal numbers only: "inf", "nan", "0x1f" and "1e999" stay symbols;
        // a whole number beyond a long is a float
        bool decimal = w.find_first_not_of("0123456789.eE+-") == std::string::npos &&
                       w.find_first_of("0123456789") != std::string::npos;
        double f = decimal ? std::strtod(w.c_str(), &end) : 0.0;
        // end now comes from strtod. "1-2" passes the character test but stops at the second sign,
        // so it stays a symbol.
        if (decimal && *end == '\0' && std::isfinite(f)) {
            out.push_back(float_atom(f));
            continue;
        }
        out.push_back(sym_atom(w.c_str()));
    }
    return out;
}

// Not an exact inverse of parse_atoms: %g keeps six significant digits, so 0.123456789 gives
// "0.123457", and the float 2 gives "2", which reads back as a long.
std::string atoms_text(std::span<const t_atom> atoms) {
    std::string s;
    char num[64];
    for (const t_atom& a : atoms) {
        if (!s.empty()) s += ' ';
        if (a.a_type == A_SYM)
            s += a.a_w.w_sym->s_name;
        else if (a.a_type == A_LONG)
            s += std::to_string(a.a_w.w_long);
        else {
            std::snprintf(num, sizeof num, "%g", static_cast<double>(a.a_w.w_float));
            s += num;
        }
    }
    return s;
}

// Tries a number first, then bang, then the message table. True means a handler was called, not
// that the object was content with the message.
bool send(t_object* x, const std::string& selector, const std::vector<t_atom>& args, long inlet) {
    Instance* i = info(x);
    if (!i) return false;
    t_class* c = i->c;
    const char* cname = c->base.name.c_str();
    if (inlet < 0 || inlet >= static_cast<long>(i->inlets.size())) {
        host_error("%s: no inlet %ld", cname, inlet);
        return false;
    }
    // Blocks the handler allocates are charged to this instance, also when the message came from
    // another object's outlet.
    OwnerScope own(i);
    const Inlet& in = i->inlets[static_cast<std::size_t>(inlet)];
    auto* px = reinterpret_cast<t_pxobject*>(x);
    // Handlers get no inlet argument, so this is set before any of them runs.
    px->z_in = inlet;
    // A "float" without arguments, or with a symbol first, is no number and goes on to the message
    // table.
    bool number = (selector == "float" || selector == "int") && !args.empty() && is_number(args[0]);
    // a one-number list is that number, unless it reaches a class that takes lists
    if (selector == "list" && args.size() == 1 && is_number(args[0]) &&
        !(inlet == 0 && c->base.messages.count(gensym("list"))))
        number = true;
    if (number) {
        double v = num(args[0]);
        // A list holding the single long 5 counts as an int, one holding 5.0 as a float.
        bool as_int = selector == "int" || (selector == "list" && args[0].a_type == A_LONG);
        // Inlets made by floatin and intin go by their own handlers only; there is no falling back
        // to the class's general ones.
        if (in.kind == Inlet::Kind::floating || in.kind == Inlet::Kind::integer) {
            if (common::number_to_inlet(c->base.ftx, c->base.inx, in, x, v)) return true;
            host_error("%s: inlet %ld takes no numbers", cname, inlet);
            return false;
        }
        // The matching handler is preferred, but either will do: an int 3 sent to a class with
        // only a float handler arrives as 3.0, and a float sent to a class with only an int
        // handler is truncated.
        if (as_int && c->base.in)
            c->base.in(x, truncate<long>(v));
        else if (c->base.fl)
            c->base.fl(x, v);
        else if (c->base.in)
            c->base.in(x, truncate<long>(v));
        else {
            host_error("%s: doesn't understand \"%s\"", cname, selector.c_str());
            return false;
        }
        return true;
    }
    // Without an addbang handler, a bang goes on and may still be found in the table.
    if (selector == "bang" && inlet == 0 && c->base.bang) {
        c->base.bang(x);
        return true;
    }
    // Further signal inlets pass this test and take named messages just as inlet 0 does.
    if (inlet != 0 && in.kind != Inlet::Kind::signal) {
        host_error("%s: inlet %ld takes only numbers", cname, inlet);
        return false;
    }
    // a list that starts with a symbol is that message
    std::string sel = selector;
    std::vector<t_atom> rest = args;
    auto it = c->base.messages.find(gensym(sel.c_str()));
    // Only when the class has no "list" message of its own: the list "setbuf drums" then becomes
    // setbuf with the argument drums.
    if (it == c->base.messages.end() && sel == "list" && !args.empty() && args[0].a_type == A_SYM) {
        sel = args[0].a_w.w_sym->s_name;
        rest.erase(rest.begin());
        it = c->base.messages.find(gensym(sel.c_str()));
    }
    // Messages marked internal are refused here as if unknown; assist and dblclick look theirs up
    // directly.
    if (it == c->base.messages.end() || common::is_internal(it->second)) {
        host_error("%s: doesn't understand \"%s\"", cname, sel.c_str());
        return false;
    }
    std::vector<t_atom> typed;
    bool gimme = false;
    if (!convert(it->second.types, rest, typed, gimme)) {
        host_error("%s: bad arguments for message \"%s\"", cname, sel.c_str());
        return false;
    }
    // The handler gets the converted atoms with their count, whatever types it declared, so the
    // checking has to be done by now.
    reinterpret_cast<typed_method>(it->second.fn)(x, gensym(sel.c_str()),
                                                  static_cast<long>(typed.size()), typed.data());
    return true;
}

// Text that starts with a number goes out as a list, so "5" reaches send as a one-number list and
// is handled as the int 5. Empty text gives false without a console line.
bool send_text(t_object* x, const std::string& text, long inlet) {
    auto atoms = parse_atoms(text);
    if (atoms.empty()) return false;
    if (atoms[0].a_type != A_SYM) return send(x, "list", atoms, inlet);
    std::string sel = atoms[0].a_w.w_sym->s_name;
    atoms.erase(atoms.begin());
    return send(x, sel, atoms, inlet);
}

bool send_float(t_object* x, double f, long inlet) {
    return send(x, "float", {float_atom(f)}, inlet);
}

bool send_int(t_object* x, long n, long inlet) {
    return send(x, "int", {long_atom(n)}, inlet);
}

bool send_bang(t_object* x, long inlet) {
    return send(x, "bang", {}, inlet);
}

// The handler writes straight into a buffer of ASSIST_MAX bytes, and a longer start text is cut to
// fit. Without an object or an "assist" message, start comes back unchanged.
std::string assist(t_object* x, long kind, long index, const std::string& start) {
    Instance* i = info(x);
    if (!i) return start;
    auto it = i->c->base.messages.find(gensym("assist"));
    if (it == i->c->base.messages.end()) return start;
    char text[ASSIST_MAX];
    std::snprintf(text, sizeof text, "%s", start.c_str());
    OwnerScope own(i);
    reinterpret_cast<assist_method>(it->second.fn)(x, nullptr, kind, index, text);
    return text;
}

// The handler is called with the object alone. False, with nothing on the console, when the class
// has no such message.
bool dblclick(t_object* x) {
    Instance* i = info(x);
    if (!i) return false;
    auto it = i->c->base.messages.find(gensym("dblclick"));
    if (it == i->c->base.messages.end()) return false;
    OwnerScope own(i);
    reinterpret_cast<bang_method>(it->second.fn)(x);
    return true;
}

}  // namespace tk::host
