// vireriz~: stereo grains of a wavetable.
//
// Each grain reads a mono waveform buffer cyclically at its frequency, shaped
// by an envelope read once through a mono window buffer, scaled by its
// amplitude and placed by an equal-power pan. "spray" and "pitchspray" make
// one batch of grains whose onsets spread over the horizon ahead ("pitchspray"
// takes frequencies from a scale); "grain" makes one grain at once.
//
// Units: frequencies in Hz, times in ms in messages and samples inside, pan 0
// (left) to 1 (right), phases in buffer frames. No interpolation.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "objects/grains/grainlib/grainlib.h"

namespace {

namespace grains = tk::grains;

constexpr tk::ZeroRate vireriz_rate{};  // 44100: silent at creation, the warning at "dsp"
constexpr float FREE_PHASE = 1e10f;     // a window phase past any window: the slot is free
constexpr grains::Defaults vireriz_defaults{10, 220.0f, 880.0f};
constexpr const char* grist_usage =
    "events horizon minfreq maxfreq minpan maxpan minamp maxamp mindur maxdur";

struct Grain {
    float amplitude;
    float left_gain;  // cos(pan * pi/2)
    float right_gain;
    long delay;  // samples still to wait
    long duration;
    float wave_phase;        // frames of the waveform, in [0, frames)
    float window_phase;      // frames of the window; at or past its end: free
    float wave_increment;    // waveform frames per output sample
    float window_increment;  // window frames per output sample
};

struct Vireriz {
    tk::t_pxobject header;
    // buffers
    tk::t_symbol* wave_name;
    tk::t_symbol* window_name;
    tk::t_buffer* wave_buffer;  // last bound; compared, never read through
    tk::t_buffer* window_buffer;
    short buffer_invalid;  // the last binding of either buffer failed
    // parameters
    float sample_rate;
    short mute;  // outputs silent, grains frozen
    grains::Batch batch;
    // perform state
    Grain* grains;  // POOL_SIZE slots
    long live;      // slots from 0 that may sound; those past it are free
};

constexpr const char* vireriz_inlets[] = {"(mesages) No Signal Input"};
constexpr const char* vireriz_outlets[] = {"(signal) Output 1", "(signal) Output 2"};
constexpr tk::AssistTable vireriz_assist{vireriz_inlets, vireriz_outlets};

// ---------------------------------------------------------------------------
// Buffers, slots and the rate-dependent init.

std::span<Grain> pool(Vireriz* x) {
    return {x->grains, static_cast<std::size_t>(grains::POOL_SIZE)};
}

// The slots a block visits.
std::span<Grain> live_pool(Vireriz* x) {
    return pool(x).first(static_cast<std::size_t>(x->live));
}

// A slot that "grain" filled: the blocks visit it.
void made(Vireriz* x, const Grain* g) {
    x->live = std::max(x->live, static_cast<long>(g - x->grains) + 1);
}

void free_all(Vireriz* x) {
    for (Grain& g : pool(x)) g.window_phase = FREE_PHASE;
    x->live = 0;
}

// Both bound buffers as they are now, when each is still a mono buffer~ with
// frames; false otherwise (nothing to read).
bool current(const Vireriz* x, tk::buffers::View& wave, tk::buffers::View& window) {
    wave = grains::bound_view(x->wave_name, x->wave_buffer);
    window = grains::bound_view(x->window_name, x->window_buffer);
    return wave.chans == 1 && window.chans == 1 && !wave.empty() && !window.empty();
}

// The buffers a new grain reads, or false with a console line.
bool grain_buffers(const Vireriz* x, tk::buffers::View& wave, tk::buffers::View& window) {
    if (current(x, wave, window)) return true;
    tk::class_error("no valid waveform and window buffers");
    return false;
}

void bind_one(Vireriz* x, tk::t_symbol* name, tk::t_buffer*& slot, const char* channels_text) {
    const tk::buffers::Rule mono{tk::buffers::Channels::mono};
    tk::t_buffer* b = tk::buffers::bind(name, mono, [&](tk::buffers::Failure f, tk::t_buffer*) {
        if (f == tk::buffers::Failure::no_such)
            tk::class_error("no such buffer~ %s", name ? name->s_name : "");
        else
            tk::error("%s", channels_text);
        x->buffer_invalid = 1;
    });
    if (b) slot = b;
}

void bind(Vireriz* x, tk::t_symbol* wave, tk::t_symbol* window) {
    x->buffer_invalid = 0;
    bind_one(x, wave, x->wave_buffer, "wavetable must be a mono buffer");
    bind_one(x, window, x->window_buffer, "window must be a mono buffer");
    x->wave_name = wave;
    x->window_name = window;
}

// Fills a slot with the start of a grain; the caller sets its wave increment.
void start_grain(Grain& g, const grains::Start& s, long window_frames) {
    g.delay = s.delay;
    g.duration = s.duration;
    g.wave_phase = 0;
    g.window_phase = 0;
    g.left_gain = s.gains.left;
    g.right_gain = s.gains.right;
    g.amplitude = s.amplitude;
    g.window_increment =
        static_cast<float>(static_cast<double>(window_frames) / static_cast<double>(s.duration));
}

float wave_increment(double frequency, long wave_frames, float sample_rate) {
    return static_cast<float>(frequency * static_cast<double>(wave_frames) / sample_rate);
}

void vireriz_init(Vireriz* x) {
    grains::set_rate(x->batch, x->sample_rate);
    free_all(x);
}

// ---------------------------------------------------------------------------
// Constructor and destructor.

Vireriz* vireriz_new(const tk::Args& args) {
    auto* x = tk::new_object<Vireriz>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    tk::outlet_new(&x->header.z_ob, "signal");
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    x->batch.scale = tk::new_array<float>(grains::SCALE_SIZE);
    x->grains = tk::new_array<Grain>(grains::POOL_SIZE);
    if (!tk::allocated(x->batch.scale, x->grains)) return tk::out_of_memory(x);
    x->wave_name = args.is_symbol(0) ? args.symbol(0) : tk::gensym("waveform");
    x->window_name = args.is_symbol(1) ? args.symbol(1) : tk::gensym("window");
    x->sample_rate = tk::new_sample_rate(vireriz_rate);
    grains::reset(x->batch, vireriz_defaults, x->sample_rate);
    free_all(x);
    return x;
}

void vireriz_free(Vireriz* x) {
    tk::z_dsp_free(&x->header);
    tk::free_array(x->grains, grains::POOL_SIZE);
    tk::free_array(x->batch.scale, grains::SCALE_SIZE);
}

// ---------------------------------------------------------------------------
// Perform.

// One grain's waveform read: the frame under its phase, times the envelope
// and amplitude, into both outlets; the phase wraps around the waveform.
struct Wavetable {
    const float* samples;
    float period;  // frames, as a float

