// tkrender run as a program: good patches render to the signals worked out
// here by hand, bad ones fail with "file:line: message" and write nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dsp/numbers.h"
#include "hosts/standin/host.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    // Stays -1 unless the shell exited normally, so a run cut short matches neither 1 nor 2, the
    // statuses the failure tests expect.
    int status = -1;  // exit status
    std::string out;  // stdout
    std::string err;  // stderr
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Wraps a word for the shell. Nothing is special inside single quotes except the quote itself, so
// each one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

bool have_plugin(const char* cls) {
    return fs::exists(fs::path(TK_PLUGIN_DIR) / (std::string(cls) + ".so"));
}

// Gives every test a folder of its own. A test writes or names a patch, render() runs the program
// on it there, and output() reads back the out.wav it left, which channel() splits for comparison
// with the expected samples. Status and stderr come back in the Result.
class Render : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("tkrender_" + std::to_string(getpid()) + "_" + info->name());
        // A leftover out.wav from an earlier process with the same id would break the checks that
        // nothing was written.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs tkrender with `args` (already quoted where needed), from the temp folder.
    Result run(const std::string& args) {
        Result r;
        // The cd comes first so that relative patch and output paths, and the two redirections,
        // all land in the test's folder.
        std::string cmd = "cd " + quoted(dir_.string()) + " && " + quoted(TK_RENDER_EXE) + " " +
                          args + " >stdout.txt 2>stderr.txt";
        int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = slurp(dir_ / "stdout.txt");
        r.err = slurp(dir_ / "stderr.txt");
        return r;
    }
    Result render(const std::string& patch, const std::string& extra = "") {
        // The extra text goes in unquoted so that it can hold several words, such as --plugins and
        // its folder; a caller quotes what needs it. The output name is fixed because output()
        // reads the same one.
        return run(extra + " " + quoted(patch) + " out.wav");
    }
    fs::path write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the program starts.
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }
    tk::host::Sound output() {
        tk::host::Sound s;
        std::string why;
        // ASSERT_TRUE would need a function returning void, so a failed read is only recorded
        // here, and callers assert on the frame count before they index samples.
        EXPECT_TRUE(tk::host::read_sound((dir_ / "out.wav").string(), s, &why)) << why;
        return s;
    }
    // Channel c of interleaved frames.
    static std::vector<float> channel(const tk::host::Sound& s, long c) {
        std::vector<float> v;
        // Sample c of frame f sits at f * chans + c: with two channels, frame 3 of channel 1 is
        // element 7. c must be below chans.
        for (long f = 0; f < s.frames(); ++f) v.push_back(s.samples[f * s.chans + c]);
        return v;
    }
    static std::string fixture(const char* name) {
        return std::string(TK_RENDER_FIXTURES) + "/" + name;
    }

    fs::path dir_;
};

// ---- good patches

TEST_F(Render, PingkeepHoldsTheSumOfTwoClickTrains) {
    Result r = render(fixture("pingkeep_clicks.tkpatch"));
    ASSERT_EQ(r.status, 0) << r.err;
    tk::host::Sound s = output();
    ASSERT_EQ(s.chans, 2);
    ASSERT_EQ(s.frames(), 100);  // 0.1 s at 1000 Hz, though blocks of 16 run 112 samples
    EXPECT_EQ(s.sample_rate, 1000.0f);
    const float a_values[] = {1.0f, 0.5f, -0.25f};
    float held = 0;
    for (long n = 0; n < 100; ++n) {
        // Train a clicks every 10 samples and takes its three values in turn: 1 at sample 0, 0.5
        // at 10, -0.25 at 20, 1 again at 30. Train b clicks every 15 samples with 2.
        float a = n % 10 == 0 ? a_values[(n / 10) % 3] : 0.0f;
        float b = n % 15 == 0 ? 2.0f : 0.0f;
        // Only a sum other than 0 replaces the held value. At sample 30 both trains click, giving
        // 3, which holds until 0.5 arrives at sample 40.
        if (a + b != 0.0f) held = a + b;
        EXPECT_EQ(channel(s, 1)[n], a) << "click train a, sample " << n;
        EXPECT_EQ(channel(s, 0)[n], held) << "held value, sample " << n;
    }
}

