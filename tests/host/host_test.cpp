// The stand-in host's own behaviour, with small classes registered by the test.
#include <cstdlib>

#include "buffers/buffers.h"
#include "frame/frame.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::PluginTest;

// These classes test the host's side of perform routines (their words, their
// return positions), so they use the raw argument vector, not the frame's
// typed routines.
template <class R>
R* word_record(t_int* w, int i) {
    // Perform words are plain t_int values, so a pointer must be cast back to the type it had in
    // the add_words call. Nothing checks this, and a wrong index gives a wild pointer.
    return reinterpret_cast<R*>(w[i]);
}
float* word_vector(t_int* w, int i) {
    return reinterpret_cast<float*>(w[i]);
}
long word_count(t_int* w, int i) {
    return static_cast<long>(w[i]);
}
// Packs its arguments into perform words, one t_int each: pointers keep their bits, numbers are
// converted by value. The first argument is read as w[1] in the routine, so a call with n
// arguments pairs with a routine that returns w + n + 1.
template <class... A>
void add_words(perf_routine fn, A... args) {
    auto word = [](auto v) {
        if constexpr (std::is_pointer_v<decltype(v)>)
            return reinterpret_cast<t_int>(v);
        else
            return static_cast<t_int>(v);
    };
    dsp_add(fn, static_cast<long>(sizeof...(A)), word(args)...);
}

// ---- a probe class that records what reaches it
struct Probe {
    // Must stay the first field: clock routines and tests get a t_object* and cast it straight to
    // the whole struct.
    t_pxobject header;
    t_outlet* out;
    t_clock* clock;
    float* block;  // one allocation, to check the ledger
    // Counts perform calls in probe~ and float messages in echo~. In leaker~ it holds the block's
    // byte size for the next resize, and the value 1 also picks the perform routine there. Nothing
    // in the constructors sets it, so it relies on newobject giving zeroed memory.
    long calls;
};
// Filled in by class_new during registration; probe_new passes it to newobject, so no instance can
// be made before that.
t_class* probe_class;
// Written by the handlers in the order in which they run. Tests compare the whole vector, so an
// extra or misplaced call shows up as well as a missing one.
std::vector<std::string> heard;

// Takes its creation arguments untyped, as a count and atoms. Inlets and outlets are added right
// to left: the result is signal inlets 0 and 1, then ft1, in2 and ft3 as inlets 2 to 4, with the
// signal outlet as 0 and the float outlet as 1.
Probe* probe_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<Probe*>(newobject(probe_class));
    floatin(&x->header.z_ob, 3);  // made first: rightmost
    intin(&x->header.z_ob, 2);
    floatin(&x->header.z_ob, 1);  // made last: leftmost of the extra inlets
    z_dsp_setup(&x->header, 2);
    x->out = floatout(&x->header.z_ob);
    outlet_new(&x->header.z_ob, "signal");  // stands left of the float outlet
    x->block = new_array<float>(16);
    // The lambda captures nothing, so it converts to the plain function pointer a clock takes; the
    // instance comes back as the object argument. It logs before it sends, so "clock" precedes
    // whatever the outlet sets off.
    x->clock = clock_new(&x->header.z_ob, [](t_object* o) {
        heard.push_back("clock");
        outlet_float(reinterpret_cast<Probe*>(o)->out, 1.5);
    });
    // Without arguments the entry is "new " with its trailing space, and the expected vectors in
    // the tests spell it that way.
    heard.push_back("new " + host::atoms_text({argv, static_cast<std::size_t>(argc)}));
    return x;
}
// The count 16 has to match the one given to new_array in probe_new, since the ledger works on
// byte sizes.
void probe_free(Probe* x) {
    z_dsp_free(&x->header);
    clock_free(x->clock);
    free_array(x->block, 16);
}
// z_in tells at which inlet the number arrived, which lets one handler serve both signal inlets.
// std::to_string writes six decimals, so 0.5 at inlet 1 is logged as "float 1 0.500000".
void probe_float(Probe* x, double f) {
    heard.push_back("float " + std::to_string(x->header.z_in) + " " + std::to_string(f));
}
void probe_ft(Probe*, double f) {
    heard.push_back("ft " + std::to_string(f));
}
void probe_ft3(Probe*, double f) {
    heard.push_back("ft3 " + std::to_string(f));
}
void probe_in2(Probe*, long n) {
    heard.push_back("in2 " + std::to_string(n));
}
void probe_two(Probe*, double a, long b) {
    heard.push_back("two " + std::to_string(a) + " " + std::to_string(b));
}
void probe_name(Probe*, t_symbol* s) {
    heard.push_back(std::string("name ") + s->s_name);
}
// Registered for both "any" and "list". It logs the selector first, so the tests can tell which of
// the two names brought the message here.
void probe_any(Probe*, t_symbol* s, long argc, t_atom* argv) {
    heard.push_back(std::string(s->s_name) + " " +
                    host::atoms_text({argv, static_cast<std::size_t>(argc)}));
}
// A delay of 0 does not run the routine inside this call; it waits for the next host::run.
void probe_arm(Probe* x) {
    clock_delay(x->clock, 0);
}
// Reads the five words in the order in which probe_dsp added them: instance, left inlet, right
// inlet, outlet, vector size.
t_int* probe_perform(t_int* w) {
    auto* x = word_record<Probe>(w, 1);
    float* a = word_vector(w, 2);
    float* b = word_vector(w, 3);
    float* out = word_vector(w, 4);
    long n = word_count(w, 5);
    ++x->calls;
    // The outlet may share its vector with an inlet, so both inputs at index i are read before
    // out[i] is written. The factor 10 shows which inlet a value came through: 3 on the left and 4
    // on the right give 43.
    for (long i = 0; i < n; ++i) out[i] = a[i] + 10 * b[i];
    // Five argument words plus one more, so the chain goes on at the word after this routine's
    // last argument.
    return w + 6;
}
std::vector<std::string> dsp_log;
// Vectors come as inlets left to right, then the outlet, so sp[2] is the outlet. A log entry is
// the three connection counts followed by whether the left inlet and the outlet share memory: "101
// shared" means one connection on the left, none on the right, one on the outlet, and one vector
// for both ends.
void probe_dsp(Probe* x, t_signal** sp, short* count) {
    dsp_log.push_back(std::to_string(count[0]) + std::to_string(count[1]) +
                      std::to_string(count[2]) +
                      (sp[0]->s_vec == sp[2]->s_vec ? " shared" : " apart"));
    add_words(probe_perform, x, sp[0]->s_vec, sp[1]->s_vec, sp[2]->s_vec, sp[0]->s_n);
}
// These texts go by position from left to right, the reverse of the order in which probe_new makes
// the extra inlets.
constexpr const char* probe_in[] = {"(signal) A", "(signal) B", "(float) One", "(int) Two"};
constexpr const char* probe_outs[] = {"(signal) Out", "(float) Value"};
constexpr AssistTable probe_assist{probe_in, probe_outs};

