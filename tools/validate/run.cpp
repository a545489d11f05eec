/*
 * Replays a scripted case against a host: each step becomes host calls on one object, and the
 * outcome is folded into a bit mask. The helpers at the top turn the case's plain values into what
 * the host takes: sample vectors, atoms and filled buffers. Within a run, the object pointer, the
 * sources by inlet and the taps carry state from one step to later ones. Output samples are
 * examined while the taps still exist, and the memory and perform counters only after teardown.
 */
#include "tools/validate/run.h"

#include <cmath>
#include <cstdint>
#include <map>

namespace tk::validate {
namespace {

constexpr long SOURCE_LENGTH = 4096;  // samples of a looped input

// Deterministic, so a case replays with identical samples. A zero or negative length gives an
// empty vector.
std::vector<float> noise(long n, std::uint32_t seed) {
    std::vector<float> v(static_cast<std::size_t>(n > 0 ? n : 0));
    // Forcing the low bit on makes an even seed share the sequence of the next odd one: 2 and 3
    // give the same samples.
    std::uint32_t s = seed | 1u;
    for (float& x : v) {
        s = s * 1664525u + 1013904223u;
        // The top 24 bits, 0 to 16777215, are centred by subtracting 8388608 and then divided by
        // 16777216, so samples run from -0.5 to just under 0.5.
        x = static_cast<float>(static_cast<int>(s >> 8) - (1 << 23)) / static_cast<float>(1 << 24);
    }
    return v;
}

std::vector<float> signal(Input kind) {
    std::vector<float> v(SOURCE_LENGTH, 0.0f);
    switch (kind) {
        case Input::silence:
            break;
        case Input::noise:
            v = noise(SOURCE_LENGTH, 99);
            break;
        case Input::dc:
            v.assign(SOURCE_LENGTH, 0.5f);
            break;
        case Input::clicks:
            // Clicks fall on 0, 100, ... 4000, which makes 41 of them; when the source loops, the
            // gap across the wrap is 96 samples instead of 100.
            for (long i = 0; i < SOURCE_LENGTH; i += 100) v[static_cast<std::size_t>(i)] = 1.0f;
            break;
        case Input::every_sample:
            v.assign(SOURCE_LENGTH, 1.0f);
            break;
        case Input::subnormal:
            // Below the smallest normal float, about 1.18e-38, so every sample is a denormal.
            v.assign(SOURCE_LENGTH, 1e-40f);
            break;
        case Input::nan:
            v.assign(SOURCE_LENGTH, std::nanf(""));
            break;
        case Input::pos_inf:
            v.assign(SOURCE_LENGTH, INFINITY);
            break;
        case Input::neg_inf:
            v.assign(SOURCE_LENGTH, -INFINITY);
            break;
    }
    return v;
}

t_atom atom(const Arg& a) {
    switch (a.kind) {
        case Arg::Kind::integer:
            return host::long_atom(a.i);
        case Arg::Kind::number:
            return host::float_atom(a.f);
        default:
            return host::sym_atom(a.s.c_str());
    }
}

// A missing buffer is first made with 0 frames; the frame count comes from the noise vector, which
// holds frames * chans values.
void fill(const std::string& name, long frames, long chans, std::uint32_t seed) {
    if (!host::buffer_get(name)) host::buffer_new(name, 0, chans);
    auto v = noise(frames * chans, seed);
    host::buffer_fill(name, v, chans);
}

}  // namespace

int run_case(const Case& c, const std::string& plugin_dir) {
    host::reset();
    host::set_plugin_dir(plugin_dir);
    host::set_sample_rate(c.sample_rate);
    host::set_vector_size(c.vector_size);
    t_object* x = nullptr;
    std::map<long, t_object*> sources;
    std::vector<t_object*> taps;
    std::uint32_t refills = 1;
    for (const Step& s : c.steps) {
        // This break leaves the step loop, not a switch: without an object, the first step that
        // needs one ends the script, while the checks and teardown below still run.
        if (!x && s.kind != Step::Kind::buffer && s.kind != Step::Kind::create) break;
        switch (s.kind) {
            case Step::Kind::buffer:
                fill(s.name, s.frames, s.chans, refills++);
                break;
            case Step::Kind::create: {
                std::vector<t_atom> args;
                for (const Arg& a : s.args) args.push_back(atom(a));
                x = host::create(c.class_name, args);
                break;
            }
            case Step::Kind::feed:
                if (s.inlet < host::signal_inlet_count(x)) {
                    t_object* src = host::source(signal(s.input), true);
                    host::connect(src, 0, x, s.inlet);
                    // Remembered for a later rebuild step; feeding the same inlet again replaces
                    // the entry.
                    sources[s.inlet] = src;
                }
                break;
            case Step::Kind::tap:
                for (long o = 0; o < host::outlet_count(x); ++o)
                    if (host::outlet_is_signal(x, o)) taps.push_back(host::tap(x, o));
                break;
            case Step::Kind::start:
                host::dsp_start();
                break;
            case Step::Kind::stop:
                host::dsp_stop();
                break;
            case Step::Kind::run:
                host::run(s.count);
                break;
            case Step::Kind::message:
                if (s.inlet < host::inlet_count(x)) {
                    std::vector<t_atom> args;
                    for (const Arg& a : s.args) args.push_back(atom(a));
                    host::send(x, s.selector, args, s.inlet);
                }
                break;
            case Step::Kind::number:
                if (s.inlet < host::inlet_count(x) && !s.args.empty()) {
                    const Arg& a = s.args[0];
                    // Every kind other than integer goes out as a float taken from a.f.
                    if (a.kind == Arg::Kind::integer)
                        host::send_int(x, a.i, s.inlet);
                    else
                        host::send_float(x, a.f, s.inlet);
                }
                break;
            case Step::Kind::bang:
                host::send_bang(x);
                break;
            // A buffer that doesn't exist yet is created with noise instead of being resized.
            case Step::Kind::resize:
                if (host::buffer_get(s.name))
                    host::buffer_resize(s.name, s.frames, s.chans);
                else
                    fill(s.name, s.frames, s.chans, refills++);
                break;
            case Step::Kind::refill:
                fill(s.name, s.frames, s.chans, refills++);
                break;
            case Step::Kind::clear:
                if (t_buffer* b = host::buffer_get(s.name)) {
                    // Sized from the buffer itself, so clearing keeps its current frames and
                    // channels.
                    std::vector<float> zeros(static_cast<std::size_t>(b->b_frames * b->b_nchans));
                    host::buffer_fill(s.name, zeros, b->b_nchans);
                }
                break;
            case Step::Kind::invalidate:
                if (host::buffer_get(s.name)) {
                    host::buffer_set_valid(s.name, false);
                    host::run(s.count);
                    // Looked up again because the run comes in between; validity is restored only
                    // if the name still resolves.
                    if (host::buffer_get(s.name)) host::buffer_set_valid(s.name, true);
                }
                break;
            case Step::Kind::remove:
                if (host::buffer_get(s.name)) host::buffer_delete(s.name);
                break;
            // Drops and remakes the same connection with the source kept from the feed step; an
            // inlet that was never fed is skipped.
            case Step::Kind::rebuild: {
                auto it = sources.find(s.inlet);
                if (it != sources.end()) {
                    host::disconnect(it->second, 0, x, s.inlet);
                    host::connect(it->second, 0, x, s.inlet);
                }
                break;
            }
            case Step::Kind::dblclick:
                host::dblclick(x);
                break;
        }
    }
    int faults = 0;
    // Only tame cases are held to finite output. The break ends the scan of one tap, and the next
    // tap is still read.
    if (c.tame)
        for (t_object* t : taps)
            for (float v : host::tapped(t))
                if (!std::isfinite(v)) {
                    faults |= NON_FINITE;
                    break;
                }
    host::dsp_stop();
    host::destroy_all();
    // Counted after destroy_all, so memory held by live objects isn't taken for a leak. Faults
    // combine: a leak plus a bad return gives 1 | 4 = 5.
    if (host::leaked_bytes() > 0 || host::ledger_errors() > 0) faults |= LEDGER;
    if (host::perform_allocations() > 0) faults |= PERFORM_ALLOCATION;
    if (host::bad_perform_returns() > 0) faults |= BAD_RETURN;
    host::reset();
    return faults;
}

}  // namespace tk::validate
