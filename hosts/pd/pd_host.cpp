// frame/host_api.h on Pure Data's own API: every class builds unchanged as a
// Pd external.
//
// Each instance is two records: the Pd object (Box), which Pd creates, wires
// and frees, and the object's own record, allocated zero-filled as on the
// stand-in host, whose header points back at the Box. The adapter collects the
// inlets and outlets the constructor asks for and makes the Pd ones after it
// returns, in the order the object's description promises (our objects make
// extra inlets and outlets right to left; Pd makes them left to right).
//
// Symbols are shared by every external loaded into one Pd: the first adapter
// to load binds a small hub object to a reserved name, and the others intern
// their symbols through it, so that a buffer~ made by buffer~.pd_linux is the
// s_thing that player~.pd_linux sees.

// Pd's headers first: several of their names are macros that would rename ours.
#include <m_pd.h>
// after m_pd.h; these two have no C++ guard of their own
extern "C" {
#include <m_imp.h>
// after m_imp.h
#include <g_canvas.h>
}
#undef t_class
#undef t_outlet
#undef t_inlet
#undef t_clock
#undef t_getbytes
#undef t_freebytes
#undef t_resizebytes

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/frame.h"
#include "hosts/common/atoms.h"
#include "hosts/common/classes.h"
#include "hosts/common/deferred.h"
#include "hosts/common/inlets.h"
#include "hosts/pd/pd_adapter.h"

using PdClass = struct _class;
using PdOutlet = struct _outlet;
using PdInlet = struct _inlet;
using PdClock = struct _clock;
using PdGlist = struct _glist;

