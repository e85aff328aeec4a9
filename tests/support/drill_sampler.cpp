#include "tests/support/drill_sampler.h"

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace tutor {
namespace {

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

// Keeps the problems that differ, without their paintings.
class Collection {
 public:
  // Whether the problem is new.
  bool Add(const Problem& problem) {
    const bool is_new = seen_.insert(problem.Texts()).second;
    if (is_new) {
      problems_.push_back({.formulas = problem.formulas});
    }
    return is_new;
  }

  const std::vector<Recording>& problems() const { return problems_; }

 private:
  std::set<std::vector<std::string>> seen_;
  std::vector<Recording> problems_;
};

// Tells when new finds have long ceased to come.
class Search {
 public:
  explicit Search(int patience) : patience_(patience) {}

  bool GoesOnAfter(bool is_find) {
    finds_ += is_find ? 1 : 0;
    waited_ = is_find ? 1 : waited_ + 1;
    return waited_ < kLeastWait + patience_ * finds_;
  }

 private:
  static constexpr int kLeastWait = 500;

  int patience_;
  int finds_ = 0;
  int waited_ = 0;
};

}  // namespace

void WorkDrill(const Item& item, int drill, const std::function<bool(const Problem&)>& go_on) {
  Attend(item.program, 0, DrillWorker(item, drill, go_on));
}

std::vector<Recording> EveryProblem(const Item& item, int drill, int patience) {
  Collection found;
  Search search(patience);
  WorkDrill(item, drill,
            [&](const Problem& problem) { return search.GoesOnAfter(found.Add(problem)); });
  return found.problems();
}

std::vector<Recording> EveryProblemAtAnyTime(const Item& item, int drill) {
  Collection found;
  Search openings(kUsualPatience);
  int seed = 0;  // Decides the opening.
  int times_left = 0;
  // A seed that gives a new opening is kept until the clock has come full circle.
  const std::function go_on = [&](const Problem& problem) {
    const bool is_new = found.Add(problem);
    if (times_left == 0) {
      if (!openings.GoesOnAfter(is_new)) {
        return false;
      }
      times_left = is_new ? kClockSeeds : 1;
    }
    if (--times_left == 0) {
      ++seed;
    }
    return true;
  };
  DrillWorker worker(item, drill, go_on);
  Attend(item.program, 0, [&](const Step& step, Platform& platform) {
    std::optional<std::string> keys = worker(step);
    platform.SeedRandom(seed);
    return keys;
  });
  return found.problems();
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
