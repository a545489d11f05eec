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
    float* transfer_table;  // TABLE_LENGTH entries, read by perform
    float* build_table;     // TABLE_LENGTH entries, work area of the rebuild
    float* weights;         // MAX_WEIGHTS entries, weight of T_k at index k
    long table_length;      // entries of both tables
    long weight_count;      // weights in use
    short mute;             // non-zero: output silent
};

tk::t_class* bendtable_class;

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

Bendtable* bendtable_new(tk::t_symbol*, long, tk::t_atom*) {
    auto* x = static_cast<Bendtable*>(tk::newobject(bendtable_class));
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->transfer_table = tk::new_array<float>(TABLE_LENGTH);
    x->build_table = tk::new_array<float>(TABLE_LENGTH);
    x->weights = tk::new_array<float>(MAX_WEIGHTS);
    if (!x->transfer_table || !x->build_table || !x->weights) {
        tk::error("bendtable~: out of memory, output stays silent");
        return x;
    }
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
tk::t_int* bendtable_perform(tk::t_int* w) {
    auto* x = tk::record_arg<Bendtable>(w, 1);
    const float* in = tk::vector_arg(w, 2);
    float* out = tk::vector_arg(w, 3);
    long n = tk::count_arg(w, 4);
    if (x->mute) {
        tk::write_zeros(out, n);
        return w + 5;
    }
    const float* table = x->transfer_table;
    const float scale = 0.5f * static_cast<float>(x->table_length - 1);
    for (long i = 0; i < n; ++i) {
        float v = in[i];
        v = v > 1.0f ? 1.0f : (v >= -1.0f ? v : -1.0f);  // NaN reads as -1
        out[i] = table[static_cast<long>((v + 1.0f) * scale)];
    }
    return w + 5;
}

void bendtable_dsp(Bendtable* x, tk::t_signal** sp, short*) {
    if (x->table_length == 0) {  // the tables could not be allocated
        tk::add_zeros_perform(x, sp[0]->s_n, sp[1]->s_vec);
        return;
    }
    tk::add_perform(bendtable_perform, x, sp[0]->s_vec, sp[1]->s_vec, sp[0]->s_n);
}

// "list": the numbers in order become w0, w1, ...; other atoms are skipped.
void bendtable_list(Bendtable* x, tk::t_symbol*, long argc, tk::t_atom* argv) {
    if (x->table_length == 0) return;
    long taken = 0;
    long dropped = 0;
    for (long i = 0; i < argc; ++i) {
        const tk::t_atom& a = argv[i];
        if (a.a_type != tk::A_FLOAT && a.a_type != tk::A_LONG) continue;
        if (taken == MAX_WEIGHTS) {
            ++dropped;
            continue;
        }
        x->weights[taken++] =
            a.a_type == tk::A_FLOAT ? a.a_w.w_float : static_cast<float>(a.a_w.w_long);
    }
    if (dropped) tk::post("bendtable~: only %ld weights fit, %ld ignored", MAX_WEIGHTS, dropped);
    x->weight_count = taken;
    bendtable_rebuild(x);
}

}  // namespace

TK_MAIN {
    tk::class_new<bendtable_new, bendtable_free>(&bendtable_class, "bendtable~");
    tk::dsp<bendtable_dsp>();
    tk::assist<bendtable_assist>();
    tk::message<bendtable_list>("list");
    tk::flag_message<&Bendtable::mute>("mute");
    tk::banner("bendtable~");
    return 0;
}
