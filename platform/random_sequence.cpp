#include "platform/random_sequence.h"

namespace tutor {

float RandomSequence::Next() {
  state_ += 0x9E3779B97F4A7C15U;
  std::uint64_t bits = state_;
  bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
  bits ^= bits >> 31U;
  // No more bits than a float holds, or the largest values would round up to 1.
  return static_cast<float>(bits >> 40U) * 0x1p-24F;
}

}  // namespace tutor
