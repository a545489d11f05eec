// beatloom~ through its plug-in: patterns entered, listed and played, checked
// against sample positions worked out by hand from beats, tempo and sample rate.
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "tests/support/plugin_test.h"

namespace {

using namespace tk;
using tk::test::ObjectTest;

using Events = std::vector<std::pair<long, float>>;

// The non-zero samples of a signal among its first `length`.
Events events(const std::vector<float>& v, std::size_t length) {
    Events out;
    // A length beyond the recording is cut to the samples there are, so a caller may pass 1u << 30
    // to get the whole signal. Indices count from the first recorded sample.
    for (std::size_t i = 0; i < std::min(length, v.size()); ++i)
        if (v[i] != 0.0f) out.emplace_back(static_cast<long>(i), v[i]);
    return out;
}

// Drops the fraction as the object does when it places an attack: half a beat at 90 beats per
// minute and 1000 Hz is 333.33 samples and is expected as 333.
float whole_float(float v) {
    return std::trunc(v);
}

// The values of a raw list from atom `from` on. Starting at 1 skips the leading "readraw" symbol
// and keeps the pattern number; starting at 2 drops the number as well, for comparing a pattern
// with its copy under another number. An atom that is not a float is reported but does not end the
// loop.
std::vector<float> atom_values(const std::vector<t_atom>& atoms, std::size_t from = 0) {
    std::vector<float> out;
    for (std::size_t k = from; k < atoms.size(); ++k) {
        EXPECT_EQ(atoms[k].a_type, A_FLOAT) << "atom " << k;
        out.push_back(atoms[k].a_w.w_float);
    }
    return out;
}

// Fixture around one object and its taps. Outlets come in pairs, trigger at 2s and increment at 2s
// + 1 for slot s, then the sync signal at 2 * slots and the raw list at 2 * slots + 1. The normal
// order is start(), messages, dsp_start, run_samples, then T(), I() and Y(). Because start()
// appends to trig and incr, calling it again after restart_host needs both cleared first, or T(0)
// would still use the earlier object's tap.
class Beatloom : public ObjectTest {
  protected:
    long slots = 0;
    std::vector<t_object*> trig, incr;
    t_object* sync = nullptr;

    // Creates the object with taps on every signal outlet; audio is not started.
    t_object* start(const std::string& text, long nslots, float sr = 1000, long vs = 64) {
        // Rate and vector size are set before the object is made, because patterns are usually
        // stored before audio starts and their times are already kept in samples: at 1000 Hz and
        // 120 beats per minute a beat becomes 500.
        host::set_sample_rate(sr);
        host::set_vector_size(vs);
        open(text, {}, {}, false);
        slots = nslots;
        for (long s = 0; s < nslots; ++s) {
            trig.push_back(taps.at(static_cast<std::size_t>(2 * s)));
            incr.push_back(taps.at(static_cast<std::size_t>(2 * s + 1)));
        }
        sync = taps.at(static_cast<std::size_t>(2 * nslots));
        return x;
    }
    void msg(const std::string& text, t_object* to = nullptr) {
        // Sends to the fixture's own object unless another is given; tests that make two objects
        // pass the target each time. A message the host cannot deliver is a failure that shows its
        // text.
        EXPECT_TRUE(host::send_text(to ? to : x, text)) << text;
    }
    // The recordings restart at index 0 after host::clear_taps, so expected positions count from
    // the last clear and not from the start of audio.
    const std::vector<float>& T(long s) { return host::tapped(trig[static_cast<std::size_t>(s)]); }
    const std::vector<float>& I(long s) { return host::tapped(incr[static_cast<std::size_t>(s)]); }
    const std::vector<float>& Y() { return host::tapped(sync); }
    // The last raw list sent by `of` (slots of its own).
    std::vector<t_atom> last_raw(t_object* of, long of_slots) {
        // The list outlet follows the signal outlets, so its index depends on the slot count of
        // the object asked: 3 for one slot, 5 for two, 9 for four. With nothing sent, the failure
        // is recorded and an empty list returned, since back() on an empty vector is undefined.
        auto& sent = host::sent(of, 2 * of_slots + 1);
        EXPECT_FALSE(sent.empty());
        if (sent.empty()) return {};
        EXPECT_EQ(sent.back().selector, "list");
        return sent.back().atoms;
    }
};

// ---------------------------------------------------------------------------
// Creation and assist.

TEST_F(Beatloom, NoArgumentsTakesEveryDefaultSilently) {
    host::clear_console();
    x = make("beatloom~");
    // Eight slots by default: 16 trigger and increment outlets, the sync outlet at 16 and the list
    // outlet at 17, which is the one that must not be a signal.
    EXPECT_EQ(host::outlet_count(x), 2 * 8 + 1 + 1);
    EXPECT_EQ(host::signal_inlet_count(x), 1);
    EXPECT_FALSE(host::outlet_is_signal(x, 17));
    // With Z_NO_INPLACE set, MSP gives the object output buffers separate from its input buffers.
    EXPECT_TRUE(reinterpret_cast<t_pxobject*>(x)->z_misc & Z_NO_INPLACE);
    EXPECT_TRUE(lines().empty());
    // 120 beats per minute at 44100 Hz: one beat is 22050 samples
    msg("store 0 1 0 1 1 1 1");
    msg("show 0");
    EXPECT_TRUE(has_line("amp: 1.000000, transp: 1.000000, trigger: 0.000000"));
    // Pattern 0, slot 0, two subdivisions with amplitudes 1 and 1 over the pattern's single beat.
    // The second attack falls at 22050 / 2 = 11025, which shows both the default tempo and the
    // sample rate in one number.
    msg("slotamps 0 0 2 1 1");
    msg("show 0");
    EXPECT_TRUE(has_line("amp: 1.000000, transp: 1.000000, trigger: 11025.000000"));
}

// A tempo that is refused gives a beat of 1000 samples at 1000 Hz, which is 60 beats per minute
// and not the 120 used when no argument is given. 6666 is still accepted and 7000 is not. A slot
// count of zero or below becomes 8 with a notice, while the fraction of 3.7 is dropped silently.
TEST_F(Beatloom, CreationArgumentsOutOfRange) {
    struct Case {
        std::string args;
        long slots;
        float beat_samples;  // at 1000 Hz
        bool notice;
    };
    const Case cases[] = {
        {"90", 8, 1000 * 60.0f / 90, false},
        {"0", 8, 1000, true},
        {"-5 2", 2, 1000, true},
        {"6666 1", 1, 1000 * 60.0f / 6666, false},
        {"7000 1", 1, 1000, true},
        {"120 3.7", 3, 500, false},
        {"120 0", 8, 500, true},
        {"120 -2", 8, 500, true},
    };
    for (const Case& c : cases) {
        restart_host();
        host::set_sample_rate(1000);
        host::clear_console();
        t_object* b = make("beatloom~ " + c.args);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(host::outlet_count(b), 2 * c.slots + 2) << c.args;
        EXPECT_EQ(!lines().empty(), c.notice) << c.args << ": " << console_dump();
        msg("slotamps 0 0 1 1", b);  // nothing stored yet: an error, not a crash
        // A store with no drum lines makes a one-beat pattern that "slotamps" can then fill. Its
        // second of two attacks lies half a beat in, so "show" reveals the tempo in use: for 6666
        // a beat is 9.0009 samples and the attack is at 4.
        msg("store 0 1", b);
        msg("slotamps 0 0 2 1 1", b);
        host::clear_console();
        msg("show 0", b);
        char want[96];
        std::snprintf(want, sizeof want, "amp: 1.000000, transp: 1.000000, trigger: %f",
                      static_cast<double>(whole_float(c.beat_samples / 2)));
        EXPECT_TRUE(has_line(want)) << c.args << ": " << console_dump();
        host::destroy(b);
    }
}

TEST_F(Beatloom, TooManySlotsAreCutToWhatTheConnectionTableHolds) {
    host::clear_console();
    x = make("beatloom~ 120 600");
    // 511 slots need 2 * 511 + 2 = 1024 outlets; the 600 asked for would need 1202.
    EXPECT_EQ(host::outlet_count(x), 2 * 511 + 2);
    EXPECT_TRUE(has_line("beatloom~: slot count 600 is above the maximum of 511, using 511"));
    // Slot 510 is the last index after the cut, with its trigger at outlet 1020. Playing it shows
    // that the highest slot works and not merely that its outlet exists.
    msg("store 0 1 510 1 1 1 1");
    host::set_vector_size(64);
    auto* t = host::tap(x, 2 * 510);
    host::dsp_start();
    host::run(1);
    EXPECT_EQ(events(host::tapped(t), 64), (Events{{0, 1.0f}}));
}

TEST_F(Beatloom, Assist) {
    x = make("beatloom~ 120 3");
    // The second argument chooses inlets (1) or outlets (2). For an unknown kind or an index out
    // of range the text passed in must come back unchanged, which "keep" makes visible. Outlet
    // names count slots from 1 although messages count them from 0.
    EXPECT_EQ(host::assist(x, 1, 0), "(signal) Sync Click");
    EXPECT_EQ(host::assist(x, 1, 1, "keep"), "keep");
    const char* outs[] = {"(signal) Trigger 1",    "(signal) Increment 1",   "(signal) Trigger 2",
                          "(signal) Increment 2",  "(signal) Trigger 3",     "(signal) Increment 3",
                          "(signal) Sync Trigger", "(list) Raw Pattern Data"};
    for (long k = 0; k < 8; ++k) EXPECT_EQ(host::assist(x, 2, k), outs[k]) << k;
    EXPECT_EQ(host::assist(x, 2, 8, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 2, -1, "keep"), "keep");
    EXPECT_EQ(host::assist(x, 3, 0, "keep"), "keep");
}

// ---------------------------------------------------------------------------
// The store example: 4 beats, attacks on beats 0 and 2 with increments 1 and 2.

TEST_F(Beatloom, StoreExamplePlaysAtSamples0And44100) {
    start("beatloom~ 120 1", 1, 44100);
    // The fields are pattern 0, 4 beats, then for slot 0 a group of 4 beats in 4 subdivisions, the
    // amplitudes 1 0 1 0, and one increment for each amplitude that is not zero. A beat is 22050
    // samples, so the pattern lasts 88200 and beat 2 is at 44100.
    msg("store 0 4 0 4 4 1 0 1 0 1 2");
    host::dsp_start();
    run_samples(2 * 88200 + 100);
    EXPECT_EQ(events(T(0), 2 * 88200 + 100),
              (Events{{0, 1}, {44100, 1}, {88200, 1}, {132300, 1}, {176400, 1}}));
    // the position starts at 0: the first pattern start is at the end of the first pass
    EXPECT_EQ(events(Y(), 2 * 88200 + 100), (Events{{88200, 1}, {176400, 1}}));
    // An increment is held from its attack until the next one, so the probes sit on both sides of
    // each change: 44099 still has 1 and 44100 has 2, then 88199 has 2 and 88200 has 1 again.
    const auto& inc = I(0);
    for (long i : {0L, 100L, 44099L, 88200L, 88201L, 132299L}) EXPECT_EQ(inc[i], 1.0f) << i;
    for (long i : {44100L, 60000L, 88199L, 132300L}) EXPECT_EQ(inc[i], 2.0f) << i;
}

TEST_F(Beatloom, StoreExampleListsAndPrints) {
    x = make("beatloom~ 120 2");
    msg("store 0 4 0 4 4 1 0 1 0 1 2");
    msg("listraw 0");
    auto raw = last_raw(x, 2);
    // One symbol, the pattern number and beats, the slot and its attack count, then amplitude,
    // increment and time for each of two attacks: 1 + 2 + 2 + 2 * 3 = 11. The times are in beats,
    // so the second attack is at 2 and not at 44100.
    ASSERT_EQ(raw.size(), 11u);
    ASSERT_EQ(raw[0].a_type, A_SYM);
    EXPECT_STREQ(raw[0].a_w.w_sym->s_name, "readraw");
    EXPECT_EQ(atom_values(raw, 1), (std::vector<float>{0, 4, 0, 2, 1, 1, 0, 1, 2, 2}));
    msg("listraw");  // the current pattern
    // Outlet 5 is the list outlet of a two-slot object. Two lists there show that "listraw"
    // without a number did send again, so the comparison below does not read the first list twice.
    EXPECT_EQ(host::sent(x, 5).size(), 2u);
    EXPECT_EQ(atom_values(last_raw(x, 2), 1), (std::vector<float>{0, 4, 0, 2, 1, 1, 0, 1, 2, 2}));

    host::clear_console();
    // "printraw" gives times in beats like "listraw", whereas "show" below gives them in samples:
    // the same attack reads 2.000000 here and 44100.000000 there.
    msg("printraw 0");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"readraw 0 4.000000", "0 2", "1.000000 1.000000 0.000000",
                                        "1.000000 2.000000 2.000000"}));
    host::clear_console();
    msg("show 0");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"showing pattern 0", "*** drum line for slot 0 ***",
                                        "there are 2 attacks",
                                        "amp: 1.000000, transp: 1.000000, trigger: 0.000000",
                                        "amp: 1.000000, transp: 2.000000, trigger: 44100.000000"}));
}

