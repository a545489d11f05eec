// tkvalidate: attacks every plug-in class with generated cases in the stand-in
// host and reports what broke.
//
//   tkvalidate [--plugins DIR] [--seed N] [--cases N] [--jobs N] [--timeout SECONDS] [CLASS ...]
//   tkvalidate [--plugins DIR] --replay CLASS SEED CASE
//
// Each case (vector size, sample rate, creation arguments, inputs, a sequence
// of messages, buffer changes, audio switched off and on, reconnections) runs
// in a child process with a time limit, so a crash or a hang is counted, not
// fatal. A case fails on a crash, a hang, a sanitizer report, a fault in the
// host's ledger, an allocation in a perform routine, a wrong perform return
// position, or a non-finite output where every input and argument was tame.
// A failure prints the command that replays it and the shortest sequence of
// steps found that still fails the same way.
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "tools/validate/run.h"

// A sanitizer report ends the child with this status, so it is told apart
// from a crash (the environment may still override it).
extern "C" const char* __asan_default_options() {
    return "exitcode=23:detect_leaks=0";
}
extern "C" const char* __ubsan_default_options() {
    return "exitcode=23:halt_on_error=1:print_stacktrace=1";
}

namespace {

using namespace tk;
using namespace tk::validate;

constexpr int SANITIZER_STATUS = 23;
constexpr int FAULT_BASE = 64;  // a child's status is FAULT_BASE + its fault bits

enum class Outcome { pass, crash, hang, sanitizer, faults };

struct Result {
    Outcome outcome = Outcome::pass;
    int faults = 0;  // with Outcome::faults
    int signal = 0;  // with Outcome::crash (0: an unexpected exit status)
    bool operator==(const Result& o) const { return outcome == o.outcome && faults == o.faults; }
};

struct Options {
    std::string plugins = TK_PLUGIN_DIR;
    unsigned long long seed = 1;
    long cases = 50;
    unsigned timeout = 20;
    long jobs = 1;
    bool quiet_children = true;
};

// Starts the case in a child process; its result comes from its exit status.
pid_t start_child(const Case& c, const Options& o) {
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (pid == 0) {
        if (o.quiet_children && !std::freopen("/dev/null", "w", stderr)) _exit(2);
        alarm(o.timeout);
        int faults = run_case(c, o.plugins);
        _exit(faults ? FAULT_BASE + faults : 0);
    }
    return pid;
}

Result result_of(int status) {
    Result r;
    if (WIFSIGNALED(status)) {
        r.outcome = WTERMSIG(status) == SIGALRM ? Outcome::hang : Outcome::crash;
        r.signal = WTERMSIG(status);
    } else if (WEXITSTATUS(status) == SANITIZER_STATUS) {
        r.outcome = Outcome::sanitizer;
    } else if (WEXITSTATUS(status) >= FAULT_BASE && WEXITSTATUS(status) < FAULT_BASE + 16) {
        r.outcome = Outcome::faults;
        r.faults = WEXITSTATUS(status) - FAULT_BASE;
    } else if (WEXITSTATUS(status) != 0) {
        r.outcome = Outcome::crash;
    }
    return r;
}

Result run_in_child(const Case& c, const Options& o) {
    pid_t pid = start_child(c, o);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return result_of(status);
}

// Runs cases 0 .. count-1 of a class, `jobs` children at a time.
std::vector<Result> run_all(const std::vector<Case>& cases, const Options& o) {
    std::vector<Result> out(cases.size());
    std::vector<std::pair<pid_t, std::size_t>> running;
    std::size_t next = 0;
    while (next < cases.size() || !running.empty()) {
        while (next < cases.size() && static_cast<long>(running.size()) < o.jobs) {
            running.emplace_back(start_child(cases[next], o), next);
            ++next;
        }
        int status = 0;
        pid_t done = waitpid(-1, &status, 0);
        if (done < 0) continue;
        for (std::size_t k = 0; k < running.size(); ++k) {
            if (running[k].first != done) continue;
            out[running[k].second] = result_of(status);
            running.erase(running.begin() + static_cast<long>(k));
            break;
        }
    }
    return out;
}

std::string what(const Result& r) {
    switch (r.outcome) {
        case Outcome::pass:
            return "pass";
        case Outcome::crash:
            return r.signal ? std::string("crash (") + strsignal(r.signal) + ")" : "crash (exit)";
        case Outcome::hang:
            return "hang";
        case Outcome::sanitizer:
            return "sanitizer report";
        case Outcome::faults:
            break;
    }
    std::string s;
    if (r.faults & LEDGER) s += " ledger";
    if (r.faults & PERFORM_ALLOCATION) s += " perform-allocation";
    if (r.faults & BAD_RETURN) s += " perform-return";
    if (r.faults & NON_FINITE) s += " non-finite-output";
    return "fault:" + s;
}

// Steps a shrink may drop: everything but the set-up that makes the instance.
bool removable(const Step& s) {
    return s.kind != Step::Kind::create && s.kind != Step::Kind::tap;
}

// Drops steps one at a time while the case still fails the same way.
Case shrink(Case c, const Result& failure, const Options& o) {
    // a hang costs a whole time limit per try
    int budget = failure.outcome == Outcome::hang ? 4 : 150;
    bool progress = true;
    while (progress && budget > 0) {
        progress = false;
        for (std::size_t k = c.steps.size(); k-- > 0 && budget > 0;) {
            if (!removable(c.steps[k])) continue;
            Case smaller = c;
            smaller.steps.erase(smaller.steps.begin() + static_cast<long>(k));
            --budget;
            if (run_in_child(smaller, o) == failure) {
                c = std::move(smaller);
                progress = true;
            }
        }
    }
    return c;
}

void print_case(const Case& c) {
    std::printf("    sample rate %g, vector size %ld%s\n", static_cast<double>(c.sample_rate),
                c.vector_size, c.tame ? ", tame" : "");
    for (const Step& s : c.steps) std::printf("    %s\n", describe(s).c_str());
}

struct Tally {
    std::string name;
    long cases = 0, crashes = 0, hangs = 0, sanitizer = 0, ledger = 0, allocations = 0, returns = 0,
         non_finite = 0;
    long failed() const {
        return crashes + hangs + sanitizer + ledger + allocations + returns + non_finite;
    }
};

std::vector<std::string> plugin_classes(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 3 && n.compare(n.size() - 3, 3, ".so") == 0 && n[0] != '.')
                out.push_back(n.substr(0, n.size() - 3));
        }
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool load(const std::string& name, host::ClassInfo& info) {
    std::string why;
    if (!host::require_class(name, &why) || !host::class_info(name, info)) {
        std::fprintf(stderr, "tkvalidate: cannot load %s: %s\n", name.c_str(), why.c_str());
        return false;
    }
    return true;
}

