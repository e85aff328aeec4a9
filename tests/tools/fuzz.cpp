// Types random keys into a program, odd entries among them. Fails on the error screen and when
// memory grows. Meant for a build with sanitizers, which catch the rest.

#include <algorithm>
#include <array>
#include <iostream>
#include <random>
#include <stdexcept>

#include <sys/resource.h>

#include "tests/programs/catalogue/catalogue.h"
#include "tests/support/command_line.h"
#include "tests/support/headless_platform.h"

namespace tutor {
namespace {

constexpr std::array kOddEntries{
    "",          "0",          "-1",   "1/0",   "0/0",   "1/",      "/",    "-",
    ".",         "2.5",        "9/2",  "1.",    "1/1",   "2/2",     "-2/2", "--1",
    "999999999", "9999999999", "1.2.", "1/2/3", ".0001", "1/.0001",
};

#ifdef __SANITIZE_ADDRESS__
constexpr long kMostGrowthKib = 4096;  // The sanitizer's own books grow too.
#else
constexpr long kMostGrowthKib = 1024;
#endif

long PeakMemoryKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class FuzzPlatform : public HeadlessPlatform {
 public:
  FuzzPlatform(int seed, int keys) : random_(seed), keys_left_(keys), half_(keys / 2) {}

  bool finished() const { return keys_left_ <= 0; }
  long halfway_kib() const { return halfway_kib_; }

  std::string ClockText() override {
    return std::to_string(10 + Below(14)) + ':' + std::to_string(10 + Below(50)) + ':' +
           std::to_string(10 + Below(50));
  }

  std::optional<Key> ReadKey() override {
    if (finished()) {
      EndProgram();
    }
    if (--keys_left_ == half_) {
      halfway_kib_ = PeakMemoryKib();
    }
    // One long run shows growth that many short ones would hide.
    while (burst_.empty() || burst_.front() == ending_key_) {
      burst_ = NextBurst();
    }
    const char byte = burst_.front();
    burst_.erase(0, 1);
    return KeyOfByte(byte);
  }

  // The main menu writes the item that ends the program last.
  void NoteFormula(Point /*at*/, Colour /*colour*/, std::string_view markup) override {
    ending_key_ = markup.ends_with("終了") ? std::optional(markup.front()) : std::nullopt;
  }

 protected:
  void Paint(const Painting& painting) override {
    const Text* text = std::get_if<Text>(&painting.shape);
    if (blacked_out_ && text != nullptr) {
      throw std::runtime_error("error screen:" + text->text);
    }
    blacked_out_ = std::holds_alternative<Blackout>(painting.shape);
  }

 private:
  std::size_t Below(std::size_t count) { return random_() % count; }

  // Mostly entries that lead somewhere, or the keys would never get deep into a lesson.
  std::string NextBurst() {
    switch (Below(8)) {
      case 0:
        return {static_cast<char>(Below(256))};
      case 1:
        return kOddEntries.at(Below(kOddEntries.size())) + std::string("\n");
      case 2:
        return "1\n";
      default:
        return std::to_string(1 + Below(11)) + '\n';
    }
  }

  std::mt19937 random_;
  int keys_left_;
  int half_;
  long halfway_kib_ = PeakMemoryKib();
  std::string burst_;
  std::optional<char> ending_key_;
  bool blacked_out_ = false;
};

void Fuzz(const CommandLine& line) {
  const Program program = ProgramNamed(line.words.front());
  const int seed = line.NumberOption("--seed", 1);
  const int keys = line.NumberOption("--keys", 1000000);

  FuzzPlatform platform(seed, keys);
  while (!platform.finished()) {  // The keys may end the program after all, as 18/2 does.
    StartUp(platform, program);
  }
  const long halfway = platform.halfway_kib();
  std::cout << program.title << ": " << keys << " keys; peak memory " << halfway << " KiB halfway, "
            << PeakMemoryKib() << " KiB at the end\n";
  if (PeakMemoryKib() > halfway + kMostGrowthKib) {
    throw std::runtime_error("memory grows");
  }
}

}  // namespace
}  // namespace tutor

int main(int count, char** arguments) {
  const tutor::Usage usage{
      .synopsis = "fuzz quenby|vorkel [--keys N] [--seed N]",
      .words = 1,
      .options = {"--keys", "--seed"},
  };
  return tutor::RunTool(count, arguments, usage, tutor::Fuzz);
}
