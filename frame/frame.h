// The object frame: what every object repeats, written once.
//
// An object file includes this header and holds only its own values and logic
// (objects/TEMPLATE.cpp shows the order of an object file):
//
//   TK_MAIN {
//       tk::class_new<thing_new, thing_free>("thing~");
//       tk::dsp<thing_dsp>();
//       tk::assist<thing_assist>();
//       tk::flag_message<&Thing::mute>("mute");
//       tk::banner();
//       return 0;
//   }
//
// Handlers are plain functions taking the object's own record type; the
// templates below derive the host's argument type codes from their signatures
// and unpack the host's atoms into typed calls, so no object casts a handler.
// Perform routines take the record and their typed signal vectors; the frame
// packs and unpacks the argument words. The frame owns the rules every object
// shares: the zero-rate rule, the mute rule, silent outlets without a routine,
// inlets that take a signal or a number, times to samples, console lines with
// the class name, and the policy for a failed allocation.
#pragma once

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "frame/host_api.h"

// The plug-in's one export. The stand-in host and Max on Windows call `main`;
// the Pure Data build names the entry after the class (TK_SETUP_NAME), and the
// macOS build exports Max's current entry, `ext_main(r)`; both run the same body.
#if defined(TK_SETUP_NAME)
#define TK_MAIN                                                              \
    static int tk_class_main();                                              \
    extern "C" __attribute__((visibility("default"))) void TK_SETUP_NAME() { \
        tk_class_main();                                                     \
    }                                                                        \
    static int tk_class_main()
#elif defined(__APPLE__)
#define TK_MAIN                                                              \
    static int tk_class_main();                                              \
    extern "C" __attribute__((visibility("default"))) void ext_main(void*) { \
        tk_class_main();                                                     \
    }                                                                        \
    static int tk_class_main()
#else
#define TK_MAIN __attribute__((visibility("default"))) int main()
#endif

namespace tk {

inline constexpr float DEFAULT_SAMPLE_RATE = 44100.0f;

// ---------------------------------------------------------------------------
// Arguments: creation arguments and the atoms of a message, read alike.

// A number truncated toward zero into T, saturating at T's limits (NaN gives 0):
// the rule for every float argument that sets a count or an index (a flag
// keeps the low 16 bits instead: tk::flag).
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

// A read-only view of a list of atoms with the host's reading rules: an absent
// atom reads as 0 (or the empty symbol), a number reads as either type, a
// symbol read as a number is 0. A constructor or message handler that takes
// `const tk::Args&` receives its atoms (and the selector) this way.
struct Args {
    long argc = 0;
    const t_atom* argv = nullptr;
    t_symbol* selector = nullptr;  // of a message; null for creation arguments

