/*
 * Advances a 64-bit state by a fixed step and scrambles it into draws, which the ranges scale to
 * their bounds.
 */
#include "engine/core/random.h"

namespace Engine {

uint64_t RandomGenerator::NextBits() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the difference can overflow an int: -2000000000 to 2000000000 spans
  // 4000000000.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

float RandomGenerator::Range(float min, float max) {
  constexpr uint64_t Steps = (1 << 24) - 1;
  const double t = static_cast<double>(NextBits() & Steps) / Steps;
  return static_cast<float>(min + (double{max} - min) * t);
}

}  // namespace Engine
