// pi, written once, in the precisions the objects and their tests compute in:
// the nearest double and the nearest float (doubling and halving are exact, so
// two_pi and half_pi are the nearest values of those too).
#pragma once

#include <numbers>

namespace tk {

inline constexpr double pi = std::numbers::pi;
inline constexpr double two_pi = 2 * pi;
inline constexpr double half_pi = pi / 2;
inline constexpr double quarter_pi = pi / 4;
inline constexpr float pi_f = std::numbers::pi_v<float>;
inline constexpr float two_pi_f = 2 * pi_f;
inline constexpr float half_pi_f = pi_f / 2;

}  // namespace tk
