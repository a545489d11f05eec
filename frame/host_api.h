// The host operations every object uses, as one C++ interface.
//
// Three hosts implement this header: the stand-in host library in hosts/standin/
// (used by the tests, the renderer and the benchmarks), the Pure Data adapter
// (hosts/pd/) and the adapter on 64-bit Max's C interface (hosts/max/). Objects
// include it through frame/frame.h and never talk to a host any other way.
//
// Everything lives in namespace tk so that an adapter can include a real host's
// own C header beside it without name clashes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tk {

using t_int = std::intptr_t;  // one word of a perform routine's argument vector

struct t_class;
struct t_symbol;
struct t_outlet;
struct t_clock;

// Header of every instance record. The host fills it in after zeroing the record.
struct t_object {
    t_class* o_class;
    void* o_host;  // host bookkeeping for this instance
};

// Signal-object header: must be the first field of every signal object record.
struct t_pxobject {
    t_object z_ob;
    long z_in;     // number of the inlet the current float arrived at
    short z_misc;  // flag word; Z_NO_INPLACE keeps outlet vectors apart from inlet vectors
};
inline constexpr short Z_NO_INPLACE = 1;

struct t_symbol {
    const char* s_name;
    t_object* s_thing;  // object bound to this name, or null
};

// Atom and argument type codes, the host's values.
enum : short {
    A_NOTHING = 0,
    A_LONG = 1,
    A_FLOAT = 2,
    A_SYM = 3,
    A_DEFLONG = 5,   // optional integer, 0 when absent
    A_DEFFLOAT = 6,  // optional float, 0 when absent
    A_DEFSYM = 7,    // optional symbol, the empty symbol when absent
    A_GIMME = 8,     // any atoms: the handler receives selector, count and atoms
    A_CANT = 9,      // internal: sent by the host only ("dsp", "assist", "dblclick")
};

struct t_atom {
    short a_type;
    union {
        long w_long;
        float w_float;
        t_symbol* w_sym;
    } a_w;
};

// One signal record per inlet, then per outlet, handed to "dsp".
struct t_signal {
    long s_n;      // vector size
    float* s_vec;  // the samples of this block
    float s_sr;    // sample rate
};

// Handler forms. Every typed message reaches its handler through one uniform
// shape: the host converts the incoming atoms to the registered types (absent
// optional arguments become 0 or the empty symbol) and passes them as atoms;
// frame/frame.h unpacks them into a typed call.
using method = void (*)();  // storage form of any handler
using typed_method = void (*)(t_object* x, t_symbol* s, long argc, t_atom* argv);
using new_method = void* (*)(t_symbol* s, long argc, t_atom* argv);
using free_method = void (*)(t_object* x);
using bang_method = void (*)(t_object* x);
using float_method = void (*)(t_object* x, double f);
using int_method = void (*)(t_object* x, long n);
using dsp_method = void (*)(t_object* x, t_signal** sp, short* count);
using assist_method = void (*)(t_object* x, void* box, long kind, long index, char* dst);
using perf_routine = t_int* (*)(t_int* w);
using clock_method = void (*)(t_object* x);
using defer_method = void (*)(t_object* x, t_symbol* s, short argc, t_atom* argv);

inline constexpr long ASSIST_INLET = 1;
inline constexpr long ASSIST_OUTLET = 2;
inline constexpr std::size_t ASSIST_MAX = 512;  // capacity of an assist text

// Class registration. `types` is a 0-terminated list of argument type codes.
// setup makes the class current; the add* calls apply to the current class.
void setup(t_class** slot, const char* name, new_method ctor, free_method dtor, long size,
           const short* types);
void addmess(method fn, const char* selector, const short* types);
void addbang(bang_method fn);
void addfloat(float_method fn);
void addint(int_method fn);
void addftx(float_method fn, long n);
void addinx(int_method fn, long n);
void z_add_signalmethod();

// Instances.
void* newobject(t_class* c);
void floatin(t_object* x, long n);
void intin(t_object* x, long n);
void z_dsp_setup(t_pxobject* x, long signal_inlets);
void z_dsp_free(t_pxobject* x);
t_symbol* ob_sym(t_object* x);  // class name of an object
method getfn(t_object* x, t_symbol* selector);

// Outlets.
t_outlet* outlet_new(t_object* x, const char* type);  // "signal" for a signal outlet
t_outlet* bangout(t_object* x);
t_outlet* floatout(t_object* x);
t_outlet* listout(t_object* x);
void outlet_bang(t_outlet* o);
void outlet_float(t_outlet* o, double f);
void outlet_list(t_outlet* o, t_symbol* s, short argc, t_atom* argv);

// DSP chain. A host zeroes, every block, the signal outlets of an instance
// whose "dsp" added no routine (a refused rate, an unbound buffer): objects rely
// on this and add no routine that only writes zeros.
void dsp_add(perf_routine fn, long n, ...);           // n words of t_int
void dsp_addv(perf_routine fn, long n, t_int* args);  // the array may be released after
float sys_getsr();
long sys_getblksize();
long sys_getdspstate();

// Scheduler.
t_clock* clock_new(t_object* x, clock_method fn);
void clock_delay(t_clock* c, long ms);  // 0 ms: the next tick; safe from perform
void clock_unset(t_clock* c);
void clock_free(t_clock* c);
void defer_low(t_object* x, defer_method fn, t_symbol* s, short argc, t_atom* argv);

// Threads. Where the host runs messages beside audio (Max), one thread at a
// time runs an instance's code: its handlers, clocks, deferred routines and
// perform routine. Between aside_begin and aside_end (called from a handler,
// clock or deferred routine, never from perform) the instance's other code may
// run meanwhile, perform included: the caller works only on memory of its own
// there (no record fields, no buffer samples: copy what it needs before),
// and publishes the result after aside_end. Hosts with one thread do
// nothing.
void aside_begin(t_object* x);
void aside_end(t_object* x);

// Symbols and console.
t_symbol* gensym(const char* name);
void post(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Memory.
void* t_getbytes(std::size_t size);
void t_freebytes(void* p, std::size_t size);
void* t_resizebytes(void* p, std::size_t old_size, std::size_t new_size);

// Argument readers. The *arg forms return 0 (or the empty symbol) when absent;
// the atom_arg_get* forms write the destination only when the atom is present
// and return 0 then, 1 otherwise.
double atom_getfloatarg(long index, long argc, const t_atom* argv);
long atom_getintarg(long index, long argc, const t_atom* argv);
t_symbol* atom_getsymarg(long index, long argc, const t_atom* argv);
long atom_arg_getfloat(float* dst, long index, long argc, const t_atom* argv);
long atom_arg_getdouble(double* dst, long index, long argc, const t_atom* argv);
long atom_arg_getlong(long* dst, long index, long argc, const t_atom* argv);
long atom_arg_getsym(t_symbol** dst, long index, long argc, const t_atom* argv);

// The host's sample buffer object, as objects see it (bound to its name symbol).
struct t_buffer {
    t_object b_obj;
    t_symbol* b_name;
    float* b_samples;  // b_frames * b_nchans values, channels interleaved
    long b_frames;
    long b_nchans;
    long b_valid;  // contents unusable while 0
};

}  // namespace tk