TEST_F(Render, GeneratedTones) {
    Result r = render(fixture("tones.tkpatch"));
    ASSERT_EQ(r.status, 0) << r.err;
    tk::host::Sound s = output();
    ASSERT_EQ(s.chans, 8);
    ASSERT_EQ(s.frames(), 4000);
    const double pi = tk::pi;
    auto sine = channel(s, 0), saw = channel(s, 1), noise = channel(s, 2);
    for (long n = 0; n < 4000; ++n) {
        // 1000 Hz at 8000 Hz: eight samples a cycle
        EXPECT_NEAR(sine[n], 0.5 * std::sin(2 * pi * (n % 8) / 8.0), 1e-6) << n;
        // 500 Hz: sixteen samples a cycle, rising from 0, jumping from 0.5 to -0.5
        double p = (n % 16) / 16.0 + 0.5;
        // Sample 0 has p = 0.5 and gives 0, sample 7 gives 0.4375, and at sample 8 p reaches 1, so
        // its fraction falls to 0 and the value becomes -0.5.
        EXPECT_NEAR(saw[n], 0.5 * (2 * (p - std::floor(p)) - 1), 1e-6) << n;
        EXPECT_GE(noise[n], -0.5f);
        EXPECT_LT(noise[n], 0.5f);
    }
    double mean = 0;
    for (float v : noise) mean += v / 4000.0;
    // Uniform noise of this range has a standard deviation near 0.29, so the mean of 4000 samples
    // strays by about 0.005; 0.03 leaves ample room while still catching an offset.
    EXPECT_NEAR(mean, 0.0, 0.03);
    EXPECT_NE(noise[0], noise[1]);
    for (long c = 3; c <= 6; ++c) {  // kick, snare, hat, pluck: peak 0.5
        double peak = 0;
        for (float v : channel(s, c)) peak = std::max(peak, std::fabs(static_cast<double>(v)));
        EXPECT_NEAR(peak, 0.5, 1e-6) << "channel " << c;
    }
    auto shorter = channel(s, 7);  // 440 Hz sine for 2000 samples, then zeros
    EXPECT_NEAR(shorter[1], 0.5 * std::sin(2 * pi * 440 / 8000), 1e-6);
    for (long n = 2000; n < 4000; ++n) EXPECT_EQ(shorter[n], 0.0f) << n;

    // the same patch renders the same samples again
    auto first = s.samples;
    ASSERT_EQ(render(fixture("tones.tkpatch")).status, 0);
    EXPECT_EQ(output().samples, first);
}

TEST_F(Render, InputFileRelativeToThePatchPlaysItsFirstChannel) {
    fs::create_directories(dir_ / "sub");
    tk::host::Sound in;
    in.chans = 2;
    in.sample_rate = 1000;
    for (int f = 0; f < 50; ++f) {
        in.samples.push_back(0.01f * f);
        // The second channel is a constant -1, so playing it, or mixing it in, could not pass for
        // the ramp.
        in.samples.push_back(-1.0f);
    }
    ASSERT_TRUE(tk::host::write_sound((dir_ / "sub" / "in.wav").string(), in));
    write("sub/p.tkpatch",
          "samplerate 1000\nlength 0.08\ninput f file in.wav\nobject h pingkeep~\n"
          "connect f 0 h 0\noutput f 0\noutput h 0\n");
    // The program runs in the parent folder, where there is no in.wav; the file is found only if
    // its name is resolved from the patch's own folder.
    Result r = render("sub/p.tkpatch");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("first of 2 channels"), std::string::npos) << r.err;
    tk::host::Sound s = output();
    ASSERT_EQ(s.frames(), 80);
    for (long n = 0; n < 80; ++n) {
        float v = n < 50 ? 0.01f * n : 0.0f;
        EXPECT_FLOAT_EQ(channel(s, 0)[n], v) << n;
        // The file ends after 50 of the 80 samples. Its last value, 0.49, stays because the zeros
        // that follow do not replace what pingkeep~ holds.
        EXPECT_FLOAT_EQ(channel(s, 1)[n], n < 50 ? v : 0.49f) << n;  // held past the end
    }
}

