// The stand-in host's own behaviour, with small classes registered by the test.
#include <cstdlib>

#include "buffers/buffers.h"
#include "frame/frame.h"
#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::PluginTest;

// ---- a probe class that records what reaches it
struct Probe {
    t_pxobject header;
    t_outlet* out;
    t_clock* clock;
    float* block;  // one allocation, to check the ledger
    long calls;
};
t_class* probe_class;
std::vector<std::string> heard;

Probe* probe_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<Probe*>(newobject(probe_class));
    floatin(&x->header.z_ob, 3);  // made first: rightmost
    intin(&x->header.z_ob, 2);
    floatin(&x->header.z_ob, 1);  // made last: leftmost of the extra inlets
    z_dsp_setup(&x->header, 2);
    x->out = floatout(&x->header.z_ob);
    outlet_new(&x->header.z_ob, "signal");  // stands left of the float outlet
    x->block = new_array<float>(16);
    x->clock = clock_new(&x->header.z_ob, [](t_object* o) {
        heard.push_back("clock");
        outlet_float(reinterpret_cast<Probe*>(o)->out, 1.5);
    });
    heard.push_back("new " + host::atoms_text({argv, static_cast<std::size_t>(argc)}));
    return x;
}
void probe_free(Probe* x) {
    z_dsp_free(&x->header);
    clock_free(x->clock);
    free_array(x->block, 16);
}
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
void probe_any(Probe*, t_symbol* s, long argc, t_atom* argv) {
    heard.push_back(std::string(s->s_name) + " " +
                    host::atoms_text({argv, static_cast<std::size_t>(argc)}));
}
void probe_arm(Probe* x) {
    clock_delay(x->clock, 0);
}
t_int* probe_perform(t_int* w) {
    auto* x = record_arg<Probe>(w, 1);
    float* a = vector_arg(w, 2);
    float* b = vector_arg(w, 3);
    float* out = vector_arg(w, 4);
    long n = count_arg(w, 5);
    ++x->calls;
    for (long i = 0; i < n; ++i) out[i] = a[i] + 10 * b[i];
    return w + 6;
}
std::vector<std::string> dsp_log;
void probe_dsp(Probe* x, t_signal** sp, short* count) {
    dsp_log.push_back(std::to_string(count[0]) + std::to_string(count[1]) +
                      std::to_string(count[2]) +
                      (sp[0]->s_vec == sp[2]->s_vec ? " shared" : " apart"));
    add_perform(probe_perform, x, sp[0]->s_vec, sp[1]->s_vec, sp[2]->s_vec, sp[0]->s_n);
}
constexpr const char* probe_in[] = {"(signal) A", "(signal) B", "(float) One", "(int) Two"};
constexpr const char* probe_outs[] = {"(signal) Out", "(float) Value"};
constexpr AssistTable probe_assist{probe_in, probe_outs};

void register_probe() {
    if (host::class_loaded("probe~")) return;
    class_new<probe_new, probe_free>(&probe_class, "probe~");
    dsp<probe_dsp>();
    assist<probe_assist>();
    on_float<probe_float>();
    on_ftx<probe_ft>(1);
    on_inx<probe_in2>(2);
    on_ftx<probe_ft3>(3);
    message<probe_two, A_FLOAT, A_DEFLONG>("two");
    message<probe_name>("name");
    message<probe_any>("any");
    message<probe_any>("list");
    message<probe_arm>("arm");
}

// a class whose perform routine allocates
t_class* bad_class;
Probe* bad_new() {
    auto* p = static_cast<Probe*>(newobject(bad_class));
    z_dsp_setup(&p->header, 1);
    return p;
}
t_int* bad_perform(t_int* w) {
    void* volatile p = std::malloc(8);
    std::free(p);
    return w + 3;
}
void bad_dsp(Probe* x, t_signal** sp, short*) {
    add_perform(bad_perform, x, sp[0]->s_n);
}

class Host : public PluginTest {
  protected:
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
    EXPECT_TRUE(host::send(x, "list", {host::long_atom(2)}, 1));  // a signal inlet: the number
    EXPECT_EQ(heard, (std::vector<std::string>{"new ", "list 1.5", "float 1 2.000000"}));
}

TEST_F(Host, ParsesDecimalNumbersOnly) {
    auto atoms = host::parse_atoms("1 -2.5 1e3 inf nan 0x1f - . drums");
    ASSERT_EQ(atoms.size(), 9u);
    std::vector<short> types;
    for (auto& a : atoms) types.push_back(a.a_type);
    EXPECT_EQ(types, (std::vector<short>{A_LONG, A_FLOAT, A_FLOAT, A_SYM, A_SYM, A_SYM, A_SYM,
                                         A_SYM, A_SYM}));
    EXPECT_EQ(atoms[2].a_w.w_float, 1000.0f);
    EXPECT_EQ(std::string(atoms[3].a_w.w_sym->s_name), "inf");
}

