// frame/host_api.h on the C interface of 64-bit Max (max_abi.h): every class
// builds unchanged as a Windows external, <class>.mxe64.
//
// Each instance is one host allocation in two parts: the box, which Max
// creates, wires and frees and which begins with Max's own t_pxobject, and the
// object's record, zero-filled, right after it. The record's header points back
// at the instance's bookkeeping. Max calls only the box's methods; they convert
// the arguments (64-bit integers and doubles to our atoms, Max's inlet number to
// z_in) and call the object's handlers.
//
// Max's chain sends only "dsp64" and runs routines on double vectors. The box's
// "dsp64" gives the object float vectors of its own (one per signal inlet and
// outlet), calls the object's "dsp" handler, keeps the routines it adds, and
// adds one routine of its own that converts the inputs, runs them and converts
// the outputs back.
//
// Symbols are Max's own: our t_symbol has the same two fields at the same
// offsets, so a name is the same pointer on both sides.
//
// Threads. Max runs perform routines on its audio thread while handlers, clocks
// and deferred routines run on its scheduler and main threads. Each instance
// has a gate: every entry into the object's code (a handler, a clock, a
// deferred routine, "dsp", creation and release, an audio block) passes it, so
// one thread at a time runs an instance's code and no field is read half
// written or freed under a reader. A thread that holds the gate may enter
// again (a message sent back into the object). Handlers wait for their turn;
// an audio block waits at most GATE_WAIT and, when the gate stays shut (a
// handler doing heavy work), leaves its outlets silent for that block, counts
// it and has the count reported from the main thread. Sending through an
// outlet opens the gate (and unlocks the buffers the entry locked) until the
// send returns, so a thread holds at most one gate: two objects sending into
// each other from two threads cannot deadlock; the buffers the entry locked stay
// locked through the send. Heavy work that objects do aside (frame.h's
// tk::aside) opens the gate meanwhile too, and unlocks the entry's buffers:
// perform may write their samples meanwhile, so the work touches none.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(_WIN32) && defined(__x86_64__)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <winternl.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "frame/frame.h"
#include "hosts/common/atoms.h"
#include "hosts/common/classes.h"
#include "hosts/common/deferred.h"
#include "hosts/common/inlets.h"
#include "hosts/max/max_abi.h"
#include "hosts/max/max_instance.h"

namespace tk {

static_assert(sizeof(t_symbol) == sizeof(max::t_symbol));
static_assert(offsetof(t_symbol, s_name) == offsetof(max::t_symbol, s_name));
static_assert(offsetof(t_symbol, s_thing) == offsetof(max::t_symbol, s_thing));

struct Instance;

struct t_class {
    common::ClassRecord base;
    t_symbol* sym = nullptr;
    dsp_method dsp = nullptr;
    assist_method assist = nullptr;
    bang_method dblclick = nullptr;
    void* max_class = nullptr;  // what Max's setup stored
};

struct t_clock {
    void* max_clock;
    Instance* owner;
    clock_method fn;
};

// One routine the object's "dsp" added: its words, the routine first.
struct Routine {
    std::vector<t_int> words;
};

using common::Inlet;

// Who runs an instance's code: the thread that holds it (null: nobody) and how
// many entries deep it is. Only the holder touches `depth`.
struct Gate {
    std::atomic<const void*> holder{nullptr};
    std::atomic<bool> audio_waits{false};  // an audio block waits: handlers let it pass first
    int depth = 0;
};

struct Instance {
    Gate gate;
    maxhost::Buffers buffers{};
    std::atomic<long> skipped{0};  // audio blocks left silent, not yet reported
    struct Box* box = nullptr;
    t_object* rec = nullptr;
    t_class* c = nullptr;
    std::vector<Inlet> inlets;  // left to right
    long signal_inlets = 0;
    long signal_outlets = 0;
    bool dsp_set_up = false;
    std::vector<t_clock*> clocks;
    // "dsp64" state, rebuilt at every call
    long vector = 0;
    std::unique_ptr<float[]> scratch;  // (inlets + outlets) * vector
    std::vector<t_signal> sigs;
    std::vector<t_signal*> sigp;
    std::vector<short> counts;
    std::vector<Routine> routines;