// ---------------------------------------------------------------------------
// Sample accuracy at any vector size.

// Two slots at 4410 Hz, 120 beats per minute: a beat lasts 2205 samples.
// Slot 0: five subdivisions of 441 samples, amplitudes 1 .5 0 .25 .75,
// increments 1 2 3 4, transposed by 2. Slot 1: two subdivisions (1102.5
// samples, truncated to 1102), amplitudes 0 1, increment 5, gain 0.5.
TEST_F(Beatloom, TriggersLandOnTheirSampleAtEveryVectorSize) {
    const long length = 2205;
    // Three whole passes and seven samples, 6622 in all, so that the start of a fourth pass is
    // covered as well.
    const long total = 3 * length + 7;
    std::vector<float> t0(total, 0), i0(total), t1(total, 0), i1(total), y(total, 0);
    // An increment outlet gives 1 before its slot's first attack, as slot 1 does for samples 0 to
    // 1101.
    float held0 = 1, held1 = 1;
    for (long i = 0; i < total; ++i) {
        long at = i % length;
        // The position begins at 0 without having passed the end of a pattern, so sample 0 gets no
        // sync click; the first is at 2205.
        if (i > 0 && at == 0) y[i] = 1;
        // The zero amplitude at 882 takes a subdivision but no increment, so the increments 1 2 3
        // 4 belong to the attacks at 0, 441, 1323 and 1764.
        const std::pair<long, std::pair<float, float>> slot0[] = {
            {0, {1, 1}}, {441, {0.5f, 2}}, {1323, {0.25f, 3}}, {1764, {0.75f, 4}}};
        for (auto& [when, v] : slot0)
            if (at == when) {
                t0[i] = v.first;
                held0 = v.second * 2;
            }
        i0[i] = held0;
        if (at == 1102) {
            t1[i] = 0.5f;
            held1 = 5;
        }
        i1[i] = held1;
    }
    // A vector of 1 puts each attack on a vector edge, while one of 10000 holds four full passes
    // of 2205 samples, so several pattern starts fall inside a single vector. The expected signals
    // are the same for all four sizes.
    for (long vs : {1L, 64L, 1000L, 10000L}) {
        restart_host();
        trig.clear();
        incr.clear();
        start("beatloom~ 120 2", 2, 4410, vs);
        msg("store 0 1 0 1 5 1 0.5 0 0.25 0.75 1 2 3 4 1 1 2 0 1 5");
        msg("transpose 0 2");
        msg("gain 1 0.5");
        host::dsp_start();
        run_samples(total);
        // Audio runs in whole vectors and may record more than asked, as with a vector of 10000
        // against 6622 samples, so the recording is cut to the expected length before the
        // comparison.
        auto head = [&](const std::vector<float>& v) {
            return std::vector<float>(v.begin(), v.begin() + total);
        };
        EXPECT_EQ(head(T(0)), t0) << vs;
        EXPECT_EQ(head(I(0)), i0) << vs;
        EXPECT_EQ(head(T(1)), t1) << vs;
        EXPECT_EQ(head(I(1)), i1) << vs;
        EXPECT_EQ(head(Y()), y) << vs;
    }
}

TEST_F(Beatloom, ClickIncrementCarriesTheValueOnlyAtAttacks) {
    start("beatloom~ 120 1", 1);
    msg("store 0 1 0 1 2 1 1 3 4");  // attacks at 0 and 250, increments 3 and 4
    msg("clickincr 1");
    host::dsp_start();
    run_samples(600);
    EXPECT_EQ(events(I(0), 600), (Events{{0, 3}, {250, 4}, {500, 3}}));
    msg("clickincr 0");
    host::clear_taps();
    run_samples(64);
    // The last attack was at 500 with increment 3 and the next is at 750, so the first sample
    // after switching back shows the value held from an attack that fired while "clickincr" was
    // on.
    EXPECT_EQ(I(0)[0], 3.0f);  // held again between attacks
}

TEST_F(Beatloom, APositionEqualToTheLengthIsAPatternStart) {
    // 1 beat at 120 and 1000 Hz is 500 samples: the attack at 0 fires on 500
    start("beatloom~ 120 1", 1);
    msg("store 0 1 0 1 1 1 1");
    host::dsp_start();
    run_samples(1001);
    EXPECT_EQ(events(T(0), 1001), (Events{{0, 1}, {500, 1}, {1000, 1}}));
    EXPECT_EQ(events(Y(), 1001), (Events{{500, 1}, {1000, 1}}));
}

TEST_F(Beatloom, AnAttackAtOrBeyondTheLengthNeverFires) {
    start("beatloom~ 120 2", 2);
    // Slot 0 has attacks at beats 0 and 1.5, slot 1 a single attack at beat 1. With one beat of
    // 500 samples those times are 0, 750 and 500. The position wraps on reaching 500, so it equals
    // neither 500 nor 750.
    msg("readraw 0 1 0 2 1 1 0 1 1 1.5 1 1 0.5 1 1");
    host::dsp_start();
    run_samples(1200);
    EXPECT_EQ(events(T(0), 1200), (Events{{0, 1}, {500, 1}, {1000, 1}}));
    EXPECT_TRUE(events(T(1), 1200).empty());
}

