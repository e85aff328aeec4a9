#include <string>
#include <string_view>

#include "framework/lesson/vocabulary.h"
#include "quenby/root_values/items.h"

namespace tutor::quenby {
namespace {

// x lies between two neighbouring decimals, which are counted in units of their last place.
struct PlaceDrill {
  float top = 0;
  std::string_view heading;
  int places = 0;
  int least_bound = 0;
  BoxStyle box;
};

constexpr int kBoundsOfADrill = 50;

// Keeps the zeros at the end: 130 units of the second place are 1.30.
std::string BoundText(int units, int places) {
  std::string digits = NumberText(units);
  return places == 0 ? digits : digits.insert(digits.size() - places, ".");
}

void ShowBounds(TextCursor& page, const PlaceDrill& drill, int lower_bound) {
  const std::string lower = BoundText(lower_bound, drill.places);
  const std::string upper = BoundText(lower_bound + 1, drill.places);

  page.EraseFrom(drill.top);
  page.At(44, drill.top).Write(kBody, drill.heading);
  page.Down(80).Tab(176).Write(kBody, lower, "<x<", upper).WaitForKey();
  page.Gap(88).PlaceBox(drill.box, lower);
  page.Gap(88).Write(kEmphasis, "x=", lower, drill.places == 0 ? ".…" : "…");
}

void RunPlaceDrill(TextCursor& page, const PlaceDrill& drill) {
  DrillLoop(
      page, [&](Dice& dice) { return drill.least_bound + dice.Between(0, kBoundsOfADrill - 1); },
      [&](TextCursor& row, int lower_bound) { ShowBounds(row, drill, lower_bound); });
}

}  // namespace

void DecimalPlaceDrills(Screen& screen) {
  TextCursor page = NewPage(screen);
  RunPlaceDrill(page, {.top = 30,
                       .heading = "課1① 小数xの整数部分をいいなさい。",
                       .places = 0,
                       .least_bound = 1,
                       .box = kMaroonBox.Sized(132, 50)});
  RunPlaceDrill(page, {.top = 230,
                       .heading = "課1② xの小数第1位までいいなさい。",
                       .places = 1,
                       .least_bound = 10,
                       .box = kAnswerBox.Sized(176, 50)});
  RunPlaceDrill(page, {.top = 430,
                       .heading = "課1③ xの小数第2位までいいなさい。",
                       .places = 2,
                       .least_bound = 100,
                       .box = kMaroonBox});
}

}  // namespace tutor::quenby