    long size() const { return argc > 0 ? argc : 0; }
    bool empty() const { return size() == 0; }
    bool present(long i) const { return i >= 0 && i < argc; }
    bool is_number(long i) const {
        return present(i) && (argv[i].a_type == A_FLOAT || argv[i].a_type == A_LONG);
    }
    bool is_symbol(long i) const { return present(i) && argv[i].a_type == A_SYM; }
    // True when every atom is a number.
    bool all_numbers() const {
        for (long i = 0; i < argc; ++i)
            if (!is_number(i)) return false;
        return true;
    }
    double number(long i) const { return atom_getfloatarg(i, argc, argv); }
    long integer(long i) const { return atom_getintarg(i, argc, argv); }
    t_symbol* symbol(long i) const { return atom_getsymarg(i, argc, argv); }
    // The number at i truncated toward zero into T, saturating (tk::truncate).
    template <class T = long>
    T whole(long i) const {
        return truncate<T>(number(i));
    }
    // The number at i, or `fallback` when it is absent or not a number.
    double number_or(long i, double fallback) const { return is_number(i) ? number(i) : fallback; }
    // The first `count` atoms (all of them when there are fewer).
    Args take(long count) const {
        return {count < argc ? (count > 0 ? count : 0) : argc, argv, selector};
    }
    // The atoms from index `first` on (none when first is past the end).
    Args from(long first) const {
        if (first >= argc) return {0, nullptr, selector};
        if (first <= 0) return *this;
        return {argc - first, argv + first, selector};
    }
};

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
inline constexpr bool is_args_v = std::is_same_v<std::tuple<A...>, std::tuple<const Args&>>;

// A handler of any atoms: (t_symbol*, long, t_atom*), or one `const Args&`.
template <class... A>
inline constexpr bool is_gimme_v =
    std::is_same_v<std::tuple<A...>, std::tuple<t_symbol*, long, t_atom*>> || is_args_v<A...>;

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
        if constexpr (is_args_v<A...>) {
            Fn(reinterpret_cast<R*>(x), Args{argc, argv, s});
        } else if constexpr (is_gimme_v<A...>) {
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
        if constexpr (is_args_v<A...>) {
            (void)s;
            return Ctor(Args{argc, argv, nullptr});
        } else if constexpr (is_gimme_v<A...>) {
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

// The one class this plug-in registers: its slot, name and destructor, kept by
// class_new for new_object, out_of_memory and the console helpers.
struct ThisClass {
    t_class** slot = nullptr;
    t_class* own_slot = nullptr;  // the slot when the object keeps none of its own
    const char* name = "";
    free_method free = nullptr;
};
inline ThisClass this_class;

}  // namespace detail

// ---------------------------------------------------------------------------
// Registration.

// Registers the class. The constructor returns the object's own record (or
// null to refuse the instance) and takes either `const tk::Args&` (or
// t_symbol*, long, t_atom*) for a list of any atoms, or up to three of double /
// long / t_symbol*, which are registered as optional unless the type codes are
// given explicitly. This form, with a class slot of the caller's, is for a
// program that registers several classes (the host's tests; new_object,
// out_of_memory and class_name then refer to the class registered last); a
// plug-in's one class uses the form below. The frame's record of the class
// is local to each plug-in (hidden symbols), so plug-ins loaded into one
// process never see each other's.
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
    detail::this_class.slot = slot;
    detail::this_class.name = name;
    detail::this_class.free = dtor;
    setup(slot, name, &T::call, dtor, static_cast<long>(sizeof(R)), codes);
}

// The same, with the class slot kept by the frame: tk::class_new<x_new, x_free>("x~").
template <auto Ctor, auto Dtor, short... Types>
void class_new(const char* name) {
    class_new<Ctor, Dtor, Types...>(&detail::this_class.own_slot, name);
}

// The class name given to class_new ("player~").
inline const char* class_name() {
    return detail::this_class.name;
}

// A new, zero-filled instance record of this plug-in's class, or null.
template <class R>
R* new_object() {
    static_assert(std::is_standard_layout_v<R>, "instance records are plain structs");
    t_class** slot = detail::this_class.slot;
    return static_cast<R*>(newobject(slot ? *slot : nullptr));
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

// The load banner of the class registered with class_new, the last call of the
// entry point: two console lines, the second ending in the build date and time.
inline void banner(const char* date = __DATE__, const char* time = __TIME__) {
    post("%s: tildekit audio objects", class_name());
    post("tildekit, audio objects for Max and Pure Data, MIT license | %s %s", date, time);
}

// ---------------------------------------------------------------------------
// Console lines prefixed with the class name: class_post("no such buffer~ %s", s)
// posts "player~: no such buffer~ drums". Texts without the prefix go through
// tk::post and tk::error as they are.

namespace detail {
inline constexpr std::size_t console_room = 1024;  // longer lines are cut
}

__attribute__((format(printf, 1, 2))) inline void class_post(const char* fmt, ...) {
    char text[detail::console_room];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    post("%s: %s", class_name(), text);
}
__attribute__((format(printf, 1, 2))) inline void class_error(const char* fmt, ...) {
    char text[detail::console_room];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    error("%s: %s", class_name(), text);
}

// A console line fixed in advance (an object's zero-rate text): how it is
// said, and its text as it is.
enum class Say : short { nothing, post, error };
struct Notice {
    Say say = Say::nothing;
    const char* text = "";
    bool named = false;  // prefixed with the class name, as class_post does
};
inline void say(const Notice& n) {
    if (n.say == Say::post)
        n.named ? class_post("%s", n.text) : post("%s", n.text);
    else if (n.say == Say::error)
        n.named ? class_error("%s", n.text) : error("%s", n.text);
}

// ---------------------------------------------------------------------------
// Failed allocations: one policy. A constructor whose allocation fails refuses
// the instance with nothing held:
//
//     x->table = tk::new_array<float>(n);
//     if (!x->table) return tk::out_of_memory(x);
//
// out_of_memory posts "<class>: out of memory" (error), runs the class's own
// destructor on the record (z_dsp_free and every block it holds; free_array
// passes over null pointers) and returns null, so the host makes no instance.

template <class R>
R* out_of_memory(R* x) {
    class_error("out of memory");
    if (x && detail::this_class.free) detail::this_class.free(reinterpret_cast<t_object*>(x));
    return nullptr;
}

// True when none of the pointers is null: if (!tk::allocated(x->a, x->b)) ...
template <class... P>
constexpr bool allocated(const P*... p) {
    return ((p != nullptr) && ...);
}

// ---------------------------------------------------------------------------
// Heavy work beside audio. Where messages run beside audio (Max), a handler
// holds its instance while it runs, so perform waits for it; work that takes
// long (a table rebuilt, storage reallocated, a sound prepared) is done aside,
// on memory the handler owns alone, and published afterwards in one short step:
//
//     float* fresh = tk::new_array<float>(n);        // nothing shared yet
//     tk::aside(x, [&] { fill_table(fresh, n, params); });
//     std::swap(x->table, fresh);                    // the instance is held again
//     tk::free_array(fresh, old_n);
//
// Meanwhile the instance's other code may run (perform, other messages), so the
// work reads nothing of the record that they write and no buffer's samples (it
// copies what it needs first). In a host with one thread it is a plain call.
template <class R, class Work>
void aside(R* x, Work&& work) {
    aside_begin(reinterpret_cast<t_object*>(x));
    work();
    aside_end(reinterpret_cast<t_object*>(x));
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
// Defaults for arguments.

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

// A 16-bit message flag from a float argument: the low 16 bits of the value
// truncated toward zero, as a 16-bit integer holds it: 0 off, any other value
// on ("mute 65536" is off, "mute 65537" and "mute -1" are on). NaN and the
// infinities give 0. The one rule for every flag a message or argument sets.
inline short flag(double f) {
    if (!std::isfinite(f)) return 0;
    double low = std::fmod(std::trunc(f), 65536.0);  // exact, within (-65536, 65536)
    if (low < 0) low += 65536.0;
    return static_cast<short>(static_cast<std::uint16_t>(low));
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
//
// Each object states its zero-rate rule once, as a constant, and the frame
// applies it in the constructor and in "dsp":
//
//     constexpr tk::ZeroRate thing_rate{{tk::Say::error, "zero sampling rate - set to 44100"}};
//     x->sample_rate = tk::new_sample_rate(thing_rate);  // constructor
//     if (!tk::dsp_rate(x, x->sample_rate, sp, thing_rate, thing_rate_changed)) return;  // "dsp"

// What an object does when the host reports a sample rate of 0 (or below).
struct ZeroRate {
    Notice at_new;                                             // constructor: 44100 and this line
    Notice at_dsp{Say::post, "warning: zero sampling rate!"};  // "dsp": this line, and
    bool dsp_refuses = false;  // false: 44100 is taken; true: no routine (silent outlets)
};

// The host's sample rate for a constructor: 44100, with the rule's line, when
// the host reports none.
inline float new_sample_rate(const ZeroRate& rule = {}) {
    float sr = sys_getsr();
    if (sr > 0) return sr;
    say(rule.at_new);
    return DEFAULT_SAMPLE_RATE;
}

namespace detail {
struct no_recompute {
    template <class R>
    void operator()(R*) const {}
};
}  // namespace detail

// The rate of a "dsp" call (from its first signal record) under the object's
// rule. When it differs from `stored`, it is stored and recompute(x) runs: what
// depends on the rate is computed again there. False when the rule refuses a
// zero rate: "dsp" then returns without adding a routine and the host keeps
// the outlets silent.
template <class R, class F = detail::no_recompute>
bool dsp_rate(R* x, float& stored, t_signal* const* sp, const ZeroRate& rule, F recompute = {}) {
    float sr = sp && sp[0] ? sp[0]->s_sr : 0.0f;
    if (!(sr > 0)) {
        say(rule.at_dsp);
        if (rule.dsp_refuses) return false;
        sr = DEFAULT_SAMPLE_RATE;
    }
    if (sr != stored) {
        stored = sr;
        recompute(x);
    }
    return true;
}

// Times to samples: milliseconds x 0.001 x rate (or seconds x rate), in double,
// truncated toward zero. Held within +-MAX_SAMPLES so that sums of a few
// lengths cannot overflow, and saturating at T's limits; NaN gives 0.
inline constexpr double MAX_SAMPLES = 1e15;
template <class T = long>
constexpr T seconds_to_samples(double seconds, double sr) {
    const double n = seconds * sr;
    return truncate<T>(n < -MAX_SAMPLES ? -MAX_SAMPLES : (n > MAX_SAMPLES ? MAX_SAMPLES : n));
}
template <class T = long>
constexpr T ms_to_samples(double ms, double sr) {
    return seconds_to_samples<T>(ms * 0.001, sr);
}

// The host's vector size, or `fallback` when it reports 0.
inline long host_vector_size(long fallback) {
    long n = sys_getblksize();
    return n > 0 ? n : fallback;
}
// True while the host's audio runs: settings that need another perform routine
// tell the user they wait for the next start.
inline bool audio_running() {
    return sys_getdspstate() != 0;
}

// Zeros on one vector of n samples.
inline void write_zeros(float* v, long n) {
    for (long i = 0; i < n; ++i) v[i] = 0.0f;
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

// ---------------------------------------------------------------------------
// Perform routines, typed.
//
// A perform routine is a plain function of the record and its signal vectors;
// the frame packs and unpacks the argument words and returns past them, so no
// routine counts word indices:
//
//     void thing_perform(Thing* x, const tk::Signals<2, 1>& s) {
//         const float* in = s.in[0];
//         float* out = s.out[0];
//         for (long i = 0; i < s.n; ++i) ...
//     }
//     void thing_dsp(Thing* x, tk::t_signal** sp, short*) {
//         tk::add_perform<thing_perform, &Thing::mute>(x, sp);
//     }
//
// In is the number of signal inlets and Out of signal outlets: the vectors of
// sp[0 .. In + Out - 1] in order. With a mute field given, a block with the
// field non-zero writes zeros to every outlet and the routine is not called.
// A "dsp" that adds no routine (a refused rate, an unbound buffer) leaves the
// outlets silent (the hosts' side of it is in host_api.h): no object adds a
// routine that only writes zeros.

template <std::size_t In, std::size_t Out>
struct Signals {
    std::array<const float*, In> in;
    std::array<float*, Out> out;
    long n;  // vector size

    // Zeros on every outlet.
    void silence() const {
        for (float* v : out) write_zeros(v, n);
    }
};

// The same for an object whose number of vectors depends on its arguments.
struct SignalList {
    const t_int* words;  // record, inlets, outlets, the vectors, the size
    long inlets;
    long outlets;
    long n;

    const float* in(long k) const { return reinterpret_cast<const float*>(words[3 + k]); }
    float* out(long k) const { return reinterpret_cast<float*>(words[3 + inlets + k]); }
    void silence() const {
        for (long k = 0; k < outlets; ++k) write_zeros(out(k), n);
    }
};

namespace detail {

template <auto Fn>
struct perform_traits;
template <class R, std::size_t I, std::size_t O, void (*Fn)(R*, const Signals<I, O>&)>
struct perform_traits<Fn> {
    using record = R;
    static constexpr std::size_t in = I;
    static constexpr std::size_t out = O;
};
template <class R, void (*Fn)(R*, const SignalList&)>
struct perform_traits<Fn> {
    using record = R;
};

template <auto Mute, class R>
bool muted(const R* x) {
    if constexpr (std::is_same_v<decltype(Mute), std::nullptr_t>) {
        (void)x;
        return false;
    } else {
        return x->*Mute != 0;
    }
}

template <auto Fn, auto Mute>
t_int* fixed_perform(t_int* w) {
    using T = perform_traits<Fn>;
    constexpr std::size_t I = T::in, O = T::out;
    auto* x = reinterpret_cast<typename T::record*>(w[1]);
    Signals<I, O> s;
    for (std::size_t k = 0; k < I; ++k) s.in[k] = reinterpret_cast<const float*>(w[2 + k]);
    for (std::size_t k = 0; k < O; ++k) s.out[k] = reinterpret_cast<float*>(w[2 + I + k]);
    s.n = static_cast<long>(w[2 + I + O]);
    if (muted<Mute>(x))
        s.silence();
    else
        Fn(x, s);
    return w + 3 + I + O;
}

template <auto Fn, auto Mute>
t_int* list_perform(t_int* w) {
    using T = perform_traits<Fn>;
    auto* x = reinterpret_cast<typename T::record*>(w[1]);
    const long inlets = static_cast<long>(w[2]);
    const long outlets = static_cast<long>(w[3]);
    const SignalList s{w + 1, inlets, outlets, static_cast<long>(w[4 + inlets + outlets])};
    if (muted<Mute>(x))
        s.silence();
    else
        Fn(x, s);
    return w + 5 + inlets + outlets;
}

}  // namespace detail

// Adds Fn (void fn(R*, const Signals<In, Out>&)) to the chain for the signal
// records of this "dsp" call; Mute (optional) is the record's mute field.
template <auto Fn, auto Mute = nullptr, class R>
void add_perform(R* x, t_signal* const* sp) {
    using T = detail::perform_traits<Fn>;
    static_assert(std::is_same_v<typename T::record, R>, "the routine takes this record");
    constexpr std::size_t I = T::in, O = T::out;
    std::array<t_int, I + O + 2> words{};
    words[0] = reinterpret_cast<t_int>(x);
    for (std::size_t k = 0; k < I + O; ++k) words[1 + k] = reinterpret_cast<t_int>(sp[k]->s_vec);
    words[1 + I + O] = static_cast<t_int>(sp[0]->s_n);
    dsp_addv(detail::fixed_perform<Fn, Mute>, static_cast<long>(words.size()), words.data());
}

// Adds Fn (void fn(R*, const SignalList&)) for `inlets` signal inlets and
// `outlets` signal outlets. The argument array is allocated for the call; when
// it cannot be, "<class>: out of memory" is posted, nothing is added (the
// outlets stay silent) and the result is false.
template <auto Fn, auto Mute = nullptr, class R>
bool add_perform_list(R* x, t_signal* const* sp, long inlets, long outlets) {
    using T = detail::perform_traits<Fn>;
    static_assert(std::is_same_v<typename T::record, R>, "the routine takes this record");
    const auto count = static_cast<std::size_t>(inlets + outlets + 4);
    t_int* words = new_array<t_int>(count);
    if (!words) {
        class_error("out of memory");
        return false;
    }
    words[0] = reinterpret_cast<t_int>(x);
    words[1] = static_cast<t_int>(inlets);
    words[2] = static_cast<t_int>(outlets);
    for (long k = 0; k < inlets + outlets; ++k)
        words[3 + k] = reinterpret_cast<t_int>(sp[k]->s_vec);
    words[count - 1] = static_cast<t_int>(sp[0]->s_n);
    dsp_addv(detail::list_perform<Fn, Mute>, static_cast<long>(count), words);
    free_array(words, count);
    return true;
}

// ---------------------------------------------------------------------------
// Inlets that take a signal or a number, decided at "dsp".
//
// Such an inlet is read in perform through a reader: SignalIn yields the
// sample at i of its vector, NumberIn the number last sent to the inlet (read
// once a block). The routine is a template on one reader per such inlet, with
// one loop body; "dsp" adds the instance its connection counts choose:
//
//     template <class Freq>
//     void thing_perform(Thing* x, const tk::Signals<1, 1>& s) {
//         const Freq freq{s.in[0], x->frequency};
//         for (long i = 0; i < s.n; ++i) out[i] = ... freq[i] ...;
//     }
//     void thing_dsp(Thing* x, tk::t_signal** sp, short* count) {
//         tk::with_inputs([&]<class Freq> {
//             tk::add_perform<thing_perform<Freq>, &Thing::mute>(x, sp);
//         }, count[0] != 0);
//     }
//
// `signal` tells the two apart where a routine treats them differently: work
// that a constant lets it do once a block, or a value that only a signal
// changes (a number sent sets it in the handler, the signal's last sample
// stays in it).

struct SignalIn {
    static constexpr bool signal = true;
    const float* vector;
    SignalIn(const float* v, float) : vector(v) {}
    float operator[](long i) const { return vector[i]; }
};

struct NumberIn {
    static constexpr bool signal = false;
    float number;
    NumberIn(const float*, float f) : number(f) {}
    float operator[](long) const { return number; }
};

namespace detail {
template <class... Chosen, class F>
void with_inputs(F& f) {
    f.template operator()<Chosen...>();
}
template <class... Chosen, class F, class... B>
void with_inputs(F& f, bool connected, B... rest) {
    if (connected)
        with_inputs<Chosen..., SignalIn>(f, rest...);
    else
        with_inputs<Chosen..., NumberIn>(f, rest...);
}
}  // namespace detail

// Calls f.template operator()<In...>() with SignalIn for each inlet given as
// connected and NumberIn for each other one, in order.
template <class F, class... B>
void with_inputs(F&& f, B... connected) {
    static_assert((std::is_same_v<B, bool> && ...), "one bool per inlet");
    detail::with_inputs<>(f, connected...);
}

// ---------------------------------------------------------------------------
// Clocks and the low-priority queue, typed: Fn is void fn(R*).

template <auto Fn, class R>
t_clock* new_clock(R* x) {
    using Rec = typename detail::fn_traits<decltype(Fn)>::record;
    static_assert(std::is_same_v<Rec, R>, "the clock routine takes this record");
    return clock_new(reinterpret_cast<t_object*>(x), [](t_object* o) { Fn(detail::record<R>(o)); });
}

template <auto Fn, class R>
void defer(R* x) {
    using Rec = typename detail::fn_traits<decltype(Fn)>::record;
    static_assert(std::is_same_v<Rec, R>, "the deferred routine takes this record");
    defer_low(
        reinterpret_cast<t_object*>(x),
        [](t_object* o, t_symbol*, short, t_atom*) { Fn(detail::record<R>(o)); }, nullptr, 0,
        nullptr);
}

}  // namespace tk
