// The stand-in host: class registry, instances, dispatch, outlets and
// connections, console, scheduler, DSP chain, buffer~ and the memory ledger.
#include "host/host.h"

#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

#include "frame/atoms.h"
#include "frame/frame.h"
#include "host/guard.h"

namespace tk {

// Made by make_outlet and owned by the instance's outlets list; destroy deletes it, as does create
// when it refuses an object. The owner names the culprit's class when deliver finds a message
// loop.
struct t_outlet {
    t_object* owner;
    enum class Kind { signal, bang, floating, list } kind;
    struct Link {
        t_object* to;
        long inlet;
    };
    // deliver visits the links in the order they were connected, so the oldest connection hears a
    // message first.
    std::vector<Link> links;
    // Filled for each delivered message whether or not anything is connected, so a test can read
    // an outlet that has no cable. It grows until clear_sent or the outlet's end.
    std::vector<host::Sent> log;
};

// A one-shot timer: run_scheduler disarms it before calling fn, so a periodic clock has to call
// clock_delay again from its own routine.
struct t_clock {
    t_object* owner;
    clock_method fn;
    bool armed;
    // Absolute time on the now_ms scale, not a remaining delay.
    double due_ms;
    unsigned long order;  // arming order among clocks due at the same time
};

struct t_class {
    std::string name;
    t_symbol* sym;
    new_method ctor;
    free_method dtor;
    // Never below sizeof(t_pxobject), since send writes z_in into the record of whatever object it
    // addresses.
    long size;
    std::vector<short> types;
    struct Message {
        method fn;
        std::vector<short> types;
    };
    std::map<t_symbol*, Message> messages;
    bang_method bang = nullptr;
    float_method fl = nullptr;
    int_method in = nullptr;
    // Indexed by the number given to floatin or intin. addftx and addinx accept 1 to 9, so slot 0
    // stays null and send uses it to mean "no handler".
    float_method ftx[10] = {};
    int_method inx[10] = {};
    bool signal = false;
    bool internal = false;  // the host's own helper classes: outside the perform guard
};

}  // namespace tk

namespace tk::host {
namespace {

// `own` is the leftmost inlet each object starts with; z_dsp_setup turns it into a signal inlet.
// Floating and integer inlets carry the number that picks their ftx or inx slot.
struct Inlet {
    enum class Kind { own, signal, floating, integer } kind;
    long number;  // for floatin / intin
};

// The host's side of one object, reached from the record through o_host. x is null until newobject
// claims the instance, and null again once destroy has freed the record; the Instance itself lives
// on in `gone`.
struct Instance {
    t_object* x = nullptr;
    t_class* c = nullptr;
    std::vector<Inlet> inlets;       // left to right
    std::vector<t_outlet*> outlets;  // left to right
    long signal_inlets = 0;
    std::vector<t_clock*> clocks;
    // source / tap data
    std::vector<float> data;
    // Two uses: a source starts its data again at the end, while a tap with this flag set is a
    // sink and stores nothing.
    bool loop = false;
    std::size_t read = 0;
    unsigned long serial = 0;
};

// What t_getbytes notes for each block: the size the release must repeat, and the instance that
// was running when the block was taken (null outside any object).
struct LedgerEntry {
    std::size_t size;
    Instance* owner;
};

struct Deferred {
    t_object* x;
    defer_method fn;
    t_symbol* s;
    short argc;
    // Held inline so that defer_low can copy the atoms without allocating memory.
    t_atom argv[8];
};

// One node of the chain: an instance with its vectors and perform routines.
struct Node {
    Instance* inst;
    // "dsp" receives pointers into this vector, so it must be complete before those addresses are
    // taken and must not grow afterwards.
    std::vector<t_signal> signals;    // inlets then outlets
    // An outlet may share an unconnected inlet's vector, so after a block it can hold output.
    // Without the zeroing the object would hear its own last block as input.
    std::vector<float*> zero_inlets;  // re-zeroed every block
    struct Sum {
        float* dst;
        std::vector<float*> srcs;
    };
    std::vector<Sum> sums;
};

struct Routine {
    Node* node;
    perf_routine fn;
    std::vector<t_int> words;  // words[0] the routine, then its arguments
    // Tells run to prepare the node's inlets once, before its first routine. Repeating that before
    // a second routine could wipe what the first one wrote into a shared vector.
    bool first_of_node;
};

// All the host's state in one record. reset clears the run-time part but keeps classes, symbols
// and loaded plug-ins, because code in the plug-ins may hold pointers to them.
struct State {
    std::map<std::string, std::unique_ptr<t_class>> classes;
    t_class* current = nullptr;
    // Each symbol is allocated on its own, so its address survives a rehash and two symbols can be
    // compared by pointer.
    std::unordered_map<std::string, std::unique_ptr<t_symbol>> symbols;
    std::vector<std::unique_ptr<Instance>> instances;
    unsigned long serial = 0;
    std::vector<void*> handles;
    std::string plugin_dir = "build/plugins";

    std::vector<Line> console;
    bool echo = false;

    float sr = 44100.0f;
    long vs = 64;
    long reported_vs = 64;
    bool reported_vs_set = false;
    bool running = false;
    // Set when the chain no longer matches the objects or settings; run rebuilds before the next
    // block's routines.
    bool dirty = false;
    long blocks = 0;
    double now_ms = 0;
    unsigned long clock_order = 0;

    std::vector<Deferred> queue;  // ring, preallocated
    // The oldest entry is at q_head and the next free slot at (q_head + q_count) modulo the
    // queue's size.
    std::size_t q_head = 0, q_count = 0;
    long q_hold = 0;
    long q_dropped = 0;

    std::unordered_map<void*, LedgerEntry> ledger;
    // Swapped by OwnerScope around calls into an object. While create runs a constructor it also
    // tells newobject which instance to fill.
    Instance* owner = nullptr;                    // whose allocations these are
    // Ledger entries point at these instances. Keeping them allocated also stops a new instance
    // from getting a dead one's address and inheriting its leaks.
    std::vector<std::unique_ptr<Instance>> gone;  // destroyed, kept for the ledger
    long ledger_errors = 0;
    long bad_returns = 0;
    long fail_countdown = 0;  // t_getbytes returns null when this counts down to 0

    // chain
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Routine> routines;
    std::vector<std::unique_ptr<float[]>> vectors;
    Node* building = nullptr;
};

// Made on first use, so init_once can call it during static initialisation, and never deleted, so
// code running at process exit still finds it.
State& S() {
    static State* s = new State;  // lives as long as the process
    return *s;
}

Instance* info(t_object* x) {
    return x ? static_cast<Instance*>(x->o_host) : nullptr;
}

// Formats into a fixed buffer first and goes to the heap only for long text. A result of 2000
// characters does not fit in 1024, so a string of 2001 takes the text and its terminator and is
// then cut back to 2000.
std::string vformat(const char* fmt, va_list ap) {
    char small[1024];
    va_list copy;
    // Formatting uses up a va_list, and ap is needed again if the text turns out too long.
    va_copy(copy, ap);
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, n);
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), fmt, ap);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

void console_line(bool is_error, std::string text) {
    guard::Suspend quiet;  // the console may be written from anywhere
    if (S().echo) std::fprintf(stderr, "%s%s\n", is_error ? "error: " : "", text.c_str());
    S().console.push_back({is_error, std::move(text)});
}

void host_error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void host_error(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    console_line(true, vformat(fmt, ap));
    va_end(ap);
}

// Scopes nest: when object A sends to object B, B owns what it allocates during the call, and A is
// the owner again when the call returns, by whatever path.
struct OwnerScope {
    Instance* saved;
    explicit OwnerScope(Instance* i) : saved(S().owner) { S().owner = i; }
    ~OwnerScope() { S().owner = saved; }
};

