// zidida~: the object and its simple edits of the bound buffer~: normalising,
// fades, erasing, copying a range into another buffer~, rotating, DC removal
// and the RMS of a range. Every operation binds the buffer again by name and
// works on its samples as they are then (channels interleaved, one or two).
// Times are milliseconds, converted to frames as ms * (R * 0.001) truncated.
//
// A refused operation changes nothing in any buffer and sends nothing.
#include "zidida.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zidida {
namespace {

constexpr float DEFAULT_MIN_SWAP_MS = 250.0f;
constexpr float DEFAULT_MAX_SWAP_MS = 1000.0f;
constexpr float DEFAULT_FADE_SECONDS = 0.02f;
constexpr float DEFAULT_DC_COEF = 0.995f;
constexpr float DEFAULT_DC_GAIN = 4.0f;
constexpr float NORMALIZE_FLOOR = 1e-9f;  // a lower peak cannot be scaled up

// silent at creation; "dsp" posts the warning with the class name and takes 44100
constexpr tk::ZeroRate zidida_rate{{}, {tk::Say::post, "warning: zero sampling rate!", true}};

constexpr const char* zidida_inlets[] = {"(mesages) Groove Sync Signal Input"};
constexpr const char* zidida_outlets[] = {"(bang) Operation Completed", "(list) Buffer Event Times",
                                          "(float) Buffer Segment RMS Value"};
constexpr tk::AssistTable zidida_assist{zidida_inlets, zidida_outlets};

// ---------------------------------------------------------------------------
// Helpers and the rate-dependent setup.

// The buffer~ bound to `name` with the object's checks, or null after the
// console line that says why.
tk::t_buffer* find_buffer(tk::t_symbol* name) {
    const tk::buffers::Rule rule{tk::buffers::Channels::up_to_2};
    return tk::buffers::bind(name, rule, [&](tk::buffers::Failure f, const tk::t_buffer*) {
        if (f == tk::buffers::Failure::channels)
            tk::error("wavetable must be a mono or stereo buffer");
        else
            tk::class_error("no such buffer~ %s", name && name->s_name ? name->s_name : "");
    });
}

BufferView view_of(tk::t_buffer* b) {
    if (!b->b_samples || b->b_frames < 1) return {nullptr, 0, b->b_nchans};
    return {b->b_samples, b->b_frames, b->b_nchans};
}

// The capacity of the swap store for a largest block of `max_swap` frames.
long capacity_for(float max_swap) {
    return tk::truncate<long>(max_swap);
}

// Block bounds and the defaults that depend on R, from bounds in ms.
// A largest block beyond MAX_SWAP_FRAMES is held there.
void setup(Zidida* x, float min_ms, float max_ms) {
    if (!(min_ms > 0)) min_ms = DEFAULT_MIN_SWAP_MS;
    if (!(max_ms > 0)) max_ms = DEFAULT_MAX_SWAP_MS;
    const float r = x->sample_rate;
    x->min_swap = static_cast<float>(min_ms * 0.001 * r);
    x->max_swap = static_cast<float>(max_ms * 0.001 * r);
    if (x->max_swap > static_cast<float>(MAX_SWAP_FRAMES)) {
        x->max_swap = static_cast<float>(MAX_SWAP_FRAMES);
        tk::class_post("largest swap held to %f ms", ms_of(x, x->max_swap));
    }
    x->fade_frames = r * DEFAULT_FADE_SECONDS;
    x->dc_coef = DEFAULT_DC_COEF;
    x->dc_gain = DEFAULT_DC_GAIN;
}

// The factor k/len of frame k of a linear fade of `len` frames.
float ramp(Frame k, Frame len) {
    return static_cast<float>(k) / static_cast<float>(len);
}

void scale_frame(BufferView& s, Frame frame, float g) {
    for (long c = 0; c < s.chans; ++c) s.at(frame, c) *= g;
}

// The times of a start-end message, in frames.
struct Range {
    Frame start;
    Frame end;
};
Range range_of(const Zidida* x, const tk::Args& args, long first = 0) {
    return {frames_of(x, args.number(first)), frames_of(x, args.number(first + 1))};
}

void bang(Zidida* x) {
    tk::outlet_bang(x->bang_outlet);
}

void free_storage(Zidida* x) {
    tk::free_array(x->swap_store, static_cast<std::size_t>(2 * (x->swap_capacity + 1)));
    tk::free_array(x->event_list, EVENT_ATOMS);
    tk::free_array(x->chunk_rms, CHUNK_RMS);
    tk::free_array(x->pevent_times, PEVENT_TIMES);
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared with the other two files.

bool bind(Zidida* x, tk::t_symbol* name, BufferView& out) {
    tk::t_buffer* b = find_buffer(name);
    if (!b) {
        x->buffer_invalid = 1;
        return false;
    }
    x->buffer_invalid = 0;
    x->buffer = b;
    out = view_of(b);
    return true;
}

// Held within +-MAX_SAMPLES, so that the sums and differences of two frame
// counts cannot overflow.
Frame frames_of(const Zidida* x, double ms) {
    const double f = ms * (static_cast<double>(x->sample_rate) * 0.001);
    return tk::truncate<Frame>(tk::clamp(f, -tk::MAX_SAMPLES, tk::MAX_SAMPLES));
}

void send_times(Zidida* x, long count) {
    tk::outlet_list(x->list_outlet, nullptr, static_cast<short>(count), x->event_list);
}

bool grow_swap_store(Zidida* x, long capacity) {
    if (capacity < 0) capacity = 0;
    if (capacity > (1L << 30)) return false;  // 2 * (capacity + 1) fits a 32-bit long too
    float* store = tk::new_array<float>(static_cast<std::size_t>(2 * (capacity + 1)));
    if (!store) return false;
    tk::free_array(x->swap_store, static_cast<std::size_t>(2 * (x->swap_capacity + 1)));
    x->swap_store = store;
    x->swap_capacity = capacity;
    return true;
}

namespace {

// ---------------------------------------------------------------------------
// Constructor and destructor.

Zidida* zidida_new(const tk::Args& args) {
    if (!args.is_symbol(0) || !args.symbol(0)->s_name[0]) {
        tk::class_error("you must provide a valid buffer name");
        return nullptr;
    }
    reseed();
    auto* x = tk::new_object<Zidida>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    // made right to left: they stand bang, list, float
    x->rms_outlet = tk::floatout(&x->header.z_ob);
    x->list_outlet = tk::listout(&x->header.z_ob);
    x->bang_outlet = tk::bangout(&x->header.z_ob);
    x->sample_rate = tk::new_sample_rate(zidida_rate);
    x->buffer_name = args.symbol(0);

    float min_ms = static_cast<float>(args.number(1));
    float max_ms = static_cast<float>(args.number(2));
    if (min_ms == 0) min_ms = 100.0f;
    if (max_ms == 0) max_ms = min_ms + 10.0f;
    setup(x, min_ms, max_ms);

    x->event_list = tk::new_array<tk::t_atom>(EVENT_ATOMS);
    x->chunk_rms = tk::new_array<float>(CHUNK_RMS);
    x->pevent_times = tk::new_array<float>(PEVENT_TIMES);
    if (!tk::allocated(x->event_list, x->chunk_rms, x->pevent_times) ||
        !grow_swap_store(x, capacity_for(x->max_swap)))
        return tk::out_of_memory(x);
    return x;
}

void zidida_free(Zidida* x) {
    tk::z_dsp_free(&x->header);
    free_storage(x);
}

// ---------------------------------------------------------------------------
// Perform: the input is only sampled, for the placement of "retroblock".

void zidida_perform(Zidida* x, const tk::Signals<1, 0>& s) {
    if (s.n > 0) x->sync = s.in[0][s.n - 1];
}

// ---------------------------------------------------------------------------
// "dsp".

// After a change from `old_rate`: the block bounds keep their durations, the
// fade and the DC settings go back to their defaults.
void rate_changed(Zidida* x, float old_rate) {
    const auto min_ms = static_cast<float>(x->min_swap * 1000.0 / old_rate);
    const auto max_ms = static_cast<float>(x->max_swap * 1000.0 / old_rate);
    setup(x, min_ms, max_ms);
    const long capacity = capacity_for(x->max_swap);
    if (capacity != x->swap_capacity && !grow_swap_store(x, capacity)) {
        tk::class_error("out of memory for swaps of %ld frames; the largest stays %ld frames",
                        capacity, x->swap_capacity);
        x->max_swap = static_cast<float>(x->swap_capacity);
    }
}

// The rate is followed whether or not the buffer binds; the routine that
// samples the input is added only with a buffer. The host's own rate is
// compared with R, so a rate of 0 (R := 44100) runs the setup again too.
void zidida_dsp(Zidida* x, tk::t_signal** sp, short*) {
    BufferView s;
    const bool bound = bind(x, s);
    if (!bound) tk::error("%s needs a valid buffer", tk::class_name());
    const float old_rate = x->sample_rate;
    const float host_rate = sp && sp[0] ? sp[0]->s_sr : 0.0f;
    tk::dsp_rate(x, x->sample_rate, sp, zidida_rate);  // R, and the warning line for 0
    if (host_rate != old_rate) rate_changed(x, old_rate);
    if (bound) tk::add_perform<zidida_perform>(x, sp);
}

// ---------------------------------------------------------------------------
// Handlers.

void zidida_setbuf(Zidida* x, tk::t_symbol* name) {
    x->buffer_name = name;
    BufferView s;
    bind(x, s);
}

void zidida_normalize(Zidida* x, double target) {
    const auto t = static_cast<float>(target);
    if (!(t > 0)) {
        tk::class_error("normalize target %f is too low", static_cast<double>(t));
        return;
    }
    BufferView s;
    if (!bind(x, s)) return;
    float peak = 0;
    for (float v : s.all()) peak = std::max(peak, std::fabs(v));
    if (peak < NORMALIZE_FLOOR) {
        tk::class_post("amplitude zero or too low to normalize in \"%s\"", x->buffer_name->s_name);
        return;
    }
    const float g = t / peak;
    if (g <= 0.99f || g >= 1.01f) {
        for (float& v : s.all()) v *= g;
    } else {
        tk::class_post("\"%s\" already normalized to %f", x->buffer_name->s_name,
                       static_cast<double>(t));
    }
    bang(x);
}

// A fade-in over the first frames (from_end false) or a fade-out over the last.
void fade(Zidida* x, double ms, bool from_end) {
    const Frame len = frames_of(x, ms);
    BufferView s;
    if (!bind(x, s)) return;
    if (len > s.frames) {
        if (from_end)
            tk::class_error("fadein is too long");
        else
            tk::error("fadein is too long");
        return;
    }
    for (Frame k = 0; k < len; ++k) scale_frame(s, from_end ? s.frames - 1 - k : k, ramp(k, len));
    bang(x);
}

void zidida_fadein(Zidida* x, double ms) {
    fade(x, ms, false);
}

void zidida_fadeout(Zidida* x, double ms) {
    fade(x, ms, true);
}

void zidida_internal_fadeout(Zidida* x, const tk::Args& args) {
    BufferView s;
    if (!bind(x, s)) return;
    if (args.size() < 2) {
        tk::class_post("internal_fadeout requires start and end times");
        return;
    }
    const Range r = range_of(x, args);
    if (r.start < 0 || r.end > s.frames || r.end <= r.start) {
        tk::class_error("bad frame boundaries to internal_fadeout: %lld and %lld",
                        static_cast<long long>(r.start), static_cast<long long>(r.end));
        return;
    }
    const Frame len = r.end - r.start;
    for (Frame k = 0; k < len; ++k) scale_frame(s, r.end - 1 - k, ramp(k, len));
    bang(x);
}

void zidida_erase(Zidida* x, const tk::Args& args) {
    if (args.size() < 2) {
        tk::class_post("erase requires start and end times");
        return;
    }
    BufferView s;
    if (!bind(x, s)) return;
    const Range r = range_of(x, args);
    if (r.start < 0 || r.start >= s.frames - 1) {
        tk::class_error("naughty start frame: %lld", static_cast<long long>(r.start));
        return;
    }
    if (r.end <= 1 || r.end >= s.frames) {
        tk::class_error("naughty end frame: %lld", static_cast<long long>(r.end));
        return;
    }
    // written, not scaled: a sample that is infinite or NaN becomes 0 as well
    for (Frame f = r.start; f < r.end; ++f)
        for (long c = 0; c < s.chans; ++c) s.at(f, c) = 0.0f;
    bang(x);
}

// The range is moved to the destination's start and the rest of it cleared,
// so a buffer copied into itself keeps the range it gives.
void zidida_copy_to_buffer(Zidida* x, const tk::Args& args) {
    BufferView src;
    if (!bind(x, src)) return;
    tk::t_symbol* name = args.symbol(0);
    tk::t_buffer* d = find_buffer(name);
    if (!d) {
        tk::class_post("could not find buffer %s", name->s_name);
        return;
    }
    x->dest_buffer = d;
    BufferView dst = view_of(d);
    const Range r = range_of(x, args, 1);
    Frame len = r.end - r.start;
    if (len < 1) return;
    if (src.chans != dst.chans) {
        tk::class_error("channel mismatch with buffer %s", name->s_name);
        return;
    }
    len = std::min(len, dst.frames);
    if (r.start < 0 || r.end >= src.frames) {
        tk::class_error("bad frame range for source buffer: %lld %lld",
                        static_cast<long long>(r.start), static_cast<long long>(r.end));
        return;
    }
    // the fades are checked before anything is written
    Frame fade_in = 0, fade_out = 0;
    if (args.size() == 5) {
        if (args.number(3) > 0) {
            fade_in = frames_of(x, args.number(3));
            if (fade_in > dst.frames) {
                tk::class_error("fadein is too long");
                return;
            }
        }
        if (args.number(4) > 0) {
            fade_out = frames_of(x, args.number(4));
            if (len - fade_out < 0) {
                tk::class_error("bad frame boundaries to internal_fadeout: %lld and %lld",
                                static_cast<long long>(len - fade_out),
                                static_cast<long long>(len));
                return;
            }
        }
    }
    if (len > 0)  // an empty destination has nothing to take
        std::memmove(dst.samples, &src.at(r.start, 0),
                     static_cast<std::size_t>(len * src.chans) * sizeof(float));
    if (dst.frames > len)
        std::fill(dst.samples + len * dst.chans, dst.samples + dst.frames * dst.chans, 0.0f);
    for (Frame k = 0; k < fade_in; ++k) scale_frame(dst, k, ramp(k, fade_in));
    for (Frame k = 0; k < fade_out; ++k) scale_frame(dst, len - 1 - k, ramp(k, fade_out));
    bang(x);
}

void zidida_rotatetozero(Zidida* x, double ms) {
    const Frame t = frames_of(x, ms);
    BufferView s;
    if (!bind(x, s)) return;
    if (t < 1 || t >= s.frames) {
        tk::class_error("shift target %f is out of range",
                        static_cast<double>(static_cast<float>(ms)));
        return;
    }
    const std::span<float> all = s.all();
    std::rotate(all.begin(), all.begin() + t * s.chans, all.end());
    bang(x);
}

void zidida_offsetguard(Zidida* x) {
    BufferView s;
    if (!bind(x, s)) return;
    const float coef = x->dc_coef;
    for (long c = 0; c < s.chans; ++c) {
        float x1 = 0, y1 = 0;
        for (Frame f = 0; f < s.frames; ++f) {
            float& v = s.at(f, c);
            const float y = (v - x1) + coef * y1;
            x1 = v;
            y1 = y;
            v = y;
        }
    }
    bang(x);
}

void zidida_dc_coef(Zidida* x, double f) {
    x->dc_coef = static_cast<float>(f);
}

void zidida_dc_gain(Zidida* x, double f) {
    x->dc_gain = static_cast<float>(f);
}

void zidida_rmschunk(Zidida* x, const tk::Args& args) {
    BufferView s;
    if (!bind(x, s)) return;
    const Range r = range_of(x, args);
    if (r.start < 0 || r.start >= s.frames - 1 || r.end < 2 || r.end >= s.frames) {
        tk::class_error("naughty start frame: %lld", static_cast<long long>(r.start));
        return;
    }
    const Frame len = r.end - r.start;
    if (len == 0) return;
    double sum = 0;
    for (Frame f = r.start; f < r.end; ++f) sum += static_cast<double>(s.at(f, 0)) * s.at(f, 0);
    const float rms =
        len > 0 ? static_cast<float>(std::sqrt(sum / static_cast<double>(len))) : 0.0f;
    x->rms_value = rms;
    tk::outlet_float(x->rms_outlet, rms);
}

void zidida_info(Zidida* x) {
    BufferView s;
    if (!bind(x, s)) {
        tk::error("%s needs a valid buffer", tk::class_name());
        return;
    }
    tk::post("minswap: %f, maxswap: %f", ms_of(x, x->min_swap), ms_of(x, x->max_swap));
    tk::post("buffer size: %f", ms_of(x, static_cast<double>(s.frames)));
}

}  // namespace

}  // namespace zidida

TK_MAIN {
    using namespace zidida;
    tk::class_new<zidida_new, zidida_free>("zidida~");
    tk::dsp<zidida_dsp>();
    tk::assist<zidida_assist>();
    tk::buffers::dblclick<&Zidida::buffer_name>();
    tk::message<zidida_setbuf>("setbuf");
    tk::message<zidida_normalize, tk::A_DEFFLOAT>("normalize");
    tk::message<zidida_fadein, tk::A_DEFFLOAT>("fadein");
    tk::message<zidida_fadeout, tk::A_DEFFLOAT>("fadeout");
    tk::message<zidida_internal_fadeout>("internal_fadeout");
    tk::message<zidida_erase>("erase");
    tk::message<zidida_copy_to_buffer>("copy_to_buffer");
    tk::message<zidida_rotatetozero, tk::A_DEFFLOAT>("rotatetozero");
    tk::message<zidida_offsetguard>("offsetguard");
    tk::message<zidida_dc_coef, tk::A_DEFFLOAT>("dc_coef");
    tk::message<zidida_dc_gain, tk::A_DEFFLOAT>("dc_gain");
    tk::message<zidida_rmschunk>("rmschunk");
    tk::message<zidida_info>("info");
    tk::message<zidida_detect_onsets>("detect_onsets");
    tk::message<zidida_detect_subband_onsets>("detect_subband_onsets");
    tk::message<zidida_events>("events");
    tk::message<zidida_pevents>("pevents");
    tk::message<zidida_overlap, tk::A_DEFFLOAT>("overlap");
    tk::message<zidida_minswap, tk::A_DEFFLOAT>("minswap");
    tk::message<zidida_maxswap, tk::A_DEFFLOAT>("maxswap");
    tk::message<zidida_swap>("swap");
    tk::message<zidida_specswap>("specswap");
    tk::message<zidida_nakedswap>("nakedswap");
    tk::message<zidida_retroblock>("retroblock");
    tk::banner();
    return 0;
}
