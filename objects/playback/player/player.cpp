// player~: polyphonic playback of a named buffer~, started by clicks.
//
// Every non-zero sample of the click signal starts a note at that sample with
// the click's value as amplitude. The increment (frames per output sample)
// comes from the second inlet: a signal, or a float constant. A positive
// increment plays forward from the first frame, zero or negative backward from
// the last. A note ends when it runs off either end of the buffer; when every
// voice sounds, a new note steals the one furthest into its sound.
//
// Four playing routines, chosen at "dsp" by channel count and interpolation;
// none when the buffer could not be bound (the host keeps the outlets silent).
// The routines differ
// in where each step takes its increment and its reading direction from;
// player_play() below is the one place that says which.
#include <algorithm>
#include <array>
#include <span>

#include "buffers/buffers.h"
#include "dsp/frames.h"

namespace {

constexpr long MAX_VOICES = 128;
constexpr long DEFAULT_VOICES = 8;
constexpr tk::ZeroRate player_rate{};  // silent at creation; "dsp" posts the warning, 44100

struct Voice {
    float position;         // frames, fractional; inside [0, frames) while sounding
    float amplitude;        // the click's value
    short free;             // 1 free, 0 sounding
    float voice_increment;  // increment at the click (interpolating routines)
};

struct Player {
    tk::t_pxobject header;
    // the buffer
    tk::t_symbol* buffer_name;  // bound name; "setbuf" replaces it only on success
    tk::t_buffer* buffer;       // last buffer bound; compared, never read through, in perform
    short buffer_invalid;       // 1 after a failed binding
    const float* samples;       // copies from the last binding
    long frame_count;
    // parameters
    float sample_rate;
    long channels;              // 1 or 2: buffer channels and signal outlets
    long voice_count;           // 1 to 128
    float increment;            // constant increment from a float at inlet 1
    short increment_connected;  // set at "dsp" while bound: it chooses the routine
    short interpolation;        // selects the interpolating routines at "dsp"
    short mute;
    short static_increment;  // each note keeps the increment of its click
    // voices
    Voice* voices;  // voice_count records
};

constexpr const char* player_inlets[] = {"(signal) Click Trigger", "(signal) Increment"};
constexpr const char* player_outlets[] = {"(signal) Channel 1 Output", "(signal) Channel 2 Output"};
constexpr tk::AssistTable player_assist_table{player_inlets, player_outlets};

// Outlet texts for the channels this instance has.
void player_assist(Player* x, long kind, long index, char* dst) {
    tk::assist_reply(player_assist_table, kind, index, dst, -1, x->channels);
}

// ---------------------------------------------------------------------------
// Binding.

void player_report(tk::buffers::Failure f, const tk::t_buffer* b, const Player* x,
                   const tk::t_symbol* name) {
    using tk::buffers::Failure;
    const char* s = name ? name->s_name : "";
    switch (f) {
        case Failure::no_such:
            tk::class_post("no such buffer~ %s", s);
            break;
        case Failure::channels:
            tk::post("%s wanted %d chans but got %d chans in buffer %s", tk::class_name(),
                     static_cast<int>(x->channels), static_cast<int>(b->b_nchans), s);
            break;
        case Failure::invalid:
            tk::class_post("no such buffer: %s", s);
            break;
        case Failure::empty:
            tk::class_post("empty buffer: %s", s);
            break;
        case Failure::none:
            break;
    }
}

// Binds `name` with the player's checks. `loud` posts the failure; the rebind
// that the interpolating routines run each block stays quiet (the audio thread
// must not post, and a failure would repeat every block).
bool player_bind(Player* x, tk::t_symbol* name, bool loud) {
    x->buffer_invalid = 0;
    const tk::buffers::Rule rule{tk::buffers::Channels::exactly, x->channels, true, true};
    tk::t_buffer* b = tk::buffers::bind(name, rule, [&](tk::buffers::Failure f, tk::t_buffer* b) {
        if (loud) player_report(f, b, x, name);
    });
    if (!b) {
        x->buffer_invalid = 1;
        return false;
    }
    x->buffer = b;
    x->samples = b->b_samples;
    x->frame_count = b->b_frames;
    return true;
}

void player_free_voices(Player* x) {
    for (Voice& v : std::span(x->voices, static_cast<std::size_t>(x->voice_count)))
        v = Voice{0.0f, 0.0f, 1, v.voice_increment};
}

// ---------------------------------------------------------------------------
// Constructor and destructor.

Player* player_new(const tk::Args& args) {
    if (!args.is_symbol(0) || !args.symbol(0)->s_name[0]) {
        tk::class_error("must specify buffer name");
        return nullptr;
    }
    auto* x = tk::new_object<Player>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 2);
    x->header.z_misc |= tk::Z_NO_INPLACE;  // voices add into the outlets before the clicks are read
    x->buffer_name = args.symbol(0);

