// sporecast~: stereo grains of a recorded sound.
//
// Each grain plays a stretch of a mono or stereo sound buffer from a start
// frame at a playback increment (1 the recorded speed, negative backwards),
// shaped by an envelope read through a mono window buffer, with an amplitude
// and an equal-power pan. "spray" and "pitchspray" make one batch of grains
// spread over the horizon ahead (batch increments drawn between bounds or
// taken from a scale, some reversed by chance); "grain" makes one at once.
//
// Units: increments in frames per output sample, times in ms in messages and
// samples inside, pan 0 (left) to 1 (right), positions in frames. Two playing
// routines: linear interpolation of the sound (and optionally of the
// envelope), or the frame under the position.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "objects/grains/grainlib/grainlib.h"

namespace {

namespace grains = tk::grains;

constexpr grains::Defaults sporecast_defaults{
    1, 0.5f, 2.0f, "events horizon min_incr max_incr minpan maxpan minamp maxamp mindur maxdur"};
constexpr float NOPAN_GAIN = 0.707f;  // both outlets' gain without the pan

struct Grain {
    float amplitude;   // drawn amplitude * 0.707: the gain without the pan
    float left_gain;   // cos(pan * pi/2) * drawn amplitude
    float right_gain;  // sin(pan * pi/2) * drawn amplitude
    long delay;        // samples still to wait
    long duration;
    float position;      // frames of the sound
    float window_phase;  // frames of the window
    float increment;     // sound frames per output sample, negative backwards
    float window_increment;
    float end_position;  // last frame when played forwards
    short active;        // 0: the slot is free
};

bool sounding(const Grain& g) {
    return g.active != 0;
}
void end(Grain& g) {
    g.active = 0;
}
bool is_free(const Grain& g) {
    return g.active == 0;
}
using Pool = grains::Pool<Grain, sounding, end>;

// A grain that left the sound, reported from the control side: before its
// read ("is out of bounds") or after its step ("out of bounds").
enum Report { before_read, after_step, REPORTS };

struct Sporecast {
    tk::t_pxobject header;
    // buffers
    tk::t_symbol* wave_name;  // the sound
    tk::t_symbol* window_name;
    tk::t_buffer* wave_buffer;  // last bound; compared, never read through
    tk::t_buffer* window_buffer;
    short buffer_invalid;  // the last binding of either buffer failed
    long sound_frames;     // copies from the last binding of the sound
    long sound_channels;
    long max_skip;  // sound_frames - 1; -1 before any binding
    // parameters
    float sample_rate;
    short mute;  // outputs silent, grains frozen
    grains::Batch batch;
    float retro_odds;   // chance of a batch grain playing backwards, 0 to 1
    short interpolate;  // selects the interpolating routine at "dsp"
    short interpolate_envelope;
    short nopan;
    // perform state
    Pool pool;
    float report_position[REPORTS];
    short report_pending[REPORTS];
    tk::t_clock* report_clock;
};

// ---------------------------------------------------------------------------
// Buffers and slots.

// Both bound buffers as they are now, when the sound still has the channels
// it was bound with and the window is mono, both with frames.
bool current(const Sporecast* x, tk::buffers::View& sound, tk::buffers::View& window) {
    sound = grains::bound_view(x->wave_name, x->wave_buffer);
    window = grains::bound_view(x->window_name, x->window_buffer);
    return (sound.chans == 1 || sound.chans == 2) && sound.chans == x->sound_channels &&
           window.chans == 1 && !sound.empty() && !window.empty();
}

bool grain_buffers(const Sporecast* x, tk::buffers::View& sound, tk::buffers::View& window) {
    if (current(x, sound, window)) return true;
    tk::class_error("no valid sound and window buffers");
    return false;
}

void bind(Sporecast* x, tk::t_symbol* wave, tk::t_symbol* window) {
    using tk::buffers::Channels;
    using tk::buffers::Failure;
    x->buffer_invalid = 0;
    auto copy = [&](const tk::t_buffer* b) {
        x->sound_frames = b->b_frames;
        x->sound_channels = b->b_nchans;
    };
    tk::t_buffer* b =
        tk::buffers::bind(wave, {Channels::up_to_2}, [&](Failure f, const tk::t_buffer* found) {
            if (f == Failure::no_such) {
                tk::class_error("no such buffer~ %s", wave ? wave->s_name : "");
            } else {
                copy(found);
                tk::error("wavetable must be a mono or stereo buffer");
            }
            x->buffer_invalid = 1;
        });
    if (b) {
        copy(b);
        x->wave_buffer = b;
    }
    grains::bind_mono(window, x->window_buffer, x->buffer_invalid, "window must be a mono buffer");
    x->wave_name = wave;
    x->window_name = window;
    x->max_skip = x->sound_frames - 1;
}

void start_grain(Grain& g, const grains::Start& s, long window_frames) {
    grains::begin(g, s.delay, s.duration, window_frames);
    g.left_gain = s.gains.left * s.amplitude;
    g.right_gain = s.gains.right * s.amplitude;
    g.amplitude = s.amplitude * NOPAN_GAIN;
}

// Places a batch grain in the sound (`frames` now): a stretch of
// duration * `base` frames (the increment before any deviation) from a drawn
// start, reversed by chance. False, with its line, when the stretch does not
// fit; the slot then stays free.
bool place(Sporecast* x, Grain& g, float base, long frames) {
    const double span = std::trunc(static_cast<double>(g.duration) * static_cast<double>(base));
    if (span >= static_cast<double>(frames)) {
        tk::error("grain size %.0f is too long for buffer which is %d", span,
                  static_cast<int>(frames));
        return false;
    }
    const double room = std::min(static_cast<double>(x->max_skip), frames - span);
    g.position = tk::draw_below<double>(0.0, room);
    g.end_position = static_cast<float>(span + static_cast<double>(g.position) - 1.0);
    if (x->retro_odds > tk::draw_below<double>(0.0, 1.0)) {
        g.increment = -g.increment;
        std::swap(g.position, g.end_position);
    }
    return true;
}

// The grains that left the sound in the last blocks, posted here on the
// control side.
void sporecast_report(Sporecast* x) {
    static constexpr const char* texts[REPORTS] = {"phase %f is out of bounds",
                                                   "phase %f out of bounds"};
    for (int r = 0; r < REPORTS; ++r) {
        if (!x->report_pending[r]) continue;
        x->report_pending[r] = 0;
        tk::error(texts[r], static_cast<double>(x->report_position[r]));
    }
}

// ---------------------------------------------------------------------------
// Constructor and destructor.

Sporecast* sporecast_new(const tk::Args& args) {
    auto* x = tk::new_object<Sporecast>();
    if (!x) return nullptr;
    if (!grains::open(x, args, sporecast_defaults)) return tk::out_of_memory(x);
    x->report_clock = tk::new_clock<sporecast_report>(x);
    if (!x->report_clock) return tk::out_of_memory(x);
    x->max_skip = -1;
    x->retro_odds = 0.5f;
    x->interpolate = 1;
    return x;
}

void sporecast_free(Sporecast* x) {
    grains::close(x);
    if (x->report_clock) tk::clock_free(x->report_clock);
}

// ---------------------------------------------------------------------------
// Perform.

// A voice: one grain's sound read at its position, C channels interleaved: linear
// interpolation toward the next frame (the frame alone at the first and last
// frames and at whole positions), or the frame under the position. A grain
// that leaves the sound ends, and is reported.
template <int C, bool Interpolating>
struct Voice {
    const float* samples;
    long frames;
    float limit;  // frames, as a float
    bool nopan;
    Sporecast* x;

