#include "tests/support/pupil.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "framework/prompts/regions.h"
#include "tests/support/recording_platform.h"

namespace tutor {
namespace {

constexpr std::size_t kMostSteps = 10000;

// The plain text that was painted on a line, known by the line's y.
std::string PlainTextAt(const Recording& recording, float y) {
  std::string line;
  for (const Text& text : recording.All<Text>()) {
    if (text.at.y == y && text.magnification == Magnification{}) {
      line += text.text;
    }
  }
  return line;
}

Prompt PromptOf(const Recording& recording) {
  const auto shows = [&recording](float y, std::string_view words) {
    return PlainTextAt(recording, y).find(words) != std::string::npos;
  };
  // Only the answer field ends with its cursor.
  if (!std::holds_alternative<Circle>(recording.paintings.back().shape)) {
    return Prompt::kAnyKey;
  }
  if (shows(kAnswerField.y, "次のステップ")) {
    return Prompt::kNextStep;
  }
  if (shows(kAnswerField.y, "番号を入力")) {
    return Prompt::kMainMenu;
  }
  return shows(kBottomBand.from.y + 9, "終了") ? Prompt::kSubMenu : Prompt::kQuestion;
}

class PupilPlatform : public RecordingPlatform {
 public:
  PupilPlatform(int seed, const MeddlingReply& reply) : seed_(seed), reply_(reply) {}

  // A time whose hours, minutes and seconds add up to the seed.
  std::string ClockText() override {
    const int sum = seed_++ % kClockSeeds;
    const int seconds = std::min(sum, 59);
    const int minutes = std::min(sum - seconds, 59);
    std::array<char, 40> time{};
    std::snprintf(time.data(), time.size(), "%02d:%02d:%02d", sum - seconds - minutes, minutes,
                  seconds);
    return time.data();
  }

  std::optional<Key> ReadKey() override {
    if (!recording().All<Blackout>().empty()) {
      throw std::runtime_error("error screen: " + recording().All<Text>().back().text);
    }
    if (!has_keys()) {
      Step step{TakeRecording()};
      step.prompt = PromptOf(step);
      Type(reply_(step, *this).value_or(""));
    }
    return RecordingPlatform::ReadKey();
  }

 private:
  int seed_;
  const MeddlingReply& reply_;
};

// Answers the prompts on the way to an item and through it.
class Visitor {
 public:
  Visitor(const Item& item, const Habits& habits) : habits_(habits), choices_(habits.items_before) {
    choices_.insert(choices_.begin(), item.lesson);
    if (item.item != 0) {
      choices_.push_back(item.item);
    }
  }

  std::optional<std::string> operator()(const Step& step) {
    const bool arrived = chosen_ == choices_.size();
    (arrived ? visit_.steps : visit_.earlier).push_back(step);
    if (visit_.steps.size() > kMostSteps) {
      throw std::runtime_error("the item does not end");
    }
    switch (step.prompt) {
      case Prompt::kAnyKey:
        return " ";
      case Prompt::kNextStep:
        return ++problems_ % habits_.problems == 0 ? "1\n" : "2\n";
      case Prompt::kQuestion:
        return arrived && answered_ < habits_.answers.size() ? habits_.answers[answered_++] + "\n"
                                                             : "-1\n";
      default:
        return arrived ? std::nullopt : std::optional(std::to_string(choices_[chosen_++]) + "\n");
    }
  }

  const Visit& visit() const { return visit_; }

 private:
  const Habits& habits_;
  std::vector<int> choices_;  // What to type at each menu.
  std::size_t chosen_ = 0;
  std::size_t answered_ = 0;
  int problems_ = 0;
  Visit visit_;
};

}  // namespace

void Attend(const Program& program, int seed, const Reply& reply) {
  Attend(program, seed, [&reply](const Step& step, Platform&) { return reply(step); });
}

void Attend(const Program& program, int seed, const MeddlingReply& reply) {
  PupilPlatform platform(seed, reply);
  StartUp(platform, program);
}

Recording Visit::Whole() const {
  Recording whole;
  for (const Step& step : steps) {
    whole.Append(step);
  }
  return whole;
}

Visit VisitItem(const Item& item, const Habits& habits) {
  Visitor visitor(item, habits);
  Attend(item.program, habits.seed, std::ref(visitor));
  if (visitor.visit().steps.empty() || visitor.visit().steps.back().prompt != Prompt::kSubMenu) {
    throw std::runtime_error("the item does not lead back to a sub-menu");
  }
  return visitor.visit();
}

}  // namespace tutor
