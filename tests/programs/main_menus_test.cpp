#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "quenby/main_menu.h"
#include "tests/support/printers.h"
#include "tests/support/pupil.h"
#include "vorkel/main_menu.h"

namespace tutor {
namespace {

using testing::ElementsAreArray;

struct MainMenuCase {
  Program program;
  std::vector<WrittenFormula> lines;
};

const std::vector<MainMenuCase> kMainMenus{
    {quenby::kProgram,
     {{{264, 30}, kPaper, "＜Quenby　メニュー＞"},
      {{44, 120}, kYellow, "1　導入"},
      {{44, 180}, kPaper, "2　平方根の意味"},
      {{44, 240}, kYellow, "3　(!aﾝ)^2,!a^2ﾝ"},
      {{44, 300}, kPaper, "4　平方根の大小"},
      {{44, 360}, kYellow, "5　練習問題"},
      {{44, 420}, kPaper, "6　平方根の値"},
      {{44, 480}, kYellow, "7　有理数と無理数"},
      {{44, 540}, kPaper, "8　真の値と近似値"},
      {{528, 540}, kYellow, "9　終了"}}},
    {vorkel::kProgram,
     {{{264, 30}, kPaper, "＜Vorkel　メニュー＞"},
      {{44, 120}, kYellow, "1　! ﾝの積と商"},
      {{44, 180}, kPaper, "2　a!bﾝ,乗法の工夫"},
      {{44, 240}, kYellow, "3　分母の有理化、近似値"},
      {{44, 300}, kPaper, "4　練習問題"},
      {{44, 360}, kYellow, "5　平方根の加減"},
      {{44, 420}, kPaper, "6　分配・公式計算"},
      {{44, 480}, kYellow, "7　練習問題"},
      {{44, 540}, kPaper, "8　終了"}}},
};

// What a program paints from start-up until it waits for the first number.
Step FirstMainMenu(const Program& program) {
  Step menu;
  Attend(program, 0, [&menu](const Step& step) -> std::optional<std::string> {
    menu = step;
    return std::nullopt;
  });
  return menu;
}

// The texts painted on the line at `y`, with their fonts.
std::vector<Painting> LineAt(const Recording& recording, float y) {
  std::vector<Painting> line;
  for (const Painting& painting : recording.paintings) {
    if (const Text* text = std::get_if<Text>(&painting.shape); text != nullptr && text->at.y == y) {
      line.push_back(painting);
    }
  }
  return line;
}

std::size_t Occurrences(const std::string& text, const std::string& words) {
  std::size_t count = 0;
  for (auto at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
    ++count;
  }
  return count;
}

TEST(MainMenu, ShowsItsLinesAndAsksForANumberOnce) {
  for (const auto& [program, lines] : kMainMenus) {
    const Step menu = FirstMainMenu(program);
    EXPECT_EQ(menu.prompt, Prompt::kMainMenu) << program.title;
    EXPECT_THAT(menu.formulas, ElementsAreArray(lines)) << program.title;
    EXPECT_EQ(Occurrences(menu.Characters(), "番号を入力して下さい。"), 1) << program.title;
    EXPECT_EQ(std::get<Text>(LineAt(menu, 648).at(0).shape), (Text{{816, 648}, {}, kBody, "番"}))
        << program.title;
  }
}

// A name is no mark-up: its l is no litre sign.
TEST(MainMenu, WritesTheProgramsNameAsWrittenInTheTitlesFace) {
  for (const Program& program : {quenby::kProgram, vorkel::kProgram}) {
    const std::vector<Painting> title = LineAt(FirstMainMenu(program), 30);
    const std::string name(program.title);
    ASSERT_GT(title.size(), name.size()) << name;
    for (std::size_t letter = 0; letter < name.size(); ++letter) {
      const Painting& painting = title.at(letter + 1);  // Behind "＜".
      EXPECT_EQ(std::get<Text>(painting.shape),
                (Text{{298 + 27.0F * letter, 30}, {3, 3}, kPaper, name.substr(letter, 1)}))
          << name;
      EXPECT_EQ(painting.font, (Font{Face::kGothic, 16, true})) << name;
    }
  }
}

}  // namespace
}  // namespace tutor
