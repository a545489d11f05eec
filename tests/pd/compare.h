// The cases of the cross-host render test: one input rendered through an
// object in the stand-in host and in Pure Data. Each class's cases live in
// tests/pd/cases/<name>.cpp and register themselves with TK_PD_CASES. The
// assist comparison makes each class with the creation arguments of the class
// list (objects/classes.cmake); TK_PD_ASSIST is read only for a class the list
// gives none.
#pragma once

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dsp/numbers.h"
#include "tests/support/noise.h"

namespace tk::pd_compare {

constexpr long BLOCK = 64;
constexpr float SR = 44100.0f;

// Deterministic inputs, computed the same way for both hosts.
inline std::vector<float> clicks(long n, std::vector<std::pair<long, float>> at) {
    std::vector<float> v(static_cast<std::size_t>(n), 0.0f);
    for (auto [i, value] : at)
        if (i >= 0 && i < n) v[static_cast<std::size_t>(i)] = value;
    return v;
}
// The shared test noise in [-1, 1).
inline std::vector<float> noise(long n, unsigned seed) {
    return tk::test::noise(n, seed, 1.0f);
}
inline std::vector<float> sine(long n, double hz, double amp, double offset = 0) {
    std::vector<float> v(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] =
            static_cast<float>(offset + amp * std::sin(2 * tk::pi * hz * i / SR));
    return v;
}
inline std::vector<float> ramp(long n, double from, double to) {
    std::vector<float> v(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = static_cast<float>(from + (to - from) * i / n);
    return v;
}

// A buffer~ made before the object: frames interleaved.
struct TestBuffer {
    std::string name;
    std::vector<float> samples;
    long chans;
};

struct Case {
    std::string name;
    std::string object;                      // class and creation arguments
    std::vector<std::vector<float>> inputs;  // one per signal inlet, from the left
    long outlets;                            // outlets recorded, from the left
    std::vector<long> control;               // those of them that send floats
    std::vector<std::string> messages;       // sent before audio starts: "@N v" is v to inlet N
    float tolerance;                         // 0: bit-exact
    std::vector<TestBuffer> buffers = {};
    // (block, message) sent before that block: "@N v", a message to the object,
    // or "buffer <name> size <frames> <chans>", "buffer <name> read <file>"
    // (a name in `files`), "buffer <name> delete"
    std::vector<std::pair<long, std::string>> events = {};
    std::vector<TestBuffer> files = {};  // sound files for "read"
    // control outlets (among `control`) whose lists are recorded atom by atom:
    // every atom of every list, in the order sent, at the next sample of the
    // outlet's recording (instead of the first atom held through sig~)
    std::vector<long> lists = {};
};

constexpr long N = 4096;  // samples rendered, a whole number of blocks

// A case whose outlets all carry signals, compared bit for bit.
inline Case signals(std::string name, std::string object, std::vector<std::vector<float>> inputs,
                    long outlets, std::vector<std::string> messages = {}) {
    return {
        std::move(name), std::move(object), std::move(inputs), outlets, {}, std::move(messages), 0};
}

// A case with the buffers it reads.
inline Case with(Case c, TestBuffer b) {
    c.buffers.push_back(std::move(b));
    return c;
}

// True when outlet o of case c is recorded atom by atom.
inline bool is_list_outlet(const Case& c, long o) {
    for (long k : c.lists)
        if (k == o) return true;
    return false;
}

inline std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// "@2 0.5" is the number 0.5 for inlet 2; anything else a message to inlet 0.
inline std::string split_inlet(const std::string& m, long& inlet) {
    inlet = 0;
    if (m.size() < 3 || m[0] != '@') return m;
    std::size_t space = m.find(' ');
    inlet = std::atol(m.substr(1, space - 1).c_str());
    return m.substr(space + 1);
}

using CaseList = std::vector<Case>;
using CaseMaker = CaseList (*)();

// Every registered maker, and every class's creation text for the assist test.
std::vector<CaseMaker>& case_makers();
std::vector<std::pair<std::string, std::string>>& assist_texts();
// The cases of every registered maker.
std::vector<Case> all_cases();

struct CaseRegistrar {
    explicit CaseRegistrar(CaseMaker m) { case_makers().push_back(m); }
};
struct AssistRegistrar {
    AssistRegistrar(const char* class_name, const char* text) {
        assist_texts().emplace_back(class_name, text);
    }
};

}  // namespace tk::pd_compare

#define TK_PD_CAT2(a, b) a##b
#define TK_PD_CAT(a, b) TK_PD_CAT2(a, b)
// TK_PD_CASES { return {...}; } registers the cases of one file.
#define TK_PD_CASES                                                      \
    static tk::pd_compare::CaseList TK_PD_CAT(tk_pd_cases_, __LINE__)(); \
    static const tk::pd_compare::CaseRegistrar TK_PD_CAT(                \
        tk_pd_registrar_, __LINE__){&TK_PD_CAT(tk_pd_cases_, __LINE__)}; \
    static tk::pd_compare::CaseList TK_PD_CAT(tk_pd_cases_, __LINE__)()
// TK_PD_ASSIST("player~", "player~ drums 1 4"): the object the assist test makes.
#define TK_PD_ASSIST(class_name, text)                                                \
    static const tk::pd_compare::AssistRegistrar TK_PD_CAT(tk_pd_assist_, __LINE__) { \
        class_name, text                                                              \
    }
