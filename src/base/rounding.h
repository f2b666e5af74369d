// Every rounding in the program is to the nearest whole number, halves to the even neighbour.
#pragma once
#include <cmath>
#include <cstdint>

namespace vyr {

inline double RoundHalfEven(double value) {
    double floor = std::floor(value);
    double fraction = value - floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) floor += 1.0;
    return floor;
}

inline std::int32_t RoundToInt(double value) { return static_cast<std::int32_t>(RoundHalfEven(value)); }

}  // namespace vyr
