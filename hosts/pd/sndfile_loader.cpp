// buffer~'s sound files on Windows and macOS: the few libsndfile functions
// it calls, taken at the first use from the library (beside the external,
// else where the system looks for libraries), since Pd for those systems does
// not come with libsndfile and an external may import only Pd and the
// system's own libraries. Without the library, opening a file fails and
// sf_strerror says why; the rest of buffer~ (size, clear, import from Pd
// arrays) works anyway.
#include <sndfile.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <string>

namespace {

using Open = SNDFILE* (*)(const char*, int, SF_INFO*);
using Close = int (*)(SNDFILE*);
using ReadFloat = sf_count_t (*)(SNDFILE*, float*, sf_count_t);
using WriteFloat = sf_count_t (*)(SNDFILE*, const float*, sf_count_t);
using StrError = const char* (*)(SNDFILE*);

struct Library {
    bool tried;
    void* module;
    Open open;
    Close close;
    ReadFloat read_float;
    WriteFloat write_float;
    StrError strerror;
};
Library lib;  // Pd calls buffer~ under its lock, never twice at once

#ifdef _WIN32
constexpr const char* NAME = "libsndfile-1.dll";
constexpr const char* MISSING =
    "libsndfile-1.dll was not found (put it beside buffer~.dll to read and write sound files)";
// where it is looked for after the external's folder: where Windows looks
constexpr const char* ELSEWHERE[] = {NAME};

void* open_library(const char* path) {
    return reinterpret_cast<void*>(LoadLibraryA(path));
}
void* entry_point(const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(lib.module), name));
}

// The folder of this external, to look there first.
std::string own_folder() {
    HMODULE self = nullptr;
    if (!GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<LPCSTR>(&own_folder), &self))
        return "";
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(self, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return "";
    std::string p(path, n);
    std::size_t slash = p.find_last_of("\\/");
    return slash == std::string::npos ? "" : p.substr(0, slash + 1);
}
#else
constexpr const char* NAME = "libsndfile.1.dylib";
constexpr const char* MISSING =
    "libsndfile.1.dylib was not found (install libsndfile, e.g. with Homebrew, or put it beside "
    "buffer~.d_fat to read and write sound files)";
// after the external's folder: dyld's own search, then Homebrew's folders
// (Apple Silicon, Intel) and MacPorts'
constexpr const char* ELSEWHERE[] = {NAME, "/opt/homebrew/lib/libsndfile.1.dylib",
                                     "/usr/local/lib/libsndfile.1.dylib",
                                     "/opt/local/lib/libsndfile.1.dylib"};

void* open_library(const char* path) {
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}
void* entry_point(const char* name) {
    return dlsym(lib.module, name);
}

std::string own_folder() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&own_folder), &info) || !info.dli_fname) return "";
    std::string p = info.dli_fname;
    std::size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? "" : p.substr(0, slash + 1);
}
#endif

template <class F>
F entry(const char* name) {
    return reinterpret_cast<F>(entry_point(name));
}

bool ready() {
    if (!lib.tried) {
        lib.tried = true;
        std::string beside = own_folder() + NAME;
        lib.module = open_library(beside.c_str());
        for (const char* other : ELSEWHERE)
            if (!lib.module) lib.module = open_library(other);
        if (lib.module) {
            lib.open = entry<Open>("sf_open");
            lib.close = entry<Close>("sf_close");
            lib.read_float = entry<ReadFloat>("sf_readf_float");
            lib.write_float = entry<WriteFloat>("sf_writef_float");
            lib.strerror = entry<StrError>("sf_strerror");
        }
    }
    return lib.open && lib.close && lib.read_float && lib.write_float && lib.strerror;
}

}  // namespace

SNDFILE* sf_open(const char* path, int mode, SF_INFO* info) {
    return ready() ? lib.open(path, mode, info) : nullptr;
}
int sf_close(SNDFILE* file) {
    return ready() && file ? lib.close(file) : 0;
}
sf_count_t sf_readf_float(SNDFILE* file, float* samples, sf_count_t frames) {
    return ready() && file ? lib.read_float(file, samples, frames) : 0;
}
sf_count_t sf_writef_float(SNDFILE* file, const float* samples, sf_count_t frames) {
    return ready() && file ? lib.write_float(file, samples, frames) : 0;
}
const char* sf_strerror(SNDFILE* file) {
    return ready() ? lib.strerror(file) : MISSING;
}