// Runs before every test of the fixture, but a class stays registered across tests, hence the
// early return. The calls after class_new name no class and apply to the one just made, so they
// must follow it directly.
void register_probe() {
    if (host::class_loaded("probe~")) return;
    class_new<probe_new, probe_free>(&probe_class, "probe~");
    dsp<probe_dsp>();
    assist<probe_assist>();
    on_float<probe_float>();
    on_ftx<probe_ft>(1);
    on_inx<probe_in2>(2);
    on_ftx<probe_ft3>(3);
    // The first number is required; the second may be left out and is then 0. Both are converted
    // to the handler's parameter types before the call.
    message<probe_two, A_FLOAT, A_DEFLONG>("two");
    message<probe_name>("name");
    message<probe_any>("any");
    // With a "list" handler present, a list at the left inlet is delivered whole, even one that
    // holds a single number.
    message<probe_any>("list");
    message<probe_arm>("arm");
}

// a class whose perform routine allocates
t_class* bad_class;
// Sets up a signal inlet but no clock or block, which is why the class is registered with
// dsp_free_only and not with probe_free.
Probe* bad_new() {
    auto* p = static_cast<Probe*>(newobject(bad_class));
    z_dsp_setup(&p->header, 1);
    return p;
}
t_int* bad_perform(t_int* w) {
    // The volatile pointer keeps the compiler from dropping the malloc and free pair, which it may
    // do when the result is unused. Without it there might be no allocation to count.
    void* volatile p = std::malloc(8);
    std::free(p);
    return w + 3;
}
void bad_dsp(Probe* x, t_signal** sp, short*) {
    add_words(bad_perform, x, sp[0]->s_n);
}

class Host : public PluginTest {
  protected:
    // The base fixture comes first, so the host is ready before the class is registered. The logs
    // are globals shared by the tests and have to start empty.
    void SetUp() override {
        PluginTest::SetUp();
        register_probe();
        heard.clear();
        dsp_log.clear();
    }
};

TEST_F(Host, DispatchConvertsArgumentsByType) {
    t_object* x = host::create_text("probe~ 1 two 3.5");
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(host::send_text(x, "two 2.5 7"));
    EXPECT_TRUE(host::send_text(x, "two 3"));      // optional integer absent: 0
    EXPECT_TRUE(host::send_text(x, "two 1 4.9"));  // float to integer: truncated
    EXPECT_FALSE(host::send_text(x, "two"));       // required float missing
    EXPECT_FALSE(host::send_text(x, "name 3"));    // symbol wanted
    EXPECT_TRUE(host::send_text(x, "name drums"));
    EXPECT_TRUE(host::send_text(x, "any 1 b 2.5"));
    EXPECT_FALSE(host::send_text(x, "nothing"));
    EXPECT_FALSE(host::send_text(x, "dsp"));  // internal messages are not for users
    // Refused messages leave no entry here, which shows that the handler was not called with
    // partly converted arguments. They appear as console lines instead.
    EXPECT_EQ(heard, (std::vector<std::string>{"new 1 two 3.5", "two 2.500000 7", "two 3.000000 0",
                                               "two 1.000000 4", "name drums", "any 1 b 2.5"}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"probe~: bad arguments for message \"two\"",
                                                 "probe~: bad arguments for message \"name\"",
                                                 "probe~: doesn't understand \"nothing\"",
                                                 "probe~: doesn't understand \"dsp\""}));
}

TEST_F(Host, OneNumberListReachesListHandlerWhenThereIsOne) {
    t_object* x = host::create_text("probe~");
    EXPECT_TRUE(host::send(x, "list", {host::float_atom(1.5)}));
    // Inlet 1 is a signal inlet, so the one-number list is unpacked and goes to the float handler.
    // The integer atom 2 arrives as 2.000000.
    EXPECT_TRUE(host::send(x, "list", {host::long_atom(2)}, 1));  // a signal inlet: the number
    EXPECT_EQ(heard, (std::vector<std::string>{"new ", "list 1.5", "float 1 2.000000"}));
}

TEST_F(Host, ParsesDecimalNumbersOnly) {
    auto atoms =
        host::parse_atoms("1 -2.5 1e3 inf nan 0x1f - . drums +7 1e999 99999999999999999999");
    ASSERT_EQ(atoms.size(), 12u);
    std::vector<short> types;
    for (auto& a : atoms) types.push_back(a.a_type);
    // Words such as inf, nan and 0x1f, which C's own number parsing would take, stay symbols.
    // 1e999 is beyond the range of a double and stays a symbol too, while the twenty-digit integer
    // does not fit 64 bits and becomes a float near 1e20.
    EXPECT_EQ(types, (std::vector<short>{A_LONG, A_FLOAT, A_FLOAT, A_SYM, A_SYM, A_SYM, A_SYM,
                                         A_SYM, A_SYM, A_LONG, A_SYM, A_FLOAT}));
    EXPECT_EQ(atoms[2].a_w.w_float, 1000.0f);
    EXPECT_EQ(atoms[9].a_w.w_long, 7);
    EXPECT_EQ(atoms[11].a_w.w_float, 1e20f);
    EXPECT_EQ(std::string(atoms[3].a_w.w_sym->s_name), "inf");
}

TEST_F(Host, ClassNamesNeverLeaveThePluginFolder) {
    // A name that is a path, relative or absolute, yields no object.
    EXPECT_EQ(host::create_text("../lib/libtkhost"), nullptr);
    EXPECT_EQ(host::create_text("/tmp/x"), nullptr);
}

TEST_F(Host, InletsStandInOrderOfCreation) {
    t_object* x = host::create_text("probe~");
    // Two signal inlets plus the three extra ones from probe_new.
    ASSERT_EQ(host::inlet_count(x), 5);
    // 0, 1 signal; then ft1, in2, ft3 left to right
    host::send_float(x, 0.5, 1);
    host::send_float(x, 1.0, 2);
    // Inlet 3 belongs to the integer handler, so 2.7 is truncated to 2. In the next line an
    // integer sent to a float inlet is converted the other way, to 4.0.
    host::send_float(x, 2.7, 3);
    host::send_int(x, 4, 4);
    host::send_float(x, 9, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"new ", "float 1 0.500000", "ft 1.000000", "in2 2",
                                               "ft3 4.000000", "float 0 9.000000"}));
    EXPECT_EQ(host::assist(x, 1, 3), "(int) Two");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Out");
    EXPECT_TRUE(host::outlet_is_signal(x, 0));
    EXPECT_FALSE(host::outlet_is_signal(x, 1));
    // probe_in has four texts, numbered 0 to 3. Index 5 is past them, so the text passed in comes
    // back unchanged.
    EXPECT_EQ(host::assist(x, 1, 5, "same"), "same");
}

