/*
 * Draws share one function-local engine, seeded from random_device on first use, so InitState
 * changes the sequence for every caller.
 */
#include "Foundation/Random.h"

namespace Korvel {

std::mt19937& Random::Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // This distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> draw(minInclusive, maxExclusive - 1);
  return draw(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> draw(minInclusive, maxInclusive);
  return draw(Generator());
}

float Random::value() { return Range(0.0f, 1.0f); }

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

}  // namespace Korvel
