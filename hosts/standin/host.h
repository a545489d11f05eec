// Driving the stand-in host: what a test, the renderer or a benchmark does with
// it. The objects themselves see only frame/host_api.h.
//
// Everything runs on the calling thread: a block performs the whole DSP chain,
// then the scheduler runs the clocks that are due and the low-priority queue.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "frame/host_api.h"

namespace tk::host {

// ---- plug-ins and classes
// Folder searched for "<class>.so" when a class is created that is not loaded yet.
void set_plugin_dir(const std::string& dir);
const std::string& plugin_dir();
// Loads a plug-in and runs its `main`. False (with a reason) when it cannot or
// when `main` returns anything but 0.
bool load_plugin(const std::string& path, std::string* why = nullptr);
bool class_loaded(const std::string& name);
bool class_is_signal(const std::string& name);  // enrolled with z_add_signalmethod
// True when the class registered a handler for `selector` with addmess.
bool class_understands(const std::string& name, const std::string& selector);
// What a loaded class registered: its constructor's argument type codes, every
// message selector with its type codes (A_CANT ones included), and the number
// handlers. False when the class is not loaded.
struct ClassInfo {
    std::vector<short> ctor_types;
    std::vector<std::pair<std::string, std::vector<short>>> messages;  // by selector
    bool bang = false, number_float = false, number_int = false;
    std::vector<long> float_inlets, int_inlets;  // addftx / addinx inlet numbers
};
bool class_info(const std::string& name, ClassInfo& out);
// Loads "<plugin_dir>/<name>.so" unless the class is loaded already.
bool require_class(const std::string& name, std::string* why = nullptr);

// ---- atoms
t_atom float_atom(double f);
t_atom long_atom(long n);
t_atom sym_atom(const char* s);
// "setbuf drums 2 0.5": whole numbers are integers (floats beyond a long),
// other finite decimal numbers floats, everything else symbols ("inf", "nan",
// "0x1f" and "1e999" included).
std::vector<t_atom> parse_atoms(const std::string& text);
std::string atoms_text(std::span<const t_atom> atoms);

// ---- instances
// Creates an instance; null when the class is unknown or its constructor refuses.
t_object* create(const std::string& class_name, const std::vector<t_atom>& args = {});
t_object* create_text(const std::string& text);  // "player~ drums 2 8"
void destroy(t_object* x);
// Destroys every instance and buffer; the ledger and counters stay readable.
void destroy_all();
// Destroys every instance and buffer, clears the console, clocks, queue and
// counters, stops audio and restores 44100 Hz and 64-sample blocks.
void reset();

long inlet_count(t_object* x);
long outlet_count(t_object* x);
long signal_inlet_count(t_object* x);
bool outlet_is_signal(t_object* x, long outlet);

// ---- messages (at inlet 0 unless given)
// False when the object did not take the message (the console says why).
bool send(t_object* x, const std::string& selector, const std::vector<t_atom>& args = {},
          long inlet = 0);
bool send_text(t_object* x, const std::string& text, long inlet = 0);  // "setbuf drums"
bool send_float(t_object* x, double f, long inlet = 0);
bool send_int(t_object* x, long n, long inlet = 0);
bool send_bang(t_object* x, long inlet = 0);
// The "assist" text of an inlet (kind 1) or outlet (kind 2); `start` is what
// the text holds before the call, so an untouched text can be seen.
std::string assist(t_object* x, long kind, long index, const std::string& start = "");
// Calls the object's "dblclick".
bool dblclick(t_object* x);

// ---- connections
// Control outlets may feed any inlet; signal outlets only signal inlets. The
// same connection made again stays one. A signal connection made or undone
// while audio runs rebuilds the chain before the next block.
bool connect(t_object* from, long outlet, t_object* to, long inlet);
bool disconnect(t_object* from, long outlet, t_object* to, long inlet);

// Every message a control outlet sent, in order.
struct Sent {
    std::string selector;  // "bang", "float" or "list"
    std::vector<t_atom> atoms;
    long block;  // the number of blocks run before it was sent
};
const std::vector<Sent>& sent(t_object* x, long outlet);
void clear_sent();

// ---- signal sources and taps
// A source plays `samples` from the first block on, then zeros (or loops them).
t_object* source(std::vector<float> samples, bool loop = false);
void set_source(t_object* src, std::vector<float> samples);
// A tap records a signal outlet block after block.
t_object* tap(t_object* from, long outlet);
const std::vector<float>& tapped(t_object* tap_object);
// A sink takes a signal outlet and keeps nothing (for benchmarks).
t_object* sink(t_object* from, long outlet);
void clear_taps();

// ---- audio
void set_sample_rate(float sr);         // 0 allowed: objects see 0
void set_vector_size(long n);           // 1 and up: the size of every block
void set_reported_vector_size(long n);  // what sys_getblksize answers (0 allowed)
float sample_rate();
long vector_size();
void dsp_start();  // builds the chain, calling every "dsp"
void dsp_stop();
bool dsp_running();
void run(long blocks = 1);  // perform, then scheduler, per block
long blocks_run();
// The low-priority queue stays untouched for the next `blocks` scheduler ticks.
void hold_queue(long blocks);
long queued();

// ---- console
struct Line {
    bool is_error;
    std::string text;
};
const std::vector<Line>& console();
std::vector<std::string> console_texts();  // texts only
void clear_console();
void echo_console(bool on);  // also write each line to stderr

// ---- buffers (buffer~ objects bound to their name)
// Refilling, resizing or reloading gives a buffer~ new sample memory and frees
// the old at once, as a real host does: an object that reads a stale copy of
// the pointer reads freed memory, which the sanitizer run reports. A deleted
// buffer~ is freed at once too, so a reference kept to it dangles (and, while
// audio runs, every "dsp" is called again before the next block, since the
// patch changed).
t_buffer* buffer_new(const std::string& name, long frames, long chans);
t_buffer* buffer_get(const std::string& name);
// Replaces the contents: interleaved samples, frames = size / chans.
void buffer_fill(const std::string& name, std::span<const float> interleaved, long chans);
// New memory of the new size; what fits is kept, the rest zero.
void buffer_resize(const std::string& name, long frames, long chans);
void buffer_set_valid(const std::string& name, bool valid);
void buffer_delete(const std::string& name);
bool buffer_read(const std::string& name, const std::string& path, std::string* why = nullptr);
bool buffer_write(const std::string& name, const std::string& path, std::string* why = nullptr);
long buffer_views_opened(const std::string& name);  // "dblclick" count
// Binds any object to a name (to test objects of another class under a buffer's name).
void bind(const std::string& name, t_object* x);

// ---- memory ledger and perform guard
std::size_t outstanding_bytes(t_object* x);  // bytes the instance holds now
std::size_t leaked_bytes();                  // held by instances already destroyed (or refused)
// The nth t_getbytes from now returns null, once (0: none), so a test can
// see what an object does when an allocation fails.
void fail_allocation(long nth);
bool allocation_failure_pending();  // armed and not reached yet
long perform_allocations();         // allocations made inside perform routines
long ledger_errors();               // frees of unknown blocks or with the wrong size
long bad_perform_returns();         // perform routines that returned a wrong position

// Sound files (libsndfile): frames interleaved.
struct Sound {
    std::vector<float> samples;
    long chans = 0;
    float sample_rate = 0;
    long frames() const { return chans ? static_cast<long>(samples.size()) / chans : 0; }
};
bool read_sound(const std::string& path, Sound& out, std::string* why = nullptr);
bool write_sound(const std::string& path, const Sound& s, std::string* why = nullptr);

}  // namespace tk::host
