#include "framework/text/root_sign.h"

#include <array>

namespace tutor {
namespace {

constexpr int kRootPenWidth = 3;

struct RootSign {
  std::array<Point, 5> outline;  // It ends at the height of the overline.
  float advance;
};

constexpr RootSign kNormalSign{{{{4, 36}, {8, 24}, {16, 40}, {24, -4}, {32, -4}}}, 28};
constexpr RootSign kSmallSign{{{{4, 24}, {8, 13}, {16, 29}, {24, -6}, {26, -6}}}, 26};
constexpr RootSign kTallSign{{{{4, 36}, {8, 24}, {16, 60}, {30, -14}, {38, -14}}}, 32};

const RootSign& SignOf(OpenRoot kind) {
  if (kind == OpenRoot::kTall) {
    return kTallSign;
  }
  return kind == OpenRoot::kSmall ? kSmallSign : kNormalSign;
}

}  // namespace

void DrawRootSign(FormulaPen& pen, OpenRoot kind) {
  const RootSign& sign = SignOf(kind);
  pen.Sign(sign.outline, kRootPenWidth);
  pen.at.x += sign.advance;
  pen.screen.formula.hroot = kind;
  pen.screen.formula.txm = pen.at.x;
}

void DrawOverline(const FormulaPen& pen, float from_x, float to_x) {
  const float y = pen.at.y + SignOf(pen.screen.formula.hroot).outline.back().y;
  pen.Rule({from_x, y}, {to_x, y}, kRootPenWidth);
}

}  // namespace tutor