    x->channels = args.integer(1);
    if (x->channels < 1 || x->channels > 2) {
        tk::class_post("auto setting channels to 1");
        x->channels = 1;
    }
    x->voice_count = tk::in_range_or(args.whole(2), 1L, MAX_VOICES, DEFAULT_VOICES);
    for (long c = x->channels; c >= 1; --c) tk::outlet_new(&x->header.z_ob, "signal");

    x->sample_rate = tk::new_sample_rate();
    x->increment = 1.0f;
    x->interpolation = 1;
    x->voices = tk::new_array<Voice>(static_cast<std::size_t>(x->voice_count));
    if (!x->voices) return tk::out_of_memory(x);
    player_free_voices(x);
    return x;
}

void player_free(Player* x) {
    tk::z_dsp_free(&x->header);
    tk::free_array(x->voices, static_cast<std::size_t>(x->voice_count));
}

// ---------------------------------------------------------------------------
// Perform.

enum class Routine { mono_truncating, stereo_truncating, mono_interpolating, stereo_interpolating };

constexpr int channels_of(Routine r) {
    return (r == Routine::mono_truncating || r == Routine::mono_interpolating) ? 1 : 2;
}
constexpr bool interpolates(Routine r) {
    return r == Routine::mono_interpolating || r == Routine::stereo_interpolating;
}

// The frames a block reads.
template <int C>
using Sound = tk::Frames<C>;

template <int C>
struct Block {
    Sound<C> sound;
    std::array<float*, C> outs;
    long n;
};

// Adds voice v to the block from sample `from` on. step(k) is the increment of
// step k, forward(k) the direction of its read (interpolating routines only).
// The voice is freed as soon as its position leaves the buffer; the check on
// entry also covers a buffer that shrank since the voice's last block.
template <Routine R, class Step, class Forward>
void advance(Voice& v, const Block<channels_of(R)>& b, long from, bool free_at_zero, Step step,
             Forward forward) {
    constexpr int C = channels_of(R);
    float position = v.position;
    const float amplitude = v.amplitude;
    if (!b.sound.inside(position)) {
        v.free = 1;
        return;
    }
    for (long k = from; k < b.n; ++k) {
        for (int c = 0; c < C; ++c) {
            float value;
            if constexpr (interpolates(R))
                value = b.sound.interpolated(position, forward(k), c);
            else
                value = b.sound.truncated(position, c);
            b.outs[c][k] += amplitude * value;
        }
        position += step(k);
        if (!b.sound.inside(position) || free_at_zero) {
            v.free = 1;
            break;
        }
    }
    v.position = position;
}

// The first free voice, else the one furthest into its sound (the first of
// equals; voice 0 when none is past 0). -1 without voices.
long pick_voice(std::span<const Voice> voices) {
    if (voices.empty()) return -1;
    for (std::size_t i = 0; i < voices.size(); ++i)
        if (voices[i].free) return static_cast<long>(i);
    long best = 0;
    float furthest = 0.0f;
    for (std::size_t i = 0; i < voices.size(); ++i)
        if (voices[i].position > furthest) {
            furthest = voices[i].position;
            best = static_cast<long>(i);
        }
    return best;
}

// Which frames this block may read, or none. The truncating routines do not
// rebind, so they check that the name still leads to the buffer they bound and
// read its current sample pointer: the one stored at binding may have been
// freed by a reload. The mono truncating routine keeps the frame count of its
// last binding, cut to the buffer's current count.
template <Routine R>
bool block_sound(const Player* x, Sound<channels_of(R)>& sound, bool& valid) {
    const tk::t_buffer* b = tk::buffers::find(x->buffer_name);
    if (!b || b != x->buffer || b->b_nchans != channels_of(R) || !b->b_samples) return false;
    long frames = b->b_frames;
    if constexpr (R == Routine::mono_truncating) frames = std::min(x->frame_count, frames);
    if (frames < 1) return false;
    sound = {b->b_samples, frames};
    valid = b->b_valid != 0;
    return true;
}

