#include "framework/text/glyph_rules.h"

#include <algorithm>
#include <array>

#include "framework/text/characters.h"

namespace tutor {
namespace {

constexpr auto kTallBrackets = &FormulaState::kakko;
constexpr auto kRaisedExponent = &FormulaState::jyouk;
constexpr auto kExponent = &FormulaState::jyou;

constexpr std::array<GlyphStroke, 1> kMinus{{{{4, 20}, {19, 0}}}};
constexpr std::array<GlyphStroke, 2> kPlus{{{{4, 22}, {19, 0}}, {{13, 10}, {0, 24}}}};
constexpr std::array<GlyphStroke, 1> kFractionMinus{{{{6, 14}, {20, 0}}}};
constexpr std::array<GlyphStroke, 2> kFractionPlus{{{{6, 14}, {20, 0}}, {{16, 4}, {0, 20}}}};
constexpr std::span<const GlyphStroke> kNothing;

constexpr bool kInFraction = true;
constexpr bool kAnywhere = false;
constexpr bool kWide = true;
constexpr bool kUsesUp = true;

// Letters that the mark-up styles and a name keeps as written.
constexpr GlyphCondition StyledLetters(std::u32string_view letters, bool in_fraction = kAnywhere) {
  return {.characters = letters, .in_fraction = in_fraction, .styled_letter = true};
}

// clang-format off
constexpr GlyphRule kHighPoint{{U".", {}, kInFraction}, 8, {-3, 0}, {3, 2}};

constexpr auto kGlyphRules = std::to_array<GlyphRule>({
  // characters, pending mark, place    advance  offset   magnified size face
  {{U"."},                                  8,  {-3, 14}, {3, 2}},
  {{U"'°"},                                 12, {0, 0},   {3, 3}},
  {{U"(", kTallBrackets},                   27, {-4, -6}, {3, 4}},
  {{U")", kTallBrackets},                   27, {6, -6},  {3, 4},  16, Face::kGothic, {}, kUsesUp},
  {{U"="},                                  32, {4, 0},   {3, 3},  14},
  {{{}, kRaisedExponent},                   24, {0, -10}, {6, 3},  8,  Face::kGothic, {}, kUsesUp},
  {{{}, kExponent, kInFraction},            24, {0, -4},  {6, 3},  8,  Face::kGothic, {}, kUsesUp},
  {{{}, kExponent},                         24, {0, 0},   {3, 2},  16, Face::kGothic, {}, kUsesUp},
  {StyledLetters(U"axc", kInFraction),      32, {4, -16}, {12, 5}, 8,  Face::kSerif},
  {StyledLetters(U"axc"),                   27, {4, -22}, {10, 7}, 8,  Face::kSerif},
  {StyledLetters(U"l"),                     32, {0, 0},   {6, 3},  16, Face::kSymbol},
  {.when = {U"-", {}, kInFraction}, .advance = 32, .strokes = kFractionMinus},
  {.when = {U"+", {}, kInFraction}, .advance = 32, .strokes = kFractionPlus},
  {.when = {U"-"},                  .advance = 27, .strokes = kMinus},
  {.when = {U"+"},                  .advance = 27, .strokes = kPlus},
  {.when = {U" "},                  .advance = 27, .strokes = kNothing},
  {{{}, {}, kInFraction, kWide},            38, {0, 0},   {3, 3},  11},
  {{U"×÷±"},                                27, {-4, 0},  {2, 3}},
  {{{}, {}, kAnywhere, kWide},              34, {0, 0},   {2, 3}},
  {{{}, {}, kInFraction},                   32, {0, 0},   {4, 2}},
  {{},                                      27, {0, 0},   {3, 3}},
});
// clang-format on

bool Holds(const GlyphCondition& when, const FormulaPen& pen, char32_t character) {
  return (when.characters.empty() || IsOneOf(character, when.characters)) &&
         (when.pending == nullptr || pen.screen.formula.*when.pending) &&
         (!when.in_fraction || pen.in_fraction) && (!when.wide || IsWide(character)) &&
         (!when.styled_letter || !pen.as_written);
}

}  // namespace

const GlyphRule& FindGlyphRule(const FormulaPen& pen, char32_t character) {
  if (pen.screen.settings.high_point_in_fractions && Holds(kHighPoint.when, pen, character)) {
    return kHighPoint;
  }
  return *std::find_if(kGlyphRules.begin(), kGlyphRules.end(),
                       [&](const GlyphRule& rule) { return Holds(rule.when, pen, character); });
}

}  // namespace tutor