std::string replay_command(const Options& o, const Case& c) {
    std::string limit =
        o.timeout != Options{}.timeout ? " --timeout " + std::to_string(o.timeout) : "";
    return "tkvalidate --plugins " + o.plugins + limit + " --replay " + c.class_name + " " +
           std::to_string(c.seed) + " " + std::to_string(c.number);
}

int replay(Options o, const std::string& name, unsigned long long seed, long number) {
    host::ClassInfo info;
    if (!load(name, info)) return 2;
    Case c = draw_case(name, info, seed, number);
    std::printf("%s seed %llu case %ld:\n", name.c_str(), seed, number);
    print_case(c);
    o.quiet_children = false;
    host::echo_console(true);
    Result r = run_in_child(c, o);
    std::printf("result: %s\n", what(r).c_str());
    return r.outcome == Outcome::pass ? 0 : 1;
}

int sweep(const Options& o, std::vector<std::string> names) {
    if (names.empty()) names = plugin_classes(o.plugins);
    if (names.empty()) {
        std::fprintf(stderr, "tkvalidate: no plug-ins in %s\n", o.plugins.c_str());
        return 2;
    }
    std::vector<Tally> table;
    bool trouble = false;
    for (const std::string& name : names) {
        host::ClassInfo info;
        if (!load(name, info)) {
            trouble = true;
            continue;
        }
        Tally t{name};
        std::vector<Case> cases;
        for (long k = 0; k < o.cases; ++k) cases.push_back(draw_case(name, info, o.seed, k));
        std::vector<Result> results = run_all(cases, o);
        for (long k = 0; k < o.cases; ++k) {
            const Case& c = cases[static_cast<std::size_t>(k)];
            const Result& r = results[static_cast<std::size_t>(k)];
            ++t.cases;
            if (r.outcome == Outcome::pass) continue;
            switch (r.outcome) {
                case Outcome::crash:
                    ++t.crashes;
                    break;
                case Outcome::hang:
                    ++t.hangs;
                    break;
                case Outcome::sanitizer:
                    ++t.sanitizer;
                    break;
                default:
                    if (r.faults & LEDGER) ++t.ledger;
                    if (r.faults & PERFORM_ALLOCATION) ++t.allocations;
                    if (r.faults & BAD_RETURN) ++t.returns;
                    if (r.faults & NON_FINITE) ++t.non_finite;
            }
            std::printf("FAIL %s case %ld: %s\n  replay: %s\n  shortest failing sequence:\n",
                        name.c_str(), k, what(r).c_str(), replay_command(o, c).c_str());
            print_case(shrink(c, r, o));
            std::fflush(stdout);
        }
        if (t.failed()) trouble = true;
        table.push_back(t);
    }
    Tally total{"all classes"};
    std::printf("\n%-14s %7s %7s %6s %9s %7s %11s %8s %10s\n", "class", "cases", "crashes", "hangs",
                "sanitizer", "ledger", "perf-alloc", "returns", "non-finite");
    for (const Tally& t : table) {
        std::printf("%-14s %7ld %7ld %6ld %9ld %7ld %11ld %8ld %10ld\n", t.name.c_str(), t.cases,
                    t.crashes, t.hangs, t.sanitizer, t.ledger, t.allocations, t.returns,
                    t.non_finite);
        total.cases += t.cases;
        total.crashes += t.crashes;
        total.hangs += t.hangs;
        total.sanitizer += t.sanitizer;
        total.ledger += t.ledger;
        total.allocations += t.allocations;
        total.returns += t.returns;
        total.non_finite += t.non_finite;
    }
    const Tally& t = total;
    std::printf("%-14s %7ld %7ld %6ld %9ld %7ld %11ld %8ld %10ld\n", t.name.c_str(), t.cases,
                t.crashes, t.hangs, t.sanitizer, t.ledger, t.allocations, t.returns, t.non_finite);
    std::printf("%s: %ld classes, %ld cases, %ld failed (seed %llu)\n",
                trouble ? "FAILED" : "passed", static_cast<long>(table.size()), t.cases, t.failed(),
                o.seed);
    return trouble ? 1 : 0;
}

