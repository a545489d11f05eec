// Driving the Max stand-in host: what the tests do with it beyond Max's own C
// interface (max_abi.h). Plain C types only, since on Windows each side of a
// DLL boundary links its own C++ runtime.
//
// run() does everything on the calling thread: a block runs every routine of
// the chain on double vectors, then the clocks that are due, then the
// low-priority queue. A test may instead take Max's three threads apart: one
// thread calling run_audio (the audio thread), one run_scheduler and sending
// messages (the scheduler), one run_main, sending messages and changing
// buffers (the main thread), all at once. Instances are made and destroyed,
// and audio started and stopped, while only one thread runs.
#pragma once

#include <cstddef>

#include "hosts/max/max_abi.h"

#if !defined(_WIN64)
#define TK_STANDIN_API __attribute__((visibility("default")))
#elif defined(TK_MAX_STANDIN_CORE)
#define TK_STANDIN_API __declspec(dllexport)
#else
#define TK_STANDIN_API __declspec(dllimport)
#endif

namespace standin {

// ---- externals and classes
// Loads an external (a Windows .mxe64, or on Linux a macOS .mxo bundle or its
// Mach-O file) and runs its entry; false (with a reason) when it cannot or the
// entry does not return 0.
TK_STANDIN_API bool load(const char* path, char* why, std::size_t room);
TK_STANDIN_API bool class_known(const char* name);
TK_STANDIN_API bool class_is_signal(const char* name);  // z_add_signalmethod was called
// The k-th selector the class registered with addmess, with its first type
// code; false past the last.
TK_STANDIN_API bool class_message(const char* name, long k, char* selector, std::size_t room,
                                  short* first_type);

// ---- instances
// "player~ snd 2 8": whole numbers are 64-bit integers, other numbers doubles,
// the rest symbols. Null when the class is unknown or refuses.
TK_STANDIN_API max::t_object* create(const char* text);
TK_STANDIN_API void destroy(max::t_object* x);
TK_STANDIN_API long inlet_count(max::t_object* x);
TK_STANDIN_API long signal_inlet_count(max::t_object* x);
TK_STANDIN_API long signal_outlet_count(max::t_object* x);
TK_STANDIN_API long outlet_count(max::t_object* x);

// ---- messages; false when the object has no method for it (the console says why)
TK_STANDIN_API bool send_text(max::t_object* x, const char* text);  // "setbuf drums 2"
TK_STANDIN_API bool send_float(max::t_object* x, long inlet, double f);
TK_STANDIN_API bool send_int(max::t_object* x, long inlet, max::t_atom_long n);
TK_STANDIN_API bool send_bang(max::t_object* x);
// "assist" into dst (which holds `start` before the call); false without a method.
TK_STANDIN_API bool assist(max::t_object* x, long kind, long index, char* dst);
TK_STANDIN_API bool dblclick(max::t_object* x);
// Messages a control outlet sent so far (outlets numbered left to right), and
// the k-th of them: its first number (0 for a bang) and the blocks run since
// dsp_start when it was sent (a clock after the first block sends in block 1).
TK_STANDIN_API long sent_count(max::t_object* x, long outlet);
TK_STANDIN_API bool sent_at(max::t_object* x, long outlet, long k, double* value, long* block);
// Every atom of the k-th message (symbols as 0), at most `room` into values;
// returns how many it had.
TK_STANDIN_API long sent_atoms(max::t_object* x, long outlet, long k, double* values, long room);

// ---- audio
TK_STANDIN_API void set_audio(double sample_rate, long vector_size);
// The connection counts "dsp64" gives: the first signal_inlets inlets and
// signal_outlets outlets connected, the others not (-1: all, as before any call).
TK_STANDIN_API void connect(max::t_object* x, long signal_inlets, long signal_outlets);
// Sends "dsp64" to every instance.
TK_STANDIN_API void dsp_start();
TK_STANDIN_API void dsp_stop();
// Runs blocks of the chain (none while audio is off), each followed by the
// clocks then due and the low-priority queue; time advances by the block.
TK_STANDIN_API void run(long blocks);
TK_STANDIN_API void run_audio(long blocks);  // the chain only; time advances by the blocks
TK_STANDIN_API void run_scheduler();         // the clocks due by now
TK_STANDIN_API void run_main();              // the low-priority queue
// The double vector of a signal inlet (written before a block) or outlet (read
// after it), valid until the next dsp_start; null when there is none.
TK_STANDIN_API double* input(max::t_object* x, long inlet);
TK_STANDIN_API double* output(max::t_object* x, long outlet);
TK_STANDIN_API long routines();  // added with dsp_add64 in the chain

// ---- buffer~, laid out as Max's record
TK_STANDIN_API max::t_buffer* buffer_new(const char* name, long frames, long chans);
// New memory of the new size (what fits kept, the rest 0); the old is
// overwritten with NaN and freed at once.
TK_STANDIN_API void buffer_resize(const char* name, long frames, long chans);
TK_STANDIN_API void buffer_delete(const char* name);
TK_STANDIN_API max::t_buffer* buffer_find(const char* name);  // null when there is none
TK_STANDIN_API long buffer_views(const char* name);           // "dblclick" count
TK_STANDIN_API long buffer_dirty(const char* name);           // buffer_setdirty count
TK_STANDIN_API long buffer_locks(const char* name);           // sample locks held now
TK_STANDIN_API long buffer_refs();                            // references not yet freed
// buffer_unlocksamples without a lock, and reallocations a lock kept waiting
TK_STANDIN_API long lock_errors();

// ---- console
TK_STANDIN_API long console_count();
TK_STANDIN_API bool console_line(long k, char* dst, std::size_t room, bool* is_error);
TK_STANDIN_API void console_clear();
// the object an error line was posted through (object_error), else null
TK_STANDIN_API const void* console_object(long k);
TK_STANDIN_API void console_echo(bool on);  // also to stderr

// ---- ledger
TK_STANDIN_API long long outstanding_bytes();  // held through t_getbytes now
TK_STANDIN_API long perform_allocations();     // t_getbytes calls inside a routine
TK_STANDIN_API long ledger_errors();           // frees of unknown blocks or wrong sizes
TK_STANDIN_API long format_overruns();         // post / error with more than 16 bytes of arguments

}  // namespace standin

