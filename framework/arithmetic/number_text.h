#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tutor {

// A number as the lessons write it: at most six significant digits, no trailing zeros, no 0 before
// the point and no exponent, as in "141.4" and "-.01414". A number that is not finite raises a
// RuntimeError.
std::string NumberText(float number);
std::string NumberText(int number);

// The same with room for a sign: a blank stands before a number that is not negative.
template <typename Number>
std::string PaddedNumberText(Number number) {
  return (number < 0 ? "" : " ") + NumberText(number);
}

// The same as a term of a sum: "+" stands before a number that is not negative.
template <typename Number>
std::string SignedNumberText(Number number) {
  return (number < 0 ? "" : "+") + NumberText(number);
}

// The texts of a problem's numbers, in their order.
template <typename... Numbers>
std::array<std::string, sizeof...(Numbers)> MakeNumberStrings(Numbers... numbers) {
  return {NumberText(numbers)...};
}

// NumberText with a 0 before a leading point: "-0.5".
std::string DecimalText(float number);

// The longest number that the text begins with, or 0.
float TextToNumber(std::string_view text);

// The text without its half-width blanks.
std::string StripSpaces(std::string_view text);

// The text without "^", "ﾝ", "ﾀ" and "=", which turns "-ﾀ3/4ﾀ" into "-3/4". Root signs stay.
std::string StripMarkup(std::string_view markup);

}  // namespace tutor
