// rucklemill~: clicks become notes of a buffer~'s sound run through a random
// chain of effect processes.
//
// Each non-zero sample of the click signal claims a note slot. After `latency`
// samples the slot plays a copy of the buffer's whole sound that has meanwhile
// been prepared on the host's low-priority queue: run through a randomly drawn
// chain of processes (the library noteprocs), normalised to a peak of 1, scaled by the
// click's value and panned at random with a sine/cosine law. The direct mode
// ("block_dsp") skips the preparation and plays the buffer itself at the
// transposition factors of a cycle ("tcycle").
//
// Units: `max_duration` in milliseconds, `latency` in samples, positions in
// frames. A slot's work area holds two halves of m floats (m = max_duration x
// 2 x 0.001 x sample rate at construction); a sound is at most m / 2 frames.
//
// Hand-over: every click marks its slot pending (with its value); a slot whose
// mark rises enters a ring of slot indices in click order and queues the
// preparation once. The queued routine takes the ring's entries in order and
// prepares each, so two clicks before the queue runs are both prepared, each
// preparation costs the same whatever the number of slots, and clicks on a
// slot still pending take no more places in the host's queue.
#include "objects/playback/rucklemill/rucklemill.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <span>

#include "dsp/numbers.h"
#include "dsp/random.h"
#include "dsp/shared_table.h"

