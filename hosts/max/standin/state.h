// The Max stand-in host's own records and the helpers its parts share. Only
// the files of hosts/max/standin include this; tests drive the host through
// standin.h.
//
// It keeps Max's own layouts and calling forms: records begin with the 32-byte
// object header, handlers registered with types receive 64-bit integers and
// doubles, "dsp64" is the only DSP message and routines run on double vectors,
// which are shared between an object's inlets and outlets unless it sets
// Z_NO_INPLACE, as Max may share them.
//
// The parts: state.cpp (the state, atoms), registry.cpp (setup, messages,
// classes), instances.cpp (records, inlets, outlets, message dispatch),
// chain.cpp (the DSP chain), scheduler.cpp (clocks and the low-priority
// queue), buffer.cpp (buffer~ as Max's record), ledger.cpp (t_getbytes and
// its ledger), console.cpp (post, error and the console), and the one file
// that opens an external (load_windows.cpp; load_linux.cpp with the Mach-O
// loader of macho.cpp).
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "hosts/max/standin/standin.h"

namespace standin::core {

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
using notify_fn = t_max_err (*)(t_object*, t_symbol*, t_symbol*, void*, void*);

// A stored handler in the form it is called with.
template <class F>
F as(method fn) {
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

    const Message* find(const std::string& sel) const {
        for (const auto& [s, m] : messages)
            if (s == sel) return &m;
        return nullptr;
    }
};

struct Outlet {
    bool signal;
    struct Sent {
        double value;               // the first number, 0 without one
        std::vector<double> atoms;  // every atom, symbols as 0
        long block;
    };
    std::vector<Sent> log;
};

struct InletRec {
    enum class Kind { main, proxy, floating, integer } kind;
    long number;
};

struct Object {
    Class* c = nullptr;
    std::vector<InletRec> inlets;                  // left to right
    std::vector<std::unique_ptr<Outlet>> outlets;  // left to right
    long signal_inlets = 0;
    bool dsp_set_up = false;
    long connected_inlets = -1, connected_outlets = -1;  // the first so many; -1 all
    // chain
    std::vector<std::vector<double>> ins, outs;
    std::vector<double*> in_ptrs, out_ptrs;
};

struct Clock {
    t_object header;  // o_messlist is &clock_marker
    void* owner;
    method fn;
    bool armed;
    double due_ms;
    unsigned long order;
};

// A buffer~ with Max's lock on its samples: readers count themselves in
// `lock` (buffer_locksamples); a reallocation adds WRITING, which turns new
// readers away (their lock gives null), waits until the readers are out, then
// replaces the samples.
struct Buffer {
    t_buffer b;
    long views;
    long dirty;  // buffer_setdirty calls
    std::atomic<long> lock;
};
constexpr long WRITING = 1L << 30;

// A buffer reference: the buffer its name was bound to when it last heard of
// it (at buffer_ref_new, buffer_ref_set and each buffer_ref_notify its owner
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
    const void* object = nullptr;  // the object an object_error line names
};

struct State {
    std::map<std::string, std::unique_ptr<Class>> classes;
    Class* current = nullptr;
    std::string loading;  // name of the external whose main runs
    std::unordered_map<std::string, std::unique_ptr<t_symbol>> symbols;
    std::unordered_map<t_object*, std::unique_ptr<Object>> objects;
    std::vector<Clock*> clocks;
    std::vector<BufferRef*> refs;
    std::vector<Buffer*> deleted;  // records of deleted buffers, released at dsp_stop
    long lock_errors = 0;          // unbalanced unlocks, reallocations kept waiting by a lock
    std::vector<Deferred> queue;
    std::deque<Line> console;  // grows without moving what it holds
    bool echo = false;
    // audio
    double sr = 44100;
    long vs = 64;
    std::atomic<bool> running{false};
    std::atomic<long> block{0};
    std::atomic<double> now_ms{0};
    unsigned long clock_order = 0;
    std::vector<Routine> routines;
    Object* building = nullptr;
    t_object context{};
    // ledger
    std::unordered_map<void*, long> ledger;
    long long outstanding = 0;
    long perform_allocations = 0;
    long ledger_errors = 0;
    long format_overruns = 0;
};

State& S();

// Threads. The tests may run the chain, the scheduler and the main thread's
// work on three threads at once (standin.h). What they share here is kept
// under one lock, taken only around the host's own bookkeeping (symbols,
// console, ledger, clocks, queue, outlets' logs, buffer references), never
// while an object's code runs.
std::recursive_mutex& host_lock();
using Hold = std::lock_guard<std::recursive_mutex>;
extern thread_local bool in_perform;     // this thread runs the chain's routines
extern thread_local long current_inlet;  // proxy_getinlet of the message this thread sends

// ---- console.cpp
void line(bool is_error, std::string text, const void* object = nullptr);
void host_error(const char* fmt, ...);
void count_overrun(const char* fmt);

// ---- state.cpp
extern char clock_marker, buffer_marker, ref_marker;  // o_messlist of clocks, buffers, references
Object* object_of(void* x);
bool is_clock(void* x);
bool is_buffer(void* x);
bool is_ref(void* x);
std::vector<t_atom> parse(const char* text);
bool is_number(const t_atom& a);
double number(const t_atom& a);
t_atom_long whole(const t_atom& a);  // a float as an integer: truncated, saturating, NaN 0

// ---- the bodies of Max's variadic calls, taking their arguments as a
// va_list (the Mach-O loader's arm64 entries make one from Apple's stack slots)
// console.cpp; `object` is the record a line is about (object_error), or null
void post_v(bool is_error, const char* fmt, va_list ap, const void* object = nullptr);
void setup_v(void** slot, method ctor, method dtor, t_ptr_int size, short type, va_list ap);
void addmess_v(method fn, const char* selector, short type, va_list ap);

// ---- registry.cpp
std::vector<short> read_types(short first, va_list ap);
void add_message(const std::string& sel, method fn, std::vector<short> types);

// ---- instances.cpp
bool send_message(t_object* x, const std::string& sel, std::vector<t_atom> args);
bool send_number(t_object* x, long inlet, const t_atom& a);
void forget_routines(Object* o);

// ---- scheduler.cpp
void release_clock(Clock* c);
void run_clocks();
void run_queue();

// ---- buffer.cpp
Buffer* buffer_named(const char* name);
void free_ref(BufferRef* r);
void release_deleted();  // with no routine running

// ---- the one file that opens an external (load_windows.cpp, load_linux.cpp)
// What an opened external is started with: Max's `ext_main(r)`, or `main`.
struct Entry {
    main_fn main = nullptr;
    void (*ext_main)(void*) = nullptr;
};
// Maps the external at `path` into the host and returns its entry, or one
// without either with the reason in *why. Nothing of it has run yet.
Entry open_external(const char* path, std::string* why);

}  // namespace standin::core
