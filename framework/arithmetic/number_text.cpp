#include "framework/arithmetic/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/runtime_error.h"

namespace tutor {
namespace {

constexpr int kSignificantDigits = 6;

struct Digits {
  std::string digits;  // Without trailing zeros.
  int before_point;    // Negative when zeros follow the point.
};

Digits SignificantDigits(float magnitude) {
  std::array<char, 16> buffer{};
  std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                std::chars_format::scientific, kSignificantDigits - 1);
  const std::string scientific = buffer.data();  // d.ddddde±xx
  const std::size_t exponent_mark = scientific.find('e');
  std::string digits = scientific.substr(0, exponent_mark).erase(1, 1);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, std::stoi(scientific.substr(exponent_mark + 1)) + 1};
}

}  // namespace

std::string NumberText(float number) {
  if (!std::isfinite(number)) {
    throw RuntimeError(Fault::kOverflow);
  }
  if (number == 0) {
    return "0";
  }
  const auto [digits, before_point] = SignificantDigits(std::abs(number));
  const std::string sign = number < 0 ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (before_point >= count) {
    return sign + digits + std::string(before_point - count, '0');
  }
  if (before_point <= 0) {
    return sign + '.' + std::string(-before_point, '0') + digits;
  }
  return sign + digits.substr(0, before_point) + '.' + digits.substr(before_point);
}

std::string NumberText(int number) { return std::to_string(number); }

std::string DecimalText(float number) {
  std::string text = NumberText(number);
  const std::size_t start = text.find_first_not_of('-');
  return text[start] == '.' ? text.insert(start, "0") : text;
}

float TextToNumber(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  // Cut first, or "inf" and "nan" would pass for numbers.
  text = text.substr(0, text.find_first_not_of("-.0123456789"));
  float number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  return number;
}

std::string StripSpaces(std::string_view text) {
  std::string stripped(text);
  std::erase(stripped, ' ');
  return stripped;
}

std::string StripMarkup(std::string_view markup) {
  std::string stripped(markup);
  for (const std::string_view mark : {"^", "ﾝ", "ﾀ", "="}) {
    for (auto at = stripped.find(mark); at != std::string::npos; at = stripped.find(mark, at)) {
      stripped.erase(at, mark.size());
    }
  }
  return stripped;
}

}  // namespace tutor
