// The stand-in host: the DSP chain: perform routines, signal vectors, sources and taps, running
// blocks.
#include "hosts/standin/state.h"

namespace tk::host::detail {

// Adds a routine for the node whose "dsp" runs now (outside "dsp": ignored).
// words[0] is the routine, as perform routines count their arguments from 1.
void add_routine(perf_routine fn, std::span<const t_int> args) {
    State& st = S();
    // Only build_chain sets this, around one node's "dsp" call, so each routine gets the right
    // owner.
    if (!st.building) return;
    std::vector<t_int> words;
    words.push_back(reinterpret_cast<t_int>(fn));
    words.insert(words.end(), args.begin(), args.end());
    // True for a node's first routine only: run() then fills the node's zeroed and summed inlets
    // once per block, not again before its second routine.
    bool first = st.routines.empty() || st.routines.back().node != st.building;
    st.routines.push_back({st.building, fn, std::move(words), first});
}

// Class of the objects that play the samples held in their instance's data.
t_class* source_class;

// Class shared by taps and sinks; clear_taps recognises them by it.
t_class* tap_class;

// Plays data from the read position, which carries over from block to block. Past the end it gives
// zeros, or starts again when looping: three samples a b c fill a block of four as a b c a. Empty
// data gives silence either way.
t_int* source_perform(t_int* w) {
    auto* i = info(reinterpret_cast<t_object*>(w[1]));
    float* out = reinterpret_cast<float*>(w[2]);
    long n = static_cast<long>(w[3]);
    for (long k = 0; k < n; ++k) {
        if (i->loop && !i->data.empty() && i->read >= i->data.size()) i->read = 0;
        out[k] = i->read < i->data.size() ? i->data[i->read++] : 0.0f;
    }
    return w + 4;
}

void source_dsp(t_object* x, t_signal** sp, short*) {
    dsp_add(source_perform, 3, reinterpret_cast<t_int>(x), reinterpret_cast<t_int>(sp[0]->s_vec),
            static_cast<t_int>(sp[0]->s_n));
}

void* source_new(t_symbol*, long, t_atom*) {
    auto* x = static_cast<Probe*>(newobject(source_class));
    z_dsp_setup(&x->header, 0);
    outlet_new(&x->header.z_ob, "signal");
    return x;
}

// Appends each block to the instance's data, so a recording grows until clear_taps empties it.
t_int* tap_perform(t_int* w) {
    auto* i = info(reinterpret_cast<t_object*>(w[1]));
    float* in = reinterpret_cast<float*>(w[2]);
    long n = static_cast<long>(w[3]);
    if (!i->loop) i->data.insert(i->data.end(), in, in + n);  // a sink keeps nothing
    // The routine word and three arguments make four words; run() checks this position.
    return w + 4;
}

void tap_dsp(t_object* x, t_signal** sp, short*) {
    dsp_add(tap_perform, 3, reinterpret_cast<t_int>(x), reinterpret_cast<t_int>(sp[0]->s_vec),
            static_cast<t_int>(sp[0]->s_n));
}

void* tap_new(t_symbol*, long, t_atom*) {
    auto* x = static_cast<Probe*>(newobject(tap_class));
    z_dsp_setup(&x->header, 1);
    return x;
}

void probe_free(t_object* x) {
    z_dsp_free(reinterpret_cast<t_pxobject*>(x));
}

// ---- the DSP chain
float* new_vector() {
    // The state owns the array and the caller gets a bare pointer, good until clear_chain. Growth
    // of the owning list moves the owners, not the samples.
    auto v = std::make_unique<float[]>(static_cast<std::size_t>(S().vs));
    std::fill(v.get(), v.get() + S().vs, 0.0f);
    float* raw = v.get();
    S().vectors.push_back(std::move(v));
    return raw;
}

// (count, outlet vectors..., size): zeros on the outlets of an object without routines.
t_int* silence_perform(t_int* w) {
    // With two outlets the words are routine, 2, vector, vector, size: the size is w[4] and the
    // return is w + 5.
    long outs = static_cast<long>(w[1]);
    long n = static_cast<long>(w[2 + outs]);
    for (long k = 0; k < outs; ++k) std::fill_n(reinterpret_cast<float*>(w[2 + k]), n, 0.0f);
    return w + 3 + outs;
}

// These go together, since routines point to nodes and both hold bare pointers into the vectors.
void clear_chain() {
    S().routines.clear();
    S().nodes.clear();
    S().vectors.clear();
}

// Sorts the signal objects so that sources come before their readers, gives each inlet and outlet
// a vector, then calls each "dsp" method, which adds its routines through add_routine. Everything
// from the previous build is dropped first.
void build_chain() {
    State& st = S();
    clear_chain();
    // Cleared before the "dsp" methods run, so a change flagged by one of them still causes a
    // rebuild at the next block.
    st.dirty = false;
    // signal instances in dependency order (Kahn), creation order among equals
    std::vector<Instance*> all;
    for (auto& i : st.instances)
        if (i->c->signal) all.push_back(i.get());
    std::map<Instance*, int> indegree;
    std::map<Instance*, std::vector<Instance*>> next;
    // Makes a zero entry for each signal object; the count() test below then tells signal objects
    // from others.
    for (Instance* i : all) indegree[i];
    for (Instance* i : all)
        for (t_outlet* o : i->outlets)
            if (o->kind == t_outlet::Kind::signal)
                for (auto& l : o->links) {
                    Instance* to = info(l.to);
                    if (!indegree.count(to)) continue;
                    next[i].push_back(to);
                    // Two links between the same pair count twice here and are listed twice in
                    // next, so they cancel out when the source is placed.
                    ++indegree[to];
                }
    std::vector<Instance*> order;
    std::vector<bool> placed(all.size(), false);
    while (order.size() < all.size()) {
        bool progress = false;
        for (std::size_t k = 0; k < all.size(); ++k) {
            if (placed[k] || indegree[all[k]] > 0) continue;
            placed[k] = true;
            order.push_back(all[k]);
            for (Instance* t : next[all[k]]) --indegree[t];
            progress = true;
            // Starting again from the oldest keeps creation order among ready objects. With A, B,
            // C created in that order and C feeding A, the result is B, C, A.
            break;
        }
        if (!progress) {  // a signal loop: break it at the oldest instance left
            for (std::size_t k = 0; k < all.size(); ++k)
                if (!placed[k]) {
                    host_error("host: signal loop through %s", all[k]->c->base.name.c_str());
                    // The next pass places it. Links from the rest of the loop may later take its
                    // count below zero, which does no harm once it is placed.
                    indegree[all[k]] = 0;
                    break;
                }
        }
    }
    // outlet vectors and fan-out
    std::map<t_outlet*, float*> out_vec;
    // Outlets feeding each inlet, by object and inlet number; an outlet linked twice to one inlet
    // is listed, and summed, twice.
    std::map<std::pair<Instance*, long>, std::vector<t_outlet*>> feeds;
    for (Instance* i : order)
        for (t_outlet* o : i->outlets)
            if (o->kind == t_outlet::Kind::signal)
                for (auto& l : o->links) feeds[{info(l.to), l.inlet}].push_back(o);

    for (Instance* i : order) {
        auto node = std::make_unique<Node>();
        node->inst = i;
        long nin = i->signal_inlets;
        std::vector<t_outlet*> souts;
        for (t_outlet* o : i->outlets)
            if (o->kind == t_outlet::Kind::signal) souts.push_back(o);
        std::vector<float*> in_vecs(static_cast<std::size_t>(nin));
        std::vector<bool> reusable(static_cast<std::size_t>(nin), false);
        std::vector<short> counts;
        for (long k = 0; k < nin; ++k) {
            auto& src = feeds[{i, k}];
            // Connection counts go in the same order as the signals: inlets first, then outlets.
            counts.push_back(static_cast<short>(src.size()));
            if (src.empty()) {
                in_vecs[k] = new_vector();
                // run() zeroes this before each block, because an outlet sharing the vector may
                // have written over it.
                node->zero_inlets.push_back(in_vecs[k]);
                reusable[k] = true;
            } else if (src.size() == 1 && out_vec.count(src[0])) {
                in_vecs[k] = out_vec[src[0]];
                // The source's vector is read without a copy, so it may be overwritten only if no
                // other link reads it.
                reusable[k] = src[0]->links.size() == 1;
            } else {
                // several signals are summed; one that comes round a signal loop
                // (its outlet has no vector yet) adds nothing
                in_vecs[k] = new_vector();
                Node::Sum sum{in_vecs[k], {}};
                for (t_outlet* o : src)
                    if (auto v = out_vec.find(o); v != out_vec.end()) sum.srcs.push_back(v->second);
                node->sums.push_back(std::move(sum));
                reusable[k] = true;
            }
        }
        bool inplace_ok = !(reinterpret_cast<t_pxobject*>(i->x)->z_misc & Z_NO_INPLACE);
        for (std::size_t k = 0; k < souts.size(); ++k) {
            float* v = nullptr;
            // Outlet k may take over the vector of inlet k, never that of another inlet; the
            // object's routine then reads and writes the same memory.
            if (inplace_ok && k < in_vecs.size() && reusable[k]) v = in_vecs[k];
            if (!v) v = new_vector();
            out_vec[souts[k]] = v;
            counts.push_back(static_cast<short>(souts[k]->links.size()));
        }
        for (long k = 0; k < nin; ++k) node->signals.push_back({st.vs, in_vecs[k], st.sr});
        for (t_outlet* o : souts) node->signals.push_back({st.vs, out_vec[o], st.sr});
        std::vector<t_signal*> sp;
        // Pointers are taken only when the list is complete, so adding a signal cannot move one
        // already pointed to.
        for (auto& s : node->signals) sp.push_back(&s);
        auto it = i->c->base.messages.find(gensym("dsp"));
        Node* raw = node.get();
        st.building = raw;
        st.nodes.push_back(std::move(node));
        // Comparing with this count afterwards shows whether "dsp" added anything.
        std::size_t before = st.routines.size();
        if (it != i->c->base.messages.end()) {
            OwnerScope own(i);
            reinterpret_cast<dsp_method>(it->second.fn)(i->x, sp.data(), counts.data());
        }
        // An object that adds no routine (a refused binding, a zero rate) sounds
        // silent: its outlets, which may share an inlet's vector, are zeroed.
        if (st.routines.size() == before && !souts.empty()) {
            std::vector<t_int> args{static_cast<t_int>(souts.size())};
            for (t_outlet* o : souts) args.push_back(reinterpret_cast<t_int>(out_vec[o]));
            args.push_back(static_cast<t_int>(st.vs));
            add_routine(silence_perform, args);
        }
        // Reset only after the silence routine, which add_routine would otherwise ignore.
        st.building = nullptr;
    }
}

}  // namespace tk::host::detail

