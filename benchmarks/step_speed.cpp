// Times the painting of every step of every lesson item, and names the heaviest, at the scales of a
// laptop, of a 1920 × 1080 screen and of a 3840 × 2160 one.

#include <chrono>
#include <iomanip>
#include <iostream>
#include <string>

#include "tests/programs/catalogue/catalogue.h"
#include "tests/support/picture.h"

namespace tutor {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Heaviest {
  Milliseconds time{0};
  std::string item;
};

Milliseconds TimePainting(Picture& picture, const Step& step) {
  const auto start = std::chrono::steady_clock::now();
  picture.Paint(step.paintings);
  return std::chrono::steady_clock::now() - start;
}

// Each item starts with no glyph cached but those of the menus, as when a pupil goes straight to
// it.
Heaviest FindHeaviestStep(double scale) {
  Heaviest heaviest;
  for (const Item& item : AllItems()) {
    const Visit visit = VisitItem(item, {.problems = 5});
    Picture picture(scale);
    for (const Step& step : visit.earlier) {
      picture.Paint(step.paintings);
    }
    for (const Step& step : visit.steps) {
      if (const Milliseconds time = TimePainting(picture, step); time > heaviest.time) {
        heaviest = {time, NameOf(item)};
      }
    }
  }
  return heaviest;
}

}  // namespace
}  // namespace tutor

int main() {
  for (const double scale : {1.0, 1.43, 2.86}) {
    const tutor::Heaviest heaviest = tutor::FindHeaviestStep(scale);
    std::cout << "heaviest step at scale " << std::setprecision(3) << scale << ": " << std::fixed
              << std::setprecision(1) << heaviest.time.count() << " ms, in " << heaviest.item
              << '\n'
              << std::defaultfloat;
  }
}
