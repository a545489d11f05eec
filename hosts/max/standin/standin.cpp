// MaxAPI.dll of the Windows stand-in host: Max's C interface (max_abi.h) as
// our externals call it, the DSP chain and scheduler behind it, and the
// driving calls of standin.h for the tests. MaxAudio.dll forwards its names to
// the audio half here (standin::audio).
//
// It keeps Max's own layouts and calling forms: records begin with the 32-byte
// object header, handlers registered with types receive 64-bit integers and
// doubles, "dsp64" is the only DSP message and routines run on double vectors,
// which are shared between an object's inlets and outlets unless it sets
// Z_NO_INPLACE, as Max may share them.
#include "hosts/max/standin/standin.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using namespace max;

// ---- handler forms, as Max calls them
using new_gimme = void* (*)(t_symbol*, long, t_atom*);
using free_fn = void (*)(void*);
using gimme_fn = void (*)(void*, t_symbol*, long, t_atom*);
using long_fn = void (*)(void*, t_atom_long);
using double_fn = void (*)(void*, double);
using sym_fn = void (*)(void*, t_symbol*);
using none_fn = void (*)(void*);
using assist_fn = void (*)(void*, void*, long, long, char*);
using defer_fn = void (*)(void*, t_symbol*, short, t_atom*);
using main_fn = int (*)();
using notify_method = t_max_err (*)(t_object*, t_symbol*, t_symbol*, void*, void*);

// A stored handler in the form it is called with.
template <class F>
F as(method fn) {
    // Nothing checks F against the function behind fn: the caller has to name the form the handler
    // was really written in, because calling through another one is undefined behaviour.
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(fn));
}

constexpr t_ptr_int MAGIC = 1758379;  // what o_magic holds in every record made here

struct Message {
    method fn;
    std::vector<short> types;
};

struct Class {
    std::string name;
    method ctor = nullptr;
    method dtor = nullptr;
    t_ptr_int size = 0;
    std::vector<short> types;
    std::vector<std::pair<std::string, Message>> messages;  // in the order registered
    bool signal = false;

    // The pointer leads into the messages vector, so it holds only until add_message next grows
    // that vector.
    const Message* find(const std::string& sel) const {
        for (const auto& [s, m] : messages)
            if (s == sel) return &m;
        return nullptr;
    }
};

struct Outlet {
    bool signal;
    // One call of an outlet function. Its block is the value of State::block at the time: 0 for a
    // send from the first block's routines, 1 for one from the clocks that run after it.
    struct Sent {
        double value;               // the first number, 0 without one
        std::vector<double> atoms;  // every atom, symbols as 0
        long block;
    };
    std::vector<Sent> log;
};

struct InletRec {
    // The kind decides how send_number picks a handler and what `number` means: for a proxy the
    // value proxy_getinlet reports, for floating and integer the N of "ftN" and "inN".
    enum class Kind { main, proxy, floating, integer } kind;
    long number;
};

// The host's own side of an object, kept apart from the memory the external sees and found by that
// memory's address. The sample vectors live in ins and outs; in_ptrs and out_ptrs are what the
// routines get, and an outlet's pointer may lead into ins, leaving its vector in outs unused.
struct Object {
    Class* c = nullptr;
    std::vector<InletRec> inlets;                  // left to right
    std::vector<std::unique_ptr<Outlet>> outlets;  // left to right
    long signal_inlets = 0;
    bool dsp_set_up = false;
    long current_inlet = 0;                              // proxy_getinlet
    long connected_inlets = -1, connected_outlets = -1;  // the first so many; -1 all
    // chain
    std::vector<std::vector<double>> ins, outs;
    std::vector<double*> in_ptrs, out_ptrs;
};

struct Clock {
    // Must stay the first member: is_clock reads o_messlist through a t_object pointer to the
    // start of the record.
    t_object header;  // o_messlist is &clock_marker
    void* owner;
    method fn;
    bool armed;
    double due_ms;
    unsigned long order;
};

// A buffer~ with Max's lock on its samples: readers count themselves in
// `lock` (buffer_locksamples); a reallocation sets WRITING, which turns new
// readers away (their lock gives null), waits until the readers are out, then
// replaces the samples.
struct Buffer {
    // First for the same reason as a clock's header, and because a symbol's s_thing holds the
    // address of b_obj, which is cast straight back to Buffer.
    t_buffer b;
    long views;
    long dirty;  // buffer_setdirty calls
    std::atomic<long> lock;
};
// One bit far above any real count of readers, so a single atomic holds both facts: the value from
// WRITING up means a writer is in, and the bits below it count the readers.
constexpr long WRITING = 1L << 30;

// A buffer reference: the buffer its name was bound to when it last heard of
// it (at buffer_ref_new, buffer_ref_set, and each buffer_ref_notify its owner
// passes on). Without those notifications it keeps a freed buffer, as Max's do.
struct BufferRef {
    t_object header;  // o_messlist is &ref_marker
    void* owner;
    t_symbol* name;
    Buffer* bound;
};

struct Routine {
    t_object* x;
    perform64_method fn;
    void* user;
    // Lets forget_routines drop an object's routines, and gives run the vector pointers to pass.
    Object* o;
};

struct Deferred {
    void* x;
    method fn;
    t_symbol* s;
    std::vector<t_atom> argv;
};

struct Line {
    std::string text;
    bool is_error;
};

char clock_marker, buffer_marker, ref_marker;  // o_messlist of clocks, buffers, references

