#include "tests/support/markup_value.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/text/characters.h"

namespace tutor {
namespace {

constexpr std::u32string_view kNumberCharacters = U"0123456789.";

bool Compare(double left, char32_t relation, double right) {
  const bool equal = std::abs(left - right) <= 1e-9 * std::max(1.0, std::abs(left));
  if (equal) {
    return IsOneOf(relation, U"=≦≧");
  }
  return left < right ? IsOneOf(relation, U"<≦") : left > right && IsOneOf(relation, U">≧");
}

// A recursive-descent reader, one function for each level of binding.
class Reader {
 public:
  Reader(std::string_view markup, const Letters& letters, double plus_minus)
      : markup_(markup), letters_(letters), plus_minus_(plus_minus) {
    constexpr CharacterTable kSpellings{U"×÷±√#＝＜＞－＋{}\\", U"*/@!!=<>-+()^"};
    for (const char32_t character : Decode(markup)) {
      if (!IsOneOf(character, U" 　")) {
        text_ += kSpellings.Convert(character);
      }
    }
  }

  double Expression() {
    const double value = Sum();
    Expect(kNoCharacter);
    return value;
  }

  bool Chain() {
    bool holds = true;
    double left = Sum();
    do {
      const char32_t relation = Take(U"=<>≦≧");
      if (relation == kNoCharacter) {
        Fail();
      }
      const double right = Sum();
      holds = holds && Compare(left, relation, right);
      left = right;
    } while (Next() != kNoCharacter);
    return holds;
  }

 private:
  double Sum() {
    double value = Product();
    while (IsOneOf(Next(), U"+-@")) {
      value += Product();
    }
    return value;
  }

  double Product() {
    double value = Term();
    while (const char32_t operation = Take(part_ == Part::kNumerator ? U"*" : U"*/")) {
      value = operation == U'*' ? value * Term() : value / Term();
    }
    return value;
  }

  // A sign and the factors that stand side by side.
  double Term() {
    const char32_t sign = Take(U"+-@");
    double value = Power();
    while (IsOneOf(Next(), U"(!") || letters_.contains(Next()) ||
           (Next() == U'ﾀ' && part_ == Part::kNone)) {
      value *= Power();
    }
    if (sign == U'@') {
      return plus_minus_ * value;
    }
    return sign == U'-' ? -value : value;
  }

  double Power() {
    const double base = Factor();
    if (Take(U"^") == kNoCharacter) {
      return base;
    }
    const char32_t digit = Take(U"0123456789");
    if (digit == kNoCharacter) {
      Fail();
    }
    return std::pow(base, digit - U'0');
  }

  double Factor() {
    if (letters_.contains(Next())) {
      return letters_.at(text_[place_++]);
    }
    switch (Take(U"(!ﾀ")) {
      case U'(':
        return SumUpTo(U')');
      case U'!':
        return std::sqrt(SumUpTo(U'ﾝ'));
      case U'ﾀ':
        return Fraction();
      default:
        return Number();
    }
  }

  double Fraction() {
    part_ = Part::kNumerator;
    const double numerator = SumUpTo(U'/');
    part_ = Part::kDenominator;
    const double denominator = SumUpTo(U'ﾀ');
    part_ = Part::kNone;
    return numerator / denominator;
  }

  double Number() {
    std::string digits;
    while (const char32_t digit = Take(kNumberCharacters)) {
      digits += Encode(digit);
    }
    if (digits.empty()) {
      Fail();
    }
    return std::stod(digits);
  }

  double SumUpTo(char32_t end) {
    const double value = Sum();
    Expect(end);
    return value;
  }

  char32_t Next() const { return place_ < text_.size() ? text_[place_] : kNoCharacter; }

  // The next character if it is one of these, else none.
  char32_t Take(std::u32string_view any_of) {
    return IsOneOf(Next(), any_of) ? text_[place_++] : kNoCharacter;
  }

  void Expect(char32_t character) {
    if (Next() != character) {
      Fail();
    }
    ++place_;
  }

  [[noreturn]] void Fail() const {
    throw std::invalid_argument("cannot read \"" + std::string(markup_) + "\" at character " +
                                std::to_string(place_));
  }

  enum class Part { kNone, kNumerator, kDenominator };

  std::string_view markup_;
  const Letters& letters_;
  double plus_minus_;
  std::u32string text_;
  std::size_t place_ = 0;
  Part part_ = Part::kNone;
};

// Whether a number may stand between the characters around it.
bool NumberReadsWell(std::u32string_view number, char32_t before, char32_t after) {
  const bool coefficient = IsOneOf(after, U"!#(abx");
  if (number == U"1") {
    return !coefficient && !(before == U'/' && after == U'ﾀ');
  }
  if (number == U"0") {
    return !coefficient && !IsOneOf(before, U"+-") && !IsOneOf(after, U"+-");
  }
  return number.front() != U'.';
}

// Calls `visit(number, character before, character after)` for each number but exponents.
template <typename Visitor>
void ForEachNumber(std::string_view markup, Visitor visit) {
  const std::u32string text = U" " + Decode(markup) + U" ";
  std::size_t start = text.find_first_of(kNumberCharacters);
  while (start != std::u32string::npos) {
    std::size_t end = start + 1;
    if (!IsOneOf(text[start - 1], U"^\\")) {
      end = text.find_first_not_of(kNumberCharacters, start);
      visit(std::u32string_view(text).substr(start, end - start), text[start - 1], text[end]);
    }
    start = text.find_first_of(kNumberCharacters, end);
  }
}

}  // namespace

double ValueOf(std::string_view markup, const Letters& letters) {
  return Reader(markup, letters, 1).Expression();
}

bool IsTrue(std::string_view chain, const Letters& letters) {
  return Reader(chain, letters, 1).Chain() && Reader(chain, letters, -1).Chain();
}

bool ReadsWell(std::string_view markup) {
  constexpr std::string_view kSigns = "+-";
  const auto two_signs = [kSigns](char first, char second) {
    return (first == '*' || kSigns.find(first) != std::string_view::npos) &&
           kSigns.find(second) != std::string_view::npos;
  };
  bool well = std::adjacent_find(markup.begin(), markup.end(), two_signs) == markup.end();
  ForEachNumber(markup, [&well](std::u32string_view number, char32_t before, char32_t after) {
    well = well && NumberReadsWell(number, before, after);
  });
  return well;
}

std::vector<double> NumbersIn(std::string_view markup) {
  std::vector<double> numbers;
  ForEachNumber(markup, [&numbers](std::u32string_view number, char32_t, char32_t) {
    if (number != U".") {
      numbers.push_back(std::stod(std::string(number.begin(), number.end())));
    }
  });
  return numbers;
}

}  // namespace tutor
