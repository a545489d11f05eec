// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_MATH_H
#define _TK_DARWIN_MATH_H

#ifdef __cplusplus
extern "C" {
#endif
// Matching types mean that float and double expressions are evaluated in their own precision, with
// no wider intermediate type.
typedef float float_t;
typedef double double_t;
// Compiler builtins make these constants, so they need no library symbol and can stand in static
// initializers.
#define HUGE_VAL __builtin_huge_val()
#define HUGE_VALF __builtin_huge_valf()
#define HUGE_VALL __builtin_huge_vall()
// A float constant; it converts to double or long double without changing value.
#define INFINITY __builtin_inff()
// A quiet NaN of type float. It compares unequal even to itself, so test for it with isnan, not
// with ==.
#define NAN __builtin_nanf("")
// These codes are the platform's own; glibc, for one, uses 0 for FP_NAN. Compare by name and do
// not store the numbers.
#define FP_NAN 1
#define FP_INFINITE 2
#define FP_ZERO 3
#define FP_NORMAL 4
#define FP_SUBNORMAL 5
// The smallest int, written as a subtraction because 2147483648 does not fit in an int and its
// negation would have a wider type. FP_ILOGBNAN has the same value, so the result of ilogb cannot
// tell zero from NaN; test the argument instead.
#define FP_ILOGB0 (-2147483647 - 1)
#define FP_ILOGBNAN (-2147483647 - 1)
#define MATH_ERRNO 1
#define MATH_ERREXCEPT 2
// Math functions report errors through floating-point exception flags and not errno: log(-1.0)
// gives NaN and code that waits for EDOM sees nothing.
#define math_errhandling MATH_ERREXCEPT
// The builtin takes its five codes in a fixed order: NaN, infinite, normal, subnormal, zero. That
// is not the numeric order of the macros (1, 2, 4, 5, 3), so sorting the arguments would swap the
// answers.
#define fpclassify(x) __builtin_fpclassify(FP_NAN, FP_INFINITE, FP_NORMAL, FP_SUBNORMAL, FP_ZERO, x)
// These macros accept float, double and long double alike. As macros they would also rewrite
// std::isfinite and its kin, so a C++ <cmath> must undefine them before it declares functions of
// those names.
#define isfinite(x) __builtin_isfinite(x)
#define isinf(x) __builtin_isinf(x)
#define isnan(x) __builtin_isnan(x)
#define isnormal(x) __builtin_isnormal(x)
// Reads the sign bit itself, so it is nonzero for -0.0, where x < 0 is false.
#define signbit(x) __builtin_signbit(x)
// Unlike the plain operators, these comparisons raise no invalid flag for a quiet NaN: the ordered
// ones just give false, and isunordered gives true.
#define isgreater(x, y) __builtin_isgreater(x, y)
#define isgreaterequal(x, y) __builtin_isgreaterequal(x, y)
#define isless(x, y) __builtin_isless(x, y)
#define islessequal(x, y) __builtin_islessequal(x, y)
#define islessgreater(x, y) __builtin_islessgreater(x, y)
#define isunordered(x, y) __builtin_isunordered(x, y)
// The constants carry more digits than a double holds; each literal is rounded to the nearest
// double.
#define M_E 2.71828182845904523536028747135266250
#define M_LOG2E 1.44269504088896340735992468100189214
#define M_LOG10E 0.434294481903251827651128918916605082
#define M_LN2 0.693147180559945309417232121458176568
#define M_LN10 2.30258509299404568401799145468436421
#define M_PI 3.14159265358979323846264338327950288
#define M_PI_2 1.57079632679489661923132169163975144
#define M_PI_4 0.785398163397448309615660845819875721
// The name reads as a fraction: M_1_PI is 1/pi and M_2_PI is 2/pi (about 0.64), not two pi;
// M_2_SQRTPI is 2/sqrt(pi).
#define M_1_PI 0.318309886183790671537767526745028724
#define M_2_PI 0.636619772367581343075535053490057448
#define M_2_SQRTPI 1.12837916709551257389615890312154517
#define M_SQRT2 1.41421356237309504880168872420969808
#define M_SQRT1_2 0.707106781186547524400844362104849039
// C linkage allows no overloads, so each width has its own name: plain for double, f for float, l
// for long double. Passing a float to the plain form converts it to double.
double acos(double);
float acosf(float);
long double acosl(long double);
double asin(double);
float asinf(float);
long double asinl(long double);
double atan(double);
float atanf(float);
long double atanl(long double);
double cos(double);
float cosf(float);
long double cosl(long double);
double sin(double);
float sinf(float);
long double sinl(long double);
double tan(double);
float tanf(float);
long double tanl(long double);
double acosh(double);
float acoshf(float);
long double acoshl(long double);
double asinh(double);
float asinhf(float);
long double asinhl(long double);
double atanh(double);
float atanhf(float);
long double atanhl(long double);
double cosh(double);
float coshf(float);
long double coshl(long double);
double sinh(double);
float sinhf(float);
long double sinhl(long double);
double tanh(double);
float tanhf(float);
long double tanhl(long double);
double exp(double);
float expf(float);
long double expl(long double);
double exp2(double);
float exp2f(float);
long double exp2l(long double);
// Keeps the digits that exp(x) - 1 loses near zero: for x = 1e-17 the subtraction gives 0, expm1
// gives 1e-17. log1p does the same for log(1 + x).
double expm1(double);
float expm1f(float);
long double expm1l(long double);
double log(double);
float logf(float);
long double logl(long double);
double log10(double);
float log10f(float);
long double log10l(long double);
double log1p(double);
float log1pf(float);
long double log1pl(long double);
double log2(double);
float log2f(float);
long double log2l(long double);
double logb(double);
float logbf(float);
long double logbl(long double);
double cbrt(double);
float cbrtf(float);
long double cbrtl(long double);
double fabs(double);
float fabsf(float);
long double fabsl(long double);
double sqrt(double);
float sqrtf(float);
long double sqrtl(long double);
double erf(double);
float erff(float);
long double erfl(long double);
double erfc(double);
float erfcf(float);
long double erfcl(long double);
// The logarithm of the absolute value of gamma, so the sign of gamma is not in the result.
double lgamma(double);
float lgammaf(float);
long double lgammal(long double);
double tgamma(double);
float tgammaf(float);
long double tgammal(long double);
double ceil(double);
float ceilf(float);
long double ceill(long double);
double floor(double);
float floorf(float);
long double floorl(long double);
// nearbyint and rint follow the current rounding mode, by default ties to even, so 2.5 gives 2;
// round takes ties away from zero and gives 3.
double nearbyint(double);
float nearbyintf(float);
long double nearbyintl(long double);
double rint(double);
float rintf(float);
long double rintl(long double);
double round(double);
float roundf(float);
long double roundl(long double);
double trunc(double);
float truncf(float);
long double truncl(long double);
// The first argument is y, the second x: atan2(1, -1) is 3*pi/4, in the second quadrant.
double atan2(double, double);
float atan2f(float, float);
long double atan2l(long double, long double);
double fmod(double, double);
float fmodf(float, float);
long double fmodl(long double, long double);
double hypot(double, double);
float hypotf(float, float);
long double hypotl(long double, long double);
double pow(double, double);
float powf(float, float);
long double powl(long double, long double);
// Rounds the quotient to the nearest integer where fmod truncates it: remainder(5, 3) is 5 - 2*3 =
// -1, fmod(5, 3) is 2.
double remainder(double, double);
float remainderf(float, float);
long double remainderl(long double, long double);
double copysign(double, double);
float copysignf(float, float);
long double copysignl(long double, long double);
double nextafter(double, double);
float nextafterf(float, float);
long double nextafterl(long double, long double);
double fdim(double, double);
float fdimf(float, float);
long double fdiml(long double, long double);
// If just one argument is NaN, fmax and fmin return the other, so they can hide a NaN.
double fmax(double, double);
float fmaxf(float, float);
long double fmaxl(long double, long double);
double fmin(double, double);
float fminf(float, float);
long double fminl(long double, long double);
double fma(double, double, double);
// The fraction lies in [0.5, 1), not [1, 2): 8.0 gives 0.5 with exponent 4. Zero gives zero and
// exponent 0.
double frexp(double, int*);
double ldexp(double, int);
double modf(double, double*);
double scalbn(double, int);
double scalbln(double, long);
int ilogb(double);
long lrint(double);
long long llrint(double);
// Rounds ties away from zero in any rounding mode, while lrint follows the mode. A value outside
// the range of long gives no usable result, so check the range first.
long lround(double);
long long llround(double);
double remquo(double, double, int*);
double nan(const char*);
double nexttoward(double, long double);
float fmaf(float, float, float);
float frexpf(float, int*);
float ldexpf(float, int);
// The pointer has the width of the function: float* here, double* for modf. Both parts keep the
// sign: -2.5 gives -0.5 and -2.0.
float modff(float, float*);
float scalbnf(float, int);
float scalblnf(float, long);
int ilogbf(float);
long lrintf(float);
long long llrintf(float);
long lroundf(float);
long long llroundf(float);
float remquof(float, float, int*);
float nanf(const char*);
float nexttowardf(float, long double);
long double fmal(long double, long double, long double);
long double frexpl(long double, int*);
long double ldexpl(long double, int);
long double modfl(long double, long double*);
long double scalbnl(long double, int);
long double scalblnl(long double, long);
int ilogbl(long double);
long lrintl(long double);
long long llrintl(long double);
long lroundl(long double);
long long llroundl(long double);
long double remquol(long double, long double, int*);
long double nanl(const char*);
long double nexttowardl(long double, long double);
#ifdef __cplusplus
}
#endif

#endif
