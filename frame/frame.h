// The object frame: what every object repeats, written once.
//
// An object file includes this header and holds only its own values and logic:
//
//   TK_MAIN {
//       tk::class_new<Thing, thing_new, thing_free>("thing~");
//       tk::dsp<thing_dsp>();
//       tk::assist<thing_assist>();
//       tk::message<thing_mute>("mute");
//       tk::banner("thing~");
//       return 0;
//   }
//
// Handlers are plain functions taking the object's own record type; the
// templates below derive the host's argument type codes from their signatures
// and unpack the host's atoms into typed calls, so no object casts a handler.
#pragma once

#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "frame/host_api.h"

// The plug-in's one export. The stand-in host calls `main`; the Pure Data build
// names the entry after the class (TK_SETUP_NAME) and runs the same body.
#if defined(TK_SETUP_NAME)
#define TK_MAIN                                                              \
    static int tk_class_main();                                              \
    extern "C" __attribute__((visibility("default"))) void TK_SETUP_NAME() { \
        tk_class_main();                                                     \
    }                                                                        \
    static int tk_class_main()
#else
#define TK_MAIN __attribute__((visibility("default"))) int main()
#endif

namespace tk {

inline constexpr float DEFAULT_SAMPLE_RATE = 44100.0f;

// ---------------------------------------------------------------------------
// Argument unpacking: one C++ type per host argument type.

namespace detail {

template <class T>
struct type_code;
template <>
struct type_code<double> {
    static constexpr short value = A_FLOAT;
    static constexpr short optional = A_DEFFLOAT;
    static double get(const t_atom& a) { return a.a_w.w_float; }
};
template <>
struct type_code<long> {
    static constexpr short value = A_LONG;
    static constexpr short optional = A_DEFLONG;
    static long get(const t_atom& a) { return a.a_w.w_long; }
};
template <>
struct type_code<t_symbol*> {
    static constexpr short value = A_SYM;
    static constexpr short optional = A_DEFSYM;
    static t_symbol* get(const t_atom& a) { return a.a_w.w_sym; }
};

// True when the host's code `code` delivers an atom that type_code<T> reads.
template <class T>
constexpr bool code_fits(short code) {
    return code == type_code<T>::value || code == type_code<T>::optional;
}

template <class F>
struct fn_traits;
template <class Ret, class R, class... A>
struct fn_traits<Ret (*)(R*, A...)> {
    using record = R;
    using result = Ret;
    using args = std::tuple<A...>;
    static constexpr bool gimme =
        std::is_same_v<std::tuple<A...>, std::tuple<t_symbol*, long, t_atom*>>;
};

template <class... A>
inline constexpr bool is_gimme_v =
    std::is_same_v<std::tuple<A...>, std::tuple<t_symbol*, long, t_atom*>>;

// Explicit codes for a handler taking A...: one fitting code per argument, or
// A_GIMME alone for a handler of any atoms.
template <class... A>
constexpr bool codes_fit(std::initializer_list<short> codes) {
    if constexpr (is_gimme_v<A...>) {
        return codes.size() == 1 && *codes.begin() == A_GIMME;
    } else {
        if (codes.size() != sizeof...(A)) return false;
        const short* c = codes.begin();
        return (code_fits<A>(*c++) && ...);
    }
}

template <auto Fn, class R, class... A, std::size_t... I>
void call_typed(R* x, const t_atom* argv, std::index_sequence<I...>) {
    Fn(x, type_code<A>::get(argv[I])...);
}

template <auto Fn>
struct message_thunk;
template <class R, class... A, void (*Fn)(R*, A...)>
struct message_thunk<Fn> {
    static void call(t_object* x, t_symbol* s, long argc, t_atom* argv) {
        if constexpr (is_gimme_v<A...>) {
            Fn(reinterpret_cast<R*>(x), s, argc, argv);
        } else {
            (void)s;
            (void)argc;
            call_typed<Fn, R, A...>(reinterpret_cast<R*>(x), argv, std::index_sequence_for<A...>{});
        }
    }
    static constexpr std::size_t arity = sizeof...(A);
    template <short... Codes>
    static constexpr bool fits() {
        return sizeof...(Codes) == 0 || codes_fit<A...>({Codes...});
    }
    template <bool Optional>
    static constexpr auto codes() {
        if constexpr (is_gimme_v<A...>) {
            return std::array<short, 2>{A_GIMME, A_NOTHING};
        } else if constexpr (Optional) {
            return std::array<short, sizeof...(A) + 1>{type_code<A>::optional..., A_NOTHING};
        } else {
            return std::array<short, sizeof...(A) + 1>{type_code<A>::value..., A_NOTHING};
        }
    }
};

template <auto Ctor>
struct ctor_thunk;
template <class R, class... A, R* (*Ctor)(A...)>
struct ctor_thunk<Ctor> {
    using record = R;
    template <short... Codes>
    static constexpr bool fits() {
        return sizeof...(Codes) == 0 || codes_fit<A...>({Codes...});
    }
    static void* call(t_symbol* s, long argc, t_atom* argv) {
        if constexpr (is_gimme_v<A...>) {
            return Ctor(s, argc, argv);
        } else {
            (void)s;
            (void)argc;
            return call(argv, std::index_sequence_for<A...>{});
        }
    }
    template <std::size_t... I>
    static void* call(const t_atom* argv, std::index_sequence<I...>) {
        return Ctor(type_code<A>::get(argv[I])...);
    }
    static constexpr auto codes() {
        if constexpr (is_gimme_v<A...>) {
            return std::array<short, 2>{A_GIMME, A_NOTHING};
        } else {
            return std::array<short, sizeof...(A) + 1>{type_code<A>::optional..., A_NOTHING};
        }
    }
};

template <class R>
R* record(t_object* x) {
    return reinterpret_cast<R*>(x);
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Registration.

// Registers the class. The constructor returns the object's own record (or
// null to refuse the instance) and takes either (t_symbol*, long, t_atom*) for
// a list of any atoms, or up to three of double / long / t_symbol*, which are
// registered as optional unless the type codes are given explicitly.
template <auto Ctor, auto Dtor, short... Types>
void class_new(t_class** slot, const char* name) {
    using T = detail::ctor_thunk<Ctor>;
    using R = typename T::record;
    static_assert(std::is_standard_layout_v<R>, "instance records are plain structs");
    static_assert(T::template fits<Types...>(),
                  "one type code per constructor argument, of its type (or A_GIMME alone)");
    static constexpr auto derived = T::codes();
    static constexpr short explicit_codes[] = {Types..., A_NOTHING};
    const short* codes = sizeof...(Types) ? explicit_codes : derived.data();
    free_method dtor = [](t_object* x) { Dtor(detail::record<R>(x)); };
    setup(slot, name, &T::call, dtor, static_cast<long>(sizeof(R)), codes);
}

// The destructor of an object that owns no blocks.
template <class R>
void dsp_free_only(R* x) {
    z_dsp_free(&x->header);
}

// Registers a message handler: void fn(Record*, args...). Types are derived from
// the signature (double: float, long: integer, t_symbol*: symbol, or a list of
// any atoms) unless given explicitly, for instance A_DEFFLOAT for an optional float.
template <auto Fn, short... Types>
void message(const char* selector) {
    using T = detail::message_thunk<Fn>;
    static constexpr auto derived = T::template codes<false>();
    static constexpr short explicit_codes[] = {Types..., A_NOTHING};
    static_assert(T::template fits<Types...>(),
                  "one type code per handler argument, of its type (or A_GIMME alone)");
    const short* codes = sizeof...(Types) ? explicit_codes : derived.data();
    addmess(reinterpret_cast<method>(&T::call), selector, codes);
}

template <auto Fn>
void dsp() {
    using R = typename detail::fn_traits<decltype(Fn)>::record;
    dsp_method m = [](t_object* x, t_signal** sp, short* count) {
        Fn(detail::record<R>(x), sp, count);
    };
    static constexpr short codes[] = {A_CANT, A_NOTHING};
    addmess(reinterpret_cast<method>(m), "dsp", codes);
    z_add_signalmethod();
}

template <auto Fn>
void on_bang() {
    using R = typename detail::fn_traits<decltype(Fn)>::record;
    addbang([](t_object* x) { Fn(detail::record<R>(x)); });
}
template <auto Fn>
void on_float() {
    using R = typename detail::fn_traits<decltype(Fn)>::record;
    addfloat([](t_object* x, double f) { Fn(detail::record<R>(x), f); });
}
template <auto Fn>
void on_int() {
    using R = typename detail::fn_traits<decltype(Fn)>::record;
    addint([](t_object* x, long n) { Fn(detail::record<R>(x), n); });
}
template <auto Fn>
void on_ftx(long n) {
    using R = typename detail::fn_traits<decltype(Fn)>::record;
    addftx([](t_object* x, double f) { Fn(detail::record<R>(x), f); }, n);
}
template <auto Fn>
void on_inx(long n) {
    using R = typename detail::fn_traits<decltype(Fn)>::record;
    addinx([](t_object* x, long v) { Fn(detail::record<R>(x), v); }, n);
}

// The load banner: two console lines, the second ending in the build date and time.
inline void banner(const char* class_name, const char* date = __DATE__,
                   const char* time = __TIME__) {
    post("%s: tildekit audio objects", class_name);
    post("tildekit, audio objects for Max and Pure Data | %s %s", date, time);
}

// ---------------------------------------------------------------------------
// Assist texts.

struct AssistTable {
    std::span<const char* const> inlets;
    std::span<const char* const> outlets;
};

// Writes the text for (kind, index) from the table, leaving dst untouched for
// any index the object does not have. `inlets` and `outlets` cap the table to
// what this instance has (-1: the whole table).
inline void assist_reply(const AssistTable& t, long kind, long index, char* dst, long inlets = -1,
                         long outlets = -1) {
    std::span<const char* const> texts = kind == ASSIST_INLET ? t.inlets : t.outlets;
    long have = kind == ASSIST_INLET ? inlets : outlets;
    if (kind != ASSIST_INLET && kind != ASSIST_OUTLET) return;
    long limit = static_cast<long>(texts.size());
    if (have >= 0 && have < limit) limit = have;
    if (index < 0 || index >= limit) return;
    std::snprintf(dst, ASSIST_MAX, "%s", texts[static_cast<std::size_t>(index)]);
}

// Registers an "assist" handler that answers from a fixed table.
template <const AssistTable& Table>
void assist() {
    assist_method m = [](t_object*, void*, long kind, long index, char* dst) {
        assist_reply(Table, kind, index, dst);
    };
    static constexpr short codes[] = {A_CANT, A_NOTHING};
    addmess(reinterpret_cast<method>(m), "assist", codes);
}

// Registers an "assist" handler of the object's own: void fn(R*, kind, index, dst),
// for objects whose inlets or outlets depend on creation arguments.
template <auto Fn>
void assist_with() {
    using R = typename detail::fn_traits<decltype(Fn)>::record;
    assist_method m = [](t_object* x, void*, long kind, long index, char* dst) {
        Fn(detail::record<R>(x), kind, index, dst);
    };
    static constexpr short codes[] = {A_CANT, A_NOTHING};
    addmess(reinterpret_cast<method>(m), "assist", codes);
}

// ---------------------------------------------------------------------------
// Creation arguments.

// A read-only view of a list of atoms with the host's reading rules: an absent
// atom reads as 0 (or the empty symbol), a number reads as either type.
struct Args {
    long argc = 0;
    const t_atom* argv = nullptr;

    bool present(long i) const { return i >= 0 && i < argc; }
    bool is_number(long i) const {
        return present(i) && (argv[i].a_type == A_FLOAT || argv[i].a_type == A_LONG);
    }
    bool is_symbol(long i) const { return present(i) && argv[i].a_type == A_SYM; }
    double number(long i) const { return atom_getfloatarg(i, argc, argv); }
    long integer(long i) const { return atom_getintarg(i, argc, argv); }
    t_symbol* symbol(long i) const { return atom_getsymarg(i, argc, argv); }
    // The number at i, or `fallback` when it is absent or not a number.
    double number_or(long i, double fallback) const { return is_number(i) ? number(i) : fallback; }
};

// `value` when lo <= value <= hi, else `fallback`: the usual default rule.
template <class T>
constexpr T in_range_or(T value, T lo, T hi, T fallback) {
    return (value >= lo && value <= hi) ? value : fallback;
}
// `value` when it is above 0, else `fallback`.
template <class T>
constexpr T positive_or(T value, T fallback) {
    return value > 0 ? value : fallback;
}
template <class T>
constexpr T clamp(T value, T lo, T hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}

// A number truncated toward zero into T, saturating at T's limits (NaN gives 0):
// the rule for every float argument that sets a count, an index or a flag.
template <class T = long>
constexpr T truncate(double f) {
    static_assert(std::is_integral_v<T>);
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
    if (!(f == f)) return 0;
    if (f <= lo) return std::numeric_limits<T>::min();
    if (f >= hi) return std::numeric_limits<T>::max();
    return static_cast<T>(f);
}

// A 16-bit message flag from a float argument: truncated toward zero.
inline short flag(double f) {
    return truncate<short>(f);
}

namespace detail {
template <class R, class F>
R record_of_member(F R::*);

template <auto Field>
struct flag_setter {
    using R = decltype(record_of_member(Field));
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(std::declval<R&>().*Field)>, short>,
                  "a flag is a 16-bit field");
    static void set(R* x, double f) { x->*Field = flag(f); }
};
}  // namespace detail

// Registers a message that sets a 16-bit flag field (mute, interpolation, ...)
// from its number, truncated toward zero: tk::flag_message<&Thing::mute>("mute").
// Give A_DEFFLOAT where an absent number means off.
template <auto Field, short Type = A_FLOAT>
void flag_message(const char* selector) {
    message<&detail::flag_setter<Field>::set, Type>(selector);
}

// ---------------------------------------------------------------------------
// Sample rate and vector size.

// The host's sample rate for a constructor: 44100 when the host reports 0.
inline float host_sample_rate() {
    float sr = sys_getsr();
    return sr > 0 ? sr : DEFAULT_SAMPLE_RATE;
}
// The host's vector size, or `fallback` when it reports 0.
inline long host_vector_size(long fallback) {
    long n = sys_getblksize();
    return n > 0 ? n : fallback;
}
// The sample rate of a "dsp" call, with the zero-rate warning and replacement.
inline float dsp_sample_rate(const t_signal* first) {
    float sr = first ? first->s_sr : 0.0f;
    if (sr <= 0) {
        post("warning: zero sampling rate!");
        return DEFAULT_SAMPLE_RATE;
    }
    return sr;
}
// True while the host's audio runs: settings that need another perform routine
// tell the user they wait for the next start.
inline bool audio_running() {
    return sys_getdspstate() != 0;
}

// ---------------------------------------------------------------------------
// Perform routines.

namespace detail {
template <class T>
t_int word(T v) {
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<t_int>(v);
    else
        return static_cast<t_int>(v);
}
}  // namespace detail

// Adds a perform routine; each argument becomes one word of its vector.
template <class... A>
void add_perform(perf_routine fn, A... args) {
    dsp_add(fn, static_cast<long>(sizeof...(A)), detail::word(args)...);
}

// Adds a perform routine for an object whose number of vectors depends on its
// arguments. Its words: the record, the vectors of the first `signals` signal
// records (inlets, then outlets) in order, and the vector size. False when the
// argument array could not be allocated.
template <class R>
bool add_perform_signals(perf_routine fn, R* x, t_signal** sp, long signals);

// Reads word i of a perform routine's argument vector.
template <class R>
R* record_arg(t_int* w, int i) {
    return reinterpret_cast<R*>(w[i]);
}
inline float* vector_arg(t_int* w, int i) {
    return reinterpret_cast<float*>(w[i]);
}
inline long count_arg(t_int* w, int i) {
    return static_cast<long>(w[i]);
}

inline void write_zeros(float* v, long n) {
    for (long i = 0; i < n; ++i) v[i] = 0.0f;
}
inline void write_zeros(std::span<float* const> outs, long n) {
    for (float* v : outs) write_zeros(v, n);
}

// A perform routine that only writes zeros: (routine, record, n outlets..., size).
// Word 2 holds the number of outlet vectors that follow.
inline t_int* zeros_perform(t_int* w) {
    long outs = count_arg(w, 2);
    long n = count_arg(w, 3 + static_cast<int>(outs));
    for (long k = 0; k < outs; ++k) write_zeros(vector_arg(w, 3 + static_cast<int>(k)), n);
    return w + 4 + outs;
}
// Adds zeros_perform for the given outlet vectors.
template <class R, class... V>
void add_zeros_perform(R* x, long n, V*... outs) {
    add_perform(zeros_perform, x, static_cast<long>(sizeof...(V)), outs..., n);
}

// ---------------------------------------------------------------------------
// Memory: arrays from the host's allocator, zero-filled.

template <class T>
T* new_array(std::size_t n) {
    static_assert(std::is_trivially_copyable_v<T>, "plain records only");
    if (n == 0 || n > std::numeric_limits<std::size_t>::max() / sizeof(T)) return nullptr;
    void* p = t_getbytes(n * sizeof(T));
    if (p) std::memset(p, 0, n * sizeof(T));
    return static_cast<T*>(p);
}
template <class T>
void free_array(T*& p, std::size_t n) {
    if (p) t_freebytes(p, n * sizeof(T));
    p = nullptr;
}

template <class R>
bool add_perform_signals(perf_routine fn, R* x, t_signal** sp, long signals) {
    const auto words = static_cast<std::size_t>(signals + 2);
    t_int* args = new_array<t_int>(words);
    if (!args) return false;
    args[0] = detail::word(x);
    for (long k = 0; k < signals; ++k) args[1 + k] = detail::word(sp[k]->s_vec);
    args[words - 1] = static_cast<t_int>(sp[0]->s_n);
    dsp_addv(fn, static_cast<long>(words), args);
    free_array(args, words);
    return true;
}

}  // namespace tk