using atoms::is_number;
using atoms::whole;
double num(const t_atom& a) {
    return atoms::number(a);
}

// Converts atoms to the registered types (the rule both hosts share).
bool convert(const std::vector<short>& types, std::span<const t_atom> in, std::vector<t_atom>& out,
             bool& gimme) {
    gimme = !types.empty() && std::find(types.begin(), types.end(), A_GIMME) != types.end();
    return atoms::convert(types, in, out);
}

// Only marks the chain, so a series of connections costs one rebuild at the next block. With DSP
// off nothing is needed, as dsp_start builds from scratch.
void mark_dirty() {
    if (S().running) S().dirty = true;
}

// Adds a routine for the node whose "dsp" runs now (outside "dsp": ignored).
// words[0] is the routine, as perform routines count their arguments from 1.
void add_routine(perf_routine fn, std::span<const t_int> args) {
    State& st = S();
    if (!st.building) return;
    std::vector<t_int> words;
    words.push_back(reinterpret_cast<t_int>(fn));
    words.insert(words.end(), args.begin(), args.end());
    // Compares with the last routine only, which is enough because build_chain finishes one node
    // before it starts the next.
    bool first = st.routines.empty() || st.routines.back().node != st.building;
    st.routines.push_back({st.building, fn, std::move(words), first});
}

void build_chain();

// Drops what still names an instance that goes away: its pending deferred
// routines (they never run) and the symbols bound to it.
// Takes a block out of the ledger; false when it was not the host's to release.
bool release_bytes(void* p, std::size_t size) {
    // Removes the ledger entry but leaves the memory itself to the caller, which may free it only
    // when the result is true. A null pointer gives false without an error.
    if (!p) return false;
    guard::Suspend quiet;
    auto it = S().ledger.find(p);
    if (it == S().ledger.end()) {
        ++S().ledger_errors;
        host_error("host: t_freebytes of a block the host did not hand out");
        return false;
    }
    // A wrong size is counted and reported, yet the block is still released: its address is known,
    // so freeing it is possible.
    if (it->second.size != size) {
        ++S().ledger_errors;
        host_error("host: t_freebytes with size %zu of a block of %zu bytes", size,
                   it->second.size);
    }
    S().ledger.erase(it);
    return true;
}

// Must run before the record is freed. Queued entries are disarmed in place rather than taken out,
// so the ring's order and count stay as they were.
void forget(t_object* x) {
    State& st = S();
    for (std::size_t k = 0; k < st.q_count; ++k) {
        Deferred& d = st.queue[(st.q_head + k) % st.queue.size()];
        if (d.x != x) continue;
        d.x = nullptr;
        // run_scheduler calls fn without testing it, so a cancelled entry needs a routine that
        // does nothing, not a null pointer.
        d.fn = [](t_object*, t_symbol*, short, t_atom*) {};
    }
    for (auto& [name, sym] : st.symbols)
        if (sym->s_thing == x) sym->s_thing = nullptr;
}

}  // namespace
}  // namespace tk::host

// ===========================================================================
// The host interface the objects call.

