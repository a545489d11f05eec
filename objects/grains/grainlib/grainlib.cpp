// The grain engines' shared parts (see grainlib.h).
#include "grainlib.h"

#include <cstdint>
#include <cstdlib>

namespace tk::grains {

namespace {

// These three are in milliseconds, and reset turns them into samples through set_rate: at 44100 Hz
// they give 44100, 6615 and 33075.
constexpr float DEFAULT_HORIZON_MS = 1000.0f;
constexpr float DEFAULT_MIN_DUR_MS = 150.0f;
constexpr float DEFAULT_MAX_DUR_MS = 750.0f;
constexpr long GRIST_ARGUMENTS = 10;

}  // namespace

// The two squares sum to 1, so a grain keeps its power wherever it is panned: 0 gives (1, 0) and
// 0.5 gives about 0.707 on both sides.
Gains pan_gains(double pan) {
    return {static_cast<float>(std::cos(pan * HALF_PI)),
            static_cast<float>(std::sin(pan * HALF_PI))};
}

// Reads the millisecond fields and leaves them alone, so it can run again at each new rate.
// Whoever changes a millisecond field must call it afterwards, or draw_start goes on using the old
// counts.
void set_rate(Batch& b, float sample_rate) {
    // durations stay fractional: each grain truncates its own draw
    const double k = static_cast<double>(sample_rate) * 0.001;
    b.min_dur_samples = static_cast<float>(b.min_dur_ms * k);
    b.max_dur_samples = static_cast<float>(b.max_dur_ms * k);
    b.horizon_samples = ms_to_samples(b.horizon_ms, sample_rate);
}

void reset(Batch& b, const Defaults& d, float sample_rate) {
    // The array belongs to the engine record: open allocates it before this call and close frees
    // it. Clearing the batch would lose the pointer, so it is carried across.
    float* scale = b.scale;
    // Zero is the off state for whatever is not assigned below: deviation, both blocks, steady,
    // constrain_scale and the scale length.
    b = Batch{};
    b.scale = scale;
    b.events = d.events;
    b.min_pitch = d.min_pitch;
    b.max_pitch = d.max_pitch;
    b.min_pan = 0.1f;
    b.max_pan = 0.9f;
    b.min_amp = 0.1f;
    b.max_amp = 1.0f;
    b.min_dur_ms = DEFAULT_MIN_DUR_MS;
    b.max_dur_ms = DEFAULT_MAX_DUR_MS;
    b.horizon_ms = DEFAULT_HORIZON_MS;
    b.transpose = 1.0f;
    b.grist_usage = d.grist_usage;
    set_rate(b, sample_rate);
}

void grist(Batch& b, const Args& args, float sample_rate) {
    if (args.argc < GRIST_ARGUMENTS) {
        error("grist takes 10 arguments:");
        post("%s", b.grist_usage);
        return;
    }
    auto f = [&](long i) { return static_cast<float>(args.number(i)); };
    b.events = args.whole<std::int32_t>(0);
    b.horizon_ms = f(1);
    b.min_pitch = f(2);
    b.max_pitch = f(3);
    b.min_pan = f(4);
    b.max_pan = f(5);
    b.min_amp = f(6);
    b.max_amp = f(7);
    b.min_dur_ms = f(8);
    b.max_dur_ms = f(9);
    set_rate(b, sample_rate);
    // A lower bound of -2 becomes 2; the sign is dropped, not clamped to 0.
    b.min_pitch = std::fabs(b.min_pitch);
    b.max_pitch = std::fabs(b.max_pitch);
    // Below 0 the sine, and above 1 the cosine, would turn negative and invert one outlet.
    if (b.min_pan < 0) b.min_pan = 0;
    if (b.max_pan > 1) b.max_pan = 1;
    if (b.events < 0) b.events = 0;
}

void setscale(Batch& b, const Args& args) {
    // The array holds exactly SCALE_SIZE members, so a longer list would be written past its end.
    if (args.argc > SCALE_SIZE) {
        error("%d is the maximum size scale", static_cast<int>(SCALE_SIZE));
        return;
    }
    if (args.argc < 2) {
        error("there must be at least 2 members in scale");
        return;
    }
    // a negative member would run a grain's read position out of its buffer
    for (long i = 0; i < args.argc; ++i)
        if (args.number(i) < 0) {
            class_error("negative scale member %f refused", args.number(i));
            return;
        }
    // Copying starts only after the whole list has passed, so a refused message leaves the
    // previous scale intact.
    for (long i = 0; i < args.argc; ++i) b.scale[i] = static_cast<float>(args.number(i));
    b.scale_length = args.argc;
}

void set_events(Batch& b, double f) {
    if (f > 0)
        b.events = truncate<std::int32_t>(f);
    else
        post("events must be positive!");
}

void set_transpose(Batch& b, double f) {
    if (f > 0)
        b.transpose = static_cast<float>(f);
    else
        error("transpose factor must be greater than zero!");
}

void set_pitch_deviation(Batch& b, double f) {
    if (f >= 0)
        b.pitch_deviation = static_cast<float>(f);
    else
        error("pitch deviation must be positive");
}

// 0 (or below) is ignored: once set, a block stays on.
void set_low_block(Batch& b, double f) {
    if (f > 0) b.low_block = static_cast<float>(f);
}
void set_high_block(Batch& b, double f) {
    if (f > 0) b.high_block = static_cast<float>(f);
}

void set_steady(Batch& b, double f) {
    b.steady = flag(f);
}
void set_constrain_scale(Batch& b, double f) {
    b.constrain_scale = flag(f);
}

bool scale_defined(const Batch& b) {
    if (b.scale_length >= 2) return true;
    error("scale is undefined");
    return false;
}

Start draw_start(const Batch& b, long k) {
    Start s{};
    // Grain k starts at k/events of the horizon: 4 events over 44100 samples start at 0, 11025,
    // 22050 and 33075. The product is taken in long long because it can exceed a 32-bit long. The
    // division needs events above 0, which run_batch ensures.
    if (b.steady)
        s.delay = static_cast<long>((static_cast<long long>(k) * b.horizon_samples) / b.events);
    else
        s.delay = truncate<long>(draw_below<double>(0.0, static_cast<double>(b.horizon_samples)));
    // A draw below 1 truncates to 0, and run_batch then refuses the grain.
    s.duration = truncate<long>(draw_below<double>(b.min_dur_samples, b.max_dur_samples));
    s.gains = pan_gains(draw_below<double>(b.min_pan, b.max_pan));
    s.amplitude = draw_below<double>(b.min_amp, b.max_amp);
    return s;
}

// Needs at least 2 members, so scale_defined must have passed first; both walks also rely on
// ascending order.
Range constrained_range(const Batch& b) {
    const long last = b.scale_length - 1;
    const float* scale = b.scale;
    long i = 0;
    while (scale[i] < b.min_pitch && i < last) ++i;
    // The walk stops at the last member without testing it, so this also covers a scale whose last
    // member alone reaches min_pitch.
    if (i == last) return {0, last, Range::Miss::low};
    long j = last;
    while (scale[j] > b.max_pitch && j > 0) --j;
    // At least two members must lie within the bounds. With 100, 200, 300, 400 and bounds 150 to
    // 250, both walks stop at index 1 and the whole scale is used.
    if (j >= 1 && i < j) return {i, j, Range::Miss::none};
    return {0, last, Range::Miss::high};
}

float deviation(const Batch& b) {
    const double d = b.pitch_deviation;
    // Returns before drawing, so a batch without deviation takes nothing from the random sequence.
    if (d == 0) return 1.0f;
    // The bounds are reciprocals: a deviation of 0.5 gives factors from about 0.667 up to 1.5.
    const double hi = d + 1.0;
    return draw_below<double>(1.0 / hi, hi);
}

bool blocked(const Batch& b, float value, bool both) {
    bool out = false;
    if (b.low_block > 0 && value < b.low_block) {
        post("lowblock: aborted grain with %f frequency", static_cast<double>(value));
        // Both tests can hit only when the low threshold lies above the high one: with 200 and
        // 100, a value of 150 fails each.
        if (!both) return true;
        out = true;
    }
    if (b.high_block > 0 && value > b.high_block) {
        post("highblock: aborted grain with %f frequency, greater than %f",
             static_cast<double>(value), static_cast<double>(b.high_block));
        out = true;
    }
    return out;
}

void report_short(long count) {
    if (count > 0) class_error("%ld grains refused: duration below one sample", count);
}

bool duration_reachable(const Batch& b) {
    // the draws at the two ends of the remainder, whichever is longer
    const double lo = b.min_dur_samples, hi = b.max_dur_samples;
    const float first = draw_below_at(lo, hi, 0);
    const float last = draw_below_at(lo, hi, DRAW_MODULUS - 1);
    // Both ends are compared because the minimum may exceed the maximum. At 44100 Hz, 0.01 to 0.02
    // ms is 0.441 to 0.882 samples, so the batch is refused.
    if (truncate<long>(first > last ? first : last) >= 1) return true;
    class_error("batch refused: no grain of %f to %f ms lasts one sample",
                static_cast<double>(b.min_dur_ms), static_cast<double>(b.max_dur_ms));
    return false;
}

void report_refused_run() {
    class_error("batch ended: %ld grains in a row were refused", POOL_SIZE);
}

buffers::View bound_view(t_symbol* name, const t_buffer* bound) {
    const t_buffer* b = name ? buffers::find(name) : nullptr;
    // The stored pointer is only compared, never followed, since its buffer may be gone; the view
    // comes from the fresh lookup.
    if (!b || b != bound) return {};
    return buffers::View::of(b);
}

bool single_ready(const Args& args, long count, const char* usage) {
    if (!audio_running()) {
        error("scheduler halted until DSP is turned on.");
        return false;
    }
    if (args.size() < count) {
        error("grain takes %d arguments, not %d", static_cast<int>(count),
              static_cast<int>(args.size()));
        post("%s", usage);
        return false;
    }
    return true;
}

bool legal_duration(long duration_ms) {
    if (duration_ms > 0) return true;
    error("illegal duration:%f", static_cast<double>(duration_ms));
    return false;
}

bool legal_pan(double pan) {
    // NaN fails both comparisons and is refused too.
    if (pan >= 0 && pan <= 1) return true;
    error("illegal pan:%f", pan);
    return false;
}

void bind_mono(t_symbol* name, t_buffer*& bound, short& invalid, const char* channels_text) {
    const buffers::Rule mono{buffers::Channels::mono};
    t_buffer* b = buffers::bind(name, mono, [&](buffers::Failure f, t_buffer*) {
        if (f == buffers::Failure::no_such)
            class_error("no such buffer~ %s", name ? name->s_name : "");
        else
            error("%s", channels_text);
        // Only set here, never cleared, so a failure recorded earlier for the other buffer
        // survives; the caller zeroes it before binding the pair.
        invalid = 1;
    });
    if (b) bound = b;
}

// Both names are dereferenced, so neither may be null.
void post_info(long active, const t_symbol* wave_name, const t_symbol* window_name) {
    post("%d active grains", static_cast<int>(active));
    post("wavename %s", wave_name->s_name);
    post("windowname %s", window_name->s_name);
}

}  // namespace tk::grains