TEST_F(Host, ChainRunsInSignalOrderAndSharesVectorsWhenAllowed) {
    // Made before a on purpose: the expected log has a's entry first, so the order must come from
    // the connections and not from creation.
    t_object* b = host::create_text("probe~ b");
    t_object* a = host::create_text("probe~ a");
    t_object* src = host::source({1, 2, 3, 4}, true);
    host::set_vector_size(4);
    ASSERT_TRUE(host::connect(src, 0, a, 0));
    ASSERT_TRUE(host::connect(a, 0, b, 1));  // b after a, though made first
    t_object* t = host::tap(b, 0);
    // The "dsp" methods run inside this call, which is why dsp_log can be checked before a block
    // has run.
    host::dsp_start();
    // a: inlet 0 from a source feeding only it (shareable); b: inlet 0 unconnected
    EXPECT_EQ(dsp_log, (std::vector<std::string>{"101 shared", "011 shared"}));
    host::run(2);
    // a passes the source through, as its right inlet is silent. b receives that on its right, so
    // 1 becomes 0 + 10 * 1 = 10. The source repeats its four values in the second block.
    EXPECT_EQ(host::tapped(t), (std::vector<float>{10, 20, 30, 40, 10, 20, 30, 40}));
    // the no-in-place bit keeps them apart
    reinterpret_cast<t_pxobject*>(a)->z_misc |= Z_NO_INPLACE;
    dsp_log.clear();
    // Sharing is decided when the chain is built, so the changed bit takes effect with this second
    // start. Index 0 is a, which still stands before b.
    host::dsp_start();
    EXPECT_EQ(dsp_log[0], "101 apart");
}

TEST_F(Host, SignalsFromSeveralOutletsAreSummed) {
    t_object* s1 = host::source({1, 1}, true);
    t_object* s2 = host::source({2, 2}, true);
    t_object* p = host::create_text("probe~");
    host::set_vector_size(2);
    host::connect(s1, 0, p, 0);
    host::connect(s2, 0, p, 0);
    t_object* t = host::tap(p, 0);
    host::dsp_start();
    host::run(1);
    // The two sources add up to 1 + 2 = 3 at the left inlet, and the unconnected right one
    // contributes 10 * 0.
    EXPECT_EQ(host::tapped(t), (std::vector<float>{3, 3}));
}