namespace tk {
using namespace tk::host;

void setup(t_class** slot, const char* name, new_method ctor, free_method dtor, long size,
           const short* types) {
    // A class registered again (its plug-in's `main` run twice) keeps its record,
    // so that instances made before still point at a live class.
    std::unique_ptr<t_class>& held = S().classes[name];
    if (!held) held = std::make_unique<t_class>();
    t_class* c = held.get();
    *c = t_class{};
    // The record has just been reset, so handlers of an earlier registration are gone and the
    // caller has to add all of them again.
    c->name = name;
    c->sym = gensym(name);
    c->ctor = ctor;
    c->dtor = dtor;
    c->size =
        size < static_cast<long>(sizeof(t_pxobject)) ? static_cast<long>(sizeof(t_pxobject)) : size;
    for (const short* t = types; t && *t; ++t) c->types.push_back(*t);
    // The add* calls carry no class argument and apply to this one until the next setup or the end
    // of load_plugin.
    S().current = c;
    if (slot) *slot = c;
}

// Registering a selector again replaces its handler and types. A null or empty type list means the
// message is registered without arguments.
void addmess(method fn, const char* selector, const short* types) {
    if (!S().current) return;
    t_class::Message m{fn, {}};
    for (const short* t = types; t && *t; ++t) m.types.push_back(*t);
    S().current->messages[gensym(selector)] = m;
}
void addbang(bang_method fn) {
    if (S().current) S().current->bang = fn;
}
void addfloat(float_method fn) {
    if (S().current) S().current->fl = fn;
}
void addint(int_method fn) {
    if (S().current) S().current->in = fn;
}
void addftx(float_method fn, long n) {
    if (S().current && n >= 1 && n <= 9) S().current->ftx[n] = fn;
}
void addinx(int_method fn, long n) {
    if (S().current && n >= 1 && n <= 9) S().current->inx[n] = fn;
}
void z_add_signalmethod() {
    if (S().current) S().current->signal = true;
}

// Returns a zeroed record from calloc, outside the ledger. The first record made inside a
// constructor is tied to the instance create prepared; that link is what lets inlets, outlets and
// clocks be added to it.
void* newobject(t_class* c) {
    if (!c) return nullptr;
    Instance* pending = S().owner;
    void* mem = std::calloc(1, static_cast<std::size_t>(c->size));
    auto* x = static_cast<t_object*>(mem);
    x->o_class = c;
    // Once an instance has its record, a further call still returns memory, but with a null
    // o_host, so info finds no instance for it.
    if (pending && !pending->x) {
        pending->x = x;
        pending->c = c;
        x->o_host = pending;
        pending->inlets.push_back({Inlet::Kind::own, 0});
    }
    return x;
}

void floatin(t_object* x, long n) {
    Instance* i = info(x);
    if (!i) return;
    // Each new inlet goes directly right of the first one, so objects create them from right to
    // left: floatin 2, then floatin 1, gives own, 1, 2.
    i->inlets.insert(i->inlets.begin() + 1, {Inlet::Kind::floating, n});
}
void intin(t_object* x, long n) {
    Instance* i = info(x);
    if (!i) return;
    i->inlets.insert(i->inlets.begin() + 1, {Inlet::Kind::integer, n});
}
// Expects an instance that already has its own inlet from newobject. With 3 signal inlets, inlet 0
// changes kind and two more go in at positions 1 and 2, pushing number inlets made earlier to the
// right.
void z_dsp_setup(t_pxobject* x, long signal_inlets) {
    Instance* i = info(&x->z_ob);
    if (!i || signal_inlets < 0) return;
    i->signal_inlets = signal_inlets;
    if (signal_inlets == 0) return;
    i->inlets[0].kind = Inlet::Kind::signal;
    for (long k = 1; k < signal_inlets; ++k)
        i->inlets.insert(i->inlets.begin() + k, {Inlet::Kind::signal, 0});
}
// Frees nothing; it only asks for a rebuild, so that the chain drops the object's routines.
void z_dsp_free(t_pxobject* x) {
    Instance* i = info(&x->z_ob);
    if (i) mark_dirty();
}
t_symbol* ob_sym(t_object* x) {
    return x && x->o_class ? x->o_class->sym : nullptr;
}
method getfn(t_object* x, t_symbol* selector) {
    if (!x || !x->o_class) return nullptr;
    auto it = x->o_class->messages.find(selector);
    return it == x->o_class->messages.end() ? nullptr : it->second.fn;
}

static t_outlet* make_outlet(t_object* x, t_outlet::Kind k) {
    Instance* i = info(x);
    if (!i) return nullptr;
    auto* o = new t_outlet{x, k, {}, {}};
    i->outlets.insert(i->outlets.begin(), o);  // each new outlet stands left
    return o;
}
// Every type other than "signal", null included, gives a list outlet.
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

// Delivers depth first: each receiver, with all it sends on in turn, finishes before the next link
// is served. The atoms are a copy, so a receiver cannot change what the next one gets.
static void deliver(t_outlet* o, const std::string& sel, std::vector<t_atom> atoms) {
    if (!o) return;
    // a message that comes round to where it started would never end
    constexpr int deepest = 256;
    // Counts nested deliveries over all outlets together, as a loop may pass through several
    // objects.
    static int depth = 0;
    static bool overflow = false;  // the rest of this message's journey is dropped
    if (depth >= deepest) {
        if (!overflow)
            host_error("host: stack overflow: messages from %s come back to it",
                       o->owner->o_class->name.c_str());
        overflow = true;
        return;
    }
    // Logged before sending, so the entry exists even if a receiver reads the log or sends back
    // through this outlet.
    o->log.push_back({sel, atoms, S().blocks});
    auto links = o->links;  // a receiver may change the connections
    ++depth;
    for (const auto& l : links) {
        // After an overflow each level on the way out stops here too. Otherwise a loop with
        // fan-out would start a new descent from each of the 256 levels.
        if (overflow) break;
        send(l.to, sel, atoms, l.inlet);
    }
    // Back at the outermost call the message is over, so the next one starts with the flag
    // cleared.
    if (--depth == 0) overflow = false;
}
void outlet_bang(t_outlet* o) {
    deliver(o, "bang", {});
}
void outlet_float(t_outlet* o, double f) {
    deliver(o, "float", {float_atom(f)});
}
// The selector is ignored and the message always leaves as "list". A count of zero or less sends
// an empty list.
void outlet_list(t_outlet* o, t_symbol*, short argc, t_atom* argv) {
    deliver(o, "list", std::vector<t_atom>(argv, argv + (argc > 0 ? argc : 0)));
}

void dsp_add(perf_routine fn, long n, ...) {
    std::vector<t_int> args;
    va_list ap;
    va_start(ap, n);
    // Each argument is read as a full t_int, so callers must cast pointers and smaller integers to
    // t_int before passing them.
    for (long k = 0; k < n; ++k) args.push_back(va_arg(ap, t_int));
    va_end(ap);
    add_routine(fn, args);
}
void dsp_addv(perf_routine fn, long n, t_int* args) {
    // A null array or a count of zero or less adds the routine with no arguments.
    add_routine(fn, {args, static_cast<std::size_t>(n > 0 && args ? n : 0)});
}
float sys_getsr() {
    return S().sr;
}
// A test may make the host announce a size other than the one it runs. The s_n in each t_signal
// still carries the real one, so a perform routine has to go by that.
long sys_getblksize() {
    return S().reported_vs_set ? S().reported_vs : S().vs;
}
long sys_getdspstate() {
    return S().running ? 1 : 0;
}

t_clock* clock_new(t_object* x, clock_method fn) {
    auto* c = new t_clock{x, fn, false, 0, 0};
    if (Instance* i = info(x)) i->clocks.push_back(c);
    return c;
}
// Arming an armed clock moves it: the old due time is lost and it takes a new place in the order.
// Clocks are looked at once per block, so at 44100 Hz and 64 samples (1.451 ms a block) a 2 ms
// delay set at time 0 fires after the second block, at 2.902 ms.
void clock_delay(t_clock* c, long ms) {
    if (!c) return;
    c->armed = true;
    c->due_ms = S().now_ms + (ms > 0 ? static_cast<double>(ms) : 0.0);
    c->order = ++S().clock_order;
}
void clock_unset(t_clock* c) {
    if (c) c->armed = false;
}
void clock_free(t_clock* c) {
    if (!c) return;
    // Taken off the instance's list first, so that destroy does not delete the clock a second
    // time.
    if (Instance* i = info(c->owner)) std::erase(i->clocks, c);
    delete c;
}
// On a full queue the routine is only counted as dropped; run_scheduler reports the number later,
// outside the perform routines.
void defer_low(t_object* x, defer_method fn, t_symbol* s, short argc, t_atom* argv) {
    State& st = S();
    if (st.q_count == st.queue.size()) {
        ++st.q_dropped;
        return;
    }
    // The free slot wraps round the ring: with 4096 slots, the head at 4095 and 2 entries waiting,
    // the new one goes into slot 1.
    Deferred& d = st.queue[(st.q_head + st.q_count) % st.queue.size()];
    d.x = x;
    d.fn = fn;
    d.s = s;
    d.argc = argv ? static_cast<short>(std::clamp<int>(argc, 0, 8)) : 0;  // at most 8 atoms kept
    for (short k = 0; k < d.argc; ++k) d.argv[k] = argv[k];
    ++st.q_count;
}

t_symbol* gensym(const char* name) {
    guard::Suspend quiet;  // symbols are the host's, made once
    auto& m = S().symbols;
    auto it = m.find(name);
    if (it != m.end()) return it->second.get();
    auto s = std::make_unique<t_symbol>();
    auto key = std::string(name);
    auto [pos, _] = m.emplace(key, std::move(s));
    // The name points into the map's own key, which stays where it is when the map grows, so
    // s_name lasts as long as the symbol.
    pos->second->s_name = pos->first.c_str();
    pos->second->s_thing = nullptr;
    return pos->second.get();
}

void post(const char* fmt, ...) {
    guard::Suspend quiet;  // the console is the host's, wherever it is written from
    va_list ap;
    va_start(ap, fmt);
    console_line(false, vformat(fmt, ap));
    va_end(ap);
}
void error(const char* fmt, ...) {
    guard::Suspend quiet;
    va_list ap;
    va_start(ap, fmt);
    console_line(true, vformat(fmt, ap));
    va_end(ap);
}

void* t_getbytes(std::size_t size) {
    // Counts calls down: with 2 set, the first call leaves 1 and succeeds, the second reaches 0
    // and returns null, and later calls succeed again.
    if (S().fail_countdown > 0 && --S().fail_countdown == 0) return nullptr;  // a test's failure
    // A request for 0 bytes still takes one, so it gets an address of its own for the ledger. The
    // recorded size stays 0, and that is the size t_freebytes expects.
    void* p = std::malloc(size ? size : 1);
    if (p) {
        guard::Suspend quiet;
        S().ledger[p] = {size, S().owner};
    }
    return p;
}
// Memory that is not in the ledger is reported and left alone, so a second release of the same
// block does not reach free.
void t_freebytes(void* p, std::size_t size) {
    if (host::release_bytes(p, size)) std::free(p);
}
// Always moves to a new block. When that cannot be had, the result is null and the old block stays
// valid and still belongs to the caller.
void* t_resizebytes(void* p, std::size_t old_size, std::size_t new_size) {
    if (!p) return t_getbytes(new_size);
    void* q = t_getbytes(new_size);
    if (!q) return nullptr;
    std::memcpy(q, p, std::min(old_size, new_size));
    t_freebytes(p, old_size);
    return q;
}

// The argument readers are in frame/atoms.cpp, shared with the other host.

}  // namespace tk

// ===========================================================================
// The host's own classes: buffer~, signal sources and taps.

