// The Max stand-in host's instances: records made with newobject, their
// inlets and outlets, and the dispatch of messages and numbers to them.
#include "hosts/max/standin/state.h"

using namespace standin::core;

namespace standin::core {

// A registered message called with atoms, in its registered form.
bool call(t_object* x, const std::string& sel, const Message& m, std::vector<t_atom> args) {
    // A null record only changes the name in the error texts; the handler is still called with x.
    Object* o = object_of(x);
    const char* cname = o ? o->c->name.c_str() : "?";
    // A handler registered without types takes the object alone, so atoms sent along are dropped.
    if (m.types.empty()) {
        as<none_fn>(m.fn)(x);
        return true;
    }
    const short t = m.types[0];
    // The handler gets the selector and all atoms. They belong to this call's args, so argv is
    // valid only until the handler returns.
    if (t == A_GIMME) {
        as<gimme_fn>(m.fn)(x, gensym(sel.c_str()), static_cast<long>(args.size()),
                           args.empty() ? nullptr : args.data());
        return true;
    }
    // Just one typed argument can be called here. Two or more types, such as A_LONG with A_LONG,
    // are refused, since calling through a one-argument function type would not match the handler.
    if (m.types.size() > 1 || t == A_CANT) {
        host_error("%s: standin: no call for the types of \"%s\"", cname, sel.c_str());
        return false;
    }
    const bool present = !args.empty();
    switch (t) {
        case A_LONG:
        case A_DEFLONG:
            // A given atom must be a number; a missing one passes only for the default form. With
            // no atoms A_DEFLONG calls the handler with 0, while A_LONG breaks out to the error
            // below. Atoms after the first are ignored.
            if (present ? !is_number(args[0]) : t == A_LONG) break;
            as<long_fn>(m.fn)(x, present ? whole(args[0]) : 0);
            return true;
        case A_FLOAT:
        case A_DEFFLOAT:
            if (present ? !is_number(args[0]) : t == A_FLOAT) break;
            as<double_fn>(m.fn)(x, present ? number(args[0]) : 0.0);
            return true;
        case A_SYM:
        case A_DEFSYM:
            // Numbers are not turned into symbols: a numeric atom ends in the error for both
            // forms.
            if (present ? args[0].a_type != A_SYM : t == A_SYM) break;
            as<sym_fn>(m.fn)(x, present ? args[0].a_w.w_sym : gensym(""));
            return true;
        default:
            break;
    }
    host_error("%s: bad arguments for message \"%s\"", cname, sel.c_str());
    return false;
}

// A message at the leftmost inlet, found by its selector as Max does.
bool send_message(t_object* x, const std::string& sel, std::vector<t_atom> args) {
    Object* o = object_of(x);
    if (!o) return false;
    // current_inlet is what proxy_getinlet reports while a handler runs, so it must be set before
    // the call.
    current_inlet = 0;
    const Message* m = o->c->find(sel);
    // A handler whose first type is A_CANT counts as unknown to senders of messages. The host
    // reaches such handlers by direct lookup instead, as assist and dblclick do, which skip this
    // test.
    if (!m || (!m->types.empty() && m->types[0] == A_CANT)) {
        host_error("%s: doesn't understand \"%s\"", o->c->name.c_str(), sel.c_str());
        return false;
    }
    return call(x, sel, *m, std::move(args));
}

// A number at an inlet: the number handlers at the leftmost inlet and the
// proxies of a signal object (proxy_getinlet tells them apart), "ftN" and
// "inN" at the inlets of floatin and intin.
bool send_number(t_object* x, long inlet, const t_atom& a) {
    Object* o = object_of(x);
    if (!o) return false;
    if (inlet < 0 || inlet >= static_cast<long>(o->inlets.size())) {
        host_error("%s: no inlet %ld", o->c->name.c_str(), inlet);
        return false;
    }
    const InletRec& in = o->inlets[static_cast<std::size_t>(inlet)];
    const bool is_long = a.a_type == A_LONG;
    std::string sel;
    t_atom v = a;
    // The inlet made with floatin(x, 2) turns a number into the message "ft2", and the value is
    // always converted: an int 3 arrives as 3.0. intin does the same with "in2" and a whole
    // number.
    if (in.kind == InletRec::Kind::floating) {
        sel = "ft" + std::to_string(in.number);
        v.a_type = A_FLOAT;
        v.a_w.w_float = number(a);
    } else if (in.kind == InletRec::Kind::integer) {
        sel = "in" + std::to_string(in.number);
        v.a_type = A_LONG;
        v.a_w.w_long = whole(a);
    } else {
        sel = is_long ? "int" : "float";
        // An int 5 sent to a class with only a "float" handler becomes "float" with 5.0. If
        // neither handler exists, the lookup below fails and the error names the type that was
        // sent, not the one tried last.
        if (!o->c->find(sel)) {  // Max turns one number into the other
            sel = is_long ? "float" : "int";
            v.a_type = is_long ? A_FLOAT : A_LONG;
            if (is_long)
                v.a_w.w_float = static_cast<double>(a.a_w.w_long);
            else
                v.a_w.w_long = whole(a);
        }
    }
    const Message* m = o->c->find(sel);
    if (!m) {
        host_error("%s: doesn't understand \"%s\"", o->c->name.c_str(), is_long ? "int" : "float");
        return false;
    }
    // Only proxies report their own number. The "ftN" and "inN" inlets report 0, as their selector
    // already tells them apart.
    current_inlet = in.kind == InletRec::Kind::proxy ? in.number : 0;
    bool done = call(x, sel, *m, {v});
    // Back to the leftmost inlet, so that a later proxy_getinlet outside this handler does not see
    // a stale number.
    current_inlet = 0;
    return done;
}

// Drops the routine records that point to o, which must happen before release_object destroys it.
void forget_routines(Object* o) {
    std::erase_if(S().routines, [o](const Routine& r) { return r.o == o; });
}

// Takes an instance apart in a fixed order: the class's destructor while the record can still be
// found, then whatever may still refer to the object, then the record, and the memory last. A
// pointer with no record is left alone.
void release_object(t_object* x) {
    auto it = S().objects.find(x);
    if (it == S().objects.end()) return;
    Object* o = it->second.get();
    if (o->c->dtor) as<free_fn>(o->c->dtor)(x);
    forget_routines(o);
    {
        // A deferred call left in the queue would later run on freed memory. The lock covers just
        // this block.
        Hold h(host_lock());
        std::erase_if(S().queue, [x](const Deferred& d) { return d.x == x; });
    }
    // Destroys the Object with its inlets and outlets, so o and any outlet pointer the external
    // kept are dead from here on. x is a separate calloc block and needs its own free.
    S().objects.erase(it);
    std::free(x);
}

}  // namespace standin::core