namespace tk {

// Layout every external of one build agrees on: an object made by another
// external is read only through this header.
constexpr std::uint32_t SHARED_VERSION = 1;
struct ClassHeader {
    std::uint32_t version;
    t_symbol* sym;
    method (*find)(const t_class*, t_symbol*);
};

struct t_class {
    ClassHeader head;
    common::ClassRecord base;
    PdClass* pd = nullptr;
    bool signal = false;    // takes part in the DSP chain
    bool finished = false;  // Pd-side methods completed at the first instance
};

struct t_outlet {
    PdOutlet* pd;
    enum class Kind { signal, bang, floating, list } kind;
};

struct Instance;
struct Box;
struct t_clock {
    PdClock* pd;
    Instance* owner;
    t_object* x;
    clock_method fn;
};

using common::Inlet;

// A number sent to a signal inlet other than the leftmost: Pd keeps it as the
// inlet's constant; the adapter hands it to the float handler before the next
// block and marks the constant as taken with a NaN.
struct ScalarWatch {
    t_float* scalar;
    long inlet;         // inlet number as the object sees it (z_in)
    long signal_index;  // among the object's signal inlets
};

struct Instance {
    Box* box = nullptr;
    t_object* rec = nullptr;
    t_class* c = nullptr;
    PdGlist* canvas = nullptr;
    std::vector<Inlet> inlets;       // left to right
    std::vector<t_outlet*> outlets;  // left to right
    long signal_inlets = 0;
    std::vector<t_clock*> clocks;
    std::vector<ScalarWatch> watches;
    // "dsp" state, rebuilt at every call
    std::vector<t_signal> sigs;
    std::vector<t_signal*> sigp;
    std::vector<short> counts;
    std::vector<std::unique_ptr<float[]>> scratch;
};

struct Box {
    ::t_object ob;
    t_float main_scalar;  // Pd's constant for the left signal inlet; stays 0
    Instance* inst;
};

namespace {

// A perform routine as Pd takes it. Pd's word is a long where ours is the
// pointer-sized integer: the same size on every target (an int and a long on
// 32-bit ARM, both 64 bits on 64-bit Windows), so the routines are the same.
static_assert(sizeof(t_int) == sizeof(::t_int));
::t_perfroutine pd_routine(perf_routine fn) {
    return reinterpret_cast<::t_perfroutine>(fn);
}

// Pd stores every method as void (*)(void) and calls it with the arguments it
// was registered with.
template <class F>
t_method as_method(F* fn) {
    return reinterpret_cast<t_method>(reinterpret_cast<void (*)()>(fn));
}

// ---- classes of this external

std::vector<std::unique_ptr<t_class>>& classes() {
    static std::vector<std::unique_ptr<t_class>> all;
    return all;
}
t_class* current = nullptr;
Instance* creating = nullptr;  // the instance whose constructor runs
Instance* building = nullptr;  // the instance whose "dsp" runs
bool added = false;            // its "dsp" added a routine

// The box whose code runs: error lines name it, so that Pd's "Find last error"
// selects it. Set for the length of every call into an object.
Box* speaking = nullptr;
struct Speaking {
    Box* saved;
    explicit Speaking(Box* b) : saved(speaking) { speaking = b; }
    ~Speaking() { speaking = saved; }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
};

// The class a box of that name makes. Pd loads an external again when a patch
// names it with a folder ("dir/player~"); the setup that ran last made the
// class whose slot the object's constructor now uses, so the newest one wins.
t_class* class_named(const char* name) {
    if (const char* slash = std::strrchr(name, '/')) name = slash + 1;
    auto& all = classes();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->base.name == name) return it->get();
    return nullptr;
}

method class_find(const t_class* c, t_symbol* selector) {
    auto it = c->base.messages.find(selector);
    return it == c->base.messages.end() ? nullptr : it->second.fn;
}

bool is_signal_class(const t_object* x) {
    return x && x->o_class && x->o_class->signal;
}
void set_inlet(t_object* x, long n) {
    if (is_signal_class(x)) reinterpret_cast<t_pxobject*>(x)->z_in = n;
}

// ---- shared symbols

struct Hub {
    ::t_pd pd;
    std::uint32_t version;
    t_symbol* (*intern)(const char*);
};

t_symbol* local_intern(const char* name) {
    static std::unordered_map<std::string, std::unique_ptr<t_symbol>> table;
    auto it = table.find(name);
    if (it != table.end()) return it->second.get();
    auto s = std::make_unique<t_symbol>();
    s->s_name = ::gensym(name)->s_name;  // Pd keeps its names for good
    s->s_thing = nullptr;
    t_symbol* raw = s.get();
    table.emplace(name, std::move(s));
    return raw;
}

t_symbol* (*interner())(const char*) {
    static t_symbol* (*fn)(const char*) = nullptr;
    if (fn) return fn;
    ::t_symbol* key = ::gensym("#tildekit-hub");
    static const char* const hub_class_name = "tildekit-hub";
    if (key->s_thing && std::strcmp(::class_getname(*key->s_thing), hub_class_name) == 0) {
        auto* hub = reinterpret_cast<Hub*>(key->s_thing);
        if (hub->version == SHARED_VERSION) return fn = hub->intern;
        ::pd_error(nullptr,
                   "tildekit: externals of different builds are loaded; "
                   "buffer~ names are not shared between them");
        return fn = local_intern;
    }
    PdClass* hc =
        ::class_new(::gensym(hub_class_name), nullptr, nullptr, sizeof(Hub), CLASS_PD, ::A_NULL);
    auto* hub = reinterpret_cast<Hub*>(::pd_new(hc));
    hub->version = SHARED_VERSION;
    hub->intern = local_intern;
    ::pd_bind(&hub->pd, key);
    return fn = local_intern;
}

// ---- atoms

// Pd's atoms as our objects see them: a whole number is an integer (as text
// typed into a patch of the other host would be), any other number a float.
std::vector<t_atom> from_pd(int argc, const ::t_atom* argv) {
    std::vector<t_atom> out;
    for (int i = 0; i < argc; ++i) {
        const ::t_atom& a = argv[i];
        if (a.a_type == ::A_FLOAT) {
            double f = a.a_w.w_float;
            if (f == std::trunc(f) && std::fabs(f) < 2147483648.0)
                out.push_back(atoms::of_long(static_cast<long>(f)));
            else
                out.push_back(atoms::of_float(f));
        } else if (a.a_type == ::A_SYMBOL) {
            out.push_back(atoms::of_symbol(gensym(a.a_w.w_symbol->s_name)));
        }
    }
    return out;
}

// ---- the deferred queue: a Pd clock with delay 0 empties it

common::DeferredQueue queue;  // the rule every host shares
PdClock* queue_clock = nullptr;

Box* box_of(t_object* x);

void run_queue(void*) {
    queue.run([](common::Deferred& d) {
        Speaking speaks(box_of(d.x));
        d.fn(d.x, d.s, d.argc, d.argv);
    });
    if (queue.size()) ::clock_delay(queue_clock, 0);
}

// ---- Pd methods of every class

void box_bang(Box* b);

void box_float(Box* b, t_floatarg f) {
    Instance* i = b->inst;
    Speaking speaks(b);
    set_inlet(i->rec, 0);
    if (i->c->base.fl)
        i->c->base.fl(i->rec, f);
    else if (i->c->base.in)
        i->c->base.in(i->rec, truncate<long>(f));
    else
        ::pd_error(b, "%s: doesn't understand \"float\"", i->c->base.name.c_str());
}

void dispatch(Box* b, t_symbol* sel, const std::vector<t_atom>& args) {
    Instance* i = b->inst;
    auto it = i->c->base.messages.find(sel);
    if (it == i->c->base.messages.end() || common::is_internal(it->second)) {
        ::pd_error(b, "%s: doesn't understand \"%s\"", i->c->base.name.c_str(), sel->s_name);
        return;
    }
    Speaking speaks(b);
    std::vector<t_atom> typed;
    if (!atoms::convert(it->second.types, args, typed)) {
        ::pd_error(b, "%s: bad arguments for message \"%s\"", i->c->base.name.c_str(), sel->s_name);
        return;
    }
    set_inlet(i->rec, 0);
    reinterpret_cast<typed_method>(it->second.fn)(i->rec, sel, static_cast<long>(typed.size()),
                                                  typed.data());
}

void box_message(Box* b, ::t_symbol* s, int argc, ::t_atom* argv) {
    dispatch(b, gensym(s->s_name), from_pd(argc, argv));
}

void box_list(Box* b, ::t_symbol*, int argc, ::t_atom* argv) {
    Instance* i = b->inst;
    t_symbol* list = gensym("list");
    if (i->c->base.messages.count(list)) {
        dispatch(b, list, from_pd(argc, argv));
    } else if (argc == 0) {
        box_bang(b);
    } else if (argc == 1 && argv[0].a_type == ::A_FLOAT) {
        box_float(b, argv[0].a_w.w_float);
    } else if (argv[0].a_type == ::A_SYMBOL) {  // a list that starts with a symbol is that message
        dispatch(b, gensym(argv[0].a_w.w_symbol->s_name), from_pd(argc - 1, argv + 1));
    } else {
        ::pd_error(b, "%s: doesn't understand \"list\"", i->c->base.name.c_str());
    }
}

void box_bang(Box* b) {
    Instance* i = b->inst;
    if (i->c->base.bang) {
        Speaking speaks(b);
        set_inlet(i->rec, 0);
        i->c->base.bang(i->rec);
    } else {
        ::pd_error(b, "%s: doesn't understand \"bang\"", i->c->base.name.c_str());
    }
}

// Numbers at the extra inlets arrive as "ft1" ... "ft9".
void box_number_inlet(Box* b, ::t_symbol* s, int argc, ::t_atom* argv) {
    Instance* i = b->inst;
    long n = s->s_name[2] - '0';
    if (argc < 1 || argv[0].a_type != ::A_FLOAT || n < 1 || n > 9) return;
    double v = argv[0].a_w.w_float;
    long index = 0;
    Inlet inlet{Inlet::Kind::floating, n};
    for (std::size_t k = 1; k < i->inlets.size(); ++k) {
        const Inlet& in = i->inlets[k];
        if ((in.kind == Inlet::Kind::floating || in.kind == Inlet::Kind::integer) &&
            in.number == n) {
            index = static_cast<long>(k);
            inlet = in;
            break;
        }
    }
    Speaking speaks(b);
    set_inlet(i->rec, index);
    t_class* c = i->c;
    if (!common::number_to_inlet(c->base.ftx, c->base.inx, inlet, i->rec, v))
        ::pd_error(b, "%s: inlet %ld takes no numbers", c->base.name.c_str(), index);
}

// Hands numbers that reached the other signal inlets to the float handler.
void take_scalars(Instance* i) {
    for (const ScalarWatch& w : i->watches) {
        float v = *w.scalar;
        if (std::isnan(v)) continue;
        *w.scalar = NAN;
        if (!i->c->base.fl && !i->c->base.in) continue;
        set_inlet(i->rec, w.inlet);
        if (i->c->base.fl)
            i->c->base.fl(i->rec, v);
        else
            i->c->base.in(i->rec, truncate<long>(v));
    }
}

// Runs before the object's routine: numbers that reached the other signal
// inlets go to the float handler first.
t_int* scalars_perform(t_int* w) {
    take_scalars(reinterpret_cast<Instance*>(w[1]));
    return w + 2;
}

void box_dsp(Box* b, ::t_signal** sp) {
    Instance* i = b->inst;
    Speaking speaks(b);
    int pd_in = ::obj_nsiginlets(&b->ob);
    int pd_out = ::obj_nsigoutlets(&b->ob);
    // a class that takes part in the chain has a signal left inlet in Pd even
    // when the instance made no signal inlets: its vector is skipped
    int skip = (pd_in > i->signal_inlets && i->signal_inlets == 0) ? 1 : 0;
    long nin = pd_in - skip;
    long nout = pd_out;
    take_scalars(i);

    // connection counts, from the lines of the patch
    i->counts.assign(static_cast<std::size_t>(nin + nout), 0);
    if (i->canvas) {
        ::t_linetraverser t;
        ::linetraverser_start(&t, i->canvas);
        while (::linetraverser_next(&t)) {
            if (!::obj_issignaloutlet(t.tr_ob, t.tr_outno)) continue;
            if (t.tr_ob2 == &b->ob && ::obj_issignalinlet(&b->ob, t.tr_inno)) {
                long sig = 0;
                for (int k = 0; k < t.tr_inno; ++k) sig += ::obj_issignalinlet(&b->ob, k);
                sig -= skip;
                if (sig >= 0 && sig < nin) ++i->counts[static_cast<std::size_t>(sig)];
            }
            if (t.tr_ob == &b->ob) {
                long sig = 0;
                for (int k = 0; k < t.tr_outno; ++k) sig += ::obj_issignaloutlet(&b->ob, k);
                if (sig < nout) ++i->counts[static_cast<std::size_t>(nin + sig)];
            }
        }
    }

    i->sigs.resize(static_cast<std::size_t>(nin + nout));
    i->sigp.resize(i->sigs.size());
    for (long k = 0; k < nin + nout; ++k) {
        ::t_signal* s = sp[k + skip];  // Pd's inlets, then its outlets
        i->sigs[static_cast<std::size_t>(k)] = {s->s_n, s->s_vec, s->s_sr};
        i->sigp[static_cast<std::size_t>(k)] = &i->sigs[static_cast<std::size_t>(k)];
    }
    if (!i->watches.empty())
        ::dsp_add(pd_routine(scalars_perform), 1, reinterpret_cast<::t_int>(i));

    // unconnected signal inlets read one vector of zeros of the instance's own
    // (Pd fills its vector with the inlet's constant every block, which the
    // adapter keeps at the taken-number mark, NaN)
    i->scratch.clear();
    float* zeros = nullptr;
    for (long k = 0; k < nin && k < i->signal_inlets; ++k) {
        t_signal& in = i->sigs[static_cast<std::size_t>(k)];
        if (i->counts[static_cast<std::size_t>(k)] != 0 || in.s_n < 1) continue;
        if (!zeros) {
            long longest = 0;
            for (long j = 0; j < nin; ++j)
                longest = std::max(longest, i->sigs[static_cast<std::size_t>(j)].s_n);
            i->scratch.push_back(std::make_unique<float[]>(static_cast<std::size_t>(longest)));
            zeros = i->scratch.back().get();
        }
        in.s_vec = zeros;
    }

    // Pd may hand an outlet the vector of an inlet; objects that ask for
    // separate vectors read copies of their inputs
    auto* px = reinterpret_cast<t_pxobject*>(i->rec);
    if (px->z_misc & Z_NO_INPLACE) {
        for (long k = 0; k < nin; ++k) {
            t_signal& in = i->sigs[static_cast<std::size_t>(k)];
            bool shared = false;
            for (long o = 0; o < nout; ++o)
                shared |= i->sigs[static_cast<std::size_t>(nin + o)].s_vec == in.s_vec;
            if (!shared || in.s_n < 1) continue;
            auto copy = std::make_unique<float[]>(static_cast<std::size_t>(in.s_n));
            ::dsp_add_copy(in.s_vec, copy.get(), static_cast<int>(in.s_n));
            in.s_vec = copy.get();
            i->scratch.push_back(std::move(copy));
        }
    }

    auto it = i->c->base.messages.find(gensym("dsp"));
    if (it == i->c->base.messages.end()) return;
    Instance* saved = building;
    building = i;
    added = false;
    reinterpret_cast<dsp_method>(it->second.fn)(i->rec, i->sigp.data(), i->counts.data());
    building = saved;
    // an object that adds no routine has silent outlets (Pd's vectors may hold
    // another object's samples)
    if (!added)
        for (long o = 0; o < nout; ++o) {
            t_signal& out = i->sigs[static_cast<std::size_t>(nin + o)];
            if (out.s_n > 0) ::dsp_add_zero(out.s_vec, static_cast<int>(out.s_n));
        }
}

void box_click(Box* b, t_floatarg, t_floatarg, t_floatarg, t_floatarg, t_floatarg) {
    Instance* i = b->inst;
    Speaking speaks(b);
    if (method m = class_find(i->c, gensym("dblclick"))) reinterpret_cast<bang_method>(m)(i->rec);
}

// Pd has no assist texts: the "assist" message posts them.
void box_assist(Box* b) {
    Instance* i = b->inst;
    method m = class_find(i->c, gensym("assist"));
    if (!m) return;
    auto fn = reinterpret_cast<assist_method>(m);
    for (long kind : {ASSIST_INLET, ASSIST_OUTLET}) {
        long n = kind == ASSIST_INLET ? ::obj_ninlets(&b->ob) : ::obj_noutlets(&b->ob);
        for (long k = 0; k < n; ++k) {
            char text[ASSIST_MAX] = "";
            fn(i->rec, nullptr, kind, k, text);
            ::post("%s: %s %ld: %s", i->c->base.name.c_str(),
                   kind == ASSIST_INLET ? "inlet" : "outlet", k, text);
        }
    }
}

void free_clocks(Instance* i) {
    for (t_clock* c : i->clocks) {
        ::clock_free(c->pd);
        delete c;
    }
    i->clocks.clear();
}

void box_free(Box* b) {
    Instance* i = b->inst;
    if (!i) return;
    if (i->rec) {
        if (i->c->base.dtor) i->c->base.dtor(i->rec);
        queue.forget(i->rec);  // its deferred routines never run
        ::freebytes(i->rec, static_cast<std::size_t>(i->c->base.size));
    }
    free_clocks(i);
    for (t_outlet* o : i->outlets) delete o;
    delete i;
    b->inst = nullptr;
}

// Makes the Pd inlets and outlets the constructor asked for.
void make_ports(Instance* i) {
    ::t_object* ob = &i->box->ob;
    long signal_index = i->inlets.empty() || i->inlets[0].kind != Inlet::Kind::signal ? 0 : 1;
    for (std::size_t k = 1; k < i->inlets.size(); ++k) {
        const Inlet& in = i->inlets[k];
        if (in.kind == Inlet::Kind::signal) {
            ::inlet_new(ob, &ob->ob_pd, &s_signal, &s_signal);
            long pd_index = signal_index + (i->c->signal && signal_index == 0 ? 1 : 0);
            if (t_float* scalar = ::obj_findsignalscalar(ob, static_cast<int>(pd_index))) {
                *scalar = NAN;
                i->watches.push_back({scalar, static_cast<long>(k), signal_index});
            }
            ++signal_index;
        } else {
            char sel[8];
            std::snprintf(sel, sizeof sel, "ft%ld", in.number);
            ::inlet_new(ob, &ob->ob_pd, &s_float, ::gensym(sel));
        }
    }
    for (t_outlet* o : i->outlets) {
        switch (o->kind) {
            case t_outlet::Kind::signal:
                o->pd = ::outlet_new(ob, &s_signal);
                break;
            case t_outlet::Kind::bang:
                o->pd = ::outlet_new(ob, &s_bang);
                break;
            case t_outlet::Kind::floating:
                o->pd = ::outlet_new(ob, &s_float);
                break;
            case t_outlet::Kind::list:
                o->pd = ::outlet_new(ob, &s_list);
                break;
        }
    }
}

// The rest of a class's Pd methods, once registration is complete.
void finish_class(t_class* c) {
    if (c->finished) return;
    c->finished = true;
    class_addfloat(c->pd, box_float);  // after CLASS_MAINSIGNALIN, which takes floats otherwise
}

void* box_new(::t_symbol* s, int argc, ::t_atom* argv) {
    t_class* c = class_named(s->s_name);
    if (!c) return nullptr;
    finish_class(c);
    std::vector<t_atom> args = from_pd(argc, argv), typed;
    if (!atoms::convert(c->base.types, args, typed)) {
        ::pd_error(nullptr, "%s: bad creation arguments", c->base.name.c_str());
        return nullptr;
    }
    auto* b = reinterpret_cast<Box*>(::pd_new(c->pd));
    auto* i = new Instance;
    b->inst = i;
    i->box = b;
    i->c = c;
    i->canvas = ::canvas_getcurrent();
    Instance* saved = creating;
    creating = i;
    Speaking speaks(b);
    void* rec = c->base.ctor(c->head.sym, static_cast<long>(typed.size()), typed.data());
    creating = saved;
    if (rec && rec != i->rec) {
        ::pd_error(nullptr, "%s: constructor returned an object it did not make",
                   c->base.name.c_str());
        rec = nullptr;  // refused: what it made is released below
    }
    if (!rec) {  // refused: nothing of it stays
        if (i->rec) {
            ::freebytes(i->rec, static_cast<std::size_t>(c->base.size));
            i->rec = nullptr;
        }
        ::pd_free(&b->ob.ob_pd);
        return nullptr;
    }
    make_ports(i);
    return b;
}

Instance* instance_of(t_object* x) {
    return x ? static_cast<Instance*>(x->o_host) : nullptr;
}
Box* box_of(t_object* x) {
    Instance* i = instance_of(x);
    return i ? i->box : nullptr;
}

// A clock runs its routine as the box that owns it.
void clock_fire(t_clock* c) {
    Speaking speaks(c->owner ? c->owner->box : nullptr);
    c->fn(c->x);
}

}  // namespace

