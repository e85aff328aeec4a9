#pragma once

#include <string>

namespace tutor {

// √n as a√b. The examples are those of √12, √7 and √4.
struct SimplifiedRoot {
  int coefficient = 1;  // a: 2, 1, 2.
  int radicand = 1;     // b: 3, 7, 1.

  // "2!3ﾝ", "!7ﾝ", "2ﾝ". An end mark without a root sign draws nothing.
  std::string Text() const;
  // Its two halves: "2", "", "2" and "!3ﾝ", "!7ﾝ", "ﾝ".
  std::string CoefficientText() const;
  std::string RootText() const;
  // What stands before Text() in the line √n = a√b: "!12ﾝ=", "", "!4ﾝ=".
  std::string LeftSideText() const;

  friend bool operator==(SimplifiedRoot, SimplifiedRoot) = default;
};

// Takes the squares of 2 to 200 out of the root. A radicand below 1 raises a RuntimeError.
SimplifiedRoot SimplifyRoot(int radicand);

// Whether SimplifyRoot leaves nothing under the root.
inline bool IsPerfectSquare(int number) { return SimplifyRoot(number).radicand == 1; }

}  // namespace tutor
