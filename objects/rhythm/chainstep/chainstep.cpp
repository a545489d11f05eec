// chainstep~: a first-order chain of numbered events at a steady pace. Every
// event length the next event is drawn from the current event's row of the
// transition table; outlet 0 holds the current event's value and outlet 1
// ramps from 0 towards 1 over each event. Under manual override an event comes
// only on bang. Draws from the C library's rand(), which it does not seed.
#include <cmath>
#include <cstdlib>

#include "frame/frame.h"

namespace {

constexpr long MAX_EVENTS = 256;
constexpr long DEFAULT_EVENTS = 16;
constexpr long START_EVENTS = 4;
constexpr float START_VALUES[START_EVENTS] = {300, 400, 500, 600};
constexpr float START_ODDS[START_EVENTS][START_EVENTS] = {
    {0.0f, 0.5f, 0.5f, 0.0f},
    {0.25f, 0.5f, 0.0f, 0.25f},
    {1.0f, 0.0f, 0.0f, 0.0f},
    {0.33f, 0.33f, 0.34f, 0.0f},
};
constexpr long LONGEST_EVENT = 2147483647;  // samples
constexpr tk::ZeroRate chainstep_rate{{tk::Say::error, "zero sampling rate - set to 44100"}};

struct Chainstep {
    tk::t_pxobject header;
    // parameters
    long max_events;    // M, 2 to 256
    long events;        // L, 1 to M
    float* values;      // M values
    float* odds;        // M rows of M: row e holds the odds of what follows event e
    float tempo;        // beats per minute
    long subdiv;        // events per beat
    float sample_rate;  // above 0
    long event_length;  // samples, at least 1
    double ramp_step;   // 1 / event_length
    short manual;       // events only on bang
    short bang_pending;
    // perform state
    long current;  // current event, below M
    float value;   // its value
    long counter;  // samples into the current event
};

constexpr const char* chainstep_inlets[] = {"(bang/messages)"};
constexpr const char* chainstep_outlets[] = {"(signal) Output", "(signal) Sync"};
constexpr tk::AssistTable chainstep_assist{chainstep_inlets, chainstep_outlets};

// (60 / tempo) * sample_rate / subdiv, truncated. A tempo or subdivision of 0 (or one
// that makes the length negative) gives an event at every sample.
void chainstep_set_length(Chainstep* x) {
    double length = (60.0 / static_cast<double>(x->tempo)) * static_cast<double>(x->sample_rate) /
                    static_cast<double>(x->subdiv);
    if (!(length >= 1.0) || !std::isfinite(length))
        x->event_length = 1;
    else if (length >= static_cast<double>(LONGEST_EVENT))
        x->event_length = LONGEST_EVENT;
    else
        x->event_length = static_cast<long>(length);
    x->ramp_step = 1.0 / static_cast<double>(x->event_length);
}

// After a change of sample rate: the new event length, counted from 0.
void chainstep_rate_changed(Chainstep* x) {
    chainstep_set_length(x);
    x->counter = 0;
}

// Draws the event that follows the current one from its row of the table.
void chainstep_next(Chainstep* x) {
    float r = static_cast<float>(std::rand() % 32768) * (1.0f / 32768.0f);
    const float* row = x->odds + x->current * x->max_events;
    long next = 0;  // when the row sums to less than r
    for (long j = 0; j < x->events; ++j) {
        if (r < row[j]) {
            next = j;
            break;
        }
        r -= row[j];
    }
    x->current = next;
    x->value = x->values[next];
}

Chainstep* chainstep_new(double maximum) {
    auto* x = tk::new_object<Chainstep>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");  // sync, right
    tk::outlet_new(&x->header.z_ob, "signal");  // output, left
    long m = tk::truncate<int>(maximum);
    if (m < 2 || m > MAX_EVENTS) {
        tk::error("maximum event length limited to 256, set to 16 here");
        m = DEFAULT_EVENTS;
    }
    x->max_events = m;
    x->values = tk::new_array<float>(static_cast<std::size_t>(m));
    x->odds = tk::new_array<float>(static_cast<std::size_t>(m * m));
    if (!tk::allocated(x->values, x->odds)) return tk::out_of_memory(x);
    // the starting chain of four events, as far as the maximum allows
    x->events = m < START_EVENTS ? m : START_EVENTS;
    for (long e = 0; e < x->events; ++e) {
        x->values[e] = START_VALUES[e];
        for (long j = 0; j < x->events; ++j) x->odds[e * m + j] = START_ODDS[e][j];
    }
    x->current = 0;
    x->value = x->values[0];
    x->tempo = 60.0f;
    x->subdiv = 1;
    x->sample_rate = tk::new_sample_rate(chainstep_rate);
    chainstep_set_length(x);
    return x;
}

void chainstep_free(Chainstep* x) {
    tk::z_dsp_free(&x->header);
    auto m = static_cast<std::size_t>(x->max_events);
    tk::free_array(x->values, m);
    tk::free_array(x->odds, m * m);
}

void chainstep_perform(Chainstep* x, const tk::Signals<1, 2>& s) {
    float* out = s.out[0];
    float* sync = s.out[1];
    const long n = s.n;
    if (x->manual) {
        // bangs since the last block give one event, on its first sample
        for (long i = 0; i < n; ++i) {
            if (x->bang_pending) {
                chainstep_next(x);
                x->bang_pending = 0;
            }
            out[i] = x->value;
        }
        tk::write_zeros(sync, n);  // no ramp without a pace
        return;
    }
    long counter = x->counter;
    const long length = x->event_length;
    const double step = x->ramp_step;
    for (long i = 0; i < n; ++i) {
        if (++counter >= length) {
            chainstep_next(x);
            counter = 0;
        }
        out[i] = x->value;
        sync[i] = static_cast<float>(static_cast<double>(counter) * step);
    }
    x->counter = counter;
}

void chainstep_dsp(Chainstep* x, tk::t_signal** sp, short*) {
    tk::dsp_rate(x, x->sample_rate, sp, chainstep_rate, chainstep_rate_changed);
    tk::add_perform<chainstep_perform>(x, sp);
}

// ---- messages

void chainstep_values(Chainstep* x, const tk::Args& args) {
    if (args.size() != x->events) {
        tk::error("there must be %d values in this list", static_cast<int>(x->events));
        return;
    }
    for (long e = 0; e < args.size(); ++e) x->values[e] = static_cast<float>(args.number(e));
}

void chainstep_event_odds(Chainstep* x, const tk::Args& args) {
    if (args.size() != x->events + 1) {
        tk::error("there must be %d values in this list", static_cast<int>(x->events + 1));
        return;
    }
    long e = args.whole<int>(0);
    if (e < 0 || e >= x->events) {
        tk::error("attempt to set event outside range of 0 to %d", static_cast<int>(x->events - 1));
        return;
    }
    float* row = x->odds + e * x->max_events;
    float sum = 0.0f;
    for (long j = 0; j < x->events; ++j) {
        row[j] = static_cast<float>(args.number(j + 1));
        sum += row[j];
    }
    if (sum == 0.0f) {
        tk::error("zero sum for odds - this is a very bad thing");
        return;
    }
    if (sum != 1.0f)
        for (long j = 0; j < x->events; ++j) row[j] /= sum;
}

void chainstep_set_events(Chainstep* x, double f) {
    long n = tk::truncate<int>(f);
    if (n < 1 || n > x->max_events) {
        tk::error("%d is an illegal length", static_cast<int>(n));
        return;
    }
    x->events = n;
}

void chainstep_tempo(Chainstep* x, double t) {
    x->tempo = static_cast<float>(t);
    chainstep_set_length(x);
}

void chainstep_subdiv(Chainstep* x, double d) {
    x->subdiv = tk::truncate<int>(d);
    chainstep_set_length(x);
}

void chainstep_bang(Chainstep* x) {
    x->bang_pending = 1;
}

}  // namespace

TK_MAIN {
    tk::class_new<chainstep_new, chainstep_free>("chainstep~");
    tk::dsp<chainstep_dsp>();
    tk::assist<chainstep_assist>();
    tk::message<chainstep_values>("values");
    tk::message<chainstep_event_odds>("event_odds");
    tk::message<chainstep_set_events>("set_length");
    tk::message<chainstep_tempo>("tempo");
    tk::message<chainstep_subdiv>("subdiv");
    tk::flag_message<&Chainstep::manual>("manual_override");
    tk::on_bang<chainstep_bang>();
    tk::banner();
    return 0;
}