// ===========================================================================
// The host interface.

void setup(t_class** slot, const char* name, new_method ctor, free_method dtor, long size,
           const short* types) {
    if (!queue_clock) queue_clock = ::clock_new(nullptr, as_method(run_queue));
    auto c = std::make_unique<t_class>();
    c->head = {SHARED_VERSION, gensym(name), class_find};
    common::fill_class(c->base, name, ctor, dtor, size, types);
    c->pd = ::class_new(::gensym(name), reinterpret_cast<t_newmethod>(as_method(box_new)),
                        as_method(box_free), sizeof(Box), CLASS_DEFAULT, ::A_GIMME, ::A_NULL);
    class_addbang(c->pd, box_bang);
    class_addlist(c->pd, box_list);
    for (int n = 1; n <= 9; ++n) {
        char sel[8];
        std::snprintf(sel, sizeof sel, "ft%d", n);
        ::class_addmethod(c->pd, as_method(box_number_inlet), ::gensym(sel), ::A_GIMME, ::A_NULL);
    }
    current = c.get();
    if (slot) *slot = c.get();
    classes().push_back(std::move(c));
}

void addmess(method fn, const char* selector, const short* types) {
    if (!current) return;
    const common::Message& m = common::add_message(current->base, gensym(selector), fn, types);
    if (!common::is_internal(m)) {
        if (std::strcmp(selector, "list") != 0)
            ::class_addmethod(current->pd, as_method(box_message), ::gensym(selector), ::A_GIMME,
                              ::A_NULL);
    } else if (std::strcmp(selector, "dsp") == 0) {
        ::class_addmethod(current->pd, as_method(box_dsp), ::gensym("dsp"), ::A_CANT, ::A_NULL);
    } else if (std::strcmp(selector, "dblclick") == 0) {
        ::class_addmethod(current->pd, as_method(box_click), ::gensym("click"), ::A_FLOAT,
                          ::A_FLOAT, ::A_FLOAT, ::A_FLOAT, ::A_FLOAT, ::A_NULL);
    } else if (std::strcmp(selector, "assist") == 0) {
        ::class_addmethod(current->pd, as_method(box_assist), ::gensym("assist"), ::A_NULL);
    }
}
void addbang(bang_method fn) {
    if (current) current->base.bang = fn;
}
void addfloat(float_method fn) {
    if (current) current->base.fl = fn;
}
void addint(int_method fn) {
    if (current) current->base.in = fn;
}
void addftx(float_method fn, long n) {
    if (current) common::add_float_inlet_handler(current->base, fn, n);
}
void addinx(int_method fn, long n) {
    if (current) common::add_int_inlet_handler(current->base, fn, n);
}
void z_add_signalmethod() {
    if (!current || current->signal) return;
    current->signal = true;
    ::class_domainsignalin(current->pd, static_cast<int>(offsetof(Box, main_scalar)));
}