namespace tk {
using namespace tk::host;
using namespace tk::host::detail;

void dsp_add(perf_routine fn, long n, ...) {
    std::vector<t_int> args;
    va_list ap;
    va_start(ap, n);
    // Each argument is read as a full t_int, so callers must cast pointers and sizes to that type,
    // as source_dsp does.
    for (long k = 0; k < n; ++k) args.push_back(va_arg(ap, t_int));
    va_end(ap);
    add_routine(fn, args);
}

void dsp_addv(perf_routine fn, long n, t_int* args) {
    // A null list or a count below one gives a routine without arguments.
    add_routine(fn, {args, static_cast<std::size_t>(n > 0 && args ? n : 0)});
}

float sys_getsr() {
    return S().sr;
}

long sys_getblksize() {
    // The reported size can differ from the real one, which the signals carry in s_n.
    return S().reported_vs_set ? S().reported_vs : S().vs;
}

long sys_getdspstate() {
    return S().running ? 1 : 0;
}

}  // namespace tk

namespace tk::host {
using namespace tk::host::detail;

t_object* source(std::vector<float> samples, bool loop) {
    t_object* x = create("tk.source~");
    info(x)->data = std::move(samples);
    info(x)->loop = loop;
    return x;
}

void set_source(t_object* src, std::vector<float> samples) {
    if (Instance* i = info(src)) {
        // Playback restarts at the new first sample; the loop setting stays.
        i->data = std::move(samples);
        i->read = 0;
    }
}

t_object* tap(t_object* from, long outlet) {
    t_object* t = create("tk.tap~");
    if (!connect(from, outlet, t, 0)) {
        // A tap that could not be connected is not left behind.
        destroy(t);
        return nullptr;
    }
    return t;
}

t_object* sink(t_object* from, long outlet) {
    t_object* t = tap(from, outlet);
    // The loop flag, which sources use for repeating, makes tap_perform discard its input.
    if (t) info(t)->loop = true;
    return t;
}

// Returns the live recording, not a copy: it grows as blocks run and must not be used after the
// tap is destroyed.
const std::vector<float>& tapped(t_object* t) {
    static const std::vector<float> none;
    Instance* i = info(t);
    return i ? i->data : none;
}

void clear_taps() {
    for (auto& i : S().instances)
        if (i->c == tap_class) i->data.clear();
}

void set_sample_rate(float sr) {
    S().sr = sr;
    mark_dirty();
}

void set_vector_size(long n) {
    S().vs = n < 1 ? 1 : n;
    // Existing vectors have the old length while run() fills by the current one, so the chain must
    // be rebuilt before the next block.
    mark_dirty();
}

// Changes only what sys_getblksize answers; vectors and blocks keep their size.
void set_reported_vector_size(long n) {
    S().reported_vs = n;
    S().reported_vs_set = true;
}

float sample_rate() {
    return S().sr;
}

long vector_size() {
    return S().vs;
}

void dsp_start() {
    S().running = true;
    // The "dsp" methods run here at once, not at the first block.
    build_chain();
}

void dsp_stop() {
    S().running = false;
    clear_chain();
}

bool dsp_running() {
    return S().running;
}

// Blocks, time and scheduler advance even when DSP is stopped; only the routines are skipped.
void run(long blocks) {
    State& st = S();
    for (long b = 0; b < blocks; ++b) {
        if (st.running) {
            if (st.dirty) build_chain();
            for (Routine& r : st.routines) {
                Node* node = r.node;
                if (r.first_of_node) {
                    for (float* z : node->zero_inlets) std::fill(z, z + st.vs, 0.0f);
                    for (auto& s : node->sums) {
                        // Cleared before adding, since the vector still holds the last block's sum
                        // or what an in-place outlet wrote there.
                        std::fill(s.dst, s.dst + st.vs, 0.0f);
                        for (float* src : s.srcs)
                            for (long k = 0; k < st.vs; ++k) s.dst[k] += src[k];
                    }
                }
                t_int* w = r.words.data();
                t_int* ret;
                if (node->inst->c->internal) {
                    ret = r.fn(w);
                } else {
                    // Covers just the routine call of objects that are not the host's own.
                    guard::Watch watch;
                    ret = r.fn(w);
                }
                // A routine must return the position after its last argument: with three
                // arguments, w + 4. A wrong one is counted and reported, and the next routine
                // still runs from its own words.
                if (ret != w + r.words.size()) {
                    ++st.bad_returns;
                    host_error("host: %s perform routine returned a wrong position",
                               node->inst->c->base.name.c_str());
                }
            }
        }
        ++st.blocks;
        float sr = st.sr > 0 ? st.sr : 44100.0f;
        // 64 samples at 44100 Hz add about 1.45 ms.
        st.now_ms += 1000.0 * static_cast<double>(st.vs) / sr;
        // Runs after the block, with the time already at the block's end.
        run_scheduler();
    }
}

long blocks_run() {
    return S().blocks;
}

}  // namespace tk::host
