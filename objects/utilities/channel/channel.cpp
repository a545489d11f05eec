// channel~: picks one sample of each incoming block by its index and holds it
// for the whole output block (bin magnitudes arriving one per sample become
// the value of one bin).
#include <cstdint>

#include "frame/frame.h"

namespace {

struct Channel {
    tk::t_pxobject header;
    std::int32_t channel_index;  // sample of the block to pick; outside the block: zeros
};

tk::t_class* channel_class;

constexpr const char* channel_inlets[] = {"(signal) Input", "(int) Channel Number"};
constexpr const char* channel_outlets[] = {"(signal) Channel Value"};
constexpr tk::AssistTable channel_assist{channel_inlets, channel_outlets};

Channel* channel_new(double index) {
    auto* x = static_cast<Channel*>(tk::newobject(channel_class));
    tk::intin(&x->header.z_ob, 1);
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->channel_index = tk::truncate<std::int32_t>(index);
    return x;
}

// Input and output may share memory: the picked sample is read first.
tk::t_int* channel_perform(tk::t_int* w) {
    auto* x = tk::record_arg<Channel>(w, 1);
    const float* in = tk::vector_arg(w, 2);
    float* out = tk::vector_arg(w, 3);
    long n = tk::count_arg(w, 4);
    long index = x->channel_index;
    // Out of the block: zeros, since the outlet may hold the input's own vector.
    float v = (index >= 0 && index < n) ? in[index] : 0.0f;
    for (long i = 0; i < n; ++i) out[i] = v;
    return w + 5;
}

void channel_dsp(Channel* x, tk::t_signal** sp, short*) {
    tk::add_perform(channel_perform, x, sp[0]->s_vec, sp[1]->s_vec, sp[0]->s_n);
}

// "channel" with a float: a negative value is ignored.
void channel_channel(Channel* x, double f) {
    if (f >= 0) x->channel_index = tk::truncate<std::int32_t>(f);
}

// An integer at inlet 1: a negative value is ignored.
void channel_in1(Channel* x, long n) {
    if (n >= 0) x->channel_index = tk::truncate<std::int32_t>(static_cast<double>(n));
}

}  // namespace

TK_MAIN {
    tk::class_new<channel_new, tk::dsp_free_only<Channel>>(&channel_class, "channel~");
    tk::dsp<channel_dsp>();
    tk::assist<channel_assist>();
    tk::message<channel_channel>("channel");
    tk::on_inx<channel_in1>(1);
    tk::banner("channel~");
    return 0;
}
