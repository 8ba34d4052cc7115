#pragma once
// Arithmetic on saved numbers, which may hold anything a damaged or edited
// store left there: results stop at the ends of int instead of wrapping.
#include <cmath>
#include <cstdint>
#include <limits>

namespace saturating {

constexpr int ToInt(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// a + b within int.
constexpr int Add(int a, int b) { return ToInt(int64_t{a} + int64_t{b}); }

// A whole-number part of a duration within int; NaN reads as 0.
inline int Truncate(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace saturating
