// The stand-in host: instances: creation and release, inlets, outlets and connections.
#include "hosts/standin/state.h"

namespace tk {
using namespace tk::host;
using namespace tk::host::detail;

// Zeroed memory of the size the class was set up with. The Instance that create has put in
// S().owner adopts the first object made, which is how later calls such as floatin find their
// records. A second object made in the same constructor finds pending->x taken and gets no
// Instance of its own. The memory comes from calloc, outside the ledger, so create and destroy
// give it back with std::free.
void* newobject(t_class* c) {
    if (!c) return nullptr;
    Instance* pending = S().owner;
    void* mem = std::calloc(1, static_cast<std::size_t>(c->base.size));
    auto* x = static_cast<t_object*>(mem);
    x->o_class = c;
    if (pending && !pending->x) {
        pending->x = x;
        pending->c = c;
        x->o_host = pending;
        // Inlet 0 is there before the constructor adds others, so an object that adds none still
        // has one.
        pending->inlets.push_back({Inlet::Kind::own, 0});
    }
    return x;
}

void floatin(t_object* x, long n) {
    Instance* i = info(x);
    if (!i) return;
    common::add_number_inlet(i->inlets, Inlet::Kind::floating, n);
}

void intin(t_object* x, long n) {
    Instance* i = info(x);
    if (!i) return;
    common::add_number_inlet(i->inlets, Inlet::Kind::integer, n);
}

// The count stored here is what connect checks signal connections against; a negative one changes
// nothing.
void z_dsp_setup(t_pxobject* x, long signal_inlets) {
    Instance* i = info(&x->z_ob);
    if (!i || signal_inlets < 0) return;
    i->signal_inlets = signal_inlets;
    common::add_signal_inlets(i->inlets, signal_inlets);
}

// Releases no memory: it only marks the chain for rebuilding, and destroy frees the object after
// the destructor has returned.
void z_dsp_free(t_pxobject* x) {
    Instance* i = info(&x->z_ob);
    if (i) mark_dirty();
}

// The Instance owns the outlet. The object keeps a bare pointer that holds until destroy, or the
// refusal path of create, deletes it.
static t_outlet* make_outlet(t_object* x, t_outlet::Kind k) {
    Instance* i = info(x);
    if (!i) return nullptr;
    auto* o = new t_outlet{x, k, {}, {}};
    common::add_outlet(i->outlets, o);
    return o;
}

// Only the exact type "signal" gives a signal outlet; anything else, null included, gives a list
// outlet.
t_outlet* outlet_new(t_object* x, const char* type) {
    if (type && std::strcmp(type, "signal") == 0) return make_outlet(x, t_outlet::Kind::signal);
    return make_outlet(x, t_outlet::Kind::list);
}

t_outlet* bangout(t_object* x) {
    return make_outlet(x, t_outlet::Kind::bang);
}

t_outlet* floatout(t_object* x) {
    return make_outlet(x, t_outlet::Kind::floating);
}

t_outlet* listout(t_object* x) {
    return make_outlet(x, t_outlet::Kind::list);
}

// Logs the message, then sends it along each link before returning, so a receiver that sends on
// nests another deliver inside this one. A message is logged ahead of those it causes.
static void deliver(t_outlet* o, const std::string& sel, std::vector<t_atom> atoms) {
    if (!o) return;
    // a message that comes round to where it started would never end
    constexpr int deepest = 256;
    // Shared by all outlets, since a loop may pass through several objects. Calls at depths 0 to
    // 255 go on; the 257th nested one is refused, and its message is not logged.
    static int depth = 0;
    static bool overflow = false;  // the rest of this message's journey is dropped
    if (depth >= deepest) {
        if (!overflow)
            host_error("host: stack overflow: messages from %s come back to it",
                       o->owner->o_class->base.name.c_str());
        // Set so that each enclosing loop stops at its next link. Without it, an object with two
        // links in a loop would try the second branch again at every level on the way back.
        overflow = true;
        return;
    }
    o->log.push_back({sel, atoms, S().blocks});
    auto links = o->links;  // a receiver may change the connections
    ++depth;
    for (const auto& l : links) {
        if (overflow) break;
        send(l.to, sel, atoms, l.inlet);
    }
    // Only the outermost call clears the flag, so the next message from outside starts afresh.
    if (--depth == 0) overflow = false;
}

void outlet_bang(t_outlet* o) {
    deliver(o, "bang", {});
}

void outlet_float(t_outlet* o, double f) {
    deliver(o, "float", {float_atom(f)});
}

// The symbol is ignored, and a negative argc counts as an empty list.
void outlet_list(t_outlet* o, t_symbol*, short argc, t_atom* argv) {
    deliver(o, "list", std::vector<t_atom>(argv, argv + (argc > 0 ? argc : 0)));
}

}  // namespace tk