// ---------------------------------------------------------------------------
// Patterns and sequences.

class BeatloomPlaying : public Beatloom {
  protected:
    // 1000 Hz, 120 beats per minute: a beat is 500 samples. Pattern p has one
    // attack at 0 with amplitude p + 1 (so it names the pattern playing).
    void SetUp() override {
        Beatloom::SetUp();
        start("beatloom~ 120 1", 1);
        msg("store 0 1 0 1 1 1 1");
        // Pattern 1 is the only one here with two beats, 1000 samples, so a sequence through it
        // shows that the step waits for the pattern's own length.
        msg("store 1 2 0 2 1 2 1");
        msg("store 2 1 0 1 1 3 1");
        msg("store 3 1 0 1 1 4 1");
        // Stored last, so pattern 5 is both current and next when a test begins. Number 4 is left
        // free.
        msg("store 5 1 0 1 1 6 1");
        host::dsp_start();
    }
};

TEST_F(BeatloomPlaying, PlaySequenceOnceThenMute) {
    msg("playsequence 1 2");
    run_samples(3000);
    // During a sequence the sync signal carries the number of the pattern that starts, and the
    // first one is announced at sample 0. Pattern 1 lasts 1000 samples and pattern 2 500, so the
    // silence from 1500 on is the mute at the end.
    EXPECT_EQ(events(Y(), 3000), (Events{{0, 1}, {1000, 2}}));
    EXPECT_EQ(events(T(0), 3000), (Events{{0, 2}, {1000, 3}}));
}

TEST_F(BeatloomPlaying, LoopSequenceAnnouncesPatternZeroAsMinusOne) {
    msg("loopsequence 0 2");
    run_samples(2001);
    // Pattern 0 is announced as -1, because a click of value 0 could not be told from no click.
    EXPECT_EQ(events(Y(), 2001), (Events{{0, -1}, {500, 2}, {1000, -1}, {1500, 2}, {2000, -1}}));
    EXPECT_EQ(events(T(0), 2001), (Events{{0, 1}, {500, 3}, {1000, 1}, {1500, 3}, {2000, 1}}));
}

TEST_F(BeatloomPlaying, FirstSampleOfASequenceIsItsFirstPattern) {
    run_samples(100);  // pattern 5 plays (stored last)
    host::clear_taps();
    // The sequence does not wait for pattern 5 to end: pattern 3 starts from position 0 on the
    // next sample.
    msg("playsequence 3 5");
    run_samples(1100);
    EXPECT_EQ(events(Y(), 1100), (Events{{0, 3}, {500, 5}}));
    EXPECT_EQ(events(T(0), 1100), (Events{{0, 4}, {500, 6}}));
}

TEST_F(BeatloomPlaying, NoSequenceReturnsToTheNextPattern) {
    msg("loopsequence 1 0");  // next stays 5, the last stored
    run_samples(1216);        // 1: 0-999, 0: 1000-1499
    // Sent 216 samples into pattern 0, which began at 1000. That pattern plays on to 1500 and then
    // pattern 5 follows. From there the sync clicks are plain 1s again and no longer pattern
    // numbers.
    msg("nosequence");
    run_samples(1000);
    EXPECT_EQ(events(Y(), 2500), (Events{{0, 1}, {1000, -1}, {1500, 1}, {2000, 1}}));
    EXPECT_EQ(events(T(0), 2500), (Events{{0, 2}, {1000, 1}, {1500, 6}, {2000, 6}}));
}

TEST_F(BeatloomPlaying, BadSequencesLeaveTheSequenceAlone) {
    // This sequence is in place before the refused ones, so that the run below shows it still
    // playing from its start with 0, 2, 0.
    msg("loopsequence 0 2");
    host::clear_console();
    msg("playsequence 2 7");
    msg("loopsequence 200");
    msg("playsequence");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"7 is not currently stored", "200 is not currently stored",
                                        "beatloom~: zero length sequence"}));
    std::vector<t_atom> long_list(1025, host::float_atom(2));
    host::send(x, "playsequence", long_list);
    EXPECT_TRUE(has_error("beatloom~: a sequence holds at most 1024 patterns, 1025 refused"));
    run_samples(1001);
    EXPECT_EQ(events(Y(), 1001), (Events{{0, -1}, {500, 2}, {1000, -1}}));
    // a full-length sequence is taken
    std::vector<t_atom> full(1024, host::float_atom(3));
    // A different last entry makes the end of the sequence recognisable: pattern 2 must be
    // announced at 1023 * 500 = 511500, after 1023 passes of pattern 3.
    full[1023] = host::float_atom(2);
    host::send(x, "playsequence", full);
    host::clear_taps();
    run_samples(1024 * 500 + 100);
    auto y = events(Y(), 1024 * 500 + 100);
    ASSERT_EQ(y.size(), 1024u);
    EXPECT_EQ(y.back(), (std::pair<long, float>{1023 * 500, 2}));
}

TEST_F(BeatloomPlaying, ArmWaitsForMuteZeroAndGivesNoSyncClick) {
    run_samples(128);
    // "arm" selects pattern 3 and silences the object until "mute 0". Playback then begins at
    // position 0 with the attack at 0, but no end of a pattern has been passed, so the first sync
    // click comes at 500.
    msg("arm 3");
    host::clear_taps();
    run_samples(128);
    EXPECT_TRUE(events(T(0), 128).empty());
    msg("mute 0");
    host::clear_taps();
    run_samples(1001);
    EXPECT_EQ(events(T(0), 1001), (Events{{0, 4}, {500, 4}, {1000, 4}}));
    EXPECT_EQ(events(Y(), 1001), (Events{{500, 1}, {1000, 1}}));
}

TEST_F(BeatloomPlaying, RecallSwitchesWithoutMovingThePosition) {
    msg("store 4 2 0 2 4 5 0 7 7 1 1 1");  // attacks at 0, 500 and 750; 1000 samples
    msg("recall 2");                       // 500 samples
    run_samples(128);
    // position 128: the attack at 0 of pattern 4 has passed unfired, so the
    // line waits for the next pattern start
    msg("recall 4");
    run_samples(1800 - 128);
    // The taps are not cleared between the two runs, so these are samples since audio started. The
    // attacks of pattern 4 at 500 and 750 are missing from the first pass because the line is
    // still waiting on its attack at 0; both sound in the second pass at 1500 and 1750.
    EXPECT_EQ(events(T(0), 1800), (Events{{0, 3}, {1000, 5}, {1500, 7}, {1750, 7}}));
    EXPECT_EQ(events(Y(), 1800), (Events{{1000, 1}}));
}

TEST_F(BeatloomPlaying, MuteFreezesThePosition) {
    run_samples(64);  // pattern 5: attack at 0 only, 500 samples
    msg("mute 1");
    host::clear_taps();
    run_samples(640);
    EXPECT_TRUE(events(T(0), 640).empty());
    EXPECT_TRUE(events(Y(), 640).empty());
    msg("mute 0");
    host::clear_taps();
    run_samples(1000);
    // The muted stretch does not count: the position is still 64 afterwards, so the next start is
    // 500 - 64 = 436 samples away.
    EXPECT_EQ(events(Y(), 1000), (Events{{500 - 64, 1}, {1000 - 64, 1}}));
}

TEST_F(BeatloomPlaying, ChoosingErrors) {
    host::clear_console();
    msg("recall -1");
    msg("recall 128");
    msg("recall 9");
    msg("arm -1");
    msg("arm 128");
    msg("arm 9");
    msg("copypattern 128 1");
    msg("copypattern 1 -1");
    msg("copypattern 1 1");
    msg("copypattern 9 10");
    msg("show 128");
    msg("show 9");
    msg("printraw -1");
    msg("listraw 9");
    msg("tempo 0");
    msg("tempo -3");
    // A valid message that adds no line: the sixteen refusals before it give the sixteen lines
    // expected.
    msg("mute 1");
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "requested index is less than zero",
                           "requested index is greater than the maximum of 127",
                           "9 is not currently stored",
                           "requested index is less than zero",
                           "beatloom~: requested index is greater than the maximum of 127",
                           "beatloom~: 9 is not currently stored",
                           "illegal source pattern number: 128",
                           "illegal dest pattern number: -1",
                           "source and dest patterns are the same",
                           "9 is not currently stored",
                           "illegal pattern number: 128",
                           "9 is not currently stored",
                           "illegal pattern number: -1",
                           "9 is not currently stored",
                           "tempo must be greater than zero, but was 0.000000",
                           "tempo must be greater than zero, but was -3.000000",
                       }));
    for (auto& e : entries()) EXPECT_TRUE(e.is_error) << e.text;
    // Outlet 3 is the list outlet of a one-slot object; the refused "listraw 9" must not send even
    // an empty list.
    EXPECT_TRUE(host::sent(x, 3).empty());
}