TEST_F(Host, ClocksRunAfterTheBlockAndQueueCanBeHeld) {
    t_object* x = host::create_text("probe~");
    t_object* y = host::create_text("probe~");
    host::connect(x, 1, y, 2);  // the float outlet into y's "(float) One"
    host::send_text(x, "arm");
    EXPECT_EQ(heard.size(), 2u);  // nothing before a tick
    host::run(1);
    // x's clock routine sends 1.5 from its float outlet, and y's handler has logged it before the
    // same host::run returns.
    EXPECT_EQ(heard, (std::vector<std::string>{"new ", "new ", "clock", "ft 1.500000"}));
    // deferred routines: held back for two ticks, then run in order
    static std::vector<int> order;
    // The vector is static so that the lambdas can use it without a capture; with one they would
    // not convert to the function pointer defer_low takes. It outlives the test and is therefore
    // emptied by hand.
    order.clear();
    host::hold_queue(2);
    defer_low(
        x, [](t_object*, t_symbol*, short, t_atom*) { order.push_back(1); }, nullptr, 0, nullptr);
    defer_low(
        y, [](t_object*, t_symbol*, short, t_atom*) { order.push_back(2); }, nullptr, 0, nullptr);
    host::run(2);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(host::queued(), 2);
    host::run(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(Host, LedgerSeesLeaksAndPerformAllocations) {
    t_object* x = host::create_text("probe~");
    // The block of 16 floats is all the ledger counts for this instance, so the clock made in
    // probe_new is not in the sum.
    EXPECT_EQ(host::outstanding_bytes(x), 16 * sizeof(float));
    host::destroy(x);
    EXPECT_EQ(host::leaked_bytes(), 0u);
    // the guard counts an allocation made inside a perform routine
    if (!host::class_loaded("bad~")) {
        // Registered here and not in the fixture, since only this test uses it. The guard keeps a
        // repeated run in the same process from registering it twice.
        class_new<bad_new, dsp_free_only<Probe>>(&bad_class, "bad~");
        dsp<bad_dsp>();
    }
    t_object* b = host::create_text("bad~");
    ASSERT_NE(b, nullptr);
    host::dsp_start();
    host::run(1);
    EXPECT_EQ(host::perform_allocations(), 1);
    host::dsp_stop();
    host::destroy(b);
    host::reset();  // clears the count for the fixture's own check
}

TEST_F(Host, BufferLifeCycle) {
    t_symbol* name = gensym("drums");
    EXPECT_EQ(buffers::find(name), nullptr);
    t_buffer* b = host::buffer_new("drums", 10, 2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(buffers::find(name), b);
    EXPECT_EQ(b->b_frames, 10);
    EXPECT_EQ(b->b_nchans, 2);
    EXPECT_EQ(b->b_valid, 1);
    std::vector<float> data{1, 2, 3, 4, 5, 6};
    // Filling sets the shape anew: six samples over three channels make two frames, whatever size
    // the buffer was made with.
    host::buffer_fill("drums", data, 3);
    EXPECT_EQ(b->b_frames, 2);
    EXPECT_EQ(b->b_nchans, 3);
    // Samples are interleaved, so frame 1, channel 2 is index 1 * 3 + 2 = 5, the last value of
    // data.
    EXPECT_EQ(buffers::View::of(b).at(1, 2), 6.0f);
    EXPECT_EQ(buffers::View::of(b).at(2, 0), 0.0f);  // outside: 0
    // Growing from two frames to four keeps the old samples, so index 5 still holds 6. Index 3 * 3
    // is the start of the last new frame and reads 0.
    host::buffer_resize("drums", 4, 3);
    EXPECT_EQ(b->b_samples[3 * 3], 0.0f);
    EXPECT_EQ(b->b_samples[5], 6.0f);
    host::buffer_set_valid("drums", false);
    EXPECT_EQ(b->b_valid, 0);
    // The buffer is marked invalid at this point, and the request to open its view is counted all
    // the same.
    buffers::open_view(name);
    EXPECT_EQ(host::buffer_views_opened("drums"), 1);
    // another class under the name is no buffer
    t_object* p = host::create_text("probe~");
    // find has to look at the class of the object behind the symbol; that something is bound to
    // the name is not enough.
    host::bind("other", p);
    EXPECT_EQ(buffers::find(gensym("other")), nullptr);
    // Deleting also clears the symbol's s_thing. From here on b points to an object that is gone
    // and must not be used.
    host::buffer_delete("drums");
    EXPECT_EQ(buffers::find(name), nullptr);
    EXPECT_EQ(name->s_thing, nullptr);
}

TEST_F(Host, SoundFilesRoundTrip) {
    host::buffer_new("a", 0, 1);
    // These values are exact in binary, so the round trip can be compared for equality and needs
    // no tolerance.
    std::vector<float> data{0.5f, -0.5f, 0.25f, 0.0f};
    host::buffer_fill("a", data, 2);
    std::string path = ::testing::TempDir() + "/tk_round.wav";
    std::string why;
    ASSERT_TRUE(host::buffer_write("a", path, &why)) << why;
    // Made with no frames and one channel, so the two frames and two channels checked below can
    // come only from the file.
    host::buffer_new("b", 0, 1);
    ASSERT_TRUE(host::buffer_read("b", path, &why)) << why;
    t_buffer* b = host::buffer_get("b");
    ASSERT_EQ(b->b_frames, 2);
    ASSERT_EQ(b->b_nchans, 2);
    EXPECT_EQ(std::vector<float>(b->b_samples, b->b_samples + 4), data);
    EXPECT_FALSE(host::buffer_read("b", "/nonexistent.wav", &why));
    EXPECT_EQ(b->b_frames, 2);  // a failed read changes nothing
}

}  // namespace

// ---------------------------------------------------------------------------
// Scheduler, chain, ledger and buffers under change.

namespace {

// ---- a clock that re-arms itself a given number of times and may arm another
struct Ticker {
    t_pxobject header;
    t_clock* clock;
    long rearm;  // how many more times the routine arms its own clock with 0 ms
    long fired;
};
t_class* ticker_class;
t_clock* arm_next = nullptr;  // armed by the next ticker routine that runs
// One entry per clock routine run: the host's block number, then how often that instance has
// fired. "2 2" is the second firing, in block 2.
std::vector<std::string> ticks;

// Sets up no signal inlets, so ticker_free has no z_dsp_free to match; the clock is all it must
// release.
Ticker* ticker_new(t_symbol* name) {
    auto* x = static_cast<Ticker*>(newobject(ticker_class));
    x->clock = clock_new(&x->header.z_ob, [](t_object* o) {
        auto* t = reinterpret_cast<Ticker*>(o);
        ++t->fired;
        ticks.push_back(std::to_string(host::blocks_run()) + " " + std::to_string(t->fired));
        // Armed from inside its own routine with delay 0, the clock must wait for the next tick.
        // If it ran again in the same pass, the block numbers in ticks would repeat.
        if (t->rearm > 0) {
            --t->rearm;
            clock_delay(t->clock, 0);
        }
        // exchange clears arm_next before arming, so a single routine uses it up. Left set, it
        // would make each later routine arm that clock again.
        if (t_clock* c = std::exchange(arm_next, nullptr)) clock_delay(c, 0);
    });
    (void)name;
    return x;
}
void ticker_free(Ticker* x) {
    clock_free(x->clock);
}
// n counts the further runs, so the routine fires n + 1 times: "rearm 2" fires three times, "rearm
// 0" once.
void ticker_rearm(Ticker* x, long n) {
    x->rearm = n;
    clock_delay(x->clock, 0);
}
void ticker_delay(Ticker* x, long ms) {
    clock_delay(x->clock, ms);
}

void register_ticker() {
    if (host::class_loaded("ticker~")) return;
    class_new<ticker_new, ticker_free>(&ticker_class, "ticker~");
    message<ticker_rearm>("rearm");
    message<ticker_delay>("delay");
}

// ---- typed creation arguments
struct Typed {
    t_pxobject header;
    double f;
    long n;
    t_symbol* s;
};
t_class* typed_class;
// The host converts the atoms to these types before the call, so the constructor just stores them.
// If an argument cannot be converted, creation fails with a console line.
Typed* typed_new(double f, long n, t_symbol* s) {
    auto* x = static_cast<Typed*>(newobject(typed_class));
    x->f = f;
    x->n = n;
    x->s = s;
    return x;
}

// ---- an object whose "dsp" adds no routine
t_class* quiet_class;
Probe* quiet_new() {
    auto* x = static_cast<Probe*>(newobject(quiet_class));
    z_dsp_setup(&x->header, 1);
    outlet_new(&x->header.z_ob, "signal");
    return x;
}
// Adds nothing to the chain, so no routine writes the outlet's vector and the host has to silence
// it.
void quiet_dsp(Probe*, t_signal**, short*) {}

// ---- ledger faults
t_class* leaker_class;
// The block is 32 bytes while calls stays 0. A caller of "grow" must therefore free and null this
// block first, or the old size passed on would be wrong.
Probe* leaker_new() {
    auto* x = static_cast<Probe*>(newobject(leaker_class));
    x->block = static_cast<float*>(t_getbytes(32));
    return x;
}
void leaker_free(Probe*) {}  // forgets its block
// Passes the size remembered in calls as the old size and then stores the new one, so that the
// next "grow" describes the block correctly.
void leaker_grow(Probe* x, long bytes) {
    x->block = static_cast<float*>(t_resizebytes(x->block, static_cast<std::size_t>(x->calls),
                                                 static_cast<std::size_t>(bytes)));
    x->calls = bytes;
}
// Frees 32 bytes as 31. The ledger must record the mismatch as an error and still take the block
// off its books.
void leaker_wrong_free(Probe* x) {
    t_freebytes(x->block, 31);
    x->block = nullptr;
}
t_int* short_perform(t_int* w) {
    return w + 1;  // one word short
}
// Over-aligned new uses its own overload of operator new, so this checks that the guard watches
// that path as well as malloc.
t_int* aligned_perform(t_int* w) {
    auto* p = new (std::align_val_t(64)) float[4];
    ::operator delete[](p, std::align_val_t(64));
    return w + 2;
}
// One class covers both faults: a test sets calls to 1 to get the allocating routine, and another
// value gives the routine with the wrong return.
void leaker_dsp(Probe* x, t_signal**, short*) {
    add_words(x->calls == 1 ? aligned_perform : short_perform, x);
}

// ---- a buffer reader: outlet 0 reads through the reference each block,
// outlet 1 is 1 while the sample pointer copied at "dsp" is still the buffer's
// (the host frees old samples at once, so a stale copy must never be read)
struct Reader {
    t_pxobject header;
    t_symbol* name;
    // Looked up in reader_dsp and kept until the next chain build. It is the buffer object itself,
    // so changes to its frames, channels and samples are seen without a new lookup.
    t_buffer* ref;
    const float* copy;
    long copy_frames;
    // Counts samples across blocks and goes back to 0 when the chain is built. It keeps advancing
    // while the buffer is unreadable.
    long pos;
};
t_class* reader_class;
Reader* reader_new(t_symbol* name) {
    auto* x = static_cast<Reader*>(newobject(reader_class));
    z_dsp_setup(&x->header, 0);
    outlet_new(&x->header.z_ob, "signal");
    outlet_new(&x->header.z_ob, "signal");
    x->name = name;
    return x;
}
t_int* reader_perform(t_int* w) {
    auto* x = word_record<Reader>(w, 1);
    float* live = word_vector(w, 2);
    float* copied = word_vector(w, 3);
    long n = word_count(w, 4);
    const t_buffer* b = x->ref;
    for (long i = 0; i < n; ++i, ++x->pos) {
        // Checked for each sample before indexing: with no frames the modulo below would divide by
        // zero.
        bool ok = b && b->b_valid && b->b_frames > 0;
        // Wraps at the current frame count and reads the first channel. With 2 frames of 2
        // channels, position 5 is frame 1, so index 2.
        live[i] = ok ? b->b_samples[(x->pos % b->b_frames) * b->b_nchans] : 0.0f;
        // The copied pointer is only compared, never read through, because its memory may already
        // be freed.
        copied[i] = b && x->copy && b->b_samples == x->copy ? 1.0f : 0.0f;
    }
    return w + 5;
}
// With no signal inlets, sp[0] and sp[1] are the two outlets. Each chain build looks the name up
// again, which is how a deleted buffer turns into a null reference.
void reader_dsp(Reader* x, t_signal** sp, short*) {
    x->ref = buffers::find(x->name);
    x->copy = x->ref ? x->ref->b_samples : nullptr;
    x->copy_frames = x->ref ? x->ref->b_frames : 0;
    x->pos = 0;
    add_words(reader_perform, x, sp[0]->s_vec, sp[1]->s_vec, sp[0]->s_n);
}
// what a handler sees through the reference it keeps
void reader_peek(Reader* x) {
    // Logs -1 for both values when the reference is null, which no bound buffer in these tests
    // reports.
    heard.push_back("peek " + std::to_string(x->ref ? x->ref->b_frames : -1) + " " +
                    std::to_string(x->ref ? x->ref->b_valid : -1));
}

// ---- control messages that come back to their sender
t_class* echo_class;
Probe* echo_new() {
    auto* x = static_cast<Probe*>(newobject(echo_class));
    x->out = floatout(&x->header.z_ob);
    return x;
}
// Sends the number on before it returns. With its outlet connected to its own inlet this recurses,
// and the host has to end it.
void echo_float(Probe* x, double f) {
    ++x->calls;
    outlet_float(x->out, f + 1);
}

// The "typed~" check stands for all the classes below it, which are registered together. As in
// register_probe, the dsp and message calls belong to the class_new just before them.
void register_helpers() {
    register_ticker();
    if (host::class_loaded("typed~")) return;
    class_new<typed_new, dsp_free_only<Typed>>(&typed_class, "typed~");
    class_new<quiet_new, dsp_free_only<Probe>>(&quiet_class, "quiet~");
    dsp<quiet_dsp>();
    class_new<leaker_new, leaker_free>(&leaker_class, "leaker~");
    dsp<leaker_dsp>();
    message<leaker_grow>("grow");
    message<leaker_wrong_free>("wrongfree");
    class_new<reader_new, dsp_free_only<Reader>>(&reader_class, "reader~");
    dsp<reader_dsp>();
    message<reader_peek>("peek");
    class_new<echo_new, dsp_free_only<Probe>>(&echo_class, "echo~");
    on_float<echo_float>();
}

class HostLife : public Host {
  protected:
    // arm_next may still point to a clock from an earlier test whose object is gone, so it has to
    // be cleared as well as the log.
    void SetUp() override {
        Host::SetUp();
        register_helpers();
        ticks.clear();
        arm_next = nullptr;
    }
};

TEST_F(HostLife, ClockArmedByAClockRoutineRunsAtTheNextTick) {
    t_object* x = host::create_text("ticker~ x");
    t_object* y = host::create_text("ticker~ y");
    host::send_text(x, "rearm 2");  // fires, re-arms twice: once a tick
    host::run(4);
    // Three firings in four blocks: the fourth block finds nothing armed.
    EXPECT_EQ(ticks, (std::vector<std::string>{"1 1", "2 2", "3 3"}));
    // x's routine arms y's clock: y runs one tick later
    ticks.clear();
    // Four blocks have run and x has fired three times, so its next entry is "5 4". y is armed
    // during block 5 and first fires in block 6, giving "6 1".
    arm_next = reinterpret_cast<Ticker*>(y)->clock;
    host::send_text(x, "rearm 0");
    host::run(1);
    EXPECT_EQ(ticks, (std::vector<std::string>{"5 4"}));
    host::run(1);
    EXPECT_EQ(ticks, (std::vector<std::string>{"5 4", "6 1"}));
}

TEST_F(HostLife, ClocksRunEarliestFirstThenInArmingOrder) {
    host::set_sample_rate(1000);
    host::set_vector_size(1);  // one millisecond a tick
    t_object* a = host::create_text("ticker~");
    t_object* b = host::create_text("ticker~");
    t_object* c = host::create_text("ticker~");
    host::send_text(c, "delay 3");
    host::send_text(b, "delay 0");
    host::send_text(a, "delay 0");
    host::send_text(a, "delay 2");  // re-armed: the later delay holds
    std::vector<std::string> order;
    for (int k = 0; k < 4; ++k) {
        // The counts are compared around each single block, so an entry is a letter and the number
        // of the pass in which that clock fired. A delay of 2 ms comes due in the second pass,
        // hence a1, and 3 ms in the third, hence c2.
        long before_a = reinterpret_cast<Ticker*>(a)->fired;
        long before_b = reinterpret_cast<Ticker*>(b)->fired;
        long before_c = reinterpret_cast<Ticker*>(c)->fired;
        host::run(1);
        if (reinterpret_cast<Ticker*>(b)->fired > before_b)
            order.push_back(std::string("b").append(std::to_string(k)));
        if (reinterpret_cast<Ticker*>(a)->fired > before_a)
            order.push_back(std::string("a").append(std::to_string(k)));
        if (reinterpret_cast<Ticker*>(c)->fired > before_c)
            order.push_back(std::string("c").append(std::to_string(k)));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b0", "a1", "c2"}));
}

// A full queue drops what does not fit and says how many with one error line
// when it next runs; what fitted runs.
TEST_F(HostLife, AFullDeferredQueueDropsAndReports) {
    t_object* x = host::create_text("ticker~");
    // Static so that the captureless lambda can count in it.
    static long ran;
    ran = 0;
    const long room = 4096;
    for (long k = 0; k < room + 3; ++k)
        defer_low(
            x, [](t_object*, t_symbol*, short, t_atom*) { ++ran; }, nullptr, 0, nullptr);
    EXPECT_EQ(host::queued(), room);
    // Emptied after the queue was overfilled, so the one line found below must come from the run
    // itself.
    host::clear_console();
    host::run(1);
    EXPECT_EQ(ran, room);
    ASSERT_EQ(host::console().size(), 1u);
    EXPECT_TRUE(host::console()[0].is_error);
    EXPECT_EQ(host::console()[0].text, "host: low-priority queue full, 3 routines dropped");
    host::run(1);
    EXPECT_EQ(host::console().size(), 1u);  // reported once
}

TEST_F(HostLife, DeferredRoutineQueuedByAnotherWaitsForTheNextTick) {
    t_object* x = host::create_text("ticker~");
    static std::vector<std::string> order;
    order.clear();
    defer_method second = [](t_object*, t_symbol*, short, t_atom*) {
        order.push_back("second " + std::to_string(host::blocks_run()));
    };
    // The first routine cannot capture second, so it reaches it through this static copy.
    static defer_method queued_second = second;
    defer_low(
        x,
        [](t_object* o, t_symbol*, short, t_atom*) {
            order.push_back("first " + std::to_string(host::blocks_run()));
            defer_low(o, queued_second, nullptr, 0, nullptr);
        },
        nullptr, 0, nullptr);
    t_atom args[2] = {host::float_atom(0.5), host::sym_atom("kit")};
    defer_low(
        x,
        [](t_object*, t_symbol*, short argc, t_atom* argv) {
            order.push_back("args " + host::atoms_text({argv, static_cast<std::size_t>(argc)}));
        },
        nullptr, 2, args);
    // A count of 3 with a null atom pointer must reach the routine as 0, or it would walk atoms
    // that do not exist.
    defer_low(
        x,
        [](t_object*, t_symbol*, short argc, t_atom*) {
            order.push_back("count " + std::to_string(argc));
        },
        nullptr, 3, nullptr);  // a count without atoms: none
    host::run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first 1", "args 0.5 kit", "count 0"}));
    // The routine queued while the queue was being emptied is still waiting. Running it in the
    // same pass would let a routine that queues itself hold up the tick forever.
    EXPECT_EQ(host::queued(), 1);
    host::run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first 1", "args 0.5 kit", "count 0", "second 2"}));
}

TEST_F(HostLife, DestroyedInstanceLosesItsPendingWork) {
    t_object* x = host::create_text("ticker~");
    static int ran;
    ran = 0;
    defer_low(
        x, [](t_object*, t_symbol*, short, t_atom*) { ++ran; }, nullptr, 0, nullptr);
    host::send_text(x, "delay 0");
    host::bind("named", x);
    // x has a deferred call, an armed clock and a bound name at this point. All three must go with
    // it, since a routine run later would get a dangling pointer.
    host::destroy(x);
    EXPECT_EQ(gensym("named")->s_thing, nullptr);
    host::run(2);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(host::queued(), 0);
}

TEST_F(HostLife, TypedCreationArgumentsWithDefaults) {
    auto* a = reinterpret_cast<Typed*>(host::create_text("typed~ 2.5 3.7 kit"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->f, 2.5);
    EXPECT_EQ(a->n, 3);  // truncated
    EXPECT_STREQ(a->s->s_name, "kit");
    auto* b = reinterpret_cast<Typed*>(host::create_text("typed~"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->f, 0.0);
    EXPECT_EQ(b->n, 0);
    EXPECT_EQ(b->s, gensym(""));
    EXPECT_EQ(host::create_text("typed~ kit"), nullptr);  // a symbol where a float goes
    EXPECT_EQ(lines(), (std::vector<std::string>{"typed~: bad arguments"}));
    // symbols are unique; getfn finds registered handlers only
    EXPECT_EQ(gensym("kit"), a->s);
    t_object* t = host::create_text("ticker~");
    EXPECT_NE(getfn(t, gensym("rearm")), nullptr);
    EXPECT_EQ(getfn(t, gensym("nothing")), nullptr);
    EXPECT_EQ(ob_sym(t), gensym("ticker~"));
}

TEST_F(HostLife, ClassRegisteredAgainKeepsItsInstancesWorking) {
    t_object* x = host::create_text("ticker~");
    class_new<ticker_new, ticker_free>(&ticker_class, "ticker~");  // main run a second time
    message<ticker_rearm>("rearm");
    message<ticker_delay>("delay");
    // x was made under the first registration, yet it has to find its handler and fire its clock
    // after the second.
    EXPECT_TRUE(host::send_text(x, "rearm 0"));
    host::run(1);
    EXPECT_EQ(reinterpret_cast<Ticker*>(x)->fired, 1);
}

TEST_F(HostLife, ChainIsRebuiltWhenAnObjectGoesWhileAudioRuns) {
    host::set_vector_size(2);
    t_object* src = host::source({1, 2}, true);
    t_object* a = host::create_text("probe~ a");
    t_object* b = host::create_text("probe~ b");
    host::connect(src, 0, a, 0);
    host::connect(src, 0, b, 1);
    t_object* ta = host::tap(a, 0);
    t_object* tb = host::tap(b, 0);
    host::dsp_start();
    host::run(1);
    dsp_log.clear();
    // The chain still holds words that point to a, so it has to be rebuilt before the next block
    // runs. The log was cleared just before, so it shows that rebuild alone.
    host::destroy(a);
    host::run(1);
    EXPECT_EQ(dsp_log, (std::vector<std::string>{"011 shared"}));  // b again, a no more
    EXPECT_EQ(host::tapped(tb), (std::vector<float>{10, 20, 10, 20}));
    EXPECT_EQ(host::tapped(ta), (std::vector<float>{1, 2, 0, 0}));  // its input is gone
}

TEST_F(HostLife, ConnectionMadeWhileAudioRunsTakesEffectAtTheNextBlock) {
    host::set_vector_size(2);
    t_object* src = host::source({1, 2}, true);
    t_object* p = host::create_text("probe~");
    t_object* t = host::tap(p, 0);
    host::dsp_start();
    host::run(1);
    EXPECT_EQ(dsp_log, (std::vector<std::string>{"001 shared"}));
    host::connect(src, 0, p, 1);
    host::run(1);
    EXPECT_EQ(dsp_log.back(), "011 shared");
    host::disconnect(src, 0, p, 1);
    host::run(1);
    // One entry from the start, one after connecting and one after disconnecting: a change to the
    // patch rebuilds the chain once.
    EXPECT_EQ(dsp_log.size(), 3u);
    EXPECT_EQ(host::tapped(t), (std::vector<float>{0, 0, 10, 20, 0, 0}));
}

TEST_F(HostLife, SeveralConnectionsIntoOneInletAreCountedAndSummed) {
    host::set_vector_size(2);
    t_object* s1 = host::source({1, 2}, true);
    t_object* s2 = host::source({4, 8}, true);
    t_object* p = host::create_text("probe~");
    t_object* q = host::create_text("probe~");
    host::connect(s1, 0, p, 1);
    host::connect(s2, 0, p, 1);
    host::connect(s2, 0, p, 1);  // the same connection again: still one
    host::connect(s1, 0, q, 0);  // s1 feeds two inlets: q may not write over it
    t_object* t = host::tap(p, 0);
    host::tap(q, 0);
    host::dsp_start();
    EXPECT_EQ(dsp_log, (std::vector<std::string>{"021 shared", "101 apart"}));
    host::run(1);
    // The sums at the right inlet are 1 + 4 = 5 and 2 + 8 = 10, times 10 in the output. Counting
    // the repeated connection twice would give 130 for the second... sample's 180 in place of 100.
    EXPECT_EQ(host::tapped(t), (std::vector<float>{50, 100}));
}

TEST_F(HostLife, SignalLoopIsReportedAndReadsZerosWhereItCloses) {
    host::set_vector_size(2);
    t_object* src = host::source({1, 2}, true);
    t_object* a = host::create_text("probe~ a");
    t_object* b = host::create_text("probe~ b");
    host::connect(src, 0, a, 0);
    host::connect(a, 0, b, 0);
    host::connect(b, 0, a, 1);  // back round
    t_object* t = host::tap(b, 0);
    host::dsp_start();
    host::run(2);
    EXPECT_EQ(lines(), (std::vector<std::string>{"host: signal loop through probe~"}));
    // a reads zeros where the loop closes, in the second block too. If b's last block were fed
    // back, the second block would begin with 1 + 10 * 1 = 11.
    EXPECT_EQ(host::tapped(t), (std::vector<float>{1, 2, 1, 2}));
}

TEST_F(HostLife, ObjectWithoutARoutineIsSilentEvenInPlace) {
    host::set_vector_size(3);
    t_object* src = host::source({1, 2, 3}, true);
    t_object* q = host::create_text("quiet~");
    host::connect(src, 0, q, 0);
    t_object* t = host::tap(q, 0);
    host::dsp_start();
    host::run(2);
    // The outlet may share the source's vector, so leaving it alone would let 1, 2, 3 through as
    // output.
    EXPECT_EQ(host::tapped(t), std::vector<float>(6, 0.0f));
}

TEST_F(HostLife, VectorSizesAndRatesAsSet) {
    // Given false, the source plays its values once and then sends zeros, whereas true makes it
    // repeat them.
    t_object* src = host::source({1, 2, 3, 4, 5}, false);
    t_object* p = host::create_text("probe~");
    host::connect(src, 0, p, 0);
    t_object* t = host::tap(p, 0);
    host::set_vector_size(1);
    host::set_sample_rate(0);
    host::set_reported_vector_size(0);
    EXPECT_EQ(sys_getsr(), 0.0f);
    EXPECT_EQ(sys_getblksize(), 0);
    EXPECT_EQ(sys_getdspstate(), 0);
    host::dsp_start();
    EXPECT_EQ(sys_getdspstate(), 1);
    host::run(3);
    EXPECT_EQ(host::tapped(t), (std::vector<float>{1, 2, 3}));
    host::set_vector_size(0);  // taken as 1
    EXPECT_EQ(host::vector_size(), 1);
    // Changed while audio runs. The source continues where it was: three samples went out one at a
    // time, so this block starts with 4 and 5 and is zero after that.
    host::set_vector_size(8200);
    host::run(1);
    EXPECT_EQ(host::tapped(t).size(), 3u + 8200u);
    EXPECT_EQ(host::tapped(t)[4], 5.0f);
    EXPECT_EQ(host::tapped(t)[5], 0.0f);
    host::dsp_stop();
    EXPECT_EQ(sys_getdspstate(), 0);
}

TEST_F(HostLife, ResetRestoresTheHost) {
    host::set_sample_rate(0);
    host::set_vector_size(7);
    host::set_reported_vector_size(0);
    host::create_text("nosuch~");  // a console line
    // Longer than the two blocks that follow, so the hold is still in force when reset is called.
    host::hold_queue(5);
    host::dsp_start();
    host::run(2);
    host::reset();
    EXPECT_EQ(host::sample_rate(), 44100.0f);
    EXPECT_EQ(host::vector_size(), 64);
    EXPECT_EQ(sys_getblksize(), 64);
    EXPECT_FALSE(host::dsp_running());
    EXPECT_TRUE(host::console().empty());
    EXPECT_EQ(host::blocks_run(), 0);
    static int ran;
    ran = 0;
    t_object* x = host::create_text("ticker~");
    defer_low(
        x, [](t_object*, t_symbol*, short, t_atom*) { ++ran; }, nullptr, 0, nullptr);
    host::run(1);  // the hold is gone
    EXPECT_EQ(ran, 1);
}

TEST_F(HostLife, LedgerCatchesLeaksWrongFreesResizesAndPerformFaults) {
    t_object* x = host::create_text("leaker~");
    EXPECT_EQ(host::outstanding_bytes(x), 32u);
    host::destroy(x);
    EXPECT_EQ(host::leaked_bytes(), 32u);

    // t_resizebytes keeps the contents and moves the block in the ledger
    t_object* g = host::create_text("leaker~");
    auto* r = reinterpret_cast<Probe*>(g);
    // The constructor's block is freed by hand with its true size and the pointer nulled. As calls
    // is still 0, the first "grow" then passes a null pointer with old size 0.
    t_freebytes(r->block, 32);
    r->block = nullptr;
    EXPECT_TRUE(host::send_text(g, "grow 8"));  // from null: a new block
    EXPECT_EQ(host::outstanding_bytes(g), 8u);
    r->block[0] = 1.5f;
    r->block[1] = -2.0f;
    EXPECT_TRUE(host::send_text(g, "grow 4096"));
    EXPECT_EQ(host::outstanding_bytes(g), 4096u);
    EXPECT_EQ(r->block[0], 1.5f);
    EXPECT_EQ(r->block[1], -2.0f);
    EXPECT_TRUE(host::send_text(g, "grow 4"));
    EXPECT_EQ(host::outstanding_bytes(g), 4u);
    EXPECT_EQ(r->block[0], 1.5f);
    EXPECT_EQ(host::ledger_errors(), 0);
    // Replaces the resized block with one of 32 bytes, so that the 31 in leaker_wrong_free is a
    // wrong size.
    t_freebytes(r->block, 4);
    r->block = static_cast<float*>(t_getbytes(32));
    host::send_text(g, "wrongfree");
    EXPECT_EQ(host::ledger_errors(), 1);
    EXPECT_EQ(host::outstanding_bytes(g), 0u);

    // a routine that returns the wrong place, and one that allocates aligned memory
    r->calls = 1;
    // The new instance has calls at 0 and adds the routine with the wrong return, while g now adds
    // the aligned allocation. One block therefore gives one fault of each kind.
    t_object* h = host::create_text("leaker~");
    host::dsp_start();
    host::run(1);
    EXPECT_EQ(host::bad_perform_returns(), 1);
    EXPECT_EQ(host::perform_allocations(), 1);
    host::dsp_stop();
    host::destroy(h);
    host::reset();  // the faults were the point: clear them for the fixture
}

TEST_F(HostLife, BufferChangesWhileObjectsAreBoundAndAudioRuns) {
    host::set_vector_size(4);
    // a sound file to reload from, written before audio starts (a new buffer~
    // while audio runs is a patch change: the chain would be rebuilt)
    host::buffer_new("tmp", 0, 1);
    std::vector<float> third{7, 8, 9};
    host::buffer_fill("tmp", third, 1);
    std::string path = ::testing::TempDir() + "/tk_reload.wav";
    ASSERT_TRUE(host::buffer_write("tmp", path));
    host::buffer_new("snd", 4, 1);
    std::vector<float> first{1, 2, 3, 4};
    host::buffer_fill("snd", first, 1);
    t_object* r = host::create_text("reader~ snd");
    t_object* live = host::tap(r, 0);
    t_object* copied = host::tap(r, 1);
    host::dsp_start();
    host::run(1);
    // refilled, two channels: the reference sees it at once, the copy is stale
    std::vector<float> second{5, -5, 6, -6};
    host::buffer_fill("snd", second, 2);
    host::run(1);
    // shorter: frames follow
    host::buffer_resize("snd", 1, 2);
    host::run(1);
    host::buffer_set_valid("snd", false);
    host::run(1);
    host::buffer_set_valid("snd", true);
    // reloaded from a sound file
    ASSERT_TRUE(host::buffer_read("snd", path));
    host::run(1);
    // Each group of four is one block. After the refill, positions 4 to 7 wrap over two frames: 5,
    // 6, 5, 6. One frame gives 5 throughout, and the invalid buffer gives zeros while the position
    // moves on to 16. The reloaded three frames are then read from 16 % 3 = 1, so 8, 9, 7, 8.
    std::vector<float> want_live{1, 2, 3, 4, 5, 6, 5, 6, 5, 5, 5, 5, 0, 0, 0, 0, 8, 9, 7, 8};
    // The copy matches in the first block alone. None of the later changes rebuilds the chain, so
    // reader_dsp does not run again to refresh it.
    std::vector<float> want_copy{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(host::tapped(live), want_live);
    EXPECT_EQ(host::tapped(copied), want_copy);
    // deleted: the name is free at once; the next block rebuilds the chain and
    // the object binds to nothing
    host::buffer_delete("snd");
    EXPECT_EQ(buffers::find(gensym("snd")), nullptr);
    host::run(1);
    EXPECT_EQ(std::vector<float>(host::tapped(live).end() - 4, host::tapped(live).end()),
              std::vector<float>(4, 0.0f));
    host::send_text(r, "peek");
    EXPECT_EQ(heard.back(), "peek -1 -1");
}

TEST_F(HostLife, MessagesThatComeBackStopWithAConsoleLine) {
    t_object* e = host::create_text("echo~");
    host::connect(e, 0, e, 0);
    host::send_float(e, 0);
    // The first send plus 256 messages that came back, after which the host cuts the chain off.
    EXPECT_EQ(reinterpret_cast<Probe*>(e)->calls, 257);
    EXPECT_EQ(
        lines(),
        (std::vector<std::string>{"host: stack overflow: messages from echo~ come back to it"}));
}

// ---- control outlets of every kind
t_class* talker_class;
struct Talker {
    t_pxobject header;
    t_outlet* bang;
    t_outlet* number;
    t_outlet* list;
    t_outlet* any;
};
// Outlets are added right to left, so from the left they are bang 0, number 1, list 2 and any 3,
// the numbers the test connects by.
Talker* talker_new() {
    auto* x = static_cast<Talker*>(newobject(talker_class));
    x->any = outlet_new(&x->header.z_ob, nullptr);  // made first: rightmost
    x->list = listout(&x->header.z_ob);
    x->number = floatout(&x->header.z_ob);
    x->bang = bangout(&x->header.z_ob);
    floatin(&x->header.z_ob, 12);  // beyond the numbered inlets
    return x;
}
void talker_go(Talker* x) {
    outlet_bang(x->bang);
    outlet_float(x->number, 0.25);
    t_atom two[2] = {host::long_atom(1), host::float_atom(2.5)};
    outlet_list(x->list, nullptr, 2, two);
    // The first atom is a symbol that is also the name of a probe~ message. The selector stays
    // "list", so probe_any gets it and probe_name does not.
    t_atom named[2] = {host::sym_atom("name"), host::sym_atom("kit")};
    outlet_list(x->any, nullptr, 2, named);
}

TEST_F(HostLife, ControlOutletsOfEveryKindReachTheirInlets) {
    if (!host::class_loaded("talker~")) {
        class_new<talker_new, dsp_free_only<Talker>>(&talker_class, "talker~");
        message<talker_go>("go");
    }
    t_object* t = host::create_text("talker~");
    t_object* p = host::create_text("probe~");
    ASSERT_EQ(host::outlet_count(t), 4);
    EXPECT_FALSE(host::outlet_is_signal(t, 3));
    host::connect(t, 0, p, 0);  // bang: probe~ takes none
    host::connect(t, 1, p, 2);  // float into "(float) One"
    host::connect(t, 2, p, 0);  // list into its list handler
    host::connect(t, 3, p, 0);  // a list handler takes a list that starts with a symbol too
    host::connect(t, 1, p, 1);  // a float at a signal inlet reaches the float handler
    // Drops the entry that creating probe~ left behind.
    heard.clear();
    host::send_text(t, "go");
    EXPECT_EQ(heard, (std::vector<std::string>{"ft 0.250000", "float 1 0.250000", "list 1 2.5",
                                               "list name kit"}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"probe~: doesn't understand \"bang\""}));
    std::vector<std::string> selectors;
    // The host records what leaves each outlet, whether or not the receiver takes it, so the
    // refused bang is in the record too.
    for (long k = 0; k < 4; ++k) selectors.push_back(host::sent(t, k).at(0).selector);
    EXPECT_EQ(selectors, (std::vector<std::string>{"bang", "float", "list", "list"}));
    // an inlet numbered outside 1 to 9 reaches no handler and reads nothing outside the table
    EXPECT_FALSE(host::send_float(t, 1, 1));
}

}  // namespace

namespace {

// Stands outside the fixture, so it resets the host itself and spells out the tk namespace.
TEST(HostAllocation, TheChosenAllocationFailsOnce) {
    tk::host::reset();
    // Counts allocations from this call on: the second returns null and the third succeeds again,
    // as the setting is used up once it has struck.
    tk::host::fail_allocation(2);
    EXPECT_TRUE(tk::host::allocation_failure_pending());
    void* a = tk::t_getbytes(8);
    void* b = tk::t_getbytes(8);
    void* c = tk::t_getbytes(8);
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_NE(c, nullptr);
    EXPECT_FALSE(tk::host::allocation_failure_pending());
    // b is null and holds nothing, so freeing a and c with their true sizes must leave the ledger
    // without errors.
    tk::t_freebytes(a, 8);
    tk::t_freebytes(c, 8);
    EXPECT_EQ(tk::host::ledger_errors(), 0);
}

}  // namespace
