// The Max stand-in host's DSP chain: "dsp64" to every signal object, the
// routines it adds, and the blocks run on double vectors.
#include "hosts/max/standin/state.h"

using namespace standin::core;

namespace standin::audio {

// Only the first call for an object counts; later ones return early, so proxies are never inserted
// twice.
void z_dsp_setup(t_pxobject* x, long signal_inlets) {
    Object* o = object_of(x);
    if (!o || o->dsp_set_up) return;
    o->dsp_set_up = true;
    o->signal_inlets = signal_inlets < 0 ? 0 : signal_inlets;
    x->z_count = static_cast<short>(o->signal_inlets);
    // Inlet 0 needs no proxy and must already be in the list, or the insert position would lie
    // past its end. With 3 signal inlets, proxies go in at 1 and 2, ahead of what stood there.
    for (long k = 1; k < o->signal_inlets; ++k)
        o->inlets.insert(o->inlets.begin() + k, {InletRec::Kind::proxy, k});
}
void z_dsp_free(t_pxobject* x) {
    if (Object* o = object_of(x)) forget_routines(o);
}
void z_add_signalmethod() {
    if (S().current) S().current->signal = true;
}
// S().building is set only while dsp_start calls an object's "dsp64". The routine is tied to that
// object, whose vectors run_audio hands it, whatever x is.
void dsp_add64(t_object* context, t_object* x, perform64_method fn, long, void* user) {
    if (context != &S().context || !S().building || !fn) {
        host_error("standin: dsp_add64 outside \"dsp64\"");
        return;
    }
    S().routines.push_back({x, fn, user, S().building});
}
float sys_getsr() {
    return static_cast<float>(S().sr);
}
int sys_getblksize() {
    return static_cast<int>(S().vs);
}
int sys_getmaxblksize() {
    return static_cast<int>(S().vs);
}
int sys_getdspstate() {
    return S().running ? 1 : 0;
}

}  // namespace standin::audio

namespace standin {

// Call this before dsp_start, which sizes the vectors, while run_audio passes the current size to
// the routines.
void set_audio(double sample_rate, long vector_size) {
    S().sr = sample_rate;
    S().vs = vector_size > 0 ? vector_size : 64;
}

// Stopping first empties the chain, so a restart does not add each routine twice. The block count
// restarts, but now_ms runs on.
void dsp_start() {
    dsp_stop();
    S().running = true;
    S().block = 0;
    const auto n = static_cast<std::size_t>(S().vs);
    for (auto& [x, o] : S().objects) {
        if (!o->dsp_set_up || !o->c->signal) continue;
        const Message* m = o->c->find("dsp64");
        if (!m) continue;
        const long nin = o->signal_inlets, nout = signal_outlet_count(x);
        const bool apart = reinterpret_cast<t_pxobject*>(x)->z_misc & Z_NO_INPLACE;
        o->ins.assign(static_cast<std::size_t>(nin), std::vector<double>(n, 0.0));
        o->outs.assign(static_cast<std::size_t>(nout), std::vector<double>(n, 0.0));
        o->in_ptrs.clear();
        o->out_ptrs.clear();
        for (auto& v : o->ins) o->in_ptrs.push_back(v.data());
        // Max may hand an outlet the vector of a connected inlet; an inlet
        // without a connection reads zeros every block
        auto connected = [&](long k) { return o->connected_inlets < 0 || k < o->connected_inlets; };
        // With 2 inlets, 1 of them connected, and 3 outlets, outlet 0 shares inlet 0's vector
        // while outlets 1 and 2 get their own. Sharing an unconnected inlet would let output
        // overwrite its zeros.
        for (long k = 0; k < nout; ++k)
            o->out_ptrs.push_back(!apart && k < nin && connected(k)
                                      ? o->ins[static_cast<std::size_t>(k)].data()
                                      : o->outs[static_cast<std::size_t>(k)].data());
        // Inlets come first, then outlets; a negative connected count means all are connected. 2
        // inlets with 1 connected and 1 connected outlet give 1, 0, 1.
        std::vector<short> counts(static_cast<std::size_t>(nin + nout), 1);
        for (long k = 0; k < nin; ++k)
            counts[static_cast<std::size_t>(k)] =
                o->connected_inlets < 0 || k < o->connected_inlets;
        for (long k = 0; k < nout; ++k)
            counts[static_cast<std::size_t>(nin + k)] =
                o->connected_outlets < 0 || k < o->connected_outlets;
        S().building = o.get();
        as<dsp64_method>(m->fn)(x, &S().context, counts.data(), S().sr, S().vs, 0);
        S().building = nullptr;
    }
}

// Vector sharing and the counts given to "dsp64" follow at the next dsp_start, but run_audio reads
// the inlet count at every call.
void connect(t_object* x, long signal_inlets, long signal_outlets) {
    if (Object* o = object_of(x)) {
        o->connected_inlets = signal_inlets;
        o->connected_outlets = signal_outlets;
    }
}

// The routines go first: deleted buffer records may be unmapped only once no routine can still
// reach them.
void dsp_stop() {
    S().running = false;
    S().routines.clear();
    release_deleted();
}

// Going block by block lets clocks and deferred work run between audio blocks.
void run(long blocks) {
    for (long b = 0; b < blocks; ++b) {
        run_audio(1);
        run_scheduler();
        run_main();
    }
}

// Time advances even with the DSP off: 64 samples at 48000 Hz add about 1.33 ms per block.
void run_audio(long blocks) {
    const double block_ms = 1000.0 * static_cast<double>(S().vs) / S().sr;
    for (long b = 0; b < blocks; ++b) {
        if (S().running) {
            in_perform = true;
            // a copy: a routine may not change the chain, but a test may look
            std::vector<Routine> chain = S().routines;
            // A negative count ends the loop at once, leaving every inlet as it is; 1 connected of
            // 3 clears inlets 1 and 2.
            for (auto& [x, o] : S().objects)
                for (long k = o->connected_inlets; k >= 0 && k < static_cast<long>(o->ins.size());
                     ++k)
                    std::fill(o->ins[static_cast<std::size_t>(k)].begin(),
                              o->ins[static_cast<std::size_t>(k)].end(), 0.0);
            for (const Routine& r : chain) {
                Object* o = r.o;
                r.fn(r.x, &S().context, o->in_ptrs.data(), static_cast<long>(o->in_ptrs.size()),
                     o->out_ptrs.data(), static_cast<long>(o->out_ptrs.size()), S().vs, 0, r.user);
            }
            in_perform = false;
        }
        ++S().block;  // what the clocks and deferred routines send counts after this block
        S().now_ms += block_ms;
    }
}

void run_scheduler() {
    run_clocks();
}

void run_main() {
    run_queue();
}

// Null until dsp_start has built the vectors. Where an outlet shares this memory, a block's output
// replaces the input, so refill it before each block.
double* input(t_object* x, long inlet) {
    Object* o = object_of(x);
    if (!o || inlet < 0 || inlet >= static_cast<long>(o->in_ptrs.size())) return nullptr;
    return o->in_ptrs[static_cast<std::size_t>(inlet)];
}
double* output(t_object* x, long outlet) {
    Object* o = object_of(x);
    if (!o || outlet < 0 || outlet >= static_cast<long>(o->out_ptrs.size())) return nullptr;
    return o->out_ptrs[static_cast<std::size_t>(outlet)];
}
long routines() {
    return static_cast<long>(S().routines.size());
}

}  // namespace standin
