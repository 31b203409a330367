#pragma once
// Random — the one shared pseudo-random generator of the game (never seeded by the game itself).
//
//   Range(min, max)        int in [min, max); min when max <= min
//   Range(minF, maxF)      float in [min, max]
//   value()                float in [0, 1]
//   InitState(seed)        tests: a fixed sequence from here on
//
// Frame thread only, like everything that draws from it.
#include <cstdint>
#include <random>

namespace Korvel {

class Random {
 public:
  Random() = delete;

  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
  static void InitState(uint32_t seed);

 private:
  static std::mt19937& Generator();
};

}  // namespace Korvel
