// notereel~: plays one note at a time from a named buffer~. A note is a list
// "skiptime duration increment amplitude": from skiptime (ms) into the buffer,
// a stretch of duration (ms) x increment (frames per output sample, negative
// plays backwards) is read with linear interpolation and faded in and out over
// the taper, measured in buffer frames along the note. A note that arrives
// while another sounds is refused; most refusals are posted only when verbose.
//
// The note is read with the buffer's own frame layout: channel c of the note
// is channel c of the buffer, or its last channel when it has fewer (a mono
// buffer feeds both outlets of a stereo instance; a mono instance plays the
// first channel of a wider buffer). A buffer that shrinks under a note ends
// the note as soon as it reaches frames that are gone.
#include <algorithm>
#include <array>

#include "buffers/buffers.h"
#include "dsp/frames.h"
#include "dsp/taper.h"

namespace {

constexpr double DEFAULT_TAPER_MS = 5.0;

constexpr tk::ZeroRate notereel_rate{{tk::Say::error, "zero sampling rate - set to 44100"}};

struct Notereel {
    tk::t_pxobject header;
    // the buffer
    tk::t_symbol* buffer_name;
    tk::t_buffer* buffer;   // bound at "dsp"; null when that failed
    long frame_count;       // the buffer's frames when a note last arrived
    float buffer_duration;  // frame_count / sample_rate, seconds
    // parameters
    long channels;     // 1 or 2: outlets
    double taper_ms;   // fade length as received
    float rate;        // Hz, as the host reports it
    long sample_rate;  // Hz, whole
    tk::Taper taper;   // fade length in buffer frames
    short verbose;
    short mute;  // stored only
    // the note
    std::array<float, 4> note;  // skip (s), duration (s), increment, amplitude
    long start;                 // first frame
    long span;                  // signed length in frames
    long end;                   // start + span
    float increment;            // frames per output sample
    float amplitude;
    float position;  // frames
    long index;      // trunc(position)
    long active;     // 1 while a note sounds
};

constexpr const char* notereel_inlets[] = {"(list) Note Data [st,dur,incr,amp]"};
constexpr const char* notereel_outlets[] = {"(signal) Output", "(signal) Output"};
constexpr tk::AssistTable notereel_assist_table{notereel_inlets, notereel_outlets};

// ---------------------------------------------------------------------------
// Helpers and the rate-dependent init.

void notereel_set_taper(Notereel* x) {
    x->taper = tk::Taper::of(tk::ms_to_samples(x->taper_ms, x->sample_rate));
}

void notereel_rate_changed(Notereel* x) {
    x->sample_rate = tk::truncate<long>(x->rate);
    notereel_set_taper(x);
}

// The buffer bound at "dsp" if its name still leads to it, else null: a
// buffer~ deleted since is never read through the old reference.
tk::t_buffer* notereel_buffer(const Notereel* x) {
    if (!x->buffer) return nullptr;
    tk::t_buffer* b = tk::buffers::find(x->buffer_name);
    return b == x->buffer ? b : nullptr;
}

// ---------------------------------------------------------------------------
// Constructor (symbol, optional integer, optional float) and destructor.

Notereel* notereel_new(tk::t_symbol* name, long channels, double taper_ms) {
    if (channels > 2) {
        tk::post("ungood channels %d", static_cast<int>(channels));
        return nullptr;
    }
    auto* x = tk::new_object<Notereel>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 0);
    x->channels = channels < 1 ? 1 : channels;
    for (long c = 0; c < x->channels; ++c) tk::outlet_new(&x->header.z_ob, "signal");
    x->buffer_name = name;
    x->taper_ms = taper_ms > 0 ? taper_ms : DEFAULT_TAPER_MS;
    x->rate = tk::new_sample_rate(notereel_rate);
    notereel_rate_changed(x);
    return x;
}

// ---------------------------------------------------------------------------
// Perform: one routine for one or two outlets.

template <std::size_t Outs>
void notereel_perform(Notereel* x, const tk::Signals<0, Outs>& s) {
    const std::array<float*, Outs>& outs = s.out;
    const long n = s.n;

    const tk::t_buffer* b = x->active ? notereel_buffer(x) : nullptr;
    const tk::buffers::View view = tk::buffers::View::of(b);
    if (!b || view.empty()) {
        x->active = 0;  // a note whose buffer is gone ends
        s.silence();
        return;
    }
    const tk::Frames<> sound{view.samples, view.frames, view.chans};
    std::array<long, Outs> channel;
    for (std::size_t c = 0; c < Outs; ++c)
        channel[c] = std::min(static_cast<long>(c), view.chans - 1);

    const long start = x->start, end = x->end;
    const float increment = x->increment, amplitude = x->amplitude;
    const bool forward = increment > 0;
    const tk::Taper taper = x->taper;
    float position = x->position;
    long index = x->index;
    long k = 0;
    for (; k < n; ++k) {
        const bool sounding = forward ? index < end : index > end;
        if (!sounding || index < 0 || index >= sound.frames) break;
        const float elapsed =
            forward ? position - static_cast<float>(start) : static_cast<float>(start) - position;
        const float remaining =
            forward ? static_cast<float>(end) - position : position - static_cast<float>(end);
        const float g = taper.gain(elapsed, remaining) * amplitude;
        for (std::size_t c = 0; c < Outs; ++c)
            outs[c][k] = tk::faded(sound.interpolated(position, true, channel[c]), g);
        position += increment;
        index = tk::truncate<long>(position);
    }
    if (k < n) {
        x->active = 0;
        for (float* v : outs) tk::write_zeros(v + k, n - k);
    }
    x->position = position;
    x->index = index;
}

