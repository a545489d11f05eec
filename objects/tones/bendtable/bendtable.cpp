// bendtable~: waveshaping through a transfer table built as a weighted sum of
// Chebyshev polynomials. T_k maps cos(t) to cos(k t), so a full-scale sine
// comes out with harmonic k at the relative weight w_k (before the table is
// normalised to span -1..1).
#include <cmath>

#include "frame/frame.h"

namespace {

constexpr long TABLE_LENGTH = 65536;  // entries of the transfer table
constexpr long MAX_WEIGHTS = 256;     // capacity of the weight list

struct Bendtable {
    tk::t_pxobject header;
    // parameters
    float* weights;      // MAX_WEIGHTS entries, weight of T_k at index k
    long weight_count;   // weights in use
    float* build_table;  // TABLE_LENGTH entries, work area of the rebuild
    short mute;          // non-zero: output silent
    // perform state
    float* transfer_table;  // TABLE_LENGTH entries, read by perform
    long table_length;      // entries of both tables
};

constexpr const char* bendtable_inlets[] = {"(signal) Input"};
constexpr const char* bendtable_outlets[] = {"(signal) Output"};
constexpr tk::AssistTable bendtable_assist{bendtable_inlets, bendtable_outlets};

// Rebuilds the table from the weights. Entry i holds the function at
// x = 2i/L - 1. The result is scaled to span -1..1; min and max start at 1 and
// -1, so a function lying wholly above 1 keeps 1 as its minimum (and one wholly
// below -1 keeps -1 as its maximum). A flat function leaves the table as it was.
void bendtable_rebuild(Bendtable* x) {
    const long n = x->table_length;
    float* build = x->build_table;
    for (long i = 0; i < n; ++i) build[i] = 0.0f;
    const float length = static_cast<float>(n);
    for (long i = 0; i < n; ++i) {
        float step = static_cast<float>(i) / length;
        float pos = step + step - 1.0f;
        double angle = std::acos(static_cast<double>(pos));  // T_k(pos) = cos(k * angle)
        for (long k = 0; k < x->weight_count; ++k) {
            float w = x->weights[k];
            if (!(w > 0.0f)) continue;  // only weights above 0 count (NaN does not)
            build[i] = static_cast<float>(build[i] + w * std::cos(static_cast<double>(k) * angle));
        }
    }
    float lo = 1.0f;
    float hi = -1.0f;
    for (long i = 0; i < n; ++i) {
        if (build[i] < lo) lo = build[i];
        if (build[i] > hi) hi = build[i];
    }
    if (hi - lo == 0.0f) {
        tk::post("all zero function - watch out!");
        return;
    }
    const float span = hi - lo;
    for (long i = 0; i < n; ++i) x->transfer_table[i] = 2.0f * (build[i] - lo) / span - 1.0f;
}

Bendtable* bendtable_new(const tk::Args&) {  // arguments are ignored
    auto* x = tk::new_object<Bendtable>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->transfer_table = tk::new_array<float>(TABLE_LENGTH);
    x->build_table = tk::new_array<float>(TABLE_LENGTH);
    x->weights = tk::new_array<float>(MAX_WEIGHTS);
    if (!tk::allocated(x->transfer_table, x->build_table, x->weights)) return tk::out_of_memory(x);
    x->table_length = TABLE_LENGTH;
    x->weights[1] = x->weights[2] = x->weights[3] = 0.33f;
    x->weight_count = 4;
    bendtable_rebuild(x);
    return x;
}

void bendtable_free(Bendtable* x) {
    tk::z_dsp_free(&x->header);
    tk::free_array(x->transfer_table, TABLE_LENGTH);
    tk::free_array(x->build_table, TABLE_LENGTH);
    tk::free_array(x->weights, MAX_WEIGHTS);
}

// Input and output may share memory: each sample is read before it is written.
void bendtable_perform(Bendtable* x, const tk::Signals<1, 1>& s) {
    const float* in = s.in[0];
    float* out = s.out[0];
    const long n = s.n;
    const float* table = x->transfer_table;
    const float scale = 0.5f * static_cast<float>(x->table_length - 1);
    for (long i = 0; i < n; ++i) {
        float v = in[i];
        v = v > 1.0f ? 1.0f : (v >= -1.0f ? v : -1.0f);  // NaN reads as -1
        out[i] = table[static_cast<long>((v + 1.0f) * scale)];
    }
}

void bendtable_dsp(Bendtable* x, tk::t_signal** sp, short*) {
    tk::add_perform<bendtable_perform, &Bendtable::mute>(x, sp);
}

// "list": the numbers in order become w0, w1, ...; other atoms are skipped.
void bendtable_list(Bendtable* x, const tk::Args& args) {
    long taken = 0;
    long dropped = 0;
    for (long i = 0; i < args.size(); ++i) {
        if (!args.is_number(i)) continue;
        if (taken == MAX_WEIGHTS) {
            ++dropped;
            continue;
        }
        x->weights[taken++] = static_cast<float>(args.number(i));
    }
    if (dropped) tk::class_post("only %ld weights fit, %ld ignored", MAX_WEIGHTS, dropped);
    x->weight_count = taken;
    bendtable_rebuild(x);
}

}  // namespace

TK_MAIN {
    tk::class_new<bendtable_new, bendtable_free>("bendtable~");
    tk::dsp<bendtable_dsp>();
    tk::assist<bendtable_assist>();
    tk::message<bendtable_list>("list");
    tk::flag_message<&Bendtable::mute>("mute");
    tk::banner();
    return 0;
}