namespace tk::host {
using namespace tk::host::detail;

// Makes sure the class is loaded, fits the arguments to its declared types, and runs the
// constructor with a fresh Instance as owner. The Instance joins S().instances only once the
// constructor has succeeded. On each failure the result is null.
t_object* create(const std::string& class_name, const std::vector<t_atom>& args) {
    std::string why;
    if (!require_class(class_name, &why)) {
        host_error("%s: no such object (%s)", class_name.c_str(), why.c_str());
        return nullptr;
    }
    t_class* c = S().classes[class_name].get();
    std::vector<t_atom> typed;
    bool gimme = false;
    if (!convert(c->base.types, args, typed, gimme)) {
        host_error("%s: bad arguments", class_name.c_str());
        return nullptr;
    }
    auto inst = std::make_unique<Instance>();
    // reset leaves this counter alone, so serials keep rising across resets.
    inst->serial = ++S().serial;
    Instance* raw = inst.get();
    void* made;
    {
        // While this scope lasts, newobject attaches to raw and t_getbytes charges its blocks to
        // it.
        OwnerScope own(raw);
        made = c->base.ctor(c->sym, static_cast<long>(typed.size()), typed.data());
    }
    // The rest of the host works through raw->x, so a constructor has to return the very object
    // newobject gave it.
    if (made && made != raw->x) {
        host_error("%s: constructor returned an object it did not make", class_name.c_str());
        made = nullptr;  // refused: what it made is released below
    }
    if (!made) {
        // The destructor is not run for a refused object. forget comes first, while the pointer it
        // takes is still good.
        if (raw->x) forget(raw->x);
        if (raw->x) std::free(raw->x);  // made but refused
        for (t_outlet* o : raw->outlets) delete o;
        for (t_clock* k : raw->clocks) delete k;
        raw->x = nullptr;
        raw->outlets.clear();
        raw->clocks.clear();
        // Kept rather than deleted: ledger entries point at their owner, and leaked_bytes finds
        // what a refused constructor left behind by looking through gone.
        S().gone.push_back(std::move(inst));
        return nullptr;
    }
    auto* x = static_cast<t_object*>(made);
    S().instances.push_back(std::move(inst));
    mark_dirty();
    return x;
}

// "player~ drums 2 8" creates player~ with the arguments drums, 2 and 8. Empty text, or text that
// starts with a number, gives null without a console line.
t_object* create_text(const std::string& text) {
    auto atoms = parse_atoms(text);
    if (atoms.empty() || atoms[0].a_type != A_SYM) return nullptr;
    std::string name = atoms[0].a_w.w_sym->s_name;
    atoms.erase(atoms.begin());
    return create(name, atoms);
}

// Links into the object go first, so nothing another object sends while the destructor runs can
// reach it. Its own outlets stay until the destructor is done, as it may still send through them.
void destroy(t_object* x) {
    Instance* i = info(x);
    if (!i) return;
    // drop connections from and to it
    for (auto& other : S().instances)
        for (t_outlet* o : other->outlets)
            std::erase_if(o->links, [&](const t_outlet::Link& l) { return l.to == x; });
    {
        OwnerScope own(i);
        if (i->c->base.dtor) i->c->base.dtor(x);
    }
    // Has to come before the free, as it looks for what still names x.
    forget(x);
    for (t_outlet* o : i->outlets) delete o;
    i->outlets.clear();
    for (t_clock* k : i->clocks) delete k;  // clocks the object did not free
    i->clocks.clear();
    // a deleted buffer~ goes at once too: a reference kept to it dangles
    std::free(x);
    i->x = nullptr;
    auto it = std::find_if(S().instances.begin(), S().instances.end(),
                           [&](const auto& p) { return p.get() == i; });
    if (it != S().instances.end()) {
        // Moving the unique_ptr leaves the Instance at the same address, so ledger entries that
        // name it as owner still match and count as leaked.
        S().gone.push_back(std::move(*it));
        S().instances.erase(it);
    }
    mark_dirty();
}

// Newest first. The list is read again on each round, so a destructor that destroys other objects
// does no harm.
void destroy_all() {
    while (!S().instances.empty()) destroy(S().instances.back()->x);
}

// Loaded classes, symbols, the plug-in folder and the echo setting survive. The objects must go
// before the records are cleared: their destructors look blocks up in the ledger, and may write to
// the console.
void reset() {
    dsp_stop();
    destroy_all();
    // Cleared together with the ledger, whose entries hold bare pointers to these instances.
    S().gone.clear();
    S().ledger.clear();
    // Destroying the objects marked the chain dirty, so this has to follow destroy_all.
    S().dirty = false;
    S().console.clear();
    S().queue.clear();
    S().q_hold = 0;
    S().sr = 44100.0f;
    S().vs = 64;
    S().reported_vs = 64;
    S().reported_vs_set = false;
    S().blocks = 0;
    S().now_ms = 0;
    S().ledger_errors = 0;
    S().bad_returns = 0;
    // Disarms a failure that fail_allocation set and no allocation reached.
    S().fail_countdown = 0;
    guard::reset_count();
}

long inlet_count(t_object* x) {
    Instance* i = info(x);
    return i ? static_cast<long>(i->inlets.size()) : 0;
}

long outlet_count(t_object* x) {
    Instance* i = info(x);
    return i ? static_cast<long>(i->outlets.size()) : 0;
}

long signal_inlet_count(t_object* x) {
    Instance* i = info(x);
    return i ? i->signal_inlets : 0;
}

bool outlet_is_signal(t_object* x, long outlet) {
    Instance* i = info(x);
    return i && outlet >= 0 && outlet < outlet_count(x) &&
           i->outlets[static_cast<std::size_t>(outlet)]->kind == t_outlet::Kind::signal;
}

// Both kinds of outlet share one link list. Control links are followed by deliver; loops are not
// refused here but cut short there.
bool connect(t_object* from, long outlet, t_object* to, long inlet) {
    Instance* a = info(from);
    Instance* b = info(to);
    if (!a || !b || outlet < 0 || outlet >= static_cast<long>(a->outlets.size()) || inlet < 0 ||
        inlet >= static_cast<long>(b->inlets.size())) {
        host_error("host: bad connection");
        return false;
    }
    t_outlet* o = a->outlets[static_cast<std::size_t>(outlet)];
    // Signal inlets are the lowest numbered: with a count of 2, inlets 0 and 1 take a signal and
    // inlet 2 is refused.
    if (o->kind == t_outlet::Kind::signal && inlet >= b->signal_inlets) {
        host_error("host: %s outlet %ld is a signal, %s inlet %ld is not", a->c->base.name.c_str(),
                   outlet, b->c->base.name.c_str(), inlet);
        return false;
    }
    // the same connection again is the one there is
    bool have = std::any_of(o->links.begin(), o->links.end(), [&](const t_outlet::Link& l) {
        return l.to == to && l.inlet == inlet;
    });
    if (have) return true;
    o->links.push_back({to, inlet});
    // Control links are read afresh for each message, so only signal links call for a rebuild.
    if (o->kind == t_outlet::Kind::signal) mark_dirty();
    return true;
}

// The receiver is only compared, never looked up. False means there was no such link, and the
// console stays silent.
bool disconnect(t_object* from, long outlet, t_object* to, long inlet) {
    Instance* a = info(from);
    if (!a || outlet < 0 || outlet >= static_cast<long>(a->outlets.size())) return false;
    t_outlet* o = a->outlets[static_cast<std::size_t>(outlet)];
    auto n = std::erase_if(o->links,
                           [&](const t_outlet::Link& l) { return l.to == to && l.inlet == inlet; });
    if (n && o->kind == t_outlet::Kind::signal) mark_dirty();
    return n != 0;
}

// The reference is to the outlet's live log: it grows with later messages and ends with the
// object. An unknown object or outlet gives a shared empty list.
const std::vector<Sent>& sent(t_object* x, long outlet) {
    static const std::vector<Sent> none;
    Instance* i = info(x);
    if (!i || outlet < 0 || outlet >= static_cast<long>(i->outlets.size())) return none;
    return i->outlets[static_cast<std::size_t>(outlet)]->log;
}

void clear_sent() {
    for (auto& i : S().instances)
        for (t_outlet* o : i->outlets) o->log.clear();
}

// The symbol takes no ownership and the last binding wins; a null x unbinds the name.
void bind(const std::string& name, t_object* x) {
    gensym(name.c_str())->s_thing = x;
}

}  // namespace tk::host
