#pragma once

#include <cstdint>

namespace tutor {

// SplitMix64: the same values on every machine, and unrelated ones for neighbouring seeds.
class RandomSequence {
 public:
  explicit RandomSequence(int seed = 0) : state_(static_cast<std::uint64_t>(seed)) {}

  // Uniform in [0, 1).
  float Next();

 private:
  std::uint64_t state_;
};

}  // namespace tutor