void* newobject(t_class* c) {
    if (!c) return nullptr;
    auto* x = static_cast<t_object*>(::getbytes(static_cast<std::size_t>(c->base.size)));
    if (!x) return nullptr;
    x->o_class = c;
    if (creating && !creating->rec && creating->c == c) {
        creating->rec = x;
        x->o_host = creating;
        creating->inlets.push_back({Inlet::Kind::own, 0});
    }
    return x;
}

void floatin(t_object* x, long n) {
    if (Instance* i = instance_of(x); i && i == creating)
        common::add_number_inlet(i->inlets, Inlet::Kind::floating, n);
}
void intin(t_object* x, long n) {
    if (Instance* i = instance_of(x); i && i == creating)
        common::add_number_inlet(i->inlets, Inlet::Kind::integer, n);
}
void z_dsp_setup(t_pxobject* x, long signal_inlets) {
    Instance* i = instance_of(&x->z_ob);
    if (!i || i != creating || signal_inlets < 0) return;
    i->signal_inlets = signal_inlets;
    common::add_signal_inlets(i->inlets, signal_inlets);
}
void z_dsp_free(t_pxobject*) {
    // Pd takes the object out of its chain when it frees the Box.
}
t_symbol* ob_sym(t_object* x) {
    return x && x->o_class ? x->o_class->head.sym : nullptr;
}
method getfn(t_object* x, t_symbol* selector) {
    if (!x || !x->o_class || !x->o_class->head.find) return nullptr;
    return x->o_class->head.find(x->o_class, selector);
}

