#pragma once

#include <cmath>
#include <limits>

namespace torvix {

/// The float in which money is computed. A narrower one gives other figures.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "amounts need a 64-bit significand");

/// The nearest whole number; halves go to the even neighbour.
inline Extended roundHalfEven(Extended value) {
    return std::rint(value);
}

}  // namespace torvix
