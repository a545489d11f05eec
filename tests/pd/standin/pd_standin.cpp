// A stand-in for Pd, enough for our Pd externals to load, register their
// class, make an instance, answer a message and be freed: every name of
// hosts/pd/pd.def, with Pd's signatures from its own header. It is pd.dll for
// the Windows externals under wine, and on Linux the Pd program the macOS
// externals' x86_64 slices are mapped into by the Mach-O loader
// (macho_pd.cpp binds their imports to these). It records the classes, the
// console lines and the bytes taken with getbytes for the program that
// drives it (load_externals.cpp, through standin_*).
#define PD_INTERNAL
#include <m_pd.h>
// after m_pd.h; these two have no C++ guard of their own
extern "C" {
#include <m_imp.h>
// after m_imp.h
#include <g_canvas.h>
}

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern "C" {
t_symbol s_signal = {"signal", nullptr, nullptr};
t_symbol s_float = {"float", nullptr, nullptr};
t_symbol s_bang = {"bang", nullptr, nullptr};
t_symbol s_list = {"list", nullptr, nullptr};
int canvas_dspstate = 0;
t_class* garray_class = nullptr;
}

namespace {

struct Method {
    t_method fn;
    t_atomtype first;
};

// What a class is here: Pd's t_class is opaque to externals, which only pass
// its address around (and read its name through class_getname).
struct Class {
    t_symbol* name;
    t_newmethod maker;
    t_method freer;
    std::size_t size;
    std::map<std::string, Method> methods;
};

std::map<std::string, t_symbol*>& symbols() {
    static std::map<std::string, t_symbol*> all;
    return all;
}
std::vector<Class*> classes;
std::vector<std::string> lines;
long long bytes_out = 0;
char canvas_space[4096];  // the current canvas: never looked into here

Class* class_of(const t_class* c) {
    return reinterpret_cast<Class*>(const_cast<t_class*>(c));
}

void add_line(const char* prefix, const char* fmt, va_list ap) {
    char text[2048];
    std::vsnprintf(text, sizeof text, fmt, ap);
    lines.push_back(std::string(prefix) + text);
}

}  // namespace

t_symbol* gensym(const char* s) {
    auto& all = symbols();
    auto it = all.find(s);
    if (it != all.end()) return it->second;
    auto* sym = new t_symbol{nullptr, nullptr, nullptr};
    char* name = new char[std::strlen(s) + 1];
    std::strcpy(name, s);
    sym->s_name = name;
    all[s] = sym;
    return sym;
}

void post(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    add_line("", fmt, ap);
    va_end(ap);
}
void pd_error(const void*, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    add_line("error: ", fmt, ap);
    va_end(ap);
}

void* getbytes(size_t n) {
    bytes_out += static_cast<long long>(n);
    return std::calloc(n ? n : 1, 1);
}
void freebytes(void* x, size_t n) {
    bytes_out -= static_cast<long long>(n);
    std::free(x);
}
void* resizebytes(void* x, size_t oldsize, size_t newsize) {
    void* y = std::realloc(x, newsize ? newsize : 1);
    if (y && newsize > oldsize) std::memset(static_cast<char*>(y) + oldsize, 0, newsize - oldsize);
    bytes_out += static_cast<long long>(newsize) - static_cast<long long>(oldsize);
    return y;
}

t_class* class_new(t_symbol* name, t_newmethod maker, t_method freer, size_t size, int, t_atomtype,
                   ...) {
    auto* c = new Class{name, maker, freer, size, {}};
    classes.push_back(c);
    return reinterpret_cast<t_class*>(c);
}
const char* class_getname(const t_class* c) {
    return class_of(c)->name->s_name;
}
void class_addmethod(t_class* c, t_method fn, t_symbol* sel, t_atomtype first, ...) {
    class_of(c)->methods[sel->s_name] = {fn, first};
}
void(class_addbang)(t_class* c, t_method fn) {
    class_of(c)->methods["bang"] = {fn, A_NULL};
}
void(class_addlist)(t_class* c, t_method fn) {
    class_of(c)->methods["list"] = {fn, A_GIMME};
}
void class_doaddfloat(t_class* c, t_method fn) {
    class_of(c)->methods["float"] = {fn, A_FLOAT};
}
void class_domainsignalin(t_class*, int) {}

t_pd* pd_new(t_class* c) {
    auto* x = static_cast<t_pd*>(getbytes(class_of(c)->size));
    *x = c;
    return x;
}
void pd_free(t_pd* x) {
    Class* c = class_of(*x);
    if (c->freer) reinterpret_cast<void (*)(t_pd*)>(c->freer)(x);
    freebytes(x, c->size);
}
void pd_bind(t_pd* x, t_symbol* s) {
    s->s_thing = x;
}
void pd_unbind(t_pd* x, t_symbol* s) {
    if (s->s_thing == x) s->s_thing = nullptr;
}
t_pd* pd_findbyclass(t_symbol* s, const t_class* c) {
    return s->s_thing && *s->s_thing == c ? s->s_thing : nullptr;
}