// The audio half, for MaxAudio.dll, which forwards Max's names to these.
namespace standin::audio {
TK_STANDIN_API void z_dsp_setup(max::t_pxobject* x, long signal_inlets);
TK_STANDIN_API void z_dsp_free(max::t_pxobject* x);
TK_STANDIN_API void z_add_signalmethod();
TK_STANDIN_API void dsp_add64(max::t_object* context, max::t_object* x, max::perform64_method fn,
                              long flags, void* user);
TK_STANDIN_API float sys_getsr();
TK_STANDIN_API int sys_getblksize();
TK_STANDIN_API int sys_getmaxblksize();
TK_STANDIN_API int sys_getdspstate();
TK_STANDIN_API char* t_getbytes(long size);
TK_STANDIN_API void* t_freebytes(void* p, long size);
TK_STANDIN_API char* t_resizebytes(char* p, long old_size, long new_size);
TK_STANDIN_API max::t_buffer_ref* buffer_ref_new(max::t_object* self, max::t_symbol* name);
TK_STANDIN_API void buffer_ref_set(max::t_buffer_ref* ref, max::t_symbol* name);
TK_STANDIN_API max::t_buffer_obj* buffer_ref_getobject(max::t_buffer_ref* ref);
TK_STANDIN_API max::t_max_err buffer_ref_notify(max::t_buffer_ref* ref, max::t_symbol* s,
                                                max::t_symbol* msg, void* sender, void* data);
TK_STANDIN_API float* buffer_locksamples(max::t_buffer_obj* b);
TK_STANDIN_API void buffer_unlocksamples(max::t_buffer_obj* b);
TK_STANDIN_API max::t_atom_long buffer_getframecount(max::t_buffer_obj* b);
TK_STANDIN_API max::t_atom_long buffer_getchannelcount(max::t_buffer_obj* b);
TK_STANDIN_API max::t_max_err buffer_setdirty(max::t_buffer_obj* b);
}  // namespace standin::audio