TEST_F(Host, ClassNamesNeverLeaveThePluginFolder) {
    EXPECT_EQ(host::create_text("../lib/libtkhost"), nullptr);
    EXPECT_EQ(host::create_text("/tmp/x"), nullptr);
}

TEST_F(Host, InletsStandInOrderOfCreation) {
    t_object* x = host::create_text("probe~");
    ASSERT_EQ(host::inlet_count(x), 5);
    // 0, 1 signal; then ft1, in2, ft3 left to right
    host::send_float(x, 0.5, 1);
    host::send_float(x, 1.0, 2);
    host::send_float(x, 2.7, 3);
    host::send_int(x, 4, 4);
    host::send_float(x, 9, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"new ", "float 1 0.500000", "ft 1.000000", "in2 2",
                                               "ft3 4.000000", "float 0 9.000000"}));
    EXPECT_EQ(host::assist(x, 1, 3), "(int) Two");
    EXPECT_EQ(host::assist(x, 2, 0), "(signal) Out");
    EXPECT_TRUE(host::outlet_is_signal(x, 0));
    EXPECT_FALSE(host::outlet_is_signal(x, 1));
    EXPECT_EQ(host::assist(x, 1, 5, "same"), "same");
}

TEST_F(Host, ChainRunsInSignalOrderAndSharesVectorsWhenAllowed) {
    t_object* b = host::create_text("probe~ b");
    t_object* a = host::create_text("probe~ a");
    t_object* src = host::source({1, 2, 3, 4}, true);
    host::set_vector_size(4);
    ASSERT_TRUE(host::connect(src, 0, a, 0));
    ASSERT_TRUE(host::connect(a, 0, b, 1));  // b after a, though made first
    t_object* t = host::tap(b, 0);
    host::dsp_start();
    // a: inlet 0 from a source feeding only it (shareable); b: inlet 0 unconnected
    EXPECT_EQ(dsp_log, (std::vector<std::string>{"101 shared", "011 shared"}));
    host::run(2);
    EXPECT_EQ(host::tapped(t), (std::vector<float>{10, 20, 30, 40, 10, 20, 30, 40}));
    // the no-in-place bit keeps them apart
    reinterpret_cast<t_pxobject*>(a)->z_misc |= Z_NO_INPLACE;
    dsp_log.clear();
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
    EXPECT_EQ(host::tapped(t), (std::vector<float>{3, 3}));
}

TEST_F(Host, ClocksRunAfterTheBlockAndQueueCanBeHeld) {
    t_object* x = host::create_text("probe~");
    t_object* y = host::create_text("probe~");
    host::connect(x, 1, y, 2);  // the float outlet into y's "(float) One"
    host::send_text(x, "arm");
    EXPECT_EQ(heard.size(), 2u);  // nothing before a tick
    host::run(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"new ", "new ", "clock", "ft 1.500000"}));
    // deferred routines: held back for two ticks, then run in order
    static std::vector<int> order;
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
    EXPECT_EQ(host::outstanding_bytes(x), 16 * sizeof(float));
    host::destroy(x);
    EXPECT_EQ(host::leaked_bytes(), 0u);
    // the guard counts an allocation made inside a perform routine
    if (!host::class_loaded("bad~")) {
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
    host::buffer_fill("drums", data, 3);
    EXPECT_EQ(b->b_frames, 2);
    EXPECT_EQ(b->b_nchans, 3);
    EXPECT_EQ(buffers::View::of(b).at(1, 2), 6.0f);
    EXPECT_EQ(buffers::View::of(b).at(2, 0), 0.0f);  // outside: 0
    host::buffer_resize("drums", 4, 3);
    EXPECT_EQ(b->b_samples[3 * 3], 0.0f);
    EXPECT_EQ(b->b_samples[5], 6.0f);
    host::buffer_set_valid("drums", false);
    EXPECT_EQ(b->b_valid, 0);
    buffers::open_view(name);
    EXPECT_EQ(host::buffer_views_opened("drums"), 1);
    // another class under the name is no buffer
    t_object* p = host::create_text("probe~");
    host::bind("other", p);
    EXPECT_EQ(buffers::find(gensym("other")), nullptr);
    host::buffer_delete("drums");
    EXPECT_EQ(buffers::find(name), nullptr);
    EXPECT_EQ(name->s_thing, nullptr);
}

TEST_F(Host, SoundFilesRoundTrip) {
    host::buffer_new("a", 0, 1);
    std::vector<float> data{0.5f, -0.5f, 0.25f, 0.0f};
    host::buffer_fill("a", data, 2);
    std::string path = ::testing::TempDir() + "/tk_round.wav";
    std::string why;
    ASSERT_TRUE(host::buffer_write("a", path, &why)) << why;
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
