#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Reads formula mark-up as a teacher would. It shares no arithmetic with the lessons, so it can
// check them.

namespace tutor {

using Letters = std::map<char32_t, double>;

// The value of an expression of numbers, letters, + - * /, brackets, roots, fractions and
// exponents. Factors side by side bind tighter than "/". Throws std::invalid_argument for anything
// else.
double ValueOf(std::string_view markup, const Letters& letters = {});

// Whether every "=", "<", ">", "≦" and "≧" of a chain is true. With "@" (±) the chain must be true
// for both signs. Throws std::invalid_argument if there is nothing to compare.
bool IsTrue(std::string_view chain, const Letters& letters = {});

// False for what is true but never written: a coefficient 1 or 0, a term 0, two signs in a row, a
// denominator 1, a number that begins with its point.
bool ReadsWell(std::string_view markup);

// True for some odd values of x, y, a and b, and written as a teacher would.
inline bool IsSound(std::string_view chain) {
  return IsTrue(chain, {{U'x', 1.7}, {U'y', -2.3}, {U'a', 0.6}, {U'b', 3.1}}) && ReadsWell(chain);
}

// The numbers written in a text, in order and without their signs. Exponents are left out.
std::vector<double> NumbersIn(std::string_view markup);

}  // namespace tutor