TEST_F(Render, PeakOnStdout) {
    write("p.tkpatch",
          "samplerate 1000\nlength 0.05\ninput c clicks 0.05 0.01 0.25 -0.75\n"
          "output c 0\n");
    Result r = render("p.tkpatch", "--peak");
    ASSERT_EQ(r.status, 0) << r.err;
    // The clicks alternate between 0.25 and -0.75, so the peak comes from a negative sample.
    // Comparing the whole of stdout also shows that nothing else is printed there.
    EXPECT_EQ(r.out, "0.75\n");
}

TEST_F(Render, MessagesLandAtTheStartOfTheBlockHoldingTheirTime) {
    if (!have_plugin("player~")) GTEST_SKIP() << "player~ is not built";
    Result r = render(fixture("player_timing.tkpatch"));
    ASSERT_EQ(r.status, 0) << r.err;
    tk::host::Sound s = output();
    ASSERT_EQ(s.frames(), 100);
    auto play = channel(s, 0), fast = channel(s, 1);
    for (long n = 0; n < 100; ++n) {
        EXPECT_NEAR(play[n], n < 50 ? n / 1000.0 : 0.0, 1e-6) << n;
        // Two samples of the buffer pass per output sample up to 30, then one. Both formulas give
        // 60 at sample 30, so the speed changes without a jump in position.
        double position = n < 30 ? 2 * n : 60 + (n - 30);
        EXPECT_NEAR(fast[n], position / 1000.0, 1e-6) << n;
    }
}

TEST_F(Render, BuffersFromFilesAndEmptyBuffers) {
    if (!have_plugin("player~")) GTEST_SKIP() << "player~ is not built";
    tk::host::Sound snd;
    snd.chans = 1;
    snd.sample_rate = 1000;
    for (int f = 0; f < 30; ++f) snd.samples.push_back(0.01f * f);
    ASSERT_TRUE(tk::host::write_sound((dir_ / "snd.wav").string(), snd));
    // "inf" is a buffer name here, not a number
    write("p.tkpatch",
          "samplerate 1000\nblocksize 8\nlength 0.05\n"
          "buffer inf file snd.wav\nbuffer e empty 0 1\nbuffer z empty 40 1\n"
          "input go clicks 0.05 1\n"
          "object pb player~ inf 1 2\nobject pe player~ e 1 2\nobject pz player~ z 1 2\n"
          "connect go 0 pb 0\nconnect go 0 pe 0\nconnect go 0 pz 0\n"
          "output pb 0\noutput pe 0\noutput pz 0\n");
    Result r = render("p.tkpatch");
    ASSERT_EQ(r.status, 0) << r.err;
    // the object's own console line reaches stderr
    EXPECT_NE(r.err.find("player~: empty buffer: e"), std::string::npos) << r.err;
    tk::host::Sound s = output();
    ASSERT_EQ(s.frames(), 50);
    for (long n = 0; n < 50; ++n) {
        EXPECT_NEAR(channel(s, 0)[n], n < 30 ? 0.01 * n : 0.0, 1e-6) << n;
        EXPECT_EQ(channel(s, 1)[n], 0.0f) << n;
        EXPECT_EQ(channel(s, 2)[n], 0.0f) << n;
    }
}

// ---- bad input

// Six lines every case starts from, unless it gives the whole patch.
constexpr const char* base =
    "samplerate 1000\n"          // 1
    "length 0.1\n"               // 2
    "input a clicks 0.1 0.01\n"  // 3
    "object hold pingkeep~\n"    // 4
    "connect a 0 hold 0\n"       // 5
    "output hold 0\n";           // 6