    max::t_object& box_object();
};

// The box Max sees; the object's record follows at RECORD_OFFSET.
struct Box {
    max::t_pxobject ob;
    Instance* inst;
};
constexpr std::size_t RECORD_OFFSET = (sizeof(Box) + 15) / 16 * 16;

max::t_object& Instance::box_object() {
    return box->ob.z_ob;
}

namespace {

t_class* the_class = nullptr;  // a plug-in registers one class

// What the adapter keeps for each thread that runs objects' code, in one
// thread-local record that an audio block finds once and passes on (finding it
// takes a call in a shared library, and more under MinGW: below). Its address
// names the thread at the gates.
struct Here {
    maxhost::Current running;  // the instance whose code runs here
    Instance* creating;        // the instance whose constructor runs
    Instance* building;        // the instance whose "dsp" runs
    bool in_perform;           // an audio block runs
};
thread_local Here here_thread{};

#if defined(_WIN32) && defined(__x86_64__)
// MinGW emulates thread-local storage: a lookup goes through
// __emutls_get_address and pthread_getspecific. The record's address is kept
// in a slot of Windows' own thread storage as well, the first time a thread
// looks for it. A thread reads its slots from its own block (its TEB, at %gs)
// as TlsGetValue does, with a load or two and without touching the last error:
// the first 64 in the block, the others in an array the block points to, made
// for the thread when it first sets one of them.
static_assert(offsetof(TEB, TlsSlots) == 0x1480);
static_assert(offsetof(TEB, TlsExpansionSlots) == 0x1780);
constexpr DWORD BLOCK_SLOTS = 64;
constexpr DWORD ALL_SLOTS = BLOCK_SLOTS + 1024;

struct WindowsSlot {
    DWORD index = TlsAlloc();
    ~WindowsSlot() {
        if (index != TLS_OUT_OF_INDEXES) TlsFree(index);
        index = TLS_OUT_OF_INDEXES;
    }
};
WindowsSlot windows_slot;

// The word at `offset` in the calling thread's block.
inline void* block_word(std::uintptr_t offset) {
    void* p;
    asm("movq %%gs:(%1), %0" : "=r"(p) : "r"(offset));
    return p;
}

// The thread's first look (or every look, without a slot).
[[gnu::noinline]] Here& here_found() {
    Here& h = here_thread;
    if (windows_slot.index < ALL_SLOTS) TlsSetValue(windows_slot.index, &h);
    return h;
}

inline Here& here() {
    const DWORD k = windows_slot.index;
    void* p = nullptr;
    if (k < BLOCK_SLOTS) {
        p = block_word(offsetof(TEB, TlsSlots) + sizeof(void*) * k);
    } else if (k < ALL_SLOTS) {
        if (auto* more = static_cast<void**>(block_word(offsetof(TEB, TlsExpansionSlots))))
            p = more[k - BLOCK_SLOTS];
    }
    return p ? *static_cast<Here*>(p) : here_found();
}
#else
Here& here() {
    return here_thread;
}
#endif

// How long an audio block waits for a gate that another thread holds: a few
// times what a plain handler takes. The sanitizers slow every handler (and its
// allocations) tenfold and more; the wait grows with them, still a third of a
// block of 64 samples.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr auto GATE_WAIT = std::chrono::microseconds(500);
#else
constexpr auto GATE_WAIT = std::chrono::microseconds(20);
#endif

bool holds(const Gate& g, const Here& me) {
    return g.holder.load(std::memory_order_relaxed) == &me;
}

bool try_take(Gate& g, const Here& me) {
    if (holds(g, me)) {
        ++g.depth;
        return true;
    }
    const void* none = nullptr;
    if (!g.holder.compare_exchange_strong(none, &me, std::memory_order_acquire,
                                          std::memory_order_relaxed))
        return false;
    g.depth = 1;
    return true;
}

// Waits as long as it takes: for handlers, clocks and deferred routines, which
// let a waiting audio block in first.
void take(Gate& g, const Here& me) {
    if (holds(g, me)) {
        ++g.depth;
        return;
    }
    for (int tries = 0;; ++tries) {
        if (!g.audio_waits.load(std::memory_order_relaxed) && try_take(g, me)) return;
        if (tries > 64) std::this_thread::yield();
    }
}

// Waits at most GATE_WAIT: for audio blocks. The first try is the whole cost
// of a block whose gate is open.
bool take_soon(Gate& g, const Here& me) {
    if (try_take(g, me)) [[likely]]
        return true;
    g.audio_waits.store(true, std::memory_order_relaxed);
    const auto until = std::chrono::steady_clock::now() + GATE_WAIT;
    bool got = false;
    do {
        for (int k = 0; k < 32 && !got; ++k) got = try_take(g, me);
    } while (!got && std::chrono::steady_clock::now() < until);
    got = got || try_take(g, me);
    g.audio_waits.store(false, std::memory_order_relaxed);
    return got;
}

void give(Gate& g) {
    if (--g.depth == 0) g.holder.store(nullptr, std::memory_order_release);
}

// Opens the gate completely (every entry of this thread) and gives back how
// deep the thread was, for reopen.
int open_fully(Gate& g) {
    const int depth = g.depth;
    g.depth = 0;
    g.holder.store(nullptr, std::memory_order_release);
    return depth;
}
void reopen(Gate& g, int depth, const Here& me) {
    take(g, me);
    g.depth = depth;
}

// One entry into an instance's code on the calling thread: passes the gate,
// makes the instance current on this thread, and on leaving unlocks the
// buffers this entry locked, gives the gate back and makes current again what
// was. An audio block's entry is made with the gate taken already (take_soon)
// and marks the thread as running a block meanwhile.
class Entry {
  public:
    explicit Entry(Instance* i) : Entry(i, here(), false) {}
    Entry(Instance* i, Here& me, bool block) : me_(me), i_(i), saved_(me.running), block_(block) {
        if (!i_) return;
        if (!block_) take(i_->gate, me_);
        me_.in_perform = me_.in_perform || block_;
        locks_.count = 0;  // only the entries below count are ever read
        locks_.edits = !me_.in_perform;
        me_.running = {&i_->box_object(), &i_->buffers, &locks_, 0};
    }
    ~Entry() {
        if (!i_) return;
        if (locks_.count) maxhost::unlock_all(locks_);
        me_.running = saved_;
        if (block_) me_.in_perform = false;
        give(i_->gate);
    }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

