// Visits one item of a lesson, saves a picture of each step and lists what the step writes.

#include <array>
#include <iostream>

#include "tests/programs/catalogue/catalogue.h"
#include "tests/support/command_line.h"
#include "tests/support/frame_folder.h"
#include "tests/support/printers.h"
#include "tests/support/pupil.h"

namespace tutor {
namespace {

constexpr std::array kPromptNames{"main menu", "sub-menu", "any key", "next step", "question"};

void TakePictures(const CommandLine& line) {
  const Item item{ProgramNamed(line.words[0]), std::stoi(line.words[1]), std::stoi(line.words[2])};
  const Visit visit =
      VisitItem(item, {.seed = line.NumberOption("--seed", 0),
                       .problems = std::max(1, line.NumberOption("--problems", 1))});
  FrameFolder frames(line.words[3], line.ScaleOption());
  for (const Step& step : visit.earlier) {
    frames.Paint(step.paintings);
  }
  for (const Step& step : visit.steps) {
    frames.Paint(step.paintings);
    for (const WrittenFormula& formula : step.formulas) {
      std::cout << "  " << formula << '\n';
    }
    std::cout << frames.SaveFrame().string() << ": "
              << kPromptNames.at(static_cast<std::size_t>(step.prompt)) << '\n';
  }
}

}  // namespace
}  // namespace tutor

int main(int count, char** arguments) {
  const tutor::Usage usage{
      .synopsis =
          "pictures quenby|vorkel LESSON ITEM DIR [--seed 0..141] [--problems N] [--scale S]",
      .words = 4,
      .options = {"--seed", "--problems", "--scale"},
  };
  return tutor::RunTool(count, arguments, usage, tutor::TakePictures);
}
