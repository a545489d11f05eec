// The C interface of 64-bit Max, as far as our externals use it: the records
// with their sizes and offsets (pinned below), and the operations of Max's two
// libraries (MaxAPI and MaxAudio) under their C names.
//
// Written for this project from the documented facts of the interface. The
// adapter (max_host.cpp) and the stand-in host (standin/) both include it, so
// the two sides of every call agree on one description.
//
// Two data models. Windows is LLP64: `long` is 4 bytes, pointers 8. macOS is
// LP64, `long` 8 bytes like pointers, which moves the fields after a `long`;
// the stand-in built natively on Linux (x86_64 or aarch64) is LP64 too and
// lays the records out as macOS does. Atom payloads are 64-bit integers and
// doubles, signal vectors doubles, on both.
#pragma once

#include <cstddef>
#include <cstdint>

namespace max {

using t_atom_long = std::int64_t;
using t_atom_float = double;
using t_ptr_int = std::intptr_t;
using method = void* (*)(void*);  // storage form of any handler
using t_max_err = t_atom_long;

struct t_object {
    void* o_messlist;  // the class, as the host keeps it
    t_ptr_int o_magic;
    void* o_inlet;
    void* o_outlet;
};

// The header of every signal object.
struct t_pxobject {
    t_object z_ob;
    long z_in;  // not read: the inlet comes from proxy_getinlet
    void* z_proxy;
    long z_disabled;
    short z_count;
    short z_misc;  // flags; Z_NO_INPLACE keeps outlet vectors apart from inlet vectors
};
inline constexpr short Z_NO_INPLACE = 1;

struct t_symbol {
    char* s_name;
    t_object* s_thing;  // the object bound to this name
};

struct t_atom {
    short a_type;
    union {
        t_atom_long w_long;
        t_atom_float w_float;
        t_symbol* w_sym;
        t_object* w_obj;
    } a_w;
};

struct t_signal {
    long s_n;
    double* s_vec;
    float s_sr;
    t_signal* s_next;
    char s_rest[24];  // fields we do not read
};

// The buffer~ record behind a name's s_thing: the fields at their offsets.
struct t_buffer {
    t_object b_obj;
    long b_valid;      // contents unusable while 0
    float* b_samples;  // b_frames * b_nchans, channels interleaved
    long b_frames;     // frames
    long b_nchans;     // channels
#if defined(_WIN64)
    char b_pad[24];  // fields we do not read
#else
    char b_pad[32];
#endif
    t_symbol* b_name;  // the name it is bound to
#if defined(_WIN64)
    char b_rest[312];  // fields we do not read
#else
    char b_rest[440];
#endif
};

// Argument type codes.
enum : short {
    A_NOTHING = 0,
    A_LONG = 1,
    A_FLOAT = 2,
    A_SYM = 3,
    A_OBJ = 4,
    A_DEFLONG = 5,
    A_DEFFLOAT = 6,
    A_DEFSYM = 7,
    A_GIMME = 8,
    A_CANT = 9,
};

inline constexpr long ASSIST_INLET = 1;
inline constexpr long ASSIST_OUTLET = 2;
inline constexpr std::size_t ASSIST_ROOM = 500;  // longest assist text the host takes, with its end

// "dsp64": dsp64(object, context, counts, sample rate, vector size, flags), and
// the routine it adds, called per block.
using dsp64_method = void (*)(t_object* x, t_object* context, short* counts, double sr,
                              long max_vector, long flags);
using perform64_method = void (*)(t_object* x, t_object* context, double** ins, long numins,
                                  double** outs, long numouts, long frames, long flags, void* user);

// The supported buffer~ access: a reference follows a name; the buffer object
// it gives is locked around every read or edit of its samples.
struct t_buffer_ref;
using t_buffer_obj = t_object;
// "notify": notify(object, sender name, message, sender, data), A_CANT.
using notify_method = t_max_err (*)(t_object* x, t_symbol* s, t_symbol* msg, void* sender,
                                    void* data);

// Both sides share these: the header, symbols and atoms.
static_assert(sizeof(t_object) == 32);
static_assert(offsetof(t_object, o_messlist) == 0 && offsetof(t_object, o_magic) == 8);
static_assert(offsetof(t_object, o_inlet) == 16 && offsetof(t_object, o_outlet) == 24);
static_assert(sizeof(t_symbol) == 16 && offsetof(t_symbol, s_thing) == 8);
static_assert(sizeof(t_atom) == 16 && offsetof(t_atom, a_w) == 8 && sizeof(t_atom_long) == 8);
static_assert(sizeof(t_signal) == 56 && offsetof(t_signal, s_vec) == 8);
static_assert(offsetof(t_signal, s_sr) == 16 && offsetof(t_signal, s_next) == 24);
static_assert(offsetof(t_buffer, b_valid) == 32 && offsetof(t_buffer, b_samples) == 40);
static_assert(offsetof(t_buffer, b_frames) == 48);

#if defined(_WIN64)
static_assert(sizeof(void*) == 8 && sizeof(long) == 4, "the Win64 data model");
static_assert(sizeof(t_pxobject) == 56);
static_assert(offsetof(t_pxobject, z_in) == 32 && offsetof(t_pxobject, z_proxy) == 40);
static_assert(offsetof(t_pxobject, z_disabled) == 48 && offsetof(t_pxobject, z_count) == 52);
static_assert(offsetof(t_pxobject, z_misc) == 54);
static_assert(sizeof(t_signal::s_n) == 4);
static_assert(sizeof(t_buffer) == 400);
static_assert(offsetof(t_buffer, b_nchans) == 52 && offsetof(t_buffer, b_name) == 80);
#else
static_assert(sizeof(void*) == 8 && sizeof(long) == 8, "the LP64 data model");
static_assert(sizeof(t_pxobject) == 64);
static_assert(offsetof(t_pxobject, z_in) == 32 && offsetof(t_pxobject, z_proxy) == 40);
static_assert(offsetof(t_pxobject, z_disabled) == 48 && offsetof(t_pxobject, z_count) == 56);
static_assert(offsetof(t_pxobject, z_misc) == 58);
static_assert(sizeof(t_signal::s_n) == 8);
static_assert(sizeof(t_buffer) == 544);
static_assert(offsetof(t_buffer, b_nchans) == 56 && offsetof(t_buffer, b_name) == 96);
#endif

// Windows links through import libraries; elsewhere the names are plain
// default-visibility symbols (flat or two-level imports on macOS, the stand-in
// library's exports on Linux).
#if !defined(_WIN64)
#define TK_MAX_API __attribute__((visibility("default")))
#elif defined(TK_MAX_STANDIN)
#define TK_MAX_API __declspec(dllexport)
#else
#define TK_MAX_API __declspec(dllimport)
#endif

extern "C" {

// ---- MaxAPI
TK_MAX_API void setup(void** slot, method ctor, method dtor, t_ptr_int size, method menu,
                      short type, ...);
TK_MAX_API void addmess(method fn, const char* selector, short type, ...);
TK_MAX_API void addbang(method fn);
TK_MAX_API void addint(method fn);
TK_MAX_API void addfloat(method fn);
TK_MAX_API void addinx(method fn, short n);
TK_MAX_API void addftx(method fn, short n);
TK_MAX_API void* floatin(void* x, short n);
TK_MAX_API void* intin(void* x, short n);
TK_MAX_API void* newobject(void* cls);
TK_MAX_API void freeobject(t_object* x);
TK_MAX_API void* outlet_new(void* x, const char* type);
TK_MAX_API void* bangout(void* x);
TK_MAX_API void* floatout(void* x);
TK_MAX_API void* listout(void* x);
TK_MAX_API void* outlet_bang(void* o);
TK_MAX_API void* outlet_float(void* o, double f);
TK_MAX_API void* outlet_list(void* o, t_symbol* s, short argc, t_atom* argv);
TK_MAX_API void* clock_new(void* owner, method fn);
TK_MAX_API void clock_delay(void* c, long ms);
TK_MAX_API void clock_unset(void* c);
TK_MAX_API void* defer_low(void* owner, method fn, t_symbol* s, short argc, t_atom* argv);
TK_MAX_API t_symbol* gensym(const char* name);
TK_MAX_API method getfn(t_object* x, t_symbol* selector);
TK_MAX_API void post(const char* fmt, ...);
TK_MAX_API void error(const char* fmt, ...);
// An error line that names the object: Max's console leads from it to the box.
TK_MAX_API void object_error(t_object* x, const char* fmt, ...);
TK_MAX_API t_symbol* object_classname(void* x);
TK_MAX_API void* object_method(void* x, t_symbol* selector, ...);
TK_MAX_API t_max_err object_free(void* x);
TK_MAX_API long proxy_getinlet(t_object* x);

// ---- MaxAudio
TK_MAX_API void z_dsp_setup(t_pxobject* x, long signal_inlets);
TK_MAX_API void z_dsp_free(t_pxobject* x);
TK_MAX_API void z_add_signalmethod();
TK_MAX_API void dsp_add64(t_object* context, t_object* x, perform64_method fn, long flags,
                          void* user);
TK_MAX_API float sys_getsr();
TK_MAX_API int sys_getblksize();
TK_MAX_API int sys_getmaxblksize();
TK_MAX_API int sys_getdspstate();
TK_MAX_API char* t_getbytes(long size);
TK_MAX_API void* t_freebytes(void* p, long size);
TK_MAX_API char* t_resizebytes(char* p, long old_size, long new_size);
TK_MAX_API t_buffer_ref* buffer_ref_new(t_object* self, t_symbol* name);
TK_MAX_API void buffer_ref_set(t_buffer_ref* ref, t_symbol* name);
TK_MAX_API t_buffer_obj* buffer_ref_getobject(t_buffer_ref* ref);
TK_MAX_API t_max_err buffer_ref_notify(t_buffer_ref* ref, t_symbol* s, t_symbol* msg, void* sender,
                                       void* data);
TK_MAX_API float* buffer_locksamples(t_buffer_obj* b);
TK_MAX_API void buffer_unlocksamples(t_buffer_obj* b);
TK_MAX_API t_atom_long buffer_getframecount(t_buffer_obj* b);
TK_MAX_API t_atom_long buffer_getchannelcount(t_buffer_obj* b);
TK_MAX_API t_max_err buffer_setdirty(t_buffer_obj* b);

}  // extern "C"

}  // namespace max
