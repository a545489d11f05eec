#include "tests/pd/standin_render.h"

#include <cstdlib>

#include "hosts/standin/host.h"

namespace tk::pd_compare {

bool render_standin(const Case& c, const std::string& plugins, const std::string& work,
                    std::vector<std::vector<float>>& out, std::string& why) {
    host::reset();
    host::set_plugin_dir(plugins);
    for (const TestBuffer& b : c.buffers) {
        host::buffer_new(b.name, 0, b.chans);
        host::buffer_fill(b.name, b.samples, b.chans);
    }
    t_object* x = host::create_text(c.object);
    if (!x) {
        why = "stand-in host: cannot create " + c.object;
        return false;
    }
    for (auto& m : c.messages) {
        long inlet = 0;
        // "@0 0.5" also yields inlet 0, so the changed text is what tells it from a plain message.
        std::string text = split_inlet(m, inlet);
        if (inlet > 0 || text != m)
            host::send_float(x, std::atof(text.c_str()), inlet);
        else
            host::send_text(x, text);
    }
    for (std::size_t k = 0; k < c.inputs.size(); ++k)
        host::connect(host::source(c.inputs[k]), 0, x, static_cast<long>(k));
    // An entry left null marks a control outlet for the collecting loop below.
    std::vector<t_object*> taps(static_cast<std::size_t>(c.outlets), nullptr);
    for (long o = 0; o < c.outlets; ++o) {
        bool control = false;
        for (long k : c.control) control |= k == o;
        if (!control) taps[static_cast<std::size_t>(o)] = host::tap(x, o);
    }
    host::dsp_start();
    // 4096 / 64 gives 64 blocks, so events numbered 0 to 63 are reached.
    for (long block = 0; block < N / BLOCK; ++block) {
        for (const auto& [at, m] : c.events) {
            if (at != block) continue;
            auto w = words(m);
            long inlet = 0;
            std::string text = split_inlet(m, inlet);
            if (w.size() >= 3 && w[0] == "buffer" && w[2] == "size")
                host::buffer_resize(w[1], std::atol(w[3].c_str()), std::atol(w[4].c_str()));
            else if (w.size() >= 4 && w[0] == "buffer" && w[2] == "read")
                host::buffer_read(w[1], work + "/" + w[3] + ".wav");
            else if (w.size() >= 3 && w[0] == "buffer" && w[2] == "delete")
                host::buffer_delete(w[1]);
            else if (text != m)
                host::send_float(x, std::atof(text.c_str()), inlet);
            else
                host::send_text(x, text);
        }
        host::run(1);
    }
    out.assign(static_cast<std::size_t>(c.outlets), {});
    for (long o = 0; o < c.outlets; ++o) {
        auto& v = out[static_cast<std::size_t>(o)];
        if (t_object* t = taps[static_cast<std::size_t>(o)]) {
            v = host::tapped(t);
            v.resize(N, 0.0f);
            continue;
        }
        v.assign(N, 0.0f);
        if (is_list_outlet(c, o)) {
            // The position carries on from one list to the next; atoms past the end are dropped
            // and unused samples stay 0.
            std::size_t next = 0;
            for (const auto& s : host::sent(x, o))
                for (const t_atom& a : s.atoms)
                    if (next < v.size())
                        v[next++] =
                            a.a_type == A_LONG ? static_cast<float>(a.a_w.w_long) : a.a_w.w_float;
            continue;
        }
        // a float sent after block b reaches a sig~ from block b on
        for (const auto& s : host::sent(x, o)) {
            if (s.atoms.empty()) continue;
            float value = static_cast<float>(s.atoms[0].a_type == A_LONG
                                                 ? static_cast<double>(s.atoms[0].a_w.w_long)
                                                 : s.atoms[0].a_w.w_float);
            // Each value fills everything to the end and later ones overwrite it: a float from
            // block 2 holds from sample 128 until one from block 5 takes over at 320. Samples
            // before the first float stay 0.
            for (long i = s.block * BLOCK; i < N; ++i) v[static_cast<std::size_t>(i)] = value;
        }
    }
    host::reset();
    return true;
}

}  // namespace tk::pd_compare