namespace tk::host {
namespace {

// b comes first and its b_obj comes first in that, so one address serves as Buffer, t_buffer and
// t_object; the casts below depend on this order.
struct Buffer {
    t_buffer b;
    long views;
};

t_class* buffer_class;
t_class* source_class;
t_class* tap_class;

// The old samples are freed at once, as a real host does when it reloads or
// resizes a buffer: an object still reading a copy of the pointer reads freed
// memory, which the sanitizer run reports.
void buffer_release(Buffer* x) {
    float* old = x->b.b_samples;
    x->b.b_samples = nullptr;
    // The size comes from b_frames and b_nchans, so both must still describe the old block when
    // this runs.
    if (old &&
        release_bytes(old, static_cast<std::size_t>(x->b.b_frames * x->b.b_nchans) * sizeof(float)))
        std::free(old);
}

// The new block is taken before the old one is freed, so the samples always
// move: a stale copy of the pointer never finds new sound at the old place.
void buffer_alloc(Buffer* x, long frames, long chans) {
    // Missing or negative arguments are brought into range: a buffer~ given only a name has 0
    // frames and 1 channel, and then no block is taken at all.
    const long nchans = chans < 1 ? 1 : chans;
    const long n = (frames < 0 ? 0 : frames) * nchans;
    float* fresh =
        n ? static_cast<float*>(t_getbytes(static_cast<std::size_t>(n) * sizeof(float))) : nullptr;
    // Must come before the new frame and channel counts are stored, as the release works out the
    // old block's size from them.
    buffer_release(x);
    x->b.b_nchans = nchans;
    x->b.b_samples = fresh;
    x->b.b_frames = x->b.b_samples ? n / x->b.b_nchans : 0;  // no memory: no frames
    if (x->b.b_samples) std::memset(x->b.b_samples, 0, static_cast<std::size_t>(n) * sizeof(float));
}

void* buffer_new_instance(t_symbol*, long argc, t_atom* argv) {
    t_symbol* name = atom_getsymarg(0, argc, argv);
    auto* x = static_cast<Buffer*>(newobject(buffer_class));
    x->b.b_name = name;
    buffer_alloc(x, atom_getintarg(1, argc, argv), atom_getintarg(2, argc, argv));
    x->b.b_valid = 1;
    // An empty name is left unbound. If two buffers have the same name, the newer one takes the
    // symbol over.
    if (name && name->s_name[0]) name->s_thing = &x->b.b_obj;
    return x;
}
void buffer_free_instance(t_object* o) {
    auto* x = reinterpret_cast<Buffer*>(o);
    // Unbinds only if the name still leads here; a later buffer~ of the same name keeps its
    // binding.
    if (x->b.b_name && x->b.b_name->s_thing == o) x->b.b_name->s_thing = nullptr;
    buffer_release(x);
}
void buffer_dblclick(t_object* o) {
    ++reinterpret_cast<Buffer*>(o)->views;
}

struct Probe {  // sources and taps
    t_pxobject header;
};

t_int* source_perform(t_int* w) {
    auto* i = info(reinterpret_cast<t_object*>(w[1]));
    float* out = reinterpret_cast<float*>(w[2]);
    long n = static_cast<long>(w[3]);
    for (long k = 0; k < n; ++k) {
        // Wraps when a sample is needed, not when the last one is read. Looping over 3 samples
        // with a vector of 4 gives samples 0, 1, 2, 0 and leaves read at 1. Without looping, or
        // with no data, the rest is zeros.
        if (i->loop && !i->data.empty() && i->read >= i->data.size()) i->read = 0;
        out[k] = i->read < i->data.size() ? i->data[i->read++] : 0.0f;
    }
    // The routine's own word plus three arguments; run checks that the result is exactly the end
    // of the word list.
    return w + 4;
}
void source_dsp(t_object* x, t_signal** sp, short*) {
    // A source has no signal inlets, so sp[0] is already its outlet; in tap_dsp the same index is
    // the inlet.
    dsp_add(source_perform, 3, reinterpret_cast<t_int>(x), reinterpret_cast<t_int>(sp[0]->s_vec),
            static_cast<t_int>(sp[0]->s_n));
}
void* source_new(t_symbol*, long, t_atom*) {
    auto* x = static_cast<Probe*>(newobject(source_class));
    z_dsp_setup(&x->header, 0);
    outlet_new(&x->header.z_ob, "signal");
    return x;
}
t_int* tap_perform(t_int* w) {
    auto* i = info(reinterpret_cast<t_object*>(w[1]));
    float* in = reinterpret_cast<float*>(w[2]);
    long n = static_cast<long>(w[3]);
    if (!i->loop) i->data.insert(i->data.end(), in, in + n);  // a sink keeps nothing
    return w + 4;
}
void tap_dsp(t_object* x, t_signal** sp, short*) {
    dsp_add(tap_perform, 3, reinterpret_cast<t_int>(x), reinterpret_cast<t_int>(sp[0]->s_vec),
            static_cast<t_int>(sp[0]->s_n));
}
void* tap_new(t_symbol*, long, t_atom*) {
    auto* x = static_cast<Probe*>(newobject(tap_class));
    z_dsp_setup(&x->header, 1);
    return x;
}
void probe_free(t_object* x) {
    z_dsp_free(reinterpret_cast<t_pxobject*>(x));
}

void register_own_classes() {
    static bool done = false;
    if (done) return;
    done = true;
    static const short gimme[] = {A_GIMME, 0};
    static const short cant[] = {A_CANT, 0};
    // Registration changes the current class, so the previous one is put back at the end.
    t_class* saved = S().current;
    setup(&buffer_class, "buffer~", buffer_new_instance, buffer_free_instance, sizeof(Buffer),
          gimme);
    addmess(reinterpret_cast<method>(buffer_dblclick), "dblclick", cant);
    // Has to follow setup, which resets the whole record and would clear the flag.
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
    // defer_low and run_scheduler take indexes modulo the queue's size, so it must be nonzero
    // before either runs. The full size is taken now so that queuing never has to grow it.
    S().queue.resize(4096);
}

// Registers the host's classes during static initialisation, before main starts.
struct Init {
    Init() { register_own_classes(); }
} init_once;

Buffer* buffer_named(const std::string& name) {
    t_symbol* s = gensym(name.c_str());
    // bind can attach any object to a name, so the class is checked before the record is read as a
    // Buffer.
    if (!s->s_thing || s->s_thing->o_class != buffer_class) return nullptr;
    return reinterpret_cast<Buffer*>(s->s_thing);
}

// ---- the DSP chain

float* new_vector() {
    // Sized by the vector size in force during the build and owned by the state until clear_chain.
    // A change of size therefore needs a rebuild before the next block, which set_vector_size asks
    // for.
    auto v = std::make_unique<float[]>(static_cast<std::size_t>(S().vs));
    std::fill(v.get(), v.get() + S().vs, 0.0f);
    float* raw = v.get();
    S().vectors.push_back(std::move(v));
    return raw;
}

// (count, outlet vectors..., size): zeros on the outlets of an object without routines.
t_int* silence_perform(t_int* w) {
    long outs = static_cast<long>(w[1]);
    // With 2 outlets the words are routine, 2, first vector, second vector, size: the size is w[4]
    // and the list ends at w + 5.
    long n = static_cast<long>(w[2 + outs]);
    for (long k = 0; k < outs; ++k) std::fill_n(reinterpret_cast<float*>(w[2 + k]), n, 0.0f);
    return w + 3 + outs;
}

void clear_chain() {
    S().routines.clear();
    S().nodes.clear();
    S().vectors.clear();
}

// Orders the signal objects so that sources come before receivers, gives every inlet and outlet a
// vector, then calls each "dsp" to collect its routines. The steps depend on each other: an inlet
// can share a source's vector only if the source was handled earlier.
void build_chain() {
    State& st = S();
    clear_chain();
    st.dirty = false;
    // signal instances in dependency order (Kahn), creation order among equals
    std::vector<Instance*> all;
    for (auto& i : st.instances)
        if (i->c->signal) all.push_back(i.get());
    std::map<Instance*, int> indegree;
    std::map<Instance*, std::vector<Instance*>> next;
    // Gives each signal instance an entry, even with no input; the loop below uses the presence of
    // an entry as its membership test.
    for (Instance* i : all) indegree[i];
    for (Instance* i : all)
        for (t_outlet* o : i->outlets)
            if (o->kind == t_outlet::Kind::signal)
                for (auto& l : o->links) {
                    Instance* to = info(l.to);
                    if (!indegree.count(to)) continue;
                    // Two cables between the same pair are entered twice here and counted twice
                    // below, so the later decrements match.
                    next[i].push_back(to);
                    ++indegree[to];
                }
    std::vector<Instance*> order;
    std::vector<bool> placed(all.size(), false);
    while (order.size() < all.size()) {
        bool progress = false;
        for (std::size_t k = 0; k < all.size(); ++k) {
            if (placed[k] || indegree[all[k]] > 0) continue;
            placed[k] = true;
            order.push_back(all[k]);
            for (Instance* t : next[all[k]]) --indegree[t];
            progress = true;
            // Starts again from the oldest instance after each placement, so an older one that has
            // just become ready goes before a newer one.
            break;
        }
        // With A feeding B and B feeding A, both wait on one input. A is forced to 0 and placed,
        // which frees B; B then takes A to -1, which has no effect because A is already placed.
        if (!progress) {  // a signal loop: break it at the oldest instance left
            for (std::size_t k = 0; k < all.size(); ++k)
                if (!placed[k]) {
                    host_error("host: signal loop through %s", all[k]->c->name.c_str());
                    indegree[all[k]] = 0;
                    break;
                }
        }
    }
    // outlet vectors and fan-out
    std::map<t_outlet*, float*> out_vec;
    std::map<std::pair<Instance*, long>, std::vector<t_outlet*>> feeds;
    for (Instance* i : order)
        for (t_outlet* o : i->outlets)
            if (o->kind == t_outlet::Kind::signal)
                for (auto& l : o->links) feeds[{info(l.to), l.inlet}].push_back(o);

    for (Instance* i : order) {
        auto node = std::make_unique<Node>();
        node->inst = i;
        long nin = i->signal_inlets;
        std::vector<t_outlet*> souts;
        for (t_outlet* o : i->outlets)
            if (o->kind == t_outlet::Kind::signal) souts.push_back(o);
        std::vector<float*> in_vecs(static_cast<std::size_t>(nin));
        // Marks the inlets whose vector an outlet may overwrite, that is, those no other object
        // still has to read.
        std::vector<bool> reusable(static_cast<std::size_t>(nin), false);
        std::vector<short> counts;
        for (long k = 0; k < nin; ++k) {
            auto& src = feeds[{i, k}];
            counts.push_back(static_cast<short>(src.size()));
            if (src.empty()) {
                in_vecs[k] = new_vector();
                node->zero_inlets.push_back(in_vecs[k]);
                reusable[k] = true;
            } else if (src.size() == 1 && out_vec.count(src[0])) {
                in_vecs[k] = out_vec[src[0]];
                // With a second cable on the source outlet, another receiver (or another inlet of
                // this object) reads the same vector, so writing output into it would spoil that
                // input.
                reusable[k] = src[0]->links.size() == 1;
            } else {
                // several signals are summed; one that comes round a signal loop
                // (its outlet has no vector yet) adds nothing
                in_vecs[k] = new_vector();
                Node::Sum sum{in_vecs[k], {}};
                for (t_outlet* o : src)
                    if (auto v = out_vec.find(o); v != out_vec.end()) sum.srcs.push_back(v->second);
                node->sums.push_back(std::move(sum));
                reusable[k] = true;
            }
        }
        // Read anew at each build, so an object has to set its flag before the chain is built,
        // normally in its constructor.
        bool inplace_ok = !(reinterpret_cast<t_pxobject*>(i->x)->z_misc & Z_NO_INPLACE);
        for (std::size_t k = 0; k < souts.size(); ++k) {
            float* v = nullptr;
            // Outlet k can share only with inlet k. An object with more signal outlets than inlets
            // gets fresh vectors for the extra ones.
            if (inplace_ok && k < in_vecs.size() && reusable[k]) v = in_vecs[k];
            if (!v) v = new_vector();
            out_vec[souts[k]] = v;
            // Connection counts follow the order of the signals, inlets then outlets, so "dsp" can
            // use one index for both arrays.
            counts.push_back(static_cast<short>(souts[k]->links.size()));
        }
        for (long k = 0; k < nin; ++k) node->signals.push_back({st.vs, in_vecs[k], st.sr});
        for (t_outlet* o : souts) node->signals.push_back({st.vs, out_vec[o], st.sr});
        std::vector<t_signal*> sp;
        for (auto& s : node->signals) sp.push_back(&s);
        auto it = i->c->messages.find(gensym("dsp"));
        Node* raw = node.get();
        // Directs dsp_add and dsp_addv to this node while its "dsp" runs; it is cleared
        // afterwards, so a call made at any other time adds nothing.
        st.building = raw;
        st.nodes.push_back(std::move(node));
        std::size_t before = st.routines.size();
        if (it != i->c->messages.end()) {
            OwnerScope own(i);
            reinterpret_cast<dsp_method>(it->second.fn)(i->x, sp.data(), counts.data());
        }
        // An object that adds no routine (a refused binding, a zero rate) sounds
        // silent: its outlets, which may share an inlet's vector, are zeroed.
        if (st.routines.size() == before && !souts.empty()) {
            std::vector<t_int> args{static_cast<t_int>(souts.size())};
            for (t_outlet* o : souts) args.push_back(reinterpret_cast<t_int>(out_vec[o]));
            args.push_back(static_cast<t_int>(st.vs));
            add_routine(silence_perform, args);
        }
        st.building = nullptr;
    }
}

// One tick: due clocks first, then the low-priority queue. run calls it after each block's
// routines, with time already moved on.
void run_scheduler() {
    State& st = S();
    // clocks due, earliest first, then in arming order; a clock armed by a clock
    // routine during this pass waits for the next tick (a clock that re-arms
    // itself with 0 ms runs once a tick)
    const unsigned long armed_before = st.clock_order;
    for (;;) {
        // The search starts afresh after each call, because a clock routine may free clocks or
        // create and destroy objects, which would invalidate a saved position.
        t_clock* best = nullptr;
        for (auto& i : st.instances)
            for (t_clock* c : i->clocks)
                if (c->armed && c->order <= armed_before && c->due_ms <= st.now_ms + 1e-9 &&
                    (!best || c->due_ms < best->due_ms ||
                     (c->due_ms == best->due_ms && c->order < best->order)))
                    best = c;
        if (!best) break;
        // Disarmed before the call, so that a clock_delay made inside the routine stays in force.
        best->armed = false;
        OwnerScope own(info(best->owner));
        best->fn(best->owner);
    }
    if (st.q_dropped) {
        host_error("host: low-priority queue full, %ld routines dropped", st.q_dropped);
        st.q_dropped = 0;
    }
    // hold_queue(2) skips the queue for two ticks and lets it run on the third; clocks are not
    // held back.
    if (st.q_hold > 0) {
        --st.q_hold;
        return;
    }
    std::size_t n = st.q_count;  // what a routine queues now waits for the next tick
    for (std::size_t k = 0; k < n && st.q_count; ++k) {
        // Copied out and removed from the ring first, since the routine may queue another one that
        // reuses the slot.
        Deferred d = st.queue[st.q_head];
        st.q_head = (st.q_head + 1) % st.queue.size();
        --st.q_count;
        OwnerScope own(info(d.x));
        d.fn(d.x, d.s, d.argc, d.argv);
    }
}

}  // namespace

// ===========================================================================
// Driving the host.

void set_plugin_dir(const std::string& dir) {
    S().plugin_dir = dir;
}
const std::string& plugin_dir() {
    return S().plugin_dir;
}

// Loads a plug-in and runs its `main`, which registers classes. RTLD_NOW makes an unresolved
// symbol fail here rather than in the middle of a call, and RTLD_LOCAL keeps the symbols of one
// plug-in out of the others.
bool load_plugin(const std::string& path, std::string* why) {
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
    // Kept open even if main reports failure below: classes it registered before that hold
    // pointers into the library's code.
    S().handles.push_back(h);
    S().current = nullptr;
    int status = fn();
    S().current = nullptr;
    if (status != 0) {
        if (why) *why = path + ": main returned " + std::to_string(status);
        return false;
    }
    return true;
}
bool class_loaded(const std::string& name) {
    return S().classes.count(name) != 0;
}
bool class_is_signal(const std::string& name) {
    auto it = S().classes.find(name);
    return it != S().classes.end() && it->second->signal;
}
bool class_understands(const std::string& name, const std::string& selector) {
    auto it = S().classes.find(name);
    return it != S().classes.end() && it->second->messages.count(gensym(selector.c_str()));
}
bool class_info(const std::string& name, ClassInfo& out) {
    auto it = S().classes.find(name);
    if (it == S().classes.end()) return false;
    const t_class& c = *it->second;
    out = {};
    out.ctor_types = c.types;
    for (const auto& [sym, m] : c.messages) out.messages.emplace_back(sym->s_name, m.types);
    // The map is ordered by symbol address, which can differ from run to run; sorting by name
    // gives a stable list.
    std::sort(out.messages.begin(), out.messages.end());
    out.bang = c.bang != nullptr;
    out.number_float = c.fl != nullptr;
    out.number_int = c.in != nullptr;
    for (long n = 0; n < 10; ++n) {
        if (c.ftx[n]) out.float_inlets.push_back(n);
        if (c.inx[n]) out.int_inlets.push_back(n);
    }
    return true;
}
bool require_class(const std::string& name, std::string* why) {
    if (class_loaded(name)) return true;
    // the name becomes a file name in the plug-in folder: no other folder may be reached
    if (name.empty() || name.find('/') != std::string::npos || name[0] == '.') {
        if (why) *why = "not a class name: " + name;
        return false;
    }
    std::string path = S().plugin_dir + "/" + name + ".so";
    if (!load_plugin(path, why)) return false;
    // A library may load well and still register a different name, so the class is looked up
    // again.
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
        errno = 0;
        // Integers are tried first: "12" becomes a long. "-3.5" and "1e5" stop strtol early and
        // become floats below, while "1-2" passes the character test but not strtod and stays a
        // symbol.
        long n = std::strtol(w.c_str(), &end, 10);
        if (*end == '\0' && errno != ERANGE) {
            out.push_back(long_atom(n));
            continue;
        }
        // decimal numbers only: "inf", "nan", "0x1f" and "1e999" stay symbols;
        // a whole number beyond a long is a float
        bool decimal = w.find_first_not_of("0123456789.eE+-") == std::string::npos &&
                       w.find_first_of("0123456789") != std::string::npos;
        double f = decimal ? std::strtod(w.c_str(), &end) : 0.0;
        if (decimal && *end == '\0' && std::isfinite(f)) {
            out.push_back(float_atom(f));
            continue;
        }
        out.push_back(sym_atom(w.c_str()));
    }
    return out;
}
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
            // %g keeps six significant digits and drops a zero fraction: 1234567 prints as
            // 1.23457e+06, and 2.0 prints as 2, which parse_atoms would read back as a long.
            std::snprintf(num, sizeof num, "%g", static_cast<double>(a.a_w.w_float));
            s += num;
        }
    }
    return s;
}

