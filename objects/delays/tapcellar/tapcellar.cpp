// tapcellar~: a variable delay line with feedback for C channels at once whose
// memory is a named buffer~ of C interleaved channels, where other objects can
// see the delayed audio. Delay (milliseconds) and feedback are shared by all
// channels and come as numbers or per-sample signals; linear interpolation,
// feedback protection and a hold that loops the buffer's content.
//
// The line is the buffer's first F frames (F from the maximum delay, never
// more than the buffer holds); channel c of frame r is buffer sample r C + c.
// The buffer belongs to the host: every block looks it up by name again and
// reads it only while it is the one bound, with C channels and enough frames.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "buffers/buffers.h"
#include "dsp/delay.h"

namespace {

constexpr long CONNECTIONS = 128;                     // inlets and outlets "dsp" records
constexpr long MAX_CHANNELS = (CONNECTIONS - 2) / 2;  // C + 2 inlets and C outlets
constexpr float DEFAULT_MAX_DELAY_MS = 50.0f;

struct Tapcellar {
    tk::t_pxobject header;
    // the buffer
    tk::t_symbol* buffer_name;
    tk::t_buffer* buffer;  // last bound; compared, never read through, until found again
    short bound;           // 0 until a binding succeeds, and after one that fails for good
    // parameters
    long channels;       // C, 1 to MAX_CHANNELS
    float sample_rate;   // Hz, of the host at creation
    float max_delay_ms;  // as given
    long length;         // F, frames of the line, 2 up to the buffer's frames
    float delay_ms;      // a number, or the signal's last finite sample
    float delay;         // delay_ms in samples (frames), for the blocks without a delay signal
    float feedback;      // a number, or the signal's last sample
    short protect;
    short mute;
    short interpolate;
    short hold;           // the buffer is not written and the feedback signal not read
    short always_update;  // bind again at the start of every block
    // perform state
    long write;  // frame of the line written next
};

constexpr tk::ZeroRate tapcellar_rate{tk::delay::ZERO_RATE_AT_NEW};

// ---------------------------------------------------------------------------
// Binding.

// The frames of the buffer~ bound to the name if it has the object's channel
// count, else 0.
long tapcellar_buffer_frames(const Tapcellar* x) {
    const tk::t_buffer* b = tk::buffers::find(x->buffer_name);
    return b && b->b_nchans == x->channels ? b->b_frames : 0;
}

// Binds the named buffer~. `loud` posts the refusals; the binding at every
// block (always_update) stays quiet, or the console would fill block by block.
// A name bound to nothing leaves the previous binding as it was; a buffer~ it
// cannot use leaves the object silent until a good one.
void tapcellar_bind(Tapcellar* x, bool loud) {
    using tk::buffers::Failure;
    const char* name = x->buffer_name->s_name;
    const tk::buffers::Rule rule{tk::buffers::Channels::exactly, x->channels, false, true};
    tk::t_buffer* b = tk::buffers::bind(x->buffer_name, rule, [&](Failure f, tk::t_buffer* got) {
        if (f != Failure::no_such) x->bound = 0;
        if (!loud) return;
        if (f == Failure::no_such)
            tk::class_error("no such buffer~ %s", name);
        else if (f == Failure::channels)
            tk::class_error("buffer~ %s has %ld channels, not %ld", name, got->b_nchans,
                            x->channels);
        else
            tk::class_error("zero length buffer~ %s", name);
    });
    if (!b) return;
    if (b->b_frames < tk::delay::MIN_LENGTH) {
        x->bound = 0;
        if (loud) tk::class_error("buffer~ %s holds fewer than 2 frames", name);
        return;
    }
    x->buffer = b;
    x->bound = 1;
    if (b->b_frames < x->length) {
        x->length = b->b_frames;
        tk::class_post("shortened maxdelay to %d frames", static_cast<int>(x->length));
    }
}

// The stored delay time and its delay in samples.
void tapcellar_set_delay(Tapcellar* x, double ms) {
    x->delay_ms = static_cast<float>(ms);
    x->delay = tk::delay::ms_to_delay(ms, x->sample_rate);
}

// ---------------------------------------------------------------------------
// Constructor and destructor.

Tapcellar* tapcellar_new(const tk::Args& args) {
    if (args.size() < 2) {
        tk::class_error("you must provide a valid buffer name and channel count");
        return nullptr;
    }
    const long channels = args.whole(1);
    if (channels < 1 || channels > MAX_CHANNELS) {
        tk::class_error("channel count %ld out of range [1 - %ld]", channels, MAX_CHANNELS);
        return nullptr;
    }
    auto* x = tk::new_object<Tapcellar>();
    if (!x) return nullptr;
    x->buffer_name = args.symbol(0);
    x->channels = channels;
    x->sample_rate = tk::new_sample_rate(tapcellar_rate);
    tk::z_dsp_setup(&x->header, channels + 2);
    x->header.z_misc |= tk::Z_NO_INPLACE;  // outputs are written while inputs remain to be read
    for (long c = 0; c < channels; ++c) tk::outlet_new(&x->header.z_ob, "signal");
    float max_ms = static_cast<float>(args.number(2));
    x->max_delay_ms = max_ms == 0.0f ? DEFAULT_MAX_DELAY_MS : max_ms;
    x->length = tk::delay::checked_length(tk::ms_to_samples(x->max_delay_ms, x->sample_rate));
    tapcellar_set_delay(x, args.number(3));
    x->feedback = static_cast<float>(args.number(4));
    x->interpolate = tk::flag(args.number(5));
    return x;
}

// ---------------------------------------------------------------------------
// Perform.

// The buffer's samples for this block, or null when it cannot be read: it
// must still be the one bound, with C channels, valid and holding the line.
float* tapcellar_samples(Tapcellar* x) {
    if (x->always_update) tapcellar_bind(x, false);
    if (!x->bound) return nullptr;
    tk::t_buffer* b = tk::buffers::find(x->buffer_name);
    if (!b || b != x->buffer || !b->b_samples || !b->b_valid || b->b_nchans != x->channels ||
        b->b_frames < tk::delay::MIN_LENGTH)
        return nullptr;
    if (b->b_frames < x->length) {  // the buffer shrank since it was bound
        x->length = b->b_frames;
        tk::class_post("shortened maxdelay to %d frames", static_cast<int>(x->length));
    }
    return b->b_samples;
}

// One channel's block at one delay (a number) and one feedback: taken in runs
// over which neither the write frame nor the read frame wraps. Where the run
// reads no sample it writes before, its reads come first and its writes
// after, each a loop of its own; otherwise sample by sample as they come.
// Returns the write frame reached.
template <bool Interpolate>
long tapcellar_fixed(float* s, long chans, long c, long len, long w, long k, float f,
                     float feedback, bool hold, const float* in, float* out, long n) {
    for (long i = 0; i < n;) {
        const long r = tk::delay::behind(w, k, len);
        if (Interpolate && r == 0) {  // the frame before r is the line's last
            const float delayed = tk::delay::read_behind(s + c, len, 0, f, chans);
            out[i] = delayed;
            if (!hold) s[w * chans + c] = delayed * feedback + in[i];
            if (++w == len) w = 0;
            ++i;
            continue;
        }
        const long run = std::min({n - i, len - w, len - r});
        const float* const read = s + r * chans + c;
        float* const write = s + w * chans + c;
        if (hold || tk::delay::reads_first<Interpolate>(r, w, run)) {
            tk::delay::read_stretch<Interpolate>(read, out + i, run, f, chans);
            if (!hold) tk::delay::write_stretch(write, out + i, in + i, run, feedback, chans);
        } else {
            for (long j = 0; j < run; ++j) {
                const float delayed = tk::delay::read_at<Interpolate>(read + j * chans, f, chans);
                out[i + j] = delayed;
                write[j * chans] = delayed * feedback + in[i + j];
            }
        }
        w += run;
        if (w == len) w = 0;
        i += run;
    }
    return w;
}

// One channel's block; returns the write frame reached. Every channel starts
// from the same frame and advances by the block, so they stay aligned. The
// delay and feedback inlets read a signal or keep the values they hold.
template <bool Interpolate, class Delay, class Feedback>
long tapcellar_channel(Tapcellar* x, float* s, long c, const float* in, const Delay& delay_in,
                       const Feedback& feedback_in, float* out, long n) {
    const long chans = x->channels;
    const long len = x->length;
    const double rate = x->sample_rate;
    const bool feedback_signal = Feedback::signal && !x->hold;
    const bool hold = x->hold, protect = x->protect;
    float feedback = x->feedback;
    float delay_ms = x->delay_ms;

    // Without a delay signal the delay is the stored one for the whole block.
    const float number_delay = x->delay;
    const double whole = std::floor(static_cast<double>(number_delay));
    const long number_k = tk::delay::wrap_index(tk::truncate<long>(whole), len);
    const float number_f = number_delay - static_cast<float>(whole);

    long w = x->write;
    if (!Delay::signal && !feedback_signal)
        return tapcellar_fixed<Interpolate>(s, chans, c, len, w, number_k, number_f, feedback, hold,
                                            in, out, n);
    for (long i = 0; i < n; ++i) {
        long k = number_k;
        float f = number_f;
        if constexpr (Delay::signal) {
            // a sample that is not finite reads at 1 and is not kept: after the
            // signal the last finite delay holds
            if (std::isfinite(delay_in[i])) delay_ms = delay_in[i];
            const float d = tk::delay::limit(tk::delay::ms_to_delay(delay_in[i], rate), 1.0f,
                                             static_cast<float>(len - 1));
            const tk::delay::Split split = tk::delay::split_delay(d, len);
            k = split.k;
            f = split.f;
        }
        if (feedback_signal) feedback = tk::delay::signal_feedback(feedback_in[i], protect);
        const long r = tk::delay::behind(w, k, len);
        const float delayed = Interpolate ? tk::delay::read_behind(s + c, len, r, f, chans)
                                          : tk::delay::finite_or_zero(s[r * chans + c]);
        out[i] = delayed;
        if (!hold) s[w * chans + c] = delayed * feedback + in[i];
        if (++w == len) w = 0;
    }
    x->feedback = feedback;
    if constexpr (Delay::signal) tapcellar_set_delay(x, delay_ms);
    return w;
}

// Signals: C inputs, the delay and feedback signals; C outputs. Mute is the
// frame's (it does not bind either; always_update waits for the mute's end).
template <class Delay, class Feedback>
void tapcellar_perform(Tapcellar* x, const tk::SignalList& s) {
    const long chans = x->channels;
    float* samples = tapcellar_samples(x);
    if (!samples) {
        s.silence();
        return;
    }
    if (x->write < 0 || x->write >= x->length) {  // the line became shorter
        tk::class_error("bad phase %d", static_cast<int>(x->write));
        x->write = 0;
    }
    auto channel = x->interpolate ? tapcellar_channel<true, Delay, Feedback>
                                  : tapcellar_channel<false, Delay, Feedback>;
    long reached = x->write;
    for (long c = 0; c < chans; ++c) {
        const Delay delay_in{s.in(chans), x->delay_ms};
        const Feedback feedback_in{s.in(chans + 1), x->feedback};
        reached = channel(x, samples, c, s.in(c), delay_in, feedback_in, s.out(c), s.n);
    }
    x->write = reached;
}

// ---------------------------------------------------------------------------
// "dsp" and messages.

void tapcellar_dsp(Tapcellar* x, tk::t_signal** sp, short* count) {
    const long chans = x->channels;
    tapcellar_bind(x, true);
    tk::with_inputs(
        [&]<class Delay, class Feedback> {
            tk::add_perform_list<tapcellar_perform<Delay, Feedback>, &Tapcellar::mute>(
                x, sp, chans + 2, chans);
        },
        count[chans] != 0, count[chans + 1] != 0);
}

void tapcellar_assist(Tapcellar* x, long kind, long index, char* dst) {
    const long chans = x->channels;
    if (kind == tk::ASSIST_INLET) {
        if (index >= 0 && index < chans)
            std::snprintf(dst, tk::ASSIST_MAX, "(signal) Input %ld", index + 1);
        else if (index == chans)
            std::snprintf(dst, tk::ASSIST_MAX, "(signal/float) Delay Time");
        else if (index == chans + 1)
            std::snprintf(dst, tk::ASSIST_MAX, "(signal/float) Feedback");
    } else if (kind == tk::ASSIST_OUTLET && index >= 0 && index < chans) {
        std::snprintf(dst, tk::ASSIST_MAX, "(signal) Output %ld", index + 1);
    }
}

// Numbers at the signal inlets: C the delay time, C + 1 the feedback; the
// inputs ignore them.
void tapcellar_float(Tapcellar* x, double f) {
    const long inlet = x->header.z_in;
    if (inlet == x->channels) {
        if (!(f > 0.0 && f < x->max_delay_ms)) {
            tk::class_error("delaytime %f out of range [0.0 - %f]", f,
                            static_cast<double>(x->max_delay_ms));
            return;
        }
        tapcellar_set_delay(x, f);
    } else if (inlet == x->channels + 1) {
        x->feedback = tk::delay::number_feedback(f, x->protect);
    }
}

void tapcellar_update_buffer(Tapcellar* x) {
    tapcellar_bind(x, true);
}

// A new maximum delay, if its frames fit the buffer~.
void tapcellar_maxdelay(Tapcellar* x, double ms) {
    const long frames = tk::ms_to_samples(ms, x->sample_rate);
    const long room = tapcellar_buffer_frames(x);
    if (frames > room) {
        tk::class_error("requested a max delay that exceeds buffer size");
        return;
    }
    const long length = tk::delay::checked_length(frames);
    if (length > room) {
        tk::class_error("requested a max delay that exceeds buffer size");
        return;
    }
    x->max_delay_ms = static_cast<float>(ms);
    x->length = length;
}

void tapcellar_show(Tapcellar* x) {
    tk::post("feedback %f delay %f", static_cast<double>(x->feedback),
             static_cast<double>(x->delay_ms));
}

}  // namespace

TK_MAIN {
    tk::class_new<tapcellar_new, tk::dsp_free_only<Tapcellar>>("tapcellar~");
    tk::dsp<tapcellar_dsp>();
    tk::assist_with<tapcellar_assist>();
    tk::on_float<tapcellar_float>();
    tk::message<tapcellar_update_buffer>("update_buffer");
    tk::flag_message<&Tapcellar::always_update>("always_update");
    tk::message<tapcellar_maxdelay>("maxdelay");
    tk::flag_message<&Tapcellar::protect>("protect");
    tk::flag_message<&Tapcellar::hold>("inf_hold");
    tk::message<tk::delay::int_flag<&Tapcellar::interpolate>>("interpolate");
    tk::message<tk::delay::int_flag<&Tapcellar::mute>>("mute");
    tk::message<tapcellar_show>("show");
    tk::banner();
    return 0;
}