TEST_F(BeatloomPlaying, CopyPatternCopiesWithoutChangingTheCurrentOne) {
    msg("copypattern 1 9");
    msg("listraw 9");
    EXPECT_EQ(atom_values(last_raw(x, 1), 1), (std::vector<float>{9, 2, 0, 1, 2, 1, 0}));
    run_samples(600);
    EXPECT_EQ(events(T(0), 600), (Events{{0, 6}, {500, 6}}));  // 5 still plays
    msg("recall 9");
    // Pattern 9 already holds a two-beat copy of pattern 1. If the copy were merged, its beats or
    // attack would survive; instead the list shows one beat and the single attack of amplitude 3.
    msg("copypattern 2 9");  // the copy clears the destination first
    msg("listraw 9");
    EXPECT_EQ(atom_values(last_raw(x, 1), 1), (std::vector<float>{9, 1, 0, 1, 3, 1, 0}));
}

// "slotamps" starts its line over (index 0), "slotampsfull" keeps the index,
// and both make their pattern current and next at once. Pattern 1 (two beats,
// 1000 samples) has played its one attack at 0 when pattern 5 is recalled at
// position 128; the edit writes attacks at 0, 250, 500 and 750 into pattern 1.
TEST_F(BeatloomPlaying, SlotEditsTakeTheirPatternAndKeepOrResetTheIndex) {
    struct Case {
        const char* edit;
        Events want;
    };
    const Case cases[] = {
        {"slotampsfull 1 0 2 4 1 1 1 1",  // index 1: the attack at 250 is next
         {{0, 2}, {250, 1}, {500, 1}, {750, 1}, {1000, 1}, {1250, 1}}},
        {"slotamps 1 0 4 1 1 1 1",  // index 0: the attack at 0 has passed
         {{0, 2}, {1000, 1}, {1250, 1}}},
    };
    for (const Case& c : cases) {
        // The edit of the previous case has overwritten pattern 1, so it is stored afresh, and
        // "arm" with "mute 0" puts the position and the line index back to 0 for a run that does
        // not depend on the order of the cases.
        msg("store 1 2 0 2 1 2 1");
        msg("arm 1");
        msg("mute 0");
        host::clear_taps();
        run_samples(128);
        msg("recall 5");  // its attack at 0 has passed too: 5 would stay silent
        msg(c.edit);
        run_samples(1300 - 128);
        EXPECT_EQ(events(T(0), 1300), c.want) << c.edit;
        EXPECT_EQ(events(Y(), 1300), (Events{{1000, 1}})) << c.edit;
    }
}

TEST_F(BeatloomPlaying, SlotIncrsTakesItsPatternOnlyWhenTheCountMatches) {
    run_samples(128);  // pattern 5, 500 samples
    host::clear_console();
    // Two increments for a single attack are refused without a message, and the refusal must also
    // leave pattern 5 playing, which the amplitude 6 below shows.
    msg("slotincrs 2 0 9 9");  // pattern 2 has one attack: nothing happens
    EXPECT_TRUE(lines().empty()) << console_dump();
    host::clear_taps();
    run_samples(1024);  // pattern 5 starts at 500 and 1000
    EXPECT_EQ(events(T(0), 1024), (Events{{500 - 128, 6}, {1000 - 128, 6}}));
    msg("slotincrs 2 0 9");  // position 1152 - 1000 = 152: pattern 2 takes over
    EXPECT_TRUE(lines().empty()) << console_dump();
    host::clear_taps();
    run_samples(1024);
    EXPECT_EQ(events(T(0), 1024), (Events{{500 - 152, 3}, {1000 - 152, 3}}));
    // The new increment is heard when its attack fires and not when the message arrives: the
    // outlet keeps 1 up to the sample before pattern 2 starts and gives 9 on it.
    EXPECT_EQ(I(0)[500 - 153], 1.0f);
    EXPECT_EQ(I(0)[500 - 152], 9.0f);
}

TEST_F(BeatloomPlaying, NumbersBeyondAnIntAreCutToItsRange) {
    host::clear_console();
    // Converting a double beyond the range of int is undefined in C++, so such values must be
    // limited first. 5e9 becomes 2147483647 and is refused as too large; -3e9 becomes -2147483648,
    // as the message for "gain" shows.
    host::send(x, "recall", {host::float_atom(5e9)});
    host::send(x, "gain", {host::float_atom(-3e9), host::float_atom(1)});
    host::send(x, "show", {host::float_atom(1e12)});
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"requested index is greater than the maximum of 127",
                                        "illegal slot index: -2147483648",
                                        "illegal pattern number: 2147483647"}));
}

// ---------------------------------------------------------------------------
// Tempo.

TEST_F(Beatloom, TempoDoublingHalvesLengthsTimesAndPosition) {
    start("beatloom~ 120 1", 1);
    msg("store 0 4 0 4 4 1 0 1 0 1 2");  // 2000 samples, attacks at 0 and 1000
    host::dsp_start();
    run_samples(512);
    msg("tempo 240");  // position 256, attacks at 0 and 500, 1000 samples
    host::clear_console();
    msg("show 0");
    EXPECT_TRUE(has_line("amp: 1.000000, transp: 2.000000, trigger: 500.000000"));
    host::clear_taps();
    run_samples(1600);
    // from position 256: attack 500 after 244 samples, pattern start after 744
    EXPECT_EQ(events(T(0), 1600), (Events{{244, 1}, {744, 1}, {1244, 1}}));
    EXPECT_EQ(events(Y(), 1600), (Events{{744, 1}}));
    // position now 1600 - 744 = 856 of 1000 (the last block ended on 1600)
    for (int round = 0; round < 6; ++round) {
        // Even rounds halve the tempo and odd ones double it, so six rounds end at 240. Both
        // factors are powers of two, so the position returns to exactly 856 and the attack times
        // alternate between 1000 and 500 without drift.
        bool up = round % 2 == 1;
        msg(up ? "tempo 240" : "tempo 120");
        host::clear_console();
        msg("show 0");
        EXPECT_TRUE(has_line(up ? "amp: 1.000000, transp: 2.000000, trigger: 500.000000"
                                : "amp: 1.000000, transp: 2.000000, trigger: 1000.000000"))
            << round;
        // Times in a raw list are in beats, so the list must be the same at either tempo although
        // the times in samples have doubled or halved.
        msg("listraw 0");
        EXPECT_EQ(atom_values(last_raw(x, 1), 1),
                  (std::vector<float>{0, 4, 0, 2, 1, 1, 0, 1, 2, 2}));
    }
    // back at 240 with the position at 856: the pattern starts 144 samples on
    host::clear_taps();
    run_samples(1200);
    EXPECT_EQ(events(Y(), 1200), (Events{{144, 1}, {1144, 1}}));
    EXPECT_EQ(events(T(0), 1200), (Events{{144, 1}, {644, 1}, {1144, 1}}));
}

TEST_F(Beatloom, TempoRescalesEveryStoredPattern) {
    start("beatloom~ 120 1", 1);
    msg("store 0 2 0 2 2 1 1 1 1");        // 1000 samples, attacks at 0 and 500
    msg("readraw 2 1 0 2 1 1 0 1 1 0.5");  // 500 samples, attacks at 0 and 250
    msg("store 1 1 0 1 2 1 1 1 1");        // 500 samples, attacks at 0 and 250
    msg("tempo 240");
    // Each pair is a pattern and the time of its second attack after the tempo has doubled.
    // Patterns 0 and 2 are not the current one, and pattern 2 came in through "readraw", so the
    // change must reach patterns whichever way they were entered.
    for (auto [p, later] : {std::pair{0, 250}, {1, 125}, {2, 125}}) {
        host::clear_console();
        msg("show " + std::to_string(p));
        char want[80];
        std::snprintf(want, sizeof want, "amp: 1.000000, transp: 1.000000, trigger: %d.000000",
                      later);
        EXPECT_TRUE(has_line(want)) << p << ": " << console_dump();
    }
    host::dsp_start();
    run_samples(640);  // pattern 1, now 250 samples
    EXPECT_EQ(events(T(0), 640),
              (Events{{0, 1}, {125, 1}, {250, 1}, {375, 1}, {500, 1}, {625, 1}}));
    EXPECT_EQ(events(Y(), 640), (Events{{250, 1}, {500, 1}}));
    // After 640 samples pattern 1, 250 long, is at 640 - 500 = 140. Pattern 2 is just as long and
    // takes over that position, so it starts 110 samples later and its second attack follows 125
    // after that.
    msg("recall 2");  // position 140 of 250
    host::clear_taps();
    run_samples(256);
    EXPECT_EQ(events(Y(), 256), (Events{{110, 1}}));
    EXPECT_EQ(events(T(0), 256), (Events{{110, 1}, {235, 1}}));
}

TEST_F(Beatloom, AnInfiniteTempoLeavesNoTempoFactorToList) {
    x = make("beatloom~ 120 1");
    msg("store 0 1 0 1 1 1 1");
    // At an infinite tempo a beat lasts 60 / infinity = 0 seconds, and times in samples can no
    // longer be turned into beats. The two messages that need beats refuse, while "show" works in
    // samples and still prints its three heading lines and one attack.
    host::send(x, "tempo", {host::float_atom(std::numeric_limits<double>::infinity())});
    host::clear_console();
    msg("listraw 0");
    msg("printraw 0");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"tempo factor is zero!", "tempo factor is zero!"}));
    for (auto& e : entries()) EXPECT_TRUE(e.is_error);
    EXPECT_TRUE(host::sent(x, 3).empty());
    host::clear_console();
    msg("show 0");
    EXPECT_EQ(lines().size(), 4u);
}

