#include "framework/text/label_text.h"

#include <array>

#include "framework/arithmetic/markup.h"
#include "framework/text/characters.h"

namespace tutor {
namespace {

constexpr int kLabelFontSize = 15;
constexpr int kItalicFontSize = 8;
constexpr float kLineHeight = 26;
constexpr float kLineStep = 30;

struct LabelRule {
  std::u32string_view characters;
  float advance = 20;
  Point offset;
  Magnification magnification{3, 2};
  bool italic = false;
};

constexpr std::array kLabelRules{
    LabelRule{.characters = U".,)", .advance = 8},
    LabelRule{.characters = U"(", .advance = 12, .offset = {-8, 0}},
    LabelRule{.characters = U"axc", .offset = {4, -12}, .magnification = {7, 4}, .italic = true},
    LabelRule{.characters = U"y", .offset = {0, -6}},
};
constexpr LabelRule kWideRule{.advance = 30, .magnification = {2, 2}};
constexpr LabelRule kNarrowRule{};

const LabelRule& RuleFor(char32_t character) {
  for (const LabelRule& rule : kLabelRules) {
    if (IsOneOf(character, rule.characters)) {
      return rule;
    }
  }
  return IsWide(character) ? kWideRule : kNarrowRule;
}

void PaintCharacter(Platform& platform, Point at, Colour colour, char32_t character) {
  const LabelRule& rule = RuleFor(character);
  platform.SetFontBold(true);
  platform.SetFontSize(rule.italic ? kItalicFontSize : kLabelFontSize);
  if (rule.italic) {
    platform.SetFontFace(Face::kSerif);
    platform.SetFontItalic(true);
  }
  platform.PaintText({at + rule.offset, rule.magnification, colour, Encode(character)});
  if (rule.italic) {
    platform.SetFontFace(Face::kGothic);
    platform.SetFontItalic(false);
  }
}

void DrawCentred(Screen& screen, Point corner, float top, const BoxStyle& box,
                 std::string_view label) {
  const Point margin{box.LeftMargin(MeasureLabelText(label)), top};
  DrawLabelText(screen, corner + margin, box.text, label);
}

}  // namespace

Point DrawLabelText(Screen& screen, Point at, Colour colour, std::string_view label) {
  for (const char32_t character : Decode(label)) {
    if (character != U' ') {
      PaintCharacter(screen.platform, at, colour, character);
    }
    at.x += RuleFor(character).advance;
  }
  screen.platform.SetFontBold(false);
  screen.platform.SetFontSize(kStandardFontSize);
  return at;
}

float MeasureLabelText(std::string_view label) {
  float width = 0;
  for (const char32_t character : Decode(label)) {
    width += RuleFor(character).advance;
  }
  return width;
}

Point DrawLabelTextInBox(Screen& screen, Point corner, const BoxStyle& box,
                         std::string_view label) {
  DrawEmptyBox(screen, corner, box);
  DrawCentred(screen, corner, TopMargin(box.size.height, kLineHeight), box, label);
  return corner + Point{box.size.width, 0};
}

Point DrawTwoLabelTextsInBox(Screen& screen, Point corner, const BoxStyle& box,
                             std::string_view upper, std::string_view lower) {
  const float top = TopMargin(box.size.height / 2, kLineHeight);
  DrawEmptyBox(screen, corner, box);
  DrawCentred(screen, corner, lower.empty() ? top + kLineStep / 2 : top, box, upper);
  DrawCentred(screen, corner, top + kLineStep, box, lower);
  return corner + Point{box.size.width, 0};
}

std::string ParenthesizeNegative(std::string_view text) {
  return text.find('-') == std::string_view::npos ? std::string(text) : Bracketed(text);
}

}  // namespace tutor
