#include "framework/arithmetic/term_signs.h"

#include <vector>

#include <gtest/gtest.h>

namespace tutor {
namespace {

TEST(TermSigns, OnlyTheFirstCharacterIsASign) {
  struct Case {
    std::string term, negated, without_plus, without_sign;
  };
  const std::vector<Case> cases = {
      {"", "", "", ""},
      {"+3", "-3", "3", "3"},
      {"-√3", "+√3", "-√3", "√3"},
      {"!2ﾝ-1", "-!2ﾝ-1", "!2ﾝ-1", "!2ﾝ-1"},
      {"+", "-", "", ""},
      {"++3", "-+3", "+3", "+3"},
      {"-+3", "++3", "-+3", "+3"},
      {" +3", "- +3", " +3", " +3"},
  };
  for (const auto& [term, negated, without_plus, without_sign] : cases) {
    SCOPED_TRACE(term);
    EXPECT_EQ(NegateTerm(term), negated);
    EXPECT_EQ(StripLeadingPlus(term), without_plus);
    EXPECT_EQ(StripLeadingSign(term), without_sign);
  }
}

}  // namespace
}  // namespace tutor