void notereel_dsp(Notereel* x, tk::t_signal** sp, short*) {
    x->buffer = tk::buffers::bind(x->buffer_name, tk::buffers::Rule{},
                                  [&](tk::buffers::Failure, tk::t_buffer*) {
                                      tk::class_error("no buffer~ %s", x->buffer_name->s_name);
                                  });
    tk::dsp_rate(x, x->rate, sp, notereel_rate, notereel_rate_changed);
    if (x->channels == 1)
        tk::add_perform<notereel_perform<1>>(x, sp);
    else if (x->channels == 2)
        tk::add_perform<notereel_perform<2>>(x, sp);
    else
        tk::post("bad channel info: %d, cannot initiate dsp code", static_cast<int>(x->channels));
}

void notereel_assist(Notereel* x, long kind, long index, char* dst) {
    tk::assist_reply(notereel_assist_table, kind, index, dst, -1, x->channels);
}

// ---------------------------------------------------------------------------
// Messages.

// A note: skiptime (ms), duration (ms), increment, amplitude.
void notereel_list(Notereel* x, const tk::Args& args) {
    const bool verbose = x->verbose != 0;
    if (!tk::audio_running()) {
        if (verbose) tk::error("cannot receive notes when the DSP is off!");
        return;
    }
    if (x->active) {
        if (verbose) tk::error("object still playing - cannot add note!");
        return;
    }
    const tk::t_buffer* b = notereel_buffer(x);
    if (!b) {
        tk::class_error("no buffer~ %s, note dropped", x->buffer_name->s_name);
        return;
    }
    const long frames = b->b_samples ? b->b_frames : 0;
    const float sr = static_cast<float>(x->sample_rate);
    if (frames != x->frame_count) {
        if (verbose) tk::post("framesize reset");
        x->frame_count = frames;
        x->buffer_duration = static_cast<float>(frames) / sr;
        if (verbose)
            tk::post("there are %d frames in this buffer. Duration = %.2f, Channels: %d ",
                     static_cast<int>(frames), static_cast<double>(x->buffer_duration),
                     static_cast<int>(b->b_nchans));
    } else if (x->buffer_duration <= 0) {
        x->buffer_duration = static_cast<float>(frames) / sr;
        if (verbose)
            tk::post("there are %d frames in this buffer. Duration = %.2f ",
                     static_cast<int>(frames), static_cast<double>(x->buffer_duration));
    }
    if (x->buffer_duration <= 0) {
        tk::post("buffer contains no data. Please fill it and try again");
        return;
    }
    if (args.size() != 4 && verbose) {
        tk::post("improper note data");
        tk::post("notelist parameters: skiptime, duration, increment, amplitude");
    }
    x->note = {static_cast<float>(args.number(0) / 1000.0),
               static_cast<float>(args.number(1) / 1000.0), static_cast<float>(args.number(2)),
               static_cast<float>(args.number(3))};
    const double skip_ms = args.number(0), duration_ms = args.number(1);
    x->start = tk::ms_to_samples(skip_ms, sr);
    x->increment = x->note[2];
    x->position = static_cast<float>(x->start);
    x->index = x->start;
    if (x->increment == 0) {
        if (verbose) tk::post("zero increment!");
        return;
    }
    // the buffer time the note covers, duration x increment in ms, held as a
    // 32-bit float like the note's fields, then in frames by the rule for times
    x->span = tk::ms_to_samples(static_cast<float>(duration_ms * x->increment), sr);
    x->end = tk::truncate<long>(static_cast<double>(x->start) + static_cast<double>(x->span));
    x->amplitude = x->note[3];
    if (x->start < 0 || x->start >= x->frame_count) {
        if (verbose) tk::post("bad start time");
        return;
    }
    if (x->end < 0 || x->end >= x->frame_count) {
        if (verbose) tk::post("bad end time");
        return;
    }
    x->active = 1;
}

void notereel_taper(Notereel* x, double ms) {
    if (!(ms > 0)) return;
    x->taper_ms = ms;
    notereel_set_taper(x);
}

}  // namespace

TK_MAIN {
    tk::class_new<notereel_new, tk::dsp_free_only<Notereel>, tk::A_SYM, tk::A_DEFLONG,
                  tk::A_DEFFLOAT>("notereel~");
    tk::dsp<notereel_dsp>();
    tk::assist_with<notereel_assist>();
    tk::buffers::dblclick<&Notereel::buffer_name>();
    tk::message<notereel_list>("list");
    tk::message<notereel_taper>("taper");
    tk::flag_message<&Notereel::verbose>("verbose");
    tk::flag_message<&Notereel::mute>("mute");
    tk::banner();
    return 0;
}