struct State {
    std::map<std::string, std::unique_ptr<Class>> classes;
    // The class that addmess and its relatives add to: the one setup made last. It stays set after
    // main returns.
    Class* current = nullptr;
    std::string loading;  // name of the external whose main runs
    std::unordered_map<std::string, std::unique_ptr<t_symbol>> symbols;
    std::unordered_map<t_object*, std::unique_ptr<Object>> objects;
    std::vector<Clock*> clocks;
    std::vector<BufferRef*> refs;
    long lock_errors = 0;  // unbalanced unlocks, reallocations kept waiting by a lock
    std::vector<Deferred> queue;
    std::vector<Line> console;
    bool echo = false;
    // audio
    double sr = 44100;
    long vs = 64;
    bool running = false;
    bool in_perform = false;
    long block = 0;
    double now_ms = 0;
    unsigned long clock_order = 0;
    std::vector<Routine> routines;
    // The object whose "dsp64" handler is running, null at other times. dsp_add64 uses it both to
    // refuse calls from elsewhere and to tie the routine to its object.
    Object* building = nullptr;
    t_object context{};
    // ledger
    std::unordered_map<void*, long> ledger;
    // The sum of the sizes in the ledger; t_getbytes, t_freebytes and t_resizebytes must change
    // the two together.
    long long outstanding = 0;
    long perform_allocations = 0;
    long ledger_errors = 0;
    long format_overruns = 0;
};

// The state is built at the first call, so it is ready even for a caller that runs during static
// initialisation.
State& S() {
    static State s;
    return s;
}

void line(bool is_error, std::string text) {
    // Printed before the push, which moves the text away.
    if (S().echo) std::fprintf(stderr, "%s%s\n", is_error ? "error: " : "", text.c_str());
    S().console.push_back({std::move(text), is_error});
}

void host_error(const char* fmt, ...) {
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    line(true, text);
}

// Max hands post and error at most 16 bytes of arguments: two words on Win64.
void count_overrun(const char* fmt) {
    // Each conversion is taken as one word, so more than two exceed the limit. "%%" takes no
    // argument and is skipped as a pair: "%s: %d%%" counts 2 and passes, "%s %d %d" counts 3 and
    // is recorded.
    int conversions = 0;
    for (const char* p = fmt; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        ++conversions;
    }
    if (conversions > 2) ++S().format_overruns;
}

std::vector<short> read_types(short first, va_list ap) {
    std::vector<short> types;
    // The types after the first were promoted from short to int by the variadic call, so they are
    // read as int. The closing A_NOTHING is not stored.
    for (short t = first; t != A_NOTHING; t = static_cast<short>(va_arg(ap, int))) {
        types.push_back(t);
        if (types.size() > 7) break;  // Max reads at most 7 typed entries
    }
    return types;
}

// Looks the address up without reading through it, so null, a freed object or a foreign pointer
// simply gives null. Most entry points rely on this as their check.
Object* object_of(void* x) {
    auto it = S().objects.find(static_cast<t_object*>(x));
    return it == S().objects.end() ? nullptr : it->second.get();
}

// Tells a record by the address in its first word, the content of clock_marker being irrelevant.
// Unlike object_of it reads through x, so x must be null or point to a live record.
bool is_clock(void* x) {
    return x && static_cast<t_object*>(x)->o_messlist == &clock_marker;
}
bool is_buffer(void* x) {
    return x && static_cast<t_object*>(x)->o_messlist == &buffer_marker;
}
bool is_ref(void* x) {
    return x && static_cast<t_object*>(x)->o_messlist == &ref_marker;
}

// Works on the class setup made last and does nothing without one. A repeated selector is replaced
// in place, which keeps the registration order class_message exposes and leaves find a single
// match.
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

