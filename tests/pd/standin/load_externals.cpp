// Loads our Pd externals into the Pd stand-in (pd_standin.cpp) and, for
// each, checks what Pd would see first: the external loads (all its imports
// resolved), its setup registers the class and posts the banner, an instance
// is made with the given creation text without an error line, its "assist"
// posts one line per inlet and outlet it made (buffer~ has none), and freeing
// it returns every byte it took with getbytes. On Windows (under wine) the
// externals are DLLs importing pd.dll; on Linux they are the macOS externals,
// whose slice of this machine the Mach-O loader maps (hosts/max/standin).
//
//   tk_pd_winload <external.dll> <class> <creation text, or - for none> [...]
//   tk_pd_macload <external.d_fat> <class> <creation text, or - for none> [...]
#include <m_pd.h>
#ifdef _WIN32
#include <windows.h>
#else
#include "hosts/max/standin/macho.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#define TK_STANDIN_API extern "C" __declspec(dllimport)
#else
#define TK_STANDIN_API extern "C"
#endif
TK_STANDIN_API int standin_line_count();
TK_STANDIN_API const char* standin_line(int k);
TK_STANDIN_API long long standin_bytes();
TK_STANDIN_API t_newmethod standin_maker(const char* name);
TK_STANDIN_API t_method standin_method(const t_pd* x, const char* sel, int* first);
TK_STANDIN_API int standin_inlets(const t_object* x);
TK_STANDIN_API int standin_outlets(const t_object* x);

namespace {

std::vector<std::string> lines_since(int first) {
    std::vector<std::string> out;
    for (int k = first; k < standin_line_count(); ++k) out.push_back(standin_line(k));
    return out;
}

int count_starting(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const auto& l : lines) n += l.compare(0, start.size(), start) == 0;
    return n;
}

bool check(const char* path, const std::string& name, const std::string& creation) {
    int first = standin_line_count();
    std::string setup_name = name;
    if (setup_name.size() && setup_name.back() == '~')
        setup_name.replace(setup_name.size() - 1, 1, "_tilde");
    setup_name += "_setup";
#ifdef _WIN32
    HMODULE lib = LoadLibraryA(path);
    if (!lib) {
        std::printf("%s: cannot load %s (error %lu)\n", name.c_str(), path, GetLastError());
        return false;
    }
    auto setup = reinterpret_cast<void (*)()>(
        reinterpret_cast<void*>(GetProcAddress(lib, setup_name.c_str())));
#else
    standin::macho::Image image;
    std::string why;
    if (!standin::macho::load(path, &image, &why, ("_" + setup_name).c_str())) {
        std::printf("%s: cannot load: %s\n", name.c_str(), why.c_str());
        return false;
    }
    auto setup = reinterpret_cast<void (*)()>(image.entry);
#endif
    if (!setup) {
        std::printf("%s: no %s\n", name.c_str(), setup_name.c_str());
        return false;
    }
    setup();
    // the Pd build's own buffer~ posts no banner and has no assist texts
    const bool collection = name != "buffer~";
    auto banner = lines_since(first);
    bool ok = true;
    if (collection &&
        (banner.size() < 2 || banner[0] != name + ": tildekit audio objects" ||
         banner[1].rfind("tildekit, audio objects for Max and Pure Data, MIT license | ", 0) !=
             0)) {
        std::printf("%s: no banner at setup\n", name.c_str());
        ok = false;
    }
    t_newmethod maker = standin_maker(name.c_str());
    if (!maker) {
        std::printf("%s: setup registered no class of that name\n", name.c_str());
        return false;
    }
    // the creation text as Pd would parse it: numbers and symbols
    std::vector<t_atom> argv;
    std::vector<std::string> words;
    for (std::size_t at = 0; at < creation.size();) {
        std::size_t end = creation.find(' ', at);
        if (end == std::string::npos) end = creation.size();
        if (end > at) words.push_back(creation.substr(at, end - at));
        at = end + 1;
    }
    for (const auto& w : words) {
        t_atom a;
        char* rest = nullptr;
        double v = std::strtod(w.c_str(), &rest);
        if (rest && *rest == 0)
            SETFLOAT(&a, static_cast<t_float>(v));
        else
            SETSYMBOL(&a, gensym(w.c_str()));
        argv.push_back(a);
    }
    long long before = standin_bytes();
    int made = standin_line_count();
    using Maker = void* (*)(t_symbol*, int, t_atom*);  // the class was made with A_GIMME
    auto make = reinterpret_cast<Maker>(reinterpret_cast<void*>(maker));
    auto* x = static_cast<t_object*>(
        make(gensym(name.c_str()), static_cast<int>(argv.size()), argv.data()));
    if (!x) {
        std::printf("%s: not made with \"%s\"\n", name.c_str(), creation.c_str());
        for (const auto& l : lines_since(made)) std::printf("  %s\n", l.c_str());
        return false;
    }
    int first_type = 0;
    t_method assist = standin_method(&x->ob_pd, "assist", &first_type);
    int asked = standin_line_count();
    if (assist) reinterpret_cast<void (*)(t_object*)>(assist)(x);
    auto told = lines_since(asked);
    int inlets = count_starting(told, name + ": inlet ");
    int outlets = count_starting(told, name + ": outlet ");
    if (collection && (!assist || inlets != standin_inlets(x) || outlets != standin_outlets(x))) {
        std::printf("%s: assist told %d inlets and %d outlets of %d and %d\n", name.c_str(), inlets,
                    outlets, standin_inlets(x), standin_outlets(x));
        ok = false;
    }
    pd_free(&x->ob_pd);
    if (standin_bytes() != before) {
        std::printf("%s: %lld bytes of getbytes not returned\n", name.c_str(),
                    standin_bytes() - before);
        ok = false;
    }
    for (const auto& l : lines_since(made))
        if (l.rfind("error: ", 0) == 0) {
            std::printf("%s: %s\n", name.c_str(), l.c_str());
            ok = false;
        }
    std::printf("%s: %s, %d inlets, %d outlets\n", name.c_str(), ok ? "ok" : "FAILED", inlets,
                outlets);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || (argc - 1) % 3 != 0) {
        std::fprintf(stderr, "usage: %s <external> <class> <creation text> ...\n", argv[0]);
        return 2;
    }
    int failed = 0;
    for (int k = 1; k + 2 < argc; k += 3)
        failed +=
            !check(argv[k], argv[k + 1], std::strcmp(argv[k + 2], "-") == 0 ? "" : argv[k + 2]);
    return failed ? 1 : 0;
}
