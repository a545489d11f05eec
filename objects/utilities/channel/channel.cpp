// channel~: picks one sample of each incoming block by its index and holds it
// for the whole output block (bin magnitudes arriving one per sample become
// the value of one bin).
#include <cstdint>

#include "frame/frame.h"

namespace {

struct Channel {
    tk::t_pxobject header;
    // parameters
    std::int32_t channel_index;  // sample of the block to pick; outside the block: zeros
};

constexpr const char* channel_inlets[] = {"(signal) Input", "(int) Channel Number"};
constexpr const char* channel_outlets[] = {"(signal) Channel Value"};
constexpr tk::AssistTable channel_assist{channel_inlets, channel_outlets};

Channel* channel_new(double index) {
    auto* x = tk::new_object<Channel>();
    if (!x) return nullptr;
    tk::intin(&x->header.z_ob, 1);
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->channel_index = tk::truncate<std::int32_t>(index);
    return x;
}

// Input and output may share memory: the picked sample is read first.
void channel_perform(Channel* x, const tk::Signals<1, 1>& s) {
    const float* in = s.in[0];
    float* out = s.out[0];
    const long n = s.n;
    long index = x->channel_index;
    // Out of the block: zeros, since the outlet may hold the input's own vector.
    float v = (index >= 0 && index < n) ? in[index] : 0.0f;
    for (long i = 0; i < n; ++i) out[i] = v;
}

void channel_dsp(Channel* x, tk::t_signal** sp, short*) {
    tk::add_perform<channel_perform>(x, sp);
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
    tk::class_new<channel_new, tk::dsp_free_only<Channel>>("channel~");
    tk::dsp<channel_dsp>();
    tk::assist<channel_assist>();
    tk::message<channel_channel>("channel");
    tk::on_inx<channel_in1>(1);
    tk::banner();
    return 0;
}