// ---------------------------------------------------------------------------
// Raw lists.

// A pattern's raw list, sent back to a fresh object, reproduces it: the same
// raw list again and the same signals, at tempos where times in beats are not
// whole and after a tempo change has made the times in samples fractional.
TEST_F(Beatloom, RawListRoundTripReproducesPatterns) {
    struct Case {
        float tempo;
        float later_tempo;  // 0: none
        std::vector<std::string> stores;
    };
    // A drum line may have several groups, which continue until their beats fill the pattern: in
    // the third case slot 1 has 1.5 beats in 3 subdivisions and then 1 beat in 3, together 2.5.
    // The later tempos leave attack times that are not whole samples.
    const Case cases[] = {
        {120, 0, {"store 0 4 0 4 4 1 0 1 0 1 2", "store 1 3 0 3 7 1 0 1 1 0 1 1 1 2 3 4 5"}},
        {97.3f,
         0,
         {"store 7 5 0 5 11 1 1 1 1 1 1 1 1 1 1 1 1 2 3 4 5 6 7 8 9 10 11 2 1 3 0 1 1 2"}},
        {133,
         101.7f,
         {"store 3 2.5 1 1.5 3 1 0.5 0.25 1 1 1 1 3 1 0.9 0.8 0.7 0.6 0.5 0.4",
          "store 4 7 0 7 13 1 0 1 0 1 0 1 0 1 0 1 0 1 3 3 3 3 3 3 3"}},
        {61.9f, 176.4f, {"store 12 3 2 1 9 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 2 3 2 1 1 0.5"}},
    };
    for (const Case& c : cases) {
        for (float sr : {44100.0f, 48000.0f}) {
            restart_host();
            host::set_sample_rate(sr);
            host::set_vector_size(64);
            char text[64];
            std::snprintf(text, sizeof text, "beatloom~ %g 3", static_cast<double>(c.tempo));
            t_object* a = make(text);
            for (auto& s : c.stores) msg(s, a);
            float tempo = c.tempo;
            if (c.later_tempo > 0) {
                std::snprintf(text, sizeof text, "tempo %g", static_cast<double>(c.later_tempo));
                msg(text, a);
                tempo = c.later_tempo;
            }
            std::snprintf(text, sizeof text, "beatloom~ %g 3", static_cast<double>(tempo));
            // The second object gets no store messages, only raw lists, and is made at the tempo
            // the first one ended with, since times in beats give the same samples only at the
            // same tempo.
            t_object* b = make(text);
            for (auto& s : c.stores) {
                // The text after "store " begins with the pattern number, and stol stops at the
                // space behind it.
                long p = std::stol(s.substr(6));
                msg("listraw " + std::to_string(p), a);
                auto raw = last_raw(a, 3);
                ASSERT_TRUE(host::send(b, "list", raw));  // a raw list is a readraw message
                msg("listraw " + std::to_string(p), b);
                auto again = last_raw(b, 3);
                EXPECT_EQ(atom_values(again, 1), atom_values(raw, 1)) << s << " at " << sr;
                // and into an empty pattern of the same object
                std::vector<t_atom> moved(raw.begin() + 1, raw.end());
                // The index of the store message within its case picks 100, 101 and so on, numbers
                // that no case stores itself, so the copy goes into an empty pattern.
                const long copy_to = 100 + static_cast<long>(&s - c.stores.data());
                moved[0] = host::float_atom(static_cast<double>(copy_to));
                host::send(a, "readraw", moved);
                msg("listraw " + std::to_string(copy_to), a);
                // The comparison starts after the pattern number, which differs on purpose.
                auto copy = atom_values(last_raw(a, 3), 2);
                EXPECT_EQ(copy, atom_values(raw, 2)) << s << " at " << sr;
            }
            // the same signals, pattern by pattern
            std::vector<t_object*> ta, tb;
            for (long k = 0; k < 7; ++k) {
                ta.push_back(host::tap(a, k));
                tb.push_back(host::tap(b, k));
            }
            host::dsp_start();
            for (auto& s : c.stores) {
                // Takes the digits between "store " and the next space: "store 12 3 ..." gives
                // "recall 12".
                std::string recall = "recall " + s.substr(6, s.find(' ', 6) - 6);
                msg(recall, a);
                msg(recall, b);
                // Arming and then unmuting puts both objects at position 0 with their lines at the
                // first attack, whatever the previous pattern left behind, so the signals can be
                // compared sample by sample.
                msg("arm " + s.substr(6, s.find(' ', 6) - 6), a);
                msg("arm " + s.substr(6, s.find(' ', 6) - 6), b);
                msg("mute 0", a);
                msg("mute 0", b);
                host::clear_taps();
                host::run(static_cast<long>(sr) / 64);  // about two passes of most patterns
                for (long k = 0; k < 7; ++k)
                    EXPECT_EQ(host::tapped(ta[k]), host::tapped(tb[k])) << s << " outlet " << k;
                // Two silent objects would also agree, so at least one attack must have fired on
                // the three trigger outlets, numbers 0, 2 and 4.
                long fired = static_cast<long>(events(host::tapped(ta[0]), 1u << 30).size() +
                                               events(host::tapped(ta[2]), 1u << 30).size() +
                                               events(host::tapped(ta[4]), 1u << 30).size());
                EXPECT_GT(fired, 0) << s;
            }
            host::dsp_stop();
        }
    }
}

// Times entered as whole samples come back exactly, although a float number of
// beats cannot name every float time: 32 beats in 97 subdivisions at 44100 Hz
// give whole times up to 700000, where one float step is 1/16 of a sample.
TEST_F(Beatloom, RawListRoundTripKeepsWholeSampleTimesExact) {
    for (const char* tempo : {"120", "97.3", "133"}) {
        restart_host();
        host::set_sample_rate(44100);
        x = make(std::string("beatloom~ ") + tempo + " 1");
        std::string store = "store 0 32 0 32 97";
        // The first 97 ones are amplitudes and the next 97 the increments, one for each amplitude
        // that is not zero.
        for (int k = 0; k < 97; ++k) store += " 1";
        for (int k = 0; k < 97; ++k) store += " 1";
        msg(store);
        msg("listraw 0");
        std::vector<t_atom> moved = last_raw(x, 1);
        // "readraw" is sent by name here, so its symbol is taken off the list; the pattern number
        // is then the first atom and can be changed to 1.
        moved.erase(moved.begin());
        moved[0] = host::float_atom(1);
        host::send(x, "readraw", moved);
        host::clear_console();
        msg("show 0");
        auto a = lines();
        host::clear_console();
        msg("show 1");
        auto b = lines();
        ASSERT_EQ(a.size(), 3u + 97u) << tempo;
        ASSERT_EQ(b.size(), a.size()) << tempo;
        // The first three lines are headings, and the first of them names the pattern, so only the
        // attack lines are compared.
        for (std::size_t k = 3; k < a.size(); ++k) {
            // every time is a whole sample
            EXPECT_NE(a[k].find(".000000", a[k].find("trigger")), std::string::npos) << a[k];
            EXPECT_EQ(b[k], a[k]) << tempo << " attack " << k - 3;
        }
        host::destroy(x);
    }
}

TEST_F(Beatloom, ReadrawLoadsAndReloads) {
    start("beatloom~ 120 2", 2);
    host::clear_console();
    msg("readraw 4 2 0 2 0.5 1.5 0 1 2 1");
    msg("readraw 4 2 1 1 0.75 3 1.5");  // slot 0 keeps its line
    EXPECT_EQ(lines(), (std::vector<std::string>{"readraw: loading pattern 4",
                                                 "readraw: reloading pattern 4"}));
    host::dsp_start();
    run_samples(1100);
    // Pattern 4 has two beats: slot 0 plays at beats 0 and 1, from the first message, and slot 1
    // at beat 1.5, sample 750, from the second. Hearing both shows that the reload added a line
    // and did not clear the pattern.
    EXPECT_EQ(events(T(0), 1100), (Events{{0, 0.5f}, {500, 1}, {1000, 0.5f}}));
    EXPECT_EQ(events(T(1), 1100), (Events{{750, 0.75f}}));
    EXPECT_EQ(I(0)[0], 1.5f);
    EXPECT_EQ(I(0)[500], 2.0f);
    EXPECT_EQ(I(1)[749], 1.0f);
    EXPECT_EQ(I(1)[750], 3.0f);
}