namespace max {
extern "C" {

void* newobject(void* cls) {
    auto* c = static_cast<Class*>(cls);
    if (!c) return nullptr;
    // The class's own size is allocated and zeroed, so its fields after the t_object header start
    // at 0. The host's record is kept apart, in S().objects under the address of x.
    auto* x = static_cast<t_object*>(std::calloc(1, static_cast<std::size_t>(c->size)));
    if (!x) return nullptr;
    x->o_messlist = c;
    x->o_magic = MAGIC;
    auto o = std::make_unique<Object>();
    o->c = c;
    // Inlet 0 exists from the start; typed_inlet relies on it and searches from 1.
    o->inlets.push_back({InletRec::Kind::main, 0});
    S().objects[x] = std::move(o);
    return x;
}

void freeobject(t_object* x) {
    if (!x) return;
    // Clocks come in as t_object pointers too and have no entry in S().objects, so they are sorted
    // out before release_object.
    if (is_clock(x)) {
        release_clock(reinterpret_cast<Clock*>(x));
        return;
    }
    release_object(x);
}

t_max_err object_free(void* x) {
    // Buffer references are tested first; clocks and instances go on to freeobject.
    if (is_ref(x)) {
        free_ref(static_cast<BufferRef*>(x));
        return 0;
    }
    freeobject(static_cast<t_object*>(x));
    return 0;
}

// Extra inlets stand right of the leftmost inlet and the signal proxies, each
// new one left of those made before.
static void* typed_inlet(void* x, short n, InletRec::Kind kind) {
    Object* o = object_of(x);
    if (!o || n < 1) return nullptr;
    // Skips the leftmost inlet and the proxies and inserts there, which pushes earlier typed
    // inlets right. floatin(x, 2) followed by floatin(x, 1) leaves main, proxies, ft1, ft2.
    std::size_t at = 1;
    while (at < o->inlets.size() && o->inlets[at].kind == InletRec::Kind::proxy) ++at;
    o->inlets.insert(o->inlets.begin() + static_cast<long>(at), {kind, n});
    // There is no inlet object to hand out; x serves as a non-null mark of success.
    return x;
}
void* floatin(void* x, short n) {
    return typed_inlet(x, n, InletRec::Kind::floating);
}
void* intin(void* x, short n) {
    return typed_inlet(x, n, InletRec::Kind::integer);
}

long proxy_getinlet(t_object* x) {
    Object* o = object_of(x);
    // Meaningful while a handler called by send_number runs; at other times current_inlet is 0.
    return o ? current_inlet : 0;
}

// Each new outlet stands left of those made before.
static void* new_outlet(void* x, bool signal) {
    Object* o = object_of(x);
    if (!o) return nullptr;
    // Inserting at the front makes index 0 the leftmost outlet: of two outlets made in turn, the
    // second is number 0. Each outlet has its own allocation, so the pointer given to the external
    // stays valid when the vector shifts.
    o->outlets.insert(o->outlets.begin(), std::make_unique<Outlet>(Outlet{signal, {}}));
    return o->outlets.front().get();
}
void* outlet_new(void* x, const char* type) {
    // A null type, or one other than "signal", makes a message outlet.
    return new_outlet(x, type && std::strcmp(type, "signal") == 0);
}
void* bangout(void* x) {
    return new_outlet(x, false);
}
void* floatout(void* x) {
    return new_outlet(x, false);
}
void* listout(void* x) {
    return new_outlet(x, false);
}
void* outlet_bang(void* o) {
    Hold h(host_lock());
    // A bang is logged with no atoms, which tells it from a float 0, logged with one. S().block
    // stamps the entry with the block it was sent in.
    if (o) static_cast<Outlet*>(o)->log.push_back({0, {}, S().block});
    return nullptr;
}
void* outlet_float(void* o, double f) {
    Hold h(host_lock());
    if (o) static_cast<Outlet*>(o)->log.push_back({f, {f}, S().block});
    return nullptr;
}
void* outlet_list(void* o, t_symbol*, short argc, t_atom* argv) {
    if (!o) return nullptr;
    Hold h(host_lock());
    Outlet::Sent sent{0, {}, S().block};
    // Atoms that are not numbers are logged as 0 to keep the others in place: 1, foo, 2.5 becomes
    // 1, 0, 2.5. A null argv logs an empty list.
    for (short k = 0; argv && k < argc; ++k)
        sent.atoms.push_back(is_number(argv[k]) ? number(argv[k]) : 0);
    // sent_at reports just this first value; sent_atoms gives the whole list.
    if (!sent.atoms.empty()) sent.value = sent.atoms[0];
    static_cast<Outlet*>(o)->log.push_back(std::move(sent));
    return nullptr;
}

method getfn(t_object* x, t_symbol* selector) {
    Object* o = object_of(x);
    if (!o || !selector) return nullptr;
    const Message* m = o->c->find(selector->s_name);
    // The bare pointer carries no types, so the caller has to cast it to the signature the method
    // was registered for.
    return m ? m->fn : nullptr;
}

t_symbol* object_classname(void* x) {
    // Buffers are not instances made by newobject, so they are recognised before the record
    // lookup.
    if (is_buffer(x)) return gensym("buffer~");
    Object* o = object_of(x);
    return o ? gensym(o->c->name.c_str()) : nullptr;
}

void* object_method(void* x, t_symbol* selector, ...) {
    if (!selector) return nullptr;
    if (is_buffer(x)) {
        // For a buffer only "dblclick" has an effect, and that is counted in views.
        if (std::strcmp(selector->s_name, "dblclick") == 0) ++reinterpret_cast<Buffer*>(x)->views;
        return nullptr;
    }
    Object* o = object_of(x);
    if (!o) return nullptr;
    const Message* m = o->c->find(selector->s_name);
    if (m) as<none_fn>(m->fn)(x);
    return nullptr;
}

}  // extern "C"
}  // namespace max

