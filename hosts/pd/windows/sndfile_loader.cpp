// buffer~'s sound files on Windows: the few libsndfile functions it calls,
// taken at the first use from libsndfile-1.dll (beside buffer~.dll, else
// where Windows looks for libraries), since Pd for Windows does not come with
// libsndfile and an external may import only pd.dll and the system's own
// libraries. Without the library, opening a file fails and sf_strerror says
// why; the rest of buffer~ (size, clear, import from Pd arrays) works anyway.
#include <sndfile.h>
#include <windows.h>

#include <cstring>
#include <string>

namespace {

using Open = SNDFILE* (*)(const char*, int, SF_INFO*);
using Close = int (*)(SNDFILE*);
using ReadFloat = sf_count_t (*)(SNDFILE*, float*, sf_count_t);
using WriteFloat = sf_count_t (*)(SNDFILE*, const float*, sf_count_t);
using StrError = const char* (*)(SNDFILE*);

struct Library {
    bool tried;
    HMODULE module;
    Open open;
    Close close;
    ReadFloat read_float;
    WriteFloat write_float;
    StrError strerror;
};
Library lib;  // Pd calls buffer~ under its lock, never twice at once

constexpr const char* NAME = "libsndfile-1.dll";
constexpr const char* MISSING =
    "libsndfile-1.dll was not found (put it beside buffer~.dll to read and write sound files)";

template <class F>
F entry(const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(lib.module, name)));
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

bool ready() {
    if (!lib.tried) {
        lib.tried = true;
        std::string beside = own_folder() + NAME;
        lib.module = LoadLibraryA(beside.c_str());
        if (!lib.module) lib.module = LoadLibraryA(NAME);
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
