// Runs a program on the keys of standard input and prints every painting operation as JSON.

#include <iostream>
#include <optional>
#include <regex>
#include <stdexcept>

#include "tests/programs/catalogue/catalogue.h"
#include "tests/support/command_line.h"
#include "tests/support/frame_folder.h"
#include "tests/support/headless_platform.h"
#include "tests/support/painting_json.h"

namespace tutor {
namespace {

class ReplayPlatform : public HeadlessPlatform {
 public:
  ReplayPlatform(const std::optional<std::string>& frame_folder, double scale) {
    if (frame_folder) {
      frames_.emplace(*frame_folder, scale);
    }
  }

  std::optional<Key> ReadKey() override {
    if (frames_) {
      frames_->SaveFrame();
    }
    std::cout << R"({"op":"key"})" << std::endl;
    char byte = 0;
    if (!std::cin.get(byte)) {
      EndProgram();
    }
    return KeyOfByte(byte);
  }

 protected:
  void Paint(const Painting& painting) override {
    std::cout << ToJson(painting) << '\n';
    if (frames_) {
      frames_->Paint({&painting, 1});
    }
  }

 private:
  std::optional<FrameFolder> frames_;
};

void Replay(const CommandLine& line) {
  const Program program = ProgramNamed(line.words.front());
  ReplayPlatform platform(line.Option("--frames"), line.ScaleOption());
  if (const std::optional<std::string> time = line.Option("--clock")) {
    if (!std::regex_match(*time, std::regex("([01][0-9]|2[0-3])(:[0-5][0-9]){2}"))) {
      throw std::invalid_argument("\"" + *time + "\" is no time of day");
    }
    platform.SetClock(*time);
  }
  StartUp(platform, program);
}

}  // namespace
}  // namespace tutor

int main(int count, char** arguments) {
  const tutor::Usage usage{
      .synopsis = "replay quenby|vorkel [--clock HH:MM:SS] [--frames DIR [--scale S]]",
      .words = 1,
      .options = {"--clock", "--frames", "--scale"},
  };
  return tutor::RunTool(count, arguments, usage, tutor::Replay);
}
