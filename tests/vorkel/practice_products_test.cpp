#include <gmock/gmock.h>

#include "tests/support/markup_value.h"
#include "tests/support/pupil.h"
#include "tests/support/worked_answers.h"
#include "vorkel/main_menu.h"

namespace tutor {
namespace {

TEST(PracticeProducts, ShowsEachPageAtOnceAndEveryAnswerIsTrue) {
  for (const auto& [item, answers] : {std::pair(1, 5U), std::pair(2, 3U)}) {
    const Visit visit = VisitItem({vorkel::kProgram, 4, item});
    EXPECT_EQ(visit.steps.size(), 1U);
    const std::vector<std::string> chains = WorkedAnswers(visit.Whole());
    EXPECT_EQ(chains.size(), answers);
    for (const std::string& chain : chains) {
      EXPECT_TRUE(IsTrue(chain)) << chain;
    }
  }
}

}  // namespace
}  // namespace tutor