// The sounding part of a block: the voices already sounding advance through
// the whole block, then each click starts a note that advances from its sample.
// The increment's reader and Fixed (static increments) are template arguments
// so that each combination compiles to loops without those tests.
template <Routine R, class Increment, bool Fixed>
void player_play(Player* x, const Block<channels_of(R)>& b, const float* click,
                 const float* increment_in) {
    constexpr bool mono = channels_of(R) == 1;
    const std::span voices(x->voices, static_cast<std::size_t>(x->voice_count));
    // without a signal, the number sent (1 in the interpolating routines)
    const Increment increment{increment_in, interpolates(R) ? 1.0f : x->increment};
    const float first = increment[0];  // the block's first increment
    auto at = [&](long k) { return increment[k]; };
    // Mono reads forward at an increment of exactly 0, stereo backward.
    auto ahead = [](float inc) { return mono ? inc >= 0.0f : inc > 0.0f; };

    for (Voice& v : voices) {
        if (v.free) continue;
        const float own = v.voice_increment;
        const bool free_at_zero = mono && Fixed && own == 0.0f;
        const bool forward = ahead(Fixed ? own : first);
        if constexpr (Fixed)
            advance<R>(
                v, b, 0, free_at_zero, [&](long) { return own; }, [&](long) { return forward; });
        else
            advance<R>(v, b, 0, false, at, [&](long) { return forward; });
    }

    for (long j = 0; j < b.n; ++j) {
        const float amplitude = click[j];
        if (amplitude == 0.0f) continue;
        const long i = pick_voice(voices);
        if (i < 0) break;
        Voice& v = voices[static_cast<std::size_t>(i)];
        const float inc = at(j);  // the increment at the click
        v.amplitude = amplitude;
        v.free = 0;
        v.position = inc > 0.0f ? 0.0f : static_cast<float>(b.sound.frames - 1);
        if constexpr (interpolates(R)) {
            v.voice_increment = inc;
            const float own = Fixed ? inc : first;  // steps of the rest of the block
            const bool free_at_zero = mono && Fixed && inc == 0.0f;
            if constexpr (mono)
                advance<R>(
                    v, b, j, free_at_zero, [&](long) { return own; },
                    [&](long k) { return ahead(Fixed ? inc : at(k)); });
            else
                advance<R>(
                    v, b, j, false, [&](long) { return own; },
                    [&](long k) { return ahead(k == j ? inc : own); });
        } else if constexpr (mono) {
            advance<R>(v, b, j, false, at, [](long) { return true; });
        } else {
            advance<R>(
                v, b, j, false, [&](long) { return inc; }, [](long) { return true; });
        }
    }
}

template <Routine R, class Increment>
void player_perform(Player* x, const tk::Signals<2, channels_of(R)>& s) {
    constexpr int C = channels_of(R);
    const float* click = s.in[0];
    const float* increment = s.in[1];
    Block<C> b{};
    b.outs = s.out;
    b.n = s.n;

    if constexpr (interpolates(R)) player_bind(x, x->buffer_name, false);
    bool valid = true;
    const bool playable = !x->buffer_invalid && block_sound<R>(x, b.sound, valid);
    s.silence();
    if (!playable) return;  // voices kept as they are
    if (!valid) {
        player_free_voices(x);
        return;
    }
    if (interpolates(R) && x->static_increment)
        player_play<R, Increment, interpolates(R)>(x, b, click, increment);
    else
        player_play<R, Increment, false>(x, b, click, increment);
}

// ---------------------------------------------------------------------------
// "dsp" and messages.

// Without a binding no routine is added: the host keeps the outlets silent.
void player_dsp(Player* x, tk::t_signal** sp, short* count) {
    const bool bound = player_bind(x, x->buffer_name, true);
    tk::dsp_rate(x, x->sample_rate, sp, player_rate);
    if (bound) x->increment_connected = count[1] != 0;
    player_free_voices(x);
    if (!bound) return;
    tk::with_inputs(
        [&]<class Increment> {
            using enum Routine;
            if (x->channels == 1) {
                if (x->interpolation)
                    tk::add_perform<player_perform<mono_interpolating, Increment>, &Player::mute>(
                        x, sp);
                else
                    tk::add_perform<player_perform<mono_truncating, Increment>, &Player::mute>(x,
                                                                                               sp);
            } else {
                if (x->interpolation)
                    tk::add_perform<player_perform<stereo_interpolating, Increment>, &Player::mute>(
                        x, sp);
                else
                    tk::add_perform<player_perform<stereo_truncating, Increment>, &Player::mute>(
                        x, sp);
            }
        },
        x->increment_connected != 0);
}

void player_setbuf(Player* x, tk::t_symbol* name) {
    if (player_bind(x, name, true)) x->buffer_name = name;
}

void player_stop(Player* x) {
    player_free_voices(x);
}

void player_interpolation(Player* x, double f) {
    x->interpolation = tk::flag(f);
    if (tk::audio_running())
        tk::post("You must turn the DACs off and on before this change goes into effect");
}

// A float at inlet 1 sets the constant increment; at inlet 0 it means nothing.
void player_float(Player* x, double f) {
    if (x->header.z_in != 1) return;
    if (f == 0.0) {
        tk::error("zero increment rejected");
        return;
    }
    x->increment = static_cast<float>(f);
}

}  // namespace

TK_MAIN {
    tk::class_new<player_new, player_free>("player~");
    tk::dsp<player_dsp>();
    tk::assist_with<player_assist>();
    tk::buffers::dblclick<&Player::buffer_name>();
    tk::message<player_setbuf>("setbuf");
    tk::message<player_stop>("stop");
    tk::flag_message<&Player::mute>("mute");
    tk::message<player_interpolation>("interpolation");
    tk::flag_message<&Player::static_increment>("static_increment");
    tk::on_float<player_float>();
    tk::banner();
    return 0;
}