// A length of 0 or below would make every sample a pattern start: such beats
// are reported as "store" reports them and the pattern gets 4 beats.
TEST_F(Beatloom, ReadrawWithBeatsNotAboveZeroTakesFourBeats) {
    for (const char* beats : {"0", "-2"}) {
        restart_host();
        trig.clear();
        incr.clear();
        start("beatloom~ 120 1", 1);
        host::clear_console();
        msg(std::string("readraw 0 ") + beats + " 0 2 1 1 0 0.5 1 3");
        char want[64];
        std::snprintf(want, sizeof want, "illegal beats at pnum 0: %f", std::atof(beats));
        EXPECT_EQ(lines(), (std::vector<std::string>{"readraw: loading pattern 0", want}));
        for (auto& e : entries()) EXPECT_FALSE(e.is_error);
        host::clear_console();
        msg("printraw 0");
        EXPECT_EQ(lines()[0], "readraw 0 4.000000");
        host::dsp_start();
        run_samples(2100);  // 4 beats of 500 samples; attacks at beats 0 and 3
        // The attack at beat 3, sample 1500, would lie outside a shorter pattern, so hearing it
        // confirms the length of 2000 as well as the printed beats.
        EXPECT_EQ(events(T(0), 2100), (Events{{0, 1}, {1500, 0.5f}, {2000, 1}}));
        EXPECT_EQ(events(Y(), 2100), (Events{{2000, 1}}));
    }
}

TEST_F(Beatloom, ReadrawWithABadPatternKeepsTheMuteFlag) {
    start("beatloom~ 120 1", 1);
    msg("store 0 1 0 1 1 1 1");
    host::clear_console();
    msg("readraw 128 1 0 1 1 1 0");
    msg("readraw -1 1");
    msg("readraw");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{
                  "beatloom~: illegal pattern number: 128", "beatloom~: illegal pattern number: -1",
                  "beatloom~: readraw needs a pattern number, beats and drum lines"}));
    host::dsp_start();
    run_samples(600);
    // Pattern 0 plays from its first sample after three refused loads, so none of them left the
    // object muted or changed what is current.
    EXPECT_EQ(events(T(0), 600), (Events{{0, 1}, {500, 1}}));
    msg("mute 1");
    msg("readraw 1 1 0 1 1 1 0");
    host::clear_taps();
    run_samples(600);
    EXPECT_TRUE(events(T(0), 600).empty());  // still muted after the load
}

TEST_F(Beatloom, ReadrawAtTheLimits) {
    start("beatloom~ 120 2", 2);
    host::clear_console();
    // slot 5 does not exist: its triples are skipped, slot 1 still loads
    msg("readraw 0 1 5 2 1 1 0 1 1 0.5 1 1 0.5 1 0.5");
    EXPECT_TRUE(has_line("beatloom~: 5 is an illegal slot"));
    // 300 attacks in one line: 256 kept
    std::vector<t_atom> big{host::float_atom(1), host::float_atom(4), host::float_atom(0),
                            host::float_atom(300)};
    // The times run from 0 to 2.99 beats, inside the pattern's four, so the limit on the number of
    // attacks is the only reason for leaving any out: 300 - 256 = 44.
    for (int k = 0; k < 300; ++k) {
        big.push_back(host::float_atom(1));
        big.push_back(host::float_atom(1));
        big.push_back(host::float_atom(k / 100.0f));
    }
    host::send(x, "readraw", big);
    EXPECT_TRUE(
        has_error("beatloom~: pattern 1 slot 0: a drum line holds 256 attacks, 44 left out"));
    // a count larger than the triples present ends the list there
    msg("readraw 2 1 0 3 1 1 0 1 1 0.5 1");
    host::clear_console();
    msg("printraw 2");
    // The count said 3, but the list holds two whole triples and one extra atom. The incomplete
    // triple is dropped and the stored count is 2.
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"readraw 2 1.000000", "0 2", "1.000000 1.000000 0.000000",
                                        "1.000000 1.000000 0.500000"}));
    host::clear_console();
    msg("printraw 0");
    EXPECT_EQ(lines(), (std::vector<std::string>{"readraw 0 1.000000", "1 1",
                                                 "0.500000 1.000000 0.500000"}));
    msg("listraw 1");
    auto raw = last_raw(x, 2);
    EXPECT_EQ(raw.size(), 3u + 2u + 3u * 256u);
    // Atom 4 is the attack count, after the symbol, pattern, beats and slot. It must give the 256
    // kept and not the 300 sent, or a reader would expect more triples than follow.
    EXPECT_FLOAT_EQ(raw[4].a_w.w_float, 256.0f);
}

TEST_F(Beatloom, ListrawOverTheListRoomLeavesOutWholeLines) {
    start("beatloom~ 120 4", 4);
    msg("store 0 4");
    std::string amps;
    for (int k = 0; k < 256; ++k) amps += " 1";
    for (int s = 0; s < 3; ++s) msg("slotamps 0 " + std::to_string(s) + " 256" + amps);
    msg("slotamps 0 3 4 1 0 1 0");
    host::clear_console();
    msg("listraw 0");
    auto raw = last_raw(x, 4);
    // header 3, slot 0 takes 2 + 768; slots 1 and 2 do not fit, slot 3 does
    ASSERT_EQ(raw.size(), 3u + 770u + 8u);
    // With 3 atoms of heading and 770 for slot 0 the list has 773; another 770 would pass 1024,
    // but the 8 of slot 3 fit. Atom 773 is therefore slot number 3: a line that does not fit is
    // skipped and the later ones are still tried.
    EXPECT_FLOAT_EQ(raw[3 + 770].a_w.w_float, 3.0f);
    EXPECT_TRUE(has_error(
        "beatloom~: listraw: pattern 0 does not fit in 1024 atoms, 2 drum lines left out"));
    // what was sent is still a pattern: slot 3 plays at 0 and 1000
    std::vector<t_atom> moved(raw.begin() + 1, raw.end());
    moved[0] = host::float_atom(1);
    host::send(x, "readraw", moved);
    host::dsp_start();
    run_samples(1100);
    EXPECT_EQ(events(T(3), 1100), (Events{{0, 1}, {1000, 1}}));
    EXPECT_EQ(events(T(0), 8), (Events{{0, 1}, {7, 1}}));  // 256 subdivisions of 2000: 7.8125
}

// ---------------------------------------------------------------------------
// Entering and editing lines.

TEST_F(Beatloom, StoreWithBadBeatsOrPatternNumber) {
    x = make("beatloom~ 120 1");
    host::clear_console();
    msg("store 128 4 0 4 4 1 0 1 0 1 2");
    msg("store -1 4");
    msg("store 0 0 0 4 4 1 0 1 0 1 2");
    msg("store");
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "invalid pattern number: 128", "invalid pattern number: -1",
                           "illegal beats at pnum 0: 0.000000",
                           "beatloom~: store needs a pattern number, beats and drum lines"}));
    // Beats of 0 are only a notice, because the pattern is still stored, with 4 beats in their
    // place, as "printraw" confirms below.
    EXPECT_FALSE(entries()[2].is_error);
    host::clear_console();
    msg("printraw 0");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"readraw 0 4.000000", "0 2", "1.000000 1.000000 0.000000",
                                        "1.000000 2.000000 2.000000"}));
}

TEST_F(Beatloom, StoreAtTheLimits) {
    start("beatloom~ 120 2", 2);
    host::clear_console();
    // slot 9 does not exist; its line is read and dropped, slot 1 still stores
    msg("store 0 1 9 1 2 1 1 7 7 1 1 2 0 1 3");
    EXPECT_EQ(lines(), (std::vector<std::string>{"beatloom~: 9 is an illegal slot"}));
    // 500 non-zero amplitudes in one group: 256 attacks, and all 500 increments
    // are read so that the next line starts where it should
    std::string text = "store 1 1 0 1 500";  // one attack per sample
    for (int k = 0; k < 500; ++k) text += " 1";
    // The increments count from 1 to 500, so each attack can be recognised: the last one kept,
    // index 255, must show 256.
    for (int k = 0; k < 500; ++k) text.append(" ").append(std::to_string(k + 1));
    text += " 1 1 2 0 1 9";
    msg(text);
    EXPECT_TRUE(
        has_error("beatloom~: pattern 1 slot 0: a drum line holds 256 attacks, 244 left out"));
    host::clear_console();
    msg("show 1");
    auto l = lines();
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[2], "there are 256 attacks");
    EXPECT_EQ(l[3 + 255], "amp: 1.000000, transp: 256.000000, trigger: 255.000000");
    // Slot 1 has its attack in the second half of the beat, at 250, with increment 9. Had reading
    // stopped after 256 increments, the rest of them would have been taken for the next line.
    EXPECT_EQ(l.back(), "amp: 1.000000, transp: 9.000000, trigger: 250.000000");
    // a list that ends inside a group ends the line there
    msg("store 2 2 0 1 2 1 1 5");
    host::clear_console();
    msg("printraw 2");
    // The list ends after the first of two increments, so the second attack gets the default of 1.
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"readraw 2 2.000000", "0 2", "1.000000 5.000000 0.000000",
                                        "1.000000 1.000000 0.500000"}));
    // a group with no subdivisions takes its beats and places nothing
    msg("store 3 2 0 1 0 1 2 1 1 4 4");
    host::clear_console();
    msg("show 3");
    // The group without subdivisions does not move the place where the next one begins: the
    // following attacks are at 0 and 250, not at 500 and 750.
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"showing pattern 3", "*** drum line for slot 0 ***",
                                        "there are 2 attacks",
                                        "amp: 1.000000, transp: 4.000000, trigger: 0.000000",
                                        "amp: 1.000000, transp: 4.000000, trigger: 250.000000"}));
    host::dsp_start();
    run_samples(64);
}

