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
#include <cmath>

#include "objects/grains/grainlib/grainlib.h"

namespace {

namespace grains = tk::grains;

constexpr float FREE_PHASE = 1e10f;  // a window phase past any window: the slot is free
constexpr grains::Defaults vireriz_defaults{
    10, 220.0f, 880.0f, "events horizon minfreq maxfreq minpan maxpan minamp maxamp mindur maxdur"};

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

// A grain not yet ended; the mixing loop ends those past a window that shrank.
bool sounding(const Grain& g) {
    return g.window_phase < FREE_PHASE;
}
void end(Grain& g) {
    g.window_phase = FREE_PHASE;
}
using Pool = grains::Pool<Grain, sounding, end>;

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
    Pool pool;
};

// ---------------------------------------------------------------------------
// Buffers and slots.

// A slot that a new grain may take while `window_frames` is the window's length.
bool free_for(const Grain& g, long window_frames) {
    return !grains::inside(g.window_phase, window_frames);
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

void bind(Vireriz* x, tk::t_symbol* wave, tk::t_symbol* window) {
    x->buffer_invalid = 0;
    grains::bind_mono(wave, x->wave_buffer, x->buffer_invalid, "wavetable must be a mono buffer");
    grains::bind_mono(window, x->window_buffer, x->buffer_invalid, "window must be a mono buffer");
    x->wave_name = wave;
    x->window_name = window;
}

// Fills a slot with the start of a grain; the caller sets its wave increment.
void start_grain(Grain& g, const grains::Start& s, long window_frames) {
    grains::begin(g, s.delay, s.duration, window_frames);
    g.wave_phase = 0;
    g.left_gain = s.gains.left;
    g.right_gain = s.gains.right;
    g.amplitude = s.amplitude;
}

float wave_increment(double frequency, long wave_frames, float sample_rate) {
    return static_cast<float>(frequency * static_cast<double>(wave_frames) / sample_rate);
}

// ---------------------------------------------------------------------------
// Constructor and destructor.

Vireriz* vireriz_new(const tk::Args& args) {
    auto* x = tk::new_object<Vireriz>();
    if (!x) return nullptr;
    if (!grains::open(x, args, vireriz_defaults)) return tk::out_of_memory(x);
    return x;
}

void vireriz_free(Vireriz* x) {
    grains::close(x);
}

// ---------------------------------------------------------------------------
// Perform.

// One grain's waveform read: the frame under its phase, times the envelope
// and amplitude, into both outlets; the phase wraps around the waveform.
struct Wavetable {
    const float* samples;
    float period;  // frames, as a float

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
    grains::mix<grains::Envelope::truncated>(x->pool, window, s.out[0], s.out[1], s.n, voice);
}

void vireriz_dsp(Vireriz* x, tk::t_signal** sp, short*) {
    if (grains::dsp_ready(x, sp, bind)) tk::add_perform<vireriz_perform, &Vireriz::mute>(x, sp);
}

// ---------------------------------------------------------------------------
// Messages.

// One batch: each grain's start, then pitch(grain) sets its wave increment.
template <class Pitch>
void vireriz_batch(Vireriz* x, const tk::buffers::View& window, Pitch pitch) {
    grains::run_batch(
        x->batch, x->pool, [&](const Grain& g) { return free_for(g, window.frames); },
        [] { tk::error("could not insert grain"); },
        [&](Grain& g, const grains::Start& s) {
            start_grain(g, s, window.frames);
            pitch(g);
        });
}

void vireriz_spray(Vireriz* x) {
    if (!tk::audio_running()) return;
    tk::buffers::View wave, window;
    if (!grain_buffers(x, wave, window)) return;
    const grains::Batch& b = x->batch;
    vireriz_batch(x, window, [&](Grain& g) {
        const double frequency =
            static_cast<double>(tk::draw_below<double>(b.min_pitch, b.max_pitch)) *
            static_cast<double>(b.transpose);
        g.wave_increment = wave_increment(frequency, wave.frames, x->sample_rate);
    });
}

void vireriz_pitchspray(Vireriz* x) {
    if (!tk::audio_running()) return;
    const grains::Batch& b = x->batch;
    if (!grains::scale_defined(b)) return;
    tk::buffers::View wave, window;
    if (!grain_buffers(x, wave, window)) return;
    const grains::Range range =
        b.constrain_scale ? grains::constrained_range(b) : grains::Range{0, b.scale_length - 1, {}};
    vireriz_batch(x, window, [&](Grain& g) {
        const long index = tk::truncate<long>(tk::draw_below<double>(range.lo, range.hi));
        const double member = static_cast<double>(b.scale[index]) * b.transpose;
        g.wave_increment = wave_increment(member, wave.frames, x->sample_rate);
        if (b.pitch_deviation != 0) g.wave_increment *= grains::deviation(b);
        const float f = static_cast<float>(static_cast<double>(x->sample_rate) /
                                           static_cast<double>(wave.frames) * g.wave_increment);
        if (grains::blocked(b, f, true)) end(g);
    });
}

void vireriz_grain(Vireriz* x, const tk::Args& args) {
    if (!grains::single_ready(args, 4, "duration frequency amplitude pan")) return;
    const long duration_ms = args.integer(0);
    const double frequency = args.number(1);
    const double amplitude = args.number(2);
    const double pan = args.number(3);
    if (!grains::legal_duration(duration_ms)) return;
    if (frequency <= 0) {
        tk::error("illegal frequency:%f", frequency);
        return;
    }
    if (!grains::legal_pan(pan)) return;
    tk::buffers::View wave, window;
    if (!grain_buffers(x, wave, window)) return;
    long duration = 0;
    Grain* g = grains::take_single(
        x->pool, [&](const Grain& s) { return free_for(s, window.frames); },
        static_cast<double>(duration_ms), x->sample_rate, duration);
    if (!g) return;
    start_grain(*g, {0, duration, grains::pan_gains(pan), static_cast<float>(amplitude)},
                window.frames);
    g->wave_increment = wave_increment(frequency, wave.frames, x->sample_rate);
    x->pool.made(g);
}

void vireriz_setbuf(Vireriz* x, tk::t_symbol* wave, tk::t_symbol* window) {
    bind(x, wave, window);
}

void vireriz_info(Vireriz* x) {
    // without a window to compare with, a slot counts while its grain has not ended
    const tk::buffers::View window = grains::bound_view(x->window_name, x->window_buffer);
    long active = 0;
    for (const Grain& g : x->pool.all())
        if (window.chans == 1 ? !free_for(g, window.frames) : sounding(g)) ++active;
    grains::post_info(active, x->wave_name, x->window_name);
}

}  // namespace

TK_MAIN {
    tk::class_new<vireriz_new, vireriz_free>("vireriz~");
    tk::dsp<vireriz_dsp>();
    tk::assist<grains::assist_texts>();
    grains::dblclick_both<&Vireriz::wave_name, &Vireriz::window_name>();
    tk::message<vireriz_spray>("spray");
    tk::message<vireriz_pitchspray>("pitchspray");
    tk::message<vireriz_grain>("grain");
    grains::register_batch_messages<Vireriz>();
    tk::message<vireriz_setbuf>("setbuf");
    tk::message<vireriz_info>("info");
    tk::banner();
    return 0;
}