struct BadCase {
    const char* name;
    const char* text;     // appended to `base` (lines 7 on) unless `whole`
    int line;             // 0: the message names the file only
    // Matched as a piece of stderr, so it may stop before the message ends, as "(a whole number"
    // does.
    const char* message;  // expected after "file:line: "
    bool whole = false;
    const char* needs = nullptr;  // a plug-in the case needs besides pingkeep~
};

const BadCase bad_cases[] = {
    {"UnknownStatement", "frobnicate 3\n", 7, "unknown statement \"frobnicate\""},
    {"TooFewWords", "connect a 0 hold\n", 7, "expected \"connect FROM OUTLET TO INLET\""},
    {"TooManyWords", "length 1 2\n", 7, "expected \"length SECONDS\""},
    {"BadNumber", "samplerate fast\nlength 1\noutput a 0\n", 1,
     "bad number \"fast\" for samplerate", true},
    {"NotWhole", "blocksize 1.5\n", 7, "bad number \"1.5\" for blocksize (a whole number"},
    {"BlocksizeZero", "blocksize 0\n", 7, "blocksize must be from 1 to 65536, not 0"},
    {"NegativeLength", "length -2\noutput a 0\n", 1, "length must be more than 0", true},
    {"NotANumber", "at nan hold bang\n", 7, "bad number \"nan\" for time"},
    {"Twice", "samplerate 48000\n", 7, "samplerate given twice (first on line 1)"},
    {"UnknownTone", "input t tone square 1\n", 7, "unknown tone \"square\""},
    {"UnknownBufferSource", "buffer b sample x.wav\n", 7, "unknown buffer source \"sample\""},
    {"UnknownClass", "object x nosuch~ 1 2\n", 7, "unknown class nosuch~"},
    {"ClassNameWithPath", "object x ../../tmp/evil~\n", 7, "bad class name \"../../tmp/evil~\""},
    {"MissingBufferFile", "buffer b file missing.wav\n", 7, "cannot read missing.wav"},
    {"MissingInputFile", "input f file nothere.wav\n", 7, "cannot read nothere.wav"},
    {"DuplicateId", "object a pingkeep~\n", 7, "id a declared twice (first on line 3)"},
    {"DuplicateBuffer", "buffer b empty 10 1\nbuffer b empty 5 1\n", 8,
     "buffer b declared twice (first on line 7)"},
    {"UnknownIdInConnect", "connect a 0 nobody 0\n", 7, "unknown id nobody"},
    {"UnknownIdInAt", "at 0 nobody bang\n", 7, "unknown id nobody"},
    {"UnknownIdInOutput", "output nobody 0\n", 7, "unknown id nobody"},
    {"NoSuchOutlet", "connect a 1 hold 0\n", 7,
     "bad connection: a (input) has 1 outlet, no outlet 1"},
    {"NoSuchInlet", "connect a 0 hold 3\n", 7,
     "bad connection: hold (pingkeep~) has 1 inlet, no inlet 3"},
    {"OutputNotASignal", "object tell pingout~\noutput tell 0\n", 8,
     "bad output: outlet 0 of tell (pingout~) is not a signal", false, "pingout~"},
    {"OutputNoSuchOutlet", "output hold 2\n", 7, "bad output: hold (pingkeep~) has 1 outlet"},
    {"MessageNotTaken", "at 0 hold foo 1\n", 7, "hold (pingkeep~) did not take \"foo 1\""},
    {"MessageNotTakenMidway", "at 0.05 hold bang\n", 7, "hold (pingkeep~) did not take \"bang\""},
    {"MessageNoSuchInlet", "at 0 hold inlet 2 1\n", 7, "bad message: hold (pingkeep~) has 1 inlet"},
    {"ClicksFinerThanASample", "input c clicks 1 0.0001\n", 7,
     "click interval shorter than one sample"},
    {"BufferTooLarge", "buffer b empty 200000000 2\n", 7,
     "buffer b is too large (200000000 frames of 2 channels)"},
    {"NoLength", "samplerate 1000\ninput a tone sine 1\noutput a 0\n", 0, "no length statement",
     true},
    {"NoOutput", "length 1\ninput a tone sine 1\n", 0, "no output statement", true},
    {"CreationRefused", "object p player~\n", 7, "could not create player~ without arguments",
     false, "player~"},
    {"LengthUnderASample", "samplerate 1000\nlength 0.0004\ninput a tone sine 1\noutput a 0\n", 0,
     "length is shorter than one sample", true},
    {"NoChannels", "buffer b tone sine 1 0\n", 7, "channels must be from 1 to 64, not 0"},
    {"ZeroFrequency", "input t tone sine 1 0\n", 7, "frequency must be more than 0, not 0"},
    {"NegativeTime", "at -1 hold bang\n", 7, "time must be 0 or more, not -1"},
    {"InletWithoutMessage", "at 0 hold inlet 0\n", 7, "expected \"at TIME ID inlet N MESSAGE\""},
    {"EmptyPatch", "", 0, "no length statement", true},
};