TEST_F(Beatloom, SlotEdits) {
    start("beatloom~ 120 2", 2);
    msg("store 0 4 0 4 4 1 0 1 0 1 2");  // 2000 samples
    msg("slotamps 0 1 4 1 0 0.5 0");     // slot 1: 0 and 1000
    // "slotampsfull" gives beats and subdivisions for each group and carries no increments: 2
    // beats in 2 with 1 1, then 2 beats in 2 with 0 1, which puts attacks at 0, 500 and 1500.
    // "slotamps" above spreads its subdivisions over the whole pattern.
    msg("slotampsfull 0 0 2 2 1 1 2 2 0 1");
    msg("slotincrs 0 0 7 8 9");  // 3 increments for 3 attacks
    msg("slotincrs 0 1 4 4 4");  // 2 attacks: ignored, silently
    host::dsp_start();
    run_samples(2001);
    EXPECT_EQ(events(T(0), 2001), (Events{{0, 1}, {500, 1}, {1500, 1}, {2000, 1}}));
    EXPECT_EQ(events(T(1), 2001), (Events{{0, 1}, {1000, 0.5f}, {2000, 1}}));
    EXPECT_EQ(I(0)[0], 7.0f);
    EXPECT_EQ(I(0)[500], 8.0f);
    EXPECT_EQ(I(0)[1500], 9.0f);
    // Slot 1 had an attack at 1000 and still gives the default 1, so the "slotincrs" with three 4s
    // for two attacks changed nothing.
    EXPECT_EQ(I(1)[1500], 1.0f);

    host::clear_console();
    msg("slotamps 128 0 1 1");
    msg("slotamps 6 0 1 1");
    msg("slotamps 0 2 1 1");
    msg("slotampsfull 0 -1 4 1 1");
    msg("slotincrs 0 2 1");
    msg("slotincrs 128 0 1");
    msg("slotincrs 6 0 1");
    std::vector<t_atom> long_edit(258, host::float_atom(0));
    host::send(x, "slotampsfull", long_edit);
    host::send(x, "slotincrs", long_edit);
    EXPECT_EQ(lines(),
              (std::vector<std::string>{
                  "beatloom~: invalid pattern number: 128",
                  "beatloom~: no pattern found at location : 6", "beatloom~: 2 is an illegal slot",
                  "beatloom~: -1 is an illegal slot", "beatloom~: 2 is an illegal slot",
                  "beatloom~: slotincrs sent invalid pattern number: 128",
                  "beatloom~: slotincrs: no pattern found at location : 6",
                  "beatloom~: 258 is too long an atk message",
                  "beatloom~: 258 is too long a slotincrs message"}));
}

TEST_F(Beatloom, SlotAmpsCutsAt256Attacks) {
    x = make("beatloom~ 120 1");
    msg("store 0 4");
    std::string text = "slotamps 0 0 300";
    for (int k = 0; k < 300; ++k) text += " 1";
    host::clear_console();
    msg(text);
    EXPECT_TRUE(
        has_error("beatloom~: pattern 0 slot 0: a drum line holds 256 attacks, 44 left out"));
    msg("listraw 0");
    EXPECT_EQ(last_raw(x, 1).size(), 3u + 2u + 3u * 256u);
}

