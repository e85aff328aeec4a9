#include <string_view>
#include <vector>

#include "framework/lesson/vocabulary.h"
#include "quenby/root_values/items.h"

namespace tutor::quenby {
namespace {

// Asks for all the whole numbers x that meet a condition with roots in it.
struct RangeExample {
  std::string_view condition;
  std::string_view idea;
  std::vector<std::string_view> working;
  std::string_view answer;
};

void ShowRangeExample(Screen& screen, const RangeExample& example) {
  TextCursor page = NewPage(screen);
  page.At(44, 30).Write(kBody, example.condition);
  page.Down(60).Tab(176).Write(kBody, "整数xの値をすべて求めなさい。").WaitForKey();
  page.Down(80).Write(kNote, example.idea).WaitForKey();
  page.Down(70).Write(kEmphasis, "<解答>").WaitForKey();
  page.At(88, 310);
  for (const std::string_view line : example.working) {
    page.Write(kBody, line).WaitForKey().Down(70);
  }
  page.Write(kEmphasis, example.answer);
}

}  // namespace

void ShowRangeExample3(Screen& screen) {
  ShowRangeExample(screen, {.condition = "例3 3<!xﾝ<4 をみたす",
                            .idea = "考え方…2乗した数を使う",
                            .working = {"9<x<16 だから"},
                            .answer = "答　10,11,12,13,14,15"});
}

void ShowRangeExample4(Screen& screen) {
  ShowRangeExample(screen, {.condition = "例4 !10ﾝ<x<!50ﾝ をみたす",
                            .idea = "考え方…x^2を考える",
                            .working = {"10<x^2<50 だから", "4^2,5^2,6^2,7^2"},
                            .answer = "答　4,5,6,7"});
}

}  // namespace tutor::quenby