// GoogleTest finds this overload by argument type and uses it when it prints a parameter; without
// it the struct would appear as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadInput : public Render, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInput, FailsWithFileAndLineAndWritesNothing) {
    const BadCase& c = GetParam();
    if (c.needs && !have_plugin(c.needs)) GTEST_SKIP() << c.needs << " is not built";
    write("bad.tkpatch", c.whole ? std::string(c.text) : std::string(base) + c.text);
    Result r = render("bad.tkpatch");
    EXPECT_EQ(r.status, 1) << r.err;
    std::string where = c.line ? "bad.tkpatch:" + std::to_string(c.line) + ": " : "bad.tkpatch: ";
    EXPECT_NE(r.err.find(where + c.message), std::string::npos)
        << "wanted: " << where << c.message << "\ngot: " << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "out.wav"));
    EXPECT_FALSE(fs::exists(dir_ / "out.wav.partial"));
}

INSTANTIATE_TEST_SUITE_P(Table, BadInput, ::testing::ValuesIn(bad_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Render, MessageAfterTheEndIsNeverSent) {
    // "foo" would fail the render if it were sent: pingkeep~ takes no messages
    // nor is one so far on that its sample number would not fit a block count
    write("p.tkpatch", std::string(base) + "at 0.1 hold foo\nat 1e300 hold foo\n");
    // 0.1 s at 1000 Hz is sample 100, one past the last sample, 99. With the default block size of
    // 64 the second block covers 64 to 127, so the length decides, not the last block run.
    Result r = render("p.tkpatch");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("p.tkpatch:7: note: at 0.1 is after the end; never sent"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("p.tkpatch:8: note: at 1e+300 is after the end; never sent"),
              std::string::npos)
        << r.err;
}

TEST_F(Render, MissingPatchFile) {
    Result r = render("absent.tkpatch");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("absent.tkpatch: cannot open the patch file"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "out.wav"));
}

TEST_F(Render, BadCommandLine) {
    // Wrong usage exits with 2, a failed render with 1. The named files do not exist, so a 2 also
    // shows that the arguments are refused before a patch is opened.
    EXPECT_EQ(run("").status, 2);
    EXPECT_EQ(run("only-one.tkpatch").status, 2);
    EXPECT_EQ(run("--colour a b").status, 2);
    EXPECT_EQ(run("a b c").status, 2);
}

TEST_F(Render, UnwritableOutputFails) {
    write("p.tkpatch", "length 0.01\ninput a tone sine 0.01\noutput a 0\n");
    // Calls run() directly, as render() always writes to out.wav. The patch itself is good, so the
    // missing folder is the only cause of failure.
    Result r = run("p.tkpatch no/such/folder/out.wav");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write no/such/folder/out.wav"), std::string::npos) << r.err;
}

TEST_F(Render, PluginFolderOption) {
    write("p.tkpatch",
          "length 0.01\ninput a tone sine 0.01\nobject h pingkeep~\n"
          "connect a 0 h 0\noutput h 0\n");
    Result r = render("p.tkpatch", "--plugins " + quoted((dir_ / "empty").string()));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("p.tkpatch:3: unknown class pingkeep~"), std::string::npos) << r.err;
}

}  // namespace