  private:
    Here& me_;
    Instance* i_;
    maxhost::Current saved_;
    bool block_;
    maxhost::Locks locks_;
};

template <class F>
max::method as_method(F* fn) {
    return reinterpret_cast<max::method>(reinterpret_cast<void (*)()>(fn));
}

max::t_symbol* to_max(t_symbol* s) {
    return reinterpret_cast<max::t_symbol*>(s);
}
t_symbol* from_max(max::t_symbol* s) {
    return reinterpret_cast<t_symbol*>(s);
}

Instance* instance_of(t_object* x) {
    return x ? static_cast<Instance*>(x->o_host) : nullptr;
}

// An error line goes through the object whose code runs on this thread
// (object_error), so that Max's console leads to its box; outside an
// object's code it is a plain error line.
void say_error_text(const char* text) {
    if (max::t_object* box = here().running.box)
        max::object_error(box, "%s", text);
    else
        max::error("%s", text);
}

// The adapter's own refusal of what reached instance i, through i's box,
// posted with its gate open.
void refuse(Instance* i, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void refuse(Instance* i, const char* fmt, ...) {
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    max::object_error(&i->box_object(), "%s", text);
}

void say_error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void say_error(const char* fmt, ...) {
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    say_error_text(text);
}

// ---- atoms both ways

// Max's atoms as our objects see them: an integer beyond our integer range
// becomes a float, so its size survives.
t_atom from_max(const max::t_atom& a) {
    switch (a.a_type) {
        case max::A_LONG:
            if (a.a_w.w_long >= std::numeric_limits<long>::min() &&
                a.a_w.w_long <= std::numeric_limits<long>::max())
                return atoms::of_long(static_cast<long>(a.a_w.w_long));
            return atoms::of_float(static_cast<double>(a.a_w.w_long));
        case max::A_FLOAT:
            return atoms::of_float(a.a_w.w_float);
        case max::A_SYM:
            return atoms::of_symbol(from_max(a.a_w.w_sym));
        default:
            return atoms::of_symbol(gensym(""));
    }
}

max::t_atom to_max(const t_atom& a) {
    max::t_atom m{};
    if (a.a_type == A_SYM) {
        m.a_type = max::A_SYM;
        m.a_w.w_sym = to_max(a.a_w.w_sym ? a.a_w.w_sym : gensym(""));
    } else if (a.a_type == A_LONG) {
        m.a_type = max::A_LONG;
        m.a_w.w_long = a.a_w.w_long;
    } else {
        m.a_type = max::A_FLOAT;
        m.a_w.w_float = a.a_type == A_FLOAT ? a.a_w.w_float : 0.0;
    }
    return m;
}

long saturate(max::t_atom_long n) {
    if (n < std::numeric_limits<long>::min()) return std::numeric_limits<long>::min();
    if (n > std::numeric_limits<long>::max()) return std::numeric_limits<long>::max();
    return static_cast<long>(n);
}

// ---- the box's methods

void set_inlet(Instance* i, long n) {
    reinterpret_cast<t_pxobject*>(i->rec)->z_in = n;
}

// The inlet a number reached: Max's proxy number for a signal class.
long number_inlet(Box* b) {
    return b->inst->signal_inlets > 1 ? max::proxy_getinlet(&b->ob.z_ob) : 0;
}

void box_float(Box* b, double f) {
    Instance* i = b->inst;
    if (!i->c->base.fl && !i->c->base.in) {
        refuse(i, "%s: doesn't understand \"float\"", i->c->base.name.c_str());
        return;
    }
    const long at = number_inlet(b);
    Entry e(i);
    set_inlet(i, at);
    if (i->c->base.fl)
        i->c->base.fl(i->rec, f);
    else
        i->c->base.in(i->rec, truncate<long>(f));
}

void box_int(Box* b, max::t_atom_long n) {
    Instance* i = b->inst;
    if (!i->c->base.fl && !i->c->base.in) {
        refuse(i, "%s: doesn't understand \"int\"", i->c->base.name.c_str());
        return;
    }
    const long at = number_inlet(b);
    Entry e(i);
    set_inlet(i, at);
    if (i->c->base.in)
        i->c->base.in(i->rec, saturate(n));
    else
        i->c->base.fl(i->rec, static_cast<double>(n));
}

void box_bang(Box* b) {
    Instance* i = b->inst;
    if (!i->c->base.bang) {
        refuse(i, "%s: doesn't understand \"bang\"", i->c->base.name.c_str());
        return;
    }
    Entry e(i);
    set_inlet(i, 0);
    i->c->base.bang(i->rec);
}

// The position of the floatin / intin inlet number n, for z_in.
long position_of(const Instance* i, long n) {
    for (std::size_t k = 1; k < i->inlets.size(); ++k) {
        const Inlet& in = i->inlets[k];
        if ((in.kind == Inlet::Kind::floating || in.kind == Inlet::Kind::integer) && in.number == n)
            return static_cast<long>(k);
    }
    return 0;
}

// A number at extra inlet N ("ftN" or "inN" from Max): the rule every host
// follows for extra inlets.
void number_at(Box* b, long n, double v) {
    Instance* i = b->inst;
    const long at = position_of(i, n);
    bool taken = false;
    if (at != 0) {
        Entry e(i);
        set_inlet(i, at);
        taken = common::number_to_inlet(i->c->base.ftx, i->c->base.inx,
                                        i->inlets[static_cast<std::size_t>(at)], i->rec, v);
    }
    if (!taken)
        refuse(i, "%s: inlet %ld takes no numbers", i->c->base.name.c_str(), at);  // the gate open
}

template <int N>
void box_ftx(Box* b, double f) {
    number_at(b, N, f);
}

template <int N>
void box_inx(Box* b, max::t_atom_long n) {
    number_at(b, N, static_cast<double>(saturate(n)));
}

template <int... N>
void add_number_inlets(std::integer_sequence<int, N...>) {
    (max::addftx(as_method(box_ftx<N + 1>), static_cast<short>(N + 1)), ...);
    (max::addinx(as_method(box_inx<N + 1>), static_cast<short>(N + 1)), ...);
}

void dispatch(Box* b, t_symbol* sel, const std::vector<t_atom>& args) {
    Instance* i = b->inst;
    auto it = i->c->base.messages.find(sel);
    if (it == i->c->base.messages.end()) {
        say_error("%s: doesn't understand \"%s\"", i->c->base.name.c_str(), sel->s_name);
        return;
    }
    std::vector<t_atom> typed;
    if (!atoms::convert(it->second.types, args, typed)) {
        say_error("%s: bad arguments for message \"%s\"", i->c->base.name.c_str(), sel->s_name);
        return;
    }
    Entry e(i);
    set_inlet(i, 0);
    reinterpret_cast<typed_method>(it->second.fn)(i->rec, sel, static_cast<long>(typed.size()),
                                                  typed.data());
}

std::vector<t_atom> from_max(long argc, const max::t_atom* argv) {
    std::vector<t_atom> out;
    for (long k = 0; argv && k < argc; ++k) out.push_back(from_max(argv[k]));
    return out;
}

void box_message(Box* b, max::t_symbol* s, long argc, max::t_atom* argv) {
    dispatch(b, from_max(s), from_max(argc, argv));
}

void box_list(Box* b, max::t_symbol*, long argc, max::t_atom* argv) {
    Instance* i = b->inst;
    t_symbol* list = gensym("list");
    std::vector<t_atom> args = from_max(argc, argv);
    if (i->c->base.messages.count(list)) {
        dispatch(b, list, args);
    } else if (args.empty()) {
        box_bang(b);
    } else if (args.size() == 1 && argv[0].a_type == max::A_LONG) {
        box_int(b, argv[0].a_w.w_long);
    } else if (args.size() == 1 && argv[0].a_type == max::A_FLOAT) {
        box_float(b, argv[0].a_w.w_float);
    } else {
        say_error("%s: doesn't understand \"list\"", i->c->base.name.c_str());
    }
}

void box_assist(Box* b, void* box, long kind, long index, char* dst) {
    Instance* i = b->inst;
    if (!i->c->assist || !dst) return;
    char text[ASSIST_MAX];
    text[0] = '\0';
    {
        Entry e(i);
        i->c->assist(i->rec, box, kind, index, text);
    }
    if (!text[0]) return;  // the object has no text for it: the host's stays
    const std::size_t n = std::min(std::strlen(text), max::ASSIST_ROOM - 1);  // cut to Max's room
    std::memcpy(dst, text, n);
    dst[n] = '\0';
}

void box_dblclick(Box* b) {
    Instance* i = b->inst;
    Entry e(i);
    if (i->c->dblclick) i->c->dblclick(i->rec);
}

// Max tells the object about buffers made, renamed and freed; its references
// follow them.
max::t_max_err box_notify(Box* b, max::t_symbol* s, max::t_symbol* msg, void* sender, void* data) {
    Instance* i = b->inst;
    if (!i) return 0;
    Entry e(i);
    maxhost::notify_buffers(i->buffers, s, msg, sender, data);
    return 0;
}

// ---- the "dsp64" bridge

// Max's doubles to the object's floats and back, four at a time (SSE2, which
// every 64-bit x86 processor has); each value is rounded as a plain
// conversion rounds it.
void to_floats(const double* from, float* to, long n) {
    long j = 0;
#if defined(__SSE2__)
    for (; j + 4 <= n; j += 4) {
        const __m128 lo = _mm_cvtpd_ps(_mm_loadu_pd(from + j));
        const __m128 hi = _mm_cvtpd_ps(_mm_loadu_pd(from + j + 2));
        _mm_storeu_ps(to + j, _mm_movelh_ps(lo, hi));
    }
#endif
    for (; j < n; ++j) to[j] = static_cast<float>(from[j]);
}

void to_doubles(const float* from, double* to, long n) {
    long j = 0;
#if defined(__SSE2__)
    for (; j + 4 <= n; j += 4) {
        const __m128 v = _mm_loadu_ps(from + j);
        _mm_storeu_pd(to + j, _mm_cvtps_pd(v));
        _mm_storeu_pd(to + j + 2, _mm_cvtps_pd(_mm_movehl_ps(v, v)));
    }
#endif
    for (; j < n; ++j) to[j] = from[j];
}

void report_skipped(t_object* rec, t_symbol*, short, t_atom*);

// A block the gate stayed shut for: silent outlets, counted, and the count
// reported from the main thread (the first such block queues the report).
void silent_block(Instance* i, double** outs, long numouts, long frames) {
    for (long k = 0; outs && k < numouts; ++k)
        if (outs[k]) std::memset(outs[k], 0, sizeof(double) * static_cast<std::size_t>(frames));
    if (i->skipped.fetch_add(1, std::memory_order_relaxed) == 0)
        defer_low(i->rec, report_skipped, nullptr, 0, nullptr);
}

void report_skipped(t_object* rec, t_symbol*, short, t_atom*) {
    Instance* i = instance_of(rec);
    if (!i) return;
    if (long n = i->skipped.exchange(0))
        say_error("%s: %ld audio block%s silent while a message or clock held the object",
                  i->c->base.name.c_str(), n, n == 1 ? "" : "s");
}

void bridge_perform(max::t_object*, max::t_object*, double** ins, long numins, double** outs,
                    long numouts, long frames, long, void* user) {
    auto* i = static_cast<Instance*>(user);
    const long nin = i->signal_inlets, nout = i->signal_outlets, n = i->vector;
    const long count = frames < n ? frames : n;
    Here& me = here();
    if (!take_soon(i->gate, me)) {
        silent_block(i, outs, numouts, frames);
        return;
    }
    Entry e(i, me, true);
    float* in = i->scratch.get();
    for (long k = 0; k < nin; ++k, in += n) {
        const double* from = k < numins && ins ? ins[k] : nullptr;
        if (from)
            to_floats(from, in, count);
        else
            std::memset(in, 0, sizeof(float) * static_cast<std::size_t>(n));
    }
    float* out = i->scratch.get() + nin * n;
    if (i->routines.empty())  // a "dsp" that adds nothing has silent outlets
        std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(nout * n));
    for (Routine& r : i->routines) reinterpret_cast<perf_routine>(r.words[0])(r.words.data());
    for (long k = 0; k < nout && k < numouts; ++k, out += n) {
        double* to = outs ? outs[k] : nullptr;
        if (!to) continue;
        to_doubles(out, to, count);
        for (long j = count; j < frames; ++j) to[j] = 0.0;
    }
}

void box_dsp64(Box* b, max::t_object* context, short* counts, double sr, long max_vector, long) {
    Instance* i = b->inst;
    if (!i->c->dsp || max_vector < 1) return;
    Entry e(i);
    const long nin = i->signal_inlets, nout = i->signal_outlets;
    const auto vectors = static_cast<std::size_t>(nin + nout);
    if (!i->scratch || i->vector != max_vector) {
        i->scratch.reset(new (std::nothrow) float[vectors * static_cast<std::size_t>(max_vector)]);
        if (!i->scratch) {
            say_error("%s: out of memory", i->c->base.name.c_str());
            i->vector = 0;
            return;
        }
        i->vector = max_vector;
    }
    std::memset(i->scratch.get(), 0,
                sizeof(float) * vectors * static_cast<std::size_t>(max_vector));
    i->sigs.assign(vectors, t_signal{});
    i->sigp.assign(vectors, nullptr);
    i->counts.assign(vectors, 0);
    for (std::size_t k = 0; k < vectors; ++k) {
        i->sigs[k] = {max_vector, i->scratch.get() + k * static_cast<std::size_t>(max_vector),
                      static_cast<float>(sr)};
        i->sigp[k] = &i->sigs[k];
        i->counts[k] = counts ? counts[k] : 1;
    }
    i->routines.clear();
    Here& me = here();
    Instance* saved = me.building;
    me.building = i;
    i->c->dsp(i->rec, i->sigp.data(), i->counts.data());
    me.building = saved;
    max::dsp_add64(context, &b->ob.z_ob, bridge_perform, 0, i);
}

// ---- creation and release

void free_clocks(Instance* i) {
    for (t_clock* c : i->clocks) {
        max::freeobject(static_cast<max::t_object*>(c->max_clock));
        delete c;
    }
    i->clocks.clear();
}

void forget_deferred(t_object* rec);

void box_free(Box* b) {
    Instance* i = b->inst;
    if (!i) return;
    if (i->dsp_set_up) max::z_dsp_free(&b->ob);  // out of the chain: no block runs it now
    {
        Entry e(i);
        if (i->rec) {
            if (i->c->base.dtor) i->c->base.dtor(i->rec);
            forget_deferred(i->rec);
        }
        free_clocks(i);
        maxhost::free_buffers(i->buffers);
    }
    delete i;
    b->inst = nullptr;
}

void* box_new(max::t_symbol*, long argc, max::t_atom* argv) {
    t_class* c = the_class;
    if (!c) return nullptr;
    std::vector<t_atom> args = from_max(argc, argv), typed;
    if (!atoms::convert(c->base.types, args, typed)) {
        say_error("%s: bad creation arguments", c->base.name.c_str());
        return nullptr;
    }
    auto* b = static_cast<Box*>(max::newobject(c->max_class));
    if (!b) return nullptr;
    auto* i = new (std::nothrow) Instance;
    if (!i) {
        max::freeobject(&b->ob.z_ob);
        return nullptr;
    }
    b->inst = i;
    i->box = b;
    i->c = c;
    Here& me = here();
    Instance* saved = me.creating;
    me.creating = i;
    void* rec = nullptr;
    {
        Entry e(i, me, false);
        rec = c->base.ctor(c->sym, static_cast<long>(typed.size()), typed.data());
    }
    me.creating = saved;
    if (rec && rec != i->rec) {
        say_error("%s: constructor returned an object it did not make", c->base.name.c_str());
        rec = nullptr;
    }
    if (!rec) {  // refused: the object released its own, the box goes
        i->rec = nullptr;
        {
            Entry e(i);
            free_clocks(i);
            maxhost::free_buffers(i->buffers);
        }
        max::freeobject(&b->ob.z_ob);
        return nullptr;
    }
    return b;
}

// ---- the low-priority queue
//
// In Max, objects queue routines from the audio thread (some from perform)
// while Max runs them on the main thread, so each routine goes straight to
// Max's own defer_low, which is made for that, in a slot of a fixed pool that
// two threads can share: a slot is claimed and released with one atomic flag,
// and nothing is allocated. The policy is the one every host keeps
// (hosts/common/deferred.h): a routine that finds no free slot is dropped and
// counted, and the next routine to run reports the count in one console line.

struct Slot {
    std::atomic<bool> used;
    t_object* x;
    defer_method fn;
    t_symbol* s;
    short argc;
    t_atom argv[common::DeferredQueue::MAX_ATOMS];
};
constexpr std::size_t SLOTS = common::DeferredQueue::ROOM;
Slot slots[SLOTS];
std::atomic<std::size_t> next_slot{0};
std::atomic<long> dropped{0};

void run_slot(Slot* d, max::t_symbol*, short, max::t_atom*) {
    if (long n = dropped.exchange(0))
        error("host: low-priority queue full, %ld routines dropped", n);
    const t_object* x = d->x;
    const defer_method fn = d->fn;
    t_symbol* sym = d->s;
    const short argc = d->argc;
    t_atom argv[common::DeferredQueue::MAX_ATOMS];
    std::copy(d->argv, d->argv + argc, argv);
    d->used.store(false, std::memory_order_release);
    if (!fn) return;
    Entry e(instance_of(const_cast<t_object*>(x)));
    fn(const_cast<t_object*>(x), sym, argc, argv);
}

// The routines queued for an object that goes away will not run.
void forget_deferred(t_object* rec) {
    for (Slot& d : slots)
        if (d.used.load(std::memory_order_acquire) && d.x == rec) d.fn = nullptr;
}

}  // namespace

// ===========================================================================
// The host interface.

maxhost::Current& maxhost::current() {
    return here().running;
}

void setup(t_class** slot, const char* name, new_method ctor, free_method dtor, long size,
           const short* types) {
    auto* c = new t_class;
    common::fill_class(c->base, name, ctor, dtor, size, types);
    c->sym = gensym(name);
    max::setup(&c->max_class, as_method(box_new), as_method(box_free),
               static_cast<max::t_ptr_int>(RECORD_OFFSET + static_cast<std::size_t>(c->base.size)),
               nullptr, max::A_GIMME, 0);
    max::addbang(as_method(box_bang));
    max::addint(as_method(box_int));
    max::addfloat(as_method(box_float));
    max::addmess(as_method(box_list), "list", max::A_GIMME, 0);
    max::addmess(as_method(box_notify), "notify", max::A_CANT, 0);
    add_number_inlets(std::make_integer_sequence<int, 9>{});
    the_class = c;
    if (slot) *slot = c;
}

void addmess(method fn, const char* selector, const short* types) {
    t_class* c = the_class;
    if (!c || !selector) return;
    const bool internal = types && types[0] == A_CANT;
    if (internal) {
        if (std::strcmp(selector, "dsp") == 0) {
            if (!c->dsp) max::addmess(as_method(box_dsp64), "dsp64", max::A_CANT, 0);
            c->dsp = reinterpret_cast<dsp_method>(fn);
        } else if (std::strcmp(selector, "assist") == 0) {
            if (!c->assist) max::addmess(as_method(box_assist), "assist", max::A_CANT, 0);
            c->assist = reinterpret_cast<assist_method>(fn);
        } else if (std::strcmp(selector, "dblclick") == 0) {
            if (!c->dblclick) max::addmess(as_method(box_dblclick), "dblclick", max::A_CANT, 0);
            c->dblclick = reinterpret_cast<bang_method>(fn);
        }
        common::add_message(c->base, gensym(selector), fn, types);
        return;
    }
    t_symbol* sel = gensym(selector);
    const bool known = c->base.messages.count(sel) != 0;
    common::add_message(c->base, sel, fn, types);
    if (!known && std::strcmp(selector, "list") != 0)
        max::addmess(as_method(box_message), selector, max::A_GIMME, 0);
}
void addbang(bang_method fn) {
    if (the_class) the_class->base.bang = fn;
}
void addfloat(float_method fn) {
    if (the_class) the_class->base.fl = fn;
}
void addint(int_method fn) {
    if (the_class) the_class->base.in = fn;
}
void addftx(float_method fn, long n) {
    if (the_class) common::add_float_inlet_handler(the_class->base, fn, n);
}
void addinx(int_method fn, long n) {
    if (the_class) common::add_int_inlet_handler(the_class->base, fn, n);
}
void z_add_signalmethod() {
    max::z_add_signalmethod();
}

void* newobject(t_class* c) {
    Instance* i = here().creating;
    if (!c || !i || i->rec || i->c != c) return nullptr;
    auto* x = reinterpret_cast<t_object*>(reinterpret_cast<char*>(i->box) + RECORD_OFFSET);
    x->o_class = c;
    x->o_host = i;
    i->rec = x;
    i->inlets.push_back({Inlet::Kind::own, 0});
    return x;
}

void floatin(t_object* x, long n) {
    Instance* i = instance_of(x);
    if (!i || i != here().creating || n < 1 || n > 9) return;
    max::floatin(i->box, static_cast<short>(n));
    common::add_number_inlet(i->inlets, Inlet::Kind::floating, n);
}
void intin(t_object* x, long n) {
    Instance* i = instance_of(x);
    if (!i || i != here().creating || n < 1 || n > 9) return;
    max::intin(i->box, static_cast<short>(n));
    common::add_number_inlet(i->inlets, Inlet::Kind::integer, n);
}
void z_dsp_setup(t_pxobject* x, long signal_inlets) {
    Instance* i = instance_of(&x->z_ob);
    if (!i || i != here().creating || i->dsp_set_up || signal_inlets < 0) return;
    max::z_dsp_setup(&i->box->ob, signal_inlets);
    i->dsp_set_up = true;
    i->signal_inlets = signal_inlets;
    common::add_signal_inlets(i->inlets, signal_inlets);
}
void z_dsp_free(t_pxobject*) {
    // the box leaves the chain when Max frees it (box_free)
}
t_symbol* ob_sym(t_object* x) {
    return x && x->o_class ? x->o_class->sym : nullptr;
}
method getfn(t_object* x, t_symbol* selector) {
    if (!x || !x->o_class) return nullptr;
    auto it = x->o_class->base.messages.find(selector);
    return it == x->o_class->base.messages.end() ? nullptr : it->second.fn;
}

static t_outlet* made(Instance* i, void* o) {
    if (!o) say_error("%s: no outlet", i->c->base.name.c_str());
    return static_cast<t_outlet*>(o);
}
t_outlet* outlet_new(t_object* x, const char* type) {
    Instance* i = instance_of(x);
    if (!i || i != here().creating) return nullptr;
    bool signal = type && std::strcmp(type, "signal") == 0;
    if (signal) ++i->signal_outlets;
    return made(i, max::outlet_new(i->box, signal ? "signal" : nullptr));
}
t_outlet* bangout(t_object* x) {
    Instance* i = instance_of(x);
    return i && i == here().creating ? made(i, max::bangout(i->box)) : nullptr;
}
t_outlet* floatout(t_object* x) {
    Instance* i = instance_of(x);
    return i && i == here().creating ? made(i, max::floatout(i->box)) : nullptr;
}
t_outlet* listout(t_object* x) {
    Instance* i = instance_of(x);
    return i && i == here().creating ? made(i, max::listout(i->box)) : nullptr;
}
// A send runs the receivers' code on this thread: meanwhile the sender's gate
// is open (see Threads above). The buffers it locked stay locked: a handler may
// go on with their samples after it sends (zidida~'s "swap" reports the blocks
// it chose, then exchanges them).
template <class Send>
static void sending(Send&& send) {
    const Here& me = here();
    Instance* i = me.running.box ? reinterpret_cast<Box*>(me.running.box)->inst : nullptr;
    if (!i || !holds(i->gate, me) || me.in_perform) {
        send();
        return;
    }
    const int depth = open_fully(i->gate);
    send();
    reopen(i->gate, depth, me);
}
void outlet_bang(t_outlet* o) {
    if (o) sending([&] { max::outlet_bang(o); });
}
void outlet_float(t_outlet* o, double f) {
    if (o) sending([&] { max::outlet_float(o, f); });
}
void outlet_list(t_outlet* o, t_symbol*, short argc, t_atom* argv) {
    constexpr short room = 256;  // longer lists are cut
    if (!o || argc < 0 || (argc > 0 && !argv)) return;
    max::t_atom atoms[room];
    short n = argc < room ? argc : room;
    for (short k = 0; k < n; ++k) atoms[k] = to_max(argv[k]);
    sending([&] { max::outlet_list(o, max::gensym("list"), n, atoms); });
}

void aside_begin(t_object* x) {
    Instance* i = instance_of(x);
    Here& me = here();
    if (!i || me.in_perform || !holds(i->gate, me)) return;
    if (me.running.locks) maxhost::unlock_all(*me.running.locks);
    me.running.aside_depth = open_fully(i->gate);
}
void aside_end(t_object* x) {
    Instance* i = instance_of(x);
    Here& me = here();
    if (!i || me.in_perform || me.running.aside_depth == 0) return;
    reopen(i->gate, me.running.aside_depth, me);
    me.running.aside_depth = 0;
}

// The object's routines are kept until its box's bridge runs them.
void dsp_add(perf_routine fn, long n, ...) {
    Instance* building = here().building;
    if (!building || n < 0) return;
    Routine r;
    r.words.push_back(reinterpret_cast<t_int>(fn));
    va_list ap;
    va_start(ap, n);
    for (long k = 0; k < n; ++k) r.words.push_back(va_arg(ap, t_int));
    va_end(ap);
    building->routines.push_back(std::move(r));
}
void dsp_addv(perf_routine fn, long n, t_int* args) {
    Instance* building = here().building;
    if (!building || n < 0 || (n > 0 && !args)) return;
    Routine r;
    r.words.push_back(reinterpret_cast<t_int>(fn));
    r.words.insert(r.words.end(), args, args + n);
    building->routines.push_back(std::move(r));
}
float sys_getsr() {
    return max::sys_getsr();
}
long sys_getblksize() {
    return max::sys_getblksize();
}
long sys_getdspstate() {
    return max::sys_getdspstate();
}

static void clock_fire(t_clock* c) {
    if (!c->fn || !c->owner) return;
    Entry e(c->owner);
    c->fn(c->owner->rec);
}
t_clock* clock_new(t_object* x, clock_method fn) {
    Instance* i = instance_of(x);
    if (!i) return nullptr;
    auto* c = new (std::nothrow) t_clock{nullptr, i, fn};
    if (!c) return nullptr;
    c->max_clock = max::clock_new(c, as_method(clock_fire));
    if (!c->max_clock) {
        delete c;
        return nullptr;
    }
    i->clocks.push_back(c);
    return c;
}
void clock_delay(t_clock* c, long ms) {
    if (c) max::clock_delay(c->max_clock, ms > 0 ? ms : 0);
}
void clock_unset(t_clock* c) {
    if (c) max::clock_unset(c->max_clock);
}
void clock_free(t_clock* c) {
    if (!c) return;
    if (c->owner) std::erase(c->owner->clocks, c);
    max::freeobject(static_cast<max::t_object*>(c->max_clock));
    delete c;
}

void defer_low(t_object* x, defer_method fn, t_symbol* s, short argc, t_atom* argv) {
    for (std::size_t tries = 0; tries < SLOTS; ++tries) {
        Slot& d = slots[next_slot.fetch_add(1, std::memory_order_relaxed) % SLOTS];
        bool free = false;
        if (!d.used.compare_exchange_strong(free, true, std::memory_order_acquire)) continue;
        d.x = x;
        d.fn = fn;
        d.s = s;
        d.argc = argv ? static_cast<short>(argc < 0 ? 0
                                           : argc > common::DeferredQueue::MAX_ATOMS
                                               ? common::DeferredQueue::MAX_ATOMS
                                               : argc)
                      : 0;
        std::copy(argv, argv + d.argc, d.argv);
        max::defer_low(&d, as_method(run_slot), nullptr, 0, nullptr);
        return;
    }
    dropped.fetch_add(1, std::memory_order_relaxed);
}

t_symbol* gensym(const char* name) {
    return from_max(max::gensym(name ? name : ""));
}

// Max formats at most a few words of arguments itself: the text is made here.
void post(const char* fmt, ...) {
    char text[4096];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    max::post("%s", text);
}
void error(const char* fmt, ...) {
    char text[4096];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    say_error_text(text);
}

// Max counts bytes in a 32-bit long.
void* t_getbytes(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<long>::max())) return nullptr;
    return max::t_getbytes(static_cast<long>(size ? size : 1));
}
void t_freebytes(void* p, std::size_t size) {
    if (p) max::t_freebytes(p, static_cast<long>(size ? size : 1));
}
void* t_resizebytes(void* p, std::size_t old_size, std::size_t new_size) {
    if (!p) return t_getbytes(new_size);
    if (new_size > static_cast<std::size_t>(std::numeric_limits<long>::max())) return nullptr;
    return max::t_resizebytes(static_cast<char*>(p), static_cast<long>(old_size ? old_size : 1),
                              static_cast<long>(new_size ? new_size : 1));
}

// The argument readers are in hosts/common/atoms.cpp, shared with the other hosts.

}  // namespace tk