    // a grain not yet ended; the mixing loop ends those past a window that shrank
    static bool sounding(const Grain& g) { return g.window_phase < FREE_PHASE; }
    static void end(Grain& g) { g.window_phase = FREE_PHASE; }
    // a waveform that shrank since the last block: the phase back inside it
    bool enter(Grain& g) const {
        if (!grains::inside(g.wave_phase, period)) g.wave_phase = wrap(g.wave_phase);
        return true;
    }
    bool add(Grain& g, float e, float& left, float& right) const {
        float s = e * g.amplitude;
        s = s * samples[static_cast<long>(g.wave_phase)];
        left += s * g.left_gain;
        right += s * g.right_gain;
        g.wave_phase += g.wave_increment;
        if (g.wave_phase >= period) g.wave_phase = wrap(g.wave_phase - period);
        return true;
    }
    // Back inside [0, frames) after one period was taken off (steps of more
    // than a period, or a waveform that shrank, need more).
    float wrap(float p) const {
        if (grains::inside(p, period)) return p;
        const float q = std::fmod(p, period);
        return grains::inside(q, period) ? q : 0.0f;
    }
};

// The signal inlet is ignored. While muted the frame writes zeros and the
// grains wait.
void vireriz_perform(Vireriz* x, const tk::Signals<1, 2>& s) {
    s.silence();
    tk::buffers::View wave, window;
    if (!current(x, wave, window)) return;
    Wavetable voice{wave.samples, static_cast<float>(wave.frames)};
    x->live = grains::mix<grains::Envelope::truncated>(live_pool(x), window, s.out[0], s.out[1],
                                                       s.n, voice);
}

void vireriz_dsp(Vireriz* x, tk::t_signal** sp, short*) {
    bind(x, x->wave_name, x->window_name);
    if (x->buffer_invalid) {
        tk::post("You need some valid buffers");
        return;  // silent outlets
    }
    // a new rate frees every slot
    if (!tk::dsp_rate(x, x->sample_rate, sp, vireriz_rate, vireriz_init)) return;
    tk::add_perform<vireriz_perform, &Vireriz::mute>(x, sp);
}

// ---------------------------------------------------------------------------
// Messages.

void vireriz_spray(Vireriz* x) {
    if (!tk::audio_running()) return;
    tk::buffers::View wave, window;
    if (!grain_buffers(x, wave, window)) return;
    const grains::Batch& b = x->batch;
    const long refused = grains::run_batch(
        b, pool(x), x->live,
        [&](const Grain& g) { return !grains::inside(g.window_phase, window.frames); },
        [] { tk::error("could not insert grain"); },
        [&](Grain& g, const grains::Start& s) {
            start_grain(g, s, window.frames);
            const double frequency = static_cast<double>(grains::draw(b.min_pitch, b.max_pitch)) *
                                     static_cast<double>(b.transpose);
            g.wave_increment = wave_increment(frequency, wave.frames, x->sample_rate);
        });
    grains::report_short(refused);
}

void vireriz_pitchspray(Vireriz* x) {
    if (!tk::audio_running()) return;
    const grains::Batch& b = x->batch;
    if (b.scale_length < 2) {
        tk::error("scale is undefined");
        return;
    }
    tk::buffers::View wave, window;
    if (!grain_buffers(x, wave, window)) return;
    const grains::Range range =
        b.constrain_scale ? grains::constrained_range(b) : grains::Range{0, b.scale_length - 1, {}};
    const long refused = grains::run_batch(
        b, pool(x), x->live,
        [&](const Grain& g) { return !grains::inside(g.window_phase, window.frames); },
        [] { tk::error("could not insert grain"); },
        [&](Grain& g, const grains::Start& s) {
            start_grain(g, s, window.frames);
            const long index = tk::truncate<long>(grains::draw(range.lo, range.hi));
            const double member = static_cast<double>(b.scale[index]) * b.transpose;
            g.wave_increment = wave_increment(member, wave.frames, x->sample_rate);
            if (b.pitch_deviation != 0) g.wave_increment *= grains::deviation(b);
            const float f = static_cast<float>(static_cast<double>(x->sample_rate) /
                                               static_cast<double>(wave.frames) * g.wave_increment);
            if (grains::blocked(b, f, true)) Wavetable::end(g);
        });
    grains::report_short(refused);
}

void vireriz_grain(Vireriz* x, const tk::Args& args) {
    const long argc = args.size();
    if (!tk::audio_running()) {
        tk::error("scheduler halted until DSP is turned on.");
        return;
    }
    if (argc < 4) {
        tk::error("grain takes 4 arguments, not %d", static_cast<int>(argc));
        tk::post("duration frequency amplitude pan");
        return;
    }
    const long duration_ms = args.integer(0);
    const double frequency = args.number(1);
    const double amplitude = args.number(2);
    const double pan = args.number(3);
    if (duration_ms <= 0) {
        tk::error("illegal duration:%f", static_cast<double>(duration_ms));
        return;
    }
    if (frequency <= 0) {
        tk::error("illegal frequency:%f", frequency);
        return;
    }
    if (pan < 0 || pan > 1) {
        tk::error("illegal pan:%f", pan);
        return;
    }
    tk::buffers::View wave, window;
    if (!grain_buffers(x, wave, window)) return;
    Grain* g = grains::free_slot(
        pool(x), [&](const Grain& s) { return !grains::inside(s.window_phase, window.frames); });
    if (!g) {
        tk::error("could not insert grain");
        return;
    }
    const long duration = tk::ms_to_samples(static_cast<double>(duration_ms), x->sample_rate);
    if (duration < 1) {
        grains::report_short(1);
        return;
    }
    start_grain(*g, {0, duration, grains::pan_gains(pan), static_cast<float>(amplitude)},
                window.frames);
    g->wave_increment = wave_increment(frequency, wave.frames, x->sample_rate);
    made(x, g);
}

void vireriz_grist(Vireriz* x, const tk::Args& args) {
    grains::grist(x->batch, args, x->sample_rate, grist_usage);
}

void vireriz_setscale(Vireriz* x, const tk::Args& args) {
    grains::setscale(x->batch, args);
}

void vireriz_setbuf(Vireriz* x, tk::t_symbol* wave, tk::t_symbol* window) {
    bind(x, wave, window);
}

void vireriz_info(Vireriz* x) {
    // without a window to compare with, a slot counts while its grain has not ended
    const tk::buffers::View window = grains::bound_view(x->window_name, x->window_buffer);
    long active = 0;
    for (const Grain& g : pool(x))
        if (window.chans == 1 ? grains::inside(g.window_phase, window.frames)
                              : g.window_phase < FREE_PHASE)
            ++active;
    tk::post("%d active grains", static_cast<int>(active));
    tk::post("wavename %s", x->wave_name->s_name);
    tk::post("windowname %s", x->window_name->s_name);
}

}  // namespace

TK_MAIN {
    tk::class_new<vireriz_new, vireriz_free>("vireriz~");
    tk::dsp<vireriz_dsp>();
    tk::assist<vireriz_assist>();
    grains::dblclick_both<&Vireriz::wave_name, &Vireriz::window_name>();
    tk::message<vireriz_spray>("spray");
    tk::message<vireriz_pitchspray>("pitchspray");
    tk::message<vireriz_grain>("grain");
    tk::message<vireriz_grist>("grist");
    tk::message<vireriz_setscale>("setscale");
    grains::register_batch_messages<Vireriz>();
    tk::message<vireriz_setbuf>("setbuf");
    tk::message<vireriz_info>("info");
    tk::banner();
    return 0;
}
