// Texts stay off the borders of the boxes that they are set in, at every step of every item and at
// every scale. Each text and each box is painted alone, and no pixel of the text's ink may lie on
// the box's border.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/text/characters.h"
#include "tests/programs/catalogue/catalogue.h"
#include "tests/support/lone_ink.h"
#include "tests/support/picture.h"
#include "tests/support/printers.h"

namespace tutor {
namespace {

// Drills deal this many problems, so that longer answers come up too.
constexpr int kProblems = 12;

// How much of a magnified em the layouts give a line inside a box: 42 of the 48 units of a
// formula's em, whose line is 44 with its overline, and 28 of the 32 of a fraction's digits.
constexpr float kMagnifiedLine = 7.0F / 8;

bool Holds(const Rect& rect, Point point) {
  const Rect inside = Normalised(rect);
  return point.x >= inside.from.x && point.x <= inside.to.x && point.y >= inside.from.y &&
         point.y <= inside.to.y;
}

bool Holds(const Rect& outer, const Rect& inner) {
  return Holds(outer, inner.from) && Holds(outer, inner.to);
}

float Advance(const std::string& text, float em) {
  float advance = 0;
  for (const char32_t character : Decode(text)) {
    advance += IsWide(character) ? em : em / 2;
  }
  return advance;
}

// The cell that the layouts count for a text: its advance, and the height of its line.
Rect CellOf(const Painting& painting) {
  const Text& text = std::get<Text>(painting.shape);
  const auto size = static_cast<float>(painting.font.size);
  const auto down = static_cast<float>(text.magnification.down);
  const float line = text.magnification.down > 1 ? size * down * kMagnifiedLine : size;
  return {text.at,
          text.at + Point{Advance(text.text, size) * static_cast<float>(text.magnification.across),
                          line}};
}

// Whether the layout sets a text inside a box. A heading's box is drawn on the top and the bottom
// of its line, but a text that starts on a side of a box is a label on a line of a figure.
bool SetsInside(const Painting& text, const Painting& box) {
  const Rect cell = CellOf(text);
  const Rect frame = Normalised(std::get<Box>(box.shape).rect);
  const float half_pen = static_cast<float>(box.pen) / 2;
  return cell.from.x >= frame.from.x + half_pen && cell.to.x <= frame.to.x - half_pen &&
         cell.from.y >= frame.from.y && cell.to.y <= frame.to.y;
}

// A painting of a visit, and whether this item is to answer for it.
struct Placed {
  const Painting* painting;
  std::size_t step;  // Of the item, from 1; 0 before it.
  bool judged;
};

// Follows which boxes and texts stand on the page, and meets each text with each box that it is set
// in, whichever of the two comes first.
class BoxedTexts {
 public:
  using Meeting = std::function<void(const Placed& text, const Placed& box)>;

  explicit BoxedTexts(Meeting meet) : meet_(std::move(meet)) {}

  void Paint(const Placed& placed) {
    const Shape& shape = placed.painting->shape;
    if (const auto* box = std::get_if<Box>(&shape)) {
      PaintBox(placed, *box);
    } else if (const auto* text = std::get_if<Text>(&shape)) {
      PaintText(placed, *text);
    } else if (std::holds_alternative<Blackout>(shape)) {
      boxes_.clear();
      texts_.clear();
    }
  }

 private:
  // A fill covers what lies inside, and a border in paper colour erases a border.
  void PaintBox(const Placed& placed, const Box& box) {
    std::erase_if(boxes_, [&](const Placed& old) {
      const Rect& rect = std::get<Box>(old.painting->shape).rect;
      return rect == box.rect || ((box.fill || box.colour == kPaper) && Holds(box.rect, rect));
    });
    if (box.fill) {
      std::erase_if(texts_, [&](const Placed& old) {
        return Holds(box.rect, std::get<Text>(old.painting->shape).at);
      });
    }
    if (box.colour == kPaper) {
      return;
    }
    for (const Placed& text : texts_) {
      Meet(text, placed);
    }
    boxes_.push_back(placed);
  }

  // A text in paper colour erases the one that it is written over.
  void PaintText(const Placed& placed, const Text& text) {
    if (text.colour == kPaper) {
      std::erase_if(texts_, [&](const Placed& old) {
        return std::get<Text>(old.painting->shape).at == text.at;
      });
      return;
    }
    for (const Placed& box : boxes_) {
      Meet(placed, box);
    }
    texts_.push_back(placed);
  }

  void Meet(const Placed& text, const Placed& box) {
    if ((text.judged || box.judged) && SetsInside(*text.painting, *box.painting)) {
      meet_(text, box);
    }
  }

  Meeting meet_;
  std::vector<Placed> boxes_;
  std::vector<Placed> texts_;
};

// Compares the pixels of a text with those of a box's border, each painted alone.
class BorderInk {
 public:
  explicit BorderInk(double scale) : ink_(scale), scale_(scale) {}

  // How many device pixels of the box's border the text inks too.
  int Overlap(const Painting& text, const Painting& box) {
    const InkMap& letters = InkOfText(text);
    const PixelRect reach = letters.bounds;
    const int pen = std::max(1, static_cast<int>(std::lround(box.pen * scale_)));
    const PixelRect frame = ink_.Around(std::get<Box>(box.shape).rect);
    if (reach.IsEmpty() || frame.Grown(-pen).Holds(reach)) {
      return 0;
    }
    Painting border = box;
    std::get<Box>(border.shape).fill.reset();
    const PixelRect area = reach.Intersected(frame.Grown(pen));
    const InkMap lines = ink_.Of(border, area);
    int overlap = 0;
    for (int row = area.top; row < area.bottom; ++row) {
      for (int column = area.left; column < area.right; ++column) {
        overlap += lines.At(column, row) && letters.At(column, row) ? 1 : 0;
      }
    }
    return overlap;
  }

 private:
  const InkMap& InkOfText(const Painting& text) {
    auto found = texts_.find(&text);
    if (found == texts_.end()) {
      found = texts_.emplace(&text, ink_.Of(text, ink_.Around(LoneInk::ReachOf(text)))).first;
    }
    return found->second;
  }

  LoneInk ink_;
  double scale_;
  std::map<const Painting*, InkMap> texts_;  // Each text is met with several boxes.
};

using BoxedText = testing::TestWithParam<Item>;

TEST_P(BoxedText, StaysOffTheBorderOfItsBox) {
  const Item& item = GetParam();
  const Visit visit = VisitItem(item, {.problems = kProblems});
  for (const double scale : kScales) {
    BorderInk ink(scale);
    BoxedTexts page([&](const Placed& text, const Placed& box) {
      EXPECT_EQ(ink.Overlap(*text.painting, *box.painting), 0)
          << "at step " << std::max(text.step, box.step) << " at scale " << scale << ", "
          << std::get<Text>(text.painting->shape) << " runs into the border of "
          << std::get<Box>(box.painting->shape);
    });
    for (const Step& step : visit.earlier) {
      for (const Painting& painting : step.paintings) {
        page.Paint({&painting, 0, item.item == 0});
      }
    }
    for (std::size_t step = 0; step < visit.steps.size(); ++step) {
      for (const Painting& painting : visit.steps[step].paintings) {
        page.Paint({&painting, step + 1, true});
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, BoxedText, testing::ValuesIn(AllItems()),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
}  // namespace tutor