namespace rucklemill {

namespace {

constexpr double DEFAULT_MAX_DURATION = 4000;  // ms
constexpr long DEFAULT_LATENCY = 8192;         // samples
constexpr long DEFAULT_SLOTS = 8;
constexpr int DEFAULT_MAX_PROCESS = 2;
// Processes one note can hold: the list keeps 2 floats for the transposition
// of the cycle, and a process takes at most max_process_floats.
constexpr int MOST_PROCESSES = (LIST_SIZE - 2) / procs::max_process_floats;
constexpr float PAN_LOW = 0.1f, PAN_HIGH = 0.9f;
// Work areas are indexed with int; all of them together hold at most 2^28
// floats (1 GiB): more is refused with a line naming the limit rather than
// taken (the areas are cleared when allocated, so every page would be touched).
constexpr long MOST_WORK_FLOATS = 1L << 28;
constexpr tk::ZeroRate rucklemill_rate{};  // 44100 at creation; "dsp" posts the warning

void fill_sine(std::span<float> table) {
    procs::fill_sine_table(table.data());
}
using Sine = tk::SharedTable<procs::sine_table_size, fill_sine>;

constexpr const char* rucklemill_inlets[] = {"(signal) Click Trigger"};
constexpr const char* rucklemill_outlets[] = {"(signal) Channel 1 Output",
                                              "(signal) Channel 2 Output"};
constexpr tk::AssistTable rucklemill_assist{rucklemill_inlets, rucklemill_outlets};

// ---------------------------------------------------------------------------
// Helpers.

// The slot's pending mark.
std::atomic<int>& pending_of(Rucklemill* x, const Slot& s) {
    return x->pending[&s - x->slots];
}

// The buffer~ now bound to the name, if it has samples and 1 or 2 channels.
const tk::t_buffer* current_buffer(const Rucklemill* x) {
    const tk::t_buffer* b = tk::buffers::find(x->buffer_name);
    if (!b || !b->b_samples || b->b_nchans < 1 || b->b_nchans > 2) return nullptr;
    return b;
}

// Binds `name` ("setbuf" and every "dsp"): 1 or 2 channels.
bool rucklemill_bind(Rucklemill* x, tk::t_symbol* name) {
    x->buffer_invalid = 0;
    x->buffer_name = name;
    const char* text = name ? name->s_name : "";
    const tk::buffers::Rule rule{tk::buffers::Channels::up_to_2, 0, false, false};
    tk::t_buffer* b = tk::buffers::bind(name, rule, [&](tk::buffers::Failure f, tk::t_buffer*) {
        if (f == tk::buffers::Failure::no_such)
            tk::class_error("no such buffer~ %s", text);
        else
            tk::error("too many channels (> 2) in buffer %s", text);
    });
    if (!b) {
        x->buffer_invalid = 1;
        return false;
    }
    x->buffer = b;
    return true;
}

// Cumulative odds from `raw` (one value per process), kept only when their sum
// is not zero.
void set_odds(Rucklemill* x, const float (&raw)[PROCESSES]) {
    double sum = 0;
    for (float v : raw) sum += v;
    if (sum == 0) {
        tk::error("zero odds sum");
        return;  // the odds stay as they were
    }
    double running = 0;
    int last = 0;  // the last process with a share
    for (int i = 0; i < PROCESSES; ++i) {
        running += raw[i] / sum;
        x->odds[i] = static_cast<float>(running);
        if (raw[i] != 0) last = i;
    }
    // exactly 1 from there on, so that no rounding lets a draw of 1 pass it
    std::fill(x->odds + last, x->odds + PROCESSES, 1.0f);
}

void flat_odds(Rucklemill* x) {
    float raw[PROCESSES];
    std::fill(std::begin(raw), std::end(raw), 1.0f);
    set_odds(x, raw);
}

// The process whose share of the odds holds r: the first with cumulative odds
// of at least r and above 0 (so that a draw of exactly 0 never picks a process
// of no odds), the last when none is.
int pick_process(const Rucklemill* x, float r) {
    for (int i = 0; i < PROCESSES; ++i)
        if (x->odds[i] >= r && x->odds[i] > 0) return i;
    return PROCESSES - 1;
}

// Draws a note's process list; returns its length. A cycle of transpositions
// puts its next factor first. The count lies between the two bounds, taken in
// order whichever is larger.
int draw_process_list(Rucklemill* x) {
    float* list = x->process_list;
    int n = 0;
    if (x->tcycle_length > 0) {
        list[n++] = static_cast<float>(procs::Process::transpose);
        list[n++] = x->tcycle[x->tcycle_index];
        x->tcycle_index = (x->tcycle_index + 1) % x->tcycle_length;
    }
    if (x->max_process < 1) return n;
    const int lo = std::min(x->min_process, x->max_process);
    const int hi = std::max(x->min_process, x->max_process);
    const int count = lo + procs::below(hi - lo + 1);
    for (int k = 0; k < count && n + procs::max_process_floats <= LIST_SIZE; ++k)
        n = procs::append_drawn(list, n, pick_process(x, tk::draw_across<float>(0, 1)));
    return n;
}

void report_process(void*, const char* text) {
    std::size_t len = std::strlen(text);
    if (len > 0 && text[len - 1] == '\n') --len;  // a console line ends by itself
    tk::error("%.*s", static_cast<int>(len), text);
}

// ---------------------------------------------------------------------------
// Preparing a note (on the low-priority queue).

// Prepares slot i for a click of value `amplitude`: copies the buffer's sound
// into the spare work area, runs a drawn chain of processes over it, normalises
// it and pans it, then swaps it into the slot. A refused sound leaves the slot
// as it was. The processes run aside (tk::aside): where messages run beside
// audio, the notes sounding meanwhile play on; they use nothing the
// preparation writes (the spare area, the processes' list and shared state).
// A click that took the slot again meanwhile has it prepared anew: this sound
// is then left unused.
void prepare_note(Rucklemill* x, Slot& s, float amplitude) {
    const tk::t_buffer* b = tk::buffers::find(x->buffer_name);
    const char* name = x->buffer_name ? x->buffer_name->s_name : "";
    if (!b) {
        tk::class_error("no such buffer~ %s", name);
        return;
    }
    if (b->b_nchans < 1 || b->b_nchans > 2) {
        tk::error("illegal channels in buffer:%d", static_cast<int>(b->b_nchans));
        return;
    }
    if (b->b_frames > x->half_length / 2) {
        tk::error("sample in buffer %s is to large for work buffer", name);
        return;
    }
    if (!b->b_samples || b->b_frames < 1 || !b->b_valid) {
        tk::error("rucklemill~ needs a valid buffer");
        return;
    }

    const float pan = tk::draw_across<float>(PAN_LOW, PAN_HIGH) * static_cast<float>(tk::pi / 2);
    const int channels = static_cast<int>(b->b_nchans);
    const int floats = static_cast<int>(b->b_frames) * channels;
    float* const work = x->spare;
    std::memcpy(work, b->b_samples, static_cast<std::size_t>(floats) * sizeof(float));
    procs::WorkArea sound{work,    x->half_length, x->work_length,
                          0,       x->half_length, static_cast<int>(b->b_frames),
                          channels};
    const procs::Context context{&x->shared, x->sample_rate, x->sine_table, report_process, x};
    const int listed = draw_process_list(x);
    const bool verbose = x->verbose;
    const int work_length = x->work_length, half_length = x->half_length;
    tk::aside(x, [&] {
        std::memset(work + floats, 0,
                    static_cast<std::size_t>(work_length - floats) * sizeof(float));
        procs::run_processes(context, sound, x->process_list, listed);

        // the playing loop trusts these
        if (sound.in_start != half_length) sound.in_start = 0;
        sound.channels = std::clamp(sound.channels, 1, 2);
        sound.frame_count = std::clamp(sound.frame_count, 0, half_length / 2);

        float* current = work + sound.in_start;
        const std::span samples(current,
                                static_cast<std::size_t>(sound.frame_count * sound.channels));
        float peak = 0;
        for (float v : samples) peak = std::max(peak, std::fabs(v));
        if (peak > 0) {
            const float scale = 1.0f / peak;
            for (float& v : samples) v *= scale;
        } else if (verbose) {
            tk::error("zero maxamp detected");
        }
    });
    if (pending_of(x, s).load(std::memory_order_acquire)) return;

    std::swap(s.work, x->spare);
    s.in_start = sound.in_start;
    s.out_start = (sound.in_start + x->half_length) % x->work_length;
    s.channels = sound.channels;
    s.frame_count = sound.frame_count;
    s.gain_left = std::cos(pan) * amplitude;
    s.gain_right = std::sin(pan) * amplitude;
    s.play_position = 0;
    s.free = 0;
    if (s.countdown <= 0) tk::error("deploy_dsp: failed to conclude in time; need more latency");
}

// The queued routine: prepares every pending slot, the earliest click first.
void rucklemill_deferred(Rucklemill* x) {
    const auto count = static_cast<unsigned long>(x->slot_count);
    for (;;) {
        const unsigned long read = x->ring_read.load(std::memory_order_relaxed);
        if (read == x->ring_written.load(std::memory_order_acquire)) return;
        Slot& s = x->slots[x->ring[read % count]];
        x->ring_read.store(read + 1, std::memory_order_release);
        if (!pending_of(x, s).exchange(0, std::memory_order_acq_rel)) continue;
        prepare_note(x, s, s.pending_amplitude);
    }
}

// ---------------------------------------------------------------------------
// Constructor and destructor.

std::size_t total_bytes(const Rucklemill* x) {
    const auto slots = static_cast<std::size_t>(x->slot_count);
    return slots * (sizeof(Slot) + sizeof(int)) +
           (slots + 1) * static_cast<std::size_t>(x->work_length) * sizeof(float) +
           x->shared_floats * sizeof(float) + sizeof x->process_list + sizeof x->odds +
           sizeof x->tcycle + procs::sine_table_size * sizeof(float);
}

// Allocates the slots with their work areas and the processes' shared state;
// false when one fails (the destructor releases what was taken).
bool allocate(Rucklemill* x) {
    x->slots = tk::new_array<Slot>(static_cast<std::size_t>(x->slot_count));
    if (!x->slots) {
        x->slot_count = 0;
        return false;
    }
    x->ring = tk::new_array<int>(static_cast<std::size_t>(x->slot_count));
    if (!x->ring) return false;
    for (Slot& s : slots_of(x)) {
        s.free = 1;
        s.channels = 1;
        s.out_start = x->half_length;
        s.work = tk::new_array<float>(static_cast<std::size_t>(x->work_length));
        if (!s.work) return false;
    }
    x->spare = tk::new_array<float>(static_cast<std::size_t>(x->work_length));
    if (!x->spare) return false;
    x->shared_floats = procs::shared_state_floats(x->sample_rate);
    x->shared_block = tk::new_array<float>(x->shared_floats);
    if (!x->shared_block) {
        x->shared_floats = 0;
        return false;
    }
    procs::shared_state_attach(x->shared, x->shared_block, x->sample_rate);
    x->sine_table = Sine::acquire();
    return x->sine_table != nullptr;
}

void rucklemill_free(Rucklemill* x);

Rucklemill* rucklemill_new(const tk::Args& args) {
    auto* x = tk::new_object<Rucklemill>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    x->header.z_misc |= tk::Z_NO_INPLACE;  // notes add into the outlets before the clicks are read
    tk::outlet_new(&x->header.z_ob, "signal");
    tk::outlet_new(&x->header.z_ob, "signal");

    x->buffer_name = args.is_symbol(0) ? args.symbol(0) : tk::gensym("");
    x->sample_rate = tk::new_sample_rate(rucklemill_rate);
    x->max_duration = args.number_or(1, DEFAULT_MAX_DURATION);
    if (!(x->max_duration > 0)) {
        tk::class_error("max_duration must be above 0, using %.0f", DEFAULT_MAX_DURATION);
        x->max_duration = DEFAULT_MAX_DURATION;
    }
    x->latency = args.is_number(2) ? args.whole(2) : DEFAULT_LATENCY;
    x->slot_count = args.is_number(3) ? args.whole(3) : DEFAULT_SLOTS;
    if (x->slot_count < 1) {
        tk::class_error("at least 1 slot, using %ld", DEFAULT_SLOTS);
        x->slot_count = DEFAULT_SLOTS;
    }
    if (x->slot_count > MOST_SLOTS) {
        tk::class_error("at most %ld slots, using %ld", MOST_SLOTS, MOST_SLOTS);
        x->slot_count = MOST_SLOTS;
    }
    x->min_latency = tk::host_vector_size(64);

    // m: the longest sound in floats of interleaved stereo
    const long m = tk::ms_to_samples(2 * x->max_duration, x->sample_rate);
    if (2.0 * static_cast<double>(m) * static_cast<double>(x->slot_count) >
        static_cast<double>(MOST_WORK_FLOATS)) {
        tk::class_error(
            "%ld slots of %ld floats pass the limit of %ld floats (1 GiB) for all work areas",
            x->slot_count, 2 * m, MOST_WORK_FLOATS);
        x->slot_count = 0;
        rucklemill_free(x);
        return nullptr;
    }
    x->half_length = static_cast<int>(std::max(2L, m));  // room for a sound of 1 frame
    x->work_length = 2 * x->half_length;
    if (!allocate(x)) return tk::out_of_memory(x);

    flat_odds(x);
    // a factor never set is no transposition
    std::fill(std::begin(x->tcycle), std::end(x->tcycle), 1.0f);
    x->max_process = DEFAULT_MAX_PROCESS;
    x->min_process = 0;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    tk::post("total memory for this rucklemill %.2f MBytes",
             static_cast<double>(total_bytes(x)) / 1000000.0);
    return x;
}

void rucklemill_free(Rucklemill* x) {
    tk::z_dsp_free(&x->header);
    for (Slot& s : slots_of(x)) tk::free_array(s.work, static_cast<std::size_t>(x->work_length));
    tk::free_array(x->spare, static_cast<std::size_t>(x->work_length));
    tk::free_array(x->ring, static_cast<std::size_t>(x->slot_count));
    tk::free_array(x->slots, static_cast<std::size_t>(x->slot_count));
    tk::free_array(x->shared_block, x->shared_floats);
    if (x->sine_table) Sine::release();
}

// ---------------------------------------------------------------------------
// Perform.

// Copies the slot's prepared sound over the buffer's samples when their
// channel counts agree; frames of the buffer past the sound become 0.
void grab_copy(const Slot& s, const tk::t_buffer* b) {
    if (s.channels != b->b_nchans) return;
    const long frames = std::min<long>(b->b_frames, s.frame_count);
    const std::size_t floats = static_cast<std::size_t>(frames * s.channels);
    std::memcpy(b->b_samples, s.work + s.in_start, floats * sizeof(float));
    std::fill(b->b_samples + floats, b->b_samples + b->b_frames * b->b_nchans, 0.0f);
}

// Counts a slot down, then adds its prepared sound to the block from sample
// k on, until the sound ends and frees the slot.
void play_slot(Slot& s, const Block& b, long k) {
    if (!count_down(s, b, k)) return;
    const int frames = s.frame_count;
    int position = s.play_position;
    if (position >= frames || position < 0) {
        s.free = 1;
        return;
    }
    const long run = std::min<long>(b.n - k, frames - position);
    const float left = s.gain_left, right = s.gain_right;
    float* out0 = b.out0 + k;
    float* out1 = b.out1 + k;
    if (s.channels == 2) {
        const float* in = s.work + s.in_start + 2 * position;
        for (long i = 0; i < run; ++i) {
            out0[i] += in[2 * i] * left;
            out1[i] += in[2 * i + 1] * right;
        }
    } else {
        const float* in = s.work + s.in_start + position;
        for (long i = 0; i < run; ++i) {
            out0[i] += in[i] * left;
            out1[i] += in[i] * right;
        }
    }
    position += static_cast<int>(run);
    s.play_position = position;
    if (position >= frames) s.free = 1;
}

void rucklemill_play(Rucklemill* x, const tk::t_buffer* buf, const float* click, const Block& b) {
    auto sound = [&](Slot& s, long from) {
        if (x->grab) {
            x->grab = 0;
            grab_copy(s, buf);
        }
        play_slot(s, b, from);
    };
    for (Slot& s : slots_of(x))
        if (!s.free) sound(s, 0);
    for (long j = 0; j < b.n; ++j) {
        const float v = click[j];
        if (v == 0.0f) continue;
        Slot& s =
            take_slot(x, v, [](const Slot& t) { return static_cast<double>(t.play_position); });
        s.pending_amplitude = v;
        if (!pending_of(x, s).exchange(1, std::memory_order_acq_rel)) {
            const unsigned long written = x->ring_written.load(std::memory_order_relaxed);
            x->ring[written % static_cast<unsigned long>(x->slot_count)] =
                static_cast<int>(&s - x->slots);
            x->ring_written.store(written + 1, std::memory_order_release);
            // one queued routine per entry: a slot already in the ring is
            // prepared by the routine its entry queued
            tk::defer<rucklemill_deferred>(x);
        }
        sound(s, j);
    }
}

// "mute" is the frame's: a muted block is silent and leaves the slots as they are.
void rucklemill_perform(Rucklemill* x, const tk::Signals<1, 2>& s) {
    const Block b{s.out[0], s.out[1], s.n};
    s.silence();
    const tk::t_buffer* buf = current_buffer(x);
    if (x->buffer_invalid || !buf || !buf->b_valid) return;  // slots wait as they are
    if (x->block_dsp)
        direct_block(x, buf, s.in[0], b);
    else
        rucklemill_play(x, buf, s.in[0], b);
}

// ---------------------------------------------------------------------------
// "dsp" and messages.

void rucklemill_dsp(Rucklemill* x, tk::t_signal** sp, short*) {
    const bool bound = rucklemill_bind(x, x->buffer_name);
    if (x->buffer_invalid) tk::error("rucklemill~ needs a valid buffer");
    tk::dsp_rate(x, x->sample_rate, sp, rucklemill_rate);
    if (bound && x->buffer->b_frames < 1) {
        tk::post("empty buffer, hosing down");
        x->buffer_invalid = 1;
    }
    // The playing routine also while the binding fails: it is silent then, and
    // a later "setbuf" that binds makes it play without a new "dsp".
    tk::add_perform<rucklemill_perform, &Rucklemill::mute>(x, sp);
}

void rucklemill_setbuf(Rucklemill* x, tk::t_symbol* name) {
    rucklemill_bind(x, name);
}

void rucklemill_stop(Rucklemill* x) {
    for (Slot& s : slots_of(x)) s.free = 1;
}

void rucklemill_latency(Rucklemill* x, long n) {
    if (n < x->min_latency) {
        tk::error("latency cannot be less than %d", static_cast<int>(x->min_latency));
        return;
    }
    x->latency = n;
}

// A bound of the process count: negative refused, above what the process list
// holds limited to that.
bool process_bound(long n, const char* selector, int& field) {
    if (n < 0) {
        tk::error("illegal val to %s", selector);
        return false;
    }
    if (n > MOST_PROCESSES) {
        tk::class_error("%s %ld is more than a note holds, using %d", selector, n, MOST_PROCESSES);
        n = MOST_PROCESSES;
    }
    field = static_cast<int>(n);
    return true;
}
void rucklemill_maximum_process(Rucklemill* x, long n) {
    process_bound(n, "maximum_process", x->max_process);
}
void rucklemill_minimum_process(Rucklemill* x, long n) {
    process_bound(n, "minimum_process", x->min_process);
}

void rucklemill_setodds(Rucklemill* x, const tk::Args& args) {
    if (args.size() > PROCESSES) {
        tk::error("there are only %d processes", PROCESSES);
        return;
    }
    float raw[PROCESSES] = {};
    for (long i = 0; i < args.size(); ++i) raw[i] = static_cast<float>(args.number(i));
    set_odds(x, raw);
}

void rucklemill_flatodds(Rucklemill* x) {
    flat_odds(x);
}

// Odds of `on` for process n and `off` for the others.
void single_odds(Rucklemill* x, long n, float on, float off) {
    if (n < 0 || n >= PROCESSES) {
        tk::error("bad %ld", n);
        return;
    }
    float raw[PROCESSES];
    std::fill(std::begin(raw), std::end(raw), off);
    raw[n] = on;
    set_odds(x, raw);
}
void rucklemill_soloproc(Rucklemill* x, long n) {
    single_odds(x, n, 1, 0);
}
void rucklemill_killproc(Rucklemill* x, long n) {
    single_odds(x, n, 0, 1);
}

void rucklemill_tcycle(Rucklemill* x, const tk::Args& args) {
    const long argc = args.size();
    if (argc < 1) {
        tk::error("no data for tcycle!");
        return;
    }
    if (argc > TCYCLE_SIZE) {
        tk::error("%d is the maximum size tcycle", TCYCLE_SIZE);
        return;
    }
    x->tcycle_length = static_cast<int>(argc);
    x->tcycle_index = 0;
    for (long i = 0; i < argc; ++i) {
        const double v = args.number(i);
        if (v > 0)
            x->tcycle[i] = static_cast<float>(v);
        else
            tk::error("bad data for tcycle:%f", v);
    }
}

void rucklemill_gozero(Rucklemill* x) {
    x->tcycle_index = 0;
}

void rucklemill_grab(Rucklemill* x) {
    x->grab = 1;
}

}  // namespace

}  // namespace rucklemill

using namespace rucklemill;

TK_MAIN {
    tk::class_new<rucklemill_new, rucklemill_free>("rucklemill~");
    tk::dsp<rucklemill_dsp>();
    tk::assist<rucklemill_assist>();
    tk::message<rucklemill_setbuf>("setbuf");
    tk::buffers::dblclick<&Rucklemill::buffer_name>();
    tk::message<rucklemill_stop>("stop");
    tk::flag_message<&Rucklemill::mute>("mute");
    tk::flag_message<&Rucklemill::verbose>("verbose");
    tk::message<rucklemill_latency>("latency");
    tk::message<rucklemill_maximum_process>("maximum_process");
    tk::message<rucklemill_minimum_process>("minimum_process");
    tk::message<rucklemill_setodds>("setodds");
    tk::message<rucklemill_flatodds>("flatodds");
    tk::message<rucklemill_soloproc>("soloproc");
    tk::message<rucklemill_killproc>("killproc");
    tk::message<rucklemill_tcycle>("tcycle");
    tk::message<rucklemill_gozero>("gozero");
    tk::message<rucklemill_grab>("grab");
    tk::flag_message<&Rucklemill::block_dsp>("block_dsp");
    tk::banner();
    return 0;
}
