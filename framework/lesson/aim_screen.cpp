#include "framework/lesson/aim_screen.h"

namespace tutor {

TextCursor AimScreen(Screen& screen, std::initializer_list<std::string_view> sentences) {
  TextCursor page(screen);
  page.At(44, 240).Write(kEmphasis, "<めあて>").At(76, 240);
  for (const std::string_view sentence : sentences) {
    page.Down(65).Write(kBody, sentence);
  }
  return page;
}

}  // namespace tutor