namespace standin {

t_object* create(const char* text) {
    std::vector<t_atom> atoms = parse(text ? text : "");
    // The first word is the class name, so text that is empty or starts with a number makes
    // nothing.
    if (atoms.empty() || atoms[0].a_type != A_SYM) return nullptr;
    std::string name = atoms[0].a_w.w_sym->s_name;
    auto it = S().classes.find(name);
    if (it == S().classes.end()) {
        host_error("%s: no such object", name.c_str());
        return nullptr;
    }
    Class* c = it->second.get();
    // The constructor gets the words after the name: "foo 1 2" looks up "foo" and passes two
    // atoms.
    atoms.erase(atoms.begin());
    // The constructor is called through the new_gimme signature below, which fits A_GIMME classes
    // alone.
    if (c->types.empty() || c->types[0] != A_GIMME) {
        host_error("%s: standin: only A_GIMME constructors", name.c_str());
        return nullptr;
    }
    void* x = as<new_gimme>(c->ctor)(gensym(name.c_str()), static_cast<long>(atoms.size()),
                                     atoms.empty() ? nullptr : atoms.data());
    // The functions here find an instance through object_of, so one without a record could not be
    // used. A null from the constructor is passed on without a message.
    if (x && !object_of(x)) {
        host_error("%s: constructor returned a record newobject did not make", name.c_str());
        return nullptr;
    }
    return static_cast<t_object*>(x);
}

void destroy(t_object* x) {
    freeobject(x);
}

long inlet_count(t_object* x) {
    Object* o = object_of(x);
    return o ? static_cast<long>(o->inlets.size()) : 0;
}
long signal_inlet_count(t_object* x) {
    Object* o = object_of(x);
    return o ? o->signal_inlets : 0;
}
long signal_outlet_count(t_object* x) {
    Object* o = object_of(x);
    long n = 0;
    if (o)
        for (auto& out : o->outlets) n += out->signal;
    return n;
}
long outlet_count(t_object* x) {
    Object* o = object_of(x);
    return o ? static_cast<long>(o->outlets.size()) : 0;
}

bool send_text(t_object* x, const char* text) {
    std::vector<t_atom> atoms = parse(text ? text : "");
    if (atoms.empty()) return false;
    // "5" goes to the number handlers at the leftmost inlet, "1 2 3" becomes the message "list"
    // with three atoms, and "set 4" becomes "set" with one.
    if (atoms[0].a_type != A_SYM) {
        if (atoms.size() == 1) return send_number(x, 0, atoms[0]);
        return send_message(x, "list", atoms);
    }
    std::string sel = atoms[0].a_w.w_sym->s_name;
    atoms.erase(atoms.begin());
    return send_message(x, sel, atoms);
}
bool send_float(t_object* x, long inlet, double f) {
    t_atom a{};
    a.a_type = A_FLOAT;
    a.a_w.w_float = f;
    return send_number(x, inlet, a);
}
bool send_int(t_object* x, long inlet, t_atom_long n) {
    t_atom a{};
    a.a_type = A_LONG;
    a.a_w.w_long = n;
    return send_number(x, inlet, a);
}
bool send_bang(t_object* x) {
    return send_message(x, "bang", {});
}

bool assist(t_object* x, long kind, long index, char* dst) {
    Object* o = object_of(x);
    const Message* m = o ? o->c->find("assist") : nullptr;
    if (!m || !dst) return false;
    // No length goes to the handler, so dst must have room for the longest text it writes.
    as<assist_fn>(m->fn)(x, nullptr, kind, index, dst);
    return true;
}
bool dblclick(t_object* x) {
    Object* o = object_of(x);
    const Message* m = o ? o->c->find("dblclick") : nullptr;
    if (!m) return false;
    as<none_fn>(m->fn)(x);
    return true;
}

static Outlet* outlet_at(t_object* x, long outlet) {
    Object* o = object_of(x);
    if (!o || outlet < 0 || outlet >= static_cast<long>(o->outlets.size())) return nullptr;
    return o->outlets[static_cast<std::size_t>(outlet)].get();
}
long sent_atoms(t_object* x, long outlet, long k, double* values, long room) {
    Outlet* o = outlet_at(x, outlet);
    if (!o || k < 0 || k >= static_cast<long>(o->log.size())) return 0;
    const auto& atoms = o->log[static_cast<std::size_t>(k)].atoms;
    // Copies at most room values but returns the full count: three atoms with room 2 copy two and
    // return 3. A null values therefore asks for the size alone.
    for (long i = 0; values && i < room && i < static_cast<long>(atoms.size()); ++i)
        values[i] = atoms[static_cast<std::size_t>(i)];
    return static_cast<long>(atoms.size());
}

long sent_count(t_object* x, long outlet) {
    Outlet* o = outlet_at(x, outlet);
    return o ? static_cast<long>(o->log.size()) : 0;
}
bool sent_at(t_object* x, long outlet, long k, double* value, long* block) {
    Outlet* o = outlet_at(x, outlet);
    // On false, value and block are left as they were.
    if (!o || k < 0 || k >= static_cast<long>(o->log.size())) return false;
    if (value) *value = o->log[static_cast<std::size_t>(k)].value;
    if (block) *block = o->log[static_cast<std::size_t>(k)].block;
    return true;
}

}  // namespace standin
