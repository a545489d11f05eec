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
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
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
    long current_inlet = 0;                              // proxy_getinlet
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

struct Buffer {
    t_buffer b;
    long views;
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
};

struct State {
    std::map<std::string, std::unique_ptr<Class>> classes;
    Class* current = nullptr;
    std::string loading;  // name of the external whose main runs
    std::unordered_map<std::string, std::unique_ptr<t_symbol>> symbols;
    std::unordered_map<t_object*, std::unique_ptr<Object>> objects;
    std::vector<Clock*> clocks;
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

// ---- console.cpp
void line(bool is_error, std::string text);
void host_error(const char* fmt, ...);
void count_overrun(const char* fmt);

// ---- state.cpp
extern char clock_marker, buffer_marker;  // o_messlist of clocks and buffers
Object* object_of(void* x);
bool is_clock(void* x);
bool is_buffer(void* x);
std::vector<t_atom> parse(const char* text);
bool is_number(const t_atom& a);
double number(const t_atom& a);
t_atom_long whole(const t_atom& a);  // a float as an integer: truncated, saturating, NaN 0

// ---- the bodies of Max's variadic calls, taking their arguments as a
// va_list (the Mach-O loader's arm64 entries make one from Apple's stack slots)
void post_v(bool is_error, const char* fmt, va_list ap);  // console.cpp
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
