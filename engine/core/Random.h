#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one seedable random source: integers in [min, max), floats in [min, max].
class Random {
 public:
  static void Seed(uint32_t seed) { Engine().seed(seed); }
  static int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
  }
  static float Range(float min, float max) {
    if (max <= min) return min;
    float v = std::uniform_real_distribution<float>(min, max)(Engine());
    return v > max ? max : v;
  }
  static float Value() { return Range(0.0f, 1.0f); }
  static std::mt19937& Engine() {
    static std::mt19937 e(12345);
    return e;
  }
};

}  // namespace engine