static t_outlet* make_outlet(t_object* x, t_outlet::Kind k) {
    Instance* i = instance_of(x);
    if (!i || i != creating) return nullptr;
    auto* o = new t_outlet{nullptr, k};
    common::add_outlet(i->outlets, o);
    return o;
}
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
void outlet_bang(t_outlet* o) {
    if (o && o->pd) ::outlet_bang(o->pd);
}
void outlet_float(t_outlet* o, double f) {
    if (o && o->pd) ::outlet_float(o->pd, static_cast<t_float>(f));
}
void outlet_list(t_outlet* o, t_symbol*, short argc, t_atom* argv) {
    if (!o || !o->pd || argc < 0) return;
    std::vector<::t_atom> atoms(static_cast<std::size_t>(argc));
    for (short k = 0; k < argc; ++k) {
        const t_atom& a = argv[k];
        ::t_atom& to = atoms[static_cast<std::size_t>(k)];
        if (a.a_type == A_SYM) {
            to.a_type = ::A_SYMBOL;
            to.a_w.w_symbol = ::gensym(a.a_w.w_sym ? a.a_w.w_sym->s_name : "");
        } else {
            to.a_type = ::A_FLOAT;
            to.a_w.w_float = static_cast<t_float>(atoms::is_number(a) ? atoms::number(a) : 0);
        }
    }
    ::outlet_list(o->pd, &s_list, argc, atoms.data());
}