// Loads the class if needed, converts the arguments to its types and runs the constructor. The
// object joins the instances only after that succeeds; every failure gives null and a console
// line, except a constructor that itself returns null.
t_object* create(const std::string& class_name, const std::vector<t_atom>& args) {
    std::string why;
    if (!require_class(class_name, &why)) {
        host_error("%s: no such object (%s)", class_name.c_str(), why.c_str());
        return nullptr;
    }
    t_class* c = S().classes[class_name].get();
    std::vector<t_atom> typed;
    bool gimme = false;
    if (!convert(c->types, args, typed, gimme)) {
        host_error("%s: bad arguments", class_name.c_str());
        return nullptr;
    }
    auto inst = std::make_unique<Instance>();
    inst->serial = ++S().serial;
    Instance* raw = inst.get();
    void* made;
    {
        // Names the pending instance as owner, which is how newobject finds it and how the
        // constructor's allocations are booked to it.
        OwnerScope own(raw);
        made = c->ctor(c->sym, static_cast<long>(typed.size()), typed.data());
    }
    if (made && made != raw->x) {
        host_error("%s: constructor returned an object it did not make", class_name.c_str());
        made = nullptr;  // refused: what it made is released below
    }
    // The class's destructor does not run here; the host takes back the record, outlets and clocks
    // itself. Ledger blocks the constructor left behind keep their entries and show up in
    // leaked_bytes.
    if (!made) {
        if (raw->x) forget(raw->x);
        if (raw->x) std::free(raw->x);  // made but refused
        for (t_outlet* o : raw->outlets) delete o;
        for (t_clock* k : raw->clocks) delete k;
        raw->x = nullptr;
        raw->outlets.clear();
        raw->clocks.clear();
        S().gone.push_back(std::move(inst));
        return nullptr;
    }
    auto* x = static_cast<t_object*>(made);
    S().instances.push_back(std::move(inst));
    mark_dirty();
    return x;
}