    float at(long f, int c) const { return samples[f * C + c]; }
    float value(float position, int c) const {
        const long k = static_cast<long>(position);
        if constexpr (!Interpolating) {
            return at(k, c);
        } else {
            return grains::line(samples, k, frames, position - static_cast<float>(k), C, c);
        }
    }
    bool left_sound(Grain& g, Report r) const {
        x->report_position[r] = g.position;
        x->report_pending[r] = 1;
        end(g);
        return false;
    }
    // a sound that shrank since the last block
    bool enter(Grain& g) const {
        return grains::inside(g.position, limit) || left_sound(g, before_read);
    }
    bool add(Grain& g, float e, float& left, float& right) const {
        const float l = value(g.position, 0);
        const float r = C == 2 ? value(g.position, C - 1) : l;
        if (nopan) {
            left += l * e * g.amplitude;
            right += r * e * g.amplitude;
        } else {
            left += l * e * g.left_gain;
            right += r * e * g.right_gain;
        }
        g.position += g.increment;
        if (!grains::inside(g.position, limit)) return left_sound(g, after_step);
        return true;
    }
};

template <int C, bool Interpolating>
void play(Sporecast* x, const tk::buffers::View& sound, const tk::buffers::View& window,
          const tk::Signals<1, 2>& s) {
    float* left = s.out[0];
    float* right = s.out[1];
    const long n = s.n;
    Voice<C, Interpolating> voice{sound.samples, sound.frames, static_cast<float>(sound.frames),
                                  x->nopan != 0, x};
    if (Interpolating && x->interpolate_envelope)
        grains::mix<grains::Envelope::interpolated>(x->pool, window, left, right, n, voice);
    else
        grains::mix<grains::Envelope::truncated>(x->pool, window, left, right, n, voice);
}

// The signal inlet is ignored. While muted the frame writes zeros and the
// grains wait.
template <bool Interpolating>
void sporecast_perform(Sporecast* x, const tk::Signals<1, 2>& s) {
    s.silence();
    tk::buffers::View sound, window;
    if (!current(x, sound, window)) return;
    if (sound.chans == 1)
        play<1, Interpolating>(x, sound, window, s);
    else
        play<2, Interpolating>(x, sound, window, s);
    if (x->report_pending[before_read] || x->report_pending[after_step])
        tk::clock_delay(x->report_clock, 0);
}

void sporecast_dsp(Sporecast* x, tk::t_signal** sp, short*) {
    if (!grains::dsp_ready(x, sp, bind)) return;
    if (x->interpolate)
        tk::add_perform<sporecast_perform<true>, &Sporecast::mute>(x, sp);
    else
        tk::add_perform<sporecast_perform<false>, &Sporecast::mute>(x, sp);
}

// ---------------------------------------------------------------------------
// Messages.

void sporecast_spray(Sporecast* x) {
    if (!tk::audio_running()) return;
    tk::buffers::View sound, window;
    if (!grain_buffers(x, sound, window)) return;
    const grains::Batch& b = x->batch;
    grains::run_batch(
        b, x->pool, is_free, [] { tk::class_error("could not insert grain"); },
        [&](Grain& g, const grains::Start& s) {
            start_grain(g, s, window.frames);
            g.increment = tk::draw_below<double>(b.min_pitch, b.max_pitch) * b.transpose;
            g.active = place(x, g, g.increment, sound.frames) ? 1 : 0;
        });
}

void sporecast_pitchspray(Sporecast* x) {
    if (!tk::audio_running()) return;
    const grains::Batch& b = x->batch;
    if (!grains::scale_defined(b)) return;
    tk::buffers::View sound, window;
    if (!grain_buffers(x, sound, window)) return;
    const grains::Range range = b.constrain_scale
                                    ? grains::constrained_range(b)
                                    : grains::Range{0, b.scale_length, grains::Range::Miss::none};
    grains::run_batch(
        b, x->pool, is_free,
        // no grain has been drawn yet: the batch's transposition stands for its increment
        [&] {
            tk::error("could not insert grain with increment %f", static_cast<double>(b.transpose));
        },
        [&](Grain& g, const grains::Start& s) {
            start_grain(g, s, window.frames);
            // a constraint that fell back to the whole scale, said for every grain
            if (range.miss == grains::Range::Miss::low)
                tk::post(
                    "could not constrain minimum index  - your grist parameters are out of range "
                    "for this scale");
            else if (range.miss == grains::Range::Miss::high)
                tk::post(
                    "could not constrain maximum index - your grist parameters are out of range "
                    "for this scale");
            const long index = tk::truncate<long>(tk::draw_below<double>(range.lo, range.hi));
            const float base = b.scale[index] * b.transpose;
            g.increment = base;
            if (b.pitch_deviation != 0) g.increment *= grains::deviation(b);
            if (grains::blocked(b, g.increment, false)) return;
            g.active = place(x, g, base, sound.frames) ? 1 : 0;
        });
}

void sporecast_grain(Sporecast* x, const tk::Args& args) {
    if (!grains::single_ready(args, 5, "duration increment amplitude pan skip(in ms)")) return;
    const long duration_ms = args.integer(0);
    const double increment = args.number(1);
    const double amplitude = args.number(2);
    const double pan = args.number(3);
    const double skip = args.number(4) * 0.001 * static_cast<double>(x->sample_rate);
    tk::buffers::View sound, window;
    if (!grain_buffers(x, sound, window)) return;
    if (skip < 0) {
        tk::error("negative skip is illegal");
        return;
    }
    if (skip >= static_cast<double>(sound.frames)) {
        tk::error("skip exceeds length of buffer");
        return;
    }
    if (increment == 0) {
        tk::error("zero increment prohibited");
        return;
    }
    if (!grains::legal_duration(duration_ms)) return;
    if (!grains::legal_pan(pan)) return;
    long duration = 0;
    Grain* g = grains::take_single(x->pool, is_free, static_cast<double>(duration_ms),
                                   x->sample_rate, duration);
    if (!g) return;
    start_grain(*g, {0, duration, grains::pan_gains(pan), static_cast<float>(amplitude)},
                window.frames);
    g->position = static_cast<float>(skip);
    g->increment = static_cast<float>(increment);
    g->active = 1;
    x->pool.made(g);
}

void sporecast_setbuf(Sporecast* x, tk::t_symbol* wave, tk::t_symbol* window) {
    bind(x, wave, window);
}

void sporecast_info(Sporecast* x) {
    long active = 0;
    for (const Grain& g : x->pool.all()) active += sounding(g);
    grains::post_info(active, x->wave_name, x->window_name);
    const tk::buffers::View sound = grains::bound_view(x->wave_name, x->wave_buffer);
    tk::post("sample size: %d", static_cast<int>(sound.chans ? sound.frames : x->sound_frames));
}

void sporecast_retro_odds(Sporecast* x, double f) {
    if (f >= 0 && f <= 1)
        x->retro_odds = static_cast<float>(f);
    else
        tk::error("retro odds must be within [0.0 - 1.0]");
}

void sporecast_interpolate(Sporecast* x, double f) {
    x->interpolate = tk::flag(f);
    tk::post("toggle DACs to change interpolation status");
}

void sporecast_seed(Sporecast*, double f) {
    std::srand(static_cast<unsigned>(tk::truncate<int>(f)));
}

}  // namespace

TK_MAIN {
    tk::class_new<sporecast_new, sporecast_free>("sporecast~");
    tk::dsp<sporecast_dsp>();
    tk::assist<grains::assist_texts>();
    grains::dblclick_both<&Sporecast::wave_name, &Sporecast::window_name>();
    tk::message<sporecast_spray>("spray");
    tk::message<sporecast_pitchspray>("pitchspray");
    tk::message<sporecast_grain>("grain");
    grains::register_batch_messages<Sporecast>();
    tk::message<sporecast_setbuf>("setbuf");
    tk::message<sporecast_info>("info");
    tk::message<sporecast_retro_odds>("retro_odds");
    tk::message<sporecast_interpolate>("interpolate");
    tk::flag_message<&Sporecast::interpolate_envelope>("interpolate_envelope");
    tk::flag_message<&Sporecast::nopan>("nopan");
    tk::message<sporecast_seed>("seed");
    tk::banner();
    return 0;
}