void dsp_add(perf_routine fn, long n, ...) {
    std::vector<t_int> words(static_cast<std::size_t>(n > 0 ? n : 0));
    va_list ap;
    va_start(ap, n);
    for (long k = 0; k < n; ++k) words[static_cast<std::size_t>(k)] = va_arg(ap, t_int);
    va_end(ap);
    if (!building) return;
    ::dsp_addv(pd_routine(fn), static_cast<int>(n), reinterpret_cast<::t_int*>(words.data()));
    added = true;
}
void dsp_addv(perf_routine fn, long n, t_int* args) {
    if (!building) return;
    ::dsp_addv(pd_routine(fn), static_cast<int>(n), reinterpret_cast<::t_int*>(args));
    added = true;
}
float sys_getsr() {
    return ::sys_getsr();
}
long sys_getblksize() {
    return ::sys_getblksize();
}
long sys_getdspstate() {
    return ::canvas_dspstate;
}

t_clock* clock_new(t_object* x, clock_method fn) {
    Instance* i = instance_of(x);
    auto* c = new t_clock{nullptr, i, x, fn};
    c->pd = ::clock_new(c, as_method(clock_fire));
    if (i) i->clocks.push_back(c);
    return c;
}
void clock_delay(t_clock* c, long ms) {
    if (c) ::clock_delay(c->pd, ms > 0 ? static_cast<double>(ms) : 0.0);
}
void clock_unset(t_clock* c) {
    if (c) ::clock_unset(c->pd);
}
void clock_free(t_clock* c) {
    if (!c) return;
    if (c->owner) std::erase(c->owner->clocks, c);
    ::clock_free(c->pd);
    delete c;
}
void defer_low(t_object* x, defer_method fn, t_symbol* s, short argc, t_atom* argv) {
    queue.push(x, fn, s, argc, argv);  // full: dropped, and reported when the queue runs
    if (queue_clock) ::clock_delay(queue_clock, 0);
}

