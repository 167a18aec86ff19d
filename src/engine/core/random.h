#pragma once

#include <cstdint>

#include "engine/core/current.h"

namespace Engine {

// The same seed gives the same draws on every platform.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed) : _state(seed) {}

  // In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  // In [min, max].
  float Range(float min, float max);
  uint64_t NextBits();

 private:
  uint64_t _state;
};

class SharedRandom : public Current<SharedRandom>, public RandomGenerator {
 public:
  explicit SharedRandom(uint64_t seed) : RandomGenerator(seed) {}
};

namespace Random {
inline int Range(int min, int max) { return SharedRandom::Get().Range(min, max); }
inline float Range(float min, float max) { return SharedRandom::Get().Range(min, max); }
inline float Value() { return Range(0.f, 1.f); }
}  // namespace Random

}  // namespace Engine