t_atom atom_of(const std::string& w) {
    t_atom a{};
    char* end = nullptr;
    if (!w.empty()) {
        // A conversion counts only if it used up the whole word. "12" becomes a long; "1.5" stops
        // strtoll at the point and then passes strtod as a float; "1e3" likewise gives 1000.0;
        // "12a" fails both and becomes a symbol.
        long long n = std::strtoll(w.c_str(), &end, 10);
        if (*end == '\0') {
            a.a_type = A_LONG;
            a.a_w.w_long = n;
            return a;
        }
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
    // The loop also visits the terminating zero, so that the last word is stored before it ends.
    // Only the space separates words, and runs of spaces produce nothing.
    for (const char* p = text;; ++p) {
        if (*p == ' ' || *p == '\0') {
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
    // NaN is the one value unequal to itself. It has to be caught first, since it would fail both
    // range tests and reach the cast.
    if (!(f == f)) return 0;
    // The bound is 2^63, one more than the largest 64-bit integer. A cast of a double outside the
    // range is undefined, so both ends are cut off before it.
    if (f >= 9.2233720368547758e18) return std::numeric_limits<t_atom_long>::max();
    if (f <= -9.2233720368547758e18) return std::numeric_limits<t_atom_long>::min();
    return static_cast<t_atom_long>(f);
}

// A registered message called with atoms, in its registered form.
bool call(t_object* x, const std::string& sel, const Message& m, std::vector<t_atom> args) {
    Object* o = object_of(x);
    const char* cname = o ? o->c->name.c_str() : "?";
    // A handler registered without types takes the object alone; whatever arguments came along are
    // ignored.
    if (m.types.empty()) {
        as<none_fn>(m.fn)(x);
        return true;
    }
    const short t = m.types[0];
    // A_GIMME handlers get the selector as well, so one function can serve several messages. An
    // empty list is passed as count 0 and a null pointer.
    if (t == A_GIMME) {
        as<gimme_fn>(m.fn)(x, gensym(sel.c_str()), static_cast<long>(args.size()),
                           args.empty() ? nullptr : args.data());
        return true;
    }
    if (m.types.size() > 1 || t == A_CANT) {
        host_error("%s: standin: no call for the types of \"%s\"", cname, sel.c_str());
        return false;
    }
    const bool present = !args.empty();
    switch (t) {
        case A_LONG:
        case A_DEFLONG:
            // An argument that is there must be a number; one that is missing is an error for
            // A_LONG but becomes 0 for A_DEFLONG. So 2.7 arrives as 2, a symbol goes to the error
            // below, and the float and symbol cases follow the same pattern.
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
    // The handler may ask proxy_getinlet, and a message by selector always counts as coming from
    // the leftmost inlet.
    o->current_inlet = 0;
    const Message* m = o->c->find(sel);
    // A_CANT marks handlers that only the host may call, such as those with a special argument
    // form. To a sender they look as if they did not exist; assist, dblclick and notify_refs fetch
    // theirs with find directly.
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
    // The inlet's type wins over the atom's: an integer 3 sent to a floatin inlet numbered 1 calls
    // "ft1" with 3.0, and 2.7 sent to an intin inlet arrives as 2.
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
        // Conversion happens only when the matching handler is missing. An object with just "int"
        // gets 2 for a float 2.7; one with both gets each number unchanged.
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
    // Set just for the length of the call, so that proxy_getinlet answers with the proxy's number
    // inside the handler and 0 afterwards.
    o->current_inlet = in.kind == InletRec::Kind::proxy ? in.number : 0;
    bool done = call(x, sel, *m, {v});
    o->current_inlet = 0;
    return done;
}

void forget_routines(Object* o) {
    std::erase_if(S().routines, [o](const Routine& r) { return r.o == o; });
}

void release_object(t_object* x) {
    auto it = S().objects.find(x);
    if (it == S().objects.end()) return;
    Object* o = it->second.get();
    // The destructor runs first, while the object is still registered: calls it makes back into
    // the host, such as z_dsp_free, have to find it through object_of. The memory goes last, after
    // the records that point to it.
    if (o->c->dtor) as<free_fn>(o->c->dtor)(x);
    forget_routines(o);
    // Calls still waiting in the queue would otherwise be made on freed memory at the end of the
    // block.
    std::erase_if(S().queue, [x](const Deferred& d) { return d.x == x; });
    S().objects.erase(it);
    std::free(x);
}

void release_clock(Clock* c) {
    std::erase(S().clocks, c);
    delete c;
}

void fill_nan(float* p, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) p[k] = std::numeric_limits<float>::quiet_NaN();
}

Buffer* buffer_named(const char* name) {
    // gensym makes the symbol if the name is new, so even a failed lookup leaves one behind.
    // s_thing can hold things other than buffers, hence the check.
    t_symbol* s = gensym(name);
    return is_buffer(s->s_thing) ? reinterpret_cast<Buffer*>(s->s_thing) : nullptr;
}

// Sample memory and buffer records are whole pages of their own, given back
// to the system when freed: a stale read of them faults.
void* pages(std::size_t bytes) {
    // VirtualAlloc refuses a size of 0, so at least one byte is asked for. Fresh pages are filled
    // with zeros, which is why new samples start silent.
    return VirtualAlloc(nullptr, bytes ? bytes : 1, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}
void unmap(void* p) {
    if (p) VirtualFree(p, 0, MEM_RELEASE);
}
float* new_samples(long frames, long chans) {
    // One float more than needed keeps the request above zero for a buffer without frames, so
    // b_samples is not null there and can still be locked. The product is computed in size_t,
    // wider than long on Win64.
    return static_cast<float*>(
        pages((static_cast<std::size_t>(frames) * chans + 1) * sizeof(float)));
}

void release_samples(t_buffer& b) {
    // Uses the frame and channel counts that belong to the old memory, so callers must not change
    // them until this has returned.
    if (b.b_samples) fill_nan(b.b_samples, static_cast<std::size_t>(b.b_frames) * b.b_nchans);
    unmap(b.b_samples);
    b.b_samples = nullptr;
}

// Shuts new readers out and waits for those in (at most two seconds: a lock
// held that long was never given back).
void begin_writing(Buffer& b) {
    b.lock.fetch_add(WRITING, std::memory_order_acquire);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Equality means the writer's bit is set and no reader is left. With two readers inside the
    // value is WRITING + 2 and falls as they unlock. A reader being turned away adds 1 for a
    // moment, which merely costs another round.
    while (b.lock.load(std::memory_order_acquire) != WRITING) {
        if (std::chrono::steady_clock::now() > until) {
            ++S().lock_errors;
            host_error("standin: buffer~ %s reallocated while its samples are locked",
                       b.b.b_name ? b.b.b_name->s_name : "?");
            // WRITING stays set here too, so the caller goes on with its change and ends with
            // end_writing as usual.
            return;
        }
        std::this_thread::yield();
    }
}
void end_writing(Buffer& b) {
    // Subtracts instead of storing 0, because a reader on its way out may have its own 1 in the
    // count at this moment.
    b.lock.fetch_sub(WRITING, std::memory_order_release);
}

// Tells the owners of the references to `name` that a buffer was bound to it
// or is about to be freed, through their "notify", as Max does.
void notify_refs(t_symbol* name, Buffer* b, bool binding) {
    // Made once and then compared by address, as buffer_ref_notify does with the symbols it
    // receives.
    static t_symbol* const bound = gensym("globalsymbol_binding");
    static t_symbol* const unbound = gensym("globalsymbol_unbinding");
    std::vector<BufferRef*> refs = S().refs;  // a notify may make or free references
    for (BufferRef* r : refs) {
        // Names are interned, so comparing addresses is enough. An owner the host does not know as
        // an object has no class to look in and is passed over.
        if (r->name != name || !object_of(r->owner)) continue;
        const Message* m = object_of(r->owner)->c->find("notify");
        if (!m) continue;
        // Called directly in its five-argument form, which call() has no case for. The buffer goes
        // in as the sender, and buffer_ref_notify expects it there.
        as<notify_method>(m->fn)(static_cast<t_object*>(r->owner), name, binding ? bound : unbound,
                                 b, nullptr);
    }
}

void run_clocks() {
    for (;;) {
        Clock* next = nullptr;
        // Starts afresh for every call, since the routine may arm, disarm, make or free clocks.
        // The earliest goes first, and of two due at the same time the one armed first. The 1e-9
        // ms absorbs rounding, now_ms being a sum of many block lengths.
        for (Clock* c : S().clocks)
            if (c->armed && c->due_ms <= S().now_ms + 1e-9 &&
                (!next || c->due_ms < next->due_ms ||
                 (c->due_ms == next->due_ms && c->order < next->order)))
                next = c;
        if (!next) return;
        // Disarmed before the call, so that a routine can arm its own clock again; doing it
        // afterwards would undo that.
        next->armed = false;
        as<none_fn>(next->fn)(next->owner);
    }
}

void run_queue() {
    std::vector<Deferred> now;
    // Takes the whole queue at once. What these routines defer lands in the emptied queue and
    // waits for the next block, and the vector being walked cannot be reallocated under the loop.
    now.swap(S().queue);
    for (Deferred& d : now)
        as<defer_fn>(d.fn)(d.x, d.s, static_cast<short>(d.argv.size()),
                           d.argv.empty() ? nullptr : d.argv.data());
}

}  // namespace

// ===========================================================================
// MaxAPI.dll: Max's names.

namespace max {
extern "C" {

void setup(void** slot, method ctor, method dtor, t_ptr_int size, method, short type, ...) {
    auto c = std::make_unique<Class>();
    c->name = S().loading;
    c->ctor = ctor;
    c->dtor = dtor;
    // The header's fields are written by newobject, so even a class asking for less gets room for
    // them.
    c->size = size < static_cast<t_ptr_int>(sizeof(t_object)) ? sizeof(t_object) : size;
    va_list ap;
    va_start(ap, type);
    c->types = read_types(type, ap);
    va_end(ap);
    S().current = c.get();
    // The external passes this pointer back to newobject. It is the address of the Class itself,
    // which does not move when its unique_ptr goes into the map.
    if (slot) *slot = c.get();
    S().classes[c->name] = std::move(c);
}

void addmess(method fn, const char* selector, short type, ...) {
    va_list ap;
    va_start(ap, type);
    std::vector<short> types = read_types(type, ap);
    va_end(ap);
    if (selector) add_message(selector, fn, std::move(types));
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

void* newobject(void* cls) {
    auto* c = static_cast<Class*>(cls);
    if (!c) return nullptr;
    // Zeroed memory: the external's fields start at 0 or null, and only the two header fields are
    // filled in here. Constructors can rely on that.
    auto* x = static_cast<t_object*>(std::calloc(1, static_cast<std::size_t>(c->size)));
    if (!x) return nullptr;
    x->o_messlist = c;
    x->o_magic = MAGIC;
    auto o = std::make_unique<Object>();
    o->c = c;
    // Every object owns its leftmost inlet from the start, so index 0 is always of kind main and
    // the insertions elsewhere begin at 1.
    o->inlets.push_back({InletRec::Kind::main, 0});
    S().objects[x] = std::move(o);
    return x;
}

void freeobject(t_object* x) {
    if (!x) return;
    // Clocks are not in the objects map, so release_object would ignore them; they are told apart
    // by their marker first.
    if (is_clock(x)) {
        release_clock(reinterpret_cast<Clock*>(x));
        return;
    }
    release_object(x);
}

t_max_err object_free(void* x) {
    // References are handled only here, not in freeobject. The entry leaves S().refs before the
    // delete, so notify_refs will not pick it up afterwards.
    if (is_ref(x)) {
        std::erase(S().refs, static_cast<BufferRef*>(x));
        delete static_cast<BufferRef*>(x);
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
    // Steps over the main inlet and the proxies behind it. Making floatin 2 and then floatin 1
    // gives main, ft1, ft2 from left to right, so externals create them from the right. Numbers
    // below 1 are refused.
    std::size_t at = 1;
    while (at < o->inlets.size() && o->inlets[at].kind == InletRec::Kind::proxy) ++at;
    o->inlets.insert(o->inlets.begin() + static_cast<long>(at), {kind, n});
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
    return o ? o->current_inlet : 0;
}

// Each new outlet stands left of those made before.
static void* new_outlet(void* x, bool signal) {
    Object* o = object_of(x);
    if (!o) return nullptr;
    // The external keeps the Outlet's address as its handle. It stays valid when later outlets are
    // inserted in front, because the vector moves only the unique_ptrs.
    o->outlets.insert(o->outlets.begin(), std::make_unique<Outlet>(Outlet{signal, {}}));
    return o->outlets.front().get();
}
void* outlet_new(void* x, const char* type) {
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
    if (o) static_cast<Outlet*>(o)->log.push_back({0, {}, S().block});
    return nullptr;
}
void* outlet_float(void* o, double f) {
    if (o) static_cast<Outlet*>(o)->log.push_back({f, {f}, S().block});
    return nullptr;
}
void* outlet_list(void* o, t_symbol*, short argc, t_atom* argv) {
    if (!o) return nullptr;
    Outlet::Sent sent{0, {}, S().block};
    // A symbol is logged as 0 instead of being left out, so positions in the log match those in
    // the list. A null argv or a zero count gives an entry without atoms and the value 0.
    for (short k = 0; argv && k < argc; ++k)
        sent.atoms.push_back(is_number(argv[k]) ? number(argv[k]) : 0);
    if (!sent.atoms.empty()) sent.value = sent.atoms[0];
    static_cast<Outlet*>(o)->log.push_back(std::move(sent));
    return nullptr;
}

void* clock_new(void* owner, method fn) {
    auto* c = new Clock{};
    c->header.o_messlist = &clock_marker;
    c->header.o_magic = MAGIC;
    c->owner = owner;
    c->fn = fn;
    S().clocks.push_back(c);
    return c;
}
void clock_delay(void* c, long ms) {
    if (!is_clock(c)) return;
    auto* k = static_cast<Clock*>(c);
    k->armed = true;
    // A delay of 0 or less makes the clock due at the present time, so it runs at the next pass of
    // run_clocks, not inside this call.
    k->due_ms = S().now_ms + (ms > 0 ? ms : 0);
    // Taken anew at each arming: a clock armed again moves behind the others due at the same time.
    k->order = S().clock_order++;
}
void clock_unset(void* c) {
    if (is_clock(c)) static_cast<Clock*>(c)->armed = false;
}

void* defer_low(void* owner, method fn, t_symbol* s, short argc, t_atom* argv) {
    Deferred d{owner, fn, s, {}};
    // The atoms are copied, because the caller's array may be gone by the time the routine runs.
    if (argv && argc > 0) d.argv.assign(argv, argv + argc);
    S().queue.push_back(std::move(d));
    return nullptr;
}

t_symbol* gensym(const char* name) {
    std::string key = name ? name : "";
    auto& slot = S().symbols[key];
    // Only a new name gets here with an empty slot. The text is a separate copy that s_name points
    // to, so it does not depend on the caller's string.
    if (!slot) {
        slot = std::make_unique<t_symbol>();
        char* text = static_cast<char*>(std::malloc(key.size() + 1));
        std::memcpy(text, key.c_str(), key.size() + 1);
        slot->s_name = text;
    }
    return slot.get();
}

method getfn(t_object* x, t_symbol* selector) {
    Object* o = object_of(x);
    if (!o || !selector) return nullptr;
    // Returns the bare function without its registered types; the caller must know the form to
    // call it in.
    const Message* m = o->c->find(selector->s_name);
    return m ? m->fn : nullptr;
}

void post(const char* fmt, ...) {
    count_overrun(fmt);
    char text[4096];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    line(false, text);
}
void error(const char* fmt, ...) {
    count_overrun(fmt);
    char text[4096];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    line(true, text);
}

t_symbol* object_classname(void* x) {
    if (is_buffer(x)) return gensym("buffer~");
    Object* o = object_of(x);
    return o ? gensym(o->c->name.c_str()) : nullptr;
}

void* object_method(void* x, t_symbol* selector, ...) {
    if (!selector) return nullptr;
    if (is_buffer(x)) {
        // Opening a buffer's window is only counted, for buffer_views to report; other messages to
        // a buffer have no effect.
        if (std::strcmp(selector->s_name, "dblclick") == 0) ++reinterpret_cast<Buffer*>(x)->views;
        return nullptr;
    }
    Object* o = object_of(x);
    if (!o) return nullptr;
    const Message* m = o->c->find(selector->s_name);
    // Calls the handler with the object alone: the variadic arguments are never read, so this
    // suits only handlers that take nothing else.
    if (m) as<none_fn>(m->fn)(x);
    return nullptr;
}

}  // extern "C"
}  // namespace max

// ===========================================================================
// The audio half, behind MaxAudio.dll.

namespace standin::audio {

void z_dsp_setup(t_pxobject* x, long signal_inlets) {
    Object* o = object_of(x);
    // A second call changes nothing, as it would insert the proxies twice.
    if (!o || o->dsp_set_up) return;
    o->dsp_set_up = true;
    o->signal_inlets = signal_inlets < 0 ? 0 : signal_inlets;
    x->z_count = static_cast<short>(o->signal_inlets);
    // Proxy k goes to index k, right behind the main inlet, and pushes any typed inlets to the
    // right. With 3 signal inlets the order is main, proxy 1, proxy 2, and a count of 0 or 1 adds
    // none.
    for (long k = 1; k < o->signal_inlets; ++k)
        o->inlets.insert(o->inlets.begin() + k, {InletRec::Kind::proxy, k});
}
void z_dsp_free(t_pxobject* x) {
    // Only the routines go; the object stays registered until release_object removes it.
    if (Object* o = object_of(x)) forget_routines(o);
}
void z_add_signalmethod() {
    if (S().current) S().current->signal = true;
}
void dsp_add64(t_object* context, t_object* x, perform64_method fn, long, void* user) {
    // Accepts a routine only while dsp_start is inside a "dsp64" handler and only with the context
    // handed to it. Routines run in the order they are added here.
    if (context != &S().context || !S().building || !fn) {
        host_error("standin: dsp_add64 outside \"dsp64\"");
        return;
    }
    S().routines.push_back({x, fn, user, S().building});
}
float sys_getsr() {
    return static_cast<float>(S().sr);
}
int sys_getblksize() {
    return static_cast<int>(S().vs);
}
int sys_getmaxblksize() {
    return static_cast<int>(S().vs);
}
int sys_getdspstate() {
    return S().running ? 1 : 0;
}

t_buffer_ref* buffer_ref_new(t_object* self, t_symbol* name) {
    auto* r = new BufferRef{};
    r->header.o_messlist = &ref_marker;
    r->header.o_magic = MAGIC;
    r->owner = self;
    r->name = name;
    // The name need not have a buffer yet. The reference then stays unbound until its owner passes
    // on a binding notification.
    r->bound = name ? buffer_named(name->s_name) : nullptr;
    S().refs.push_back(r);
    return reinterpret_cast<t_buffer_ref*>(r);
}
void buffer_ref_set(t_buffer_ref* ref, t_symbol* name) {
    auto* r = reinterpret_cast<BufferRef*>(ref);
    if (!is_ref(r)) return;
    r->name = name;
    r->bound = name ? buffer_named(name->s_name) : nullptr;
}
t_buffer_obj* buffer_ref_getobject(t_buffer_ref* ref) {
    auto* r = reinterpret_cast<BufferRef*>(ref);
    return is_ref(r) && r->bound ? &r->bound->b.b_obj : nullptr;
}
t_max_err buffer_ref_notify(t_buffer_ref* ref, t_symbol*, t_symbol* msg, void* sender, void*) {
    auto* r = reinterpret_cast<BufferRef*>(ref);
    if (!is_ref(r)) return 0;
    // A binding counts only if the sender is a buffer carrying this reference's name, so an owner
    // with several references can pass each message to all of them. An unbinding clears only the
    // reference bound to that very buffer.
    if (msg == gensym("globalsymbol_binding") && is_buffer(sender) &&
        reinterpret_cast<Buffer*>(sender)->b.b_name == r->name)
        r->bound = reinterpret_cast<Buffer*>(sender);
    else if (msg == gensym("globalsymbol_unbinding") && sender == r->bound)
        r->bound = nullptr;
    return 0;
}
float* buffer_locksamples(t_buffer_obj* x) {
    if (!is_buffer(x)) return nullptr;
    auto* b = reinterpret_cast<Buffer*>(x);
    // Counts itself in first and looks at the old value afterwards. Checking before adding would
    // leave a gap in which a writer could see no readers and replace the samples. A refused reader
    // must take its 1 back, or begin_writing would wait for it.
    if (b->lock.fetch_add(1, std::memory_order_acquire) >= WRITING) {
        b->lock.fetch_sub(1, std::memory_order_release);
        return nullptr;
    }
    // A null result never leaves a count behind, so the caller unlocks only after getting a
    // pointer.
    if (!b->b.b_valid || !b->b.b_samples) {
        b->lock.fetch_sub(1, std::memory_order_release);
        return nullptr;
    }
    return b->b.b_samples;
}
void buffer_unlocksamples(t_buffer_obj* x) {
    if (!is_buffer(x)) return;
    auto* b = reinterpret_cast<Buffer*>(x);
    // The mask removes the writer's bit from the old value, leaving the readers before this call.
    // If there were none, the subtraction is undone and the error counted, which keeps the count
    // from going negative.
    if ((b->lock.fetch_sub(1, std::memory_order_release) & (WRITING - 1)) == 0) {
        b->lock.fetch_add(1, std::memory_order_relaxed);
        ++S().lock_errors;
        host_error("standin: buffer_unlocksamples without a lock");
    }
}
t_atom_long buffer_getframecount(t_buffer_obj* x) {
    return is_buffer(x) ? reinterpret_cast<Buffer*>(x)->b.b_frames : 0;
}
t_atom_long buffer_getchannelcount(t_buffer_obj* x) {
    return is_buffer(x) ? reinterpret_cast<Buffer*>(x)->b.b_nchans : 0;
}
t_max_err buffer_setdirty(t_buffer_obj* x) {
    if (is_buffer(x)) ++reinterpret_cast<Buffer*>(x)->dirty;
    return 0;
}

char* t_getbytes(long size) {
    if (size < 0) return nullptr;
    // Counts requests made while routines run, where run has set in_perform; growing a block
    // through t_resizebytes counts as well.
    if (S().in_perform) ++S().perform_allocations;
    void* p = std::malloc(static_cast<std::size_t>(size ? size : 1));
    if (!p) return nullptr;
    S().ledger[p] = size;
    S().outstanding += size;
    return static_cast<char*>(p);
}
void* t_freebytes(void* p, long size) {
    if (!p) return nullptr;
    auto it = S().ledger.find(p);
    // A pointer not in the ledger is reported and left alone. One with the wrong size is reported
    // but still freed by the size on record: a block of 64 given back as 32 lowers the outstanding
    // total by 64.
    if (it == S().ledger.end() || it->second != size) {
        ++S().ledger_errors;
        host_error("standin: t_freebytes of %ld bytes of a block of %ld", size,
                   it == S().ledger.end() ? -1L : it->second);
        if (it == S().ledger.end()) return nullptr;
    }
    S().outstanding -= it->second;
    S().ledger.erase(it);
    std::free(p);
    return nullptr;
}
char* t_resizebytes(char* p, long old_size, long new_size) {
    if (!p) return t_getbytes(new_size);
    auto it = S().ledger.find(p);
    // Unlike t_freebytes, a wrong size stops here: the block stays as it was, still owned by the
    // caller, who gets null.
    if (it == S().ledger.end() || it->second != old_size) {
        ++S().ledger_errors;
        return nullptr;
    }
    if (S().in_perform) ++S().perform_allocations;
    void* q = std::realloc(p, static_cast<std::size_t>(new_size ? new_size : 1));
    if (!q) return nullptr;
    // The entry is dropped only once realloc has succeeded, since after a failure the old block is
    // still valid and must stay on record. It goes before the new one is stored because q may be
    // the same address as p.
    S().ledger.erase(it);
    S().outstanding += new_size - old_size;
    S().ledger[q] = new_size;
    return static_cast<char*>(q);
}

}  // namespace standin::audio

// ===========================================================================
// Driving the host.

namespace standin {

bool load(const char* path, char* why, std::size_t room) {
    auto fail = [&](const std::string& text) {
        if (why && room) std::snprintf(why, room, "%s", text.c_str());
        return false;
    };
    HMODULE m = LoadLibraryA(path);
    if (!m) return fail("LoadLibrary failed, error " + std::to_string(GetLastError()));
    auto entry = reinterpret_cast<main_fn>(reinterpret_cast<void*>(GetProcAddress(m, "main")));
    if (!entry) return fail("no main");
    // the class is named after the file, as Max names a class made with setup
    std::string name = path;
    std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    std::size_t dot = name.rfind(".mxe64");
    if (dot != std::string::npos) name = name.substr(0, dot);
    // setup reads the class name from here, so it must be set before main is called.
    S().loading = name;
    int rc = entry();
    S().loading.clear();
    if (rc != 0) return fail("main returned " + std::to_string(rc));
    // A main that returns 0 without calling setup leaves nothing under this name and counts as a
    // failed load.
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
    if (first_type) *first_type = m.types.empty() ? short{A_NOTHING} : m.types[0];
    return true;
}

t_object* create(const char* text) {
    std::vector<t_atom> atoms = parse(text ? text : "");
    if (atoms.empty() || atoms[0].a_type != A_SYM) return nullptr;
    std::string name = atoms[0].a_w.w_sym->s_name;
    auto it = S().classes.find(name);
    if (it == S().classes.end()) {
        host_error("%s: no such object", name.c_str());
        return nullptr;
    }
    Class* c = it->second.get();
    // The constructor gets the class name as its symbol and only the words after it as arguments:
    // "foo~ 2 a" passes 2 and a.
    atoms.erase(atoms.begin());
    if (c->types.empty() || c->types[0] != A_GIMME) {
        host_error("%s: standin: only A_GIMME constructors", name.c_str());
        return nullptr;
    }
    void* x = as<new_gimme>(c->ctor)(gensym(name.c_str()), static_cast<long>(atoms.size()),
                                     atoms.empty() ? nullptr : atoms.data());
    // Everything else in this interface finds objects through the map, so a record that newobject
    // did not enter could not be driven or freed.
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
    // A text starting with a number has no selector: "5" goes to the number handlers of the
    // leftmost inlet, "1 2 3" becomes a "list" with all three atoms, and "set 1 2" sends "set"
    // with two.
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
    // Writes no more than `room` values but returns the full count: three atoms with room for two
    // fill two and return 3. A null `values` just asks for the count.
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
    if (!o || k < 0 || k >= static_cast<long>(o->log.size())) return false;
    if (value) *value = o->log[static_cast<std::size_t>(k)].value;
    if (block) *block = o->log[static_cast<std::size_t>(k)].block;
    return true;
}

void set_audio(double sample_rate, long vector_size) {
    S().sr = sample_rate;
    // dsp_start sizes the vectors by this, while run passes the current value to the routines, so
    // dsp_start has to follow a change.
    S().vs = vector_size > 0 ? vector_size : 64;
}

void dsp_start() {
    // Clears the old routines first; otherwise each start would add every object's routine once
    // more.
    dsp_stop();
    S().running = true;
    S().block = 0;
    const auto n = static_cast<std::size_t>(S().vs);
    for (auto& [x, o] : S().objects) {
        if (!o->dsp_set_up || !o->c->signal) continue;
        const Message* m = o->c->find("dsp64");
        if (!m) continue;
        const long nin = o->signal_inlets, nout = signal_outlet_count(x);
        const bool apart = reinterpret_cast<t_pxobject*>(x)->z_misc & Z_NO_INPLACE;
        // The vectors are made anew, so pointers obtained from input or output before this call
        // are no longer valid.
        o->ins.assign(static_cast<std::size_t>(nin), std::vector<double>(n, 0.0));
        o->outs.assign(static_cast<std::size_t>(nout), std::vector<double>(n, 0.0));
        o->in_ptrs.clear();
        o->out_ptrs.clear();
        for (auto& v : o->ins) o->in_ptrs.push_back(v.data());
        // Max may hand an outlet the vector of a connected inlet; an inlet
        // without a connection reads zeros every block
        auto connected = [&](long k) { return o->connected_inlets < 0 || k < o->connected_inlets; };
        // Outlet k shares inlet k's vector if that inlet exists, is connected and the object
        // allows it. With 2 connected inlets and 3 outlets, the first two share and the third gets
        // its own.
        for (long k = 0; k < nout; ++k)
            o->out_ptrs.push_back(!apart && k < nin && connected(k)
                                      ? o->ins[static_cast<std::size_t>(k)].data()
                                      : o->outs[static_cast<std::size_t>(k)].data());
        // One entry per signal inlet, then one per outlet, 1 for connected. Two inlets and one
        // outlet after connect(x, 1, -1) give 1, 0, 1.
        std::vector<short> counts(static_cast<std::size_t>(nin + nout), 1);
        for (long k = 0; k < nin; ++k)
            counts[static_cast<std::size_t>(k)] =
                o->connected_inlets < 0 || k < o->connected_inlets;
        for (long k = 0; k < nout; ++k)
            counts[static_cast<std::size_t>(nin + k)] =
                o->connected_outlets < 0 || k < o->connected_outlets;
        S().building = o.get();
        as<dsp64_method>(m->fn)(x, &S().context, counts.data(), S().sr, S().vs, 0);
        S().building = nullptr;
    }
}

// Only stores the numbers. Connection flags and vector sharing are settled in dsp_start, so it
// should be called before that.
void connect(t_object* x, long signal_inlets, long signal_outlets) {
    if (Object* o = object_of(x)) {
        o->connected_inlets = signal_inlets;
        o->connected_outlets = signal_outlets;
    }
}

void dsp_stop() {
    S().running = false;
    S().routines.clear();
}

void run(long blocks) {
    const double block_ms = 1000.0 * static_cast<double>(S().vs) / S().sr;
    for (long b = 0; b < blocks; ++b) {
        if (S().running) {
            S().in_perform = true;
            // a copy: a routine may not change the chain, but a test may look
            std::vector<Routine> chain = S().routines;
            // Clears the inlets from the first unconnected one on before every block, so nothing
            // written there earlier is heard. With -1 the loop condition fails at once and all
            // inputs keep what the test wrote.
            for (auto& [x, o] : S().objects)
                for (long k = o->connected_inlets; k >= 0 && k < static_cast<long>(o->ins.size());
                     ++k)
                    std::fill(o->ins[static_cast<std::size_t>(k)].begin(),
                              o->ins[static_cast<std::size_t>(k)].end(), 0.0);
            for (const Routine& r : chain) {
                Object* o = r.o;
                r.fn(r.x, &S().context, o->in_ptrs.data(), static_cast<long>(o->in_ptrs.size()),
                     o->out_ptrs.data(), static_cast<long>(o->out_ptrs.size()), S().vs, 0, r.user);
            }
            S().in_perform = false;
        }
        // Both counters move before the clocks run, so a clock falling due within this block fires
        // at its end. The clocks come before the queue, so what a clock routine defers still runs
        // in the same block. All this happens with the audio off too.
        ++S().block;  // what the clocks and deferred routines send counts after this block
        S().now_ms += block_ms;
        run_clocks();
        run_queue();
    }
}

double* input(t_object* x, long inlet) {
    Object* o = object_of(x);
    if (!o || inlet < 0 || inlet >= static_cast<long>(o->in_ptrs.size())) return nullptr;
    // Null before the first dsp_start. Where vectors are shared a routine overwrites its input, so
    // a test has to fill it again before each block.
    return o->in_ptrs[static_cast<std::size_t>(inlet)];
}
double* output(t_object* x, long outlet) {
    Object* o = object_of(x);
    if (!o || outlet < 0 || outlet >= static_cast<long>(o->out_ptrs.size())) return nullptr;
    return o->out_ptrs[static_cast<std::size_t>(outlet)];
}
long routines() {
    return static_cast<long>(S().routines.size());
}

t_buffer* buffer_new(const char* name, long frames, long chans) {
    if (!name) return nullptr;
    // A name has at most one buffer: the old one is unbound and freed, and its references told,
    // before the new one is made.
    buffer_delete(name);
    void* room = pages(sizeof(Buffer));
    if (!room) return nullptr;
    auto* b = new (room) Buffer{};
    b->b.b_obj.o_messlist = &buffer_marker;
    b->b.b_obj.o_magic = MAGIC;
    b->b.b_name = gensym(name);
    b->b.b_frames = frames > 0 ? frames : 0;
    b->b.b_nchans = chans > 0 ? chans : 1;
    b->b.b_samples = new_samples(b->b.b_frames, b->b.b_nchans);
    b->b.b_valid = 1;
    // Bound to the name before the owners are told, so a lookup from inside their notify already
    // finds the new buffer.
    gensym(name)->s_thing = &b->b.b_obj;
    notify_refs(b->b.b_name, b, true);
    return &b->b;
}

void buffer_resize(const char* name, long frames, long chans) {
    Buffer* b = buffer_named(name);
    if (!b) return;
    frames = frames > 0 ? frames : 0;
    chans = chans > 0 ? chans : 1;
    // Allocated before the readers are shut out, so a failure leaves the buffer untouched and
    // unlocked.
    float* fresh = new_samples(frames, chans);
    if (!fresh) return;
    begin_writing(*b);
    // Samples are interleaved, so a new channel count changes every position: going from 1 to 2
    // channels, frame 3 moves from index 3 to 6. Only the part common to both shapes is copied;
    // the rest stays zero.
    for (long f = 0; f < frames && f < b->b.b_frames; ++f)
        for (long c = 0; c < chans && c < b->b.b_nchans; ++c)
            fresh[f * chans + c] = b->b.b_samples[f * b->b.b_nchans + c];
    release_samples(b->b);
    // The Buffer record keeps its address, so references stay bound and need no notification.
    b->b.b_samples = fresh;
    b->b.b_frames = frames;
    b->b.b_nchans = chans;
    end_writing(*b);
}

void buffer_delete(const char* name) {
    Buffer* b = buffer_named(name);
    if (!b) return;
    // The name is cleared first, so nobody can look the buffer up again during the notifications.
    // Owners are told while the record is still readable, and only then are readers waited for and
    // the samples released.
    gensym(name)->s_thing = nullptr;
    notify_refs(b->b.b_name, b, false);
    begin_writing(*b);
    release_samples(b->b);
    // The record was built by placement new in its own pages, so it is destroyed by hand and the
    // pages are given back separately.
    b->~Buffer();
    unmap(b);
}

t_buffer* buffer_find(const char* name) {
    Buffer* b = name ? buffer_named(name) : nullptr;
    return b ? &b->b : nullptr;
}

long buffer_views(const char* name) {
    Buffer* b = buffer_named(name);
    return b ? b->views : 0;
}
long buffer_dirty(const char* name) {
    Buffer* b = buffer_named(name);
    return b ? b->dirty : 0;
}
long buffer_locks(const char* name) {
    Buffer* b = buffer_named(name);
    // The raw value: the number of locks held, with WRITING added while a change is under way.
    return b ? b->lock.load() : 0;
}
long buffer_refs() {
    return static_cast<long>(S().refs.size());
}
long lock_errors() {
    return S().lock_errors;
}

long console_count() {
    return static_cast<long>(S().console.size());
}
bool console_line(long k, char* dst, std::size_t room, bool* is_error) {
    if (k < 0 || k >= console_count()) return false;
    const Line& l = S().console[static_cast<std::size_t>(k)];
    // Cuts the text to fit and always ends it with a zero. Each output may be null if it is not
    // wanted.
    if (dst && room) std::snprintf(dst, room, "%s", l.text.c_str());
    if (is_error) *is_error = l.is_error;
    return true;
}
void console_clear() {
    S().console.clear();
}
void console_echo(bool on) {
    S().echo = on;
}

long long outstanding_bytes() {
    return S().outstanding;
}
long perform_allocations() {
    return S().perform_allocations;
}
long ledger_errors() {
    return S().ledger_errors;
}
long format_overruns() {
    return S().format_overruns;
}

}  // namespace standin
