// A small seeded generator for randomised tests: the same seed gives the same cases on every
// machine, so a failure names a seed that repeats it.
#pragma once

#include <cstdint>

namespace quorel::test {

struct TRandom {
  uint64_t state;
  explicit TRandom(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ULL + 1) {}
  // A number in [0, n).
  int Next(int n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
  }
};

}  // namespace quorel::test