// Inlets and outlets are counted per object; what they carry is never used.
namespace {
struct Ports {
    int inlets, signal_inlets, outlets, signal_outlets;
};
std::map<const t_object*, Ports> ports;
char port_space[64];
}  // namespace
t_inlet* inlet_new(t_object* owner, t_pd*, t_symbol* s1, t_symbol*) {
    ++ports[owner].inlets;
    if (s1 == &s_signal) ++ports[owner].signal_inlets;
    return reinterpret_cast<t_inlet*>(port_space);
}
t_outlet* outlet_new(t_object* owner, t_symbol* s) {
    ++ports[owner].outlets;
    if (s == &s_signal) ++ports[owner].signal_outlets;
    return reinterpret_cast<t_outlet*>(port_space);
}
int obj_ninlets(const t_object* x) {
    return ports[x].inlets + 1;
}
int obj_noutlets(const t_object* x) {
    return ports[x].outlets;
}
int obj_nsiginlets(const t_object* x) {
    return ports[x].signal_inlets;
}
int obj_nsigoutlets(const t_object* x) {
    return ports[x].signal_outlets;
}
int obj_issignalinlet(const t_object*, int) {
    return 0;
}
int obj_issignaloutlet(const t_object*, int) {
    return 0;
}
t_float* obj_findsignalscalar(const t_object*, int) {
    return nullptr;
}
void outlet_bang(t_outlet*) {}
void outlet_float(t_outlet*, t_float) {}
void outlet_list(t_outlet*, t_symbol*, int, t_atom*) {}

t_glist* canvas_getcurrent() {
    return reinterpret_cast<t_glist*>(canvas_space);
}
void canvas_makefilename(const t_glist*, const char* file, char* result, int size) {
    std::snprintf(result, static_cast<std::size_t>(size), "%s", file);
}
int canvas_open(const t_canvas*, const char*, const char*, char*, char**, unsigned int, int) {
    return -1;
}
void linetraverser_start(t_linetraverser*, t_canvas*) {}
t_outconnect* linetraverser_next(t_linetraverser*) {
    return nullptr;
}
int garray_getfloatwords(t_garray*, int*, t_word**) {
    return 0;
}

t_clock* clock_new(void*, t_method) {
    return static_cast<t_clock*>(getbytes(16));
}
void clock_free(t_clock* x) {
    freebytes(x, 16);
}
void clock_delay(t_clock*, double) {}
void clock_unset(t_clock*) {}

void dsp_add(t_perfroutine, int, ...) {}
void dsp_addv(t_perfroutine, int, t_int*) {}
void dsp_add_copy(t_sample*, t_sample*, int) {}
void dsp_add_zero(t_sample*, int) {}
int sys_getblksize() {
    return 64;
}
t_float sys_getsr() {
    return 44100;
}

// ---- for the driving program
#ifdef _WIN32
#define TK_STANDIN_API extern "C" __declspec(dllexport)
#else
#define TK_STANDIN_API extern "C"
#endif
// a console line from a va_list (what Pd's post and pd_error print), for the
// loader's entries that read Apple's arm64 variadic arguments (macho_pd.cpp)
TK_STANDIN_API void standin_vpost(int error, const char* fmt, va_list ap) {
    add_line(error ? "error: " : "", fmt, ap);
}
TK_STANDIN_API int standin_line_count() {
    return static_cast<int>(lines.size());
}
TK_STANDIN_API const char* standin_line(int k) {
    return k >= 0 && k < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(k)].c_str()
                                                        : nullptr;
}
TK_STANDIN_API long long standin_bytes() {
    return bytes_out;
}
// The maker of the class named `name` registered last, its size, and the
// method for `sel` (with the type of its first argument).
TK_STANDIN_API t_newmethod standin_maker(const char* name) {
    for (auto it = classes.rbegin(); it != classes.rend(); ++it)
        if (std::strcmp((*it)->name->s_name, name) == 0) return (*it)->maker;
    return nullptr;
}
TK_STANDIN_API t_method standin_method(const t_pd* x, const char* sel, int* first) {
    Class* c = class_of(*x);
    auto it = c->methods.find(sel);
    if (it == c->methods.end()) return nullptr;
    *first = it->second.first;
    return it->second.fn;
}
TK_STANDIN_API int standin_inlets(const t_object* x) {
    return obj_ninlets(x);
}
TK_STANDIN_API int standin_outlets(const t_object* x) {
    return obj_noutlets(x);
}
