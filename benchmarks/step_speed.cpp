// Times the painting of every step of every lesson item, and names the heaviest.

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
Heaviest FindHeaviestStep() {
  Heaviest heaviest;
  for (const Item& item : AllItems()) {
    const Visit visit = VisitItem(item, {.problems = 5});
    Picture picture;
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
  const tutor::Heaviest heaviest = tutor::FindHeaviestStep();
  std::cout << "heaviest step " << std::fixed << std::setprecision(1) << heaviest.time.count()
            << " ms, in " << heaviest.item << '\n';
}
