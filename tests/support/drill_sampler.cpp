#include "tests/support/drill_sampler.h"

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace tutor {
namespace {

constexpr std::size_t kLeastWait = 500;

// Answers the prompts on the way to a drill, and keeps the drill going.
class DrillWorker {
 public:
  DrillWorker(const Item& item, int drill, const std::function<bool(const Problem&)>& go_on)
      : choices_{item.item, item.lesson}, drills_ahead_(drill), go_on_(go_on) {}

  std::optional<std::string> operator()(const Step& step) {
    if (drills_ahead_ == 0) {
      if (problem_.paintings.empty()) {
        problem_.first_step_paintings = step.paintings.size();
      }
      problem_.Append(step);
    }
    switch (step.prompt) {
      case Prompt::kAnyKey:
        return " ";
      case Prompt::kQuestion:
        return "-1\n";
      case Prompt::kNextStep:
        return NextStep();
      default:
        return Choose();
    }
  }

 private:
  std::optional<std::string> NextStep() {
    if (drills_ahead_ > 0) {
      return --drills_ahead_ == 0 ? "2\n" : "1\n";
    }
    return go_on_(std::exchange(problem_, {})) ? std::optional("2\n") : std::nullopt;
  }

  std::string Choose() {
    if (choices_.empty()) {
      throw std::runtime_error("the item has no such drill");
    }
    const int choice = choices_.back();
    choices_.pop_back();
    return std::to_string(choice) + "\n";
  }

  std::vector<int> choices_;  // What is still to type at the menus, last first.
  int drills_ahead_;
  const std::function<bool(const Problem&)>& go_on_;
  Problem problem_;
};

}  // namespace

void WorkDrill(const Item& item, int drill, const std::function<bool(const Problem&)>& go_on) {
  Attend(item.program, 0, DrillWorker(item, drill, go_on));
}

std::vector<Recording> EveryProblem(const Item& item, int drill, int patience) {
  std::vector<Recording> problems;
  std::set<std::vector<std::string>> seen;
  std::size_t waited = 0;
  WorkDrill(item, drill, [&](const Problem& problem) {
    if (seen.insert(problem.Texts()).second) {
      problems.push_back({.formulas = problem.formulas});
      waited = 0;
    }
    return ++waited < kLeastWait + patience * problems.size();
  });
  return problems;
}

DrillEnding EndOfDrill(const Item& item, int drill, int seed) {
  constexpr int kProblems = 3;
  const Visit visit = VisitItem(item, {.seed = seed, .problems = kProblems});
  DrillEnding ending;
  int problems_left = drill * kProblems;
  for (const Step& step : visit.steps) {
    if (problems_left == 1) {
      ending.last_problem.Append(step);
    } else if (problems_left == 0) {
      ending.closing.Append(step);
    }
    if (step.prompt == Prompt::kNextStep) {
      --problems_left;
    }
  }
  return ending;
}

}  // namespace tutor