int usage() {
    std::fprintf(
        stderr,
        "usage: tkvalidate [--plugins DIR] [--seed N] [--cases N] [--jobs N] [--timeout SECONDS] "
        "[CLASS ...]\n"
        "       tkvalidate [--plugins DIR] --replay CLASS SEED CASE\n");
    return 2;
}

bool number_arg(const char* text, unsigned long long& out) {
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end && *end == '\0' && *text != '\0' && *text != '-';
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        unsigned long long v = 0;
        auto value = [&](unsigned long long& out) {
            return i + 1 < argc && number_arg(argv[++i], out);
        };
        if (a == "--plugins" && i + 1 < argc) {
            o.plugins = argv[++i];
        } else if (a == "--seed") {
            if (!value(o.seed)) return usage();
        } else if (a == "--cases") {
            if (!value(v) || v > 100000000ull) return usage();
            o.cases = static_cast<long>(v);
        } else if (a == "--jobs") {
            if (!value(v) || v < 1 || v > 64) return usage();
            o.jobs = static_cast<long>(v);
        } else if (a == "--timeout") {
            if (!value(v) || v < 1 || v > 3600) return usage();
            o.timeout = static_cast<unsigned>(v);
        } else if (a == "--replay") {
            unsigned long long seed = 0, number = 0;
            if (i + 3 >= argc || !number_arg(argv[i + 2], seed) ||
                !number_arg(argv[i + 3], number) || number > 100000000ull)
                return usage();
            host::set_plugin_dir(o.plugins);
            return replay(o, argv[i + 1], seed, static_cast<long>(number));
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else {
            names.push_back(a);
        }
    }
    host::set_plugin_dir(o.plugins);
    return sweep(o, names);
}
