#include <string>
#include <string_view>

#include "framework/lesson/vocabulary.h"
#include "framework/prompts/key_wait.h"
#include "quenby/root_values/items.h"
#include "quenby/root_values/root_two_task.h"
#include "quenby/root_values/three_squares.h"

namespace tutor::quenby {
namespace {

constexpr float kSkip = -1;

struct AreaQuestion {
  SquareLabels ThreeSquares::*square;
  std::string_view mark;  // Stands for the side until an area is typed.
  int side;
};

// Puts whatever the pupil types on the figure, until it is the area, digit for digit, or a skip.
void AskForArea(Screen& screen, ThreeSquares& figure, const AreaQuestion& question) {
  SquareLabels& square = figure.*question.square;
  for (;;) {
    EraseThreeNestedSquares(screen);
    DrawThreeNestedSquares(screen, figure);
    if (square.area == NumberText(question.side * question.side)) {
      break;
    }
    const Entry entry = PromptAndReadNumber(screen, Markup(question.mark, "の面積を入力;-1で次へ"));
    if (entry.value == kSkip) {
      return;
    }
    square = {.side = entry.text.empty() ? std::string(question.mark) : Root(entry.text),
              .area = entry.text};
  }
  WaitForKey(screen);
  square.side += Markup("=", question.side);
  DrawThreeNestedSquares(screen, figure);
}

void ShowSolution(TextCursor& page) {
  // From above the overline of the root, which stands over the line.
  page.WaitForKey().Erase({44, 100}, {528, 166});
  page.At(176, 110).Write(kEmphasis, "1<!2ﾝ<2").WaitForKey();
  page.At(132, 180).Write(kBody, "整数部分は ").WaitForKey().Write(kEmphasis, "1").WaitForKey();

  TextCursor beside_heading = page.At(44, 250).Write(kNote, "<さがし方>").WaitForKey();
  page.At(88, 320).Write(kBody, "1<2<4").WaitForKey();
  page.Down(70).Write(kBody, "1^2<2<2^2 だから").WaitForKey();
  page.Down(70).Write(kBody, "!1^2ﾝ<!2ﾝ<!2^2ﾝ").WaitForKey();
  page.Down(70).Write(kEmphasis, "1<!2ﾝ<2").WaitForKey();
  beside_heading.Shift({44, 30}).WriteBoxed(kHintBox, "2乗　差が１");
}

}  // namespace

void ShowRoot2IntegerPartTask(Screen& screen) {
  TextCursor page = NewPage(screen).Pen(5);
  PoseRoot2Task(page, "課2 !2ﾝの整数部分をいいなさい。");

  ThreeSquares figure{
      .small = {.side = "①"}, .middle = {.side = Root(2), .area = "2"}, .big = {.side = "②"}};
  DrawThreeNestedSquares(screen, figure);
  AskForArea(screen, figure, {.square = &ThreeSquares::small, .mark = "①", .side = 1});
  AskForArea(screen, figure, {.square = &ThreeSquares::big, .mark = "②", .side = 2});
  ShowSolution(page);
}

}  // namespace tutor::quenby
