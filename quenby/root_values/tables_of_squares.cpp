#include <string_view>

#include "framework/lesson/vocabulary.h"
#include "quenby/root_values/items.h"
#include "quenby/root_values/root_two_task.h"

namespace tutor::quenby {
namespace {

// Finds one more decimal place of √2 by squaring the nine numbers that it could give.
struct PlaceSearch {
  std::string_view task;
  std::string_view hint;
  BoxStyle hint_box;
  float known = 0;  // √2 as far as the places before this one.
  float step = 0;   // One unit of this place.
};

// Returns the last number whose square is below 2.
float WriteTableOfSquares(TextCursor& page, const PlaceSearch& search) {
  float last_below = search.known;
  page.At(880, 30);
  for (int digit = 1; digit <= 9; ++digit) {
    const float number = search.known + digit * search.step;
    page.Write(kBody, Squared(number), "=", number * number).Down(70);
    if (number * number < 2) {
      last_below = number;
    }
  }
  return last_below;
}

void ShowPlaceSearch(Screen& screen, const PlaceSearch& search) {
  TextCursor page = NewPage(screen);
  PoseRoot2Task(page, search.task);
  const Point hint = page.Gap(44).position();
  page.WriteBoxed(kHintBox, "2乗　差が").WaitForKey();
  page.At(hint).WriteBoxed(search.hint_box, search.hint).WaitForKey();

  const float lower = WriteTableOfSquares(page, search);
  const float upper = lower + search.step;
  page.WaitForKey();

  page.At(44, 180).Write(kNote, "<解答>").WaitForKey();
  page.At(88, 250).Write(kBody, Squared(lower), "<2<", Squared(upper), " だから").WaitForKey();
  page.Down(70).Write(kBody, Root(Squared(lower)), "<!2ﾝ<", Root(Squared(upper))).WaitForKey();
  page.Down(70).Write(kBody, lower, "<!2ﾝ<", upper).WaitForKey();
  page.Down(70).WriteBoxed(kAnswerBox, lower);
}

}  // namespace

void ShowFirstDecimalPlaceTask(Screen& screen) {
  ShowPlaceSearch(screen, {.task = "課3 !2ﾝの小数第1位までいいなさい。",
                           .hint = "2乗　差が0.１",
                           .hint_box = kHintBox,
                           .known = 1,
                           .step = 0.1F});
}

void ShowSecondDecimalPlaceTask(Screen& screen) {
  ShowPlaceSearch(screen, {.task = "課4 !2ﾝの小数第2位までいいなさい。",
                           .hint = "2乗　差が0.0１",
                           .hint_box = kHintBox.Sized(352, 60),
                           .known = 1.4F,
                           .step = 0.01F});
}

}  // namespace tutor::quenby
