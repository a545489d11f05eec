// The stand-in host's own state and the helpers its parts share. Only the
// files of hosts/standin include this; tests, tools and benchmarks drive the
// host through hosts/standin/host.h.
//
// The parts: registry.cpp (classes, plug-ins, message dispatch), instances.cpp
// (instances, inlets, outlets, connections), chain.cpp (the DSP chain, signal
// sources and taps), scheduler.cpp (clocks and the low-priority queue),
// console.cpp, ledger.cpp (the allocation ledger; guard.cpp the perform guard),
// buffer.cpp (its buffer~), sound.cpp (sound files).
#pragma once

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
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/frame.h"
#include "hosts/common/atoms.h"
#include "hosts/common/classes.h"
#include "hosts/common/deferred.h"
#include "hosts/common/inlets.h"
#include "hosts/standin/guard.h"
#include "hosts/standin/host.h"

namespace tk {

struct t_outlet {
    t_object* owner;
    enum class Kind { signal, bang, floating, list } kind;
    struct Link {
        t_object* to;
        long inlet;
    };
    std::vector<Link> links;
    std::vector<host::Sent> log;
};

struct t_clock {
    t_object* owner;
    clock_method fn;
    bool armed;
    double due_ms;
    unsigned long order;  // arming order among clocks due at the same time
};

struct t_class {
    common::ClassRecord base;
    t_symbol* sym;
    bool signal = false;
    bool internal = false;  // the host's own helper classes: outside the perform guard
};

}  // namespace tk

namespace tk::host::detail {

using atoms::is_number;
using atoms::whole;
using common::Inlet;

struct Instance {
    t_object* x = nullptr;
    t_class* c = nullptr;
    std::vector<Inlet> inlets;       // left to right
    std::vector<t_outlet*> outlets;  // left to right
    long signal_inlets = 0;
    std::vector<t_clock*> clocks;
    // source / tap data
    std::vector<float> data;
    bool loop = false;
    std::size_t read = 0;
    unsigned long serial = 0;
};

struct LedgerEntry {
    std::size_t size;
    Instance* owner;
};

// One node of the chain: an instance with its vectors and perform routines.
struct Node {
    Instance* inst;
    std::vector<t_signal> signals;    // inlets then outlets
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
    bool first_of_node;
};

struct State {
    std::map<std::string, std::unique_ptr<t_class>> classes;
    t_class* current = nullptr;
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
    bool dirty = false;
    long blocks = 0;
    double now_ms = 0;
    unsigned long clock_order = 0;

    common::DeferredQueue queue;  // the rule every host shares
    long q_hold = 0;

    std::unordered_map<void*, LedgerEntry> ledger;
    Instance* owner = nullptr;                    // whose allocations these are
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

State& S();

struct OwnerScope {
    Instance* saved;
    explicit OwnerScope(Instance* i) : saved(S().owner) { S().owner = i; }
    ~OwnerScope() { S().owner = saved; }
};

struct Buffer {
    t_buffer b;
    long views;
};

struct Probe {  // sources and taps
    t_pxobject header;
};

State& S();
Instance* info(t_object* x);
std::string vformat(const char* fmt, va_list ap);
void console_line(bool is_error, std::string text);
void host_error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
double num(const t_atom& a);
bool convert(const std::vector<short>& types, std::span<const t_atom> in, std::vector<t_atom>& out,
             bool& gimme);
void mark_dirty();
void add_routine(perf_routine fn, std::span<const t_int> args);
bool release_bytes(void* p, std::size_t size);
void forget(t_object* x);
extern t_class* buffer_class;
extern t_class* source_class;
extern t_class* tap_class;
void buffer_release(Buffer* x);
void buffer_alloc(Buffer* x, long frames, long chans);
void* buffer_new_instance(t_symbol*, long argc, t_atom* argv);
void buffer_free_instance(t_object* o);
void buffer_dblclick(t_object* o);
t_int* source_perform(t_int* w);
void source_dsp(t_object* x, t_signal** sp, short*);
void* source_new(t_symbol*, long, t_atom*);
t_int* tap_perform(t_int* w);
void tap_dsp(t_object* x, t_signal** sp, short*);
void* tap_new(t_symbol*, long, t_atom*);
void probe_free(t_object* x);
void register_own_classes();
Buffer* buffer_named(const std::string& name);
float* new_vector();
t_int* silence_perform(t_int* w);
void clear_chain();
void build_chain();
void run_scheduler();

}  // namespace tk::host::detail