// The first word is the class and the rest are its arguments. Empty text or a leading number gives
// null without a console line.
t_object* create_text(const std::string& text) {
    auto atoms = parse_atoms(text);
    if (atoms.empty() || atoms[0].a_type != A_SYM) return nullptr;
    std::string name = atoms[0].a_w.w_sym->s_name;
    atoms.erase(atoms.begin());
    return create(name, atoms);
}

void destroy(t_object* x) {
    Instance* i = info(x);
    if (!i) return;
    // drop connections from and to it
    for (auto& other : S().instances)
        for (t_outlet* o : other->outlets)
            std::erase_if(o->links, [&](const t_outlet::Link& l) { return l.to == x; });
    {
        // The incoming links are already gone, so nothing the destructor sends can come back to
        // the dying object. Its outlets and clocks still exist and may be used.
        OwnerScope own(i);
        if (i->c->dtor) i->c->dtor(x);
    }
    // Runs after the destructor, so that a routine queued by the destructor is cancelled as well.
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
        S().gone.push_back(std::move(*it));
        S().instances.erase(it);
    }
    mark_dirty();
}

void destroy_all() {
    while (!S().instances.empty()) destroy(S().instances.back()->x);
}

// Returns the host to its starting settings between tests. DSP stops first so that no chain refers
// to the objects, and the ledger is emptied together with `gone`, whose instances its entries
// point to.
void reset() {
    dsp_stop();
    destroy_all();
    S().gone.clear();
    S().ledger.clear();
    S().dirty = false;
    S().console.clear();
    S().q_head = S().q_count = 0;
    S().q_hold = 0;
    S().q_dropped = 0;
    S().sr = 44100.0f;
    S().vs = 64;
    S().reported_vs = 64;
    S().reported_vs_set = false;
    S().blocks = 0;
    S().now_ms = 0;
    S().ledger_errors = 0;
    S().bad_returns = 0;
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

// Routes one message: numbers go to the number handlers, then bang, then the named messages with
// their atoms converted to the registered types. False means it was refused, which is reported on
// the console unless x has no instance.
bool send(t_object* x, const std::string& selector, const std::vector<t_atom>& args, long inlet) {
    Instance* i = info(x);
    if (!i) return false;
    t_class* c = i->c;
    const char* cname = c->name.c_str();
    if (inlet < 0 || inlet >= static_cast<long>(i->inlets.size())) {
        host_error("%s: no inlet %ld", cname, inlet);
        return false;
    }
    // The receiver owns what it allocates while it handles the message, even when another object
    // sent it.
    OwnerScope own(i);
    const Inlet& in = i->inlets[static_cast<std::size_t>(inlet)];
    auto* px = reinterpret_cast<t_pxobject*>(x);
    // Set before any handler runs, so that a float handler shared by several inlets can tell which
    // one was hit.
    px->z_in = inlet;
    bool number = (selector == "float" || selector == "int") && !args.empty() && is_number(args[0]);
    // a one-number list is that number, unless it reaches a class that takes lists
    if (selector == "list" && args.size() == 1 && is_number(args[0]) &&
        !(inlet == 0 && c->messages.count(gensym("list"))))
        number = true;
    if (number) {
        double v = num(args[0]);
        // In a list the atom's type decides: a lone 5 goes to the int handler and a lone 5.0 to
        // the float handler. If the preferred handler is not registered, the other one takes the
        // number.
        bool as_int = selector == "int" || (selector == "list" && args[0].a_type == A_LONG);
        if (in.kind == Inlet::Kind::floating || in.kind == Inlet::Kind::integer) {
            long n = in.number >= 1 && in.number <= 9 ? in.number : 0;  // 0: no handler
            if (in.kind == Inlet::Kind::floating && c->ftx[n])
                c->ftx[n](x, v);
            else if (c->inx[n])
                c->inx[n](x, truncate<long>(v));
            else if (c->ftx[n])
                c->ftx[n](x, v);
            else {
                host_error("%s: inlet %ld takes no numbers", cname, inlet);
                return false;
            }
            return true;
        }
        if (as_int && c->in)
            c->in(x, truncate<long>(v));
        else if (c->fl)
            c->fl(x, v);
        else if (c->in)
            c->in(x, truncate<long>(v));
        else {
            host_error("%s: doesn't understand \"%s\"", cname, selector.c_str());
            return false;
        }
        return true;
    }
    if (selector == "bang" && inlet == 0 && c->bang) {
        c->bang(x);
        return true;
    }
    // To the right of the first inlet, only signal inlets accept named messages.
    if (inlet != 0 && in.kind != Inlet::Kind::signal) {
        host_error("%s: inlet %ld takes only numbers", cname, inlet);
        return false;
    }
    // a list that starts with a symbol is that message
    std::string sel = selector;
    std::vector<t_atom> rest = args;
    auto it = c->messages.find(gensym(sel.c_str()));
    // A list "set foo 3" with no list handler becomes the message "set" with the atoms foo and 3.
    if (it == c->messages.end() && sel == "list" && !args.empty() && args[0].a_type == A_SYM) {
        sel = args[0].a_w.w_sym->s_name;
        rest.erase(rest.begin());
        it = c->messages.find(gensym(sel.c_str()));
    }
    // A_CANT handlers such as "dsp" have other signatures than typed_method; calling one through
    // the cast below would pass the wrong arguments.
    if (it == c->messages.end() || (!it->second.types.empty() && it->second.types[0] == A_CANT)) {
        host_error("%s: doesn't understand \"%s\"", cname, sel.c_str());
        return false;
    }
    std::vector<t_atom> typed;
    bool gimme = false;
    if (!convert(it->second.types, rest, typed, gimme)) {
        host_error("%s: bad arguments for message \"%s\"", cname, sel.c_str());
        return false;
    }
    reinterpret_cast<typed_method>(it->second.fn)(x, gensym(sel.c_str()),
                                                  static_cast<long>(typed.size()), typed.data());
    return true;
}
bool send_text(t_object* x, const std::string& text, long inlet) {
    auto atoms = parse_atoms(text);
    if (atoms.empty()) return false;
    // Text starting with a number is a list, so "0.5 1" goes out as two atoms, and a lone "5" ends
    // up at the int handler through send's rule for one-number lists.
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
// Calls the handler directly, as send refuses A_CANT messages. The handler finds `start` already
// in the buffer, cut to 511 characters, so a handler that writes nothing leaves it as the result.
std::string assist(t_object* x, long kind, long index, const std::string& start) {
    Instance* i = info(x);
    if (!i) return start;
    auto it = i->c->messages.find(gensym("assist"));
    if (it == i->c->messages.end()) return start;
    char text[ASSIST_MAX];
    std::snprintf(text, sizeof text, "%s", start.c_str());
    OwnerScope own(i);
    reinterpret_cast<assist_method>(it->second.fn)(x, nullptr, kind, index, text);
    return text;
}
bool dblclick(t_object* x) {
    Instance* i = info(x);
    if (!i) return false;
    auto it = i->c->messages.find(gensym("dblclick"));
    if (it == i->c->messages.end()) return false;
    OwnerScope own(i);
    reinterpret_cast<bang_method>(it->second.fn)(x);
    return true;
}

// A message outlet may go to any inlet, but a signal outlet needs a signal inlet, because
// build_chain gives vectors to those alone.
bool connect(t_object* from, long outlet, t_object* to, long inlet) {
    Instance* a = info(from);
    Instance* b = info(to);
    if (!a || !b || outlet < 0 || outlet >= static_cast<long>(a->outlets.size()) || inlet < 0 ||
        inlet >= static_cast<long>(b->inlets.size())) {
        host_error("host: bad connection");
        return false;
    }
    t_outlet* o = a->outlets[static_cast<std::size_t>(outlet)];
    if (o->kind == t_outlet::Kind::signal && inlet >= b->signal_inlets) {
        host_error("host: %s outlet %ld is a signal, %s inlet %ld is not", a->c->name.c_str(),
                   outlet, b->c->name.c_str(), inlet);
        return false;
    }
    // the same connection again is the one there is
    bool have = std::any_of(o->links.begin(), o->links.end(), [&](const t_outlet::Link& l) {
        return l.to == to && l.inlet == inlet;
    });
    if (have) return true;
    o->links.push_back({to, inlet});
    // Message cables are followed live by deliver; only signal cables are built into the chain.
    if (o->kind == t_outlet::Kind::signal) mark_dirty();
    return true;
}
bool disconnect(t_object* from, long outlet, t_object* to, long inlet) {
    Instance* a = info(from);
    if (!a || outlet < 0 || outlet >= static_cast<long>(a->outlets.size())) return false;
    t_outlet* o = a->outlets[static_cast<std::size_t>(outlet)];
    auto n = std::erase_if(o->links,
                           [&](const t_outlet::Link& l) { return l.to == to && l.inlet == inlet; });
    if (n && o->kind == t_outlet::Kind::signal) mark_dirty();
    return n != 0;
}

// The reference is to the live log: it grows with later messages, is emptied by clear_sent and
// ends with the object.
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

t_object* source(std::vector<float> samples, bool loop) {
    t_object* x = create("tk.source~");
    info(x)->data = std::move(samples);
    info(x)->loop = loop;
    return x;
}
void set_source(t_object* src, std::vector<float> samples) {
    if (Instance* i = info(src)) {
        i->data = std::move(samples);
        // New samples play from the start; the loop setting stays as it was.
        i->read = 0;
    }
}
t_object* tap(t_object* from, long outlet) {
    t_object* t = create("tk.tap~");
    if (!connect(from, outlet, t, 0)) {
        destroy(t);
        return nullptr;
    }
    return t;
}
// A tap that keeps nothing, for long runs where the outlet must be connected but its samples are
// not wanted.
t_object* sink(t_object* from, long outlet) {
    t_object* t = tap(from, outlet);
    if (t) info(t)->loop = true;
    return t;
}
const std::vector<float>& tapped(t_object* t) {
    static const std::vector<float> none;
    Instance* i = info(t);
    return i ? i->data : none;
}
void clear_taps() {
    for (auto& i : S().instances)
        if (i->c == tap_class) i->data.clear();
}

void set_sample_rate(float sr) {
    S().sr = sr;
    mark_dirty();
}
void set_vector_size(long n) {
    S().vs = n < 1 ? 1 : n;
    mark_dirty();
}
void set_reported_vector_size(long n) {
    S().reported_vs = n;
    S().reported_vs_set = true;
}
float sample_rate() {
    return S().sr;
}
long vector_size() {
    return S().vs;
}
void dsp_start() {
    // Set before the build, so that an object asking sys_getdspstate from its "dsp" sees DSP on.
    S().running = true;
    build_chain();
}
void dsp_stop() {
    S().running = false;
    clear_chain();
}
bool dsp_running() {
    return S().running;
}

// For each block: rebuild if needed, run the routines in chain order, advance the time, then run
// the scheduler. With DSP off, time and the scheduler still go on.
void run(long blocks) {
    State& st = S();
    for (long b = 0; b < blocks; ++b) {
        if (st.running) {
            if (st.dirty) build_chain();
            for (Routine& r : st.routines) {
                Node* node = r.node;
                // The sources come earlier in the chain, so their vectors already hold this
                // block's samples when the sums are made.
                if (r.first_of_node) {
                    for (float* z : node->zero_inlets) std::fill(z, z + st.vs, 0.0f);
                    for (auto& s : node->sums) {
                        std::fill(s.dst, s.dst + st.vs, 0.0f);
                        for (float* src : s.srcs)
                            for (long k = 0; k < st.vs; ++k) s.dst[k] += src[k];
                    }
                }
                t_int* w = r.words.data();
                t_int* ret;
                // The host's own routines are not watched, since tap_perform makes its vector of
                // samples grow while it runs.
                if (node->inst->c->internal) {
                    ret = r.fn(w);
                } else {
                    guard::Watch watch;
                    ret = r.fn(w);
                }
                // A routine with 3 arguments has 4 words and must return w + 4; anything else is
                // counted and reported.
                if (ret != w + r.words.size()) {
                    ++st.bad_returns;
                    host_error("host: %s perform routine returned a wrong position",
                               node->inst->c->name.c_str());
                }
            }
        }
        ++st.blocks;
        float sr = st.sr > 0 ? st.sr : 44100.0f;
        // A block of 64 samples at 44100 Hz adds about 1.451 ms. The fallback rate above keeps the
        // clock moving when a test sets the sample rate to 0.
        st.now_ms += 1000.0 * static_cast<double>(st.vs) / sr;
        run_scheduler();
    }
}
long blocks_run() {
    return S().blocks;
}
void hold_queue(long blocks) {
    S().q_hold = blocks;
}
long queued() {
    return static_cast<long>(S().q_count);
}

const std::vector<Line>& console() {
    return S().console;
}
std::vector<std::string> console_texts() {
    std::vector<std::string> out;
    for (auto& l : S().console) out.push_back(l.text);
    return out;
}
void clear_console() {
    S().console.clear();
}
void echo_console(bool on) {
    S().echo = on;
}

t_buffer* buffer_new(const std::string& name, long frames, long chans) {
    t_object* x = create("buffer~", {sym_atom(name.c_str()), long_atom(frames), long_atom(chans)});
    return x ? &reinterpret_cast<Buffer*>(x)->b : nullptr;
}
t_buffer* buffer_get(const std::string& name) {
    Buffer* b = buffer_named(name);
    return b ? &b->b : nullptr;
}
void buffer_fill(const std::string& name, std::span<const float> interleaved, long chans) {
    Buffer* b = buffer_named(name);
    if (!b || chans < 1) return;
    // The call comes from the driver, so without this the new block would be booked to no object
    // instead of to the buffer~.
    OwnerScope own(info(&b->b.b_obj));
    // Whole frames only: 7 values in 2 channels make 3 frames, and the last value is dropped.
    buffer_alloc(b, static_cast<long>(interleaved.size()) / chans, chans);
    if (b->b.b_samples)
        std::copy(interleaved.begin(),
                  interleaved.begin() + static_cast<long>(b->b.b_frames * chans), b->b.b_samples);
}
void buffer_resize(const std::string& name, long frames, long chans) {
    Buffer* b = buffer_named(name);
    if (!b) return;
    OwnerScope own(info(&b->b.b_obj));
    // Copied first, because buffer_alloc frees the old block. Old and new then have separate
    // strides: going from 2 channels to 1, frame 3 is taken from index 6 and put at index 3.
    std::vector<float> old(b->b.b_samples,
                           b->b.b_samples + (b->b.b_samples ? b->b.b_frames * b->b.b_nchans : 0));
    long old_frames = b->b.b_frames, old_chans = b->b.b_nchans;
    buffer_alloc(b, frames, chans);
    for (long f = 0; f < std::min(frames, old_frames); ++f)
        for (long c = 0; c < std::min(b->b.b_nchans, old_chans); ++c)
            b->b.b_samples[f * b->b.b_nchans + c] =
                old[static_cast<std::size_t>(f * old_chans + c)];
}
void buffer_set_valid(const std::string& name, bool valid) {
    if (Buffer* b = buffer_named(name)) b->b.b_valid = valid ? 1 : 0;
}
void buffer_delete(const std::string& name) {
    if (Buffer* b = buffer_named(name)) destroy(&b->b.b_obj);
}
bool buffer_read(const std::string& name, const std::string& path, std::string* why) {
    Buffer* b = buffer_named(name);
    if (!b) {
        if (why) *why = "no buffer~ " + name;
        return false;
    }
    Sound s;
    if (!read_sound(path, s, why)) return false;
    // Reached only after the file was read in full, so a failed read leaves the buffer~ as it was.
    buffer_fill(name, s.samples, s.chans);
    return true;
}
bool buffer_write(const std::string& name, const std::string& path, std::string* why) {
    Buffer* b = buffer_named(name);
    if (!b) {
        if (why) *why = "no buffer~ " + name;
        return false;
    }
    Sound s;
    s.chans = b->b.b_nchans;
    s.sample_rate = S().sr > 0 ? S().sr : 44100.0f;
    s.samples.assign(b->b.b_samples, b->b.b_samples + b->b.b_frames * b->b.b_nchans);
    return write_sound(path, s, why);
}
long buffer_views_opened(const std::string& name) {
    Buffer* b = buffer_named(name);
    return b ? b->views : 0;
}
void bind(const std::string& name, t_object* x) {
    // Binds any object, or null to clear the name. The symbol does not own it; forget removes the
    // binding when the object goes away.
    gensym(name.c_str())->s_thing = x;
}

// Call it while the object still exists, as info reads its record. For null it adds up the blocks
// taken while no object was running.
std::size_t outstanding_bytes(t_object* x) {
    Instance* i = info(x);
    std::size_t n = 0;
    for (auto& [p, e] : S().ledger)
        if (e.owner == i) n += e.size;
    return n;
}
// Counts blocks whose owner was destroyed or refused by create and which were never released.
// Blocks of living objects are not included.
std::size_t leaked_bytes() {
    std::size_t n = 0;
    for (auto& [p, e] : S().ledger)
        for (auto& g : S().gone)
            if (e.owner == g.get()) n += e.size;
    return n;
}
// 1 makes the next t_getbytes fail, and 0 or less cancels. buffer~ samples come from t_getbytes
// too and count as calls.
void fail_allocation(long nth) {
    S().fail_countdown = nth > 0 ? nth : 0;
}
// Still true after a test means that the chosen call was never reached.
bool allocation_failure_pending() {
    return S().fail_countdown > 0;
}
long perform_allocations() {
    return guard::count();
}
long ledger_errors() {
    return S().ledger_errors;
}
long bad_perform_returns() {
    return S().bad_returns;
}

}  // namespace tk::host