TEST_F(Beatloom, GainTransposeAndSlotMutes) {
    start("beatloom~ 120 2", 2);
    msg("store 0 1 0 1 2 1 1 2 3 1 1 2 0.5 0 4");  // slot 0: 0 and 250; slot 1: 0
    msg("gain 0 0.5");
    msg("transpose 1 3");
    msg("muteslot 1 1");
    host::dsp_start();
    // A muted slot does not fire its attack at 0, and after unmuting the line still waits for that
    // attack, so it is next heard at the pattern start at 500 with increment 4 * 3 = 12. Until
    // then its outlet keeps 1.
    run_samples(300);  // slot 1 misses its attack at 0
    msg("muteslot 1 0");
    run_samples(300);
    EXPECT_EQ(events(T(0), 600), (Events{{0, 0.5f}, {250, 0.5f}, {500, 0.5f}}));
    EXPECT_EQ(events(T(1), 600), (Events{{500, 0.5f}}));
    EXPECT_EQ(I(1)[499], 1.0f);
    EXPECT_EQ(I(1)[500], 12.0f);

    host::clear_console();
    msg("gain 2 1");
    msg("transpose -1 2");
    msg("transpose 0 0");
    msg("muteslot 2 1");
    msg("muteslot 1");
    auto e = entries();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].text, "illegal slot index: 2");
    EXPECT_EQ(e[1].text, "beatloom~: transpose given illegal slot index: -1");
    EXPECT_EQ(e[2].text, "illegal transpose factor 0.000000");
    EXPECT_EQ(e[3].text, "muteslot: illegal slot index: 2");
    // A "muteslot" without its second value gives a plain notice, unlike the four refusals before
    // it, which are errors.
    EXPECT_FALSE(e[4].is_error);
    EXPECT_NE(e[4].text.find("muteslot"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Audio start, silence and the sample rate.

TEST_F(Beatloom, NoPatternsGiveSilenceAndANotice) {
    start("beatloom~", 8);
    host::clear_console();
    host::dsp_start();
    EXPECT_EQ(lines(), (std::vector<std::string>{"beatloom~: no patterns are stored"}));
    run_samples(256);
    for (long s = 0; s < 8; ++s) {
        EXPECT_TRUE(events(T(s), 256).empty());
        // Without a pattern the increment outlets still give their initial 1, while triggers and
        // sync are silent.
        EXPECT_EQ(I(s)[100], 1.0f);
    }
    EXPECT_TRUE(events(Y(), 256).empty());
    msg("store 0 1 0 1 1 1 1");
    host::dsp_stop();
    host::clear_console();
    host::dsp_start();
    EXPECT_TRUE(lines().empty());
}

TEST_F(Beatloom, ZeroSampleRateIsReplaced) {
    start("beatloom~ 120 1", 1, 0);
    // This pattern is stored while the rate is still 0. The replacement is announced when audio
    // starts, so the pattern is stored again afterwards to get usable times in samples.
    msg("store 0 1 0 1 1 1 1");
    host::clear_console();
    host::dsp_start();
    EXPECT_TRUE(has_line("warning: zero sampling rate!"));
    msg("store 0 1 0 1 1 1 1");  // 22050 samples at the 44100 that replaced 0
    msg("listraw 0");
    EXPECT_EQ(atom_values(last_raw(x, 1), 1), (std::vector<float>{0, 1, 0, 1, 1, 1, 0}));
    run_samples(22051);
    EXPECT_EQ(events(T(0), 22051), (Events{{0, 1}, {22050, 1}}));
}

TEST_F(Beatloom, SyncClickInletIsNotRead) {
    start("beatloom~ 120 1", 1);
    // Clicks at 3 and 100 would shift the pattern starts if the inlet were used; the attacks must
    // stay at 0 and 500.
    t_object* src = host::source(clicks(600, {{3, 1.0f}, {100, 1.0f}}));
    ASSERT_TRUE(host::connect(src, 0, x, 0));
    msg("store 0 1 0 1 1 1 1");
    host::dsp_start();
    run_samples(600);
    EXPECT_EQ(events(T(0), 600), (Events{{0, 1}, {500, 1}}));
}

// ---------------------------------------------------------------------------
// A slow reference: the drum machine written out sample by sample, with one
// group per drum line, driven by the same random messages as the object.

struct RefLine {
    // One drum line of the reference. The three vectors run in parallel, one entry per attack in
    // order of time. `index` is the next attack to fire and moves on only when it fires, so an
    // attack that was passed over holds back the later ones until a pattern start sets it to 0.
    bool active = false;
    std::vector<float> time, inc, amp;
    std::size_t index = 0;
};
struct RefPattern {
    // The beats are what was entered and stay fixed; the length in samples is worked out from them
    // again at each tempo change. A pattern never stored has no lines, and set_tempo skips it.
    float beats = 0, length = 0;
    std::vector<RefLine> lines;
};
// Plain model of the object, one sample at a time and without vectors. store() and set_tempo()
// change the patterns, run() plays them, and the test writes cur, next, muted and transpose
// directly for the other messages. `held` and `pos` belong to the machine and not to a pattern, so
// increments and position carry on when the pattern changes.
struct RefMachine {
    float tempo, sr, pos = 0;
    long cur = 0, next = 0;
    bool any = false;
    std::vector<RefPattern> pats;
    std::vector<float> held, transpose;
    std::vector<bool> muted;
    RefMachine(float t, float rate, long slots)
        : tempo(t), sr(rate), pats(128), held(slots, 1), transpose(slots, 1), muted(slots) {}
    float beat() const { return 60.0f / tempo; }
    // one group of `beats` beats and amps.size() subdivisions per line
    void store(long p, float beats, const std::vector<std::vector<float>>& amps,
               const std::vector<std::vector<float>>& incs) {
        RefPattern& pat = pats[p];
        // Assigning a new pattern clears old lines and puts their indices at 0, so a slot left out
        // of `amps` is inactive.
        pat = RefPattern{beats, beats * beat() * sr, std::vector<RefLine>(held.size())};
        for (std::size_t s = 0; s < amps.size(); ++s) {
            RefLine& ln = pat.lines[s];
            ln.active = true;
            // For half a beat in 3 subdivisions at 120 and 8000 Hz the step is 666.67 samples,
            // giving attacks at 0, 666 and 1333. The running sum keeps its fraction and only the
            // stored time is cut; adding cut steps would give 1332.
            float step = beats / static_cast<float>(amps[s].size()) * beat() * sr;
            float place = 0;
            for (std::size_t j = 0; j < amps[s].size(); ++j, place += step) {
                // A zero amplitude uses up its subdivision, since the loop still adds the step,
                // but takes no increment. That is why the increment below is indexed by the
                // attacks kept so far and not by j.
                if (amps[s][j] == 0) continue;
                ln.time.push_back(std::trunc(place));
                ln.amp.push_back(amps[s][j]);
                ln.inc.push_back(incs[s][ln.inc.size()]);
            }
        }
        // The pattern takes over at once but `pos` stays. If it is already past the new length,
        // the next sample becomes a pattern start.
        cur = next = p;
        any = true;
    }
    void set_tempo(float t) {
        // The ratio needs the old tempo, so it is taken before the assignment. From 120 to 240 it
        // is 0.5 and position 512 becomes 256. Lengths come from the beats afresh, whereas attack
        // times are scaled from their present value and so carry rounding from one change to the
        // next.
        float ratio = tempo / t;
        pos *= ratio;
        tempo = t;
        for (auto& pat : pats) {
            if (pat.lines.empty()) continue;
            pat.length = pat.beats * beat() * sr;
            for (auto& ln : pat.lines)
                for (float& v : ln.time) v *= ratio;
        }
    }
    void run(long n, std::vector<std::vector<float>>& out) {  // out: trig, inc per slot, sync
        for (long i = 0; i < n; ++i) {
            std::vector<float> frame(2 * held.size() + 1, 0.0f);
            if (any) {
                // The length subtracted is that of the pattern just ended, so it must happen
                // before `cur` changes. The remainder is kept, and one length at most is taken off
                // per sample: after a recall to a much shorter pattern the following samples can
                // be starts as well.
                if (pos >= pats[cur].length) {
                    pos -= pats[cur].length;
                    cur = next;
                    for (auto& ln : pats[cur].lines) ln.index = 0;
                    frame.back() = 1;
                }
                for (std::size_t s = 0; s < held.size(); ++s) {
                    RefLine& ln = pats[cur].lines[s];
                    // Times and position are compared without their fractions because both may be
                    // fractional after a tempo change. The test is for equality, so an attack
                    // already passed does not fire late, and a muted line leaves its index where
                    // it is.
                    if (ln.active && !muted[s] && ln.index < ln.time.size() &&
                        std::trunc(ln.time[ln.index]) == std::trunc(pos)) {
                        // The held value changes before it is written to the frame, so the new
                        // increment appears on the same sample as its trigger.
                        held[s] = ln.inc[ln.index] * transpose[s];
                        frame[2 * s] = ln.amp[ln.index];
                        ++ln.index;
                    }
                    frame[2 * s + 1] = held[s];
                }
                // The position moves after the sample is made, so playback begins at 0. Nothing
                // moves while no pattern is stored.
                pos += 1.0f;
            } else {
                for (std::size_t s = 0; s < held.size(); ++s) frame[2 * s + 1] = held[s];
            }
            // One vector per outlet in outlet order; the caller must supply 2 * slots + 1 of them,
            // and samples are appended to what is there.
            for (std::size_t k = 0; k < frame.size(); ++k) out[k].push_back(frame[k]);
        }
    }
};

std::string number_text(float v) {
    char t[32];
    // Nine significant digits are enough to restore any float exactly, so the object reads the
    // same values that the reference is given.
    std::snprintf(t, sizeof t, "%.9g", static_cast<double>(v));
    return t;
}

TEST_F(Beatloom, RandomPatternsTempoChangesAndRecallsMatchAReference) {
    const long nslots = 3;
    for (long vs : {1L, 64L, 1000L, 10000L}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            restart_host();
            trig.clear();
            incr.clear();
            const float sr = 8000;
            start("beatloom~ 120 3", nslots, sr, vs);
            RefMachine ref(120, sr, nslots);
            std::vector<std::vector<float>> want(2 * nslots + 1);
            // Unsigned arithmetic wraps, so a seed gives the same messages on each run and a
            // reported seed can be replayed. The low bits of such a generator repeat quickly,
            // hence the shift by 8 before the remainder.
            unsigned state = seed * 2654435761u;
            auto rnd = [&](unsigned m) {
                state = state * 1664525u + 1013904223u;
                return (state >> 8) % m;
            };
            const float beat_choices[] = {0.5f, 1, 1.5f, 3};
            const float tempo_choices[] = {90, 120, 137.5f, 61.3f, 200, 240};
            std::vector<long> stored;
            host::dsp_start();
            for (int step = 0; step < 40; ++step) {
                unsigned what = rnd(8);
                // Of eight outcomes, two store, two change the tempo, two recall, one flips a slot
                // mute and one transposes. The first step is a store whatever is drawn, because a
                // recall needs a stored pattern to choose from.
                if (what < 2 || stored.empty()) {
                    long p = static_cast<long>(rnd(5));
                    float beats = beat_choices[rnd(4)];
                    std::vector<std::vector<float>> amps(nslots), incs(nslots);
                    std::string text = "store " + std::to_string(p) + " " + number_text(beats);
                    for (long s = 0; s < nslots; ++s) {
                        long n = 1 + static_cast<long>(rnd(13));
                        text.append(" ").append(std::to_string(s));
                        text.append(" ").append(number_text(beats));
                        text.append(" ").append(std::to_string(n));
                        for (long j = 0; j < n; ++j) {
                            float a = rnd(5) < 2 ? 0.0f : static_cast<float>(1 + rnd(9)) / 10;
                            amps[s].push_back(a);
                            text.append(" ").append(number_text(a));
                        }
                        // In the message a group's increments follow all of its amplitudes, one
                        // for each that is not zero, so they need a second loop.
                        for (float a : amps[s])
                            if (a != 0) {
                                incs[s].push_back(static_cast<float>(1 + rnd(7)) / 4);
                                text.append(" ").append(number_text(incs[s].back()));
                            }
                    }
                    msg(text);
                    ref.store(p, beats, amps, incs);
                    if (std::find(stored.begin(), stored.end(), p) == stored.end())
                        stored.push_back(p);
                } else if (what < 4) {
                    float t = tempo_choices[rnd(6)];
                    msg("tempo " + number_text(t));
                    ref.set_tempo(t);
                } else if (what < 6) {
                    long p = stored[rnd(static_cast<unsigned>(stored.size()))];
                    msg("recall " + std::to_string(p));
                    // A recall changes the pattern but not the position, and the reference must
                    // leave `pos` alone in the same way.
                    ref.cur = ref.next = p;
                } else if (what < 7) {
                    long s = static_cast<long>(rnd(nslots));
                    bool m = !ref.muted[static_cast<std::size_t>(s)];
                    msg("muteslot " + std::to_string(s) + (m ? " 1" : " 0"));
                    ref.muted[static_cast<std::size_t>(s)] = m;
                } else {
                    float f = static_cast<float>(1 + rnd(4)) / 2;
                    long s = static_cast<long>(rnd(nslots));
                    msg("transpose " + std::to_string(s) + " " + number_text(f));
                    ref.transpose[static_cast<std::size_t>(s)] = f;
                }
                // Run lengths stay near 6000 samples for the smaller vectors: 1 to 95 vectors at
                // size 64, at most 6080 samples. At 10000 the division gives 0 and the added 2
                // leaves one or two vectors. The reference then runs the same number of samples.
                long blocks = 1 + static_cast<long>(rnd(static_cast<unsigned>(6000 / vs + 2)));
                host::run(blocks);
                ref.run(blocks * vs, want);
            }
            for (long k = 0; k < 2 * nslots + 1; ++k) {
                // Even outlets are triggers, odd ones increments and the last is the sync signal,
                // the order in which RefMachine::run fills its output.
                const auto& got = k == 2 * nslots ? Y() : (k % 2 == 0 ? T(k / 2) : I(k / 2));
                ASSERT_EQ(got.size(), want[static_cast<std::size_t>(k)].size());
                // Only the first sample that differs is reported; comparing the vectors directly
                // would print thousands of values on a failure.
                long first_miss = -1;
                for (std::size_t i = 0; i < got.size() && first_miss < 0; ++i)
                    if (got[i] != want[static_cast<std::size_t>(k)][i])
                        first_miss = static_cast<long>(i);
                EXPECT_EQ(first_miss, -1)
                    << "outlet " << k << " vector size " << vs << " seed " << seed;
            }
            auto fired = events(T(0), 1u << 30).size() + events(T(1), 1u << 30).size();
            // Guards against agreement on near silence: a run of 40 steps must have produced more
            // than 20 attacks on the first two slots.
            EXPECT_GT(fired, 20u);
        }
    }
}

}  // namespace
