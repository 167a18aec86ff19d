#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// Overflow wraps: sums are made in a wider or an unsigned type and then cut to 32 bits.
namespace Corvane::MathUtility {

constexpr int WrappingAdd(int a, int b) { return static_cast<int>(int64_t{a} + b); }

// A negative value stays as it is.
constexpr int LoopClamp(int value, int max) { return value < max ? value : 0; }
constexpr int LoopValue(int value, int max) { return LoopClamp(WrappingAdd(value, 1), max); }
// A sum below `min` is not wrapped up into the range.
constexpr int LoopValue(int value, int min, int max, int addend) {
  if (max == min) return WrappingAdd(value, addend);
  const int64_t offset = static_cast<int>(int64_t{value} + addend - min);
  return static_cast<int>(min + offset % static_cast<int>(int64_t{max} - min));
}
constexpr int LoopValueBack(int value, int max) { return WrappingAdd(value <= 0 ? max : value, -1); }

constexpr int AddCeiled(int value, int max) { return value < max ? value + 1 : max; }
constexpr int AddCeiled(int value, int add, int max) { return std::min(WrappingAdd(value, add), max); }
// The quotient, rounded up; 0 for a divisor of 0.
constexpr int CeiledMod(int n, int div) {
  return div == 0 ? 0 : static_cast<int>(int64_t{static_cast<int>(int64_t{n} + div - 1)} / div);
}

template <class E>
constexpr E Max(E first, E second) {
  return std::max(first, second);
}

// Bit i for element i.
inline int ConvertToNumber(const std::vector<bool>& list) {
  uint32_t bits = 0;
  for (size_t i = 0; i < list.size(); ++i) bits |= uint32_t{list[i]} << i % 32;
  return static_cast<int>(bits);
}

}  // namespace Corvane::MathUtility