// One thread runs everything here: nothing to open or wait for.
void aside_begin(t_object*) {}
void aside_end(t_object*) {}

t_symbol* gensym(const char* name) {
    return interner()(name ? name : "");
}

void post(const char* fmt, ...) {
    char text[4096];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    ::post("%s", text);
}
void error(const char* fmt, ...) {
    char text[4096];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    ::pd_error(speaking, "%s", text);
}

void* t_getbytes(std::size_t size) {
    return ::getbytes(size ? size : 1);
}
void t_freebytes(void* p, std::size_t size) {
    if (p) ::freebytes(p, size ? size : 1);
}
void* t_resizebytes(void* p, std::size_t old_size, std::size_t new_size) {
    if (!p) return t_getbytes(new_size);
    return ::resizebytes(p, old_size ? old_size : 1, new_size ? new_size : 1);
}

// The argument readers are in hosts/common/atoms.cpp, shared with the other host.

// ===========================================================================
// For the classes of the Pd build itself.

namespace pd {

void bind_name(t_object* x, t_symbol* name) {
    Instance* i = instance_of(x);
    if (!i || !name || !name->s_name[0]) return;
    ::pd_bind(&i->box->ob.ob_pd, ::gensym(name->s_name));
    name->s_thing = x;
}

void unbind_name(t_object* x, t_symbol* name) {
    Instance* i = instance_of(x);
    if (!i || !name || !name->s_name[0]) return;
    ::t_symbol* s = ::gensym(name->s_name);
    ::pd_unbind(&i->box->ob.ob_pd, s);
    if (name->s_thing != x) return;
    name->s_thing = nullptr;
    // another box of this class (of any load of it) bound to the name takes it
    for (auto it = classes().rbegin(); it != classes().rend(); ++it) {
        if ((*it)->base.name != i->c->base.name) continue;
        if (::t_pd* other = ::pd_findbyclass(s, (*it)->pd)) {
            auto* ob = reinterpret_cast<Box*>(other);
            if (ob->inst && ob->inst->rec) {
                name->s_thing = ob->inst->rec;
                return;
            }
        }
    }
}

bool find_file(t_object* x, const char* file, std::string& path) {
    Instance* i = instance_of(x);
    char dir[MAXPDSTRING];
    char* base = nullptr;
    int fd = ::canvas_open(i ? i->canvas : nullptr, file, "", dir, &base, MAXPDSTRING, 1);
    if (fd < 0) return false;
    ::close(fd);
    path = std::string(dir) + "/" + base;
    return true;
}

std::string write_path(t_object* x, const char* file) {
    Instance* i = instance_of(x);
    char out[MAXPDSTRING];
    if (i && i->canvas) {
        ::canvas_makefilename(i->canvas, file, out, MAXPDSTRING);
        return out;
    }
    return file;
}

static t_word* array_words(const char* name, int& size) {
    auto* a = reinterpret_cast<t_garray*>(::pd_findbyclass(::gensym(name), garray_class));
    t_word* words = nullptr;
    if (!a || !::garray_getfloatwords(a, &size, &words)) return nullptr;
    return words;
}

long array_size(const char* name) {
    int size = 0;
    return array_words(name, size) ? size : -1;
}

long array_copy(const char* name, float* dst, long stride, long frames) {
    int size = 0;
    t_word* words = array_words(name, size);
    if (!words || !dst) return 0;
    long n = frames < size ? frames : size;
    for (long k = 0; k < n; ++k) dst[k * stride] = words[k].w_float;
    return n;
}

static void silent_dsp(Box*, ::t_signal**) {}

void add_silent_dsp() {
    if (current)
        ::class_addmethod(current->pd, as_method(silent_dsp), ::gensym("dsp"), ::A_CANT, ::A_NULL);
}

}  // namespace pd
}  // namespace tk
